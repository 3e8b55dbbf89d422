// The web file download manager against the stand-in's web host and a
// server of the test's own: sequence ids, https only, redirects, files
// written whole or the failure reported, the sweep of stalled downloads on
// an injected clock and the bounded restarts after a host that is not found.
#include "message_web_view/tl_web_network_access_manager.h"
#include "tl_corvane_stand_in.h"
#include "tl_file_size_limit.h"
#include "tl_log_capture.h"
#include "tl_loopback_https_server.h"
#include "tl_queue_handled.h"
#include "tl_scripted_https_server.h"
#include "tl_slow_wait.h"
#include "tl_web_view_testing.h"

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The manager is a single instance for the whole run, so what one test leaves in it reaches the
// next. Qt Test runs the slots in the order they are declared, and the ids test expects the
// numbers 1 and 2, so it has to stay the first to start a download.
class TstWebDownloads : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    // Both the web host and the scripted server of the redirect test use these certificates, so
    // trusting their authority once in initTestCase covers both.
    TestCertificates certificates_;
    QTemporaryDir folder_;
    // Begins with "https:" and has no slash at the end: the tests swap that prefix and append
    // paths that start with one.
    QString origin_;
    TLWebNetworkAccessManager *manager_ = nullptr;

    // Waits for the download's one result.
    static bool ResultOf(QSignalSpy &results, quint64 id, int timeoutMs = kSlowWaitMs)
    {
        // The spy holds the results of all downloads a test has started, in whatever order they
        // finish, so a result is picked by its id (argument 0). One that came in before this call
        // is found at once.
        const auto found = [&] {
            for (const QList<QVariant> &call : results)
                if (call.at(0).toULongLong() == id)
                    return true;
            return false;
        };
        if (!QTest::qWaitFor(found, timeoutMs))
            return false;
        // Argument 1 is the outcome. False is returned for a reported failure and also when no
        // result came in time; tests that depend on the difference count the spy's entries as
        // well.
        for (const QList<QVariant> &call : results)
            if (call.at(0).toULongLong() == id)
                return call.at(1).toBool();
        return false;
    }
    static QByteArray Content(const QString &path)
    {
        // A missing file reads as empty, which differs from both "old" and "the file", the
        // contents the tests compare with.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteOld(const QString &path)
    {
        // WriteOnly truncates, so whatever an earlier row left is gone, and the file is closed
        // when the function returns, before a download touches it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(stand_in_.isLoaded());
        QVERIFY(certificates_.isValid());
        // Extends a copy of the default configuration, keeping the authorities already there. New
        // connections take the default, so it has to be set before the first download starts.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(certificates_.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
        origin_ = web_view_testing::StartWebHost(stand_in_, certificates_);
        QVERIFY(!origin_.isEmpty());
        manager_ = TLWebNetworkAccessManager::GetInstance();
        QVERIFY(manager_->SweepTimer()->isActive());
        // Half a minute is too long to wait for in a test, so the stall test calls the timer's
        // slot itself.
        QCOMPARE(manager_->SweepTimer()->interval(), 30000);
    }

    void idsAreCountedAndOnlyHttpsIsFetched()
    {
        QSignalSpy results(manager_, &TLWebNetworkAccessManager::SigDownloadResult);
        QSignalSpy percent(manager_, &TLWebNetworkAccessManager::SigPercentage);
        const QString plain = origin_;
        const quint64 first = manager_->WebNetworkDownLoad(
            QString(plain).replace(QLatin1String("https:"), QLatin1String("http:")) + "/group/files/site-plan.pdf",
            folder_.filePath("plain.pdf"), 0, 0);
        // A refused address still uses up a number: the plain http download gets 1 and the next
        // one 2.
        QCOMPARE(first, 1ULL);
        const QString path = folder_.filePath("plan.pdf");
        const quint64 second = manager_->WebNetworkDownLoad(origin_ + "/group/files/site-plan.pdf", path, 0, 0);
        QCOMPARE(second, 2ULL);
        QVERIFY(!ResultOf(results, first));
        QVERIFY(!QFile::exists(folder_.filePath("plain.pdf")));
        QVERIFY(ResultOf(results, second));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-1.4"));
        QVERIFY(!percent.isEmpty());
        QCOMPARE(percent.last().at(0).toULongLong(), second);
        QCOMPARE(percent.last().at(1).toInt(), 100);
        // The result may be signalled before the download leaves the manager's list, hence the
        // wait.
        QTRY_VERIFY_WITH_TIMEOUT(manager_->Downloads().isEmpty(), kSlowWaitMs);

        // A scheme in capitals is https too; a given id is kept.
        const quint64 given = manager_->WebNetworkDownLoad(
            QString(origin_).replace(QLatin1String("https:"), QLatin1String("HTTPS:")) + "/group/files/site-plan.pdf",
            folder_.filePath("again.pdf"), 0, 7);
        // A third and fourth argument of 0 and 7 keep 7 as the id, where a fourth argument of 0
        // asks for a counted one.
        QCOMPARE(given, 7ULL);
        QVERIFY(ResultOf(results, 7));
    }

    void failuresAreReportedAsFalse()
    {
        QSignalSpy results(manager_, &TLWebNetworkAccessManager::SigDownloadResult);
        LogCapture log;
        const quint64 missing = manager_->WebNetworkDownLoad(origin_ + "/group/files/nothing.pdf",
                                                             folder_.filePath("nothing.pdf"), 0, 0);
        QVERIFY(!ResultOf(results, missing));
        QVERIFY(!QFile::exists(folder_.filePath("nothing.pdf")));
        const quint64 unwritable = manager_->WebNetworkDownLoad(origin_ + "/group/files/site-plan.pdf",
                                                                folder_.filePath("no/such/folder/plan.pdf"), 0, 0);
        QVERIFY(!ResultOf(results, unwritable));
        // One line for two failures: the file that could not be opened logs it, the missing page
        // does not.
        QVERIFY(log.lines().filter(QStringLiteral("read file error")).size() == 1);
    }

    // A redirect is followed to https only and a few times; any other reply
    // than the file's is a failure and leaves the chosen file as it was.
    void redirects_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("result");
        QTest::newRow("to https") << QByteArray("/moved") << true;
        QTest::newRow("to plain http") << QByteArray("/insecure") << false;
        QTest::newRow("in a loop") << QByteArray("/loop") << false;
        QTest::newRow("without a target") << QByteArray("/nowhere") << false;
    }
    void redirects()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, result);
        ScriptedHttpsServer server(certificates_.server(), certificates_.serverKey());
        server.script("/file", "the file");
        // The redirect has a body of its own, so saving that body in place of the target's would
        // show up in the final comparison.
        const auto redirect = [&server](const QByteArray &from, const QByteArray &to) {
            ScriptedHttpsServer::Reply reply;
            reply.status = 302;
            reply.contentType = "text/html";
            reply.body = "<html>moved</html>";
            reply.location = to;
            server.script(from, reply);
        };
        redirect("/moved", server.origin().toUtf8() + "/file");
        // Same host, port and path as the row that succeeds, so the scheme alone decides the
        // failure.
        redirect("/insecure", QString(server.origin()).replace("https:", "http:").toUtf8() + "/file");
        redirect("/loop", "/loop");
        redirect("/nowhere", QByteArray());
        const QString target = folder_.filePath(QStringLiteral("redirected"));
        // The rows share one target name; without this the "the file" of the first row would still
        // be there in the next.
        WriteOld(target);
        QSignalSpy results(manager_, &TLWebNetworkAccessManager::SigDownloadResult);
        const quint64 id = manager_->WebNetworkDownLoad(server.origin() + QString::fromUtf8(path), target, 0, 0);
        QCOMPARE(ResultOf(results, id), result);
        QCOMPARE(Content(target), result ? QByteArray("the file") : QByteArray("old"));
    }

    // A disk that fills up during the write: a failure, and the file the
    // user chose keeps what it held.
    void aFullDiskFailsAndKeepsTheFile()
    {
        const QString target = folder_.filePath(QStringLiteral("full.pdf"));
        WriteOld(target);
        QSignalSpy results(manager_, &TLWebNetworkAccessManager::SigDownloadResult);
        LogCapture log;
        // Set after the old content is written, so the limit bears on the download and not on the
        // preparation.
        const FileSizeLimit limit(1024); // the body is past 4 KB
        const quint64 id = manager_->WebNetworkDownLoad(origin_ + "/group/files/site-plan.pdf", target, 0, 0);
        QVERIFY(!ResultOf(results, id));
        QCOMPARE(Content(target), QByteArray("old"));
        QCOMPARE(log.lines().filter(QStringLiteral("read file error")).size(), 1);
    }

    void stalledDownloadsAreCancelledBySweep()
    {
        QSignalSpy results(manager_, &TLWebNetworkAccessManager::SigDownloadResult);
        qint64 now = 1000000;
        // The clock reads the local variable by reference, so adding to it moves the manager's
        // time without waiting.
        manager_->SetClock([&now] { return now; });
        const quint64 id = manager_->WebNetworkDownLoad(origin_ + "/stand-in/no-answer", folder_.filePath("never"), 0, 0);
        QVERIFY(PostedEventsHandled());
        now += TLWebNetworkAccessManager::kStallLimitMs;
        manager_->onDownloadTimeout();
        QVERIFY(PostedEventsHandled());
        QVERIFY(results.isEmpty()); // exactly the limit is not yet past it
        // With the start at 1000000, the first sweep sees an age of exactly kStallLimitMs and lets
        // the download be; one millisecond more puts it past the limit.
        now += 1;
        manager_->onDownloadTimeout();
        QVERIFY(!ResultOf(results, id));
        QVERIFY(PostedEventsHandled());
        // Events are handled once more before counting, so a second result for the cancelled
        // download would be noticed.
        QCOMPARE(results.count(), 1);
        // The manager outlives this test while the injected clock refers to a local, so real time
        // is put back before that local goes.
        manager_->SetClock([] { return QDateTime::currentMSecsSinceEpoch(); });
    }

    void hostNotFoundRestartsABoundedNumberOfTimes()
    {
        QSignalSpy results(manager_, &TLWebNetworkAccessManager::SigDownloadResult);
        LogCapture log;
        // The .invalid domain is reserved and never resolves, so each try ends in the same error.
        const quint64 id = manager_->WebNetworkDownLoad(QStringLiteral("https://no-such-host.invalid/plan.pdf"),
                                                        folder_.filePath("lost.pdf"), 0, 0);
        QVERIFY(!ResultOf(results, id));
        // The restarts stay silent: only the final failure is signalled.
        QCOMPARE(results.count(), 1);
        // The first try logs once and so does each restart; a maximum of 2, for example, would
        // give 3 lines.
        QCOMPARE(log.lines().filter(QStringLiteral("HostNotFoundError")).size(), 1 + TLWebNetworkAccessManager::kMaximumRestarts);
    }
};

QTEST_MAIN(TstWebDownloads)
#include "tst_web_downloads.moc"
