#include "tl_xml_document.h"

#include "tl_log_line.h"
#include "tl_xml_start_tags.h"

#include <QXmlStreamReader>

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
