/*
 * Copies a forwarded-news event field by field into a news record, without converting any value.
 */
#include "tl_forwarded_news_share.h"

CallbackSafetyNewsInfoStructOut ForwardedNewsShare(const CallbackForwardNewsInfoStructOut &tag)
{
    // Members not assigned below keep what the record's construction gives them, so a field added
    // to both structures is carried over only once it is assigned here.
    CallbackSafetyNewsInfoStructOut news;
    news.sql_id = tag.sql_id;
    news.group_id = tag.group_id;
    news.news_id = tag.news_id;
    // The event's news_group_id becomes the channel id, while its group_id remains the group id.
    news.channel_id = tag.news_group_id;
    news.cp_creator_image_url = tag.cp_creator_image_url;
    news.cp_creator_image_path = tag.cp_creator_image_path;
    news.cp_org_name = tag.cp_org_name;
    news.cp_creator = tag.cp_creator;
    news.cp_creator_url = tag.cp_creator_url;
    news.subject = tag.subject;
    news.news_type = tag.news_type;
    news.preview_image_url = tag.preview_image_url;
    news.preview_image_path = tag.preview_image_path;
    news.media_image_url = tag.media_image_url;
    news.media_image_path = tag.media_image_path;
    news.media_video_url = tag.media_video_url;
    news.media_text_url = tag.media_text_url;
    news.push_timestamp = tag.push_timestamp;
    news.forward_info = tag.forward_info;
    news.sponsors = tag.sponsors;
    return news;
}
