/*
 * Shows the receivers of a group e-mail or SMS as a scrolling list that a filter popup can narrow.
 * UpdateMemberFilter() marks and sorts the members, builds the filter entries and makes the whole
 * list current_; onMemberShow() then appends rows from current_ in batches. A chosen popup entry
 * hands over its key, entry_kinds_ turns the key into a kind, and the kind picks the list copied
 * to current_. The number of shown rows doubles as the read position in current_, so the rows must
 * be removed whenever current_ is replaced.
 */
#include "tl_message_email_sms_member_ui.h"

#include "tl_combox_popup.h"
#include "tl_combox_popup_item.h"
#include "tl_contact_name_less.h"
#include "tl_dropdown_box.h"
#include "tl_log_line.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kBatch = 20;

// The list the member came from: 0 can receive, 1 no address, 2 unsubscribed.
int PermissionState(const SmsOrEmailReceiversMember &member)
{
    return member.spare_code;
}

// Works on a copy, so the caller's record keeps its own spare_code values. The mark has to be set
// before the lists are joined, as nothing else tells afterwards which list a member came from.
QList<SmsOrEmailReceiversMember> Marked(QList<SmsOrEmailReceiversMember> members, int permissionState)
{
    for (SmsOrEmailReceiversMember &member : members)
        member.spare_code = permissionState;
    return members;
}

// std::sort is not stable, so members whose names compare equal may come out in any order.
void SortByName(QList<SmsOrEmailReceiversMember> &members)
{
    std::sort(members.begin(), members.end(),
              [](const SmsOrEmailReceiversMember &a, const SmsOrEmailReceiversMember &b) {
                  return ContactNameLessThan(a.name, b.name);
              });
}

QFont PixelFont(const QFont &base, int pixels, double s)
{
    QFont font = base;
    font.setPixelSize(ScaleTruncated(pixels, s));
    return font;
}

} // namespace

TLMessageEmailSmsMemberUIItem::TLMessageEmailSmsMemberUIItem(const QString &name, const QString &address,
                                                             int rowKind, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , row_kind_(rowKind)
    , name_label_(new QLabel)
{
    const double s = dpi_scale_;
    auto *header = new QPushButton;
    header->setObjectName(QStringLiteral("group_member_header"));
    header->setFlat(true);
    header->setFixedSize(ScaleTruncated(12, s), ScaleTruncated(15, s));
    header->setFocusPolicy(Qt::NoFocus);

    const QFont nameFont = PixelFont(font(), 14, s);
    name_label_->setFont(nameFont);
    // Names and addresses are shown literally, so markup characters in them are not rendered as
    // rich text.
    name_label_->setTextFormat(Qt::PlainText);
    name_label_->setText(ElideTextToWidth(name, ScaleTruncated(250, s), nameFont));
    // A row without an address gets a name label of 35, the 19 of a name plus the 16 of an
    // address, so all rows are about equally tall.
    name_label_->setFixedHeight(ScaleTruncated(rowKind == 3 ? 35 : 19, s));
    name_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetRichTextToolTip(name_label_, name);
    if (rowKind == 3 || rowKind == 4)
        name_label_->setStyleSheet(QStringLiteral("color: gray;"));

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(name_label_);
    // For other kinds no label is made and AddressLabel() stays null.
    if (rowKind == 2 || rowKind == 4) {
        address_label_ = new QLabel;
        const QFont addressFont = PixelFont(font(), 12, s);
        address_label_->setFont(addressFont);
        address_label_->setTextFormat(Qt::PlainText);
        address_label_->setText(ElideTextToWidth(address, ScaleTruncated(230, s), addressFont));
        address_label_->setFixedHeight(ScaleTruncated(16, s));
        address_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        address_label_->setStyleSheet(rowKind == 2 ? QStringLiteral("color: rgb(84,84,84)") : QStringLiteral("color: gray;"));
        SetRichTextToolTip(address_label_, address);
        column->addWidget(address_label_);
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(ScaleTruncated(5, s));
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(header);
    row->addLayout(column);

    auto *line = new QWidget;
    line->setFixedHeight(ScaleTruncated(1, s));
    line->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    // The labels, the button and the line were created without a parent; adding them to the layout
    // of this widget makes it their owner.
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(ScaleTruncated(5, s));
    layout->addLayout(row);
    layout->addSpacing(ScaleTruncated(5, s));
    layout->addWidget(line);
}

TLMessageEmailSmsMemberUIItem::~TLMessageEmailSmsMemberUIItem() = default;

TLMessageEmailSmsMemberUI::TLMessageEmailSmsMemberUI(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , filter_box_(new TLCustomizeDropdownBox(this, 2))
    , scroll_area_(new QScrollArea(this))
    , rows_layout_(new BasicDpiAwareLayout<QVBoxLayout>)
{
    const double s = dpi_scale_;
    auto *filterLabel = new QLabel(tr("Filter By: "));
    filterLabel->setFixedSize(ScaleTruncated(70, s), ScaleTruncated(30, s));
    filterLabel->setFont(PixelFont(font(), 14, s));
    filterLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    filter_box_->setFixedHeight(ScaleTruncated(30, s));
    filter_box_->SetPlaceholderState(false);
    auto *filterRow = new QHBoxLayout;
    filterRow->setSpacing(0);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter_box_);

    auto *line = new QWidget;
    line->setFixedHeight(ScaleTruncated(1, s));
    line->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));

    auto *content = new QWidget;
    content->setStyleSheet(QStringLiteral("background-color: white;"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    rows_layout_->setSpacing(0);
    rows_layout_->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(rows_layout_);
    // The stretch takes up the spare height below a short list. Rows go into the nested
    // rows_layout_, so later batches still land above it.
    contentLayout->addStretch();
    scroll_area_->setWidgetResizable(true);
    scroll_area_->setStyleSheet(QStringLiteral("border: none;"));
    scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_area_->setWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(filterRow);
    layout->addSpacing(ScaleTruncated(5, s));
    layout->addWidget(line);
    layout->addWidget(scroll_area_);

    connect(filter_box_, &TLCustomizeDropdownBox::SigClicked, this, &TLMessageEmailSmsMemberUI::onFilterSigClicked);
    connect(scroll_area_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TLMessageEmailSmsMemberUI::onVerticalValueChanged);
}

TLMessageEmailSmsMemberUI::~TLMessageEmailSmsMemberUI() = default;

void TLMessageEmailSmsMemberUI::SetMemberMode(int mode)
{
    mode_ = mode;
}

// Deletion waits for the event loop, so each row is taken out of the layout and hidden first to
// vanish at once. Clearing the list also sets the read position of onMemberShow() back to 0.
void TLMessageEmailSmsMemberUI::RemoveShownRows()
{
    for (TLMessageEmailSmsMemberUIItem *row : shown_rows_) {
        rows_layout_->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    shown_rows_.clear();
}

void TLMessageEmailSmsMemberUI::UpdateMemberFilter(const BllSmsOrEmailReceiversMemberStructOut &record, int type)
{
    RemoveShownRows();
    current_.clear();
    entry_kinds_.clear();
    entry_count_ = 0;
    filter_box_->SetText(QString());
    // The old popup holds entries with the previous counts. With popup_ null, onAddBoxItem()
    // builds a new one for this record.
    if (popup_) {
        popup_->close();
        popup_->hide();
        popup_->deleteLater();
        popup_ = nullptr;
    }
    with_permission_ = Marked(record.has_permission, 0);
    without_permission_ = Marked(record.no_permission, 1);
    unsubscribed_ = Marked(record.unsubscrib, 2);
    const int total = with_permission_.size() + without_permission_.size() + unsubscribed_.size();
    const QString totalText = QString::number(total);
    const bool email = mode_ == 1;
    QList<QPair<QString, int>> entries;
    // The second value of each entry is a kind as understood by ListOfKind(). With 3 members who
    // can receive and 2 without an address, type 1 gives a total of 5 under kind 1, 3 under kind 2
    // and 2 under kind 3. Any other type than 1 or 2 adds no entries, yet the members are still
    // listed.
    if (type == 1) {
        entries << qMakePair(tr("All Group Users(%1)").arg(totalText), 1)
                << qMakePair((email ? tr("Can Receive Email(%1)") : tr("Can Receive SMS(%1)")).arg(with_permission_.size()), 2)
                << qMakePair((email ? tr("No Email Address(%1)") : tr("No Phone Number(%1)")).arg(without_permission_.size()), 3);
    } else if (type == 2) {
        entries << qMakePair((email ? tr("All Email Members(%1)") : tr("All SMS Members(%1)")).arg(totalText), 1)
                << qMakePair((email ? tr("Can Receive Email(%1)") : tr("Can Receive SMS(%1)")).arg(with_permission_.size()), 2)
                << qMakePair((email ? tr("Unsubscribed Mail Service(%1)") : tr("Unsubscribed SMS Service(%1)"))
                                 .arg(unsubscribed_.size()),
                             4);
    }
    // Keys count up from 0 in display order, while kinds may skip a number: for type 2 the keys 0,
    // 1 and 2 stand for kinds 1, 2 and 4. That is why a key is looked up rather than calculated
    // into a kind.
    for (const auto &entry : entries) {
        entry_kinds_.insert(entry_count_, entry.second);
        onAddBoxItem(entry.first, entry_count_++);
    }
    all_members_ = with_permission_ + without_permission_ + unsubscribed_;
    // The joined list needs its own sort, since three sorted lists in a row are not one sorted
    // list. Sorting comes before the copy to current_, which would otherwise keep the unsorted
    // order.
    for (QList<SmsOrEmailReceiversMember> *list : {&all_members_, &with_permission_, &without_permission_, &unsubscribed_})
        SortByName(*list);
    if (!entries.isEmpty())
        filter_box_->SetText(entries.first().first);
    current_kind_ = 1;
    current_ = all_members_;
    onMemberShow();
}

const QList<SmsOrEmailReceiversMember> &TLMessageEmailSmsMemberUI::ListOfKind(int kind) const
{
    switch (kind) {
    case 2:
        return with_permission_;
    case 3:
        return without_permission_;
    case 4:
        return unsubscribed_;
    // Kind 1 and any unknown kind give the whole list.
    default:
        return all_members_;
    }
}

// Appends the next batch after the rows already shown. With 45 members, successive calls cover
// indexes 0 to 19, 20 to 39 and 40 to 44; a further call finds first equal to end and adds
// nothing.
void TLMessageEmailSmsMemberUI::onMemberShow()
{
    const int first = shown_rows_.size();
    const int end = std::min(first + kBatch, static_cast<int>(current_.size()));
    for (int index = first; index < end; ++index) {
        const SmsOrEmailReceiversMember &member = current_.at(index);
        const QString address = mode_ == 1 ? member.email : member.phone;
        // The marks 0, 1 and 2 become the row kinds 2, 3 and 4, so an unsubscribed member, marked
        // 2, gets row kind 4.
        auto *row = new TLMessageEmailSmsMemberUIItem(member.name, address, PermissionState(member) + 2, this);
        rows_layout_->addWidget(row);
        shown_rows_ << row;
    }
}

void TLMessageEmailSmsMemberUI::onVerticalValueChanged(int value)
{
    // More rows are added only at the very bottom; they raise the maximum, so the user has to
    // scroll on to get the next batch.
    if (value == scroll_area_->verticalScrollBar()->maximum())
        onMemberShow();
}

// Creates the popup with the first entry, so it exists only after a fill that had entries.
void TLMessageEmailSmsMemberUI::onAddBoxItem(QString info, int key)
{
    if (!popup_) {
        popup_ = new TLBasicComboxPopup(this);
        connect(popup_, &TLBasicComboxPopup::SigFocusOutEvent, this, &TLMessageEmailSmsMemberUI::closeComboxPopup);
    }
    auto *item = new TLBasicComboxPopupItem(this);
    connect(item, &TLBasicComboxPopupItem::SigPopupItem, this, &TLMessageEmailSmsMemberUI::onPopupItemSig);
    item->SetText(info);
    item->SetValue(key);
    popup_->RowLayout()->addWidget(item);
}

void TLMessageEmailSmsMemberUI::onFilterSigClicked()
{
    if (!popup_)
        return;
    const double s = dpi_scale_;
    // Each entry counts for 30 and the frame for 10, so three entries give a height of 100 before
    // scaling.
    popup_->setFixedSize(filter_box_->width(), ScaleTruncated(entry_count_ * 30 + 10, s));
    // The position is worked out in screen coordinates, 3 scaled pixels below the filter box.
    popup_->move(filter_box_->mapToGlobal(QPoint(0, 0)) + QPoint(0, filter_box_->height() + ScaleTruncated(3, s)));
    popup_->showNormal();
    popup_->activateWindow();
    popup_->setFocus(Qt::OtherFocusReason);
}

void TLMessageEmailSmsMemberUI::onPopupItemSig()
{
    // sender() is set only while a signal is being delivered, so a plain call to this slot does
    // nothing.
    auto *item = qobject_cast<TLBasicComboxPopupItem *>(sender());
    if (!item)
        return;
    filter_box_->SetText(item->GetText());
    if (popup_) {
        // The popup is closed but not deleted, so the item can still be asked for its value below.
        popup_->close();
        popup_->ClearMouseInside();
    }
    onFilterCurrentIndexChanged(item->GetValue());
}

// Dismisses the popup and leaves the chosen filter as it was.
void TLMessageEmailSmsMemberUI::closeComboxPopup()
{
    if (!popup_)
        return;
    popup_->close();
    popup_->hide();
}

void TLMessageEmailSmsMemberUI::onFilterCurrentIndexChanged(int key)
{
    TL_LOG_INFO << "filter entry" << key;
    // An unknown key leaves the current list and its rows untouched.
    if (!entry_kinds_.contains(key))
        return;
    // This has to come before onMemberShow(): with 20 old rows still counted, the new list would
    // start at its index 20.
    RemoveShownRows();
    current_kind_ = entry_kinds_.value(key);
    current_ = ListOfKind(current_kind_);
    onMemberShow();
    // The new list opens at its top instead of at the scroll offset of the old one.
    scroll_area_->verticalScrollBar()->setValue(0);
}
