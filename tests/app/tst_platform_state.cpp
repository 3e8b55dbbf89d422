#include "bridge/tl_bllcontroller.h"
#include "tl_app_test_environment.h"
#include "tl_corvane_stand_in.h"
#include "tl_current_day.h"
#include "tl_platform.h"
#include "tl_signed_in_identity.h"
#include "tl_slow_wait.h"

#include <QtTest>

// The online and login state against the real bridge and the stand-in library.
class TstPlatformState : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;
    CorvaneStandIn m_standIn;
    TLPlatform *m_platform = nullptr;

    // Keeps the order in which the requests were recorded. A text that does not parse to a JSON
    // object is added as an empty object, so it still counts in size().
    QJsonArray requestsOf(const QString &exportName)
    {
        QJsonArray found;
        for (const QJsonValue &request : m_standIn.requests()) {
            if (request[QLatin1String("export")].toString() == exportName)
                found.append(QJsonDocument::fromJson(request[QLatin1String("text")].toString().toUtf8()).object());
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the cases, so none of them meets the null m_platform.
        QVERIFY(m_standIn.isLoaded());
        BLLController::GetInstance();
        m_platform = TLPlatform::GetInstance();
    }

    void cleanupTestCase()
    {
        TLPlatform::GetUnInstance();
        BLLController::GetUnInstance();
        // No event loop runs after the last slot, so deletions posted with deleteLater() are
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void init() { m_standIn.reset(); }
    // What a case's sign-in set going is delivered (and logged) while the
    // case's data row still stands.
    void cleanup() { m_standIn.drain(); }

    // Before any timer or library event can move it.
    void startsOfflineAndNotSilent()
    {
        QVERIFY(!m_platform->IsOnline());
        QVERIFY(!m_platform->IsSilenceMode());
    }

    void aLostNetworkCountsOnceUntilItIsBack()
    {
        // Whatever this machine reported at construction, the network is up now.
        m_platform->OnLocalNetworkStatusReported(true);
        // Drops whatever the forced "up" report has just sent, so the count below starts from a
        // known state.
        m_standIn.reset();
        QSignalSpy changes(m_platform, &TLPlatform::OnlineStatusChanged);

        m_platform->OnLocalNetworkStatusReported(false);
        m_platform->OnLocalNetworkStatusReported(false);
        QCOMPARE(changes.count(), 1);
        // The argument is 1 here while IsOnline() is false; the stored login below sees 125 with
        // it true.
        QCOMPARE(changes.first().first().toInt(), 1);
        QVERIFY(!m_platform->IsOnline());

        m_platform->OnLocalNetworkStatusReported(true);
        // The network coming back emits nothing by itself. The count stays at 1 until the second
        // loss makes it 2.
        QCOMPARE(changes.count(), 1);
        m_platform->OnLocalNetworkStatusReported(false);
        QCOMPARE(changes.count(), 2);

        // Only changes reach the library.
        m_standIn.drain();
        const QJsonArray reports = requestsOf(QStringLiteral("NetworkStateChange"));
        // Four reports since the reset (down, down, up, down) give three requests, 0, 1, 0,
        // because the repeated one is not sent.
        QCOMPARE(reports.size(), 3);
        QCOMPARE(reports.at(0)[QLatin1String("net_work_state")].toInt(), 0);
        QCOMPARE(reports.at(1)[QLatin1String("net_work_state")].toInt(), 1);
        QCOMPARE(reports.at(2)[QLatin1String("net_work_state")].toInt(), 0);
        QCOMPARE(reports.at(2)[QLatin1String("net_work_type")].toInt(), 3);
    }

    void storedLoginSignsInWithItsChoices_data()
    {
        QTest::addColumn<QString>("autoRun");
        QTest::addColumn<QString>("sentAutoRun");
        QTest::newRow("empty counts as on") << "" << "YES";
        QTest::newRow("NO is off") << "NO" << "NO";
        QTest::newRow("YES is on") << "YES" << "YES";
    }
    void storedLoginSignsInWithItsChoices()
    {
        QFETCH(QString, autoRun);
        const QJsonObject last{{"user", "alex.moreno"}, {"pwd", "Harbour-Demo-2024"}, {"is_remember_pwd", "YES"},
                               {"domain", "demo.tolvaren.example"}, {"auto_run", autoRun}, {"auth_type", "NO"}};
        // The reply has to be scripted before loadAndLogin(), which asks for the stored login.
        m_standIn.scriptReply(QStringLiteral("GetLastLoginUserInfo"),
                              QString::fromUtf8(QJsonDocument(last).toJson(QJsonDocument::Compact)));
        // The wait() below only sees emissions that arrive while it waits, so the online signal
        // has to come through the event loop after loadAndLogin() has returned.
        QSignalSpy changes(m_platform, &TLPlatform::OnlineStatusChanged);

        m_platform->loadAndLogin();

        const QJsonArray configs = requestsOf(QStringLiteral("SetUserConfig"));
        // Without this check an empty list would skip the loop and pass with nothing compared.
        QVERIFY(!configs.isEmpty());
        for (const QJsonValue &config : configs) {
            QTEST(config[QLatin1String("auto_run")].toString(), "sentAutoRun");
            QCOMPARE(config[QLatin1String("is_remember_pwd")].toString(), QStringLiteral("YES"));
            QCOMPARE(config[QLatin1String("domain")].toString(), QStringLiteral("demo.tolvaren.example"));
        }
        const QJsonArray logins = requestsOf(QStringLiteral("Login"));
        QCOMPARE(logins.size(), 1);
        const QJsonObject login = logins.first().toObject();
        QCOMPARE(login[QLatin1String("user")].toString(), QStringLiteral("alex.moreno"));
        QCOMPARE(login[QLatin1String("login_type")].toInt(), 0);
        QCOMPARE(login[QLatin1String("auth_type")].toInt(), 0);
        // A missing key also reads as an empty string, so this holds whether the token is left out
        // or sent empty.
        QCOMPARE(login[QLatin1String("adfs_token")].toString(), QString());
        QCOMPARE(login[QLatin1String("privacy_accept")].toString(), QStringLiteral("NO"));

        // The demo account is online: the state holds what every view asks for.
        QVERIFY(changes.wait(kSlowWaitMs));
        QCOMPARE(changes.last().first().toInt(), 125);
        QVERIFY(m_platform->IsOnline());
        QCOMPARE(GetLoginnedAccount(), QStringLiteral("alex.moreno"));
        QCOMPARE(GetMyShortnum(), qint64(5001));
        QCOMPARE(GetMyFullName(), QStringLiteral("Alex Moreno"));
    }

    void signedInOfflineStoresTheAccountOnly()
    {
        SetMyFullName(QStringLiteral("Unchanged"));
        SetLoginnedAccount(QString());
        CallbackUserAuthStateStructOut offline;
        offline.auth_state = 1;
        m_platform->OnAuthRes(offline);
        QVERIFY(!m_platform->IsOnline());
        // The marker name survives because no basic info is asked for, as the request counts below
        // confirm.
        QCOMPARE(GetMyFullName(), QStringLiteral("Unchanged"));
        // The library still reports the account it signed in last.
        QCOMPARE(requestsOf(QStringLiteral("GetMyAccount")).size(), 1);
        QCOMPARE(requestsOf(QStringLiteral("GetBasicInfo")).size(), 0);
    }

    void silenceModeFollowsTheServer()
    {
        m_platform->onSilenceModeChangeInfo(1);
        QVERIFY(m_platform->IsSilenceMode());
        m_platform->onSilenceModeChangeInfo(0);
        QVERIFY(!m_platform->IsSilenceMode());
    }

    void eachNewDateIsAnnouncedOnce()
    {
        QDateTime now(QDate(2026, 3, 9), QTime(23, 59, 59, 600));
        // The clock reads now by reference, so each assignment below moves the platform's time
        // without another SetClock().
        m_platform->SetClock([&now] { return now; });
        QSignalSpy dayChanges(BLLController::GetInstance(), &BLLController::SigIsZeroPoint);

        m_platform->onZeroPointTimer();
        QCOMPARE(dayChanges.count(), 0);

        now = QDateTime(QDate(2026, 3, 10), QTime(0, 0, 0, 400));
        m_platform->onZeroPointTimer();
        QCOMPARE(dayChanges.count(), 1);
        QCOMPARE(GetCurrentDayText(), QStringLiteral("20260310"));

        now = QDateTime(QDate(2026, 3, 10), QTime(0, 0, 1));
        m_platform->onZeroPointTimer();
        // The clock steps back by 100 ms within the same date, which must not announce the day
        // again.
        now = QDateTime(QDate(2026, 3, 10), QTime(0, 0, 0, 900));
        m_platform->onZeroPointTimer();
        QCOMPARE(dayChanges.count(), 1);

        // A suspend that sleeps through midnight still brings the new day.
        now = QDateTime(QDate(2026, 3, 12), QTime(7, 30));
        // Two midnights have passed since 10 March, yet one tick brings one signal, not one for
        // each missed date.
        m_platform->onZeroPointTimer();
        QCOMPARE(dayChanges.count(), 2);
        QCOMPARE(GetCurrentDayText(), QStringLiteral("20260312"));
    }
};

QTEST_MAIN(TstPlatformState)
#include "tst_platform_state.moc"
