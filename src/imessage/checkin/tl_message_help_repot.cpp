#include "tl_message_help_repot.h"

#include "tl_basic_button.h"
#include "tl_checkin_report_member.h"
#include "tl_checkin_top_bar.h"
#include "tl_label.h"
#include "tl_message_checkin_my_report_frame.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

TLMessageHelpRepot::TLMessageHelpRepot(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , submit_button_(new BasicButton(tr("Submit"), 0, 0))
    , report_view_(new TLMessageCheckinMyReportFrame(this, 0))
{
    QStackedLayout *overlay = nullptr;
    QWidget *bar = MakeCheckinTopBar(tr("Check In Details"), this, &overlay);
    QHBoxLayout *row = AddCheckinBackControls(bar, overlay, tr("Back"), &back_button_, &back_link_);
    row->addWidget(submit_button_);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(bar);
    column->addWidget(report_view_, 1);

    submit_button_->SetEnabled(false);
    connect(back_button_, &QPushButton::clicked, this, &TLMessageHelpRepot::onBackOngoingList);
    connect(back_link_, &TLLabel::clicked, this, &TLMessageHelpRepot::onBackOngoingList);
    connect(submit_button_, &QPushButton::clicked, this, &TLMessageHelpRepot::onSubmitReportCheckin);
    connect(report_view_, &TLMessageCheckinMyReportFrame::SigSubmitStatus, this, &TLMessageHelpRepot::onSubmitStatus);
    connect(report_view_, &TLMessageCheckinMyReportFrame::SigShowComment, this, &TLMessageHelpRepot::onShowComment);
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
    report_view_->SetFollowUpOrigin(origin_ == 0 ? 2 : 3);
    report_view_->SetReportMember(member, mode);
    report_view_->GetCheckInSelectedStatusReq(group_id, check_in_id);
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

void TLMessageHelpRepot::onBackOngoingList()
{
    emit SigBackOngoingList();
}

void TLMessageHelpRepot::onSubmitStatus(bool enabled)
{
    submit_button_->SetEnabled(enabled);
}

void TLMessageHelpRepot::onSubmitReportCheckin()
{
    report_view_->GetCheckInReportReq();
}

void TLMessageHelpRepot::onShowComment(CallbackCheckInReportResStructOut tag)
{
    emit SigShowComment(tag);
}
