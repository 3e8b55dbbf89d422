#pragma once

#include <QList>
#include <QString>

class QTableWidget;
class QTableWidgetItem;

// The read-only member tables of the group and circle dialogs: one look,
// rows that never stay highlighted, names on one line.
namespace GroupMemberTable {

// No focus, no headers, no grid, not editable, one whole row selectable,
// no horizontal scroll bar, the grey rounded look and a 14 px font; the
// columns get the widths given (unscaled), a width of 0 hides the column.
void SetUp(QTableWidget *table, const QList<int> &columnWidths, double scale);

// The shown name: line feeds as blanks, cut to the width in the
// application font at 14 px; the tool tip keeps the name as it is.
QTableWidgetItem *NewNameItem(const QString &name, int width);

// A member's role text in grey at the pixel size given (scaled).
QTableWidgetItem *NewRoleItem(const QString &text, int pixels, double scale, Qt::Alignment alignment);

QTableWidgetItem *NewMemberIconItem();

// Takes the selection off every cell of the row.
void Unselect(QTableWidget *table, int row);

} // namespace GroupMemberTable
