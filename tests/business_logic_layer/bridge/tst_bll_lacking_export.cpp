#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_log_capture.h"

#include <QtTest>

#include <memory>

// Beside this program is a stand-in library that lacks GetMyAccount: every
// other request works, and that one does nothing.
class TestBllLackingExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The capture has to exist before GetInstance, or a load failure logged there would go
        // unseen.
        m_log = std::make_unique<LogCapture>();
        QVERIFY(m_standIn.isLoaded());
        m_controller = BLLController::GetInstance();
        QVERIFY(m_log->matching({"load Corvane.dll failed."}).isEmpty());
        QCOMPARE(m_standIn.state().value("registrations").toInt(), 1);
    }

    void otherRequestsWork()
    {
        QVERIFY(signInAsDemoUser(m_controller));

        BllGetBasicInfoStructOut basic;
        m_controller->BllGetBasicInfo(&basic);
        QCOMPARE(basic.short_num, qint64(5001));
    }

    void theMissingExportDoesNothing()
    {
        // Sign-in requests are dropped here, so the counts below start at zero.
        m_standIn.reset();
        m_log->clear();
        BllGetMyAccountStructOut account;
        account.user_account = "kept";
        m_controller->BllGetMyAccount(&account);
        QCOMPARE(account.user_account, QStringLiteral("kept"));
        QCOMPARE(m_log->matching({"BLLController::BllGetMyAccount", "false"}).size(), 1);
        QVERIFY(m_standIn.requests().isEmpty());

        // The user's record keeps what the other getter gave.
        UserBasicInfoStruct user;
        m_controller->GetUserBasicInfo(&user);
        QCOMPARE(user.account, QString());
        // One request instead of the usual two: GetMyAccount cannot be reached, and GetBasicInfo
        // still is.
        QCOMPARE(m_standIn.requests().size(), 1);
        QCOMPARE(m_standIn.lastRequest().value("export").toString(), QStringLiteral("GetBasicInfo"));
        QCOMPARE(m_standIn.outstanding(), 0);
    }

    void cleanupTestCase()
    {
        BLLController::GetUnInstance();
        QTest::qWait(0);
    }

private:
    std::unique_ptr<LogCapture> m_log;
    CorvaneStandIn m_standIn;
    BLLController *m_controller = nullptr;
};

QTEST_GUILESS_MAIN(TestBllLackingExport)
#include "tst_bll_lacking_export.moc"
