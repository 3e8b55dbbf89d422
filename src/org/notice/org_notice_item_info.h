#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// One notice row of a notice-group conversation, as the page fills it from
// the library's history and events and from the compose area.
struct OrgNoticeItemInfo
{
    qint64 notice_id = 0; // the service's id; 0 until it has one (own text notices never do)
    qint64 sql_id = 0;    // the library's local record; for an own notice its last db_seq_id
    bool resend = false;  // the notice has a local record that a send reuses
    quint8 notice_type = 0; // 0 text, 1 voice, 2 video, 3 picture, 4 file
    QString msg_info;     // the text, or a media notice's title
    QString sender_name;
    qint64 sender_short_num = 0;
    qint64 time = 0; // seconds since the epoch
    bool send_ok = true;
    QString file_name;
    QString file_path;
    qint32 file_size = 0;
    QString thumb_path;
    qint64 group_id = 0;
    QString group_name;
};

Q_DECLARE_METATYPE(OrgNoticeItemInfo)
