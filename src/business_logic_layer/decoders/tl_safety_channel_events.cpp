#include "tl_safety_channel_events.h"

#include "tl_decoding.h"
#include "tl_notice_parts_readers.h"

bool decodeCallbackSafetyChannelJoinResStructOut(const char *json, CallbackSafetyChannelJoinResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackSafetyChannelJoinResStructOut *o) {
        o->channel_id = r.toLongLong("channel_id");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toInt("result");
        o->channel_name = r.toString("channel_name");
        o->channel_logo_url = r.toString("channel_logo_url");
        o->channel_logo_path = r.toString("channel_logo_path");
        o->update_time = r.toLongLong("update_time");
        o->unread_count = r.toInt("unread_count");
    });
}

bool decodeCallbackSafetyChannelQuitResStructOut(const char *json, CallbackSafetyChannelQuitResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackSafetyChannelQuitResStructOut *o) {
        o->channel_id = r.toLongLong("channel_id");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toInt("result");
    });
}

bool decodeCallbackSafetyChannelModifyInfoStructOut(const char *json, CallbackSafetyChannelModifyInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackSafetyChannelModifyInfoStructOut *o) {
        o->operate_type = r.toInt("operate_type");
        o->channel_id = r.toLongLong("channel_id");
        o->subject = r.toString("subject");
        o->script = r.toString("script");
        o->video_url = r.toString("video_url");
        o->preview_url = r.toString("preview_url");
        o->preview_type = r.toInt("preview_type");
        o->preview_path = r.toString("preview_path");
        o->content_url = r.toString("content_url");
        o->is_enable_subscribe = r.toInt("is_enable_subscribe");
    });
}

bool decodeCallbackSubscribedChannelModifyInfoStructOut(const char *json, CallbackSubscribedChannelModifyInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackSubscribedChannelModifyInfoStructOut *o) {
        o->operate_type = r.toInt("operate_type");
        o->channel_id = r.toLongLong("channel_id");
        o->channel_name = r.toString("channel_name");
        o->channel_logo_url = r.toString("channel_logo_url");
        o->channel_logo_path = r.toString("channel_logo_path");
        o->unread_count = r.toInt("unread_count");
        o->channel_type = r.toInt("channel_type");
    });
}

bool decodeCallbackSafetyNewsResStructOut(const char *json, CallbackSafetyNewsResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackSafetyNewsResStructOut *o) {
        o->channel_id = r.toLongLong("channel_id");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toInt("result");
        o->farthest_time = r.toLongLong("farthest_time");
    });
}

bool decodeCallbackSafetyNewsInfoStructOut(const char *json, CallbackSafetyNewsInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackSafetyNewsInfoStructOut *o) { return readNewsItem(r, o); });
}
