/*
 * Drives the application object inside one test process, with a PulseAudio fixture as its sound
 * outputs. Qt Test runs the slots in the order they are declared, and the streaming check relies
 * on that: it asserts that nothing has loaded the library yet, so a use of X264Support placed
 * before it would break it. The volume check then runs once per data row: it starts a sound, exits
 * through OnExitAppprocess and compares the outputs with the levels set beforehand.
 */
#include "bridge/tl_bllcontroller.h"
#include "tl_alert_sound.h"
#include "tl_app_test_environment.h"
#include "tl_log_capture.h"
#include "tl_notice_sound.h"
#include "tl_paths.h"
#include "tl_pulse_audio_fixture.h"
#include "tl_signed_in_identity.h"
#include "tl_tolvarenapp.h"
#include "x264support.h"
#ifdef TL_WITH_STREAMING_LIBRARY
#include "tl_zr_stream_stand_in.h"
#endif

#include <QDir>
#include <QSettings>
#include <QtTest>

// What the application object does with the media layer: the streaming
// library loaded and initialised by its first use, not at start (its absence
// only logged, once), and
// the orderly exit stopping a playing sound with every volume put back.
class TstAppMedia : public QObject
{
    Q_OBJECT

    PulseAudioFixture pulse_;
    // Declared after pulse_, so it is constructed after the fixture and destroyed before it.
    AppTestEnvironment environment_;

private slots:
    void initTestCase()
    {
        // A skip raised in initTestCase keeps the test functions from running, so none of them
        // meets a fixture that did not start.
        if (!pulse_.Start())
            QSKIP(qPrintable(pulse_.Failure()));
        QDir::setCurrent(QCoreApplication::applicationDirPath());
    }

    void startLeavesTheStreamingLibraryToItsFirstUse()
    {
        // The capture has to exist before initApp, or a load logged during start would go
        // unnoticed.
        LogCapture log;
        TolvarenApp::GetInstance()->initApp();
        QVERIFY(!X264Support::GetInstance()->IsLoaded());
        QVERIFY(log.linesOf(QStringLiteral("X264Support::ZR_InitEx")).isEmpty());
        // Asks the process's memory map as well, which does not depend on what the wrapper reports
        // about itself.
        QVERIFY(!MappedFiles().contains(QStringLiteral("ZR_Stream_Dll")));

        // The first device count loads and initialises it, once.
        const int cameras = X264Support::GetInstance()->ZR_GetCapDeviceCount(2);
        const int microphones = X264Support::GetInstance()->ZR_GetCapDeviceCount(1);
        // Read after both counts, so a second initialisation would show up as extra lines.
        const QStringList lines = log.linesOf(QStringLiteral("X264Support::ZR_InitEx"));
#ifdef TL_WITH_STREAMING_LIBRARY
        QVERIFY(X264Support::GetInstance()->IsLoaded());
        QCOMPARE(lines, QStringList({"info load ZR_Stream_Dll.dll",
                                     "info pStream_Init " + LogCapture::asLogged(GetAppDataPath())}));
        ZrStreamStandIn stream;
        QCOMPARE(stream.calls("Stream_Init"), QStringList{"Stream_Init(" + GetAppDataPath() + ")"});
        QVERIFY(stream.calls("SetVideoFormat").isEmpty());
        QCOMPARE(stream.calls("EnumCapDevice"), QStringList({"EnumCapDevice(2)", "EnumCapDevice(1)"}));
        QVERIFY(cameras >= 0 && microphones >= 0);
#else
        QVERIFY(!X264Support::GetInstance()->IsLoaded());
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.last().contains(QStringLiteral("load ZR_Stream_Dll.dll failed.")));
        QCOMPARE(cameras, 0);
        QCOMPARE(microphones, 0);
        QVERIFY(!X264Support::GetInstance()->StartPlaySMS(QStringLiteral("a.mp4"), 0));
        // Still the two lines from before: the refused playback added no further entry for the
        // failed load.
        QCOMPARE(log.linesOf(QStringLiteral("X264Support::ZR_InitEx")).size(), 2);
#endif
    }

    // Whatever sound holds the outputs raised when the client exits, they
    // are left as the user had them.
    void exitStopsTheSoundAndRestoresTheVolumes_data()
    {
        QTest::addColumn<bool>("messageSound");
        QTest::newRow("an alert") << false;
        QTest::newRow("a message sound at full volume") << true;
    }

    void exitStopsTheSoundAndRestoresTheVolumes()
    {
        QFETCH(bool, messageSound);
        pulse_.SetSink(QStringLiteral("speakers"), 35, false);
        pulse_.SetSink(QStringLiteral("headset"), 60, true);
        if (messageSound) {
            SetLoginnedAccount(QStringLiteral("alex.moreno"));
            // The temporary QSettings is destroyed at the end of this statement, which writes the
            // value to the file before Play runs.
            QSettings(GetUserIniPath(), QSettings::IniFormat).setValue(QStringLiteral("setting/message_sound"), 0);
            TLNoticeSound::GetInstance()->Play();
            QVERIFY(TLNoticeSound::GetInstance()->IsPlaying());
        } else {
            TLAlertSound::GetInstance()->PlayAlert(QStringLiteral("2"), QString());
            QVERIFY(TLAlertSound::GetInstance()->IsPlaying());
        }
        // Raised from 0.35 to 1.0 while the sound plays, so the exit has something to put back.
        QCOMPARE(pulse_.SinkLevel(QStringLiteral("speakers")), 1.0);
        TolvarenApp::GetInstance()->OnExitAppprocess();
        QVERIFY(!TLAlertSound::GetInstance()->IsPlaying());
        QVERIFY(!TLNoticeSound::GetInstance()->IsPlaying());
        // Levels are set in percent and read as fractions: 35 comes back as about 0.35, and
        // anything between 0.345 and 0.355 passes.
        QVERIFY(qAbs(pulse_.SinkLevel(QStringLiteral("speakers")) - 0.35) < 0.005);
        QVERIFY(qAbs(pulse_.SinkLevel(QStringLiteral("headset")) - 0.6) < 0.005);
        QVERIFY(pulse_.SinkMuted(QStringLiteral("headset")));
        TolvarenApp::GetUnInstance();
        // No event loop is running here, so pending deleteLater calls are delivered by hand before
        // the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase() { pulse_.Stop(); }

private:
    // The files mapped into this process.
    static QString MappedFiles()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
    }
};

QTEST_MAIN(TstAppMedia)
#include "tst_app_media.moc"
