#include "tl_checkin_ordinary_my_report.h"

#include "tl_basic_button.h"
#include "tl_checkin_report_member.h"
#include "tl_checkin_top_bar.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_message_checkin_my_report_frame.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

TLCheckinOrdinaryMyReport::TLCheckinOrdinaryMyReport(QWidget *parent)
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
    connect(back_button_, &QPushButton::clicked, this, &TLCheckinOrdinaryMyReport::onBackOngoingList);
    connect(back_link_, &TLLabel::clicked, this, &TLCheckinOrdinaryMyReport::onBackOngoingList);
    connect(submit_button_, &QPushButton::clicked, this, &TLCheckinOrdinaryMyReport::onSubmitReportCheckin);
    connect(report_view_, &TLMessageCheckinMyReportFrame::SigSubmitStatus, this,
            &TLCheckinOrdinaryMyReport::onSubmitStatus);
    connect(report_view_, &TLMessageCheckinMyReportFrame::SigShowComment, this,
            &TLCheckinOrdinaryMyReport::onShowComment);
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
    member.user_name = group.nick_name;
    report_view_->SetReportMember(member, 0);
    report_view_->GetCheckInSelectedStatusReq(group_id, check_in_id);
}

void TLCheckinOrdinaryMyReport::SetSubmitVisible(int check_in_status)
{
    submit_button_->setVisible(check_in_status == 1);
}

void TLCheckinOrdinaryMyReport::onBackOngoingList()
{
    emit SigBackOngoingList();
}

void TLCheckinOrdinaryMyReport::onSubmitStatus(bool enabled)
{
    submit_button_->SetEnabled(enabled);
}

void TLCheckinOrdinaryMyReport::onSubmitReportCheckin()
{
    report_view_->GetCheckInReportReq();
}

void TLCheckinOrdinaryMyReport::onShowComment(CallbackCheckInReportResStructOut tag)
{
    emit SigShowComment(tag);
}
