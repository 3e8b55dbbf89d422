#include "tl_alert_sound.h"
#include "tl_audio_out_put.h"
#include "tl_notice_sound.h"
#include "tl_paths.h"
#include "tl_pulse_audio_fixture.h"
#include "tl_pulse_watch.h"
#include "tl_running_timers.h"
#include "tl_signed_in_identity.h"
#include "tl_slow_wait.h"
#include "tl_sound_settings.h"
#include "tl_posted_events.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QFile>
#include <QLocalServer>
#include <QSettings>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>

// The sounds against a sound server of the test's own with two output
// devices, "speakers" and "headset".
class TstAlertSounds : public QObject
{
    Q_OBJECT

    PulseAudioFixture pulse_;
    QTemporaryDir data_;
    bool silence_ = false;
    qint64 now_ = 0;

    QSettings Account() { return QSettings(GetUserIniPath(), QSettings::IniFormat); }

    // The message sound's own 2000 ms stop, while it runs.
    static QTimer *StopTimer(const TLNoticeSound *notice) { return RunningTimers(notice, 2000).value(0); }

    void SetAccountValue(const char *key, const QVariant &value)
    {
        QSettings settings(GetUserIniPath(), QSettings::IniFormat);
        if (value.isValid())
            settings.setValue(QLatin1String(key), value);
        else
            settings.remove(QLatin1String(key));
    }

    // The streams this process plays.
    QList<PulseAudioFixture::Stream> OwnStreams()
    {
        QList<PulseAudioFixture::Stream> own;
        for (const auto &stream : pulse_.SinkInputs()) {
            if (stream.processId == QCoreApplication::applicationPid())
                own << stream;
        }
        return own;
    }

    // The sounds by the order the tables name them.
    enum Sound { Alert, PanicStart, PanicQuit, Release, CheckIn, OrgAlert, MessageSound };

    static void Play(int sound)
    {
        TLAlertSound *alerts = TLAlertSound::GetInstance();
        switch (sound) {
        case Alert: alerts->PlayAlert(QStringLiteral("2"), QString()); break;
        case PanicStart: alerts->PlayPanicStart(); break;
        case PanicQuit: alerts->PlayPanicQuit(); break;
        case Release: alerts->PlayRelease(); break;
        case CheckIn: alerts->PlayCheckIn(); break;
        case OrgAlert: alerts->PlayOrgAlert(3); break;
        default: TLNoticeSound::GetInstance()->Play(); break;
        }
    }

    // The level of the one recording stream; -1 while the server names none
    // or several, so that a case fails on it instead of reading past a list.
    double RecorderLevel()
    {
        const QList<PulseAudioFixture::Stream> recorders = pulse_.SourceOutputs();
        return recorders.size() == 1 ? recorders.first().level : -1;
    }

    // Loudness heard on the default sink's monitor while one message sound
    // plays to its end; the recording runs before the sound starts. The 2 s
    // stop waits, so that a busy machine's late start is not cut short.
    double HeardMessageSound()
    {
        constexpr int kFifthOfASecond = 44100 * 2 / 5;
        PulseAudioFixture::Recording recording(QStringLiteral("speakers"));
        recording.Gather(kFifthOfASecond);
        TLNoticeSound *notice = TLNoticeSound::GetInstance();
        notice->Play();
        QTimer *stop = StopTimer(notice);
        QMediaPlayer *player = notice->Player();
        if (!stop || !player)
            return 0;
        stop->stop();
        const bool ended = QTest::qWaitFor(
            [player] {
                return player->mediaStatus() == QMediaPlayer::EndOfMedia ||
                       player->mediaStatus() == QMediaPlayer::InvalidMedia;
            },
            kSlowWaitMs);
        recording.Gather(recording.Gather(0).size() + kFifthOfASecond);
        notice->onMediaTimer();
        // What the stop left for the event loop runs, as in the running client,
        // before anything else happens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ended ? PulseAudioFixture::Rms(recording.Finish()) : 0;
    }

    // Loudness heard on the sink's monitor: half a second, after the first
    // half second recorded.
    double Heard(const QString &sink)
    {
        PulseAudioFixture::Recording recording(sink);
        const QByteArray samples = recording.Gather(44100 * 2);
        return PulseAudioFixture::Rms(samples.mid(44100));
    }

private slots:
    void initTestCase()
    {
        if (!pulse_.Start())
            QSKIP(qPrintable(pulse_.Failure()));
        QDir::setCurrent(QStringLiteral(TL_BIN_DIR));
        QVERIFY(QFile::exists(QStringLiteral("audio/alert_sound_6.wav")));
        SetAppDataPath(data_.path());
        SetLoginnedAccount(QStringLiteral("alex.moreno"));
        SetSilenceModeCheck([this] { return silence_; });
        TLAlertSound::GetInstance()->SetClock([this] { return now_; });
        QCOMPARE(TLAudioOutPut::OutputDevices().size(), 2);
    }

    void init()
    {
        silence_ = false;
        now_ = 1000000;
        SetAccountValue("setting/disturb_sound", QVariant());
        SetAccountValue("setting/message_sound", QVariant());
        pulse_.SetSink(QStringLiteral("speakers"), 40, false);
        pulse_.SetSink(QStringLiteral("headset"), 70, true);
    }

    void cleanup()
    {
        TLAlertSound::GetInstance()->StopPlaying();
        if (TLNoticeSound::HasInstance() && TLNoticeSound::GetInstance()->IsPlaying())
            TLNoticeSound::GetInstance()->onMediaTimer();
        QTest::qWait(50);
    }

    void alertIsHeardOnEveryDeviceWithOthersTurnedDown()
    {
        const qint64 other = pulse_.StartOtherProgram(QStringLiteral("speakers"), 50);
        QVERIFY(other > 0);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(pulse_.StreamOf(other).level - 0.5) < 0.005, kSlowWaitMs);

        TLAlertSound *sound = TLAlertSound::GetInstance();
        sound->PlayAlert(QStringLiteral("2"), QString());
        QVERIFY(sound->IsPlaying());
        // No message sound played, so none is made to be asked whether it plays.
        QVERIFY(!TLNoticeSound::HasInstance());
        QCOMPARE(sound->CurrentFile(), QStringLiteral("audio/alert_sound_6.wav"));
        const QList<int> ids = sound->CurrentOutputs();
        QCOMPARE(ids.size(), 2);
        QCOMPARE(ids[1], ids[0] + 1);

        // However late a busy machine starts the outputs, they are heard.
        QTRY_VERIFY_WITH_TIMEOUT(Heard(QStringLiteral("speakers")) > 0.05, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(Heard(QStringLiteral("headset")) > 0.05, kSlowWaitMs);
        QCOMPARE(pulse_.SinkLevel(QStringLiteral("speakers")), 1.0);
        QCOMPARE(pulse_.SinkLevel(QStringLiteral("headset")), 1.0);
        QVERIFY(!pulse_.SinkMuted(QStringLiteral("headset")));
        QTRY_COMPARE_WITH_TIMEOUT(OwnStreams().size(), 2, kSlowWaitMs);
        for (const auto &stream : OwnStreams())
            QCOMPARE(stream.level, 1.0);
        for (const auto &stream : pulse_.SinkInputs()) {
            if (stream.processId == other)
                QVERIFY(qAbs(stream.level - 0.5 * 0.4 * 0.3) < 0.005);
        }

        // A second request while it plays changes nothing.
        sound->PlayAlert(QStringLiteral("8"), QString());
        QCOMPARE(sound->CurrentFile(), QStringLiteral("audio/alert_sound_6.wav"));
        QCOMPARE(sound->CurrentOutputs(), ids);

        sound->StopPlaying();
        QVERIFY(!sound->IsPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(OwnStreams().size(), 0, kSlowWaitMs);
        QVERIFY(Heard(QStringLiteral("speakers")) < 0.001);
        QVERIFY(qAbs(pulse_.SinkLevel(QStringLiteral("speakers")) - 0.4) < 0.005);
        QVERIFY(!pulse_.SinkMuted(QStringLiteral("speakers")));
        QVERIFY(qAbs(pulse_.SinkLevel(QStringLiteral("headset")) - 0.7) < 0.005);
        QVERIFY(pulse_.SinkMuted(QStringLiteral("headset")));
        for (const auto &stream : pulse_.SinkInputs()) {
            if (stream.processId == other)
                QVERIFY(qAbs(stream.level - 0.5) < 0.005);
        }
        QVERIFY(!SharedVolumes().alertVolumeFlag);
        pulse_.StopOthers();
    }

    // A call's microphone or a screen recording running when the alert
    // starts keeps its level; only other programs' playback is turned down.
    void recordingsKeepTheirLevel()
    {
        const qint64 other = pulse_.StartOtherProgram(QStringLiteral("speakers"), 50);
        QVERIFY(other > 0);
        PulseAudioFixture::Recording recording(QStringLiteral("speakers"));
        QTRY_COMPARE_WITH_TIMEOUT(pulse_.SourceOutputs().size(), 1, kSlowWaitMs);
        const QList<PulseAudioFixture::Stream> recorders = pulse_.SourceOutputs();
        QCOMPARE(recorders.size(), 1);
        pulse_.Pactl({QStringLiteral("set-source-output-volume"), QString::number(recorders.first().index),
                      QStringLiteral("80%")});
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(RecorderLevel() - 0.8) < 0.005, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(pulse_.StreamOf(other).level - 0.5) < 0.005, kSlowWaitMs);

        TLAlertSound *sound = TLAlertSound::GetInstance();
        sound->PlayAlert(QStringLiteral("2"), QString());
        QVERIFY(sound->IsPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(OwnStreams().size() == 2, kSlowWaitMs);
        for (const auto &stream : pulse_.SinkInputs()) {
            if (stream.processId == other)
                QVERIFY(qAbs(stream.level - 0.5 * 0.4 * 0.3) < 0.005);
        }
        QCOMPARE(pulse_.SourceOutputs().size(), 1);
        QVERIFY(qAbs(RecorderLevel() - 0.8) < 0.005);

        sound->StopPlaying();
        for (const auto &stream : pulse_.SinkInputs()) {
            if (stream.processId == other)
                QVERIFY(qAbs(stream.level - 0.5) < 0.005);
        }
        QVERIFY(qAbs(RecorderLevel() - 0.8) < 0.005);
        recording.Finish();
        pulse_.StopOthers();
    }

    // Outputs are known by name, not by their place in the list: one
    // unplugged during an alert leaves no level behind to be set on the
    // output that took its place, nor on itself when it comes back.
    void anOutputUnpluggedDuringAnAlert()
    {
        const auto plugIn = [this](const QString &name, int percent, bool muted) {
            const QByteArray module = pulse_.Pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                                    QStringLiteral("sink_name=") + name})
                                          .trimmed();
            pulse_.SetSink(name, percent, muted);
            return QString::fromUtf8(module);
        };
        const auto unplug = [this](const QString &module) { pulse_.Pactl({QStringLiteral("unload-module"), module}); };
        const auto levelIs = [this](const QString &sink, double level, bool muted) {
            return qAbs(pulse_.SinkLevel(sink) - level) < 0.005 && pulse_.SinkMuted(sink) == muted;
        };
        const QString dock = QStringLiteral("dock");
        const QString usb = QStringLiteral("usb");
        QString dockModule = plugIn(dock, 60, true);
        const QString usbModule = plugIn(usb, 25, false);
        QCOMPARE(TLAudioOutPut::OutputDevices(), QStringList({"speakers", "headset", dock, usb}));

        TLAlertSound *sound = TLAlertSound::GetInstance();
        sound->PlayAlert(QStringLiteral("2"), QString());
        QVERIFY(levelIs(usb, 1.0, false));
        unplug(dockModule);
        sound->StopPlaying();
        QVERIFY2(levelIs(usb, 0.25, false), qPrintable(QString::number(pulse_.SinkLevel(usb))));
        QVERIFY(levelIs(QStringLiteral("speakers"), 0.4, false));
        QVERIFY(levelIs(QStringLiteral("headset"), 0.7, true));

        // Plugged in again, at the level the user gives it now.
        dockModule = plugIn(dock, 55, false);
        sound->PlayAlert(QStringLiteral("2"), QString());
        QVERIFY(levelIs(dock, 1.0, false));
        sound->StopPlaying();
        QVERIFY2(levelIs(dock, 0.55, false), qPrintable(QString::number(pulse_.SinkLevel(dock))));
        QVERIFY(levelIs(usb, 0.25, false));
        unplug(dockModule);
        unplug(usbModule);
    }

    // Another program's stream that moves to another output during an alert,
    // moved by the user or by the server when its output is unplugged, gets
    // back the level it had before the alert.
    void aStreamMovedDuringAnAlertGetsItsLevelBack_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("moved to the headset") << false;
        QTest::newRow("its output unplugged") << true;
    }

    void aStreamMovedDuringAnAlertGetsItsLevelBack()
    {
        QFETCH(bool, unplugged);
        const QString dock = QStringLiteral("dock");
        const QString module = QString::fromUtf8(
            pulse_.Pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=dock")})
                .trimmed());
        const auto unplug = qScopeGuard([this, module] {
            pulse_.StopOthers();
            pulse_.Pactl({QStringLiteral("unload-module"), module});
        });
        pulse_.SetSink(dock, 60, false);
        const qint64 other = pulse_.StartOtherProgram(dock, 50);
        QVERIFY(other > 0);
        const auto otherStream = [this, other] {
            for (const auto &stream : pulse_.SinkInputs()) {
                if (stream.processId == other)
                    return stream;
            }
            return PulseAudioFixture::Stream();
        };
        QTRY_COMPARE_WITH_TIMEOUT(otherStream().sink, dock, kSlowWaitMs);

        TLAlertSound *sound = TLAlertSound::GetInstance();
        sound->PlayAlert(QStringLiteral("2"), QString());
        QVERIFY(qAbs(otherStream().level - 0.5 * 0.6 * 0.3) < 0.005);
        const QString movedTo = unplugged ? QStringLiteral("speakers") : QStringLiteral("headset");
        if (unplugged)
            pulse_.Pactl({QStringLiteral("unload-module"), module});
        else
            pulse_.Pactl({QStringLiteral("move-sink-input"), QString::number(otherStream().index), movedTo});
        QTRY_COMPARE_WITH_TIMEOUT(otherStream().sink, movedTo, kSlowWaitMs);
        sound->StopPlaying();
        QVERIFY2(qAbs(otherStream().level - 0.5) < 0.005, qPrintable(QString::number(otherStream().level)));
    }

    // A player opens a new stream for each track. Those opened during an
    // alert are turned down with the others, and after it each of its
    // streams, and those it opens later, play at the level it had; a second
    // alert lowers nothing further.
    void aProgramsLaterStreamsKeepItsLevel_data()
    {
        QTest::addColumn<QStringList>("properties");
        QTest::newRow("a music player") << QStringList{QStringLiteral("media.role=music"), QStringLiteral("application.name=Player")};
        QTest::newRow("a program without a role") << QStringList{QStringLiteral("application.name=Player")};
    }

    void aProgramsLaterStreamsKeepItsLevel()
    {
        QFETCH(QStringList, properties);
        const QString speakers = QStringLiteral("speakers");
        const auto stop = qScopeGuard([this] { pulse_.StopOthers(); });
        const auto levelIs = [this](qint64 program, double level) {
            return qAbs(pulse_.StreamOf(program).level - level) < 0.005;
        };
        qint64 track = pulse_.StartOtherProgram(speakers, 50, properties);
        QVERIFY(track > 0);
        QTRY_VERIFY_WITH_TIMEOUT(levelIs(track, 0.5), kSlowWaitMs);
        TLAlertSound *sound = TLAlertSound::GetInstance();
        for (int alert = 0; alert < 2; ++alert) {
            const QString event = QStringLiteral("alert_1_%1").arg(40 + alert);
            sound->PlayAlert(QStringLiteral("2"), QString(), event);
            QTRY_VERIFY_WITH_TIMEOUT(levelIs(track, 0.5 * 0.4 * 0.3), kSlowWaitMs);
            // The next track, during the alert.
            pulse_.StopOthers();
            track = pulse_.StartOtherProgram(speakers, -1, properties);
            QVERIFY(track > 0);
            QTRY_VERIFY_WITH_TIMEOUT(levelIs(track, 0.5 * 0.4 * 0.3), kSlowWaitMs);
            QVERIFY(sound->StopEvent(event));
            QTRY_VERIFY2_WITH_TIMEOUT(levelIs(track, 0.5), qPrintable(QString::number(pulse_.StreamOf(track).level)),
                                      kSlowWaitMs);
            // The track after it.
            pulse_.StopOthers();
            track = pulse_.StartOtherProgram(speakers, -1, properties);
            QVERIFY(track > 0);
            QTRY_VERIFY2_WITH_TIMEOUT(levelIs(track, 0.5), qPrintable(QString::number(pulse_.StreamOf(track).level)),
                                      kSlowWaitMs);
        }
    }

    // Two streams stored under one key (two players of one role, two tabs
    // of one browser), the first set last: the key's stored level is the
    // first's. After an alert each plays as before, and a stream opened
    // then opens at the stored level, not at the other stream's.
    void aStoredLevelSharedByStreamsIsKept_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("two players of one role")
            << QStringList{QStringLiteral("media.role=music"), QStringLiteral("application.name=PlayerA")}
            << QStringList{QStringLiteral("media.role=music"), QStringLiteral("application.name=PlayerB")};
        QTest::newRow("two streams of one program") << QStringList{QStringLiteral("application.name=Browser")}
                                                    << QStringList{QStringLiteral("application.name=Browser")};
    }

    void aStoredLevelSharedByStreamsIsKept()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        const QString speakers = QStringLiteral("speakers");
        const auto stop = qScopeGuard([this] { pulse_.StopOthers(); });
        const auto levelIs = [this](qint64 program, double level) {
            return qAbs(pulse_.StreamOf(program).level - level) < 0.005;
        };
        // Each level set is a change, which the server stores.
        const qint64 one = pulse_.StartOtherProgram(speakers, 30, first);
        QVERIFY(one > 0);
        QTRY_VERIFY_WITH_TIMEOUT(levelIs(one, 0.3), kSlowWaitMs);
        const qint64 two = pulse_.StartOtherProgram(speakers, 80, second);
        QVERIFY(two > 0);
        QTRY_VERIFY_WITH_TIMEOUT(levelIs(two, 0.8), kSlowWaitMs);
        pulse_.Pactl({QStringLiteral("set-sink-input-volume"), QString::number(pulse_.StreamOf(one).index),
                      QStringLiteral("50%")});
        QTRY_VERIFY_WITH_TIMEOUT(levelIs(one, 0.5), kSlowWaitMs);
        TLAlertSound *sound = TLAlertSound::GetInstance();
        const QString event = QStringLiteral("alert_1_77");
        sound->PlayAlert(QStringLiteral("2"), QString(), event);
        QTRY_VERIFY_WITH_TIMEOUT(levelIs(one, 0.5 * 0.4 * 0.3) && levelIs(two, 0.8 * 0.4 * 0.3), kSlowWaitMs);
        QVERIFY(sound->StopEvent(event));
        QTRY_VERIFY_WITH_TIMEOUT(levelIs(one, 0.5) && levelIs(two, 0.8), kSlowWaitMs);
        if (ChosenSoundServer() == SoundServer::PipeWire)
            QSKIP("pipewire-pulse lists no level the session manager stored: what it keeps for the key is the "
                  "level of the stream set back last");
        // The server takes requests in order: what the restore sent is done
        // once a later stream is there.
        const qint64 later = pulse_.StartOtherProgram(speakers, -1, first);
        QVERIFY(later > 0);
        QVERIFY2(levelIs(one, 0.5), qPrintable(QStringLiteral("the first plays at %1").arg(pulse_.StreamOf(one).level)));
        QVERIFY(levelIs(two, 0.8));
        QVERIFY2(levelIs(later, 0.5), qPrintable(QStringLiteral("a new stream opens at %1").arg(pulse_.StreamOf(later).level)));
    }

    // The sound server went away during an alert, so nothing could be put
    // back then. Levels the user set once it came back are the ones the next
    // alert puts back; outputs it brings back at full level get the levels
    // from before the first alert.
    void levelsAfterTheSoundServerCameBack_data()
    {
        QTest::addColumn<bool>("userSetLevels");
        QTest::newRow("the user set the levels") << true;
        QTest::newRow("back at full level") << false;
    }

    void levelsAfterTheSoundServerCameBack()
    {
        QFETCH(bool, userSetLevels);
        TLAlertSound *sound = TLAlertSound::GetInstance();
        sound->PlayAlert(QStringLiteral("2"), QString());
        pulse_.Stop();
        QTRY_VERIFY_WITH_TIMEOUT(!sound->IsPlaying(), kSlowWaitMs);
        QVERIFY(pulse_.Start());
        if (userSetLevels) {
            pulse_.SetSink(QStringLiteral("speakers"), 55, false);
            pulse_.SetSink(QStringLiteral("headset"), 30, true);
        }
        // Heard once the client has seen the server back.
        sound->PlayAlert(QStringLiteral("2"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(pulse_.OwnSinks().size(), 2, kSlowWaitMs);
        sound->StopPlaying();
        const double speakers = userSetLevels ? 0.55 : 0.4;
        const double headset = userSetLevels ? 0.3 : 0.7;
        QVERIFY2(qAbs(pulse_.SinkLevel(QStringLiteral("speakers")) - speakers) < 0.005,
                 qPrintable(QString::number(pulse_.SinkLevel(QStringLiteral("speakers")))));
        QVERIFY(!pulse_.SinkMuted(QStringLiteral("speakers")));
        QVERIFY(qAbs(pulse_.SinkLevel(QStringLiteral("headset")) - headset) < 0.005);
        QVERIFY(pulse_.SinkMuted(QStringLiteral("headset")));
    }

    // The sound server stops during a siren (the desktop restarts it, or it
    // crashes) and comes back with the raised levels it stored: the siren
    // plays again on every output for what is left of its time, and its end
    // sets back the levels from before it. Past its time nothing plays, and
    // the levels are set back as soon as the server is there. An alert that
    // comes while the server is away is heard once it is back, and the first
    // siren after it.
    void aSirenGoesOnOnceTheSoundServerIsBack_data()
    {
        QTest::addColumn<bool>("crash");
        QTest::addColumn<bool>("limitPassed");
        QTest::addColumn<bool>("alertMeanwhile");
        QTest::newRow("restarted") << false << false << false;
        QTest::newRow("crashed") << true << false << false;
        QTest::newRow("restarted after the siren's time") << false << true << false;
        QTest::newRow("restarted, an alert meanwhile") << false << false << true;
    }

    void aSirenGoesOnOnceTheSoundServerIsBack()
    {
        QFETCH(bool, crash);
        QFETCH(bool, limitPassed);
        QFETCH(bool, alertMeanwhile);
        const QSet<QString> everyOutput{QStringLiteral("speakers"), QStringLiteral("headset")};
        const QString event = QStringLiteral("alert_1_20");
        const QString orgEvent = QStringLiteral("org_alert_7");
        TLAlertSound *sound = TLAlertSound::GetInstance();
        QSignalSpy serverGone(sound->findChild<TLPulseWatch *>(), &TLPulseWatch::SigServerGone);
        sound->PlayAlert(QStringLiteral("2"), QString(), event);
        const qint64 start = now_;
        QTRY_COMPARE_WITH_TIMEOUT(pulse_.OwnSinks(), everyOutput, kSlowWaitMs);
        if (crash)
            pulse_.Crash();
        else
            pulse_.Stop();
        {
            // Until it is up, a server the desktop starts on demand takes a
            // connection and gives no answer: the end of the siren's
            // outputs does not wait for one.
            const QString socket = pulse_.Address().mid(int(qstrlen("unix:")));
            QLocalServer::removeServer(socket);
            QLocalServer notUpYet;
            QVERIFY(notUpYet.listen(socket));
            qint64 longestHold = 0;
            QElapsedTimer sinceTick;
            QTimer tick;
            tick.setInterval(10);
            connect(&tick, &QTimer::timeout, &tick, [&] { longestHold = qMax(longestHold, sinceTick.restart()); });
            sinceTick.start();
            tick.start();
            QTRY_VERIFY_WITH_TIMEOUT(!sound->IsPlaying(), kSlowWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(serverGone.size(), 1, kSlowWaitMs);
            if (alertMeanwhile) {
                now_ += 1000;
                QElapsedTimer asked;
                asked.start();
                sound->PlayOrgAlert(3, orgEvent);
                QVERIFY2(asked.elapsed() < 1000, qPrintable(QString::number(asked.elapsed())));
                QVERIFY(!sound->IsPlaying());
            }
            QVERIFY(WaitPastTimer(500));
            QVERIFY2(longestHold < 1000, qPrintable(QString::number(longestHold)));
        }
        const qint64 orgArrival = now_;
        now_ += limitPassed ? 30000 : 5000;
        sound->onTimeout();
        QVERIFY(pulse_.Start());
        const auto levelsBack = [this] {
            return qAbs(pulse_.SinkLevel(QStringLiteral("speakers")) - 0.4) < 0.005 &&
                   !pulse_.SinkMuted(QStringLiteral("speakers")) &&
                   qAbs(pulse_.SinkLevel(QStringLiteral("headset")) - 0.7) < 0.005 && pulse_.SinkMuted(QStringLiteral("headset"));
        };
        if (limitPassed) {
            QTRY_VERIFY_WITH_TIMEOUT(levelsBack(), kSlowWaitMs);
            QVERIFY(!sound->IsPlaying());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(sound->IsPlaying(), kSlowWaitMs);
        if (alertMeanwhile) {
            QCOMPARE(sound->CurrentFile(), QStringLiteral("audio/alert_sound_3.wav"));
            QCOMPARE(sound->StartTime(), orgArrival);
            QTRY_COMPARE_WITH_TIMEOUT(pulse_.OwnSinks(), everyOutput, kSlowWaitMs);
            QVERIFY(sound->StopEvent(orgEvent));
            QVERIFY(sound->IsPlaying());
        }
        QCOMPARE(sound->CurrentFile(), QStringLiteral("audio/alert_sound_6.wav"));
        QCOMPARE(sound->StartTime(), start);
        QTRY_COMPARE_WITH_TIMEOUT(pulse_.OwnSinks(), everyOutput, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(Heard(QStringLiteral("headset")) > 0.05, kSlowWaitMs);
        QVERIFY(sound->StopEvent(event));
        QTRY_VERIFY_WITH_TIMEOUT(levelsBack(), kSlowWaitMs);
    }

    // An output unplugged during a siren and plugged back: its stream is
    // not moved onto the other output, it gets the siren again on its
    // return, and its level from before the alert is set back at the
    // release, also when it comes back only after it.
    void aReturningOutputGetsTheSirenAndItsLevel_data()
    {
        QTest::addColumn<bool>("backDuringTheAlert");
        QTest::newRow("back during the alert") << true;
        QTest::newRow("back after the release") << false;
    }

    void aReturningOutputGetsTheSirenAndItsLevel()
    {
        QFETCH(bool, backDuringTheAlert);
        const QString headset = QStringLiteral("headset");
        const QString speakers = QStringLiteral("speakers");
        const QSet<QString> everyOutput{speakers, headset};
        const QString event = QStringLiteral("alert_1_30");
        TLAlertSound *sound = TLAlertSound::GetInstance();
        const auto replug = qScopeGuard([this, headset] {
            if (pulse_.Sink(headset).isEmpty())
                pulse_.PlugIn(headset);
        });
        sound->PlayAlert(QStringLiteral("2"), QString(), event);
        QTRY_COMPARE_WITH_TIMEOUT(pulse_.OwnSinks(), everyOutput, kSlowWaitMs);
        QVERIFY(pulse_.Unplug(headset));
        QTRY_COMPARE_WITH_TIMEOUT(OwnStreams().size(), 1, kSlowWaitMs);
        QCOMPARE(pulse_.OwnSinks(), QSet<QString>{speakers});
        QVERIFY(sound->IsPlaying());
        if (backDuringTheAlert) {
            QVERIFY(!pulse_.PlugIn(headset).isEmpty());
            QTRY_COMPARE_WITH_TIMEOUT(pulse_.OwnSinks(), everyOutput, kSlowWaitMs);
            QCOMPARE(OwnStreams().size(), 2);
            QTRY_VERIFY_WITH_TIMEOUT(Heard(headset) > 0.05, kSlowWaitMs);
            QCOMPARE(pulse_.SinkLevel(headset), 1.0);
            QVERIFY(!pulse_.SinkMuted(headset));
        }
        QVERIFY(sound->StopEvent(event));
        if (!backDuringTheAlert)
            QVERIFY(!pulse_.PlugIn(headset).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(pulse_.SinkLevel(headset) - 0.7) < 0.005 && pulse_.SinkMuted(headset), kSlowWaitMs);
        QVERIFY(qAbs(pulse_.SinkLevel(speakers) - 0.4) < 0.005);
    }

    // An output plugged in just as a siren starts gets it once: the start
    // took it, and the word that it came adds no second stream.
    void anOutputPluggedInAsASirenStartsGetsItOnce()
    {
        TLAlertSound *sound = TLAlertSound::GetInstance();
        QSignalSpy added(sound->findChild<TLPulseWatch *>(), &TLPulseWatch::SigOutputAdded);
        const QString module = QString::fromUtf8(
            pulse_.Pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=dock")})
                .trimmed());
        const auto unplug = qScopeGuard([this, sound, module] {
            sound->StopPlaying();
            pulse_.Pactl({QStringLiteral("unload-module"), module});
        });
        sound->PlayAlert(QStringLiteral("2"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!added.isEmpty(), kSlowWaitMs);
        const QSet<QString> everyOutput{QStringLiteral("speakers"), QStringLiteral("headset"), QStringLiteral("dock")};
        QTRY_COMPARE_WITH_TIMEOUT(pulse_.OwnSinks(), everyOutput, kSlowWaitMs);
        QCOMPARE(OwnStreams().size(), 3);
    }

    void soundTypeChoosesTheFile_data()
    {
        QTest::addColumn<QString>("soundType");
        QTest::addColumn<QString>("file");
        for (const char *type : {"1", "0", "-3", "abc", "15"})
            QTest::newRow(type) << QString::fromLatin1(type) << "audio/alert_sound_0.wav";
        QTest::newRow("2") << "2" << "audio/alert_sound_6.wav";
        QTest::newRow("8") << "8" << "audio/alert_sound_8.wav";
        QTest::newRow("14") << "14" << "audio/alert_sound_18.wav";
    }

    void soundTypeChoosesTheFile()
    {
        QFETCH(QString, soundType);
        QFETCH(QString, file);
        TLAlertSound::GetInstance()->PlayAlert(soundType, QString());
        QCOMPARE(TLAlertSound::GetInstance()->CurrentFile(), file);
    }

    void customSoundFiles()
    {
        TLAlertSound *sound = TLAlertSound::GetInstance();
        const QString inside = data_.filePath(QStringLiteral("custom.wav"));
        QVERIFY(QFile::copy(QStringLiteral("audio/alert_sound_12.wav"), inside));
        sound->PlayAlert(QStringLiteral("2"), inside);
        QCOMPARE(sound->CurrentFile(), inside);
        sound->StopPlaying();

        sound->PlayAlert(QStringLiteral("2"), data_.filePath(QStringLiteral("missing.wav")));
        QCOMPARE(sound->CurrentFile(), QStringLiteral("audio/alert_sound_9.wav"));
        sound->StopPlaying();

        // Outside the library's data folder the sound type's own sound plays.
        sound->PlayAlert(QStringLiteral("2"), QDir::current().absoluteFilePath(QStringLiteral("audio/alert_sound_12.wav")));
        QCOMPARE(sound->CurrentFile(), QStringLiteral("audio/alert_sound_6.wav"));
    }

    void organisationAlerts_data()
    {
        QTest::addColumn<int>("soundType");
        QTest::addColumn<QString>("file");
        QTest::newRow("255 is silent") << 255 << QString();
        QTest::newRow("9") << 9 << "audio/alert_sound_0.wav";
        // Every number an organisation alert names has a sound of its own.
        for (int number = 0; number <= 8; ++number)
            QTest::addRow("%d", number) << number << QStringLiteral("audio/alert_sound_%1.wav").arg(number);
    }

    void organisationAlerts()
    {
        QFETCH(int, soundType);
        QFETCH(QString, file);
        TLAlertSound *sound = TLAlertSound::GetInstance();
        sound->PlayOrgAlert(quint8(soundType));
        if (file.isEmpty()) {
            QVERIFY(!sound->IsPlaying());
            QVERIFY(!sound->IsTimerActive());
            return;
        }
        QVERIFY(QFile::exists(file));
        QCOMPARE(sound->CurrentFile(), file);
    }

    void limits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("limitMs");
        QTest::newRow("alert") << int(Alert) << 30000;
        QTest::newRow("organisation alert") << int(OrgAlert) << 30000;
        QTest::newRow("panic start") << int(PanicStart) << 30000;
        QTest::newRow("panic quit") << int(PanicQuit) << 10000;
        QTest::newRow("release") << int(Release) << 10000;
        QTest::newRow("check-in") << int(CheckIn) << 13000;
    }

    void limits()
    {
        QFETCH(int, kind);
        QFETCH(int, limitMs);
        TLAlertSound *sound = TLAlertSound::GetInstance();
        Play(kind);
        QVERIFY(sound->IsPlaying());
        QVERIFY(sound->IsTimerActive());
        const qint64 start = now_;
        now_ = start + limitMs - 1;
        sound->onTimeout();
        QVERIFY(sound->IsPlaying());
        now_ = start + limitMs;
        sound->onTimeout();
        QVERIFY(!sound->IsPlaying());
        QVERIFY(!sound->IsTimerActive());
        QCOMPARE(sound->StartTime(), 0);
    }

    void gates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("silence");
        QTest::addColumn<QVariant>("disturb");
        QTest::addColumn<QVariant>("messageSound");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<bool>("raised");
        QTest::newRow("do not disturb, alert") << int(Alert) << false << QVariant(1) << QVariant() << false << false;
        QTest::newRow("do not disturb, check-in") << int(CheckIn) << false << QVariant(1) << QVariant() << false << false;
        QTest::newRow("silence, alert plays") << int(Alert) << true << QVariant() << QVariant() << true << true;
        QTest::newRow("silence, org alert plays") << int(OrgAlert) << true << QVariant() << QVariant() << true << true;
        QTest::newRow("silence, panic start") << int(PanicStart) << true << QVariant() << QVariant() << false << false;
        QTest::newRow("silence, panic quit") << int(PanicQuit) << true << QVariant() << QVariant() << false << false;
        QTest::newRow("silence, release") << int(Release) << true << QVariant() << QVariant() << false << false;
        QTest::newRow("silence, check-in") << int(CheckIn) << true << QVariant() << QVariant() << false << false;
        QTest::newRow("check-in, message sound 0") << int(CheckIn) << false << QVariant() << QVariant(0) << true << true;
        QTest::newRow("check-in, message sound 1") << int(CheckIn) << false << QVariant() << QVariant(1) << true << false;
        QTest::newRow("check-in, message sound missing") << int(CheckIn) << false << QVariant() << QVariant() << true
                                                         << false;
        QTest::newRow("check-in, message sound 2") << int(CheckIn) << false << QVariant() << QVariant(2) << false << false;
    }

    void gates()
    {
        QFETCH(int, kind);
        QFETCH(bool, silence);
        QFETCH(QVariant, disturb);
        QFETCH(QVariant, messageSound);
        QFETCH(bool, plays);
        QFETCH(bool, raised);
        silence_ = silence;
        SetAccountValue("setting/disturb_sound", disturb);
        SetAccountValue("setting/message_sound", messageSound);
        TLAlertSound *sound = TLAlertSound::GetInstance();
        Play(kind);
        QCOMPARE(sound->IsPlaying(), plays);
        QCOMPARE(sound->IsTimerActive(), plays);
        QCOMPARE(pulse_.SinkLevel(QStringLiteral("speakers")) > 0.99, raised);
        QCOMPARE(pulse_.SinkMuted(QStringLiteral("headset")), !raised);
    }

    // A siren stops a release, panic-quit, check-in or message sound and
    // plays; a siren or any other sound that comes while a siren plays is
    // dropped, and so is what comes while a shorter sound plays.
    void aSirenIsNeverHeldOffByAShorterSound_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<bool>("secondPlays");
        const QString alert = QStringLiteral("audio/alert_sound_6.wav");
        const QString org = QStringLiteral("audio/alert_sound_3.wav");
        const QString panic = QStringLiteral("audio/panic_start.wav");
        const QString release = QStringLiteral("audio/alert_or_panic_release.wav");
        QTest::newRow("release, then alert") << int(Release) << int(Alert) << alert << true;
        QTest::newRow("release, then organisation alert") << int(Release) << int(OrgAlert) << org << true;
        QTest::newRow("panic quit, then panic") << int(PanicQuit) << int(PanicStart) << panic << true;
        QTest::newRow("check-in, then alert") << int(CheckIn) << int(Alert) << alert << true;
        QTest::newRow("message sound, then alert") << int(MessageSound) << int(Alert) << alert << true;
        QTest::newRow("alert, then organisation alert") << int(Alert) << int(OrgAlert) << alert << false;
        QTest::newRow("panic, then alert") << int(PanicStart) << int(Alert) << panic << false;
        QTest::newRow("organisation alert, then release") << int(OrgAlert) << int(Release) << org << false;
        QTest::newRow("release, then check-in") << int(Release) << int(CheckIn) << release << false;
    }

    void aSirenIsNeverHeldOffByAShorterSound()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, heard);
        QFETCH(bool, secondPlays);
        TLAlertSound *sound = TLAlertSound::GetInstance();
        TLNoticeSound *notice = TLNoticeSound::GetInstance();
        Play(first);
        QVERIFY(sound->IsPlaying() || notice->IsPlaying());
        const qint64 firstStart = sound->StartTime();
        now_ += 2000;
        Play(second);
        QVERIFY(sound->IsPlaying());
        QCOMPARE(sound->CurrentFile(), heard);
        QCOMPARE(sound->StartTime(), secondPlays ? now_ : firstStart);
        QVERIFY(!notice->IsPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(OwnStreams().size(), 2, kSlowWaitMs);
    }

    // A siren held off by a playing one is heard once that one ends, for
    // what is left of its own limit; one whose event ended meanwhile, or
    // whose limit passed, is not. Shorter sounds still give way.
    void aHeldSirenPlaysWhenThePlayingOneEnds_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("heldFile");
        QTest::addColumn<QString>("end"); // of the playing siren: its event, or its limit
        QTest::addColumn<bool>("heldEnded");
        QTest::addColumn<int>("laterMs");
        QTest::addColumn<bool>("heard");
        const QString panic = QStringLiteral("audio/panic_start.wav");
        const QString org = QStringLiteral("audio/alert_sound_3.wav");
        QTest::newRow("alert released, panic held") << int(PanicStart) << panic << "event" << false << 1000 << true;
        QTest::newRow("alert released, organisation alert held") << int(OrgAlert) << org << "event" << false << 1000 << true;
        QTest::newRow("alert at its limit, panic held") << int(PanicStart) << panic << "limit" << false << 1000 << true;
        QTest::newRow("the held one's event ended first") << int(PanicStart) << panic << "event" << true << 1000 << false;
        QTest::newRow("the held one's limit passed") << int(PanicStart) << panic << "event" << false << 31000 << false;
    }

    void aHeldSirenPlaysWhenThePlayingOneEnds()
    {
        QFETCH(int, held);
        QFETCH(QString, heldFile);
        QFETCH(QString, end);
        QFETCH(bool, heldEnded);
        QFETCH(int, laterMs);
        QFETCH(bool, heard);
        TLAlertSound *sound = TLAlertSound::GetInstance();
        const QString first = QStringLiteral("alert_1_10");
        const QString second = QStringLiteral("second");
        sound->PlayAlert(QStringLiteral("2"), QString(), first);
        const qint64 firstStart = now_;
        now_ += 1000;
        const qint64 arrival = now_;
        if (held == PanicStart)
            sound->PlayPanicStart(second);
        else
            sound->PlayOrgAlert(3, second);
        QCOMPARE(sound->CurrentFile(), QStringLiteral("audio/alert_sound_6.wav"));
        QCOMPARE(sound->HeldEvents(), QStringList{second});
        if (heldEnded)
            QVERIFY(!sound->StopEvent(second));
        now_ = arrival + laterMs - 1000;
        if (end == QLatin1String("limit")) {
            now_ = firstStart + 30000;
            sound->onTimeout();
        } else {
            QVERIFY(sound->StopEvent(first));
        }
        // The release of the first comes after its siren's end.
        sound->PlayRelease();
        if (!heard) {
            QCOMPARE(sound->CurrentFile(), QStringLiteral("audio/alert_or_panic_release.wav"));
            return;
        }
        QVERIFY(sound->IsPlaying());
        QCOMPARE(sound->CurrentFile(), heldFile);
        QCOMPARE(sound->StartTime(), arrival);
        QVERIFY(sound->HeldEvents().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(OwnStreams().size(), 2, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(Heard(QStringLiteral("speakers")) > 0.05, kSlowWaitMs);
        // It ends at its own limit, counted from its arrival.
        now_ = arrival + 30000 - 1;
        sound->onTimeout();
        QVERIFY(sound->IsPlaying());
        now_ = arrival + 30000;
        sound->onTimeout();
        QVERIFY(!sound->IsPlaying());
        QVERIFY(qAbs(pulse_.SinkLevel(QStringLiteral("speakers")) - 0.4) < 0.005);
        QVERIFY(pulse_.SinkMuted(QStringLiteral("headset")));
    }

    // A siren that will not sound (an organisation alert without a sound, a
    // panic in silence mode) leaves the release sound playing.
    void aSilentSirenStopsNothing()
    {
        TLAlertSound *sound = TLAlertSound::GetInstance();
        sound->PlayRelease();
        const qint64 start = sound->StartTime();
        sound->PlayOrgAlert(255);
        silence_ = true;
        sound->PlayPanicStart();
        QVERIFY(sound->IsPlaying());
        QCOMPARE(sound->CurrentFile(), QStringLiteral("audio/alert_or_panic_release.wav"));
        QCOMPARE(sound->StartTime(), start);
    }

    void endOfEachPassIsReported()
    {
        TLAlertSound::GetInstance()->PlayAlert(QStringLiteral("2"), QString());
        const QList<int> ids = TLAlertSound::GetInstance()->CurrentOutputs();
        QSignalSpy passes(TLAudioOutPut::GetInstance(), &TLAudioOutPut::SigAudioEndPlay);
        // The file lasts 1.5 s; the outputs loop on.
        QTRY_VERIFY_WITH_TIMEOUT(passes.size() >= 2, kSlowWaitMs);
        QVERIFY(ids.contains(passes.first().first().toInt()));
        QVERIFY(TLAlertSound::GetInstance()->IsPlaying());
    }

    void stoppingOneOutputLeavesTheOther()
    {
        // The output alone raises nothing.
        pulse_.SetSink(QStringLiteral("headset"), 70, false);
        QList<int> ids;
        TLAudioOutPut::GetInstance()->onMultipleOutputDevice(QStringLiteral("audio/alert_sound_0.wav"), &ids);
        QCOMPARE(ids.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(OwnStreams().size(), 2, kSlowWaitMs);
        TLAudioOutPut::GetInstance()->StopOutput(ids[0]);
        TLAudioOutPut::GetInstance()->StopOutput(ids[0]);
        TLAudioOutPut::GetInstance()->StopOutput(987654);
        QTRY_COMPARE_WITH_TIMEOUT(OwnStreams().size(), 1, kSlowWaitMs);
        QCOMPARE(OwnStreams().first().sink, QStringLiteral("headset"));
        QTRY_VERIFY_WITH_TIMEOUT(Heard(QStringLiteral("headset")) > 0.05, kSlowWaitMs);
        QVERIFY(TLAudioOutPut::GetInstance()->IsOutputPlaying(ids[1]));
        TLAudioOutPut::GetInstance()->StopOutput(ids[1]);
        QTRY_COMPARE_WITH_TIMEOUT(OwnStreams().size(), 0, kSlowWaitMs);
    }

    void badFilesPlayNowhere_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not RIFF") << QByteArray("OggS") + QByteArray(100, 'x');
        QTest::newRow("header only") << QByteArray("RIFF") + QByteArray(40, '\0');
        QTest::newRow("empty") << QByteArray();
    }

    void badFilesPlayNowhere()
    {
        QFETCH(QByteArray, bytes);
        const QString path = data_.filePath(QStringLiteral("bad.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QList<int> ids{7};
        TLAudioOutPut::GetInstance()->onMultipleOutputDevice(path, &ids);
        QCOMPARE(ids, QList<int>{7});
        TLAlertSound::GetInstance()->PlayAlert(QStringLiteral("2"), path);
        QVERIFY(!TLAlertSound::GetInstance()->IsPlaying());
        // The limit still runs, and the stop puts the volumes back.
        QVERIFY(TLAlertSound::GetInstance()->IsTimerActive());
        TLAlertSound::GetInstance()->StopPlaying();
        QVERIFY(qAbs(pulse_.SinkLevel(QStringLiteral("speakers")) - 0.4) < 0.005);
    }

    void messageSound()
    {
        TLNoticeSound *notice = TLNoticeSound::GetInstance();
        notice->Play();
        QVERIFY(notice->IsPlaying());
        // No raise at the system volume.
        QVERIFY(qAbs(pulse_.SinkLevel(QStringLiteral("speakers")) - 0.4) < 0.005);
        QTRY_COMPARE_WITH_TIMEOUT(notice->Player()->state(), QMediaPlayer::PlayingState, kSlowWaitMs);
        // A second play neither restarts the sound nor its 2000 ms stop.
        QTimer *stop = StopTimer(notice);
        QVERIFY(stop);
        const int left = stop->remainingTime();
        notice->Play();
        QCOMPARE(StopTimer(notice), stop);
        QVERIFY(stop->remainingTime() <= left);
        QTRY_VERIFY_WITH_TIMEOUT(!notice->IsPlaying(), kSlowWaitMs);
        QVERIFY(!notice->Player());

        SetAccountValue("setting/message_sound", 0);
        notice->Play();
        QCOMPARE(pulse_.SinkLevel(QStringLiteral("speakers")), 1.0);
        QVERIFY(!pulse_.SinkMuted(QStringLiteral("headset")));
        QVERIFY(StopTimer(notice));
        QVERIFY(StopTimer(notice)->remainingTime() <= 2100);
        QTRY_VERIFY_WITH_TIMEOUT(!notice->IsPlaying(), kSlowWaitMs);
        QVERIFY(qAbs(pulse_.SinkLevel(QStringLiteral("speakers")) - 0.4) < 0.005);
        QVERIFY(pulse_.SinkMuted(QStringLiteral("headset")));

        // A sound stopped early leaves no stop behind to cut the next one short.
        notice->Play();
        QTest::qWait(1000);
        notice->onMediaTimer();
        notice->Play();
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        // Past the moment a stop left behind by the first would fire.
        QVERIFY(WaitPastTimer(1300));
        QVERIFY(notice->IsPlaying() || sinceSecond.elapsed() >= 2000);
        notice->onMediaTimer();
    }

    void messageSoundGates_data()
    {
        QTest::addColumn<bool>("silence");
        QTest::addColumn<QVariant>("disturb");
        QTest::addColumn<QVariant>("messageSound");
        QTest::newRow("do not disturb") << false << QVariant(1) << QVariant(0);
        QTest::newRow("silence mode") << true << QVariant() << QVariant(0);
        QTest::newRow("no message sound") << false << QVariant() << QVariant(2);
    }

    void messageSoundGates()
    {
        QFETCH(bool, silence);
        QFETCH(QVariant, disturb);
        QFETCH(QVariant, messageSound);
        silence_ = silence;
        SetAccountValue("setting/disturb_sound", disturb);
        SetAccountValue("setting/message_sound", messageSound);
        TLNoticeSound::GetInstance()->Play();
        QVERIFY(!TLNoticeSound::GetInstance()->IsPlaying());
        QVERIFY(qAbs(pulse_.SinkLevel(QStringLiteral("speakers")) - 0.4) < 0.005);
    }

    // The alert takes the message sound's saved levels as the originals.
    void messageSoundThenAlertThenRelease()
    {
        SetAccountValue("setting/message_sound", 0);
        TLNoticeSound *notice = TLNoticeSound::GetInstance();
        TLAlertSound *sound = TLAlertSound::GetInstance();
        notice->Play();
        QCOMPARE(pulse_.SinkLevel(QStringLiteral("speakers")), 1.0);
        sound->PlayAlert(QStringLiteral("2"), QString());
        QVERIFY(SharedVolumes().alertVolumeFlag);
        QVERIFY(!SharedVolumes().noticeRaised);
        notice->onMediaTimer();
        // Left alone while the alert holds the volumes.
        QCOMPARE(pulse_.SinkLevel(QStringLiteral("speakers")), 1.0);
        QVERIFY(!pulse_.SinkMuted(QStringLiteral("headset")));
        sound->StopPlaying();
        sound->PlayRelease();
        QVERIFY(sound->IsPlaying());
        QCOMPARE(pulse_.SinkLevel(QStringLiteral("speakers")), 1.0);
        now_ += 10000;
        sound->onTimeout();
        QVERIFY(!sound->IsPlaying());
        QVERIFY(qAbs(pulse_.SinkLevel(QStringLiteral("speakers")) - 0.4) < 0.005);
        QVERIFY(qAbs(pulse_.SinkLevel(QStringLiteral("headset")) - 0.7) < 0.005);
        QVERIFY(pulse_.SinkMuted(QStringLiteral("headset")));
        QTRY_VERIFY_WITH_TIMEOUT(!notice->IsPlaying(), kSlowWaitMs);
    }

    // However the sound server failed before, the next message sound is
    // heard, at full volume and at the system's: the first after a restart,
    // and one after sounds asked for while the server was away.
    void messageSoundSurvivesTheSoundServer_data()
    {
        QTest::addColumn<int>("askedWhileAway");
        QTest::addColumn<int>("messageSound");
        for (int setting : {0, 1}) {
            QTest::addRow("server restarted, message sound %d", setting) << 0 << setting;
            QTest::addRow("asked while away, message sound %d", setting) << 2 << setting;
        }
    }

    void messageSoundSurvivesTheSoundServer()
    {
        QFETCH(int, askedWhileAway);
        QFETCH(int, messageSound);
        SetAccountValue("setting/message_sound", messageSound);
        pulse_.SetSink(QStringLiteral("speakers"), 100, false);
        TLNoticeSound *notice = TLNoticeSound::GetInstance();
        const double heard = HeardMessageSound();
        QVERIFY2(heard > 0.01, qPrintable(QString::number(heard)));

        pulse_.Stop();
        for (int asked = 0; asked < askedWhileAway; ++asked) {
            notice->Play();
            QVERIFY(notice->IsPlaying());
            QTRY_VERIFY_WITH_TIMEOUT(!notice->IsPlaying(), kSlowWaitMs);
        }
        QVERIFY(pulse_.Start());
        // A server may bring an output back at a level it stored earlier
        // than the last one set; the user's level now is full.
        pulse_.SetSink(QStringLiteral("speakers"), 100, false);
        const double after = HeardMessageSound();
        QVERIFY2(after > heard / 2, qPrintable(QStringLiteral("%1 after, %2 before").arg(after).arg(heard)));
    }

    void cleanupTestCase()
    {
        TLAlertSound::GetInstance()->StopPlaying();
        TLAudioOutPut::GetUnInstance();
        QTest::qWait(100);
        pulse_.Stop();
    }
};

QTEST_MAIN(TstAlertSounds)
#include "tst_alert_sounds.moc"
