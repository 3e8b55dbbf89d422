#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Check-ins: the elements of the check-in results and events.

// In the detail result `option_reported_member_num` counts the members who
// reported the option; in the selected-status result it is filled from
// `selected`, non-zero for the option the user chose.
struct CheckInOptionInfo
{
    qint64 check_in_option_id = 0;
    QString check_in_option;
    int check_in_option_order = 0;
    int option_reported_member_num = 0;
};

// An option with its count inside a check-in report event.
struct CheckInReportOptionInfo
{
    qint64 check_in_option_id = 0;
    int option_reported_member_num = 0;
    QString check_in_option;
};

// A member a report was made for, as the report event lists them.
struct CheckInReportUserInfo
{
    qint64 id = 0;
    QString name;
    int member_type = 0;
};

// A member a report was made for, as the report result lists them.
struct CheckInReporterInfo
{
    qint64 id = 0;
    QString name;
};

// The report that a check-in answer triggered.
struct CheckInTriggerReportInfo
{
    QString report_type;
    QString file_name;
    QString file_url;
    qint64 timestamp = 0;
    int bully_type = 0;
};

// A member who chose an option; a member may answer for another.
struct CheckInOptionMemberInfo
{
    qint64 member_id = 0;
    QString member_name;
    int member_type = 0;
    QString comment;
    qint64 report_time = 0;
    qint64 report_by_member_id = 0;
    QString report_by_member_name;
    quint8 view_flag = 0; // no key fills it
};

struct CheckInUnreportedMemberInfo
{
    qint64 member_id = 0;
    QString member_name;
    int member_type = 0;
    quint8 view_flag = 0; // no key fills it
};

// A check-in template, or a safety check-in (then filled from
// `safety_check_in_id` and `safety_check_in_name`, creator and private state 0).
struct CheckInTplInfo
{
    qint64 check_in_tpl_id = 0;
    qint64 check_in_creator_id = 0;
    QString check_in_tpl_subject;
    quint8 private_tpl_state = 0;
    int extra_value = 0; // no key fills it
};

Q_DECLARE_METATYPE(CheckInOptionInfo)
Q_DECLARE_METATYPE(CheckInReportOptionInfo)
Q_DECLARE_METATYPE(CheckInReportUserInfo)
Q_DECLARE_METATYPE(CheckInReporterInfo)
Q_DECLARE_METATYPE(CheckInTriggerReportInfo)
Q_DECLARE_METATYPE(CheckInOptionMemberInfo)
Q_DECLARE_METATYPE(CheckInUnreportedMemberInfo)
Q_DECLARE_METATYPE(CheckInTplInfo)
