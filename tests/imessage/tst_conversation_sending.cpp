// What a conversation pane sends besides text, against the stand-in and the
// streaming stand-in: the file checks, picked, pasted and dropped files,
// capture with and without devices, the busy states, recordings, the panic
// countdown and its quitting, and the compose windows.
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_chat_info_frame.h"
#include "message/tl_message_chat_info_panic.h"
#include "message/tl_message_email_info.h"
#include "message/tl_message_sms_info.h"
#include "message/tl_qpush_button.h"
#include "mtextedit.h"
#include "tl_audio_record.h"
#include "tl_basic_button.h"
#include "tl_conversation_panes.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_last_file_folder.h"
#include "tl_media_busy_state.h"
#include "tl_online_state.h"
#include "tl_oversized_picture.h"
#include "tl_photograph.h"
#include "tl_slow_wait.h"
#include "tl_zr_stream_stand_in.h"
#include "x264support.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>

using namespace conversation_panes;

namespace {

// Gives back the path, or an empty string when the file cannot be opened, so a caller can check
// the result. The size must not be negative and must fit an int. The bytes are plain x characters,
// so whatever the name says, the content is not a picture.
QString WriteFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // A size of 0 writes nothing, but opening has already created the file, which is how the tests
    // get an empty one. The data is flushed when the QFile goes out of scope on return.
    file.write(QByteArray(static_cast<int>(size), 'x'));
    return path;
}

// A file whose full path has exactly the given number of characters.
QString FileWithPathLength(const QTemporaryDir &dir, int length)
{
    const QString start = dir.path() + QStringLiteral("/");
    // The padding is what remains after the folder, its slash and the four characters of the
    // extension. With a folder path of 20 characters and a length of 254, it is 254 - 21 - 4 = 229
    // letters, and 21 + 229 + 4 is 254 again. The length must leave room for the folder and the
    // extension.
    const QString name = QString(length - start.size() - 4, QLatin1Char('n')) + QStringLiteral(".txt");
    return WriteFile(start + name, 10);
}

QString PaneText(TLMessageChatInfoFrame &pane)
{
    return pane.TextInput()->toPlainText();
}

// Both events go straight to the target and are handled before this returns, so the data may live
// on the caller's stack. The drop is sent whatever the target answered to the enter event, so the
// drop handler is exercised even where the drag would be refused.
void Drop(QWidget *target, QMimeData *data)
{
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

} // namespace

class TstConversationSending : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    ZrStreamStandIn stream_;
    QTemporaryDir data_;
    // Shared by the tests and not emptied between them, so a new test should pick a file name that
    // no other one uses.
    QTemporaryDir files_;

    // Opens conversation 810001 and hands the pane to the caller, whose unique_ptr destroys it at
    // the end of the test. The default filter gives a pane with panic buttons, and -2 gives one
    // without.
    std::unique_ptr<TLMessageChatInfoFrame> Pane(qint64 filter = -1)
    {
        auto pane = OpenPane(810001, filter);
        BllNoticeGroupMediaFilePathStructOut media;
        // An empty file name asks for the media folder itself. The recording test passes a name to
        // the same call and gets the path of a file.
        BLLController::GetInstance()->BllGetNoticeGroupMediaFilePath(810001, QString(), &media);
        pane->TextInput()->SetCurrentMediaPath(media.file_path);
        // Waiting here lets the feed settle before a test starts to count signals and notices.
        WaitForFeed(*pane, stand_in_);
        return pane;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(stream_.isLoaded());
        QVERIFY(X264Support::GetInstance()->ZR_InitEx(3, data_.path()));
        QVERIFY(PrepareDemoHome(data_, stand_in_));
        QVERIFY(StartDemoSession(stand_in_, BLLController::GetInstance()));
    }

    // No worker thread (thumbnails) may still be ending when the leak check
    // stops the process at exit.
    void cleanupTestCase() { QThreadPool::globalInstance()->waitForDone(); }

    // Runs before each test and each data row. These four settings are static or global and
    // outlive a pane, so without the reset an offline check or a busy state would leak into the
    // next test. Clearing the file chooser also matters for lifetime, as one test installs a
    // lambda that refers to its own local variables.
    void init()
    {
        SetOnlineCheck([] { return true; });
        MediaBusyState = 0;
        TLMessageChatInfoPanic::SetTickInterval(1000);
        TLMessageChatInfoFrame::SetFileChooser(nullptr);
    }

    // Runs after failed tests too, so a notice left open by an early return does not turn up in
    // the next test's list.
    void cleanup()
    {
        CloseNotices();
        stream_.reset();
    }

    // A size of -1 means that no file is created. A path length above 0 takes over from the size
    // column, because such a file is always written with 10 bytes.
    void fileChecks_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("pathLength");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("notice");
        // 8 x 1024 x 1024 is 8388608, and that size itself is still accepted. The next row, one
        // byte larger, is the first refused.
        QTest::newRow("8 MiB exactly") << Q_INT64_C(8388608) << 0 << true << QString();
        QTest::newRow("one byte more") << Q_INT64_C(8388609) << 0 << false << "Sorry, the size of file cannot exceed 8MB.|Notification";
        QTest::newRow("empty") << Q_INT64_C(0) << 0 << false << "Sorry, the file you select cannot be empty.|Notification";
        // The length counted is that of the full path with its folders: 254 characters pass and
        // 255 do not.
        QTest::newRow("path of 254") << Q_INT64_C(10) << 254 << true << QString();
        QTest::newRow("path of 255") << Q_INT64_C(10) << 255 << false << "Sorry, the file name exceeded the maximum length.|Notification";
        QTest::newRow("no such file") << Q_INT64_C(-1) << 0 << false << "Sorry, the file you select cannot be read.|Notification";
    }

    void fileChecks()
    {
        QFETCH(qint64, size);
        QFETCH(int, pathLength);
        QFETCH(bool, accepted);
        QFETCH(QString, notice);
        // A new folder for each row, so that the folder remembered at the end can only come from
        // this row's check.
        QTemporaryDir dir;
        QString path;
        if (pathLength > 0)
            path = FileWithPathLength(dir, pathLength);
        else if (size >= 0)
            path = WriteFile(dir.filePath(QStringLiteral("file.bin")), size);
        else
            path = dir.filePath(QStringLiteral("missing.bin"));
        // Catches a file that could not be made: its path would be empty, and the check below
        // would then fail for a misleading reason.
        if (pathLength > 0)
            QCOMPARE(path.size(), pathLength);
        auto pane = Pane();
        LastFileFolder.clear();
        QCOMPARE(pane->onIsCanSendFile(path), accepted);
        QCOMPARE(OpenNotices(), notice.isEmpty() ? QStringList() : QStringList{notice});
        // The folder is remembered for refused files as well, even for the one that does not
        // exist.
        QCOMPARE(LastFileFolder, dir.path());
    }

    void pickedFilesGoAllOrNothing()
    {
        const QString first = WriteFile(files_.filePath(QStringLiteral("a.txt")), 10);
        const QString empty = WriteFile(files_.filePath(QStringLiteral("b.txt")), 0);
        const QString third = WriteFile(files_.filePath(QStringLiteral("c.txt")), 10);
        auto pane = Pane();
        QSignalSpy sent(pane.get(), &TLMessageChatInfoFrame::SigSendFile);
        QString startedIn;
        QStringList choice{first, empty, third};
        // The chooser stands in for running the dialog: it notes the starting folder and returns
        // the picked files. It captures by reference, so changing the list later changes the next
        // pick.
        TLMessageChatInfoFrame::SetFileChooser([&](QFileDialog *dialog) {
            startedIn = dialog->directory().absolutePath();
            return choice;
        });
        LastFileFolder.clear();
        pane->onSendFile();
        // The first file is good by itself, yet it is not sent, because the empty second one
        // refuses the whole pick.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(OpenNotices(), QStringList{"Sorry, the file you select cannot be empty.|Notification"});
        // The first dialog starts in the desktop folder, or home without one.
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QCOMPARE(startedIn, QFileInfo(desktop).isDir() ? desktop : QDir::homePath());
        CloseNotices();
        choice = QStringList{first, third};
        pane->onSendFile();
        QCOMPARE(sent.count(), 2);
        QCOMPARE(sent.at(0).first().toString(), first);
        QCOMPARE(sent.at(1).first().toString(), third);
        // The next one starts where the last file was.
        QCOMPARE(startedIn, files_.path());
        // An empty list is what a cancelled dialog yields. The count stays at the two files sent
        // before.
        choice.clear();
        pane->onSendFile();
        QCOMPARE(sent.count(), 2);
    }

    void pastingAFileFromTheFileManagerSendsIt()
    {
        const QString report = WriteFile(files_.filePath(QStringLiteral("report.txt")), 20);
        auto pane = Pane();
        QSignalSpy sent(pane.get(), &TLMessageChatInfoFrame::SigSendFile);
        QTest::keyClicks(pane->TextInput(), QStringLiteral("see "));
        // Allocated on the heap and not deleted here, because the clipboard takes ownership in
        // setMimeData.
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(report)});
        // The address is offered as text too, next to the URL list. The last check shows that the
        // pane uses the list and does not also type the address after the words already there.
        data->setText(QUrl::fromLocalFile(report).toString());
        QGuiApplication::clipboard()->setMimeData(data);
        pane->TextInput()->setFocus();
        pane->TextInput()->paste();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().first().toString(), report);
        QCOMPARE(PaneText(*pane), QStringLiteral("see "));
    }

    void pastingAPictureFileLeavesTheText()
    {
        const QString picture = files_.filePath(QStringLiteral("gate.png"));
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        auto pane = Pane();
        QSignalSpy sent(pane.get(), &TLMessageChatInfoFrame::SigSendFile);
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(picture)});
        data->setText(QUrl::fromLocalFile(picture).toString());
        QGuiApplication::clipboard()->setMimeData(data);
        pane->TextInput()->paste();
        QCOMPARE(sent.count(), 0);
        // The picture waits in the editor to go with the next Send, whereas another kind of file
        // is sent at the paste.
        QCOMPARE(pane->TextInput()->GetImageFileList().size(), 1);
    }

    void textThatMerelyNamesAFileStaysText()
    {
        const QString report = WriteFile(files_.filePath(QStringLiteral("plain.txt")), 20);
        auto pane = Pane();
        QSignalSpy sent(pane.get(), &TLMessageChatInfoFrame::SigSendFile);
        const QString text = QStringLiteral("the log is at file://") + report;
        // This sets text alone, with no URL list. The named file exists, so the paste stays text
        // because of the clipboard's format and not because the file is missing.
        QGuiApplication::clipboard()->setText(text);
        pane->TextInput()->paste();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(PaneText(*pane), text);
    }

    void filesOffIgnoresPastesAndDrops()
    {
        const QString report = WriteFile(files_.filePath(QStringLiteral("off.txt")), 20);
        auto pane = Pane();
        pane->SetAcceptFiles(false);
        QSignalSpy sent(pane.get(), &TLMessageChatInfoFrame::SigSendFile);
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(report)});
        data->setText(QUrl::fromLocalFile(report).toString());
        QGuiApplication::clipboard()->setMimeData(data);
        pane->TextInput()->paste();
        // On the stack, unlike the clipboard data above, since a drop event does not take
        // ownership.
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(report)});
        Drop(pane.get(), &dropped);
        QCOMPARE(sent.count(), 0);
        // With files off, the paste falls back to the text form of the address, and the drop adds
        // nothing to it.
        QCOMPARE(PaneText(*pane), QUrl::fromLocalFile(report).toString());
    }

    // The content decides, not the name: PNG bytes in f.dat count as a picture, and x characters
    // in g.png are sent as a plain file. An empty format marks the rows written as text.
    void droppedPicturesWaitAndOtherFilesGo_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("picture");
        QTest::newRow("PNG") << "PNG" << "a.png" << true;
        QTest::newRow("JPEG") << "JPG" << "b.jpg" << true;
        QTest::newRow("GIF") << "GIF" << "c.gif" << true;
        QTest::newRow("TIFF") << "TIF" << "d.tif" << true;
        QTest::newRow("BMP") << "BMP" << "e.bmp" << true;
        QTest::newRow("PNG bytes, other name") << "PNG" << "f.dat" << true;
        QTest::newRow("text named like a picture") << QString() << "g.png" << false;
        QTest::newRow("text") << QString() << "h.txt" << false;
    }

    void droppedPicturesWaitAndOtherFilesGo()
    {
        QFETCH(QString, format);
        QFETCH(QString, name);
        QFETCH(bool, picture);
        const QString path = files_.filePath(name);
        if (format.isEmpty()) {
            WriteFile(path, 30);
        } else if (format == QLatin1String("GIF")) {
            // Qt reads GIF but does not write it: a 1 x 1 picture.
            QFile gif(path);
            QVERIFY(gif.open(QIODevice::WriteOnly));
            gif.write(QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b"));
        } else {
            QImage image(16, 16, QImage::Format_RGB32);
            image.fill(Qt::blue);
            // The format is passed explicitly, as Qt would otherwise derive it from the extension
            // and could not save f.dat.
            QVERIFY(image.save(path, format.toLatin1().constData()));
        }
        auto pane = Pane();
        QSignalSpy sent(pane.get(), &TLMessageChatInfoFrame::SigSendFile);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        Drop(pane.get(), &data);
        QCOMPARE(sent.count(), picture ? 0 : 1);
        QCOMPARE(pane->TextInput()->GetImageFileList().size(), picture ? 1 : 0);
        if (picture) {
            // Created after the drop, so it counts only what Send emits.
            QSignalSpy pictures(pane.get(), &TLMessageChatInfoFrame::SigSendPicture);
            pane->onSemdMsg();
            QCOMPARE(pictures.count(), 1);
        }
    }

    // The spaces at the start and end of these texts belong to the expected notice, since the
    // comparison is exact. A state outside the known five gives no notice, but the actions are
    // still refused.
    void busyMediaTellsWhatRuns_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("notice");
        QTest::newRow("video playing") << 1 << " Video service is running. Please try again later.|Notification";
        QTest::newRow("video recording") << 2 << " Video service is running. Please try again later.|Notification";
        QTest::newRow("voice playing") << 3 << " Audio service is running. Please try again later.  |Notification";
        QTest::newRow("voice recording") << 4 << " Audio service is running. Please try again later.  |Notification";
        QTest::newRow("camera") << 5 << " Camera is running. Please try again later. |Notification";
        QTest::newRow("unknown") << 9 << QString();
    }

    void busyMediaTellsWhatRuns()
    {
        QFETCH(int, state);
        QFETCH(QString, notice);
        auto pane = Pane();
        MediaBusyState = state;
        for (const auto action : {&TLMessageChatInfoFrame::onSendPicture, &TLMessageChatInfoFrame::onSendAudio,
                                  &TLMessageChatInfoFrame::onSendVideo}) {
            (pane.get()->*action)();
            QCOMPARE(OpenNotices(), notice.isEmpty() ? QStringList() : QStringList{notice});
            // Closed in each pass, so the next action is compared with its own notice alone.
            CloseNotices();
        }
        QVERIFY(!pane->AudioRecordBar()->isVisible());
        QVERIFY(!TLPhotograph::IsCreated());
    }

    void missingDevicesAreNamed_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QString>("video");
        const QString noCamera = QStringLiteral("Sorry, failed to access your camera. Please check your device's settings.|Notification");
        const QString noMicrophone =
            QStringLiteral("Sorry, failed to access your microphone. Please check your device's settings.|Notification");
        // With both devices missing, video names the microphone, so that one is checked before the
        // camera. No row has both devices, which is why the video window never opens in this test.
        QTest::newRow("neither") << false << false << noCamera << noMicrophone << noMicrophone;
        QTest::newRow("microphone only") << false << true << noCamera << QString() << noCamera;
        QTest::newRow("camera only") << true << false << QString() << noMicrophone << noMicrophone;
    }

    void missingDevicesAreNamed()
    {
        QFETCH(bool, camera);
        QFETCH(bool, microphone);
        QFETCH(QString, photo);
        QFETCH(QString, audio);
        QFETCH(QString, video);
        stream_.syntheticDevices(camera, microphone);
        auto pane = Pane();
        // A failed comparison inside the lambda returns from the lambda only, and the test goes
        // on. An empty expectation compares no notice: success is then shown by the photo window
        // or the recording bar below.
        const auto check = [&](void (TLMessageChatInfoFrame::*action)(), const QString &expected) {
            (pane.get()->*action)();
            if (!expected.isEmpty())
                QCOMPARE(OpenNotices(), QStringList{expected});
            CloseNotices();
        };
        check(&TLMessageChatInfoFrame::onSendPicture, photo);
        if (camera) {
            QVERIFY(pane->OpenPhotoWindow());
            QCOMPARE(pane->OpenPhotoWindow()->GetOwnerKind(), 1);
            pane->OpenPhotoWindow()->onCloseShow();
            // Closing the window and cancelling a recording finish through the event loop, so both
            // are waited for and not checked at once.
            QTRY_VERIFY_WITH_TIMEOUT(!pane->OpenPhotoWindow(), kSlowWaitMs);
        }
        check(&TLMessageChatInfoFrame::onSendAudio, audio);
        QCOMPARE(pane->AudioRecordBar()->isVisible(), microphone);
        pane->CancelAudioRecord();
        QTRY_VERIFY_WITH_TIMEOUT(!pane->AudioRecordBar()->isVisible(), kSlowWaitMs);
        // Clears what the earlier actions may have left, so that the video click reaches the
        // device check and is not answered by a busy notice.
        MediaBusyState = 0;
        check(&TLMessageChatInfoFrame::onSendVideo, video);
        QVERIFY(!pane->OpenVideoWindow());
    }

    void aSecondPhotoClickWhileTheWindowIsOpenDoesNothing()
    {
        stream_.syntheticDevices(true, true);
        auto pane = Pane();
        pane->onSendPicture();
        TLPhotograph *window = pane->OpenPhotoWindow();
        QVERIFY(window);
        // Without this, the busy state could stop the second click. Cleared, it leaves the already
        // open window as the reason that nothing new appears.
        MediaBusyState = 0;
        pane->onSendPicture();
        QCOMPARE(pane->OpenPhotoWindow(), window);
        QSignalSpy sent(pane.get(), &TLMessageChatInfoFrame::SigSendPicture);
        // The slot is called directly with a made-up path, because the signal is emitted without
        // the picture having to exist. The pane lets go of the window at this point, but the
        // window itself lives on until it is closed below.
        pane->onPhotographSend(QStringLiteral("/x/photo.jpg"));
        QCOMPARE(sent.count(), 1);
        QVERIFY(!pane->OpenPhotoWindow());
        window->onCloseShow();
        QTRY_VERIFY_WITH_TIMEOUT(!TLPhotograph::IsCreated(), kSlowWaitMs);
        MediaBusyState = 0;
    }

    void aRecordingOfNoSecondsSendsNothing_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("sent");
        // Send before the first tick gives -1, after it 0.
        QTest::newRow("before the first tick") << -1 << false;
        QTest::newRow("no seconds") << 0 << false;
        QTest::newRow("three seconds") << 3 << true;
    }

    // A recording too short to go is said, and its file does not stay.
    void aRecordingOfNoSecondsSendsNothing()
    {
        QFETCH(int, seconds);
        QFETCH(bool, sent);
        auto pane = Pane();
        QSignalSpy audio(pane.get(), &TLMessageChatInfoFrame::SigSendAudio);
        BllNoticeGroupMediaFilePathStructOut media;
        BLLController::GetInstance()->BllGetNoticeGroupMediaFilePath(810001, QStringLiteral("voice.mp4"), &media);
        QVERIFY(!WriteFile(media.file_path, 100).isEmpty());
        pane->AudioRecordBar()->show();
        // Emitting the bar's own signal tests the pane's handling without a device or a real wait.
        // With 3 seconds the path and the 3 are passed on and the file stays; with -1 or 0 the
        // file is deleted and a notice opens.
        emit pane->AudioRecordBar()->SigRecordSend(media.file_path, seconds);
        QVERIFY(!pane->AudioRecordBar()->isVisible());
        QCOMPARE(audio.count(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(audio.first(), (QVariantList{media.file_path, seconds}));
        QCOMPARE(QFile::exists(media.file_path), sent);
        QCOMPARE(OpenNotices(), sent ? QStringList() : QStringList{"Sorry, the recording is too short.|Notification"});
        // The rows share one path, so a file that was kept is removed here. For the refused rows
        // it is already gone and the call has no effect.
        QFile::remove(media.file_path);
        // Shown again because the send has hidden the bar, and the failure must be seen to hide it
        // by itself.
        pane->AudioRecordBar()->show();
        pane->onAudioRecordFailure(-5);
        QVERIFY(!pane->AudioRecordBar()->isVisible());
    }

    // A dropped picture refused at Send leaves no copy in the media folder.
    void aPictureRefusedAtSendLeavesNoCopy()
    {
        const QString path = files_.filePath(QStringLiteral("poster.png"));
        QVERIFY(WriteOversizedPicture(path));
        auto pane = Pane();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        Drop(pane.get(), &data);
        // These are the paths of the pane's copies, not of the dropped file. The size is judged at
        // Send, so even an oversized picture is listed here first. Afterwards the copy must be
        // gone and the user's own file untouched.
        const QStringList copies = pane->TextInput()->GetImageFileList();
        QCOMPARE(copies.size(), 1);
        QVERIFY(QFile::exists(copies.first()));
        QSignalSpy pictures(pane.get(), &TLMessageChatInfoFrame::SigSendPicture);
        pane->onSemdMsg();
        QCOMPARE(pictures.count(), 0);
        QCOMPARE(OpenNotices(), QStringList{"Sorry, the size of file cannot exceed 8MB.|Notification"});
        QVERIFY(!QFile::exists(copies.first()));
        QVERIFY(QFile::exists(path));
    }

    void theCountdownSendsAfterFiveTicks()
    {
        // Set before the countdown is opened, to shorten the full five ticks from five seconds to
        // one.
        TLMessageChatInfoPanic::SetTickInterval(200);
        auto pane = Pane();
        QSignalSpy panic(pane.get(), &TLMessageChatInfoFrame::SigSendPanic);
        pane->ShowSendPanicButton();
        pane->onPanicSend();
        // A guarded pointer, because the countdown is deleted once it has sent. It turns null
        // then, which the last line waits for.
        QPointer<TLMessageChatInfoPanic> countdown = pane->findChild<TLMessageChatInfoPanic *>();
        QVERIFY(countdown);
        QVERIFY(countdown->isWindow());
        QCOMPARE(countdown->CountdownLabel()->text(), QStringLiteral("<font style=\"font-weight:bold; font-size:35px\">5</font>s"));
        QCOMPARE(countdown->TextLabel()->text(),
                 QStringLiteral("Your panic message will be received by all managers in this group after the countdown is complete."));
        // Two ticks by hand take the count from 5 to 3. No events are processed in between, so the
        // timer cannot add one of its own. The remaining three come from the timer during the wait
        // below.
        countdown->onTimerOut();
        countdown->onTimerOut();
        QCOMPARE(countdown->RemainingSeconds(), 3);
        QCOMPARE(countdown->CountdownLabel()->text(), QStringLiteral("<font style=\"font-weight:bold; font-size:35px\">3</font>s"));
        QCOMPARE(panic.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(panic.count(), 1, kSlowWaitMs);
        // The signal's argument is true for entering the panic state and false for leaving it. The
        // pane's state is 1 while panic is on and 0 otherwise.
        QCOMPARE(panic.first().first().toBool(), true);
        QCOMPARE(pane->PanicState(), quint8(1));
        QVERIFY(pane->QuitPanicButton()->isVisible());
        QVERIFY(!pane->SendPanicButton()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!countdown, kSlowWaitMs);
    }

    void sendAtOnceCancelAndTheCirclesWording()
    {
        auto pane = Pane();
        // Kind 1 selects the wording for a circle. The countdown test above leaves the kind alone
        // and gets the wording about managers.
        pane->SetConversationKind(1);
        QSignalSpy panic(pane.get(), &TLMessageChatInfoFrame::SigSendPanic);
        pane->onPanicSend();
        auto *countdown = pane->findChild<TLMessageChatInfoPanic *>();
        QCOMPARE(countdown->TextLabel()->text(),
                 QStringLiteral("Your panic message will be received by everyone in this circle after the countdown is complete."));
        QTest::mouseClick(countdown->CancelButton(), Qt::LeftButton);
        QCOMPARE(panic.count(), 0);
        QCOMPARE(pane->PanicState(), quint8(0));
        // The cancelled countdown must be gone first, or the next search could find it in place of
        // the new one.
        QTRY_VERIFY_WITH_TIMEOUT(!pane->findChild<TLMessageChatInfoPanic *>(), kSlowWaitMs);
        pane->onPanicSend();
        countdown = pane->findChild<TLMessageChatInfoPanic *>();
        QTest::mouseClick(countdown->SendButton(), Qt::LeftButton);
        QCOMPARE(panic.count(), 1);
        QCOMPARE(pane->PanicState(), quint8(1));
    }

    void offlineThereIsNoPanic()
    {
        auto pane = Pane();
        QSignalSpy panic(pane.get(), &TLMessageChatInfoFrame::SigSendPanic);
        const QStringList network{QStringLiteral("Network unavailable. Please check your network settings.|Notification")};
        SetOnlineCheck([] { return false; });
        pane->onPanicSend();
        QVERIFY(!pane->findChild<TLMessageChatInfoPanic *>());
        QCOMPARE(OpenNotices(), network);
        CloseNotices();
        // Gone offline while the countdown ran: told, nothing sent.
        SetOnlineCheck([] { return true; });
        pane->onPanicSend();
        SetOnlineCheck([] { return false; });
        // Stands for the countdown reaching its end. The connection is checked again at this
        // point, so a countdown that was started online sends nothing once offline.
        pane->findChild<TLMessageChatInfoPanic *>()->onSendPanic();
        QCOMPARE(panic.count(), 0);
        QCOMPARE(pane->PanicState(), quint8(0));
        QCOMPARE(OpenNotices(), network);
        CloseNotices();
        pane->ShowQuitPanicButton();
        pane->onPanicQuit();
        QCOMPARE(OpenNotices(), network);
        CloseNotices();
        // Skips the question and confirms directly. The confirmation checks the connection as
        // well, so the state stays 1 and no signal goes out.
        pane->onPanicQuitOk();
        QCOMPARE(panic.count(), 0);
        QCOMPARE(pane->PanicState(), quint8(1));
    }

    void quittingAsksFirst()
    {
        auto pane = Pane();
        QSignalSpy panic(pane.get(), &TLMessageChatInfoFrame::SigSendPanic);
        // Showing the quit button also puts the pane in state 1, which the check after Cancel
        // relies on.
        pane->ShowQuitPanicButton();
        pane->onPanicQuit();
        QCOMPARE(OpenNotices(), QStringList{QStringLiteral("Are you sure you want to quit Panic state?|Notification")});
        auto *box = pane->findChild<UI_MessageBoxModal *>();
        QTest::mouseClick(box->CancelButton(), Qt::LeftButton);
        QCOMPARE(panic.count(), 0);
        QCOMPARE(pane->PanicState(), quint8(1));
        pane->onPanicQuit();
        box = nullptr;
        // The cancelled box may still be a child of the pane while it awaits deletion, so the
        // visible one is chosen and not simply the first found.
        for (auto *candidate : pane->findChildren<UI_MessageBoxModal *>()) {
            if (candidate->isVisible())
                box = candidate;
        }
        QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        QCOMPARE(panic.count(), 1);
        QCOMPARE(panic.first().first().toBool(), false);
        QCOMPARE(pane->PanicState(), quint8(0));
        QVERIFY(pane->SendPanicButton()->isVisible());
    }

    void thePanicButtons()
    {
        auto pane = Pane();
        pane->ShowQuitPanicButton();
        // Hiding has no effect on the quit button while panic is on. After the switch back to the
        // send button, the same call hides both, and a refresh then brings back the one that fits
        // the state.
        pane->HidePanicButtons();
        QVERIFY(pane->QuitPanicButton()->isVisible());
        pane->ShowSendPanicButton();
        pane->HidePanicButtons();
        QVERIFY(!pane->QuitPanicButton()->isVisible() && !pane->SendPanicButton()->isVisible());
        pane->RefreshPanicButtons();
        QVERIFY(pane->SendPanicButton()->isVisible());
        // A pane without panic buttons ignores them.
        auto managers = Pane(-2);
        managers->ShowQuitPanicButton();
        QCOMPARE(managers->PanicState(), quint8(0));
    }

    void theToolButtonsOpenTheComposeWindows()
    {
        auto pane = Pane();
        QSignalSpy email(pane.get(), &TLMessageChatInfoFrame::SigSendEmail);
        QSignalSpy sms(pane.get(), &TLMessageChatInfoFrame::SigSendSMS);
        for (TLQPushButton *button : pane->ToolButtons()) {
            // The buttons are found by tool tip. The click goes to the QPushButton inside, which
            // is the part that reacts.
            if (button->toolTip().contains(QStringLiteral("Send Email")) || button->toolTip().contains(QStringLiteral("Send SMS")))
                QTest::mouseClick(button->findChild<QPushButton *>(), Qt::LeftButton);
        }
        auto *compose = pane->findChild<TLSendEmail *>();
        QVERIFY(compose && compose->isVisible());
        QVERIFY(compose->isWindow());
        // Emitted from the window itself, to check that the pane passes it on. The third argument,
        // 2, must arrive unchanged as a uchar.
        emit compose->SigSendEmail(QStringLiteral("s"), QStringLiteral("t"), 2);
        QCOMPARE(email.count(), 1);
        QCOMPARE(email.first().at(2).value<uchar>(), uchar(2));
        auto *smsWindow = pane->findChild<TLMessageSmSInfo *>();
        QVERIFY(smsWindow && smsWindow->isVisible());
        emit smsWindow->SigSendSMS(QStringLiteral("t"), 1);
        QCOMPARE(sms.count(), 1);
    }

    void oneSmsWindowAtATimeReleasedWhenClosed()
    {
        auto pane = Pane();
        QPushButton *button = nullptr;
        for (TLQPushButton *tool : pane->ToolButtons())
            if (tool->toolTip().contains(QStringLiteral("Send SMS")))
                button = tool->findChild<QPushButton *>();
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // The second click finds the first window still open and must not add another.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(pane->findChildren<TLMessageSmSInfo *>().size(), 1);
        QPointer<TLMessageSmSInfo> first = pane->findChild<TLMessageSmSInfo *>();
        first->close(); // as from its title bar
        // Closing only schedules the deletion. This carries out the pending deletions at once,
        // without a return to the event loop, so the pointer can be checked on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QTest::mouseClick(button, Qt::LeftButton);
        const auto windows = pane->findChildren<TLMessageSmSInfo *>();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isVisible());
    }
};

// Supplies main with a QApplication, which the widgets and the clipboard need. The moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TstConversationSending)
#include "tst_conversation_sending.moc"
