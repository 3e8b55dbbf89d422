#pragma once

#include "records/tl_checkin_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Whom a check-in report is for and who makes it. In a self-report (mode 0)
// user_id and user_name name the signed-in user and the reporter fields stay
// empty; reporting for one member (mode 1) or several (mode 2) names the
// signed-in user as reporter and lists the members in report_users.
struct CheckinReportMemberStruct
{
    qint64 user_id = 0;
    QString user_name;
    int user_type = 0;
    qint64 report_by_user_id = 0;
    QString report_by_user_name;
    QList<CheckInReportMemberInfo> report_users;
};

Q_DECLARE_METATYPE(CheckinReportMemberStruct)
