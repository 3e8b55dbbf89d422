#include "tl_xml_document.h"

#include "tl_log_line.h"
#include "tl_xml_start_tags.h"

#include <QXmlStreamReader>

namespace {

enum class XmlReading { Read, Broken, Refused };

template <typename Text>
XmlReading ReadWithinLimits(const Text &text, const XmlElementReader &onElement)
{
    // The attributes are counted before the stream reader reads a tag.
    if (!StartTagsWithinLimits(text))
        return XmlReading::Refused;
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            TL_LOG_WARN << "XML document refused: it has a DTD";
            return XmlReading::Refused;
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxXmlDepth) {
                TL_LOG_WARN << "XML document refused: nested deeper than" << kMaxXmlDepth;
                return XmlReading::Refused;
            }
            onElement(reader, depth);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return reader.hasError() ? XmlReading::Broken : XmlReading::Read;
}

template <typename Text>
bool WithinLimits(const Text &text)
{
    return ReadWithinLimits(text, [](const QXmlStreamReader &, int) {}) == XmlReading::Read;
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

// The DOM is built from the stream reader: the DOM's own parser keeps only
// the low 16 bits of a character reference, so "&#x1F600;" read as U+F600
// and "&#1114111;" as U+FFFF, which a written report cannot hold.
template <typename Text>
bool Parse(const Text &text, QDomDocument *document, bool namespaceProcessing)
{
    if (!WithinLimits(text))
        return false;
    QXmlStreamReader reader(text);
    return document->setContent(&reader, namespaceProcessing);
}

} // namespace

bool ReadXmlWithinLimits(const QByteArray &text, const XmlElementReader &onElement)
{
    return ReadWithinLimits(text, onElement) == XmlReading::Read;
}

bool IsXmlRefusedForItsShape(const QString &text)
{
    return ReadWithinLimits(text, [](const QXmlStreamReader &, int) {}) == XmlReading::Refused;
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
