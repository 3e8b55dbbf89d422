#include "tl_message_show_frame.h"

#include "message/tl_message_report_item.h"
#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_message_checkin_complete.h"
#include "tl_message_ongoing_checkin.h"
#include "tl_safety_checkin_web.h"
#include "tl_url_for_log.h"
#include "tl_web_address_opener.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

TLMessageShowFrame::TLMessageShowFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , ongoing_tab_(new TLMessageReportItem(QIcon(QStringLiteral(":/message/ongoing_blue.svg")),
                                           QIcon(QStringLiteral(":/message/ongoing_gray.svg")), tr("Ongoing"), 110,
                                           30, nullptr, 20, 20))
    , completed_tab_(new TLMessageReportItem(QIcon(QStringLiteral(":/message/complete_blue.svg")),
                                             QIcon(QStringLiteral(":/message/complete_gray.svg")), tr("Completed"),
                                             110, 30, nullptr, 20, 20))
    , new_button_(new BasicButton(tr("New"), 0, 0))
    , link_bar_(new TLSafetyCheckinWeb)
    , pages_(new QStackedWidget)
{
    const double s = dpi_scale_;
    auto *top = new QWidget;
    top->setAttribute(Qt::WA_StyledBackground);
    top->setFixedHeight(ScaleRounded(35, s));
    top->setStyleSheet(QStringLiteral("background: rgb(240, 240, 240); border: none;"));
    auto *row = new QHBoxLayout(top);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(ScaleRounded(5, s));
    row->addWidget(ongoing_tab_, 0, Qt::AlignBottom);
    row->addWidget(completed_tab_, 0, Qt::AlignBottom);
    row->addStretch();
    row->addWidget(new_button_);
    row->addSpacing(ScaleRounded(10, s));
    ongoing_tab_->SetChecked(true);
    link_bar_->hide();

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(top, 0, Qt::AlignTop);
    column->addWidget(link_bar_);
    column->addWidget(pages_, 1);

    connect(ongoing_tab_, &TLMessageReportItem::OnMousePressed, this, &TLMessageShowFrame::onOngoingClicked);
    connect(completed_tab_, &TLMessageReportItem::OnMousePressed, this, &TLMessageShowFrame::onCompletedClicked);
    connect(new_button_, &QPushButton::clicked, this, &TLMessageShowFrame::onNewBtnClicked);
    connect(link_bar_, &TLSafetyCheckinWeb::SigSafetyCheckinClicked, this, &TLMessageShowFrame::onSafetyCheckinClicked);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackOngoingCheckInListRes, this,
            &TLMessageShowFrame::onCallbackOngoingCheckInListRes, Qt::QueuedConnection);
}

TLMessageShowFrame::~TLMessageShowFrame() = default;

void TLMessageShowFrame::SetGroupAndTab(qint64 group_id, int tab)
{
    group_id_ = group_id;
    SelectTab(tab);
}

void TLMessageShowFrame::SelectTab(int tab)
{
    current_tab_ = tab;
    ongoing_tab_->SetChecked(tab == 0);
    completed_tab_->SetChecked(tab == 1);
    new_button_->setVisible(tab == 0);
    if (tab == 0) {
        if (!ongoing_list_) {
            ongoing_list_ = new TLMessageOngoingCheckin(pages_, 0);
            connect(ongoing_list_, &TLCheckinPagedList::SigItemClicked, this, &TLMessageShowFrame::SigOngoingItemClicked);
            pages_->addWidget(ongoing_list_);
        }
        pages_->setCurrentWidget(ongoing_list_);
        ongoing_list_->LoadCheckins(group_id_);
    } else if (tab == 1) {
        if (!completed_list_) {
            completed_list_ = new TLMessageCheckinComplete(pages_);
            connect(completed_list_, &TLCheckinPagedList::SigItemClicked, this, &TLMessageShowFrame::SigCompletedClicked);
            pages_->addWidget(completed_list_);
        }
        pages_->setCurrentWidget(completed_list_);
        completed_list_->LoadCheckins(group_id_);
    }
}

void TLMessageShowFrame::onOngoingClicked()
{
    SelectTab(0);
}

void TLMessageShowFrame::onCompletedClicked()
{
    SelectTab(1);
}

void TLMessageShowFrame::onNewBtnClicked()
{
    emit SigNewCheckInStart();
}

void TLMessageShowFrame::onSafetyCheckinClicked()
{
    BLLController *bll = BLLController::GetInstance();
    UserBasicInfoStruct user;
    bll->GetUserBasicInfo(&user);
    BllGetTolvarenApiUrlStructOut addresses;
    bll->BllGetTolvarenApiUrl(&addresses);
    const QUrl url = SafetyDashboardUrl(addresses.safety_check_in_url, user.user_id, group_id_, addresses.online_token);
    if (url.isEmpty()) {
        TL_LOG_WARN << "dashboard address refused:" << UrlForLog(addresses.safety_check_in_url);
        return;
    }
    // The opener logs the address without its query, which holds the token.
    OpenWebAddressOutside(url);
}

void TLMessageShowFrame::onCallbackOngoingCheckInListRes(BllOngoingCheckInListResStructOut tag)
{
    if (tag.result == 1 && tag.group_id == group_id_)
        link_bar_->setVisible(tag.safety_check_in_state == 1);
}
