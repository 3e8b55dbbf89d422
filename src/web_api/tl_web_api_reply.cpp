#include "tl_web_api_reply.h"

#include <QJsonDocument>
#include <QJsonValue>

bool decodeWebApiReply(const QByteArray &body, WebApiReply *out)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    const QJsonValue code = object.value(QLatin1String("resultCode"));
    // A code outside int never reads as another valid code.
    out->resultCode = code.isDouble() && code.toDouble() == static_cast<int>(code.toDouble()) ? code.toInt() : 0;
    out->resultDesc = object.value(QLatin1String("resultDesc")).toString();
    out->timestamp = static_cast<qint64>(object.value(QLatin1String("timestamp")).toDouble());
    out->data = object.value(QLatin1String("data")).toObject();
    return true;
}
