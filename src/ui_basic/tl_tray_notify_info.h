#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// What a new-notice pop-up of the tray shows and reports when clicked.
struct TrayNotifyInfoStruct
{
    // 1 an organisation notice group, 2 a group's notice, 3 a request to join a group.
    int kind = 0;
    qint64 id = 0;
    QString title;
    QString text;
};

Q_DECLARE_METATYPE(TrayNotifyInfoStruct)
