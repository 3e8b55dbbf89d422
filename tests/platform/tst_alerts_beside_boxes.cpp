// A demo member's alert arriving while the signed-in client waits for an
// answer in one of its boxes, on a desktop with a window manager; and the
// client's windows on a small screen at scale 2. The test starts each
// desktop itself and runs this same program on it as a probe.
#include "bridge/tl_bllcontroller.h"
#include "tl_alert_popup_message_box.h"
#include "tl_alert_sound.h"
#include "tl_app_test_environment.h"
#include "tl_basic_button.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_message_alert_info.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_message_confirm_box.h"
#include "tl_online_state.h"
#include "tl_posted_events.h"
#include "tl_probe_main.h"
#include "tl_slow_wait.h"
#include "tl_test_desktop.h"
#include "tl_tray_icon.h"
#include "tl_visible_popups.h"
#include "tl_window_on_screen.h"
#include "tray_notify.h"
#include "ui_alert_message_box.h"
#include "ui_mainplatform.h"
#include "ui_message_function_widget.h"
#include "ui_platform_menu.h"
#include "ui_privacy_agree.h"
#include "ui_clear_storage.h"
#include "ui_settings.h"
#include "ui_settings_item_label.h"

#include <QApplication>
#include <QJsonObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

const char kProbeSetup[] = "TL_ALERTS_BESIDE_BOXES_PROBE";

// Where the widget is on the screen.
QRect ShownArea(QWidget *widget)
{
    QWidget *window = widget->window();
    return QRect(OnScreen(window).topLeft() + widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The client's box (or dialog) that waits for an answer now, if any; the
// Settings window waits for none, but is one the user keeps open.
QWidget *WaitingBox()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<UI_MessageBoxModal *>(window) && window->isVisible())
            return window;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<UI_Settings *>(window) && window->isVisible())
            return window;
    return nullptr;
}

// Settings opened from the main window's menu.
UI_Settings *OpenSettings(QWidget *mainWindow)
{
    UI_PlatformMenu menu(mainWindow);
    menu.onSettingsItemClicked();
    return UI_Settings::getInstance();
}

// The Settings item of that text, clicked.
void ClickSettingsItem(UI_Settings *settings, const QString &text)
{
    for (UI_SettingsItemLabel *item : settings->findChildren<UI_SettingsItemLabel *>())
        if (item->text() == text)
            QTest::mouseClick(item, Qt::LeftButton);
}

// Answers the box as the user would decline it.
void Decline(QWidget *box)
{
    if (auto *question = qobject_cast<UI_MessageConfirmBox *>(box))
        question->LeftButton()->click();
    else if (auto *confirmation = qobject_cast<UI_MessageBoxModal *>(box))
        confirmation->CancelButton()->click();
    else if (auto *dialog = qobject_cast<QDialog *>(box))
        dialog->reject();
}

} // namespace

// Runs on one desktop; TL_ALERTS_BESIDE_BOXES_PROBE names which.
class AlertsBesideBoxesProbe : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;
    CorvaneStandIn m_standIn;
    UI_MainPlatform *m_window = nullptr;

    static bool smallScreen() { return qEnvironmentVariable(kProbeSetup) == QLatin1String("small screen"); }

    bool peerAlert(const QString &information)
    {
        const QJsonObject reply = m_standIn.control(QJsonObject{{"op", "peer"},
                                                                {"account", "jamie.chen"},
                                                                {"action", "alert"},
                                                                {"group_id", 810001},
                                                                {"alert_information", information}});
        return !reply.contains(QLatin1String("error"));
    }

    // The pop-up that arrived, once shown where it put itself.
    AlertPopupMessageBox *arrivedPopup()
    {
        if (!QTest::qWaitFor([] { return VisiblePopups().size() == 1; }, kSlowWaitMs))
            return nullptr;
        AlertPopupMessageBox *popup = VisiblePopups().first();
        if (!QTest::qWaitForWindowExposed(popup) || !QTest::qWaitFor([popup] { return Placed(popup); }, kSlowWaitMs))
            return nullptr;
        return popup;
    }

    // An alert arrives while the box waits: its pop-up shows above the box,
    // stays there when the user clicks on it, and its Cancel takes the click.
    // Empty, or what went wrong; `box` is the box that waits.
    QString answerAlertWhileTheBoxWaits(QPointer<QWidget> &box)
    {
        if (!QTest::qWaitFor([&box] { return (box = WaitingBox()) && box->isVisible(); }, kSlowWaitMs)
            || !QTest::qWaitForWindowExposed(box))
            return QStringLiteral("no box waits");
        const QImage before = GrabWholeScreen();
        if (!peerAlert(QStringLiteral("Stay inside")))
            return QStringLiteral("the peer's alert was refused");
        const QPointer<AlertPopupMessageBox> popup = arrivedPopup();
        if (!popup)
            return QStringLiteral("no pop-up");
        if (!QTest::qWaitFor([&] { return ShowsOnTop(popup, before); }, kSlowWaitMs))
            return QStringLiteral("the pop-up does not show above the box");
        ClickThroughTheServer(ShownArea(popup->InnerBox()->title_label).center());
        if (!RunPostedEvents())
            return QStringLiteral("the click's events did not run");
        if (!QTest::qWaitFor([&] { return popup && popup->isActiveWindow(); }, kSlowWaitMs))
            return QStringLiteral("a click on the pop-up does not reach it");
        if (!ShowsOnTop(popup, before))
            return QStringLiteral("the box rose over the pop-up");
        ClickThroughTheServer(ShownArea(popup->InnerBox()->cancel_button).center());
        if (!QTest::qWaitFor([&] { return !popup || !popup->isVisible(); }, kSlowWaitMs))
            return QStringLiteral("the pop-up's Cancel does not take the click");
        if (WaitingBox() != box)
            return QStringLiteral("the box went with the pop-up");
        return QString();
    }

private slots:
    void initTestCase()
    {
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
        QVERIFY(QTest::qWaitFor([this] { return m_window->MessagePage()->IsLoaded(); }, kSlowWaitMs));
        m_window->ShowAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The demo's ongoing drill pops up once the list is loaded.
        AlertPopupMessageBox *drill = arrivedPopup();
        QVERIFY(drill);
        drill->InnerBox()->cancel_button->click();
        QTRY_VERIFY(VisiblePopups().isEmpty());
    }

    // What a failed case left open covers no later case.
    void cleanup()
    {
        for (AlertPopupMessageBox *popup : VisiblePopups())
            popup->CloseAsRead();
        for (QWidget *window : QApplication::topLevelWidgets())
            if ((qobject_cast<UI_MessageBox *>(window) || qobject_cast<UI_MessageBoxModal *>(window)) &&
                window->isVisible())
                window->close();
        UI_Settings::getUnInstance();
        QVERIFY(RunPostedEvents());
    }

    void cleanupTestCase()
    {
        TLAlertSound::GetInstance()->StopPlaying();
        delete m_window;
        BLLController::GetInstance()->BllTLLogicUninit();
        BLLController::GetUnInstance();
    }

    // Each kind of box the client waits in: its own event loop (the sign-out
    // questions, a notice run modally, the privacy terms), modal to its
    // window (a confirmation of the main window, Clear Storage's question),
    // or the Settings window.
    void anAlertIsAnsweredWhileABoxWaits_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("main window's sign-out question") << QStringLiteral("sign out");
        // As the tray's sign-out asks.
        QTest::newRow("question without an owner") << QStringLiteral("question");
        QTest::newRow("notice run modally") << QStringLiteral("notice");
        QTest::newRow("privacy terms") << QStringLiteral("privacy");
        QTest::newRow("confirmation of the main window") << QStringLiteral("confirmation");
        QTest::newRow("Settings") << QStringLiteral("settings");
        QTest::newRow("Clear Storage question") << QStringLiteral("clear storage");
    }

    void anAlertIsAnsweredWhileABoxWaits()
    {
        if (smallScreen())
            QSKIP("on the wide desktop");
        QFETCH(QString, box);
        QString failure = QStringLiteral("not run");
        bool done = false;
        const auto answerTheAlert = [&] {
            QPointer<QWidget> waiting;
            failure = answerAlertWhileTheBoxWaits(waiting);
            if (waiting)
                Decline(waiting);
            done = true;
        };
        // The boxes that wait in an event loop of their own are answered from it.
        const auto fromTheBoxesLoop = [&] { QTimer::singleShot(0, this, answerTheAlert); };
        if (box == QLatin1String("sign out")) {
            fromTheBoxesLoop();
            // No notification area on this desktop: the window's × asks.
            m_window->onCloseWnd();
        } else if (box == QLatin1String("question")) {
            fromTheBoxesLoop();
            ExecConfirmBox(QStringLiteral("Notification"), QStringLiteral("Are you sure you want to sign out?"),
                           QStringLiteral("No"), QStringLiteral("Yes"));
        } else if (box == QLatin1String("notice")) {
            fromTheBoxesLoop();
            ExecMessageBox(QStringLiteral("Notification"), QStringLiteral("Sorry, failed to delete the account."),
                           QMessageBox::Ok, 0);
        } else if (box == QLatin1String("privacy")) {
            fromTheBoxesLoop();
            UI_PrivacyAgree agreement(QStringLiteral("Notification"), QStringLiteral("By signing in, you agree."), nullptr);
            agreement.exec();
        } else if (box == QLatin1String("confirmation")) {
            ShowModalMessageBox(QStringLiteral("Notification"), QStringLiteral("Are you sure you want to quit without saving?"),
                                QMessageBox::Ok | QMessageBox::Cancel, m_window);
            answerTheAlert();
        } else {
            UI_Settings *settings = OpenSettings(m_window);
            QVERIFY(QTest::qWaitForWindowExposed(settings));
            if (box == QLatin1String("clear storage")) {
                ClickSettingsItem(settings, QStringLiteral("Clear Storage"));
                auto *page = settings->findChild<UI_ClearStorage *>();
                QVERIFY(page && page->isVisible());
                page->onDeleteClicked();
                QVERIFY(qobject_cast<UI_MessageBoxModal *>(WaitingBox()));
            }
            answerTheAlert();
        }
        QTRY_VERIFY_WITH_TIMEOUT(done, kSlowWaitMs * 3);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(m_window->isVisible());
    }

    // 1024 x 768 at scale 2: the main window after sign-in, and brought back
    // by the tray, lies within the work area, its × and menu with it.
    void theMainWindowStaysWithinTheWorkArea()
    {
        if (!smallScreen())
            QSKIP("on the small screen");
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_VERIFY(Placed(m_window));
        QVERIFY2(area.contains(OnScreen(m_window)), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                 .arg(OnScreen(m_window).x())
                                                                 .arg(OnScreen(m_window).y())
                                                                 .arg(m_window->width())
                                                                 .arg(m_window->height())));
        m_window->Hide();
        QTRY_VERIFY(!m_window->isVisible());
        m_window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY(Placed(m_window));
        QVERIFY(area.contains(OnScreen(m_window)));
    }

    // The corner card of a new notice leaves the pop-up that came before it
    // whole in view; the card had shown an earlier notice.
    void noticesLeaveThePopupInView()
    {
        if (!smallScreen())
            QSKIP("on the small screen");
        TLTrayIcon *tray = TLTrayIcon::GetInstance();
        TrayNotifyInfoStruct notice;
        notice.kind = 2;
        notice.id = 810002;
        notice.title = QStringLiteral("Safety Team");
        notice.text = QStringLiteral("Drill at ten");
        tray->ShowNewMessage(notice);
        QVERIFY(tray->NoticeCard());
        QVERIFY(QTest::qWaitForWindowExposed(tray->NoticeCard()));
        tray->onTrayNotifyClose();
        QTRY_VERIFY(!tray->NoticeCard() || !tray->NoticeCard()->isVisible());
        const QImage before = GrabWholeScreen();
        QVERIFY(peerAlert(QStringLiteral("Stay inside")));
        AlertPopupMessageBox *popup = arrivedPopup();
        QVERIFY(popup);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(OnScreen(popup)));
        notice.text = QStringLiteral("Lunch is ready");
        tray->ShowNewMessage(notice);
        QWidget *card = tray->NoticeCard();
        QVERIFY(card);
        QVERIFY(QTest::qWaitForWindowExposed(card));
        QVERIFY(OnScreen(card).intersects(OnScreen(popup)));
        QTRY_VERIFY_WITH_TIMEOUT(ShowsOnTop(popup, before), kSlowWaitMs);
        tray->onTrayNotifyClose();
    }
};

class TstAlertsBesideBoxes : public QObject
{
    Q_OBJECT

private slots:
    void onTheDesktop_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QByteArray>("scale");
        QTest::newRow("wide desktop") << QStringLiteral("1600x1000x24") << QByteArray("1");
        QTest::newRow("small screen") << QStringLiteral("1024x768x24") << QByteArray("2");
    }

    void onTheDesktop()
    {
        QFETCH(QString, screen);
        QFETCH(QByteArray, scale);
        TestDesktop desktop;
        QVERIFY(desktop.StartServer(screen));
        QVERIFY(desktop.StartWindowManager());
        qputenv("QT_SCALE_FACTOR", scale);
        const bool passed = desktop.RunProbe(kProbeSetup, QString::fromLatin1(QTest::currentDataTag()));
        qunsetenv("QT_SCALE_FACTOR");
        QVERIFY2(passed, "the probe failed on this desktop (its output is above)");
    }
};

int main(int argc, char *argv[])
{
    return RunTestOrProbe<AlertsBesideBoxesProbe, TstAlertsBesideBoxes>(argc, argv, kProbeSetup);
}

#include "tst_alerts_beside_boxes.moc"
