#include "tl_alert_encoders.h"

#include "tl_json_encoding.h"

#include <type_traits>

namespace {

template <typename Id>
QByteArray &writeMemberList(QByteArray &out, const char *idKey, const Id &id, const char *listKey, const QList<qint64> &members)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        if constexpr (std::is_same_v<Id, QString>)
            w.text(idKey, id);
        else
            w.number(idKey, id);
        w.numbers(listKey, members);
    });
}

} // namespace

QByteArray &encodeBllAlertSendStructIn(QByteArray &out, const BllAlertSendStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("msg", in.msg);
        w.text("sender_name", in.sender_name);
        w.number("sender_type", in.sender_type);
        w.text("alert_type", in.alert_type);
        w.number("time", in.time);
        w.number("drill", in.drill);
        w.numberIfSet("sql_id", in.sql_id);
        if (in.alert_scope) {
            w.objects("alert_scope", *in.alert_scope, [](TLJsonObjectWriter &e, const AlertScopeGroupInfo &g) {
                e.number("group_id", g.group_id);
                e.text("group_name", g.group_name);
            });
        }
        w.directText("alert_information", in.alert_information);
        if (!in.location_name.isEmpty())
            w.object("building_location", [&](TLJsonObjectWriter &b) { b.text("location_name", in.location_name); });
        w.object("send_alert_scope", [&](TLJsonObjectWriter &s) {
            s.number("send_alert_to_email_type", in.send_alert_to_email_type);
            s.number("send_alert_to_sms_type", in.send_alert_to_sms_type);
        });
    });
}

QByteArray &encodeBllAlertReleaseStructIn(QByteArray &out, const BllAlertReleaseStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("msg", in.msg);
        w.text("sender_name", in.sender_name);
        w.number("sender_type", in.sender_type);
        w.number("alert_release_id", in.alert_release_id);
        w.text("alert_type", in.alert_type);
        w.number("time", in.time);
        w.directText("alert_information", in.alert_information);
        w.number("drill", in.drill);
        w.numberIfSet("sql_id", in.sql_id);
    });
}

QByteArray &encodeBllFastAlertSendStructIn(QByteArray &out, const BllFastAlertSendStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("alert_type", in.alert_type);
        w.text("alert_information", in.alert_information);
        w.number("drill", in.drill);
        w.text("location_name", in.location_name);
        w.objects("alert_group_list", in.alert_group_list, [](TLJsonObjectWriter &e, const FastAlertSendGroupInfo &g) {
            e.number("group_id", g.group_id);
            e.number("alert_sender_id", g.alert_sender_id);
            e.text("alert_sender_name", g.alert_sender_name);
            e.text("alert_sender_alias", g.alert_sender_alias);
            e.number("alert_sender_role_type", g.alert_sender_role_type);
            e.text("alert_content", g.alert_content);
        });
    });
}

QByteArray &encodeBllAlertGroupCreateReqStructIn(QByteArray &out, const BllAlertGroupCreateReqStructIn &in)
{
    return writeMemberList(out, "group_name", in.group_name, "group_member_arr", in.group_member_arr);
}

QByteArray &encodeBllAlertGroupModifyReqStructIn(QByteArray &out, const BllAlertGroupModifyReqStructIn &in)
{
    return writeMemberList(out, "group_id", in.group_id, "group_member_arr", in.group_member_arr);
}

QByteArray &encodeBllOrgGroupCreateReqStructIn(QByteArray &out, const BllOrgGroupCreateReqStructIn &in)
{
    return writeMemberList(out, "group_name", in.group_name, "member_arr", in.member_arr);
}

QByteArray &encodeBllOrgGroupModifyReqStructIn(QByteArray &out, const BllOrgGroupModifyReqStructIn &in)
{
    return writeMemberList(out, "group_id", in.group_id, "member_arr", in.member_arr);
}

QByteArray &encodeBllGetAlertGroupMembersFilePathStructIn(QByteArray &out, const BllGetAlertGroupMembersFilePathStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("member_timestamp", in.member_timestamp);
        w.directText("member_url", in.member_url);
    });
}

QByteArray &encodeBllOrgAlertSendReqStructIn(QByteArray &out, const BllOrgAlertSendReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("crisis", in.crisis);
        w.text("account", in.account);
        w.text("action", in.action);
        w.text("info", in.info);
        w.number("scope", in.scope);
        if (in.unit_arr)
            w.texts("unit_arr", *in.unit_arr);
        w.numberIfSet("group_id", in.group_id);
    });
}

QByteArray &encodeBllOrgAlertReleaseReqStructIn(QByteArray &out, const BllOrgAlertReleaseReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("alert_id", in.alert_id);
        w.text("info", in.info);
    });
}

QByteArray &encodeBllPanicStartStructIn(QByteArray &out, const BllPanicStartStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("msg", in.msg);
        w.text("sender_name", in.sender_name);
        w.number("sender_type", in.sender_type);
        w.number("time", in.time);
        w.numberIfSet("sql_id", in.sql_id);
    });
}

QByteArray &encodeBllPanicQuitStructIn(QByteArray &out, const BllPanicQuitStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("msg", in.msg);
        w.text("sender_name", in.sender_name);
        w.number("time", in.time);
        w.numberIfSet("sql_id", in.sql_id);
    });
}

QByteArray &encodeBllPanicReleaseStructIn(QByteArray &out, const BllPanicReleaseStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("msg", in.msg);
        w.text("sender_name", in.sender_name);
        w.number("panic_sender_id", in.panic_sender_id);
        w.number("time", in.time);
        w.numberIfSet("sql_id", in.sql_id);
    });
}

QByteArray &encodeBllSetPanicMapSettingsStructIn(QByteArray &out, const BllSetPanicMapSettingsStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.flag("compass", in.compass);
        w.text("map_switch", in.map_switch);
        w.flag("zoom", in.zoom);
    });
}

QByteArray &encodeBllGetGeoFencingAlertReceiversReqStructIn(QByteArray &out, const BllGetGeoFencingAlertReceiversReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) { w.number("groupId", in.groupId); });
}
