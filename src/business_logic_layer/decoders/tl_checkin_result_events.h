#pragma once

#include "tl_checkin_events.h"
#include "records/tl_checkin_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Results of the user's check-in requests: sending or restarting a
// check-in, its status, its details and one member's answer.

// The send and the restart result.
struct CallbackCheckInSendResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    QString result_desc;
    qint64 group_id = 0;
    qint64 sql_id = 0;
    qint64 spare_id = 0; // no key fills it
    CheckInObjStruct check_in;
};

struct CheckInStatusObjStruct
{
    qint64 check_in_id = 0;
    int check_in_reported_count = 0;
    QString check_in_subject;
    QList<CheckInOptionStruct> check_in_option_list;
    int sound = 0;
    qint64 send_time = 0;
    qint64 sender_user_id = 0;
    QString sender_alias;
    QString sender_name;
    qint64 version = 0;
};

struct CallbackCheckInStatusResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    qint64 group_id = 0;
    int check_in_status = 0;
    qint64 version = 0;     // not the version inside check_in
    qint64 check_in_id = 0; // not the id inside check_in
    int check_in_query_type = 0;
    CheckInStatusObjStruct check_in;
};

struct CallbackCheckInDetailResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    QString check_in_sender_name;
    qint64 check_in_start_time = 0;
    QString check_in_subject;
    int reported_member_num = 0;
    QList<CheckInOptionInfo> check_in_options;
    int unreported_member_num = 0;
    qint64 version = 0;
};

// One member's answer. Its option list marks the chosen option in
// `option_reported_member_num`, read from "selected".
struct CallbackCheckInSelectedStatusResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    QString result_desc;
    qint64 group_id = 0;
    qint64 user_id = 0;
    qint64 check_in_id = 0;
    int check_in_report_state = 0;
    QString check_in_subject;
    QString comment;
    qint64 report_user_id = 0;
    QString report_user_name;
    qint64 report_by_user_id = 0;
    QString report_by_user_name;
    qint64 start_time = 0;
    QString start_user_name;
    qint64 start_user_id = 0;
    qint64 end_user_id = 0;
    QString end_user_name;
    qint64 end_time = 0;
    QList<CheckInOptionInfo> check_in_option_list;
};

Q_DECLARE_METATYPE(CallbackCheckInSendResStructOut)
Q_DECLARE_METATYPE(CheckInStatusObjStruct)
Q_DECLARE_METATYPE(CallbackCheckInStatusResStructOut)
Q_DECLARE_METATYPE(CallbackCheckInDetailResStructOut)
Q_DECLARE_METATYPE(CallbackCheckInSelectedStatusResStructOut)

// One decoder for the send and the restart result.
bool decodeCallbackCheckInSendResStructOut(const char *json, CallbackCheckInSendResStructOut *out);
bool decodeCallbackCheckInStatusResStructOut(const char *json, CallbackCheckInStatusResStructOut *out);
bool decodeCallbackCheckInDetailResStructOut(const char *json, CallbackCheckInDetailResStructOut *out);
bool decodeCallbackCheckInSelectedStatusResStructOut(const char *json, CallbackCheckInSelectedStatusResStructOut *out);
