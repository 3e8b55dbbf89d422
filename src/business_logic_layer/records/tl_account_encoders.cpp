#include "tl_account_encoders.h"

#include "tl_json_encoding.h"

namespace {

void writeCredentials(TLJsonObjectWriter &w, const QString &account, const QString &pwd)
{
    w.text("account", account);
    w.text("pwd", pwd);
}

} // namespace

QByteArray &encodeBllTLLogicInitStructIn(QByteArray &out, const BllTLLogicInitStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("manufacturer", in.manufacturer);
        w.text("dev_model", in.dev_model);
        w.text("op_sys_ver", in.op_sys_ver);
        w.text("file_path", in.file_path);
        w.number("client_type", in.client_type);
        w.number("client_ver", in.client_ver);
        w.number("log_level", 1); // the library's own level, whatever the client logs
        w.text("device_uuid", in.device_uuid);
    });
}

QByteArray &encodeBllLoginStructIn(QByteArray &out, const BllLoginStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("user", in.user);
        w.text("pwd", in.pwd);
        w.number("net_type", in.net_type);
        w.text("privacy_accept", in.privacy_accept);
        w.number("login_type", in.login_type);
        w.number("auth_type", in.auth_type);
        w.directText("adfs_token", in.adfs_token);
    });
}

QByteArray &encodeBllLoginWithAccountStructIn(QByteArray &out, const BllLoginWithAccountStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        writeCredentials(w, in.account, in.pwd);
        w.number("net_type", in.net_type);
        w.text("privacy_accept", in.privacy_accept);
        w.number("login_type", in.login_type);
    });
}

QByteArray &encodeBllNetworkStateChangeStructIn(QByteArray &out, const BllNetworkStateChangeStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("net_work_state", in.net_work_state);
        w.number("net_work_type", in.net_work_type);
    });
}

QByteArray &encodeBllEmailBindReqStructIn(QByteArray &out, const BllEmailBindReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        writeCredentials(w, in.account, in.pwd);
        w.text("email", in.email);
        w.text("auth_code", in.auth_code);
        w.text("auth_type", QStringLiteral("email"));
    });
}

QByteArray &encodeBllEmailUnbindReqStructIn(QByteArray &out, const BllEmailUnbindReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        writeCredentials(w, in.account, in.pwd);
        w.text("auth_type", QStringLiteral("unbind_email"));
        w.text("auth_code", QString());
    });
}

QByteArray &encodeBllEmailVerificationCodeReqStructIn(QByteArray &out, const BllEmailVerificationCodeReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("lang", in.lang);
        w.text("email", in.email);
    });
}

QByteArray &encodeBllMobileBindReqStructIn(QByteArray &out, const BllMobileBindReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        writeCredentials(w, in.account, in.pwd);
        w.text("phone", in.phone);
        w.text("auth_code", in.auth_code);
        w.text("auth_type", QStringLiteral("phone"));
    });
}

QByteArray &encodeBllMobileUnbindReqStructIn(QByteArray &out, const BllMobileUnbindReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        writeCredentials(w, in.account, in.pwd);
        w.text("auth_type", QStringLiteral("unbind_phone"));
        w.text("auth_code", QString());
    });
}

QByteArray &encodeBllMobileVerificationCodeReqStructIn(QByteArray &out, const BllMobileVerificationCodeReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("lang", in.lang);
        w.text("phone", in.phone);
    });
}

QByteArray &encodeBllOrgPhoneBindReqStructIn(QByteArray &out, const BllOrgPhoneBindReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        writeCredentials(w, in.account, in.pwd);
        w.text("org_country_code", in.org_country_code);
        w.text("org_phone", in.org_phone);
        w.text("auth_code", in.auth_code);
        w.text("auth_type", QStringLiteral("phone"));
    });
}

QByteArray &encodeBllOrgPhoneUnbindReqStructIn(QByteArray &out, const BllOrgPhoneUnbindReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        writeCredentials(w, in.account, in.pwd);
        w.text("auth_type", QStringLiteral("unbind_phone"));
    });
}

QByteArray &encodeBllSubmitHttpDataStructIn(QByteArray &out, const BllSubmitHttpDataStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("url", in.url);
        w.text("http_header", in.http_header);
        w.text("content_data", in.content_data);
    });
}

QByteArray &encodeBllAccountAliasSetStructIn(QByteArray &out, const BllAccountAliasSetStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("alias", in.alias);
        w.number("type", in.type);
    });
}

QByteArray &encodeBllAccountModifyStructIn(QByteArray &out, const BllAccountModifyStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.textIfSet("user_name", in.user_name);
        w.textIfSet("user_password", in.user_password);
        w.textIfSet("user_phone", in.user_phone);
        w.textIfSet("user_email", in.user_email);
        w.textIfSet("user_zipcode", in.user_zipcode);
    });
}

QByteArray &encodeBllUserInfoSetReqStructIn(QByteArray &out, const BllUserInfoSetReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("info_type", in.info_type);
        w.textIfSet("config", in.config);
        w.textIfSet("new_pwd", in.new_pwd);
        w.textIfSet("old_pwd", in.old_pwd);
        if (in.contact_arr) {
            w.objects("contact_arr", *in.contact_arr, [](TLJsonObjectWriter &e, const BllUserInfoContactStructIn &c) {
                e.number("operate_type", c.operate_type);
                e.number("short_num", c.short_num);
                e.text("user_name", c.user_name);
            });
        }
    });
}

QByteArray &encodeProfileInfoStruct(QByteArray &out, const ProfileInfoStruct &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("first_name", in.first_name);
        w.text("last_name", in.last_name);
        w.text("email", in.email);
        w.text("contact_category", in.contact_category);
        w.text("phone_country_code", in.phone_country_code);
        w.text("cell_phone", in.cell_phone);
        w.text("work_phone", in.work_phone);
        w.text("work_extension", in.work_extension);
        w.text("home_phone", in.home_phone);
        w.text("building_group", in.building_group);
        w.text("role_group", in.role_group);
        w.text("staff", in.staff);
        w.text("gmail", in.gmail);
        w.number("roster_permission", in.roster_permission);
        w.number("alert_release", in.alert_release);
        w.texts("crisis_group_arr", in.crisis_group_arr);
    });
}

QByteArray &encodeBllGetStoredAccountUpperDataStructIn(QByteArray &out, const BllGetStoredAccountUpperDataStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("key", in.key);
        if (!in.value.isEmpty())
            w.text("value", in.value);
    });
}

QByteArray &encodeBllGetUrlByTypeStructIn(QByteArray &out, const BllGetUrlByTypeStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.texts(eightBitText(in.array_key), QStringList(in.types.begin(), in.types.end()));
    });
}

QByteArray &encodeBllSetUserConfigStructIn(QByteArray &out, const BllSetUserConfigStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("is_remember_pwd", in.is_remember_pwd);
        w.text("domain", in.domain);
        w.text("auto_run", in.auto_run);
        w.text("not_disturb", in.not_disturb);
    });
}

QByteArray &encodeBllSetProxyConfigStructIn(QByteArray &out, const BllSetProxyConfigStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("proxy_domain", in.proxy_domain);
        w.text("proxy_ip", in.proxy_ip);
        w.text("proxy_password", in.proxy_password);
        w.number("proxy_port", in.proxy_port);
        w.number("proxy_type", in.proxy_type);
        w.text("proxy_username", in.proxy_username);
    });
}

QByteArray &encodeBllSetDNSInfoStructIn(QByteArray &out, const QList<BllDnsInfoStructIn> &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.objects("dns_arr", in, [](TLJsonObjectWriter &e, const BllDnsInfoStructIn &dns) {
            e.text("domain", dns.domain);
            e.text("ip", dns.ip);
        });
    });
}

QByteArray &encodeBllSetEmergencyDataUpdateOptionStructIn(QByteArray &out, const BllSetEmergencyDataUpdateOptionStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        switch (in.option_type) {
        case 0:
            w.flag("auto_update_checklists", in.auto_update_checklists);
            break;
        case 1:
            w.flag("auto_update_roster", in.auto_update_roster);
            break;
        case 2:
            w.flag("auto_update_contact", in.auto_update_contact);
            break;
        case 3:
            w.flag("auto_update_map", in.auto_update_map);
            break;
        case 4:
            w.flag("never_remind", in.never_remind);
            break;
        default:
            break;
        }
    });
}

QByteArray &encodeSetGroupStickyTop(QByteArray &out, const QString &top_key, bool set)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("top_key", top_key);
        w.flag("set", set);
    });
}

QByteArray &encodeBllClearStorageStructIn(QByteArray &out, const BllClearStorageStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.numbers("per_group_arr", in.per_group_arr);
        w.numbers("org_group_arr", in.org_group_arr);
        w.numbers("spe_group_arr", in.spe_group_arr);
    });
}

QByteArray &encodeBllVipVerifyStructIn(QByteArray &out, const BllVipVerifyStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("verify_type", in.verify_type);
        if (in.verify_type == 1) {
            w.text("vip_code", in.vip_code);
            w.text("password", in.password);
        } else {
            w.number("group_id", in.group_id);
        }
    });
}
