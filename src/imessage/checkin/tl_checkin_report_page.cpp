/*
 * Frames the report view with a bar holding Back and Submit, and passes events between the view
 * and the outside. The view decides through SigSubmitStatus when Submit is enabled; a click on
 * Submit goes back to the view, which makes the request. Back and the view's comment signal are
 * passed on for the page's owner to act on.
 */
#include "tl_checkin_report_page.h"

#include "tl_basic_button.h"
#include "tl_checkin_top_bar.h"
#include "tl_label.h"
#include "tl_message_checkin_my_report_frame.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

TLCheckinReportPage::TLCheckinReportPage(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , submit_button_(new BasicButton(tr("Submit"), 0, 0))
    , report_view_(new TLMessageCheckinMyReportFrame(this, 0))
{
    QStackedLayout *overlay = nullptr;
    QWidget *bar = MakeCheckinTopBar(tr("Check In Details"), this, &overlay);
    // Fills in back_button_ and back_link_, which are null until then, so this must run before the
    // connections below.
    QHBoxLayout *row = AddCheckinBackControls(bar, overlay, tr("Back"), &back_button_, &back_link_);
    row->addWidget(submit_button_);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(bar);
    column->addWidget(report_view_, 1);

    // Submit starts disabled and stays so until the view emits SigSubmitStatus with true.
    submit_button_->SetEnabled(false);
    connect(back_button_, &QPushButton::clicked, this, &TLCheckinReportPage::onBackOngoingList);
    connect(back_link_, &TLLabel::clicked, this, &TLCheckinReportPage::onBackOngoingList);
    connect(submit_button_, &QPushButton::clicked, this, &TLCheckinReportPage::onSubmitReportCheckin);
    connect(report_view_, &TLMessageCheckinMyReportFrame::SigSubmitStatus, this, &TLCheckinReportPage::onSubmitStatus);
    connect(report_view_, &TLMessageCheckinMyReportFrame::SigShowComment, this, &TLCheckinReportPage::onShowComment);
}

TLCheckinReportPage::~TLCheckinReportPage() = default;

void TLCheckinReportPage::onBackOngoingList()
{
    emit SigBackOngoingList();
}

void TLCheckinReportPage::onSubmitStatus(bool enabled)
{
    submit_button_->SetEnabled(enabled);
}

void TLCheckinReportPage::onSubmitReportCheckin()
{
    // The page passes no choice along; the view works from what it holds itself.
    report_view_->GetCheckInReportReq();
}

void TLCheckinReportPage::onShowComment(CallbackCheckInReportResStructOut tag)
{
    emit SigShowComment(tag);
}
