// The group's embedded service pages against the stand-in's web host: the
// roster, shared map and assessment pages load, the map page starts without
// the previous page's cookies, and the assessment page saves a file through
// its bridge, hearing each stage, only from the origin the view loaded.
#include "message/tl_message_roster_frame.h"
#include "message/tl_save_file_choice.h"
#include "message_web_view/tl_message_assess_web.h"
#include "message_web_view/tl_message_map_share_web.h"
#include "tl_alert_test_support.h"
#include "tl_corvane_stand_in.h"
#include "tl_log_capture.h"
#include "tl_loopback_https_server.h"
#include "tl_online_state.h"
#include "tl_queue_handled.h"
#include "tl_slow_wait.h"
#include "tl_web_view_testing.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using web_view_testing::Evaluate;

namespace {

// The group the pages are opened for. The to-do test sends a count for 810002 as well, as the
// group that must be ignored.
constexpr qint64 kGroup = 810006;

} // namespace

class TstGroupWebPages : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    BLLController *controller_ = nullptr;
    TestCertificates certificates_;
    QTemporaryDir home_;
    QTemporaryDir data_;
    // Receives the files the save tests choose; a temporary folder, removed with the test object.
    QTemporaryDir saved_;
    // Scheme, host and port of the web host. The foreign page test depends on the host being
    // written as 127.0.0.1.
    QString origin_;

    // The next GetTolvarenApiUrl names the stand-in's pages.
    void ScriptAddresses(const QString &host)
    {
        // The token holds a blank, so its plain and its encoded form differ and the log test has
        // to look for both. The two assessment addresses lead to the same page.
        const QJsonObject reply{{"online_token", "page token"},
                                {"roster_event_api_url", host + "/group/roster.html"},
                                {"map_api_main_url", host + "/group/map_share.html"},
                                {"site_assessment_main_url", host + "/group/assessment.html"},
                                {"threat_assessment_main_url", host + "/group/assessment.html"}};
        stand_in_.scriptReply(QStringLiteral("GetTolvarenApiUrl"),
                              QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
    }

    // The page keeps what its bridge told it as "id|stage" strings, in order of arrival. The tests
    // below see 3 and then 1 for a saved file, 4 for a cancelled one and 2 for a refused one.
    static QStringList Stages(TLMessageAssessWeb &view)
    {
        return Evaluate(view.WebView(), QStringLiteral("window.stages")).toStringList();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(stand_in_.isLoaded());
        QVERIFY(certificates_.isValid());
        QVERIFY(web_view_testing::TrustInOwnHome(home_.path(), certificates_.authority()));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Lets Qt's own TLS connections accept the test certificates too. It comes before the web
        // host starts because a changed default reaches only connections made afterwards.
        tls.addCaCertificate(certificates_.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
        // The outcome must not depend on whether the machine running the tests has a network.
        SetOnlineCheck([] { return true; });
        controller_ = BLLController::GetInstance();
        QVERIFY(alert_test::StartSignedIn(controller_, data_.path()));
        // An empty origin means that the host did not start, and no page test could work without
        // it.
        origin_ = web_view_testing::StartWebHost(stand_in_, certificates_);
        QVERIFY(!origin_.isEmpty());
    }

    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void rosterPageLoadsOnceForTheSameEvent()
    {
        TLMessageRosterFrame roster;
        roster.resize(600, 400);
        roster.show();
        ScriptAddresses(origin_);
        roster.SetShowWebViewType(kGroup, 2, QStringLiteral("ev-1"), false);
        // The cursor returning to an arrow is taken as the end of the load; the page's own text is
        // then polled separately.
        QTRY_VERIFY_WITH_TIMEOUT(roster.cursor().shape() == Qt::ArrowCursor, kSlowWaitMs);
        QVERIFY(roster.IsLoaded());
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(roster.WebView(), QStringLiteral("document.getElementById('event').textContent"))
                                      .toString(),
                                  QStringLiteral("Event ev-1"), kSlowWaitMs);
        TLWebView *shown = roster.WebView();
        // No addresses are scripted for this call: the same event with another type value must
        // keep the loaded view, which the unchanged pointer shows.
        roster.SetShowWebViewType(kGroup, 1, QStringLiteral("ev-1"), false);
        QCOMPARE(roster.WebView(), shown);
    }

    void rosterLooksUpTheActiveEventAndLogsNoToken()
    {
        LogCapture log;
        TLMessageRosterFrame roster;
        // Nothing is expected to answer on this port, so the load fails without leaving the
        // machine.
        ScriptAddresses(QStringLiteral("https://127.0.0.1:1"));
        // A page that cannot load leaves the frame ready to load again.
        roster.SetShowWebViewType(kGroup, 2, QString(), true);
        QCOMPARE(roster.ShownEvent(), QStringLiteral("-1"));
        QVERIFY(roster.Address().toString().contains(QStringLiteral("&event_uuid=-1&")));
        QTRY_VERIFY_WITH_TIMEOUT(!roster.IsLoaded(), kSlowWaitMs);
        ScriptAddresses(QStringLiteral("https://127.0.0.1:1"));
        roster.SetShowWebViewType(kGroup, 1, QString(), false);
        QCOMPARE(roster.ShownEvent(), QString());
        QVERIFY(roster.Address().toString().contains(QStringLiteral("&event_uuid=&token=")));
        // Guards against an empty success: without a line about the roster page, the search for
        // the token would prove nothing.
        bool logged = false;
        for (const QString &line : log.lines()) {
            QVERIFY2(!line.contains(QStringLiteral("page token")) && !line.contains(QStringLiteral("page%20token")),
                     qPrintable(line));
            logged = logged || line.contains(QStringLiteral("roster page"));
        }
        QVERIFY(logged);
    }

    void mapPageStartsWithoutThePreviousCookies()
    {
        TLMessageMapShareWeb map;
        map.resize(600, 400);
        map.show();
        ScriptAddresses(origin_);
        // The list is asked for first. Share 5 is requested while that load runs, and the missing
        // map_share_id afterwards shows that the second call had no effect.
        map.LoadMapShare(kGroup, 0, true);
        QVERIFY(map.IsLoading());
        map.LoadMapShare(kGroup, 5, false); // dropped while the first loads
        QTRY_VERIFY_WITH_TIMEOUT(!map.IsLoading(), kSlowWaitMs);
        QVERIFY(!map.Address().toString().contains(QStringLiteral("map_share_id")));
        QCOMPARE(Evaluate(map.WebView(), QStringLiteral("window.seenBefore")).toBool(), false);
        ScriptAddresses(origin_);
        // Repeated after the first load has ended, the same call goes through. It uses the same
        // view and host, so a cookie kept from the first load would show in seenBefore.
        map.LoadMapShare(kGroup, 5, false);
        QTRY_VERIFY_WITH_TIMEOUT(!map.IsLoading(), kSlowWaitMs);
        QVERIFY(map.Address().toString().contains(QStringLiteral("&map_share_id=5&")));
        QCOMPARE(Evaluate(map.WebView(), QStringLiteral("window.seenBefore")).toBool(), false);
    }

    void assessmentPageSavesThroughItsBridge()
    {
        TLMessageAssessWeb assess;
        assess.resize(600, 400);
        assess.show();
        ScriptAddresses(origin_);
        AssessmentLoadRequest request;
        request.group_id = kGroup;
        assess.LoadAssessment(request);
        QTRY_VERIFY_WITH_TIMEOUT(!assess.IsLoading(), kSlowWaitMs);
        // The end of the load is not enough: the page can reach the bridge only once its channel
        // is up, and a click before that would be lost.
        QTRY_VERIFY_WITH_TIMEOUT(Evaluate(assess.WebView(), QStringLiteral("window.channelReady")).toBool(), kSlowWaitMs);

        QStringList proposed;
        // The answer has no suffix on purpose. The file is later read as plan.pdf, so the suffix
        // has to be added from the proposed name, site-plan.pdf.
        SetSaveFileAsker([&](QWidget *, const QString &path) {
            proposed << path;
            return saved_.filePath(QStringLiteral("plan"));
        });
        // The closing 0 gives the script a plain number as its result.
        Evaluate(assess.WebView(), QStringLiteral("document.getElementById('download').click(); 0"));
        QTRY_COMPARE_WITH_TIMEOUT(Stages(assess), (QStringList{"plan-1|3", "plan-1|1"}), kSlowWaitMs);
        QCOMPARE(proposed, (QStringList{QDir::homePath() + QStringLiteral("/Desktop/site-plan.pdf")}));
        QFile file(saved_.filePath(QStringLiteral("plan.pdf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
        QVERIFY(assess.PendingDownloads().isEmpty());

        // Cancelled, refused for a plain address; the folder chosen last is proposed next.
        SetSaveFileAsker([&](QWidget *, const QString &path) {
            proposed << path;
            return QString();
        });
        // The empty path from the asker means that the user cancelled. The proposal is still
        // recorded and must now lie in the folder used for plan-1, not on the desktop.
        Evaluate(assess.WebView(), QStringLiteral("requestFile('plan-2', location.origin + '/group/files/site-plan.pdf', "
                                                  "'site-plan.pdf'); 0"));
        QTRY_VERIFY_WITH_TIMEOUT(Stages(assess).contains(QStringLiteral("plan-2|4")), kSlowWaitMs);
        QCOMPARE(proposed.last(), saved_.path() + QStringLiteral("/site-plan.pdf"));
        // The plain http address has to be refused before the user is asked, so the number of
        // proposals stays at two.
        Evaluate(assess.WebView(), QStringLiteral("requestFile('plan-3', 'http://127.0.0.1/x.pdf', 'x.pdf'); 0"));
        QTRY_VERIFY_WITH_TIMEOUT(Stages(assess).contains(QStringLiteral("plan-3|2")), kSlowWaitMs);
        QCOMPARE(proposed.size(), 2);

        // The library's count of assessments to do reaches the page.
        BllCallbackAssessmentToDoNumsUpdateStructOut todo;
        todo.group_id = kGroup;
        todo.todo_nums = 3;
        emit controller_->SigCallbackAssessmentToDoNumsUpdate(todo);
        todo.group_id = 810002;
        // The second count belongs to another group, so the page must hear one update and not two.
        emit controller_->SigCallbackAssessmentToDoNumsUpdate(todo);
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(assess.WebView(), QStringLiteral("window.todoUpdates")).toInt(), 1, kSlowWaitMs);
        // Both counts are handled; a script the client ran for the second runs before the next one.
        QVERIFY(PostedEventsHandled());
        QCOMPARE(Evaluate(assess.WebView(), QStringLiteral("window.todoUpdates")).toInt(), 1);

        // A page of another origin in the same view is not heard.
        const QString foreign = QString(origin_).replace(QLatin1String("127.0.0.1"), QLatin1String("localhost"));
        // Loads through the web view itself and not through LoadAssessment, so the frame still
        // goes by the origin it loaded before.
        assess.WebView()->Load(QUrl(foreign + QStringLiteral("/group/assessment.html")));
        // Waiting for the channel makes the later refusal meaningful: it comes from the origin,
        // not from a bridge that is not ready.
        QTRY_VERIFY_WITH_TIMEOUT(Evaluate(assess.WebView(), QStringLiteral("location.hostname === 'localhost' && "
                                                                           "window.channelReady === true"))
                                     .toBool(),
                                 kSlowWaitMs);
        // This asker would accept. If the request got through, there would be a third proposal and
        // a file named foreign.pdf.
        SetSaveFileAsker([&](QWidget *, const QString &path) {
            proposed << path;
            return saved_.filePath(QStringLiteral("foreign"));
        });
        Evaluate(assess.WebView(), QStringLiteral("document.getElementById('download').click(); 0"));
        QTRY_VERIFY_WITH_TIMEOUT(Stages(assess).contains(QStringLiteral("plan-1|2")), kSlowWaitMs);
        QCOMPARE(proposed.size(), 2);
        QVERIFY(!QFile::exists(saved_.filePath(QStringLiteral("foreign.pdf"))));
    }

    // The group's pages may go while the user chooses where to save (the
    // service closed the group): the answer then starts no download.
    void anAssessmentPageGoneWhileAskedSavesNothing()
    {
        // The QPointer turns null when the page is deleted, which both the timer and the final
        // wait rely on.
        QPointer<TLMessageAssessWeb> assess = new TLMessageAssessWeb;
        assess->resize(600, 400);
        assess->show();
        ScriptAddresses(origin_);
        AssessmentLoadRequest request;
        request.group_id = kGroup;
        assess->LoadAssessment(request);
        QTRY_VERIFY_WITH_TIMEOUT(!assess->IsLoading(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(Evaluate(assess->WebView(), QStringLiteral("window.channelReady")).toBool(), kSlowWaitMs);

        bool asked = false;
        SetSaveFileAsker([&](QWidget *, const QString &) {
            asked = true;
            // As a dialog's own loop would: the page goes while the user chooses.
            QEventLoop choosing;
            QTimer user;
            connect(&user, &QTimer::timeout, &choosing, [&] {
                // The timer fires every 10 ms. The first tick asks for the deletion, which this
                // inner loop then carries out; a later tick finds the pointer null and ends the
                // loop.
                if (assess)
                    assess->deleteLater();
                else
                    choosing.quit();
            });
            user.start(10);
            choosing.exec();
            // A usable path is returned although the page is gone, so the missing file shows that
            // the answer was dropped and not that the user cancelled.
            return saved_.filePath(QStringLiteral("late"));
        });
        Evaluate(assess->WebView(), QStringLiteral("document.getElementById('download').click(); 0"));
        QTRY_VERIFY_WITH_TIMEOUT(asked && !assess, kSlowWaitMs);
        QVERIFY(!QFile::exists(saved_.filePath(QStringLiteral("late.pdf"))));
    }
};

QTEST_MAIN(TstGroupWebPages)
#include "tst_group_web_pages.moc"
