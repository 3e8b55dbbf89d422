#include "ui_message_group_list.h"

#include "tl_log_line.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>

UIMessageGroupList::UIMessageGroupList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_scroll(new BasicDpiAwareWidget<QScrollArea>(this))
    , m_content(new BasicDpiAwareWidget<QWidget>(m_scroll))
    , m_layout(new BasicDpiAwareLayout<QVBoxLayout>(m_content))
{
    qRegisterMetaType<UIMessageGroupItem *>("UIMessageGroupItem*");
    m_content->setStyleSheet(QStringLiteral("background-color: white;"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_scroll->setContentsMargins(0, 0, 0, 0);
    m_scroll->setWidget(m_content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setStyleSheet(QStringLiteral("border: none;"));
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->verticalScrollBar()->setSingleStep(50);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    connect(this, &UIMessageGroupList::AppendGroupItem, this, &UIMessageGroupList::onAppendGroupItem, Qt::QueuedConnection);
    connect(this, &UIMessageGroupList::CopyAndAppendGroupItem, this, &UIMessageGroupList::onCopyAndAppendGroupItem,
            Qt::QueuedConnection);
    connect(this, &UIMessageGroupList::ClearAllGroupItem, this, &UIMessageGroupList::onClearAllGroupItem, Qt::QueuedConnection);
    connect(this, &UIMessageGroupList::DeleteGroupItem, this, &UIMessageGroupList::onDeleteGroupItem, Qt::QueuedConnection);
    connect(this, &UIMessageGroupList::HighlightStringInAllGroupsName, this,
            &UIMessageGroupList::onHighlightStringInAllGroupsName, Qt::QueuedConnection);
    connect(this, &UIMessageGroupList::SortItemsList, this, &UIMessageGroupList::onSortItemList, Qt::QueuedConnection);
}

UIMessageGroupList::~UIMessageGroupList() = default;

bool UIMessageGroupList::SortOrderCodeLess(const UIMessageGroupItem *a, const UIMessageGroupItem *b)
{
    return a->SortCompareKey() < b->SortCompareKey();
}

void UIMessageGroupList::onInsertGroupItem(int index, UIMessageGroupItem *item)
{
    if (!item)
        return;
    m_layout->insertWidget(index, item);
    m_items.append(item);
    connect(item, &UIMessageGroupItem::OnMousePressed, this, &UIMessageGroupList::onItemPressed);
    connect(item, &UIMessageGroupItem::OnMouseRightClicked, this, &UIMessageGroupList::OnItemRightClicked);
    connect(item, &UIMessageGroupItem::OnMouseDoubleClicked, this, &UIMessageGroupList::OnItemDoubleClicked);
}

void UIMessageGroupList::onAppendGroupItem(UIMessageGroupItem *item)
{
    if (item)
        onInsertGroupItem(-1, item);
}

void UIMessageGroupList::onCopyAndAppendGroupItem(QPointer<UIMessageGroupItem> item)
{
    if (item)
        onInsertGroupItem(-1, item->CloneForSearch());
}

void UIMessageGroupList::onItemPressed(UIMessageGroupItem *item, UIMessageGroupItem::GroupItemInfo)
{
    if (m_selected)
        emit m_selected->SetItemSelected(false);
    if (!item)
        return;
    emit item->SetItemSelected(true);
    m_selected = item;
}

void UIMessageGroupList::onClearAllGroupItem()
{
    m_selected = nullptr;
    for (UIMessageGroupItem *item : m_content->findChildren<UIMessageGroupItem *>()) {
        m_layout->removeWidget(item);
        item->deleteLater();
    }
    m_items.clear();
}

void UIMessageGroupList::onDeleteGroupItem(QPointer<UIMessageGroupItem> item)
{
    if (item == m_selected)
        m_selected = nullptr;
    if (!item)
        return;
    m_layout->removeWidget(item);
    m_items.removeAll(item);
    item->deleteLater();
}

void UIMessageGroupList::onHighlightStringInAllGroupsName(const QString &text)
{
    if (text.isEmpty())
        return;
    for (UIMessageGroupItem *item : m_content->findChildren<UIMessageGroupItem *>())
        emit item->HighlightStringInGroupName(text);
}

void UIMessageGroupList::onSortItemList()
{
    TL_LOG_INFO << "sort group items:" << m_items.size();
    QList<UIMessageGroupItem *> sorted = m_items;
    std::sort(sorted.begin(), sorted.end(), &UIMessageGroupList::SortOrderCodeLess);
    for (UIMessageGroupItem *item : sorted)
        m_layout->addWidget(item);
    TL_LOG_INFO << "end.";
}

QList<UIMessageGroupItem *> UIMessageGroupList::FindItemsByName(const QString &pattern) const
{
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    QList<UIMessageGroupItem *> found;
    for (UIMessageGroupItem *item : m_items)
        if (expression.match(item->objectName()).hasMatch())
            found.append(item);
    std::sort(found.begin(), found.end(), &UIMessageGroupList::SortOrderCodeLess);
    return found;
}

QList<UIMessageGroupItem *> UIMessageGroupList::ItemsInLayoutOrder() const
{
    QList<UIMessageGroupItem *> items;
    for (int index = 0; index < m_layout->count(); ++index)
        if (auto *item = qobject_cast<UIMessageGroupItem *>(m_layout->itemAt(index)->widget()))
            items.append(item);
    return items;
}
