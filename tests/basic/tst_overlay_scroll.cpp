/*
 * Drives an overlay layout and a vertical scroll area through their public calls and compares
 * pixel positions and signal counts. The layout tests call setGeometry themselves, so their host
 * is not shown. The scroll tests show an area and then resize its content, which moves the range
 * of the scroll bar. Where the list ends up depends on the scroll flags, the hold setting and the
 * position at that moment, so the tests set these before the content grows. A FakeDpi is made
 * before the widgets wherever expected pixels depend on scaling.
 */
#include "tl_basic_overlay_layout.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_fake_dpi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// Positive notches turn the wheel up, negative ones down; 120 units of angle are one notch.
// sendEvent delivers at once, so the effect can be checked right after the call.
void TurnWheel(BasicVerticalScrollArea &area, int notches)
{
    QWheelEvent wheel(QPointF(10, 10), area.viewport()->mapToGlobal(QPoint(10, 10)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area.viewport(), &wheel);
}

// A 400 px high list of 1000 px of content.
QWidget *ShowList(BasicVerticalScrollArea &area)
{
    auto *content = new QWidget;
    content->setFixedSize(150, 1000);
    // The area takes ownership of the content, so the returned pointer is good only as long as the
    // area lives.
    area.setWidget(content);
    area.resize(200, 400);
    area.show();
    return content;
}

} // namespace

class TstOverlayScroll : public QObject
{
    Q_OBJECT

private slots:
    void overlayStacksShiftedItems_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<int>("iconLeft");
        QTest::addColumn<int>("buttonRight");
        // The host is 200 px wide. At 96 dpi the button ends at 200 - 5 = 195. At 144 dpi the
        // offsets become 15 and -7.5; cutting towards zero gives 200 - 7 = 193, where rounding to
        // -8 would give 192.
        QTest::newRow("100 %") << qreal(96) << 10 << 195;
        QTest::newRow("150 % cuts -7.5 to -7") << qreal(144) << 15 << 193;
    }

    void overlayStacksShiftedItems()
    {
        QFETCH(qreal, dpi);
        QFETCH(int, iconLeft);
        QFETCH(int, buttonRight);
        FakeDpi screen(dpi);
        QWidget host;
        auto *layout = new BasicOverlayLayout(&host);
        auto *edit = new QLineEdit;
        edit->setFixedHeight(30);
        auto *icon = new QPushButton;
        icon->setFixedSize(19, 19);
        auto *button = new QPushButton;
        button->setFixedSize(18, 18);
        layout->addWidget(edit);
        layout->addWidget(icon);
        layout->addWidget(button);
        layout->setAlignment(icon, Qt::AlignLeft);
        layout->SetWidgetOffset(icon, 10);
        layout->setAlignment(button, Qt::AlignRight);
        layout->SetWidgetOffset(button, -5);
        layout->setGeometry(QRect(0, 0, 200, 30));

        QCOMPARE(edit->geometry(), QRect(0, 0, 200, 30));
        QCOMPARE(icon->x(), iconLeft);
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge.
        QCOMPARE(button->geometry().right() + 1, buttonRight);
        // The items share the same space, so the height is that of the tallest one, not the sum 30
        // + 19 + 18.
        QCOMPARE(layout->sizeHint().height(), 30);
    }

    void overlayIgnoresWhatItDoesNotHold()
    {
        QWidget host;
        auto *layout = new BasicOverlayLayout(&host);
        auto *edit = new QLineEdit;
        layout->addWidget(edit);
        layout->addItem(nullptr);
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(-1), nullptr);
        QCOMPARE(layout->itemAt(1), nullptr);
        QCOMPARE(layout->takeAt(1), nullptr);
        QCOMPARE(layout->count(), 1);

        // This widget was never added to the layout. Giving it an offset must not shift the one
        // that was.
        QLineEdit stranger;
        layout->SetWidgetOffset(&stranger, 40);
        layout->SetWidgetOffset(nullptr, 40);
        layout->setGeometry(QRect(0, 0, 100, 30));
        QCOMPARE(edit->x(), 0);

        // takeAt() hands the item over to the caller, who has to delete it.
        delete layout->takeAt(0);
        QCOMPARE(layout->count(), 0);
        QCOMPARE(layout->sizeHint(), QSize(0, 0));
    }

    void followsTheBottomOnlyFromTheBottom_data()
    {
        QTest::addColumn<int>("aboveBottom");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<bool>("follows");
        QTest::newRow("at the bottom") << 0 << false << true;
        QTest::newRow("200 px above it") << 200 << false << false;
        QTest::newRow("held") << 0 << true << false;
    }

    void followsTheBottomOnlyFromTheBottom()
    {
        QFETCH(int, aboveBottom);
        QFETCH(bool, hold);
        QFETCH(bool, follows);
        FakeDpi screen(96);
        BasicVerticalScrollArea area;
        QWidget *content = ShowList(area);
        QScrollBar *bar = area.verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum()); // a new list starts at its bottom

        // Showing the list may have left flags behind. Clearing them leaves the decision to the
        // hold setting and the position chosen below.
        area.ClearScrollFlags(BasicVerticalScrollArea::FollowBottom | BasicVerticalScrollArea::KeepPosition);
        area.SetHoldPosition(hold);
        const int before = bar->maximum() - aboveBottom;
        bar->setValue(before);
        content->setFixedSize(150, 1300);
        // No event loop runs after the resize, so the range and the value must both be up to date
        // when setFixedSize() returns.
        QCOMPARE(bar->value(), follows ? bar->maximum() : before);
    }

    void keepsTheSameItemsWhenOlderOnesArriveAtTheTop()
    {
        FakeDpi screen(96);
        BasicVerticalScrollArea area;
        // A frame would take pixels from the viewport, and the page step would no longer be the
        // 400 used in the sum below.
        area.setFrameShape(QFrame::NoFrame);
        area.resize(200, 400);
        area.show();
        area.SetHoldPosition(true); // so that the list starts at the top
        auto *content = new QWidget;
        content->setFixedSize(150, 1000);
        area.setWidget(content);
        QScrollBar *bar = area.verticalScrollBar();
        QCOMPARE(bar->pageStep(), 400);
        QCOMPARE(bar->value(), 0);

        area.SetHoldPosition(false);
        area.ClearScrollFlags(BasicVerticalScrollArea::FollowBottom); // the user scrolled up there
        area.SetLastContentHeight(1000);
        content->setFixedSize(150, 1600);
        // Page step 400 plus the new maximum 1200 is the new content height of 1600. Less the
        // recorded 1000 this leaves 600, the height that was added, so the items that were in view
        // stay there.
        QCOMPARE(bar->value(), 400 + 1200 - 0 - 1000);
    }

    void signalsNearTheBottom()
    {
        FakeDpi screen(96);
        BasicVerticalScrollArea area;
        ShowList(area);
        QScrollBar *bar = area.verticalScrollBar();
        // The spy is made after the list is shown, so that the start at the bottom is not counted.
        QSignalSpy near(&area, &BasicVerticalScrollArea::SigScrollBarNearTheBottom);
        bar->setValue(bar->maximum() - 100);
        QCOMPARE(near.count(), 0);
        QVERIFY(!area.IsNearTheBottom());
        bar->setValue(bar->maximum() - 40);
        bar->setValue(bar->maximum() - 30);
        // The signal comes with each of the two moves near the bottom, not just on entering that
        // zone.
        QCOMPARE(near.count(), 2);
        QVERIFY(area.IsNearTheBottom());
        bar->setValue(0);
        area.ScrollToBottom();
        QCOMPARE(bar->value(), bar->maximum());
    }

    void wheelingUpAtTheTopAsksForOlderItems()
    {
        FakeDpi screen(96);
        BasicVerticalScrollArea area;
        QWidget *content = ShowList(area);
        QScrollBar *bar = area.verticalScrollBar();
        bar->setValue(0);
        QSignalSpy exceeded(&area, &BasicVerticalScrollArea::SigScrollBarExceedTopBoundary);

        for (int notch = 0; notch < 3; ++notch)
            TurnWheel(area, 1);
        // Three turns up, one down, then four up give no signal; the fifth in a row does. Without
        // the restart, the seven upward turns would already have been enough.
        TurnWheel(area, -1); // away from the top: the count starts again
        QVERIFY(bar->value() > 0);
        bar->setValue(0);
        for (int notch = 0; notch < 4; ++notch)
            TurnWheel(area, 1);
        QCOMPARE(exceeded.count(), 0);
        TurnWheel(area, 1);
        QCOMPARE(exceeded.count(), 1);

        // Wheeling took the list off the bottom for good.
        content->setFixedSize(150, 1300);
        QCOMPARE(bar->value(), 0);
    }
};

QTEST_MAIN(TstOverlayScroll)
#include "tst_overlay_scroll.moc"
