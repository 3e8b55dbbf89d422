/*
 * Keeps one item per report name, found by its lower-cased name, and holds the report and unread
 * counts on that item. Reading a report updates three places: the controller, the item and,
 * through SigTipIsRead, the owner's own count. The section links for marking everything read
 * follow the sums of the items' unread counts. A type's item is removed when its last report is
 * deleted.
 */
#include "tl_message_tip_type_list.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_tip_neworopen_type_item.h"

#include <QVBoxLayout>

namespace {

constexpr int kNameWidthLimit = 400;

} // namespace

TLMessageTipTypeList::TLMessageTipTypeList(QWidget *parent)
    : TLTipTypeListBase(parent, true, 15)
{
    qRegisterMetaType<ChatTipEventViewStruct>("ChatTipEventViewStruct");
    connect(tip_link, &TLLabel::clicked, this, &TLMessageTipTypeList::onTipMarkAllRead);
    connect(bully_link, &TLLabel::clicked, this, &TLMessageTipTypeList::onBullyMarkAllRead);
}

TLMessageTipTypeList::~TLMessageTipTypeList() = default;

void TLMessageTipTypeList::AddTipReport(const GroupOpenTipList &tip)
{
    AddReport(tip, 0);
}

void TLMessageTipTypeList::AddBullyReport(const GroupOpenTipList &tip)
{
    AddReport(tip, 1);
}

// An existing item gains one report per call, and one unread if the report is unread: an unread
// report added to an item with 1 unread makes it 2. A new item is placed by the base class first
// and then gets its unread count.
void TLMessageTipTypeList::AddReport(const GroupOpenTipList &tip, int kind)
{
    if (TLMessageTipNeworopenTypeItem *item = items.value(tip.tip_name.toLower())) {
        ++item->report_count;
        item->count_label->setText(QString::number(item->report_count));
        if (!tip.tip_is_read) {
            ++item->unread_count;
            item->updateUnreadCount();
        }
        item->addTip(tip);
        return;
    }
    auto *item = new TLMessageTipNeworopenTypeItem(this);
    connect(item, &TLMessageTipNeworopenTypeItem::SigTipVeiw, this, &TLMessageTipTypeList::onTipViewInfo);
    connect(item, &TLMessageTipNeworopenTypeItem::SigTipUpdataUnread, this, &TLMessageTipTypeList::onTipUpdataUread);
    PlaceNewItem(item, tip, kind, kNameWidthLimit, items, tip_items, bully_items);
    if (!tip.tip_is_read) {
        item->unread_count = 1;
        item->updateUnreadCount();
    }
}

void TLMessageTipTypeList::SortTipItems()
{
    tip_items = RelaySection(tip_item_layout, tip_items);
}

void TLMessageTipTypeList::SortBullyItems()
{
    bully_items = RelaySection(bully_item_layout, bully_items);
}

// sender() is the item that emitted the signal; when the slot is called directly the cast gives
// null and only the item's mark is skipped. An unread report is marked and announced before the
// view opens, while a read one goes straight to the view.
void TLMessageTipTypeList::onTipViewInfo(GroupOpenTipList tag)
{
    auto *item = qobject_cast<TLMessageTipNeworopenTypeItem *>(sender());
    if (!tag.tip_is_read) {
        BllSetUnReadTipStateStructIn in;
        in.group_id = tag.group_id;
        in.tip_id = tag.tip_id;
        in.tip_state = TipReadState(tag.tip_processing_state);
        BLLController::GetInstance()->BllSetUnReadTipState(in);
        if (item)
            item->setTipRead(tag.tip_id);
        emit SigTipIsRead(static_cast<qulonglong>(tag.group_id), 1);
    }
    ChatTipEventViewStruct view = TipViewOf(tag);
    view.tip_processing_state = tag.tip_processing_state;
    emit SigTipViewInfo(view);
}

void TLMessageTipTypeList::onTipMarkAllRead()
{
    MarkAllRead(0);
}

void TLMessageTipTypeList::onBullyMarkAllRead()
{
    MarkAllRead(1);
}

void TLMessageTipTypeList::MarkAllRead(int kind)
{
    int sum = 0;
    for (TLMessageTipNeworopenTypeItem *item : qAsConst(items)) {
        if (item->section != kind)
            continue;
        // Added up before the reset below. Two items with 2 and 3 unread reports emit 5, and a
        // section with nothing unread emits 0.
        sum += item->unread_count;
        item->unread_count = 0;
        item->markAllRead();
        item->updateUnreadCount();
    }
    emit SigTipIsRead(group.group_id, sum);
}

// Sums all items afresh instead of adjusting a running total, so the links' visibility depends
// only on the current unread counts.
void TLMessageTipTypeList::onTipUpdataUread()
{
    int tips = 0;
    int bullies = 0;
    for (TLMessageTipNeworopenTypeItem *item : qAsConst(items))
        (item->section == 0 ? tips : bullies) += item->unread_count;
    tip_link->setVisible(tips > 0);
    bully_link->setVisible(bullies > 0);
}

// Searches by id because the caller gives no name. It stops at the first item that holds the
// report, and one already read sends nothing.
void TLMessageTipTypeList::MarkTipRead(qint64 tip_id)
{
    for (TLMessageTipNeworopenTypeItem *item : qAsConst(items)) {
        if (!item->reports.contains(tip_id))
            continue;
        const GroupOpenTipList record = item->reports.value(tip_id);
        if (record.tip_is_read)
            return;
        BllSetUnReadTipStateStructIn in;
        in.group_id = static_cast<qint64>(group.group_id);
        in.tip_id = tip_id;
        // A report opened outside the lists is marked read as open, whichever
        // list holds it.
        in.tip_state = 2;
        BLLController::GetInstance()->BllSetUnReadTipState(in);
        item->setTipRead(tip_id);
        emit SigTipIsRead(group.group_id, 1);
        return;
    }
}

// A name with no item is ignored.
void TLMessageTipTypeList::SetTipRead(qint64 tip_id, const QString &tip_name)
{
    if (TLMessageTipNeworopenTypeItem *item = items.value(tip_name.toLower()))
        item->setTipRead(tip_id);
}

void TLMessageTipTypeList::SetTipUnread(qint64 tip_id, const QString &tip_name)
{
    if (TLMessageTipNeworopenTypeItem *item = items.value(tip_name.toLower()))
        item->setTipUnread(tip_id);
}

void TLMessageTipTypeList::onDeleteTip(qint64 tip_id, const QString &tip_name)
{
    TL_LOG_INFO << "onDeleteTip: " << tip_id;
    const QString key = tip_name.toLower();
    TLMessageTipNeworopenTypeItem *item = items.value(key);
    if (!item)
        return;
    --item->report_count;
    item->count_label->setText(QString::number(item->report_count));
    item->removeTip(tip_id);
    if (item->report_count > 0)
        return;
    // At zero reports the item leaves the map, the layout and its section list before deletion,
    // since later loops over these would otherwise reach a dead widget. deleteLater waits for the
    // event loop, so a signal handler of the item that is still running can finish.
    items.remove(key);
    QVBoxLayout *layout = item->section == 0 ? tip_item_layout : bully_item_layout;
    layout->removeWidget(item);
    (item->section == 0 ? tip_items : bully_items).removeAll(item);
    item->deleteLater();
}

// The map and the section lists point to the same items, so all three are handed over together.
void TLMessageTipTypeList::ClearList()
{
    ClearItems(items, tip_items, bully_items);
}
