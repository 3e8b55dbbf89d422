#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Account-level and client-level texts of the library: the authentication
// state, the silence mode, service search, logo updates, the client update
// notice, the stored account value and a few results no view receives.

struct CallbackUserAuthStateStructOut
{
    int auth_state = 0;
    int welcome = 0;
    bool exceed_max_account = false;
    QStringList account_list;
    bool adfs_account = false;
    QString adfs_url;
};

// Addresses of the registration and verification pages.
struct CallbackRegisterApiResStructOut
{
    int result = 0;
    quint64 res_seq_id = 0;
    QString session_id;
    QString registered_url;
    QString sms_verify_url;
    QString email_verify_url;
    QString sms_or_eamil_verify_url;
    QString account_verify_url;
};

struct CallbackServiceSearchResStructOut
{
    int result = 0;
    qint64 res_seq_id = 0;
    qint64 group_id = 0;
    QString group_name;
};

struct CallbackVipLogoUpdateStructOut
{
    QString vip_id;
    QString logo_path;
};

struct CallbackWebLogoUpdateStructOut
{
    qint64 group_id = 0;
    QString url;
    QString logo_path;
};

struct ClientAppUpdateStruct
{
    QString version_name;
    QString url;
};

struct CallbackParentLinkResStructOut
{
    qint64 res_seq_id = 0;
    QList<qint64> student_id;
    QString parents_name;
};

struct CallbackStunTurnAddrResStructOut
{
    qint64 res_seq_id = 0;
    QString stun_addr;
    QString turn_addr;
};

Q_DECLARE_METATYPE(CallbackUserAuthStateStructOut)
Q_DECLARE_METATYPE(CallbackServiceSearchResStructOut)
Q_DECLARE_METATYPE(CallbackVipLogoUpdateStructOut)
Q_DECLARE_METATYPE(CallbackWebLogoUpdateStructOut)

bool decodeCallbackUserAuthStateStructOut(const char *json, CallbackUserAuthStateStructOut *out);
bool decodeSilenceMode(const char *json, quint8 *silenceMode);
bool decodeCallbackRegisterApiResStructOut(const char *json, CallbackRegisterApiResStructOut *out);
bool decodeCallbackServiceSearchResStructOut(const char *json, CallbackServiceSearchResStructOut *out);
bool decodeCallbackVipLogoUpdateStructOut(const char *json, CallbackVipLogoUpdateStructOut *out);
bool decodeCallbackWebLogoUpdateStructOut(const char *json, CallbackWebLogoUpdateStructOut *out);
bool decodeClientAppUpdateStruct(const char *json, ClientAppUpdateStruct *out);
bool decodeStoredAccountUpperData(const char *json, QString *value);
bool decodeCallbackParentLinkResStructOut(const char *json, CallbackParentLinkResStructOut *out);
bool decodeCallbackStunTurnAddrResStructOut(const char *json, CallbackStunTurnAddrResStructOut *out);
