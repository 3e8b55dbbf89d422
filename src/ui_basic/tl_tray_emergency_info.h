#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// An alert or panic to add to or remove from the notices shown while the
// workstation is locked.
struct TrayEmergencyInfoStruct
{
    quint8 kind = 0;   // 1 organisation alert, 2 group alert, 3 panic
    quint8 action = 0; // 1 add an alert, 2 remove an alert, 3 add a panic, 4 remove a panic
    qint64 id = 0;     // the alert's id (kinds 1 and 2)
    QString info;      // the alert's information text
    QString sender;
    qint64 time = 0; // milliseconds since the epoch
    QString key;     // the table key of a panic, chosen by the caller
    QString sender_detail; // shown in parentheses after the sender (organisation alerts)
    QString receivers;     // who an organisation alert went to
    bool drill = false;    // a group alert that is a drill, named so as its pop-up does
};

Q_DECLARE_METATYPE(TrayEmergencyInfoStruct)
