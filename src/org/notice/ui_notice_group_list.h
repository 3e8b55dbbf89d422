#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "ui_notice_group_item.h"

#include <QList>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

// The scrolling column of notice-group rows: sorting by the rows' codes,
// moving a row to the top, and selection. Changes are requested through its
// signals, which it receives queued.
class UINoticeGroupList : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UINoticeGroupList(QWidget *parent = nullptr);
    ~UINoticeGroupList() override;

    // The first row of the group among all rows, or none.
    UINoticeGroupItem *FindItem(qint64 group_id) const;
    // Every row, in the column's order.
    QList<UINoticeGroupItem *> AllItems() const;
    UINoticeGroupItem *SelectedItem() const { return selectedItem; }

signals:
    void AppendGroupItem(UINoticeGroupItem *item);
    void InsertGroupItem(int index, UINoticeGroupItem *item);
    void CopyAndAppendGroupItem(UINoticeGroupItem *item);
    void ClearAllGroupItem();
    void DeleteGroupItem(quint64 group_id);
    void HighlightStringInAllGroupsName(QString text);
    void SortItemsList();
    void SetTopmostItem(UINoticeGroupItem *item);

    void OnItemClicked(UINoticeGroupItem *item, UINoticeGroupItem::NoticeGroupItemInfo info);
    void OnItemDoubleClicked(UINoticeGroupItem::NoticeGroupItemInfo info);
    void OnItemRightClicked(UINoticeGroupItem::NoticeGroupItemInfo info);

public slots:
    void onItemPressed(UINoticeGroupItem *item, UINoticeGroupItem::NoticeGroupItemInfo info);

private slots:
    void onAppendGroupItem(UINoticeGroupItem *item);
    void onInsertGroupItem(int index, UINoticeGroupItem *item);
    void onCopyAndAppendGroupItem(UINoticeGroupItem *item);
    void onClearAllGroupItem();
    void onDeleteGroupItem(quint64 group_id);
    void onHighlightStringInAllGroupsName(QString text);
    void onSortItemList();
    void onSetTopmostItem(UINoticeGroupItem *item);

private:
    UINoticeGroupItem *selectedItem = nullptr;
    QScrollArea *scrollArea;
    QWidget *column;
    QVBoxLayout *columnLayout;
};
