#include "tl_decoding.h"

#include "tl_request_replies.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <limits>

int TLJsonReader::variantToInt(const QVariant &value)
{
    const qint64 wide = value.toLongLong();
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
