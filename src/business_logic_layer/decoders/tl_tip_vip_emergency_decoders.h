#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Events about tip attachments, tip read flags, VIP verification, submitted
// HTTP data and the automatic download of emergency data.

struct CallbackDownloadTipAttachPercentageStructOut
{
    qint64 http_id = 0;
    qint64 group_id = 0;
    qint64 tip_id = 0;
    double percentage = 0;
};

struct CallbackDownloadTipAttachStatusStructOut
{
    qint64 http_id = 0;
    qint64 group_id = 0;
    qint64 tip_id = 0;
    QString file_path;
    int status = 0;
};

struct BllCallbackSubmitHttpDataStatusStructOut
{
    qint64 http_id = 0;
    int status = 0;
    QString response_data; // the text the server answered
};

struct TipReadFlagInfo
{
    qint64 tip_id = 0;
    int read_flag = 0;
};

struct BllCallbackTipReadFlagUpdateStructOut
{
    qint64 group_id = 0;
    QList<TipReadFlagInfo> array;
};

struct BllEmgAutoDownloadingNotifyStructOut
{
    bool auto_downloading_checklists = false;
    bool auto_downloading_roster = false;
    bool auto_downloading_map = false;
    bool auto_downloading_internal_contact = false;
    bool auto_downloading_external_contact = false;
};

struct VipTipTemplateInfo
{
    qint64 timestamp = 0;
    QString url;
};

struct CallbackVipVerifyResStructOut
{
    quint8 verify_type = 0;
    qint64 req_seq_id = 0; // the reply carries the request's id under this key
    int result = 0;
    QString vip_logo_url;
    VipTipTemplateInfo tip_template;
    QList<quint8> purview; // permission codes
    QString vip_code;
    QString vip_id;
    QString vip_code_name;
    qint64 spare_id = 0;
};

Q_DECLARE_METATYPE(CallbackDownloadTipAttachPercentageStructOut)
Q_DECLARE_METATYPE(CallbackDownloadTipAttachStatusStructOut)
Q_DECLARE_METATYPE(BllCallbackSubmitHttpDataStatusStructOut)
Q_DECLARE_METATYPE(BllCallbackTipReadFlagUpdateStructOut)
Q_DECLARE_METATYPE(BllEmgAutoDownloadingNotifyStructOut)
Q_DECLARE_METATYPE(CallbackVipVerifyResStructOut)

bool decodeCallbackDownloadTipAttachPercentageStructOut(const char *json, CallbackDownloadTipAttachPercentageStructOut *out);
bool decodeCallbackDownloadTipAttachStatusStructOut(const char *json, CallbackDownloadTipAttachStatusStructOut *out);
bool decodeBllCallbackSubmitHttpDataStatusStructOut(const char *json, BllCallbackSubmitHttpDataStatusStructOut *out);
// False when `array` is not an array (`group_id` is filled).
bool decodeBllCallbackTipReadFlagUpdateStructOut(const char *json, BllCallbackTipReadFlagUpdateStructOut *out);
bool decodeCallbackVipVerifyResStructOut(const char *json, CallbackVipVerifyResStructOut *out);
// Only JSON true sets a flag.
bool decodeBllEmgAutoDownloadingNotifyStructOut(const char *json, BllEmgAutoDownloadingNotifyStructOut *out);
