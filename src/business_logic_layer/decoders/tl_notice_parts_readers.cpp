/*
 * Reads the parts that notices share with other texts: news items, calendar items, member changes
 * and report steps. News and calendar items have many optional keys, so each has a table from key
 * to field setter that readMembers applies; the smaller parts are read key by key. For report
 * steps, readReportStep in the header reads the common head and then calls readReportStepRest,
 * where the step's type selects the overload here. Only readNewsItem reports failure; the other
 * readers return nothing.
 */
#include "tl_notice_parts_readers.h"

#include "tl_alert_parts_readers.h"

namespace {

// Reads one element of a news item's `sponsors` array. A calendar item does not use it, since its
// single sponsor stands in flat keys.
void readSponsor(const TLJsonReader &e, NewsSponsorInfo *sponsor)
{
    sponsor->sponsor_name = e.toString("sponsor_name");
    sponsor->sponsor_logo_url = e.toString("sponsor_logo_url");
    sponsor->sponsor_logo_path = e.toString("sponsor_logo_path");
    sponsor->sponsor_details_url = e.toString("sponsor_details_url");
}

// Read in one pass: an item names few of its many keys.
const MemberReaders<BLLForwardNewsInfoStructOut> &newsMemberReaders()
{
    using N = BLLForwardNewsInfoStructOut;
    using R = TLJsonReader;
    // Built once, on the first call, and then shared by reference, so it must stay constant. Each
    // row ties a key to a field and to the conversion for that field's type; a new field needs its
    // own row or readMembers will not fill it. `sponsors` has no row because readNewsItem must
    // check that it is an array.
    static const MemberReaders<N> readers{
        {QStringLiteral("channel_id"), setMember<&N::channel_id, R::longLongOf, N>},
        {QStringLiteral("news_id"), setMember<&N::news_id, R::longLongOf, N>},
        {QStringLiteral("cp_creator_image_url"), setMember<&N::cp_creator_image_url, R::stringOf, N>},
        {QStringLiteral("cp_creator_image_path"), setMember<&N::cp_creator_image_path, R::stringOf, N>},
        {QStringLiteral("cp_org_name"), setMember<&N::cp_org_name, R::stringOf, N>},
        {QStringLiteral("cp_creator"), setMember<&N::cp_creator, R::stringOf, N>},
        {QStringLiteral("cp_creator_url"), setMember<&N::cp_creator_url, R::stringOf, N>},
        {QStringLiteral("subject"), setMember<&N::subject, R::stringOf, N>},
        {QStringLiteral("news_type"), setMember<&N::news_type, R::intOf, N>},
        {QStringLiteral("preview_image_url"), setMember<&N::preview_image_url, R::stringOf, N>},
        {QStringLiteral("preview_image_path"), setMember<&N::preview_image_path, R::stringOf, N>},
        {QStringLiteral("media_image_url"), setMember<&N::media_image_url, R::stringOf, N>},
        {QStringLiteral("media_image_path"), setMember<&N::media_image_path, R::stringOf, N>},
        {QStringLiteral("media_video_url"), setMember<&N::media_video_url, R::stringOf, N>},
        {QStringLiteral("media_text_url"), setMember<&N::media_text_url, R::stringOf, N>},
        {QStringLiteral("group_id"), setMember<&N::group_id, R::longLongOf, N>},
        {QStringLiteral("push_timestamp"), setMember<&N::push_timestamp, R::stringOf, N>},
        {QStringLiteral("forward_info"), setMember<&N::forward_info, R::stringOf, N>},
    };
    return readers;
}

const MemberReaders<BLLForwardCalendarInfoStructOut> &calendarMemberReaders()
{
    using C = BLLForwardCalendarInfoStructOut;
    using R = TLJsonReader;
    // Built once like the news table. The sponsor is four flat keys plus an id, so no array needs
    // checking and readCalendarItem has no failure to report.
    static const MemberReaders<C> readers{
        {QStringLiteral("event_id"), setMember<&C::event_id, R::longLongOf, C>},
        {QStringLiteral("subject"), setMember<&C::subject, R::stringOf, C>},
        {QStringLiteral("calendar_type"), setMember<&C::calendar_type, R::intOf, C>},
        {QStringLiteral("top_image_url"), setMember<&C::top_image_url, R::stringOf, C>},
        {QStringLiteral("top_image_path"), setMember<&C::top_image_path, R::stringOf, C>},
        {QStringLiteral("media_image_url"), setMember<&C::media_image_url, R::stringOf, C>},
        {QStringLiteral("media_image_path"), setMember<&C::media_image_path, R::stringOf, C>},
        {QStringLiteral("media_video_url"), setMember<&C::media_video_url, R::stringOf, C>},
        {QStringLiteral("cp_id"), setMember<&C::cp_id, R::longLongOf, C>},
        {QStringLiteral("cp_org_name"), setMember<&C::cp_org_name, R::stringOf, C>},
        {QStringLiteral("cp_creator"), setMember<&C::cp_creator, R::stringOf, C>},
        {QStringLiteral("cp_url"), setMember<&C::cp_url, R::stringOf, C>},
        {QStringLiteral("notification_text"), setMember<&C::notification_text, R::stringOf, C>},
        {QStringLiteral("msg_detail_url"), setMember<&C::msg_detail_url, R::stringOf, C>},
        {QStringLiteral("sponsor_id"), setMember<&C::sponsor_id, R::longLongOf, C>},
        {QStringLiteral("sponsor_name"), setMember<&C::sponsor_name, R::stringOf, C>},
        {QStringLiteral("sponsor_logo_url"), setMember<&C::sponsor_logo_url, R::stringOf, C>},
        {QStringLiteral("sponsor_logo_path"), setMember<&C::sponsor_logo_path, R::stringOf, C>},
        {QStringLiteral("sponsor_details_url"), setMember<&C::sponsor_details_url, R::stringOf, C>},
        {QStringLiteral("forward_info"), setMember<&C::forward_info, R::stringOf, C>},
    };
    return readers;
}

} // namespace

bool readNewsItem(const TLJsonReader &r, BLLForwardNewsInfoStructOut *news)
{
    // Runs before the `sponsors` check, so a false return leaves the item with its plain fields
    // filled. A caller must go by the return value and not by whether the fields look set.
    readMembers(r, newsMemberReaders(), news);
    if (!r.isArray("sponsors"))
        return false;
    // Appends, so an item that is reused keeps its earlier sponsors. An empty array adds none and
    // the item is still valid.
    appendElements(r.value("sponsors"), &news->sponsors, readSponsor);
    return true;
}

void readCalendarItem(const TLJsonReader &r, BLLForwardCalendarInfoStructOut *calendar)
{
    readMembers(r, calendarMemberReaders(), calendar);
}

void readGroupMembersChange(const TLJsonReader &r, GroupMembersChangeInfoJsonStruct *change)
{
    change->time = r.toLongLong("time");
    change->type = r.toInt("type");
    change->group_id = r.toLongLong("group_id");
    change->notice_id = r.toLongLong("notice_id");
    // Users are added to those already in `change`, so pass a fresh record to get just this
    // change's users. Nothing about this list is reported back to the caller.
    appendElements(r.value("users"), &change->users, [](const TLJsonReader &e, GroupMembersChangeUserInfo *user) {
        user->id = e.toLongLong("id");
        user->name = e.toString("name");
    });
}

namespace {

template <typename Step>
void readComment(const TLJsonReader &r, Step *step)
{
    // Shared by six of the seven steps; the new-report step does not read a comment. Each step
    // type passed in must have a `report_comment` field.
    step->report_comment = r.toString("report_comment");
}

} // namespace

// A new step type needs an overload like this one, or readReportStep will not compile for it, and
// also an entry with its own number in readReportSteps.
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
    // `forward_to` is a key inside the step object, not the event's outer `report_forward_to`. The
    // list starts empty because readReportStep passes a fresh step, so repeated decoding does not
    // pile up groups.
    appendElements(r.value("forward_to"), &step->forward_to, readEscalationGroup);
}

void readReportStepRest(const TLJsonReader &r, TipOrBullyReportForwardFromInfoStruct *step)
{
    readComment(r, step);
    // The mirror of the forward-to step: same element reader, but the groups go to `forward_from`.
    appendElements(r.value("forward_from"), &step->forward_from, readEscalationGroup);
}

void readReportStepRest(const TLJsonReader &r, TipOrBullyReportEscalationFromInfoStruct *step)
{
    readComment(r, step);
    // Besides the new-report step, this is the only one that reads `is_anonymous`, and as a number
    // where the event's own `anonymous` is a bool.
    step->is_anonymous = r.toInt("is_anonymous");
    appendElements(r.value("escalation_from"), &step->escalation_from, readEscalationGroup);
}
