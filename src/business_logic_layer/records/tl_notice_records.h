#pragma once

#include "decoders/tl_org_alert_records.h"
#include "tl_notice_embedded_records.h"
#include "tl_notice_report_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// One notice of a group as the library's notice lists carry it. The kind is
// told by `notice_type` and, for kind 1, by `status_code`; the kind decides
// which embedded part is filled. The `spare_` fields are filled by no key.
struct HistoryNoticeInfo
{
    qint64 sql_id = 0;
    qint64 notice_id = 0;
    qint64 send_time = 0;
    qint64 spare_id = 0;
    quint8 notice_type = 0;
    QString msg;
    QString file_name;
    QString file_path;
    quint8 status_code = 0;
    quint8 sender_type = 0;
    QString sender_name;
    quint8 recever_type = 0;
    QString spare_text;
    quint32 file_size = 0;
    int file_duration = 0;
    double longtitude = 0;
    double latitude = 0;
    QString alert_type;
    QString alert_information;
    qint64 sender_id = 0;
    qint64 alert_id = 0;
    qint64 panic_send_id = 0;
    int send_status = 0;
    int spare_code = 0;
    QString email_context;
    QString email_title;
    QString spare_email_text;
    quint8 scope = 0;
    bool anonymous = false;
    int drill = 0;
    QList<quint64> recver_list;
    BLLForwardNewsInfoStructOut news_info; // kind 1, status 19
    BLLForwardCalendarInfoStructOut calendar_info; // kind 1, status 17 or 18
    CheckInStartInfoJsonStruct check_in_start_json; // kind 201
    CheckInReportInfoJsonStruct check_in_report_json; // kind 202
    CheckInCloseInfoJsonStruct check_in_close_json; // kind 203
    QList<BroadcastAlertGroupInfo> alert_scope; // only group_id and group_name are filled
    RosterEventInfoJsonStruct roster_event_json; // kind 1, status 20 or 21
    TaskmStartInfoJsonStruct taskm_start_json; // kind 204
    TaskmCloseInfoJsonStruct taskm_close_json; // kind 206
    TaskmTaskStatusSubmitInfoJsonStruct taskm_task_status_submit_json; // kind 205
    TaskmTaskAssigneeEditInfoJsonStruct taskm_task_assignee_edit_json; // kind 207
    TaskmPreviousTaskCompletedInfoJsonStruct taskm_previous_task_completed_json; // kind 208
    MapShareInfoStruct map_share_json; // kind 1, status 22 or 23
    QList<AlertLocationInfoStruct> alert_location_json;
    QList<EscalationGroupInfo> escalation_groups_json;
    GroupMembersChangeInfoJsonStruct group_members_change_Json; // kinds 211 and 212
    AssessmentStartInfoJsonStruct assessment_start_json; // kind 209
    AssessmentCloseInfoJsonStruct assessment_close_json; // kind 210
    // The last report part read with a non-zero report_id: 0 none, 1 new,
    // 2 close, 3 open, 4 comment, 5 forward from, 6 forward to, 7 escalation from.
    int report_event_type = 0;
    TipOrBullyReportNewInfoStruct report_new;
    TipOrBullyReportOpenInfoStruct report_open;
    TipOrBullyReportCommentInfoStruct report_comment;
    TipOrBullyReportCloseInfoStruct report_close;
    TipOrBullyReportForwardToInfoStruct report_forward_to;
    TipOrBullyReportForwardFromInfoStruct report_forward_from;
    TipOrBullyReportEscalationFromInfoStruct report_escalation_from;
    NoticeForwardInfoSturct external_message; // kind 213
};

// One notice of an organisation or special notice group; only the special
// group history fills the receivers.
struct OrgNoticeInfo
{
    quint32 notice_id = 0;
    qint64 sql_id = 0;
    quint8 notice_type = 0;
    QString msg_info;
    QString sender_name;
    qint64 sender_short_num = 0;
    qint64 time = 0;
    quint8 send_result = 0;
    QString file_name;
    QString file_path;
    QString thumb_path;
    quint8 recver_type = 0;
    QList<quint64> recver_arr;
};

// One notice of the organisation history: the fields of OrgNoticeInfo up to
// the thumbnail, without receivers.
struct OrgHistoryNoticeInfo
{
    quint32 notice_id = 0;
    qint64 sql_id = 0;
    quint8 notice_type = 0;
    QString msg_info;
    QString sender_name;
    qint64 sender_short_num = 0;
    qint64 time = 0;
    quint8 send_result = 0;
    QString file_name;
    QString file_path;
    QString thumb_path;
};

Q_DECLARE_METATYPE(HistoryNoticeInfo)
Q_DECLARE_METATYPE(OrgNoticeInfo)
Q_DECLARE_METATYPE(OrgHistoryNoticeInfo)
