#pragma once

#include "records/tl_group_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Results of account verification, group invitations, closing a group's tip
// list and the list of subscribed services, and two broadcast events.

// The code, e-mail and mobile verification results share this record.
struct CallbackMyAccountRegisterStructOut
{
    int result = 0;
    QString error; // the library's error text
};

struct CallbackInvitationResStructOut
{
    int result = 0;
    qint64 group_id = 0;
    QString url; // invitation link
    QString sms_text;
    QString email_template;
    QString email_subject;
    QString err; // error text
};

struct CallbackCloseTipListResStructOut
{
    int result = 0;
    qint64 res_seq_id = 0;
    qint64 group_id = 0;
    bool state = false;
};

struct CallbackMyServiceListReStructOut
{
    int result = 0;
    qint64 res_seq_id = 0;
    QString url;
    QList<MyServiceInfo> service_info_arr;
};

struct CallbackNewBstSendInfoStructOut
{
    qint64 bst_id = 0;
    QString bst_name;
    quint8 bst_type = 0;
    qint64 sender_short_num = 0;
};

struct CallbackNewBstStopInfoStructOut
{
    qint64 bst_id = 0;
    QString bst_name;
};

Q_DECLARE_METATYPE(CallbackMyAccountRegisterStructOut)
Q_DECLARE_METATYPE(CallbackInvitationResStructOut)
Q_DECLARE_METATYPE(CallbackCloseTipListResStructOut)
Q_DECLARE_METATYPE(CallbackMyServiceListReStructOut)
Q_DECLARE_METATYPE(CallbackNewBstSendInfoStructOut)
Q_DECLARE_METATYPE(CallbackNewBstStopInfoStructOut)

bool decodeCallbackMyAccountRegisterStructOut(const char *json, CallbackMyAccountRegisterStructOut *out);
bool decodeCallbackInvitationResStructOut(const char *json, CallbackInvitationResStructOut *out);
bool decodeCallbackCloseTipListResStructOut(const char *json, CallbackCloseTipListResStructOut *out);
// False when `service_info_arr` is not an array (the fields before it are
// filled).
bool decodeCallbackMyServiceListReStructOut(const char *json, CallbackMyServiceListReStructOut *out);
bool decodeCallbackNewBstSendInfoStructOut(const char *json, CallbackNewBstSendInfoStructOut *out);
bool decodeCallbackNewBstStopInfoStructOut(const char *json, CallbackNewBstStopInfoStructOut *out);
