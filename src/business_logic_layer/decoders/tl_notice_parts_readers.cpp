#include "tl_notice_parts_readers.h"

#include "tl_alert_parts_readers.h"

bool readNewsItem(const TLJsonReader &r, BLLForwardNewsInfoStructOut *news)
{
    news->channel_id = r.toLongLong("channel_id");
    news->news_id = r.toLongLong("news_id");
    news->cp_creator_image_url = r.toString("cp_creator_image_url");
    news->cp_creator_image_path = r.toString("cp_creator_image_path");
    news->cp_org_name = r.toString("cp_org_name");
    news->cp_creator = r.toString("cp_creator");
    news->cp_creator_url = r.toString("cp_creator_url");
    news->subject = r.toString("subject");
    news->news_type = r.toInt("news_type");
    news->preview_image_url = r.toString("preview_image_url");
    news->preview_image_path = r.toString("preview_image_path");
    news->media_image_url = r.toString("media_image_url");
    news->media_image_path = r.toString("media_image_path");
    news->media_video_url = r.toString("media_video_url");
    news->media_text_url = r.toString("media_text_url");
    news->group_id = r.toLongLong("group_id");
    news->push_timestamp = r.toString("push_timestamp");
    news->forward_info = r.toString("forward_info");
    if (!r.isArray("sponsors"))
        return false;
    appendElements(r.value("sponsors"), &news->sponsors, [](const TLJsonReader &e, NewsSponsorInfo *sponsor) {
        sponsor->sponsor_name = e.toString("sponsor_name");
        sponsor->sponsor_logo_url = e.toString("sponsor_logo_url");
        sponsor->sponsor_logo_path = e.toString("sponsor_logo_path");
        sponsor->sponsor_details_url = e.toString("sponsor_details_url");
    });
    return true;
}

void readCalendarItem(const TLJsonReader &r, BLLForwardCalendarInfoStructOut *c)
{
    c->event_id = r.toLongLong("event_id");
    c->subject = r.toString("subject");
    c->calendar_type = r.toInt("calendar_type");
    c->top_image_url = r.toString("top_image_url");
    c->top_image_path = r.toString("top_image_path");
    c->media_image_url = r.toString("media_image_url");
    c->media_image_path = r.toString("media_image_path");
    c->media_video_url = r.toString("media_video_url");
    c->cp_id = r.toLongLong("cp_id");
    c->cp_org_name = r.toString("cp_org_name");
    c->cp_creator = r.toString("cp_creator");
    c->cp_url = r.toString("cp_url");
    c->notification_text = r.toString("notification_text");
    c->msg_detail_url = r.toString("msg_detail_url");
    c->sponsor_id = r.toLongLong("sponsor_id");
    c->sponsor_name = r.toString("sponsor_name");
    c->sponsor_logo_url = r.toString("sponsor_logo_url");
    c->sponsor_logo_path = r.toString("sponsor_logo_path");
    c->sponsor_details_url = r.toString("sponsor_details_url");
    c->forward_info = r.toString("forward_info");
}

void readGroupMembersChange(const TLJsonReader &r, GroupMembersChangeInfoJsonStruct *change)
{
    change->time = r.toLongLong("time");
    change->type = r.toInt("type");
    change->group_id = r.toLongLong("group_id");
    change->notice_id = r.toLongLong("notice_id");
    appendElements(r.value("users"), &change->users, [](const TLJsonReader &e, GroupMembersChangeUserInfo *user) {
        user->id = e.toLongLong("id");
        user->name = e.toString("name");
    });
}

namespace {

template <typename Step>
void readComment(const TLJsonReader &r, Step *step)
{
    step->report_comment = r.toString("report_comment");
}

} // namespace

void readReportStepRest(const TLJsonReader &r, TipOrBullyReportNewInfoStruct *step)
{
    step->is_anonymous = r.toInt("is_anonymous");
}

void readReportStepRest(const TLJsonReader &r, TipOrBullyReportOpenInfoStruct *step)
{
    readComment(r, step);
}

void readReportStepRest(const TLJsonReader &r, TipOrBullyReportCommentInfoStruct *step)
{
    readComment(r, step);
}

void readReportStepRest(const TLJsonReader &r, TipOrBullyReportCloseInfoStruct *step)
{
    readComment(r, step);
}

void readReportStepRest(const TLJsonReader &r, TipOrBullyReportForwardToInfoStruct *step)
{
    readComment(r, step);
    appendElements(r.value("forward_to"), &step->forward_to, readEscalationGroup);
}

void readReportStepRest(const TLJsonReader &r, TipOrBullyReportForwardFromInfoStruct *step)
{
    readComment(r, step);
    appendElements(r.value("forward_from"), &step->forward_from, readEscalationGroup);
}

void readReportStepRest(const TLJsonReader &r, TipOrBullyReportEscalationFromInfoStruct *step)
{
    readComment(r, step);
    step->is_anonymous = r.toInt("is_anonymous");
    appendElements(r.value("escalation_from"), &step->escalation_from, readEscalationGroup);
}
