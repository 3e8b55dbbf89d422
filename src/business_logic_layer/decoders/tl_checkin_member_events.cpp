/*
 * Decodes two kinds of member page for a check-in: the members who picked an option and the
 * members who have not reported. Both go through readPageHead for the paging keys and readMember
 * for the basic member keys, then add what is their own. They differ in strictness, as only the
 * option page insists that its list is an array.
 */
#include "tl_checkin_member_events.h"

#include "tl_decoding.h"

namespace {

// The keys every member of both pages carries.
template <typename Member>
void readMember(const TLJsonReader &e, Member *member)
{
    member->member_id = e.toLongLong("member_id");
    member->member_name = e.toString("member_name");
    member->member_type = e.toInt("member_type");
}

// The keys of both pages that say which page of which check-in this is.
template <typename Page>
void readPageHead(const TLJsonReader &r, Page *o)
{
    // A key added here has to exist as a field in both page records, or one of the instantiations
    // no longer compiles.
    o->res_seq_id = r.toLongLong("res_seq_id");
    o->result = r.toInt("result");
    o->page_start = r.toLongLong("page_start");
    o->page_size = r.toLongLong("page_size");
    o->total = r.toLongLong("total");
    o->group_id = r.toLongLong("group_id");
    o->check_in_id = r.toLongLong("check_in_id");
}

void readOptionMember(const TLJsonReader &e, CheckInOptionMemberInfo *member)
{
    // The shared keys come first, then those that only a reported answer has, including who sent
    // it on the member's behalf.
    readMember(e, member);
    member->comment = e.toString("comment");
    member->report_time = e.toLongLong("report_time");
    member->report_by_member_id = e.toLongLong("report_by_member_id");
    member->report_by_member_name = e.toString("report_by_member_name");
}

} // namespace

bool decodeCallbackCheckInOptionSelectedMemberListResStructOut(const char *json,
                                                               CallbackCheckInOptionSelectedMemberListResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInOptionSelectedMemberListResStructOut *o) {
        readPageHead(r, o);
        o->check_in_option_id = r.toLongLong("check_in_option_id");
        // An empty array still counts as a page, so an option nobody chose decodes with no
        // members.
        if (!r.isArray("member_list"))
            return false;
        appendElements(r.value("member_list"), &o->member_list, readOptionMember);
        return true;
    });
}

bool decodeCallbackCheckInUnreportedMemberSearchResStructOut(const char *json,
                                                             CallbackCheckInUnreportedMemberSearchResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInUnreportedMemberSearchResStructOut *o) {
        readPageHead(r, o);
        o->search_key_words = r.toString("search_key_words");
        // Untested: anything but an array gives no members.
        appendElements(r.value("member_list"), &o->member_list, readMember<CheckInUnreportedMemberInfo>);
    });
}
