/*
 * Points the sound server's address at a socket that does not exist, plays two alerts and checks
 * that one message box appears for the first and none for the second. Open notices are found by
 * walking the application's visible top-level windows, and a helper answers the first one and
 * records its text. The address is set before the alert sound's instance is first asked for, so
 * that no earlier connection can carry the sound.
 */
#include "tl_alert_sound.h"
#include "tl_message_box.h"
#include "tl_modal_answerer.h"
#include "tl_paths.h"
#include "tl_signed_in_identity.h"
#include "tl_sound_settings.h"
#include "tl_uncovered_windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// Without a sound server no siren can play: the user is told so once, not
// at every alert.
class TstSilentSirens : public QObject
{
    Q_OBJECT

    QTemporaryDir data_;

    static QList<UI_MessageBox *> OpenNotices()
    {
        QList<UI_MessageBox *> open;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *notice = qobject_cast<UI_MessageBox *>(window); notice && notice->isVisible())
                open << notice;
        return open;
    }

private slots:
    void initTestCase()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/native");
        // The sound files are looked up relative to the working directory; the next check stops
        // the test if they are absent, since a missing file would also leave the alert silent.
        QDir::setCurrent(QStringLiteral(TL_BIN_DIR));
        QVERIFY(QFile::exists(QStringLiteral("audio/alert_sound_6.wav")));
        SetAppDataPath(data_.path());
        SetLoginnedAccount(QStringLiteral("alex.moreno"));
        SetSilenceModeCheck([] { return false; });
    }

    void cleanupTestCase() { SetSilenceModeCheck(nullptr); }

    // The notice comes up beside the alert's pop-up, which stays readable.
    void theUserIsToldOnceThatSirensCannotPlay()
    {
        QWidget popUp(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        popUp.resize(360, 240);
        // Half of 360 by 240 is taken from the screen's centre, so the pop-up sits exactly where a
        // centred notice would cover it.
        popUp.move(QGuiApplication::primaryScreen()->availableGeometry().center() - QPoint(180, 120));
        KeepUncovered(&popUp);
        popUp.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popUp));
        TLAlertSound *sound = TLAlertSound::GetInstance();
        sound->PlayAlert(QStringLiteral("2"), QString());
        QVERIFY(!sound->IsPlaying());
        QTRY_COMPARE(OpenNotices().size(), 1);
        QVERIFY(!OpenNotices().first()->geometry().intersects(popUp.geometry()));
        ModalAnswerer user(ModalAnswerer::Right, true);
        const QStringList told{
            QStringLiteral("Notification: Sorry, sirens cannot play: no sound output is available on this computer.")};
        QTRY_COMPARE(user.seen, told);
        QTRY_COMPARE(OpenNotices().size(), 0);

        // The first alert is ended here, so the second is a new request.
        sound->StopPlaying();
        sound->PlayOrgAlert(1);
        QVERIFY(!sound->IsPlaying());
        // Anything the second alert queued has run before this.
        bool markerRan = false;
        QMetaObject::invokeMethod(this, [&markerRan] { markerRan = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(markerRan);
        QCOMPARE(OpenNotices().size(), 0);
        QCOMPARE(user.seen, told);
        sound->StopPlaying();
    }
};

QTEST_MAIN(TstSilentSirens)
#include "tst_silent_sirens.moc"
