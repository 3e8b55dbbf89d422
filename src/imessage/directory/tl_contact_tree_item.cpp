/*
 * Supplies the ordering, grouping and click rules for directory tree items. Siblings compare by
 * place first and by the inherited name order second. Letter groups are made on demand and
 * remembered in a map the caller keeps alongside the tree.
 */
#include "tl_contact_tree_item.h"

#include "tl_contact_name_less.h"
#include "tl_rich_text_tool_tip.h"

#include <QFontMetrics>
#include <QTreeWidget>

bool TLContactTreeItem::operator<(const QTreeWidgetItem &other) const
{
    const auto *contactItem = dynamic_cast<const TLContactTreeItem *>(&other);
    // An item of another class counts as Leading, so mixed siblings still compare consistently.
    const ContactItemPlace otherPlace = contactItem ? contactItem->place : ContactItemPlace::Leading;
    if (place != otherPlace)
        return place < otherPlace;
    return TLNameOrderTreeItem::operator<(other);
}

QString ContactMemberSortKey(const QString &firstName, const QString &lastName)
{
    return ContactNameSortKey(lastName + QLatin1Char(' ') + firstName);
}

QString ContactLetterGroup(const QString &sortForm)
{
    // For example "zhang" goes to "Z", while "3m" and an empty form go to "#".
    if (sortForm.isEmpty() || !sortForm.at(0).isLetter())
        return QStringLiteral("#");
    return sortForm.left(1).toUpper();
}

void SetContactItemTexts(QTreeWidgetItem *item, const QString &shown, const QString &search, const QString &sortKey)
{
    item->setText(0, shown);
    item->setToolTip(0, RichTextToolTip(shown, QFontMetrics(item->font(0))));
    item->setText(1, search);
    item->setText(2, sortKey);
}

QTreeWidgetItem *LetterGroupItem(QTreeWidget *tree, QMap<QString, QTreeWidgetItem *> *groups, const QString &sortForm)
{
    const QString letter = ContactLetterGroup(sortForm);
    QTreeWidgetItem *group = groups->value(letter);
    if (!group) {
        // The tree owns the new item and the map just points to it, so the map must not outlive
        // the tree's items.
        auto *made = new TLContactTreeItem(tree);
        SetContactItemTexts(made, letter, letter, letter);
        if (letter == QLatin1String("#"))
            made->SetPlace(ContactItemPlace::Last);
        group = made;
        groups->insert(letter, group);
    }
    return group;
}

bool HandledAsGroupClick(QTreeWidgetItem *item)
{
    // No item counts as handled, so callers may go on to use the item whenever the result is
    // false.
    if (!item)
        return true;
    if (item->childCount() > 0) {
        item->setExpanded(!item->isExpanded());
        return true;
    }
    return !item->parent();
}
