#include "tl_assessment_map_share_decoders.h"

#include "tl_decoding.h"

namespace {

template <typename Event>
bool decodeAssessmentAction(const char *json, Event *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, Event *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->need_play = r.toBool("need_play");
        o->notice_id = r.toLongLong("notice_id");
        o->group_name = r.toString("group_name");
        o->handle_time = r.toLongLong("handle_time");
        o->assessment_id = r.toLongLong("assessment_id");
        o->handle_user_id = r.toLongLong("handle_user_id");
        o->assessment_name = r.toString("assessment_name");
        o->assessment_type = r.toUInt8("assessment_type");
        o->sender_name = r.toString("sender_name");
        o->handle_user_alias = r.toString("handle_user_alias");
        o->handle_information = r.toString("handle_information");
    });
}

} // namespace

bool decodeBllCallbackAssessmentCloseInfoStructOut(const char *json, BllCallbackAssessmentStartInfoStructOut *out)
{
    return decodeAssessmentAction(json, out);
}

bool decodeBllCallbackAssessmentCloseInfoStructOut(const char *json, BllCallbackAssessmentCloseInfoStructOut *out)
{
    return decodeAssessmentAction(json, out);
}

bool decodeBllCallbackNoticeGroupAssessmentReadedInfoStructOut(const char *json, BllCallbackNoticeGroupAssessmentReadedInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackNoticeGroupAssessmentReadedInfoStructOut *o) {
        if (!r.isArray("assessment"))
            return false;
        appendElements(r.value("assessment"), &o->assessment, [](const TLJsonReader &e, AssessmentReadedInfo *info) {
            info->group_id = e.toLongLong("group_id");
            info->assessment_id = e.toLongLong("assessment_id");
            info->assessment_state = e.toUInt8("assessment_state");
        });
        return true;
    });
}

bool decodeBllCallbackMapShareInfoStructOut(const char *json, BllCallbackMapShareInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackMapShareInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->group_name = r.toString("group_name");
        o->information = r.toString("information");
        o->map_name = r.toString("map_name");
        o->map_share_id = r.toLongLong("map_share_id");
        o->sender_id = r.toLongLong("sender_id");
        o->sender_name = r.toString("sender_name");
        o->sql_id = r.toLongLong("sql_id");
        o->timestamp = r.toLongLong("timestamp");
    });
}

bool decodeBllCallbackGeoFencingMemberLocationSendInfoStructOut(const char *json, BllCallbackGeoFencingMemberLocationSendInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackGeoFencingMemberLocationSendInfoStructOut *o) {
        o->user_id = r.toLongLong("user_id");
        o->accuracy = r.toDouble("accuracy");
        o->group_id = r.toLongLong("group_id");
        o->latitude = r.toDouble("latitude");
        o->longitude = r.toDouble("longitude");
        o->send_time = r.toLongLong("send_time");
        o->user_name = r.toString("user_name");
    });
}
