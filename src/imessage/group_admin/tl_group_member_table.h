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

class QHBoxLayout;
class QWidget;
class TLDataLoading;
struct BllGetNoticeGroupMembersFilePathStructIn;
struct GroupMemberEntry;

namespace GroupMemberTable {

// The grey rounded box of a member list: a hidden loading panel beside (or,
// vertically, above) the table. Sets the table up with the widths given.
QWidget *NewMemberBox(QWidget *parent, bool vertical, const QList<int> &columnWidths, double scale,
                      TLDataLoading **loading, QTableWidget **table);

// Two buttons centred in a row, the space between them half that outside.
QHBoxLayout *NewButtonPair(QWidget *left, QWidget *right);

enum class FileRead { Read, Ignored, AskedAgain, Failed };

// Reads a member file for an open window. A file that does not parse is
// deleted (only inside the library's cache folder) and asked for once more
// with the request given; a second failure reports Failed, so the window
// shows its failure view. A file that cannot be opened is Ignored.
FileRead ReadMemberFile(const QString &path, bool *askedAgain, const BllGetNoticeGroupMembersFilePathStructIn &request,
                        QList<GroupMemberEntry> *members);

} // namespace GroupMemberTable
