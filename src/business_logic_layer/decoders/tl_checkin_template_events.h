#pragma once

#include "records/tl_checkin_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Results of the check-in template requests. A safety check-in travels in
// the same records as a template.

struct CheckInTplOptionStruct
{
    qint64 check_in_tpl_option_id = 0;
    QString check_in_tpl_option; // the option's text
    int check_in_tpl_option_order = 0;
};

struct CheckInTplstruct
{
    qint64 check_in_tpl_id = 0;
    QString check_in_tpl_subject;
    quint8 private_tpl_state = 0;
    qint64 spare_id = 0;  // no key fills it
    int extra_value = 0;  // no key fills it
    QList<CheckInTplOptionStruct> check_in_tpl_option_list;
    int sound = 0;
};

// The add, modify and detail results share this shape.
struct CallbackCheckInTplResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    qint64 group_id = 0;
    CheckInTplstruct check_in_tpl;
};
struct CallbackCheckInTplAddResStructOut : CallbackCheckInTplResStructOut {};
struct CallbackCheckInTplModifyResStructOut : CallbackCheckInTplResStructOut {};
struct CallbackCheckInTpllDetailResStructOut : CallbackCheckInTplResStructOut {};

struct CallbackCheckInTplDeleteResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    qint64 group_id = 0;
    qint64 check_in_tpl_id = 0;
};

// Safety check-ins are marked with `extra_value` 1.
struct CallbackCheckInTplListResStructOut
{
    qint64 res_seq_id = 0;
    quint8 result = 0;
    qint64 group_id = 0;
    QList<CheckInTplInfo> check_in_tpl_list;
    QList<CheckInTplInfo> safety_check_in_list;
};

Q_DECLARE_METATYPE(CheckInTplOptionStruct)
Q_DECLARE_METATYPE(CheckInTplstruct)
Q_DECLARE_METATYPE(CallbackCheckInTplAddResStructOut)
Q_DECLARE_METATYPE(CallbackCheckInTplModifyResStructOut)
Q_DECLARE_METATYPE(CallbackCheckInTpllDetailResStructOut)
Q_DECLARE_METATYPE(CallbackCheckInTplDeleteResStructOut)
Q_DECLARE_METATYPE(CallbackCheckInTplListResStructOut)

// One decoder for the add and the modify result.
bool decodeCallbackCheckInTplAddResStructOut(const char *json, CallbackCheckInTplResStructOut *out);
// A template, or else a safety check-in.
bool decodeCallbackCheckInTpllDetailResStructOut(const char *json, CallbackCheckInTpllDetailResStructOut *out);
bool decodeCallbackCheckInTplDeleteResStructOut(const char *json, CallbackCheckInTplDeleteResStructOut *out);
bool decodeCallbackCheckInTplListResStructOut(const char *json, CallbackCheckInTplListResStructOut *out);
