/*
 * Checks which script calls TLLocationShow sends to its map page and how TLLocationUi lays itself
 * out and reports clicks, with recorded pages standing in for the real map. Window tests hand a
 * record to Open, call loaded() on the page to play its load report, then compare the scripts it
 * kept. The window comes from GetInstance and outlives a test function, so cleanup destroys it
 * before dropping the recorder that init made. Card tests build their own card on the stack and
 * reach its parts by type.
 */
#include "map_position/tl_location_ui.h"
#include "map_position/tl_locationshow.h"
#include "tl_label.h"
#include "tl_recording_map_page.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The location window, which shows a sent place or an alert's buildings, and
// the location card of forms.
namespace {

LocationShowInfo Single(const QString &address)
{
    LocationShowInfo info;
    info.latitude = 47.6104;
    info.longitude = -122.3345;
    info.address = address;
    return info;
}

LocationShowBuilding Building(const QString &name, double lat, double lng, int radius)
{
    LocationShowBuilding building;
    building.building_name = name;
    building.building_address = "1200 Harbour Road";
    building.detail_address = "Ground floor";
    building.latitude = lat;
    building.longitude = lng;
    building.radius = radius;
    return building;
}

// The time is formatted in the local zone, so the expected text is worked out here: 0 gives
// 01/01/1970 00:00:00 in UTC but a time on 12/31/1969 west of it.
QString Epoch()
{
    return QDateTime::fromMSecsSinceEpoch(0).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
}

// Delivers pending deferred deletions now. Without it a closed window would linger, since a test
// function does not return to the event loop by itself.
void DeleteLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestLocationViews : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_pages = std::make_unique<RecordingMapPages>(); }
    void cleanup();
    void recordsBeforeLoading();
    void pageCall_data();
    void pageCall();
    void titleFollowsTheKind();
    void aPlaceWithoutNumbersShowsItsAddressAlone_data();
    void aPlaceWithoutNumbersShowsItsAddressAlone();
    void closingDestroys();
    void cardClicks_data();
    void cardClicks();
    void cardText();
    void cardWidens();

private:
    TLLocationShow *Open(const LocationShowInfo &info);
    // The newest page, so after a window has been replaced this is the page of its successor.
    RecordingMapPage *Page() const { return m_pages->last(); }

    std::unique_ptr<RecordingMapPages> m_pages;
};

void TestLocationViews::cleanup()
{
    // GetInstance makes a window when there is none, as after the card tests, so this line may
    // create one just to close it.
    TLLocationShow::GetInstance()->close();
    DeleteLater();
    m_pages.reset();
}

// The record is set before the page reports its load, so it stays pending until the test calls
// loaded(). The window is destroyed after closing; don't keep the pointer past that.
TLLocationShow *TestLocationViews::Open(const LocationShowInfo &info)
{
    TLLocationShow *window = TLLocationShow::GetInstance();
    window->SetLocationInfo(info);
    window->showNormal();
    return window;
}

void TestLocationViews::recordsBeforeLoading()
{
    TLLocationShow *window = Open(Single("First Street 1"));
    QCOMPARE(window->size(), QSize(800, 600));
    QCOMPARE(TLLocationShow::GetInstance(), window);
    // A second record before loading replaces the first, so loading yields one script, not two.
    window->SetLocationInfo(Single("Second Street 2"));
    QVERIFY(Page()->scripts.isEmpty());
    Page()->loaded();
    QCOMPARE(Page()->scripts.size(), 1);
    QVERIFY(Page()->scripts.first().contains(R"("locationAddress":"Second Street 2")"));
    // Once loaded, every record goes out at once.
    window->SetLocationInfo(Single("Third Street 3"));
    QCOMPARE(Page()->scripts.size(), 2);
    QVERIFY(Page()->scripts.last().contains(R"("locationAddress":"Third Street 3")"));
}

void TestLocationViews::pageCall_data()
{
    QTest::addColumn<LocationShowInfo>("info");
    QTest::addColumn<QString>("call");

    // Coordinates go out as strings with six decimals, 47.6104 as "47.610400". The JSON sits
    // inside a single-quoted script string, which a raw apostrophe would end, hence &acute.
    QTest::newRow("single place, time 0, apostrophe")
        << Single("O'Brien Hall")
        << QString(R"(showLocation('{"imagePath":"red.png","lat":"47.610400","lng":"-122.334500",)"
                   R"("locationAddress":"O&acuteBrien Hall","panicTime":"%1","sendId":"0","sendName":""}'))")
               .arg(Epoch());
    LocationShowInfo sent = Single("<b>Pier</b> & \"Quay\"");
    // This is 2^53 + 1, which a double can't hold: it would round to 9007199254740992. The id is
    // therefore expected as a string.
    sent.sender_id = 9007199254740993LL;
    sent.time = 1700000000000;
    QTest::newRow("sender and time")
        << sent
        << QString(R"(showLocation('{"imagePath":"red.png","lat":"47.610400","lng":"-122.334500",)"
                   R"("locationAddress":"<b>Pier</b> & \"Quay\"","panicTime":"%1","sendId":"9007199254740993","sendName":""}'))")
               .arg(QDateTime::fromMSecsSinceEpoch(1700000000000).toString("MM/dd/yyyy hh:mm:ss"));
    // An empty building list still produces a call, with an empty array.
    LocationShowInfo empty;
    empty.kind = 1;
    QTest::newRow("alert without buildings") << empty << QString(R"(showAlertLocation('{"BuildingInfo":[]}'))");
    LocationShowInfo alert;
    alert.kind = 1;
    alert.buildings = {Building("Main Building", 47.6104, -122.3345, 150), Building("Gym's Hall", 47.61115, -122.33315, 80)};
    // Unlike a single place, buildings carry lat, lng and radius as JSON numbers. The whole text
    // is compared, so a change in key order fails too.
    QTest::newRow("alert with two buildings")
        << alert
        << QString(R"(showAlertLocation('{"BuildingInfo":[)"
                   R"({"BuildingAddress":"1200 Harbour Road","BuildingName":"Main Building","DetailAddress":"Ground floor",)"
                   R"("imagePath":"alert_icon.png","lat":47.6104,"lng":-122.3345,"radius":150},)"
                   R"({"BuildingAddress":"1200 Harbour Road","BuildingName":"Gym&acutes Hall","DetailAddress":"Ground floor",)"
                   R"("imagePath":"alert_icon.png","lat":47.61115,"lng":-122.33315,"radius":80}]}'))");
}

void TestLocationViews::pageCall()
{
    QFETCH(LocationShowInfo, info);
    QFETCH(QString, call);
    Open(info);
    Page()->loaded();
    QCOMPARE(Page()->scripts, QStringList{call});
}

void TestLocationViews::titleFollowsTheKind()
{
    LocationShowInfo alert;
    alert.kind = 1;
    TLLocationShow *window = Open(alert);
    // The title changes when the record goes to the page, so before loading even an alert shows
    // the plain one.
    QCOMPARE(window->windowTitle(), QString("Location"));
    Page()->loaded();
    QCOMPARE(window->windowTitle(), QString("Alert Location"));
    window->SetLocationInfo(Single("Harbour Road"));
    QCOMPARE(window->windowTitle(), QString("Location"));
}

void TestLocationViews::aPlaceWithoutNumbersShowsItsAddressAlone_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    // Each row spoils one coordinate and leaves the other valid, so either alone must be enough to
    // hide the map.
    QTest::newRow("nan") << "nan" << "-122.3345";
    QTest::newRow("infinite longitude") << "47.6104" << "-inf";
}

void TestLocationViews::aPlaceWithoutNumbersShowsItsAddressAlone()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    TLLocationShow *window = Open(Single("First Street 1"));
    Page()->loaded();
    QWidget *map = Page()->View();
    auto *notice = window->findChild<QLabel *>("noMapPosition");
    QVERIFY(notice);
    QVERIFY(map->isVisible());
    QVERIFY(!notice->isVisible());
    // Empties the record of the first place's script, so the checks below count later calls only.
    Page()->takeScripts();

    // The openers read coordinates from text; the earlier place is not left
    // on the map as if it were this one.
    LocationShowInfo unplaced = Single("Dock <7>");
    unplaced.latitude = latitude.toDouble();
    unplaced.longitude = longitude.toDouble();
    window->SetLocationInfo(unplaced);
    QVERIFY(Page()->scripts.isEmpty());
    QVERIFY(!map->isVisible());
    QVERIFY(notice->isVisible());
    // As rich text, "<7>" could be taken for a tag and vanish from the address.
    QCOMPARE(notice->textFormat(), Qt::PlainText);
    QCOMPARE(notice->text(), QString("This location has no position on the map.\nDock <7>"));

    window->SetLocationInfo(Single("Second Street 2"));
    QCOMPARE(Page()->scripts.size(), 1);
    QVERIFY(map->isVisible());
    QVERIFY(!notice->isVisible());
}

void TestLocationViews::closingDestroys()
{
    // QPointer turns null when the window is destroyed, which a raw pointer could not show.
    QPointer<TLLocationShow> window = Open(Single("Harbour Road"));
    window->close();
    DeleteLater();
    QVERIFY(window.isNull());
    TLLocationShow *next = TLLocationShow::GetInstance();
    // One page for the closed window and one for the new one, which starts loading without being
    // shown or given a record.
    QCOMPARE(m_pages->count(), 2);
    QCOMPARE(Page()->loads, 1);
    QVERIFY(next != nullptr);
}

void TestLocationViews::cardClicks_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("pin") << "pin";
    QTest::newRow("text") << "text";
    QTest::newRow("dark area") << "veil";
    QTest::newRow("right button on the text") << "text right";
}

void TestLocationViews::cardClicks()
{
    QFETCH(QString, where);
    TLLocationUi card(300);
    card.SetLocationText("1200 Harbour Road");
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QSignalSpy clicked(&card, &TLLocationUi::SigBubbleBodyClicked);
    auto *veil = card.findChild<TLLocationText *>();
    auto *pin = veil->findChild<QPushButton *>();
    auto *text = veil->findChild<TLLabel *>();
    // mouseClick aims at the widget's centre by default; the veil is clicked near its top right
    // corner instead, at (297, 3) when it is 300 wide.
    if (where == "pin")
        QTest::mouseClick(pin, Qt::LeftButton);
    else if (where == "text")
        QTest::mouseClick(text, Qt::LeftButton);
    else if (where == "text right")
        QTest::mouseClick(text, Qt::RightButton);
    else
        QTest::mouseClick(veil, Qt::LeftButton, Qt::NoModifier, QPoint(veil->width() - 3, 3));
    // Exactly one signal: a click handled by both the label and the veil around it would give two.
    QCOMPARE(clicked.size(), 1);
}

void TestLocationViews::cardText()
{
    TLLocationUi card(240);
    QCOMPARE(card.height(), 80);
    const QString address = "Facilities and Grounds, 1200 Harbour Road, Harbour Valley, Building C, Floor 3, "
                            "Room 301, next to the north stairs and the emergency exit";
    card.SetLocationText(address);
    auto *text = card.findChild<TLLabel *>();
    QVERIFY(text->wordWrap());
    QCOMPARE(text->text(), address);
    // The long address wraps without making the label taller than the 80 pixel card, and its text
    // is not shortened.
    QCOMPARE(text->height(), 80);
    QCOMPARE(text->textFormat(), Qt::PlainText);
}

void TestLocationViews::cardWidens()
{
    TLLocationUi card(240);
    card.setFixedWidth(400);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto *veil = card.findChild<TLLocationText *>();
    // The new width may reach the children through later events, so these checks retry. The label
    // takes the card's width less 70, here 400 - 70 = 330, while the pin stays at 8.
    QTRY_COMPARE(veil->width(), 400);
    QTRY_COMPARE(card.findChild<TLLabel *>()->width(), 330);
    QCOMPARE(veil->findChild<QPushButton *>()->x(), 8);
}

QTEST_MAIN(TestLocationViews)
#include "tst_location_views.moc"
