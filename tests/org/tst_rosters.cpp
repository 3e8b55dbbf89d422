#include "bridge/tl_bllcontroller.h"
#include "records/tl_directory_records.h"
#include "roster/roster.h"
#include "roster/roster_section_detail.h"
#include "roster/roster_student_item.h"
#include "roster/tl_roster_report.h"
#include "roster/tl_roster_rules.h"
#include "roster/ui_roster.h"
#include "roster/zr_emgergency_contacts.h"
#include "roster/zr_roster_comment_input.h"
#include "tl_basic_tree_widget.h"
#include "tl_busy_film.h"
#include "directory/ui_sync.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_download_wait.h"
#include "tl_label.h"
#include "tl_loopback_https_server.h"
#include "tl_log_capture.h"
#include "tl_online_state.h"
#include "tl_paths.h"
#include "tl_pinyin.h"
#include "tl_roster_net_info.h"
#include "tl_running_timers.h"
#include "tl_scripted_https_server.h"
#include "tl_shown_tool_tip.h"
#include "tl_shown_notices.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
#include "tl_text_highly_adaptive.h"
#include "tl_trust_anchors.h"
#include "tl_web_entry_transport.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QJsonArray>
#include <QSettings>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

// The Roster window through the real bridge against the stand-in's demo
// rosters (alex.moreno: both tabs; jamie.chen: By Teacher only), the rules
// behind its trees and report, and the emergency-contacts panel against a
// loopback roster API.
namespace {

// Walks down from the invisible root, one name per level, and takes the first child whose shown
// tool tip equals the name. Tool tips are compared, not item texts, so a path needs the full name.
// Hidden children match too. A missing level gives null, and an empty path gives the invisible
// root itself.
QTreeWidgetItem *Find(QTreeWidget *tree, const QStringList &path)
{
    QTreeWidgetItem *item = tree->invisibleRootItem();
    for (const QString &name : path) {
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i)
            if (ShownToolTip(item->child(i)->toolTip(0)) == name)
                next = item->child(i);
        if (!next)
            return nullptr;
        item = next;
    }
    return item;
}

// Gives the shown tool tips of the direct children in tree order, leaving out hidden ones.
// Filtering by day hides items, so this is how the tests see its effect. The parent must not be
// null; the callers pass the result of Find straight in.
QStringList Shown(const QTreeWidgetItem *parent)
{
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i)
        if (!parent->child(i)->isHidden())
            texts << ShownToolTip(parent->child(i)->toolTip(0));
    return texts;
}

// Collects the student rows in layout order, so index 0 is the first student on screen. Layout
// entries that are no widget, such as spacers, yield a null widget, which qobject_cast turns into
// null and the loop skips. The window keeps ownership; read the rows again after a section is
// opened instead of keeping old pointers.
QList<RosterStudentItem *> Rows(Roster *window)
{
    QList<RosterStudentItem *> rows;
    QVBoxLayout *layout = window->Ui()->studentLayout;
    for (int i = 0; i < layout->count(); ++i)
        if (auto *row = qobject_cast<RosterStudentItem *>(layout->itemAt(i)->widget()))
            rows << row;
    return rows;
}

// The window fills its trees and its student rows one item per tick of its
// own repeating timers: it is done once none of them runs.
bool Filled(Roster *window)
{
    // Timers inside child widgets are left out by looking at direct children alone. A running
    // single-shot timer does not count as filling either, so a pending one-time timer cannot hold
    // up the wait. With no timers at all the answer is true, which is why Open() also asks for a
    // tree item.
    const QList<QTimer *> timers = window->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    return std::none_of(timers.cbegin(), timers.cend(),
                        [](const QTimer *timer) { return timer->isActive() && !timer->isSingleShot(); });
}

// The row texts include their running number, as in "1. Abara,Kofi", so comparing them checks
// order and numbering together.
QStringList Names(Roster *window)
{
    QStringList names;
    for (RosterStudentItem *row : Rows(window))
        names << row->displayText();
    return names;
}

// Builds a test photo whose crop can be checked by colour. For 300 by 200 the side is 200 and the
// left offset (300 - 200) / 2 = 50, so the green square spans x 50 to 249 and a red bar 50 pixels
// wide remains at either side.
QByteArray Png(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    // The centred square is green; what the crop must cut away stays red.
    const int side = qMin(width, height);
    painter.fillRect((width - side) / 2, (height - side) / 2, side, side, Qt::green);
    // The painter has to let go of the image before it is saved, otherwise it would still be
    // active on the device being read.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The name exactly as the tree's tool tip shows it: last name, comma, first name, no blank. It is
// used as a path step for Find, so every character has to match, the accent included.
const QString kMoreno = QStringLiteral("Moreno,Alexandrína-Josefina");

// Whether the emergency panel says, in place of its rows, that it has none.
bool SaysNoContacts(const ZR_EmgergencyContacts &panel)
{
    // isVisibleTo asks whether the label would show if the panel itself were shown, so the answer
    // does not depend on the panel being on screen. A label that exists but is hidden does not
    // count.
    for (const QLabel *label : panel.findChildren<QLabel *>())
        if (label->text() == QLatin1String("No emergency contacts found.") && label->isVisibleTo(&panel))
            return true;
    return false;
}

} // namespace

// QtTest runs the private slots in declaration order, with init() and cleanup() around each test
// and around each row of a table. A slot ending in _data fills the table for the slot of the same
// name. The two private helpers are outside the slots section, so they are not run as tests.
class TestRosters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dayFilter_data();
    void dayFilter();
    void dayConfig_data();
    void dayConfig();
    void orderings();
    void contactOrder_data();
    void contactOrder();
    void reportJson();
    void reportBody_data();
    void reportBody();
    void treesOfTheDemoTeacher();
    void numbersInNamesCountByValue();
    void dayChoiceFiltersAndIsRemembered();
    void aDayChoiceKeepsUnsubmittedMarks();
    void dayTypeRestoredOnlyOnTheSameDay_data();
    void dayTypeRestoredOnlyOnTheSameDay();
    void checksAreStoredAndRestored();
    void selectAllRequests();
    void sectionDetails();
    void namesFromTheLibraryShowAsWritten();
    void gradeListIsReadOnly();
    void secondUserSeesByTeacherOnly();
    void badDayConfigIsLoggedAndKept();
    void syncDownloadsAndReloads();
    void aDownloadThatNeverEndsStopsAfterAWait();
    void submitRefusals();
    void reportIsSubmittedAndClearsTheSection();
    void aCommentDuringEncodingIsNotWaitedFor();
    void aCommentForASectionReportedMeanwhileSendsNothing();
    void reportFailures_data();
    void reportFailures();
    void emergencyContactsPanel();
    void panelsKeepTheirOwnAnswers();
    void panelAgainstTheDemoService();
    void cleanupTestCase();

private:
    Roster *Open();
    void OpenSection(Roster *window, const QStringList &path);

    // Holds settings and application data for the whole run; the folder is deleted with the
    // fixture, so no test reads or writes the user's own files through these paths.
    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    // Taken from GetInstance() and shared by all tests; the fixture does not delete it.
    BLLController *m_controller = nullptr;
    TestCertificates m_certificates;
    // The online check installed in initTestCase() reads this member through the captured fixture,
    // so a test goes offline by assigning false. init() sets it back to true for the next one.
    bool m_online = true;
};

void TestRosters::initTestCase()
{
    // The web-entry password's secret store: a folder of the test's own, no desktop service.
    qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
    // An address where no session bus listens, so a desktop service cannot be reached even on a
    // machine that runs one. Both variables are set before the controller is first asked for,
    // since code that has already read them would not notice the change.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("unix:path=/nonexistent/bus"));
    QVERIFY(m_home.isValid());
    QVERIFY(m_standIn.isLoaded());
    QVERIFY(m_certificates.isValid());
    LoadPinyinTable();
    // The path is set and its folder created before the controller instance is fetched, because
    // init() hands this same path to BllTLLogicInit.
    SetAppDataPath(m_home.filePath("app"));
    QDir().mkpath(GetAppDataPath());
    SetOnlineCheck([this] { return m_online; });
    m_controller = BLLController::GetInstance();
    TrustProgramAnchors();
    // defaultConfiguration() returns a copy, so the added authority has no effect until
    // setDefaultConfiguration() stores it. Without it the HTTPS requests to the loopback servers,
    // which use certificates from m_certificates, would fail their certificate check. The copy is
    // taken after TrustProgramAnchors(), so a default set there would be kept.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(m_certificates.authority());
    QSslConfiguration::setDefaultConfiguration(tls);
}

void TestRosters::init()
{
    m_standIn.reset();
    BllTLLogicInitStructIn init;
    init.file_path = GetAppDataPath();
    QCOMPARE(m_controller->BllTLLogicInit(init), 0);
    QVERIFY(signInAsDemoUser(m_controller));
    m_online = true;
    SetRosterClock({});
    // The window stores the chosen day in this file and restores it on the same date. Left in
    // place, one test's choice would filter the trees of the next.
    QFile::remove(GetUserIniPath());
}

void TestRosters::cleanup()
{
    Roster::getUnInstance();
    // Contact panels and section details can be windows of their own, for instance when a failed
    // check left a test before it closed them. They are swept here so that they do not stay open
    // into the next test.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<ZR_EmgergencyContacts *>(widget) || qobject_cast<RosterSectionDetail *>(widget))
            widget->deleteLater();
    // deleteLater() takes effect in the event loop, so the loop has to run for a moment before the
    // next test begins.
    QTest::qWait(20);
}

void TestRosters::cleanupTestCase()
{
    QTest::qWait(50);
}

// Shows the shared window and returns it once its trees are ready, or null when that takes longer
// than kSlowWaitMs. Callers check for null before they go on. Scripted replies and the clock have
// to be in place before this call, since filling the trees already uses them.
Roster *TestRosters::Open()
{
    Roster *window = Roster::getInstance();
    window->show();
    // Both trees are filled, one unit per tick, then shown.
    if (!QTest::qWaitFor(
            [&] {
                // All three conditions are needed. Before the first tick an empty tree with no
                // timer running would pass Filled(), and a tree that has items may still be
                // growing or not yet shown.
                return window->Ui()->periodTree->isVisible() && window->Ui()->periodTree->topLevelItemCount() > 0 &&
                       Filled(window);
            },
            kSlowWaitMs))
        return nullptr;
    return window;
}

// Opens a section by calling the click slot on its item, without a mouse event, and waits until
// the student rows are in. The path is matched by tool tip, so it is the same path Find takes:
// unit, teacher, section.
void TestRosters::OpenSection(Roster *window, const QStringList &path)
{
    QTreeWidgetItem *item = Find(window->Ui()->periodTree, path);
    QVERIFY2(item, qPrintable(path.join('/')));
    window->onPreiodTreeItemClicked(item, 0);
    QTRY_VERIFY(Filled(window));
}

void TestRosters::dayFilter_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("dayType");
    QTest::addColumn<bool>("withDays");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("display");
    QTest::newRow("all days") << "2(A,C)" << kRosterAllDays << true << true << "2(A,C)";
    QTest::newRow("no day keys") << "2(A,C)" << "B" << false << true << "2(A,C)";
    QTest::newRow("range, lower-case day type") << "1(A-E)" << "c" << true << true
                                                << "1(A-E)(Monday,Tuesday,Wednesday,Thursday,Friday)";
    // The expected values fix the matching rules. In "1(A-E)" the day type "c" lies between A and
    // E with case ignored, and all five names are appended. "2(A,C)" does not list B, so the
    // period is dropped. In "2(A, C)" the second entry is " C" with its blank, which is not equal
    // to "C", so it is dropped as well.
    QTest::newRow("list misses the day") << "2(A,C)" << "B" << true << false << "";
    QTest::newRow("list with a blank keeps it") << "2(A, C)" << "C" << true << false << "";
    QTest::newRow("list") << "2(A,C)" << "C" << true << true << "2(A,C)(Monday,Wednesday)";
    QTest::newRow("no parentheses, other day") << "3" << "A" << true << false << "";
    QTest::newRow("no parentheses, no name for it") << "3" << "3" << true << true << "3";
    // A range that runs backwards counts by its two ends alone: E and A give "(Friday,Monday)", in
    // the order written, with nothing between them. In the next row the last pair of parentheses
    // is read, so "6(X)(B)" belongs to B and X plays no part.
    QTest::newRow("reversed range") << "5(E-A)" << "A" << true << true << "5(E-A)(Friday,Monday)";
    QTest::newRow("last parenthesis counts") << "6(X)(B)" << "B" << true << true << "6(X)(B)(Tuesday)";
}

void TestRosters::dayFilter()
{
    QFETCH(QString, period);
    QFETCH(QString, dayType);
    QFETCH(bool, withDays);
    QFETCH(bool, shown);
    QFETCH(QString, display);
    RosterDayConfig days;
    QString error;
    int code = 0;
    const QString week = R"({"A":"Monday","B":"Tuesday","C":"Wednesday","D":"Thursday","E":"Friday"})";
    if (withDays)
        QVERIFY(ParseRosterDays(week, &days, &error, &code));
    // An empty optional means that the section is to be hidden; a value is the text to display.
    // The display column is left empty in rows that expect no value and is not compared there.
    // Without withDays the configuration stays empty, and then a period is shown unchanged
    // whatever the day type.
    const std::optional<QString> result = RosterDisplayPeriod(period, dayType, days);
    QCOMPARE(result.has_value(), shown);
    if (shown)
        QCOMPARE(*result, display);
}

void TestRosters::dayConfig_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("names");
    // Keys and names follow different rules. The blank key is dropped altogether, while C keeps
    // its place among the keys although its blank name is not stored. So three keys stand beside
    // two names.
    QTest::newRow("object, keys ascending") << R"({"B":"Tue","A":"Mon"," ":"x","C":" "})" << true
                                            << QStringList{"A", "B", "C"} << QStringList{"Mon", "Tue"};
    // An array adds the keys of its objects one after the other, duplicates included: B from the
    // first, then A and B from the second. The names are held once per key, so B ends as
    // "Tuesday", and they are listed in key order, A before B.
    QTest::newRow("array, later name wins") << R"([{"B":"Tue"},{"A":"Mon","B":"Tuesday"}])" << true
                                            << QStringList{"B", "A", "B"} << QStringList{"Mon", "Tuesday"};
    QTest::newRow("not JSON keeps the names") << "A=Monday" << false << QStringList() << QStringList{"Old"};
    QTest::newRow("empty text keeps the names") << "" << false << QStringList() << QStringList{"Old"};
}

void TestRosters::dayConfig()
{
    QFETCH(QString, text);
    QFETCH(bool, parsed);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, names);
    // The configuration starts with an old entry so that clearing and keeping can be told apart.
    // Text that does not parse empties the keys but leaves the name "Old"; text that parses
    // replaces both.
    RosterDayConfig days{{"Z"}, {{"Z", "Old"}}};
    QString error;
    int code = 0;
    QCOMPARE(ParseRosterDays(text, &days, &error, &code), parsed);
    QCOMPARE(days.keys, keys);
    QCOMPARE(days.names.values(), names);
    QCOMPARE(error.isEmpty(), parsed);
}

void TestRosters::orderings()
{
    // The arguments are last name and first name of one student, then of the other. Last names are
    // compared before first names come in: joined texts would put "LinAnn" ahead of "LiZed", since
    // n sorts before z, but Li is the shorter last name and goes first.
    QVERIFY(lessStudentName("Li", "Zed", "Lin", "Ann"));
    QVERIFY(!lessStudentName("Lin", "Ann", "Li", "Zed"));
    // By character code the lower-case "abara" would follow "Dubois"; the order has to ignore
    // case.
    QVERIFY(lessStudentName("abara", "Kofi", "Dubois", "Camille"));
    QStringList grades{"10", "K", "2", "PK", "1"};
    std::sort(grades.begin(), grades.end(), lessGradeId);
    // Numeric grades come first by value, so 2 stands before 10, and the lettered ones follow.
    QCOMPARE(grades, (QStringList{"1", "2", "10", "K", "PK"}));
}

void TestRosters::contactOrder_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("order");
    // The groups run mother, father, parent, then everyone else, whatever the order in the text
    // and whatever the case. Inside one group the name decides, again without regard to case:
    // "ann" precedes "Zoe" although Z has the smaller character code.
    QTest::newRow("relationship groups, case ignored")
        << QByteArray(R"([{"NAME":"F","RELATIONSHIP":"Father"},{"NAME":"M","RELATIONSHIP":"MOTHER"},)"
                      R"({"NAME":"U","RELATIONSHIP":"Uncle"},{"NAME":"P","RELATIONSHIP":"parent"}])")
        << QStringList{"M", "F", "P", "U"};
    QTest::newRow("two mothers by name") << QByteArray(R"([{"NAME":"Zoe","RELATIONSHIP":"Mother"},{"NAME":"ann","RELATIONSHIP":"mother"}])")
                                         << QStringList{"ann", "Zoe"};
    // A single object is taken as a list of one, and a phone given as a JSON number becomes text.
    // An empty array is a valid result with no contacts, unlike text that does not parse. An
    // element that is no object still takes a place, as a contact with an empty name.
    QTest::newRow("one object") << QByteArray(R"({"NAME":"Solo","RELATIONSHIP":"Aunt","PHONE":5550140})")
                                << QStringList{"Solo"};
    QTest::newRow("empty array") << QByteArray("[]") << QStringList();
    QTest::newRow("an element that is no object") << QByteArray(R"([7,{"NAME":"A"}])") << QStringList{"", "A"};
}

void TestRosters::contactOrder()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, order);
    QString error;
    const auto contacts = OrderedRosterContacts(text, &error);
    QVERIFY(contacts);
    QStringList names;
    for (const RosterContact &contact : *contacts)
        names << contact.name;
    QCOMPARE(names, order);
    if (text.contains("5550140"))
        QCOMPARE(contacts->first().phone, QStringLiteral("5550140"));
    // Repeated in every row: unreadable text gives an empty optional and an error message, so a
    // caller can tell it from an empty list.
    QVERIFY(!OrderedRosterContacts("not json", &error));
    QVERIFY(!error.isEmpty());
}

void TestRosters::reportJson()
{
    const RosterReportInput input{"u1", "t1", "s1", "3", "Art", "10", "B2", "Art & Craft", "AR-1", "Ann", "Lee", "A"};
    const RosterReportSender sender{"alex.moreno", "Teacher", "d-100", "2026-12-27 09:30:00"};
    const QString oneContact = R"({"NAME":"M"})";
    QList<RosterStudentInfo> students{{"7", "Doe", "Jo", "[]", "10"}, {"8", "Roe", "Al", oneContact, "10"}};
    // The prefix plus a student's id is looked up in the list of checked keys. "u1,t1,s1," and "8"
    // make "u1,t1,s1,8", which is in the list, so Roe is reported as "Check"; no key ends in 7
    // here, so Doe is "Uncheck".
    const QByteArray json = RosterReportJson(input, "late bus", sender, "u1,t1,s1,", students, {"u1,t1,s1,8"});
    // The comparison is byte for byte, so the key order counts too. The contacts travel as a
    // string that holds JSON, with its quotes escaped, not as a nested array or object. The raw
    // strings need the delimiter j because the text itself contains a closing parenthesis followed
    // by a quote, in "3(A)", which would end a plain raw string.
    const QByteArray expected(R"j({"Data":{"Account":"alex.moreno","Comment":"late bus","CrisisType":"null",)j"
                        R"j("Date":"2026-12-27 09:30:00","Role":"Teacher","StaffList":[{"Id":"t1","SectionList":[)j"
                        R"j({"CourseName":"Art & Craft","CourseNumber":"AR-1","Grade":"10","Id":"s1","Period":"3(A)",)j"
                        R"j("Room":"B2","StudentList":[{"EmergencyContact":"[]","EmergencyPhone":"","Grade":"10","Id":"7",)j"
                        R"j("Status":"Uncheck","StudentFirstName":"Jo","StudentLastName":"Doe"},{"EmergencyContact":)j"
                        R"j("{\"NAME\":\"M\"}","EmergencyPhone":"","Grade":"10","Id":"8","Status":"Check",)j"
                        R"j("StudentFirstName":"Al","StudentLastName":"Roe"}],"Subject":"Art"}],"StaffFirstName":"Ann",)j"
                        R"j("StaffLastName":"Lee","Unit":"u1"}],"Unit":"d-100","timestamp":"2026-12-27 09:30:00"}})j");
    QCOMPARE(json, expected);
    const QByteArray periodAlone(R"("Period":"3","Room")");
    // An empty day type, one of blanks alone and the all-days value mean the same: the period goes
    // out as "3" with nothing in parentheses, where day type A gave "3(A)".
    for (const QString &allDays : {QString(), QStringLiteral("  "), kRosterAllDays}) {
        RosterReportInput every = input;
        every.dayType = allDays;
        QVERIFY(RosterReportJson(every, QString(), sender, "", {}, {}).contains(periodAlone));
    }
}

void TestRosters::reportBody_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("body");
    // Characters with a meaning in a form body are escaped: an unescaped & would start a new field
    // and a + would be read as a blank. The blank itself is left as it is.
    QTest::newRow("comment") << QByteArray("a+b & c/d?") << QByteArray("checkdata=a%2Bb %26 c%2Fd%3F");
    QTest::newRow("equals and hash") << QByteArray("x=1#y") << QByteArray("checkdata=x%3D1%23y");
    // The percent sign has to be escaped before the other characters. Done last, it would hit the
    // escapes already written and turn %2F into %252F.
    QTest::newRow("percent first") << QByteArray("100%/2") << QByteArray("checkdata=100%25%2F2");
}

void TestRosters::reportBody()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, body);
    QCOMPARE(TLWebEntryTransport::FormBody("checkdata", json), body);
    // The ten characters cut off are "checkdata=". Decoding the rest has to give the JSON back
    // unchanged.
    QCOMPARE(QUrl::fromPercentEncoding(body.mid(10)).toUtf8(), json);
}

void TestRosters::treesOfTheDemoTeacher()
{
    Roster *window = Open();
    QVERIFY(window);
    QTreeWidget *tree = window->Ui()->periodTree;
    QCOMPARE(Shown(tree->invisibleRootItem()), (QStringList{"Harbour Valley Academy", "North Campus School"}));
    // The second unit is drawn in red while the sync bar is on offer; syncDownloadsAndReloads()
    // finds the same item black once the download is done.
    QCOMPARE(tree->topLevelItem(1)->foreground(0).color(), QColor(255, 0, 0));
    QVERIFY(!window->Ui()->syncBar->isHidden());
    QCOMPARE(Shown(Find(tree, {"Harbour Valley Academy"})), (QStringList{kMoreno, "Okafor,Priya"}));
    QTreeWidgetItem *moreno = Find(tree, {"Harbour Valley Academy", kMoreno});
    QCOMPARE(Shown(moreno), (QStringList{"Art Studio", "Homeroom 4 (Room 12)", "Reading Circle"}));
    QTreeWidgetItem *homeroom = Find(tree, {"Harbour Valley Academy", kMoreno, "Homeroom 4 (Room 12)"});
    // The item carries its values as Qt::UserRole data under column numbers, beside the text in
    // column 0. Column 4 joins unit, staff, section and period with commas; column 17 holds the
    // period as displayed, which gains day names once a day is chosen.
    QCOMPARE(homeroom->data(4, Qt::UserRole).toString(), QStringLiteral("hva,HV-0042,hva-hr4,1(A-E)"));
    QCOMPARE(homeroom->data(17, Qt::UserRole).toString(), QStringLiteral("1(A-E)"));
    QCOMPARE(homeroom->foreground(0).color(), QColor(102, 107, 113));

    // Both tabs for a roster permission of 3; grades by value after the sort.
    QVERIFY(!window->Ui()->tabBar->isHidden());
    QTreeWidget *grades = window->Ui()->gradeTree;
    // The number in parentheses is the grade's student count. As text "10" would stand before "2";
    // by value it follows it, and the lettered grades come last.
    QCOMPARE(Shown(Find(grades, {"Harbour Valley Academy"})),
             (QStringList{"1 (1)", "2 (1)", "10 (1)", "K (2)", "PK (1)"}));

    // A section's students by last name, then first name: Li before Lin.
    OpenSection(window, {"Harbour Valley Academy", kMoreno, "Homeroom 4 (Room 12)"});
    QCOMPARE(Names(window), (QStringList{"1. Abara,Kofi", "2. Dubois,Camille", "3. Haddad,Noor", "4. Li,Zed", "5. Lin,Ann"}));
    QVERIFY(!window->Ui()->bottomBar->isHidden());
    QVERIFY(window->Ui()->sectionLink->text().contains("Homeroom &amp; Reading"));
}

// Units, sections and grades the library names by number stand by their
// value in both trees, as a user counts them: School 2 before School 10.
void TestRosters::numbersInNamesCountByValue()
{
    auto text = [](const QJsonObject &reply) { return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)); };
    QJsonArray units;
    // The three units share one id and differ by name alone. They are given in descending order of
    // number, so the expected order can come from sorting but not from the reply. Sorted as plain
    // text they would read School 1, School 10, School 2.
    for (const char *name : {"School 10", "School 2", "School 1"})
        units.append(QJsonObject{{"workspace", "harbour-valley"}, {"id", "hva"}, {"name", name}, {"is_updata", false}});
    m_standIn.scriptReply("GetRoster", text({{"roster_arr", units}}));
    // The first unit filled, School 1, has its first teacher's sections and its grades named by number.
    QJsonArray sections;
    for (const char *name : {"Period 10", "period 2", "Period 1"})
        sections.append(QJsonObject{{"id", name}, {"name", name}, {"period", "1(A-E)"}});
    m_standIn.scriptReply("GetRosterStaffSection", text({{"workspace", "harbour-valley"},
                                                         {"unit_id", "hva"},
                                                         {"staff_id", "HV-0042"},
                                                         {"section_arr", sections}}));
    QJsonArray grades;
    for (const char *name : {"Grade 10", "Grade 2", "Grade 1"})
        grades.append(QJsonObject{{"grade_id", name}, {"student_num", 3}});
    m_standIn.scriptReply("GetRosterGrade", text({{"workspace", "harbour-valley"}, {"unit_id", "hva"}, {"grade_arr", grades}}));

    Roster *window = Open();
    QVERIFY(window);
    const QStringList byValue{"School 1", "School 2", "School 10"};
    QCOMPARE(Shown(window->Ui()->periodTree->invisibleRootItem()), byValue);
    QCOMPARE(Shown(window->Ui()->gradeTree->invisibleRootItem()), byValue);
    const QTreeWidgetItem *school = Find(window->Ui()->periodTree, {"School 1"});
    QStringList shownSections;
    // Looks through the teachers for the one whose list holds the scripted sections, so the test
    // does not depend on the teacher's position. If none has them the list stays empty and the
    // comparison below fails. The lower-case "period 2" has to stand between 1 and 10, so case is
    // ignored as well.
    for (int i = 0; i < school->childCount(); ++i)
        if (Shown(school->child(i)).contains("Period 1"))
            shownSections = Shown(school->child(i));
    QCOMPARE(shownSections, (QStringList{"Period 1", "period 2", "Period 10"}));
    QCOMPARE(Shown(Find(window->Ui()->gradeTree, {"School 1"})),
             (QStringList{"Grade 1 (3)", "Grade 2 (3)", "Grade 10 (3)"}));
}

void TestRosters::dayChoiceFiltersAndIsRemembered()
{
    // A fixed date makes the stored last_select_date predictable. It has to be set before the
    // window opens, because the window compares the stored date with this clock.
    SetRosterClock([] { return QDate(2026, 12, 28); });
    Roster *window = Open();
    QVERIFY(window);
    QComboBox *days = window->Ui()->daysBox;
    // "All Days" and the five configured days. The box shows names, while dayType() gives the key:
    // "Wednesday" is C.
    QCOMPARE(days->count(), 6);
    QCOMPARE(days->itemText(0), QStringLiteral("All Days"));
    QVERIFY(days->isVisible());
    days->setCurrentText("Wednesday");
    QTRY_VERIFY(window->Ui()->periodTree->isVisible() && Filled(window));
    QCOMPARE(window->dayType(), QStringLiteral("C"));
    QCOMPARE(days->currentText(), QStringLiteral("Wednesday"));
    QTreeWidget *tree = window->Ui()->periodTree;
    // Okafor teaches on Tuesdays and Thursdays only: hidden with his unit's day.
    QCOMPARE(Shown(Find(tree, {"Harbour Valley Academy"})), QStringList{kMoreno});
    // Art Studio drops out because its period does not include C. Reading Circle has "2(A,C)", so
    // it stays, and its displayed period now names Monday and Wednesday.
    QCOMPARE(Shown(Find(tree, {"Harbour Valley Academy", kMoreno})),
             (QStringList{"Homeroom 4 (Room 12)", "Reading Circle"}));
    QCOMPARE(Find(tree, {"Harbour Valley Academy", kMoreno, "Reading Circle"})->data(17, Qt::UserRole).toString(),
             QStringLiteral("2(A,C)(Monday,Wednesday)"));
    QSettings settings(GetUserIniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("roster/select_day").toString(), QStringLiteral("C"));
    QCOMPARE(settings.value("roster/last_select_date").toString(), QStringLiteral("2026-12-28"));
}

// Marks not yet submitted survive a change of day; the box shows every day
// name whole.
void TestRosters::aDayChoiceKeepsUnsubmittedMarks()
{
    SetRosterClock([] { return QDate(2026, 12, 28); });
    Roster *window = Open();
    QVERIFY(window);
    const QStringList path{"Harbour Valley Academy", kMoreno, "Reading Circle"};
    OpenSection(window, path);
    Rows(window).at(0)->checkBox()->click();
    QComboBox *days = window->Ui()->daysBox;
    days->setCurrentText("Wednesday");
    QTRY_VERIFY(window->Ui()->periodTree->isVisible() && Filled(window));
    // Refilling the trees for another day must not send the unit-wide removal, which would drop
    // the stored marks. The sync test expects that very request after a download.
    QVERIFY(requestsOf(m_standIn, "RosterRemoveByUnit").isEmpty());
    OpenSection(window, path);
    QVERIFY(Rows(window).at(0)->checkBox()->isChecked());
    // A mark is keyed by unit, staff, section and student. Neither the period nor the day is part
    // of the key, so it is found again after the day filter changes.
    QCOMPARE(window->checkedStudentKeys(), QStringList{"hva,HV-0042,hva-read,S-103"});

    QStyleOptionComboBox option;
    option.initFrom(days);
    // The edit field is the part of the box left for text, without the arrow. Each entry's width
    // is measured in the box's own font against it, so a name that would be cut off fails with
    // that name as the message.
    const QRect field = days->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, days);
    for (int i = 0; i < days->count(); ++i)
        QVERIFY2(days->fontMetrics().horizontalAdvance(days->itemText(i)) <= field.width(), qPrintable(days->itemText(i)));
}

void TestRosters::dayTypeRestoredOnlyOnTheSameDay_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("today") << "2026-12-28" << "B";
    QTest::newRow("yesterday") << "2026-12-27" << kRosterAllDays;
    QTest::newRow("never") << "" << kRosterAllDays;
}

void TestRosters::dayTypeRestoredOnlyOnTheSameDay()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    SetRosterClock([] { return QDate(2026, 12, 28); });
    {
        // The settings object lives in a block of its own so that its destructor writes the values
        // to disk before the window reads them.
        QSettings settings(GetUserIniPath(), QSettings::IniFormat);
        settings.setValue("roster/select_day", "B");
        settings.setValue("roster/last_select_date", stored);
    }
    Roster *window = Open();
    QVERIFY(window);
    QCOMPARE(window->dayType(), expected);
}

void TestRosters::checksAreStoredAndRestored()
{
    Roster *window = Open();
    QVERIFY(window);
    const QStringList path{"Harbour Valley Academy", kMoreno, "Reading Circle"};
    OpenSection(window, path);
    QList<RosterStudentItem *> rows = Rows(window);
    QCOMPARE(rows.size(), 2);
    rows.at(0)->checkBox()->click();
    const QJsonObject check = requestsOf(m_standIn, "RosterCheckStudent").last();
    // The whole request is compared, so workspace and period_id must be present and empty, and no
    // other field may be added.
    QCOMPARE(check, (QJsonObject{{"workspace", ""}, {"unit_id", "hva"}, {"staff_id", "HV-0042"},
                                 {"section_id", "hva-read"}, {"period_id", ""}, {"student_id", "S-103"}}));
    // Select All follows the rows: with two students it is off after the first check, on after the
    // second, and off again as soon as one is taken back.
    QVERIFY(!window->Ui()->selectAll->isChecked());
    rows.at(1)->checkBox()->click();
    QVERIFY(window->Ui()->selectAll->isChecked());
    rows.at(1)->checkBox()->click();
    QCOMPARE(requestsOf(m_standIn, "RosterCancelStudent").last().value("student_id").toString(), QStringLiteral("S-104"));
    QVERIFY(!window->Ui()->selectAll->isChecked());

    // Another section, then back: the stored check comes back.
    OpenSection(window, {"Harbour Valley Academy", kMoreno, "Art Studio"});
    // checkedStudentKeys() covers the section now shown, so it is empty here although Reading
    // Circle still has its stored mark.
    QVERIFY(window->checkedStudentKeys().isEmpty());
    OpenSection(window, path);
    rows = Rows(window);
    QVERIFY(rows.at(0)->checkBox()->isChecked());
    QVERIFY(!rows.at(1)->checkBox()->isChecked());
    QCOMPARE(window->checkedStudentKeys(), QStringList{"hva,HV-0042,hva-read,S-103"});
}

void TestRosters::selectAllRequests()
{
    Roster *window = Open();
    QVERIFY(window);
    // Without a section, Select All does nothing.
    window->onCheckAllBtnClicked(true);
    QVERIFY(requestsOf(m_standIn, "RosterCheckStudent").isEmpty());

    OpenSection(window, {"Harbour Valley Academy", kMoreno, "Homeroom 4 (Room 12)"});
    window->Ui()->selectAll->click();
    QTRY_VERIFY(Filled(window));
    // Checking all sends one request per student, five for this section. Clearing them is a single
    // request that names the section and no student, so the two directions are counted
    // differently.
    QCOMPARE(requestsOf(m_standIn, "RosterCheckStudent").size(), 5);
    for (RosterStudentItem *row : Rows(window))
        QVERIFY(row->checkBox()->isChecked());
    QCOMPARE(window->checkedStudentKeys().size(), 5);

    window->Ui()->selectAll->click();
    QTRY_VERIFY(Filled(window));
    QCOMPARE(Rows(window).size(), 5);
    QCOMPARE(requestsOf(m_standIn, "RosterRemovByPeriod"),
             (QList<QJsonObject>{QJsonObject{{"workspace", ""}, {"unit_id", "hva"}, {"staff_id", "HV-0042"},
                                             {"section_id", "hva-hr4"}, {"period_id", ""}}}));
    for (RosterStudentItem *row : Rows(window))
        QVERIFY(!row->checkBox()->isChecked());
    // Opening the section again reads the stored state, which shows that the marks were removed
    // there and not merely unticked in the rows.
    OpenSection(window, {"Harbour Valley Academy", kMoreno, "Homeroom 4 (Room 12)"});
    QVERIFY(window->checkedStudentKeys().isEmpty());
}

void TestRosters::sectionDetails()
{
    Roster *window = Open();
    QVERIFY(window);
    // The second case is a section without a start date: its field has to be empty text, not a
    // made-up or invalid date.
    for (const auto &[section, start] : {std::pair<QString, QString>{"Homeroom 4 (Room 12)", "08/30/2026"},
                                         {"Art Studio", ""}}) {
        OpenSection(window, {"Harbour Valley Academy", kMoreno, section});
        window->onLinkActivated("1");
        // findChildren lists children in the order they were added, so last() is the detail just
        // opened even if the one closed in the previous round still exists.
        RosterSectionDetail *detail = window->findChildren<RosterSectionDetail *>().last();
        const QList<RosterSectionItem *> items = detail->items();
        QCOMPARE(items.size(), 10);
        QCOMPARE(items.at(0)->nameLabel()->text(), QStringLiteral("Section Name "));
        QCOMPARE(items.at(0)->valueLabel()->toolTip().contains(section), true);
        QCOMPARE(items.at(2)->valueLabel()->text(), start);
        detail->onCloseWnd();
    }
}

// A unit and a section named with markup and character entities: the trees'
// tool tips and the section's details show the names as the library gave them.
void TestRosters::namesFromTheLibraryShowAsWritten()
{
    const QString unit = QStringLiteral("<b>Harbour</b> & \"Valley\" Academy");
    // The section name contains the five characters "&amp;" literally. They must be shown as they
    // stand: decoding them to a single & would be as wrong as reading the tags as formatting.
    const QString section = QStringLiteral("<i>Homeroom</i> &amp; 4");
    auto text = [](const QJsonObject &reply) { return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)); };
    m_standIn.scriptReply("GetRoster", text({{"roster_arr", QJsonArray{QJsonObject{{"workspace", "harbour-valley"},
                                                                                    {"id", "hva"},
                                                                                    {"name", unit},
                                                                                    {"is_updata", false}}}}}));
    m_standIn.scriptReply("GetRosterStaffSection",
                          text({{"workspace", "harbour-valley"},
                                {"unit_id", "hva"},
                                {"staff_id", "HV-0042"},
                                {"section_arr", QJsonArray{QJsonObject{{"id", "hva-hr4"}, {"name", section}, {"period", "1(A-E)"}}}}}));
    Roster *window = Open();
    QVERIFY(window);
    for (QTreeWidget *tree : {window->Ui()->periodTree, window->Ui()->gradeTree}) {
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(ShownToolTip(tree->topLevelItem(0)->toolTip(0)), unit);
    }
    QTreeWidgetItem *item = Find(window->Ui()->periodTree, {unit, kMoreno, section});
    QVERIFY(item);
    QCOMPARE(item->text(0), section);
    OpenSection(window, {unit, kMoreno, section});
    window->onLinkActivated("1");
    RosterSectionDetail *detail = window->findChildren<RosterSectionDetail *>().last();
    QCOMPARE(detail->items().at(0)->valueLabel()->text(), section);
    QCOMPARE(ShownToolTip(detail->items().at(0)->valueLabel()->toolTip()), section);
    detail->onCloseWnd();
}

void TestRosters::gradeListIsReadOnly()
{
    Roster *window = Open();
    QVERIFY(window);
    OpenSection(window, {"Harbour Valley Academy", kMoreno, "Reading Circle"});
    QTreeWidgetItem *current = window->currentPeriodItem();
    // Emits the signal a click on the second tab button would send; id 1 is the grade list and id
    // 0 the teacher list.
    emit window->Ui()->tabGroup->idClicked(1);
    QVERIFY(window->Ui()->bottomBar->isHidden());
    QTreeWidgetItem *kindergarten = Find(window->Ui()->gradeTree, {"Harbour Valley Academy", "K (2)"});
    QVERIFY(kindergarten);
    window->onGradeTreeItemClicked(kindergarten, 0);
    QTRY_VERIFY(Filled(window));
    // In the grade list the rows have no check boxes, and the bottom bar and Select All stay
    // hidden, so nothing can be marked or submitted from here.
    QCOMPARE(Names(window), (QStringList{"1. Li,Zed", "2. Lin,Ann"}));
    QVERIFY(Rows(window).first()->checkBox()->isHidden());
    QVERIFY(window->Ui()->bottomBar->isHidden());
    QVERIFY(window->Ui()->selectAll->isHidden());
    // A click in the grade tree must not put another section in place of the one chosen by
    // teacher. The selection may be dropped or kept, but not changed.
    QVERIFY(!window->currentPeriodItem() || window->currentPeriodItem() == current);
}

void TestRosters::secondUserSeesByTeacherOnly()
{
    // Signs in over the user from init(). This has to happen before Open(), since the roster
    // permission decides which tabs the window offers.
    QVERIFY(signInAsSecondDemoUser(m_controller));
    Roster *window = Open();
    QVERIFY(window);
    QVERIFY(window->Ui()->tabBar->isHidden());
    QTreeWidget *grades = window->Ui()->gradeTree;
    for (int i = 0; i < grades->topLevelItemCount(); ++i) {
        // The units are present in the grade tree but hidden and without children, and the grades
        // are not even requested for this user.
        QVERIFY(grades->topLevelItem(i)->isHidden());
        QCOMPARE(grades->topLevelItem(i)->childCount(), 0);
    }
    QVERIFY(requestsOf(m_standIn, "GetRosterGrade").isEmpty());
}

void TestRosters::badDayConfigIsLoggedAndKept()
{
    // Starts before the window opens, so the lines written while the trees are first filled are
    // caught.
    LogCapture log;
    // The first unit's configuration stands; the second's is not JSON.
    const QString monday = R"({"A":"Monday"})";
    auto text = [](const QJsonObject &reply) { return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)); };
    // The two replies are used in turn, the first for unit hva and the second for ncs, whose day
    // text does not parse.
    m_standIn.scriptReply("GetRosterStaff", text({{"unit_id", "hva"}, {"dayalain", monday}, {"url", "https://x"}}));
    m_standIn.scriptReply("GetRosterStaff", text({{"unit_id", "ncs"}, {"dayalain", "Monday;Friday"}}));
    Roster *window = Open();
    QVERIFY(window);
    // The failed parse empties the keys and leaves the names of the unit before it, the same
    // outcome dayConfig() expects. With no keys the day filter shows every period.
    QVERIFY(window->days().keys.isEmpty());
    QCOMPARE(window->days().names.value("A"), QStringLiteral("Monday"));
    bool logged = false;
    for (const QString &line : log.lines())
        logged = logged || (line.contains("Roster::init") && line.contains("value"));
    QVERIFY(logged);
}

void TestRosters::syncDownloadsAndReloads()
{
    SetRosterClock([] { return QDate(2026, 12, 28); });
    Roster *window = Open();
    QVERIFY(window);
    window->Ui()->daysBox->setCurrentText("Monday");
    QTRY_COMPARE(window->dayType(), QStringLiteral("A"));
    QTRY_VERIFY(window->Ui()->periodTree->isVisible() && Filled(window));
    // The test leaves the default state on purpose, with Monday chosen and the grade tab open, so
    // that the return to all days and to the teacher tab after the download can be seen.
    emit window->Ui()->tabGroup->idClicked(1);
    QVERIFY(!window->Ui()->syncBar->isHidden());
    m_online = false;
    // Offline, the call has to end before a request is sent and leave the bar idle, so that the
    // user can try again.
    window->onSync();
    QVERIFY(requestsOf(m_standIn, "DownloadRoster").isEmpty());
    QVERIFY(window->Ui()->syncBar->IsIdle());
    m_online = true;
    const int removals = requestsOf(m_standIn, "RosterRemoveByUnit").size();
    window->onSync();
    QCOMPARE(requestsOf(m_standIn, "DownloadRoster").size(), 1);
    QVERIFY(!window->Ui()->syncBar->IsIdle());
    // The finished download: all days, marks dropped, By Teacher, no unit marked.
    QTRY_VERIFY_WITH_TIMEOUT(window->Ui()->syncBar->isHidden(), kSlowWaitMs);
    QCOMPARE(window->dayType(), kRosterAllDays);
    // One removal for each of the two demo units, counted from the number taken before the
    // download, so earlier requests do not matter.
    QCOMPARE(requestsOf(m_standIn, "RosterRemoveByUnit").size(), removals + 2);
    QCOMPARE(window->Ui()->currentTab(), 0);
    QTRY_VERIFY(window->Ui()->periodTree->isVisible() && Filled(window));
    QCOMPARE(window->Ui()->periodTree->topLevelItem(1)->foreground(0).color(), QColor(Qt::black));
    // The guide window opens on its own and is found by class name; it is closed so that it does
    // not stay into the next test.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("UIMapDownloadGuide"))
            widget->close();
}

// The library reports no failed download: one that never ends stops after
// a bounded wait, with the network message, and the bar rests.
void TestRosters::aDownloadThatNeverEndsStopsAfterAWait()
{
    Roster *window = Open();
    QVERIFY(window);
    QTRY_VERIFY(window->Ui()->periodTree->isVisible() && Filled(window));
    UI_Sync *bar = window->Ui()->syncBar;
    QVERIFY(!bar->isHidden());
    // The request is accepted, but no finishing notice follows, so the window's own timer has to
    // end the wait.
    m_standIn.scriptReplyAlone("DownloadRoster", R"({"bool_result":true})");
    TakeShownNotices(); // what earlier tests left open
    window->onSync();
    QVERIFY(!bar->IsIdle());
    QVERIFY(window->DownloadWaitTimer()->isActive());
    QCOMPARE(window->DownloadWaitTimer()->interval(), 130000);
    // The real interval of 130000 ms has been checked above. Setting a new one on a running timer
    // restarts it, so it now runs out after 10 ms and the test need not wait over two minutes.
    window->DownloadWaitTimer()->setInterval(10);
    QTRY_VERIFY(bar->IsIdle());
    QCOMPARE(TakeShownNotices(), QStringList{"Notification: Network unavailable, please check your network settings."});
    QVERIFY(!bar->isHidden());
    // The bar offers the update again with its usual text, and it stays visible because the roster
    // has not been downloaded.
    QCOMPARE(bar->Text(), bar->updateText);
    QTRY_VERIFY(window->Ui()->periodTree->isVisible() && Filled(window));
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("UIMapDownloadGuide"))
            widget->close();
}

void TestRosters::submitRefusals()
{
    Roster *window = Open();
    QVERIFY(window);
    // Taking the notices also empties the list, so each comparison below sees just what its own
    // submit raised.
    TakeShownNotices();
    window->onSubmitBtnClicked();
    QCOMPARE(TakeShownNotices(), QStringList{"Notification: Please select the roster to report."});
    // A teacher, not a section.
    window->onPreiodTreeItemClicked(Find(window->Ui()->periodTree, {"Harbour Valley Academy", kMoreno}), 0);
    window->onSubmitBtnClicked();
    QCOMPARE(TakeShownNotices(), QStringList{"Notification: Please select the roster to report."});
    // Opening a section works offline; submitting it does not. The refusal comes before the
    // comment dialog, so no dialog may be open at the end.
    m_online = false;
    OpenSection(window, {"Harbour Valley Academy", kMoreno, "Reading Circle"});
    window->onSubmitBtnClicked();
    QCOMPARE(TakeShownNotices(), QStringList{"Notification: Network unavailable, please check your network settings."});
    QVERIFY(!ZR_RosterCommentInput::openDialog());
}

void TestRosters::reportIsSubmittedAndClearsTheSection()
{
    Roster *window = Open();
    QVERIFY(window);
    OpenSection(window, {"Harbour Valley Academy", kMoreno, "Reading Circle"});
    Rows(window).at(1)->checkBox()->click();
    TakeShownNotices();
    window->onSubmitBtnClicked();
    ZR_RosterCommentInput *dialog = ZR_RosterCommentInput::openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Extra Information"));
    // The comment contains &, + and =, which would split or change the form field if they were not
    // escaped, so the decoded report below also checks the encoding.
    dialog->edit()->setPlainText("bus late & 2+2=4");
    dialog->onOkBtnClicked();
    // Loading is shown as soon as the dialog is confirmed; when it is hidden again the outcome has
    // been decided, so the notice can be read.
    QVERIFY(!window->Ui()->loading->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(window->Ui()->loading->isHidden(), kSlowWaitMs);
    QCOMPARE(TakeShownNotices(), QStringList{"Notification: The report has been submitted."});

    const QList<QJsonObject> posts = requestsOf(m_standIn, "WebEntry");
    QCOMPARE(posts.size(), 1);
    const QUrl url(posts.first().value("url").toString());
    QCOMPARE(url.path(), QStringLiteral("/webentry/roster"));
    QCOMPARE(QUrlQuery(url).queryItemValue("method"), QStringLiteral("checkRoster"));
    QCOMPARE(QUrlQuery(url).queryItemValue("workspace"), QStringLiteral("harbour-valley"));
    const QByteArray body = posts.first().value("content_data").toString().toUtf8();
    QVERIFY(body.startsWith("checkdata="));
    const QJsonObject report =
        QJsonDocument::fromJson(QByteArray::fromPercentEncoding(body.mid(10))).object().value("Data").toObject();
    QCOMPARE(report.value("Comment").toString(), QStringLiteral("bus late & 2+2=4"));
    ProfileInfoStruct profile;
    m_controller->BllGetProfile(&profile);
    QCOMPARE(report.value("Role").toString(), profile.role_group);
    QCOMPARE(report.value("Unit").toString(), QStringLiteral("d-100"));
    QCOMPARE(report.value("Account").toString(), QStringLiteral("alex.moreno"));
    const QJsonObject staff = report.value("StaffList").toArray().first().toObject();
    QCOMPARE(staff.value("StaffLastName").toString(), QStringLiteral("Moreno"));
    const QJsonObject section = staff.value("SectionList").toArray().first().toObject();
    // No day is chosen, so the period goes out as the library gave it, without a day type
    // appended.
    QCOMPARE(section.value("Period").toString(), QStringLiteral("2(A,C)"));
    QStringList statuses;
    for (const QJsonValue &student : section.value("StudentList").toArray())
        statuses << student["Id"].toString() + ':' + student["Status"].toString();
    // Unchecked students are reported too, not just the marked ones. The report has its own order:
    // S-104 stands first here although S-103 is the first row on screen.
    QCOMPARE(statuses, (QStringList{"S-104:Check", "S-103:Uncheck"}));

    // The section's marks are gone and the selection with them.
    QCOMPARE(requestsOf(m_standIn, "RosterRemovByPeriod").last().value("section_id").toString(),
             QStringLiteral("hva-read"));
    // After a success the window has no section selected, so another submit would be refused until
    // one is opened again.
    QVERIFY(Rows(window).isEmpty());
    QVERIFY(!window->currentPeriodItem());
    QVERIFY(window->checkedStudentKeys().isEmpty());
    OpenSection(window, {"Harbour Valley Academy", kMoreno, "Reading Circle"});
    QVERIFY(window->checkedStudentKeys().isEmpty());
}

void TestRosters::aCommentDuringEncodingIsNotWaitedFor()
{
    Roster *window = Open();
    QVERIFY(window);
    OpenSection(window, {"Harbour Valley Academy", kMoreno, "Reading Circle"});
    TakeShownNotices();
    // The first report's worker waits long for the section's students.
    m_standIn.control({{"op", "script"}, {"export", "GetRosterSectionStudent"}, {"delay_ms", 5000}});
    window->onSubmitBtnClicked();
    ZR_RosterCommentInput *first = ZR_RosterCommentInput::openDialog();
    QVERIFY(first);
    first->edit()->setPlainText("first");
    first->onOkBtnClicked();
    // Waiting for one held request makes sure the first worker is really blocked before the second
    // report begins.
    QTRY_COMPARE_WITH_TIMEOUT(m_standIn.state().value("held").toInt(), 1, kSlowWaitMs);

    window->onSubmitBtnClicked();
    ZR_RosterCommentInput *second = ZR_RosterCommentInput::openDialog();
    QVERIFY(second);
    second->edit()->setPlainText("second");
    second->onOkBtnClicked();
    // Back at once: the first worker is still waiting.
    QCOMPARE(m_standIn.state().value("held").toInt(), 1);
    QVERIFY(!window->Ui()->loading->isHidden());

    QTRY_VERIFY_WITH_TIMEOUT(window->Ui()->loading->isHidden(), kSlowWaitMs);
    QCOMPARE(TakeShownNotices(), QStringList{"Notification: The report has been submitted."});
    const QList<QJsonObject> posts = requestsOf(m_standIn, "WebEntry");
    // The second report takes the place of the first: a single post goes out, with the second
    // comment, and a single notice is shown.
    QCOMPARE(posts.size(), 1);
    const QByteArray body = posts.first().value("content_data").toString().toUtf8();
    const QJsonObject report =
        QJsonDocument::fromJson(QByteArray::fromPercentEncoding(body.mid(10))).object().value("Data").toObject();
    QCOMPARE(report.value("Comment").toString(), QStringLiteral("second"));
}

// A comment written while the previous report goes out: that report's
// success clears the section, so the comment has no section left to report.
void TestRosters::aCommentForASectionReportedMeanwhileSendsNothing()
{
    Roster *window = Open();
    QVERIFY(window);
    OpenSection(window, {"Harbour Valley Academy", kMoreno, "Reading Circle"});
    TakeShownNotices();
    window->onSubmitBtnClicked();
    ZR_RosterCommentInput *first = ZR_RosterCommentInput::openDialog();
    QVERIFY(first);
    first->onOkBtnClicked();
    // The second dialog is opened while the first report is still on its way, when the section is
    // still selected. The check for a section therefore has to be made again when the dialog is
    // confirmed.
    window->onSubmitBtnClicked();
    ZR_RosterCommentInput *second = ZR_RosterCommentInput::openDialog();
    QVERIFY(second);
    QTRY_VERIFY_WITH_TIMEOUT(window->Ui()->loading->isHidden(), kSlowWaitMs);
    QCOMPARE(TakeShownNotices(), QStringList{"Notification: The report has been submitted."});

    second->edit()->setPlainText("second");
    second->onOkBtnClicked();
    QCOMPARE(TakeShownNotices(), QStringList{"Notification: Please select the roster to report."});
    QVERIFY(window->Ui()->loading->isHidden());
    QVERIFY(SettleStandIn(m_standIn));
    QCOMPARE(requestsOf(m_standIn, "WebEntry").size(), 1);
    QVERIFY(requestsOf(m_standIn, "SubmitHttpData").isEmpty());
}

void TestRosters::reportFailures_data()
{
    QTest::addColumn<QString>("webEntry");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("lateFailure");
    // An empty web-entry address in the table leaves the demo address in place. The first row puts
    // a plain http address there, and the report has to fail without the library's own post being
    // tried.
    QTest::newRow("plain http: nothing sent") << "http://127.0.0.1:9/webentry/roster" << false << false;
    QTest::newRow("no answer in time") << QString() << true << false;
    // Told once by the guard, not again by the library's late failure.
    QTest::newRow("failed after the time-out") << QString() << true << true;
}

void TestRosters::reportFailures()
{
    QFETCH(QString, webEntry);
    QFETCH(bool, silent);
    QFETCH(bool, lateFailure);
    if (!webEntry.isEmpty())
        m_standIn.control({{"op", "rosters.web_entry"}, {"url", webEntry}});
    if (silent) {
        // The service does not confirm it; the library's own post never
        // ends, or fails once the guard is past.
        m_standIn.scriptReply("WebEntry", QStringLiteral("{\"Result\":0}"));
        m_standIn.control({{"op", "submit_http_data.set"}, {"silent", true}});
        // The guard waits for the hand-over, which a late failure needs.
        if (!lateFailure)
            Roster::setSubmitGuardInterval(300);
    }
    Roster *window = Open();
    QVERIFY(window);
    OpenSection(window, {"Harbour Valley Academy", kMoreno, "Reading Circle"});
    Rows(window).at(0)->checkBox()->click();
    TakeShownNotices();
    window->onSubmitBtnClicked();
    ZR_RosterCommentInput::openDialog()->onOkBtnClicked();
    if (lateFailure) {
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(m_standIn, "SubmitHttpData").size(), 1, kSlowWaitMs);
        // The guard is recognised by its interval of 120000 ms, and exactly one such timer may
        // run. Its timeout signal cannot be emitted from outside QTimer, so it is invoked by name,
        // which ends the wait without two minutes passing.
        const QList<QTimer *> guard = RunningTimers(window, 120000);
        QCOMPARE(guard.size(), 1);
        QVERIFY(QMetaObject::invokeMethod(guard.first(), "timeout"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(window->Ui()->loading->isHidden(), kSlowWaitMs);
    // The interval is set through a static method and outlasts the window, so it is put back here,
    // before the comparisons below can leave the test.
    Roster::setSubmitGuardInterval(120000);
    QCOMPARE(TakeShownNotices(),
             QStringList{"Notification: Sorry, failed to submit due to network error. Please try again later."});
    if (!silent)
        QVERIFY(requestsOf(m_standIn, "SubmitHttpData").isEmpty());
    if (lateFailure) {
        // Delivers the library's failure for the post after the guard has already reported it. The
        // hand-over and the posted events have to be worked off first; an empty list before that
        // would prove nothing.
        m_standIn.inject(13, {R"({"http_id":7000000001,"status":0,"response_data":""})"});
        QVERIFY(HandOver(m_standIn));
        QVERIFY(PostedEventsHandled());
        QCOMPARE(TakeShownNotices(), QStringList());
    }
    // The marks stay for another try.
    QVERIFY(requestsOf(m_standIn, "RosterRemovByPeriod").isEmpty());
    QCOMPARE(window->checkedStudentKeys(), QStringList{"hva,HV-0042,hva-read,S-103"});
}

void TestRosters::emergencyContactsPanel()
{
    ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
    // Points the roster API at the loopback server. It must come before the panel is created,
    // because the panel asks for its photo and alerts without any further call.
    m_standIn.control({{"op", "addresses.set"}, {"api_urls", QJsonObject{{"api_service_main_url", server.origin()}}}});
    ScriptedHttpsServer::Reply photo;
    photo.body = Png(300, 200);
    photo.contentType = "image/png";
    server.script("/v1.0/roster/getStudentPhotoInfo", photo);
    // The two alerts differ in the expiry flag alone: the guardian alert is set but expired, so
    // its button stays hidden, while the medical alert is set and not expired, so its button
    // appears.
    server.script("/v1.0/roster/getStudentGuardianMedialInfo",
                  R"({"resultCode":1,"resultDesc":"ok","timestamp":1,"data":{"alertGuardian":1,"alertGuardianIsExpires":1,)"
                  R"("alertMedial":1,"alertMedialIsExpires":0}})");
    const QByteArray contacts = R"([{"NAME":"Luc","RELATIONSHIP":"FATHER","PHONE":"1"},{"NAME":"Roy","RELATIONSHIP":"Uncle"},)"
                                R"({"NAME":"Anne","RELATIONSHIP":"Mother","PHONE":"2"},{"NAME":"","RELATIONSHIP":""}])";
    ZR_EmgergencyContacts panel("Dubois,Camille", contacts, "hva", "S-104", nullptr);
    QStringList order;
    for (EmergencyContactItem *row : panel.contactRows())
        order << row->nameView()->toPlainText();
    // Mother and father come first although the text lists them otherwise. The contact without a
    // relationship falls into the last group with the uncle, where its empty name sorts ahead of
    // "Roy".
    QCOMPARE(order, (QStringList{"Anne", "Luc", "", "Roy"}));
    // A field without a value hides its own view and leaves the rest of the row: Roy has no phone
    // but keeps his relationship, and the third row has no name.
    QVERIFY(panel.contactRows().at(3)->phoneView()->isHidden());
    QVERIFY(!panel.contactRows().at(3)->relationshipView()->isHidden());
    QVERIFY(panel.contactRows().at(2)->nameView()->isHidden());
    QVERIFY(!SaysNoContacts(panel));

    QTRY_VERIFY_WITH_TIMEOUT(!panel.medicalButton()->isHidden(), kSlowWaitMs);
    // Both flags come in the same reply, so once the medical button is visible the guardian's has
    // been decided as well.
    QVERIFY(panel.guardianButton()->isHidden());
    // The pointing hand marks a photo that has loaded and can be clicked, so the cursor serves as
    // the sign that the picture is in place.
    QTRY_VERIFY_WITH_TIMEOUT(panel.photoLabel()->cursor().shape() == Qt::PointingHandCursor, kSlowWaitMs);
    // The centred square of the landscape photo, rounded: no red at its middle edges.
    const QImage shown = panel.photoLabel()->pixmap()->toImage();
    QCOMPARE(shown.size(), QSize(60, 60) * GetDpiScaleFactor());
    QCOMPARE(QColor(shown.pixel(shown.width() / 2, 1)).green(), 255);
    // Squeezing the whole 300 pixels into 60 would leave a red bar about 10 pixels wide at the
    // left, and the pixel at x = 1 would be red. The check passes when the bars are cut off before
    // scaling.
    QCOMPARE(QColor(shown.pixel(1, shown.height() / 2)).red() < 128, true);

    const QJsonObject body = QJsonDocument::fromJson(server.bodiesFor("/v1.0/roster/getStudentPhotoInfo").last()).object();
    QCOMPARE(body.value("source").toInt(), 7);
    QCOMPARE(body.value("type").toInt(), 2);
    QCOMPARE(body.value("schUid").toString(), QStringLiteral("hva"));
    QCOMPARE(body.value("stuId").toString(), QStringLiteral("S-104"));
}

void TestRosters::panelsKeepTheirOwnAnswers()
{
    ScriptedHttpsServer server(m_certificates.server(), m_certificates.serverKey());
    m_standIn.control({{"op", "addresses.set"}, {"api_urls", QJsonObject{{"api_service_main_url", server.origin()}}}});
    ScriptedHttpsServer::Reply slow;
    slow.body = R"({"resultCode":1,"data":{"alertGuardian":1,"alertGuardianIsExpires":0}})";
    slow.delayMs = 300;
    server.script("/v1.0/roster/getStudentGuardianMedialInfo", slow);
    server.script("/v1.0/roster/getStudentPhotoInfo", "no picture");
    // Answers for all panels come through this one shared signal, so a panel has to pick out its
    // own. The spy is created before the panels, so that no answer is missed.
    QSignalSpy answers(TLRosterNetInfo::GetInstance(), &TLRosterNetInfo::SigReplyRes);
    ZR_EmgergencyContacts first("A", "[]", "hva", "S-101", nullptr);
    // The reply may be exchanged only after the first panel's request has arrived; earlier, both
    // panels could get the new one. The slow answer then comes 300 ms later, when the second panel
    // already exists and must not react to it.
    QTRY_COMPARE_WITH_TIMEOUT(server.bodiesFor("/v1.0/roster/getStudentGuardianMedialInfo").size(), 1, kSlowWaitMs);
    server.script("/v1.0/roster/getStudentGuardianMedialInfo", R"({"resultCode":1,"data":{}})");
    ZR_EmgergencyContacts second("B", "not json", "hva", "S-102", nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!first.guardianButton()->isHidden(), kSlowWaitMs);
    // Both panels' photos and alerts have been answered.
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 4, kSlowWaitMs);
    QVERIFY(second.guardianButton()->isHidden());
    QVERIFY(second.contactRows().isEmpty());
    // Neither an empty list nor one that does not read leaves the panel blank.
    QVERIFY(SaysNoContacts(first));
    QVERIFY(SaysNoContacts(second));
    // Bytes that are no picture: an empty photo in the larger frame.
    QTRY_COMPARE_WITH_TIMEOUT(first.frameLabel()->width(), ScaleTruncated(64, GetDpiScaleFactor()), kSlowWaitMs);
    // The label has a pixmap object, but an empty one.
    QVERIFY(first.photoLabel()->pixmap()->isNull());
}

void TestRosters::panelAgainstTheDemoService()
{
    Roster *window = Open();
    QVERIFY(window);
    OpenSection(window, {"Harbour Valley Academy", kMoreno, "Homeroom 4 (Room 12)"});
    // Index 3 is the fourth student in the sorted rows; the text is checked first, so a changed
    // order fails here and not later in the panel.
    RosterStudentItem *li = Rows(window).at(3);
    QCOMPARE(li->displayText(), QStringLiteral("4. Li,Zed"));
    li->emergencyButton()->click();
    ZR_EmgergencyContacts *panel = window->findChild<ZR_EmgergencyContacts *>();
    QVERIFY(panel);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->medicalButton()->isHidden(), kSlowWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->guardianButton()->isHidden(), kSlowWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(panel->photoLabel()->cursor().shape() == Qt::PointingHandCursor, kSlowWaitMs);
    QCOMPARE(panel->contactRows().first()->relationshipView()->toPlainText(), QStringLiteral("Mother"));
    panel->onCloseWnd();
    // The closed panel is deleted through the event loop, so its disappearance is waited for. A
    // panel left behind could add answers to the count below.
    QTRY_VERIFY(!window->findChild<ZR_EmgergencyContacts *>());

    // No photo for this student: the default picture stays and cannot be clicked.
    QSignalSpy answers(TLRosterNetInfo::GetInstance(), &TLRosterNetInfo::SigReplyRes);
    ZR_EmgergencyContacts unknown("Haddad,Noor", "[]", "hva", "S-105", nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, kSlowWaitMs);
    // Both answers are in by now, so the arrow cursor is the final state and not just the one
    // before loading.
    QCOMPARE(unknown.photoLabel()->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(unknown.guardianButton()->isHidden());
}

// Supplies main() with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRosters)
#include "tst_rosters.moc"
