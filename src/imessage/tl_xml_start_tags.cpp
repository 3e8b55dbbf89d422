#include "tl_xml_start_tags.h"

#include "tl_log_line.h"
#include "tl_xml_document.h"

#include <QRegularExpression>
#include <QTextCodec>
#include <QVector>
#include <QXmlStreamReader>

#include <cstring>

namespace {

constexpr int kUtf8Mib = 106;

uint CodeOf(char unit)
{
    return static_cast<uchar>(unit);
}

uint CodeOf(QChar unit)
{
    return unit.unicode();
}

template <typename Unit>
bool StartsWith(const Unit *text, int size, int at, const char *prefix)
{
    for (int index = 0; prefix[index] != '\0'; ++index) {
        if (at + index >= size || CodeOf(text[at + index]) != static_cast<uchar>(prefix[index]))
            return false;
    }
    return true;
}

// Where the next `pattern` starts at or after `from`; -1 when none does.
template <typename Unit>
int Find(const Unit *text, int size, int from, const char *pattern)
{
    for (int at = from; at < size; ++at) {
        if (StartsWith(text, size, at, pattern))
            return at;
    }
    return -1;
}

bool IsAttributeBreak(uint code)
{
    return code == '\t' || code == '\n' || code == '\r';
}

// Content holds no "<" of its own, so markup starts at each one. A start tag
// ends at the first ">" outside its quoted values, and each of its
// attributes has the one "=" outside them. The places of the tabs and line
// breaks inside the quoted values go to `breaks`.
template <typename Unit>
bool ScanStartTags(const Unit *text, int size, QVector<int> *breaks)
{
    static const struct
    {
        const char *open;
        const char *close;
    } kPassedOver[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    int at = 0;
    while (at < size) {
        if (CodeOf(text[at]) != '<') {
            ++at;
            continue;
        }
        const char *close = nullptr;
        for (const auto &kind : kPassedOver) {
            if (!close && StartsWith(text, size, at, kind.open)) {
                close = kind.close;
                at += static_cast<int>(std::strlen(kind.open));
            }
        }
        if (close) {
            const int end = Find(text, size, at, close);
            if (end < 0)
                return true; // cut off, as the reader will find
            at = end + static_cast<int>(std::strlen(close));
            continue;
        }
        if (StartsWith(text, size, at, "<!"))
            return true; // a DTD, which the reader refuses, or markup it cannot read
        if (StartsWith(text, size, at, "</")) {
            at += 2;
            continue;
        }
        int attributes = 0;
        uint quote = 0;
        int end = at + 1;
        for (; end < size; ++end) {
            if (end - at >= kMaxXmlStartTagLength) {
                TL_LOG_WARN << "XML document refused: a start tag longer than" << kMaxXmlStartTagLength
                            << "characters";
                return false;
            }
            const uint code = CodeOf(text[end]);
            if (quote != 0) {
                if (code == quote)
                    quote = 0;
                else if (IsAttributeBreak(code))
                    breaks->append(end);
            } else if (code == '>') {
                break;
            } else if (code == '"' || code == '\'') {
                quote = code;
            } else if (code == '=' && ++attributes > kMaxXmlAttributesPerElement) {
                TL_LOG_WARN << "XML document refused: more than" << kMaxXmlAttributesPerElement
                            << "attributes on one element";
                return false;
            }
        }
        at = end + 1;
    }
    return true;
}

// Appended as they are, without a conversion of their own.
void AppendReference(QByteArray *text, const char *reference)
{
    text->append(reference);
}

void AppendReference(QString *text, const char *reference)
{
    text->append(QLatin1String(reference));
}

// The text with each of the breaks written as its character reference.
template <typename Text>
Text WithBreaksAsReferences(const Text &text, const QVector<int> &breaks)
{
    if (breaks.isEmpty())
        return text;
    Text kept;
    kept.reserve(text.size() + 4 * breaks.size());
    int from = 0;
    for (int at : breaks) {
        kept.append(text.constData() + from, at - from);
        const uint code = CodeOf(text.at(at));
        AppendReference(&kept, code == '\t' ? "&#9;" : code == '\n' ? "&#10;" : "&#13;");
        from = at + 1;
    }
    kept.append(text.constData() + from, text.size() - from);
    return kept;
}

template <typename Text>
std::unique_ptr<QXmlStreamReader> ReaderOf(const Text &text)
{
    QVector<int> breaks;
    if (!ScanStartTags(text.constData(), text.size(), &breaks))
        return nullptr;
    return std::make_unique<QXmlStreamReader>(WithBreaksAsReferences(text, breaks));
}

// The codec the stream reader starts with: UTF-32 or UTF-16 by a byte order
// mark or by the zero bytes beside the first "<", else UTF-8.
QTextCodec *FirstCodec(const QByteArray &bytes)
{
    int mib = kUtf8Mib;
    if (bytes.size() >= 4) {
        const uchar b0 = bytes.at(0), b1 = bytes.at(1), b2 = bytes.at(2), b3 = bytes.at(3);
        if ((b0 == 0 && b1 == 0 && b2 == 0xfe && b3 == 0xff) || (b0 == 0xff && b1 == 0xfe && b2 == 0 && b3 == 0))
            mib = 1017;
        else if (b0 == 0x3c && b1 == 0 && b2 == 0 && b3 == 0)
            mib = 1019;
        else if (b0 == 0 && b1 == 0 && b2 == 0 && b3 == 0x3c)
            mib = 1018;
        else if ((b0 == 0xfe && b1 == 0xff) || (b0 == 0xff && b1 == 0xfe))
            mib = 1015;
        else if (b0 == 0x3c && b1 == 0)
            mib = 1014;
        else if (b0 == 0 && b1 == 0x3c)
            mib = 1013;
    }
    return QTextCodec::codecForMib(mib);
}

// The codec an XML declaration at the start of the text names; null when
// there is none or no codec of that name (the reader refuses the document
// then).
QTextCodec *DeclaredCodec(const QString &start)
{
    static const QRegularExpression declaration(
        QStringLiteral("^\\x{FEFF}?<\\?xml\\s[^>]*?\\bencoding\\s*=\\s*[\"']([^\"'>]*)[\"']"));
    const QRegularExpressionMatch match = declaration.match(start);
    return match.hasMatch() ? QTextCodec::codecForName(match.captured(1).toLatin1()) : nullptr;
}

} // namespace

std::unique_ptr<QXmlStreamReader> ReaderWithinStartTagLimits(const QByteArray &text)
{
    QTextCodec *codec = FirstCodec(text);
    QString start;
    if (codec->mibEnum() != kUtf8Mib)
        start = codec->toUnicode(text);
    else if (text.startsWith("<?xml") || text.startsWith("\xef\xbb\xbf<?xml"))
        start = QString::fromUtf8(text.left(text.indexOf('>') + 1));
    if (QTextCodec *declared = DeclaredCodec(start))
        codec = declared;
    // In UTF-8 a byte below 0x80 is always that character.
    if (codec->mibEnum() == kUtf8Mib)
        return ReaderOf(text);
    const QString decoded = codec->toUnicode(text);
    QVector<int> breaks;
    if (!ScanStartTags(decoded.constData(), decoded.size(), &breaks))
        return nullptr;
    // Without a break the reader reads the bytes themselves, as it always did.
    if (breaks.isEmpty())
        return std::make_unique<QXmlStreamReader>(text);
    return std::make_unique<QXmlStreamReader>(WithBreaksAsReferences(decoded, breaks));
}

std::unique_ptr<QXmlStreamReader> ReaderWithinStartTagLimits(const QString &text)
{
    return ReaderOf(text);
}
