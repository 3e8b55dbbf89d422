#include "bridge/tl_bllcontroller.h"
#include "decoders/tl_closed_tip_geofence_decoders.h"
#include "tl_academy.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_message_alert_net.h"
#include "tl_my_safety_kivo_network.h"
#include "tl_online_state.h"
#include "tl_opened_urls.h"
#include "tl_safety_kivo_updata.h"
#include "tl_scan_safety_kivo.h"
#include "tl_scan_safety_result_ui.h"
#include "tl_slow_wait.h"
#include "tl_trust_anchors.h"

#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The direct web API as the running client meets it: the stand-in's own
// HTTPS host with the certificate the build made, signed in as the demo user.
class TstWebServicesHost : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    QTemporaryDir m_data;
    // Scheme, host and port without a trailing slash, because the cases append paths that begin
    // with one, such as "/office/office.html".
    QString m_origin;

    // Hands the code to the scanner as if it had been read, then runs the event loop until no
    // request id is pending. Returns null when that takes longer than kSlowWaitMs, so callers must
    // check the pointer first. Photos are not covered by this wait: the card keeps its own pending
    // ids for them.
    TLScanSafetyKivo *scan(const QString &code)
    {
        TLScanSafetyKivo *scanner = TLScanSafetyKivo::GetInstance();
        scanner->onGetScanQrCodeResultReq(code);
        if (!QTest::qWaitFor([scanner] { return scanner->PendingIds().isEmpty(); }, kSlowWaitMs))
            return nullptr;
        return scanner;
    }
    // Looks at the latest request of the method only. With no request yet the result is an empty
    // object, so the caller's comparison fails on a missing value instead of last() being called
    // on an empty list.
    QJsonObject lastBodyOf(const QString &method)
    {
        const QStringList texts = m_standIn.requestTextsOf(method);
        return texts.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(texts.last().toUtf8()).object();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        // Set before the session starts, so that whatever asks for the application data path
        // during sign-in already gets the temporary directory.
        SetAppDataPath(m_data.path());
        QVERIFY(StartDemoSession(m_standIn, BLLController::GetInstance()));
        TrustProgramAnchors();
        SetOnlineCheck([] { return true; });
        BllGetTolvarenApiUrlStructOut addresses;
        BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
        m_origin = addresses.api_service_main_url;
        // Only the part up to the port is fixed; the port is whatever the host listens on.
        QVERIFY2(m_origin.startsWith(QLatin1String("https://127.0.0.1:")), qPrintable(m_origin));
    }
    void cleanup()
    {
        // The scanner is a singleton, so one left open would carry its result into the next case.
        // The short wait afterwards runs the event loop, which also carries out deferred
        // deletions.
        if (TLScanSafetyKivo::HasInstance())
            TLScanSafetyKivo::GetInstance()->close();
        QTest::qWait(20);
    }

    // After sign-in the badge data names the host's two pages and is stored.
    void theBadgeDataNamesTheHostsPages()
    {
        TLSafetyKivoUpdata *updata = TLSafetyKivoUpdata::GetInstance();
        // The spy has to exist before OnUserAuthRes() starts the request, and the stored data may
        // be read only after the signal has come.
        QSignalSpy stored(BLLController::GetInstance(), &BLLController::SigStoreAccountUpperData);
        CallbackUserAuthStateStructOut online;
        online.auth_state = 125;
        updata->OnUserAuthRes(online);
        QTRY_COMPARE_WITH_TIMEOUT(stored.size(), 1, kSlowWaitMs);
        const BllGetQrCodeInfoResStructOut info = ReadStoredQrCodeInfo();
        QCOMPARE(info.qrSwitch, 1);
        QCOMPARE(info.permission, 1);
        // The blank in the name stays percent-encoded: the address is compared as the stored
        // string, not as a decoded URL.
        QCOMPARE(info.myQrCodeUrl, m_origin + "/badge/my_pass.html?pass=HV-STAFF-0042&name=Alex%20Moreno");
        QCOMPARE(info.preSelfCertificationUrl, m_origin + "/badge/self_certification.html?pass=HV-STAFF-0042");
        QCOMPARE(lastBodyOf("safetyKivoApp/getQrCodeInfo").value("userId").toInt(), 100001);
    }

    // A staff pass: the card with the photo the roster API draws.
    void aStaffPassShowsItsCardAndPhoto()
    {
        TLScanSafetyKivo *scanner = scan(QStringLiteral("HV-STAFF-0042"));
        QVERIFY(scanner);
        QVERIFY(scanner->IsResultShown());
        QCOMPARE(scanner->UnitLabel()->text(), QStringLiteral("Harbour Valley Elementary"));
        TLScanSafetyResultUI *card = scanner->Card();
        QCOMPARE(card->NameLabel()->text(), QStringLiteral("Alex Moreno"));
        QCOMPARE(card->CategoryLabel()->text(), QStringLiteral("Staff"));
        QVERIFY(!card->UpdateTimeLabel()->isHidden());
        // The card appears before its photo, which takes a second request. Reading the pixmap
        // before the ids have drained could find it still empty.
        QTRY_VERIFY_WITH_TIMEOUT(card->StaffPhotoIds().isEmpty(), kSlowWaitMs);
        QVERIFY(!card->PhotoLabel()->pixmap(Qt::ReturnByValue).isNull());
        const QJsonObject photo = lastBodyOf("roster/getStaffPhotoInfo");
        // This id is not the scanned text: the code was HV-STAFF-0042, the photo is asked for with
        // HV-0042. Passing the scanned code on would fail here.
        QCOMPARE(photo.value("staffId").toString(), QStringLiteral("HV-0042"));
        QCOMPARE(photo.value("workSpaceId").toInt(), 7101);
        QCOMPARE(lastBodyOf("safetyKivoApp/getScanQrCodeResult").value("qrCodeId").toString(),
                 QStringLiteral("HV-STAFF-0042"));
    }

    // A student's photo comes from the rosters' method, scripted here.
    void aStudentPassAsksTheRostersForThePhoto()
    {
        // A plain-text PPM image: 2 by 2 pixels, maximum value 255, and four triples of 0 128 0,
        // so four green pixels. It is scripted before the scan because the card asks for the photo
        // without further prompting.
        m_standIn.scriptReply(QStringLiteral("roster/getStudentPhotoInfo"),
                              QStringLiteral("P3\n2 2\n255\n0 128 0  0 128 0\n0 128 0  0 128 0\n"));
        TLScanSafetyKivo *scanner = scan(QStringLiteral("HV-STU-1187"));
        QVERIFY(scanner);
        QVERIFY(scanner->IsResultShown());
        TLScanSafetyResultUI *card = scanner->Card();
        QCOMPARE(card->IdLabel()->text(), QStringLiteral("ID: S-1187"));
        QTRY_VERIFY_WITH_TIMEOUT(card->StudentPhotoIds().isEmpty(), kSlowWaitMs);
        QVERIFY(!card->PhotoLabel()->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(lastBodyOf("roster/getStudentPhotoInfo").value("stuId").toString(), QStringLiteral("S-1187"));
    }

    void anUnknownPassShowsItsText()
    {
        // An unknown code still completes its request, so scan() returns the scanner; the failure
        // shows only in the hidden result and the label's text.
        TLScanSafetyKivo *scanner = scan(QStringLiteral("HV-NOBODY"));
        QVERIFY(scanner);
        QVERIFY(!scanner->IsResultShown());
        QCOMPARE(scanner->FailureLabel()->text(), QStringLiteral("Invalid QR code or barcode."));
    }

    // The menu switches and the office page after sign-in; the academy's sign-in page opens outside.
    void theAcademyAndTheOffice()
    {
        TLAcademy *academy = TLAcademy::GetInstance();
        // The retry counts live in the singleton, so they are cleared to give both requests their
        // full number of tries.
        academy->ClearStatusRetryCount();
        academy->ClearConfigRetryCount();
        academy->AcademyNetInfoReq(1);
        academy->AcademyNetInfoReq(3);
        QTRY_COMPARE_WITH_TIMEOUT(academyStatus, 1, kSlowWaitMs);
        // Kind 3 fills the switch and the address from one reply, which is why the address is
        // compared without a wait of its own.
        QTRY_COMPARE_WITH_TIMEOUT(officeSwitch, 1, kSlowWaitMs);
        QCOMPARE(myOfficeUrl, m_origin + "/office/office.html?office=harbour-valley");
        QCOMPARE(lastBodyOf("tlConfig/getTolvarenConfig").value("source").toInt(), 5);

        OpenedUrls opened;
        academy->AcademyNetInfoReq(2);
        QTRY_COMPARE_WITH_TIMEOUT(opened.urls.size(), 1, kSlowWaitMs);
        QCOMPARE(opened.urls.first(), QUrl(m_origin + "/academy/sign_in.html"));
    }

    // Without the signed-in user's id the service answers nothing of it.
    void requestsOfSomeoneElseAreRefused()
    {
        QSignalSpy replies(TLMySafetyKivoNetwork::GetInstance(), &TLMySafetyKivoNetwork::SigReplyRes);
        const int id = TLMySafetyKivoNetwork::GetInstance()->MySafetyKivoReq(
            QStringLiteral("getQrCodeInfo"), "{\"source\":5,\"token\":\"t\",\"userId\":100002}");
        QTRY_VERIFY_WITH_TIMEOUT(!replies.isEmpty(), kSlowWaitMs);
        QCOMPARE(replies.first().at(1).toInt(), id);
        const QJsonObject reply = QJsonDocument::fromJson(replies.first().at(0).toByteArray()).object();
        // Only 1 means success; which other code the service picks is left open.
        QVERIFY(reply.value("resultCode").toInt() != 1);
        QVERIFY(reply.value("data").toObject().isEmpty());
    }

    // The geo-fencing method follows its prefix without a separator.
    void theAlertReceiversOfAGroup()
    {
        QSignalSpy replies(TLMessageAlertNet::GetInstance(), &TLMessageAlertNet::SigReplyRes);
        TLMessageAlertNet::GetInstance()->AlertNetInfoReq(QStringLiteral("getGeoFencingAlertReceivers"),
                                                          "{\"groupId\":810001}");
        QTRY_VERIFY_WITH_TIMEOUT(!replies.isEmpty(), kSlowWaitMs);
        BllGetGeoFencingAlertReceiversResStructOut receivers;
        // The temporary byte array lives until the end of this full expression, so the raw pointer
        // stays valid for the whole decoding call.
        QVERIFY(decodeBllGetGeoFencingAlertReceiversResStructOut(replies.first().at(0).toByteArray().constData(),
                                                                 &receivers));
        QCOMPARE(receivers.resultCode, 1);
        QCOMPARE(receivers.groupId, 810001);
        QCOMPARE(receivers.fixedReceivers.size(), 3);
        // value(0) yields a default entry for an empty list, which turns a missing receiver into a
        // failed comparison.
        QCOMPARE(receivers.geoFencingReceivers.value(0).name, QStringLiteral("Sam Rivera (visitor)"));
    }
};

QTEST_MAIN(TstWebServicesHost)
#include "tst_web_services_host.moc"
