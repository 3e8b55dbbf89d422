#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The signed-in user as the client's views ask for it, drawn from the
// library's account and basic-information getters.
struct UserBasicInfoStruct
{
    QString account;
    qint64 user_id = 0;
    qint64 short_num = 0;
    QString user_name;
    QString user_email;
    QString user_phone;
    qint64 biz_domain_id = 0;
    qint64 biz_group_id = 0;
};

Q_DECLARE_METATYPE(UserBasicInfoStruct)
