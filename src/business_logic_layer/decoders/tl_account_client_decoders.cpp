#include "tl_account_client_decoders.h"

#include "tl_decoding.h"

bool decodeBllGetBasicInfoStructOut(const char *json, BllGetBasicInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetBasicInfoStructOut *o) {
        o->user_id = r.toLongLong("user_id");
        o->user_type = r.toUInt8("user_type");
        o->tire_type = r.toUInt8("tire_type");
        o->short_num = r.toLongLong("short_num");
        o->biz_domain_id = r.toLongLong("biz_domain_id");
        o->biz_group_id = r.toLongLong("biz_group_id");
        o->silence_mode = r.toUInt8("silence_mode");
        o->silence_time = r.toLongLong("silence_time");
        o->version_name = r.toString("version_name");
        o->url = r.toString("url");
        o->alert_property = r.toUInt8("alert_property");
        o->notice_property = r.toUInt8("notice_property");
        o->org_property = r.toUInt8("org_property");
        o->offline_msg_state = r.toUInt8("offline_msg_state");
        o->offline_msg_result = r.toCodeUInt8("offline_msg_result");
    });
}

bool decodeBllGetOrgGroupStatusStructOut(const char *json, BllGetOrgGroupStatusStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetOrgGroupStatusStructOut *o) {
        o->last_notice_time = r.toLongLong("last_notice_time");
        o->unread_count = r.toUInt("unread_count");
        o->send_failed = r.toBool("send_failed");
    });
}

bool decodeFolderPath(const char *json, QString *folder_path)
{
    return decodeJsonObject(json, folder_path, [](const TLJsonReader &r, QString *o) { *o = r.toString("folder_path"); });
}

bool decodeBllGetTolvarenApiUrlStructOut(const char *json, BllGetTolvarenApiUrlStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetTolvarenApiUrlStructOut *o) {
        o->online_token = r.toSecret("online_token");
        o->roster_event_api_url = r.toString("roster_event_api_url");
        o->drill_details_api_url = r.toString("drill_details_api_url");
        o->collaborative_report_api_main_url = r.toString("collaborative_report_api_main_url");
        o->alert_details_api_main_url = r.toString("alert_details_api_main_url");
        o->de_escalation_api_main_url = r.toString("de_escalation_api_main_url");
        o->map_api_main_url = r.toString("map_api_main_url");
        o->api_service_main_url = r.toString("api_service_main_url");
        o->site_assessment_main_url = r.toString("site_assessment_main_url");
        o->threat_assessment_main_url = r.toString("threat_assessment_main_url");
        o->safety_check_in_url = r.toString("safety_check_in_url");
    });
}

bool decodeSerialNum(const char *json, qint64 *serial_num)
{
    return decodeJsonObject(json, serial_num, [](const TLJsonReader &r, qint64 *o) { *o = r.toLongLong("serial_num"); });
}

bool decodeBllGetGroupVipInfoStructOut(const char *json, BllGetGroupVipInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetGroupVipInfoStructOut *o) {
        o->vip_logo_url = r.toString("vip_logo_url");
        o->vip_tip_url = r.toString("vip_tip_url");
        o->vip_id = r.toString("vip_id");
        o->vip_timestamp = r.toULongLong("vip_timestamp");
        appendValues(r.value("vip_purview"), &o->vip_purview, jsonIntLowByteOf);
    });
}

bool decodeIp(const char *json, QByteArray *ip)
{
    return decodeJsonObject(json, ip, [](const TLJsonReader &r, QByteArray *o) { *o = r.jsonString("ip").toUtf8(); });
}

bool decodeBllGetLastLoginUserInfoStructOut(const char *json, BllGetLastLoginUserInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetLastLoginUserInfoStructOut *o) {
        o->user = r.toString("user");
        o->pwd = r.toSecret("pwd");
        o->is_remember_pwd = r.toString("is_remember_pwd");
        o->domain = r.toString("domain");
        o->auto_run = r.toString("auto_run");
        o->not_disturb = r.toString("not_disturb");
        o->login_status = r.toString("login_status");
        o->account = r.toString("account");
        o->biz_group_id = r.toString("biz_group_id");
        o->biz_domain_id = r.toString("biz_domain_id");
        o->auth_type = r.toString("auth_type");
        o->adfs_token = r.toSecret("adfs_token");
        o->device_uuid = r.toString("device_uuid");
    });
}

bool decodeBllGetFurthestUnReadNoticeIdStructOut(const char *json, BllGetFurthestUnReadNoticeIdStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetFurthestUnReadNoticeIdStructOut *o) {
        o->unread_notice_count = r.toInt("unread_notice_count");
        o->furthest_unread_notice_id = r.toLongLong("furthest_unread_notice_id");
    });
}

bool decodeBllGetMyAccountStructOut(const char *json, BllGetMyAccountStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetMyAccountStructOut *o) {
        o->user_account = r.toString("user_account");
        o->user_password = r.toSecret("user_password");
        o->user_phone = r.toString("user_phone");
        o->user_email = r.toString("user_email");
        o->user_name = r.toString("user_name");
        o->user_alias = r.toString("user_alias");
        o->user_phone_status = r.toCodeUInt8("user_phone_status");
        o->user_email_status = r.toCodeUInt8("user_email_status");
        o->user_zipcode = r.toString("user_zipcode");
    });
}
