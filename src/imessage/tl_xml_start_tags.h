#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QXmlStreamReader;

// Qt's stream reader reads a whole start tag before anyone sees it, and
// compares each attribute's name with every earlier one's on the way: an
// element of a hundred thousand attributes keeps it busy for minutes. So a
// document's start tags are counted in a plain pass over its text first.
//
// Start tags are also where the reader changes what a document holds: XML
// has it read each literal tab and line break inside an attribute value as
// a space, so a value another client stored with a line break came back
// joined on the next write. Written as character references, which the
// reader keeps, they reach the reader as they stand.
//
// A stream reader over the text, or null when a start tag of the text holds
// more than kMaxXmlAttributesPerElement attributes or runs longer than
// kMaxXmlStartTagLength characters (logged). Comments, character data and
// processing instructions are passed over; at a DTD or at markup the reader
// cannot read, the pass ends, since the reader stops there too. Bytes are
// read in the encoding the reader will read them in; a text in another
// encoding than UTF-8 whose values hold such a character reaches the reader
// decoded.
std::unique_ptr<QXmlStreamReader> ReaderWithinStartTagLimits(const QByteArray &text);
std::unique_ptr<QXmlStreamReader> ReaderWithinStartTagLimits(const QString &text);
