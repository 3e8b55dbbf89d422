/*
 * Each test opens a location picker, plays the part of its map page, and checks the rows, the
 * checked button, the OK button and the scripts sent to the page. The pickers' pages are recorded
 * in m_pages, which init() renews for each test, and Page() returns the newest of them. Calling
 * loaded() reports that page as loaded, and calls on its Bridge() stand for clicks on the map.
 * These calls act directly, so results are compared without waiting, but objects queued for
 * deletion go only when DeleteLater() runs.
 */
#include "map_position/tl_get_location_info.h"
#include "map_position/tl_get_location_info_item.h"
#include "tl_basic_button.h"
#include "tl_pinyin.h"
#include "tl_recording_map_page.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The location picker as a form's location field uses it, with the page's
// reports of a click driven through its bridge.
namespace {

LocationAddressInfo Place(double lat, double lng, const QString &address)
{
    LocationAddressInfo place;
    place.latitude = lat;
    place.longitude = lng;
    place.address = address;
    return place;
}

// Gives the addresses from top to bottom as LocationItems() lists them, so comparing the result
// checks both the content and the order of the rows.
QStringList Rows(TLGetLocationInfo *picker)
{
    QStringList rows;
    for (TLGetLocationInfoItem *item : picker->LocationItems())
        rows << item->Location().address;
    return rows;
}

// Returns the first checked row's address, or an empty string when none is checked. A second
// checked row would go unnoticed here, which is why tests pair this with CheckedCount().
QString Checked(TLGetLocationInfo *picker)
{
    for (TLGetLocationInfoItem *item : picker->LocationItems()) {
        if (item->RadioButton()->isChecked())
            return item->Location().address;
    }
    return QString();
}

int CheckedCount(TLGetLocationInfo *picker)
{
    int count = 0;
    for (TLGetLocationInfoItem *item : picker->LocationItems())
        count += item->RadioButton()->isChecked() ? 1 : 0;
    return count;
}

void DeleteLater()
{
    // A null receiver means every object with a pending deferred delete. The event type has to be
    // named, because Qt holds deferred deletes back when posted events are sent without it from
    // outside an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const char *const kMain = "Main Building, 1200 Harbour Road";
const char *const kGym = "Gymnasium, 1210 Harbour Road";
// Sorts under "bei", so by pinyin it comes before both English names; by plain character code it
// would come after them.
const char *const kNorth = "北校区 North Campus, 88 Ridge Avenue";

} // namespace

class TestLocationPicker : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, because the row order expected in candidates() is by
    // pinyin.
    void initTestCase() { LoadPinyinTable(); }
    void init();
    void cleanup();
    void window();
    void candidates_data();
    void candidates();
    void pickMarksTheFirstCandidate();
    void unreadablePickKeepsTheRows();
    void presetPlace_data();
    void presetPlace();
    void choosingAnotherRow();
    void okGivesOnePlace();
    void closingCancels();
    void newPickerCancelsTheOlder();

private:
    TLGetLocationInfo *Open();
    // Valid only once a picker has been created in the current test. Opening a second picker moves
    // it on to that picker's page.
    RecordingMapPage *Page() const { return m_pages->last(); }

    std::unique_ptr<RecordingMapPages> m_pages;
};

void TestLocationPicker::init()
{
    m_pages = std::make_unique<RecordingMapPages>();
}

void TestLocationPicker::cleanup()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Closes whatever picker a test left open, even one that failed halfway, so that the next
    // GetInstance() does not hand out a used window. The cast skips other top-level windows.
    for (QWidget *window : windows) {
        if (auto *picker = qobject_cast<TLGetLocationInfo *>(window))
            picker->close();
    }
    // Closed pickers are destroyed here, before m_pages goes, so that no picker outlives the page
    // records it was opened with.
    DeleteLater();
    m_pages.reset();
}

TLGetLocationInfo *TestLocationPicker::Open()
{
    TLGetLocationInfo *picker = TLGetLocationInfo::GetInstance();
    TLGetLocationInfo::MoveToScreenCenter(picker);
    picker->showNormal();
    return picker;
}

void TestLocationPicker::window()
{
    TLGetLocationInfo *picker = Open();
    // Asking again while the picker is open must return the same window. The load count of 1 below
    // also shows that the page was loaded once, not once per call.
    QCOMPARE(TLGetLocationInfo::GetInstance(), picker);
    QCOMPARE(picker->windowTitle(), QString("Location"));
    QCOMPARE(picker->size(), QSize(800, 600));
    QVERIFY(picker->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(Page()->loads, 1);
    QVERIFY(picker->HintLabel()->isVisible());
    QVERIFY(!picker->OkButton()->isEnabled());
    Page()->loaded();
    // The click handler is installed only after the page reports that it has loaded, and with no
    // current place nothing else is sent.
    QCOMPARE(Page()->scripts, QStringList{"setClickEventForTip()"});
}

void TestLocationPicker::candidates_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("okEnabled");

    // The rows are sorted but the check follows the report: kMain is reported first, so it is
    // checked although it ends up last. The digits of the bare point sort ahead of "bei",
    // "Gymnasium" and "Main".
    QTest::newRow("buildings and the point, by pinyin")
        << QString(R"([{"lat":47.6104,"lng":-122.3345,"address":"%1"},{"lat":47.61115,"lng":-122.33315,"address":"%2"},)"
                   R"({"lat":47.6123,"lng":-122.3353,"address":"%3"},{"lat":47.61,"lng":-122.334,"address":"47.610000, -122.334000"}])")
               .arg(kMain, kGym, kNorth)
        << QStringList{"47.610000, -122.334000", kNorth, kGym, kMain} << QString(kMain) << true;
    QTest::newRow("letter case plays no part")
        << QString(R"([{"lat":1,"lng":1,"address":"library"},{"lat":2,"lng":2,"address":"Annex"},{"lat":3,"lng":3,"address":"Zoo"}])")
        << QStringList{"Annex", "library", "Zoo"} << QString("library") << true;
    // Rows are told apart by address alone: the two "Gate" entries lie at 1,1 and 9,9 and still
    // share one row.
    QTest::newRow("duplicate addresses give one row")
        << QString(R"([{"lat":1,"lng":1,"address":"Gate"},{"lat":9,"lng":9,"address":"Gate"},{"lat":2,"lng":2,"address":"Hall"}])")
        << QStringList{"Gate", "Hall"} << QString("Gate") << true;
    // The first candidate has no address and so gets no row, and the check does not pass to
    // "Hall". With nothing checked, OK stays disabled.
    QTest::newRow("empty first address: no row checked")
        << QString(R"([{"lat":1,"lng":2,"address":""},{"lat":2,"lng":2,"address":"Hall"}])") << QStringList{"Hall"}
        << QString() << false;
    QTest::newRow("numeric texts as coordinates")
        << QString(R"([{"lat":"47.5","lng":"-122.25","address":"Pier"}])") << QStringList{"Pier"} << QString("Pier")
        << true;
}

void TestLocationPicker::candidates()
{
    QFETCH(QString, reported);
    QFETCH(QStringList, rows);
    QFETCH(QString, checked);
    QFETCH(bool, okEnabled);
    TLGetLocationInfo *picker = Open();
    Page()->loaded();
    Page()->Bridge()->getLocationInfo(reported);
    // Clears any widgets queued for deletion before the rows are counted.
    DeleteLater();
    QCOMPARE(Rows(picker), rows);
    QCOMPARE(Checked(picker), checked);
    QCOMPARE(CheckedCount(picker), checked.isEmpty() ? 0 : 1);
    QCOMPARE(picker->OkButton()->isEnabled(), okEnabled);
    QVERIFY(!picker->HintLabel()->isVisible());
}

void TestLocationPicker::pickMarksTheFirstCandidate()
{
    TLGetLocationInfo *picker = Open();
    Page()->loaded();
    // Drops the setClickEventForTip() call made on loading, so that only the scripts caused by the
    // pick are compared.
    Page()->scripts.clear();
    Page()->Bridge()->getLocationInfo(
        QString(R"([{"lat":47.6104,"lng":-122.3345,"address":"%1"},{"lat":47.61115,"lng":-122.33315,"address":"%2"}])")
            .arg(kMain, kGym));
    // The two raw strings join into one list element, so exactly one script is expected for two
    // candidates. Coordinates are written as text with eight decimals: 47.6104 becomes
    // "47.61040000".
    QCOMPARE(Page()->scripts,
             QStringList{R"(showLocation('{"imagePath":"select_location.png","lat":"47.61040000","lng":"-122.33450000",)"
                         R"("locationAddress":"","panicTime":"","sendId":"","sendName":""}'))"});
    QCOMPARE(picker->CurrentLocation().address, QString(kMain));
    QCOMPARE(picker->CurrentLocation().latitude, 47.6104);

    // An empty first address still becomes the current place.
    Page()->Bridge()->getLocationInfo(R"([{"lat":1.5,"lng":2.5,"address":""}])");
    QCOMPARE(picker->CurrentLocation().latitude, 1.5);
    QVERIFY(picker->CurrentLocation().address.isEmpty());
}

void TestLocationPicker::unreadablePickKeepsTheRows()
{
    TLGetLocationInfo *picker = Open();
    Page()->loaded();
    // Before any candidate, neither text changes anything.
    Page()->Bridge()->getLocationInfo(R"({"lat":1,"lng":2})");
    Page()->Bridge()->getLocationInfo("[]");
    QVERIFY(picker->LocationItems().isEmpty());
    // Tests the label's own state relative to the picker, so the result does not depend on the
    // window itself being on screen.
    QVERIFY(picker->HintLabel()->isVisibleTo(picker));

    Page()->Bridge()->getLocationInfo(QString(R"([{"lat":1,"lng":1,"address":"%1"},{"lat":2,"lng":2,"address":"%2"}])")
                                          .arg(kGym, kMain));
    DeleteLater();
    // Not an array: the same candidates shown again.
    Page()->Bridge()->getLocationInfo("not json");
    DeleteLater();
    // Both the sorted rows and the check on kGym, the first reported, survive the unreadable text.
    QCOMPARE(Rows(picker), (QStringList{kGym, kMain}));
    QCOMPARE(Checked(picker), QString(kGym));
    // An empty array empties the list and leaves the rows.
    Page()->scripts.clear();
    Page()->Bridge()->getLocationInfo("[]");
    DeleteLater();
    QCOMPARE(Rows(picker), (QStringList{kGym, kMain}));
    QVERIFY(Page()->scripts.isEmpty());
}

void TestLocationPicker::presetPlace_data()
{
    QTest::addColumn<LocationAddressInfo>("place");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("a known place")
        << Place(47.6104, -122.3345, kMain)
        << QStringList{R"(showLocation('{"imagePath":"select_location.png","lat":"47.61040000","lng":"-122.33450000",)"
                       R"("locationAddress":"","panicTime":"","sendId":"","sendName":""}'))",
                       "setClickEventForTip()"};
    // A latitude of exactly 0 suppresses the marker script even though the longitude is set. The
    // row, its check and the OK button are still expected, since presetPlace() tests them for both
    // cases.
    QTest::newRow("latitude 0 is not marked") << Place(0, -122.3345, kMain) << QStringList{"setClickEventForTip()"};
}

void TestLocationPicker::presetPlace()
{
    QFETCH(LocationAddressInfo, place);
    QFETCH(QStringList, calls);
    TLGetLocationInfo *picker = TLGetLocationInfo::GetInstance();
    // The place is handed over before the window is shown and before the page has loaded. The row
    // appears at once, while the scripts wait for loaded(): first the marker, then the click
    // handler.
    picker->onInitialization(place);
    picker->showNormal();
    QCOMPARE(Rows(picker), QStringList{kMain});
    QCOMPARE(Checked(picker), QString(kMain));
    QVERIFY(picker->OkButton()->isEnabled());
    QVERIFY(!picker->HintLabel()->isVisible());
    Page()->loaded();
    QCOMPARE(Page()->scripts, calls);
}

void TestLocationPicker::choosingAnotherRow()
{
    TLGetLocationInfo *picker = Open();
    Page()->loaded();
    Page()->Bridge()->getLocationInfo(QString(R"([{"lat":1,"lng":1,"address":"%1"},{"lat":2,"lng":3,"address":"%2"}])")
                                          .arg(kMain, kGym));
    Page()->scripts.clear();
    // kGym was reported second but sorts before kMain, so it is row 0 while kMain holds the check.
    TLGetLocationInfoItem *gym = picker->LocationItems().at(0);
    QCOMPARE(gym->Location().address, QString(kGym));
    gym->RadioButton()->click();
    QCOMPARE(Checked(picker), QString(kGym));
    QCOMPARE(CheckedCount(picker), 1);
    // Latitude 2 and longitude 3 differ, so swapped coordinates would show up here and in the
    // script.
    QCOMPARE(picker->CurrentLocation().longitude, 3.0);
    QCOMPARE(Page()->scripts.size(), 1);
    QVERIFY(Page()->scripts.first().contains(R"("lat":"2.00000000","lng":"3.00000000")"));
    QVERIFY(picker->OkButton()->isEnabled());

    // Clicking the checked row unchecks it, and "OK" goes grey.
    gym->RadioButton()->click();
    QCOMPARE(CheckedCount(picker), 0);
    QVERIFY(!picker->OkButton()->isEnabled());
}

void TestLocationPicker::okGivesOnePlace()
{
    TLGetLocationInfo *picker = Open();
    QSignalSpy picked(picker, &TLGetLocationInfo::SigLocationInfo);
    QSignalSpy cancelled(picker, &TLGetLocationInfo::SigCancelLocation);
    // Becomes null when the picker is destroyed, so its deletion can be tested without touching
    // the raw pointer.
    QPointer<TLGetLocationInfo> guard(picker);
    Page()->loaded();
    Page()->Bridge()->getLocationInfo(QString(R"([{"lat":47.5,"lng":-122.25,"address":"%1"}])").arg(kNorth));
    QTest::mouseClick(picker->OkButton(), Qt::LeftButton);
    QCOMPARE(picked.size(), 1);
    const LocationAddressInfo place = picked.first().first().value<LocationAddressInfo>();
    QCOMPARE(place.address, QString(kNorth));
    QCOMPARE(place.latitude, 47.5);
    QCOMPARE(place.longitude, -122.25);
    // The next field gets a new picker at once.
    TLGetLocationInfo *next = TLGetLocationInfo::GetInstance();
    // Compared before DeleteLater() runs, since afterwards the old address could belong to another
    // object.
    QVERIFY(next != picker);
    DeleteLater();
    QVERIFY(guard.isNull());
    // Counted after the picker is gone, to show that closing through OK does not also report a
    // cancel and that the place was sent only once.
    QCOMPARE(cancelled.size(), 0);
    QCOMPARE(picked.size(), 1);
}

void TestLocationPicker::closingCancels()
{
    TLGetLocationInfo *picker = Open();
    QSignalSpy picked(picker, &TLGetLocationInfo::SigLocationInfo);
    QSignalSpy cancelled(picker, &TLGetLocationInfo::SigCancelLocation);
    QPointer<TLGetLocationInfo> guard(picker);
    // Escape stands for leaving without a choice: one cancel signal, no place, and the picker is
    // destroyed as it is after OK.
    QTest::keyClick(picker, Qt::Key_Escape);
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(picked.size(), 0);
    DeleteLater();
    QVERIFY(guard.isNull());
}

// A form field closes the open picker before it opens its own, so whoever
// listened to the old one learns that it was cancelled.
void TestLocationPicker::newPickerCancelsTheOlder()
{
    TLGetLocationInfo *older = Open();
    QSignalSpy cancelled(older, &TLGetLocationInfo::SigCancelLocation);
    // The cancel is sent by this close, not by opening the newer picker. DeleteLater() is not
    // called in between, so the pointer comparison below is not upset by reused memory.
    older->close();
    TLGetLocationInfo *newer = Open();
    QCOMPARE(cancelled.size(), 1);
    QVERIFY(newer != older);
    // Each picker brings its own page, so Page() now refers to the newer one's.
    QCOMPARE(m_pages->count(), 2);
}

QTEST_MAIN(TestLocationPicker)
#include "tst_location_picker.moc"
