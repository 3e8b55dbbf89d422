#pragma once

#include "decoders/tl_org_alert_records.h"
#include "tl_conversation_records.h"
#include "tl_notice_embedded_records.h"
#include "tl_notice_report_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <optional>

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

// One notice as a conversation holds it: the row key `sql_id`, the common
// fields and the part of its kind (`notice_type`, refined by `status_code`
// for texts, alerts and panics). The bridge only carries it in its
// cross-view signals.
struct NoticeInfoStruct
{
    qint64 group_id = 0;
    qint64 notice_id = 0;
    qint64 sql_id = 0; // local store id; the key of the notice's row
    int notice_type = 0;
    quint8 status_code = 0;
    qint64 send_time = 0; // milliseconds since the epoch
    QString sender_name;
    qint64 sender_id = 0;
    bool anonymous = false;
    QString msg;
    QString file_name;
    QString file_path; // local file; empty until downloaded
    QString file_url;
    int file_duration = 0; // seconds
    quint8 file_downloaded = 0; // 1 when file_path names the local file
    qint64 panic_send_id = 0;
    QString panic_msg;
    QString alert_type;
    QList<AlertScopeGroupInfo> alert_groups;
    qint64 alert_id = 0;
    QString alert_msg;
    QString alert_information;
    bool drill = false;
    QList<EscalationGroupInfo> escalation_groups;
    AlertLocationListStruct alert_locations;
    AlertSendScopeInfo alert_send_scope;
    QString location_msg;
    double longitude = 0;
    double latitude = 0;
    QString sms_msg;
    QString email_title;
    QString email_context;
    quint8 scope = 0;
    // 0 the whole group, -2 all managers ("All Managers"), else one member.
    qint64 receiver_id = 0;
    QString receiver_name;
    quint8 send_state = 0; // 1 first send pending, 2 re-send pending, 3 failed
    qint64 chat_key = 0; // the conversation the notice was sent from
    QString forward_msg;
    // kind 1, status 19: the shared post, holding the group, the sharer's
    // words (forward_info) and, as its leading id, the notice's store id.
    CallbackSafetyNewsInfoStructOut news_share;
    NewCalendarInfoStruct calendar; // kind 1, status 17 or 18
    CheckInStartInfoJsonStruct check_in_start_json; // kinds 201 and 999
    CheckInReportInfoJsonStruct check_in_report_json; // kind 202
    CheckInCloseInfoJsonStruct check_in_close_json; // kind 203
    RosterEventInfoJsonStruct roster_event_json; // kind 1, status 20 or 21
    MapShareInfoStruct map_share_json; // kind 1, status 22 or 23
    TaskmStartInfoJsonStruct taskm_start_json; // kind 204
    TaskmTaskStatusSubmitInfoJsonStruct taskm_task_status_submit_json; // kind 205
    TaskmCloseInfoJsonStruct taskm_close_json; // kind 206
    TaskmTaskAssigneeEditInfoJsonStruct taskm_task_assignee_edit_json; // kind 207
    TaskmPreviousTaskCompletedInfoJsonStruct taskm_previous_task_completed_json; // kind 208
    AssessmentStartInfoJsonStruct assessment_start_json; // kind 209
    AssessmentCloseInfoJsonStruct assessment_close_json; // kind 210
    GroupMembersChangeInfoJsonStruct group_members_change_Json; // kinds 211 and 212
    // Which report part a tip notice carries, as HistoryNoticeInfo's
    // report_event_type: 1 new, 2 close, 3 open, 4 comment, 5 forward from,
    // 6 forward to, 7 escalation from.
    int report_kind = 0;
    TipOrBullyReportNewInfoStruct report_new;
    TipOrBullyReportCloseInfoStruct report_close;
    TipOrBullyReportOpenInfoStruct report_open;
    TipOrBullyReportCommentInfoStruct report_comment;
    TipOrBullyReportForwardFromInfoStruct report_forward_from;
    TipOrBullyReportForwardToInfoStruct report_forward_to;
    TipOrBullyReportEscalationFromInfoStruct report_escalation_from;
    MessageE911Info external_message; // kind 213
};

// One notice of an organisation or special notice group; only the special
// group history fills the receivers.
struct OrgNoticeInfo
{
    qint64 notice_id = 0;
    qint64 sql_id = 0;
    quint8 notice_type = 0;
    QString msg_info;
    QString sender_name;
    qint64 sender_short_num = 0;
    qint64 time = 0;
    // The service's send state as the special group history gives it; the
    // organisation notice-group event stores the reverse: 0 when the service
    // said 1, else 1.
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
    qint64 notice_id = 0;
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

// Requests that send a notice. `sql_id` is set only when a stored notice
// whose send failed is sent again (its local store id); `time` is the
// sending moment in milliseconds since the epoch, except for organisation
// and special groups, where it is in seconds.

struct TextNoticeSendStructIn
{
    qint64 group_id = 0;
    QString msg;
    quint8 sender_type = 0;
    quint8 recver_type = 0;
    quint16 recver_number = 0;
    QList<qint64> recver_list; // empty for the whole group
    QString sender_name;
    quint8 incognito_flag = 0;
    std::optional<qint64> sql_id;
    qint64 time = 0;
};

// Serves the audio, file, picture and video sends.
struct BllAudioNoticeSendStructIn
{
    QString send_file_path;
    qint64 group_id = 0;
    QString file_name;
    qint64 file_size = 0;
    int file_duration = 0;
    quint8 sender_type = 0;
    quint8 recver_type = 0;
    quint16 recver_number = 0;
    QList<qint64> recver_list;
    QString sender_name;
    quint8 incognito_flag = 0;
    std::optional<qint64> sql_id;
    qint64 time = 0;
};

struct BllLocationSendStructIn
{
    qint64 group_id = 0;
    QString msg;
    quint8 sender_type = 0;
    quint8 recver_type = 0;
    quint16 recver_number = 0;
    QList<qint64> member_list;
    double latitude = 0;
    double longtitude = 0;
    QString sender_name;
    quint8 incognito_flag = 0;
    std::optional<qint64> sql_id;
    qint64 time = 0;
};

struct BllEmailSendStructIn
{
    qint64 group_id = 0;
    quint8 sender_type = 0;
    quint8 recver_type = 0;
    QString email_title;
    QString email_context;
    quint8 scope = 0;
    std::optional<qint64> sql_id;
    qint64 time = 0;
};

struct BllSmsSendStructIn
{
    qint64 group_id = 0;
    QString msg;
    quint8 sender_type = 0;
    quint8 recver_type = 0;
    quint8 scope = 0;
    std::optional<qint64> sql_id;
    qint64 time = 0;
};

// A forward sends the source message's group and store id; a re-send
// (`is_resend`) sends its own `sql_id` instead.
struct BllExternalMessageSendStructIn
{
    qint64 src_group_id = 0;
    qint64 src_sql_id = 0;
    qint64 group_id = 0;
    quint8 sender_type = 0;
    quint8 recver_type = 0;
    quint16 recver_number = 0;
    QList<qint64> recver_list;
    QString sender_name;
    quint8 incognito_flag = 0;
    qint64 sql_id = 0;
    qint64 time = 0;
    bool is_resend = false;
    NoticeForwardInfoSturct external_message;
};

// Serves the forwards of news items and calendar posts; `sql_id` and
// `news_id` are sent only when not 0.
struct ForwardNewsAndCalendarStructIn
{
    qint64 group_id = 0;
    qint64 sql_id = 0;
    qint64 news_id = 0;
    QString forward_msg;
    quint8 sender_type = 0;
    quint8 recver_type = 0;
    QString sender_name;
    quint8 incognito_flag = 0;
    bool is_resend = false;
    qint64 send_time = 0;
};

struct BllOrgTextNoticeSendStructIn
{
    QString msg_info;
    QString group_name;
    qint64 group_id = 0;
    std::optional<qint64> sql_id;
    qint64 dispatch_pc = 0;
    qint64 time = 0;
};

struct BllOrgMMNoticeSendStructIn
{
    qint64 group_id = 0;
    quint8 notice_type = 0;
    QString notice_title;
    QString file_name;
    QString file_path;
    qint64 file_size = 0; // bytes; not sent
    std::optional<qint64> sql_id;
    qint64 time = 0;
};

struct BllSpeTextNoticeSendStructIn
{
    qint64 group_id = 0;
    QString msg_info;
    quint8 sender_type = 0;
    quint8 recver_type = 0;
    QList<qint64> recver_arr;
    std::optional<qint64> sql_id;
    qint64 time = 0;
};

struct BllSpeMMNoticeSendStructIn
{
    qint64 group_id = 0;
    quint8 notice_type = 0; // not sent
    QString notice_title;
    QString file_name;
    QString file_path;
    qint64 file_size = 0; // not sent
    quint8 sender_type = 0;
    quint8 recver_type = 0;
    QList<qint64> recver_arr;
    std::optional<qint64> sql_id;
    qint64 time = 0;
};

// Requests that page through, delete, locate and fetch stored notices.

// Serves GetHistoryNotice, GetHistoryNoticeByManager and GetHistoryNoticeByUser.
struct BllGetHistoryNoticeStructIn
{
    qint64 group_id = 0;
    qint64 index = 0;
    qint64 count = 0;
    qint64 user_id = 0;
};

// Serves the organisation and special notice groups.
struct BllGetOrgHistoryNoticeStructIn
{
    qint64 group_id = 0;
    qint64 index = 0;
    qint64 count = 0;
};

struct BllGetAllUnreadNoticeStructIn
{
    qint64 group_id = 0;
    qint64 index = 0;
    qint64 furthest_unread_notice_id = 0;
};

struct BllDeleteNoticeReqStruct
{
    qint64 group_id = 0;
    QList<qint64> db_seq_array; // local store ids
};

struct BllGetOrgNoticeGroupMediaFilePathStructIn
{
    bool is_special_group = false;
    qint64 group_id = 0;
    QString file_name;
};

// Serves the five start-download exports of notices and channel images.
struct BllStartDownloadCalendarImageStructIn
{
    qint64 group_id = 0;
    qint64 sql_id = 0;
};

struct BllSaveAsFileNoticeStructIn
{
    qint64 group_id = 0;
    qint64 sql_id = 0;
    QString save_as_path;
    bool over_wrte = false; // whether an existing file is replaced
};

struct BllDownloadWebLogoStructIn
{
    qint64 group_id = 0;
    QString url;
};

Q_DECLARE_METATYPE(HistoryNoticeInfo)
Q_DECLARE_METATYPE(NoticeInfoStruct)
Q_DECLARE_METATYPE(OrgNoticeInfo)
Q_DECLARE_METATYPE(OrgHistoryNoticeInfo)
Q_DECLARE_METATYPE(TextNoticeSendStructIn)
Q_DECLARE_METATYPE(BllAudioNoticeSendStructIn)
Q_DECLARE_METATYPE(BllLocationSendStructIn)
Q_DECLARE_METATYPE(BllEmailSendStructIn)
Q_DECLARE_METATYPE(BllSmsSendStructIn)
Q_DECLARE_METATYPE(BllExternalMessageSendStructIn)
Q_DECLARE_METATYPE(ForwardNewsAndCalendarStructIn)
Q_DECLARE_METATYPE(BllOrgTextNoticeSendStructIn)
Q_DECLARE_METATYPE(BllOrgMMNoticeSendStructIn)
Q_DECLARE_METATYPE(BllSpeTextNoticeSendStructIn)
Q_DECLARE_METATYPE(BllSpeMMNoticeSendStructIn)
Q_DECLARE_METATYPE(BllGetHistoryNoticeStructIn)
Q_DECLARE_METATYPE(BllGetOrgHistoryNoticeStructIn)
Q_DECLARE_METATYPE(BllGetAllUnreadNoticeStructIn)
Q_DECLARE_METATYPE(BllDeleteNoticeReqStruct)
Q_DECLARE_METATYPE(BllGetOrgNoticeGroupMediaFilePathStructIn)
Q_DECLARE_METATYPE(BllStartDownloadCalendarImageStructIn)
Q_DECLARE_METATYPE(BllSaveAsFileNoticeStructIn)
Q_DECLARE_METATYPE(BllDownloadWebLogoStructIn)
