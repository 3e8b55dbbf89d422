#include "tl_decoding.h"

#include "tl_registered_secrets.h"
#include "tl_request_replies.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <limits>

QString TLJsonReader::toSecret(const char *key) const
{
    const QString secret = toString(key);
    RegisterSecretForLog(secret);
    return secret;
}

qint64 TLJsonReader::longLongOf(const QJsonValue &value)
{
    // Below 2^53 a double holds every integer exactly; larger numbers keep
    // their 64 bits only through the variant. A fraction rounds as the
    // variant rounds it.
    constexpr double exactLimit = 9007199254740992.0;
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::abs(number) < exactLimit)
            return std::trunc(number) == number ? static_cast<qint64>(number) : qRound64(number);
    }
    return variantOf(value).toLongLong();
}

int TLJsonReader::intOf(const QJsonValue &value)
{
    const qint64 wide = longLongOf(value);
    if (wide > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (wide < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(wide);
}

bool readJsonObject(const char *json, TLJsonReader *reader)
{
    if (!json)
        return false;
    return readJsonObjectText(jsonTextToString(json), reader);
}

bool readJsonObjectText(const QString &text, TLJsonReader *reader)
{
    // Explicit UTF-8: the process-wide locale codec is switched by some calls.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *reader = TLJsonReader(document.object());
    return true;
}
