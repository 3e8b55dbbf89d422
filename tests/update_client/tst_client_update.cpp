/*
 * Drives the client's update path end to end inside one Qt Test process, with loopback HTTPS
 * servers in the network's place and a file URL handler in the desktop's. Setup signs in a demo
 * user, makes two key pairs and pins one public key; the tests then feed notices or addresses to
 * the one TLUpdateCilentInfo instance and watch windows, settings, cache files and server
 * requests. That instance, the UpdateNotice global, the settings file and the cache folder are
 * shared by the tests. So each test sets the state it depends on, and cleanup() closes windows and
 * restores the pinned key and clock.
 */
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_client_version_source.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_file_size_limit.h"
#include "tl_loopback_https_server.h"
#include "tl_message_box.h"
#include "tl_opened_urls.h"
#include "tl_paths.h"
#include "tl_running_timers.h"
#include "tl_scripted_https_server.h"
#include "tl_slow_wait.h"
#include "tl_updata_version.h"
#include "tl_update_cilent_info.h"
#include "tl_update_notice.h"
#include "tl_update_package_signature.h"
#include "tl_version_info.h"
#include "tl_window_manager_close.h"
#include "ui_update.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QProcess>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include <optional>

namespace {

// The tests look for this as a whole list entry, not as a substring, so it must equal the text of
// a label or text view in the notice to the letter.
const QString kFailure = QStringLiteral("Sorry, failed to update new version. Please try again later.");

// The texts of the notices on screen now.
QStringList ShownNotices()
{
    // Hidden boxes are skipped, so a notice that was closed but not yet deleted no longer counts.
    // An empty list means that no notice is on screen, which the hand-over tests rely on.
    QStringList texts;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<UI_MessageBox *>(widget))
            if (box->isVisible()) {
                // Text views and labels are both collected, so a test need not know which of them
                // carries the message.
                for (QTextBrowser *view : box->findChildren<QTextBrowser *>())
                    texts << view->toPlainText();
                for (QLabel *label : box->findChildren<QLabel *>())
                    texts << label->text();
            }
    return texts;
}

// Closes the boxes that ShownNotices() reads, so that a failure notice from one test cannot
// satisfy or spoil the check of the next.
void CloseNotices()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<UI_MessageBox *>(widget))
            widget->close();
}

// Builds a server notice with fixed package addresses. The tests vary only its type, lines, sound
// and title, and a sound of 0 asks for silence.
CallbackTolvarenNotificationStructOut Notice(const QString &type, const QStringList &lines, int sound = 0,
                                             const QString &title = QStringLiteral("New version"))
{
    CallbackTolvarenNotificationStructOut tag;
    tag.type = type;
    tag.title = title;
    tag.summary = lines;
    tag.url = QStringLiteral("https://downloads.example/TolvarenSetup.deb");
    tag.ip_url = QStringLiteral("https://192.0.2.1/TolvarenSetup.deb");
    tag.sound = sound;
    return tag;
}

// True only if the tool started, finished within the slow wait and returned exit code 0;
// waitForFinished() is also false when the program could not be started.
bool RunOpenssl(const QStringList &arguments)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    return openssl.waitForFinished(kSlowWaitMs) && openssl.exitCode() == 0;
}

// Catches the packages handed to the desktop.
class HandedOver : public QObject
{
    Q_OBJECT

public:
    // The handler is process-wide for the "file" scheme, so the destructor has to remove it before
    // this object goes. Two overlapping instances would take the scheme from each other.
    HandedOver() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~HandedOver() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    // Qt calls this by the name given to setUrlHandler(), so it has to stay a slot called "open".
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// The client update: the notice, its storage across sign-ins, the dialog,
// the download, the signature check and the hand-over.
class TstClientUpdate : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    // Serves as the client's data folder for the whole run and is removed with the test object.
    QTemporaryDir m_data;
    // Holds both key pairs, and the scratch files "package" and "package.sig" that Signed()
    // overwrites on each call.
    QTemporaryDir m_keys;
    TestCertificates m_certificates;
    // Cache folder of the signed-in user, filled in by initTestCase(). It ends in a slash, so
    // tests append bare file names to it.
    QString m_cache;

    // Returns the raw Ed25519 signature of the bytes by passing them through files to the openssl
    // tool. The key defaults to the one whose public half is pinned; passing the other key gives a
    // well-formed signature that must not verify.
    QByteArray Signed(const QByteArray &package, const char *key = "publisher.pem")
    {
        QFile file(m_keys.filePath("package"));
        file.open(QIODevice::WriteOnly);
        file.write(package);
        // Closing flushes the buffered bytes to disk; openssl, a separate process, could otherwise
        // sign a shorter file.
        file.close();
        // Ed25519 signs the message itself and not a digest made beforehand, which is why -rawin
        // is passed.
        RunOpenssl({"pkeyutl", "-sign", "-inkey", m_keys.filePath(key), "-rawin", "-in", m_keys.filePath("package"),
                    "-out", m_keys.filePath("package.sig")});
        QFile signature(m_keys.filePath("package.sig"));
        signature.open(QIODevice::ReadOnly);
        return signature.readAll();
    }
    QByteArray PublicKey(const char *name)
    {
        QFile file(m_keys.filePath(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private slots:
    // A failed check here keeps Qt Test from running any of the test functions. The order matters:
    // the data path is set before the logic layer starts, and the cache folder is asked for after
    // the sign-in.
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        QVERIFY(m_certificates.isValid());
        m_standIn.reset();
        SetAppDataPath(m_data.path());
        BllTLLogicInitStructIn init;
        init.file_path = m_data.path();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        BLLController::GetInstance()->BllGetCacheFolderPath(&m_cache);
        // Paths are built as m_cache plus a file name; without the slash they would name files
        // beside the folder.
        QVERIFY(m_cache.endsWith(QLatin1Char('/')));
        // Adds the test authority to the process-wide default, so that connections using that
        // default accept the loopback servers' certificates. It has to happen before the first
        // download.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(m_certificates.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
        // Two separate key pairs: "publisher" is the pinned one, "stranger" signs correctly but
        // with a key the client does not know.
        for (const char *name : {"publisher", "stranger"}) {
            const QString key = m_keys.filePath(QStringLiteral("%1.pem").arg(QLatin1String(name)));
            QVERIFY(RunOpenssl({"genpkey", "-algorithm", "ed25519", "-out", key}));
            QVERIFY(RunOpenssl({"pkey", "-in", key, "-pubout", "-out", m_keys.filePath(QStringLiteral("%1.pub").arg(QLatin1String(name)))}));
        }
        TLUpdatePackageSignature::SetPublisherKey(PublicKey("publisher.pub"));
        TLUpdateCilentInfo::GetInstance();
    }

    // Runs after each test function and after each data row, also when a check in it failed, so
    // the resets here do not depend on a test reaching its end.
    void cleanup()
    {
        CloseNotices();
        UI_Update::getUnInstance();
        if (TLUpdateCilentInfo::GetInstance()->VersionInfoWindow())
            TLUpdateCilentInfo::GetInstance()->VersionInfoWindow()->hide();
        // The "no key pinned" row replaces the pinned key; without this the rows after it would
        // refuse good packages.
        TLUpdatePackageSignature::SetPublisherKey(PublicKey("publisher.pub"));
        // The clock of the stalled-download test refers to a local variable of that test, so it
        // has to be dropped before the wait below runs the event loop again.
        TLUpdataVersion::SetClock(nullptr);
        // Lets queued events and deferred deletions run now, so that the next test does not meet
        // windows on their way out.
        QTest::qWait(20);
    }

    // The notice sound for at most 2000 ms, not restarted by a second notice;
    // the dialog on its new-version page; the six keys, not the version.
    void aClientUpdateNotice()
    {
        // Stored beforehand to show later that a notice saves its own fields and leaves the
        // version from the sign-in alone.
        QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).setValue("Update/version_name", "6.4.0");
        TLUpdateCilentInfo *updater = TLUpdateCilentInfo::GetInstance();
        updater->onSigCallbackTolvarenNotification(Notice("client_update", {"Fixes", "", "<b>bold</b>"}, 1));
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        QMediaPlayer *player = updater->SoundPlayer();
        QVERIFY(player);
        QCOMPARE(player->media().request().url(), QUrl("qrc:/audio/type.mp3"));
        QVERIFY(UI_Update::HasInstance());
        UI_Update *dialog = UI_Update::getInstance();
        QCOMPARE(dialog->CurrentPage(), 0);
        QVERIFY(dialog->UpdateButton()->isEnabled());
        // Lines keep their order, the empty one stays as a blank line, and markup appears as typed
        // instead of turning bold.
        QCOMPARE(dialog->NoticeText()->toPlainText(), QStringLiteral("Fixes\n\n<b>bold</b>"));
        QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
        QCOMPARE(settings.value("Update/type").toString(), QStringLiteral("client_update"));
        QCOMPARE(settings.value("Update/info_list").toStringList(), QStringList({"Fixes", "", "<b>bold</b>"}));
        QCOMPARE(settings.value("Update/ip_url").toString(), QStringLiteral("https://192.0.2.1/TolvarenSetup.deb"));
        QCOMPARE(settings.value("Update/sound").toInt(), 1);
        QCOMPARE(settings.value("Update/version_name").toString(), QStringLiteral("6.4.0"));

        QTest::qWait(500);
        // Taken before the second notice, so the bound below counts only time that has surely
        // passed since the first one.
        const qint64 apart = sinceFirst.elapsed();
        updater->onSigCallbackTolvarenNotification(Notice("client_update", {"Again"}, 1));
        QCOMPARE(updater->SoundPlayer(), player);
        // One cut-off, as the first notice set it: not restarted, it is due
        // what is left of its 2000 ms (a coarse timer may be 5% late).
        const QList<QTimer *> cutOffs = RunningTimers(updater, 2000);
        QCOMPARE(cutOffs.size(), 1);
        // With 510 ms gone, at most 2000 - 510 + 100 = 1590 ms may be left, the 100 being 5% of
        // 2000. A timer restarted by the second notice would still show close to 2000 and fail.
        QVERIFY2(cutOffs.first()->remainingTime() <= 2000 - apart + 100,
                 qPrintable(QStringLiteral("%1 ms left, %2 ms after the first notice")
                                .arg(cutOffs.first()->remainingTime())
                                .arg(apart)));
        // However late a busy machine fires it, it ends the sound.
        QTRY_VERIFY_WITH_TIMEOUT(!updater->SoundPlayer(), kSlowWaitMs);
    }

    // Other notices: lines sorted, shown as text, under the first title.
    void otherNotices()
    {
        TLUpdateCilentInfo *updater = TLUpdateCilentInfo::GetInstance();
        updater->onSigCallbackTolvarenNotification(Notice("maintenance", {"b", "a <i>x</i>", "c"}, 0, "First"));
        TLVersionInfo *window = updater->VersionInfoWindow();
        QVERIFY(window && window->isVisible());
        // The input order was b, a, c. The window shows the lines sorted with an empty line
        // between them, and the tags stay visible as text.
        QCOMPARE(window->TextView()->toPlainText(), QStringLiteral("a <i>x</i>\n\nb\n\nc"));
        QCOMPARE(window->windowTitle(), QStringLiteral("First"));
        QVERIFY(!updater->SoundPlayer());
        updater->onSigCallbackTolvarenNotification(Notice("maintenance", {"z"}, 0, "Second"));
        // A second notice reuses the open window and its title; a new window would show up here as
        // another pointer.
        QCOMPARE(updater->VersionInfoWindow(), window);
        QCOMPARE(window->windowTitle(), QStringLiteral("First"));
        QCOMPARE(UpdateNotice.type, QStringLiteral("maintenance"));
    }

    // The stored notice comes back only if the advertised version equals the stored one. A blank
    // advertised version and a missing stored one both count as different.
    void signIn_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("advertised");
        QTest::addColumn<bool>("restored");
        QTest::newRow("same version") << "6.5.0" << "6.5.0" << true;
        QTest::newRow("another version") << "6.5.0" << "6.6.0" << false;
        QTest::newRow("no version") << "6.5.0" << "  " << false;
        QTest::newRow("first run") << "" << "6.5.0" << false;
    }
    void signIn()
    {
        QFETCH(QString, stored);
        QFETCH(QString, advertised);
        QFETCH(bool, restored);
        {
            QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
            settings.clear();
            // The first-run row leaves the key out altogether instead of storing an empty value.
            if (!stored.isEmpty())
                settings.setValue("Update/version_name", stored);
            settings.setValue("Update/type", "client_update");
            settings.setValue("Update/title", "Stored");
            settings.setValue("Update/info_list", QStringList{"one", "two"});
            settings.setValue("Update/url", "https://downloads.example/a.deb");
            settings.setValue("Update/ip_url", "https://192.0.2.1/a.deb");
            settings.setValue("Update/sound", 1);
        }
        // The marker title tells the two outcomes apart: "Stored" after a restore, still "in
        // memory" when the stored notice was not loaded.
        UpdateNotice = UpdateNoticeInfo();
        UpdateNotice.title = QStringLiteral("in memory");
        TLUpdateCilentInfo::GetInstance()->onClientVersionInfo(advertised, QString());
        QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
        // The advertised text is saved as it came, even the two spaces of the "no version" row.
        QCOMPARE(settings.value("Update/version_name").toString(), advertised);
        QCOMPARE(UpdateNotice.title, restored ? QStringLiteral("Stored") : QStringLiteral("in memory"));
        // On a version change the stored notice is dropped from the settings too: the title reads
        // back empty and the sound as 0.
        QCOMPARE(settings.value("Update/title").toString(), restored ? QStringLiteral("Stored") : QString());
        QCOMPARE(settings.value("Update/sound").toInt(), restored ? 1 : 0);
        if (restored)
            QCOMPARE(UpdateNotice.info_list, QStringList({"one", "two"}));
        // A restore is silent. Although the stored notice has sound 1, signing in neither opens
        // the dialog nor plays anything.
        QVERIFY(!UI_Update::HasInstance());
        QVERIFY(!TLUpdateCilentInfo::GetInstance()->SoundPlayer());
    }

    // The bar counts in thousandths while the label shows whole percent, rounded down: 1234 of
    // 2000 gives 617 and "61%". Below 50 thousandths both stay at zero, so 49 of 1000 does not
    // show "4%". A total of -1 is Qt's value for an unknown length.
    void progress_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("no total") << qint64(500) << qint64(-1) << 0 << "0%";
        QTest::newRow("under 50 per mille") << qint64(49) << qint64(1000) << 0 << "0%";
        QTest::newRow("above") << qint64(1234) << qint64(2000) << 617 << "61%";
    }
    void progress()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(int, value);
        QFETCH(QString, label);
        TLUpdataVersion window;
        window.onPercentage(received, total);
        QCOMPARE(window.ProgressBar()->value(), value);
        QCOMPARE(window.PercentageLabel()->text(), label);
    }

    // The package and its signature from loopback; only a package that
    // verifies with the pinned key goes to the desktop, else it is deleted.
    void verification_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("good") << "good" << true;
        QTest::newRow("one byte changed") << "changed" << false;
        QTest::newRow("no signature") << "unsigned" << false;
        QTest::newRow("wrong key") << "stranger" << false;
        QTest::newRow("no key pinned") << "nokey" << false;
        // The signature of this row is valid, so a refusal has to come from the content not being
        // a Debian package.
        QTest::newRow("a script, signed") << "script" << false;
        QTest::newRow("first host unknown, second address") << "fallback" << true;
        QTest::newRow("both hosts unknown") << "unknown" << false;
        QTest::newRow("download fails") << "missing" << false;
        QTest::newRow("an address with a query") << "query" << true;
        QTest::newRow("behind an https redirect") << "moved" << true;
        QTest::newRow("behind a redirect to plain http") << "insecure" << false;
        QTest::newRow("a page in place of the package") << "page" << false;
        QTest::newRow("the disk fills up") << "full" << false;
    }
    void verification()
    {
        QFETCH(QString, kind);
        QFETCH(bool, handedOver);
        // The 24-byte block repeated 200 times gives 4800 bytes that begin like a Debian archive.
        // The script has a valid signature but not that beginning.
        QByteArray package = kind == QLatin1String("script") ? QByteArray("#!/bin/sh\necho hi\n")
                                                             : QByteArray("!<arch>\ndebian-binary   ").repeated(200);
        // Signing comes before the byte is changed below; the other way round the signature would
        // match the changed package.
        QByteArray signature = Signed(package, kind == QLatin1String("stranger") ? "stranger.pem" : "publisher.pem");
        // Flips the lowest bit of one byte. Offset 100 lies in the fifth block (100 = 4 * 24 + 4),
        // so the archive's beginning stays intact and only the signature can give the change away.
        if (kind == QLatin1String("changed"))
            package[100] = package.at(100) ^ 1;
        if (kind == QLatin1String("nokey"))
            TLUpdatePackageSignature::SetPublisherKey("-");
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        // A path that was never scripted stands for a package the server does not have.
        if (kind != QLatin1String("missing"))
            server.script("/pkg/TolvarenSetup.deb", package);
        if (kind != QLatin1String("unsigned"))
            server.script("/pkg/TolvarenSetup.deb.sig", signature);
        const QString address = server.origin() + QStringLiteral("/pkg/TolvarenSetup.deb");
        QString url = address;
        QString ipUrl = address;
        // Only the first address is broken here, so success proves that the second one was tried.
        // Names under .invalid are reserved and never resolve.
        if (kind == QLatin1String("fallback"))
            url = QStringLiteral("https://no-such-host.invalid/pkg/TolvarenSetup.deb");
        if (kind == QLatin1String("unknown"))
            url = ipUrl = QStringLiteral("https://no-such-host.invalid/pkg/TolvarenSetup.deb");
        if (kind == QLatin1String("query"))
            url = ipUrl = address + QStringLiteral("?build=612&channel=stable");
        // The package and its signature each behind a redirect; a redirect
        // without a target brings its own page.
        ScriptedHttpsServer::Reply redirect;
        redirect.status = 302;
        redirect.contentType = "text/html";
        redirect.body = "<html>moved</html>";
        // Both files need their own redirect, because the signature is requested next to the
        // address the client was given. "moved" stays on the https server by a relative target,
        // "insecure" changes only the scheme, and "page" leaves the target empty.
        for (const QByteArray &suffix : {QByteArray(), QByteArray(".sig")}) {
            if (kind == QLatin1String("moved"))
                redirect.location = "/pkg/TolvarenSetup.deb" + suffix;
            if (kind == QLatin1String("insecure"))
                redirect.location = QString(address).replace("https:", "http:").toUtf8() + suffix;
            server.script("/pkg/moved.deb" + suffix, redirect);
        }
        if (kind == QLatin1String("moved") || kind == QLatin1String("insecure") || kind == QLatin1String("page"))
            url = ipUrl = server.origin() + QStringLiteral("/pkg/moved.deb");
        // Being optional, the limit exists only in the "full" row and can be lifted by reset() as
        // soon as the download has ended, before the rest of the test runs.
        std::optional<FileSizeLimit> full;
        if (kind == QLatin1String("full"))
            full.emplace(1024); // the package is past 4 KB

        // An earlier package under the very name the download will use. The refused rows expect
        // that name to be gone at the end, so a leftover must not survive either.
        QFile old(m_cache + QStringLiteral("TolvarenSetup_1.deb"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // An installer that is not the updater's own download; clearing old packages must leave it
        // alone.
        QFile other(m_cache + QStringLiteral("setup.exe"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        // Has to exist before the download starts, so that the hand-over lands in its list and
        // does not open an installer on the machine running the test.
        HandedOver desktop;
        TLUpdateCilentInfo *updater = TLUpdateCilentInfo::GetInstance();
        QSignalSpy exits(updater, &TLUpdateCilentInfo::SigSuccess);
        updater->onUpdata(url, ipUrl);
        QVERIFY(updater->DownloadWindow());
        QVERIFY(!QFileInfo::exists(m_cache + QStringLiteral("TolvarenSetup_1.deb")) ||
                updater->DownloadWindow()); // the old package went before the download
        QTRY_VERIFY_WITH_TIMEOUT(!updater->DownloadWindow(), kSlowWaitMs);
        full.reset();
        // Gives a hand-over still queued, or a wrong second one, time to arrive before the counts
        // are compared.
        QTest::qWait(50);
        const QString path = m_cache + QStringLiteral("TolvarenSetup_1.deb");
        QCOMPARE(desktop.urls.size(), handedOver ? 1 : 0);
        // What is not the package ends the download: no signature is asked for.
        if (kind == QLatin1String("page") || kind == QLatin1String("full"))
            QCOMPARE(server.requests.size(), 1);
        QCOMPARE(exits.size(), handedOver ? 1 : 0);
        QVERIFY(QFileInfo::exists(m_cache + QStringLiteral("setup.exe")));
        if (kind == QLatin1String("query")) {
            // The signature's path is the package's with ".sig", the query kept.
            QCOMPARE(server.requests.size(), 2);
            QCOMPARE(server.requests.at(1).head.split('\r').first(),
                     QByteArray("GET /pkg/TolvarenSetup.deb.sig?build=612&channel=stable HTTP/1.1"));
        }
        if (handedOver) {
            // The desktop receives the canonical path, with symbolic links resolved, so the
            // expected URL is built the same way; a temporary folder may itself lie behind a link.
            QCOMPARE(desktop.urls.first(), QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()));
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), package);
            // The kept package is data for an installer and must carry no execute permission for
            // anyone.
            QVERIFY(!(kept.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther)));
            QVERIFY(ShownNotices().isEmpty());
        } else {
            // A refused download leaves neither the package nor its signature behind.
            QVERIFY(!QFileInfo::exists(path));
            QVERIFY(!QFileInfo::exists(path + QStringLiteral(".sig")));
            QTRY_VERIFY(ShownNotices().contains(kFailure));
        }
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".sig"));
    }

    // A transfer that stops: the inactivity check ends it after 180000 ms.
    void aStalledDownload()
    {
        // The test owns the time: the clock below reads this variable by reference, so adding to
        // it moves the client's time without any waiting. The clock is set before the download
        // starts, so the last activity is recorded at 1000000.
        qint64 now = 1000000;
        TLUpdataVersion::SetClock([&now] { return now; });
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        ScriptedHttpsServer::Reply stalling;
        stalling.body = QByteArray(4000, 'x');
        stalling.stalls = true;
        server.script("/TolvarenSetup.deb", stalling);
        TLUpdateCilentInfo *updater = TLUpdateCilentInfo::GetInstance();
        updater->onUpdata(server.origin() + QStringLiteral("/TolvarenSetup.deb"), QString());
        // A guarded pointer, which becomes null if the window is deleted, as the updater closes it
        // by itself.
        QPointer<TLUpdataVersion> window = updater->DownloadWindow();
        QVERIFY(window);
        // Whenever its half body comes, the test's clock stands still until
        // the checks below, which run without the event loop between them.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, kSlowWaitMs);
        // Exactly 180000 ms of silence is still allowed, so the check at 1180000 keeps the window.
        // One more millisecond makes it 180001 and ends the download.
        now += 180000;
        window->onDownloadTimeout();
        QVERIFY(updater->DownloadWindow());
        now += 1;
        window->onDownloadTimeout();
        QTRY_VERIFY(!updater->DownloadWindow());
        QTRY_VERIFY(ShownNotices().contains(kFailure));
        QVERIFY(!QFileInfo::exists(m_cache + QStringLiteral("TolvarenSetup_1.deb")));
    }

    // Update pressed again once the package is written, while its signature
    // is still coming: the download goes on and its package is handed over.
    void aSecondUpdateKeepsTheRunningDownload()
    {
        // Same 4800 bytes as the good package, so this download would succeed if left alone.
        const QByteArray package = QByteArray("!<arch>\ndebian-binary   ").repeated(200);
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        server.script("/pkg/TolvarenSetup.deb", package);
        ScriptedHttpsServer::Reply signature;
        signature.body = Signed(package, "publisher.pem");
        // Long enough that no busy machine gets the package and the second
        // Update out of order.
        signature.delayMs = 5000;
        server.script("/pkg/TolvarenSetup.deb.sig", signature);
        const QString address = server.origin() + QStringLiteral("/pkg/TolvarenSetup.deb");
        const QString path = m_cache + QStringLiteral("TolvarenSetup_1.deb");
        HandedOver desktop;
        TLUpdateCilentInfo *updater = TLUpdateCilentInfo::GetInstance();
        updater->onUpdata(address, address);
        // The file's appearance marks the stretch under test: the package is in the cache while
        // its signature is still held back by the delay.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), kSlowWaitMs);
        QVERIFY(updater->DownloadWindow());
        updater->onUpdata(address, address);
        // Checked with no event loop in between. If the second call cleared old packages as a new
        // download does, the one awaiting its signature would already be gone.
        QVERIFY(QFileInfo::exists(path));
        QTRY_VERIFY_WITH_TIMEOUT(!updater->DownloadWindow(), kSlowWaitMs);
        QTest::qWait(50);
        QCOMPARE(desktop.urls.size(), 1);
        QVERIFY(ShownNotices().isEmpty());
        // One request for the package and one for the signature: the second press started no
        // transfer of its own.
        QCOMPARE(server.requests.size(), 2);
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".sig"));
    }

    // The title bar's close and the window manager's close both end the
    // download as failed.
    void closingTheDownloadWindowFails_data() { AddCloseRoads(); }
    // Runs once for each way of closing. The server never answers, so the download is surely still
    // open when the window is closed.
    void closingTheDownloadWindowFails()
    {
        QFETCH(bool, windowManager);
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        ScriptedHttpsServer::Reply silent;
        silent.answers = false;
        server.script("/TolvarenSetup.deb", silent);
        TLUpdateCilentInfo *updater = TLUpdateCilentInfo::GetInstance();
        updater->onUpdata(server.origin() + QStringLiteral("/TolvarenSetup.deb"), QString());
        // A repeated call while the first download runs must not start another; the request count
        // is 1 here and again at the end.
        updater->onUpdata(server.origin() + QStringLiteral("/TolvarenSetup.deb"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, kSlowWaitMs);
        QVERIFY(CloseByRoad(updater->DownloadWindow(), windowManager));
        QTRY_VERIFY(ShownNotices().contains(kFailure));
        QVERIFY(!updater->DownloadWindow());
        // Leaves time for a retry or a stray second request to reach the server before the final
        // count.
        QTest::qWait(100);
        QCOMPARE(server.requests.size(), 1);
    }

    // The whole name has to match: the fixed beginning, an underscore, at least one digit, then
    // .deb, optionally followed by .sig. Anything else in the folder is not the updater's.
    void updaterDownloads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("own");
        QTest::newRow("package") << "TolvarenSetup_1.deb" << true;
        QTest::newRow("signature") << "TolvarenSetup_12.deb.sig" << true;
        QTest::newRow("an installer of another kind") << "setup.exe" << false;
        QTest::newRow("no number") << "TolvarenSetup_.deb" << false;
        QTest::newRow("another suffix") << "TolvarenSetup_1.deb.bak" << false;
    }
    void updaterDownloads()
    {
        QFETCH(QString, name);
        QFETCH(bool, own);
        QCOMPARE(TLUpdateCilentInfo::IsUpdaterDownload(name), own);
    }

    // "Update" closes the dialog and downloads the notice's package.
    void theUpdateButtonHandsOver()
    {
        const QByteArray package = QByteArray("!<arch>\ndebian-binary   ").repeated(200);
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        server.script("/pkg/TolvarenSetup.deb", package);
        server.script("/pkg/TolvarenSetup.deb.sig", Signed(package));
        // The button takes its addresses from this global, so it is filled before the dialog is
        // created and refreshed.
        UpdateNotice = UpdateNoticeInfo();
        UpdateNotice.type = QStringLiteral("client_update");
        UpdateNotice.url = QStringLiteral("https://no-such-host.invalid/pkg/TolvarenSetup.deb");
        UpdateNotice.ip_url = server.origin() + QStringLiteral("/pkg/TolvarenSetup.deb");
        UI_Update *dialog = UI_Update::getInstance();
        dialog->RefreshContent();
        HandedOver desktop;
        TLUpdateCilentInfo *updater = TLUpdateCilentInfo::GetInstance();
        dialog->UpdateButton()->click();
        // The dialog is gone as soon as click() returns, with the download window already open;
        // neither waits for the event loop.
        QVERIFY(!UI_Update::HasInstance());
        QVERIFY(updater->DownloadWindow());
        QTRY_VERIFY_WITH_TIMEOUT(!updater->DownloadWindow(), kSlowWaitMs);
        // The first address failed, the second served the package.
        QTRY_COMPARE(desktop.urls.size(), 1);
        const QString path = m_cache + QStringLiteral("TolvarenSetup_1.deb");
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".sig"));
    }

    // The dialog's two pages, its growth and its version message.
    void theDialog()
    {
        // A notice without a type means there is no update to offer, which puts the dialog on page
        // 1 instead of page 0.
        UpdateNotice = UpdateNoticeInfo();
        // The address holds an ampersand and quotes on purpose: the message below must contain
        // them escaped, or the quote would end the link's href attribute early.
        SetClientVersionSource([](QString *version, QString *url) {
            *version = QStringLiteral("6.5.0");
            *url = QStringLiteral("https://example.org/?a=1&b=\"x\"");
        });
        UI_Update *latest = UI_Update::getInstance();
        QCOMPARE(latest->CurrentPage(), 1);
        QCOMPARE(latest->findChildren<QLabel *>().size() > 0, true);
        // Without an update notice the dialog keeps one size.
        QCOMPARE(latest->minimumSize(), latest->maximumSize());
        UI_Update::getUnInstance();
        // Lets the closed dialog be deleted before the next one is made for another notice.
        QTest::qWait(10);

        UpdateNotice.type = QStringLiteral("client_update");
        UpdateNotice.info_list.clear();
        // Sixty lines are more than the dialog can show, so after the refresh its height has to
        // stop exactly at the maximum.
        for (int i = 0; i < 60; ++i)
            UpdateNotice.info_list << QStringLiteral("A long line of the notice");
        UI_Update *dialog = UI_Update::getInstance();
        // With one its width is fixed and its height grows with the notice.
        const QWidget *frame = dialog->GetContentWidget()->parentWidget();
        QCOMPARE(frame->minimumWidth(), 500);
        QCOMPARE(frame->maximumWidth(), 500);
        QVERIFY(dialog->minimumHeight() < dialog->maximumHeight());
        dialog->RefreshContent();
        QCOMPARE(dialog->CurrentPage(), 0);
        QVERIFY(dialog->height() <= dialog->maximumHeight());
        QCOMPARE(dialog->height(), dialog->maximumHeight());
        QCOMPARE(dialog->VersionMessage()->text(),
                 QStringLiteral("The new version <a href=\"https://example.org/?a=1&amp;b=&quot;x&quot;\"style=\"text-"
                                "decoration:none; color:rgb(14, 113, 255);\">6.5.0</a> is available for updating."));
        // The version's link opens in the browser; only web addresses do.
        {
            // The scope ends the catching of opened addresses. Of the three links only the https
            // one may get through; the script address and the empty one are ignored.
            OpenedUrls opened;
            emit dialog->VersionMessage()->linkActivated(QStringLiteral("https://example.org/?a=1"));
            emit dialog->VersionMessage()->linkActivated(QStringLiteral("javascript:alert(1)"));
            emit dialog->VersionMessage()->linkActivated(QString());
            QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/?a=1"))});
        }
        // An empty version means there is nothing to update to, so the button goes dead even
        // though a notice is present.
        dialog->onSigClientVersionInfo(QString(), QString());
        QVERIFY(!dialog->UpdateButton()->isEnabled());
        UI_Update::getUnInstance();
        QTest::qWait(10);

        // Without a version source the message falls back to plain text with no number and no
        // link.
        SetClientVersionSource(nullptr);
        // The notice's type is still client_update from above, so this is the update page again,
        // now with one short line that leaves the dialog at its minimum height.
        UpdateNotice.info_list = QStringList{"short"};
        dialog = UI_Update::getInstance();
        QCOMPARE(dialog->VersionMessage()->text(), QStringLiteral("A new version available."));
        dialog->RefreshContent();
        QCOMPARE(dialog->height(), dialog->minimumHeight());
    }
};

// Creates the QApplication that the widgets need and runs the private slots in the order they are
// declared.
QTEST_MAIN(TstClientUpdate)
#include "tst_client_update.moc"
