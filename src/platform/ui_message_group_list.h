#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"
#include "ui_message_group_item.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

// The scrolling column of group lines: the Message tab's main list and its
// search results. Every change is a request that runs later in the event
// loop, in the order asked; a line that travels to such a request goes as a
// guarded pointer, so one deleted meanwhile is skipped.
class UIMessageGroupList : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UIMessageGroupList(QWidget *parent = nullptr);
    ~UIMessageGroupList() override;

    // The lines of the list whose name matches the pattern (case aside), in
    // sort order; a line already taken out is not among them.
    QList<UIMessageGroupItem *> FindItemsByName(const QString &pattern) const;
    // The lines in layout order.
    QList<UIMessageGroupItem *> ItemsInLayoutOrder() const;
    UIMessageGroupItem *SelectedItem() const { return m_selected; }
    static bool SortOrderCodeLess(const UIMessageGroupItem *a, const UIMessageGroupItem *b);

signals:
    void AppendGroupItem(UIMessageGroupItem *item);
    void CopyAndAppendGroupItem(QPointer<UIMessageGroupItem> item);
    void ClearAllGroupItem();
    void DeleteGroupItem(QPointer<UIMessageGroupItem> item);
    void HighlightStringInAllGroupsName(const QString &text);
    void SortItemsList();

    void OnItemDoubleClicked(UIMessageGroupItem::GroupItemInfo info);
    void OnItemRightClicked(UIMessageGroupItem::GroupItemInfo info);

public slots:
    void onInsertGroupItem(int index, UIMessageGroupItem *item);
    void onItemPressed(UIMessageGroupItem *item, UIMessageGroupItem::GroupItemInfo info);

private slots:
    void onAppendGroupItem(UIMessageGroupItem *item);
    void onCopyAndAppendGroupItem(QPointer<UIMessageGroupItem> item);
    void onClearAllGroupItem();
    void onDeleteGroupItem(QPointer<UIMessageGroupItem> item);
    void onHighlightStringInAllGroupsName(const QString &text);
    void onSortItemList();

private:
    UIMessageGroupItem *m_selected = nullptr;
    BasicDpiAwareWidget<QScrollArea> *m_scroll;
    BasicDpiAwareWidget<QWidget> *m_content;
    BasicDpiAwareLayout<QVBoxLayout> *m_layout;
    QList<UIMessageGroupItem *> m_items;
};
