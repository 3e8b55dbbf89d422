/*
 * Runs the media wrapper against a streaming library that records the calls made to it and works
 * with synthetic cameras and microphones. Some tests compare the recorded calls with the expected
 * ones: start-up, device choice, video quality and the encoding of paths. Others go through real
 * files, recording, measuring, taking pictures and playing back, with a sound server fixture to
 * listen on. The wrapper is a single shared instance, so each test clears the call record, the
 * devices and the settings file first, and ends any playback, recording or preview that it starts.
 */
#include "tl_media_busy_state.h"
#include "tl_paths.h"
#include "tl_pulse_audio_fixture.h"
#include "tl_slow_wait.h"
#include "tl_zr_stream_stand_in.h"
#include "x264support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>

#include <QTest>

#include <glib.h>

#include <utility>

namespace {

// What GLib and GStreamer report as misuse while it lives: a critical is a
// freed or foreign object reached.
class GLibCriticals
{
public:
    GLibCriticals()
    {
        // Each handler is given this object's address, so the object must stay where it is until
        // the destructor has removed them all.
        for (const char *domain : kDomains)
            m_handlers.append(g_log_set_handler(domain, G_LOG_LEVEL_CRITICAL, &GLibCriticals::Keep, this));
    }
    ~GLibCriticals()
    {
        // A handler's number is valid only together with the domain it was set for. The numbers
        // were appended in the order of the domains, so the same index fits both lists.
        for (int i = 0; i < m_handlers.size(); ++i)
            g_log_remove_handler(kDomains[i], m_handlers.at(i));
    }
    QStringList Messages() const { return m_messages; }

private:
    static constexpr const char *kDomains[] = {"GStreamer", "GLib-GObject", "GLib"};
    // GLib calls a plain function, so this is static and gets its object back through the last
    // argument.
    static void Keep(const gchar *domain, GLogLevelFlags, const gchar *message, gpointer self)
    {
        static_cast<GLibCriticals *>(self)->m_messages.append(QString::fromUtf8(domain) + QStringLiteral(": ") +
                                                              QString::fromUtf8(message));
    }

    QList<guint> m_handlers;
    QStringList m_messages;
};

// The sound server's address for the scope: one where nothing answers.
class NoSoundServer
{
public:
    // The old address is read in the member initialiser, before the body overwrites the variable.
    // Connections made while the object lives go nowhere, and the destructor puts the address back
    // for the tests that follow.
    explicit NoSoundServer(const QString &nowhere)
        : m_address(qgetenv("PULSE_SERVER"))
    {
        qputenv("PULSE_SERVER", "unix:" + nowhere.toUtf8());
    }
    ~NoSoundServer() { qputenv("PULSE_SERVER", m_address); }

private:
    const QByteArray m_address;
};

} // namespace

// The wrapper against the stand-in streaming library beside the program.
class TstX264Support : public QObject
{
    Q_OBJECT

    PulseAudioFixture pulse_;
    QTemporaryDir data_;
    ZrStreamStandIn stream_;

    // A settings object can be neither copied nor moved, so returning it relies on C++17 building
    // it in the caller's place. A temporary one writes its pending changes when it is destroyed,
    // at the end of the statement.
    QSettings Global() { return QSettings(GetGlobalUserIniPath(), QSettings::IniFormat); }

    static QString Fixture(const char *name)
    {
        return QStringLiteral(TL_FIXTURES_DIR "/media/") + QLatin1String(name);
    }

    // Records from the synthetic microphone for about the time given.
    QString RecordVoice(int ms)
    {
        const QString path = data_.filePath(QStringLiteral("voice.mp4"));
        X264Support *media = X264Support::GetInstance();
        if (media->StartRecordAudioSMS(path) < 0)
            return QString();
        QTest::qWait(ms);
        media->StopRecordSMS();
        media->DestoryRecordSMS();
        return path;
    }

private slots:
    void initTestCase()
    {
        if (!pulse_.Start())
            QSKIP(qPrintable(pulse_.Failure()));
        QVERIFY(stream_.isLoaded());
        SetAppDataPath(data_.path());
    }

    void init()
    {
        // Runs before every data row as well: an empty call record, one synthetic camera and
        // microphone, and no stored settings. The exact comparisons of calls depend on the record
        // starting empty.
        stream_.reset();
        stream_.syntheticDevices(true, true);
        QFile::remove(GetGlobalUserIniPath());
    }

    void initialisesWithTheDataFolder_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QStringList>("formats");
        // The levels 0 to 2 differ only in the fourth value: 80, 240 and 400. Level 3 loads the
        // library without setting any format.
        QTest::newRow("3: none") << 3 << QStringList();
        QTest::newRow("0") << 0 << QStringList{"SetVideoFormat(320, 240, 15, 80, 10, 0)"};
        QTest::newRow("1") << 1 << QStringList{"SetVideoFormat(320, 240, 15, 240, 10, 0)"};
        QTest::newRow("2") << 2 << QStringList{"SetVideoFormat(320, 240, 15, 400, 10, 0)"};
    }

    void initialisesWithTheDataFolder()
    {
        QFETCH(int, quality);
        QFETCH(QStringList, formats);
        X264Support *media = X264Support::GetInstance();
        QVERIFY(media->ZR_InitEx(quality, data_.path()));
        QVERIFY(media->IsLoaded());
        QCOMPARE(stream_.calls("Stream_Init"), QStringList{"Stream_Init(" + data_.path() + ")"});
        QCOMPARE(stream_.calls("SetVideoFormat"), formats);
        // The text codec is process-wide, so the wrapper must leave it at UTF-8 for the rest of
        // the program.
        QCOMPARE(QTextCodec::codecForLocale()->name(), QByteArray("UTF-8"));
    }

    void reloadUninitialisesFirst()
    {
        X264Support::GetInstance()->ZR_InitEx(3, data_.path());
        // The calls of the first load are dropped, so the two compared below belong to the second
        // load, in their order.
        stream_.reset();
        QVERIFY(X264Support::GetInstance()->ZR_InitEx(3, data_.path()));
        QCOMPARE(stream_.calls().mid(0, 2),
                 QStringList({"Stream_UnInit()", "Stream_Init(" + data_.path() + ")"}));
    }

    void qualityOutsideTheLevelsCallsNothing()
    {
        // The values lie on both sides of the levels, and neither may reach the library.
        X264Support::GetInstance()->ZR_SetVideoQuality(5);
        X264Support::GetInstance()->ZR_SetVideoQuality(-1);
        QVERIFY(stream_.calls().isEmpty());
    }

    void deviceNamesOnePerLine()
    {
        stream_.devices({"Cam One", "Cam Two"}, {"Mic"});
        QString names;
        // The first argument picks the kind of device, 2 for cameras and 1 for microphones. Each
        // name ends with a line break, the last one too, and the count tells how many there are.
        QCOMPARE(X264Support::ZR_EnumCapDevice(2, &names), 2);
        QCOMPARE(names, QStringLiteral("Cam One\r\nCam Two\r\n"));
        QCOMPARE(X264Support::DeviceNames(names, 2), QStringList({"Cam One", "Cam Two"}));
        QCOMPARE(X264Support::GetInstance()->ZR_GetCapDeviceCount(1), 1);
        stream_.devices({}, {});
        // The string still holds the camera names from above, so this also shows that an empty
        // list clears it.
        QCOMPARE(X264Support::ZR_EnumCapDevice(1, &names), 0);
        QCOMPARE(names, QString());
    }

    void manyNamesStayWhole()
    {
        // 2000 bytes hold 999 characters and the closing NUL.
        QStringList cameras;
        // Each name has 16 characters and takes 18 with its line break, so all 80 would need 1440.
        // At most 55 whole names, 990 characters, fit into 999. The test does not fix the count,
        // but it requires that the last name is not cut.
        for (int i = 0; i < 80; ++i)
            cameras << QStringLiteral("Camera number %1").arg(i, 2, 10, QLatin1Char('0'));
        stream_.devices(cameras, {});
        QString names;
        const int count = X264Support::ZR_EnumCapDevice(2, &names);
        QVERIFY(count < 80);
        QVERIFY(names.size() <= 999);
        QCOMPARE(X264Support::DeviceNames(names, count), cameras.mid(0, count));
    }

    void microphoneChoice_data()
    {
        QTest::addColumn<QStringList>("microphones");
        QTest::addColumn<QVariant>("storedIndex");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("no microphone") << QStringList() << QVariant(0) << "Mic A" << -1 << QStringList();
        // Indexes 0 and 1 exist, so 2 is out of range: the stored index goes back to 0, and no
        // name is passed on, although "Mic B" is present.
        QTest::newRow("index beyond the devices") << QStringList{"Mic A", "Mic B"} << QVariant(2) << "Mic B" << 0
                                                  << QStringList();
        QTest::newRow("index within: the name, whatever it is")
            << QStringList{"Mic A", "Mic B"} << QVariant(1) << "Gone Mic" << 1 << QStringList{"SetAudioCapDevName(Gone Mic)"};
        // Without a stored index 0 is used, which is within range, so the stored name is passed on
        // even though it is empty.
        QTest::newRow("nothing stored") << QStringList{"Mic A"} << QVariant() << QString() << 0
                                        << QStringList{"SetAudioCapDevName()"};
    }

    void microphoneChoice()
    {
        QFETCH(QStringList, microphones);
        QFETCH(QVariant, storedIndex);
        QFETCH(QString, storedName);
        QFETCH(int, index);
        QFETCH(QStringList, chosen);
        stream_.devices({}, microphones);
        {
            // The inner block ends this object's life, so its values are written before the
            // wrapper looks them up.
            QSettings settings = Global();
            if (storedIndex.isValid())
                settings.setValue(QStringLiteral("setting/audiodeviceindex"), storedIndex);
            settings.setValue(QStringLiteral("setting/audiodevicename"), storedName);
        }
        X264Support::GetInstance()->ZR_SetAudioCapDevice();
        // A missing index also reads as 0 here, which is how the row with nothing stored gets its
        // result.
        QCOMPARE(Global().value(QStringLiteral("setting/audiodeviceindex"), 0).toInt(), index);
        QCOMPARE(stream_.calls("SetAudioCapDevName"), chosen);
    }

    void cameraChoice_data()
    {
        QTest::addColumn<QStringList>("cameras");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("stored camera present") << QStringList{"Cam A", "Cam B"} << "Cam B" << "Cam B"
                                               << QStringList{"SetCapDeviceName(2, Cam B)"};
        QTest::newRow("stored camera gone") << QStringList{"Cam A", "Cam B"} << "Cam C" << "Cam A"
                                            << QStringList{"SetCapDeviceName(2, Cam A)"};
        // The stored name does not match because of its case, so the first camera is taken and its
        // name replaces the stored one. With no camera at all, the next row, the stored name is
        // emptied.
        QTest::newRow("case counts") << QStringList{"Cam A"} << "cam a" << "Cam A"
                                     << QStringList{"SetCapDeviceName(2, Cam A)"};
        QTest::newRow("no camera") << QStringList() << "Cam C" << QString() << QStringList();
        QTest::newRow("nothing stored") << QStringList{"Cam A"} << QString() << "Cam A"
                                        << QStringList{"SetCapDeviceName(2, Cam A)"};
    }

    void cameraChoice()
    {
        QFETCH(QStringList, cameras);
        QFETCH(QString, stored);
        QFETCH(QString, after);
        QFETCH(QStringList, chosen);
        stream_.devices(cameras, {});
        Global().setValue(QStringLiteral("setting/videodevice"), stored);
        X264Support::GetInstance()->ZR_SetVideoCapDevice();
        QCOMPARE(Global().value(QStringLiteral("setting/videodevice")).toString(), after);
        QCOMPARE(stream_.calls("SetCapDeviceName"), chosen);
    }

    void pathsReachTheLibraryInGbk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("received");
        QTest::newRow("plain") << "clip.mp4" << "clip.mp4";
        QTest::newRow("held by GBK") << QString::fromUtf8("视频.mp4") << QString::fromUtf8("视频.mp4");
        // The Hebrew letter has no place in GBK and arrives as a question mark, while the rest of
        // the name is kept.
        QTest::newRow("outside GBK is replaced") << QString::fromUtf8("clip\u05D0.mp4") << "clip?.mp4";
    }

    void pathsReachTheLibraryInGbk()
    {
        QFETCH(QString, name);
        QFETCH(QString, received);
        X264Support *media = X264Support::GetInstance();
        const QString folder = data_.path() + QLatin1Char('/');
        media->ZR_GetMp4FileDuration(folder + name);
        // Source and target are both paths, so both have to be converted; the comparison below
        // covers the two arguments.
        media->ZR_ExtractMp4FirstPic(folder + name, folder + name + QStringLiteral("_thumb.jpg"));
        media->ZR_ExtractMp4LastPic(folder + name, folder + name + QStringLiteral("_thumb.jpg"));
        QCOMPARE(stream_.calls("GetMp4FileDuration"), QStringList{"GetMp4FileDuration(" + folder + received + ")"});
        QCOMPARE(stream_.calls("ExtractMp4FirstPic"),
                 QStringList{"ExtractMp4FirstPic(" + folder + received + ", " + folder + received + "_thumb.jpg)"});
        QCOMPARE(stream_.calls("ExtractMp4LastPic").size(), 1);
        // The switch to GBK may last no longer than the calls.
        QCOMPARE(QTextCodec::codecForLocale()->name(), QByteArray("UTF-8"));
    }

    void durationsAndThumbnails_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("clip") << Fixture("clip.mp4") << 3 << true;
        QTest::newRow("zero-length file") << Fixture("empty.mp4") << 0 << false;
        QTest::newRow("not a video") << Fixture("broken.mp4") << 0 << false;
        QTest::newRow("missing") << Fixture("missing.mp4") << 0 << false;
    }

    void durationsAndThumbnails()
    {
        QFETCH(QString, file);
        QFETCH(int, seconds);
        QFETCH(bool, pictures);
        X264Support *media = X264Support::GetInstance();
        QCOMPARE(media->ZR_GetMp4FileDuration(file), seconds);
        const QString first = data_.filePath(QStringLiteral("first.jpg"));
        const QString last = data_.filePath(QStringLiteral("last.jpg"));
        // Pictures left by an earlier row would make the check for existence pass by themselves.
        QFile::remove(first);
        QFile::remove(last);
        QCOMPARE(media->ZR_ExtractMp4FirstPic(file, first), pictures);
        QCOMPARE(media->ZR_ExtractMp4LastPic(file, last), pictures);
        QCOMPARE(QFile::exists(first), pictures);
        if (pictures) {
            QCOMPARE(QImage(first).size(), QSize(160, 120));
            QCOMPARE(QImage(last).size(), QSize(160, 120));
            // The clip's ball has moved between its first and last picture.
            QVERIFY(QImage(first) != QImage(last));
        }
    }

    void playsAFileAndReportsWhereItIs()
    {
        X264Support *media = X264Support::GetInstance();
        QVERIFY(media->StartPlaySMS(Fixture("clip.mp4"), 0));
        const unsigned int duration = media->GetMp4Duration();
        // Durations are in milliseconds here, while the call for a file's duration gives whole
        // seconds: the same clip is 3 there.
        QVERIFY(duration >= 2900 && duration <= 3200);
        // However late a loaded machine starts the clip: it moves, and is
        // seen early, not at its end.
        QTRY_VERIFY_WITH_TIMEOUT(media->GetMp4CurrentPosition() > 0, kSlowWaitMs);
        const unsigned int position = media->GetMp4CurrentPosition();
        QVERIFY2(position > 0 && position < 2000, QByteArray::number(position));
        media->PausePlaySMS();
        // The pause has taken hold once two readings agree.
        unsigned int paused = media->GetMp4CurrentPosition();
        const auto holds = [&] {
            const unsigned int now = media->GetMp4CurrentPosition();
            // The exchange stores the new reading and returns the one before it, so the result is
            // true once two in a row are equal. Readings of 420, 435 and 435 give false for the
            // second and true for the third.
            return std::exchange(paused, now) == now;
        };
        QTRY_VERIFY_WITH_TIMEOUT(holds(), kSlowWaitMs);
        // A clip that has run to its end would stand still as well, so the pause must have come at
        // least 200 ms before it.
        QVERIFY2(paused < duration - 200, QByteArray::number(paused));
        QTest::qWait(300);
        // Unpaused playback would move about 300 ms during the wait, well past the 60 allowed.
        QVERIFY(qAbs(int(media->GetMp4CurrentPosition()) - int(paused)) < 60);
        // The argument is a share and not a time: 5000 lands at half the duration. For a clip of
        // 3000 ms the position must come between 900 and 2100.
        QVERIFY(media->SeekMp4(5000));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(int(media->GetMp4CurrentPosition()) - int(duration / 2)) < 600, kSlowWaitMs);
        media->ResumePlaySMS();
        // At the end the position reads past the last whole second.
        QTRY_VERIFY_WITH_TIMEOUT(media->GetMp4CurrentPosition() / 1000 > duration / 1000, kSlowWaitMs);
        media->StopPlaySMS();
        QCOMPARE(media->GetMp4Duration(), 0u);
    }

    void unplayableFilesDoNotStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("zero-length") << Fixture("empty.mp4");
        QTest::newRow("not a video") << Fixture("broken.mp4");
        QTest::newRow("missing") << Fixture("missing.mp4");
    }

    void unplayableFilesDoNotStart()
    {
        QFETCH(QString, file);
        QVERIFY(!X264Support::GetInstance()->StartPlaySMS(file, 0));
        // A failed start leaves no duration behind, just like playback that has been stopped.
        QCOMPARE(X264Support::GetInstance()->GetMp4Duration(), 0u);
    }

    // Without a sound output the clip plays to nowhere; its end, and a clip
    // started in its place, free nothing the player still uses.
    void withoutASoundOutputAClipStopsCleanly()
    {
        const NoSoundServer nowhere(data_.filePath(QStringLiteral("no-sound-server")));
        // Declared after the address, so it is destroyed first; both cover every start and stop
        // below.
        const GLibCriticals criticals;
        X264Support *media = X264Support::GetInstance();
        QVERIFY(media->StartPlaySMS(Fixture("clip.mp4"), 0));
        // The second start comes without a stop, so the wrapper has to take down the first player
        // by itself.
        QVERIFY(media->StartPlaySMS(Fixture("clip.mp4"), 0));
        media->StopPlaySMS();
        QVERIFY2(criticals.Messages().isEmpty(), qPrintable(criticals.Messages().join(QLatin1Char('\n'))));
    }

    void voiceRecordingPlaysBack()
    {
        const QString path = RecordVoice(2300);
        QVERIFY(!path.isEmpty());
        X264Support *media = X264Support::GetInstance();
        // About 2300 ms were recorded, but the devices need time to start, so one whole second,
        // and 1500 ms below, are enough.
        QVERIFY(media->ZR_GetMp4FileDuration(path) >= 1);
        QVERIFY(media->StartPlaySMS(path, 0));
        QVERIFY(media->GetMp4Duration() >= 1500);
        // The tone is heard on the default output.
        PulseAudioFixture::Recording heard(QStringLiteral("speakers"));
        // Half a second at a time, however late a busy machine starts it.
        QTRY_VERIFY_WITH_TIMEOUT(PulseAudioFixture::Rms(heard.Gather(44100).mid(22050)) > 0.02, kSlowWaitMs);
        media->StopPlaySMS();
    }

    void videoRecordingPlaysBack()
    {
        const QString path = data_.filePath(QStringLiteral("video.mp4"));
        X264Support *media = X264Support::GetInstance();
        // Level 2 sets a format of 320 by 240, the size expected of the picture below. It has to
        // be set before the recording starts.
        media->ZR_SetVideoQuality(2);
        QCOMPARE(media->StartRecordVideoSMS(path, 0), 0);
        QCOMPARE(media->StartRecordVideo(), 0);
        QTest::qWait(2300);
        media->StopRecordSMS();
        media->DestoryRecordSMS();
        QVERIFY(media->ZR_GetMp4FileDuration(path) >= 1);
        const QString thumb = path + QStringLiteral("_thumb.jpg");
        QVERIFY(media->ZR_ExtractMp4LastPic(path, thumb));
        QCOMPARE(QImage(thumb).size(), QSize(320, 240));
        QVERIFY(media->StartPlaySMS(path, 0));
        QVERIFY(media->GetMp4Duration() >= 1500);
        media->StopPlaySMS();
    }

    void captureWithoutDevices_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<int>("video");
        QTest::addColumn<bool>("audioFails");
        // A missing camera gives -1 whether or not there is a microphone, so the camera is checked
        // first; -3 is left for a missing microphone alone.
        QTest::newRow("no camera") << false << true << -1 << false;
        QTest::newRow("no microphone") << true << false << -3 << true;
        QTest::newRow("neither") << false << false << -1 << true;
    }

    void captureWithoutDevices()
    {
        QFETCH(bool, camera);
        QFETCH(bool, microphone);
        QFETCH(int, video);
        QFETCH(bool, audioFails);
        stream_.syntheticDevices(camera, microphone);
        X264Support *media = X264Support::GetInstance();
        const QString path = data_.filePath(QStringLiteral("none.mp4"));
        QFile::remove(path);
        QCOMPARE(media->StartRecordVideoSMS(path, 0), video);
        QVERIFY(media->StartRecordVideo() != 0);
        // Sound can be recorded without a camera, so this fails only in the rows without a
        // microphone.
        QCOMPARE(media->StartRecordAudioSMS(path) < 0, audioFails);
        // Both calls are made even where nothing was started, so they must cope with having no
        // recording to end. After a failed sound recording no file may remain.
        media->StopRecordSMS();
        media->DestoryRecordSMS();
        if (audioFails)
            QVERIFY(!QFile::exists(path));
    }

    void grabNeedsAFrame()
    {
        X264Support *media = X264Support::GetInstance();
        const QString photo = data_.filePath(QStringLiteral("photo.jpg"));
        // Before the preview there is no picture to take: the call fails and creates no file.
        QVERIFY(media->GrabPic(photo) != 0);
        QVERIFY(!QFile::exists(photo));
        media->SetVideoFormat(640, 480, 15, 400, 10, 0);
        QCOMPARE(media->StartVideoPreview(0), 0);
        // The first frame arrives some time after the preview starts, so the grab is repeated
        // until it succeeds. The picture then has the size set before the preview.
        QTRY_VERIFY(media->GrabPic(photo) == 0);
        QCOMPARE(QImage(photo).size(), QSize(640, 480));
        media->StopVideoPreview();
    }

    void cleanupTestCase()
    {
        stream_.reset();
        pulse_.Stop();
    }
};

QTEST_MAIN(TstX264Support)
#include "tst_x264support.moc"
