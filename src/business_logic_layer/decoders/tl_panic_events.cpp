#include "tl_panic_events.h"

#include "tl_decoding.h"

bool decodeCallbackPanicStartOrQuitInfoStructOut(const char *json, CallbackPanicStartOrQuitInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackPanicStartOrQuitInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->notice_id = r.toLongLong("notice_id");
        o->msg = r.toString("msg");
        o->sender_name = r.toString("sender_name");
        o->sender_id = r.toLongLong("sender_id");
        o->send_time = r.toLongLong("send_time");
        o->anonymous = r.toBool("anonymous");
    });
}

bool decodeCallbackPanicReleaseInfoStructOut(const char *json, CallbackPanicReleaseInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackPanicReleaseInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->msg = r.toString("msg");
        o->panic_sender_id = r.toLongLong("panic_sender_id");
        o->sender_name = r.toString("sender_name");
        o->panic_start_name = r.toString("panic_start_name");
        o->sender_id = r.toLongLong("sender_id");
        o->notice_id = r.toLongLong("notice_id");
        o->send_time = r.toLongLong("send_time");
        o->anonymous = r.toBool("anonymous");
    });
}

bool decodeCallbackPanicReleaseResStructOut(const char *json, CallbackPanicReleaseResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackPanicReleaseResStructOut *o) {
        o->result = r.toInt("result");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->group_id = r.toLongLong("group_id");
        o->notice_id = r.toLongLong("notice_id");
        o->panic_sender_id = r.toLongLong("panic_sender_id");
        o->server_time = r.toLongLong("server_time");
    });
}

bool decodeCallbackPanicCoordinateInfoStructOut(const char *json, CallbackPanicCoordinateInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackPanicCoordinateInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->latitude = r.toDouble("latitude");
        o->longtitude = r.toDouble("longtitude"); // the library's spelling
        o->sender_name = r.toString("sender_name");
        o->sender_id = r.toLongLong("sender_id");
        o->notice_id = r.toLongLong("notice_id");
        o->send_time = r.toLongLong("send_time");
    });
}

bool decodeCallbackPanicStatusInGroupStructOut(const char *json, CallbackPanicStatusInGroupStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackPanicStatusInGroupStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->is_sending = r.toBool("is_sending");
    });
}

bool decodeCallbackUpdateSendPanicNoticeStructOut(const char *json, CallbackUpdateSendPanicNoticeStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackUpdateSendPanicNoticeStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->send_status = r.toInt("send_status");
    });
}
