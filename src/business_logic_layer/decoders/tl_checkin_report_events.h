#pragma once

#include "records/tl_checkin_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// A member's answer to a check-in, as every member of the group learns it,
// and the result of the user's own report request.

// The answer.
struct CheckInReportObjStruct
{
    qint64 check_in_id = 0;
    qint64 check_in_option_id = 0; // the option chosen
    QString comment;
    qint64 report_time = 0;
};

// Who answered, and for whom.
struct CheckInReportMemberStruct
{
    qint64 member_id = 0;
    QString member_name;
    int member_type = 0;
    QList<CheckInReportUserInfo> report_users;
    qint64 report_by_member_id = 0;
    QString report_by_member_name;
};

struct CallbackCheckInReportInfoStructOut
{
    qint64 sql_id = 0; // local record id of the report notice
    qint64 group_id = 0;
    qint64 report_id = 0;
    CheckInReportObjStruct report;
    CheckInReportMemberStruct member;
    int reported_member_num = 0;
    QList<CheckInReportOptionInfo> check_in_options;
    int unreported_member_num = 0;
    qint64 version = 0;
    QString check_in_subject;
};

struct CheckInReportResObjStruct
{
    qint64 check_in_id = 0;
    qint64 check_in_option_id = 0;
    QString check_in_subject;
    QString comment;
    QString check_in_option_name;
    QList<CheckInReporterInfo> report_users;
    qint64 report_by_user_id = 0;
    QString report_by_user_name;
};

struct CallbackCheckInReportResStructOut
{
    qint64 res_seq_id = 0;
    qint64 sql_id = 0;
    int result = 0;
    QString result_desc; // the library's text for the result
    qint64 group_id = 0;
    qint64 report_time = 0;
    qint64 report_id = 0;
    int trigger_origin = 0; // no key of the report result fills it
    CheckInTriggerReportInfo trigger_report; // the tip report the answer triggered
    CheckInReportResObjStruct report;
};

Q_DECLARE_METATYPE(CheckInReportObjStruct)
Q_DECLARE_METATYPE(CheckInReportMemberStruct)
Q_DECLARE_METATYPE(CallbackCheckInReportInfoStructOut)
Q_DECLARE_METATYPE(CheckInReportResObjStruct)
Q_DECLARE_METATYPE(CallbackCheckInReportResStructOut)

bool decodeCallbackCheckInReportInfoStructOut(const char *json, CallbackCheckInReportInfoStructOut *out);
bool decodeCallbackCheckInReportResStructOut(const char *json, CallbackCheckInReportResStructOut *out);
