#include "tl_fast_report_group_list.h"

#include "alert_send/tl_alert_group_row_name.h"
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

constexpr int kSearchWidth = 360;

QFont PixelFont(int pixels)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return font;
}

} // namespace

TLFastReportGroupListItem::TLFastReportGroupListItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label_(new TLLabel(this))
    , radio_(new BasicDpiAwareWidget<QRadioButton>(this))
{
    const double s = dpi_scale_;
    name_label_->SetScaledFont(PixelFont(14));
    name_label_->setMinimumHeight(ScaleRounded(30, s));
    name_label_->setFixedWidth(ScaleRounded(377, s));
    name_label_->setWordWrap(true);
    name_label_->setAlignment(Qt::AlignVCenter);
    name_label_->setTextFormat(Qt::PlainText);
    radio_->SetScaledFont(PixelFont(14));
    radio_->setCursor(Qt::PointingHandCursor);
    radio_->setObjectName(QStringLiteral("themed_radio_button"));
    radio_->setStyleSheet(QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
                              .arg(ScaleTruncated(14, s)));
    // The rows' radios are exclusive through the page, not through their parent.
    radio_->setAutoExclusive(false);

    auto *radioColumn = new QVBoxLayout;
    radioColumn->addStretch();
    radioColumn->addWidget(radio_);
    radioColumn->addStretch();
    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(name_label_);
    line->addLayout(radioColumn);
    auto *separator = new QWidget(this);
    separator->setFixedHeight(ScaleRounded(1, s));
    separator->setStyleSheet(QStringLiteral("background: rgb(219,219,219);"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, ScaleRounded(20, s), 0);
    column->addSpacing(ScaleRounded(5, s));
    column->addLayout(line);
    column->addSpacing(ScaleRounded(5, s));
    column->addWidget(separator);
    connect(name_label_, &TLLabel::clicked, this, &TLFastReportGroupListItem::onGroupNameCheck);
    connect(radio_, &QRadioButton::clicked, this, &TLFastReportGroupListItem::SigChecked);
}

TLFastReportGroupListItem::~TLFastReportGroupListItem() = default;

void TLFastReportGroupListItem::SetReportTypeInfo(const FastAlertReportTypeInfoStructOut &tag)
{
    info_ = tag;
    onSetGroupName(tag.group_name);
}

void TLFastReportGroupListItem::onSetGroupName(QString str)
{
    display_name_ = str;
    ShowGroupRowPlainName(name_label_, str);
    SetRichTextToolTip(name_label_, str);
}

void TLFastReportGroupListItem::onGroupNameCheck()
{
    if (!radio_->isEnabled())
        return;
    radio_->setChecked(!radio_->isChecked());
    emit SigChecked(radio_->isChecked());
}

bool TLFastReportGroupListItem::getHighlightStr(QString in_str, QString in_search_str, QString *out_str)
{
    return TLContactSearchItem::getHighlightStr(in_str, in_search_str, out_str);
}

bool TLFastReportGroupListItem::SearchGroupName(const QString &search)
{
    const bool matched = ShowGroupRowSearch(name_label_, info_.group_name, display_name_, search, kSearchWidth);
    setVisible(matched);
    return matched;
}

void TLFastReportGroupListItem::RestoreGroupName()
{
    ShowGroupRowPlainName(name_label_, display_name_);
}

TLFastReportGroupList::TLFastReportGroupList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , back_(new BasicButton(tr("Back"), 2, 4, this))
    , next_(new BasicButton(tr("Next"), 0, 4, this))
    , search_(new TLSubscribeSearchingUI(this))
    , scroll_(new QScrollArea(this))
    , rows_layout_(new QVBoxLayout)
    , no_match_(new BasicDpiAwareWidget<QLabel>(tr("No matching data found.")))
{
    const double s = dpi_scale_;
    next_->SetEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(back_);
    buttons->addSpacing(ScaleRounded(20, s));
    buttons->addWidget(next_);
    buttons->addStretch();

    search_->setContentsMargins(0, 0, ScaleRounded(20, s), 0);
    search_->SetPlaceholderText(tr("Search group"));

    scroll_->setStyleSheet(QStringLiteral("border: none;"));
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    auto *rows = new QWidget(scroll_);
    rows->setStyleSheet(QStringLiteral("background-color: white;"));
    no_match_->SetScaledFont(PixelFont(14));
    no_match_->setFixedHeight(ScaleRounded(35, s));
    no_match_->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    no_match_->setAlignment(Qt::AlignCenter);
    no_match_->hide();
    rows_layout_->setContentsMargins(0, 0, 0, 0);
    rows_layout_->setSpacing(0);
    rows_layout_->addWidget(no_match_);
    auto *rowsColumn = new QVBoxLayout(rows);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    rowsColumn->setSpacing(0);
    rowsColumn->addLayout(rows_layout_);
    rowsColumn->addStretch(2);
    scroll_->setWidget(rows);

    auto *listColumn = new QVBoxLayout;
    listColumn->setContentsMargins(ScaleRounded(20, s), 0, 0, 0);
    listColumn->setSpacing(0);
    listColumn->addWidget(search_);
    listColumn->addSpacing(ScaleRounded(2, s));
    listColumn->addWidget(scroll_);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, ScaleRounded(1, s), 0, ScaleRounded(10, s));
    page->setSpacing(0);
    page->addLayout(listColumn);
    page->addSpacing(ScaleRounded(10, s));
    page->addLayout(buttons);
    page->setAlignment(buttons, Qt::AlignBottom);

    connect(back_, &QPushButton::clicked, this, &TLFastReportGroupList::SigBackFastAlertFrame);
    connect(next_, &QPushButton::clicked, this, &TLFastReportGroupList::SigReprtType);
    connect(search_, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLFastReportGroupList::onSearchingInfo);
}

TLFastReportGroupList::~TLFastReportGroupList() = default;

void TLFastReportGroupList::SetReportType(const FastAlertReportInfoStructOut &type)
{
    search_->onSearchingEditClear();
    clearFastReportGroupListItem();
    for (FastAlertReportTypeInfoStructOut group : sortFastReportGroupList(type.report_groups)) {
        group.report_type_name = type.report_type_name;
        addFastReportGroupListItem(group);
    }
    // A refill starts with no row chosen, so Next waits for a choice again.
    UpdateNext();
}

void TLFastReportGroupList::addFastReportGroupListItem(FastAlertReportTypeInfoStructOut tag)
{
    if (rows_.contains(tag.group_id))
        return;
    auto *row = new TLFastReportGroupListItem(this);
    connect(row, &TLFastReportGroupListItem::SigChecked, this, &TLFastReportGroupList::onItemChecked);
    row->SetReportTypeInfo(tag);
    rows_layout_->addWidget(row);
    rows_.insert(tag.group_id, row);
}

void TLFastReportGroupList::clearFastReportGroupListItem()
{
    for (TLFastReportGroupListItem *row : qAsConst(rows_)) {
        rows_layout_->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    rows_.clear();
}

QList<FastAlertReportTypeInfoStructOut>
TLFastReportGroupList::sortFastReportGroupList(QList<FastAlertReportTypeInfoStructOut> list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const FastAlertReportTypeInfoStructOut &a, const FastAlertReportTypeInfoStructOut &b) {
                         return GroupNameLessThan(a.group_name, b.group_name);
                     });
    return list;
}

void TLFastReportGroupList::onItemChecked(bool checked)
{
    if (checked) {
        auto *chosen = qobject_cast<TLFastReportGroupListItem *>(sender());
        for (TLFastReportGroupListItem *row : qAsConst(rows_)) {
            if (row != chosen && row->IsChecked())
                row->SetChecked(false);
        }
    }
    UpdateNext();
}

void TLFastReportGroupList::UpdateNext()
{
    bool chosen = false;
    for (const TLFastReportGroupListItem *row : qAsConst(rows_))
        chosen = chosen || row->IsChecked();
    next_->SetEnabled(chosen);
}

FastAlertReportTypeInfoStructOut TLFastReportGroupList::GetCheckedReportType() const
{
    for (const TLFastReportGroupListItem *row : Rows()) {
        if (row->IsChecked())
            return row->GetReportTypeInfo();
    }
    return FastAlertReportTypeInfoStructOut();
}

QList<TLFastReportGroupListItem *> TLFastReportGroupList::Rows() const
{
    QList<TLFastReportGroupListItem *> ordered;
    for (int i = 0; i < rows_layout_->count(); ++i) {
        if (auto *row = qobject_cast<TLFastReportGroupListItem *>(rows_layout_->itemAt(i)->widget()))
            ordered << row;
    }
    return ordered;
}

void TLFastReportGroupList::onSearchingInfo(QString searched_text)
{
    no_match_->hide();
    bool any = false;
    for (TLFastReportGroupListItem *row : qAsConst(rows_)) {
        if (searched_text.isEmpty()) {
            row->show();
            row->RestoreGroupName();
        } else {
            any = row->SearchGroupName(searched_text) || any;
        }
    }
    if (!searched_text.isEmpty() && !any)
        no_match_->show();
    scroll_->verticalScrollBar()->setValue(0);
}
