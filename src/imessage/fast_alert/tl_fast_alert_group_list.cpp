/*
 * Lets the user choose the receiving groups of one alert from a long list whose row widgets are
 * made only on demand. Each group's check lives in one of two places: in its Group entry until its
 * row exists, and in the row's check box from then on, which is why reads and writes go through
 * IsChecked and SetChecked. SetGroupList fills the entries and resets the row view, which calls
 * back into MakeRow with a place in groups_. Changes of a check end in UpdataTitle, which brings
 * the count, "Select All" and Next into line. The owner of the page hears only of Next and Back
 * and fetches the choice with GetSelectedGroups.
 */
#include "tl_fast_alert_group_list.h"

#include "alert_send/tl_alert_group_row_name.h"
#include "alert_send/tl_alert_select_group.h"
#include "alert_send/tl_alert_view_parts.h"
#include "message/tl_group_name_order.h"
#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_rows_in_view.h"
#include "tl_stay_on_top_with.h"
#include "tl_subscribe_searching_ui.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kDisplayWidth = 355;
constexpr int kSearchWidth = 360;

const QColor kSeparatorColour(219, 219, 219);
const QString kSeparatorStyle = QStringLiteral("background: rgb(219,219,219);");

// Style sheet pixels are not scaled for the screen, so the size is worked out here: 14 at a scale
// of 1.5 gives 21px. The one size argument fills both places marked %2, keeping the indicator
// square.
QString IndicatorStyle(const QString &objectName, double scale)
{
    return QStringLiteral("QCheckBox#%1::indicator { width: %2px; height: %2px; }")
        .arg(objectName)
        .arg(ScaleTruncated(14, scale));
}

// The style sheet finds the row widgets by these object names, so the constructors must set the
// same constants; a widget under another name would lose its look.
const QString kRowCheckName = QStringLiteral("common_check_box_disabled");
const QString kRowNameName = QStringLiteral("fast_alert_group_name");
const QString kRowsName = QStringLiteral("fast_alert_group_rows");

// The rows' look, given once to the list they are in: a style sheet on each
// of a thousand rows' widgets would be parsed and applied a thousand times.
QString RowsStyle(double scale)
{
    return QStringLiteral("#%1, #%2 { background-color: white; } #%3 { color: #545454; } ")
               .arg(kRowsName, kRowCheckName, kRowNameName) +
           IndicatorStyle(kRowCheckName, scale);
}

} // namespace

TLFastAlertGroupListItem::TLFastAlertGroupListItem(QWidget *parent)
    : TLAlertGroupRow(parent, kDisplayWidth, kSearchWidth)
    , check_box_(new BasicDpiAwareWidget<QCheckBox>(this))
{
    name_label_->SetScaledFont(PixelFont(14));
    name_label_->setFixedHeight(ScaleRounded(35, dpi_scale_));
    name_label_->setFixedWidth(ScaleRounded(368, dpi_scale_));
    name_label_->setAlignment(Qt::AlignVCenter);
    name_label_->setObjectName(kRowNameName);
    check_box_->setCursor(Qt::PointingHandCursor);
    check_box_->setFixedWidth(ScaleRounded(20, dpi_scale_));
    check_box_->setObjectName(kRowCheckName);
    // Hands the box to the base row, from which IsChecked, SetChecked and SigChecked come.
    SetCheck(check_box_);
    // Needs the fixed sizes set above, as it is summed from them. At scale 1 the width is 368 + 20
    // + 20 = 408, and the height 5 + 35 + 5 + 1 = 46 as long as the check box is no taller than
    // the name.
    setMinimumSize(name_label_->minimumWidth() + check_box_->minimumWidth() + RightMargin(),
                   LineTop() + LineHeight() + LineTop() + SeparatorHeight());
}

TLFastAlertGroupListItem::~TLFastAlertGroupListItem() = default;

// The row places its name, check box and separator itself: a thousand rows
// each with layouts of their own would measure every name's text again
// whenever the list is laid out.
QSize TLFastAlertGroupListItem::sizeHint() const
{
    // The size fixed in the constructor is also the hint, so no text is measured when a layout
    // asks for it.
    return minimumSize();
}

QSize TLFastAlertGroupListItem::minimumSizeHint() const
{
    return minimumSize();
}

void TLFastAlertGroupListItem::resizeEvent(QResizeEvent *event)
{
    TLAlertGroupRow::resizeEvent(event);
    // The name at the left, the check box at the right margin, centred on
    // the name's line (at the height it asks for). Placed, not only moved:
    // a child never placed is sized to its hint (its text measured) when shown.
    const QSize nameSize = name_label_->minimumSize();
    name_label_->setGeometry(QRect(QPoint(0, LineTop() + (LineHeight() - nameSize.height()) / 2), nameSize));
    const int boxHeight = check_box_->sizeHint().height();
    const int boxWidth = check_box_->minimumWidth();
    // At scale 1 in a row 408 wide, the box starts at 408 - 20 - 20 = 368, just where the name
    // ends. A box 14 high on a line of 35 gets y = 5 + 21 / 2 = 15, by integer division.
    check_box_->setGeometry(width() - RightMargin() - boxWidth, LineTop() + (LineHeight() - boxHeight) / 2, boxWidth,
                            boxHeight);
}

void TLFastAlertGroupListItem::paintEvent(QPaintEvent *event)
{
    // The base paints first, so that the separator lies on top and only one painter is active on
    // the row at a time. The line is drawn rather than being one more child widget per row.
    TLAlertGroupRow::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(SeparatorRect(), kSeparatorColour);
}

int TLFastAlertGroupListItem::LineTop() const
{
    return ScaleRounded(5, dpi_scale_);
}

int TLFastAlertGroupListItem::LineHeight() const
{
    // The taller of the two sets the line, so neither is cut off when the style gives the check
    // box a larger hint.
    return qMax(name_label_->minimumHeight(), check_box_->sizeHint().height());
}

int TLFastAlertGroupListItem::RightMargin() const
{
    return ScaleRounded(20, dpi_scale_);
}

int TLFastAlertGroupListItem::SeparatorHeight() const
{
    return ScaleRounded(1, dpi_scale_);
}

QRect TLFastAlertGroupListItem::SeparatorRect() const
{
    // Lies on the row's bottom edge and stops short of the right margin: a row of 408 by 46 at
    // scale 1 gets a line at y = 45, 388 wide and 1 high.
    return QRect(0, height() - SeparatorHeight(), width() - RightMargin(), SeparatorHeight());
}

// The members are initialised in the order the class declares them, and some need earlier ones:
// select_all_ its row, scroll_ the rows layout, rows_view_ the scroll area. Keep that order when
// adding or moving a member.
TLFastAlertGroupList::TLFastAlertGroupList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , rows_layout_(new QVBoxLayout)
    , search_(new TLSubscribeSearchingUI(this))
    , select_all_row_(new QWidget(this))
    , select_all_(new BasicDpiAwareWidget<QCheckBox>(select_all_row_))
    , count_label_(new TLLabel(this))
    , no_match_(new BasicDpiAwareWidget<QLabel>(tr("No matching data found.")))
    , scroll_(RowsScrollArea(this, rows_layout_, QString(), 0))
    , rows_view_(new TLRowsInView(scroll_, [this](int index, QWidget *parent) { return MakeRow(index, parent); }))
    , back_(new BasicButton(tr("Back"), 2, 4, this))
    , next_(new BasicButton(tr("Next"), 0, 4, this))
{
    const double s = dpi_scale_;
    // Named before it is styled: the white is the list's and its check
    // boxes' own, not restyled on every widget of every row.
    scroll_->widget()->setObjectName(kRowsName);
    scroll_->widget()->setStyleSheet(RowsStyle(s));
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
    selectAllColumn->addWidget(ViewLine(select_all_row_, s, kSeparatorStyle));

    no_match_->SetScaledFont(PixelFont(14));
    no_match_->setFixedHeight(ScaleRounded(35, s));
    no_match_->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    no_match_->setAlignment(Qt::AlignCenter);
    no_match_->hide();
    rows_layout_->setContentsMargins(0, 0, 0, 0);
    rows_layout_->setSpacing(0);
    // The notice shares the scrolled column with the rows and sits above them, so it takes their
    // place when a search hides them all.
    rows_layout_->addWidget(no_match_);
    rows_layout_->addWidget(rows_view_);

    QHBoxLayout *buttons = CentredButtons({back_, next_}, 20, s);

    auto *column = new QVBoxLayout(this);
    // The right margin is 0 so that the scroll area reaches the page's edge; the search box, the
    // separator, the "Select All" line and the rows each keep their own 20 px instead.
    column->setContentsMargins(ScaleRounded(20, s), ScaleRounded(1, s), 0, ScaleRounded(10, s));
    column->setSpacing(0);
    column->addWidget(search_);
    column->addLayout(alertToLine);
    auto *alertToSeparator = new QHBoxLayout;
    alertToSeparator->setContentsMargins(0, 0, ScaleRounded(20, s), 0);
    alertToSeparator->addWidget(ViewLine(this, s, kSeparatorStyle));
    column->addLayout(alertToSeparator);
    column->addWidget(select_all_row_);
    column->addWidget(scroll_);
    column->addSpacing(ScaleRounded(10, s));
    column->addLayout(buttons);

    // Next stays off until UpdataTitle finds a checked group.
    next_->SetEnabled(false);
    connect(back_, &QPushButton::clicked, this, &TLFastAlertGroupList::SigBackFastAlertFrame);
    // Connected to clicked, not toggled: UpdataTitle sets this box from code, and setChecked emits
    // toggled but not clicked. With toggled, unchecking one group would clear "Select All" and
    // through it every other group.
    connect(select_all_, &QCheckBox::clicked, this, &TLFastAlertGroupList::onRadioChecked);
    connect(next_, &QPushButton::clicked, this, &TLFastAlertGroupList::onSendAlert);
    connect(search_, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLFastAlertGroupList::onSearchingInfo);
    connect(count_label_, &TLLabel::clicked, this, &TLFastAlertGroupList::onShowSelectGroup);
}

TLFastAlertGroupList::~TLFastAlertGroupList() = default;

void TLFastAlertGroupList::SetGroupList(const FastAlertListStructOut &type)
{
    search_->onSearchingEditClear();
    setCursor(Qt::WaitCursor);
    QList<FastAlertGroupInfoStructOut> groups = type.alert_group_list;
    // Sorts a copy, leaving the caller's type as it was; groups of equal name keep the order they
    // came in.
    StableSortByGroupName(groups, [](const FastAlertGroupInfoStructOut &group) { return group.group_name; });
    groups_.clear();
    index_.clear();
    for (const FastAlertGroupInfoStructOut &group : qAsConst(groups)) {
        // The first entry of an id in sorted order wins. Ids 5, 8, 5 leave two groups, with 5 at
        // place 0 and 8 at place 1; the place is read before the append, while the size still
        // equals the next free index.
        if (index_.contains(group.group_id))
            continue;
        index_.insert(group.group_id, groups_.size());
        groups_.append(Group{group, false});
    }
    // Both the groups and the cleared search text must be in place before the reset, since MakeRow
    // reads them for each row it builds.
    searched_text_.clear();
    rows_view_->Reset(groups_.size());
    setCursor(Qt::ArrowCursor);
    UpdataTitle();
}

QList<FastAlertGroupInfoStructOut> TLFastAlertGroupList::GetSelectedGroups() const
{
    QList<FastAlertGroupInfoStructOut> selected;
    // Iterating the hash gives its values, the places in groups_, in hash order; a caller that
    // needs an order has to sort.
    for (const int index : index_) {
        if (IsChecked(index))
            selected << groups_.at(index).info;
    }
    return selected;
}

// Ids that are not on the page are passed over, and groups already checked are left alone.
void TLFastAlertGroupList::SetCheckedGroups(const QList<qint64> &group_ids)
{
    for (int i = 0; i < groups_.size(); ++i) {
        if (!IsChecked(i) && group_ids.contains(groups_.at(i).info.group_id))
            SetChecked(i, true);
    }
    UpdataTitle();
}

QList<TLFastAlertGroupListItem *> TLFastAlertGroupList::Rows() const
{
    QList<TLFastAlertGroupListItem *> rows;
    // Row() builds what is missing, so this call creates a widget for every group and gives up the
    // saving of rows made on demand.
    for (int i = 0; i < groups_.size(); ++i)
        rows << static_cast<TLFastAlertGroupListItem *>(rows_view_->Row(i));
    return rows;
}

TLFastAlertGroupListItem *TLFastAlertGroupList::Row(qint64 group_id) const
{
    const auto found = index_.constFind(group_id);
    // An unknown id gives null. The cast holds because the row view gets its rows from MakeRow
    // alone, which builds this type.
    return found == index_.cend() ? nullptr : static_cast<TLFastAlertGroupListItem *>(rows_view_->Row(*found));
}

TLFastAlertGroupListItem *TLFastAlertGroupList::MakeRow(int index, QWidget *parent)
{
    const Group &group = groups_.at(index);
    auto *row = new TLFastAlertGroupListItem(parent);
    connect(row, &TLFastAlertGroupListItem::SigChecked, this, &TLFastAlertGroupList::onChecked);
    // The group comes first: the row's GroupName() reads from it.
    row->SetGroupInfo(group.info);
    row->onSetGroupName(group.info.group_name);
    // Here the check passes from the entry to the row. The entry's flag is not updated afterwards.
    row->SetChecked(group.checked);
    // onSearchingInfo reaches only the rows that exist at that moment, so a row made while a
    // search is active applies the text itself.
    if (!searched_text_.isEmpty())
        row->SearchGroupName(searched_text_);
    return row;
}

TLFastAlertGroupListItem *TLFastAlertGroupList::MadeRow(int index) const
{
    return static_cast<TLFastAlertGroupListItem *>(rows_view_->MadeRow(index));
}

// Asks the row first, because the entry's flag is out of date once a row exists: a click changes
// only the check box. Reading groups_ directly could report the old state. Looking through MadeRow
// builds no row.
bool TLFastAlertGroupList::IsChecked(int index) const
{
    const TLFastAlertGroupListItem *row = MadeRow(index);
    return row ? row->IsChecked() : groups_.at(index).checked;
}

// Writes to the same place IsChecked reads from, so the two must change together.
void TLFastAlertGroupList::SetChecked(int index, bool checked)
{
    if (TLFastAlertGroupListItem *row = MadeRow(index))
        row->SetChecked(checked);
    else
        groups_[index].checked = checked;
}

void TLFastAlertGroupList::onSendAlert()
{
    emit SigAlertSend();
}

// Covers groups without a row too, by setting their flags, so no widgets are made for them.
void TLFastAlertGroupList::onRadioChecked(bool on)
{
    for (int i = 0; i < groups_.size(); ++i)
        SetChecked(i, on);
    UpdataTitle();
}

void TLFastAlertGroupList::onChecked(bool)
{
    UpdataTitle();
}

// Recounts everything instead of keeping a running number. With 2 of 3 groups checked the label
// reads "2 selected groups", "Select All" is off and Next is on; with none checked the label is
// hidden and Next is off.
void TLFastAlertGroupList::UpdataTitle()
{
    const int n = groups_.size();
    int k = 0;
    for (int i = 0; i < n; ++i)
        k += IsChecked(i) ? 1 : 0;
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
    // Kept for the rows made later, during scrolling or by SetShown, which take it up in MakeRow.
    searched_text_ = searched_text;
    QVector<bool> shown(groups_.size(), true);
    if (searched_text.isEmpty()) {
        for (int i = 0; i < groups_.size(); ++i) {
            if (TLFastAlertGroupListItem *row = MadeRow(i))
                row->RestoreGroupName();
        }
    } else {
        bool any = false;
        for (int i = 0; i < groups_.size(); ++i) {
            TLFastAlertGroupListItem *row = MadeRow(i);
            // An existing row searches its own name and reports the match; for a group without a
            // row the name alone is tested, so searching builds no widgets.
            shown[i] = row ? row->SearchGroupName(searched_text)
                           : GroupRowMatches(groups_.at(i).info.group_name, searched_text);
            any = shown.at(i) || any;
        }
        no_match_->setVisible(!any);
    }
    // One flag per group, by its place in groups_; an empty search leaves them all true and brings
    // the whole list back.
    rows_view_->SetShown(shown);
    // "Select All" acts on every group, including those the search hides, so it is offered only
    // while no search is active.
    select_all_row_->setVisible(searched_text.isEmpty());
    scroll_->verticalScrollBar()->setValue(0);
}

void TLFastAlertGroupList::onShowSelectGroup()
{
    auto *window = new TLAlertSelectGroup(this);
    StayOnTopWith(window, this);
    window->showNormal();
    QList<QString> names;
    for (const int index : index_) {
        if (IsChecked(index))
            names << groups_.at(index).info.group_name;
    }
    // The names were gathered in hash order, so they are sorted before they are shown.
    window->SetGroupNames(selectGroupListSort(names));
}

// Works on its own copy of the list and returns it; equal names keep their relative order.
QList<QString> TLFastAlertGroupList::selectGroupListSort(QList<QString> list)
{
    std::stable_sort(list.begin(), list.end(), GroupNameLessThan);
    return list;
}
