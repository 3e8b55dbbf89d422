#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// An option picked in the reported list, to open its member list.
struct ViewOptionReportedStruct
{
    int list_mode = 0;
    qint64 check_in_id = 0;
    qint64 check_in_option_id = 0;
    QString check_in_option;
};

Q_DECLARE_METATYPE(ViewOptionReportedStruct)
