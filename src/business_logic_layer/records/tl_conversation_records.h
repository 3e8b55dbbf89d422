#pragma once

#include "decoders/tl_external_message_events.h"
#include "decoders/tl_safety_channel_events.h"
#include "records/tl_alert_records.h"
#include "records/tl_notice_embedded_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Records a conversation builds from one of its notices and hands on: the
// re-sends of a failed own notice, the forwards, the media to play and the
// rows a cleared conversation dropped. Every field starts at zero or empty.

// Where an alert is also sent: e-mail and SMS switches with their types.
struct AlertSendScopeInfo
{
    int is_send_alert_to_email_enable = 0;
    int send_alert_to_email_type = 0;
    int is_send_alert_to_sms_enable = 0;
    int send_alert_to_sms_type = 0;
};

// The locations of an alert and whether they include the sending group's
// building; the list's elements are the single locations.
struct AlertLocationListStruct
{
    bool share_building_location = false;
    QList<AlertLocationInfoStruct> locations;
};

struct ResendMsgInfoStruct
{
    qint64 sql_id = 0;
    QString msg;
    qint64 receiver_id = 0; // 0 the whole group, -2 all managers, else the member
    int notice_type = 0;
};

struct ResendMideaStruct
{
    qint64 sql_id = 0;
    QString file_name;
    QString file_path;
    int file_duration = 0;
    qint64 receiver_id = 0;
    int notice_type = 0;
};

struct ReSendLocationStruct
{
    qint64 sql_id = 0;
    QString location_msg;
    qint64 receiver_id = 0;
    int notice_type = 0;
    double longitude = 0;
    double latitude = 0;
};

struct ResendAlertStruct
{
    qint64 sql_id = 0;
    QString alert_type;
    int notice_type = 0;
    quint8 status_code = 0;
    QString alert_msg;
    QList<AlertScopeGroupInfo> alert_groups;
    QString alert_information;
    bool drill = false;
    QString location_name; // of the first alert location
    double latitude = 0;
    double longitude = 0;
    AlertSendScopeInfo alert_send_scope;
};

struct ResendReleaseAlertStruct
{
    qint64 sql_id = 0;
    qint64 alert_id = 0;
    int notice_type = 0;
    quint8 status_code = 0;
    QString alert_msg;
    QString alert_type;
    QString alert_information;
    bool drill = false;
};

struct ResendReleasePanicStruct
{
    qint64 sql_id = 0;
    qint64 panic_send_id = 0;
    int notice_type = 0;
    quint8 status_code = 0;
    QString panic_msg;
};

struct ResendSMSStruct
{
    qint64 sql_id = 0;
    QString sms_msg;
    quint8 scope = 0;
    int notice_type = 0;
};

struct ResendEmailStruct
{
    qint64 sql_id = 0;
    QString email_title;
    QString email_context;
    quint8 scope = 0;
    int notice_type = 0;
};

struct ResendNewAndCalendarStruct
{
    qint64 sql_id = 0;
    QString forward_msg;
};

struct ResendE911MessageInfo
{
    qint64 sql_id = 0;
    MessageE911Info message_info;
};

struct ForwardMediaNotice
{
    QString file_name;
    QString file_path;
    int notice_type = 0; // 2 audio, 3 video, 4 picture, 5 file
    int file_duration = 0;
};

// A notice to forward into another group: what the forward needs of the
// notice by its kind, and the group the user chose.
struct NoticeToForwardStruct
{
    quint8 kind = 0; // 1 text, 2 audio, 3 video, 4 picture, 5 file, 7 location, 19 SMS, 20 e-mail, 213 external
    qint64 group_id = 0; // the target group
    QString msg;
    QString file_name;
    QString file_path; // the source file
    int file_duration = 0;
    double longitude = 0;
    double latitude = 0;
    QString location_name;
    QString email_title;
    QString email_context;
    QString sms_msg;
    MessageE911Info external_message;
};

// A notice's media to play or show. The conversation fills the notice, the
// path and the kind; the group and the conversation are the owner's.
struct MediaPlayInfo
{
    qint64 group_id = 0;
    qint64 chat_key = 0;
    qint64 sql_id = 0;
    QString file_path;
    quint8 media_type = 0; // 2 audio, 3 video, 4 picture, 5 file
};

// The rows a conversation of a group dropped when it was cleared.
struct ClearWidgetNotice
{
    qint64 group_id = 0;
    QList<qint64> sql_ids;
};

Q_DECLARE_METATYPE(AlertSendScopeInfo)
Q_DECLARE_METATYPE(AlertLocationListStruct)
Q_DECLARE_METATYPE(ResendMsgInfoStruct)
Q_DECLARE_METATYPE(ResendMideaStruct)
Q_DECLARE_METATYPE(ReSendLocationStruct)
Q_DECLARE_METATYPE(ResendAlertStruct)
Q_DECLARE_METATYPE(ResendReleaseAlertStruct)
Q_DECLARE_METATYPE(ResendReleasePanicStruct)
Q_DECLARE_METATYPE(ResendSMSStruct)
Q_DECLARE_METATYPE(ResendEmailStruct)
Q_DECLARE_METATYPE(ResendNewAndCalendarStruct)
Q_DECLARE_METATYPE(ResendE911MessageInfo)
Q_DECLARE_METATYPE(ForwardMediaNotice)
Q_DECLARE_METATYPE(NoticeToForwardStruct)
Q_DECLARE_METATYPE(MediaPlayInfo)
Q_DECLARE_METATYPE(ClearWidgetNotice)
