/*
 * Checks which script calls the small and large group maps send to their web page and which
 * settings they save. Recording pages stand in for the web page: a test gives a map its settings
 * and people, lets the page report that it has loaded, and compares the recorded scripts. The
 * other direction runs through the page's bridge object, whose calls act as the page's buttons and
 * reports. The longer tests drive a whole group frame, which swaps its small map for the shared
 * large one and back. Start-up calls go out on loading, so most tests clear them before the step
 * they check.
 */
#include "bridge/tl_bllcontroller.h"
#include "map_position/tl_group_map_mutual.h"
#include "map_position/tl_group_max_map.h"
#include "map_position/tl_group_min_map.h"
#include "message/tl_message_group_frame.h"
#include "tl_corvane_stand_in.h"
#include "tl_map_mode.h"
#include "tl_notice_frame_test_support.h"
#include "tl_recording_map_page.h"
#include "tl_slow_wait.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The group maps as the group frame drives them: the page calls they send for
// each hand-over, refresh and page report, recorded in place of the web page,
// and the settings they save through the real bridge.
namespace {

// Signed like the group ids in the bridge's structs, while member ids in the tables are quint64;
// hence the casts in the tests.
constexpr qint64 kGroup = 810002;
constexpr qint64 kTime = 1700000000000;

// The state chooses the person's picture in the calls: 3 gives red.png, 2 yellow.png and 1
// gray.png. All members share kTime, so their time text can be computed once.
TrackedMemberInfo Member(quint64 id, const QString &name, double lat, double lng, int state)
{
    TrackedMemberInfo member;
    member.sender_id = id;
    member.sender_name = name;
    member.send_time = kTime;
    member.latitude = lat;
    member.longitude = lng;
    member.location_state = state;
    return member;
}

// Built by the map's own PersonKey, so the tables and the followed person use the same form of key
// without the tests knowing it.
QString Key(quint64 id)
{
    return TLGroupMap::PersonKey(kGroup, id);
}

// Each member is filed under the key that SetTrackKey() gets for them. With any other key a
// followed person would count as not in the table.
TrackedMemberTable Table(const QList<TrackedMemberInfo> &members)
{
    TrackedMemberTable table;
    for (const TrackedMemberInfo &member : members)
        table.insert(Key(member.sender_id), member);
    return table;
}

// The text is in local time, so it is computed at run time; a fixed string would hold in one time
// zone only.
QString Time()
{
    return QDateTime::fromMSecsSinceEpoch(kTime).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
}

// The JSON argument of a call "name('...')", with the apostrophes back.
QJsonObject Argument(const QString &script, const QString &function)
{
    // Another function's name or a malformed call gives an empty object, so lookups in it come
    // back empty and the test's comparison fails. For "showOne('{...}')" the prefix is 9
    // characters and the tail 2, and what lies between is parsed.
    const QString prefix = function + QStringLiteral("('");
    if (!script.startsWith(prefix) || !script.endsWith(QStringLiteral("')")))
        return QJsonObject();
    QString text = script.mid(prefix.size(), script.size() - prefix.size() - 2);
    // The argument stands in single quotes, so the map sends an apostrophe as "&acute", without a
    // semicolon. It is turned back before parsing.
    return QJsonDocument::fromJson(text.replace(QStringLiteral("&acute"), QStringLiteral("'")).toUtf8()).object();
}

// Sorted as text, because the tests check who is shown and not in which order the table gives
// them.
QStringList SentIds(const QJsonObject &people)
{
    QStringList ids;
    for (const QJsonValue &person : people.value(QLatin1String("userinfo")).toArray())
        ids << person.toObject().value(QLatin1String("sendId")).toString();
    ids.sort();
    return ids;
}

// Deletes at once what was handed to deleteLater(). Outside a running event loop such objects
// would otherwise live on into the next checks.
void DeleteLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestGroupMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startUpCalls_data();
    void startUpCalls();
    void nothingBeforeThePageLoads();
    void loneLocatedPerson();
    void whoIsLeftOut();
    void newlyLocated();
    void followedPerson();
    void followedPersonLeaves();
    void personArgument_data();
    void personArgument();
    void pageChoosesAPerson();
    void frameChoosesAPerson();
    void smallToLargeAndBack();
    void closingTheLargeMapWithoutMapsLeavesNoArea();
    void resizeShowsThePictureAgain();
    void savedSettings_data();
    void savedSettings();
    void keptSettings();
    void cleanupTestCase();

private:
    bool TrackTwoPanics(TLMessageGroupFrame &frame);
    std::unique_ptr<TLGroupMinMap> LoadedMinMap(const MapSettingType &settings = MapSettingType());
    // Gives the page made last. When the frame swaps maps, the same call means another page
    // afterwards, so a test has to finish with the old page before it triggers the swap.
    RecordingMapPage *Page() const { return m_pages->last(); }

    CorvaneStandIn m_standIn;
    std::unique_ptr<RecordingMapPages> m_pages;
};

void TestGroupMaps::initTestCase()
{
    QVERIFY(m_standIn.isLoaded());
    BLLController::GetInstance();
}

void TestGroupMaps::init()
{
    // The saved settings have to be gone as well: each row of savedSettings expects the defaults,
    // although the row before it saved something for the same group.
    m_standIn.reset();
    m_pages = std::make_unique<RecordingMapPages>();
}

void TestGroupMaps::cleanup()
{
    // The large map is one shared instance, and a test may leave it open. It goes first, then the
    // deferred deletions run, and the recorder goes last, so that no map outlives it.
    TLGroupMaxMap::GetUnInstance();
    DeleteLater();
    m_pages.reset();
}

void TestGroupMaps::cleanupTestCase()
{
    // The controller goes after the last test; the zero wait then lets the event loop handle what
    // that left behind.
    BLLController::GetUnInstance();
    QTest::qWait(0);
}

// Returns a small map whose page has loaded. The settings come before loading because the start-up
// calls carry them, and the recorded calls are cleared at the end so that a test sees only its
// own.
std::unique_ptr<TLGroupMinMap> TestGroupMaps::LoadedMinMap(const MapSettingType &settings)
{
    auto map = std::make_unique<TLGroupMinMap>(nullptr);
    map->SetMapSettings(settings);
    map->onLoadingMap();
    map->SetGroupId(kGroup);
    Page()->loaded();
    Page()->scripts.clear();
    return map;
}

void TestGroupMaps::startUpCalls_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<MapSettingType>("settings");
    QTest::addColumn<QStringList>("calls");

    // Default settings have no map type, so no setMapType call is expected in this row.
    const MapSettingType defaults;
    QTest::newRow("small, as built afresh") << false << defaults
                                            << QStringList{"showMinDialog()", "SetAutoStatus(1)",
                                                           "SetCompassStatus(0)", "SetZoomStatus(1)"};
    // Each value differs from the default, so every possible start-up call appears. Ratio and
    // centre go out only because the automatic view is off.
    MapSettingType manual;
    manual.auto_status = false;
    manual.compass = true;
    manual.zoom = false;
    manual.map_type = "satellite";
    manual.map_ratio = 14;
    manual.center_point = "47.610400,-122.334500";
    QTest::newRow("large, automatic view off")
        << true << manual
        << QStringList{"showMaxDialog()", "setMapType('satellite')", "SetAutoStatus(0)", "SetCompassStatus(1)",
                       "SetZoomStatus(0)", "SetMapRatio(14)", "SetMapCenterPoint(47.610400,-122.334500)"};
    // Ratio 14 and the centre are still set in this copy. With the automatic view on they are not
    // sent, as the page then chooses the view itself.
    MapSettingType automatic = manual;
    automatic.auto_status = true;
    QTest::newRow("automatic view on: no ratio, no centre")
        << false << automatic
        << QStringList{"showMinDialog()", "setMapType('satellite')", "SetAutoStatus(1)", "SetCompassStatus(1)",
                       "SetZoomStatus(0)"};
    // Without a centre just that one call drops out; the ratio is still sent.
    MapSettingType noCentre = manual;
    noCentre.center_point.clear();
    QTest::newRow("empty centre") << false << noCentre
                                  << QStringList{"showMinDialog()", "setMapType('satellite')", "SetAutoStatus(0)",
                                                 "SetCompassStatus(1)", "SetZoomStatus(0)", "SetMapRatio(14)"};
    // Blanks around the comma and a whole number are accepted, and the text goes to the page
    // unchanged.
    MapSettingType spaced = noCentre;
    spaced.center_point = "-33.5 , 151";
    QTest::newRow("centre with blanks") << false << spaced
                                        << QStringList{"showMinDialog()", "setMapType('satellite')",
                                                       "SetAutoStatus(0)", "SetCompassStatus(1)", "SetZoomStatus(0)",
                                                       "SetMapRatio(14)", "SetMapCenterPoint(-33.5 , 151)"};
    // Both texts hold characters that would end the script call early. Neither is sent, while the
    // other settings go out as usual.
    MapSettingType foreign = manual;
    foreign.map_type = "street');alert('x";
    foreign.center_point = "1,2);alert(3";
    QTest::newRow("type and centre not of the page's forms")
        << false << foreign
        << QStringList{"showMinDialog()", "SetAutoStatus(0)", "SetCompassStatus(1)", "SetZoomStatus(0)",
                       "SetMapRatio(14)"};
}

void TestGroupMaps::startUpCalls()
{
    QFETCH(bool, large);
    QFETCH(MapSettingType, settings);
    QFETCH(QStringList, calls);
    std::unique_ptr<TLGroupMinMap> small;
    TLGroupMap *map = nullptr;
    // The large map is the shared instance and is removed in cleanup(); the small one belongs to
    // this test through the unique_ptr.
    if (large) {
        map = TLGroupMaxMap::GetInstance();
    } else {
        small = std::make_unique<TLGroupMinMap>(nullptr);
        map = small.get();
    }
    map->SetMapSettings(settings);
    map->onLoadingMap();
    // The second call has to be without effect: one page, loaded once. Otherwise the map would
    // start over with an empty page.
    map->onLoadingMap();
    QCOMPARE(m_pages->count(), 1);
    QCOMPARE(Page()->loads, 1);
    // The calls wait until the page reports that it has loaded, and then go out in exactly the
    // listed order.
    QVERIFY(Page()->scripts.isEmpty());
    Page()->loaded();
    QCOMPARE(Page()->scripts, calls);
}

void TestGroupMaps::nothingBeforeThePageLoads()
{
    // Built by hand, as LoadedMinMap() would already have reported the page as loaded.
    auto map = std::make_unique<TLGroupMinMap>(nullptr);
    map->SetGroupId(kGroup);
    map->onLoadingMap();
    map->SetPeopleTable(Table({Member(100002, "Jamie Chen", 47.6104, -122.3345, 3)}));
    map->UpdateInitShow();
    // Refreshes are tried with nobody followed and with a followed person, then the frame's own
    // request. None may reach a page that cannot run scripts yet.
    map->onUpdataMapInfo();
    map->SetTrackKey(Key(100002));
    map->onUpdataMapInfo();
    map->onPersonalData(100002, true);
    QVERIFY(Page()->scripts.isEmpty());
    // The first refresh after loading shows what was kept.
    Page()->loaded();
    // Drops the start-up calls. The refresh then sends showOne and not showAll, because the person
    // followed before loading was kept.
    Page()->scripts.clear();
    map->onUpdataMapInfo();
    QCOMPARE(Page()->scripts.size(), 1);
    QCOMPARE(Argument(Page()->scripts.first(), "showOne").value("sendId").toString(), QString("100002"));
}

void TestGroupMaps::loneLocatedPerson()
{
    auto map = LoadedMinMap();
    map->SetPeopleTable(Table({Member(100002, "Jamie Chen", 47.6104, -122.3345, 3)}));
    // UpdateInitShow() asks for a picture of everybody, so the next refresh sends showAll even for
    // a single person.
    map->UpdateInitShow();
    map->onUpdataMapInfo();
    QStringList calls = Page()->takeScripts();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(SentIds(Argument(calls.first(), "showAll")), QStringList{"100002"});

    // After that first picture, a lone located person is sent with showOne at each refresh, with
    // showOnePanicStatus 1. Nobody was chosen for it, so the track key stays empty.
    map->onUpdataMapInfo();
    map->onUpdataMapInfo();
    calls = Page()->takeScripts();
    QCOMPARE(calls.size(), 2);
    for (const QString &call : calls) {
        const QJsonObject person = Argument(call, "showOne");
        QCOMPARE(person.value("sendId").toString(), QString("100002"));
        QCOMPARE(person.value("showOnePanicStatus").toInt(), 1);
    }
    QVERIFY(map->TrackKey().isEmpty());

    // With a second located person and a new UpdateInitShow() the map goes back to showAll with
    // both.
    map->SetPeopleTable(Table({Member(100002, "Jamie Chen", 47.6104, -122.3345, 3),
                               Member(100003, "Sam Ortiz", 47.6111, -122.3331, 3)}));
    map->UpdateInitShow();
    map->onUpdataMapInfo();
    calls = Page()->takeScripts();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(SentIds(Argument(calls.first(), "showAll")), (QStringList{"100002", "100003"}));
}

void TestGroupMaps::whoIsLeftOut()
{
    auto map = LoadedMinMap();
    // Three are left out: id 0 although it has a position, 0/0 with state 0, and 255/255 with
    // state 2. State 1 and state 2 with a usable position stay, so it is not the state alone that
    // removes somebody.
    map->SetPeopleTable(Table({Member(0, "Nobody", 47.6104, -122.3345, 3),
                               Member(100004, "Not yet located", 0, 0, 0),
                               Member(100005, "Position lost", 255, 255, 2),
                               Member(100006, "Stale", 47.6097, -122.3357, 1),
                               Member(100007, "Lost after a position", 47.6123, -122.3353, 2)}));
    map->UpdateInitShow();
    map->onUpdataMapInfo();
    const QJsonObject people = Argument(Page()->scripts.value(0), "showAll");
    QCOMPARE(SentIds(people), (QStringList{"100006", "100007"}));
    // Looked up by id, since the order of the people in the call is not fixed.
    QHash<QString, QString> pictures;
    for (const QJsonValue &person : people.value("userinfo").toArray())
        pictures.insert(person.toObject().value("sendId").toString(), person.toObject().value("imagePath").toString());
    QCOMPARE(pictures.value("100006"), QString("gray.png"));
    QCOMPARE(pictures.value("100007"), QString("yellow.png"));

    // Nobody located: the call goes out with nothing between the quotes.
    Page()->scripts.clear();
    map->SetPeopleTable(Table({Member(100004, "Not yet located", 0, 0, 0)}));
    map->onUpdataMapInfo();
    // Compared as raw text, because Argument() gives an empty object for this call just as it does
    // for a wrong one.
    QCOMPARE(Page()->scripts, QStringList{"showAll('')"});
}

void TestGroupMaps::newlyLocated()
{
    auto map = LoadedMinMap();
    // Asks for a new picture and returns the initShow value of the first person in it. -1 means
    // that no showAll with people was sent, which no expected value can be mistaken for.
    auto initShow = [&] {
        map->UpdateInitShow();
        map->onUpdataMapInfo();
        const QJsonArray people = Argument(Page()->takeScripts().value(0), "showAll").value("userinfo").toArray();
        return people.isEmpty() ? -1 : people.first().toObject().value("initShow").toInt();
    };
    // With two others located, nobody is the lone located person, so the refreshes stay with
    // showAll.
    const TrackedMemberInfo others[] = {Member(100003, "Sam Ortiz", 47.61, -122.33, 3),
                                        Member(100006, "Lee Park", 47.6097, -122.3357, 3)};
    map->SetPeopleTable(Table({Member(100002, "Jamie Chen", 0, 0, 0), others[0], others[1]}));
    // The value is 1 when somebody is newly located and 2 when nothing changed since the last
    // picture. The sequence is 1, 2, then 1 again once the third person gets a position, then 2.
    QCOMPARE(initShow(), 1);
    QCOMPARE(initShow(), 2);
    map->SetPeopleTable(Table({Member(100002, "Jamie Chen", 47.6104, -122.3345, 3), others[0], others[1]}));
    QCOMPARE(initShow(), 1);
    QCOMPARE(initShow(), 2);
}

void TestGroupMaps::followedPerson()
{
    auto map = LoadedMinMap();
    map->SetPeopleTable(Table({Member(100002, "Jamie Chen", 0, 0, 0), Member(100003, "Sam Ortiz", 47.61, -122.33, 3)}));
    // Somebody in the table without a position can be followed: nothing is sent, but the key stays
    // for the time a position arrives.
    map->SetTrackKey(Key(100002));
    map->onUpdataMapInfo();
    QVERIFY(Page()->scripts.isEmpty());
    QCOMPARE(map->TrackKey(), Key(100002));

    map->SetTrackKey(Key(100003));
    // A followed person is sent with showOne at each refresh, so two refreshes give two calls.
    map->onUpdataMapInfo();
    map->onUpdataMapInfo();
    const QStringList calls = Page()->takeScripts();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(Argument(calls.at(0), "showOne").value("sendId").toString(), QString("100003"));
    QCOMPARE(Argument(calls.at(1), "showOne").value("sendId").toString(), QString("100003"));

    // The page lets the person go.
    Page()->Bridge()->goToShowAll();
    // Letting go clears the key and sends the showAll at once, without waiting for a refresh.
    QVERIFY(map->TrackKey().isEmpty());
    QCOMPARE(SentIds(Argument(Page()->takeScripts().value(0), "showAll")), QStringList{"100003"});
}

void TestGroupMaps::followedPersonLeaves()
{
    auto map = LoadedMinMap();
    map->SetPeopleTable(Table({Member(100003, "Sam Ortiz", 47.61, -122.33, 3)}));
    // Followed while in the table, then the table is replaced by one without them.
    map->SetTrackKey(Key(100003));
    map->SetPeopleTable(Table({Member(100002, "Jamie Chen", 47.6104, -122.3345, 3)}));
    // This refresh only drops the key and sends nothing. The next one shows the people who are
    // left, so the change takes two refreshes.
    map->onUpdataMapInfo();
    QVERIFY(map->TrackKey().isEmpty());
    QVERIFY(Page()->scripts.isEmpty());
    map->onUpdataMapInfo();
    QCOMPARE(SentIds(Argument(Page()->scripts.value(0), "showAll")), QStringList{"100002"});
}

// The rows compare the argument character by character: keys in alphabetical order, and numbers
// such as the position and the id sent as text.
void TestGroupMaps::personArgument_data()
{
    QTest::addColumn<TrackedMemberInfo>("member");
    QTest::addColumn<QString>("text");

    // Positions are written with six decimals: 47.6104 becomes "47.610400".
    QTest::newRow("plain name, six decimals")
        << Member(100002, "Jamie Chen", 47.6104, -122.3345, 3)
        << QString(R"({"imagePath":"red.png","initShow":1,"lat":"47.610400","lng":"-122.334500","panicTime":"%1",)"
                   R"("sendId":"100002","sendName":"Jamie Chen","seqNum":"0"})")
               .arg(Time());
    // 1.23456789 is rounded to "1.234568". In the name the apostrophe becomes "&acute" and the
    // markup characters become entities, so the name can break neither the quoted argument nor the
    // page's markup.
    QTest::newRow("apostrophe and markup characters")
        << Member(100003, "O'Brien <b>&\"Sam\"", 1.23456789, 2.5, 1)
        << QString(R"({"imagePath":"gray.png","initShow":1,"lat":"1.234568","lng":"2.500000","panicTime":"%1",)"
                   R"("sendId":"100003","sendName":"O&acuteBrien &lt;b&gt;&amp;&quot;Sam&quot;","seqNum":"0"})")
               .arg(Time());
    // The id is 2^53 + 1, which a double cannot hold; as a JSON number it would turn into
    // 9007199254740992. Sent as text it keeps its last digit.
    QTest::newRow("a 64-bit member id")
        << Member(9007199254740993ULL, "Wide", -12.5, 130, 2)
        << QString(R"({"imagePath":"yellow.png","initShow":1,"lat":"-12.500000","lng":"130.000000","panicTime":"%1",)"
                   R"("sendId":"9007199254740993","sendName":"Wide","seqNum":"0"})")
               .arg(Time());
}

void TestGroupMaps::personArgument()
{
    QFETCH(TrackedMemberInfo, member);
    QFETCH(QString, text);
    auto map = LoadedMinMap();
    map->SetPeopleTable(Table({member}));
    // The request for a new picture makes the lone person go out with showAll instead of showOne,
    // and initShow is 1 because the person is new to the map.
    map->UpdateInitShow();
    map->onUpdataMapInfo();
    QCOMPARE(Page()->scripts, QStringList{QString("showAll('{\"userinfo\":[%1]}')").arg(text)});
}

void TestGroupMaps::pageChoosesAPerson()
{
    // The small map follows the person and tells its group frame.
    auto small = LoadedMinMap();
    small->SetPeopleTable(Table({Member(100002, "Jamie Chen", 47.6104, -122.3345, 3)}));
    QSignalSpy tracked(small.get(), &TLGroupMinMap::SigTrack);
    // The choice takes effect at once, without a refresh: showOne first, then showBox and
    // startAuto. The group frame hears of it through one SigTrack.
    Page()->Bridge()->goToShowOnePerson(100002);
    QStringList calls = Page()->takeScripts();
    QCOMPARE(calls.size(), 3);
    QCOMPARE(Argument(calls.at(0), "showOne").value("sendId").toString(), QString("100002"));
    QCOMPARE(calls.mid(1), (QStringList{"showBox()", "startAuto()"}));
    QCOMPARE(tracked.size(), 1);
    QCOMPARE(tracked.first().first().value<quint64>(), quint64(100002));

    // Somebody not in the table: followed until the next refresh, nothing shown.
    Page()->Bridge()->goToShowOnePerson(100009);
    QVERIFY(Page()->scripts.isEmpty());
    QCOMPARE(tracked.size(), 1);
    // The refresh finds nobody under the key and drops it. The signal count above stayed at 1, so
    // the frame was not told about this choice.
    small->onUpdataMapInfo();
    QVERIFY(small->TrackKey().isEmpty());

    // The large map tells every group frame through the carrier.
    TLGroupMaxMap *large = TLGroupMaxMap::GetInstance();
    large->SetGroupInfo(kGroup, "Safety Team");
    // From the next onLoadingMap() on, Page() means the large map's page and no longer the small
    // one's.
    large->SetPeopleTable(Table({Member(100002, "Jamie Chen", 47.6104, -122.3345, 3)}));
    large->onLoadingMap();
    Page()->loaded();
    Page()->scripts.clear();
    // The large map is shared by the groups, so its signal carries the group id before the member
    // id, and a frame can tell whether it is meant.
    QSignalSpy carried(TLGroupMapMutual::GetInstance(), &TLGroupMapMutual::SigGroupMaxMapTrack);
    Page()->Bridge()->goToShowOnePerson(100002);
    QCOMPARE(carried.size(), 1);
    QCOMPARE(carried.first().at(0).toLongLong(), kGroup);
    QCOMPARE(carried.first().at(1).value<quint64>(), quint64(100002));
    QCOMPARE(Page()->scripts.mid(1), (QStringList{"showBox()", "startAuto()"}));
}

void TestGroupMaps::frameChoosesAPerson()
{
    TLGroupMaxMap *large = TLGroupMaxMap::GetInstance();
    large->SetGroupInfo(kGroup, "Safety Team");
    large->SetPeopleTable(Table({Member(100002, "Jamie Chen", 47.6104, -122.3345, 3),
                                 Member(100003, "Sam Ortiz", 47.61, -122.33, 3),
                                 Member(100004, "Not yet located", 0, 0, 0)}));
    large->onLoadingMap();
    Page()->loaded();
    // Minimized so that the test can see which requests bring the window back.
    large->showMinimized();
    QCoreApplication::processEvents();
    Page()->scripts.clear();

    // Three requests that have to change nothing: another group, a member without a position, and
    // a member not in the table. No call goes out, nobody is followed and the window stays
    // minimized.
    large->onPersonalData(kGroup + 1, 100002, true);
    large->onPersonalData(kGroup, 100004, true);
    large->onPersonalData(kGroup, 100008, true);
    QVERIFY(Page()->scripts.isEmpty());
    QVERIFY(large->TrackKey().isEmpty());
    QVERIFY(large->isMinimized());

    // A located member of the right group is followed, shown at once, and the window is restored.
    large->onPersonalData(kGroup, 100002, true);
    QCOMPARE(large->TrackKey(), Key(100002));
    QStringList calls = Page()->takeScripts();
    // At least three, as restoring the window may also resize it, and a resize shows the picture
    // again. Only the first three calls are fixed.
    QVERIFY(calls.size() >= 3);
    QVERIFY(calls.at(0).startsWith("showOne('"));
    QCOMPARE(calls.mid(1, 2), (QStringList{"showBox()", "startAuto()"}));
    QVERIFY(!large->isMinimized());
    // Lets the events of the restored window run and drops their calls, so that the next count
    // belongs to the release alone.
    QCoreApplication::processEvents();
    Page()->scripts.clear();

    // With false the map lets the person go and shows everybody who has a position, so 100004
    // stays out.
    large->onPersonalData(kGroup, 100002, false);
    QVERIFY(large->TrackKey().isEmpty());
    calls = Page()->takeScripts();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(SentIds(Argument(calls.first(), "showAll")), (QStringList{"100002", "100003"}));
}

// The group frame hands the map over: the small map's settings and followed
// person reach the large map, and come back to a new small map when it closes.
// Two members of the group panic and report where they are; true once the
// frame shows its small map.
bool TestGroupMaps::TrackTwoPanics(TLMessageGroupFrame &frame)
{
    frame.resize(1100, 700);
    frame.onGroupFrameInitial(kGroup);
    frame.show();
    // The slots of the frame are called as the library's events would arrive: first the start of
    // the panic, then the position that belongs to it.
    for (const TrackedMemberInfo &member : {Member(100002, "Jamie Chen", 47.6104, -122.3345, 3),
                                            Member(100003, "Sam Ortiz", 47.61, -122.33, 3)}) {
        CallbackPanicStartOrQuitInfoStructOut start;
        start.group_id = kGroup;
        start.sender_id = qint64(member.sender_id);
        start.sender_name = member.sender_name;
        start.send_time = kTime;
        frame.onSigCallbackPanicStartInfo(start);
        CallbackPanicCoordinateInfoStructOut position;
        position.group_id = kGroup;
        position.sender_id = qint64(member.sender_id);
        position.latitude = member.latitude;
        position.longtitude = member.longitude;
        position.send_time = kTime;
        frame.onSigCallbackPanicCoordinateInfo(position);
    }
    // Returned and not checked here, so that the caller's QVERIFY can end its own test.
    return frame.SmallMap() != nullptr;
}

void TestGroupMaps::smallToLargeAndBack()
{
    // The session is declared before the frame and is therefore destroyed after it, so the frame
    // has a running session for its whole life.
    NoticeAreaSession session;
    QVERIFY(session.Start());
    TLMessageGroupFrame frame(nullptr);
    QVERIFY(TrackTwoPanics(frame));
    Page()->loaded();
    // From here to the centre point the page reports values that differ from the defaults. Zoom
    // alone is left as it is, and it appears below as SetZoomStatus(1).
    Page()->Bridge()->getMapType("street");
    Page()->Bridge()->CompassStatus(true);
    frame.onUpdataMap();
    Page()->Bridge()->goToShowOnePerson(100002);
    Page()->Bridge()->AutoStatus(false);
    Page()->Bridge()->MapRatio(15);
    Page()->Bridge()->MapCenterPoint("47.610000,-122.330000");

    // The page's enlarge button: the frame swaps its small map for the large one.
    Page()->Bridge()->showMaxMap();
    // The swap is finished when showMaxMap() returns: the small map is gone and the large one
    // exists. From here Page() is the large map's page.
    QVERIFY(!frame.SmallMap());
    QVERIFY(TLGroupMaxMap::IsCreated());
    TLGroupMaxMap *large = TLGroupMaxMap::GetInstance();
    QCOMPARE(large->GetGroupId(), kGroup);
    QCOMPARE(large->TrackKey(), Key(100002));
    QVERIFY(large->width() >= 800 && large->height() >= 600);
    QCOMPARE(large->windowTitle(), QString("Safety Team"));
    Page()->loaded();
    // The reported values come out as the large map's start-up calls. Ratio and centre are among
    // them only because AutoStatus(false) was reported before.
    QCOMPARE(Page()->takeScripts(),
             (QStringList{"showMaxDialog()", "setMapType('street')", "SetAutoStatus(0)", "SetCompassStatus(1)",
                          "SetZoomStatus(1)", "SetMapRatio(15)", "SetMapCenterPoint(47.610000,-122.330000)"}));
    // The first refresh after the hand-over sends the followed person with showOnePanicStatus 2,
    // the later ones with 1. Two refreshes are needed to see both values.
    frame.onUpdataMap();
    frame.onUpdataMap();
    QStringList calls = Page()->takeScripts();
    QVERIFY(calls.size() >= 2);
    QCOMPARE(Argument(calls.first(), "showOne").value("sendId").toString(), QString("100002"));
    QCOMPARE(Argument(calls.first(), "showOne").value("showOnePanicStatus").toInt(), 2);
    QCOMPARE(Argument(calls.last(), "showOne").value("showOnePanicStatus").toInt(), 1);

    // The page's shrink button closes the window and hands the settings back.
    QSignalSpy closed(TLGroupMapMutual::GetInstance(), &TLGroupMapMutual::SigGroupMaxMapClose);
    Page()->Bridge()->showMinMap();
    QCOMPARE(closed.size(), 1);
    QVERIFY(!TLGroupMaxMap::IsCreated());
    // The settings travel inside the signal, with the group and the followed person, as the large
    // map no longer exists when they are used.
    const MapSettingType back = closed.first().first().value<MapSettingType>();
    QCOMPARE(back.group_id, kGroup);
    QCOMPARE(back.track_key, Key(100002));
    QCOMPARE(back.map_ratio, 15);
    QCOMPARE(back.center_point, QString("47.610000,-122.330000"));
    QVERIFY(!back.auto_status);
    // Finishes the deferred deletion of the closed window before the new small map is looked at.
    DeleteLater();

    // The group's new small map follows the same person with the same view.
    TLGroupMinMap *returned = frame.SmallMap();
    QVERIFY(returned);
    QVERIFY(!frame.MapContainer()->isHidden());
    QCOMPARE(returned->TrackKey(), Key(100002));
    // Page() now means the page of the new small map, which has not loaded yet; its start-up calls
    // follow from this report.
    Page()->loaded();
    QCOMPARE(Page()->takeScripts(),
             (QStringList{"showMinDialog()", "setMapType('street')", "SetAutoStatus(0)", "SetCompassStatus(1)",
                          "SetZoomStatus(1)", "SetMapRatio(15)", "SetMapCenterPoint(47.610000,-122.330000)"}));
    frame.onUpdataMap();
    calls = Page()->takeScripts();
    QVERIFY(!calls.isEmpty());
    QCOMPARE(Argument(calls.first(), "showOne").value("sendId").toString(), QString("100002"));
    // Again 2, as this is the first refresh after a hand-over, now in the other direction.
    QCOMPARE(Argument(calls.first(), "showOne").value("showOnePanicStatus").toInt(), 2);
}

// Without maps the large map's close builds no small map, and the group
// keeps no empty map area in its place.
void TestGroupMaps::closingTheLargeMapWithoutMapsLeavesNoArea()
{
    NoticeAreaSession session;
    QVERIFY(session.Start());
    TLMessageGroupFrame frame(nullptr);
    QVERIFY(TrackTwoPanics(frame));
    Page()->loaded();
    Page()->Bridge()->showMaxMap();
    QVERIFY(TLGroupMaxMap::IsCreated());
    // The map area is hidden while the large map is open, and it has to stay so after the close
    // below.
    QVERIFY(frame.MapContainer()->isHidden());
    Page()->loaded();

    // The mode is global and is changed only once the large map is open, so that just the closing
    // runs without maps. The guard puts it back even when a QVERIFY leaves the test early.
    const int mode = MapMode;
    MapMode = 2;
    const auto restore = qScopeGuard([mode] { MapMode = mode; });
    Page()->Bridge()->showMinMap();
    QVERIFY(!TLGroupMaxMap::IsCreated());
    // Lets deferred deletions run first, so the two checks below see the frame as it stays.
    DeleteLater();
    QVERIFY(!frame.SmallMap());
    QVERIFY(frame.MapContainer()->isHidden());
}

void TestGroupMaps::resizeShowsThePictureAgain()
{
    TLGroupMaxMap *large = TLGroupMaxMap::GetInstance();
    large->SetGroupInfo(kGroup, "Safety Team");
    large->SetPeopleTable(Table({Member(100002, "Jamie Chen", 47.6104, -122.3345, 3),
                                 Member(100003, "Sam Ortiz", 47.61, -122.33, 3)}));
    large->onLoadingMap();
    // Shown before the page reports loading, so calls caused by showing the window are dropped
    // together with the start-up calls.
    large->showNormal();
    Page()->loaded();
    Page()->scripts.clear();
    large->resize(large->width() + 100, large->height() + 50);
    // The new picture may come some time after the resize, hence the wait. Width and height change
    // together and give one showAll.
    QTRY_COMPARE_WITH_TIMEOUT(Page()->scripts.size(), 1, kSlowWaitMs);
    QCOMPARE(SentIds(Argument(Page()->scripts.first(), "showAll")), (QStringList{"100002", "100003"}));
}

void TestGroupMaps::savedSettings_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("text");
    // Each row changes one value, and the expected text holds the other ones at their defaults:
    // compass off, zoom on, empty map type.
    QTest::newRow("map type") << "type" << R"({"compass":false,"group_id":810002,"map_switch":"satellite","zoom":true})";
    QTest::newRow("compass") << "compass" << R"({"compass":true,"group_id":810002,"map_switch":"","zoom":true})";
    QTest::newRow("zoom") << "zoom" << R"({"compass":false,"group_id":810002,"map_switch":"","zoom":false})";
}

// A page report of type, compass or zoom saves all four settings of the group
// through the bridge.
void TestGroupMaps::savedSettings()
{
    QFETCH(QString, report);
    QFETCH(QString, text);
    // A group without saved settings reads the defaults.
    BllGetPanicMapSettingsStructOut before;
    // Both flags start as the opposite of the defaults, so the check passes only if the call
    // really wrote them.
    before.zoom = false;
    before.compass = true;
    BLLController::GetInstance()->BllGetPanicMapSettings(kGroup, &before);
    QCOMPARE(before.group_id, kGroup);
    QVERIFY(!before.compass && before.zoom && before.map_switch.isEmpty());

    auto map = LoadedMinMap();
    JsInteraction *bridge = Page()->Bridge();
    if (report == "type")
        bridge->getMapType("satellite");
    else if (report == "compass")
        bridge->CompassStatus(true);
    else
        bridge->ZoomStatus(false);
    // Taken right after the report, because reading the settings back below makes a request of its
    // own and would become the last one.
    const QJsonObject request = m_standIn.lastRequest();
    QCOMPARE(request.value("export").toString(), QString("SetPanicMapSettings"));
    QCOMPARE(request.value("text").toString(), text);

    // Reads through the bridge again, which shows that the report was stored for the group and not
    // only sent.
    BllGetPanicMapSettingsStructOut stored;
    BLLController::GetInstance()->BllGetPanicMapSettings(kGroup, &stored);
    QCOMPARE(stored.map_switch, QString(report == "type" ? "satellite" : ""));
    QCOMPARE(stored.compass, report == "compass");
    QCOMPARE(stored.zoom, report != "zoom");
}

void TestGroupMaps::keptSettings()
{
    auto map = LoadedMinMap();
    // Automatic view, ratio and centre are kept in the map object alone, so the number of requests
    // must not grow. They reach the next map through the hand-over of its settings.
    const int before = m_standIn.requests().size();
    Page()->Bridge()->AutoStatus(false);
    Page()->Bridge()->MapRatio(12);
    Page()->Bridge()->MapCenterPoint("1.000000,2.000000");
    QCOMPARE(m_standIn.requests().size(), before);
    QVERIFY(!map->MapSettings().auto_status);
    QCOMPARE(map->MapSettings().map_ratio, 12);
    QCOMPARE(map->MapSettings().center_point, QString("1.000000,2.000000"));
}

// As in any .cpp that defines a Q_OBJECT class itself, the moc output has to be included after the
// class.
QTEST_MAIN(TestGroupMaps)
#include "tst_group_maps.moc"
