#pragma once

#include "tl_name_order_tree_item.h"

#include <QMap>
#include <QString>

// Where a directory tree item stands among its siblings before its sort
// column counts: a department's sub-departments before the members placed
// directly in it, the "#" letter group after all letters.
enum class ContactItemPlace { Leading, Following, Last };

// A directory tree item of Contacts or of the member picker, ordered among
// its siblings by its place, then by its sort column in the name order, so
// that both views show a department's entries alike and numbers in names
// by value, whatever the collation makes of punctuation.
class TLContactTreeItem : public TLNameOrderTreeItem
{
public:
    using TLNameOrderTreeItem::TLNameOrderTreeItem;
    bool operator<(const QTreeWidgetItem &other) const override;
    void SetPlace(ContactItemPlace where) { place = where; }

private:
    ContactItemPlace place = ContactItemPlace::Leading;
};

// The sort key of a person: last name, then first name.
QString ContactMemberSortKey(const QString &firstName, const QString &lastName);

// The A-Z group of a name whose sort form (pinyin, lower case) is given: its
// first character upper-cased, or "#" when it is empty or no letter.
QString ContactLetterGroup(const QString &sortForm);

// The letter group of the sort form in the tree, made when it is new.
QTreeWidgetItem *LetterGroupItem(QTreeWidget *tree, QMap<QString, QTreeWidgetItem *> *groups, const QString &sortForm);

// What a click on a contacts tree item does first: an item with children
// opens or closes and a top-level leaf does nothing (both true); false for
// an item that may stand for a contact.
bool HandledAsGroupClick(QTreeWidgetItem *item);

// Fills the three text columns of an item and shows the first, as written,
// as its tool tip.
void SetContactItemTexts(QTreeWidgetItem *item, const QString &shown, const QString &search, const QString &sortKey);
