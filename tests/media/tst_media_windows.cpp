#include "tl_audio_play.h"
#include "tl_audio_record.h"
#include "tl_media_busy_state.h"
#include "tl_media_time.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_paths.h"
#include "tl_photograph.h"
#include "tl_pulse_audio_fixture.h"
#include "tl_running_timers.h"
#include "tl_slider.h"
#include "tl_slow_wait.h"
#include "tl_text_highly_adaptive.h"
#include "tl_posted_events.h"
#include "tl_video_play.h"
#include "tl_video_record.h"
#include "tl_zr_stream_stand_in.h"
#include "x264support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>

// The voice player and bar, the photo, video player and video recording
// windows against the stand-in streaming library and its synthetic devices.
class TstMediaWindows : public QObject
{
    Q_OBJECT

    PulseAudioFixture pulse_;
    // One folder for the whole run: a file that one test leaves behind is still there for the
    // next, so tests use file names of their own. Members are destroyed in reverse order, so the
    // folder outlives stream_.
    QTemporaryDir data_;
    ZrStreamStandIn stream_;

    static QString Fixture(const char *name) { return QStringLiteral(TL_FIXTURES_DIR "/media/") + QLatin1String(name); }
    QString DataFile(const char *name) { return data_.filePath(QLatin1String(name)); }

    // deleteLater takes effect when control returns to the event loop, and processEvents alone
    // does not carry out such deletions from inside a test. Sending the DeferredDelete events
    // explicitly makes closed windows go now, so that QPointer checks hold and nothing reaches
    // into the next test.
    static void FlushDeletions()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The text of the one notice box open, empty when there is none.
    static QString OpenNotice()
    {
        // The result is the text and the window title joined by a bar, such as
        // "text|Notification", so that one comparison covers both. Modal question boxes are not
        // looked at here; the recording window hands out its own through Confirmation.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<UI_MessageBox *>(widget);
            if (box && box->isVisible())
                return box->findChild<TLTextHighlyAdaptive *>()->toPlainText() + QLatin1Char('|') + box->windowTitle();
        }
        return QString();
    }
    // Closes both kinds of box and deletes them at once. A box left visible would be found by
    // OpenNotice in a later test.
    static void CloseNotices()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<UI_MessageBox *>(widget) || qobject_cast<UI_MessageBoxModal *>(widget))
                widget->close();
        }
        FlushDeletions();
    }

    // The camera's preview has a picture for the shutter to take: the
    // library writes one from it.
    bool PreviewHasAPicture()
    {
        // A file of its own, so that the probe never creates or replaces the photo under test.
        // GrabPic returns 0 once it has a picture. Each attempt is a grab as well, so a test that
        // counts GrabPic calls has to do without this helper.
        const QString probe = DataFile("probe.jpg");
        return QTest::qWaitFor([&probe] { return X264Support::GetInstance()->GrabPic(probe) == 0; }, kSlowWaitMs);
    }

    // A bar that records into the file and has passed its 10 ms start.
    std::unique_ptr<TLAudioRecord> RecordingBar(const QString &path)
    {
        // Waits for the first StartRecordAudioSMS since init, so a test can use this helper once,
        // before any other recording starts. The width of 400 is what the fill widths in
        // barSendsItsCount are worked out from.
        auto bar = std::make_unique<TLAudioRecord>();
        bar->resize(400, 30);
        bar->show();
        bar->StartRecord(path);
        // QVERIFY returns without a value and cannot stand in a function that returns one. The
        // warning names the cause, and the caller's own checks fail after it.
        if (!QTest::qWaitFor([this] { return stream_.calls("StartRecordAudioSMS").size() == 1; }, kSlowWaitMs))
            qWarning("the bar did not start recording");
        return bar;
    }

private slots:
    void initTestCase()
    {
        // Without PulseAudio all tests here are skipped, not failed.
        if (!pulse_.Start())
            QSKIP(qPrintable(pulse_.Failure()));
        QVERIFY(stream_.isLoaded());
        SetAppDataPath(data_.path());
        QVERIFY(X264Support::GetInstance()->ZR_InitEx(3, data_.path()));
    }

    void init()
    {
        stream_.reset();
        stream_.syntheticDevices(true, true);
        // Tests that stop early or set the state themselves would otherwise pass it on. The values
        // seen below are 0 for free, 1 for the video player, 2 for video recording, 3 for the
        // voice player, 4 for the voice bar and 5 for the photo window.
        MediaBusyState = 0;
    }

    // Runs also after a failed check, so a test that stops halfway leaves no notice or voice
    // player to the next one.
    void cleanup()
    {
        CloseNotices();
        // GetInstance creates a player when there is none, so IsCreated is asked first.
        if (TLAudioPlay::IsCreated())
            TLAudioPlay::GetInstance()->StopAndRelease();
        FlushDeletions();
    }

    // --- voice recording bar

    void barSendsItsCount_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("seconds");
        // The count starts at -1 and the first tick makes it 0, so the seconds sent are one less
        // than the ticks. Sending before the first tick passes on the -1 itself.
        QTest::newRow("before the first tick") << 0 << -1;
        QTest::newRow("after the first tick") << 1 << 0;
        QTest::newRow("after five ticks") << 5 << 4;
        QTest::newRow("after 61 ticks") << 61 << 60;
    }

    void barSendsItsCount()
    {
        QFETCH(int, ticks);
        QFETCH(int, seconds);
        const QString path = DataFile("voice.mp4");
        auto bar = RecordingBar(path);
        QCOMPARE(MediaBusyState, 4);
        QVERIFY(bar->IsRecording());
        // The spy is set up before the ticks, so a send made by the bar itself at the limit would
        // be counted too.
        QSignalSpy sent(bar.get(), &TLAudioRecord::SigRecordSend);
        for (int i = 0; i < ticks; ++i)
            bar->onTimeOut();
        // The 61st tick brings the count to 60, where the bar stops the capture, gives the state
        // back and waits for Send.
        if (ticks == 61) {
            // Stopped by itself at the limit: full, nothing sent yet.
            QCOMPARE(bar->TimeText(), QStringLiteral("00:60"));
            QVERIFY(!bar->IsRecording());
            QCOMPARE(MediaBusyState, 0);
            QCOMPARE(bar->FillWidth(), 400);
            QCOMPARE(sent.size(), 0);
            QCOMPARE(stream_.calls("StopRecordSMS").size(), 1);
        } else if (ticks > 0) {
            // One digit is enough for these rows: five ticks show "00:04".
            QCOMPARE(bar->TimeText(), QStringLiteral("00:0%1").arg(ticks - 1));
            // Whole pixels of a 60 second bar, rounded down: after five ticks 4 * 400 / 60 = 26.
            QCOMPARE(bar->FillWidth(), (ticks - 1) * 400 / 60);
        }
        // Plays another window that takes the state before Send is clicked. A bar still recording
        // sets it to 0 when it stops; a bar that had already stopped at the limit must leave the 1
        // alone.
        MediaBusyState = 1;
        bar->SendButton()->click();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at(0).toString(), path);
        QCOMPARE(sent.first().at(1).toInt(), seconds);
        // A capture stopped at the limit is not stopped again, and the state
        // another window took stays.
        QCOMPARE(stream_.calls("StopRecordSMS").size(), 1);
        QCOMPARE(stream_.calls("DestoryRecordSMS").size(), 1);
        QCOMPARE(MediaBusyState, ticks == 61 ? 1 : 0);
    }

    void recordedVoicePlays()
    {
        const QString path = DataFile("spoken.mp4");
        auto bar = RecordingBar(path);
        QSignalSpy sent(bar.get(), &TLAudioRecord::SigRecordSend);
        // Here the bar's own clock does the counting, with no ticks by hand, so that the file
        // really holds the seconds that are sent.
        QTRY_VERIFY_WITH_TIMEOUT(bar->Counter() >= 2, kSlowWaitMs);
        bar->SendButton()->click();
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().at(1).toInt() >= 2);
        // The library can read a duration from the file, so the capture was closed into a playable
        // MP4.
        QVERIFY(X264Support::GetInstance()->ZR_GetMp4FileDuration(path) > 0);
    }

    void barRecordsOnlyOnce()
    {
        auto bar = RecordingBar(DataFile("once.mp4"));
        // One tick takes the count from -1 to 0. It must still be 0 after the refused second
        // start, which shows that the running recording was not begun anew.
        bar->onTimeOut();
        bar->StartRecord(DataFile("other.mp4"));
        // Past the 10 ms start a second recording would have.
        QVERIFY(WaitPastTimer(100));
        QCOMPARE(stream_.calls("StartRecordAudioSMS").size(), 1);
        QCOMPARE(bar->Counter(), 0);
        bar->CancelButton()->click();
    }

    void cancelDeletesTheFile()
    {
        const QString path = DataFile("cancelled.mp4");
        auto bar = RecordingBar(path);
        QSignalSpy cancelled(bar.get(), &TLAudioRecord::SigCanceRecord);
        QTest::qWait(500);
        // Cancel has to do three things: signal once, remove the file and free the state.
        bar->CancelButton()->click();
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(MediaBusyState, 0);
    }

    // A Send or Cancel before the capture starts leaves no microphone
    // recording behind, nor a start that would come after it; nothing was
    // recorded, so nothing is sent, also by a bar that sent a recording
    // before.
    void stoppedBeforeTheCaptureStarts_data()
    {
        QTest::addColumn<bool>("send");
        QTest::addColumn<bool>("reused");
        QTest::newRow("send") << true << false;
        QTest::newRow("cancel") << false << false;
        QTest::newRow("send on a bar that sent before") << true << true;
        QTest::newRow("cancel on a bar that sent before") << false << true;
    }

    void stoppedBeforeTheCaptureStarts()
    {
        QFETCH(bool, send);
        QFETCH(bool, reused);
        const QString path = DataFile("early.mp4");
        auto bar = std::make_unique<TLAudioRecord>();
        // A used bar still has a count from its last recording, here 3 after four ticks. That old
        // count must not make an early Send look like a recording worth sending. The fresh bar
        // made above is simply replaced.
        if (reused) {
            bar = RecordingBar(DataFile("earlier.mp4"));
            for (int i = 0; i < 4; ++i)
                bar->onTimeOut();
            bar->SendButton()->click();
        }
        bar->resize(400, 30);
        bar->show();
        // The spies are made after the first recording was sent, so they count just the second
        // one.
        QSignalSpy sent(bar.get(), &TLAudioRecord::SigRecordSend);
        QSignalSpy cancelled(bar.get(), &TLAudioRecord::SigCanceRecord);
        // 1 for a reused bar and 0 for a fresh one; the comparison below is against this number,
        // not against zero.
        const int startsBefore = stream_.calls("StartRecordAudioSMS").size();
        // The click follows with no event loop in between, so the 10 ms start cannot have fired
        // yet.
        bar->StartRecord(path);
        (send ? bar->SendButton() : bar->CancelButton())->click();
        QVERIFY(!bar->IsRecording());
        QCOMPARE(sent.size(), 0);
        // An early Send ends like a Cancel: the cancel signal comes in both cases, so whoever
        // listens learns that the recording is over.
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(!QFile::exists(path));
        QVERIFY(WaitPastTimer(10));
        QCOMPARE(stream_.calls("StartRecordAudioSMS").size(), startsBefore);
        QVERIFY(!bar->IsRecording());
        QCOMPARE(MediaBusyState, 0);
        QCOMPARE(bar->cursor().shape(), Qt::ArrowCursor);
    }

    void destroyingTheBar()
    {
        // A bar that never recorded has nothing to cancel and goes without a signal.
        auto idle = std::make_unique<TLAudioRecord>();
        QSignalSpy idleCancelled(idle.get(), &TLAudioRecord::SigCanceRecord);
        idle.reset();
        QCOMPARE(idleCancelled.size(), 0);

        const QString path = DataFile("dropped.mp4");
        auto bar = RecordingBar(path);
        int cancelled = 0;
        // Connections stay in place while the bar's own destructor runs, so a cancel signalled
        // from there still arrives.
        connect(bar.get(), &TLAudioRecord::SigCanceRecord, this, [&cancelled] { ++cancelled; });
        bar.reset();
        QCOMPARE(cancelled, 1);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(MediaBusyState, 0);
    }

    void noMicrophone()
    {
        // The arguments are camera first, then microphone.
        stream_.syntheticDevices(true, false);
        const QString path = DataFile("nothing.mp4");
        TLAudioRecord bar;
        QSignalSpy failed(&bar, &TLAudioRecord::SigRecordFailure);
        bar.StartRecord(path);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kSlowWaitMs);
        // The failure signal carries the library's negative result.
        QVERIFY(failed.first().first().toInt() < 0);
        QVERIFY(!bar.IsRecording());
        QCOMPARE(MediaBusyState, 0);
        QVERIFY(!QFile::exists(path));
        // The notice may open after the failure signal, so it is waited for.
        QTRY_COMPARE(OpenNotice(), QStringLiteral("Sorry, failed to access microphone, please check and try again.|Notification"));
    }

    // --- voice message player

    void playerEndsAfterTheDuration()
    {
        TLAudioPlay *player = TLAudioPlay::GetInstance();
        QVERIFY(TLAudioPlay::IsCreated());
        QSignalSpy closed(player, &TLAudioPlay::SigAudioPlayClose);
        player->onNoticePaly(Fixture("clip.mp4"));
        QCOMPARE(MediaBusyState, 3);
        // 3 s and a little: three whole seconds and the added tick.
        QCOMPARE(player->SecondsLeft(), 4);
        // Takes the count from 4 to 1; the player must still be open then. The fourth tick reaches
        // 0 and closes it.
        for (int i = 0; i < 3; ++i)
            player->onTimerOut();
        QCOMPARE(closed.size(), 0);
        player->onTimerOut();
        QCOMPARE(closed.size(), 1);
        // The player has given up its place as the single instance, so player is not used from
        // here on.
        QVERIFY(!TLAudioPlay::IsCreated());
        QCOMPARE(MediaBusyState, 0);
        // StopPlaySMS is the last call, so nothing is started or touched in the library after the
        // stop.
        QCOMPARE(stream_.calls().last(), QStringLiteral("StopPlaySMS()"));
    }

    void playerSwapsMessages()
    {
        const QString first = DataFile("first.mp4");
        // A copy has the same length under another path, so what the player tells apart is the
        // path. QFile::copy does not overwrite, so this check fails if first.mp4 is already there.
        QVERIFY(QFile::copy(Fixture("clip.mp4"), first));
        TLAudioPlay *player = TLAudioPlay::GetInstance();
        player->onNoticePaly(first);
        player->onTimerOut();
        // The message already playing is left as it is: no second start, and the count stays at 3,
        // which is 4 less the one tick.
        player->onNoticePaly(first);
        QCOMPARE(stream_.calls("StartPlaySMS").size(), 1);
        QCOMPARE(player->SecondsLeft(), 3);
        // Another message replaces the running one in the same player, and its count begins again
        // at 4.
        player->onNoticePaly(Fixture("clip.mp4"));
        QCOMPARE(stream_.calls("StartPlaySMS").size(), 2);
        QCOMPARE(player->SecondsLeft(), 4);
        QCOMPARE(player->Path(), Fixture("clip.mp4"));
        QVERIFY(TLAudioPlay::IsCreated());
    }

    void playerFailsToStart()
    {
        TLAudioPlay *player = TLAudioPlay::GetInstance();
        QSignalSpy closed(player, &TLAudioPlay::SigAudioPlayClose);
        // A start that fails closes the player within this call, with the same signal as a normal
        // end, and frees the state.
        player->onNoticePaly(Fixture("broken.mp4"));
        QCOMPARE(closed.size(), 1);
        QVERIFY(!TLAudioPlay::IsCreated());
        QCOMPARE(MediaBusyState, 0);
        // No player is left at this point, and releasing it once more must do no harm.
        TLAudioPlay::getUnInstance();
    }

    // --- photo window

    void photoFitsItsArea_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("label");
        // The proportions are kept and the label may be larger than the area: at a height of 480
        // the width is 1920 * 480 / 1080 = 853, wider than the 640 there are. In the tall area
        // below the width decides: 300 * 300 / 400 = 225.
        QTest::newRow("wide photo") << QSize(1920, 1080) << QSize(640, 480) << QSize(853, 480);
        QTest::newRow("camera size") << QSize(640, 480) << QSize(640, 480) << QSize(640, 480);
        QTest::newRow("tall area") << QSize(400, 300) << QSize(300, 500) << QSize(300, 225);
        // No picture gives QSize(), which is invalid (-1 by -1) and not the same as 0 by 0. The
        // zero sides must not be divided by.
        QTest::newRow("no picture") << QSize(0, 0) << QSize(640, 480) << QSize();
    }

    void photoFitsItsArea()
    {
        QFETCH(QSize, photo);
        QFETCH(QSize, area);
        QFETCH(QSize, label);
        QCOMPARE(TLPhotograph::FittedSize(photo.width(), photo.height(), area.width(), area.height()), label);
    }

    void takeRetakeAndUsePhoto()
    {
        const QString path = DataFile("photo.jpg");
        TLPhotograph *window = TLPhotograph::GetInstance();
        window->SetOwnerKind(3);
        QCOMPARE(window->GetOwnerKind(), 3);
        QSignalSpy used(window, &TLPhotograph::SigPhotographSend);
        QElapsedTimer sinceStart;
        // Started just before the window's timer, so the elapsed time is never less than what that
        // timer has used up.
        sinceStart.start();
        window->onStartPhotograph(path);
        window->showNormal();
        QCOMPARE(MediaBusyState, 5);
        QVERIFY(window->IsPreviewRunning());
        // The camera starts 500 ms after the window, not before.
        QVERIFY(stream_.calls("StartVideoPreview").isEmpty());
        const QList<QTimer *> starts = RunningTimers(window, 500);
        QCOMPARE(starts.size(), 1);
        // Started with the window: what is left of it and what has passed
        // since make its 500 ms, however slow the machine (a coarse timer
        // may be due up to 5 % early, and both are whole milliseconds).
        const qint64 leftAndPassed = starts.first()->remainingTime() + sinceStart.elapsed();
        QVERIFY2(leftAndPassed >= 450, qPrintable(QString::number(leftAndPassed)));
        QTRY_COMPARE_WITH_TIMEOUT(stream_.calls("StartVideoPreview").size(), 1, kSlowWaitMs);
        // The whole list is compared, so the format is set exactly once up to here, and at the 640
        // by 480 that the photo label has below.
        QCOMPARE(stream_.calls("SetVideoFormat"), QStringList{"SetVideoFormat(640, 480, 15, 400, 10, 0)"});
        QVERIFY(PreviewHasAPicture());
        window->ShutterButton()->click();
        // The photo is taken within the click: the file is there and the window has changed from
        // the preview to the photo, with Retake in place of the shutter.
        QVERIFY(QFile::exists(path));
        QVERIFY(window->PhotoArea()->isVisibleTo(window));
        QVERIFY(!window->PreviewArea()->isVisibleTo(window));
        QCOMPARE(window->PhotoLabel()->size(), QSize(640, 480));
        QVERIFY(window->RetakeButton()->isVisibleTo(window));
        QVERIFY(!window->ShutterButton()->isVisibleTo(window));

        // Two clicks in a row make one retake: the starts go from 1 to 2, not to 3.
        window->RetakeButton()->click();
        window->RetakeButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(stream_.calls("StartVideoPreview").size(), 2, kSlowWaitMs);
        QVERIFY(PreviewHasAPicture());
        window->ShutterButton()->click();
        window->UsePhotoButton()->click();
        // Use hands over the path and keeps the file. The receiver needs it, unlike after a close,
        // which deletes it.
        QCOMPARE(used.size(), 1);
        QCOMPARE(used.first().first().toString(), path);
        QVERIFY(QFile::exists(path));
        QCOMPARE(MediaBusyState, 0);
        QCOMPARE(TLPhotograph::IsCreated(), 0);
        FlushDeletions();
    }

    void unusablePhotosGoBackToTheCamera_data()
    {
        QTest::addColumn<QVariant>("written");
        // An invalid QVariant means that the grab writes no file. The null QString in the last row
        // still makes a valid QVariant, so that row writes a file of no bytes.
        QTest::newRow("nothing written") << QVariant();
        QTest::newRow("not a picture") << QVariant(QStringLiteral("not a picture"));
        QTest::newRow("empty file") << QVariant(QString());
    }

    void unusablePhotosGoBackToTheCamera()
    {
        QFETCH(QVariant, written);
        const QString path = DataFile("retry.jpg");
        // A photo from before must not pass for this one.
        QVERIFY(QImage(16, 16, QImage::Format_RGB32).save(path, "JPG"));
        if (written.isValid())
            stream_.control(QJsonObject{{"op", "next_grab"}, {"bytes", written.toString()}});
        TLPhotograph *window = TLPhotograph::GetInstance();
        window->onStartPhotograph(path);
        // The shutter before the preview started: the pending start is dropped.
        window->ShutterButton()->click();
        QCOMPARE(stream_.calls("GrabPic").size(), 1);
        // The old photo is removed before the grab, so with nothing written no file is left. Where
        // something was written the file exists, and the window has to find out by itself that it
        // is not a picture.
        QCOMPARE(QFile::exists(path), written.isValid());
        QVERIFY(window->ShutterButton()->isVisibleTo(window));
        QVERIFY(!window->UsePhotoButton()->isVisibleTo(window));
        QVERIFY(window->IsPreviewRunning());
        QCOMPARE(MediaBusyState, 5);
        // The shot that did not take is said.
        QCOMPARE(OpenNotice(), QStringLiteral("Sorry, the photo could not be taken. Please try again.|Notification"));
        QTRY_COMPARE_WITH_TIMEOUT(stream_.calls("StartVideoPreview").size(), 1, kSlowWaitMs);
        window->close();
        FlushDeletions();
    }

    void closingCancelsThePhoto()
    {
        const QString path = DataFile("closed.jpg");
        TLPhotograph *window = TLPhotograph::GetInstance();
        QSignalSpy cancelled(window, &TLPhotograph::SigCancelPhotograph);
        // The QPointer turns null when the window is really deleted, which comes later than its
        // giving up the single instance.
        QPointer<TLPhotograph> alive(window);
        window->onStartPhotograph(path);
        window->showNormal();
        QTRY_COMPARE_WITH_TIMEOUT(stream_.calls("StartVideoPreview").size(), 1, kSlowWaitMs);
        QVERIFY(PreviewHasAPicture());
        window->ShutterButton()->click();
        QVERIFY(QFile::exists(path));
        // CloseWnd is a signal of the window; emitting it takes the same way as the window's own
        // close control would.
        emit window->CloseWnd();
        QCOMPARE(cancelled.size(), 1);
        // A photo that was taken but not used goes with the window.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(MediaBusyState, 0);
        QCOMPARE(TLPhotograph::IsCreated(), 0);
        FlushDeletions();
        QVERIFY(alive.isNull());
        // After the old window is gone a new one can be made.
        QVERIFY(TLPhotograph::GetInstance() != nullptr);
        TLPhotograph::GetInstance()->close();
        FlushDeletions();
    }

    // --- video player

    void sliderClickSeeks()
    {
        TLSlider slider(Qt::Horizontal);
        slider.setRange(0, 10000);
        slider.resize(300, 20);
        slider.show();
        QSignalSpy pressed(&slider, &TLSlider::mousePressCheck);
        // The middle of a slider 300 wide with a range of 10000: 150 / 300 * 10000 = 5000.
        QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.first().first().toInt(), 5000);
        // A disabled slider ignores the click, so the number of signals stays at 1.
        slider.setEnabled(false);
        QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
        QCOMPARE(pressed.size(), 1);
    }

    void timeTexts_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00:00:00";
        QTest::newRow("59") << 59 << "00:00:59";
        // 1 * 3600 + 2 * 60 + 5 = 3725. In the row below, the hours pass 99 and simply grow to
        // three digits; they do not wrap into days.
        QTest::newRow("3725") << 3725 << "01:02:05";
        QTest::newRow("hundred hours") << 360000 << "100:00:00";
    }

    void timeTexts()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(MediaTimeText(seconds), text);
    }

    void sliderOfAZeroDurationStaysAtZero()
    {
        // The slider runs to 10000 and the value is rounded down: one second of three is 3333. A
        // duration of 0, as from a file with no length, gives 0 and no division by zero.
        QCOMPARE(TLVideoplay::SliderValue(5, 0), 0);
        QCOMPARE(TLVideoplay::SliderValue(1, 3), 3333);
        QCOMPARE(TLVideoplay::SliderValue(3, 3), 10000);
    }

    void playsPausesSeeksTurnsAndEnds()
    {
        TLVideoplay *window = TLVideoplay::GetInstance();
        window->PlayVideo(Fixture("clip.mp4"));
        QCOMPARE(MediaBusyState, 1);
        // PlayVideo takes the state at once but leaves the start to the event loop, so the library
        // has not been called yet.
        QVERIFY(stream_.calls("StartPlaySMS").isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(stream_.calls("StartPlaySMS").size(), 1, kSlowWaitMs);
        QCOMPARE(window->TotalText(), QStringLiteral("00:00:03"));
        QVERIFY(window->IsProgressRunning());
        // The same file again: brought forward only.
        window->PlayVideo(Fixture("clip.mp4"));
        QCOMPARE(stream_.calls("StartPlaySMS").size(), 1);

        // While paused the picture cannot be turned. Play then resumes the paused video; it does
        // not start it a second time.
        window->PauseButton()->click();
        QVERIFY(window->PlayButton()->isVisibleTo(window));
        QVERIFY(!window->TurnRightButton()->isEnabled());
        QCOMPARE(stream_.calls().last(), QStringLiteral("PausePlaySMS()"));
        window->PlayButton()->click();
        QCOMPARE(stream_.calls().last(), QStringLiteral("ResumePlaySMS()"));
        window->TurnRightButton()->click();
        window->TurnLeftButton()->click();
        // Turning right passes 1 and turning left passes -1.
        QCOMPARE(stream_.calls("RotateSMS"), QStringList({"RotateSMS(1)", "RotateSMS(-1)"}));

        window->Slider()->resize(300, 20);
        // The seek is passed on in slider units. Half of the 3 s clip is 1.5 s, and the text shows
        // the whole second, 1.
        window->onMousePressCheck(5000);
        QCOMPARE(stream_.calls("SeekMp4"), QStringList{"SeekMp4(5000)"});
        QCOMPARE(window->ElapsedText(), QStringLiteral("00:00:01"));

        // The clip plays to its end by itself. The window then goes back to the beginning and
        // keeps the state, because it is still open.
        QTRY_VERIFY_WITH_TIMEOUT(!window->IsStarted(), kSlowWaitMs);
        QCOMPARE(window->ElapsedText(), QStringLiteral("00:00:00"));
        QCOMPARE(window->Slider()->value(), 0);
        QVERIFY(window->PlayButton()->isVisibleTo(window));
        QCOMPARE(MediaBusyState, 1);
        // Play starts the ended file again.
        window->PlayButton()->click();
        QCOMPARE(stream_.calls("StartPlaySMS").size(), 2);
        QVERIFY(window->IsStarted());

        emit window->CloseWnd();
        QCOMPARE(MediaBusyState, 0);
        QCOMPARE(TLVideoplay::IsCreated(), 0);
        FlushDeletions();
    }

    void anotherFileWhilePausedStartsAtOnce()
    {
        TLVideoplay *window = TLVideoplay::GetInstance();
        window->PlayVideo(Fixture("clip.mp4"));
        QTRY_COMPARE_WITH_TIMEOUT(stream_.calls("StartPlaySMS").size(), 1, kSlowWaitMs);
        window->PauseButton()->click();
        const QString other = DataFile("other.mp4");
        QFile::copy(Fixture("clip.mp4"), other);
        // The first video of a window waits for the event loop, but a window already in use starts
        // another file within the call: the count is 2 with no wait. The pause of the old file
        // must not hold up the new one.
        window->PlayVideo(other);
        QCOMPARE(stream_.calls("StartPlaySMS").size(), 2);
        QVERIFY(stream_.calls("StartPlaySMS").last().startsWith(QStringLiteral("StartPlaySMS(") + other));
        window->close();
        FlushDeletions();
        QCOMPARE(MediaBusyState, 0);
    }

    void unplayableVideo()
    {
        TLVideoplay *window = TLVideoplay::GetInstance();
        window->PlayVideo(Fixture("empty.mp4"));
        QTRY_COMPARE_WITH_TIMEOUT(OpenNotice(), QStringLiteral("Sorry, this file cannot be opened by Tolvaren.|Notification"),
                                  kSlowWaitMs);
        // The window stays open after the notice, ready for another try, and so it keeps the state
        // until it is closed.
        QVERIFY(!window->IsStarted());
        QVERIFY(window->PlayButton()->isVisibleTo(window));
        QCOMPARE(MediaBusyState, 1);
        window->close();
        QCOMPARE(MediaBusyState, 0);
        FlushDeletions();
    }

    // --- video recording window

    void failedPreparationCancels_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("scripted");
        QTest::addColumn<QString>("notice");
        const QString camera = QStringLiteral("Sorry, failed to access your camera. Please check your device's settings.|Notification");
        QTest::newRow("no camera") << false << true << -1 << false << camera;
        QTest::newRow("no microphone") << true << false << -3 << false
                                       << "Sorry, failed to access your microphone. Please check your device's settings.|Notification";
        QTest::newRow("the library's capture failed") << true << true << -5 << true << camera;
    }

    void failedPreparationCancels()
    {
        QFETCH(bool, camera);
        QFETCH(bool, microphone);
        QFETCH(int, result);
        QFETCH(bool, scripted);
        QFETCH(QString, notice);
        stream_.syntheticDevices(camera, microphone);
        if (scripted)
            stream_.nextPrepareResult(result);
        const QString path = DataFile("failed.mp4");
        // Creates an empty file, so that its deletion can be seen even if the library writes
        // nothing.
        QFile(path).open(QIODevice::WriteOnly);
        QPointer<TLVedioRecord> window = TLVedioRecord::GetInstance();
        QSignalSpy cancelled(window.data(), &TLVedioRecord::SigCancelRecord);
        int prepared = 0;
        // The result is read while the signal is being handled, because the window closes itself
        // after a failed preparation and may be gone when the wait ends.
        connect(window.data(), &TLVedioRecord::SigCancelRecord, this, [&] { prepared = window->PrepareResult(); });
        window->onRecordInitialize(path);
        QCOMPARE(MediaBusyState, 2);
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size(), 1, kSlowWaitMs);
        QCOMPARE(prepared, result);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(MediaBusyState, 0);
        QCOMPARE(TLVedioRecord::IsCreated(), 0);
        // The window goes, and the user hears why.
        QCOMPARE(OpenNotice(), notice);
        CloseNotices();
        FlushDeletions();
    }

    // Start pressed, and the camera is no longer there: said, and closed.
    void aStartThatFailsSaysSo()
    {
        const QString path = DataFile("not_started.mp4");
        QPointer<TLVedioRecord> window = TLVedioRecord::GetInstance();
        QSignalSpy cancelled(window.data(), &TLVedioRecord::SigCancelRecord);
        window->onRecordInitialize(path);
        window->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(stream_.calls("StartRecordVideoSMS").size() == 1, kSlowWaitMs);
        QCOMPARE(window->PrepareResult(), 0);
        // The preparation went well; the camera disappears between it and the Start click.
        stream_.syntheticDevices(false, true);
        window->StartButton()->click();
        // Unlike a failed preparation, which is waited for, this failure is handled within the
        // click.
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(OpenNotice(), QStringLiteral("Sorry, failed to access your camera. Please check your device's settings.|Notification"));
        QCOMPARE(MediaBusyState, 0);
        QCOMPARE(TLVedioRecord::IsCreated(), 0);
        CloseNotices();
        FlushDeletions();
        QVERIFY(!window);
    }

    // A negative code the library does not name as a failed capture: the
    // camera is there and recording works, but nothing recorded is sent.
    void otherNegativePreparationNeverSends_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("-2") << -2;
        QTest::newRow("-4") << -4;
        QTest::newRow("-100") << -100;
    }

    void otherNegativePreparationNeverSends()
    {
        QFETCH(int, result);
        // Sets the result of the next preparation, so it has to come before onRecordInitialize.
        stream_.nextPrepareResult(result);
        const QString path = DataFile("unsendable.mp4");
        QPointer<TLVedioRecord> window = TLVedioRecord::GetInstance();
        QSignalSpy sent(window.data(), &TLVedioRecord::SigRecordSend);
        QSignalSpy cancelled(window.data(), &TLVedioRecord::SigCancelRecord);
        window->onRecordInitialize(path);
        window->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(stream_.calls("StartRecordVideoSMS").size() == 1, kSlowWaitMs);
        // These codes do not close the window as -1, -3 and -5 do; the result is just kept for the
        // moment of sending.
        QCOMPARE(cancelled.size(), 0);
        QVERIFY(window);
        QCOMPARE(window->PrepareResult(), result);
        QCOMPARE(MediaBusyState, 2);
        window->StartButton()->click();
        QCOMPARE(stream_.calls("StartRecordVideo").size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(window->RecordingTimeText(), QStringLiteral("00:00:02"), kSlowWaitMs);
        window->StopButton()->click();
        // The recording itself is playable, so the refusal below comes from the kept result and
        // not from the file.
        QVERIFY(X264Support::GetInstance()->ZR_GetMp4FileDuration(path) >= 1);
        window->SendButton()->click();
        QCOMPARE(sent.size(), 0);
        QCOMPARE(cancelled.size(), 0);
        // Not sent, and said so.
        QCOMPARE(OpenNotice(), QStringLiteral("Sorry, not allowed to send invalid video.|Notification"));
        CloseNotices();
        // The refused Send ends the review and frees the state, yet the window stays open until
        // Cancel, which also deletes the file.
        QVERIFY(!window->IsReviewing());
        QCOMPARE(MediaBusyState, 0);
        QCOMPARE(TLVedioRecord::IsCreated(), 1);
        // The stopped playback counts no further.
        const int elapsed = window->ElapsedSeconds();
        // Past a tick of its 1000 ms clock, were it still running.
        QVERIFY(WaitPastTimer(1300));
        QCOMPARE(window->ElapsedSeconds(), elapsed);
        window->CancelButton()->click();
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(!QFile::exists(path));
        FlushDeletions();
        QVERIFY(!window);
    }

    void recordStopReviewAndSend()
    {
        const QString path = DataFile("recorded.mp4");
        TLVedioRecord *window = TLVedioRecord::GetInstance();
        QSignalSpy sent(window, &TLVedioRecord::SigRecordSend);
        window->onRecordInitialize(path);
        window->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(stream_.calls("StartRecordVideoSMS").size() == 1, kSlowWaitMs);
        QCOMPARE(window->PrepareResult(), 0);
        // Video is recorded at 320 by 240, smaller than the 640 by 480 of the photo window. Other
        // formats may have been set as well, so the list is searched and not compared.
        QVERIFY(stream_.calls("SetVideoFormat").contains(QStringLiteral("SetVideoFormat(320, 240, 15, 400, 10, 0)")));
        window->StartButton()->click();
        // The second click must not begin another recording over the first.
        window->StartButton()->click();
        QCOMPARE(stream_.calls("StartRecordVideo").size(), 1);
        QVERIFY(window->StopButton()->isVisibleTo(window));
        QTRY_COMPARE_WITH_TIMEOUT(window->RecordingTimeText(), QStringLiteral("00:00:02"), kSlowWaitMs);
        window->StopButton()->click();
        // Stop goes straight on to playing the recording back, with Send and Cancel on offer.
        QVERIFY(window->IsReviewing());
        QVERIFY(window->SendButton()->isVisibleTo(window));
        QVERIFY(window->CancelButton()->isVisibleTo(window));
        const int seconds = X264Support::GetInstance()->ZR_GetMp4FileDuration(path);
        QVERIFY(seconds >= 1);
        // The total comes from the file's own duration, not from the recording clock, and its text
        // ends in a space.
        QCOMPARE(window->TotalText(), MediaTimeText(seconds) + QLatin1Char(' '));
        // The review ends by itself and returns to zero; Play starts it again.
        QTRY_VERIFY_WITH_TIMEOUT(!window->IsReviewing(), kSlowWaitMs);
        QCOMPARE(window->ReviewTimeText(), QStringLiteral("00:00:00"));
        QVERIFY(window->PlayButton()->isVisibleTo(window));
        window->PlayButton()->click();
        QVERIFY(window->IsReviewing());
        // Sent in the middle of a review: the playback is no obstacle, and the window closes,
        // frees the state and keeps the file.
        window->SendButton()->click();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at(0).toString(), path);
        QCOMPARE(sent.first().at(1).toInt(), seconds);
        QVERIFY(QFile::exists(path));
        QCOMPARE(MediaBusyState, 0);
        QCOMPARE(TLVedioRecord::IsCreated(), 0);
        FlushDeletions();
    }

    void thirtySecondsAskToSend_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK sends") << true;
        QTest::newRow("Cancel plays it back") << false;
    }

    void thirtySecondsAskToSend()
    {
        QFETCH(bool, ok);
        const QString path = DataFile("thirty.mp4");
        TLVedioRecord *window = TLVedioRecord::GetInstance();
        QSignalSpy sent(window, &TLVedioRecord::SigRecordSend);
        window->onRecordInitialize(path);
        window->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(stream_.calls("StartRecordVideoSMS").size() == 1, kSlowWaitMs);
        window->StartButton()->click();
        // Real recording time, so that the file holds something playable. The ticks that follow
        // move the clock but add nothing to the file.
        QTest::qWait(1500);
        // The rest of the 30 s as ticks of their own.
        while (window->ElapsedSeconds() < 29)
            window->onTimeOut();
        // At 29 s there is no question yet. The next tick makes 30, fills the slider to 10000 and
        // asks.
        QVERIFY(!window->Confirmation());
        window->onTimeOut();
        QCOMPARE(window->Slider()->value(), 10000);
        UI_MessageBoxModal *box = window->Confirmation();
        QVERIFY(box);
        QCOMPARE(box->findChild<TLTextHighlyAdaptive *>()->toPlainText(),
                 QStringLiteral("Are you sure you want to send the video?"));
        // The answer is given through the box's signals, as its buttons would, without clicking
        // them.
        if (ok)
            emit box->SigChooseOk();
        else
            emit box->SigChooseCancel();
        if (ok) {
            QCOMPARE(sent.size(), 1);
            // The seconds sent are the file's own, about what was really recorded, and not the 30
            // of the clock.
            QCOMPARE(sent.first().at(1).toInt(), X264Support::GetInstance()->ZR_GetMp4FileDuration(path));
        } else {
            // Refusing to send keeps the recording for review; it takes the window's Cancel to
            // delete it.
            QVERIFY(window->IsReviewing());
            QCOMPARE(sent.size(), 0);
            window->CancelButton()->click();
            QVERIFY(!QFile::exists(path));
        }
        QCOMPARE(MediaBusyState, 0);
        CloseNotices();
        FlushDeletions();
    }

    void closingWhileRecording()
    {
        const QString path = DataFile("closing.mp4");
        TLVedioRecord *window = TLVedioRecord::GetInstance();
        QSignalSpy cancelled(window, &TLVedioRecord::SigCancelRecord);
        window->onRecordInitialize(path);
        QTRY_VERIFY_WITH_TIMEOUT(stream_.calls("StartRecordVideoSMS").size() == 1, kSlowWaitMs);
        window->StartButton()->click();
        QTest::qWait(500);
        // Closing in the middle of a recording has to stop the capture and release the recorder in
        // the library before the file can go, and counts as a cancel.
        window->close();
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(stream_.calls().contains(QStringLiteral("StopRecordSMS()")));
        QVERIFY(stream_.calls().contains(QStringLiteral("DestoryRecordSMS()")));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(MediaBusyState, 0);
        FlushDeletions();
    }

    void invalidVideoIsNotSent()
    {
        const QString path = DataFile("invalid.mp4");
        TLVedioRecord *window = TLVedioRecord::GetInstance();
        QSignalSpy sent(window, &TLVedioRecord::SigRecordSend);
        window->onRecordInitialize(path);
        QTRY_VERIFY_WITH_TIMEOUT(stream_.calls("StartRecordVideoSMS").size() == 1, kSlowWaitMs);
        window->StartButton()->click();
        // Stopped at once: nothing playable was written.
        QFile::remove(path);
        window->StopButton()->click();
        window->SendButton()->click();
        QCOMPARE(sent.size(), 0);
        QTRY_COMPARE(OpenNotice(), QStringLiteral("Sorry, not allowed to send invalid video.|Notification"));
        // The window stays open after the refusal, and the user leaves it with Cancel.
        QCOMPARE(TLVedioRecord::IsCreated(), 1);
        window->CancelButton()->click();
        FlushDeletions();
    }

    void cleanupTestCase()
    {
        // The library is reset while the PulseAudio fixture is still running, and the fixture is
        // stopped after it.
        stream_.reset();
        pulse_.Stop();
    }
};

QTEST_MAIN(TstMediaWindows)
#include "tst_media_windows.moc"
