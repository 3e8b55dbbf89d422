/*
 * Runs the controller with no business library to load and checks return values, the caller's
 * records and the captured log lines. Qt Test calls the slots in declaration order, so the capture
 * and the controller made in initTestCase serve the slots after it. The capture has to exist
 * before the first GetInstance call, because the failed load is logged from the controller's
 * constructor.
 */
#include "bridge/tl_bllcontroller.h"
#include "tl_log_capture.h"
#include "tl_registered_secrets.h"

#include <QtTest>

#include <memory>

// No business library beside the program: the controller exists, every
// request can be called, and none reaches a library.
class TestBllWithoutLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_log = std::make_unique<LogCapture>();
        m_controller = BLLController::GetInstance();
    }

    void loadFailureIsLogged()
    {
        QCOMPARE(m_log->matching({"BLLController::BLLController", "load Corvane.dll failed."}).size(), 1);
    }

    void initialisationFails()
    {
        QCOMPARE(m_controller->BllTLLogicInit(BllTLLogicInitStructIn()), -1);
    }

    void requestsKeepTheCallersValues()
    {
        // Drops the lines logged so far, so the single match expected below can only come from
        // this request.
        m_log->clear();
        quint64 reqSeqId = 7;
        m_controller->BllAlertGroupCreateReq(BllAlertGroupCreateReqStructIn(), &reqSeqId);
        QCOMPARE(reqSeqId, quint64(7));
        QCOMPARE(m_log->matching({"BLLController::BllAlertGroupCreateReq", "false"}).size(), 1);

        NoticeReqReturnStruct ids;
        ids.req_seq_id = 1;
        ids.db_seq_id = 2;
        m_controller->BllAlertSend(BllAlertSendStructIn(), &ids);
        QCOMPARE(ids.req_seq_id, quint64(1));
        QCOMPARE(ids.db_seq_id, quint64(2));

        BllGetMyAccountStructOut account;
        account.user_account = "kept";
        m_controller->BllGetMyAccount(&account);
        QCOMPARE(account.user_account, QStringLiteral("kept"));

        // The opposite of the checks above: 5 goes in and 0 must come back, so this getter resets
        // the field even without a library.
        UserBasicInfoStruct user;
        user.short_num = 5;
        m_controller->GetUserBasicInfo(&user);
        QCOMPARE(user.short_num, qint64(0));
    }

    void commandsAndPassThroughsDoNothing()
    {
        m_controller->BllLogin("alex.moreno", "pw", 3, false, false, 0, QString());
        m_controller->BllClearNotice(1);
        m_controller->BllLogout();
        m_controller->BllCancelLogin();
        m_controller->BllTLLogicUninit();
    }

    // The password and the token a sign-in carries are known to the log by
    // value before the request goes anywhere.
    void aSignInsSecretsAreHiddenFromTheLog()
    {
        m_controller->BllLogin("alex.moreno", "Bridge-Pa55-41", 3, false, false, 1, "Bridge-T0ken-42");
        QCOMPARE(RegisteredSecretsHidden("sent Bridge-Pa55-41 and Bridge-T0ken-42"), QStringLiteral("sent *** and ***"));
    }

    void cleanupTestCase()
    {
        BLLController::GetUnInstance();
        // Gives posted events and deferred deletions a turn before the program ends.
        QTest::qWait(0);
    }

private:
    std::unique_ptr<LogCapture> m_log;
    // Not owned: it comes from GetInstance and is given up through GetUnInstance.
    BLLController *m_controller = nullptr;
};

QTEST_GUILESS_MAIN(TestBllWithoutLibrary)
#include "tst_bll_without_library.moc"
