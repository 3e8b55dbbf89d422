#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Tips and reports: the requests of the tip views, the tip report with its
// filled form, and the elements of the tip lists and events.

// Serves DownloadTipAttachFile and GetTipAttachFilePath.
struct BllDownloadTipAttachFileStructIn
{
    qint64 group_id = 0;
    qint64 tip_id = 0;
    QString url;
    QString file_name;
};

// The request of the export GetTipFileContent.
struct BllGetTipFilePathStructIn
{
    qint64 group_id = 0;
    qint64 tip_id = 0;
    QString url;
};

struct BllGetTipTemplatePreviewFilePathStructIn
{
    QString vip_id;
    QString report_file_name;
    qint64 timestamp = 0;
    QString url;
};

struct BllReportDetailsReqStructIn
{
    qint64 group_id = 0;
    qint64 report_id = 0;
};

struct BllSetUnReadTipStateStructIn
{
    qint64 group_id = 0;
    qint64 tip_id = 0;
    int tip_state = 0; // 1 or 2, 0 for a tip in neither state
};

struct BllTipDeleteStructIn
{
    qint64 group_id = 0;
    QList<qint64> delete_tip; // the tips to delete
};

struct BllTipProcessInfoStructIn
{
    qint64 tip_id = 0;
    qint64 group_id = 0;
};

// Serves TipClose and TipProcess (a comment); `msg` stays empty, `comments`
// holds what the user typed, `process_time` is in milliseconds since the epoch.
struct BllTipCloseStructIn
{
    qint64 group_id = 0;
    QString msg;
    quint8 sender_type = 0;
    QString sender_name;
    qint64 tip_id = 0;
    QString tip_type;
    QString comments;
    qint64 process_time = 0;
};

struct BllTipForwardStructIn
{
    qint64 group_id = 0;
    QString msg;
    quint8 sender_type = 0;
    QString sender_name;
    qint64 tip_id = 0;
    QString tip_type;
    QString tip_send_name; // who sent the tip
    qint64 src_group_id = 0; // the tip's own group
    qint64 dst_group_id = 0;
    QString dst_group_name;
    QString comments;
    qint64 process_time = 0;
};

// A filled report form. Attributes are (key, value) pairs in template order;
// the filling view puts the user's answer into the pair whose key is "value".

// One answered element, or one sub-element.
struct TipReportNodeInfo
{
    int seq = 0;
    QString node_name; // sent only by the sub-elements of Text and Multimedia entries
    QList<QPair<QString, QString>> attribute;
};

// An element with sub-elements.
struct TipReportNodeGroupInfo
{
    int seq = 0;
    QList<QPair<QString, QString>> attribute;
    QList<TipReportNodeInfo> item;
};

// The report's attachment element.
struct TipReportAnnexInfo
{
    int seq = 0;
    QString node_name; // not sent
    QList<QPair<QString, QString>> attribute;
    QStringList item;
};

struct BllTipReportStructIn
{
    qint64 group_id = 0;
    QString msg;
    quint8 anonymous_report = 0; // a code, not a flag
    quint8 sender_type = 0;
    QString sender_name;
    qint64 tip_id = 0;
    QString tip_type;
    // The check-in answer after which the form was opened; sent only when
    // check_in_report_id is not 0.
    qint64 check_in_id = 0;
    qint64 check_in_report_id = 0;
    qint64 check_in_option_id = 0;
    int seq_number = 0;
    TipReportNodeInfo Title;
    bool has_title = false;
    QList<TipReportNodeGroupInfo> Choice;
    QList<TipReportNodeInfo> location;
    QList<TipReportNodeInfo> Time;
    QList<TipReportNodeInfo> Textbox;
    QList<TipReportNodeGroupInfo> Text;
    QList<TipReportNodeGroupInfo> MultimediaArr;
    bool has_tip_annex = false;
    TipReportAnnexInfo tip_annex;
};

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
    bool preview = false; // no key fills it; a chooser sets it in the copy it emits when a preview opens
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
Q_DECLARE_METATYPE(BllDownloadTipAttachFileStructIn)
Q_DECLARE_METATYPE(BllGetTipFilePathStructIn)
Q_DECLARE_METATYPE(BllGetTipTemplatePreviewFilePathStructIn)
Q_DECLARE_METATYPE(BllReportDetailsReqStructIn)
Q_DECLARE_METATYPE(BllSetUnReadTipStateStructIn)
Q_DECLARE_METATYPE(BllTipDeleteStructIn)
Q_DECLARE_METATYPE(BllTipProcessInfoStructIn)
Q_DECLARE_METATYPE(BllTipCloseStructIn)
Q_DECLARE_METATYPE(BllTipForwardStructIn)
Q_DECLARE_METATYPE(TipReportNodeInfo)
Q_DECLARE_METATYPE(TipReportNodeGroupInfo)
Q_DECLARE_METATYPE(TipReportAnnexInfo)
Q_DECLARE_METATYPE(BllTipReportStructIn)
