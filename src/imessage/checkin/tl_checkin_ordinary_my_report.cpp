/*
 * Sets up the shared report page for the signed-in user's own answer. SetCheckinInfo first tells
 * the report view who is reporting, in mode 0, and then has it request the selected status of this
 * check-in.
 */
#include "tl_checkin_ordinary_my_report.h"

#include "tl_basic_button.h"
#include "tl_checkin_report_member.h"
#include "tl_message_checkin_my_report_frame.h"

TLCheckinOrdinaryMyReport::TLCheckinOrdinaryMyReport(QWidget *parent)
    : TLCheckinReportPage(parent)
{
}

TLCheckinOrdinaryMyReport::~TLCheckinOrdinaryMyReport() = default;

void TLCheckinOrdinaryMyReport::SetCheckinInfo(qint64 group_id, qint64 check_in_id)
{
    group_id_ = group_id;
    check_in_id_ = check_in_id;
    BLLController *bll = BLLController::GetInstance();
    MessageGroupStateInfoStruct group;
    bll->BllGetNoticeGroupStateInfo(static_cast<quint64>(group_id), &group);
    UserBasicInfoStruct user;
    bll->GetUserBasicInfo(&user);
    CheckinReportMemberStruct member;
    member.user_id = user.user_id;
    // The name is the nickname from the group's state, while the id comes from the user's basic
    // info.
    member.user_name = group.nick_name;
    ReportView()->SetReportMember(member, 0);
    ReportView()->GetCheckInSelectedStatusReq(group_id, check_in_id);
}

void TLCheckinOrdinaryMyReport::SetSubmitVisible(int check_in_status)
{
    SubmitButton()->setVisible(check_in_status == 1);
}
