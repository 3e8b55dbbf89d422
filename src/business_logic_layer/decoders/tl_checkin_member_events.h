/*
 * Declares the two member page records and their decoders. The paging fields are repeated in both
 * structs under the same names because one template in the implementation fills them by name;
 * renaming a field in one struct breaks that sharing.
 */
#pragma once

#include "records/tl_checkin_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Pages of check-in members: those who chose an option, and those who have
// not answered, optionally filtered by search words. Page fields are 64-bit.

struct CallbackCheckInOptionSelectedMemberListResStructOut
{
    qint64 res_seq_id = 0;
    // Stored as received; decoding does not depend on its value, so check it before using the
    // list.
    int result = 0;
    qint64 page_start = 0;
    qint64 page_size = 0;
    qint64 total = 0;
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    qint64 check_in_option_id = 0;
    QList<CheckInOptionMemberInfo> member_list;
};

struct CallbackCheckInUnreportedMemberSearchResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    qint64 page_start = 0;
    qint64 page_size = 0;
    qint64 total = 0;
    QString search_key_words;
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    // Empty both when the page has no members and when the key did not hold an array; the
    // decoder's return value does not tell these apart.
    QList<CheckInUnreportedMemberInfo> member_list;
};

Q_DECLARE_METATYPE(CallbackCheckInOptionSelectedMemberListResStructOut)
Q_DECLARE_METATYPE(CallbackCheckInUnreportedMemberSearchResStructOut)

bool decodeCallbackCheckInOptionSelectedMemberListResStructOut(const char *json,
                                                               CallbackCheckInOptionSelectedMemberListResStructOut *out);
bool decodeCallbackCheckInUnreportedMemberSearchResStructOut(const char *json,
                                                             CallbackCheckInUnreportedMemberSearchResStructOut *out);
