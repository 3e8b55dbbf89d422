#include "tl_checkin_encoders.h"

#include "tl_json_encoding.h"

namespace {

QByteArray &writeTemplate(QByteArray &out, const BllCheckInTplReqStructIn &in, bool withId)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.object("check_in_tpl", [&](TLJsonObjectWriter &tpl) {
            tpl.text("check_in_tpl_subject", in.check_in_tpl_subject);
            if (withId)
                tpl.number("check_in_tpl_id", in.check_in_tpl_id);
            tpl.number("private_tpl_state", in.private_tpl_state);
            tpl.number("sound", in.sound);
            tpl.objects("check_in_tpl_option_list", in.check_in_tpl_option_list,
                        [](TLJsonObjectWriter &e, const CheckInTplOptionInfo &option) {
                            e.text("check_in_tpl_option", option.check_in_tpl_option);
                            e.number("check_in_tpl_option_order", option.check_in_tpl_option_order);
                        });
        });
    });
}

} // namespace

QByteArray &encodeBllCheckInClosedReqStructIn(QByteArray &out, const BllCheckInClosedReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("check_in_id", in.check_in_id);
        w.number("close_sender_user_id", in.close_sender_user_id);
        w.text("close_sender_alias", in.close_sender_alias);
        w.text("close_sender_name", in.close_sender_name);
    });
}

QByteArray &encodeBllCheckInDetailReqStructIn(QByteArray &out, const BllCheckInDetailReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("check_in_id", in.check_in_id);
    });
}

QByteArray &encodeBllCheckInOptionSelectedMemberListReqStructIn(QByteArray &out, const BllCheckInOptionSelectedMemberListReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("check_in_id", in.check_in_id);
        w.number("check_in_option_id", in.check_in_option_id);
        w.number("page_start", in.page_start);
        w.number("page_size", in.page_size);
    });
}

QByteArray &encodeBllCheckInReportReqStructIn(QByteArray &out, const BllCheckInReportReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.object("report", [&](TLJsonObjectWriter &report) {
            report.number("check_in_id", in.check_in_id);
            report.number("check_in_option_id", in.check_in_option_id);
            report.text("comment", in.comment);
            report.text("check_in_subject", in.check_in_subject);
            report.text("check_in_option_name", in.check_in_option_name);
            report.objects("report_users", in.report_users, [](TLJsonObjectWriter &e, const CheckInReportMemberInfo &member) {
                e.number("id", member.id);
                e.text("name", member.name);
                e.number("member_type", member.member_type);
            });
            report.number("report_by_user_id", in.report_by_user_id);
            report.text("report_by_user_name", in.report_by_user_name);
        });
    });
}

QByteArray &encodeBllCheckInSelectedStatusReqStructIn(QByteArray &out, const BllCheckInSelectedStatusReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("check_in_id", in.check_in_id);
        w.number("user_id", in.user_id);
    });
}

QByteArray &encodeBllCheckInSendReqStructIn(QByteArray &out, const BllCheckInSendReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.object("check_in", [&](TLJsonObjectWriter &checkIn) {
            checkIn.text("check_in_subject", in.check_in_subject);
            checkIn.number("sound", in.sound);
            checkIn.objects("check_in_option_list", in.check_in_option_list,
                            [](TLJsonObjectWriter &e, const CheckInSendOptionInfo &option) {
                                e.text("check_in_option", option.check_in_option);
                                e.number("check_in_option_order", option.check_in_option_order);
                            });
            checkIn.number("sender_user_id", in.sender_user_id);
            checkIn.text("sender_alias", in.sender_alias);
            checkIn.text("sender_name", in.sender_name);
            if (in.template_type == 0)
                checkIn.number("check_in_tpl_id", in.tpl_id);
            else if (in.template_type == 1)
                checkIn.number("safety_check_in_id", in.tpl_id);
        });
    });
}

QByteArray &encodeBllCheckInTplAddReqStructIn(QByteArray &out, const BllCheckInTplReqStructIn &in)
{
    return writeTemplate(out, in, false);
}

QByteArray &encodeBllCheckInTplModifyReqStructIn(QByteArray &out, const BllCheckInTplReqStructIn &in)
{
    return writeTemplate(out, in, true);
}

QByteArray &encodeBllCheckInTplDeleteReqStructIn(QByteArray &out, const BllCheckInTplDeleteReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("check_in_tpl_id", in.check_in_tpl_id);
    });
}

QByteArray &encodeBllCheckInTplDetailReqStructIn(QByteArray &out, const BllCheckInTplDetailReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number(in.template_type == 1 ? "safety_check_in_id" : "check_in_tpl_id", in.tpl_id);
    });
}

QByteArray &encodeBllCheckInUnreportedMemberSearchReqStructIn(QByteArray &out, const BllCheckInUnreportedMemberSearchReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("check_in_id", in.check_in_id);
        w.number("page_start", in.page_start);
        w.number("page_size", in.page_size);
        w.text("search_key_words", in.search_key_words);
    });
}

QByteArray &encodeBllCompletedCheckInListReqStructIn(QByteArray &out, const BllCompletedCheckInListReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("read_count", in.read_count);
        w.number("read_start_index", in.read_start_index);
    });
}
