#include "tl_safety_channel_getters.h"

#include "tl_list_getters.h"

bool decodeSafetyChannelList(const char *json, QList<SafetyChannelInfo> *out)
{
    return decodeListReply(json, out, "channels", ListKey::MustBeArray, [](const TLJsonReader &r, SafetyChannelInfo *channel) {
        channel->channel_id = r.toLongLong("channel_id");
        channel->subject = r.toString("subject");
        channel->script = r.toString("script");
        channel->preview_url = r.toString("preview_url");
        channel->preview_type = r.toInt("preview_type");
        channel->preview_path = r.toString("preview_path");
        channel->video_url = r.toString("video_url");
        channel->content_url = r.toString("content_url");
        channel->is_enable_subscribe = r.toInt("is_enable_subscribe");
    });
}

bool decodeSubscribedChannelList(const char *json, QList<SubscribedChannelInfo> *out)
{
    return decodeListReply(json, out, "channels", ListKey::MustBeArray, [](const TLJsonReader &r, SubscribedChannelInfo *channel) {
        channel->channel_id = r.toLongLong("channel_id");
        channel->channel_name = r.toString("channel_name");
        channel->channel_logo_url = r.toString("channel_logo_url");
        channel->channel_logo_path = r.toString("channel_logo_path");
        channel->unread_count = r.toInt("unread_count");
        channel->channel_type = r.toInt("channel_type");
        channel->last_news_time = r.toULongLong("last_news_time");
    });
}

bool decodeBllGetSafetyInfoUrlStructOut(const char *json, BllGetSafetyInfoUrlStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetSafetyInfoUrlStructOut *o) {
        o->training_center = r.toString("training_center");
        o->statistic_url = r.toString("statistic_url");
        o->invitation_url = r.toString("invitation_url");
    });
}
