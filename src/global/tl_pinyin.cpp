#include "tl_pinyin.h"

#include "tl_log_line.h"

#include <QFile>

#include <cstring>

void PinyinReadings::clear()
{
    readings_.clear();
    size_ = 0;
}

void PinyinReadings::insert(QChar character, const QString &reading)
{
    if (readings_.isEmpty())
        readings_.resize(0x10000);
    QString &slot = readings_[character.unicode()];
    size_ += slot.isNull();
    slot = reading.isNull() ? QString(QLatin1String("")) : reading;
}

QString PinyinReadings::value(QChar character) const
{
    return readings_.isEmpty() ? QString() : readings_.at(character.unicode());
}

PinyinReadings &PinyinTable()
{
    static PinyinReadings table;
    return table;
}

namespace {

// The value of a hexadecimal field as QByteArray::toUShort reads it, without
// making a copy of the field.
bool ParseHexCode(const char *begin, const char *end, ushort *code)
{
    if (end - begin > 2 && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X'))
        begin += 2;
    if (begin == end)
        return false;
    uint value = 0;
    for (const char *c = begin; c != end; ++c) {
        const int digit = *c >= '0' && *c <= '9' ? *c - '0'
                        : *c >= 'a' && *c <= 'f' ? *c - 'a' + 10
                        : *c >= 'A' && *c <= 'F' ? *c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return false;
        value = value * 16 + uint(digit);
        if (value > 0xffff)
            return false;
    }
    *code = ushort(value);
    return true;
}

// Read as bytes, not through a text stream: the table is loaded in every run.
void ReadPinyinResource(PinyinReadings &table)
{
    QFile file(QStringLiteral(":/pinyin.txt"));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        const char *const data = text.constData();
        const char *const dataEnd = data + text.size();
        const char *line = text.startsWith("\xEF\xBB\xBF") ? data + 3 : data;
        while (line < dataEnd) {
            const char *end = static_cast<const char *>(memchr(line, '\n', size_t(dataEnd - line)));
            if (!end)
                end = dataEnd;
            const char *lineEnd = end > line && end[-1] == '\r' ? end - 1 : end;
            const char *tab = static_cast<const char *>(memchr(line, '\t', size_t(lineEnd - line)));
            ushort code = 0;
            if (tab && ParseHexCode(line, tab, &code)) {
                const char *valueEnd = static_cast<const char *>(memchr(tab + 1, '\t', size_t(lineEnd - tab - 1)));
                if (!valueEnd)
                    valueEnd = lineEnd;
                table.insert(QChar(code), QString::fromUtf8(tab + 1, int(valueEnd - tab - 1)));
            }
            line = end + 1;
        }
    }
}

} // namespace

// Loaded once, by the first name that needs it rather than at start: the
// login dialog shows no name. Read as bytes, so no locale codec is switched
// under the threads already running.
void LoadPinyinTable()
{
    static const bool loaded = [] {
        if (PinyinTable().isEmpty()) {
            ReadPinyinResource(PinyinTable());
            TL_LOG_DEBUG << "pinyin entries:" << PinyinTable().size();
        }
        return true;
    }();
    Q_UNUSED(loaded);
}

QString ToPinyin(const QString &text)
{
    LoadPinyinTable();
    const PinyinReadings &table = PinyinTable();
    QString key;
    for (const QChar c : text) {
        const QString reading = table.value(c);
        key += !reading.isNull() ? reading : QString(c).toLower();
    }
    return key;
}

bool ComparePinyinLess(const QString &a, const QString &b)
{
    return ToPinyin(a).trimmed() < ToPinyin(b).trimmed();
}
