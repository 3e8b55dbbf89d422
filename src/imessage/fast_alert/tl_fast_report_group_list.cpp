/*
 * Lists groups with a radio button each, lets one be chosen and enables Next while one is.
 * SetReportType refills the page: it clears the search, drops the old rows, sorts the groups and
 * adds a row for each new group id. A row's SigChecked leads to onItemChecked, which unchecks the
 * other rows and then updates Next; the receiver of SigReprtType can read the choice with
 * GetCheckedReportType. Two containers hold the rows: rows_layout_ gives their order on the page,
 * while rows_ finds them by group id and has no order.
 */
#include "tl_fast_report_group_list.h"

#include "alert_send/tl_alert_view_parts.h"
#include "message/tl_group_name_order.h"
#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_subscribe_searching_ui.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kSearchWidth = 360;

} // namespace

TLFastReportGroupListItem::TLFastReportGroupListItem(QWidget *parent)
    : TLAlertGroupRow(parent, 0, kSearchWidth)
    , radio_(new BasicDpiAwareWidget<QRadioButton>(this))
{
    const double s = dpi_scale_;
    name_label_->SetScaledFont(PixelFont(14));
    name_label_->setMinimumHeight(ScaleRounded(30, s));
    name_label_->setFixedWidth(ScaleRounded(377, s));
    name_label_->setWordWrap(true);
    name_label_->setAlignment(Qt::AlignVCenter);
    radio_->SetScaledFont(PixelFont(14));
    radio_->setCursor(Qt::PointingHandCursor);
    radio_->setObjectName(QStringLiteral("themed_radio_button"));
    // arg() replaces both %1 marks with the one value, so the indicator stays square.
    radio_->setStyleSheet(QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
                              .arg(ScaleTruncated(14, s)));
    // The rows' radios are exclusive through the page, not through their parent.
    radio_->setAutoExclusive(false);

    // The stretches keep the radio centred vertically when a wrapped name makes the row taller.
    auto *radioColumn = new QVBoxLayout;
    radioColumn->addStretch();
    radioColumn->addWidget(radio_);
    radioColumn->addStretch();
    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(name_label_);
    line->addLayout(radioColumn);
    LayListRow(this, line, ViewLine(this, s, QStringLiteral("background: rgb(219,219,219);")), 20, s);
    SetCheck(radio_);
}

TLFastReportGroupListItem::~TLFastReportGroupListItem() = default;

void TLFastReportGroupListItem::SetReportTypeInfo(const FastAlertReportTypeInfoStructOut &tag)
{
    // Stored first, because GroupName() reads info_ and must already give the new name if the base
    // class asks for it during onSetGroupName.
    info_ = tag;
    onSetGroupName(tag.group_name);
}

// Members are initialised in the order the class declares them, so rows_layout_ must stay declared
// ahead of scroll_, whose initialiser uses it.
TLFastReportGroupList::TLFastReportGroupList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , back_(new BasicButton(tr("Back"), 2, 4, this))
    , next_(new BasicButton(tr("Next"), 0, 4, this))
    , search_(new TLSubscribeSearchingUI(this))
    , rows_layout_(new QVBoxLayout)
    , scroll_(RowsScrollArea(this, rows_layout_, QStringLiteral("background-color: white;"), 2))
    , no_match_(new BasicDpiAwareWidget<QLabel>(tr("No matching data found.")))
{
    const double s = dpi_scale_;
    next_->SetEnabled(false);
    QHBoxLayout *buttons = CentredButtons({back_, next_}, 20, s);

    search_->setContentsMargins(0, 0, ScaleRounded(20, s), 0);
    search_->SetPlaceholderText(tr("Search group"));

    no_match_->SetScaledFont(PixelFont(14));
    no_match_->setFixedHeight(ScaleRounded(35, s));
    no_match_->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    no_match_->setAlignment(Qt::AlignCenter);
    no_match_->hide();
    rows_layout_->setContentsMargins(0, 0, 0, 0);
    rows_layout_->setSpacing(0);
    rows_layout_->addWidget(no_match_);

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
        // group is a copy, so the type's name can be written into it; the chosen record then
        // carries both the group and its report type.
        group.report_type_name = type.report_type_name;
        addFastReportGroupListItem(group);
    }
    // A refill starts with no row chosen, so Next waits for a choice again.
    UpdateNext();
}

void TLFastReportGroupList::addFastReportGroupListItem(FastAlertReportTypeInfoStructOut tag)
{
    // The first record with a group id wins: ids 7, 9, 7 give two rows. A new row goes to the end
    // of the layout, so the caller must add groups in sorted order.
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
    DropRows(rows_layout_, rows_);
}

QList<FastAlertReportTypeInfoStructOut>
TLFastReportGroupList::sortFastReportGroupList(QList<FastAlertReportTypeInfoStructOut> list)
{
    // A stable sort keeps groups of equal name in the order they came in; list is a copy, so the
    // caller's stays as it was.
    std::stable_sort(list.begin(), list.end(),
                     [](const FastAlertReportTypeInfoStructOut &a, const FastAlertReportTypeInfoStructOut &b) {
                         return GroupNameLessThan(a.group_name, b.group_name);
                     });
    return list;
}

void TLFastReportGroupList::onItemChecked(bool checked)
{
    if (checked) {
        // sender() names the row only while a signal is being delivered; on a direct call it is
        // null and the loop would uncheck the chosen row too. With A checked and B clicked, B
        // arrives here with true and A is unchecked; should that emit SigChecked(false), the
        // nested call skips this loop and only updates Next.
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
    return RowsOf<TLFastReportGroupListItem>(rows_layout_);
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
            // The call stands left of ||, so it runs for each row even after a match; swapped
            // round, rows after the first match would keep the state of the previous search.
            any = row->SearchGroupName(searched_text) || any;
        }
    }
    // A list with no rows shows the label too, once there is search text.
    if (!searched_text.isEmpty() && !any)
        no_match_->show();
    scroll_->verticalScrollBar()->setValue(0);
}
