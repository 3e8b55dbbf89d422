/*
 * Converts between JSON and plain values; unreadable input gives an empty object or 0.
 */
#include "tl_corvane_json.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace corvane {

QJsonObject parseObject(const char *json)
{
    return json ? QJsonDocument::fromJson(QByteArray(json)).object() : QJsonObject();
}

std::string compactText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

qint64 idValue(const QJsonValue &value)
{
    // Parsing the digits as an integer keeps ids above 2^53 exact.
    if (value.isString())
        return value.toString().toLongLong();
    return value.toVariant().toLongLong();
}

} // namespace corvane
