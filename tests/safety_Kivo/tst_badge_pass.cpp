#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_loopback_https_server.h"
#include "tl_online_state.h"
#include "tl_running_timers.h"
#include "tl_safety_kivo_updata.h"
#include "tl_scan_safety_kivo.h"
#include "tl_scan_safety_kivo_net.h"
#include "tl_scan_safety_result_ui.h"
#include "tl_scripted_https_server.h"
#include "tl_slow_wait.h"
#include "tl_transfers_ended.h"
#include "tl_web_api_transport.h"
#include "ui_safety_kivo_menu.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <qrencode.h>

#include <cstdlib>
#include <ctime>

namespace {

// Compact output has no added spaces or line breaks, so a stored text or a request body can be
// compared byte for byte.
QByteArray Json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Builds a scan reply whose "data" is complete whatever the code is. A row such as Pass(22250)
// therefore shows that "resultCode" alone keeps the card from appearing, as the person's details
// are present there too.
QByteArray Pass(int code, int soundType = 1, int userType = 1)
{
    return Json({{"resultCode", code},
                 {"resultDesc", "d"},
                 {"data", QJsonObject{{"qrCodeId", "PASS-1"}, {"userType", userType}, {"userNum", "S-7"},
                                      {"userName", "Robin Diaz"}, {"unitName", "Harbour Valley High"},
                                      {"categoryName", "Visitor"}, {"categoryColor", "rgb(1,2,3)"},
                                      {"soundType", soundType}, {"organizationName", "Harbour Valley"},
                                      {"workSpaceId", 71017001}, {"reportTime", 0}}}});
}

// Gives a 4 by 4 picture of one colour, so a single pixel is enough to tell which reply a photo
// came from.
QByteArray Png(const QColor &colour)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into the array and must be open for writing before the image is
    // saved, or the result stays empty.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void SetZone(const char *zone)
{
    // The C library takes up a changed TZ reliably only after tzset(), so the two calls belong
    // together.
    qputenv("TZ", zone);
    tzset();
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name and
// "_data". A failed check returns from the slot at once, so state that later tests rely on is
// restored in cleanup(), which still runs then.
class TstBadgePass : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    // Data folder of the business library for this run, removed with the test object.
    QTemporaryDir m_data;
    TestCertificates m_certificates;
    // Created in initTestCase() once the certificates are known to be valid, and deleted in
    // cleanupTestCase().
    ScriptedHttpsServer *m_server = nullptr;
    // Read afresh by the online check at each call, so a test goes offline just by assigning
    // false.
    bool m_online = true;

    // Makes the scripted server's origin the main API address, so that the paths scripted by the
    // tests are the ones the requests reach.
    void serveApi()
    {
        m_standIn.control(
            {{"op", "addresses.set"}, {"api_urls", QJsonObject{{"api_service_main_url", m_server->origin()}}}});
    }
    // Asks the controller at the moment of comparison instead of keeping a copy, so the expected
    // request body carries the token of the present sign-in.
    static QString Token()
    {
        BllGetTolvarenApiUrlStructOut addresses;
        BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
        return addresses.online_token;
    }
    // Puts a successful badge reply with "qrSwitch" 1 and the given permission into the account's
    // stored data, without a request. Tests use it as a known starting point.
    void store(int permission)
    {
        BLLController::GetInstance()->BllStoreAccountUpperData(BllGetStoredAccountUpperDataStructIn{
            QStringLiteral("getQrCodeInfo"),
            QString::fromUtf8(Json({{"resultCode", 1},
                                    {"data", QJsonObject{{"qrSwitch", 1}, {"permission", permission},
                                                         {"myQrCodeUrl", "https://b.example/me"}}}}))});
    }
    // The scanner is one shared instance. It is a fresh one in each row only because cleanup() has
    // closed the previous one.
    TLScanSafetyKivo *openScanner()
    {
        TLScanSafetyKivo *scanner = TLScanSafetyKivo::GetInstance();
        scanner->activateWindow();
        return scanner;
    }
    void closeScanner()
    {
        // Checked first because GetInstance() is also how a scanner is obtained to begin with; a
        // test that opened none should not get one here.
        if (TLScanSafetyKivo::HasInstance())
            TLScanSafetyKivo::GetInstance()->close();
        // Runs the event loop for a moment so that events left by the close are handled before the
        // next row. The rows of keys() count pending requests exactly, so one left from the row
        // before would upset them.
        QTest::qWait(20);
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
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // The server's certificate is issued by the test authority, which no system store knows.
        // Adding it to the default configuration lets the normal certificate check succeed, and it
        // has to happen before the first request.
        tls.addCaCertificate(m_certificates.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
        m_server = new ScriptedHttpsServer(m_certificates.server(), m_certificates.serverKey());
        SetOnlineCheck([this] { return m_online; });
    }
    void cleanupTestCase() { delete m_server; }
    void init() { serveApi(); }
    // Runs after each data row as well as after each plain test, so a 300 ms timeout or an offline
    // flag set by one row does not reach the next.
    void cleanup()
    {
        closeScanner();
        m_online = true;
        TLWebApiTransport::SetTransferTimeout(30000);
    }

    // Stored whole for "resultCode" 1 only; another id on the transport is not its.
    void theBadgeData()
    {
        // Starts from a stored "qrSwitch" of 1 and a known address. The failed reply carries
        // "qrSwitch" 0 and no address, so overwriting the stored data with it would show in the
        // comparison below.
        store(0);
        const QByteArray failed = Json({{"resultCode", 0}, {"data", QJsonObject{{"qrSwitch", 0}}}});
        m_server->script("/v1.0/safetyKivoApp/getQrCodeInfo", failed);
        TLSafetyKivoUpdata *updata = TLSafetyKivoUpdata::GetInstance();
        CallbackUserAuthStateStructOut online;
        // State 125 makes the object fetch the badge data, while state 1, used further down,
        // starts no request.
        online.auth_state = 125;
        updata->OnUserAuthRes(online);
        QTRY_VERIFY_WITH_TIMEOUT(updata->PendingIds().isEmpty(), kSlowWaitMs);
        QCOMPARE(ReadStoredQrCodeInfo().myQrCodeUrl, QStringLiteral("https://b.example/me"));
        // The whole body is compared as text, so the order of the keys and the absence of spaces
        // count too.
        QCOMPARE(m_server->bodiesFor("/v1.0/safetyKivoApp/getQrCodeInfo").last(),
                 QStringLiteral("{\"source\":5,\"token\":\"%1\",\"userId\":100001}").arg(Token()).toUtf8());

        CallbackUserAuthStateStructOut offline;
        offline.auth_state = 1;
        updata->OnUserAuthRes(offline);
        QVERIFY(updata->PendingIds().isEmpty());

        const QByteArray good = Json({{"resultCode", 1},
                                      {"data", QJsonObject{{"qrSwitch", 2}, {"permission", 1},
                                                           {"myQrCodeUrl", "https://b.example/pass"},
                                                           {"preSelfCertificationUrl", "https://b.example/self"}}}});
        m_server->script("/v1.0/safetyKivoApp/getQrCodeInfo", good);
        // The reply is good but its id, 9999, belongs to no request of this object. The stored
        // "qrSwitch" must stay 1 and not become 2.
        updata->onReplyRes(good, 9999);
        QCOMPARE(ReadStoredQrCodeInfo().qrSwitch, 1);
        // The spy is set up before the request so that the signal cannot be missed, and after the
        // earlier store() so that it counts one signal and not two.
        QSignalSpy stored(BLLController::GetInstance(), &BLLController::SigStoreAccountUpperData);
        updata->OnUserAuthRes(online);
        QTRY_COMPARE_WITH_TIMEOUT(stored.size(), 1, kSlowWaitMs);
        QString text;
        BLLController::GetInstance()->BllGetStoredAccountUpperData(
            BllGetStoredAccountUpperDataStructIn{QStringLiteral("getQrCodeInfo"), QString()}, &text);
        // The reply is kept as received, not rebuilt from decoded fields, so the stored text
        // equals it exactly.
        QCOMPARE(text.toUtf8(), good);
        const BllGetQrCodeInfoResStructOut info = ReadStoredQrCodeInfo();
        QCOMPARE(info.qrSwitch, 2);
        QCOMPARE(info.permission, 1);
        QCOMPARE(info.preSelfCertificationUrl, QStringLiteral("https://b.example/self"));
    }

    // Only permission 0 takes the scanning entry away: 0 gives two entries, while 1 and 4 both
    // give three.
    void menuEntries_data()
    {
        QTest::addColumn<int>("permission");
        QTest::addColumn<int>("entries");
        QTest::newRow("no scanning") << 0 << 2;
        QTest::newRow("scanning") << 1 << 3;
        QTest::newRow("any other value") << 4 << 3;
    }
    void menuEntries()
    {
        QFETCH(int, permission);
        QFETCH(int, entries);
        store(permission);
        QWidget owner;
        auto *menu = new UISafetyKivoMenu(&owner);
        QCOMPARE(menu->EntryCount(), entries);
        // Deleting the menu also takes it off its owner's list of children, so the owner does not
        // delete it a second time.
        delete menu;
    }

    // A code ends at Return or after a 300 ms pause; single characters are dropped.
    void keys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("returnKey");
        QTest::addColumn<int>("sent");
        QTest::newRow("A and Return") << "A" << true << 0;
        QTest::newRow("ten characters then a pause") << "0123456789" << false << 1;
        QTest::newRow("a code and Return") << "AB" << true << 1;
    }
    void keys()
    {
        QFETCH(QString, typed);
        QFETCH(bool, returnKey);
        QFETCH(int, sent);
        ScriptedHttpsServer::Reply silent;
        // An unanswered request stays pending, which lets the test count it and then try a second
        // code against it.
        silent.answers = false;
        m_server->script("/v1.0/safetyKivoApp/getScanQrCodeResult", silent);
        // The server's record grows from row to row, so arrivals are measured against the count at
        // the start of this one.
        const int before = m_server->bodiesFor("/v1.0/safetyKivoApp/getScanQrCodeResult").size();
        TLScanSafetyKivo *scanner = openScanner();
        // The characters follow each other without a delay, so the 300 ms pause does not split
        // them into several codes.
        QTest::keyClicks(scanner, typed);
        if (returnKey)
            QTest::keyClick(scanner, Qt::Key_Return);
        // The code has ended, at its Return or after its pause; a request
        // sent for it waits on the silent service.
        QTRY_VERIFY_WITH_TIMEOUT(scanner->Buffer().isEmpty(), kSlowWaitMs);
        // The pending id exists as soon as the request is sent, whereas its arrival at the server
        // takes time and is waited for separately.
        QCOMPARE(scanner->PendingIds().size(), sent);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->bodiesFor("/v1.0/safetyKivoApp/getScanQrCodeResult").size(), before + sent,
                                  kSlowWaitMs);
        if (sent) {
            const QJsonObject body =
                QJsonDocument::fromJson(m_server->bodiesFor("/v1.0/safetyKivoApp/getScanQrCodeResult").last()).object();
            QCOMPARE(body.value("qrCodeId").toString(), typed);
            QCOMPARE(body.value("source").toInt(), 5);
            QCOMPARE(body.value("token").toString(), Token());
            // One at a time: a second code while the first is pending is dropped.
            QTest::keyClicks(scanner, QStringLiteral("XY"));
            QTest::keyClick(scanner, Qt::Key_Return);
            // The dropped code is also cleared from the buffer; otherwise "XY" would become the
            // beginning of the next code.
            QVERIFY(scanner->Buffer().isEmpty());
            QCOMPARE(scanner->PendingIds().size(), 1);
            QCOMPARE(m_server->bodiesFor("/v1.0/safetyKivoApp/getScanQrCodeResult").size(), before + sent);
        }
    }

    // The main Return key ends a code, but Enter on the keypad is added to it. After "Q" and Enter
    // the buffer holds two characters and still starts with "Q"; had Enter ended the code, it
    // would be empty.
    void keypadEnterIsACharacter()
    {
        TLScanSafetyKivo *scanner = openScanner();
        QTest::keyClick(scanner, 'Q');
        QTest::keyClick(scanner, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(scanner->Buffer().startsWith(QLatin1Char('Q')));
        QCOMPARE(scanner->Buffer().size(), 2);
    }

    // Card and sound are decided separately: a valid pass with sound type 2 shows the card and yet
    // plays the failure sound. Codes 22250 and 22252 have texts of their own, while code 0, an
    // undecodable body and a time-out share the network text.
    void results_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<bool>("card");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sound");
        const QString network = "Failed to validate the Kivo due to network issue. Please try again or check network settings.";
        QTest::newRow("valid, sound 1") << Pass(1, 1) << true << true << "" << "qrc:/audio/scan_badge_success.mp3";
        QTest::newRow("valid, sound 2") << Pass(1, 2) << true << true << "" << "qrc:/audio/scan_badge_failed.mp3";
        QTest::newRow("22250") << Pass(22250) << true << false << "You don't have permission to scan the Safety Kivo."
                               << "qrc:/audio/scan_badge_failed.mp3";
        QTest::newRow("22252") << Pass(22252) << true << false << "Invalid QR code or barcode."
                               << "qrc:/audio/scan_badge_failed.mp3";
        QTest::newRow("0") << Pass(0) << true << false << network << "qrc:/audio/scan_badge_failed.mp3";
        QTest::newRow("undecodable") << QByteArray("<html>") << true << false << network
                                     << "qrc:/audio/scan_badge_failed.mp3";
        QTest::newRow("time-out") << QByteArray() << false << false << network << "qrc:/audio/scan_badge_failed.mp3";
    }
    void results()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, answers);
        QFETCH(bool, card);
        QFETCH(QString, text);
        QFETCH(QString, sound);
        // Short only where the service is silent: a busy machine may take
        // longer than that over an answer.
        TLWebApiTransport::SetTransferTimeout(answers ? kSlowWaitMs : 300);
        ScriptedHttpsServer::Reply scripted;
        scripted.body = reply;
        scripted.answers = answers;
        m_server->script("/v1.0/safetyKivoApp/getScanQrCodeResult", scripted);
        TLScanSafetyKivo *scanner = openScanner();
        // Enters below the keyboard handling, so the outcome does not depend on how a code is
        // typed or ended.
        scanner->onGetScanQrCodeResultReq(QStringLiteral("PASS-1"));
        QTRY_VERIFY_WITH_TIMEOUT(scanner->PendingIds().isEmpty(), kSlowWaitMs);
        QCOMPARE(scanner->IsResultShown(), card);
        QVERIFY(scanner->SoundPlayer());
        // Has to be read soon after the reply, because the player exists only until its stop timer
        // fires; the last check of this test waits for it to be gone.
        QCOMPARE(scanner->SoundPlayer()->media().request().url(), QUrl(sound));
        if (card) {
            QVERIFY(scanner->FailureLabel()->isHidden());
            QCOMPARE(scanner->UnitLabel()->text(), QStringLiteral("Harbour Valley High"));
            QCOMPARE(scanner->Card()->NameLabel()->text(), QStringLiteral("Robin Diaz"));
        } else {
            QCOMPARE(scanner->FailureLabel()->text(), text);
            QVERIFY(!scanner->FailureLabel()->isHidden());
        }
        // Its stop is due within 2000 ms of the start (a coarse timer may be
        // 5% late); however late a busy machine fires it, it ends the sound.
        const QList<QTimer *> stops = RunningTimers(scanner, 2000);
        QCOMPARE(stops.size(), 1);
        QVERIFY(stops.first()->isSingleShot());
        QVERIFY(stops.first()->remainingTime() <= 2100);
        QTRY_VERIFY_WITH_TIMEOUT(!scanner->SoundPlayer(), kSlowWaitMs);
    }

    void offlineShowsTheNetworkText()
    {
        m_online = false;
        // Counts requests to all paths, so the later comparison shows that nothing at all was sent
        // while offline.
        const int before = m_server->requests.size();
        TLScanSafetyKivo *scanner = openScanner();
        scanner->onGetScanQrCodeResultReq(QStringLiteral("PASS-1"));
        // Read straight after the call with no wait, since the failure must appear at once when
        // there is no request to wait for.
        QCOMPARE(scanner->FailureLabel()->text(),
                 QStringLiteral("Failed to validate the Kivo due to network issue. Please try again or check network settings."));
        QVERIFY(scanner->PendingIds().isEmpty());
        QCOMPARE(m_server->requests.size(), before);
    }

    // The expected text is the offset from UTC in whole hours with its sign, and a plain "0" for
    // none. Kolkata is 5 hours 30 minutes ahead and gives "+5", so the half hour is dropped. In a
    // POSIX zone text the number counts hours west, so "XYZ5" is five hours behind and gives "-5".
    void zoomTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UTC") << QByteArray("UTC0") << "0";
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << "+5";
        QTest::newRow("Shanghai") << QByteArray("Asia/Shanghai") << "+8";
        QTest::newRow("fixed west") << QByteArray("XYZ5") << "-5";
    }
    void zoomTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, expected);
        const QByteArray previous = qgetenv("TZ");
        SetZone(zone.constData());
        TLScanSafetyKivo *scanner = openScanner();
        // The zone is changed before this call, and the offset must be that of the present zone,
        // not one remembered from an earlier row.
        QCOMPARE(scanner->getZoomTime(), expected);
        SetZone(previous.isEmpty() ? "UTC0" : previous.constData());
    }

    // Focus lost: "Scanning suspended" over either page; focus back hides it.
    void theOverlay()
    {
        TLScanSafetyKivo *scanner = openScanner();
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        // sendEvent() delivers the event before it returns, so the overlay can be checked on the
        // next line without waiting.
        QApplication::sendEvent(scanner, &out);
        QVERIFY(scanner->Overlay()->isVisible());
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(scanner, &in);
        QVERIFY(!scanner->Overlay()->isVisible());
        BllGetScanQrCodeResultResStructOut result;
        // Decodes the same text the server would send and hands it to the result slot, which
        // brings up the result page without a transfer.
        decodeBllGetScanQrCodeResultResStructOut(Pass(1).constData(), &result);
        scanner->onGetScanQrCodeResultRes(result);
        scanner->onScrollFocusInEvent(false);
        QVERIFY(scanner->Overlay()->isVisible());
        scanner->onScrollFocusInEvent(true);
        QVERIFY(!scanner->Overlay()->isVisible());
        // After going back, a loss of focus reported by the result list no longer shows the
        // overlay: that report counts only while a result is shown.
        scanner->onBack();
        QVERIFY(!scanner->IsResultShown());
        scanner->onScrollFocusInEvent(false);
        QVERIFY(!scanner->Overlay()->isVisible());
    }

    // Whichever loss of focus shows it first, the panel covers both pages whole.
    void theOverlayCoversThePages_data()
    {
        QTest::addColumn<bool>("resultPage");
        QTest::newRow("scanning page, the window loses the focus") << false;
        QTest::newRow("result page, its list loses the focus") << true;
    }
    // Each row gets a new scanner, so the overlay is shown there for the first time and cannot
    // have taken its size from an earlier showing.
    void theOverlayCoversThePages()
    {
        QFETCH(bool, resultPage);
        TLScanSafetyKivo *scanner = openScanner();
        // Layouts give the pages their final geometry when the window is shown, so comparing
        // earlier could match sizes that are not yet real.
        QVERIFY(QTest::qWaitForWindowExposed(scanner));
        const QWidget *pages = scanner->findChild<QStackedWidget *>();
        QVERIFY(pages && !pages->geometry().isEmpty());
        if (resultPage) {
            BllGetScanQrCodeResultResStructOut result;
            decodeBllGetScanQrCodeResultResStructOut(Pass(1).constData(), &result);
            scanner->onGetScanQrCodeResultRes(result);
            scanner->onScrollFocusInEvent(false);
        } else {
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(scanner, &out);
        }
        QVERIFY(scanner->Overlay()->isVisible());
        // Equal geometry means both position and size match those of the stacked pages, so no
        // strip of either page stays uncovered.
        QCOMPARE(scanner->Overlay()->geometry(), pages->geometry());
    }

    // The modules in the rgb colour, black for a colour name; the category line's colour checked.
    void qrColours_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QColor>("modules");
        QTest::addColumn<QString>("style");
        QTest::newRow("rgb") << "rgb(1,2,3)" << QColor(1, 2, 3) << "color: #010203;";
        QTest::newRow("name") << "red" << QColor(Qt::black) << "color: #ff0000;";
        QTest::newRow("hex") << "#00ff00" << QColor(Qt::black) << "color: #00ff00;";
        QTest::newRow("out of range") << "rgb(256, 2, 3)" << QColor(Qt::black) << "";
        QTest::newRow("style sheet injection") << "red; background: url(x)" << QColor(Qt::black) << "";
        QTest::newRow("empty") << "" << QColor(Qt::black) << "";
    }
    void qrColours()
    {
        QFETCH(QString, colour);
        QFETCH(QColor, modules);
        QFETCH(QString, style);
        TLScanSafetyResultUI card;
        ScanQrCodeResultDataStruct data;
        data.qrCodeId = QStringLiteral("PASS-1");
        data.categoryColor = colour;
        card.SetScanResult(data);
        QCOMPARE(card.CategoryLabel()->styleSheet(), style);
        const QImage image = card.QrLabel()->pixmap(Qt::ReturnByValue).toImage();
        // Encodes the same text separately as the reference. Version, correction level and mode
        // shape the pattern, so they must match the card's own settings or the modules would
        // differ.
        QRcode *code = QRcode_encodeString("PASS-1", 2, QR_ECLEVEL_Q, QR_MODE_8, 1);
        QVERIFY(code);
        // Pixels per module. The image is expected to hold the symbol from edge to edge, as a
        // margin would shift the sample points.
        const double size = double(image.width()) / code->width;
        for (int row = 0; row < code->width; ++row)
            for (int column = 0; column < code->width; ++column) {
                // Samples the middle of a module, away from its edges. In an image 100 pixels wide
                // with 25 modules, size is 4 and column 3 is read at x = 14, inside its span of 12
                // to 15.
                const QColor pixel = image.pixelColor(int((column + 0.5) * size), int((row + 0.5) * size));
                // The lowest bit of each byte in libqrencode's result says whether the module is
                // dark; the other bits describe its role and must be masked off.
                const bool dark = code->data[row * code->width + column] & 1;
                QCOMPARE(pixel, dark ? modules : QColor(Qt::white));
            }
        QRcode_free(code);
    }

    // A code that gives no symbol leaves no code on the card, not the one of
    // the person scanned before.
    void aCodeWithoutSymbolClearsTheEarlierOne_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << QString();
        // The largest QR symbol holds fewer than 3000 bytes, so 8000 characters cannot be encoded
        // at any version.
        QTest::newRow("too long for a symbol") << QString(8000, QLatin1Char('x'));
    }
    void aCodeWithoutSymbolClearsTheEarlierOne()
    {
        QFETCH(QString, code);
        TLScanSafetyResultUI card;
        ScanQrCodeResultDataStruct data;
        data.qrCodeId = QStringLiteral("PASS-1");
        card.SetScanResult(data);
        // Makes sure there was a code to clear; without this the final check would also pass on a
        // card that never draws one.
        QVERIFY(!card.QrLabel()->pixmap(Qt::ReturnByValue).isNull());
        data.qrCodeId = code;
        card.SetScanResult(data);
        QVERIFY(card.QrLabel()->pixmap(Qt::ReturnByValue).isNull());
    }

    // Student or staff photo: the card shows only the photo of the person it
    // shows, however late an earlier scan's photo comes; a body that is no
    // picture leaves the label empty; a failed request is not kept.
    void photos()
    {
        ScriptedHttpsServer::Reply late;
        late.body = Png(Qt::red);
        // Late enough that a busy machine answers the next scan's photo first.
        late.delayMs = 3000;
        m_server->script("/v1.0/roster/getStaffPhotoInfo", late);
        m_server->script("/v1.0/roster/getStudentPhotoInfo", Png(Qt::green));
        TLScanSafetyResultUI card;
        ScanQrCodeResultDataStruct staff;
        staff.userType = 1;
        staff.userNum = QStringLiteral("T-1");
        staff.workSpaceId = 5;
        // User type 1 asks for the staff photo and hides the ID line; type 2, set below, asks for
        // the student photo and shows it.
        card.SetScanResult(staff);
        QVERIFY(card.IdLabel()->isHidden());
        QVERIFY(card.UpdateTimeLabel()->isHidden());
        ScanQrCodeResultDataStruct student = staff;
        student.userType = 2;
        student.reportTime = 1704067200000;
        card.SetScanResult(student);
        QVERIFY(!card.IdLabel()->isHidden());
        QCOMPARE(card.IdLabel()->text(), QStringLiteral("ID: T-1"));
        QVERIFY(card.UpdateTimeLabel()->text().startsWith(QStringLiteral("Update Time: ")));
        // Waits for both transfers, so the red staff photo has arrived by the time the label is
        // read. Green then shows that the late reply was ignored, not that it was still on its
        // way.
        QVERIFY(TransfersEnded(TLScanSafetyKivoNet::GetInstance()));
        QCOMPARE(card.PhotoLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1), QColor(Qt::green));
        // The id of the outdated request must be dropped as well, though its photo is never shown.
        QVERIFY(card.StaffPhotoIds().isEmpty());
        QVERIFY(card.StudentPhotoIds().isEmpty());
        const QJsonObject body = QJsonDocument::fromJson(m_server->bodiesFor("/v1.0/roster/getStudentPhotoInfo").last()).object();
        // The person's "userNum" travels as "stuId" in the student request.
        QCOMPARE(body.value("stuId").toString(), QStringLiteral("T-1"));
        QCOMPARE(body.value("source").toInt(), 7);
        QCOMPARE(body.value("type").toInt(), 4);
        QCOMPARE(body.value("groupId").toInt(), 0);

        m_server->script("/v1.0/roster/getStudentPhotoInfo", "no picture");
        card.SetScanResult(student);
        QTRY_VERIFY_WITH_TIMEOUT(card.StudentPhotoIds().isEmpty(), kSlowWaitMs);
        // The label held the green photo until now, so an empty one shows that the undecodable
        // body cleared it.
        QVERIFY(card.PhotoLabel()->pixmap(Qt::ReturnByValue).isNull());

        ScriptedHttpsServer::Reply silent;
        silent.answers = false;
        m_server->script("/v1.0/roster/getStaffPhotoInfo", silent);
        // Shortened only now, because the staff photo above needs 3000 ms to arrive and would have
        // timed out under this limit.
        TLWebApiTransport::SetTransferTimeout(300);
        card.SetScanResult(staff);
        QVERIFY(TransfersEnded(TLScanSafetyKivoNet::GetInstance()));
        QVERIFY(card.StaffPhotoIds().isEmpty());
        // The label was empty before this scan, so a picture here, with no answer from the server,
        // was put there by the card itself.
        QVERIFY(!card.PhotoLabel()->pixmap(Qt::ReturnByValue).isNull());
    }
};

QTEST_MAIN(TstBadgePass)
#include "tst_badge_pass.moc"
