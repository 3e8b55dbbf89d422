#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Notice groups: the user's groups, join requests and services.

struct AllGroupInfo
{
    qint64 group_id = 0;
    quint8 group_subtype = 0;
    QString group_name;
    QString vip_id;
    QString vip_logo_path;
    int extended_group_type = 0;
};

// One request to join a group.
struct AllGroupJoinMemeberInfo
{
    qint64 group_id = 0;
    qint64 member_id = 0;
    QString member_name;
};

// One service group of the user.
struct MyServiceInfo
{
    qint64 group_id = 0;
    QString group_name;
    quint8 status = 0; // subscription state
};

Q_DECLARE_METATYPE(AllGroupInfo)
Q_DECLARE_METATYPE(AllGroupJoinMemeberInfo)
Q_DECLARE_METATYPE(MyServiceInfo)
