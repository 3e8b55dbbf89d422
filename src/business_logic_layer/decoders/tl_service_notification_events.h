#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// A general notification of the service; "client_update" announces a new
// client version.
struct CallbackTolvarenNotificationStructOut
{
    QString type;
    QString title;
    QStringList summary; // information lines
    QString url;         // primary address: the installer of a client update
    QString ip_url;      // alternative address
    int sound = 0;
};

Q_DECLARE_METATYPE(CallbackTolvarenNotificationStructOut)

// Every key is read only from a JSON value of its own type; a single string
// under `summary` is one line.
bool decodeCallbackTolvarenNotificationStructOut(const char *json, CallbackTolvarenNotificationStructOut *out);
