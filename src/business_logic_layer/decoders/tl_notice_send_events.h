#pragma once

#include "records/tl_notice_embedded_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The one send result of every notice kind, incoming text notices, the
// state of a notice file download and the receiver counts of an SMS or
// e-mail send.

// `res_seq_id` equals the `req_seq_id` the send request returned.
struct CallbackNoticeSendResStructOut
{
    int result = 0; // 1 is success
    qint64 sql_id = 0;
    qint64 res_seq_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    qint64 server_time = 0;
    QString msg;
    QList<AlertLocationInfoStruct> alert_location_json;
};

struct CallbackTextNoticeInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    QString msg;
    quint8 sender_type = 0;
    quint8 recever_type = 0;
    quint16 recver_number = 0;
    QList<qint64> recver_list;
    QString sender_name;
    qint64 sender_id = 0;
    qint64 send_time = 0;
    bool anonymous = false;
};

struct DownloadNoticeCompleteStructOut
{
    int result = 0;
    qint64 group_id = 0;
    qint64 sql_id = 0;
    QString file_name;
    QString file_path;
};

struct SmsOrEmailReceiversInfoResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    qint64 group_id = 0;
    int type = 0; // the type the receivers request carried
    int all_group_members_nums = 0;
    qint64 avaliable_group_members_sms_nums = 0;
    qint64 avaliable_group_members_email_nums = 0;
    int all_sms_members_nums = 0;
    int avaliable_sms_members_nums = 0;
    int all_email_members_nums = 0;
    int avaliable_email_members_nums = 0;
    int avaliable_group_members_sms_managers_nums = 0;
    int avaliable_group_members_email_managers_nums = 0;
    int all_group_members_sms_managers_nums = 0;
    int all_group_members_email_managers_nums = 0;
};

Q_DECLARE_METATYPE(CallbackNoticeSendResStructOut)
Q_DECLARE_METATYPE(CallbackTextNoticeInfoStructOut)
Q_DECLARE_METATYPE(DownloadNoticeCompleteStructOut)
Q_DECLARE_METATYPE(SmsOrEmailReceiversInfoResStructOut)

bool decodeCallbackNoticeSendResStructOut(const char *json, CallbackNoticeSendResStructOut *out);
bool decodeCallbackTextNoticeInfoStructOut(const char *json, CallbackTextNoticeInfoStructOut *out);
bool decodeDownloadNoticeCompleteStructOut(const char *json, DownloadNoticeCompleteStructOut *out);
bool decodeSmsOrEmailReceiversInfoResStructOut(const char *json, SmsOrEmailReceiversInfoResStructOut *out);
