#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Tips and reports: the elements of the tip lists and events.

struct GroupOpenTipList
{
    qint64 group_id = 0;
    QString tip_name;
    qint64 tip_id = 0;
    quint8 tip_processing_state = 0;
    qint64 send_id = 0;
    QString send_name;
    qint64 send_time = 0;
    QString tip_url;
    quint8 tip_delete_purview = 0;
    QString tip_title;
    bool tip_is_read = false;
    quint8 tip_type = 0;
};

struct TipTemplateFileName
{
    QString vip_id;
    QString report_file_name;
    qint64 timestamp = 0;
    quint8 tip_tpl_type = 0;
    QString url;
    quint8 extra_flag = 0; // no key fills it
};

// One step of a tip's processing.
struct TipProcessRecordInfo
{
    quint8 process_status = 0;
    QString process_comment;
    qint64 process_time = 0;
    qint64 process_member_id = 0;
    QString process_member_name;
};

struct TipForwardRecordInfo
{
    QString process_comment;
    qint64 process_time = 0;
    qint64 process_member_id = 0;
    QString process_member_name;
    qint64 forward_group_id = 0;
    QString forward_group_name;
    qint64 tip_from_group_id = 0;
    quint8 tip_forward_type = 0;
};

// One tip as a tip update reports it.
struct TipUpdateMemberInfo
{
    QString tip_name;
    qint64 tip_id = 0;
    QString tip_title;
    QString tip_url;
    quint8 tip_status = 0;
    qint64 sender_id = 0;
    QString sender_name;
    bool read_flag = false;
    qint64 timestamp = 0;
    bool allow_delete = false;
};

struct VipInfo
{
    QString vip_id;
    QString name;
    int type = 0; // read from text in base 10
};

Q_DECLARE_METATYPE(GroupOpenTipList)
Q_DECLARE_METATYPE(TipTemplateFileName)
Q_DECLARE_METATYPE(TipProcessRecordInfo)
Q_DECLARE_METATYPE(TipForwardRecordInfo)
Q_DECLARE_METATYPE(TipUpdateMemberInfo)
Q_DECLARE_METATYPE(VipInfo)
