#include "tl_safety_news_contact_decoders.h"

#include "tl_decoding.h"
#include "tl_notice_parts_readers.h"

namespace {

void readDirectoryMember(const TLJsonReader &r, ContactorMemebrInfo *m)
{
    m->uid = r.jsonString("uid");
    m->user_account = r.jsonString("user_account");
    m->first_name = r.jsonString("first_name");
    m->last_name = r.jsonString("last_name");
    m->show_permission = r.jsonBool("show_permission");
    m->short_num = r.jsonString("short_num");
    m->per_id = r.jsonString("per_id");
    m->account_type = r.jsonString("account_type");
    m->role_group = r.jsonString("role_group");
    m->email = r.jsonString("email");
    m->contact_category = r.jsonString("contact_category");
    m->phone_country_code = r.jsonString("phone_country_code");
    m->cell_phone = r.jsonString("cell_phone");
    m->work_phone = r.jsonString("work_phone");
    m->work_extension = r.jsonString("work_extension");
    m->home_phone = r.jsonString("home_phone");
    m->building_group = r.jsonString("building_group");
    m->admin_role = r.jsonString("admin_role");
    m->teacher_id = r.jsonString("teacher_id");
    m->gmail = r.jsonString("gmail");
    m->crisis_group = r.jsonString("crisis_group");
}

} // namespace

bool decodeHistorySafetyNewsList(const char *json, QList<BLLForwardNewsInfoStructOut> *news)
{
    return decodeJsonObject(json, news, [](const TLJsonReader &r, QList<BLLForwardNewsInfoStructOut> *o) {
        if (!r.isArray("news"))
            return false;
        return appendElements(r.value("news"), o, readNewsItem);
    });
}

bool decodeBllGetInternalContactorSubDeptStructOut(const char *json, BllGetInternalContactorSubDeptStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetInternalContactorSubDeptStructOut *o) {
        o->workspace = r.jsonString("workspace");
        o->dept_id = r.jsonString("dept_id");
        appendElements(r.value("sub_dept"), &o->sub_dept, readContactDept);
        appendElements(r.value("memebr_arr"), &o->memebr_arr, readDirectoryMember);
    });
}

bool decodeBllGetInternalContactorSubDeptMemberStructOut(const char *json, BllGetInternalContactorSubDeptMemberStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetInternalContactorSubDeptMemberStructOut *o) {
        o->workspace = r.jsonString("workspace");
        o->dept_id = r.jsonString("dept_id");
        o->sub_dept_id = r.jsonString("sub_dept_id");
        appendElements(r.value("memebr_arr"), &o->memebr_arr, readDirectoryMember);
    });
}
