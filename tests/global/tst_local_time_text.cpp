#include "tl_local_time_text.h"

#include <QDateTime>
#include <QTest>
#include <QThread>

#include <ctime>

namespace {

const QString kFormat = QStringLiteral("MM/dd/yyyy hh:mm:ss");

void UseZone(const char *zone)
{
    qputenv("TZ", zone);
    tzset();
}

QString Expected(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs).toString(kFormat);
}

} // namespace

class TstLocalTimeText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UseZone("UTC0"); }

    // Each moment every seven minutes over a day around a change of the
    // offset reads as the zone says, also where the change is not on the
    // hour of UTC (Lord Howe changes at 15:30 UTC) and within the hour of it.
    void readsAsTheZoneAroundItsChanges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("change");
        QTest::newRow("summer time starts") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")
                                            << QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC);
        QTest::newRow("summer time ends") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")
                                          << QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC);
        QTest::newRow("half an hour, off the hour") << QByteArray("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0")
                                                    << QDateTime(QDate(2026, 10, 3), QTime(15, 30), Qt::UTC);
        QTest::newRow("west of UTC") << QByteArray("EST5EDT,M3.2.0,M11.1.0")
                                     << QDateTime(QDate(2026, 11, 1), QTime(6, 0), Qt::UTC);
    }

    void readsAsTheZoneAroundItsChanges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, change);
        UseZone(zone.constData());
        const qint64 middle = change.toMSecsSinceEpoch();
        for (qint64 msecs = middle - 12 * 3600 * 1000; msecs <= middle + 12 * 3600 * 1000; msecs += 7 * 60 * 1000 + 1) {
            QCOMPARE(LocalTimeText(msecs, kFormat), Expected(msecs));
            QCOMPARE(LocalTimeText(msecs - 1, kFormat), Expected(msecs - 1));
        }
    }

    void readsMomentsBeforeTheEpoch()
    {
        UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
        for (qint64 msecs : {qint64(-1), qint64(-3600 * 1000), qint64(-3600 * 1000 - 1), qint64(-86400000LL * 400)})
            QCOMPARE(LocalTimeText(msecs, kFormat), Expected(msecs));
    }

    void aFormatThatNamesTheZoneTakesItsName()
    {
        UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
        const qint64 msecs = QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
        const QString format = QStringLiteral("hh:mm t");
        QCOMPARE(LocalTimeText(msecs, format), QDateTime::fromMSecsSinceEpoch(msecs).toString(format));
    }

    // Moments read one after the other, as the rows of a burst do, each
    // read as its own: within one second, across a second, a day and a
    // year, before the epoch, with milliseconds, and with two formats taking
    // turns.
    void readsEachMomentOfASequenceAsItsOwn_data()
    {
        QTest::addColumn<QList<qint64>>("moments");
        QTest::addColumn<QStringList>("formats");
        const qint64 newYear = QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        const QStringList plain{kFormat};
        QTest::newRow("one second") << QList<qint64>{newYear + 1, newYear + 500, newYear + 999} << plain;
        QTest::newRow("across seconds") << QList<qint64>{newYear + 999, newYear + 1000, newYear + 999, newYear + 2000}
                                        << plain;
        QTest::newRow("across the year") << QList<qint64>{newYear - 1, newYear, newYear - 1, newYear - 1000}
                                         << plain;
        QTest::newRow("before the epoch") << QList<qint64>{-1, -1000, -1001, -999, 0} << plain;
        QTest::newRow("milliseconds") << QList<qint64>{newYear + 1, newYear + 2, newYear + 999}
                                      << QStringList{QStringLiteral("hh:mm:ss.zzz")};
        QTest::newRow("two formats") << QList<qint64>{newYear + 1, newYear + 2, newYear + 3, newYear + 4}
                                     << QStringList{kFormat, QStringLiteral("MMM d, yyyy h:mm AP")};
    }

    void readsEachMomentOfASequenceAsItsOwn()
    {
        QFETCH(QList<qint64>, moments);
        QFETCH(QStringList, formats);
        UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
        for (int i = 0; i < moments.size(); ++i) {
            const QString &format = formats.at(i % formats.size());
            QCOMPARE(LocalTimeText(moments.at(i), format),
                     QDateTime::fromMSecsSinceEpoch(moments.at(i)).toString(format));
        }
    }

    void aNewZoneShowsWithinASecond()
    {
        const qint64 msecs = QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
        UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
        QCOMPARE(LocalTimeText(msecs, kFormat), QStringLiteral("07/01/2026 14:00:00"));
        UseZone("EST5EDT,M3.2.0,M11.1.0");
        QThread::msleep(1100);
        QCOMPARE(LocalTimeText(msecs, kFormat), QStringLiteral("07/01/2026 08:00:00"));
    }
};

QTEST_GUILESS_MAIN(TstLocalTimeText)
#include "tst_local_time_text.moc"
