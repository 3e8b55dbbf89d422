#include "tl_web_api_reply.h"

#include "tl_whole_number.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

bool decodeWebApiReply(const QByteArray &body, WebApiReply *out)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    const QJsonValue code = object.value(QLatin1String("resultCode"));
    // A code that is no whole number within int reads as 0, never as another valid code.
    out->resultCode = code.isDouble() ? WholeNumberOf<int>(code.toDouble()).value_or(0) : 0;
    out->resultDesc = object.value(QLatin1String("resultDesc")).toString();
    out->timestamp =
        WholeNumberOf<qint64>(std::trunc(object.value(QLatin1String("timestamp")).toDouble())).value_or(0);
    out->data = object.value(QLatin1String("data")).toObject();
    return true;
}
