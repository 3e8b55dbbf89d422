/*
 * Prepares read-only member tables, makes their cells and reads the member file behind them.
 * NewMemberBox creates the loading panel and the table in one box and runs SetUp on the table,
 * after which the caller fills in rows from the item makers. ReadMemberFile turns the outcome of a
 * read into what the window should do next. Its retry state lives in a flag the caller owns, so
 * the same flag has to be passed for each read of one window.
 */
#include "tl_group_member_table.h"

#include "bridge/tl_bllcontroller.h"
#include "bridge/tl_library_cache.h"
#include "tl_data_loading.h"
#include "tl_group_member_file.h"
#include "tl_dpi_scale.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace GroupMemberTable {

// For widths {0, 30, 200} at a scale of 1.5, column 0 is hidden and the others become 45 and 300
// px wide. A hidden column still exists and can hold items.
void SetUp(QTableWidget *table, const QList<int> &columnWidths, double scale)
{
    table->setColumnCount(columnWidths.size());
    for (int column = 0; column < columnWidths.size(); ++column) {
        if (columnWidths.at(column) == 0)
            table->setColumnHidden(column, true);
        else
            table->setColumnWidth(column, ScaleTruncated(columnWidths.at(column), scale));
    }
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setStyleSheet(QStringLiteral("QTableWidget { background-color: rgb(245, 245, 245); "
                                        "border-bottom-left-radius: 13px;padding-left:10px; border-radius: 6px;}"));
    QFont font = table->font();
    font.setPixelSize(ScaleTruncated(14, scale));
    table->setFont(font);
}

// The measuring font stays at 14 px whatever the DPI scale, so the width is counted against
// unscaled text.
QTableWidgetItem *NewNameItem(const QString &name, int width)
{
    QFont measure = QApplication::font();
    measure.setPixelSize(14);
    QString oneLine = name;
    // Only the copy is flattened; the tool tip below is made from the untouched name.
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    auto *item = new QTableWidgetItem(ElideTextToWidth(oneLine, width, measure));
    item->setToolTip(RichTextToolTip(name, QFontMetrics(QApplication::font())));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

QTableWidgetItem *NewRoleItem(const QString &text, int pixels, double scale, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setForeground(QColor(84, 84, 84));
    QFont font = QApplication::font();
    font.setPixelSize(ScaleTruncated(pixels, scale));
    // A font on the item overrides the one SetUp gave the table; 12 pixels at a scale of 1.5 give
    // 18.
    item->setFont(font);
    return item;
}

QTableWidgetItem *NewMemberIconItem()
{
    return new QTableWidgetItem(QIcon(QStringLiteral(":/group_member_header.png")), QString());
}

// Cells that never got an item are skipped, and a row outside the table has none, so nothing
// happens then.
void Unselect(QTableWidget *table, int row)
{
    for (int column = 0; column < table->columnCount(); ++column)
        if (QTableWidgetItem *cell = table->item(row, column))
            cell->setSelected(false);
}

} // namespace GroupMemberTable

namespace GroupMemberTable {

// Both out pointers are written without a check and must not be null. The panel and the table are
// children of the box and are deleted with it.
QWidget *NewMemberBox(QWidget *parent, bool vertical, const QList<int> &columnWidths, double scale,
                      TLDataLoading **loading, QTableWidget **table)
{
    auto *box = new BasicDpiAwareWidget<QWidget>(parent);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245); border-radius: 6px; "));
    // The cast gives both branches of the conditional a common type, which the two layout classes
    // do not have by themselves.
    QBoxLayout *layout = vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(box)) : new QHBoxLayout(box);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    *loading = new TLDataLoading(0, 0, 60, 60, box, false);
    (*loading)->hide();
    *table = new BasicDpiAwareWidget<QTableWidget>(box);
    SetUp(*table, columnWidths, scale);
    layout->addWidget(*loading);
    // An empty alignment lets the table fill its cell; in the vertical form it keeps to the top
    // instead.
    layout->addWidget(*table, 0, vertical ? Qt::AlignTop : Qt::Alignment());
    return box;
}

// With 300 px to spare the stretches take 120, 60 and 120. The row has no parent until the caller
// adds it to a layout.
QHBoxLayout *NewButtonPair(QWidget *left, QWidget *right)
{
    auto *row = new QHBoxLayout;
    row->addStretch(2);
    row->addWidget(left);
    row->addStretch(1);
    row->addWidget(right);
    row->addStretch(2);
    return row;
}

// The first unparsed file sets the flag and returns AskedAgain; the next one with the same flag
// returns Failed. Nothing here resets the flag, so a caller that wants another retry has to clear
// it.
FileRead ReadMemberFile(const QString &path, bool *askedAgain, const BllGetNoticeGroupMembersFilePathStructIn &request,
                        QList<GroupMemberEntry> *members)
{
    switch (GroupMemberFile::Read(path, members)) {
    case GroupMemberFile::ReadResult::NotOpened:
        return FileRead::Ignored;
    case GroupMemberFile::ReadResult::Read:
        return FileRead::Read;
    case GroupMemberFile::ReadResult::NotParsed:
        break;
    }
    // Runs on both attempts, and ahead of the new request, so that the deletion cannot hit the
    // file this request brings.
    GroupMemberFile::DeleteUnparsed(path, LibraryCacheFolder());
    if (*askedAgain)
        return FileRead::Failed;
    *askedAgain = true;
    // The answer is not looked at: the download's event brings the new file.
    BllNoticeGroupMembersFilePathStructOut ignored;
    BLLController::GetInstance()->BllGetNoticeGroupMembersFilePath(request, &ignored);
    return FileRead::AskedAgain;
}

} // namespace GroupMemberTable
