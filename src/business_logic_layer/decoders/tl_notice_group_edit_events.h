#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Results of creating, deleting and modifying a notice group, a changed
// group's new header, and the requests to join a group.

// The create, delete and modify results share this record.
struct CallbackNoticeGroupEditResStructOut
{
    int result = 0;
    qint64 res_seq_id = 0;
    qint64 group_id = 0;
};

struct CallbackNoticeGroupModifyInfoStructOut
{
    qint64 group_id = 0;
    quint8 group_subtype = 0;
    QString group_name;
    QString vip_id;
    QString vip_logo_path;
};

struct CallbackNoticeGroupJoinApplyInfoStructOut
{
    qint64 group_id = 0;
    qint64 user_id = 0;
    QString user_name;
    quint8 status = 0; // 255: a state outside the byte's range
};

struct JoinApplyMemberInfoStruct
{
    qint64 member_id = 0;
    QString member_name;
};

struct CallbackNoticeGroupJoinApplyListInfoStructOut
{
    qint64 group_id = 0;
    QList<JoinApplyMemberInfoStruct> member_arr;
};

struct CallbackNoticeGroupJoinApplyResultInfoResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
};

Q_DECLARE_METATYPE(CallbackNoticeGroupEditResStructOut)
Q_DECLARE_METATYPE(CallbackNoticeGroupModifyInfoStructOut)
Q_DECLARE_METATYPE(CallbackNoticeGroupJoinApplyInfoStructOut)
Q_DECLARE_METATYPE(JoinApplyMemberInfoStruct)
Q_DECLARE_METATYPE(CallbackNoticeGroupJoinApplyListInfoStructOut)
Q_DECLARE_METATYPE(CallbackNoticeGroupJoinApplyResultInfoResStructOut)

bool decodeCallbackNoticeGroupEditResStructOut(const char *json, CallbackNoticeGroupEditResStructOut *out);
bool decodeCallbackNoticeGroupModifyInfoStructOut(const char *json, CallbackNoticeGroupModifyInfoStructOut *out);
bool decodeCallbackNoticeGroupJoinApplyInfoStructOut(const char *json, CallbackNoticeGroupJoinApplyInfoStructOut *out);
// False when `member_arr` is not an array (`group_id` is filled).
bool decodeCallbackNoticeGroupJoinApplyListInfoStructOut(const char *json, CallbackNoticeGroupJoinApplyListInfoStructOut *out);
bool decodeCallbackNoticeGroupJoinApplyResultInfoResStructOut(const char *json, CallbackNoticeGroupJoinApplyResultInfoResStructOut *out);
