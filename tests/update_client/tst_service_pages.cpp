#include "bridge/tl_bllcontroller.h"
#include "channel/tl_web_vedio_play.h"
#include "tl_academy.h"
#include "tl_corvane_stand_in.h"
#include "tl_data_loading.h"
#include "tl_demo_session.h"
#include "tl_log.h"
#include "tl_log_capture.h"
#include "tl_modal_answerer.h"
#include "tl_online_state.h"
#include "tl_opened_urls.h"
#include "tl_paths.h"
#include "tl_pulse_audio_fixture.h"
#include "tl_safety_kivo_page.h"
#include "tl_safety_kivo_updata.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
#include "tl_trust_anchors.h"
#include "tl_vardo_greet.h"
#include "tl_vardo_office_location.h"
#include "tl_web_page_panel.h"
#include "tl_web_view.h"
#include "tl_web_view_testing.h"
#include "ui_feedback.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QTest>

#include <memory>

using web_view_testing::Evaluate;

// The service's pages as the stand-in's host serves them, in the client's
// windows: on their own origin the page's calls work; moved to the host's
// other origin (localhost instead of 127.0.0.1) the same calls do nothing.
class TstServicePages : public QObject
{
    Q_OBJECT

    PulseAudioFixture m_sound; // for the greeting's video player
    CorvaneStandIn m_standIn;
    QTemporaryDir m_data;
    QString m_origin;

    static bool ChannelReady(TLWebPagePanel *page)
    {
        return QTest::qWaitFor([page] { return Evaluate(page->View(), "window.channelReady === true").toBool(); },
                               kSlowWaitMs);
    }
    // The panel shows the view once the page has loaded, its failure panel
    // when it did not.
    static bool Loaded(TLWebPagePanel *page)
    {
        const QWidget *failure = page->LoadingPanel()->FailurePanel();
        return QTest::qWaitFor([&] { return page->View()->isVisible() || failure->isVisible(); }, kSlowWaitMs) &&
               page->View()->isVisible() && ChannelReady(page);
    }
    // The same page on the host's other origin, its channel connected again.
    static bool MovedToTheOtherOrigin(TLWebPagePanel *page)
    {
        Evaluate(page->View(), "goToOtherOrigin()");
        return QTest::qWaitFor([page] { return page->View()->Url().host() == QLatin1String("localhost"); },
                               kSlowWaitMs) &&
               ChannelReady(page) && !page->IsOnLoadedOrigin();
    }
    // Clicks the buttons on the other origin; true once the window has
    // refused each of them.
    static bool RefusedFromTheOtherOrigin(TLWebPagePanel *page, const QStringList &buttons)
    {
        LogCapture log;
        const auto refusals = [&log] { return log.lines().filter(QStringLiteral("from another origin ignored")).size(); };
        for (const QString &button : buttons)
            Click(page, button.toLatin1().constData());
        return QTest::qWaitFor([&] { return refusals() == buttons.size(); }, kSlowWaitMs);
    }
    static void Click(TLWebPagePanel *page, const char *button)
    {
        Evaluate(page->View(), QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(button)));
    }
    int uploads() { return m_standIn.requestTextsOf(QStringLiteral("feedback/attach")).size(); }
    // The feedback window opened, its first upload refused by the service.
    void openAfterAFailedUpload(UI_Feedback **opened)
    {
        m_standIn.scriptReply(QStringLiteral("feedback/attach"), QStringLiteral("{\"Result\":0}"));
        UI_Feedback *window = UI_Feedback::getInstance(2);
        window->show();
        QVERIFY(Loaded(window->Page()));
        QTRY_COMPARE_WITH_TIMEOUT(window->Status(), QStringLiteral("{\"DownloadUrl\":\"\",\"Result\":0}"), kSlowWaitMs);
        *opened = window;
    }

private slots:
    void initTestCase()
    {
        if (!m_sound.Start())
            QSKIP(qPrintable(m_sound.Failure()));
        QVERIFY(m_standIn.isLoaded());
        SetAppDataPath(m_data.path());
        StartLogFile(GetLogDirPath()); // what the feedback archive packs
        SetOnlineCheck([] { return true; });
        QVERIFY(StartDemoSession(m_standIn, BLLController::GetInstance()));
        TrustProgramAnchors();
        BllGetTolvarenApiUrlStructOut addresses;
        BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
        m_origin = addresses.api_service_main_url;
        QVERIFY2(m_origin.startsWith(QLatin1String("https://127.0.0.1:")), qPrintable(m_origin));
        // What sign-in fetches: the badge pages' and the office page's addresses.
        QSignalSpy stored(BLLController::GetInstance(), &BLLController::SigStoreAccountUpperData);
        CallbackUserAuthStateStructOut online;
        online.auth_state = 125;
        TLSafetyKivoUpdata::GetInstance()->OnUserAuthRes(online);
        TLAcademy::GetInstance()->AcademyNetInfoReq(3);
        QTRY_COMPARE_WITH_TIMEOUT(stored.size(), 1, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(myOfficeUrl.startsWith(m_origin), kSlowWaitMs);
    }
    // Every window a failed case left open goes, so that no page outlives the web engine.
    void cleanup()
    {
        if (UI_Feedback::HasInstance())
            UI_Feedback::getInstance(2)->onClose();
        if (TLMySafetyKivo::HasInstance())
            TLMySafetyKivo::GetInstance()->close();
        if (TLReportSafetyKivo::HasInstance())
            TLReportSafetyKivo::GetInstance()->close();
        if (TLVardoOfficeLocation::HasInstance())
            TLVardoOfficeLocation::GetInstance()->close();
        if (TLWebVedioPlay::HasInstance())
            TLWebVedioPlay::GetInstance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The page loads from the host with the signed-in query; the archive goes
    // to the host, and Submit hands the page the host's status.
    void feedbackOnItsOrigin()
    {
        const int before = uploads();
        UI_Feedback *window = UI_Feedback::getInstance(2);
        window->show();
        QVERIFY(Loaded(window->Page()));
        QVERIFY(window->Page()->View()->Url().toString().startsWith(m_origin + "/feedback/feedback.html?account=alex.moreno"));
        QTRY_VERIFY_WITH_TIMEOUT(!window->Status().isEmpty(), kSlowWaitMs);
        const QJsonObject status = QJsonDocument::fromJson(window->Status().toUtf8()).object();
        QCOMPARE(status.value("Result").toInt(), 1);
        QVERIFY(status.value("DownloadUrl").toString().startsWith(m_origin + "/feedback/archives/Tolvaren_pc_alex.moreno_"));
        QCOMPARE(uploads(), before + 1);
        Click(window->Page(), "submit");
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(window->Page()->View(), "window.statuses.length").toInt(), 1, kSlowWaitMs);
        QCOMPARE(Evaluate(window->Page()->View(), "window.statuses[0].Result").toInt(), 1);
        QCOMPARE(uploads(), before + 1);
        window->onClose();
    }

    // A submit after a failed upload starts one more upload, and the page gets
    // that upload's status (stored, this time) once.
    void feedbackSubmitAfterAFailedUpload()
    {
        const int before = uploads();
        UI_Feedback *window = nullptr;
        openAfterAFailedUpload(&window);
        QVERIFY(window);
        QCOMPARE(uploads(), before + 1);
        Click(window->Page(), "submit");
        QTRY_COMPARE_WITH_TIMEOUT(uploads(), before + 2, kSlowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(window->Page()->View(), "window.statuses.length").toInt(), 1, kSlowWaitMs);
        QCOMPARE(Evaluate(window->Page()->View(), "window.statuses[0].Result").toInt(), 1);
        // Once the stand-in has answered all and gone quiet, no other upload
        // or status is on its way.
        QVERIFY(SettleStandIn(m_standIn));
        QCOMPARE(uploads(), before + 2);
        QCOMPARE(Evaluate(window->Page()->View(), "window.statuses.length").toInt(), 1);
        window->onClose();
    }

    // After a failed upload a submit would start another; from the other origin nothing is.
    void feedbackFromTheOtherOrigin()
    {
        const int before = uploads();
        UI_Feedback *window = nullptr;
        openAfterAFailedUpload(&window);
        QVERIFY(window);
        QVERIFY(MovedToTheOtherOrigin(window->Page()));
        QVERIFY(RefusedFromTheOtherOrigin(window->Page(), {"submit"}));
        QVERIFY(SettleStandIn(m_standIn));
        QCOMPARE(uploads(), before + 1);
        QCOMPARE(Evaluate(window->Page()->View(), "window.statuses.length").toInt(), 0);
        window->onClose();
    }

    void badgePages_data()
    {
        QTest::addColumn<bool>("ownPass");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("link");
        QTest::newRow("My Safety Kivo") << true << "/badge/my_pass.html" << "guidelines";
        QTest::newRow("self-certification") << false << "/badge/self_certification.html" << "guidance";
    }
    void badgePages()
    {
        QFETCH(bool, ownPass);
        QFETCH(QString, path);
        QFETCH(QString, link);
        OpenedUrls opened;
        TLSafetyKivoPage *window = ownPass ? static_cast<TLSafetyKivoPage *>(TLMySafetyKivo::GetInstance())
                                           : static_cast<TLSafetyKivoPage *>(TLReportSafetyKivo::GetInstance());
        QVERIFY(Loaded(window->Page()));
        QCOMPARE(window->Page()->View()->Url().path(), path);
        Click(window->Page(), link.toLatin1().constData());
        QTRY_COMPARE_WITH_TIMEOUT(opened.urls, QList<QUrl>({QUrl(m_origin + "/badge/guidelines.html")}), kSlowWaitMs);
        QCOMPARE(window->Page()->View()->Url().path(), path); // the view stays

        QVERIFY(MovedToTheOtherOrigin(window->Page()));
        QVERIFY(RefusedFromTheOtherOrigin(window->Page(), {link}));
        QCOMPARE(opened.urls.size(), 1);
        window->close();
    }

    // The greeting's parts go into the welcome page's query as values of their
    // own, whatever characters the token holds.
    void greetingAddress_data()
    {
        QTest::addColumn<QString>("welcome");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("expected");
        QTest::newRow("welcome with a query") << "https://s.example/welcome.html?lang=en-us" << "a+b/c=&d#e"
                                              << "https://s.example/welcome.html?lang=en-us&token=a%2Bb%2Fc%3D%26d%23e"
                                                 "&user_id=100001&source=5";
        QTest::newRow("welcome without a query") << "https://s.example/welcome.html" << "t0"
                                                 << "https://s.example/welcome.html?token=t0&user_id=100001&source=5";
        QTest::newRow("plain http") << "http://s.example/welcome.html?lang=en-us" << "t0" << "";
    }
    void greetingAddress()
    {
        QFETCH(QString, welcome);
        QFETCH(QString, token);
        const auto text = [](const QJsonObject &object) {
            return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
        };
        m_standIn.scriptReply(QStringLiteral("GetTolvarenApiUrl"), text({{"online_token", token}}));
        m_standIn.scriptReply(QStringLiteral("GetUrlByType"), text({{"welcome", welcome}}));
        const QUrl address = TLVardoGreet::GreetingAddress();
        QTEST(address.toString(QUrl::FullyEncoded), "expected");
        if (!address.isEmpty())
            QCOMPARE(QUrlQuery(address).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded), token);
    }

    // The greeting's address carries the session; its link, video and close work on its origin only.
    void theGreeting()
    {
        OpenedUrls opened;
        BllGetTolvarenApiUrlStructOut addresses;
        BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
        const std::unique_ptr<TLVardoGreet> greeting(new TLVardoGreet);
        QSignalSpy exits(greeting.get(), &TLVardoGreet::ExitApp);
        QVERIFY(Loaded(greeting->Page()));
        QCOMPARE(greeting->Page()->View()->Url().toString(),
                 m_origin + "/greeting/welcome.html?lang=en-us&token=" + addresses.online_token +
                     "&user_id=100001&source=5");

        QVERIFY(MovedToTheOtherOrigin(greeting->Page()));
        QVERIFY(RefusedFromTheOtherOrigin(greeting->Page(), {"guide", "video", "close"}));
        QVERIFY(opened.urls.isEmpty());
        QVERIFY(!TLWebVedioPlay::HasInstance());
        QVERIFY(greeting->isVisible());
        QCOMPARE(exits.size(), 0);

        greeting->lodingWebUrl();
        QVERIFY(Loaded(greeting->Page()));
        Click(greeting->Page(), "guide");
        QTRY_COMPARE_WITH_TIMEOUT(opened.urls, QList<QUrl>({QUrl(m_origin + "/greeting/guide.html")}), kSlowWaitMs);
        Click(greeting->Page(), "video");
        QTRY_VERIFY_WITH_TIMEOUT(TLWebVedioPlay::HasInstance(), kSlowWaitMs);
        TLWebVedioPlay::GetInstance()->close();
        // Offline the same request only explains, over the greeting.
        {
            ModalAnswerer answerer;
            SetOnlineCheck([] { return false; });
            Click(greeting->Page(), "video");
            QTRY_COMPARE_WITH_TIMEOUT(answerer.seen,
                                      QStringList({"Notification: Network unavailable, please check your network settings."}),
                                      kSlowWaitMs);
            SetOnlineCheck([] { return true; });
            QVERIFY(!TLWebVedioPlay::HasInstance());
        }
        Click(greeting->Page(), "close");
        QTRY_COMPARE_WITH_TIMEOUT(exits.size(), 1, kSlowWaitMs);
        QVERIFY(!greeting->isVisible());
    }

    // The office page from the configuration; its link and close on its origin only.
    void theOffice()
    {
        OpenedUrls opened;
        TLVardoOfficeLocation *office = TLVardoOfficeLocation::GetInstance();
        QVERIFY(Loaded(office->Page()));
        QCOMPARE(office->Page()->View()->Url(), QUrl(myOfficeUrl));
        QCOMPARE(TLVardoOfficeLocation::GetInstance(), office);
        QCOMPARE(office->windowTitle(), QStringLiteral("My Office(s)"));

        QVERIFY(MovedToTheOtherOrigin(office->Page()));
        QVERIFY(RefusedFromTheOtherOrigin(office->Page(), {"directions", "close"}));
        QVERIFY(opened.urls.isEmpty());
        QVERIFY(TLVardoOfficeLocation::HasInstance() && office->isVisible());

        office->lodingWebUrl();
        QVERIFY(Loaded(office->Page()));
        Click(office->Page(), "directions");
        QTRY_COMPARE_WITH_TIMEOUT(opened.urls, QList<QUrl>({QUrl(m_origin + "/office/directions.html")}), kSlowWaitMs);
        Click(office->Page(), "close");
        QTRY_VERIFY_WITH_TIMEOUT(!TLVardoOfficeLocation::HasInstance(), kSlowWaitMs);
    }
};

QTEST_MAIN(TstServicePages)
#include "tst_service_pages.moc"
