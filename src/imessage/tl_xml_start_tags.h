#pragma once

#include <QByteArray>
#include <QString>

// Qt's stream reader reads a whole start tag before anyone sees it, and
// compares each attribute's name with every earlier one's on the way: an
// element of a hundred thousand attributes keeps it busy for minutes. So a
// document's start tags are counted in a plain pass over its text first.
//
// True when no start tag of the text holds more than
// kMaxXmlAttributesPerElement attributes or runs longer than
// kMaxXmlStartTagLength characters (logged otherwise). Comments, character
// data and processing instructions are passed over; at a DTD or at markup
// the reader cannot read, the pass ends, since the reader stops there too.
// Bytes are read in the encoding the reader will read them in.
bool StartTagsWithinLimits(const QByteArray &text);
bool StartTagsWithinLimits(const QString &text);
