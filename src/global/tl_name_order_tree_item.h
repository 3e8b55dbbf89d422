#pragma once

#include <QTreeWidgetItem>

// A tree item that stands among its siblings by its tree's sort column in
// the name order, so that "Grade 2" comes before "Grade 10" whichever tree
// lists them.
class TLNameOrderTreeItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override;
};
