/*
 * Fills popup menus with rows and checks how the look set on a menu reaches its rows, in which
 * order a click calls the receiver and closes the menu, and whether the menu then deletes itself.
 * The receiver and the lambdas write into one shared list, so the order of calls can be compared.
 * Deletion is deferred: a menu is hidden at once but lives until the pending deletes are flushed,
 * which a QPointer makes visible. Menus that would delete themselves in a test are therefore
 * created on the heap.
 */
#include "tl_basic_badge_number.h"
#include "tl_basic_pop_text_menu.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_fake_dpi.h"

#include <QFocusEvent>
#include <QLayout>
#include <QPointer>
#include <QTest>

// Stands for a view whose slot a menu row calls; records the order of calls.
class RowReceiver : public QObject
{
    Q_OBJECT

public:
    // Not owned, and null until init() sets it, which must happen before a row is clicked.
    QStringList *calls = nullptr;

public slots:
    // Rows connect to this slot by name through SLOT(). After renaming it the code would still
    // compile, but the connection would fail at run time.
    void onRow() { calls->append(QStringLiteral("row")); }
};

namespace {

// deleteLater() waits for the event loop, to which a running test function does not return. This
// carries out the pending deletes of all objects in the thread.
void FlushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sends the event directly, so the tests need no real change of focus from the window system.
void LoseFocus(QWidget *widget)
{
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(widget, &focusOut);
}

} // namespace

class TstPopTextMenu : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test and each of its data rows, so no calls are carried over.
        calls_.clear();
        receiver_.calls = &calls_;
    }

    void rowsTakeTheMenusLook()
    {
        FakeDpi screen(144);
        BasicPopTextMenu menu(nullptr, true);
        auto *early = new BasicPopTextMenuItem(nullptr, &receiver_, SLOT(onRow()));
        menu.AddItem(early);
        menu.AddItem(nullptr);
        // Before a font is given the row keeps the application font.
        QCOMPARE(early->font().pixelSize(), QApplication::font().pixelSize());
        QCOMPARE(early->height(), 30); // 20 x 1.5

        QFont font;
        font.setPixelSize(14);
        menu.SetItemFont(font);
        menu.SetItemHeight(30);
        menu.SetItemContentsMargins(35, 0, 35, 0);
        menu.SetItemAlignment(Qt::AlignCenter);
        auto *late = new BasicPopTextMenuItem(nullptr, &receiver_, SLOT(onRow()));
        menu.AddItem(late);
        // One row was added before the look was set and one after; both must end up the same. At
        // 150 % the font becomes 21 px and the height 45, while the margin of 35 x 1.5 = 52.5 is
        // rounded up to 53.
        for (BasicPopTextMenuItem *item : QList<BasicPopTextMenuItem *>{early, late}) {
            QCOMPARE(item->font().pixelSize(), 21);
            QCOMPARE(item->height(), 45);
            QCOMPARE(item->contentsMargins(), QMargins(53, 0, 53, 0));
            QCOMPARE(item->alignment(), Qt::AlignCenter);
        }
        menu.SetItemSpacing(12);
        QCOMPARE(menu.GetContentWidget()->layout()->spacing(), 0);
    }

    void rowsAreAsWideAsTheMenu_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::newRow("100 %") << qreal(96);
        QTest::newRow("150 %") << qreal(144);
    }

    void rowsAreAsWideAsTheMenu()
    {
        QFETCH(qreal, dpi);
        FakeDpi screen(dpi);
        BasicPopTextMenu menu(nullptr, false);
        menu.SetFrameFixedWidth(130);
        auto *item = new BasicPopTextMenuItem(nullptr, &receiver_, SLOT(onRow()));
        item->SetText(QStringLiteral("Settings"));
        menu.AddItem(item);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(item->width(), menu.width());
        // The width is cut, not rounded. 130 gives 195 at 150 %, and the rows fill it from edge to
        // edge.
        QCOMPARE(menu.width(), ScaleTruncated(130, GetDpiScaleFactor()));
    }

    void rowClickReachesItsReceiverThenClosesTheMenu()
    {
        QPointer<BasicPopTextMenu> menu = new BasicPopTextMenu(nullptr, true);
        auto *item = new BasicPopTextMenuItem(nullptr, &receiver_, SLOT(onRow()));
        menu->AddItem(item);
        menu->show();
        QTest::mouseClick(item, Qt::LeftButton);
        QCOMPARE(calls_, QStringList{QStringLiteral("row")});
        // The menu still exists here because the click is handled inside one of its rows. Deleting
        // it at once would destroy the row during its own event.
        QVERIFY(menu);
        FlushDeferredDeletes();
        QVERIFY(!menu);
    }

    void closeModeOneSignalsInstead()
    {
        BasicPopTextMenu menu(nullptr, true);
        // In this mode the menu signals its owner and does not delete itself, so it may live on
        // the stack.
        menu.SetCloseMode(1);
        connect(&menu, &BasicPopTextMenu::SigFocusOutEvent, this, [this] { calls_.append(QStringLiteral("menu")); });
        auto *item = new BasicPopTextMenuItem(nullptr, &receiver_, SLOT(onRow()));
        menu.AddItem(item);
        menu.show();
        QTest::mouseClick(item, Qt::LeftButton);
        LoseFocus(&menu);
        FlushDeferredDeletes();
        // The click gives the row's call first, then the menu's signal; the loss of focus gives
        // the signal again. A handler must therefore cope with two signals for one opening.
        QCOMPARE(calls_, (QStringList{QStringLiteral("row"), QStringLiteral("menu"), QStringLiteral("menu")}));
        QVERIFY(menu.isHidden());
    }

    void focusLossClosesTheMenu()
    {
        QPointer<BasicPopTextMenu> menu = new BasicPopTextMenu(nullptr, true);
        menu->show();
        LoseFocus(menu);
        QVERIFY(menu->isHidden());
        FlushDeferredDeletes();
        QVERIFY(!menu);
    }

    // Qt closes a popup that is clicked beside.
    void escapeOrAClickBesideClosesTheMenu_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("click beside") << false;
    }

    void escapeOrAClickBesideClosesTheMenu()
    {
        QPointer<BasicPopTextMenu> menu = new BasicPopTextMenu(nullptr, true);
        QCOMPARE(menu->windowType(), Qt::Popup);
        menu->SetScaledFixedSize(110, 60);
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QFETCH(bool, escape);
        if (escape)
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            menu->close();
        QVERIFY(menu->isHidden());
        // A loss of focus can still arrive between closing and deletion, and the menu must get
        // through it.
        LoseFocus(menu);
        FlushDeferredDeletes();
        QVERIFY(!menu);
    }

    void opensWhereItsOwnerPutsIt()
    {
        BasicPopTextMenu menu(nullptr, true);
        menu.SetScaledFixedSize(110, 60);
        // The position is set before the menu is shown, and opening must not move it.
        menu.move(40, 30);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.pos(), QPoint(40, 30));
    }

    void withoutAutoCloseTheMenuOnlyHides()
    {
        QPointer<BasicPopTextMenu> menu = new BasicPopTextMenu(nullptr, false);
        connect(menu, &BasicPopTextMenu::SigFocusOutEvent, this, [this] { calls_.append(QStringLiteral("menu")); });
        auto *item = new BasicPopTextMenuItem(nullptr, &receiver_, SLOT(onRow()));
        menu->AddItem(item);
        menu->show();
        QTest::mouseClick(item, Qt::LeftButton);
        LoseFocus(menu);
        FlushDeferredDeletes();
        QVERIFY(menu);
        QVERIFY(menu->isHidden());
        // Without auto close neither the click nor the loss of focus gives the menu's signal. The
        // menu stays in memory, so the test deletes it.
        QCOMPARE(calls_, QStringList{QStringLiteral("row")});
        delete menu;
    }

    void dotFollowsTheText()
    {
        FakeDpi screen(96);
        BasicPopTextMenuItem item(nullptr, &receiver_, SLOT(onRow()));
        item.SetText(QStringLiteral("Sign out"));
        const int textWidth = item.fontMetrics().horizontalAdvance(QStringLiteral("Sign out"));
        // At 96 dpi the gap of 5 px is unscaled, so the dot starts 5 px after the end of the text.
        QCOMPARE(item.layout()->contentsMargins(), QMargins(textWidth + 5, 0, 0, 0));

        auto *badge = item.findChild<BasicBadgeNumber *>();
        QCOMPARE(badge->GetNumber(), -1);
        // A child does not count as visible while its parent is hidden. Unless the row is shown
        // first, the next check would pass whatever the badge's own state.
        item.show();
        QVERIFY(!badge->isVisible());
        item.SetBadgeVisible(true);
        QVERIFY(badge->isVisible());
    }

private:
    QStringList calls_;
    // Holds a pointer to the list above and is declared after it, so it is destroyed first.
    RowReceiver receiver_;
};

QTEST_MAIN(TstPopTextMenu)
#include "tst_pop_text_menu.moc"
