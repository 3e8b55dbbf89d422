/*
 * Gathers a group's closed reports into one item per report name, split between a Tip and a Bully
 * section. An add extends a matching item or has the base class place a new one. Opening a report
 * or changing the ticks comes back from the items as signals, which this list passes on to its
 * owner.
 */
#include "tl_message_tip_type_close_list.h"

#include "tl_log_line.h"
#include "tl_message_tip_close_type_item.h"

#include <QVBoxLayout>

namespace {

constexpr int kNameWidthLimit = 430;

} // namespace

TLMessageTipTypeCloseList::TLMessageTipTypeCloseList(QWidget *parent)
    : TLTipTypeListBase(parent, false, 15)
{
    qRegisterMetaType<ChatTipEventViewStruct>("ChatTipEventViewStruct");
}

TLMessageTipTypeCloseList::~TLMessageTipTypeCloseList() = default;

void TLMessageTipTypeCloseList::AddTipReport(const CloseTipListMemberInfo &tip)
{
    AddReport(tip, 0);
}

void TLMessageTipTypeCloseList::AddBullyReport(const CloseTipListMemberInfo &tip)
{
    AddReport(tip, 1);
}

// Names match without regard to case, so "Theft" and "theft" share an item. One map serves both
// sections, and an existing item stays in the section where it was first placed.
void TLMessageTipTypeCloseList::AddReport(const CloseTipListMemberInfo &tip, int kind)
{
    if (TLMessageTipCloseTypeItem *item = items.value(tip.tip_name.toLower())) {
        // Must precede the count, which for kind 0 is read from the size of reports.
        item->addTip(tip);
        // The Bully count follows the adds; the Tip count the distinct reports.
        item->report_count = kind == 1 ? item->report_count + 1 : item->reports.size();
        item->count_label->setText(QString::number(item->report_count));
        return;
    }
    auto *item = new TLMessageTipCloseTypeItem(this);
    connect(item, &TLMessageTipCloseTypeItem::SigTipCloseView, this, &TLMessageTipTypeCloseList::onSigTipCloseView);
    connect(item, &TLMessageTipCloseTypeItem::SigTipDeleteNumber, this, &TLMessageTipTypeCloseList::SigTipDeleteNumber);
    PlaceNewItem(item, tip, kind, kNameWidthLimit, items, tip_items, bully_items);
}

void TLMessageTipTypeCloseList::SortTipItems()
{
    tip_items = RelaySection(tip_item_layout, tip_items);
}

void TLMessageTipTypeCloseList::SortBullyItems()
{
    bully_items = RelaySection(bully_item_layout, bully_items);
}

// The map iterates by key, so the ids come grouped by lower-cased name in ascending order.
QList<qint64> TLMessageTipTypeCloseList::CheckedTipIds() const
{
    QList<qint64> ids;
    for (const TLMessageTipCloseTypeItem *item : items)
        ids += item->checked_ids;
    return ids;
}

void TLMessageTipTypeCloseList::onSigTipCloseView(CloseTipListMemberInfo tag)
{
    TL_LOG_INFO << "onSigTipCloseView";
    emit SigTipCloseView(TipViewOf(tag));
}

void TLMessageTipTypeCloseList::ClearList()
{
    ClearItems(items, tip_items, bully_items);
}
