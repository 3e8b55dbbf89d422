#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_crewly_net_info.h"
#include "tl_demo_sign_in.h"
#include "tl_loopback_https_server.h"
#include "tl_slow_wait.h"
#include "tl_trust_anchors.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

// The stand-in's web host as the running client meets it: started by the
// stand-in itself, when an address is first asked for, with the certificate
// the build made, reached through the real bridge and the task transport.
class TstStandInWebHost : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    QTemporaryDir m_data;
    QString m_origin;

    // The task API's answer to one request: its body, empty when it failed.
    static QByteArray AskToDoCount()
    {
        QSignalSpy replies(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes);
        const int id = TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getToDoTaskNums"),
                                                                       "{\"groupId\":810002,\"userId\":100001}");
        if (!QTest::qWaitFor([&] { return !replies.isEmpty(); }, kSlowWaitMs))
            return "no answer";
        return replies.first().at(1).toInt() == id ? replies.first().at(0).toByteArray() : QByteArray("other id");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        m_standIn.reset();
        BllTLLogicInitStructIn init;
        init.file_path = m_data.path();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
    }

    void theAddressesNameTheHost()
    {
        BllGetTolvarenApiUrlStructOut addresses;
        BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
        m_origin = addresses.api_service_main_url;
        QVERIFY2(m_origin.startsWith(QLatin1String("https://127.0.0.1:")), qPrintable(m_origin));
        QCOMPARE(addresses.roster_event_api_url, m_origin + QStringLiteral("/group/roster.html"));
        QCOMPARE(addresses.map_api_main_url, m_origin + QStringLiteral("/group/map_share.html"));
        QCOMPARE(addresses.threat_assessment_main_url, m_origin + QStringLiteral("/group/assessment.html"));
        QCOMPARE(addresses.alert_details_api_main_url, m_origin + QStringLiteral("/alert_report/alert_details.html"));
    }

    // Certificate checks stay on: the system's authorities alone refuse it.
    void withoutTheProgramsAnchorsTheHostIsRefused() { QCOMPARE(AskToDoCount(), QByteArray()); }

    void theTaskApiAnswersOverHttps()
    {
        TrustProgramAnchors();
        const int asked = m_standIn.requestTextsOf(QStringLiteral("taskM/getToDoTaskNums")).size();
        const QJsonObject answer = QJsonDocument::fromJson(AskToDoCount()).object();
        QCOMPARE(answer.value(QLatin1String("resultCode")).toInt(), 1);
        const QStringList bodies = m_standIn.requestTextsOf(QStringLiteral("taskM/getToDoTaskNums"));
        QCOMPARE(bodies.size(), asked + 1);
        QCOMPARE(bodies.last(), QStringLiteral("{\"groupId\":810002,\"userId\":100001}"));
    }

    // A test's own certificate is served on the same origin: the host listens once.
    void aCertificateHandedOverKeepsTheOrigin()
    {
        TestCertificates certificates;
        QVERIFY(certificates.isValid());
        const QJsonObject started =
            m_standIn.control(QJsonObject{{"op", "web_host.start"},
                                          {"certificate", QString::fromLatin1(certificates.server().toPem())},
                                          {"key", QString::fromLatin1(certificates.serverKey().toPem())}});
        QVERIFY(started.value(QLatin1String("ok")).toBool());
        QCOMPARE(started.value(QLatin1String("origin")).toString(), m_origin);
        QCOMPARE(AskToDoCount(), QByteArray()); // not signed by the program's anchors
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(certificates.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
        QCOMPARE(QJsonDocument::fromJson(AskToDoCount()).object().value(QLatin1String("resultCode")).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TstStandInWebHost)
#include "tst_stand_in_web_host.moc"
