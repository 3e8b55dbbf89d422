#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_pinyin.h"
#include "tl_tip_type_item_base.h"

#include <QLabel>
#include <QList>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>


class TLLabel;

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

    TLLabel *tip_link = nullptr;
    TLLabel *bully_link = nullptr;
};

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
