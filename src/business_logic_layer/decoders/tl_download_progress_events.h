#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Progress and results of the files the library downloads for the client.
// `http_id` is the library's id of one download; `percentage` is in per cent.

struct CallbackDownloadAlertGroupMemberStatusStructOut
{
    qint64 group_id = 0;
    quint8 status = 0; // 255: a status outside the byte's range
    QString file_path; // the downloaded member file
};

// Organisation and special notice downloads share the two records below.
struct CallbackDownloadOrgNoticePercentageStructOut
{
    qint64 http_id = 0;
    double percentage = 0;
};

struct CallbackDownloadOrgNoticeStatusStructOut
{
    qint64 http_id = 0;
    quint8 result = 0; // 255: a result outside the byte's range
    QString file_path;
};

struct CallbackDownloadPercentageStructOut
{
    qint64 group_id = 0;
    qint64 sql_id = 0;
    double percentage = 0;
};

struct CallbackDownloadSafetyNewsFileStatusStructOut
{
    qint64 channel_id = 0;
    int media_type = 0;
    QString file_path;
    int status = 0;
};

struct CallbackDownloadTipFileStatusStructOut
{
    qint64 group_id = 0;
    qint64 tip_id = 0;
    QString file_content;
    int status = 0;
};

struct CallbackDownloadTipTempFileStatusStructOut
{
    QString vip_id;
    QString report_file_name;
    QString file_path;
    int status = 0;
};

struct CallbackDownloadWebLogoResStructOut
{
    qint64 http_id = 0;
    bool status = false;
    qint64 group_id = 0;
    QString url;
    QString logo_path;
};

Q_DECLARE_METATYPE(CallbackDownloadAlertGroupMemberStatusStructOut)
Q_DECLARE_METATYPE(CallbackDownloadOrgNoticePercentageStructOut)
Q_DECLARE_METATYPE(CallbackDownloadOrgNoticeStatusStructOut)
Q_DECLARE_METATYPE(CallbackDownloadPercentageStructOut)
Q_DECLARE_METATYPE(CallbackDownloadSafetyNewsFileStatusStructOut)
Q_DECLARE_METATYPE(CallbackDownloadTipFileStatusStructOut)
Q_DECLARE_METATYPE(CallbackDownloadTipTempFileStatusStructOut)
Q_DECLARE_METATYPE(CallbackDownloadWebLogoResStructOut)

bool decodeCallbackDownloadAlertGroupMemberStatusStructOut(const char *json, CallbackDownloadAlertGroupMemberStatusStructOut *out);
bool decodeCallbackDownloadOrgNoticePercentageStructOut(const char *json, CallbackDownloadOrgNoticePercentageStructOut *out);
bool decodeCallbackDownloadOrgNoticeStatusStructOut(const char *json, CallbackDownloadOrgNoticeStatusStructOut *out);
bool decodeCallbackDownloadPercentageStructOut(const char *json, CallbackDownloadPercentageStructOut *out);
bool decodeCallbackDownloadSafetyNewsFileStatusStructOut(const char *json, CallbackDownloadSafetyNewsFileStatusStructOut *out);
bool decodeCallbackDownloadTipFileStatusStructOut(const char *json, CallbackDownloadTipFileStatusStructOut *out);
bool decodeCallbackDownloadTipTempFileStatusStructOut(const char *json, CallbackDownloadTipTempFileStatusStructOut *out);
bool decodeCallbackDownloadWebLogoResStructOut(const char *json, CallbackDownloadWebLogoResStructOut *out);
