#include "map_position/tl_get_location_info.h"
#include "map_position/tl_group_max_map.h"
#include "map_position/tl_group_min_map.h"
#include "map_position/tl_locationshow.h"
#include "map_position/tl_map_web_page.h"
#include "map_position/tl_web_channel.h"
#include "tl_paths.h"
#include "tl_slow_wait.h"
#include "tl_web_view.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

// The real js/map.html beside the program, in the web page the map views
// use: it loads and reports, runs every function of the protocol without a
// script error, reports clicks, controls and markers, and asks for nothing
// but its own files unless a tile source is set.
namespace {

// Every request the pages make; anything that would leave the machine is
// blocked after it is recorded.
class RequestRecorder : public QWebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        {
            QMutexLocker lock(&m_mutex);
            m_urls << url;
        }
        if (url.scheme() != QLatin1String("file") && url.scheme() != QLatin1String("qrc"))
            info.block(true);
    }
    QList<QUrl> urls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_urls;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_urls.clear();
    }

private:
    mutable QMutex m_mutex;
    QList<QUrl> m_urls;
};

// Console messages of the pages and the page's own error reports.
QStringList &ScriptMessages()
{
    static QStringList messages;
    return messages;
}

QtMessageHandler g_previousHandler = nullptr;

void RecordScriptMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (qstrcmp(context.category, "js") == 0 || text.contains(QLatin1String("mapLogShow")))
        ScriptMessages() << text;
    g_previousHandler(type, context, text);
}

// The script's result in the view, or none when it does not come in time.
// The answer is kept in shared state, so one that comes late lands nowhere.
std::optional<QVariant> EvaluateIn(TLWebView *view, const QString &script, int timeoutMs)
{
    auto answer = std::make_shared<std::optional<QVariant>>();
    view->RunJavaScript(script, [answer](const QVariant &value) { *answer = value; });
    static_cast<void>(QTest::qWaitFor([&] { return answer->has_value(); }, timeoutMs));
    return *answer;
}

// Waits until the map in the view shows the number of markers, within the
// time for all tries together (the QTRY macros count their steps, not the
// time a slow expression takes, so a page that does not answer would hold
// them many times over).
bool WaitForMarkers(QWidget *view, int expected, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    TLWebView *web = view->findChild<TLWebView *>();
    if (!web)
        return false;
    for (;;) {
        const std::optional<QVariant> count =
            EvaluateIn(web, "document.querySelectorAll('.marker').length", int(qMax<qint64>(deadline.remainingTime(), 1)));
        if (count && count->toInt() == expected)
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
}

} // namespace

class TestMapPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadsAndReports();
    void everyFunctionRuns();
    void namesAndTexts();
    void clickNamesNearbyPlaces();
    void pageControlsReachTheBridge();
    void narrowMapKeepsItsControlsApart();
    void markerChoosesItsPerson();
    void tilesOnlyWhenSet();
    void viewsLoadShowAndRelease();
    void cleanupTestCase();

private:
    void OpenPage();
    QVariant Evaluate(const QString &script);
    void Run(const QString &script);
    QPoint CentreOf(const QString &selector);
    bool WaitForSteadyMap();
    bool MarkerRequestSeen();

    QTemporaryDir m_home;
    RequestRecorder m_requests;
    std::unique_ptr<QWidget> m_owner;
    TLMapWebPage *m_page = nullptr;
};

void TestMapPage::initTestCase()
{
    QVERIFY(m_home.isValid());
    SetAppDataPath(m_home.filePath("app"));
    QDir().mkpath(m_home.filePath("app"));
    // The first web view loads the engine module, as in the program.
    QVERIFY(TLWebView().IsReady());
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&m_requests);
    g_previousHandler = qInstallMessageHandler(RecordScriptMessages);
}

void TestMapPage::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr);
}

void TestMapPage::init()
{
    QFile::remove(GetGlobalUserIniPath());
    ScriptMessages().clear();
    m_requests.clear();
}

void TestMapPage::cleanup()
{
    m_owner.reset();
    QTest::qWait(50);
}

void TestMapPage::OpenPage()
{
    m_owner = std::make_unique<QWidget>();
    m_owner->resize(800, 600);
    m_page = new TLMapWebPage(m_owner.get());
    auto *layout = new QVBoxLayout(m_owner.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page->View());
    QSignalSpy loaded(m_page->Bridge(), &JsInteraction::SigMapLoadSuccess);
    m_page->Load();
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    QVERIFY(loaded.size() == 1 || loaded.wait(kSlowWaitMs));
    QCOMPARE(loaded.size(), 1);
}

QVariant TestMapPage::Evaluate(const QString &script)
{
    const std::optional<QVariant> result = EvaluateIn(qobject_cast<TLWebView *>(m_page->View()), script, 30000);
    if (!result)
        qWarning() << "no result for" << script;
    return result.value_or(QVariant());
}

// Runs a page function as the views do, then waits until the page is idle.
void TestMapPage::Run(const QString &script)
{
    m_page->RunScript(script);
    Evaluate(QStringLiteral("0"));
}

// Waits until the map has stopped moving: no zoom animation runs, and its
// panes and pictures are where they were at the read before.
bool TestMapPage::WaitForSteadyMap()
{
    const QString layout = QStringLiteral(
        "(function(){if(document.querySelector('.leaflet-zoom-anim'))return '';"
        "return Array.from(document.querySelectorAll('.leaflet-map-pane, img, path')).map(function(e){"
        "var r=e.getBoundingClientRect();return r.left+','+r.top+','+r.width+','+r.height;}).join(';');})()");
    const QDeadlineTimer deadline(kSlowWaitMs);
    QString before;
    while (!deadline.hasExpired()) {
        const QString now = Evaluate(layout).toString();
        if (!now.isEmpty() && now == before)
            return true;
        before = now;
        QTest::qWait(50);
    }
    return false;
}

// Waits until a request the page makes now has reached the recorder: what
// the page asked for before it has been recorded too.
bool TestMapPage::MarkerRequestSeen()
{
    static int markers = 0;
    const QString name = QStringLiteral("queue-marker-%1.png").arg(++markers);
    Run(QStringLiteral("new Image().src = location.href.replace(/[^/]*$/, '%1')").arg(name));
    return QTest::qWaitFor(
        [&] {
            const QList<QUrl> urls = m_requests.urls();
            return std::any_of(urls.cbegin(), urls.cend(), [&](const QUrl &url) { return url.fileName() == name; });
        },
        kSlowWaitMs);
}

QPoint TestMapPage::CentreOf(const QString &selector)
{
    const QVariantList box =
        Evaluate(QStringLiteral("(function(){var r=document.querySelector(%1).getBoundingClientRect();"
                                "return [r.left + r.width / 2, r.top + r.height / 2];})()")
                     .arg(QString::fromUtf8(QJsonDocument(QJsonArray{selector}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)))
            .toList();
    if (box.size() != 2)
        return QPoint();
    return QPoint(qRound(box.at(0).toDouble()), qRound(box.at(1).toDouble()));
}

void TestMapPage::loadsAndReports()
{
    OpenPage();
    for (const char *function : {"showMaxDialog", "showMinDialog", "setMapType", "SetAutoStatus", "SetCompassStatus",
                                 "SetZoomStatus", "SetMapRatio", "SetMapCenterPoint", "showAll", "showOne", "showBox",
                                 "startAuto", "setClickEventForTip", "showLocation", "showAlertLocation"})
        QVERIFY2(Evaluate(QString("typeof %1").arg(function)).toString() == "function", function);
    // The group maps' controls wait for the group maps; the buildings are drawn.
    const QString settingsShown = "getComputedStyle(document.querySelector('.panel')).display !== 'none'";
    QCOMPARE(Evaluate(settingsShown).toBool(), false);
    QCOMPARE(Evaluate("document.querySelectorAll('.place').length").toInt(), 5);
    Run("showMaxDialog()");
    QCOMPARE(Evaluate(settingsShown).toBool(), true);
    QCOMPARE(Evaluate("document.querySelectorAll('.leaflet-container').length").toInt(), 1);
    QVERIFY2(ScriptMessages().isEmpty(), qPrintable(ScriptMessages().join('\n')));
}

void TestMapPage::everyFunctionRuns()
{
    OpenPage();
    const QString person =
        R"({"imagePath":"red.png","lat":"47.610400","lng":"-122.334500","panicTime":"11/14/2023 22:13:20",)"
        R"("sendId":"100002","sendName":"Jamie Chen","seqNum":"0")";
    const QStringList calls = {
        "showMinDialog()",
        "showMaxDialog()",
        "setMapType('street')",
        "setMapType('no such type')",
        "SetAutoStatus(0)",
        "SetCompassStatus(1)",
        "SetZoomStatus(0)",
        "SetMapRatio(15)",
        "SetMapCenterPoint(47.610400,-122.334500)",
        "showAll('')",
        QString("showAll('{\"userinfo\":[%1,\"initShow\":1},%2,\"initShow\":1}]}')")
            .arg(person, QString(person).replace("100002", "100003").replace("47.610400", "47.611150")),
        QString("showAll('{\"userinfo\":[%1,\"initShow\":2}]}')").arg(person),
        QString("showOne('%1,\"showOnePanicStatus\":2}')").arg(person),
        QString("showOne('%1,\"showOnePanicStatus\":1}')").arg(QString(person).replace("47.610400", "47.610500")),
        "showBox()",
        "startAuto()",
        "setClickEventForTip()",
        R"(showLocation('{"imagePath":"select_location.png","lat":"47.61040000","lng":"-122.33450000","locationAddress":"","panicTime":"","sendId":"","sendName":""}'))",
        R"(showLocation('{"imagePath":"red.png","lat":"47.610400","lng":"-122.334500","locationAddress":"1200 Harbour Road","panicTime":"01/01/1970 00:00:00","sendId":"0","sendName":""}'))",
        R"(showAlertLocation('{"BuildingInfo":[]}'))",
        R"(showAlertLocation('{"BuildingInfo":[{"BuildingAddress":"1200 Harbour Road","BuildingName":"Main Building","DetailAddress":"Ground floor","imagePath":"alert_icon.png","lat":47.6104,"lng":-122.3345,"radius":150}]}'))",
        "showAll('')",
    };
    for (const QString &call : calls)
        Run(call);
    QVERIFY(WaitForSteadyMap());
    QVERIFY2(ScriptMessages().isEmpty(), qPrintable(ScriptMessages().join('\n')));
    // What the last calls left on the map: the building with its circle, the
    // location and the people cleared.
    QCOMPARE(Evaluate("document.querySelectorAll('path.leaflet-interactive').length").toInt(), 1);
    QCOMPARE(Evaluate("document.querySelectorAll('.marker').length").toInt(), 1);
    QCOMPARE(Evaluate("document.getElementById('map').className.indexOf('type-street') >= 0").toBool(), true);
}

// Only the name arrives as markup (escaped by the client); every other text
// is shown as it is.
void TestMapPage::namesAndTexts()
{
    OpenPage();
    Run(R"(showOne('{"imagePath":"red.png","lat":"47.610400","lng":"-122.334500","panicTime":"<i>noon</i>",)"
        R"("sendId":"100002","sendName":"O&acuteBrien &lt;b&gt;&amp;","seqNum":"0","showOnePanicStatus":2}'))");
    Run("showBox()");
    QCOMPARE(Evaluate("document.querySelector('.marker .name').textContent").toString(), QString("O'Brien <b>&"));
    QCOMPARE(Evaluate("document.querySelector('.marker .line').textContent").toString(), QString("<i>noon</i>"));
    QCOMPARE(Evaluate("document.querySelectorAll('.marker i, .marker b').length").toInt(), 0);
    QCOMPARE(Evaluate("document.querySelector('.detail-box .name').textContent").toString(), QString("O'Brien <b>&"));
    Run(R"(showAlertLocation('{"BuildingInfo":[{"BuildingAddress":"<b>1200</b>","BuildingName":"Gym&acutes","DetailAddress":"","imagePath":"alert_icon.png","lat":47.6104,"lng":-122.3345,"radius":50}]}'))");
    QCOMPARE(Evaluate("Array.from(document.querySelectorAll('.marker .line')).map(function(e){return e.textContent;}).join('|')")
                 .toString(),
             QString("<i>noon</i>|<b>1200</b>"));
    QCOMPARE(Evaluate("document.querySelectorAll('.marker .name')[1].textContent").toString(), QString("Gym's"));
    QVERIFY2(ScriptMessages().isEmpty(), qPrintable(ScriptMessages().join('\n')));
}

void TestMapPage::clickNamesNearbyPlaces()
{
    OpenPage();
    QSignalSpy reported(m_page->Bridge(), &JsInteraction::SigGetLocationInfo);
    Run("setClickEventForTip()");
    // Put the view on Main Building and click on its point.
    Run(R"(showLocation('{"imagePath":"red.png","lat":"47.610400","lng":"-122.334500","locationAddress":"","panicTime":"","sendId":"","sendName":""}'))");
    QVERIFY(WaitForSteadyMap());
    const QPoint marker = CentreOf("img[src='red.png']");
    QVERIFY(!marker.isNull());
    // The icon's anchor is its bottom centre, 18 px below its middle.
    const QPoint point = marker + QPoint(0, 18);
    QWidget *surface = m_page->View()->findChild<QWebEngineView *>()->focusProxy();
    QVERIFY(surface);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(!reported.isEmpty() || reported.wait(kSlowWaitMs));
    const QJsonArray candidates = QJsonDocument::fromJson(reported.first().first().toString().toUtf8()).array();
    QVERIFY(candidates.size() >= 4);
    QCOMPARE(candidates.first().toObject().value("address").toString(), QString("Main Building, 1200 Harbour Road"));
    QStringList names;
    for (const QJsonValue &candidate : candidates)
        names << candidate.toObject().value("address").toString();
    QVERIFY(names.contains("Gymnasium, 1210 Harbour Road"));
    QVERIFY(names.contains("北校区 North Campus, 88 Ridge Avenue"));
    QVERIFY(!names.contains("Bus Depot, 45 Quay Street"));
    const QJsonObject own = candidates.last().toObject();
    QCOMPARE(own.value("address").toString(),
             QString::asprintf("%.6f, %.6f", own.value("lat").toDouble(), own.value("lng").toDouble()));
    QVERIFY(qAbs(own.value("lat").toDouble() - 47.6104) < 0.0005);
    QVERIFY2(ScriptMessages().isEmpty(), qPrintable(ScriptMessages().join('\n')));
}

void TestMapPage::pageControlsReachTheBridge()
{
    OpenPage();
    JsInteraction *bridge = m_page->Bridge();
    QSignalSpy type(bridge, &JsInteraction::SigGetMapType);
    QSignalSpy compass(bridge, &JsInteraction::SigCompassStatus);
    QSignalSpy zoom(bridge, &JsInteraction::SigZoomStatus);
    QSignalSpy automatic(bridge, &JsInteraction::SigAutoStatus);
    QSignalSpy ratio(bridge, &JsInteraction::SigMapRatio);
    QSignalSpy centre(bridge, &JsInteraction::SigMapCenterPoint);
    QSignalSpy enlarge(bridge, &JsInteraction::SigShowMaxMap);
    QSignalSpy shrink(bridge, &JsInteraction::SigShowMinMap);
    Run("showMinDialog()");
    const QString press = "Array.from(document.querySelectorAll('.panel button')).filter(function(b){return "
                          "b.textContent === '%1';})[0].click()";
    Run(press.arg("Satellite"));
    Run(press.arg("Compass"));
    Run(press.arg("Zoom"));
    Run(press.arg("Auto"));
    Run("SetMapRatio(12)");
    Run("document.querySelector('.size-button').click()");
    Run("showMaxDialog()");
    Run("document.querySelector('.size-button').click()");
    QTRY_COMPARE_WITH_TIMEOUT(shrink.size(), 1, kSlowWaitMs);
    QCOMPARE(type.size(), 1);
    QCOMPARE(type.first().first().toString(), QString("satellite"));
    QCOMPARE(compass.size(), 1);
    QCOMPARE(compass.first().first().toBool(), true);
    QCOMPARE(zoom.size(), 1);
    QCOMPARE(zoom.first().first().toBool(), false);
    QCOMPARE(automatic.size(), 1);
    QCOMPARE(automatic.first().first().toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT(!ratio.isEmpty() && ratio.last().first().toInt() == 12, kSlowWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!centre.isEmpty(), kSlowWaitMs);
    QVERIFY(QRegularExpression("^-?\\d+\\.\\d{6},-?\\d+\\.\\d{6}$").match(centre.last().first().toString()).hasMatch());
    QCOMPARE(enlarge.size(), 1);
}

// The group map beside the ongoing lists is narrower than the row of map controls.
void TestMapPage::narrowMapKeepsItsControlsApart()
{
    OpenPage();
    m_owner->resize(280, 300);
    QTRY_COMPARE_WITH_TIMEOUT(Evaluate("window.innerWidth").toInt(), 280, kSlowWaitMs);
    Run("showMinDialog()");
    const QVariantList layout =
        Evaluate("(function(){var s=document.querySelector('.size-button').getBoundingClientRect();"
                 "return Array.from(document.querySelectorAll('.panel button')).filter(function(b){"
                 "var r=b.getBoundingClientRect();return r.width>0&&(r.right>window.innerWidth||"
                 "!(r.right<=s.left||r.left>=s.right||r.bottom<=s.top||r.top>=s.bottom));})"
                 ".map(function(b){return b.textContent;});})()")
            .toList();
    QCOMPARE(layout, QVariantList());
    QCOMPARE(Evaluate("document.querySelectorAll('.panel button').length").toInt(), 7);
}

void TestMapPage::markerChoosesItsPerson()
{
    OpenPage();
    QSignalSpy chosen(m_page->Bridge(), &JsInteraction::SigGoToShowOnePerson);
    QSignalSpy all(m_page->Bridge(), &JsInteraction::SigGoToShowAll);
    Run(R"(showAll('{"userinfo":[{"imagePath":"red.png","initShow":1,"lat":"47.610400","lng":"-122.334500",)"
        R"("panicTime":"","sendId":"9007199254740993","sendName":"Wide","seqNum":"0"}]}'))");
    QVERIFY(WaitForSteadyMap());
    QWidget *surface = m_page->View()->findChild<QWebEngineView *>()->focusProxy();
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, CentreOf("img[src='red.png']"));
    QVERIFY(!chosen.isEmpty() || chosen.wait(kSlowWaitMs));
    QCOMPARE(chosen.first().first().value<qulonglong>(), 9007199254740993ULL);
    Run(R"(showOne('{"imagePath":"red.png","lat":"47.610400","lng":"-122.334500","panicTime":"","sendId":"9007199254740993","sendName":"Wide","seqNum":"0","showOnePanicStatus":2}'))");
    Run("Array.from(document.querySelectorAll('.panel button')).filter(function(b){return b.textContent === 'Show all';})[0].click()");
    QTRY_COMPARE_WITH_TIMEOUT(all.size(), 1, kSlowWaitMs);
}

// Without a tile source the page asks only for its own files; with one it
// draws with the tiles of that https address.
void TestMapPage::tilesOnlyWhenSet()
{
    OpenPage();
    Run("SetMapRatio(14)");
    QVERIFY(WaitForSteadyMap());
    QVERIFY(MarkerRequestSeen());
    QList<QUrl> urls = m_requests.urls();
    QVERIFY(!urls.isEmpty());
    for (const QUrl &url : qAsConst(urls))
        QVERIFY2(url.scheme() == "file" || url.scheme() == "qrc", qPrintable(url.toString()));
    m_owner.reset();

    QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).setValue("map/tile_url", "https://tiles.invalid/{z}/{x}/{y}.png");
    m_requests.clear();
    OpenPage();
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_requests.urls().cbegin(), m_requests.urls().cend(), [](const QUrl &url) {
        return url.scheme() == "https" && url.host() == "tiles.invalid";
    }), kSlowWaitMs);
    m_owner.reset();

    QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).setValue("map/tile_url", "http://tiles.invalid/{z}/{x}/{y}.png");
    m_requests.clear();
    OpenPage();
    QVERIFY(WaitForSteadyMap());
    QVERIFY(MarkerRequestSeen());
    // Tile requests of the page just closed may still arrive here over https;
    // what must never be asked for is the plain-http source.
    urls = m_requests.urls();
    for (const QUrl &url : qAsConst(urls))
        QVERIFY2(url.scheme() != "http", qPrintable(url.toString()));
}

// The map views on the real page: each gets the page's load report, its
// calls draw, and each lets its web view go however it ends.
void TestMapPage::viewsLoadShowAndRelease()
{
    auto small = std::make_unique<TLGroupMinMap>(nullptr);
    small->SetGroupId(810002);
    TrackedMemberInfo member;
    member.sender_id = 100002;
    member.sender_name = "Jamie Chen";
    member.latitude = 47.6104;
    member.longitude = -122.3345;
    member.location_state = 3;
    small->SetPeopleTable({{TLGroupMap::PersonKey(810002, 100002), member}});
    small->onLoadingMap();
    small->resize(400, 300);
    small->show();
    QTRY_VERIFY_WITH_TIMEOUT(small->IsPageLoaded(), kSlowWaitMs);
    small->onUpdataMapInfo();
    QVERIFY(WaitForMarkers(small.get(), 1, 30000));
    small.reset();

    TLGroupMaxMap *large = TLGroupMaxMap::GetInstance();
    large->onLoadingMap();
    large->show();
    QTRY_VERIFY_WITH_TIMEOUT(large->IsPageLoaded(), kSlowWaitMs);
    large->close();

    TLLocationShow *window = TLLocationShow::GetInstance();
    LocationShowInfo place;
    place.latitude = 47.6104;
    place.longitude = -122.3345;
    place.address = "1200 Harbour Road";
    window->SetLocationInfo(place);
    window->show();
    QVERIFY(WaitForMarkers(window, 1, 30000));
    window->close();

    TLGetLocationInfo *picker = TLGetLocationInfo::GetInstance();
    QSignalSpy pickerLoaded(picker->findChild<JsInteraction *>(), &JsInteraction::SigMapLoadSuccess);
    picker->showNormal();
    QVERIFY(pickerLoaded.size() == 1 || pickerLoaded.wait(kSlowWaitMs));
    // What the picker runs on its load has run.
    QVERIFY(EvaluateIn(picker->findChild<TLWebView *>(), QStringLiteral("0"), 30000));
    picker->close();
    QVERIFY2(ScriptMessages().isEmpty(), qPrintable(ScriptMessages().join('\n')));
}

QTEST_MAIN(TestMapPage)
#include "tst_map_page.moc"
