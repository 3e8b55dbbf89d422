#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Check-ins: the requests of the check-in views and the elements of the
// check-in results and events.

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

// Serves CheckInDetailReq, CheckInRestartReq and CheckInStatusReq.
struct BllCheckInDetailReqStructIn
{
    qint64 group_id = 0;
    qint64 check_in_id = 0;
};

struct BllCheckInClosedReqStructIn
{
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    qint64 close_sender_user_id = 0;
    QString close_sender_alias;
    QString close_sender_name;
};

struct BllCheckInSelectedStatusReqStructIn
{
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    qint64 user_id = 0;
};

struct BllCheckInOptionSelectedMemberListReqStructIn
{
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    qint64 check_in_option_id = 0;
    qint64 page_start = 0;
    qint64 page_size = 0;
};

struct BllCheckInUnreportedMemberSearchReqStructIn
{
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    int page_start = 0;
    int page_size = 0;
    QString search_key_words;
};

struct BllCheckInTplDeleteReqStructIn
{
    qint64 group_id = 0;
    qint64 check_in_tpl_id = 0;
};

// Serves CompletedCheckInListReq and OngoingCheckInListReq.
struct BllCompletedCheckInListReqStructIn
{
    qint64 group_id = 0;
    int read_count = 0;
    int read_start_index = 0;
};

// template_type 1 names a safety check-in, any other value a check-in template.
struct BllCheckInTplDetailReqStructIn
{
    qint64 group_id = 0;
    qint64 tpl_id = 0;
    int template_type = 0;
};

// A member reported for.
struct CheckInReportMemberInfo
{
    qint64 id = 0;
    QString name;
    int member_type = 0;
};

// A member's answer, for themselves or for others.
struct BllCheckInReportReqStructIn
{
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    qint64 check_in_option_id = 0;
    QString comment;
    QString check_in_subject;
    QString check_in_option_name;
    QList<CheckInReportMemberInfo> report_users;
    qint64 report_by_user_id = 0; // the member who submits
    QString report_by_user_name;
};

struct CheckInSendOptionInfo
{
    QString check_in_option;
    int check_in_option_order = 0;
};

// Starts a check-in. template_type 0 sends tpl_id as a check-in template,
// 1 as a safety check-in, any other value sends no template.
struct BllCheckInSendReqStructIn
{
    qint64 group_id = 0;
    qint64 tpl_id = 0;
    QString check_in_subject;
    QList<CheckInSendOptionInfo> check_in_option_list;
    qint64 sender_user_id = 0;
    QString sender_alias;
    QString sender_name;
    int sound = 0;
    int template_type = 0;
};

struct CheckInTplOptionInfo
{
    QString check_in_tpl_option;
    int check_in_tpl_option_order = 0;
};

// Serves adding a template (check_in_tpl_id never sent) and modifying one.
struct BllCheckInTplReqStructIn
{
    qint64 group_id = 0;
    int sound = 0;
    QString check_in_tpl_subject;
    qint64 check_in_tpl_id = 0;
    quint8 private_tpl_state = 0; // 1 when the editor's private option is on
    QList<CheckInTplOptionInfo> check_in_tpl_option_list;
};

Q_DECLARE_METATYPE(CheckInOptionInfo)
Q_DECLARE_METATYPE(CheckInReportOptionInfo)
Q_DECLARE_METATYPE(CheckInReportUserInfo)
Q_DECLARE_METATYPE(CheckInReporterInfo)
Q_DECLARE_METATYPE(CheckInTriggerReportInfo)
Q_DECLARE_METATYPE(CheckInOptionMemberInfo)
Q_DECLARE_METATYPE(CheckInUnreportedMemberInfo)
Q_DECLARE_METATYPE(CheckInTplInfo)
Q_DECLARE_METATYPE(BllCheckInDetailReqStructIn)
Q_DECLARE_METATYPE(BllCheckInClosedReqStructIn)
Q_DECLARE_METATYPE(BllCheckInSelectedStatusReqStructIn)
Q_DECLARE_METATYPE(BllCheckInOptionSelectedMemberListReqStructIn)
Q_DECLARE_METATYPE(BllCheckInUnreportedMemberSearchReqStructIn)
Q_DECLARE_METATYPE(BllCheckInTplDeleteReqStructIn)
Q_DECLARE_METATYPE(BllCompletedCheckInListReqStructIn)
Q_DECLARE_METATYPE(BllCheckInTplDetailReqStructIn)
Q_DECLARE_METATYPE(CheckInReportMemberInfo)
Q_DECLARE_METATYPE(BllCheckInReportReqStructIn)
Q_DECLARE_METATYPE(CheckInSendOptionInfo)
Q_DECLARE_METATYPE(BllCheckInSendReqStructIn)
Q_DECLARE_METATYPE(CheckInTplOptionInfo)
Q_DECLARE_METATYPE(BllCheckInTplReqStructIn)
