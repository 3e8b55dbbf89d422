#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One report type of a group as the settings pages pass it.
struct EditTipDefineInfo
{
    QString type;
    QString file_name;
    QString file_url;
    QList<qint64> recver_arr;
    bool delete_property = false;
    quint8 priority = 0; // 0 Standard, 1 Critical, 2 Severe
    quint8 define_type = 0; // 0 Tip, 1 Bully
};

Q_DECLARE_METATYPE(EditTipDefineInfo)
