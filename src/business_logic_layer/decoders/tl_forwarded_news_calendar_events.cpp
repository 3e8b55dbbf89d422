#include "tl_forwarded_news_calendar_events.h"

#include "tl_decoding.h"
#include "tl_notice_parts_readers.h"

namespace {

// The notice fields that news and calendar notices begin with.
template <typename Notice>
void readNoticeHeader(const TLJsonReader &r, Notice *notice)
{
    notice->sql_id = r.toLongLong("sql_id");
    notice->group_id = r.toLongLong("group_id");
    notice->notice_id = r.toLongLong("notice_id");
    notice->sender_type = r.toUInt8("sender_type");
    notice->recever_type = r.toUInt8("recever_type");
    notice->sender_name = r.toString("sender_name");
    notice->sender_id = r.toLongLong("sender_id");
    notice->send_time = r.toLongLong("send_time");
    notice->anonymous = r.toBool("anonymous");
}

} // namespace

bool decodeCallbackForwardNewsInfoStructOut(const char *json, CallbackForwardNewsInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackForwardNewsInfoStructOut *o) {
        readNoticeHeader(r, o);
        o->news_id = r.toLongLong("news_id");
        o->cp_creator_image_url = r.toString("cp_creator_image_url");
        o->cp_creator_image_path = r.toString("cp_creator_image_path");
        o->cp_org_name = r.toString("cp_org_name");
        o->cp_creator = r.toString("cp_creator");
        o->cp_creator_url = r.toString("cp_creator_url");
        o->subject = r.toString("subject");
        o->news_type = r.toInt("news_type");
        o->preview_image_url = r.toString("preview_image_url");
        o->preview_image_path = r.toString("preview_image_path");
        o->media_image_url = r.toString("media_image_url");
        o->media_image_path = r.toString("media_image_path");
        o->media_video_url = r.toString("media_video_url");
        o->media_text_url = r.toString("media_text_url");
        o->push_timestamp = r.toString("push_timestamp");
        o->forward_info = r.toString("forward_info");
        o->news_group_id = r.toLongLong("news_group_id");
        if (!r.isArray("sponsors"))
            return false;
        appendElements(r.value("sponsors"), &o->sponsors, [](const TLJsonReader &e, NewsSponsorInfo *sponsor) {
            sponsor->sponsor_name = e.jsonString("sponsor_name");
            sponsor->sponsor_logo_url = e.jsonString("sponsor_logo_url");
            sponsor->sponsor_logo_path = e.jsonString("sponsor_logo_path");
            sponsor->sponsor_details_url = e.jsonString("sponsor_details_url");
        });
        return true;
    });
}

bool decodeCallbackNewCalendarInfoStructOut(const char *json, CallbackNewCalendarInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackNewCalendarInfoStructOut *o) {
        readNoticeHeader(r, o);
        // A fresh item: the fields no key fills are 0 whatever the record held.
        BLLForwardCalendarInfoStructOut item;
        readCalendarItem(r, &item);
        o->calendar_info = item;
    });
}

bool decodeCallbackDownloadNewsImageStructOut(const char *json, CallbackDownloadNewsImageStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackDownloadNewsImageStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->cp_creator_image_url = r.toString("cp_creator_image_url");
        o->cp_creator_image_path = r.toString("cp_creator_image_path");
        o->preview_image_url = r.toString("preview_image_url");
        o->preview_image_path = r.toString("preview_image_path");
        o->media_image_url = r.toString("media_image_url");
        o->media_image_path = r.toString("media_image_path");
        o->sponsor_logo_url = r.toString("sponsor_logo_url");
        o->sponsor_logo_path = r.toString("sponsor_logo_path");
    });
}

bool decodeCallbackDownloadCalendarImageStructOut(const char *json, CallbackDownloadCalendarImageStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackDownloadCalendarImageStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->top_image_url = r.toString("top_image_url");
        o->top_image_path = r.toString("top_image_path");
        o->media_image_url = r.toString("media_image_url");
        o->media_image_path = r.toString("media_image_path");
        o->sponsor_logo_url = r.toString("sponsor_logo_url");
        o->sponsor_logo_path = r.toString("sponsor_logo_path");
    });
}
