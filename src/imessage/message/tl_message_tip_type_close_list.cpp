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

void TLMessageTipTypeCloseList::AddReport(const CloseTipListMemberInfo &tip, int kind)
{
    if (TLMessageTipCloseTypeItem *item = items.value(tip.tip_name.toLower())) {
        item->addTip(tip);
        // The Bully count follows the adds; the Tip count the distinct reports.
        item->report_count = kind == 1 ? item->report_count + 1 : item->reports.size();
        item->count_label->setText(QString::number(item->report_count));
        return;
    }
    auto *item = new TLMessageTipCloseTypeItem(this);
    connect(item, &TLMessageTipCloseTypeItem::SigTipCloseView, this, &TLMessageTipTypeCloseList::onSigTipCloseView);
    connect(item, &TLMessageTipCloseTypeItem::SigTipDeleteNumber, this, &TLMessageTipTypeCloseList::SigTipDeleteNumber);
    item->report_count = 1;
    item->count_label->setText(QStringLiteral("1"));
    const QString name = DisplayName(tip.tip_name);
    SetItemName(item, name, kNameWidthLimit);
    item->section = kind;
    item->addTip(tip);
    items.insert(name.toLower(), item);
    (kind == 0 ? tip_item_layout : bully_item_layout)->addWidget(item);
    (kind == 0 ? tip_items : bully_items).append(item);
    if (kind == 0)
        SortTipItems();
    else
        SortBullyItems();
}

void TLMessageTipTypeCloseList::SortTipItems()
{
    tip_items = RelaySection(tip_item_layout, tip_items);
}

void TLMessageTipTypeCloseList::SortBullyItems()
{
    bully_items = RelaySection(bully_item_layout, bully_items);
}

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
    ChatTipEventViewStruct view;
    view.tip_name = tag.tip_name;
    view.tip_id = tag.tip_id;
    view.send_id = tag.send_id;
    view.send_name = tag.send_name;
    view.send_time = tag.send_time;
    view.tip_url = tag.tip_url;
    view.tip_title = tag.tip_title;
    view.tip_delete_purview = tag.tip_delete_purview != 0;
    view.group_id = tag.group_id;
    view.tip_type = tag.tip_type;
    emit SigTipCloseView(view);
}

void TLMessageTipTypeCloseList::ClearList()
{
    for (TLMessageTipCloseTypeItem *item : qAsConst(items)) {
        (item->section == 0 ? tip_item_layout : bully_item_layout)->removeWidget(item);
        item->deleteLater();
    }
    items.clear();
    tip_items.clear();
    bully_items.clear();
}
