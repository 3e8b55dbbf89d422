// Received notices through the intake: at once while the pass has time
// left, in their order behind the ones still waiting, all of them at a flush.
#include "message/tl_notice_intake.h"
#include "tl_tick_budget.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// A notice whose handling takes longer than a whole pass may.
void TakeThePassesTime()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() <= TickBudget::kMilliseconds) {
    }
}

} // namespace

class TstNoticeIntake : public QObject
{
    Q_OBJECT

    QList<int> handled_;

    // The first notice takes the pass's time; the others of the pass wait.
    void TakeABurst(TLNoticeIntake &intake)
    {
        intake.Take([this] {
            handled_ << 1;
            TakeThePassesTime();
        });
        for (int n = 2; n <= 4; ++n)
            intake.Take([this, n] { handled_ << n; });
    }

private slots:
    void init() { handled_.clear(); }

    void aBurstIsHandledInItsOrderInLaterPasses()
    {
        TLNoticeIntake intake;
        TakeABurst(intake);
        QCOMPARE(handled_, QList<int>{1});
        QVERIFY(intake.IsWaiting());
        QTRY_COMPARE(handled_, (QList<int>{1, 2, 3, 4}));
        QVERIFY(!intake.IsWaiting());
    }

    void aFlushHandlesEveryWaitingNoticeNow()
    {
        TLNoticeIntake intake;
        TakeABurst(intake);
        intake.Flush();
        QCOMPARE(handled_, (QList<int>{1, 2, 3, 4}));
        QVERIFY(!intake.IsWaiting());
    }
};

QTEST_MAIN(TstNoticeIntake)
#include "tst_notice_intake.moc"
