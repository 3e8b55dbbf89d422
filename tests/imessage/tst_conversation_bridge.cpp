// The conversation against the real bridge and the stand-in library: group
// states, external links with the user's identity, icon updates, the media
// and cache folders.
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_chat_canvas.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_frame.h"
#include "message/tl_message_chat_info_item.h"
#include "message/tl_message_e911_frame.h"
#include "message/tl_message_text_frame.h"
#include "message/tl_package_content.h"
#include "message/tl_video_thumbnails.h"
#include "tl_conversation_samples.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_file_manager.h"
#include "tl_log_capture.h"
#include "tl_opened_urls.h"
#include "tl_queue_handled.h"
#include "tl_shown_notices.h"
#include "tl_slow_wait.h"
#include "x264support.h"

#include <QDesktopServices>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace conversation_samples;

namespace {

// The slot number given to inject when a test plays the service and pushes an icon update to the
// bridge.
constexpr int kExternalIconSlot = 109;

} // namespace

class TstConversationBridge : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    // Points to the shared instance and isn't owned here. It is null until initTestCase has run.
    BLLController *controller_ = nullptr;
    QTemporaryDir data_;

    // Picks the recorded requests for one export, in the order they were made. The packaged bubble
    // test counts against a number taken beforehand, so earlier requests don't disturb it.
    QJsonArray RequestsOf(const QString &exportName)
    {
        QJsonArray found;
        for (const QJsonValue &request : stand_in_.requests()) {
            if (request.toObject().value(QLatin1String("export")).toString() == exportName)
                found << request;
        }
        return found;
    }

    // The path ends with a slash, so a file name can be appended directly.
    QString CacheFolder()
    {
        QString folder;
        controller_->BllGetCacheFolderPath(&folder);
        return folder;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(stand_in_.isLoaded());
        controller_ = BLLController::GetInstance();
        BllTLLogicInitStructIn init;
        // Puts everything the library writes below the temporary folder, which QTemporaryDir
        // deletes at the end. The path has to be set before the sign-in.
        init.file_path = data_.path();
        QCOMPARE(controller_->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(controller_));
    }

    void init() { stand_in_.drain(); }

    void thePackagedBubbleAsksForTheGroupsRole()
    {
        const int before = RequestsOf(QStringLiteral("GetNoticeGroupStateInfo")).size();
        TLMessageChatInfoItem front;
        front.SetupPackageLayout(8, 810001, false, 1);
        // The role is known as soon as the layout call returns, so no wait is needed before
        // reading it.
        QVERIFY(front.PackageState().role_flag);
        const QJsonArray asked = RequestsOf(QStringLiteral("GetNoticeGroupStateInfo"));
        QCOMPARE(asked.size(), before + 1);
        QCOMPARE(asked.last().toObject().value(QLatin1String("text")).toString(), QStringLiteral("{\"group_id\":810001}"));
        {
            TLPackageContent content(front.PackageState());
            QCOMPARE(content.TextFrame()->AlertDetailsLinkText(), QStringLiteral("Alert Details  "));
        }
        // Without a role the link that needs one is missing; group 0 asks nothing.
        TLMessageChatInfoItem other;
        other.SetupPackageLayout(8, 810003, false, 1);
        QVERIFY(!other.PackageState().role_flag);
        TLMessageChatInfoItem none;
        none.SetupPackageLayout(8, 0, false, 1);
        // Group 810003 added one request and group 0 none, so with the first bubble's request the
        // total is two above the starting count.
        QCOMPARE(RequestsOf(QStringLiteral("GetNoticeGroupStateInfo")).size(), before + 2);
    }

    void externalLinksCarryTheUsersIdentity()
    {
        OpenedUrls opened;
        TLMessageChatInfo list;
        list.resize(600, 600);
        list.show();
        NoticeInfoStruct n = Notice(71, 213, false);
        n.external_message.subject = QStringLiteral("Weather service");
        // The link has a query and a fragment of its own, to show that the identity is added after
        // "area=7" and before "#now" without replacing either.
        n.external_message.link_url = QStringLiteral("https://weather.demo.tolvaren.example/warn?area=7#now");
        n.external_message.links_auth_type = 1;
        list.onAddHtmlMessageInfo(false, 202, n);
        // The row's rectangle is read just below, so the layout has to be finished first or the
        // click could land beside the row.
        list.Canvas()->FinishLayout();
        TLMessageChatInfoItem *row = list.Row(71);
        const QRect rect = list.Canvas()->RowRect(0);
        // ContentRect is relative to the row, so the row's top left corner on the canvas is added.
        // The click goes to the canvas, which has to find the row itself.
        const QPoint inside = rect.topLeft() + row->ContentRect().center();
        QTest::mouseClick(list.Canvas(), Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(opened.urls.size(), 1);
        const QUrl url = opened.urls.first();
        BllGetTolvarenApiUrlStructOut addresses;
        controller_->BllGetTolvarenApiUrl(&addresses);
        // Without this check a missing token would go unnoticed, as the expected string below
        // would then contain an empty one as well.
        QVERIFY(!addresses.online_token.isEmpty());
        // The notice id in the link is 500071, the sample's own notice id, and not the local row
        // id 71 that is used to find the row.
        QCOMPARE(url.query(QUrl::FullyDecoded),
                 QStringLiteral("area=7&user_id=100001&group_id=810001&token=%1&notice_id=500071").arg(addresses.online_token));
        QCOMPARE(url.fragment(), QStringLiteral("now"));
    }

    void onlyARowsOwnIconUpdateReachesIt()
    {
        TLMessageChatInfo list;
        NoticeInfoStruct n = Notice(81, 213, false);
        n.external_message.subject = QStringLiteral("With an icon later");
        list.onAddHtmlMessageInfo(false, 202, n);
        const QString icon = QCoreApplication::applicationDirPath() + QStringLiteral("/corvane_demo/conversation/external_icon.png");
        QVERIFY(QFile::exists(icon));
        // Pushes one update and waits until it has been handled. The wait is what gives the check
        // for an empty path its meaning: without it the check could pass before the updates had
        // arrived.
        const auto inject = [&](qint64 group, qint64 sql, const QString &path) {
            const QJsonObject update{{"group_id", group}, {"sql_id", sql}, {"icon_path", path}};
            stand_in_.inject(kExternalIconSlot, {QString::fromUtf8(QJsonDocument(update).toJson(QJsonDocument::Compact))});
            QVERIFY(SettleStandIn(stand_in_));
        };
        inject(810002, 81, icon); // another group's notice
        inject(810001, 82, icon); // another notice
        inject(810001, 81, QString());
        // One check covers three updates that must leave the row alone: a wrong group, a wrong
        // notice and the right notice with an empty path.
        QVERIFY(list.Row(81)->PackageState().external_message.icon_path.isEmpty());
        inject(810001, 81, icon);
        QTRY_COMPARE_WITH_TIMEOUT(list.Row(81)->PackageState().external_message.icon_path, icon, kSlowWaitMs);
        TLPackageContent content(list.Row(81)->PackageState());
        // The path alone doesn't prove a picture, so a bubble is built from the row's state to see
        // that the icon is really there.
        QVERIFY(content.ExternalFrame()->HasIcon());
    }

    void theMediaFolderTakesOnlyBareNames()
    {
        BllNoticeGroupMediaFilePathStructOut folder;
        // An empty name asks for the folder itself, which exists on disk once the call returns.
        controller_->BllGetNoticeGroupMediaFilePath(810001, QString(), &folder);
        QVERIFY(folder.file_path.startsWith(data_.path()));
        QVERIFY(QFileInfo(folder.file_path).isDir());
        BllNoticeGroupMediaFilePathStructOut named;
        controller_->BllGetNoticeGroupMediaFilePath(810001, QStringLiteral("photo.jpg"), &named);
        QCOMPARE(named.file_path, folder.file_path + QStringLiteral("/photo.jpg"));
        // Each name would leave the folder, hide the file or confuse a path: a climb, a subfolder,
        // a leading dot, a backslash and a line break. The backslash is refused although Linux
        // allows it in file names. An empty path is the refusal.
        for (const char *unsafe : {"../photo.jpg", "a/b.jpg", ".hidden", "a\\b.jpg", "a\nb.jpg"}) {
            BllNoticeGroupMediaFilePathStructOut refused;
            controller_->BllGetNoticeGroupMediaFilePath(810001, QLatin1String(unsafe), &refused);
            QVERIFY2(refused.file_path.isEmpty(), unsafe);
        }
        const QString cache = CacheFolder();
        QVERIFY(cache.endsWith(QLatin1Char('/')));
        QVERIFY(QFileInfo(cache).isDir());
    }

    void openTheFolderActsOnlyInsideTheGroupsMediaFolder()
    {
        QStringList shown;
        // Stands in for the desktop's file manager and notes the URIs it is given. Returning true
        // says that the folder was shown, so nothing else is tried.
        SetFileManagerShowItems([&shown](const QStringList &uris) {
            shown << uris;
            return true;
        });
        BllNoticeGroupMediaFilePathStructOut inside;
        controller_->BllGetNoticeGroupMediaFilePath(810001, QStringLiteral("drill_schedule.txt"), &inside);
        // QFile::copy doesn't overwrite, so the target must not exist yet; that is why the test
        // removes the file at its end.
        QVERIFY(QFile::copy(Fixture(QStringLiteral("drill_schedule.txt")), inside.file_path));
        LogCapture log;
        TLMessageChatInfo list;
        NoticeInfoStruct n = Notice(91, 5, false);
        n.file_name = QStringLiteral("drill_schedule.txt");
        n.file_path = inside.file_path;
        list.onAddFileInfo(false, 1, n);
        list.Row(91)->onOpenFolderFile();
        // The expected URI uses the canonical path, with links resolved, because that is the form
        // in which the file is handed to the file manager.
        const QString canonical = QUrl::fromLocalFile(QFileInfo(inside.file_path).canonicalFilePath()).toString();
        QCOMPARE(shown, QStringList{canonical});
        // Inside, though named through a link and a climb back in.
        QTemporaryDir links;
        const QString folder = QFileInfo(inside.file_path).absolutePath();
        QVERIFY(QFile::link(folder, links.filePath(QStringLiteral("media"))));
        NoticeInfoStruct linked = n;
        // Row finds a row by this id, so every notice added to the same list needs a different
        // one.
        linked.sql_id = 94;
        linked.file_path = links.filePath(QStringLiteral("media/drill_schedule.txt"));
        list.onAddFileInfo(false, 1, linked);
        list.Row(94)->onOpenFolderFile();
        linked.sql_id = 95;
        // Leaves the folder and enters it again by name, so the text contains "/../" but the file
        // is still inside. Refusing every path with dots in it would fail here.
        linked.file_path = folder + QStringLiteral("/../") + QFileInfo(folder).fileName() + QStringLiteral("/drill_schedule.txt");
        list.onAddFileInfo(false, 1, linked);
        list.Row(95)->onOpenFolderFile();
        QCOMPARE(shown, (QStringList{canonical, canonical, canonical}));
        shown.clear();
        // A file elsewhere, also through a path that climbs out.
        NoticeInfoStruct outside = n;
        outside.sql_id = 92;
        outside.file_path = Fixture(QStringLiteral("drill_schedule.txt"));
        list.onAddFileInfo(false, 1, outside);
        list.Row(92)->onOpenFolderFile();
        outside.sql_id = 93;
        // Begins with the media folder's own path and then climbs two levels out. A plain
        // comparison of the beginnings would take it for a file inside.
        outside.file_path = QFileInfo(inside.file_path).absolutePath() + QStringLiteral("/../../drill_schedule.txt");
        list.onAddFileInfo(false, 1, outside);
        list.Row(93)->onOpenFolderFile();
        QCOMPARE(shown.size(), 0);
        QVERIFY(log.lines().filter(QStringLiteral("refused to show a file outside")).size() >= 2);
        // ... and the user is told each time.
        const QString told = QStringLiteral("Notification: Sorry, Tolvaren cannot show the folder of this file.");
        QCOMPARE(TakeShownNotices(), (QStringList{told, told}));

        // A desktop with no file manager and nothing to open a folder says so.
        SetFileManagerShowItems([](const QStringList &) { return false; });
        QTemporaryDir noPrograms;
        const QByteArray path = qgetenv("PATH");
        // With PATH set to an empty folder no helper program can be found. It is restored right
        // after the call and before the comparison, so a failed check doesn't leave the whole
        // process without its programs.
        qputenv("PATH", QFile::encodeName(noPrograms.path()));
        list.Row(91)->onOpenFolderFile();
        qputenv("PATH", path);
        QCOMPARE(TakeShownNotices(),
                 QStringList{QStringLiteral("Notification: Sorry, nothing on this computer could open %1.")
                                 .arg(QFileInfo(QFileInfo(inside.file_path).canonicalFilePath()).absolutePath())});
        // An empty function removes the replacement, so that later tests don't run with it.
        SetFileManagerShowItems({});
        QFile::remove(inside.file_path);
    }

    void videoRowsUseTheirOwnThumbnailFile()
    {
        const QString cache = CacheFolder();
        QCOMPARE(TLVideoThumbnails::ThumbnailPath(301), cache + QStringLiteral("VideoImage_301.jpg"));
        // The thumbnail is put in place before the row is added, so the row finds it at once and
        // shows it without taking a frame from the video.
        QVERIFY(QFile::copy(Fixture(QStringLiteral("bus_video_frame.jpg")), TLVideoThumbnails::ThumbnailPath(301)));
        TLMessageChatInfo list;
        NoticeInfoStruct n = Notice(301, 3, false);
        n.file_path = Fixture(QStringLiteral("bus_loop.mp4"));
        n.file_downloaded = 1;
        list.onAddVideoInfo(false, 1, n);
        QCOMPARE(list.Row(301)->BubbleState().picture, TLVideoThumbnails::ThumbnailPath(301));
        // Without a picture and without a frame to take, the row keeps its placeholder.
        n.sql_id = 302;
        list.onAddVideoInfo(false, 1, n);
        // The frame is looked for on a worker; its end comes back queued.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(kSlowWaitMs));
        // The order matters: only when the pool is idle is the worker's result sure to be queued.
        // Handling events first could let the check for an empty picture pass before the worker
        // had finished.
        QVERIFY(PostedEventsHandled());
        QVERIFY(list.Row(302)->BubbleState().picture.isEmpty());
        QFile::remove(TLVideoThumbnails::ThumbnailPath(301));
        // A real video: its last frame is taken off the GUI thread and shown.
        QVERIFY(X264Support::GetInstance()->ZR_InitEx(3, data_.path()));
        n.sql_id = 303;
        n.file_path = QStringLiteral(TL_FIXTURES_DIR "/media/clip.mp4");
        list.onAddVideoInfo(false, 1, n);
        QTRY_COMPARE_WITH_TIMEOUT(list.Row(303)->BubbleState().picture, TLVideoThumbnails::ThumbnailPath(303), kSlowWaitMs);
        // Loading the file shows that a readable picture was written; the path in the row wouldn't
        // prove that.
        QVERIFY(!QImage(TLVideoThumbnails::ThumbnailPath(303)).isNull());
    }

    void closingWaitsForNoThumbnailExtraction()
    {
        QVERIFY(X264Support::GetInstance()->ZR_InitEx(3, data_.path()));
        QTemporaryDir folder;
        // A video that is a named pipe: its extraction blocks on reading until
        // the writer goes.
        const QString video = folder.filePath(QStringLiteral("held.mp4"));
        QCOMPARE(mkfifo(QFile::encodeName(video).constData(), 0600), 0);
        std::atomic<bool> reading{false};
        std::atomic<bool> released{false};
        QSemaphore release;
        // Holds the writing end of the pipe. Opening it with O_NONBLOCK fails until somebody has
        // the pipe open for reading, so success tells that the extraction has begun. It tries up
        // to 3000 times, 10 ms apart, which is about 30 seconds.
        std::thread holder([&] {
            int writer = -1;
            for (int attempt = 0; attempt < 3000 && writer < 0; ++attempt) {
                writer = ::open(QFile::encodeName(video).constData(), O_WRONLY | O_NONBLOCK);
                if (writer < 0)
                    QThread::msleep(10);
            }
            reading = writer >= 0;
            // The limit of 30 seconds keeps a blocking close from hanging the test: the writer
            // goes, the extraction ends and released becomes true, so the final check fails
            // instead.
            release.tryAcquire(1, 30000);
            if (writer >= 0)
                ::close(writer);
            released = true;
        });
        auto list = std::make_unique<TLMessageChatInfo>();
        NoticeInfoStruct n = Notice(311, 3, false);
        n.file_path = video;
        n.file_downloaded = 1;
        // A thumbnail left in the cache would be used as it is, and no extraction would start to
        // hold up.
        QFile::remove(TLVideoThumbnails::ThumbnailPath(311));
        list->onAddVideoInfo(false, 1, n);
        QTRY_VERIFY_WITH_TIMEOUT(reading, kSlowWaitMs);
        // Destroys the list while the extraction is still stuck in its read. The list is held by a
        // pointer so that this moment can be chosen.
        list.reset();
        // Taken before the semaphore is released, or the writer might already be gone. It is kept
        // in a variable because the thread must be joined before a check can leave the function:
        // destroying a running std::thread ends the program.
        const bool closedWhileRunning = !released;
        release.release();
        holder.join();
        QVERIFY(closedWhileRunning);
    }

    void membersInPanicGetThePanicBadge_data()
    {
        QTest::addColumn<qint64>("filter");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("reachable");
        // The filter tells the kinds of chat apart: -1 is the group, -2 the managers and a
        // positive number the other member's id. The panic flag is the same in all four rows; only
        // whether the member can be reached differs.
        QTest::newRow("group chat") << Q_INT64_C(-1) << false << true;
        QTest::newRow("managers chat") << Q_INT64_C(-2) << false << true;
        QTest::newRow("managers chat, second flag") << Q_INT64_C(-2) << true << false;
        QTest::newRow("private chat") << Q_INT64_C(100002) << false << false;
    }

    void membersInPanicGetThePanicBadge()
    {
        QFETCH(qint64, filter);
        QFETCH(bool, second);
        QFETCH(bool, reachable);
        TLMessageChatInfoFrame pane;
        pane.InitInputPane();
        pane.InitChatInfo();
        pane.SetConversationFilter(filter);
        // Jamie starts with flag 0, so the 2 found at the end can only come from the panic update.
        pane.SetMemberDirectory({{100002, ConversationMember{QStringLiteral("Jamie Chen"), 0}}});
        NoticeInfoStruct n = Notice(1, 1, false);
        n.msg = QStringLiteral("help");
        // The message is there before the update, so the test shows that existing rows are
        // refreshed and not only new ones.
        pane.ChatInfo()->onAddMsgInfo(false, 1, n);
        // The reply has to be ready before the flag update, which makes the pane ask who is in
        // panic. Its send_id is the id in the member directory, and that is how the badge finds
        // the right member.
        stand_in_.scriptReply(QStringLiteral("GetNoticeGroupPanicInfo"),
                              QStringLiteral(R"({"group_id":810001,"panic_info":[{"panic_id":5,"send_id":100002}]})"));
        pane.onUpdataMemberFlag(810001, true, second);
        QCOMPARE(pane.PanicSenders(), QList<qint64>{100002});
        QCOMPARE(pane.ChatInfo()->Row(1)->MemberFlag(), 2);
        QCOMPARE(pane.ChatInfo()->Row(1)->MemberReachable(), reachable);
        QCOMPARE(pane.ChatInfo()->Row(1)->MemberIconPath(), QStringLiteral(":/common/panic_send_red.png"));
    }
};

QTEST_MAIN(TstConversationBridge)
#include "tst_conversation_bridge.moc"
