// Downloads and save-as of a group's notices against the real bridge and the
// stand-in: the requests, the progress on every row of the notice, the end,
// opening what was asked for, and the save dialog's proposals and checks.
#include "message/tl_save_file_choice.h"
#include "message/tl_video_thumbnails.h"
#include "tl_basic_button.h"
#include "tl_bubble_base.h"
#include "tl_file_manager.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSignalSpy>
#include <QStandardPaths>

namespace bubble = tolvaren::basic::bubble;

namespace {

constexpr qint64 kGroup = 819301;

} // namespace

// One signed-in session serves all the tests, while init() builds a new workspace and frame for
// each of them. The request counts keep growing over the run, so a test reads CountOf() first and
// compares against that number plus what it expects to have added.
class TstNoticeTransfers : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    // Lives as long as the test object, so the files that Sent() writes stay in place until the
    // last test has run. The length of its path also enters the arithmetic of
    // aPathTooLongIsRefused.
    QTemporaryDir files_;
    // Owns the frame that frame_ points to. cleanup() resets it, so frame_ is valid only from
    // init() to the end of the test, and so are the row pointers taken from it.
    std::unique_ptr<TLMessageInfoFrame> workspace_;
    TLMessageNoticeInfoFrame *frame_ = nullptr;
    // What the save dialog was shown and answers.
    QStringList proposed_;
    // An empty answer stands for a cancelled dialog. init() clears proposed_ but not this, so a
    // test that gets as far as the dialog has to set or clear it before it emits SigSaveAsFile.
    QString answer_;

    // The same notice can have one row in the group's own conversation, key -1, and another in a
    // member's conversation under that member's id. Both carry the same store id, so the key
    // decides which of them is returned.
    TLMessageChatInfoItem *Row(qint64 key, qint64 sql) { return RowOf(frame_, key, sql); }

    // Sends a file of the kind from the conversation and waits for its result;
    // answers the notice's store id.
    qint64 Sent(qint64 key, const QString &name, int kind)
    {
        // The content is derived from the name, so a test can work out the size of a saved copy
        // without reading the source file again.
        const QString path = WriteFileIn(files_, name, "content of " + name.toUtf8());
        if (path.isEmpty())
            return 0;
        // Created before the send, because a spy records only what is emitted after it was
        // attached.
        QSignalSpy settled(frame_, &TLMessageNoticeInfoFrame::SigSendInfoRes);
        TLMessageChatInfoFrame *view = frame_->ChatFrame(key);
        if (kind == 5)
            emit view->SigSendFile(path);
        else if (kind == 4)
            emit view->SigSendPicture(path);
        else
            emit view->SigSendVideo(path, 2);
        // The store id is read while the notice is still pending, before the wait below lets the
        // result arrive. begin() is taken without a check, so the send must have queued its notice
        // by the time the emit returns, and no older one may be waiting in front of it.
        const qint64 sql = frame_->PendingNotices().begin()->sql_id;
        // A timeout gives 0, the same value as a file that could not be written, so a caller has
        // one value to test for failure.
        return settled.wait(kSlowWaitMs) ? sql : 0;
    }

    // Returns true at once when nothing is pending. It therefore shows that a transfer ended, not
    // that one was started; tests that need the start check the request count or the running state
    // before they wait.
    bool WaitForTheEnd()
    {
        return QTest::qWaitFor([&] { return frame_->PendingDownloads().isEmpty(); }, kSlowWaitMs);
    }

    // A Cancel button tells a question from a plain notification. The first visible match is
    // returned, or null when no question is up, so callers verify the pointer before they click
    // anything.
    UI_MessageBoxModal *ShownQuestion()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<UI_MessageBoxModal *>(window))
                if (box->isVisible() && box->CancelButton())
                    return box;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(session_.Start());
        // The asker is set on the class and not on one frame, so it also answers for the second
        // group's frame that one test creates. It captures this, and records each proposal before
        // it returns the answer.
        TLMessageNoticeInfoFrame::SetSaveFileAsker([this](QWidget *, const QString &proposal) {
            proposed_ << proposal;
            return answer_;
        });
    }

    void init()
    {
        session_.stand_in.drain();
        // The member list is in place before the workspace is created, so the frame never exists
        // without it. 100002 is the member whose conversation the tests open next to the group's
        // own.
        session_.stand_in.control(QJsonObject{
            {"op", "group_members.set"},
            {"group_id", double(kGroup)},
            {"member_file",
             QJsonObject{{"mode", "ready"},
                         {"members", QJsonArray{QJsonObject{{"id", 100002}, {"name", "Jamie Chen"}, {"type", 0}}}}}}});
        workspace_ = session_.Workspace(NoticeAreaSession::State(kGroup, 1));
        frame_ = workspace_->NoticeFrame();
        proposed_.clear();
    }

    void cleanup()
    {
        // Qt Test runs this after a failed test too, where a failed check has returned early.
        // Boxes left open and an online check left at false would otherwise carry over into the
        // next test.
        TakeShownBoxes();
        workspace_.reset();
        SetOnlineCheck([] { return true; });
    }

    void aDownloadShowsOnEveryRowAndOpensWhereAsked()
    {
        // Opens the member's conversation, so that the picture sent from it below has two rows to
        // follow: one under 100002 and one under -1.
        frame_->onAddChatMemberItem(100002, QStringLiteral("Jamie Chen"));
        const qint64 sql = Sent(100002, QStringLiteral("photo.png"), 4);
        QVERIFY(sql != 0);
        QSignalSpy played(frame_, &TLMessageNoticeInfoFrame::SigMediaPlayinfo);
        QList<double> progress;
        // Progress is sampled only while the download is pending, which keeps the final 100 and
        // any later change of the row out of the list. The checks on the smallest value and on 50
        // are then about the running download alone.
        connect(Row(-1, sql), &TLMessageChatInfoItem::SigChanged, this, [&] {
            if (!frame_->PendingDownloads().isEmpty())
                progress << Row(-1, sql)->BubbleState().progress;
        });
        const int asked = session_.CountOf(QStringLiteral("StartDownloadNotice"));
        emit frame_->ChatFrame(100002)->SigDownlodeMidea(100002, sql);
        // The second conversation asks while the first request is still running. It must join that
        // download: the count rises by one, not two, and both rows show the starting value of 5 at
        // once.
        emit frame_->ChatFrame(-1)->SigDownlodeMidea(0, sql);
        QCOMPARE(session_.CountOf(QStringLiteral("StartDownloadNotice")), asked + 1);
        const QJsonObject request = session_.LastOf(QStringLiteral("StartDownloadNotice"));
        QCOMPARE(request.value(QLatin1String("group_id")).toVariant().toLongLong(), kGroup);
        QCOMPARE(request.value(QLatin1String("sql_id")).toVariant().toLongLong(), sql);
        QCOMPARE(Row(100002, sql)->BubbleState().progress, 5.0);
        QCOMPARE(Row(-1, sql)->BubbleState().progress, 5.0);
        QVERIFY(WaitForTheEnd());
        // The first percentage (3) shows as 5.
        QVERIFY(!progress.isEmpty() && *std::min_element(progress.begin(), progress.end()) >= 5.0);
        QVERIFY(progress.contains(50.0));

        BllNoticeGroupMediaFilePathStructOut media;
        // The expected path comes from the bridge and not from the rows, so the comparisons below
        // check the rows against an independent source.
        session_.controller->BllGetNoticeGroupMediaFilePath(kGroup, QStringLiteral("photo.png"), &media);
        QVERIFY(QFile::exists(media.file_path));
        for (qint64 key : {Q_INT64_C(-1), Q_INT64_C(100002)}) {
            QCOMPARE(Row(key, sql)->BubbleState().progress, 100.0);
            QCOMPARE(Row(key, sql)->NoticeInfo().file_path, media.file_path);
            QCOMPARE(Row(key, sql)->BubbleState().picture, media.file_path);
        }
        // Shown where it was asked for, and only there.
        QCOMPARE(played.size(), 1);
        const MediaPlayInfo shown = played.first().first().value<MediaPlayInfo>();
        // Both conversations asked, but the first to do so is the one that gets the picture
        // opened. The later request under -1 adds no second signal.
        QCOMPARE(shown.chat_key, Q_INT64_C(100002));
        QCOMPARE(shown.group_id, kGroup);
        QCOMPARE(shown.file_path, media.file_path);
        QCOMPARE(int(shown.media_type), 4);
    }

    void aDownloadedVideoGetsItsOwnThumbnail()
    {
        const qint64 sql = Sent(-1, QStringLiteral("clip.mp4"), 3);
        emit frame_->ChatFrame(-1)->SigDownlodeMidea(0, sql);
        QVERIFY(WaitForTheEnd());
        // A picture's bubble shows the downloaded file itself, whereas a video's shows a thumbnail
        // whose path is derived from the store id. Comparing with file_path here would fail.
        QCOMPARE(Row(-1, sql)->BubbleState().picture, TLVideoThumbnails::ThumbnailPath(sql));
    }

    void aFileDownloadThatFailsCanBeAskedAgain()
    {
        NoticeInfoStruct unknown;
        unknown.group_id = kGroup;
        unknown.notice_type = 5;
        unknown.sql_id = 4242;
        unknown.file_name = QStringLiteral("minutes.txt");
        frame_->ChatFrame(-1)->ChatInfo()->onAddFileInfo(false, 1, unknown);
        emit frame_->ChatFrame(-1)->SigDownlodeMidea(0, 4242);
        // The state goes from 2 while the download runs back to 1 after it failed. Checking the 2
        // before the wait matters, since a request that never started would also leave the row at
        // 1.
        QCOMPARE(Row(-1, 4242)->PackageState().download_state, 2);
        QVERIFY(WaitForTheEnd());
        QCOMPARE(Row(-1, 4242)->PackageState().download_state, 1);
        QVERIFY(Row(-1, 4242)->NoticeInfo().file_path.isEmpty());
        const int asked = session_.CountOf(QStringLiteral("StartDownloadNotice"));
        // The repeat has to reach the bridge. If the failed download had stayed among the pending
        // ones, this click would be taken for a second one on a running transfer and the count
        // would not move.
        emit frame_->ChatFrame(-1)->SigDownlodeMidea(0, 4242);
        QCOMPARE(session_.CountOf(QStringLiteral("StartDownloadNotice")), asked + 1);
        QVERIFY(WaitForTheEnd());
    }

    void aMediaDownloadThatFailsShowsItAndCanBeAskedAgain_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("voice message") << 2;
        QTest::newRow("video") << 3;
        QTest::newRow("picture") << 4;
    }

    void aMediaDownloadThatFailsShowsItAndCanBeAskedAgain()
    {
        QFETCH(int, kind);
        NoticeInfoStruct unknown;
        unknown.group_id = kGroup;
        unknown.notice_type = kind;
        // Gives each data row its own store id, 4302, 4303 and 4304, so that no kind meets a
        // notice left by another one.
        unknown.sql_id = 4300 + kind;
        unknown.sender_id = 100002;
        unknown.file_name = QStringLiteral("lost.bin");
        TLMessageChatInfo *list = frame_->ChatFrame(-1)->ChatInfo();
        if (kind == 2)
            list->onAddAudioInfo(false, 1, unknown);
        else if (kind == 3)
            list->onAddVideoInfo(false, 1, unknown);
        else
            list->onAddPictureInfo(false, 1, unknown);
        // The same pointer is used through both attempts, so the test also relies on the row being
        // updated in place and not replaced when its download fails or restarts.
        TLMessageChatInfoItem *row = Row(-1, unknown.sql_id);
        QVERIFY(row);
        emit frame_->ChatFrame(-1)->SigDownlodeMidea(0, unknown.sql_id);
        QVERIFY(!(row->BubbleState().state & bubble::Failed));
        QVERIFY(WaitForTheEnd());
        // state is a set of flags, so the failed mark is tested with a mask; comparing the whole
        // value would break as soon as another flag was set.
        QVERIFY(row->BubbleState().state & bubble::Failed);
        QCOMPARE(row->BubbleState().progress, 0.0);

        // Asked again: the mark goes while it downloads.
        const int asked = session_.CountOf(QStringLiteral("StartDownloadNotice"));
        emit frame_->ChatFrame(-1)->SigDownlodeMidea(0, unknown.sql_id);
        QCOMPARE(session_.CountOf(QStringLiteral("StartDownloadNotice")), asked + 1);
        QVERIFY(!(row->BubbleState().state & bubble::Failed));
        QVERIFY(WaitForTheEnd());
        QVERIFY(row->BubbleState().state & bubble::Failed);
    }

    void aFileWhoseNameCannotBeSavedSaysSo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a path") << "/etc/passwd";
        QTest::newRow("climbs out") << "../../x.sh";
        QTest::newRow("a line break") << "a\nb.pdf";
        // 296 letters and the four characters of ".pdf" make 300. This name has no forbidden
        // character or folder part, so its length is the one reason to refuse it.
        QTest::newRow("300 characters") << QString(296, QLatin1Char('n')) + QStringLiteral(".pdf");
    }

    void aFileWhoseNameCannotBeSavedSaysSo()
    {
        QFETCH(QString, name);
        const QJsonObject reply = session_.stand_in.control(QJsonObject{{"op", "peer"},
                                                                         {"action", "file"},
                                                                         {"group_id", double(kGroup)},
                                                                         {"account", "jamie.chen"},
                                                                         {"file_name", name}});
        QVERIFY(reply.value(QLatin1String("ok")).toBool());
        const qint64 sql = reply.value(QLatin1String("sql_id")).toVariant().toLongLong();
        // The notice reaches the frame through the event loop some time after the control reply,
        // and the row is null until then. The emit below needs the row to be there.
        QTRY_VERIFY_WITH_TIMEOUT(Row(-1, sql), kSlowWaitMs);
        // Empties the list of shown boxes first, so that the exact comparison below sees just what
        // the download click brought up.
        TakeShownBoxes();
        const int asked = session_.CountOf(QStringLiteral("StartDownloadNotice"));
        emit frame_->ChatFrame(-1)->SigDownlodeMidea(0, sql);
        QCOMPARE(TakeShownBoxes(),
                 QStringList{QStringLiteral("Notification: Sorry, this file cannot be saved under its name.")});
        // Nothing is asked for and the row still offers Save.
        QCOMPARE(session_.CountOf(QStringLiteral("StartDownloadNotice")), asked);
        QVERIFY(frame_->PendingDownloads().isEmpty());
        QCOMPARE(Row(-1, sql)->PackageState().download_state, 1);
        QVERIFY(Row(-1, sql)->NoticeInfo().file_path.isEmpty());
    }

    void aFileIsNotOpenedAfterItsDownload()
    {
        const qint64 sql = Sent(-1, QStringLiteral("agenda.txt"), 5);
        QSignalSpy played(frame_, &TLMessageNoticeInfoFrame::SigMediaPlayinfo);
        emit frame_->ChatFrame(-1)->SigDownlodeMidea(0, sql);
        QVERIFY(WaitForTheEnd());
        // A file ends in state 3 and shows its name, but unlike a picture it sends no
        // SigMediaPlayinfo even in the conversation that asked for it.
        QCOMPARE(Row(-1, sql)->PackageState().download_state, 3);
        QCOMPARE(Row(-1, sql)->PackageState().text, QStringLiteral("agenda.txt"));
        QCOMPARE(played.size(), 0);
    }

    void offlineOrRefusedTransfersSendNothing()
    {
        const qint64 sql = Sent(-1, QStringLiteral("notes.txt"), 5);
        SetOnlineCheck([] { return false; });
        const int asked = session_.CountOf(QStringLiteral("StartDownloadNotice"));
        emit frame_->ChatFrame(-1)->SigDownlodeMidea(0, sql);
        emit frame_->ChatFrame(-1)->SigSaveAsFile(0, sql);
        const QString offline = QStringLiteral("Notification: Network unavailable, please check your network settings.");
        QCOMPARE(TakeShownBoxes(), (QStringList{offline, offline}));
        SetOnlineCheck([] { return true; });
        // An http_id of 0 is how the request is refused. Unlike the two offline clicks it does get
        // sent, so the count ends at asked + 1, yet nothing may stay pending and the user reads
        // the same offline text.
        session_.stand_in.scriptReply(QStringLiteral("StartDownloadNotice"), QStringLiteral("{\"http_id\":0}"));
        emit frame_->ChatFrame(-1)->SigDownlodeMidea(0, sql);
        QCOMPARE(TakeShownBoxes(), QStringList{offline});
        QCOMPARE(session_.CountOf(QStringLiteral("StartDownloadNotice")), asked + 1);
        QVERIFY(frame_->PendingDownloads().isEmpty());
        QCOMPARE(Row(-1, sql)->PackageState().download_state, 3);
    }

    void saveAsKeepsTheNoticesSuffix_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no suffix") << "report.pdf" << "copy" << "copy.pdf";
        QTest::newRow("a bare dot") << "report.pdf" << "copy." << "copy.pdf";
        QTest::newRow("another suffix") << "report.pdf" << "copy.txt" << "copy.txt.pdf";
        // Suffixes are compared with their letter case: ".PDF" does not count as ".pdf", so the
        // notice's own suffix is added after it. A bare dot at the end is used up instead of
        // doubled, turning "copy." into "copy.pdf".
        QTest::newRow("other letter case") << "report.pdf" << "copy.PDF" << "copy.PDF.pdf";
        QTest::newRow("the same suffix") << "report.pdf" << "copy.pdf" << "copy.pdf";
        QTest::newRow("a name without extension, kept") << "passwd" << "passwd" << "passwd";
        QTest::newRow("a name without extension, renamed") << "passwd" << "copy" << "copy";
    }

    void saveAsKeepsTheNoticesSuffix()
    {
        QFETCH(QString, notice);
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        const qint64 sql = Sent(-1, notice, 5);
        // A new folder for each data row means the chosen name cannot exist yet. No question about
        // replacing comes up, and over_wrte is expected to be false.
        QTemporaryDir target;
        answer_ = target.path() + QLatin1Char('/') + chosen;
        emit frame_->ChatFrame(-1)->SigSaveAsFile(0, sql);
        const QJsonObject request = session_.LastOf(QStringLiteral("SaveAsFileNotice"));
        QCOMPARE(request.value(QLatin1String("save_as_path")).toString(), target.path() + QLatin1Char('/') + saved);
        QCOMPARE(request.value(QLatin1String("over_wrte")).toBool(), false);
        QCOMPARE(request.value(QLatin1String("sql_id")).toVariant().toLongLong(), sql);
        QCOMPARE(Row(-1, sql)->PackageState().download_state, 2);
        QVERIFY(WaitForTheEnd());
        QVERIFY(QFile::exists(target.path() + QLatin1Char('/') + saved));
        QCOMPARE(TLMessageNoticeInfoFrame::LastSaveDir(), target.path());
    }

    // A file another member sent while the conversation was open, saved
    // into the group's media folder: "Open the Folder" on its row shows it.
    void aReceivedFileShowsItsFolder()
    {
        const QJsonObject posted = session_.stand_in.control(
            QJsonObject{{"op", "peer"}, {"action", "file"}, {"group_id", double(kGroup)}, {"sender_id", 100002},
                        {"sender_name", "Jamie Chen"}});
        QVERIFY(posted.value(QLatin1String("ok")).toBool());
        const qint64 sql = posted.value(QLatin1String("sql_id")).toVariant().toLongLong();
        QTRY_VERIFY_WITH_TIMEOUT(Row(-1, sql), kSlowWaitMs);
        // Goes through the row's own slot, as a click on it would, whereas the other tests emit
        // the conversation's signal directly.
        Row(-1, sql)->onDownlodeMidea();
        QVERIFY(WaitForTheEnd());
        BllNoticeGroupMediaFilePathStructOut media;
        session_.controller->BllGetNoticeGroupMediaFilePath(kGroup, QStringLiteral("evacuation_map.pdf"), &media);
        QVERIFY(QFile::exists(media.file_path));
        QStringList shown;
        // The replacement holds a reference to the local list, so it has to be taken out again
        // before the function returns. An empty function ends the replacement.
        SetFileManagerShowItems([&shown](const QStringList &uris) {
            shown << uris;
            return true;
        });
        Row(-1, sql)->onOpenFolderFile();
        SetFileManagerShowItems({});
        // The temporary folder may be reached through a symbolic link, and the address handed to
        // the file manager is built from the resolved path. The expected one is therefore resolved
        // in the same way.
        QCOMPARE(shown, QStringList{QUrl::fromLocalFile(QFileInfo(media.file_path).canonicalFilePath()).toString()});
        QVERIFY(TakeShownBoxes().isEmpty());
    }

    // Saved where the user chose, outside the group's media folder: its
    // folder shows with the file in it.
    void aFileSavedElsewhereShowsItsFolder()
    {
        const qint64 sql = Sent(-1, QStringLiteral("report.pdf"), 5);
        QTemporaryDir target;
        answer_ = target.path() + QStringLiteral("/kept.pdf");
        emit frame_->ChatFrame(-1)->SigSaveAsFile(0, sql);
        QVERIFY(WaitForTheEnd());
        QCOMPARE(Row(-1, sql)->NoticeInfo().file_path, answer_);
        QStringList shown;
        SetFileManagerShowItems([&shown](const QStringList &uris) {
            shown << uris;
            return true;
        });
        Row(-1, sql)->onOpenFolderFile();
        QCOMPARE(shown, QStringList{QUrl::fromLocalFile(QFileInfo(answer_).canonicalFilePath()).toString()});
        QVERIFY(TakeShownBoxes().isEmpty());
        // Gone since: said, and no other folder shown in its place.
        QVERIFY(QFile::remove(answer_));
        Row(-1, sql)->onOpenFolderFile();
        SetFileManagerShowItems({});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(TakeShownBoxes(), QStringList{QStringLiteral("Notification: Sorry, the file does not exist.")});
    }

    void theSaveDialogShowsTheFilesOfTheNamesKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("with an extension") << "report.pdf" << QStringList{"*.pdf (*.pdf)", "All files (*)"};
        QTest::newRow("without") << "passwd" << QStringList{"All files (*)"};
    }

    void theSaveDialogShowsTheFilesOfTheNamesKind()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, filters);
        QTemporaryDir folder;
        QVERIFY(WriteFileIn(folder, QStringLiteral("existing.pdf"), "x") != QString());
        QFileDialog dialog;
        // The dialog is only prepared and never run, so its settings can be read without a window
        // or a user. The folder in the proposal becomes the directory, and the suffix of the name
        // decides the filters.
        PrepareSaveFileDialog(&dialog, folder.path() + QLatin1Char('/') + name);
        QCOMPARE(dialog.nameFilters(), filters);
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
        QVERIFY(!dialog.testOption(QFileDialog::ShowDirsOnly));
        QCOMPARE(QFileInfo(dialog.directory().absolutePath()).canonicalFilePath(),
                 QFileInfo(folder.path()).canonicalFilePath());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save File"));
    }

    void saveAsProposesTheDesktopThenTheLastFolder()
    {
        const qint64 sql = Sent(-1, QStringLiteral("report.pdf"), 5);
        // The last folder is shared by all frames and outlives each of them, so an earlier test
        // may have left one behind. Without this reset the desktop would not be proposed.
        TLMessageNoticeInfoFrame::SetLastSaveDir(QString());
        answer_.clear();
        emit frame_->ChatFrame(-1)->SigSaveAsFile(0, sql);
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // The desktop location is a path that need not exist on the machine, for instance on a
        // build host. The home folder is expected then, so the test passes in both cases.
        const QString expected = QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
        QCOMPARE(proposed_.last(), expected + QStringLiteral("/report.pdf"));
        QVERIFY(frame_->PendingDownloads().isEmpty());

        // The folder chosen last is proposed next, by every group's frame.
        QTemporaryDir chosen;
        answer_ = chosen.path() + QStringLiteral("/kept.pdf");
        emit frame_->ChatFrame(-1)->SigSaveAsFile(0, sql);
        QVERIFY(WaitForTheEnd());
        auto other = session_.Workspace(NoticeAreaSession::State(kGroup + 1, 1));
        TLMessageNoticeInfoFrame *otherFrame = other->NoticeFrame();
        NoticeInfoStruct notice;
        notice.group_id = kGroup + 1;
        notice.notice_type = 5;
        notice.sql_id = 77;
        // The name carries folders on purpose: of "dir/part/minutes.txt" only "minutes.txt" may
        // reach the proposal, placed in the folder chosen last by the other group's frame.
        notice.file_name = QStringLiteral("dir/part/minutes.txt");
        otherFrame->ChatFrame(-1)->ChatInfo()->onAddFileInfo(false, 1, notice);
        answer_.clear();
        emit otherFrame->ChatFrame(-1)->SigSaveAsFile(0, 77);
        // The proposal is the bare name.
        QCOMPARE(proposed_.last(), chosen.path() + QStringLiteral("/minutes.txt"));
    }

    void aPathTooLongIsRefused()
    {
        const qint64 sql = Sent(-1, QStringLiteral("report.pdf"), 5);
        const int asked = session_.CountOf(QStringLiteral("SaveAsFileNotice"));
        // Folder, slash and letters add up to 252 whatever the length of the temporary path, which
        // has to stay below 251. With a folder of 30 characters that is 30 + 1 + 221. The limit
        // applies to the path after the suffix was added, so 252 becomes 256 and each chop(1)
        // below takes one off: 255 is still refused, 254 is accepted.
        answer_ = files_.path() + QLatin1Char('/') + QString(251 - files_.path().size(), QLatin1Char('n'));
        QCOMPARE(answer_.size(), 252);
        emit frame_->ChatFrame(-1)->SigSaveAsFile(0, sql); // 256 with ".pdf"
        QCOMPARE(TakeShownBoxes(),
                 QStringList{QStringLiteral("Notification: Sorry, the file name exceeded the maximum length.")});
        answer_.chop(1);
        emit frame_->ChatFrame(-1)->SigSaveAsFile(0, sql); // 255
        QCOMPARE(TakeShownBoxes().size(), 1);
        answer_.chop(1);
        emit frame_->ChatFrame(-1)->SigSaveAsFile(0, sql); // 254
        QVERIFY(TakeShownBoxes().isEmpty());
        QCOMPARE(session_.CountOf(QStringLiteral("SaveAsFileNotice")), asked + 1);
        QVERIFY(WaitForTheEnd());
    }

    void aNameTheSuffixMadeIsAskedAboutBeforeReplacing()
    {
        const qint64 sql = Sent(-1, QStringLiteral("report.pdf"), 5);
        QTemporaryDir target;
        QFile existing(target.path() + QStringLiteral("/copy.pdf"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        // A file dialog can ask about the name typed, here "copy", which does not exist. The clash
        // with "copy.pdf" arises only when the suffix is added afterwards, so the frame has to ask
        // that question itself.
        answer_ = target.path() + QStringLiteral("/copy");
        const int asked = session_.CountOf(QStringLiteral("SaveAsFileNotice"));
        emit frame_->ChatFrame(-1)->SigSaveAsFile(0, sql);
        // The emit returns while the question is still open, which is what lets the test find the
        // box and press its buttons. Until OK is pressed no request goes out.
        UI_MessageBoxModal *question = ShownQuestion();
        QVERIFY(question);
        QCOMPARE(question->windowTitle(), QStringLiteral("Notification"));
        QCOMPARE(question->findChild<TLTextHighlyAdaptive *>()->toPlainText(),
                 QStringLiteral("copy.pdf already exists. Do you want to replace it?"));
        question->CancelButton()->click();
        QCOMPARE(session_.CountOf(QStringLiteral("SaveAsFileNotice")), asked);
        QVERIFY(frame_->PendingDownloads().isEmpty());

        emit frame_->ChatFrame(-1)->SigSaveAsFile(0, sql);
        question = ShownQuestion();
        QVERIFY(question);
        question->OkButton()->click();
        QCOMPARE(session_.CountOf(QStringLiteral("SaveAsFileNotice")), asked + 1);
        QVERIFY(session_.LastOf(QStringLiteral("SaveAsFileNotice")).value(QLatin1String("over_wrte")).toBool());
        QVERIFY(WaitForTheEnd());
        // The existing file was created empty, so the 21 bytes of "content of report.pdf" show
        // that it really was replaced.
        QCOMPARE(QFileInfo(target.path() + QStringLiteral("/copy.pdf")).size(), QByteArray("content of report.pdf").size());
        // A second click while the save runs does nothing.
        answer_ = target.path() + QStringLiteral("/second.pdf");
        const int downloads = session_.CountOf(QStringLiteral("StartDownloadNotice"));
        emit frame_->ChatFrame(-1)->SigSaveAsFile(0, sql);
        emit frame_->ChatFrame(-1)->SigSaveAsFile(0, sql);
        emit frame_->ChatFrame(-1)->SigDownlodeMidea(0, sql);
        // One of the two requests is the replacement above and the other the first click on
        // "second.pdf". The second click is dropped, and so is a plain download of the same notice
        // while its save is running.
        QCOMPARE(session_.CountOf(QStringLiteral("SaveAsFileNotice")), asked + 2);
        QCOMPARE(session_.CountOf(QStringLiteral("StartDownloadNotice")), downloads);
        QVERIFY(WaitForTheEnd());
    }
};

QTEST_MAIN(TstNoticeTransfers)
#include "tst_notice_transfers.moc"
