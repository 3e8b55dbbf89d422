#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_file_size_limit.h"
#include "tl_log_file_zip_thread.h"
#include "tl_log_capture.h"
#include "tl_loopback_https_server.h"
#include "tl_opened_urls.h"
#include "tl_paths.h"
#include "tl_posted_events.h"
#include "tl_scripted_https_server.h"
#include "tl_slow_wait.h"
#include "tl_transfers_ended.h"
#include "tl_trust_anchors.h"
#include "tl_web_page_panel.h"
#include "tl_web_view.h"
#include "tl_web_view_testing.h"
#include "tl_window_manager_close.h"
#include "tl_zip_entries.h"
#include "ui_about.h"
#include "ui_feedback.h"
#include "ui_label.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>


using web_view_testing::Evaluate;

namespace {

// The reply carries a Msg as well, which does not appear in the status; Result and DownloadUrl are
// what the uploads compare.
const QByteArray kStoredReply = "{\"Result\":1,\"Msg\":\"ok\",\"DownloadUrl\":\"https://s.example/f.zip\"}";

void Write(const QString &path, const QByteArray &bytes)
{
    // Opening for writing replaces earlier content, and the file is flushed and closed when the
    // function returns, so a worker started afterwards reads all of it.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The window is gone, its upload with it, before the next case opens one.
bool CloseFeedback(UI_Feedback *window)
{
    // Turns null once the window is deleted, which is what the wait watches for; the plain pointer
    // could not tell. The result is false if the window outlives the wait.
    const QPointer<UI_Feedback> guarded(window);
    window->onClose();
    return QTest::qWaitFor([&guarded] { return guarded.isNull(); }, kSlowWaitMs);
}

} // namespace

// The About box, the feedback page's address, the log archive and its upload.
class TstAboutFeedback : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    // Logs, settings and archives go below this folder, which is removed together with the test
    // object.
    QTemporaryDir m_data;
    TestCertificates m_certificates;

    // The feedback page's uploads go to the server, which answers so.
    void ServeUploads(ScriptedHttpsServer &server, const QByteArray &reply, bool answers = true)
    {
        ScriptedHttpsServer::Reply scripted;
        scripted.body = reply;
        // With answers false the server takes the request but sends no reply, which leaves the end
        // of the attempt to the window's own timer.
        scripted.answers = answers;
        server.script("/feedback/attach", scripted);
        // The server's origin is known only once it runs, so the address is set per case. The page
        // address points at port 1 of the local machine, so the uploads seen here come from the
        // window and not from a submit on a page.
        m_standIn.control({{"op", "addresses.set"},
                           {"page_urls", QJsonObject{{"feedback_attach", server.origin() + "/feedback/attach"},
                                                     {"feedback_web", "https://127.0.0.1:1/feedback/web"}}}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        QVERIFY(m_certificates.isValid());
        m_standIn.reset();
        // Set before the logic starts, so that the program's paths and the library's file_path
        // name the same folder.
        SetAppDataPath(m_data.path());
        BllTLLogicInitStructIn init;
        init.file_path = m_data.path();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        // The program's authorities, as at its start (the feedback page comes
        // from the stand-in's host), and the test servers' beside them.
        TrustProgramAnchors();
        // The default is copied after TrustProgramAnchors() has run, and the test authority is
        // added to the copy. Starting from an empty configuration would drop what is already set
        // there.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(m_certificates.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    void aboutClicks()
    {
        UI_About *about = UI_About::getInstance();
        QCOMPARE(about->VersionLabel()->text(), QStringLiteral("6.4.0"));
        // Ten clicks leave the short version standing; the eleventh, below, adds the build number.
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(about->VersionLabel(), Qt::LeftButton);
        QCOMPARE(about->VersionLabel()->text(), QStringLiteral("6.4.0"));
        QTest::mouseClick(about->VersionLabel(), Qt::LeftButton);
        QCOMPARE(about->VersionLabel()->text(), QStringLiteral("6.4.0.10409"));

        // Closed by the window manager as by the title bar, the window goes:
        // the next one counts from the start.
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(about->VersionLabel(), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        WindowManagerClose(about);
        QVERIFY(RunPostedEvents());
        QVERIFY(!UI_About::HasInstance());
        // Objects given to deleteLater() go when this event is delivered, and running ordinary
        // events from a test need not deliver it. Sending it here removes the old window before
        // the next one is asked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        about = UI_About::getInstance();
        QCOMPARE(about->VersionLabel()->text(), QStringLiteral("6.4.0"));
        // Five clicks are expected to bring the build number here, where the first window took
        // eleven; together with the six made just before the close they add up to eleven.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(about->VersionLabel(), Qt::LeftButton);
        QCOMPARE(about->VersionLabel()->text(), QStringLiteral("6.4.0.10409"));
        about->onCloseDlg();
    }

    void aboutStaysOnTop()
    {
        UI_About *about = UI_About::getInstance();
        // getInstance() shows the window by itself. The wait matters because windowHandle() is
        // null until the native window exists.
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QVERIFY(about->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        about->onCloseDlg();
    }

    void aboutLinks()
    {
        OpenedUrls opened;
        UI_About *about = UI_About::getInstance();
        QVERIFY(about->FeaturesLabel()->text().contains(QStringLiteral("https://demo.tolvaren.example/features")));
        about->onFeaturesLabelLinkActivated(QStringLiteral("https://demo.tolvaren.example/features"));
        // An empty link opens nothing: four actions follow one another here, and three addresses
        // are expected.
        about->onFeaturesLabelLinkActivated(QString());
        QTest::mouseClick(about->TermsLabel(), Qt::LeftButton);
        QTest::mouseClick(about->PrivacyLabel(), Qt::LeftButton);
        QCOMPARE(opened.urls, QList<QUrl>({QUrl("https://demo.tolvaren.example/features"),
                                           QUrl("https://demo.tolvaren.example/terms"),
                                           QUrl("https://demo.tolvaren.example/privacy")}));
        about->onCloseDlg();
    }

    // The query of each mode, read back decoded; empty values are two quotation marks.
    void feedbackQuery_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("ws");
        // The expected value is two quotation mark characters, not an empty string, so a page can
        // tell an empty account from a missing one.
        QTest::newRow("login menu, nobody stored") << 1 << false << "\"\"" << "\"\"";
        QTest::newRow("main menu, group and domain") << 2 << true << "alex.moreno" << "71017001";
    }
    void feedbackQuery()
    {
        QFETCH(int, mode);
        QFETCH(bool, signedIn);
        QFETCH(QString, account);
        QFETCH(QString, ws);
        // Just the second row signs in, so the row with nobody stored has to run before it. The
        // sign-in lasts beyond this method, and uploads() expects its account in the archive's
        // name.
        if (signedIn)
            QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        const QUrl url = UI_Feedback::FeedbackPageUrl(mode);
        // The stand-in's host serves the page.
        BllGetTolvarenApiUrlStructOut addresses;
        BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
        QCOMPARE(url.toString(QUrl::RemoveQuery), addresses.api_service_main_url + "/feedback/feedback.html");
        const QUrlQuery query(url);
        // The account must be the first item. value(0) yields an empty pair for an empty list, so
        // a missing query fails the comparison instead of reading past the end.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).value(0).first, QStringLiteral("account"));
        QCOMPARE(query.queryItemValue(QStringLiteral("account"), QUrl::FullyDecoded), account);
        QCOMPARE(query.queryItemValue(QStringLiteral("ws"), QUrl::FullyDecoded), ws);
        QCOMPARE(query.queryItemValue(QStringLiteral("resource_id"), QUrl::FullyDecoded), QStringLiteral("5"));
        // The quotation marks checked above must travel percent-encoded and not bare.
        QVERIFY(!url.toString(QUrl::FullyEncoded).contains(QLatin1Char('"')));
    }

    // An account with "&" and "#" stays one value; a base with a query keeps it.
    void feedbackQueryKeepsOddAccounts()
    {
        // Unescaped, the "&" would end the account at "a" and the "#" would turn the rest, ws
        // included, into a fragment.
        const QUrl url = UI_Feedback::WithFeedbackQuery(QUrl("https://f.example/web?lang=en"), "a&b#c", "1234");
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("en"));
        QCOMPARE(query.queryItemValue(QStringLiteral("account"), QUrl::FullyDecoded), QStringLiteral("a&b#c"));
        QCOMPARE(query.queryItemValue(QStringLiteral("ws"), QUrl::FullyDecoded), QStringLiteral("1234"));
        QVERIFY(url.fragment().isEmpty());
        // The base already has its question mark for lang=en, so the new items have to join with
        // "&" and not with a second one.
        QCOMPARE(url.toString(QUrl::FullyEncoded).count(QLatin1Char('?')), 1);
    }

    void statusJson()
    {
        // The comparison is by exact text: the keys stand in alphabetical order without spaces,
        // and a quotation mark inside the address is escaped with a backslash.
        QCOMPARE(UI_Feedback::getFeedbackSendStatusJson(1, QStringLiteral("https://s.example/a\"b")),
                 QStringLiteral("{\"DownloadUrl\":\"https://s.example/a\\\"b\",\"Result\":1}"));
        QCOMPARE(UI_Feedback::getFeedbackSendStatusJson(0, QString()), QStringLiteral("{\"DownloadUrl\":\"\",\"Result\":0}"));
    }

    void multipartBody()
    {
        // Each delimiter line is two dashes and the boundary from the request's header, and the
        // last one ends in two more. The blank line closes the part's headers, and the line end
        // after ZIP belongs to the delimiter, not to the file.
        const QByteArray body = UI_Feedback::UploadBody(QStringLiteral("Tolvaren_pc_a_1.zip"), "ZIP");
        QCOMPARE(body, QByteArray("-----------------------------cH2gL6ei4Ef1KM7cH2KM7ae0ei4gL2\r\n"
                                  "Content-Disposition: form-data; name=\"file\"; filename=\"Tolvaren_pc_a_1.zip\"\r\n"
                                  "Content-Type: application/octet-stream\r\n\r\n"
                                  "ZIP\r\n"
                                  "-----------------------------cH2gL6ei4Ef1KM7cH2KM7ae0ei4gL2--\r\n"));
    }

    void archiveNames_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "alex.moreno" << "Tolvaren_pc_alex.moreno_2026-01-02-030405.zip";
        // A bare slash would name a subfolder, and a quotation mark or carriage return would end
        // the file name early in the upload's header; each becomes its percent code.
        QTest::newRow("slash, quotes, CR") << "a/\"b\"\r" << "Tolvaren_pc_a%2F%22b%22%0D_2026-01-02-030405.zip";
        // A dot is escaped at the start alone: the second dot here stays, as does the one in
        // alex.moreno.
        QTest::newRow("leading dot") << "..x" << "Tolvaren_pc_%2E.x_2026-01-02-030405.zip";
    }
    void archiveNames()
    {
        QFETCH(QString, account);
        QFETCH(QString, expected);
        // The time 3:04:05 is written as 030405, padded and without colons.
        QCOMPARE(TLLogFileZipThread::ArchiveName(account, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), expected);
    }

    // Entries in order, the settings without the proxy password, earlier
    // archives and the copies gone.
    void theArchive()
    {
        const QString logs = GetLogDirPath();
        QDir().mkpath(logs);
        // Each file gets its own content, so an entry packed under another file's name would show.
        Write(logs + "corvane.log", "library");
        Write(logs + "Tolvaren.txt", "client");
        Write(logs + "xmpp.log.bak", "xmpp");
        Write(logs + "crash.dmp", "dump");
        Write(logs + "crash.dmp.old", "old dump");
        Write(logs + "Tolvaren_pc_old.zip", "old");
        Write(GetGlobalUserIniPath(), "[ProxyServer]\nproxy_type=2\nverify_info=secret-proxy-password\nuser=u\n"
                                      "[Update]\nversion_name=6.4.0\n");
        TLLogFileZipThread worker(QStringLiteral("alex.moreno"));
        QSignalSpy done(&worker, &TLLogFileZipThread::finishZipFile);
        worker.start();
        QVERIFY(worker.wait(kSlowWaitMs));
        // The end of the thread does not by itself prove that the signal has been delivered, so
        // the check keeps running events until it is counted.
        QTRY_COMPARE(done.size(), 1);
        const QString path = done.first().first().toString();
        QVERIFY(path.startsWith(logs + "Tolvaren_pc_alex.moreno_"));
        QHash<QString, QByteArray> contents;
        // The order is part of the comparison: the library's log first and the settings last. The
        // earlier archive must not be packed into the new one.
        QCOMPARE(ZipEntryNames(path, &contents),
                 QStringList({"corvane.log", "Tolvaren.txt", "xmpp.log.bak", "crash.dmp", "crash.dmp.old", "user.ini"}));
        QCOMPARE(contents.value("Tolvaren.txt"), QByteArray("client"));
        QVERIFY(!contents.value("user.ini").contains("secret-proxy-password"));
        // proxy_type and user now stand on neighbouring lines, so the password's line is removed
        // whole and leaves no gap.
        QVERIFY(contents.value("user.ini").contains("proxy_type=2\nuser=u"));
        QVERIFY(!QFileInfo::exists(logs + "Tolvaren_pc_old.zip"));
        // The worker's copies bear the original name with a 2 added, and must be gone once the
        // archive is made.
        QVERIFY(!QFileInfo::exists(logs + "corvane.log2"));
        QVERIFY(!QFileInfo::exists(logs + "crash.dmp2"));
        // Later cases expect to find no *.zip file in this folder.
        QFile::remove(path);
    }

    // A disk that fills up while the archive is written: no archive is
    // handed over, so that the upload says the logs did not go.
    void anArchiveNotWrittenWholeIsNone()
    {
        const QString logs = GetLogDirPath();
        QDir().mkpath(logs);
        const QStringList names{"corvane.log", "dao.log", "xmpp.log"};
        for (const QString &name : names) {
            QByteArray noise(40000, Qt::Uninitialized);
            // Random bytes hardly compress, so three files of 40000 bytes need about 120000 in the
            // archive, well over the limit, while one copy stays under it. The fixed seed gives
            // the same bytes on each run; 40000 / 4 is the count of 32-bit values.
            QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
            Write(logs + name, noise);
        }
        // Runs on every way out, also when a failed check returns early, so the noise does not
        // stay for later cases.
        const auto removeLogs = qScopeGuard([&] {
            for (const QString &name : names)
                QFile::remove(logs + name);
        });
        TLLogFileZipThread worker(QStringLiteral("alex.moreno"));
        QSignalSpy done(&worker, &TLLogFileZipThread::finishZipFile);
        {
            // The limit ends with the inner block, and the worker is waited for inside it, so the
            // whole archive is attempted under the limit.
            const FileSizeLimit limit(64000); // each copy fits, the archive of all three does not
            worker.start();
            QVERIFY(worker.wait(kSlowWaitMs));
        }
        QTRY_COMPARE(done.size(), 1);
        // The signal still comes once, with an empty path standing for no archive, and no partial
        // file is left in the folder.
        QCOMPARE(done.first().first().toString(), QString());
        QCOMPARE(QDir(logs).entryList({"*.zip"}, QDir::Files), QStringList());
    }

    // However the file spells the password's section and key, the archive's
    // copy leaves out what the settings reader takes for it, and keeps the rest.
    void theArchivesSettingsLeaveOutThePasswordHoweverSpelled_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("plain") << QByteArray("[ProxyServer]\nuser=u\nverify_info=secret\n");
        QTest::newRow("a comment after the section") << QByteArray("[ProxyServer] ;\nuser=u\nverify_info=secret\n");
        QTest::newRow("no closing bracket") << QByteArray("[ProxyServer\nuser=u\nverify_info=secret\n");
        QTest::newRow("spaces in the brackets") << QByteArray("[ ProxyServer ]\nuser=u\nverify_info=secret\n");
        // The settings reader decodes percent codes in names: %53 is S and %5F is an underscore,
        // so both names match after decoding though not as raw bytes.
        QTest::newRow("escaped names") << QByteArray("[Proxy%53erver]\nuser=u\nverify%5Finfo=secret\n");
        // Keys under General belong to no group, and a backslash in a key separates groups, so
        // this line names ProxyServer/verify_info from outside its section.
        QTest::newRow("from the General section") << QByteArray("[General]\nProxyServer\\verify_info=secret\n"
                                                                 "[ProxyServer]\nuser=u\n");
        QTest::newRow("carriage returns") << QByteArray("[Update]\rx=1\r[ProxyServer]\ruser=u\rverify_info=secret\r");
        // A backslash at the line's end continues the value, so the reader joins sec and ret.
        // Removing the first line alone would leave the second half behind.
        QTest::newRow("continued on the next line") << QByteArray("[ProxyServer]\nuser=u\nverify_info=sec\\\nret\n");
    }

    void theArchivesSettingsLeaveOutThePasswordHoweverSpelled()
    {
        QFETCH(QByteArray, ini);
        const QByteArray kept = TLLogFileZipThread::SettingsWithoutProxyPassword(ini);
        // The second test is for the continued row, where the half "ret" could stay although
        // "secret" never stands in one piece.
        QVERIFY2(!kept.contains("secret") && !kept.contains("ret\n"), kept.constData());
        QTemporaryDir folder;
        const QString copy = folder.filePath("user.ini");
        Write(copy, kept);
        // QSettings reads the result back, so the verdict rests on what the reader finds and not
        // on how the text looks.
        const QSettings read(copy, QSettings::IniFormat);
        QVERIFY(!read.contains("ProxyServer/verify_info"));
        QCOMPARE(read.value("ProxyServer/user").toString(), QStringLiteral("u"));
    }

    // The upload of an attempt: the reply's status, a failure, a time-out.
    void uploads_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("status");
        QTest::newRow("stored") << kStoredReply << true << "{\"DownloadUrl\":\"https://s.example/f.zip\",\"Result\":1}";
        // Percent signs of the address reach the page as they came.
        QTest::newRow("stored with percent signs")
            << QByteArray("{\"Result\":1,\"DownloadUrl\":\"https://s.example/a%2Fb%1.zip\"}") << true
            << "{\"DownloadUrl\":\"https://s.example/a%2Fb%1.zip\",\"Result\":1}";
        QTest::newRow("not json") << QByteArray("<html>") << true << "{\"DownloadUrl\":\"\",\"Result\":0}";
        QTest::newRow("no answer within the bound") << kStoredReply << false << "{\"DownloadUrl\":\"\",\"Result\":0}";
    }
    void uploads()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, answers);
        QFETCH(QString, status);
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        ServeUploads(server, reply, answers);
        UI_Feedback *window = UI_Feedback::getInstance(2);
        // The upload must have reached the server before the timer is shortened; otherwise the
        // attempt could end with nothing sent and the count of one body below would fail. The new
        // interval makes the running timer due in 10 ms.
        if (!answers) {
            QTRY_COMPARE_WITH_TIMEOUT(server.bodiesFor("/feedback/attach").size(), 1, kSlowWaitMs);
            window->SendTimer()->setInterval(10);
        }
        QTRY_COMPARE_WITH_TIMEOUT(window->Status(), status, kSlowWaitMs);
        // The bound of the attempt is the transfer's too.
        QVERIFY(TransfersEnded(window));
        QCOMPARE(server.bodiesFor("/feedback/attach").size(), 1);
        const ScriptedHttpsServer::Request &request = server.requests.last();
        QVERIFY(request.head.contains(
            "multipart/form-data; boundary=---------------------------cH2gL6ei4Ef1KM7cH2KM7ae0ei4gL2"));
        QVERIFY(request.body.contains("filename=\"Tolvaren_pc_alex.moreno_"));
        // The archive is a temporary file of the attempt and goes whether the upload succeeded or
        // ran out of time.
        QVERIFY(!QFileInfo::exists(window->ArchivePath()));
        QVERIFY(CloseFeedback(window));
    }

    // The bound passes before the service answers; a submit starts the next
    // attempt, and the page gets that attempt's status alone: the earlier
    // upload was cut, so its reply neither ends the newer attempt nor reaches
    // the page.
    void aSubmitAfterTheBoundGetsItsOwnAttemptsStatus()
    {
        QDir().mkpath(GetLogDirPath()); // where the archive is made
        BllGetTolvarenApiUrlStructOut host;
        BLLController::GetInstance()->BllGetTolvarenApiUrl(&host);
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        ScriptedHttpsServer::Reply late;
        late.body = "{\"Result\":1,\"DownloadUrl\":\"https://s.example/late.zip\"}";
        late.delayMs = 2000;
        server.script("/feedback/attach", late);
        m_standIn.control({{"op", "addresses.set"},
                           {"page_urls", QJsonObject{{"feedback_attach", server.origin() + "/feedback/attach"},
                                                     {"feedback_web", host.api_service_main_url + "/feedback/feedback.html"}}}});
        UI_Feedback *window = UI_Feedback::getInstance(2);
        window->show();
        QTRY_COMPARE_WITH_TIMEOUT(server.bodiesFor("/feedback/attach").size(), 1, kSlowWaitMs);
        // The request has arrived and its reply is 2000 ms away, so a bound of 10 ms passes long
        // before it.
        window->SendTimer()->setInterval(10);
        QTRY_COMPARE_WITH_TIMEOUT(window->Status(), QStringLiteral("{\"DownloadUrl\":\"\",\"Result\":0}"), kSlowWaitMs);
        // The next upload is answered after the earlier one's reply was due.
        ScriptedHttpsServer::Reply stored;
        stored.body = kStoredReply;
        // The second request starts later and waits longer, 3000 ms against 2000, so a reply to an
        // upload that was not cut would come first and be noticed.
        stored.delayMs = 3000;
        server.script("/feedback/attach", stored);
        TLWebView *view = window->Page()->View();
        // The click has to wait for the page's channel, or the submit would have no way to the
        // window.
        QVERIFY(QTest::qWaitFor([view] { return Evaluate(view, "window.channelReady === true").toBool(); }, kSlowWaitMs));
        Evaluate(view, "document.getElementById('submit').click()");
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(view, "window.statuses.length").toInt(), 1, kSlowWaitMs);
        // The address tells the attempts apart: f.zip is the second reply, late.zip the first.
        QCOMPARE(Evaluate(view, "window.statuses[0].DownloadUrl").toString(), QStringLiteral("https://s.example/f.zip"));
        QCOMPARE(server.bodiesFor("/feedback/attach").size(), 2);
        // Only after the server is done with both replies does a count of one status mean that the
        // earlier one did not slip through.
        QTRY_COMPARE_WITH_TIMEOUT(server.replied, 2, kSlowWaitMs);
        QCOMPARE(Evaluate(view, "window.statuses.length").toInt(), 1);
        QVERIFY(CloseFeedback(window));
    }

    // The bound passes while the archive is still being made: the attempt
    // has handed over its failure, so the archive that comes after it is
    // neither uploaded nor kept.
    void anArchiveMadeAfterTheBoundIsNeitherUploadedNorKept()
    {
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        ServeUploads(server, kStoredReply);
        const QString logs = GetLogDirPath();
        QDir().mkpath(logs);
        // A dump large enough to keep the worker busy past a bound that passes at once.
        QByteArray noise(32 * 1024 * 1024, Qt::Uninitialized);
        // Noise does not shrink when packed, so the worker has the full 32 MiB to read and write.
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        Write(logs + "large.dmp", noise);
        noise.clear();
        UI_Feedback *window = UI_Feedback::getInstance(2);
        // Closes the window and removes the dump on every way out; left in the folder, it would go
        // into the archives of later cases and slow them down.
        const auto cleanUp = qScopeGuard([&logs, window] {
            CloseFeedback(window);
            QFile::remove(logs + "large.dmp");
        });
        // The timer is not there at once, so its appearance marks the start of the attempt; an
        // interval of 0 then lets it fire on the next pass of the event loop.
        QTRY_VERIFY(window->SendTimer());
        window->SendTimer()->setInterval(0);
        QTRY_COMPARE(window->Status(), QStringLiteral("{\"DownloadUrl\":\"\",\"Result\":0}"));
        // The checks below are for things that are absent, so they mean something only after the
        // worker has ended and its result has been delivered.
        TLLogFileZipThread::WaitForAll();
        QVERIFY(RunPostedEvents());
        // No network manager below the window means that no upload was even prepared.
        QVERIFY(window->findChildren<QNetworkAccessManager *>().isEmpty());
        QCOMPARE(QDir(logs).entryList({"*.zip"}, QDir::Files), QStringList());
        QVERIFY(server.bodiesFor("/feedback/attach").isEmpty());
    }

    // No log folder, no archive: the attempt hands over one failure and
    // uploads nothing.
    void anArchiveThatCannotBeMadeHandsOverOneFailure()
    {
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        ServeUploads(server, kStoredReply);
        QTemporaryDir noLogs;
        // The new folder is empty and no log directory is made in it, so the worker has nowhere to
        // put an archive.
        SetAppDataPath(noLogs.path());
        LogCapture log;
        UI_Feedback *window = UI_Feedback::getInstance(2);
        // The window is closed before the path goes back. The guard is declared after noLogs and
        // so runs before that folder is removed.
        const auto restore = qScopeGuard([this, window] {
            CloseFeedback(window);
            SetAppDataPath(m_data.path());
        });
        const QString failure = QStringLiteral("{\"DownloadUrl\":\"\",\"Result\":0}");
        QTRY_COMPARE_WITH_TIMEOUT(window->Status(), failure, kSlowWaitMs);
        // Comparing the whole list also proves the count, since a second failure would add a
        // second line.
        QCOMPARE(log.linesOf(QStringLiteral("UI_Feedback::onFeedbackSendStatus")),
                 QStringList{QStringLiteral("info feedback status: ") + LogCapture::asLogged(failure)});
        QVERIFY(log.matching({QStringLiteral("open file error!")}).isEmpty());
        QVERIFY(server.bodiesFor("/feedback/attach").isEmpty());
    }

    // Closed by the window manager as by the title bar, the window goes, and
    // the next one uploads the log afresh.
    void aWindowClosedByTheWindowManagerGoes()
    {
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        ServeUploads(server, kStoredReply);
        UI_Feedback *window = UI_Feedback::getInstance(2);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE_WITH_TIMEOUT(server.bodiesFor("/feedback/attach").size(), 1, kSlowWaitMs);
        WindowManagerClose(window);
        QVERIFY(RunPostedEvents());
        QVERIFY(!UI_Feedback::HasInstance());
        window = UI_Feedback::getInstance(2);
        // The server keeps counting across windows, so a total of two means that the new window
        // sent one upload of its own.
        QTRY_COMPARE_WITH_TIMEOUT(server.bodiesFor("/feedback/attach").size(), 2, kSlowWaitMs);
        QVERIFY(CloseFeedback(window));
    }
};

QTEST_MAIN(TstAboutFeedback)
#include "tst_about_feedback.moc"
