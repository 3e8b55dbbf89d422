#include "tl_message_notice_forward.h"

#include "bridge/tl_bllcontroller.h"
#include "channel/tl_channel_forward_group_item.h"
#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_subscribe_searching_ui.h"
#include "tl_text_helpers.h"

#include <QApplication>
#include <QRadioButton>
#include <QScrollArea>

#include <algorithm>

TLMessageNoticeForward::TLMessageNoticeForward(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false)
    , send_button_(new BasicButton(tr("Send"), 0, 4, GetContentWidget()))
    , no_result_label_(new BasicDpiAwareWidget<QLabel>(tr("No result found.")))
    , search_box_(new TLSubscribeSearchingUI(GetContentWidget()))
    , group_list_layout_(new BasicDpiAwareLayout<QVBoxLayout>())
{
    const double s = dpi_scale_;
    qRegisterMetaType<NoticeToForwardStruct>("NoticeToForwardStruct");
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Forward to"));
    SetFrameFixedSize(450, 600);
    send_button_->SetEnabled(false);

    auto *scrollArea = new BasicDpiAwareWidget<QScrollArea>(GetContentWidget());
    auto *listContent = new QWidget(scrollArea);
    listContent->setStyleSheet(QStringLiteral("background-color: white;"));
    auto *contentLayout = new QVBoxLayout(listContent);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(group_list_layout_);
    contentLayout->addStretch(2);
    group_list_layout_->SetScaledContentsMargins(5, 0, 5, 0);
    group_list_layout_->setSpacing(0);
    no_result_label_->setParent(listContent);
    no_result_label_->setFixedHeight(ScaleTruncated(35, s));
    QFont labelFont(font());
    labelFont.setPixelSize(ScaleTruncated(14, s));
    no_result_label_->setFont(labelFont);
    no_result_label_->setStyleSheet(QStringLiteral("color:rgb(84,84,84)"));
    no_result_label_->hide();
    group_list_layout_->addWidget(no_result_label_, 0, Qt::AlignHCenter);
    scrollArea->setWidget(listContent);
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("border: none;"));
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    search_box_->SetScaledContentsMargins(10, 0, 10, 0);

    auto *layout = new BasicDpiAwareLayout<QVBoxLayout>(GetContentWidget());
    layout->setSpacing(0);
    layout->SetScaledContentsMargins(20, 5, 20, 10);
    layout->addWidget(search_box_);
    layout->addSpacing(ScaleTruncated(2, s));
    layout->addWidget(scrollArea);
    layout->addSpacing(ScaleTruncated(10, s));
    layout->addWidget(send_button_, 0, Qt::AlignHCenter);

    connect(this, &BasicWidget::CloseWnd, this, &TLMessageNoticeForward::onCancel);
    connect(send_button_, &QPushButton::clicked, this, &TLMessageNoticeForward::onSendInfo);
    connect(search_box_, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLMessageNoticeForward::onSearchingInfo);
}

TLMessageNoticeForward::~TLMessageNoticeForward() = default;

void TLMessageNoticeForward::LoadForwardGroups(QString vip_id, uchar kind)
{
    setCursor(Qt::WaitCursor);
    QList<AllGroupInfo> groups;
    BLLController::GetInstance()->BllGetForwardGroupList(vip_id, &groups);
    // A template chat takes forwarded texts only.
    for (const AllGroupInfo &group : qAsConst(groups))
        if (kind == 1 || group.extended_group_type != 1)
            AddGroup(group);
    setCursor(Qt::ArrowCursor);
}

void TLMessageNoticeForward::AddGroup(const AllGroupInfo &group)
{
    if (group_items_.contains(group.group_id))
        return;
    auto *row = new TLChannelForwardGroupItem(this);
    connect(row->RadioButton(), &QRadioButton::clicked, this, &TLMessageNoticeForward::onCheckBox);
    QLabel *label = row->NameLabel();
    row->SetName(ElideTextToWidth(group.group_name, label->width(), label->font()));
    SetRichTextToolTip(label, group.group_name);
    if (group.group_subtype == 8)
        row->SetIcon(QStringLiteral(":/platform/group_icon_circle.png"));
    else if (group.vip_logo_path.isEmpty())
        row->SetIcon(QStringLiteral(":/platform/group_icon_default.png"));
    else
        row->SetIcon(group.vip_logo_path);
    row->SetGroup(static_cast<qulonglong>(group.group_id), group.group_subtype, group.group_name, group.vip_id,
                  group.vip_logo_path, group.extended_group_type);
    group_list_layout_->addWidget(row);
    group_items_.insert(group.group_id, row);
    SortRows();
}

QList<TLChannelForwardGroupItem *> TLMessageNoticeForward::Rows() const
{
    QList<TLChannelForwardGroupItem *> rows;
    for (int index = 0; index < group_list_layout_->count(); ++index)
        if (auto *row = qobject_cast<TLChannelForwardGroupItem *>(group_list_layout_->itemAt(index)->widget()))
            rows << row;
    return rows;
}

void TLMessageNoticeForward::SortRows()
{
    QList<TLChannelForwardGroupItem *> rows = Rows();
    for (TLChannelForwardGroupItem *row : qAsConst(rows))
        group_list_layout_->removeWidget(row);
    std::stable_sort(rows.begin(), rows.end(), [](const TLChannelForwardGroupItem *a, const TLChannelForwardGroupItem *b) {
        return a->SortKey() < b->SortKey();
    });
    for (TLChannelForwardGroupItem *row : qAsConst(rows))
        group_list_layout_->addWidget(row);
}

void TLMessageNoticeForward::onCheckBox(bool checked)
{
    send_button_->SetEnabled(checked);
    if (!checked)
        return;
    // Each row has a parent of its own, so the picker keeps the one choice.
    for (TLChannelForwardGroupItem *row : qAsConst(group_items_))
        if (row->RadioButton() != sender())
            row->RadioButton()->setChecked(false);
}

void TLMessageNoticeForward::onSearchingInfo(QString searched_text)
{
    no_result_label_->hide();
    if (searched_text.isEmpty()) {
        for (TLChannelForwardGroupItem *row : qAsConst(group_items_)) {
            row->show();
            row->RestoreName();
        }
        return;
    }
    bool matched = false;
    for (TLChannelForwardGroupItem *row : qAsConst(group_items_))
        matched = row->MatchSearch(searched_text) || matched;
    if (!matched)
        no_result_label_->show();
}

void TLMessageNoticeForward::onSendInfo()
{
    close();
    for (TLChannelForwardGroupItem *row : qAsConst(group_items_))
        if (row->RadioButton()->isChecked())
            forward_info_.group_id = static_cast<qint64>(row->group_id);
    if (forward_info_.group_id != 0) {
        QList<AllGroupInfo> groups;
        BLLController::GetInstance()->BllGetAllGroupList(&groups);
        const qint64 chosen = forward_info_.group_id;
        if (std::any_of(groups.cbegin(), groups.cend(), [chosen](const AllGroupInfo &group) { return group.group_id == chosen; }))
            emit SigSendInfo(forward_info_);
        else
            TL_LOG_INFO << "the chosen group is no longer the user's" << chosen;
    }
    deleteLater();
}

void TLMessageNoticeForward::onCancel()
{
    close();
    deleteLater();
}
