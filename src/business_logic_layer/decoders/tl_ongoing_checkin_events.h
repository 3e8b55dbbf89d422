#pragma once

#include "tl_checkin_list_decoders.h"

#include <QList>
#include <QMetaType>
#include <QtGlobal>

// One page of a group's ongoing check-ins.
struct BllOngoingCheckInListResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0; // the page is used when it is 1
    qint64 group_id = 0;
    int read_count = 0;
    int read_start_index = 0;
    int safety_check_in_state = 0;
    QList<CheckInMemberInfoStruct> check_in_list;
};

Q_DECLARE_METATYPE(BllOngoingCheckInListResStructOut)

// False when `check_in_list` is not an array. A check-in without an
// `options` array is left out of the page, the check-ins after it are still
// read, and the result is false.
bool decodeBllOngoingCheckInListResStructOut(const char *json, BllOngoingCheckInListResStructOut *out);
