/*
 * Orders tree items through NameLessThan on one column's text.
 */
#include "tl_name_order_tree_item.h"

#include "tl_name_order.h"

#include <QTreeWidget>

bool TLNameOrderTreeItem::operator<(const QTreeWidgetItem &other) const
{
    // Outside a tree, column 0 decides.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return NameLessThan(text(column), other.text(column));
}
