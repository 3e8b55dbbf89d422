#include "bridge/tl_bllcontroller.h"
#include "tl_academy.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_loopback_https_server.h"
#include "tl_my_safety_kivo_network.h"
#include "tl_opened_urls.h"
#include "tl_scan_safety_kivo_net.h"
#include "tl_scripted_https_server.h"
#include "tl_slow_wait.h"
#include "tl_transfers_ended.h"
#include "tl_web_api_reply.h"
#include "tl_message_box_modal.h"

#include <QApplication>
#include <QTextBrowser>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Hidden boxes are left out, since a closed box can remain a top-level widget until it is deleted.
QList<UI_MessageBoxModal *> OpenMessageBoxes()
{
    QList<UI_MessageBoxModal *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<UI_MessageBoxModal *>(widget))
            if (box->isVisible())
                boxes << box;
    return boxes;
}

} // namespace

// The one transport of the direct API requests, its transports and the
// academy client, against scripted HTTPS services on loopback.
class TstWebTransports : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    QTemporaryDir m_data;
    // Holds the authority that initTestCase() makes trusted, a server pair that passes under it,
    // and a stranger pair that does not.
    TestCertificates m_certificates;

    // Changes the address that the library reports for the API. A server has its own port, so this
    // must follow the server's construction and precede the request; otherwise the request goes to
    // the address of an earlier case.
    void serveApiAt(const QString &base)
    {
        m_standIn.control({{"op", "addresses.set"}, {"api_urls", QJsonObject{{"api_service_main_url", base}}}});
    }
    // Asked for at the moment of use, so that the expected bodies contain the token of the current
    // session.
    static QString Token()
    {
        BllGetTolvarenApiUrlStructOut addresses;
        BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
        return addresses.online_token;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        QVERIFY(m_certificates.isValid());
        m_standIn.reset();
        BllTLLogicInitStructIn init;
        init.file_path = m_data.path();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        // The test authority is added to the existing defaults instead of replacing them, and this
        // happens before the first request, so that connections made with the default
        // configuration accept the scripted servers.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(m_certificates.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    void cleanup()
    {
        // academyLogin() counts the visible boxes, so one left over from an earlier row would be
        // taken for its own.
        for (UI_MessageBoxModal *box : OpenMessageBoxes())
            box->close();
        // The time-out is static and some cases cut it to 300 ms; left that short, it would end
        // the deliberately slow reply in repliesKeepTheirIds().
        TLWebApiTransport::SetTransferTimeout(30000);
    }

    void envelope_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decoded");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("dataKey");
        QTest::addColumn<qint64>("timestamp");
        QTest::newRow("success") << QByteArray(R"({"resultCode":1,"resultDesc":"ok","timestamp":1704067200000,"data":{"a":1}})")
                                 << true << 1 << "a" << qint64(1704067200000);
        // Data of the wrong type is dropped without spoiling the rest: the code survives and the
        // object is empty.
        QTest::newRow("data not an object") << QByteArray(R"({"resultCode":22252,"data":[1]})") << true << 22252 << ""
                                            << qint64(0);
        // 4294967297 is 2^32 + 1. Cut to 32 bits it would read as 1, the success code, so a value
        // that does not fit has to become 0.
        QTest::newRow("code too wide for int") << QByteArray(R"({"resultCode":4294967297})") << true << 0 << "" << qint64(0);
        QTest::newRow("code a fraction") << QByteArray(R"({"resultCode":1.5})") << true << 0 << "" << qint64(0);
        // 1e300 is far beyond the 64-bit maximum of about 9.2e18. The time falls back to 0 while
        // the code beside it is kept.
        QTest::newRow("time too wide for 64 bits") << QByteArray(R"({"resultCode":1,"timestamp":1e300})") << true << 1 << ""
                                                   << qint64(0);
        // In this row and the next the body is not a JSON object, the one thing that makes
        // decoding itself fail; the reply keeps its zero and empty values.
        QTest::newRow("not json") << QByteArray("<html>") << false << 0 << "" << qint64(0);
        QTest::newRow("an array") << QByteArray("[1]") << false << 0 << "" << qint64(0);
    }
    void envelope()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, decoded);
        QFETCH(int, code);
        QFETCH(QString, dataKey);
        QFETCH(qint64, timestamp);
        WebApiReply reply;
        QCOMPARE(decodeWebApiReply(body, &reply), decoded);
        QCOMPARE(reply.resultCode, code);
        // keys().value(0) is an empty string when there is no data, which matches the rows that
        // expect none.
        QCOMPARE(reply.data.keys().value(0), dataKey);
        QCOMPARE(reply.timestamp, timestamp);
    }

    // Ids from 1; replies that come back in the other order reach their own
    // requesters; a network error still reports, with result false.
    void repliesKeepTheirIds()
    {
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        // The delay makes the replies overtake each other. It stays below the 30000 ms that
        // cleanup() sets, so the slow request ends with its answer and not with a time-out.
        ScriptedHttpsServer::Reply slow;
        slow.body = "first";
        // Late enough that a busy machine answers the second first.
        slow.delayMs = 3000;
        server.script("/v1.0/roster/getStaffPhotoInfo", slow);
        server.script("/v1.0/roster/getStudentPhotoInfo", "second");
        serveApiAt(server.origin());
        TLScanSafetyKivoNet *net = TLScanSafetyKivoNet::GetInstance();
        QSignalSpy replies(net, &TLScanSafetyKivoNet::SigReplyRes);
        const int first = net->RosterNetInfoReq(QStringLiteral("getStaffPhotoInfo"), "{\"a\":1}");
        const int second = net->RosterNetInfoReq(QStringLiteral("getStudentPhotoInfo"), "{}");
        // Exact ids hold only while no earlier case in this process has sent anything through
        // TLScanSafetyKivoNet.
        QCOMPARE(first, 1);
        QCOMPARE(second, 2);
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, kSlowWaitMs);
        // The signal carries the body, the id and the success flag, in that order. The second
        // request is reported first, so matching replies by order of sending would swap the two
        // bodies.
        QCOMPARE(replies.at(0).at(1).toInt(), second);
        QCOMPARE(replies.at(0).at(0).toByteArray(), QByteArray("second"));
        QCOMPARE(replies.at(1).at(1).toInt(), first);
        QCOMPARE(replies.at(1).at(0).toByteArray(), QByteArray("first"));
        QVERIFY(replies.at(1).at(2).toBool());
        QCOMPARE(server.bodiesFor("/v1.0/roster/getStaffPhotoInfo"), QList<QByteArray>{"{\"a\":1}"});
        QVERIFY(server.requests.first().head.contains("Content-Type: application/json"));

        // No reply is scripted for this path. The request still gets an id and exactly one report,
        // so a requester waiting for that id is not left hanging.
        const int missing = net->RosterNetInfoReq(QStringLiteral("unknown"), "{}");
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 3, kSlowWaitMs);
        QCOMPARE(replies.at(2).at(1).toInt(), missing);
        QVERIFY(!replies.at(2).at(2).toBool());
    }

    void failedRequests_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("plain http base") << "http";
        QTest::newRow("no answer within the time-out") << "silent";
        QTest::newRow("untrusted certificate") << "stranger";
    }
    // The three failures must look alike to the requester: one signal with the request's own id
    // and an empty body.
    void failedRequests()
    {
        QFETCH(QString, failure);
        const bool stranger = failure == QLatin1String("stranger");
        ScriptedHttpsServer server(stranger ? m_certificates.stranger() : m_certificates.server(),
                                   stranger ? m_certificates.strangerKey() : m_certificates.serverKey());
        ScriptedHttpsServer::Reply reply;
        // The scripted body would be a success in every row, so an empty result shows that nothing
        // from the server was passed on.
        reply.body = "{\"resultCode\":1}";
        reply.answers = failure != QLatin1String("silent");
        server.script("/v1.0/safetyKivoApp/getQrCodeInfo", reply);
        // Short only where the service is silent, so that the other rows end
        // by their own failure however busy the machine.
        TLWebApiTransport::SetTransferTimeout(failure == QLatin1String("silent") ? 300 : kSlowWaitMs);
        // The http row keeps the server's real port and changes only the scheme, so the refusal
        // cannot be put down to a port where nothing listens.
        serveApiAt(failure == QLatin1String("http") ? QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())
                                                    : server.origin());
        TLMySafetyKivoNetwork *net = TLMySafetyKivoNetwork::GetInstance();
        QSignalSpy replies(net, &TLMySafetyKivoNetwork::SigReplyRes);
        const int id = net->MySafetyKivoReq(QStringLiteral("getQrCodeInfo"), "{}");
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 1, kSlowWaitMs);
        QCOMPARE(replies.first().at(1).toInt(), id);
        QVERIFY(replies.first().at(0).toByteArray().isEmpty());
        if (failure == QLatin1String("http"))
            QVERIFY(server.requests.isEmpty());
    }

    // Kind 1 tries six times in all, then stops; a clear starts it again.
    void academyStatusRetriesAreBounded()
    {
        // With a silent server a try ends only by the time-out, so a short one keeps the case
        // quick: six tries of 300 ms are 1.8 s.
        TLWebApiTransport::SetTransferTimeout(300);
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        ScriptedHttpsServer::Reply silent;
        silent.answers = false;
        server.script("/v1.0/academy/getTolvarenAcademyStatus", silent);
        serveApiAt(server.origin());
        TLAcademy *academy = TLAcademy::GetInstance();
        // The count sits in the singleton; tries left over from earlier requests would make the
        // total come out below six.
        academy->ClearStatusRetryCount();
        academy->AcademyNetInfoReq(1);
        QTRY_COMPARE_WITH_TIMEOUT(server.bodiesFor("/v1.0/academy/getTolvarenAcademyStatus").size(), 6, kSlowWaitMs);
        // The sixth has timed out too, and asked for no seventh.
        QVERIFY(TransfersEnded(academy));
        QCOMPARE(server.bodiesFor("/v1.0/academy/getTolvarenAcademyStatus").size(), 6);
        // The body is compared byte for byte: compact JSON with its keys in alphabetical order,
        // the way QJsonObject writes them.
        QCOMPARE(server.bodiesFor("/v1.0/academy/getTolvarenAcademyStatus").first(),
                 QStringLiteral("{\"onlineToken\":\"%1\",\"userId\":100001}").arg(Token()).toUtf8());

        // Without this the used-up count would still stand. The new script takes the place of the
        // silent one on the same path, so one more request is enough and the total becomes 6 + 1 =
        // 7.
        academy->ClearStatusRetryCount();
        server.script("/v1.0/academy/getTolvarenAcademyStatus",
                      Json({{"resultCode", 1}, {"data", QJsonObject{{"tolvarenAcademyStatus", 1}}}}));
        academy->AcademyNetInfoReq(1);
        QTRY_COMPARE_WITH_TIMEOUT(academyStatus, 1, kSlowWaitMs);
        QCOMPARE(server.bodiesFor("/v1.0/academy/getTolvarenAcademyStatus").size(), 7);
    }

    void academyConfiguration_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("expectedSwitch");
        QTest::addColumn<QString>("expectedUrl");
        QTest::newRow("office on") << Json({{"resultCode", 1},
                                             {"data", QJsonObject{{"myOffice", QJsonObject{{"officeSwitch", 1},
                                                                                          {"myOfficeUrl", "https://o.example/x"}}}}}})
                                   << 1 << "https://o.example/x";
        // A successful reply without the office part means off: the switch goes to 0 and the old
        // address is emptied, not kept.
        QTest::newRow("no myOffice") << Json({{"resultCode", 1}, {"data", QJsonObject()}}) << 0 << "";
    }
    void academyConfiguration()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, expectedSwitch);
        QFETCH(QString, expectedUrl);
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        server.script("/v1.0/tlConfig/getTolvarenConfig", reply);
        serveApiAt(server.origin());
        // Neither row expects 7 or "before", so the wait below cannot succeed on values left by an
        // earlier row or case; both globals must really be written.
        officeSwitch = 7;
        myOfficeUrl = QStringLiteral("before");
        TLAcademy::GetInstance()->AcademyNetInfoReq(3);
        QTRY_COMPARE_WITH_TIMEOUT(officeSwitch, expectedSwitch, kSlowWaitMs);
        QCOMPARE(myOfficeUrl, expectedUrl);
        QCOMPARE(server.bodiesFor("/v1.0/tlConfig/getTolvarenConfig").first(),
                 QStringLiteral("{\"onlineToken\":\"%1\",\"source\":5,\"userId\":100001}").arg(Token()).toUtf8());
    }

    void academyLogin_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("opened");
        QTest::newRow("address") << Json({{"resultCode", 1}, {"data", QJsonObject{{"academyLoginUrl", "academy.example/in"}}}})
                                 << true << "" << "http://academy.example/in";
        // The reply is a success, yet its scheme is not a web one: nothing is opened and no
        // message appears either.
        QTest::newRow("not a web address") << Json({{"resultCode", 1}, {"data", QJsonObject{{"academyLoginUrl", "file:///etc/passwd"}}}})
                                           << true << "" << "";
        QTest::newRow("no e-mail") << Json({{"resultCode", 21002}}) << true
                                   << "Your Tolvaren profile must include your email address to access the Tolvaren "
                                      "Academy. You can add your email to your profile from the Tolvaren app."
                                   << "";
        QTest::newRow("other code") << Json({{"resultCode", 3}}) << true << "Operation failed. Please try again later."
                                    << "";
        // Cut to int, 2^32 + 21002 would read as the e-mail code.
        QTest::newRow("a code beyond int") << QByteArray(R"({"resultCode":4294988298})") << true
                                           << "Operation failed. Please try again later." << "";
        // A network error stays silent, unlike an unexpected code, which brings up the general
        // message.
        QTest::newRow("network error") << QByteArray() << false << "" << "";
    }
    void academyLogin()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, answers);
        QFETCH(QString, message);
        QFETCH(QString, opened);
        // Short only where the service is silent: a busy machine may take
        // longer than that over an answer.
        TLWebApiTransport::SetTransferTimeout(answers ? kSlowWaitMs : 300);
        ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        ScriptedHttpsServer::Reply scripted;
        scripted.body = reply;
        scripted.answers = answers;
        server.script("/v1.0/academy/getTolvarenAcademyLoginUrl", scripted);
        serveApiAt(server.origin());
        OpenedUrls https;
        // The same recorder also takes http addresses, because the first row expects one; without
        // this the address would go to the desktop's browser.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &https, "open");
        TLAcademy::GetInstance()->AcademyNetInfoReq(2);
        // First the request must have arrived, then the transfer must have ended. Only after both
        // does a missing box or a missing address say anything about how the reply was handled.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, kSlowWaitMs);
        QVERIFY(TransfersEnded(TLAcademy::GetInstance()));
        const QList<UI_MessageBoxModal *> boxes = OpenMessageBoxes();
        // A failed comparison leaves the function, so first() below is reached only with exactly
        // one box in the list.
        QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(boxes.first()->findChild<QTextBrowser *>()->toPlainText(), message);
        // A null QString equals an empty one, so rows in which nothing opens match the "" in their
        // data.
        QCOMPARE(https.urls.isEmpty() ? QString() : https.urls.first().toString(), opened);
        // Qt keeps a bare pointer to the handler object, so the scheme is released before the
        // local recorder is destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        // Gives a repeated request a moment to reach the server before the count is checked again.
        QTest::qWait(10);
        QCOMPARE(server.requests.size(), 1); // kind 2 is never repeated
    }
};

// The moc output is included below because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TstWebTransports)
#include "tst_web_transports.moc"
