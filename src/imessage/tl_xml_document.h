#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include <functional>

class QXmlStreamReader;

// The files the library and the service hand over (member files, report
// templates and reports) nest a few levels deep, carry a few attributes per
// element and declare nothing. A document is read only while it stays within
// these bounds, which no real file comes near: Qt's stream reader compares
// each attribute's name with every earlier one's, so the attributes are
// counted before it reads a tag, and with them bounded that check costs at
// most a few times the length of the start tag, which is bounded too.
constexpr int kMaxXmlDepth = 256;
constexpr int kMaxXmlAttributesPerElement = 64;
constexpr int kMaxXmlStartTagLength = 1024 * 1024;

// The document parsed into the DOM when it is well-formed, has no DTD (so
// no entity declarations) and stays within the bounds above; false (the
// reader's failure path, as for a broken file) otherwise. The DOM holds what
// the text holds: attribute values with their tabs and line breaks,
// whitespace-only CDATA sections and, without namespace processing, the
// xmlns declarations as attributes; text of white space alone between
// elements is left out.
bool ParseXmlDocument(const QByteArray &text, QDomDocument *document, bool namespaceProcessing);
bool ParseXmlDocument(const QString &text, QDomDocument *document, bool namespaceProcessing);

// The document as QDomDocument::toString(indent) writes it, character for
// character, in time linear in its size: the DOM's own writer replaces each
// character it escapes in a copy of the whole value, so that a value of many
// line breaks, quotes or ampersands took the square of their number.
QString XmlDocumentText(const QDomDocument &document, int indent);

// One streaming pass over the document under the same refusals: each start
// element, within the bounds, is handed over with its depth (1 for the
// document element) while the reader stands on it. True when the whole
// document was read; a reader of a few elements needs no DOM.
using XmlElementReader = std::function<void(const QXmlStreamReader &, int)>;
bool ReadXmlWithinLimits(const QByteArray &text, const XmlElementReader &onElement);
bool ReadXmlWithinLimits(const QString &text, const XmlElementReader &onElement);

// Whether the text is refused for its shape (a DTD, or nesting or attributes
// beyond the bounds above) rather than broken: reading it again cannot help.
bool IsXmlRefusedForItsShape(const QString &text);

// Text as it may be written into a document: without what XML 1.0 does not
// admit (control characters other than tab, line feed and carriage return,
// unpaired surrogates, U+FFFE and U+FFFF) and without the Unicode
// non-characters (U+FDD0 to U+FDEF and U+FFFE, U+FFFF in every plane). The
// DOM writes any character as it is, so a pasted ESC left the written
// document unreadable, and Qt's readers take U+FFFE and U+FFFF for the end
// of the data.
QString XmlWritableText(const QString &text);
