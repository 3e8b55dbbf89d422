#pragma once

#include "tl_checkin_events.h"
#include "tl_decoding.h"

// What the check-in event and the send and status results read alike from
// their check-in object.

inline void readCheckInOption(const TLJsonReader &e, CheckInOptionStruct *option)
{
    option->check_in_option_id = e.toLongLong("check_in_option_id");
    option->check_in_option = e.toString("check_in_option");
    option->check_in_option_order = e.toInt("check_in_option_order");
}

// The tested option list, then the sound and the sender; false when the
// options are not an array, the keys after them are then not read.
template <typename CheckIn>
bool readCheckInOptionsAndSender(const TLJsonReader &r, CheckIn *o)
{
    if (!r.isArray("check_in_option_list"))
        return false;
    appendElements(r.value("check_in_option_list"), &o->check_in_option_list, readCheckInOption);
    o->sound = r.toInt("sound");
    o->send_time = r.toLongLong("send_time");
    o->sender_user_id = r.toLongLong("sender_user_id");
    o->sender_alias = r.toString("sender_alias");
    o->sender_name = r.toString("sender_name");
    return true;
}
