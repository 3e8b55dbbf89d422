#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Small facts about notice groups: the group list, the unread state of a
// group, and the local paths of media and member files.

struct NoticeGroupListItemInfo
{
    quint64 group_id = 0;
    quint8 group_subtype = 0;
    QString group_name;
    QString vip_id; // empty for none
    QString vip_logo_path;
};

struct MessageGroupUnReadInfoStruct
{
    quint64 group_id = 0;
    int unread_count = 0;
    quint8 status_code = 0; // kind of the last notice
    qint64 sender_id = 0;
    QString sender_name;
    quint8 msg_type = 0;
    QString msg_info; // summary text of the last notice
    quint64 last_timestamp = 0;
    QString alert_info;
    bool alert = false;
    bool panic = false;
    bool reunification = false;
    bool notice_send_failed = false;
    int new_notice_count = 0;
    qint64 furthest_unread_notice_id = 0;
    int drill = 0;
    QString map_name;
    int taskm_assigned_count = 0;
    QString taskm_name;
    QString taskm_task_name;
    bool taskm_assigned = false;
    int assessment_todo_nums = 0;
    QString assessment_name;
    int assessment_type = 0;
    QString check_in_subject;
    bool check_in_restart = false;
    int tip_type = 0;
    QString external_message_subject;
};

struct BllNoticeGroupMediaFilePathStructOut
{
    QString file_path;
    QString thumb_path;
};

struct BllNoticeGroupMembersFilePathStructOut
{
    // 0 means the file is ready at `file_path`. A record that was not filled
    // from a reply holds this code instead, so that it never reads as ready.
    static constexpr int file_status_not_ready = -1;

    quint64 group_id = 0;
    QString file_path; // the XML member list file
    int file_status = file_status_not_ready; // the library's readiness code for that file
};

Q_DECLARE_METATYPE(NoticeGroupListItemInfo)
Q_DECLARE_METATYPE(MessageGroupUnReadInfoStruct)
Q_DECLARE_METATYPE(BllNoticeGroupMediaFilePathStructOut)
Q_DECLARE_METATYPE(BllNoticeGroupMembersFilePathStructOut)

// Appends the groups; an entry that is not an object is left out. None of
// these decoders fails beyond the text itself.
bool decodeNoticeGroupListInfo(const char *json, QList<NoticeGroupListItemInfo> *groups);
bool decodeMessageGroupUnReadInfoStruct(const char *json, MessageGroupUnReadInfoStruct *out);
bool decodeBllNoticeGroupMediaFilePathStructOut(const char *json, BllNoticeGroupMediaFilePathStructOut *out);
// `file_status` keeps the not-ready code unless the reply holds a whole
// number, and a ready code without a path is not ready either.
bool decodeBllNoticeGroupMembersFilePathStructOut(const char *json, BllNoticeGroupMembersFilePathStructOut *out);
