/*
 * Sends made-up mouse and wheel events to a tumbler and presses the buttons of a calendar, then
 * compares indexes, values, dates and signal counts. The widgets are not shown: events go straight
 * to them, and a tumbler is painted by grabbing it after each mouse event. The time editor is read
 * through its tumblers, whose index equals the hour, minute or second shown. The calendar receives
 * date and time separately and joins them into one result when OK is clicked.
 */
#include "tl_basic_button.h"
#include "tl_calendar.h"
#include "tl_time_edit.h"
#include "tl_tumbler.h"

#include <QCalendarWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

QStringList Numbers(int count)
{
    QStringList numbers;
    for (int i = 0; i < count; ++i)
        numbers << QString::number(i);
    return numbers;
}

// The selection can change during painting, and a hidden widget is not painted by itself. Without
// the grab a drag would be checked against an outdated index.
void SendMouse(Tumbler &tumbler, QEvent::Type type, int y)
{
    // The buttons held describe the state after the event, so on release the left button is no
    // longer among them.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(25, y), QPointF(25, y), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&tumbler, &event);
    tumbler.grab(); // the wheel moves its selection while it paints
}

// The whole distance arrives in a single move. The release comes at the same height, so a change
// on release comes from what the move left over.
void Drag(Tumbler &tumbler, int from, int to)
{
    SendMouse(tumbler, QEvent::MouseButtonPress, from);
    SendMouse(tumbler, QEvent::MouseMove, to);
    SendMouse(tumbler, QEvent::MouseButtonRelease, to);
}

// Unlike the mouse helper this one does not grab, so a wheel turn has to change the index while
// the event is handled.
void Wheel(Tumbler &tumbler, int delta)
{
    QWheelEvent event(QPointF(25, 30), QPointF(25, 30), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&tumbler, &event);
}

} // namespace

class TstPickers : public QObject
{
    Q_OBJECT

private slots:
    void newListSelectsItsFirstItemTwice()
    {
        Tumbler tumbler;
        QSignalSpy indexes(&tumbler, &Tumbler::currentIndexChanged);
        QSignalSpy values(&tumbler, &Tumbler::currentValueChanged);
        tumbler.setListValue({});
        QCOMPARE(indexes.count(), 0);
        tumbler.setListValue({QStringLiteral("a"), QStringLiteral("b")});
        // One new list gives each signal twice, although the first item is selected both times.
        // Whoever connects to them must cope with the repeat.
        QCOMPARE(indexes.count(), 2);
        QCOMPARE(values.count(), 2);
        QCOMPARE(values.last().first().toString(), QStringLiteral("a"));
    }

    void indexAndValueStayInTheList()
    {
        Tumbler tumbler;
        tumbler.setListValue(Numbers(5));
        QSignalSpy indexes(&tumbler, &Tumbler::currentIndexChanged);
        // Indexes outside 0 to 4 and a value not in the list are ignored without a signal. They
        // are not moved to the nearest valid index: 5 leaves the selection at 0 rather than 4.
        tumbler.setCurrentIndex(-1);
        tumbler.setCurrentIndex(5);
        tumbler.setCurrentValue(QStringLiteral("x"));
        QCOMPARE(indexes.count(), 0);
        QCOMPARE(tumbler.currentIndex(), 0);
        tumbler.setCurrentValue(QStringLiteral("3"));
        QCOMPARE(tumbler.currentIndex(), 3);
        QCOMPARE(indexes.count(), 1);
    }

    void wheel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("selected");
        // Turning forward lowers the index by one for each full 120: 5 becomes 4, and -240 takes 2
        // to 4. Unlike setCurrentIndex(), a turn that goes too far stops at the end of the list,
        // so 1 with three notches gives 0. Half a notch moves nothing.
        QTest::newRow("one notch forward") << 5 << 120 << 4;
        QTest::newRow("three notches forward near the start") << 1 << 360 << 0;
        QTest::newRow("one notch back at the end") << 9 << -120 << 9;
        QTest::newRow("less than a notch") << 4 << 60 << 4;
        QTest::newRow("two notches back") << 2 << -240 << 4;
    }

    void wheel()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, selected);
        Tumbler tumbler;
        tumbler.setListValue(Numbers(10));
        tumbler.setCurrentIndex(start);
        QSignalSpy values(&tumbler, &Tumbler::currentValueChanged);
        Wheel(tumbler, delta);
        QCOMPARE(tumbler.currentIndex(), selected);
        // The value is signalled once even in the rows where the index stays as it was. The spy is
        // made after the start index is set, so that change is not counted.
        QCOMPARE(values.count(), 1);
    }

    void drags_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("to"); // pressed at y = 30
        QTest::addColumn<int>("selected");
        // Dragging up selects a later item, dragging down an earlier one. The 25 px drag has made
        // its step before the release, which must not add another: 3 becomes 4, not 5. The shorter
        // drags of 5 and 12 px are decided on release, while 2 px is too little. At either end of
        // the list the index stays.
        QTest::newRow("up 25 px: one step while dragging") << 3 << 5 << 4;
        QTest::newRow("up 5 px: next on release") << 3 << 25 << 4;
        QTest::newRow("down 2 px: nothing") << 3 << 32 << 3;
        QTest::newRow("down 12 px: previous on release") << 3 << 42 << 2;
        QTest::newRow("down at the first item") << 0 << 50 << 0;
        QTest::newRow("up at the last item") << 9 << 5 << 9;
    }

    void drags()
    {
        QFETCH(int, start);
        QFETCH(int, to);
        QFETCH(int, selected);
        Tumbler tumbler;
        tumbler.resize(50, 60);
        tumbler.setListValue(Numbers(10));
        tumbler.setCurrentIndex(start);
        Drag(tumbler, 30, to);
        QCOMPARE(tumbler.currentIndex(), selected);
        QCOMPARE(tumbler.currentValue(), QString::number(selected));
    }

    void longDragNeverReadsPastTheList()
    {
        Tumbler tumbler;
        tumbler.resize(50, 60);
        tumbler.setListValue(Numbers(3));
        tumbler.setCurrentIndex(1);
        SendMouse(tumbler, QEvent::MouseButtonPress, 30);
        // The pointer goes on far above the widget, down to y = -96, as it can while a button is
        // held. Only one item follows index 1, so the steps must stop at 2 however many moves
        // arrive.
        for (int y = 28; y > -100; y -= 4)
            SendMouse(tumbler, QEvent::MouseMove, y);
        SendMouse(tumbler, QEvent::MouseButtonRelease, -100);
        QCOMPARE(tumbler.currentIndex(), 2);
    }

    void singleItemIgnoresDrags()
    {
        Tumbler tumbler;
        tumbler.resize(50, 60);
        tumbler.setListValue({QStringLiteral("only")});
        SendMouse(tumbler, QEvent::MouseButtonPress, 30);
        SendMouse(tumbler, QEvent::MouseMove, 0);
        // Checked while the button is still down: a lone item is not even shifted during the drag.
        QCOMPARE(tumbler.dragOffset(), 0);
    }

    void timeWheels()
    {
        UITimeEdit edit;
        edit.HourWheel()->setCurrentIndex(23);
        QCOMPARE(edit.HourWheel()->currentValue(), QStringLiteral("23"));
        // The hours end at 23, so 24 is outside the list and the wheel keeps its selection.
        edit.HourWheel()->setCurrentIndex(24);
        QCOMPARE(edit.HourWheel()->currentIndex(), 23);
        edit.SecondWheel()->setCurrentIndex(59);
        QCOMPARE(edit.SecondWheel()->currentValue(), QStringLiteral("59"));
        QCOMPARE(edit.MinuteWheel()->textColor(), QColor(255, 107, 107));
    }

    void okBuildsTheResult()
    {
        // With 0 as second argument the calendar has no clear button; with 1 it has one, as the
        // later tests show.
        UICalendar calendar(nullptr, 0);
        QVERIFY(!calendar.ClearButton());
        calendar.SetSelectedDate(QDate(2021, 1, 31));
        // Only the time of day is taken from this value. Its date, 1 January, must not replace the
        // 31 January selected before.
        calendar.SetTime(QDateTime(QDate(2021, 1, 1), QTime(9, 5, 0)));
        calendar.OkButton()->click();
        QVERIFY(calendar.IsAccepted());
        QCOMPARE(calendar.GetResultText(), QStringLiteral("01/31/2021 09:05:00"));
        QCOMPARE(calendar.GetDateTime(), QDateTime(QDate(2021, 1, 31), QTime(9, 5, 0)));
    }

    void monthChangeKeepsTheDayWhereItCan_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("expected");
        // The day is kept unless the month is too short; then its last day is taken. The 31st
        // becomes the 28th in February 2021 but the 29th in the leap year 2020.
        QTest::newRow("31st into February") << QDate(2021, 1, 31) << 2021 << 2 << QDate(2021, 2, 28);
        QTest::newRow("leap year") << QDate(2021, 1, 31) << 2020 << 2 << QDate(2020, 2, 29);
        QTest::newRow("31st into April") << QDate(2021, 3, 31) << 2021 << 4 << QDate(2021, 4, 30);
        QTest::newRow("same day") << QDate(2021, 3, 15) << 2022 << 7 << QDate(2022, 7, 15);
        QTest::newRow("no date chosen yet") << QDate() << 2021 << 2
                                            << QDate(2021, 2, std::min(QDate::currentDate().day(), 28));
    }

    void monthChangeKeepsTheDayWhereItCan()
    {
        QFETCH(QDate, selected);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QDate, expected);
        const QDate date = SameDayInMonth(selected, year, month);
        // Without a chosen date the result depends on the day the test runs. On the 29th or later
        // it is only checked to be a valid day in February.
        if (!selected.isValid() && QDate::currentDate().day() > 28)
            QVERIFY(date.isValid() && date.month() == 2);
        else
            QCOMPARE(date, expected);
    }

    void pageChangeSelectsTheDay()
    {
        UICalendar calendar(nullptr, 1);
        QVERIFY(calendar.ClearButton());
        calendar.SetSelectedDate(QDate(2021, 1, 31));
        // QCalendarWidget does not select another date when its page changes. The calendar has to
        // do so itself, and its own date and the one marked in the widget must agree.
        calendar.Calendar()->setCurrentPage(2021, 2);
        QCOMPARE(calendar.GetSelectedDate(), QDate(2021, 2, 28));
        QCOMPARE(calendar.Calendar()->selectedDate(), QDate(2021, 2, 28));
    }

    void withoutADateItShowsToday()
    {
        UICalendar calendar(nullptr, 0);
        QCOMPARE(calendar.GetSelectedDate(), QDate::currentDate());
        calendar.Calendar()->setCurrentPage(2021, 2);
        QVERIFY(calendar.GetSelectedDate().isValid());
    }

    void invalidTimeMeansNow()
    {
        UICalendar calendar(nullptr, 0);
        const QDateTime before = QDateTime::currentDateTime();
        calendar.SetTime(QDateTime());
        // The result may lack the milliseconds that the earlier reading has: 10:00:00.700 would be
        // followed by 10:00:00. One second of slack allows for that.
        QVERIFY(calendar.GetDateTime() >= before.addSecs(-1));
        QCOMPARE(calendar.TimeEdit()->HourWheel()->currentIndex(), calendar.GetDateTime().time().hour());
    }

    void clearAndClose()
    {
        UICalendar cleared(nullptr, 1);
        cleared.ClearButton()->click();
        QVERIFY(cleared.IsCleared());
        // Clearing does not count as accepting, so a caller has to ask for both outcomes
        // separately.
        QVERIFY(!cleared.IsAccepted());

        UICalendar closed(nullptr, 0);
        emit closed.CloseWnd();
        QVERIFY(!closed.IsAccepted());
        QVERIFY(closed.GetResultText().isEmpty());
    }
};

QTEST_MAIN(TstPickers)
#include "tst_pickers.moc"
