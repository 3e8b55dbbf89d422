#include "tl_ini_format.h"

#include "tl_log_line.h"

#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <algorithm>

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

bool IsSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v';
}

bool IsHexDigit(char ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

int HexValue(char ch)
{
    return ch <= '9' ? ch - '0' : (ch | 0x20) - 'a' + 10;
}

// One logical line from `position` on: a comment line is skipped, a line
// ends at a line break or a ';' outside quotes, and a backslash keeps the
// next character (a line break too) inside the line. False at the end.
bool NextLine(const QByteArray &data, int &position, int &start, int &length, int &equals)
{
    const int size = data.size();
    bool quoted = false;
    equals = -1;
    start = position;
    while (start < size && IsSpace(data.at(start)))
        ++start;
    int i = start;
    while (i < size) {
        const char ch = data.at(i++);
        if (ch == '=') {
            if (!quoted && equals == -1)
                equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!quoted) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char next = data.at(i++);
                if (i < size && ((next == '\n' && data.at(i) == '\r') || (next == '\r' && data.at(i) == '\n')))
                    ++i;
            }
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ';') {
            if (i == start + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && IsSpace(data.at(i)))
                    ++i;
                start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    position = i;
    length = i - start;
    return length > 0;
}

// A key or section name: "\" stands for "/", "%XX" and "%UXXXX" for a character.
QString UnescapedKey(const QByteArray &data, int from, int to)
{
    QString key;
    int i = from;
    while (i < to) {
        const char ch = data.at(i);
        if (ch == '\\') {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        const int digits = i + 1 < to && data.at(i + 1) == 'U' ? 4 : 2;
        const int first = digits == 4 ? i + 2 : i + 1;
        bool ok = false;
        const int code = ch == '%' && first + digits <= to ? data.mid(first, digits).toInt(&ok, 16) : 0;
        if (!ok) {
            key += QLatin1Char(ch);
            ++i;
            continue;
        }
        key += QChar(code);
        i = first + digits;
    }
    return key;
}

void ChopTrailingSpaces(QString &text, int limit)
{
    int end = text.size();
    while (end > limit && (text.at(end - 1) == QLatin1Char(' ') || text.at(end - 1) == QLatin1Char('\t')))
        --end;
    text.truncate(end);
}

// A value: quotes, escapes, and commas outside quotes making a list.
bool UnescapedValue(const QByteArray &data, int from, int to, bool utf8, QString *single, QStringList *list)
{
    bool isList = false;
    bool inQuotes = false;
    bool valueQuoted = false;
    QString current;
    int i = from;
    int chopLimit = 0;
    const auto skipSpaces = [&]() {
        while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
            ++i;
        chopLimit = current.size();
    };
    skipSpaces();
    while (i < to) {
        const char ch = data.at(i);
        if (ch == '\\') {
            if (++i >= to)
                break;
            const char code = data.at(i++);
            static const char kEscapes[] = "a\ab\bf\fn\nr\rt\tv\v\"\"?" "?''\\\\";
            const char *escape = nullptr;
            for (const char *e = kEscapes; *e; e += 2)
                if (*e == code)
                    escape = e;
            if (escape) {
                current += QLatin1Char(escape[1]);
            } else if (code == 'x' || (code >= '0' && code <= '7')) {
                // A code unit: hex digits after "x" (none: the "x" is
                // dropped), octal ones otherwise; only the low 16 bits count.
                const bool hex = code == 'x';
                uint value = hex ? 0 : uint(code - '0');
                int digits = hex ? 0 : 1;
                for (; i < to && (hex ? IsHexDigit(data.at(i)) : (data.at(i) >= '0' && data.at(i) <= '7')); ++i, ++digits)
                    value = ((value << (hex ? 4 : 3)) + uint(hex ? HexValue(data.at(i)) : data.at(i) - '0')) & 0xFFFFFF;
                if (digits > 0)
                    current += QChar(ushort(value & 0xFFFF));
            } else if (code == '\n' || code == '\r') {
                if (i < to && (data.at(i) == '\n' || data.at(i) == '\r') && data.at(i) != code)
                    ++i;
            }
            chopLimit = current.size();
        } else if (ch == '"') {
            ++i;
            valueQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (ch == ',' && !inQuotes) {
            if (!valueQuoted)
                ChopTrailingSpaces(current, chopLimit);
            isList = true;
            list->append(current);
            current.clear();
            valueQuoted = false;
            ++i;
            skipSpaces();
        } else {
            int j = i + 1;
            while (j < to && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',')
                ++j;
            const QByteArray run = data.mid(i, j - i);
            current += utf8 ? QString::fromUtf8(run) : QString::fromLatin1(run);
            i = j;
        }
    }
    if (!valueQuoted)
        ChopTrailingSpaces(current, chopLimit);
    if (isList)
        list->append(current);
    else
        *single = current;
    return isList;
}

bool IsStreamValue(const QString &text)
{
    return text.startsWith(QLatin1String("@Variant(")) || text.startsWith(QLatin1String("@DateTime("));
}

QVariant ValueOf(const QString &text)
{
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return text.mid(11, text.size() - 12).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return text.mid(8, text.size() - 9);
        if (text == QLatin1String("@Invalid()"))
            return QVariant();
    }
    return text.startsWith(QLatin1String("@@")) ? text.mid(1) : text;
}

// As Qt reads a list: plain strings stay a string list, any other "@" value
// makes it a list of values.
QVariant ListOf(const QStringList &texts)
{
    QStringList strings;
    for (const QString &text : texts) {
        if (text.startsWith(QLatin1Char('@')) && !text.startsWith(QLatin1String("@@"))) {
            QVariantList values;
            for (const QString &each : texts)
                values.append(ValueOf(each));
            return values;
        }
        strings.append(text.startsWith(QLatin1Char('@')) ? text.mid(1) : text);
    }
    return strings;
}

// What a section holds that is not read, for whoever rewrites the file.
QString UnreadLine(const QString &section, int length)
{
    const QString name = section.isEmpty() ? QStringLiteral("General") : section.chopped(1);
    return QStringLiteral("[%1] a line of %2 bytes").arg(name).arg(length);
}

void ReadSection(const QByteArray &data, const QString &section, bool utf8, QSettings::SettingsMap *settings,
                 QStringList *unread)
{
    int position = 0;
    int start = 0;
    int length = 0;
    int equals = 0;
    while (NextLine(data, position, start, length, equals)) {
        if (equals == -1) {
            if (unread)
                unread->append(UnreadLine(section, length));
            continue;
        }
        int keyEnd = equals;
        while (keyEnd > start && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
            --keyEnd;
        const QString key = section + UnescapedKey(data, start, keyEnd);
        QString single;
        QStringList list;
        const bool isList = UnescapedValue(data, equals + 1, start + length, utf8, &single, &list);
        const QStringList texts = isList ? list : QStringList{single};
        if (std::any_of(texts.begin(), texts.end(), IsStreamValue)) {
            TL_LOG_WARN << "settings value not read, it holds a data stream:" << key;
            if (unread)
                unread->append(key + QStringLiteral(" holds a data stream"));
            continue;
        }
        settings->insert(key, isList ? ListOf(list) : ValueOf(single));
    }
}

QByteArray EscapedKey(const QString &key)
{
    QByteArray escaped;
    for (const QChar character : key) {
        uint ch = character.unicode();
        if (ch == '/') {
            escaped += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            escaped += char(ch);
        } else if (ch <= 0xFF) {
            escaped += '%';
            escaped += kHexDigits[ch / 16];
            escaped += kHexDigits[ch % 16];
        } else {
            escaped += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                escaped += kHexDigits[(ch >> shift) & 0xF];
        }
    }
    return escaped;
}

QByteArray EscapedString(const QString &text)
{
    QByteArray escaped;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const QChar character : text) {
        const uint ch = character.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && ch < 0x80 && IsHexDigit(char(ch))) {
            escaped += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0': escaped += "\\0"; escapeNextIfDigit = true; break;
        case '\a': escaped += "\\a"; break;
        case '\b': escaped += "\\b"; break;
        case '\f': escaped += "\\f"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        case '\v': escaped += "\\v"; break;
        case '"':
        case '\\':
            escaped += '\\';
            escaped += char(ch);
            break;
        default:
            if (ch <= 0x1F || ch >= 0x7F) {
                escaped += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                escaped += char(ch);
            }
        }
    }
    if (needsQuotes || escaped.startsWith(' ') || escaped.endsWith(' '))
        escaped = '"' + escaped + '"';
    return escaped;
}

QString TextOf(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QStringLiteral("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + QLatin1Char(')');
    default: {
        const QString text = value.toString();
        if (text.contains(QChar::Null))
            return QStringLiteral("@String(") + text + QLatin1Char(')');
        return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    }
    }
}

QByteArray EscapedValue(const QVariant &value)
{
    const bool isList = value.userType() == QMetaType::QStringList
        || (value.userType() == QMetaType::QVariantList && value.toList().size() != 1);
    if (!isList)
        return EscapedString(TextOf(value));
    const QVariantList items = value.toList();
    if (items.isEmpty())
        return "@Invalid()";
    QByteArrayList parts;
    for (const QVariant &item : items)
        parts << EscapedString(TextOf(item));
    return parts.join(", ");
}

bool ReadDevice(QIODevice &device, QSettings::SettingsMap &settings)
{
    settings = ReadIniSettings(device.readAll());
    return true;
}

bool WriteDevice(QIODevice &device, const QSettings::SettingsMap &settings)
{
    const QByteArray text = WriteIniSettings(settings);
    return device.write(text) == text.size();
}

QSettings::Format IniSettingsFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("ini"), ReadDevice, WriteDevice);
    return format;
}

// Checked without opening, which would block on a FIFO.
QString RegularFileOrNone(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return path;
    TL_LOG_WARN << "not a regular file, left alone:" << path;
    return QString();
}

} // namespace

QSettings::SettingsMap ReadIniSettings(const QByteArray &text, QStringList *unread)
{
    QSettings::SettingsMap settings;
    static const char kUtf8Mark[] = "\xef\xbb\xbf";
    const bool utf8 = text.startsWith(kUtf8Mark);
    const QByteArray data = utf8 ? text.mid(3) : text;
    // Each section's lines run from its header to the next header.
    QString section;
    int sectionStart = 0;
    int position = 0;
    int start = 0;
    int length = 0;
    int equals = 0;
    while (NextLine(data, position, start, length, equals)) {
        if (data.at(start) != '[')
            continue;
        ReadSection(data.mid(sectionStart, start - sectionStart), section, utf8, &settings, unread);
        // The name ends at its "]" or with its line; looked for in the line
        // alone, so that headers without one cost no more than their lines.
        const int close = QByteArray::fromRawData(data.constData() + start, length).indexOf(']');
        const int end = close == -1 ? start + length : start + close;
        const QByteArray name = data.mid(start + 1, end - start - 1).trimmed();
        if (qstricmp(name.constData(), "general") == 0)
            section.clear();
        else if (qstricmp(name.constData(), "%general") == 0)
            section = QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
        else
            section = UnescapedKey(name, 0, name.size()) + QLatin1Char('/');
        sectionStart = position;
    }
    ReadSection(data.mid(sectionStart), section, utf8, &settings, unread);
    return settings;
}

QByteArray WriteIniSettings(const QSettings::SettingsMap &settings)
{
    // Keys without a section go under [General], as Qt writes them.
    QMap<QString, QByteArray> sections;
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash == -1 ? QString() : it.key().left(slash);
        sections[section] += EscapedKey(it.key().mid(slash + 1)) + '=' + EscapedValue(it.value()) + '\n';
    }
    QByteArray text;
    for (auto it = sections.constBegin(); it != sections.constEnd(); ++it) {
        QByteArray header = EscapedKey(it.key());
        if (header.isEmpty())
            header = "General";
        else if (qstricmp(header.constData(), "general") == 0)
            header = "%General";
        if (!text.isEmpty())
            text += '\n';
        text += '[' + header + "]\n" + it.value();
    }
    return text;
}

SettingsFile::SettingsFile(const QString &path)
    : QSettings(RegularFileOrNone(path), IniSettingsFormat())
{
}
