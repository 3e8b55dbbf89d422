#pragma once

#include <QMap>
#include <QString>
#include <QTreeWidgetItem>

// A contacts tree item ordered by its sort column in the locale's order,
// case aside, so that "alpha" comes before "Zeta" and "Émile" sits among
// the e's; an item marked to sort last (the "#" letter group) follows all
// others whatever the collation makes of punctuation.
class TLContactTreeItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override;
    void SetSortsLast(bool last) { sortsLast = last; }

private:
    bool sortsLast = false;
};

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
