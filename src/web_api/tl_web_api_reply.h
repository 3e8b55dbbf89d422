#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

// The envelope every reply of the service's direct API comes in: 1 in
// "resultCode" is success, anything else a failure code of the endpoint.
struct WebApiReply
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    QJsonObject data; // empty unless "data" is an object
};

// False, leaving the reply at its defaults, when the body is not a JSON object.
bool decodeWebApiReply(const QByteArray &body, WebApiReply *out);
