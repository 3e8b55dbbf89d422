#include "tl_media_notice_events.h"

#include "tl_notice_receivers_reading.h"

bool decodeCallbackMediaNoticeInfoStructOut(const char *json, CallbackMediaNoticeInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackMediaNoticeInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->notice_id = r.toLongLong("notice_id");
        o->file_size = r.toLongLong("file_size");
        o->file_duration = r.toInt("file_duration");
        o->file_name = r.toString("file_name");
        o->file_url = r.toString("file_url");
        readReceiverKinds(r, o);
        o->anonymous = r.toBool("anonymous");
        return readReceiversAndSender(r, o);
    });
}

bool decodeCallbackLocationInfoStructOut(const char *json, CallbackLocationInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackLocationInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->notice_id = r.toLongLong("notice_id");
        o->msg = r.toString("msg");
        o->latitude = r.toCoordinate("latitude");
        o->longtitude = r.toCoordinate("longtitude"); // the library's spelling
        readReceiverKinds(r, o);
        if (!readReceiversAndSender(r, o))
            return false;
        o->anonymous = r.toBool("anonymous");
        return true;
    });
}

bool decodeCallbackNoticeSendPercentageStructOut(const char *json, CallbackNoticeSendPercentageStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackNoticeSendPercentageStructOut *o) {
        o->seq_id = r.toLongLong("seq_id");
        o->percentage = static_cast<double>(r.toLongLong("percentage"));
    });
}

bool decodeCallbackMediaInfoInStructOut(const char *json, CallbackMediaInfoInStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackMediaInfoInStructOut *o) {
        o->sender_uid = r.toLongLong("sender_uid");
        o->recver_uid = r.toLongLong("recver_uid");
        o->token = r.toSecret("token");
    });
}
