#pragma once

#include <QMap>
#include <QString>
#include <QTreeWidgetItem>

// A contacts tree item ordered by the code units of its sort column, so
// that "!" sorts before "#" and letter groups end with "#" whatever the
// locale's collation makes of punctuation.
class TLContactTreeItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override;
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
