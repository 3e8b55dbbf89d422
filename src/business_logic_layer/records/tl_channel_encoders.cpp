#include "tl_channel_encoders.h"

#include "tl_json_encoding.h"

QByteArray &encodeBllGetHistorySafetyNewsStructIn(QByteArray &out, const BllGetHistorySafetyNewsStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("channel_id", in.channel_id);
        w.number("index", in.index);
        w.number("count", in.count);
    });
}

QByteArray &encodeBllSafetyNewsReqStructIn(QByteArray &out, const BllSafetyNewsReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("channel_id", in.channel_id);
        w.text("last_news_time", in.last_news_time);
    });
}

QByteArray &encodeBllDeleteChannelNewsStructIn(QByteArray &out, const BllDeleteChannelNewsStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("channel_id", in.channel_id);
        w.number("news_id", in.news_id);
    });
}

QByteArray &encodeBllStatisticReqStructIn(QByteArray &out, const BllStatisticReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("msg_type", in.msg_type);
        w.number("group_id", in.group_id);
        w.number("id", in.id);
    });
}
