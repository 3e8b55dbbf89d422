#include "tl_fast_alert_group_list.h"

#include "alert_send/tl_alert_group_row_name.h"
#include "alert_send/tl_alert_select_group.h"
#include "message/tl_group_name_order.h"
#include "tl_basic_button.h"
#include "tl_contact_search_ui.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_subscribe_searching_ui.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kDisplayWidth = 355;
constexpr int kSearchWidth = 360;

QFont PixelFont(int pixels)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return font;
}

QWidget *SeparatorLine(QWidget *parent, double scale)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(ScaleRounded(1, scale));
    line->setStyleSheet(QStringLiteral("background: rgb(219,219,219);"));
    return line;
}

QString IndicatorStyle(const QString &objectName, double scale)
{
    return QStringLiteral("QCheckBox#%1::indicator { width: %2px; height: %2px; }")
        .arg(objectName)
        .arg(ScaleTruncated(14, scale));
}

} // namespace

TLFastAlertGroupListItem::TLFastAlertGroupListItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label_(new TLLabel(this))
    , check_box_(new BasicDpiAwareWidget<QCheckBox>(this))
{
    name_label_->SetScaledFont(PixelFont(14));
    name_label_->setFixedHeight(ScaleRounded(35, dpi_scale_));
    name_label_->setFixedWidth(ScaleRounded(368, dpi_scale_));
    name_label_->setAlignment(Qt::AlignVCenter);
    name_label_->setStyleSheet(QStringLiteral("color: #545454;"));
    name_label_->setTextFormat(Qt::PlainText);
    check_box_->setCursor(Qt::PointingHandCursor);
    check_box_->setFixedWidth(ScaleRounded(20, dpi_scale_));
    check_box_->setObjectName(QStringLiteral("common_check_box_disabled"));
    check_box_->setStyleSheet(IndicatorStyle(check_box_->objectName(), dpi_scale_));

    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addWidget(name_label_);
    line->addStretch();
    line->addWidget(check_box_);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, ScaleRounded(20, dpi_scale_), 0);
    column->setSpacing(0);
    column->addSpacing(ScaleRounded(5, dpi_scale_));
    column->addLayout(line);
    column->addSpacing(ScaleRounded(5, dpi_scale_));
    column->addWidget(SeparatorLine(this, dpi_scale_));
    connect(name_label_, &TLLabel::clicked, this, &TLFastAlertGroupListItem::onGroupNameCheck);
    connect(check_box_, &QCheckBox::clicked, this, &TLFastAlertGroupListItem::SigChecked);
}

TLFastAlertGroupListItem::~TLFastAlertGroupListItem() = default;

void TLFastAlertGroupListItem::onSetGroupName(QString str)
{
    display_name_ = GroupRowDisplayName(str, kDisplayWidth);
    ShowGroupRowPlainName(name_label_, display_name_);
    SetRichTextToolTip(name_label_, str);
}

void TLFastAlertGroupListItem::onGroupNameCheck()
{
    if (!check_box_->isEnabled())
        return;
    check_box_->setChecked(!check_box_->isChecked());
    emit SigChecked(check_box_->isChecked());
}

bool TLFastAlertGroupListItem::getHighlightStr(QString in_str, QString in_search_str, QString *out_str)
{
    return TLContactSearchItem::getHighlightStr(in_str, in_search_str, out_str);
}

bool TLFastAlertGroupListItem::SearchGroupName(const QString &search)
{
    const bool matched = ShowGroupRowSearch(name_label_, group_.group_name, display_name_, search, kSearchWidth);
    setVisible(matched);
    return matched;
}

void TLFastAlertGroupListItem::RestoreGroupName()
{
    ShowGroupRowPlainName(name_label_, display_name_);
}

TLFastAlertGroupList::TLFastAlertGroupList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , rows_layout_(new QVBoxLayout)
    , search_(new TLSubscribeSearchingUI(this))
    , select_all_row_(new QWidget(this))
    , select_all_(new BasicDpiAwareWidget<QCheckBox>(select_all_row_))
    , count_label_(new TLLabel(this))
    , no_match_(new BasicDpiAwareWidget<QLabel>(tr("No matching data found.")))
    , scroll_(new QScrollArea(this))
    , back_(new BasicButton(tr("Back"), 2, 4, this))
    , next_(new BasicButton(tr("Next"), 0, 4, this))
{
    const double s = dpi_scale_;
    search_->setContentsMargins(0, 0, ScaleRounded(20, s), 0);

    auto *alertTo = new BasicDpiAwareWidget<QLabel>(tr("Alert to: "), this);
    alertTo->SetScaledFont(PixelFont(14));
    alertTo->setFixedHeight(ScaleRounded(35, s));
    alertTo->setStyleSheet(QStringLiteral("color: #32383e;"));
    count_label_->SetScaledFont(PixelFont(14));
    count_label_->setFixedHeight(ScaleRounded(35, s));
    count_label_->setStyleSheet(QStringLiteral("color:rgb(5, 153, 233);"));
    count_label_->hide();
    auto *alertToLine = new QHBoxLayout;
    alertToLine->setContentsMargins(0, 0, 0, 0);
    alertToLine->setSpacing(0);
    alertToLine->addWidget(alertTo);
    alertToLine->addWidget(count_label_);
    alertToLine->addStretch();

    auto *selectAllLabel = new BasicDpiAwareWidget<QLabel>(tr("Select All"), select_all_row_);
    selectAllLabel->SetScaledFont(PixelFont(15));
    selectAllLabel->setFixedHeight(ScaleRounded(35, s));
    // Up to 390 px: the check box stays clear of it, in the rows' column.
    selectAllLabel->setMaximumWidth(ScaleRounded(390, s));
    selectAllLabel->setAlignment(Qt::AlignVCenter);
    select_all_->setCursor(Qt::PointingHandCursor);
    select_all_->setFixedWidth(ScaleRounded(20, s));
    select_all_->setObjectName(QStringLiteral("common_check_box"));
    select_all_->setStyleSheet(IndicatorStyle(select_all_->objectName(), s));
    select_all_row_->setFixedHeight(ScaleRounded(43, s));
    auto *selectAllLine = new QHBoxLayout;
    selectAllLine->setContentsMargins(0, 0, 0, 0);
    selectAllLine->setSpacing(0);
    selectAllLine->addWidget(selectAllLabel, 1);
    selectAllLine->addWidget(select_all_);
    auto *selectAllColumn = new QVBoxLayout(select_all_row_);
    selectAllColumn->setContentsMargins(0, 0, ScaleRounded(20, s), 0);
    selectAllColumn->setSpacing(0);
    selectAllColumn->addLayout(selectAllLine);
    selectAllColumn->addWidget(SeparatorLine(select_all_row_, s));

    no_match_->SetScaledFont(PixelFont(14));
    no_match_->setFixedHeight(ScaleRounded(35, s));
    no_match_->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    no_match_->setAlignment(Qt::AlignCenter);
    no_match_->hide();
    scroll_->setWidgetResizable(true);
    scroll_->setStyleSheet(QStringLiteral("border: none;"));
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *rows = new QWidget(scroll_);
    rows->setStyleSheet(QStringLiteral("background-color: white;"));
    rows_layout_->setContentsMargins(0, 0, 0, 0);
    rows_layout_->setSpacing(0);
    rows_layout_->addWidget(no_match_);
    auto *rowsColumn = new QVBoxLayout(rows);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    rowsColumn->setSpacing(0);
    rowsColumn->addLayout(rows_layout_);
    rowsColumn->addStretch();
    scroll_->setWidget(rows);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(back_);
    buttons->addSpacing(ScaleRounded(20, s));
    buttons->addWidget(next_);
    buttons->addStretch();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ScaleRounded(20, s), ScaleRounded(1, s), 0, ScaleRounded(10, s));
    column->setSpacing(0);
    column->addWidget(search_);
    column->addLayout(alertToLine);
    auto *alertToSeparator = new QHBoxLayout;
    alertToSeparator->setContentsMargins(0, 0, ScaleRounded(20, s), 0);
    alertToSeparator->addWidget(SeparatorLine(this, s));
    column->addLayout(alertToSeparator);
    column->addWidget(select_all_row_);
    column->addWidget(scroll_);
    column->addSpacing(ScaleRounded(10, s));
    column->addLayout(buttons);

    next_->SetEnabled(false);
    connect(back_, &QPushButton::clicked, this, &TLFastAlertGroupList::SigBackFastAlertFrame);
    connect(select_all_, &QCheckBox::clicked, this, &TLFastAlertGroupList::onRadioChecked);
    connect(next_, &QPushButton::clicked, this, &TLFastAlertGroupList::onSendAlert);
    connect(search_, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLFastAlertGroupList::onSearchingInfo);
    connect(count_label_, &TLLabel::clicked, this, &TLFastAlertGroupList::onShowSelectGroup);
}

TLFastAlertGroupList::~TLFastAlertGroupList() = default;

void TLFastAlertGroupList::ClearRows()
{
    for (TLFastAlertGroupListItem *row : qAsConst(rows_)) {
        rows_layout_->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    rows_.clear();
}

void TLFastAlertGroupList::SetGroupList(const FastAlertListStructOut &type)
{
    search_->onSearchingEditClear();
    ClearRows();
    setCursor(Qt::WaitCursor);
    QList<FastAlertGroupInfoStructOut> groups = type.alert_group_list;
    std::stable_sort(groups.begin(), groups.end(),
                     [](const FastAlertGroupInfoStructOut &a, const FastAlertGroupInfoStructOut &b) {
                         return GroupNameLessThan(a.group_name, b.group_name);
                     });
    for (const FastAlertGroupInfoStructOut &group : qAsConst(groups)) {
        if (rows_.contains(group.group_id))
            continue;
        auto *row = new TLFastAlertGroupListItem(this);
        connect(row, &TLFastAlertGroupListItem::SigChecked, this, &TLFastAlertGroupList::onChecked);
        row->SetGroupInfo(group);
        row->onSetGroupName(group.group_name);
        rows_layout_->addWidget(row);
        rows_.insert(group.group_id, row);
    }
    setCursor(Qt::ArrowCursor);
    UpdataTitle();
}

QList<FastAlertGroupInfoStructOut> TLFastAlertGroupList::GetSelectedGroups() const
{
    QList<FastAlertGroupInfoStructOut> selected;
    for (const TLFastAlertGroupListItem *row : rows_) {
        if (row->IsChecked())
            selected << row->GroupInfo();
    }
    return selected;
}

void TLFastAlertGroupList::SetCheckedGroups(const QList<qint64> &group_ids)
{
    for (TLFastAlertGroupListItem *row : qAsConst(rows_)) {
        if (!row->IsChecked() && group_ids.contains(row->GroupInfo().group_id))
            row->SetChecked(true);
    }
    UpdataTitle();
}

QList<TLFastAlertGroupListItem *> TLFastAlertGroupList::Rows() const
{
    QList<TLFastAlertGroupListItem *> ordered;
    for (int i = 0; i < rows_layout_->count(); ++i) {
        if (auto *row = qobject_cast<TLFastAlertGroupListItem *>(rows_layout_->itemAt(i)->widget()))
            ordered << row;
    }
    return ordered;
}

void TLFastAlertGroupList::onSendAlert()
{
    emit SigAlertSend();
}

void TLFastAlertGroupList::onRadioChecked(bool on)
{
    for (TLFastAlertGroupListItem *row : qAsConst(rows_))
        row->SetChecked(on);
    UpdataTitle();
}

void TLFastAlertGroupList::onChecked(bool)
{
    UpdataTitle();
}

void TLFastAlertGroupList::UpdataTitle()
{
    const int n = rows_.size();
    int k = 0;
    for (const TLFastAlertGroupListItem *row : qAsConst(rows_))
        k += row->IsChecked() ? 1 : 0;
    count_label_->setVisible(k > 0);
    count_label_->setText(tr("%1 selected groups").arg(k));
    if (n > 0) {
        select_all_->setChecked(k == n);
        next_->SetEnabled(k > 0);
    }
}

void TLFastAlertGroupList::onSearchingInfo(QString searched_text)
{
    no_match_->hide();
    if (searched_text.isEmpty()) {
        for (TLFastAlertGroupListItem *row : qAsConst(rows_)) {
            row->show();
            row->RestoreGroupName();
        }
    } else {
        bool any = false;
        for (TLFastAlertGroupListItem *row : qAsConst(rows_))
            any = row->SearchGroupName(searched_text) || any;
        no_match_->setVisible(!any);
    }
    select_all_row_->setVisible(searched_text.isEmpty());
    scroll_->verticalScrollBar()->setValue(0);
}

void TLFastAlertGroupList::onShowSelectGroup()
{
    auto *window = new TLAlertSelectGroup(this);
    window->showNormal();
    QList<QString> names;
    for (const TLFastAlertGroupListItem *row : qAsConst(rows_)) {
        if (row->IsChecked())
            names << row->GroupInfo().group_name;
    }
    window->SetGroupNames(selectGroupListSort(names));
}

QList<QString> TLFastAlertGroupList::selectGroupListSort(QList<QString> list)
{
    std::stable_sort(list.begin(), list.end(), GroupNameLessThan);
    return list;
}
