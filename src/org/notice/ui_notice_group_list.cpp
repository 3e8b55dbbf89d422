/*
 * Keeps the notice-group rows in a scrolling column whose layout is the only record of which rows
 * exist and in what order. Requests come in as queued signals, and the private slots change the
 * layout and wire each new row's mouse signals to the list's own. A pointer passed in a request
 * must stay valid until the event loop delivers it. The selection is a bare pointer into the same
 * rows, so it is cleared before rows are deleted.
 */
#include "ui_notice_group_list.h"

#include "tl_log_line.h"
#include "tl_layout_widgets.h"
#include "tl_pinyin.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

UINoticeGroupList::UINoticeGroupList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , scrollArea(new QScrollArea(this))
    , column(new QWidget)
    , columnLayout(new QVBoxLayout(column))
{
    column->setStyleSheet(QStringLiteral("background-color: white;"));
    columnLayout->setSpacing(0);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    // Top alignment keeps a few rows packed together instead of spread over the height of the
    // column.
    columnLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    scrollArea->setStyleSheet(QStringLiteral("border: none;"));
    scrollArea->setContentsMargins(0, 0, 0, 0);
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->verticalScrollBar()->setSingleStep(50);
    scrollArea->setWidget(column);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);

    connect(this, &UINoticeGroupList::AppendGroupItem, this, &UINoticeGroupList::onAppendGroupItem, Qt::QueuedConnection);
    connect(this, &UINoticeGroupList::InsertGroupItem, this, &UINoticeGroupList::onInsertGroupItem, Qt::QueuedConnection);
    connect(this, &UINoticeGroupList::CopyAndAppendGroupItem, this, &UINoticeGroupList::onCopyAndAppendGroupItem,
            Qt::QueuedConnection);
    connect(this, &UINoticeGroupList::ClearAllGroupItem, this, &UINoticeGroupList::onClearAllGroupItem,
            Qt::QueuedConnection);
    connect(this, &UINoticeGroupList::DeleteGroupItem, this, &UINoticeGroupList::onDeleteGroupItem, Qt::QueuedConnection);
    connect(this, &UINoticeGroupList::HighlightStringInAllGroupsName, this,
            &UINoticeGroupList::onHighlightStringInAllGroupsName, Qt::QueuedConnection);
    connect(this, &UINoticeGroupList::SortItemsList, this, &UINoticeGroupList::onSortItemList, Qt::QueuedConnection);
    connect(this, &UINoticeGroupList::SetTopmostItem, this, &UINoticeGroupList::onSetTopmostItem, Qt::QueuedConnection);
}

UINoticeGroupList::~UINoticeGroupList() = default;

// Searches the layout one row at a time, so a row whose append request is still queued is not
// found yet.
UINoticeGroupItem *UINoticeGroupList::FindItem(qint64 group_id) const
{
    for (UINoticeGroupItem *item : AllItems()) {
        if (item->Info().group_id == group_id)
            return item;
    }
    return nullptr;
}

// The list is a snapshot, which lets callers remove or move rows while they loop over it.
QList<UINoticeGroupItem *> UINoticeGroupList::AllItems() const
{
    return WidgetsInLayout<UINoticeGroupItem>(columnLayout);
}

void UINoticeGroupList::onAppendGroupItem(UINoticeGroupItem *item)
{
    onInsertGroupItem(-1, item);
}

void UINoticeGroupList::onInsertGroupItem(int index, UINoticeGroupItem *item)
{
    if (!item)
        return;
    // A negative index appends. The layout gives the row to the column as its parent, which then
    // owns it.
    columnLayout->insertWidget(index, item);
    // Connected before onItemPressed, so a directly connected handler of OnItemClicked still sees
    // the previous row in SelectedItem(). Insert a row only once, as a second pass would double
    // these connections.
    connect(item, &UINoticeGroupItem::OnMousePressed, this, &UINoticeGroupList::OnItemClicked);
    connect(item, &UINoticeGroupItem::OnMousePressed, this, &UINoticeGroupList::onItemPressed);
    connect(item, &UINoticeGroupItem::OnMouseRightClicked, this, &UINoticeGroupList::OnItemRightClicked);
    connect(item, &UINoticeGroupItem::OnMouseDoubleClicked, this, &UINoticeGroupList::OnItemDoubleClicked);
}

void UINoticeGroupList::onCopyAndAppendGroupItem(UINoticeGroupItem *item)
{
    // The copy enters the column at once, but its name and time fill in only when its own queued
    // signals arrive.
    if (item)
        onAppendGroupItem(item->Clone());
}

void UINoticeGroupList::onClearAllGroupItem()
{
    // Cleared first because onItemPressed emits on this pointer, which would otherwise dangle
    // after the deletes.
    selectedItem = nullptr;
    for (UINoticeGroupItem *item : AllItems()) {
        columnLayout->removeWidget(item);
        delete item;
    }
}

void UINoticeGroupList::onDeleteGroupItem(quint64 group_id)
{
    selectedItem = nullptr;
    // The request carries the id unsigned and the rows hold it signed; the cast restores the same
    // 64 bits. Only the first row with the id goes.
    if (UINoticeGroupItem *item = FindItem(static_cast<qint64>(group_id))) {
        TL_LOG_INFO << "remove group item:" << group_id;
        columnLayout->removeWidget(item);
        delete item;
    }
}

void UINoticeGroupList::onHighlightStringInAllGroupsName(QString text)
{
    // An empty text leaves the names as they are; a highlight is removed by setting the row's name
    // again.
    if (text.isEmpty())
        return;
    for (UINoticeGroupItem *item : AllItems())
        emit item->HighlightStringInGroupName(text);
}

// Compares the codes stored in the rows, so emit GenerateSortOrderCode on them before
// SortItemsList; queued delivery keeps that order. Rows with equal codes may end up either way
// round, as the sort is not stable.
void UINoticeGroupList::onSortItemList()
{
    QList<UINoticeGroupItem *> items = AllItems();
    std::sort(items.begin(), items.end(), [](const UINoticeGroupItem *a, const UINoticeGroupItem *b) {
        return ToPinyin(a->SortOrderCode()) < ToPinyin(b->SortOrderCode());
    });
    for (UINoticeGroupItem *item : qAsConst(items)) {
        TL_LOG_DEBUG << item->SortOrderCode();
        // Moving each row to the end in sorted order leaves the whole column sorted: B C A becomes
        // B C A, then C A B, then A B C. The rows keep their parent and connections.
        columnLayout->removeWidget(item);
        columnLayout->addWidget(item);
    }
}

void UINoticeGroupList::onSetTopmostItem(UINoticeGroupItem *item)
{
    // A row outside the column is ignored. The top place lasts until the next sort, which goes by
    // the codes alone.
    if (!item || columnLayout->indexOf(item) < 0)
        return;
    columnLayout->removeWidget(item);
    columnLayout->insertWidget(0, item);
}

// The item must not be null. The pointer changes at once, while both rows change colour later
// through their queued signals; pressing the selected row again just selects it once more.
void UINoticeGroupList::onItemPressed(UINoticeGroupItem *item, UINoticeGroupItem::NoticeGroupItemInfo)
{
    if (selectedItem && selectedItem != item)
        emit selectedItem->SetItemSelected(false);
    emit item->SetItemSelected(true);
    selectedItem = item;
}
