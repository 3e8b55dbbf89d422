#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// A check-in started or restarted in a group, a change of its active
// state, its closing and the result of the user's own close request.

struct CheckInRestartInfoStruct
{
    qint64 restart_sender_user_id = 0;
    QString restart_sender_user_alias;
    QString restart_sender_name;
    int restart_sender_type = 0;
};

struct CheckInOptionStruct
{
    qint64 check_in_option_id = 0;
    QString check_in_option; // the option's text
    int check_in_option_order = 0;
};

// The check-in itself; send and restart results carry it too.
struct CheckInObjStruct
{
    qint64 check_in_id = 0;
    QString check_in_subject; // the question asked
    int is_restart_check_in = 0;
    CheckInRestartInfoStruct restart_info;
    QList<CheckInOptionStruct> check_in_option_list;
    qint64 send_time = 0;
    qint64 sender_user_id = 0;
    QString sender_alias;
    QString sender_name;
    qint64 version = 0;
    int sound = 0;
    quint8 read_state = 0;
};

struct CallbackCheckInInfoStructOut
{
    qint64 group_id = 0;
    qint64 sql_id = 0; // local record id of the check-in notice
    CheckInObjStruct check_in;
};

struct CallbackCheckInActiveInfoStructOut
{
    qint64 group_id = 0;
    bool is_active = false;
    qint64 check_in_id = 0;
};

struct CallbackCheckInClosedInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    QString check_in_subject;
    qint64 close_time = 0;
    qint64 close_sender_user_id = 0;
    QString close_sender_alias;
    QString close_sender_name;
    qint64 close_id = 0;
};

struct CallbackCheckInClosedResStructOut
{
    qint64 res_seq_id = 0;
    qint64 sql_id = 0;
    int result = 0;
    QString result_desc; // the library's text for the result
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    QString check_in_subject;
    qint64 close_time = 0;
    qint64 close_sender_user_id = 0;
    QString close_sender_alias;
    QString close_sender_name;
    qint64 close_id = 0;
};

Q_DECLARE_METATYPE(CheckInRestartInfoStruct)
Q_DECLARE_METATYPE(CheckInOptionStruct)
Q_DECLARE_METATYPE(CheckInObjStruct)
Q_DECLARE_METATYPE(CallbackCheckInInfoStructOut)
Q_DECLARE_METATYPE(CallbackCheckInActiveInfoStructOut)
Q_DECLARE_METATYPE(CallbackCheckInClosedInfoStructOut)
Q_DECLARE_METATYPE(CallbackCheckInClosedResStructOut)

bool decodeCallbackCheckInInfoStructOut(const char *json, CallbackCheckInInfoStructOut *out);
bool decodeCallbackCheckInActiveInfoStructOut(const char *json, CallbackCheckInActiveInfoStructOut *out);
bool decodeCallbackCheckInClosedInfoStructOut(const char *json, CallbackCheckInClosedInfoStructOut *out);
bool decodeCallbackCheckInClosedResStructOut(const char *json, CallbackCheckInClosedResStructOut *out);
