#include "tl_message_help_repot.h"

#include "tl_message_checkin_my_report_frame.h"

TLMessageHelpRepot::TLMessageHelpRepot(QWidget *parent)
    : TLCheckinReportPage(parent)
{
}

TLMessageHelpRepot::~TLMessageHelpRepot() = default;

void TLMessageHelpRepot::Load(qint64 group_id, qint64 check_in_id, CheckinReportMemberStruct member, int mode)
{
    group_id_ = group_id;
    check_in_id_ = check_in_id;
    BLLController *bll = BLLController::GetInstance();
    MessageGroupStateInfoStruct group;
    bll->BllGetNoticeGroupStateInfo(static_cast<quint64>(group_id), &group);
    UserBasicInfoStruct user;
    bll->GetUserBasicInfo(&user);
    member.report_by_user_id = user.user_id;
    member.report_by_user_name = group.nick_name;
    ReportView()->SetFollowUpOrigin(origin_ == 0 ? 2 : 3);
    ReportView()->SetReportMember(member, mode);
    ReportView()->GetCheckInSelectedStatusReq(group_id, check_in_id);
}

void TLMessageHelpRepot::ReportForMember(qint64 group_id, qint64 check_in_id, qint64 member_id,
                                         const QString &member_name, int member_type)
{
    CheckinReportMemberStruct member;
    member.user_id = member_id;
    member.user_name = member_name;
    CheckInReportMemberInfo entry;
    entry.id = member_id;
    entry.name = member_name;
    entry.member_type = member_type;
    member.report_users.append(entry);
    Load(group_id, check_in_id, member, 1);
}

void TLMessageHelpRepot::ReportForMembers(qint64 group_id, qint64 check_in_id, const UnreportedMutliInfoStruct &info)
{
    CheckinReportMemberStruct member;
    member.report_users = info.member_list;
    Load(group_id, check_in_id, member, 2);
}
