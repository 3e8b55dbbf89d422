// The alert report window against the stand-in's web host: the pages load
// over HTTPS with a test authority that the web engine trusts through the
// certificate store of the test's own home, answer their height and
// submission through the "drill_details" object, and a page that never
// answers ends in the failure view with Retry.
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_alert_report.h"
#include "message/tl_message_notice_info_frame.h"
#include "tl_basic_title_bar.h"
#include "tl_alert_test_support.h"
#include "tl_corvane_stand_in.h"
#include "tl_data_loading.h"
#include "tl_online_state.h"
#include "tl_loopback_https_server.h"
#include "tl_slow_wait.h"
#include "tl_web_view_testing.h"
#include "tl_web_view.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

using web_view_testing::Evaluate;

// Fills just the three fields the tests vary. The third argument ends up as alert_state in the
// address of kind 1, as in the table row where 2 gives "alert_state=2".
AlertReportParamStruct Param(qint64 group, qint64 alert, quint8 state)
{
    AlertReportParamStruct param;
    param.group_id = group;
    param.alert_id = alert;
    param.alert_state = state;
    return param;
}

// The failure text the loading panel shows, when it shows one.
QString FailureText(TLMessageAlertReport *window)
{
    // A hidden panel counts as no failure, whatever text its labels still hold from an earlier
    // load.
    if (window->LoadingPanel()->isHidden())
        return QString();
    for (const QLabel *label : window->LoadingPanel()->findChildren<QLabel *>()) {
        // isVisible() is true only when the ancestors are shown too, so a test must show the
        // window before it asks for the text. Matching on the first words keeps the panel's other
        // labels out.
        if (label->isVisible() && (label->text().startsWith(QLatin1String("Loading failed")) ||
                                   label->text().startsWith(QLatin1String("Network"))))
            return label->text();
    }
    return QString();
}

// What the tests of a loaded page give the engine to load it: more than any
// of their waits, so that the window's own time-out, which a slow machine
// could reach first, is not what decides them.
constexpr int kLoadRoomMs = 600000;

} // namespace

class TstAlertReportWindow : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    BLLController *controller_ = nullptr;
    TestCertificates certificates_;
    QTemporaryDir home_;
    QTemporaryDir data_;
    // Scheme, host and port of the web host without a trailing slash, so paths appended to it
    // start with one.
    QString origin_;

    // The next GetTolvarenApiUrl answers with these page addresses.
    void ScriptAddresses(const QString &drill, const QString &alert, const QString &deEscalation)
    {
        // The token holds a space and an ampersand on purpose: put into a query unescaped, the
        // ampersand would end the value after "demo token". Kinds a test does not use get an empty
        // address.
        const QJsonObject reply{{"online_token", "demo token&more"},
                                {"drill_details_api_url", drill},
                                {"alert_details_api_main_url", alert},
                                {"de_escalation_api_main_url", deEscalation}};
        stand_in_.scriptReply(QStringLiteral("GetTolvarenApiUrl"),
                              QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(stand_in_.isLoaded());
        QVERIFY(certificates_.isValid());
        // The authority is stored in the home before the web host starts and before a test makes
        // its first web view, so that the pages' certificate is already accepted when one loads.
        QVERIFY(web_view_testing::TrustInOwnHome(home_.path(), certificates_.authority()));
        // A fixed answer keeps the failure texts independent of the network of the machine that
        // runs the tests.
        SetOnlineCheck([] { return true; });
        controller_ = BLLController::GetInstance();
        QVERIFY(alert_test::StartSignedIn(controller_, data_.path()));
        origin_ = web_view_testing::StartWebHost(stand_in_, certificates_);
        QVERIFY(!origin_.isEmpty());
        QVERIFY(origin_.startsWith(QLatin1String("https://127.0.0.1:")));
    }

    void cleanup()
    {
        // The never-answering test leaves the check at offline. Without this line the next test
        // would see the network text where it expects "Loading failed. Please try again."
        SetOnlineCheck([] { return true; });
        // Windows closed by a test are deleted through a deferred event. Sending those events here
        // ends their lives before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void addressesCarryTheirKeysInOrder_data()
    {
        // The kind picks the set of keys and their order. The token "t&k+=" has to arrive as
        // "t%26k%2B%3D": a bare ampersand would start a new key, and a bare plus may be read as a
        // space. Drill details carry no token.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("address");
        QTest::newRow("drill details") << 0 << "https://pages.example/drill"
                                       << "https://pages.example/drill?alert_id=930004&user_id=100001&resource_id=5";
        QTest::newRow("alert details") << 1 << "https://pages.example/alert"
                                       << "https://pages.example/alert?alert_state=2&group_id=810001&alert_id=930004"
                                          "&resource_id=5&user_id=100001&token=t%26k%2B%3D";
        // The base already has a query, so the keys join it with an ampersand and "lang=en" stays
        // in front.
        QTest::newRow("de-escalation keeps the base's query")
            << 2 << "https://pages.example/manage?lang=en"
            << "https://pages.example/manage?lang=en&group_id=810001&resource_id=5&user_id=100001&token=t%26k%2B%3D";
        QTest::newRow("a token over http is refused") << 1 << "http://pages.example/alert" << "";
        QTest::newRow("no base") << 2 << "" << "";
    }

    void addressesCarryTheirKeysInOrder()
    {
        QFETCH(int, kind);
        QFETCH(QString, base);
        QFETCH(QString, address);
        // Called on the class, so neither a window nor a page load is involved. FullyEncoded
        // matters for the comparison, because the default form of toString() may show some escapes
        // decoded.
        const QUrl url = TLMessageAlertReport::ReportAddress(kind, base, Param(810001, 930004, 2), 100001,
                                                             QStringLiteral("t&k+="));
        QCOMPARE(url.toString(QUrl::FullyEncoded), address);
    }

    void theAlertDetailsPageLoadsAndAsksItsHeight()
    {
        ScriptAddresses(QString(), origin_ + QStringLiteral("/alert_report/alert_details.html"), QString());
        // Made with new because the window deletes itself once closed; the QPointer turns null at
        // that moment, which is how the end of the test sees it.
        auto *window = new TLMessageAlertReport(nullptr, 1);
        QPointer<TLMessageAlertReport> alive(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Alert Details"));
        window->SetLoadTimeout(kLoadRoomMs);
        window->LoadReportUrl(Param(810001, 930001, 1));
        window->showNormal();
        QVERIFY(window->IsTimerRunning());
        // A finished load changes three things together: the web view appears, the loading panel
        // goes and the timer stops. A timer left running could still put the failure view over a
        // loaded page.
        QTRY_VERIFY_WITH_TIMEOUT(!window->WebView()->isHidden(), kSlowWaitMs);
        QVERIFY(window->LoadingPanel()->isHidden());
        QVERIFY(!window->IsTimerRunning());
        const QUrl loaded = window->WebView()->Url();
        QVERIFY(loaded.toString().startsWith(origin_ + QStringLiteral("/alert_report/alert_details.html?alert_state=1")));
        QCOMPARE(QUrlQuery(loaded).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded),
                 QStringLiteral("demo token&more"));
        // Until the page has its answer the value converts to 0, so the comparison goes on trying.
        // Here the page has asked by itself; the test has not called getWindowHeight yet.
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(window->WebView(), QStringLiteral("recordedHeight")).toInt(), 420, kSlowWaitMs);
        // Asked again, answered again.
        Evaluate(window->WebView(), QStringLiteral("recordedHeight = null; drill_details.getWindowHeight(); 0"));
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(window->WebView(), QStringLiteral("recordedHeight")).toInt(), 420, kSlowWaitMs);
        // A false submission keeps the window, a true one closes it. The
        // height asked after it is answered once the submission is handled.
        Evaluate(window->WebView(),
                 QStringLiteral("submitState(false); recordedHeight = null; drill_details.getWindowHeight(); 0"));
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(window->WebView(), QStringLiteral("recordedHeight")).toInt(), 420, kSlowWaitMs);
        QVERIFY(alive && alive->isVisible());
        // The page's own button makes the true submission. The close follows asynchronously, hence
        // the wait for the pointer to turn null.
        Evaluate(window->WebView(), QStringLiteral("document.getElementById('submit').click(); 0"));
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), kSlowWaitMs);
    }

    void theDrillPageSubmitsFromItsQuery()
    {
        // The base brings its own query, which tells the page to submit without a click. The
        // address keys are added behind it.
        ScriptAddresses(origin_ + QStringLiteral("/alert_report/drill_details.html?submit=true"), QString(), QString());
        auto *window = new TLMessageAlertReport(nullptr, 0);
        QPointer<TLMessageAlertReport> alive(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Drill Details"));
        window->SetLoadTimeout(kLoadRoomMs);
        window->LoadReportUrl(Param(0, 930004, 0));
        window->showNormal();
        // Only the deletion is awaited. The page submits as soon as it can, so a check for a
        // visible web view could come too late.
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), kSlowWaitMs);
    }

    // The notice area opens the window of a notice's details; its title bar
    // names what it shows, a release's details included.
    void theOpenerTitlesTheWindow_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::newRow("alert") << 3 << "Alert Details";
        QTest::newRow("release") << 4 << "Alert Release Details";
    }

    void theOpenerTitlesTheWindow()
    {
        QFETCH(int, status);
        QFETCH(QString, title);
        ScriptAddresses(QString(), origin_ + QStringLiteral("/alert_report/alert_details.html"), QString());
        TLMessageNoticeInfoFrame area(nullptr);
        area.onViewAlertDetails(930001, status);
        // The opened window is a child of the notice area, so it can be found there and cannot
        // outlive it.
        const QList<TLMessageAlertReport *> opened = area.findChildren<TLMessageAlertReport *>();
        QCOMPARE(opened.size(), 1);
        TLMessageAlertReport *window = opened.first();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), title);
        // The window title and the title bar's text are read separately, since setting one does
        // not show that the other was set.
        QCOMPARE(window->findChild<BasicTitleBar *>()->Title(), title);
        window->close();
    }

    void aPageThatNeverAnswersEndsInTheFailureViewWithRetry()
    {
        ScriptAddresses(QString(), QString(), origin_ + QStringLiteral("/stand-in/no-answer"));
        // A window on the stack works here because the test never closes it, so it does not delete
        // itself.
        TLMessageAlertReport window(nullptr, 2);
        QCOMPARE(window.windowTitle(), QStringLiteral("Manage De-escalation"));
        window.SetLoadTimeout(400);
        window.LoadReportUrl(Param(810001, 0, 0));
        window.showNormal();
        QVERIFY(window.IsTimerRunning());
        QTRY_COMPARE_WITH_TIMEOUT(FailureText(&window), QStringLiteral("Loading failed. Please try again."), kSlowWaitMs);
        QVERIFY(!window.IsTimerRunning());
        QVERIFY(window.WebView()->isHidden());
        // Retry loads again with one timer, however often it is asked.
        constexpr int kRetryTimeoutMs = 5000;
        // The new limit is set before the retry, so that the timer started by the retry runs with
        // 5000 ms and not with the earlier 400.
        window.SetLoadTimeout(kRetryTimeoutMs);
        window.onRetryLoading();
        QVERIFY(window.IsTimerRunning());
        QVERIFY(FailureText(&window).isEmpty());
        // Some of the timer's time has gone: a second start would leave more.
        QTRY_VERIFY_WITH_TIMEOUT(window.LoadTimer()->remainingTime() < kRetryTimeoutMs - 100, kSlowWaitMs);
        // By now less than 4900 ms remain. If the second retry restarted the timer, the remaining
        // time would jump back to about 5000 and exceed this value.
        const int left = window.LoadTimer()->remainingTime();
        window.onRetryLoading();
        QVERIFY(window.LoadTimer()->remainingTime() <= left);
        // Offline, the failure says so.
        SetOnlineCheck([] { return false; });
        QTRY_COMPARE_WITH_TIMEOUT(FailureText(&window),
                                  QStringLiteral("Network unavailable, please check your network settings."), kSlowWaitMs);
    }

    void aTokenIsNeverSentOverHttp()
    {
        ScriptAddresses(QString(), QStringLiteral("http://127.0.0.1:1/alert_report/alert_details.html"), QString());
        TLMessageAlertReport window(nullptr, 1);
        window.LoadReportUrl(Param(810001, 930001, 2));
        window.showNormal();
        // Compared without waiting: the refusal happens inside LoadReportUrl, before a timer
        // starts or the web view gets an address. Retry below goes through the same refusal.
        QCOMPARE(FailureText(&window), QStringLiteral("Loading failed. Please try again."));
        QVERIFY(!window.IsTimerRunning());
        QVERIFY(window.WebView()->Url().isEmpty());
        window.onRetryLoading();
        QVERIFY(!window.IsTimerRunning());
        QCOMPARE(FailureText(&window), QStringLiteral("Loading failed. Please try again."));
    }
};

QTEST_MAIN(TstAlertReportWindow)
#include "tst_alert_report_window.moc"
