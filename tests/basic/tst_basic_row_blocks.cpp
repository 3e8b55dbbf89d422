#include "tl_basic_row_blocks.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QCheckBox>
#include <QHash>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

constexpr int kRowHeight = 20;
constexpr int kSpacing = 5;

// A column of plain rows, all of one height.
BasicRowBlocks *NewColumn(QWidget *parent)
{
    return new BasicRowBlocks(
        kSpacing,
        [](int, QWidget *block) {
            auto *row = new QWidget(block);
            row->setFixedHeight(kRowHeight);
            return row;
        },
        parent);
}

QWidget *AddRow(BasicRowBlocks &column, bool hidden = false)
{
    column.AppendRow(!hidden);
    return column.Row(column.RowCount() - 1);
}

int TopIn(const BasicRowBlocks &column, const QWidget *row)
{
    return row->mapTo(&column, QPoint(0, 0)).y();
}

// The column at the top of a window, as tall as its rows need.
void ShowAtTop(QWidget &window, BasicRowBlocks &column)
{
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&column);
    layout->addStretch();
    window.resize(300, 6000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

int TopInView(const QScrollArea &area, const QWidget *row)
{
    return row->mapTo(area.viewport(), QPoint(0, 0)).y();
}

// A column of rows in a short scrolled view; after the first block the rows
// are twice the height of the first, so the estimate is wrong. The rows made
// so far are kept by their index.
struct ScrolledColumn
{
    QScrollArea area;
    BasicRowBlocks *column = nullptr;
    QHash<int, QWidget *> made;

    explicit ScrolledColumn(int count, bool check_boxes = false)
    {
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        column = new BasicRowBlocks(
            kSpacing,
            [this, check_boxes](int index, QWidget *block) {
                QWidget *row = check_boxes ? new QCheckBox(block) : new QWidget(block);
                row->setFixedHeight(index < 50 ? kRowHeight : 2 * kRowHeight);
                made.insert(index, row);
                return row;
            },
            content);
        column->Column()->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(column);
        layout->addStretch();
        area.setWidgetResizable(true);
        area.setWidget(content);
        column->ShowRowsNearViewOf(&area);
        area.resize(300, 200);
        column->hide();
        area.show();
        column->SetLayoutsEnabled(false);
        for (int i = 0; i < count; ++i)
            column->AppendRow(true);
        column->SetLayoutsEnabled(true);
        column->SyncBlockVisibility();
        column->show();
    }

    QWidget *row(int index) const { return column->Row(index); }
};

} // namespace

class TestBasicRowBlocks : public QObject
{
    Q_OBJECT

private slots:
    // A long column is split among parents, with one spacing between every
    // two rows whether or not they share a block.
    void rowsKeepTheirOrderAndSpacingAcrossBlocks()
    {
        QWidget window;
        auto &column = *NewColumn(&window);
        column.Column()->setContentsMargins(0, 0, 0, 0);
        QList<QWidget *> rows;
        column.SetLayoutsEnabled(false);
        for (int i = 0; i < 230; ++i)
            rows << AddRow(column);
        column.SetLayoutsEnabled(true);
        ShowAtTop(window, column);
        QSet<QWidget *> parents;
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(TopIn(column, rows.at(i)), i * (kRowHeight + kSpacing));
            parents << rows.at(i)->parentWidget();
        }
        QVERIFY(parents.size() > 1);
        for (QWidget *parent : parents)
            QVERIFY(parent->children().size() <= 100);
    }

    // Rows hidden on purpose leave no gap, also when a whole block of them
    // is hidden; a block shows again once one of its rows does.
    void aBlockOfHiddenRowsTakesNoSpace()
    {
        QWidget window;
        auto &column = *NewColumn(&window);
        column.Column()->setContentsMargins(0, 0, 0, 0);
        QWidget *first_shown = nullptr;
        for (int i = 0; i < 120; ++i) {
            QWidget *row = AddRow(column, i < 110);
            if (i == 110)
                first_shown = row;
        }
        column.SyncBlockVisibility();
        ShowAtTop(window, column);
        QTRY_COMPARE(TopIn(column, first_shown), 0);

        QWidget later_window;
        auto &later = *NewColumn(&later_window);
        later.Column()->setContentsMargins(0, 0, 0, 0);
        QWidget *shown = AddRow(later);
        for (int i = 1; i < 60; ++i)
            AddRow(later, true);
        later.SyncBlockVisibility();
        ShowAtTop(later_window, later);
        QWidget *added = AddRow(later);
        later.SyncBlockVisibility();
        QTRY_VERIFY(added->isVisible());
        QTRY_COMPARE(TopIn(later, added), kRowHeight + kSpacing);
        QCOMPARE(TopIn(later, shown), 0);
    }

    // Clearing takes every row out of the column at once, and the rows
    // go over the next passes; rows added meanwhile start the column anew.
    void clearingDropsTheRowsAndTheyAreDeletedLater()
    {
        QWidget window;
        auto &column = *NewColumn(&window);
        column.Column()->setContentsMargins(0, 0, 0, 0);
        QList<QPointer<QWidget>> dropped;
        for (int i = 0; i < 500; ++i)
            dropped << AddRow(column);
        ShowAtTop(window, column);
        column.Clear();
        QCOMPARE(column.Column()->count(), 0);
        for (const QPointer<QWidget> &row : dropped)
            QVERIFY(row && !row->isVisible());
        QWidget *fresh = AddRow(column);
        QTRY_VERIFY(fresh->isVisible());
        QTRY_COMPARE(TopIn(column, fresh), 0);
        QTRY_VERIFY(std::all_of(dropped.cbegin(), dropped.cend(), [](const QPointer<QWidget> &row) { return !row; }));
        QVERIFY(fresh->parentWidget());
    }

    // Only the rows near the view are shown; the others come as the view
    // reaches them, in their places.
    void rowsShowAsTheViewComesNear()
    {
        ScrolledColumn list(1000);
        QVERIFY(QTest::qWaitForWindowExposed(&list.area));
        QTRY_VERIFY(list.row(0)->isVisible());
        QVERIFY(!list.row(999)->isVisible());
        QScrollBar *bar = list.area.verticalScrollBar();
        // The blocks at the end take their real height as they show.
        QTRY_VERIFY((bar->setValue(bar->maximum()), list.row(999)->isVisible()));
        QTRY_COMPARE(TopIn(*list.column, list.row(999)) + 2 * kRowHeight, list.column->height());
        QCOMPARE(TopIn(*list.column, list.row(999)) - TopIn(*list.column, list.row(950)),
                 49 * (2 * kRowHeight + kSpacing));
        QVERIFY(!list.row(500)->isVisible());
    }

    // Blocks above the view that take their real height as the view comes
    // near do not move what the view shows.
    void theViewHoldsStillAsBlocksAboveItTakeTheirHeight()
    {
        ScrolledColumn list(1000);
        QVERIFY(QTest::qWaitForWindowExposed(&list.area));
        QScrollBar *bar = list.area.verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const auto first_in_view = [&]() -> QWidget * {
            for (int i = 0; i < 1000; ++i) {
                QWidget *row = list.made.value(i);
                if (row != nullptr && row->isVisible() && TopInView(list.area, row) >= 0)
                    return row;
            }
            return nullptr;
        };
        QWidget *seen = nullptr;
        QTRY_VERIFY((seen = first_in_view()) != nullptr);
        // Where the row sits once a turn of the event loop no longer moves it.
        const auto settled_top = [&] {
            int top = std::numeric_limits<int>::min();
            const bool still = QTest::qWaitFor([&] {
                const int now = TopInView(list.area, seen);
                return std::exchange(top, now) == now;
            });
            return still ? top : std::numeric_limits<int>::min();
        };
        const int before = settled_top();
        // Up by more than a block, a step at a time.
        for (int step = 1; step <= 60; ++step) {
            bar->setValue(bar->value() - 2 * kRowHeight);
            QTRY_COMPARE(TopInView(list.area, seen), before + step * 2 * kRowHeight);
        }
        QCOMPARE(settled_top(), before + 60 * 2 * kRowHeight);
    }

    // Rows far from the top are not made when the column shows: one asked
    // for is made at once, in its block, and the others over the next passes.
    void rowsFarFromTheViewAreMadeLater()
    {
        ScrolledColumn list(1000);
        QVERIFY(list.made.contains(0));
        QVERIFY(list.made.size() <= 100);
        QWidget *asked = list.row(500);
        QCOMPARE(list.made.value(500), asked);
        QCOMPARE(asked->parentWidget(), list.made.value(501)->parentWidget());
        QVERIFY(!list.made.contains(700));
        QVERIFY(QTest::qWaitForWindowExposed(&list.area));
        QVERIFY(!asked->isVisible());
        QTRY_COMPARE(list.made.size(), 1000);
    }

    // Rows made after rows further down (the view jumped) still come in
    // the column's order when tabbing.
    void rowsMadeOutOfOrderKeepTheTabOrder()
    {
        ScrolledColumn list(1000, true);
        for (int index : {999, 500, 120})
            list.row(index);
        QHash<QWidget *, int> index_of;
        for (auto row = list.made.cbegin(); row != list.made.cend(); ++row)
            index_of.insert(row.value(), row.key());
        QList<int> tabbed;
        QWidget *widget = list.made.value(0);
        do {
            if (index_of.contains(widget))
                tabbed << index_of.value(widget);
            widget = widget->nextInFocusChain();
        } while (widget != list.made.value(0));
        QCOMPARE(tabbed.size(), list.made.size());
        QVERIFY(std::is_sorted(tabbed.cbegin(), tabbed.cend()));
    }
};

QTEST_MAIN(TestBasicRowBlocks)
#include "tst_basic_row_blocks.moc"
