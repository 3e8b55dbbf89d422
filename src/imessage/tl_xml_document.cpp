#include "tl_xml_document.h"

#include "tl_log_line.h"
#include "tl_xml_start_tags.h"

#include <QDomNamedNodeMap>
#include <QRegularExpression>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <array>

namespace {

enum class XmlReading { Read, Broken, Refused };

// Every token of the document is handed over while the reader stands on it.
using XmlTokenReader = std::function<void(const QXmlStreamReader &, int)>;

template <typename Text>
XmlReading ReadWithinLimits(const Text &text, bool namespaceProcessing, const XmlTokenReader &onToken)
{
    const std::unique_ptr<QXmlStreamReader> reader = ReaderWithinStartTagLimits(text);
    if (!reader)
        return XmlReading::Refused;
    reader->setNamespaceProcessing(namespaceProcessing);
    int depth = 0;
    while (!reader->atEnd()) {
        switch (reader->readNext()) {
        case QXmlStreamReader::DTD:
            TL_LOG_WARN << "XML document refused: it has a DTD";
            return XmlReading::Refused;
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxXmlDepth) {
                TL_LOG_WARN << "XML document refused: nested deeper than" << kMaxXmlDepth;
                return XmlReading::Refused;
            }
            onToken(*reader, depth);
            break;
        case QXmlStreamReader::EndElement:
            onToken(*reader, depth);
            --depth;
            break;
        default:
            onToken(*reader, depth);
            break;
        }
    }
    return reader->hasError() ? XmlReading::Broken : XmlReading::Read;
}

template <typename Text>
XmlReading ReadElementsWithinLimits(const Text &text, const XmlElementReader &onElement)
{
    return ReadWithinLimits(text, true, [&onElement](const QXmlStreamReader &reader, int depth) {
        if (reader.tokenType() == QXmlStreamReader::StartElement)
            onElement(reader, depth);
    });
}

// A null text where the reader has none: the DOM tells a null namespace
// (none) from an empty one.
QString TextOf(const QStringRef &text)
{
    return text.isNull() ? QString() : text.toString();
}

// Builds the DOM from the reader's tokens as Qt's own parser of the text
// did. Qt's builder over a stream reader drops a CDATA section of white
// space and, without namespace processing, the xmlns declarations (the
// reader takes them out of the attributes unless it is told not to
// process namespaces either); this one keeps both. It is also not the DOM's
// own parser, which keeps only the low 16 bits of a character reference:
// "&#x1F600;" read as U+F600 and "&#1114111;" as U+FFFF.
class DomBuilder
{
public:
    DomBuilder(QDomDocument *document, bool namespaceProcessing)
        : document_(document)
        , namespaces_(namespaceProcessing)
    {
    }

    void Read(const QXmlStreamReader &reader)
    {
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartDocument:
            if (!reader.documentVersion().isEmpty())
                Append(document_->createProcessingInstruction(QStringLiteral("xml"), Declaration(reader)));
            break;
        case QXmlStreamReader::StartElement:
            StartElement(reader);
            break;
        case QXmlStreamReader::EndElement:
            open_ = open_.parentNode().toElement();
            break;
        case QXmlStreamReader::Characters:
            // Only an element holds text; a blank one is not kept.
            if (open_.isNull())
                break;
            if (reader.isCDATA())
                Append(document_->createCDATASection(reader.text().toString()));
            else if (!reader.text().trimmed().isEmpty())
                Append(document_->createTextNode(reader.text().toString()));
            break;
        case QXmlStreamReader::Comment:
            Append(document_->createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            Append(document_->createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                          reader.processingInstructionData().toString()));
            break;
        default:
            break;
        }
    }

private:
    static QString Declaration(const QXmlStreamReader &reader)
    {
        QString declaration = QStringLiteral("version='%1'").arg(reader.documentVersion());
        if (!reader.documentEncoding().isEmpty())
            declaration += QStringLiteral(" encoding='%1'").arg(reader.documentEncoding());
        if (reader.isStandaloneDocument())
            declaration += QStringLiteral(" standalone='yes'");
        return declaration;
    }

    void StartElement(const QXmlStreamReader &reader)
    {
        const QString name = reader.qualifiedName().toString();
        QDomElement element = namespaces_ ? document_->createElementNS(TextOf(reader.namespaceUri()), name)
                                          : document_->createElement(name);
        for (const QXmlStreamAttribute &attribute : reader.attributes()) {
            if (namespaces_)
                element.setAttributeNS(TextOf(attribute.namespaceUri()), attribute.qualifiedName().toString(),
                                       attribute.value().toString());
            else
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        }
        Append(element);
        open_ = element;
    }

    // Into the open element, or the document outside the document element.
    // The document has its data once the first node of it is made.
    void Append(const QDomNode &node)
    {
        if (open_.isNull())
            document_->appendChild(node);
        else
            open_.appendChild(node);
    }

    QDomDocument *document_;
    QDomElement open_;
    bool namespaces_;
};

template <typename Text>
bool Parse(const Text &text, QDomDocument *document, bool namespaceProcessing)
{
    *document = QDomDocument();
    DomBuilder builder(document, namespaceProcessing);
    const XmlReading reading = ReadWithinLimits(
        text, namespaceProcessing, [&builder](const QXmlStreamReader &reader, int) { builder.Read(reader); });
    if (reading == XmlReading::Read)
        return true;
    *document = QDomDocument();
    return false;
}

// Writes the DOM as its own writer does (Qt 5.15), each escaped character
// appended rather than replaced in place.
class DomWriter
{
public:
    DomWriter(QTextCodec *codec, int indent)
        : codec_(codec)
        , indent_(indent)
    {
        // Some codecs cannot hold a few ASCII characters either (a backslash,
        // brackets); they are asked once, not at every character.
        for (ushort code = 0; code < kAscii; ++code)
            ascii_encodable_[code] = codec_->canEncode(QChar(code));
    }

    QString Take() { return std::move(out_); }

    void Children(const QDomNode &parent, int depth)
    {
        for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling())
            Node(node, depth);
    }

private:
    static bool IsText(const QDomNode &node) { return !node.isNull() && node.isText(); }

    void Indent(int depth) { out_.append(QString(indent_ < 1 ? 0 : depth * indent_, QLatin1Char(' '))); }
    void EndLine()
    {
        if (indent_ != -1)
            out_.append(QLatin1Char('\n'));
    }

    void Reference(ushort code)
    {
        out_.append(QLatin1String("&#x"));
        out_.append(QString::number(code, 16));
        out_.append(QLatin1Char(';'));
    }

    bool CanEncode(QChar unit) const
    {
        return unit.unicode() < kAscii ? ascii_encodable_[unit.unicode()] : codec_->canEncode(unit);
    }

    void Encoded(const QString &text, bool quotes, bool attribute, bool endOfLines)
    {
        out_.reserve(out_.size() + text.size());
        const int start = out_.size();
        for (int index = 0; index < text.size(); ++index) {
            const QChar unit = text.at(index);
            const ushort code = unit.unicode();
            if (code == '<') {
                out_.append(QLatin1String("&lt;"));
            } else if (quotes && code == '"') {
                out_.append(QLatin1String("&quot;"));
            } else if (code == '&') {
                out_.append(QLatin1String("&amp;"));
            } else if (code == '>' && out_.size() - start >= 2 && out_.at(out_.size() - 1) == QLatin1Char(']') &&
                       out_.at(out_.size() - 2) == QLatin1Char(']')) {
                // As the DOM's writer, which looks at what it has written.
                out_.append(QLatin1String("&gt;"));
            } else if (attribute && (code == 0xA || code == 0xD || code == 0x9)) {
                Reference(code);
            } else if (endOfLines && code == 0xD) {
                out_.append(QLatin1String("&#xd;"));
            } else if (!CanEncode(unit)) {
                Reference(code);
            } else {
                out_.append(unit);
            }
        }
    }

    void Attribute(const QString &name, const QString &value)
    {
        out_.append(QLatin1Char(' '));
        out_.append(name);
        out_.append(QLatin1String("=\""));
        Encoded(value, true, true, false);
        out_.append(QLatin1Char('"'));
    }

    void Element(const QDomElement &element, int depth)
    {
        if (!IsText(element.previousSibling()))
            Indent(depth);
        QString name = element.tagName();
        QString declaration;
        if (!element.namespaceURI().isNull()) {
            const QString prefix = element.prefix();
            name = prefix.isEmpty() ? element.localName() : prefix + QLatin1Char(':') + element.localName();
            declaration = prefix.isEmpty() ? QStringLiteral(" xmlns") : QStringLiteral(" xmlns:") + prefix;
        }
        out_.append(QLatin1Char('<'));
        out_.append(name);
        if (!declaration.isEmpty()) {
            out_.append(declaration);
            out_.append(QLatin1String("=\""));
            Encoded(element.namespaceURI(), true, false, false);
            out_.append(QLatin1Char('"'));
        }
        const QDomNamedNodeMap attributes = element.attributes();
        QSet<QString> declaredPrefixes;
        for (int at = 0; at < attributes.length(); ++at) {
            const QDomAttr attribute = attributes.item(at).toAttr();
            if (attribute.namespaceURI().isNull()) {
                Attribute(attribute.name(), attribute.value());
                continue;
            }
            const QString prefix = attribute.prefix();
            Attribute(prefix + QLatin1Char(':') + attribute.localName(), attribute.value());
            if (element.prefix() != prefix && !declaredPrefixes.contains(prefix)) {
                declaredPrefixes.insert(prefix);
                Attribute(QStringLiteral("xmlns:") + prefix, attribute.namespaceURI());
            }
        }
        if (element.hasChildNodes()) {
            out_.append(QLatin1Char('>'));
            if (!IsText(element.firstChild()))
                EndLine();
            Children(element, depth + 1);
            if (!IsText(element.lastChild()))
                Indent(depth);
            out_.append(QLatin1String("</"));
            out_.append(name);
            out_.append(QLatin1Char('>'));
        } else {
            out_.append(QLatin1String("/>"));
        }
        if (!IsText(element.nextSibling()))
            EndLine();
    }

    void Node(const QDomNode &node, int depth)
    {
        if (node.isElement()) {
            Element(node.toElement(), depth);
        } else if (node.isCDATASection()) {
            out_.append(QLatin1String("<![CDATA["));
            out_.append(QString(node.nodeValue()).replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>")));
            out_.append(QLatin1String("]]>"));
        } else if (node.isText()) {
            Encoded(node.nodeValue(), !node.parentNode().isElement(), false, true);
        } else if (node.isComment()) {
            if (!IsText(node.previousSibling()))
                Indent(depth);
            out_.append(QLatin1String("<!--"));
            out_.append(node.nodeValue());
            if (node.nodeValue().endsWith(QLatin1Char('-')))
                out_.append(QLatin1Char(' '));
            out_.append(QLatin1String("-->"));
            // A comment ends its line at any indent.
            if (!IsText(node.nextSibling()))
                out_.append(QLatin1Char('\n'));
        } else if (node.isProcessingInstruction()) {
            const QDomProcessingInstruction instruction = node.toProcessingInstruction();
            out_.append(QLatin1String("<?"));
            out_.append(instruction.target());
            out_.append(QLatin1Char(' '));
            out_.append(instruction.data());
            out_.append(QLatin1String("?>\n"));
        }
    }

    static constexpr ushort kAscii = 0x80;

    QTextCodec *codec_;
    int indent_;
    QString out_;
    std::array<bool, kAscii> ascii_encodable_{};
};

// The codec the DOM's writer takes for the document: the one its XML
// declaration names, else UTF-8.
QTextCodec *WritingCodec(const QDomDocument &document)
{
    const QDomNode first = document.firstChild();
    if (first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml")) {
        static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*((\"([^\"]*)\")|('([^']*)'))"));
        const QRegularExpressionMatch match = encoding.match(first.nodeValue());
        QString name = match.captured(3);
        if (name.isEmpty())
            name = match.captured(5);
        if (!name.isEmpty()) {
            if (QTextCodec *codec = QTextCodec::codecForName(name.toLatin1()))
                return codec;
        }
    }
    return QTextCodec::codecForName("UTF-8");
}

bool IsXmlCharacter(uint codePoint)
{
    return codePoint == 0x9 || codePoint == 0xA || codePoint == 0xD || (codePoint >= 0x20 && codePoint <= 0xD7FF)
        || (codePoint >= 0xE000 && codePoint <= 0xFFFD) || (codePoint >= 0x10000 && codePoint <= 0x10FFFF);
}

bool IsNonCharacter(uint codePoint)
{
    return (codePoint >= 0xFDD0 && codePoint <= 0xFDEF) || (codePoint & 0xFFFE) == 0xFFFE;
}

} // namespace

bool ReadXmlWithinLimits(const QByteArray &text, const XmlElementReader &onElement)
{
    return ReadElementsWithinLimits(text, onElement) == XmlReading::Read;
}

bool ReadXmlWithinLimits(const QString &text, const XmlElementReader &onElement)
{
    return ReadElementsWithinLimits(text, onElement) == XmlReading::Read;
}

bool IsXmlRefusedForItsShape(const QString &text)
{
    return ReadElementsWithinLimits(text, [](const QXmlStreamReader &, int) {}) == XmlReading::Refused;
}

bool ParseXmlDocument(const QByteArray &text, QDomDocument *document, bool namespaceProcessing)
{
    return Parse(text, document, namespaceProcessing);
}

bool ParseXmlDocument(const QString &text, QDomDocument *document, bool namespaceProcessing)
{
    return Parse(text, document, namespaceProcessing);
}

QString XmlDocumentText(const QDomDocument &document, int indent)
{
    DomWriter writer(WritingCodec(document), indent);
    writer.Children(document, 0);
    return writer.Take();
}

QString XmlWritableText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (int index = 0; index < text.size(); ++index) {
        const QChar unit = text.at(index);
        uint codePoint = unit.unicode();
        int units = 1;
        if (unit.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, text.at(index + 1));
            units = 2;
        }
        // An unpaired surrogate stands for itself, which XML does not admit.
        if (IsXmlCharacter(codePoint) && !IsNonCharacter(codePoint))
            kept.append(text.midRef(index, units));
        index += units - 1;
    }
    return kept;
}
