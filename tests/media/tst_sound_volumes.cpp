/*
 * Checks how an alert raises the sound outputs and turns other programs down, how the old levels
 * come back afterwards, and how WAV headers are read. The volume code talks to a fake host whose
 * connect, list, read and write steps fail on demand. A test prepares the fake, calls the raise
 * and restore functions directly or through the alert sound's shared instance, then inspects the
 * fake's levels, the saved entries and the log. The host pointer and the shared saved volumes are
 * process-wide, so both are set anew before each test and the host is taken out after it.
 */
#include "tl_alert_sound.h"
#include "tl_audio_volumes.h"
#include "tl_pulse_audio_fixture.h"
#include "tl_irregular_files.h"
#include "tl_wav_header.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <QTest>

// A sound server whose steps can be made to fail.
class FakeVolumes : public TLAudioVolumeHost
{
public:
    bool connects = true;
    bool lists = true;
    QVector<EndpointVolume> sinks;
    QSet<int> failingReads;   // render positions whose volume cannot be read
    QSet<int> failingWrites;  // render positions whose volume cannot be set
    QSet<int> failingSessionLists; // render positions
    // Sessions per render position.
    QHash<int, QVector<AudioSession>> sessions;
    // These levels lie over the ones in the session lists. The code under test writes here through
    // the host, and a test writes here directly to play a user moving a slider during an alert. A
    // missing key means that the session was never touched.
    QHash<quint32, float> sessionLevels; // session index -> level set last
    QSet<quint32> failingSessionWrites;

    static QString Name(int position) { return QStringLiteral("sink%1").arg(position); }

    bool Connect() override { return connects; }
    bool RenderEndpoints(QVector<AudioEndpoint> *endpoints) override
    {
        if (!lists)
            return false;
        endpoints->clear();
        // An endpoint's index is its position in the sinks, and the other overrides use it to find
        // the volume, the sessions and the failure sets. The name follows from the same position,
        // so a snapshot entry can be matched to its sink.
        for (int i = 0; i < sinks.size(); ++i)
            endpoints->append(AudioEndpoint{quint32(i), 2, Name(i)});
        return true;
    }
    bool GetEndpointVolume(const AudioEndpoint &endpoint, EndpointVolume *volume) override
    {
        if (failingReads.contains(int(endpoint.index)))
            return false;
        *volume = sinks[int(endpoint.index)];
        return true;
    }
    bool SetEndpointVolume(const AudioEndpoint &endpoint, const EndpointVolume &volume) override
    {
        if (failingWrites.contains(int(endpoint.index)))
            return false;
        sinks[int(endpoint.index)] = volume;
        return true;
    }
    bool Sessions(const AudioEndpoint &endpoint, QVector<AudioSession> *list) override
    {
        const int position = int(endpoint.index);
        if (failingSessionLists.contains(position))
            return false;
        *list = sessions.value(position);
        // The level written last replaces the listed one, so a second listing shows what an alert
        // or the user did. Without this a restore would still see 0.5 on a stream just lowered to
        // 0.06 and take it for changed.
        for (AudioSession &session : *list)
            session.level = sessionLevels.value(session.index, session.level);
        return true;
    }
    QHash<QString, float> storedLevels; // program -> level stored last
    bool GetStoredProgramLevel(const QString &program, StoredProgramLevel *stored) override
    {
        const auto level = storedLevels.constFind(program);
        *stored = level == storedLevels.constEnd() ? StoredProgramLevel{} : StoredProgramLevel{true, *level, 2};
        // A program with nothing stored gives a default entry and still succeeds, because having
        // no entry is not a failure of the server.
        return true;
    }
    bool SetStoredProgramLevel(const QString &program, int, float level) override
    {
        storedLevels[program] = level;
        return true;
    }
    bool SetSessionLevel(const AudioSession &session, float level) override
    {
        if (failingSessionWrites.contains(session.index))
            return false;
        sessionLevels[session.index] = level;
        return true;
    }
};

class TstSoundVolumes : public QObject
{
    Q_OBJECT

    FakeVolumes fake_;
    // The outputs the alert sound lists come from a sound server all the
    // same; only the volumes are the double's.
    PulseAudioFixture pulse_;

    static AudioSession Session(quint32 index, qint64 pid, float level)
    {
        return AudioSession{index, 2, pid, level};
    }

    // Builds a whole WAV file in memory, sizes included. With a 16-byte format chunk, no fact
    // chunk and 100 sample bytes, the part after the RIFF size is 4 + 8 + 16 + 8 + 100 = 136 bytes
    // and the file 144. The caller may pass zero channels, rate or bits to get a well-formed file
    // with an unusable format.
    static QByteArray Wav(int fmtSize, bool fact, quint16 channels, quint32 rate, quint16 bits, int sampleBytes)
    {
        // The chunk starts zeroed, so in the 18-byte form the two bytes past the sixteen filled
        // below read as an extension of length 0.
        QByteArray fmt(fmtSize, '\0');
        qToLittleEndian<quint16>(1, fmt.data());
        qToLittleEndian<quint16>(channels, fmt.data() + 2);
        qToLittleEndian<quint32>(rate, fmt.data() + 4);
        // Bytes per second: 44100 Hz, one channel and 16 bits give 88200. The frame length on the
        // next line is 2 in that case, but 0 for 4 bits, as the division rounds down.
        qToLittleEndian<quint32>(rate * channels * bits / 8, fmt.data() + 8);
        qToLittleEndian<quint16>(channels * bits / 8, fmt.data() + 12);
        qToLittleEndian<quint16>(bits, fmt.data() + 14);
        QByteArray body = "WAVE" + QByteArray("fmt ");
        QByteArray size(4, '\0');
        qToLittleEndian<quint32>(quint32(fmtSize), size.data());
        body += size + fmt;
        if (fact)
            body += QByteArray("fact") + QByteArray("\x04\0\0\0\x10\0\0\0", 8);
        qToLittleEndian<quint32>(quint32(sampleBytes), size.data());
        body += QByteArray("data") + size + QByteArray(sampleBytes, '\x11');
        // The buffer is used a third time, now for the RIFF size, which counts from "WAVE" on and
        // so can be filled in only when the body is complete.
        qToLittleEndian<quint32>(quint32(body.size()), size.data());
        return "RIFF" + size + body;
    }

private slots:
    void initTestCase()
    {
        if (!pulse_.Start())
            QSKIP(qPrintable(pulse_.Failure()));
    }

    void init()
    {
        // Runs before every test and every data row. Sink 0 starts at 0.4 and audible, sink 1 at
        // 0.7 and muted, and the figures in the tests build on these. Clearing the shared volumes
        // keeps levels saved by one test from being restored in the next.
        fake_ = FakeVolumes();
        fake_.sinks = {EndpointVolume{0.4f, 0}, EndpointVolume{0.7f, 1}};
        SetProcessAudioVolumeHost(&fake_);
        SharedVolumes() = SharedEndpointVolumes();
    }
    void cleanup()
    {
        // The restore comes while the fake is still the host, so an alert left raised by a failed
        // check is wound up on the fake and not on whatever host would be used after the reset.
        TLAlertSound::GetInstance()->restoreMasterVolume();
        SetProcessAudioVolumeHost(nullptr);
    }

    // An older entry holds while its endpoint still stands raised; one set
    // otherwise since is saved as it is now.
    void raiseKeepsTheOlderEntry_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<int>("muted");
        QTest::addColumn<float>("saved");
        QTest::addColumn<int>("savedMuted");
        QTest::newRow("still raised") << 1.f << 0 << 0.25f << 1;
        QTest::newRow("set lower since") << 0.6f << 0 << 0.6f << 0;
        // Full level alone does not count as still raised: the sink must also be audible. Here it
        // stands at 1 but muted, so the old entry of 0.25 is replaced by 1 and muted.
        QTest::newRow("muted since") << 1.f << 1 << 1.f << 1;
    }

    void raiseKeepsTheOlderEntry()
    {
        QFETCH(float, level);
        QFETCH(int, muted);
        QFETCH(float, saved);
        QFETCH(int, savedMuted);
        fake_.sinks[0] = EndpointVolume{level, muted};
        EndpointSnapshot snapshot{{FakeVolumes::Name(0), EndpointVolume{0.25f, 1}}};
        QStringList log;
        QVERIFY(RaiseRenderEndpoints(fake_, &snapshot, &log));
        // Sink 1 had no entry, so its 0.7 is added beside the one for sink 0.
        QCOMPARE(snapshot.size(), 2);
        QCOMPARE(snapshot[FakeVolumes::Name(0)].level, saved);
        QCOMPARE(snapshot[FakeVolumes::Name(0)].muted, savedMuted);
        QCOMPARE(snapshot[FakeVolumes::Name(1)].level, 0.7f);
        QCOMPARE(fake_.sinks[0].level, 1.f);
        QCOMPARE(fake_.sinks[1].muted, 0);
    }

    void restoreRemovesOnlyWhatItSetBack()
    {
        EndpointSnapshot snapshot;
        QStringList log;
        RaiseRenderEndpoints(fake_, &snapshot, &log);
        // Setting sink 1 fails in the first restore. The call still succeeds and sets sink 0 back
        // to 0.4, while the entry for sink 1 stays in the snapshot. The second restore works from
        // that entry and brings back both the level and the mute.
        fake_.failingWrites = {1};
        log.clear();
        QVERIFY(RestoreRenderEndpoints(fake_, &snapshot, &log));
        QCOMPARE(snapshot.keys(), QStringList{FakeVolumes::Name(1)});
        QVERIFY(log.contains(QStringLiteral("Activate: 1 error")));
        QCOMPARE(fake_.sinks[0].level, 0.4f);
        fake_.failingWrites.clear();
        QVERIFY(RestoreRenderEndpoints(fake_, &snapshot, &log));
        QVERIFY(snapshot.isEmpty());
        QCOMPARE(fake_.sinks[1].level, 0.7f);
        QCOMPARE(fake_.sinks[1].muted, 1);
    }

    // What the user sets during an alert stays when it ends: an endpoint no
    // longer at full level, a stream no longer at its lowered level.
    void restoreLeavesWhatWasSetSince()
    {
        // Both streams go down to 0.5 * 0.4 * 0.3 = 0.06. Stream 2 is then moved to 0.9 and is
        // left there, while stream 3 still reads 0.06 and goes back to 0.5.
        fake_.sessions[0] = {Session(2, 4242, 0.5f), Session(3, 4343, 0.5f)};
        TLAlertSound *sound = TLAlertSound::GetInstance();
        sound->setMasterVolumeMax();
        fake_.sinks[0] = EndpointVolume{0.6f, 0};
        fake_.sessionLevels[2] = 0.9f;
        sound->restoreMasterVolume();
        QCOMPARE(fake_.sinks[0].level, 0.6f);
        QCOMPARE(fake_.sinks[1].level, 0.7f);
        QCOMPARE(fake_.sinks[1].muted, 1);
        QCOMPARE(fake_.sessionLevels.value(2), 0.9f);
        QCOMPARE(fake_.sessionLevels.value(3), 0.5f);
        QVERIFY(!SharedVolumes().alertVolumeFlag);
    }

    void failuresBeforeTheLoopChangeNothing_data()
    {
        QTest::addColumn<bool>("connects");
        QTest::addColumn<QString>("message");
        QTest::newRow("no server") << false << "CoCreateInstance: error.";
        QTest::newRow("no list") << true << "EnumAudioEndpoints: error.";
    }

    void failuresBeforeTheLoopChangeNothing()
    {
        QFETCH(bool, connects);
        QFETCH(QString, message);
        fake_.connects = connects;
        // Listing fails in both rows, but connecting comes first: without a server the
        // connection's message is the one logged, and the list is not reached.
        fake_.lists = false;
        EndpointSnapshot snapshot{{FakeVolumes::Name(0), EndpointVolume{0.1f, 0}}};
        QStringList log;
        QVERIFY(!RaiseRenderEndpoints(fake_, &snapshot, &log));
        QVERIFY(!RestoreRenderEndpoints(fake_, &snapshot, &log));
        // The raise and the restore each log one message and stop. The saved 0.1 has to survive
        // both, or a server that is away for a moment would cost the user the old level.
        QCOMPARE(log, QStringList({message, message}));
        QCOMPARE(snapshot.size(), 1);
        QCOMPARE(fake_.sinks[0].level, 0.4f);

        TLAlertSound::GetInstance()->setMasterVolumeMax();
        // The flag marks an alert that holds the volumes, so it must stay down when nothing could
        // be raised.
        QVERIFY(!SharedVolumes().alertVolumeFlag);
    }

    void unreadableEndpointIsSkipped()
    {
        fake_.failingReads = {0};
        EndpointSnapshot snapshot;
        QStringList log;
        QVERIFY(RaiseRenderEndpoints(fake_, &snapshot, &log));
        QVERIFY(log.contains(QStringLiteral("Activate: 0 error")));
        // A sink whose volume is unknown is neither saved nor raised, since there would be no
        // level to go back to.
        QCOMPARE(snapshot.keys(), QStringList{FakeVolumes::Name(1)});
        QCOMPARE(fake_.sinks[0].level, 0.4f);
        QCOMPARE(fake_.sinks[1].level, 1.f);
    }

    void sessionsOfOtherProgramsAreTurnedDown()
    {
        const qint64 own = QCoreApplication::applicationPid();
        // Three cases on one sink: the program's own stream goes to full level, another program's
        // is lowered, and one with process id 0 is left alone.
        fake_.sessions[0] = {Session(1, own, 0.2f), Session(2, 4242, 0.5f), Session(3, 0, 0.6f)};
        // The second sink's level cannot be read: its sessions keep 30 %.
        fake_.failingReads = {1};
        fake_.sessions[1] = {Session(4, 4343, 0.5f)};
        // A failing endpoint in the session pass is skipped; the others are
        // still handled.
        fake_.sinks.append(EndpointVolume{0.6f, 0});
        fake_.failingSessionLists = {2};
        fake_.sessions[2] = {Session(5, 4444, 0.9f)};

        TLAlertSound *sound = TLAlertSound::GetInstance();
        sound->setMasterVolumeMax();
        QVERIFY(SharedVolumes().alertVolumeFlag);
        QCOMPARE(fake_.sessionLevels.value(1), 1.f);
        // Sink 0 stood at 0.4 and is now at 1. The stream's 0.5 is multiplied by that old 0.4 and
        // then by 30 %, which gives 0.06, so the louder sink does not make the other program
        // louder.
        QVERIFY(qAbs(fake_.sessionLevels.value(2) - 0.5f * 0.4f * 0.3f) < 1e-6);
        QVERIFY(!fake_.sessionLevels.contains(3));
        // With no sink level to multiply by, 0.5 * 0.3 = 0.15 is what remains.
        QVERIFY(qAbs(fake_.sessionLevels.value(4) - 0.15f) < 1e-6);
        QVERIFY(!fake_.sessionLevels.contains(5));

        // A session that cannot be set back keeps its saved level for the
        // next restore.
        fake_.failingSessionWrites = {2};
        sound->restoreMasterVolume();
        QVERIFY(qAbs(fake_.sessionLevels.value(4) - 0.5f) < 1e-6);
        QVERIFY(qAbs(fake_.sessionLevels.value(2) - 0.06f) < 1e-6);
        QCOMPARE(fake_.sinks[0].level, 0.4f);
        // The flag drops even though stream 2 still waits for its old level; the saved level does
        // not depend on the flag.
        QVERIFY(!SharedVolumes().alertVolumeFlag);
    }

    // A level that could not be set back stays saved while the stream keeps
    // the alert's lowered level, so that the next alert's save does not take
    // that for the user's; one the user changed since is saved anew. Each
    // stream of one program gets back its own level.
    void eachStreamGetsBackTheLevelItHad_data()
    {
        QTest::addColumn<bool>("secondStream");
        QTest::addColumn<float>("changedTo"); // negative: left as the alert set it
        QTest::addColumn<float>("restored");
        QTest::addColumn<bool>("unlisted"); // the failed restore could not list the streams, else not set one
        QTest::newRow("one stream") << false << -1.f << 0.5f << false;
        QTest::newRow("changed after the failed restore") << false << 0.8f << 0.8f << false;
        QTest::newRow("two streams of one program") << true << -1.f << 0.5f << false;
        QTest::newRow("streams not listed at the restore") << false << -1.f << 0.5f << true;
    }

    // Runs two alerts in a row with a failure in the first restore. The second alert finds stream
    // 2 at 0.06: saving that would make 0.06 the user's level for good, so the 0.5 saved earlier
    // must win. If the stream reads 0.8 instead, the user has moved it and 0.8 is saved.
    void eachStreamGetsBackTheLevelItHad()
    {
        QFETCH(bool, secondStream);
        QFETCH(float, changedTo);
        QFETCH(float, restored);
        QFETCH(bool, unlisted);
        fake_.sessions[0] = {Session(2, 4242, 0.5f)};
        if (secondStream)
            fake_.sessions[0].append(Session(6, 4242, 0.2f));
        const auto levelIs = [this](quint32 stream, float level) {
            // A stream that was never set reads as 0 here, which matches none of the levels asked
            // for.
            return qAbs(fake_.sessionLevels.value(stream) - level) < 1e-6;
        };
        TLAlertSound *sound = TLAlertSound::GetInstance();
        sound->setMasterVolumeMax();
        QVERIFY(levelIs(2, 0.5f * 0.4f * 0.3f));
        QVERIFY(!secondStream || levelIs(6, 0.2f * 0.4f * 0.3f));
        if (unlisted)
            fake_.failingSessionLists = {0};
        else
            fake_.failingSessionWrites = {2};
        sound->restoreMasterVolume();
        // Both streams belong to process 4242, yet stream 6 returns to its own 0.2 while stream 2
        // fails, so levels are kept by stream and not by program.
        QVERIFY(!secondStream || levelIs(6, 0.2f));
        if (changedTo >= 0)
            fake_.sessionLevels[2] = changedTo;

        fake_.failingSessionLists.clear();
        fake_.failingSessionWrites.clear();
        sound->setMasterVolumeMax();
        sound->restoreMasterVolume();
        QVERIFY2(levelIs(2, restored), qPrintable(QString::number(fake_.sessionLevels.value(2))));
        QVERIFY(!secondStream || levelIs(6, 0.2f));
    }

    void wavHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("sampleType");
        QTest::newRow("canonical") << Wav(16, false, 1, 44100, 16, 100) << true << 1 << 44100 << 16
                                   << int(QAudioFormat::SignedInt);
        // The longer format chunk, like the fact chunk in the next row, moves the samples away
        // from byte 44, so the reader cannot count on fixed offsets.
        QTest::newRow("18-byte fmt") << Wav(18, false, 2, 22050, 16, 100) << true << 2 << 22050 << 16
                                     << int(QAudioFormat::SignedInt);
        QTest::newRow("fact chunk") << Wav(16, true, 1, 8000, 8, 100) << true << 1 << 8000 << 8
                                    << int(QAudioFormat::UnSignedInt);
        // Samples of 8 bits are unsigned in WAV files and wider ones are signed, so the sample
        // type follows from the bit count alone.
        QTest::newRow("8-bit") << Wav(16, false, 1, 11025, 8, 10) << true << 1 << 11025 << 8
                               << int(QAudioFormat::UnSignedInt);
        // Only the first four bytes differ from a good file. The fields are still read, and it is
        // the check of the header that turns the file down.
        QTest::newRow("not RIFF") << QByteArray("RIFX") + Wav(16, false, 1, 44100, 16, 100).mid(4) << false << 1
                                  << 44100 << 16 << int(QAudioFormat::SignedInt);
        QTest::newRow("44 bytes, no samples") << Wav(16, false, 1, 44100, 16, 0) << false << 1 << 44100 << 16
                                              << int(QAudioFormat::SignedInt);
        // A format without channels, rate or whole-byte samples has frames of no length.
        QTest::newRow("no channels") << Wav(16, false, 0, 44100, 16, 100) << false << 0 << 44100 << 16
                                     << int(QAudioFormat::SignedInt);
        QTest::newRow("no rate") << Wav(16, false, 1, 0, 16, 100) << false << 1 << 0 << 16
                                 << int(QAudioFormat::SignedInt);
        QTest::newRow("no bits") << Wav(16, false, 1, 44100, 0, 100) << false << 1 << 44100 << 0
                                 << int(QAudioFormat::SignedInt);
        QTest::newRow("4-bit") << Wav(16, false, 1, 44100, 4, 100) << false << 1 << 44100 << 4
                               << int(QAudioFormat::SignedInt);
        // Twelve bytes end before any format chunk, so the numeric fields stay 0.
        QTest::newRow("shorter than a header") << QByteArray("RIFF\x10\0\0\0WAVE", 12) << false << 0 << 0 << 0
                                               << int(QAudioFormat::SignedInt);
    }

    void wavHeaders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(int, sampleType);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sound.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const WavHeader header = ReadWavHeader(path);
        QCOMPARE(IsRiffHeader(header), accepted);
        // The conversion runs on rejected headers too and must hand over their fields unchanged;
        // whether they are usable is for the check above to say.
        const QAudioFormat format = WavHeaderToFormat(header);
        QCOMPARE(format.channelCount(), channels);
        QCOMPARE(format.sampleRate(), rate);
        QCOMPARE(format.sampleSize(), bits);
        QCOMPARE(int(format.sampleType()), sampleType);
        QCOMPARE(format.codec(), QStringLiteral("audio/pcm"));
        QCOMPARE(format.byteOrder(), QAudioFormat::LittleEndian);
    }

    void unreadableFileHasAnEmptyHeader_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("a device") << QStringLiteral("device");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
    }

    void unreadableFileHasAnEmptyHeader()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sound.wav"));
        // A FIFO without a writer would hold a blocking open for ever.
        QVERIFY(kind == QLatin1String("missing") || PlaceSpecialFile(kind, path));
        const WavHeader header = ReadWavHeader(path);
        QVERIFY(!IsRiffHeader(header));
        // Zero fields show that nothing was taken from the path, even where something exists there
        // that could be opened.
        QCOMPARE(int(header.channels), 0);
        QCOMPARE(int(header.sampleRate), 0);
    }
};

// Nothing here opens a window, so the tests run without a display.
QTEST_GUILESS_MAIN(TstSoundVolumes)
#include "tst_sound_volumes.moc"
