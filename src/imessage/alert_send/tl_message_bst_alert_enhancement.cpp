#include "tl_message_bst_alert_enhancement.h"

#include "bridge/tl_bllcontroller.h"
#include "message/tl_group_name_order.h"
#include "tl_alert_view_parts.h"
#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_message_alert_send_group_item.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

TLMessageBstAlertEnhancement::TLMessageBstAlertEnhancement(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , rows_layout_(new QVBoxLayout)
    , status_(new BasicDpiAwareWidget<QLabel>(this))
    , back_(new BasicButton(tr("Back"), 2, 4, this))
    , next_(new BasicButton(tr("Next"), 0, 4, this))
{
    const double s = dpi_scale_;
    rows_layout_->setContentsMargins(ScaleRounded(20, s), 0, 0, 0);
    rows_layout_->setSpacing(0);
    QScrollArea *scroll = RowsScrollArea(this, rows_layout_, QStringLiteral("background-color: white;"), 2);
    status_->setAlignment(Qt::AlignCenter);
    status_->setText(tr("Loading..."));

    QHBoxLayout *buttons = CentredButtons({back_, next_}, 20, s);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, ScaleRounded(1, s), 0, ScaleRounded(10, s));
    page->setSpacing(ScaleRounded(5, s));
    page->addWidget(status_);
    page->addWidget(scroll);
    page->addLayout(buttons);

    connect(back_, &QPushButton::clicked, this, &TLMessageBstAlertEnhancement::SigAlertBack);
    connect(next_, &QPushButton::clicked, this, &TLMessageBstAlertEnhancement::SigAlertNext);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackBroadcastAlertGroupListRes, this,
            &TLMessageBstAlertEnhancement::onBroadcastAlertGroupListRes, Qt::QueuedConnection);
}

TLMessageBstAlertEnhancement::~TLMessageBstAlertEnhancement() = default;

void TLMessageBstAlertEnhancement::SetGroupInfo(const MessageGroupStateInfoStruct &state)
{
    state_ = state;
    DropRows(rows_layout_, rows_);
    status_->setText(tr("Loading..."));
    status_->show();
    quint64 id = 0;
    BLLController::GetInstance()->BllBroadcastAlertGroupListReq(qint64(state.group_id), &id);
    if (id != 0)
        pending_ << id;
    else
        status_->setText(tr("Loading failed. Please try again."));
}

void TLMessageBstAlertEnhancement::onBroadcastAlertGroupListRes(CallbackBroadcastAlertGroupListResStructOut tag)
{
    if (!pending_.removeAll(quint64(tag.res_seq_id)))
        return;
    if (tag.result != 1) {
        status_->setText(tr("Loading failed. Please try again."));
        return;
    }
    status_->hide();
    QList<BroadcastAlertGroupInfo> groups = tag.group_list;
    std::stable_sort(groups.begin(), groups.end(), [](const BroadcastAlertGroupInfo &a, const BroadcastAlertGroupInfo &b) {
        return GroupNameLessThan(a.group_name, b.group_name);
    });
    BroadcastAlertGroupInfo own;
    own.group_id = qint64(state_.group_id);
    own.group_name = state_.group_name;
    own.is_own_group = true;
    groups.prepend(own);
    for (const BroadcastAlertGroupInfo &group : qAsConst(groups))
        AddRow(group);
    for (const BroadcastAlertGroupInfo &group : qAsConst(preselected_)) {
        if (TLMessageAlertSendGroupItem *row = rows_.value(group.group_id))
            row->SetChecked(true);
    }
}

void TLMessageBstAlertEnhancement::AddRow(const BroadcastAlertGroupInfo &group)
{
    if (rows_.contains(group.group_id))
        return;
    auto *row = new TLMessageAlertSendGroupItem(this, 1);
    if (group.is_own_group) {
        row->SetCheckEnabled(false);
        row->SetChecked(true);
    }
    row->SetGroupInfo(group);
    rows_layout_->addWidget(row);
    rows_.insert(group.group_id, row);
}

QList<BroadcastAlertGroupInfo> TLMessageBstAlertEnhancement::GetSelectedGroups() const
{
    QList<BroadcastAlertGroupInfo> selected;
    for (const TLMessageAlertSendGroupItem *row : rows_) {
        if (row->IsChecked() && !row->GetGroupInfo().is_own_group)
            selected << row->GetGroupInfo();
    }
    return selected;
}
