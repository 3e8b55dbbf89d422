#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_log_capture.h"
#include "tl_loopback_https_server.h"
#include "tl_paths.h"
#include "tl_registered_secrets.h"
#include "tl_scripted_https_server.h"
#include "tl_secret_store.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
#include "tl_web_entry_transport.h"

#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

const QByteArray kReportPath = "/webentry/checklist";
// Made of characters that query encoding leaves alone, so the expected addresses can append it as
// it is.
const QString kPassword = QStringLiteral("0123456789abcdef0123456789abcdef");

// The role text inside is what theLogKeepsNoSecret looks for in the log, so the two must change
// together.
QByteArray Report()
{
    return TLWebEntryTransport::FormBody("checklist", "{\"Data\":{\"Role\":\"Classroom Teacher\"}}");
}

} // namespace

// The web-entry road of both reports: the form body and address, the
// account, the direct post against a scripted service on loopback and the
// library's own post through the real bridge and the stand-in.
class TstWebEntryTransport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Settings and scripted replies given to it would carry over into later cases; init() resets
    // it for that reason.
    CorvaneStandIn m_standIn;
    // Its authority joins the default TLS configuration in initTestCase, which is why servers
    // using its certificate are accepted.
    TestCertificates m_certificates;

    // Takes the user name and password as they are at the time of the call, so a test that changes
    // the account must do so before asking for the address.
    QString reportUrl(const ScriptedHttpsServer &server) const
    {
        return TLWebEntryTransport::SubmissionUrl(server.origin() + QString::fromLatin1(kReportPath),
                                                  QStringLiteral("checkCrisis"), QStringLiteral("harbour-valley"));
    }
    // Submits once and waits for the end; the outcome, or no value when none came.
    static QList<QVariant> SubmitAndWait(TLWebEntryTransport &transport, const QString &url, const QByteArray &body)
    {
        QSignalSpy finished(&transport, &TLWebEntryTransport::finished);
        transport.submit(url, body);
        // wait() counts only signals that arrive while it runs. The transport therefore has to
        // emit finished from the event loop; an emission inside submit() would end here as a
        // timeout and an empty list, which matches neither {true} nor {false}.
        if (!finished.wait(kSlowWaitMs))
            return {};
        return finished.takeFirst();
    }

private slots:
    void initTestCase()
    {
        // Secrets go to the owner-only file below the test's own home.
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
        // No session bus can be reached at this path, so no desktop secret service takes part. It
        // has to be set before anything first asks for a secret.
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("unix:path=/nonexistent/bus"));
        SetAppDataPath(m_home.filePath("app"));
        QDir().mkpath(GetAppDataPath());
        QVERIFY(m_standIn.isLoaded());
        QVERIFY(m_certificates.isValid());
        // The default configuration is picked up by connections made later, so the authority has
        // to be added before the first transport posts.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(m_certificates.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    void init()
    {
        m_standIn.reset();
        BllTLLogicInitStructIn init;
        init.file_path = GetAppDataPath();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        // Puts back the password that the tests of the secret store and of the log replace.
        WriteSecret(QStringLiteral("WebEntry/password"), kPassword);
    }

    void cleanup()
    {
        // The timeout is static and shared by all transports; without this, the 500 ms of
        // directPost's silent row would carry over to later cases.
        TLWebEntryTransport::SetTransferTimeout(30000);
        // Drops account entries written by a case. The second row of addressCarriesTheAccount
        // relies on it: it expects the default user name again after the first row wrote another.
        QFile::remove(GetGlobalUserIniPath());
    }

    void formBody_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("form characters") << QByteArray("a=b&c/d?e+f%g#h") << QByteArray("checklist=a%3Db%26c%2Fd%3Fe%2Bf%25g%23h");
        // Text that already looks encoded must survive one decoding: % becomes %25, so %3D travels
        // as %253D. Sent unchanged, it would be decoded to an equals sign.
        QTest::newRow("percent first") << QByteArray("%3D") << QByteArray("checklist=%253D");
        // The blank after \xa9 also ends the hex escape; a letter from a to f directly behind it
        // would be read as part of the number.
        QTest::newRow("blanks, quotes and UTF-8 as they are")
            << QByteArray("{\"T\":\"caf\xc3\xa9 au lait\"}") << QByteArray("checklist={\"T\":\"caf\xc3\xa9 au lait\"}");
    }
    void formBody()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, body);
        QCOMPARE(TLWebEntryTransport::FormBody("checklist", json), body);
    }

    // The rule behind the rows: the reply must be a JSON object whose Result, spelled exactly so,
    // converts to the integer 1.
    void confirmation_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("confirms");
        QTest::newRow("number 1") << QByteArray("{\"Result\":1}") << true;
        QTest::newRow("text 1") << QByteArray("{\"Result\":\"1\",\"Desc\":\"ok\"}") << true;
        // The conversion rounds, so 0.6 becomes 1; cutting off the fraction would give 0 and no
        // confirmation.
        QTest::newRow("rounded") << QByteArray("{\"Result\":0.6}") << true;
        QTest::newRow("true") << QByteArray("{\"Result\":true}") << true;
        QTest::newRow("0") << QByteArray("{\"Result\":0}") << false;
        QTest::newRow("text not a number") << QByteArray("{\"Result\":\"yes\"}") << false;
        QTest::newRow("missing") << QByteArray("{\"result\":1}") << false;
        QTest::newRow("an array") << QByteArray("[{\"Result\":1}]") << false;
        QTest::newRow("not json") << QByteArray("<html>ok</html>") << false;
    }
    void confirmation()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, confirms);
        QCOMPARE(TLWebEntryTransport::ConfirmsReport(reply), confirms);
    }

    // The address carries the account; its values are encoded as query
    // values, and a base with a query of its own keeps it.
    void addressCarriesTheAccount_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("workspace");
        QTest::addColumn<QString>("expected");
        // The & in the user name has to appear as %26, or it would end the value and start another
        // parameter.
        const QString account = QStringLiteral("method=checkRoster&username=entry%26co&password=") + kPassword;
        QTest::newRow("plain base") << "https://example.test/entry" << "a b"
                                    << "https://example.test/entry?" + account + "&workspace=a%20b";
        // The base already has a question mark, so the account is joined with &. In the workspace,
        // + = and # are encoded; a bare # would cut off the rest as a fragment.
        QTest::newRow("base with a query") << "https://example.test/entry?org=7" << "c+d=e#f"
                                           << "https://example.test/entry?org=7&" + account
                                                  + "&workspace=c%2Bd%3De%23f";
    }
    void addressCarriesTheAccount()
    {
        QFETCH(QString, base);
        QFETCH(QString, workspace);
        QFETCH(QString, expected);
        // Checked before user.ini gets a name, so this is the default.
        QCOMPARE(TLWebEntryTransport::UserName(), QStringLiteral("webentry"));
        // The temporary QSettings writes its change out when destroyed at the end of this
        // statement, before the address is built.
        QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).setValue("WebEntry/username", "entry&co");
        QCOMPARE(TLWebEntryTransport::SubmissionUrl(base, QStringLiteral("checkRoster"), workspace), expected);
    }

    // A password written into user.ini by hand is used, moved to the secret
    // store and gone from the file.
    void plainPasswordMovesToTheSecretStore()
    {
        // Blanks what init() stored, so the password found next can only come from user.ini.
        WriteSecret(QStringLiteral("WebEntry/password"), QString());
        QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).setValue("WebEntry/password", "fedcba9876543210fedcba9876543210");
        QCOMPARE(TLWebEntryTransport::Password(), QStringLiteral("fedcba9876543210fedcba9876543210"));
        QVERIFY(!QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).contains("WebEntry/password"));
        QCOMPARE(ReadSecret(QStringLiteral("WebEntry/password")), QStringLiteral("fedcba9876543210fedcba9876543210"));
        // The entry in user.ini is gone by now, so this second read has to be served by the secret
        // store.
        QCOMPARE(TLWebEntryTransport::Password(), QStringLiteral("fedcba9876543210fedcba9876543210"));
    }

    // The password the reports carry is known to the log by value, wherever
    // it was kept: a line that names it with no key before it (a library's
    // trace of the address it posts to) still hides it.
    void thePasswordIsHiddenFromTheLog_data()
    {
        QTest::addColumn<bool>("inUserIni");
        QTest::addColumn<QString>("password");
        // Each row has a password no other case uses, so a value made known to the log earlier
        // cannot make the row pass.
        QTest::newRow("from the secret store") << false << QStringLiteral("5adf30f9cbd9ae4f5cb4cf680cbe94e8");
        QTest::newRow("written into user.ini by hand") << true << QStringLiteral("9e9e9e9e0f0f0f0f1a1a1a1a2b2b2b2b");
    }
    void thePasswordIsHiddenFromTheLog()
    {
        QFETCH(bool, inUserIni);
        QFETCH(QString, password);
        WriteSecret(QStringLiteral("WebEntry/password"), inUserIni ? QString() : password);
        if (inUserIni)
            QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).setValue("WebEntry/password", password);
        // In the user.ini row this call is what makes the password known to the log: WriteSecret
        // was given an empty text and QSettings wrote the value directly.
        const QString url = TLWebEntryTransport::SubmissionUrl(QStringLiteral("https://example.test/entry"),
                                                               QStringLiteral("checkRoster"), QStringLiteral("w"));
        // Without the password in the address, the comparison below would hold with nothing
        // hidden.
        QVERIFY(url.contains(password));
        const QString line = QStringLiteral("posting to ") + QString(url).replace(QLatin1String("&password="), QLatin1String("/"));
        QCOMPARE(RegisteredSecretsHidden(line), QString(line).replace(password, QLatin1String("***")));
    }

    // What the service answers decides: a confirmation ends it, anything else
    // hands the same address and body to the library, whose post confirms.
    void directPost_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("Result 1") << QByteArray("{\"Result\":1}") << 200 << true << false;
        QTest::newRow("Result text 1") << QByteArray("{\"Result\":\"1\"}") << 200 << true << false;
        QTest::newRow("Result 0") << QByteArray("{\"Result\":0}") << 200 << true << true;
        // 4294967297 is 2^32 + 1: cut down to 32 bits it would be 1 and pass for a confirmation.
        QTest::newRow("Result beyond int") << QByteArray("{\"Result\":4294967297}") << 200 << true << true;
        QTest::newRow("not json") << QByteArray("<html>") << 200 << true << true;
        // The body alone would confirm; the status 500 has to overrule it.
        QTest::newRow("http error") << QByteArray("{\"Result\":1}") << 500 << true << true;
        QTest::newRow("no answer") << QByteArray() << 200 << false << true;
    }
    void directPost()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, answers);
        QFETCH(bool, handedOver);
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        ScriptedHttpsServer::Reply reply;
        reply.body = answer;
        reply.status = status;
        reply.answers = answers;
        server.script(kReportPath, reply);
        // Short only where the service is silent: a post that is answered must
        // come through however busy the machine.
        TLWebEntryTransport::SetTransferTimeout(answers ? kSlowWaitMs : 500);
        TLWebEntryTransport transport;
        const QString url = reportUrl(server);
        QCOMPARE(SubmitAndWait(transport, url, Report()), QList<QVariant>{true});

        // One request even in the failing rows: the direct post is not repeated before the
        // hand-over.
        QCOMPARE(server.requests.size(), 1);
        const ScriptedHttpsServer::Request &request = server.requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.body, Report());
        QVERIFY(request.head.toLower().contains("content-type: application/x-www-form-urlencoded"));
        const QList<QJsonObject> handed = requestsOf(m_standIn, QStringLiteral("SubmitHttpData"));
        QCOMPARE(handed.size(), handedOver ? 1 : 0);
        if (handedOver) {
            QCOMPARE(handed.first().value("url").toString(), url);
            QCOMPARE(handed.first().value("content_data").toString().toUtf8(), Report());
            QCOMPARE(handed.first().value("http_header").toString(), QStringLiteral("application/x-www-form-urlencoded"));
        }
    }

    // A service whose certificate no trusted authority signed is not
    // posted to; the library's post takes over.
    void untrustedServiceFallsBack()
    {
        // A second set with an authority of its own, which the default TLS configuration does not
        // hold. The handshake fails before any HTTP is sent, so the confirming reply scripted
        // below is never asked for.
        TestCertificates strangers;
        QVERIFY(strangers.isValid());
        ScriptedHttpsServer server(strangers.server(), strangers.serverKey());
        server.script(kReportPath, "{\"Result\":1}");
        TLWebEntryTransport transport;
        QCOMPARE(SubmitAndWait(transport, reportUrl(server), Report()), QList<QVariant>{true});
        QVERIFY(server.requests.isEmpty());
        QCOMPARE(requestsOf(m_standIn, QStringLiteral("SubmitHttpData")).size(), 1);
    }

    // How the library's post ends after the direct post failed.
    void libraryPost_data()
    {
        QTest::addColumn<QJsonObject>("setting");
        QTest::addColumn<QJsonValue>("handOverReply"); // the reply's text
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << QJsonObject() << QJsonValue() << Report() << true;
        QTest::newRow("status 0") << QJsonObject{{"status", 0}} << QJsonValue() << Report() << false;
        QTest::newRow("service answers Result 0")
            << QJsonObject() << QJsonValue() << QByteArray("checklist=not a report") << false;
        // With http_id 0 there is no post whose status could follow, yet finished must still come,
        // with false.
        QTest::newRow("refused") << QJsonObject() << QJsonValue("{\"http_id\":0}") << Report() << false;
    }
    void libraryPost()
    {
        QFETCH(QJsonObject, setting);
        QFETCH(QJsonValue, handOverReply);
        QFETCH(QByteArray, body);
        QFETCH(bool, confirmed);
        setting.insert("op", "submit_http_data.set");
        m_standIn.control(setting);
        if (!handOverReply.isNull())
            m_standIn.scriptReply(QStringLiteral("SubmitHttpData"), handOverReply);
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        // Result 0 from the direct post sends each row on to the library.
        server.script(kReportPath, "{\"Result\":0}");
        TLWebEntryTransport transport;
        QCOMPARE(SubmitAndWait(transport, reportUrl(server), body), QList<QVariant>{confirmed});
        QCOMPARE(requestsOf(m_standIn, QStringLiteral("SubmitHttpData")).size(), 1);
    }

    // Only https: an http address is asked by neither road.
    void plainHttpIsNeverPosted()
    {
        LoopbackHttpServer plain;
        TLWebEntryTransport transport;
        const QString url = TLWebEntryTransport::SubmissionUrl(
            QStringLiteral("http://127.0.0.1:%1/webentry/checklist").arg(plain.serverPort()),
            QStringLiteral("checkCrisis"), QStringLiteral("harbour-valley"));
        // The list holding false proves that finished was emitted; a submission that ended
        // silently would give an empty list.
        QCOMPARE(SubmitAndWait(transport, url, Report()), QList<QVariant>{false});
        QVERIFY(requestsOf(m_standIn, QStringLiteral("SubmitHttpData")).isEmpty());
        QVERIFY(plain.receivedHeads.isEmpty());
    }

    // Each transport hears only its own hand-over's status.
    void foreignStatusIsIgnored()
    {
        // The library takes the post and tells nothing until the test does.
        m_standIn.control(QJsonObject{{"op", "submit_http_data.set"}, {"silent", true}});
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        server.script(kReportPath, "{\"Result\":0}");
        TLWebEntryTransport transport;
        // Never submits anything, so neither of the two statuses injected below may make it
        // finish.
        TLWebEntryTransport other;
        QSignalSpy finished(&transport, &TLWebEntryTransport::finished);
        QSignalSpy otherFinished(&other, &TLWebEntryTransport::finished);
        transport.submit(reportUrl(server), Report());
        QVERIFY(QTest::qWaitFor([&] { return !requestsOf(m_standIn, QStringLiteral("SubmitHttpData")).isEmpty(); }, kSlowWaitMs));
        // The answer inside is a confirmation, so the foreign http_id is the only ground for
        // ignoring it. response_data is JSON text within JSON, hence the doubled escaping.
        m_standIn.inject(13, {"{\"http_id\":99,\"status\":1,\"response_data\":\"{\\\"Result\\\":1}\"}"});
        // The empty spy checked next means something only once the injected status has been
        // delivered.
        QVERIFY(HandOver(m_standIn));
        QVERIFY(finished.isEmpty());
        // Its own status: after a reset the stand-in numbers the posts from 7000000001.
        m_standIn.inject(13, {"{\"http_id\":7000000001,\"status\":1,\"response_data\":\"{\\\"Result\\\":1}\"}"});
        // The transport's own id, 7000000001, is larger than 32 bits can hold, so this also fails
        // if the id is narrowed on the way.
        QVERIFY(finished.wait(kSlowWaitMs));
        QCOMPARE(finished.first(), QList<QVariant>{true});
        QVERIFY(HandOver(m_standIn));
        QVERIFY(otherFinished.isEmpty());
    }

    // A new submission drops what the earlier one had pending.
    void aNewSubmissionSupersedesTheLast()
    {
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        ScriptedHttpsServer::Reply slow;
        slow.body = "{\"Result\":1}";
        // Keeps the first request unanswered long enough for the second submission to overtake it.
        slow.delayMs = 300;
        server.script(kReportPath, slow);
        TLWebEntryTransport transport;
        QSignalSpy finished(&transport, &TLWebEntryTransport::finished);
        transport.submit(reportUrl(server), Report());
        // The first request must have reached the server before it is superseded; otherwise it
        // might never be sent, and the count of two replies below would not be reached.
        QVERIFY(QTest::qWaitFor([&] { return server.requests.size() == 1; }, kSlowWaitMs));
        transport.submit(reportUrl(server), Report());
        QVERIFY(finished.wait(kSlowWaitMs));
        // The dropped request's reply came first, if at all; what the
        // transport did with it has run.
        QVERIFY(QTest::qWaitFor([&] { return server.replied == 2; }, kSlowWaitMs));
        QVERIFY(RunPostedEvents());
        QCOMPARE(finished.size(), 1);
        // Dropping the first request must not count as a failed direct post, which would hand its
        // report to the library.
        QVERIFY(requestsOf(m_standIn, QStringLiteral("SubmitHttpData")).isEmpty());
    }

    // Neither the password nor the report reaches the log; the address
    // shows without its query.
    void theLogKeepsNoSecret()
    {
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        // Result 0 makes the submission take both roads, so the log lines of the direct post and
        // of the hand-over are both captured.
        server.script(kReportPath, "{\"Result\":0}");
        LogCapture log;
        TLWebEntryTransport transport;
        QCOMPARE(SubmitAndWait(transport, reportUrl(server), Report()), QList<QVariant>{true});
        const QString all = log.lines().join(QLatin1Char('\n'));
        // Shows that the capture did record the post; with an empty log, the checks for absent
        // text below would pass without proving anything.
        QVERIFY(all.contains(server.origin() + QString::fromLatin1(kReportPath)));
        QVERIFY(!all.contains(kPassword));
        QVERIFY(!all.contains(QStringLiteral("Classroom Teacher")));
        // method= opens the query in these addresses, so its absence shows that the query was cut
        // off from the start.
        QVERIFY(!all.contains(QStringLiteral("method=")));
    }
};

// Supplies the application object whose event loop the signal spies wait in. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstWebEntryTransport)
#include "tst_web_entry_transport.moc"
