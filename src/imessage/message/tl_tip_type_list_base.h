#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_pinyin.h"
#include "tl_tip_type_item_base.h"
#include "tl_tip_view_records.h"

#include <QLabel>
#include <QList>
#include <QMap>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>


class TLLabel;

// True when a's name sorts before b's by the pinyin form of its trimmed,
// lower-cased text.
bool TipTypeItemLessThan(const TLTipTypeItemBase *a, const TLTipTypeItemBase *b);

template <typename Item>
QList<Item *> SortTipTypeItems(QList<Item *> items)
{
    std::stable_sort(items.begin(), items.end(), [](Item *a, Item *b) { return TipTypeItemLessThan(a, b); });
    return items;
}

// Lays the section's items out again in sorted order; returns that order.
template <typename Item>
QList<Item *> RelaySection(QVBoxLayout *layout, const QList<Item *> &items)
{
    for (Item *item : items)
        layout->removeWidget(item);
    const QList<Item *> sorted = SortTipTypeItems(items);
    for (Item *item : sorted)
        layout->addWidget(item);
    return sorted;
}

// The page both tip lists share: a "Bully" section above a "Tip" section,
// each a header and the report-type items in pinyin order of their names.
class TLTipTypeListBase : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    ~TLTipTypeListBase() override;

    BasicDpiAwareWidget<QLabel> *tip_header;
    BasicDpiAwareWidget<QLabel> *bully_header;
    QVBoxLayout *tip_item_layout;
    QVBoxLayout *bully_item_layout;
    MessageGroupStateInfoStruct group;

protected:
    // withLinks: the headers carry "Mark all as read" links.
    TLTipTypeListBase(QWidget *parent, bool withLinks, int headerSpacing);

    // The type's name as the group's definitions spell it.
    QString DisplayName(const QString &tipName) const;
    // Shows the name in the item's label, at most limit scaled pixels wide.
    void SetItemName(TLTipTypeItemBase *item, const QString &name, int limit) const;

    // Puts the first report of a type into its section as a new item, keyed
    // by its name in lower case, and sorts the section.
    template <typename Item, typename Record>
    void PlaceNewItem(Item *item, const Record &tip, int kind, int limit, QMap<QString, Item *> &items,
                      QList<Item *> &tips, QList<Item *> &bullies)
    {
        item->report_count = 1;
        item->count_label->setText(QStringLiteral("1"));
        const QString name = DisplayName(tip.tip_name);
        SetItemName(item, name, limit);
        item->section = kind;
        item->addTip(tip);
        items.insert(name.toLower(), item);
        QList<Item *> &section = kind == 0 ? tips : bullies;
        section.append(item);
        section = RelaySection(kind == 0 ? tip_item_layout : bully_item_layout, section);
    }

    template <typename Item>
    void ClearItems(QMap<QString, Item *> &items, QList<Item *> &tips, QList<Item *> &bullies)
    {
        for (Item *item : qAsConst(items)) {
            (item->section == 0 ? tip_item_layout : bully_item_layout)->removeWidget(item);
            item->deleteLater();
        }
        items.clear();
        tips.clear();
        bullies.clear();
    }

    TLLabel *tip_link = nullptr;
    TLLabel *bully_link = nullptr;
};

// What a list hands on when a report of it is opened.
template <typename Record>
ChatTipEventViewStruct TipViewOf(const Record &tag)
{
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
    return view;
}
