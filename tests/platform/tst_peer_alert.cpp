#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_frame.h"
#include "tl_alert_popup_message_box.h"
#include "tl_alert_sound.h"
#include "tl_app_test_environment.h"
#include "tl_basic_button.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_message_alert_info.h"
#include "tl_online_state.h"
#include "tl_pulse_audio_fixture.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
#include "tl_text_highly_adaptive.h"
#include "tl_visible_popups.h"
#include "ui_alert_message_box.h"
#include "ui_mainplatform.h"
#include "ui_message_function_widget.h"

#include <QApplication>
#include <QProcess>
#include <QSet>
#include <QtTest>

// A demo member's alert as a person watches it arrive: the signed-in main
// window, a sound server with two outputs, a session bus of the test's own,
// and corvane-peer reaching the stand-in over its socket.
class TstPeerAlert : public QObject
{
    Q_OBJECT

    PulseAudioFixture m_pulse;
    AppTestEnvironment m_environment;
    QProcess m_bus;
    CorvaneStandIn m_standIn;
    UI_MainPlatform *m_window = nullptr;

    // Runs corvane-peer as a person would; its exit status.
    int peer(const QStringList &arguments)
    {
        QProcess command;
        command.start(QStringLiteral(TL_BIN_DIR "/corvane-peer"), arguments);
        if (!command.waitForFinished(kSlowWaitMs))
            return -1;
        return command.exitCode();
    }

    // Whether the client plays on both outputs (the message sound may add
    // a stream of its own on the default one).
    bool playsOnEveryOutput()
    {
        const QSet<QString> sinks = m_pulse.OwnSinks();
        return sinks.contains(QStringLiteral("headset")) && sinks.contains(QStringLiteral("speakers"));
    }

    static bool sirenSounds() { return TLAlertSound::GetInstance()->IsPlaying(); }

private slots:
    void initTestCase()
    {
        if (!m_pulse.Start())
            QSKIP(qPrintable(m_pulse.Failure()));
        m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QVERIFY(m_bus.waitForStarted());
        QVERIFY(m_bus.waitForReadyRead(kSlowWaitMs));
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
        QDir::setCurrent(QStringLiteral(TL_BIN_DIR));
        QVERIFY(m_standIn.isLoaded());
        m_standIn.reset();
        SetOnlineCheck([] { return true; });
        BllTLLogicInitStructIn init;
        init.file_path = m_environment.home() + QStringLiteral("/data/tolvaren");
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        // As at the client's start: the presenter listens before sign-in.
        TLMessageAlertInfo::GetInstance();
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        m_window = new UI_MainPlatform(nullptr, 2);
        m_window->show();
        QVERIFY(QTest::qWaitFor([this] { return m_window->MessagePage()->IsLoaded(); }, kSlowWaitMs));
    }

    void cleanupTestCase()
    {
        TLAlertSound::GetInstance()->StopPlaying();
        if (TLMessageFrame::HasInstance())
            TLMessageFrame::getInstance()->onCloseUI();
        delete m_window;
        QTest::qWait(50);
        m_bus.terminate();
        m_bus.waitForFinished();
    }

    // Once the group list is loaded the demo's ongoing drill pops up and
    // its siren plays on every output.
    void theOngoingDrillPopsUpAndSounds()
    {
        QTRY_COMPARE_WITH_TIMEOUT(VisiblePopups().size(), 1, kSlowWaitMs);
        AlertPopupMessageBox *drill = VisiblePopups().first();
        QCOMPARE(drill->InnerBox()->title_label->text(), QStringLiteral("Drill Alert"));
        QTRY_VERIFY_WITH_TIMEOUT(sirenSounds() && playsOnEveryOutput(), kSlowWaitMs);
        QTest::mouseClick(drill->InnerBox()->cancel_button, Qt::LeftButton);
        QTRY_VERIFY(VisiblePopups().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!sirenSounds(), kSlowWaitMs);
    }

    void aPeersAlertArrivesAndIsReadElsewhere()
    {
        QCOMPARE(peer({"jamie.chen", "alert", "group_id=810001", "alert_information=Stay inside"}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(VisiblePopups().size(), 1, kSlowWaitMs);
        AlertPopupMessageBox *alert = VisiblePopups().first();
        QCOMPARE(alert->InnerBox()->title_label->text(), QStringLiteral("Alert"));
        QVERIFY(alert->InnerBox()->detail_view->toPlainText().contains(QStringLiteral("Stay inside")));
        QTRY_VERIFY_WITH_TIMEOUT(sirenSounds() && playsOnEveryOutput(), kSlowWaitMs);
        // Check opens the group's conversation and silences the siren.
        QTest::mouseClick(alert->InnerBox()->check_button, Qt::LeftButton);
        QTRY_VERIFY(TLMessageFrame::IsGroupChatting(810001));
        QTRY_VERIFY_WITH_TIMEOUT(!sirenSounds(), kSlowWaitMs);

        // Read on another device, the next alert's pop-up closes.
        QCOMPARE(peer({"jamie.chen", "alert", "group_id=810002", "drill=1"}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(VisiblePopups().size(), 1, kSlowWaitMs);
        QCOMPARE(peer({"jamie.chen", "read", "group_id=810002", "event=alert"}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(VisiblePopups().isEmpty(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!sirenSounds(), kSlowWaitMs);
    }

    void unknownActionsAreRefused()
    {
        QCOMPARE(peer({"jamie.chen", "sing", "group_id=810002"}), 1);
        QCOMPARE(peer({"nobody", "alert", "group_id=810002"}), 1);
        QCOMPARE(peer({"jamie.chen", "alert", "group_id=810003"}), 1);
        QCOMPARE(peer({"jamie.chen"}), 2);
        // Whatever the refused actions would have sent has been handled.
        QVERIFY(SettleStandIn(m_standIn));
        QVERIFY(RunPostedEvents() && RunPostedEvents());
        QVERIFY(VisiblePopups().isEmpty());
    }
};

QTEST_MAIN(TstPeerAlert)
#include "tst_peer_alert.moc"
