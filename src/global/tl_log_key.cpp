#include "tl_log_key.h"

#include "tl_hex_digit.h"
#include "tl_registered_secrets.h"

#include <QByteArray>

#include <algorithm>
#include <initializer_list>

namespace {

// Deeper than any reader decodes a key.
constexpr int kKeyDecodings = 8;

bool escapeAt(QStringView text, int at)
{
    return at + 2 < text.size() && text.at(at) == QLatin1Char('%') && HexDigitValue(text.at(at + 1)) >= 0
        && HexDigitValue(text.at(at + 2)) >= 0;
}

bool percentEncodingReads(QStringView text)
{
    for (int at = 0; at < text.size(); ++at) {
        if (text.at(at) == QLatin1Char('%') && !escapeAt(text, at))
            return false;
    }
    return true;
}

// "\u0074" as the character it names, however many backslashes escape it.
QString jsonEscapesRead(QStringView key)
{
    QString read;
    read.reserve(key.size());
    for (int at = 0; at < key.size();) {
        int letter = at;
        while (letter < key.size() && key.at(letter) == QLatin1Char('\\'))
            ++letter;
        if (letter == at) {
            read += key.at(at++);
            continue;
        }
        int code = letter + 4 < key.size() && key.at(letter) == QLatin1Char('u') ? 0 : -1;
        for (int digit = letter + 1; digit <= letter + 4 && code >= 0; ++digit)
            code = HexDigitValue(key.at(digit)) < 0 ? -1 : code * 16 + HexDigitValue(key.at(digit));
        if (code >= 0) {
            read += QChar(ushort(code));
            at = letter + 5;
        } else {
            read += key.mid(at, letter - at);
            at = letter;
        }
    }
    return read;
}

QString withoutSeparators(const QString &key)
{
    QString bare;
    bare.reserve(key.size());
    for (const QChar character : key) {
        if (character != QLatin1Char('-') && character != QLatin1Char('_') && character != QLatin1Char('.'))
            bare += character;
    }
    return bare;
}

bool containsAny(const QString &key, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&key](QLatin1String word) { return key.contains(word); });
}

bool endsInAny(const QString &key, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&key](QLatin1String word) { return key.endsWith(word); });
}

} // namespace

std::optional<QString> ReadLogKey(QStringView key)
{
    if (!key.contains(QLatin1Char('\\')) && !key.contains(QLatin1Char('%')))
        return key.toString().toCaseFolded();
    QString read = jsonEscapesRead(key);
    if (!percentEncodingReads(read))
        return std::nullopt;
    for (int round = 0; round < kKeyDecodings && HoldsPercentEscape(read); ++round)
        read = PercentEscapesRead(read);
    return read.toCaseFolded();
}

bool KeyNamesSecret(const QString &key)
{
    if (key.endsWith(kRegisteredSecretMark))
        return true;
    const QString bare = withoutSeparators(key);
    return bare == QLatin1String("sid") || bare == QLatin1String("auth")
        || containsAny(bare, {QLatin1String("token"), QLatin1String("pwd"), QLatin1String("passw"),
                              QLatin1String("secret"), QLatin1String("session"), QLatin1String("sessid"),
                              QLatin1String("authoriz"), QLatin1String("cookie"), QLatin1String("credential"),
                              QLatin1String("apikey")});
}

bool KeyEndsInSecret(const QString &key)
{
    if (key.endsWith(kRegisteredSecretMark))
        return true;
    return endsInAny(withoutSeparators(key),
                     {QLatin1String("token"), QLatin1String("pwd"), QLatin1String("passwd"), QLatin1String("password"),
                      QLatin1String("secret"), QLatin1String("session"), QLatin1String("sessionid"),
                      QLatin1String("sessid"), QLatin1String("sid"), QLatin1String("cookie"), QLatin1String("auth"),
                      QLatin1String("authorization"), QLatin1String("credential"),
                      QLatin1String("credentials"), QLatin1String("apikey")});
}

bool KeyNamesCount(const QString &key)
{
    const QString bare = withoutSeparators(key);
    return bare.endsWith(QLatin1String("count")) && !bare.endsWith(QLatin1String("account"));
}

bool HoldsPercentEscape(QStringView text)
{
    for (int at = text.indexOf(QLatin1Char('%')); at >= 0; at = text.indexOf(QLatin1Char('%'), at + 1)) {
        if (escapeAt(text, at))
            return true;
    }
    return false;
}

QString PercentEscapesRead(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray read;
    read.reserve(bytes.size());
    for (int at = 0; at < bytes.size(); ++at) {
        const auto hex = [&bytes](int index) { return HexDigitValue(QLatin1Char(bytes.at(index))); };
        if (bytes.at(at) == '%' && at + 2 < bytes.size() && hex(at + 1) >= 0 && hex(at + 2) >= 0) {
            read += char(hex(at + 1) * 16 + hex(at + 2));
            at += 2;
        } else {
            read += bytes.at(at);
        }
    }
    return QString::fromUtf8(read);
}
