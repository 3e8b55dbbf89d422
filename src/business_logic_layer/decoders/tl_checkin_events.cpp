/*
 * Decodes the life of a group check-in: its start or restart, a change of its active state, its
 * closing, and the answer to a close request. Only the start message has required parts, a
 * `check_in` object with an option array inside it; the other three decoders read flat keys and
 * test none. The two closing decoders read their own leading keys and then share one template for
 * the rest.
 */
#include "tl_checkin_events.h"

#include "tl_checkin_reading.h"

namespace {

// Expects a reader already moved to the restart object, because the keys are looked up directly on
// it.
void readRestartInfo(const TLJsonReader &r, CheckInRestartInfoStruct *info)
{
    info->restart_sender_name = r.toString("restart_sender_name");
    info->restart_sender_type = r.toInt("restart_sender_type");
    info->restart_sender_user_alias = r.toString("restart_sender_user_alias");
    info->restart_sender_user_id = r.toLongLong("restart_sender_user_id");
}

// The close event and the close result share these keys, in this order.
template <typename Closed>
void readCheckInClose(const TLJsonReader &r, Closed *o)
{
    // Fields are matched by name when the template is instantiated, so a record passed here needs
    // all seven, in whatever order it declares them.
    o->check_in_id = r.toLongLong("check_in_id");
    o->check_in_subject = r.toString("check_in_subject");
    o->close_time = r.toLongLong("close_time");
    o->close_sender_user_id = r.toLongLong("close_sender_user_id");
    o->close_sender_alias = r.toString("close_sender_alias");
    o->close_sender_name = r.toString("close_sender_name");
    o->close_id = r.toLongLong("close_id");
}

} // namespace

bool decodeCallbackCheckInInfoStructOut(const char *json, CallbackCheckInInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->sql_id = r.toLongLong("sql_id");
        // Without this test a message lacking the object would pass as a blank check-in, since
        // child() gives an empty reader for anything else.
        if (!r.isObject("check_in"))
            return false;
        const TLJsonReader c = r.child("check_in");
        CheckInObjStruct *checkIn = &o->check_in;
        checkIn->check_in_id = c.toLongLong("check_in_id");
        checkIn->read_state = c.toUInt8("read_state");
        checkIn->check_in_subject = c.toString("check_in_subject");
        checkIn->is_restart_check_in = c.toInt("is_restart_check_in");
        // Read whatever is_restart_check_in says; anything but an object reads as empty.
        readRestartInfo(c.child("restart_info"), &checkIn->restart_info);
        // An empty option array passes and gives a check-in without options; only a value that is
        // not an array fails, and then version is not read.
        if (!readCheckInOptionsAndSender(c, checkIn))
            return false;
        checkIn->version = c.toInt("version");
        return true;
    });
}

bool decodeCallbackCheckInActiveInfoStructOut(const char *json, CallbackCheckInActiveInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInActiveInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->check_in_id = r.toLongLong("check_in_id");
        o->is_active = r.toBool("is_active");
    });
}

bool decodeCallbackCheckInClosedInfoStructOut(const char *json, CallbackCheckInClosedInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInClosedInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        readCheckInClose(r, o);
    });
}

bool decodeCallbackCheckInClosedResStructOut(const char *json, CallbackCheckInClosedResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInClosedResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        // The code is stored, not judged: a refused close request decodes the same way as an
        // accepted one.
        o->result = r.toInt("result");
        o->result_desc = r.toString("result_desc");
        o->group_id = r.toLongLong("group_id");
        o->sql_id = r.toLongLong("sql_id");
        readCheckInClose(r, o);
    });
}
