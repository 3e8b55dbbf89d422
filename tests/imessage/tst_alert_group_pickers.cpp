// The alert group pickers: the "Alert To" page of the fast alert window,
// the broadcast rows of the wizard's group page, the "Selected Groups"
// window and the lists of the fast alert window's other tabs.
#include "alert_send/tl_alert_select_group.h"
#include "alert_send/tl_message_alert_send_group_item.h"
#include "fast_alert/tl_fast_alert_group_list.h"
#include "fast_alert/tl_fast_alert_important.h"
#include "fast_alert/tl_fast_alert_tab.h"
#include "tl_basic_button.h"
#include "directory/tl_contact_search_ui.h"
#include "tl_label.h"
#include "tl_subscribe_searching_ui.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

// The pairs are kept in the order given, repeated ids included, so a test can hand the page
// unsorted or doubled groups and see what it makes of them.
FastAlertListStructOut TypeWith(const QList<QPair<qint64, QString>> &groups)
{
    FastAlertListStructOut type;
    type.alert_type = QStringLiteral("Fire");
    for (const auto &entry : groups) {
        FastAlertGroupInfoStructOut group;
        group.group_id = entry.first;
        group.group_name = entry.second;
        type.alert_group_list << group;
    }
    return type;
}

// Groups "Group 000" on, listed in the order of their ids (1000 on).
FastAlertListStructOut NumberedGroups(int count)
{
    // Built from the highest id down, so that the order a test sees comes from the page and not
    // from the input. The three-digit padding makes name order equal id order up to 1000 groups:
    // unpadded, "Group 10" would sort before "Group 2". A count of 3 gives ids 1002, 1001, 1000
    // named "Group 002" to "Group 000".
    QList<QPair<qint64, QString>> groups;
    for (int i = count - 1; i >= 0; --i)
        groups << qMakePair(qint64(1000 + i), QStringLiteral("Group %1").arg(i, 3, 10, QLatin1Char('0')));
    return TypeWith(groups);
}

// The page of these groups shown as the fast alert window shows it.
struct ShownPage
{
    // The constructor shows the window but does not wait for it; a test waits for exposure, or for
    // activation when it needs the focus, before it looks at rows.
    explicit ShownPage(const FastAlertListStructOut &type)
        : page(new TLFastAlertGroupList(&window))
    {
        // The size is set first, since the page's geometry is read from the window's rectangle.
        window.setFixedSize(437, 465);
        page->setGeometry(window.rect());
        page->SetGroupList(type);
        window.show();
    }

    // Declared before page because the page is built with this window as its parent. The window
    // also owns the page, which is why nothing deletes it here.
    QWidget window;
    TLFastAlertGroupList *page;
};

// The rows built so far that show in the scroll area's view, top to bottom.
QList<TLFastAlertGroupListItem *> RowsInView(TLFastAlertGroupList *page)
{
    // Looks up the row widgets that exist instead of asking the page for rows, so it suits a long
    // list where most groups have no widget.
    QWidget *viewport = page->ScrollArea()->viewport();
    QList<TLFastAlertGroupListItem *> rows;
    for (TLFastAlertGroupListItem *row : page->findChildren<TLFastAlertGroupListItem *>()) {
        // A row that is partly cut off by the view's edge counts as in view.
        if (row->isVisible() && QRect(row->mapTo(viewport, QPoint(0, 0)), row->size()).intersects(viewport->rect()))
            rows << row;
    }
    // The order of child widgets follows their creation, not their place on the page, hence the
    // sort. Comparing y() relies on the rows sharing one parent.
    std::sort(rows.begin(), rows.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    return rows;
}

QStringList Names(const TLFastAlertGroupList &page)
{
    // Takes the names from the group data and not from the labels, whose text may be elided or
    // carry search markup.
    QStringList names;
    for (TLFastAlertGroupListItem *row : page.Rows())
        names << row->GroupInfo().group_name;
    return names;
}

QList<TLFastAlertGroupListItem *> Shown(const TLFastAlertGroupList &page)
{
    // Tests isHidden() because some tests use a page that is not on screen, where isVisible()
    // would be false even for the rows a search leaves in.
    QList<TLFastAlertGroupListItem *> shown;
    for (TLFastAlertGroupListItem *row : page.Rows()) {
        if (!row->isHidden())
            shown << row;
    }
    return shown;
}

// Brings widgets with different parents into one coordinate system, so that their edges can be
// compared. The window must be an ancestor of the widget, as mapTo() requires.
QRect InWindow(QWidget *window, QWidget *widget)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

} // namespace

// Qt Test runs the private slots as separate tests, apart from cleanup(), which follows each of
// them, and the slot ending in _data, which fills the table for its namesake. Tests of state alone
// use a page without a window; those that check geometry, scrolling or focus show one.
class TstAlertGroupPickers : public QObject
{
    Q_OBJECT

private slots:
    // Widgets released with deleteLater() would otherwise stay until an event loop picks them up,
    // and could live on into the next test.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void rowsArePinyinOrderedOnePerGroup()
    {
        TLFastAlertGroupList page(nullptr);
        // Group 1 comes twice under two names: it gets one row, which keeps the first name,
        // "beta".
        page.SetGroupList(TypeWith({{3, "gamma"}, {1, "beta"}, {2, "Alpha"}, {1, "Beta again"}}));
        QCOMPARE(Names(page), (QStringList{"Alpha", "beta", "gamma"}));
        // A refill leaves nothing of the earlier one.
        page.SetGroupList(TypeWith({{7, "Zeta"}}));
        // A row awaiting its deferred delete is still a child of the page, so the deletes are
        // delivered before the children are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Names(page), QStringList{"Zeta"});
        QCOMPARE(page.findChildren<TLFastAlertGroupListItem *>().size(), 1);
    }

    void selectAllCountAndNextFollowTheRows()
    {
        TLFastAlertGroupList page(nullptr);
        page.SetGroupList(TypeWith({{1, "A"}, {2, "B"}, {3, "C"}}));
        // With nothing checked there is nothing to go on with: Next is disabled and the count is
        // hidden, not shown as 0. The end of the test checks that clearing the rows leads back to
        // this state.
        QVERIFY(!page.NextButton()->isEnabled());
        QVERIFY(page.CountLabel()->isHidden());
        for (TLFastAlertGroupListItem *row : page.Rows())
            row->CheckBox()->click();
        // Ticking the last single row must tick the select-all box too, without a click on it.
        QVERIFY(page.SelectAllBox()->isChecked());
        QVERIFY(!page.CountLabel()->isHidden());
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("3 selected groups"));
        QVERIFY(page.NextButton()->isEnabled());
        // A click on a name toggles its row like its check box.
        emit page.Rows().first()->NameLabel()->clicked();
        QVERIFY(!page.Rows().first()->IsChecked());
        QVERIFY(!page.SelectAllBox()->isChecked());
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("2 selected groups"));
        // The box is clear while two of three rows are checked, so this click fills in the missing
        // row, 2 becoming 3, and the next one clears all three.
        page.SelectAllBox()->click();
        QCOMPARE(page.GetSelectedGroups().size(), 3);
        page.SelectAllBox()->click();
        QVERIFY(page.GetSelectedGroups().isEmpty());
        QVERIFY(!page.NextButton()->isEnabled());
        QVERIFY(page.CountLabel()->isHidden());
    }

    void theCheckBoxesStayClearOfTheNamesInOneColumn()
    {
        // As the fast alert window shows the page.
        QWidget window;
        window.setFixedSize(437, 465);
        auto *page = new TLFastAlertGroupList(&window);
        page->setGeometry(window.rect());
        page->SetGroupList(TypeWith({{1, "Front Office"}, {2, "Grade 4 Teachers"}}));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *selectAll = page->SelectAllBox();
        // Found by type among the row's children; if there were several labels, the last one found
        // would be used.
        QLabel *selectAllLabel = nullptr;
        for (QLabel *label : page->SelectAllRow()->findChildren<QLabel *>())
            selectAllLabel = label;
        QVERIFY(selectAllLabel);
        const auto inWindow = [&window](QWidget *widget) { return InWindow(&window, widget); };
        QVERIFY(!inWindow(selectAllLabel).intersects(inWindow(selectAll)));
        QVERIFY(inWindow(selectAll).right() <= window.width());
        for (TLFastAlertGroupListItem *row : page->Rows()) {
            QVERIFY(!inWindow(row->NameLabel()).intersects(inWindow(row->CheckBox())));
            // Equal left edges make the column; the rows' boxes are measured against the
            // select-all box, which sits in a row of its own.
            QCOMPARE(inWindow(row->CheckBox()).x(), inWindow(selectAll).x());
        }
    }

    void eachRowEndsInItsSeparatorWithTheCheckBoxOnTheNameLine()
    {
        QWidget window;
        window.setFixedSize(437, 465);
        auto *page = new TLFastAlertGroupList(&window);
        page->setGeometry(window.rect());
        page->SetGroupList(TypeWith({{1, "Front Office"}, {2, "Grade 4 Teachers"}, {3, "Nurses"}}));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The grab renders the widget itself, so other windows on the screen do not matter. Window
        // coordinates serve as image pixels below, which holds at a device pixel ratio of 1.
        const QImage shot = window.grab().toImage();
        const auto inWindow = [&window](QWidget *widget) { return InWindow(&window, widget); };
        const QList<TLFastAlertGroupListItem *> rows = page->Rows();
        for (int i = 0; i < rows.size(); ++i) {
            TLFastAlertGroupListItem *row = rows.at(i);
            const QRect box = inWindow(row);
            // QRect::bottom() is the last row of pixels inside the rectangle, so + 1 means that
            // the rows touch with neither gap nor overlap.
            if (i > 0)
                QCOMPARE(box.top(), inWindow(rows.at(i - 1)).bottom() + 1);
            // The line runs along the row's foot up to its right margin.
            QCOMPARE(shot.pixelColor(box.left() + 5, box.bottom()), QColor(219, 219, 219));
            // Grey at 30 pixels from the right edge and white at 5 puts the start of the margin
            // between the two. The white pixel just above the foot shows that the line is one
            // pixel thick.
            QCOMPARE(shot.pixelColor(box.right() - 30, box.bottom()), QColor(219, 219, 219));
            QCOMPARE(shot.pixelColor(box.right() - 5, box.bottom()), QColor(Qt::white));
            QCOMPARE(shot.pixelColor(box.left() + 5, box.bottom() - 1), QColor(Qt::white));
            const QRect name = inWindow(row->NameLabel());
            // One pixel of play, because center() rounds and the two heights may differ by an odd
            // number.
            QVERIFY(qAbs(name.center().y() - inWindow(row->CheckBox()).center().y()) <= 1);
            QVERIFY(name.bottom() < box.bottom());
        }
    }

    void setCheckedGroupsNeverUnchecks()
    {
        TLFastAlertGroupList page(nullptr);
        page.SetGroupList(TypeWith({{1, "A"}, {2, "B"}, {3, "C"}}));
        page.Row(1)->CheckBox()->click();
        // Group 2 is added to the group 1 checked by hand. Id 99 is not in the list and is passed
        // over, so the count ends at 2 and not 3.
        page.SetCheckedGroups({2, 99});
        QVERIFY(page.Row(1)->IsChecked());
        QVERIFY(page.Row(2)->IsChecked());
        QVERIFY(!page.Row(3)->IsChecked());
        // An empty list is no request to clear: groups 1 and 2 stay checked.
        page.SetCheckedGroups({});
        QCOMPARE(page.GetSelectedGroups().size(), 2);
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("2 selected groups"));
    }

    void searchMarksMatchesAndRestores()
    {
        TLFastAlertGroupList page(nullptr);
        page.SetGroupList(TypeWith({{1, "Front Office"}, {2, "Safety <Team>"}, {3, "Grade 4"}}));
        // Only "Safety" contains "fe" when case is ignored; "Office" has an f and an e, but not
        // side by side.
        page.onSearchingInfo(QStringLiteral("FE"));
        QCOMPARE(Shown(page).size(), 1);
        TLFastAlertGroupListItem *match = Shown(page).first();
        QCOMPARE(match->GroupInfo().group_id, 2);
        QCOMPARE(match->NameLabel()->textFormat(), Qt::RichText);
        // The mark keeps the name's own case, "fe" and not the typed "FE". The label is rich text
        // now, so the name's angle brackets have to be escaped or "<Team>" would be read as a tag.
        QCOMPARE(match->NameLabel()->text(), QStringLiteral("Sa<font color=#0599E9>fe</font>ty &lt;Team&gt;"));
        QVERIFY(page.SelectAllRow()->isHidden());
        QVERIFY(page.NoMatchLabel()->isHidden());
        page.onSearchingInfo(QStringLiteral("xyz"));
        QVERIFY(Shown(page).isEmpty());
        QVERIFY(!page.NoMatchLabel()->isHidden());
        QCOMPARE(page.NoMatchLabel()->text(), QStringLiteral("No matching data found."));
        page.onSearchingInfo(QString());
        QCOMPARE(Shown(page).size(), 3);
        QVERIFY(!page.SelectAllRow()->isHidden());
        QVERIFY(page.NoMatchLabel()->isHidden());
        // Back in plain text the name is set unescaped; as rich text the same string would lose
        // its "<Team>".
        QCOMPARE(page.Row(2)->NameLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(page.Row(2)->NameLabel()->text(), QStringLiteral("Safety <Team>"));
    }

    void longNamesAreElidedWithTheWholeNameAsToolTip()
    {
        const QString name = QStringLiteral("Harbour Valley Elementary After-School Program Coordinators of the District");
        TLFastAlertGroupList page(nullptr);
        page.SetGroupList(TypeWith({{1, name}, {2, QString()}}));
        TLFastAlertGroupListItem *row = page.Row(1);
        // U+2026 is the ellipsis character that ends an elided text.
        QVERIFY(row->DisplayName().endsWith(QChar(0x2026)));
        // Ten characters are enough to recognise the name without depending on how the tool tip
        // lays out the rest.
        QVERIFY(row->NameLabel()->toolTip().contains(name.left(10).toHtmlEscaped()));
        QVERIFY(row->NameLabel()->toolTip().startsWith(QStringLiteral("<style>p { margin: 0 0 0 0 }</style>")));
        QVERIFY(page.Row(2)->NameLabel()->toolTip().isEmpty());
    }

    void aLongListShowsEachRowInItsPlaceAsItScrolls()
    {
        ShownPage shown(NumberedGroups(1000));
        TLFastAlertGroupList *page = shown.page;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        // A thousand groups, yet fewer than 30 row widgets: rows are built as they are needed.
        // This is counted before the test asks the page for a row or scrolls.
        QVERIFY(page->findChildren<TLFastAlertGroupListItem *>().size() < 30);
        QScrollBar *bar = page->ScrollArea()->verticalScrollBar();
        QWidget *viewport = page->ScrollArea()->viewport();
        const int rowHeight = page->Row(1000)->height();
        // The list scrolls as far as a thousand rows reach.
        QCOMPARE(bar->maximum() + viewport->height(), 1000 * rowHeight);
        for (const int value : {bar->maximum() / 2 + 7, bar->maximum()}) {
            bar->setValue(value);
            // Lets the page handle what the scrolling has posted before the rows are read.
            QCoreApplication::processEvents();
            const QList<TLFastAlertGroupListItem *> rows = RowsInView(page);
            QVERIFY(rows.size() >= viewport->height() / rowHeight);
            for (int i = 0; i < rows.size(); ++i) {
                const int index = int(rows.at(i)->GroupInfo().group_id - 1000);
                // A row's place follows from its index alone. If rows were 40 pixels high and the
                // list were scrolled to 1000, index 25 (id 1025) would have to sit at y 0.
                QCOMPARE(rows.at(i)->mapTo(viewport, QPoint(0, 0)).y(), index * rowHeight - value);
                QCOMPARE(rows.at(i)->NameLabel()->text(), QStringLiteral("Group %1").arg(index, 3, 10, QLatin1Char('0')));
                if (i > 0)
                    QCOMPARE(rows.at(i)->GroupInfo().group_id, rows.at(i - 1)->GroupInfo().group_id + 1);
            }
        }
        QCOMPARE(RowsInView(page).last()->GroupInfo().group_id, 1999);
        // A search shows its matches (x99 and 990 to 999) from the top, in their order.
        page->onSearchingInfo(QStringLiteral("99"));
        QCoreApplication::processEvents();
        // The list stood at its bottom end after the loop, so the search itself must have taken it
        // back to the top.
        QCOMPARE(bar->value(), 0);
        // Nineteen matches: 099, 199 and so on to 899 are nine, and 990 to 999 are ten. The scroll
        // range shrinks to them, so hidden rows take up no room.
        QCOMPARE(bar->maximum() + viewport->height(), 19 * rowHeight);
        const QList<TLFastAlertGroupListItem *> matches = RowsInView(page);
        QVERIFY(matches.size() >= viewport->height() / rowHeight);
        QCOMPARE(matches.first()->GroupInfo().group_id, 1099);
        QCOMPARE(matches.first()->mapTo(viewport, QPoint(0, 0)).y(), 0);
        // Group 199 is a hundred places behind group 099 in the full list, but follows it directly
        // among the matches.
        QCOMPARE(matches.at(1)->GroupInfo().group_id, 1199);
        QCOMPARE(matches.at(1)->mapTo(viewport, QPoint(0, 0)).y(), rowHeight);
        QCOMPARE(matches.first()->NameLabel()->text(), QStringLiteral("Group 0<font color=#0599E9>99</font>"));
    }

    void checksHoldForRowsNotYetInView()
    {
        ShownPage shown(NumberedGroups(1000));
        TLFastAlertGroupList *page = shown.page;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        // The click has to reach groups that have no row widget yet, which is why the selection is
        // counted by the page and not by looking at check boxes.
        page->SelectAllBox()->click();
        QCOMPARE(page->GetSelectedGroups().size(), 1000);
        QCOMPARE(page->CountLabel()->text(), QStringLiteral("1000 selected groups"));
        QScrollBar *bar = page->ScrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        TLFastAlertGroupListItem *last = RowsInView(page).last();
        QCOMPARE(last->GroupInfo().group_id, 1999);
        QVERIFY(last->CheckBox()->isChecked());
        // One row unchecked at the far end takes the count from 1000 to 999 and clears the
        // select-all box, so the next click on that box fills up again and the one after it
        // empties the list.
        last->CheckBox()->click();
        QCOMPARE(page->CountLabel()->text(), QStringLiteral("999 selected groups"));
        QVERIFY(!page->SelectAllBox()->isChecked());
        page->SelectAllBox()->click();
        QVERIFY(last->IsChecked());
        page->SelectAllBox()->click();
        QVERIFY(page->GetSelectedGroups().isEmpty());
        page->SetCheckedGroups({1500, 1998});
        QCOMPARE(page->CountLabel()->text(), QStringLiteral("2 selected groups"));
        // The list still stands at its bottom, where the last row is 1999 and the one before it
        // 1998, so this checks a row already in view. Group 1500 is far out of view and must show
        // its check once its row is asked for; 1501 shows that the check does not spill over to a
        // neighbour.
        QVERIFY(RowsInView(page).at(RowsInView(page).size() - 2)->IsChecked());
        QVERIFY(page->Row(1500)->CheckBox()->isChecked());
        QVERIFY(!page->Row(1501)->CheckBox()->isChecked());
    }

    void tabGoesThroughTheShownRowsInTheirOrder()
    {
        ShownPage shown(NumberedGroups(40));
        TLFastAlertGroupList *page = shown.page;
        // Exposure is not enough here: QApplication::focusWidget() is null until the window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        QWidget *viewport = page->ScrollArea()->viewport();
        // The focus sits on a check box whose parent is the row. The result is null when the focus
        // is nowhere or outside the rows.
        const auto focusedRow = [] {
            QWidget *focus = QApplication::focusWidget();
            return focus ? qobject_cast<TLFastAlertGroupListItem *>(focus->parentWidget()) : nullptr;
        };
        page->Row(1000)->CheckBox()->setFocus(Qt::TabFocusReason);
        for (int i = 1; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(focusedRow());
            QCOMPARE(focusedRow()->GroupInfo().group_id, 1000 + i);
            QWidget *box = focusedRow()->CheckBox();
            // Moving the focus must also scroll the list, since 40 rows do not fit in the view at
            // once.
            QVERIFY(viewport->rect().contains(QRect(box->mapTo(viewport, QPoint(0, 0)), box->size())));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusedRow()->GroupInfo().group_id, 1038);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // From 1039 the Backtab went to 1038 and the first Tab back to 1039, the last row; the
        // second Tab must leave the list and not wrap round to its top.
        QVERIFY(!focusedRow());
        // Rows a search hides are passed over.
        page->onSearchingInfo(QStringLiteral("5"));
        // Of groups 000 to 039 the search for "5" leaves 005, 015, 025 and 035, so Tab moves on by
        // ten ids at a time.
        page->Row(1005)->CheckBox()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedRow()->GroupInfo().group_id, 1015);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedRow()->GroupInfo().group_id, 1025);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusedRow()->GroupInfo().group_id, 1015);
    }

    void aRefillWhileARowHasTheFocusListsTheNewGroupsAlone()
    {
        ShownPage shown(NumberedGroups(40));
        TLFastAlertGroupList *page = shown.page;
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        page->Row(1000)->CheckBox()->setFocus(Qt::TabFocusReason);
        // The row that holds the focus is among those replaced. The new groups reuse ids 1000 to
        // 1002, so the names alone would not give away a leftover row; the count of child widgets
        // does.
        page->SetGroupList(NumberedGroups(3));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Names(*page), (QStringList{"Group 000", "Group 001", "Group 002"}));
        QCOMPARE(page->findChildren<TLFastAlertGroupListItem *>().size(), 3);
    }

    void theSelectedGroupsWindowListsTheCheckedNames()
    {
        TLFastAlertGroupList page(nullptr);
        page.SetGroupList(TypeWith({{1, "gamma"}, {2, "Beta"}, {3, "alpha"}}));
        page.Row(1)->CheckBox()->click();
        page.Row(3)->CheckBox()->click();
        emit page.CountLabel()->clicked();
        // The click opens the window as a child of the page, which is how it is found.
        auto *window = page.findChild<TLAlertSelectGroup *>();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Selected Groups"));
        QStringList names;
        for (TLAlertSelectGroupItem *item : window->Items())
            names << item->NameLabel()->text();
        // The names are listed in alphabetical order, not by id: "gamma" is group 1 and "alpha"
        // group 3. "Beta" was not checked and is missing.
        QCOMPARE(names, (QStringList{"alpha", "gamma"}));
        // A QPointer turns null when its object is destroyed, so it can tell that closing the
        // window also deletes it; the plain pointer must not be used after that.
        QPointer<TLAlertSelectGroup> closed(window);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
    }

    void theSendingGroupsRowCannotBeUnchecked()
    {
        TLMessageAlertSendGroupItem own(nullptr, 1);
        BroadcastAlertGroupInfo group;
        group.group_id = 810001;
        group.group_name = QStringLiteral("Front Office");
        group.is_own_group = true;
        // Disabling comes first, which shows that code can still check a row the user cannot
        // change. SetGroupInfo() follows and must leave both settings as they are.
        own.SetCheckEnabled(false);
        own.SetChecked(true);
        own.SetGroupInfo(group);
        QCOMPARE(own.NameLabel()->cursor().shape(), Qt::ArrowCursor);
        // Calls the slot for a click on the name directly; the row stays checked because its check
        // is disabled.
        own.onGroupNameCheck();
        QVERIFY(own.IsChecked());
        QVERIFY(!own.IsCheckEnabled());
        // Another row toggles, and its search marks and restores.
        TLMessageAlertSendGroupItem other(nullptr, 1);
        // The group keeps is_own_group set, and yet this row toggles: a row is locked through
        // SetCheckEnabled() and not through that flag.
        group.group_name = QStringLiteral("Safety Team");
        other.SetGroupInfo(group);
        QCOMPARE(other.NameLabel()->cursor().shape(), Qt::PointingHandCursor);
        other.onGroupNameCheck();
        QVERIFY(other.IsChecked());
        QVERIFY(other.SearchGroupName(QStringLiteral("team")));
        QCOMPARE(other.NameLabel()->text(), QStringLiteral("Safety <font color=#0599E9>Team</font>"));
        // A search without a match returns false and hides the row, so the caller need not hide
        // it.
        QVERIFY(!other.SearchGroupName(QStringLiteral("office")));
        QVERIFY(other.isHidden());
        other.RestoreGroupName();
        QCOMPARE(other.NameLabel()->text(), QStringLiteral("Safety Team"));
    }

    void theHighlighterEscapesAndMarksEveryMatch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("matched");
        QTest::addColumn<QString>("marked");
        QTest::newRow("case aside") << "Front Office" << "OFF" << true << "Front <font color=#0599E9>Off</font>ice";
        QTest::newRow("every match") << "aXaXa" << "a" << true
                                     << "<font color=#0599E9>a</font>X<font color=#0599E9>a</font>X<font color=#0599E9>a</font>";
        // The search runs over the name as written and the pieces are escaped afterwards. In the
        // opposite order a search for "l" would hit the "&lt;" that stands for a bracket.
        QTest::newRow("markup stays text") << "<b>Team</b>" << "b" << true
                                           << "&lt;<font color=#0599E9>b</font>&gt;Team&lt;/<font color=#0599E9>b</font>&gt;";
        QTest::newRow("no match") << "Front" << "zz" << false << "Front";
        // An empty search counts as no match; otherwise it would match at each position.
        QTest::newRow("empty search") << "Front" << "" << false << "Front";
    }

    void theHighlighterEscapesAndMarksEveryMatch()
    {
        // The names and types must be those of the columns added in the _data slot, or the fetch
        // fails.
        QFETCH(QString, name);
        QFETCH(QString, search);
        QFETCH(bool, matched);
        QFETCH(QString, marked);
        QString out;
        QCOMPARE(TLContactSearchItem::getHighlightStr(name, search, &out), matched);
        // The output is checked after a false result too: it then holds the name without marks, so
        // a caller can show it either way.
        QCOMPARE(out, marked);
    }

    void theTabListsSortRefillAndReport()
    {
        TLFastAlertImportant list(nullptr);
        QStringList clicked;
        connect(&list, &TLFastAlertImportant::SigItemClicked, this, [&clicked](QString name) { clicked << name; });
        list.SetItemList({"gamma", "beta", "Alpha"});
        QStringList names;
        for (FastAlertImportantItem *item : list.Items())
            names << item->Text();
        QCOMPARE(names, (QStringList{"Alpha", "beta", "gamma"}));
        // After sorting, index 1 is "beta" and index 2 is "gamma". One is reported through the
        // slot and the other through a real mouse click, and both must give the name.
        list.Items().at(1)->onItemClicked();
        QTest::mouseClick(list.Items().at(2), Qt::LeftButton);
        QCOMPARE(clicked, (QStringList{"beta", "gamma"}));
        // Names are plain text.
        list.SetItemList({"<b>Bold</b>"});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(list.findChildren<FastAlertImportantItem *>().size(), 1);
        // As plain text "<b>Bold</b>" shows its tags as typed instead of turning bold.
        QCOMPARE(list.Items().first()->NameLabel()->textFormat(), Qt::PlainText);
    }

    void aTabShowsNoIconUntilSelectedOrNot()
    {
        TLFastAlertTab tab(QIcon(QStringLiteral(":/message/critical_blue.svg")),
                           QIcon(QStringLiteral(":/message/critical_gray.svg")), QStringLiteral("Critical"), nullptr, 10,
                           14);
        // Both icons are handed over at construction, but the button stays empty until
        // SetSelected() has been called once, with either value.
        QVERIFY(tab.IconButton()->icon().isNull());
        int presses = 0;
        connect(&tab, &TLFastAlertTab::OnMousePressed, this, [&presses] { ++presses; });
        tab.SetSelected(true);
        QVERIFY(!tab.IconButton()->icon().isNull());
        QVERIFY(tab.TextLabel()->styleSheet().contains(QLatin1String("#0599e9")));
        tab.SetSelected(false);
        QVERIFY(tab.TextLabel()->styleSheet().contains(QLatin1String("#808080")));
        QTest::mouseClick(&tab, Qt::LeftButton);
        tab.IconButton()->click();
        // One press on the tab itself and one on its icon button make two reports: the button
        // passes its click on, and neither press is counted twice.
        QCOMPARE(presses, 2);
    }
};

// Supplies a main() with the QApplication that widgets need. The .moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstAlertGroupPickers)
#include "tst_alert_group_pickers.moc"
