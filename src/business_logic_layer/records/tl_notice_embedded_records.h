#pragma once

#include "tl_checkin_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The parts a notice carries beside its common fields: alert locations and
// group references, and the data of its kind. A field marked "no key" is
// filled by no decoder.

// One location of an alert; its key is `longitude`, unlike a notice's own
// `longtitude`.
struct AlertLocationInfoStruct
{
    QString building_name;
    QString street_number;
    QString street_name;
    QString location_name;
    double latitude = 0;
    double longitude = 0;
    int radius = 0;
    qint64 group_id = 0;
    QString group_name;
};

struct EscalationGroupInfo
{
    qint64 group_id = 0;
    QString group_name;
};

struct NewsSponsorInfo
{
    QString sponsor_name;
    QString sponsor_logo_url;
    QString sponsor_logo_path;
    QString sponsor_details_url;
};

// One safety-channel news item.
struct BLLForwardNewsInfoStructOut
{
    qint64 sql_id = 0; // no key: the local id of the news notice
    qint64 channel_id = 0;
    qint64 news_id = 0;
    QString cp_creator_image_url;
    QString cp_creator_image_path;
    QString cp_org_name;
    QString cp_creator;
    QString cp_creator_url;
    QString subject;
    int news_type = 0;
    QString preview_image_url;
    QString preview_image_path;
    QString media_image_url;
    QString media_image_path;
    QString media_video_url;
    QString media_text_url;
    qint64 group_id = 0;
    QString push_timestamp;
    QString forward_info;
    QList<NewsSponsorInfo> sponsors;
};

// One safety-channel calendar item; its single sponsor is held flat.
struct BLLForwardCalendarInfoStructOut
{
    qint64 group_id = 0; // no key: the group of the notice that carries it
    qint64 sql_id = 0; // no key: the local id of the calendar notice
    qint64 event_id = 0;
    QString subject;
    int calendar_type = 0;
    QString top_image_url;
    QString top_image_path;
    QString media_image_url;
    QString media_image_path;
    QString media_video_url;
    qint64 cp_id = 0;
    QString cp_org_name;
    QString cp_creator;
    QString cp_url;
    QString notification_text;
    QString msg_detail_url;
    qint64 sponsor_id = 0;
    QString sponsor_name;
    QString sponsor_logo_url;
    QString sponsor_logo_path;
    QString sponsor_details_url;
    QString forward_info;
};

// A calendar item as the views keep it: the item of the notice that carried
// it, with that notice's group and local id filled in by the view.
struct NewCalendarInfoStruct : BLLForwardCalendarInfoStructOut {};

struct RosterEventInfoJsonStruct
{
    qint64 roster_event_id = 0;
    QString roster_event_uuid;
    QString information;
};

struct MapShareInfoStruct
{
    QString map_name;
    qint64 map_share_id = 0;
    QString information;
};

struct CheckInStartOptionInfo
{
    qint64 check_in_option_id = 0;
    QString check_in_option;
    int check_in_option_order = 0;
};

struct CheckInStartInfoJsonStruct
{
    qint64 check_in_id = 0;
    QString check_in_subject;
    QList<CheckInStartOptionInfo> check_in_option_list;
    int sound = 0;
    qint64 send_time = 0;
    qint64 sender_user_id = 0;
    QString sender_alias;
    QString sender_name;
    int is_restart_check_in = 0;
};

struct CheckInReportInfoJsonStruct
{
    qint64 report_time = 0;
    qint64 check_in_id = 0;
    qint64 check_in_option_id = 0;
    QString check_in_subject;
    QString comment;
    QString check_in_option_name;
    QList<CheckInReporterInfo> report_users;
    qint64 report_by_user_id = 0;
    QString report_by_user_name;
};

struct CheckInCloseInfoJsonStruct
{
    qint64 close_time = 0;
    qint64 check_in_id = 0;
    QString check_in_subject;
    QString close_sender_name;
    QString close_sender_alias;
    qint64 close_sender_user_id = 0;
};

// A task started (kind 204) or closed (kind 206): one layout, two types.
template <int NoticeKind>
struct TaskmHandlingInfoJsonStruct
{
    qint64 group_id = 0;
    QString group_name;
    qint64 spare_id = 0; // no key
    qint64 taskm_id = 0;
    QString taskm_name;
    qint64 handle_user_id = 0;
    QString sender_name;
    int spare_code = 0; // no key
    QString spare_text; // no key
    QString handle_information;
    qint64 handle_time = 0;
};
using TaskmStartInfoJsonStruct = TaskmHandlingInfoJsonStruct<204>;
using TaskmCloseInfoJsonStruct = TaskmHandlingInfoJsonStruct<206>;

struct TaskmTaskStatusSubmitInfoJsonStruct
{
    qint64 group_id = 0;
    QString group_name;
    qint64 spare_id = 0; // no key
    qint64 taskm_id = 0;
    QString taskm_name;
    qint64 task_id = 0;
    QString task_name;
    qint64 submit_user_id = 0;
    QString sender_name;
    int spare_code = 0; // no key
    QString spare_text; // no key
    int submit_action = 0;
    qint64 submit_time = 0;
};

struct TaskmAssigneeEditInfo
{
    qint64 assignee_user_id = 0;
    QString assignee_user_name;
    int edit_type = 0;
};

struct TaskmTaskAssigneeEditInfoJsonStruct
{
    qint64 group_id = 0;
    QString group_name;
    qint64 taskm_id = 0;
    QString taskm_name;
    qint64 task_id = 0;
    QString task_name;
    qint64 edit_user_id = 0;
    QString sender_name;
    int spare_code = 0; // no key
    QString spare_text; // no key
    qint64 edit_time = 0;
    QList<TaskmAssigneeEditInfo> edit_info;
};

struct TaskmPreviousTaskCompletedInfoJsonStruct
{
    qint64 group_id = 0;
    QString group_name;
    qint64 taskm_id = 0;
    QString taskm_name;
    qint64 task_id = 0;
    QString task_name;
    qint64 completed_time = 0;
};

// An assessment started (kind 209) or closed (kind 210): one layout, two
// types. `sender_name` is a copy of the enclosing notice's, never the
// object's own.
template <int NoticeKind>
struct AssessmentHandlingInfoJsonStruct
{
    qint64 group_id = 0;
    QString group_name;
    qint64 notice_id = 0;
    qint64 assessment_id = 0;
    QString assessment_name;
    quint8 assessment_type = 0;
    qint64 handle_user_id = 0;
    QString sender_name;
    quint8 spare_flag = 0; // no key
    QString handle_user_alias;
    QString handle_information;
    qint64 handle_time = 0;
};
using AssessmentStartInfoJsonStruct = AssessmentHandlingInfoJsonStruct<209>;
using AssessmentCloseInfoJsonStruct = AssessmentHandlingInfoJsonStruct<210>;

// One member added to or removed from a group.
struct GroupMembersChangeUserInfo
{
    QString name;
    qint64 id = 0;
};

struct GroupMembersChangeInfoJsonStruct
{
    qint64 group_id = 0;
    int type = 0;
    QList<GroupMembersChangeUserInfo> users;
    qint64 notice_id = 0;
    qint64 time = 0;
};

// An external (HTML) message: what a view shows, forwards or sends again.
struct NoticeForwardInfoSturct
{
    QString subject;
    int share_enable = 0;
    QString spare_text; // no key
    int show_sender = 0;
    int links_open_type = 0;
    int text_color_r = 0;
    int text_color_g = 0;
    int text_color_b = 0;
    int background_color_r = 0;
    int background_color_g = 0;
    int background_color_b = 0;
    QString link_url;
    QString icon_url;
    QString icon_path;
    int links_auth_type = 0;
    qint64 src_group_id = 0; // no key: the group of the message being forwarded
    qint64 src_sql_id = 0; // no key: that message's local id
    qint64 spare_id = 0; // no key
};

Q_DECLARE_METATYPE(AlertLocationInfoStruct)
Q_DECLARE_METATYPE(EscalationGroupInfo)
Q_DECLARE_METATYPE(NewsSponsorInfo)
Q_DECLARE_METATYPE(BLLForwardNewsInfoStructOut)
Q_DECLARE_METATYPE(BLLForwardCalendarInfoStructOut)
Q_DECLARE_METATYPE(NewCalendarInfoStruct)
Q_DECLARE_METATYPE(RosterEventInfoJsonStruct)
Q_DECLARE_METATYPE(MapShareInfoStruct)
Q_DECLARE_METATYPE(CheckInStartOptionInfo)
Q_DECLARE_METATYPE(CheckInStartInfoJsonStruct)
Q_DECLARE_METATYPE(CheckInReportInfoJsonStruct)
Q_DECLARE_METATYPE(CheckInCloseInfoJsonStruct)
Q_DECLARE_METATYPE(TaskmStartInfoJsonStruct)
Q_DECLARE_METATYPE(TaskmCloseInfoJsonStruct)
Q_DECLARE_METATYPE(TaskmTaskStatusSubmitInfoJsonStruct)
Q_DECLARE_METATYPE(TaskmAssigneeEditInfo)
Q_DECLARE_METATYPE(TaskmTaskAssigneeEditInfoJsonStruct)
Q_DECLARE_METATYPE(TaskmPreviousTaskCompletedInfoJsonStruct)
Q_DECLARE_METATYPE(AssessmentStartInfoJsonStruct)
Q_DECLARE_METATYPE(AssessmentCloseInfoJsonStruct)
Q_DECLARE_METATYPE(GroupMembersChangeUserInfo)
Q_DECLARE_METATYPE(GroupMembersChangeInfoJsonStruct)
Q_DECLARE_METATYPE(NoticeForwardInfoSturct)
