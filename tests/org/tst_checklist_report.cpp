#include "bridge/tl_bllcontroller.h"
#include "checklist/checklist.h"
#include "checklist/checklist_item.h"
#include "checklist/checklist_private.h"
#include "checklist/ui_checklist.h"
#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "tl_busy_film.h"
#include "tl_checklist_test_support.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_library_workers.h"
#include "tl_online_state.h"
#include "tl_paths.h"
#include "tl_secret_store.h"
#include "tl_shown_notices.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
#include "tl_trust_anchors.h"
#include "tl_web_entry_transport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QtTest>

// The report of an open checklist and its submission, through the real
// bridge against the stand-in's demo checklists and its web-entry service
// (signed in as alex.moreno, a Classroom Teacher of Main Building, unit d-100,
// with the buildings Administration (d-100) and Support Staff (d-300)).
namespace {

const QString kRole = QStringLiteral("Classroom Teacher");
// The levels are role, disaster, action and building; Save() and Saved() fix the first two and
// take the last two as arguments.
const QStringList kHoldAdministration{kRole, "Lockdown", "Hold", "Administration"};
const QStringList kHoldSupportStaff{kRole, "Lockdown", "Hold", "Support Staff"};
// This path ends at the action, with no building level below it.
const QStringList kSecure{kRole, "Lockdown", "Secure"};
// These are whole notices as NextNotice() returns them, title included, so a changed title fails
// the comparison too.
const QString kSubmitted = QStringLiteral("Notification: The report has been submitted.");
const QString kFailed =
    QStringLiteral("Notification: Sorry, failed to submit due to network error. Please try again later.");
const QString kNoData = QStringLiteral("Checklists: Sorry, no data needs to be submitted.");

// Reads the text as local time, and the report prints local time again, so the expected report
// does not depend on the machine's time zone.
qint64 Millis(const QString &localTime)
{
    return QDateTime::fromString(localTime, QStringLiteral("yyyy-MM-dd hh:mm:ss")).toMSecsSinceEpoch();
}

} // namespace

class TestChecklistReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void goldenReport();
    void place_data();
    void place();
    void submitButtonShowsWithSteps();
    void nothingToSubmit();
    void leafWithoutAnswers();
    void offline();
    void directPostConfirms();
    void roadsToTheOutcome_data();
    void roadsToTheOutcome();
    void plainHttpAddressSendsNothing();
    void lateSuccessClearsTheReportedLeafOnly();
    void lateFailureIsNotToldAgain();
    void closedWhileEncoding();
    void aSlowLibraryHoldsNoWindow_data();
    void aSlowLibraryHoldsNoWindow();

private:
    // Null when the path is not in the tree, so callers check the result before using it.
    Checklist *OpenLeaf(const QStringList &path);
    void Save(const QString &action, const QString &building, const QString &item, const QString &type,
              bool checked, const QString &text = QString(), const QString &comment = QString(),
              qint64 timestamp = 0);
    QList<ChecklistCheckedItemInfo> Saved(const QString &action, const QString &building);
    // Waits for the next notice, as "title: text".
    QString NextNotice();

    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    // Obtained from GetInstance() and released through GetUnInstance(); the test never deletes it
    // itself.
    BLLController *m_controller = nullptr;
    // The answer of the online check installed in initTestCase(), read again at each check, so a
    // test can go offline midway.
    bool m_online = true;
    // Notices taken from the screen but not yet returned by NextNotice().
    QStringList m_notices;
};

void TestChecklistReport::initTestCase()
{
    // The environment is changed before the controller exists, because settings and bus
    // connections may be set up on first use. Configuration goes to the temporary folder, and the
    // bus address names a socket that is not there.
    qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("unix:path=/nonexistent/bus"));
    QVERIFY(m_home.isValid());
    QVERIFY(m_standIn.isLoaded());
    SetAppDataPath(m_home.filePath("app"));
    QDir().mkpath(GetAppDataPath());
    SetOnlineCheck([this] { return m_online; });
    TrustProgramAnchors();
    m_controller = BLLController::GetInstance();
    // directPostConfirms() expects this same value as the password in the posted address, so the
    // two must change together.
    WriteSecret(QStringLiteral("WebEntry/password"), QStringLiteral("0123456789abcdef0123456789abcdef"));
}

void TestChecklistReport::init()
{
    m_standIn.reset();
    BllTLLogicInitStructIn init;
    init.file_path = GetAppDataPath();
    QCOMPARE(m_controller->BllTLLogicInit(init), 0);
    QVERIFY(signInAsDemoUser(m_controller));
    m_online = true;
    m_notices.clear();
}

void TestChecklistReport::cleanup()
{
    Checklist::GetUnInstance();
    // Runs the pending deletions now instead of leaving them to a later event loop. The second
    // pass below covers whatever was queued for deletion while the notices were taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TakeShownNotices();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestChecklistReport::cleanupTestCase()
{
    BLLController::GetUnInstance();
    // Gives events still queued after the controller's release one chance to run while the
    // application object exists.
    QTest::qWait(0);
}

// Tests that need saved answers save them before calling this, so the library already has them
// when the leaf opens. The click goes straight to the window's handler, without a mouse event.
Checklist *TestChecklistReport::OpenLeaf(const QStringList &path)
{
    Checklist *window = Checklist::GetInstance();
    window->update();
    window->showNormal();
    QTreeWidgetItem *leaf = Find(window->Ui()->Tree(), path);
    if (!leaf)
        return nullptr;
    window->onItemClicked(leaf);
    return window;
}

void TestChecklistReport::Save(const QString &action, const QString &building, const QString &item,
                               const QString &type, bool checked, const QString &text, const QString &comment,
                               qint64 timestamp)
{
    BllChecklistsItemCheckedOrUpdateStructIn in;
    in.role = kRole;
    in.disaster = QStringLiteral("Lockdown");
    in.action = action;
    in.building_id = building;
    in.checkitem_id = item;
    in.type = type;
    in.is_checked = checked;
    in.text_info = text;
    in.comment = comment;
    in.timestamp = timestamp;
    bool done = false;
    m_controller->BllChecklistsItemCheckedOrUpdate(in, &done);
    // QVERIFY returns only from this helper; the failure is recorded but the calling test carries
    // on.
    QVERIFY(done);
}

// Asks the library and not the window's model, so it also works after the window has been closed.
QList<ChecklistCheckedItemInfo> TestChecklistReport::Saved(const QString &action, const QString &building)
{
    QList<ChecklistCheckedItemInfo> saved;
    m_controller->BllGetChecklistsByAction({kRole, QStringLiteral("Lockdown"), action, building}, &saved);
    return saved;
}

QString TestChecklistReport::NextNotice()
{
    (void)QTest::qWaitFor(
        [this] {
            // One poll may take several notices at once. With two shown together, the first call
            // returns the first and keeps the second, which the next call returns without waiting.
            // After a timeout the list is still empty and an empty string comes back, which fails
            // the caller's comparison.
            m_notices << TakeShownNotices();
            return !m_notices.isEmpty();
        },
        kSlowWaitMs);
    return m_notices.isEmpty() ? QString() : m_notices.takeFirst();
}

// Every step in order with its kind's value, sorted keys, compact.
void TestChecklistReport::goldenReport()
{
    // Only three of the six steps get an answer. The others must still appear in the report, with
    // an empty timestamp and their kind's empty value: 0 for the checkbox, an empty string for the
    // dropdown and the header.
    const qint64 ticked = Millis(QStringLiteral("2026-03-04 09:05:07"));
    Save("Hold", "Administration", "t-hold-1", "checkbox", true, {}, {}, ticked);
    Save("Hold", "Administration", "t-hold-2", "textbox", true, "fire", "a=b & c/d?", ticked);
    // Each choice ends with the character of code 2. The choices are saved as Staff, Students, but
    // the report lists them as Students, Staff, which is the order of the step's own items.
    Save("Hold", "Administration", "t-hold-5", "multi-dropdown", true,
         QStringLiteral("Staff") + QChar(2) + QStringLiteral("Students") + QChar(2), {}, ticked);
    Checklist *window = OpenLeaf(kHoldAdministration);
    QVERIFY(window);
    std::optional<ChecklistReportInput> input = window->Model()->reportInput();
    QVERIFY(input);
    // Fixes the report's date, which would otherwise change with every run.
    input->now = QDateTime::fromString(QStringLiteral("2026-05-06 07:08:09"), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    bool found = false;
    // Called directly, so this is the text before any form encoding: the comment "a=b & c/d?"
    // stays as typed here, whereas directPostConfirms() sees such characters escaped in the posted
    // body.
    const QByteArray report = ChecklistPrivate::encodeJSON(*input, &found);
    QVERIFY(found);
    const QByteArray expected =
        "{\"Data\":{\"Account\":\"alex.moreno\",\"Date\":\"2026-05-06 07:08:09\",\"Disaster\":{\"Action\":\"Hold\","
        "\"Building\":\"Administration\",\"Steps\":["
        "{\"Comment\":\"\",\"Index\":0,\"Timestamp\":\"2026/03/04 09:05:07\",\"Title\":\"Clear the hallway outside your room\",\"Type\":\"checkbox\",\"Value\":1},"
        "{\"Comment\":\"a=b & c/d?\",\"Index\":1,\"Timestamp\":\"2026/03/04 09:05:07\",\"Title\":\"Number of students in the room\",\"Type\":\"textbox\",\"Value\":\"fire\"},"
        "{\"Comment\":\"\",\"Index\":2,\"Timestamp\":\"\",\"Title\":\"Before the hold is lifted\",\"Type\":\"header\",\"Value\":\"\"},"
        "{\"Comment\":\"\",\"Index\":3,\"Items\":[\"All safe\",\"Need assistance\",\"Injury to report\"],\"Timestamp\":\"\",\"Title\":\"Room status\",\"Type\":\"dropdown\",\"Value\":\"\"},"
        "{\"Comment\":\"\",\"Index\":4,\"Items\":[\"Students\",\"Staff\",\"Visitors\"],\"Timestamp\":\"2026/03/04 09:05:07\",\"Title\":\"Who is in the room\",\"Type\":\"multi-dropdown\",\"Value\":[\"Students\",\"Staff\"]},"
        "{\"Comment\":\"\",\"Index\":5,\"Timestamp\":\"\",\"Title\":\"Read the district guidance at https://demo.tolvaren.example/guidance/hold\",\"Type\":\"checkbox\",\"Value\":0}"
        "],\"Type\":\"Lockdown\"},\"Role\":\"Classroom Teacher\",\"Unit\":\"d-100\"}}";
    QCOMPARE(report, expected);
    // The worker's merge reaches the input it was given.
    QCOMPARE(input->answers.size(), 3);
}

void TestChecklistReport::place_data()
{
    QTest::addColumn<bool>("multiBuilding");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("building");
    QTest::addColumn<QString>("unit");
    QTest::newRow("a building's own leaf") << true << "Administration" << "Administration" << "d-100";
    // The unit is found whatever the letter case, while the building keeps the label's own
    // spelling.
    QTest::newRow("other building, other case") << true << "support staff" << "support staff" << "d-300";
    QTest::newRow("management scope") << true << "Teaching Staff" << "Teaching Staff" << "d-200";
    // This label names no single building, so the user's own building and unit are reported.
    QTest::newRow("all other buildings") << true << "ALL OTHER BUILDINGS" << "Main Building" << "d-100";
    // An unknown label is still reported as the building, but the unit falls back to the user's
    // own, d-100.
    QTest::newRow("no such building") << true << "Gym" << "Gym" << "d-100";
    // Without multiBuilding the label is ignored: "Administration" gives "Main Building".
    QTest::newRow("action leaf") << false << "Administration" << "Main Building" << "d-100";
}

void TestChecklistReport::place()
{
    QFETCH(bool, multiBuilding);
    QFETCH(QString, label);
    QFETCH(QString, building);
    QFETCH(QString, unit);
    ChecklistReportInput input;
    input.key.multiBuilding = multiBuilding;
    input.key.buildingLabel = label;
    input.myBuilding = QStringLiteral("Main Building");
    input.unitId = QStringLiteral("d-100");
    const ChecklistReportPlace place = ChecklistReportPlaceOf(input);
    QCOMPARE(place.building, building);
    QCOMPARE(place.unit, unit);
}

void TestChecklistReport::submitButtonShowsWithSteps()
{
    Checklist *window = OpenLeaf(kSecure);
    QVERIFY(window);
    BasicButton *submit = window->Ui()->SubmitButton();
    QCOMPARE(submit->objectName(), QStringLiteral("submit_btn"));
    // isVisible() is true only if the parents are shown as well, which OpenLeaf() has seen to.
    QVERIFY(submit->isVisible());
    window->Ui()->CommunicationTab()->click();
    QVERIFY(!submit->isVisible());
    window->Ui()->ChecklistTab()->click();
    QVERIFY(submit->isVisible());
}

void TestChecklistReport::nothingToSubmit()
{
    Checklist *window = Checklist::GetInstance();
    window->update();
    window->showNormal();
    // No leaf has been opened, so there is nothing to collect answers from.
    window->onSubmit();
    QCOMPARE(NextNotice(), kNoData);
    QVERIFY(window->Ui()->BusyOverlay()->isHidden());
}

void TestChecklistReport::leafWithoutAnswers()
{
    Checklist *window = OpenLeaf(kSecure);
    QVERIFY(window);
    window->onSubmit();
    // The overlay is already up when onSubmit() returns, and the notice comes later: that the leaf
    // has no answers is found out only after the submission has begun.
    QVERIFY(!window->Ui()->BusyOverlay()->isHidden());
    QCOMPARE(NextNotice(), kNoData);
    QVERIFY(window->Ui()->BusyOverlay()->isHidden());
    // Neither road may carry an empty report.
    QVERIFY(requestsOf(m_standIn, "WebEntry").isEmpty());
    QVERIFY(requestsOf(m_standIn, "SubmitHttpData").isEmpty());
}

void TestChecklistReport::offline()
{
    Checklist *window = OpenLeaf(kSecure);
    QVERIFY(window);
    // The leaf has no answers either, yet the notice must be the one about the network: being
    // offline is told ahead of having no data.
    m_online = false;
    window->onSubmit();
    QCOMPARE(NextNotice(), QStringLiteral("Notification: Network unavailable, please check your network settings."));
    QVERIFY(window->Ui()->BusyOverlay()->isHidden());
}

// The report goes straight to the web-entry service, which confirms it; the
// leaf's answers go, in the library and in the window.
void TestChecklistReport::directPostConfirms()
{
    Save("Hold", "Administration", "t-hold-1", "checkbox", true);
    Save("Hold", "Administration", "t-hold-2", "textbox", true, "50% = half & more");
    // An answer in a neighbouring leaf, which must survive the submission of the first.
    Save("Hold", "Support Staff", "t-hold-7", "checkbox", true);
    Checklist *window = OpenLeaf(kHoldAdministration);
    QVERIFY(window);
    window->Ui()->SubmitButton()->click();
    QCOMPARE(NextNotice(), kSubmitted);
    QVERIFY(window->Ui()->BusyOverlay()->isHidden());

    const QList<QJsonObject> posts = requestsOf(m_standIn, "WebEntry");
    QCOMPARE(posts.size(), 1);
    const QUrl url(posts.first().value("url").toString());
    QCOMPARE(url.path(), QStringLiteral("/webentry/checklist"));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue("method"), QStringLiteral("checkCrisis"));
    QCOMPARE(query.queryItemValue("username"), QStringLiteral("webentry"));
    QCOMPARE(query.queryItemValue("password"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    QCOMPARE(query.queryItemValue("workspace"), QStringLiteral("harbour-valley"));
    const QString body = posts.first().value("content_data").toString();
    QVERIFY(body.startsWith("checklist={\"Data\":{"));
    // The body is a form field, where a bare "&" would end the value and a bare "%" would start an
    // escape. So "50% = half & more" travels as "50%25 %3D half %26 more", with its spaces left as
    // they are.
    QVERIFY2(body.contains("\"Value\":\"50%25 %3D half %26 more\""), qPrintable(body));
    QVERIFY(requestsOf(m_standIn, "SubmitHttpData").isEmpty());

    QVERIFY(Saved("Hold", "Administration").isEmpty());
    QCOMPARE(Saved("Hold", "Support Staff").size(), 1);
    // Success also closes the leaf in the window: no current item, no answers and an empty step
    // layout.
    QVERIFY(!window->Model()->currentItem);
    QVERIFY(window->Model()->answers.isEmpty());
    QCOMPARE(window->Ui()->StepLayout()->count(), 0);
}

// When the direct post is not confirmed, the library's own post decides.
void TestChecklistReport::roadsToTheOutcome_data()
{
    QTest::addColumn<QJsonValue>("serviceAnswer"); // the reply's text
    QTest::addColumn<int>("libraryStatus");
    QTest::addColumn<int>("handOvers");
    QTest::addColumn<QString>("notice");
    // The direct post is confirmed here, so the library is not asked and its status has no effect
    // on the row.
    QTest::newRow("direct") << QJsonValue("{\"Result\":\"1\"}") << 1 << 0 << kSubmitted;
    QTest::newRow("through the library") << QJsonValue("{\"Result\":0}") << 1 << 1 << kSubmitted;
    // The only row where both roads fail, and so the only one that must keep the answers and the
    // steps.
    QTest::newRow("library fails") << QJsonValue("{\"Result\":0}") << 0 << 1 << kFailed;
}

void TestChecklistReport::roadsToTheOutcome()
{
    QFETCH(QJsonValue, serviceAnswer);
    QFETCH(int, libraryStatus);
    QFETCH(int, handOvers);
    QFETCH(QString, notice);
    // Both roads are scripted before the submission, since the direct post may leave as soon as
    // the report is built.
    m_standIn.scriptReply("WebEntry", serviceAnswer);
    m_standIn.control(QJsonObject{{"op", "submit_http_data.set"}, {"status", libraryStatus}});
    Save("Hold", "Administration", "t-hold-1", "checkbox", true);
    Checklist *window = OpenLeaf(kHoldAdministration);
    QVERIFY(window);
    window->onSubmit();
    QCOMPARE(NextNotice(), notice);
    const QList<QJsonObject> handed = requestsOf(m_standIn, "SubmitHttpData");
    QCOMPARE(handed.size(), handOvers);
    // The library must be handed the very body the direct post carried, not one encoded anew.
    if (handOvers)
        QCOMPARE(handed.first().value("content_data"), requestsOf(m_standIn, "WebEntry").first().value("content_data"));
    const bool confirmed = notice == kSubmitted;
    // The saved answers go exactly when the success notice was shown.
    QCOMPARE(Saved("Hold", "Administration").isEmpty(), confirmed);
    // On failure the steps stay for another try.
    QCOMPARE(Rows(window).size() > 0, !confirmed);
}

void TestChecklistReport::plainHttpAddressSendsNothing()
{
    Save("Hold", "Administration", "t-hold-1", "checkbox", true);
    Checklist *window = OpenLeaf(kHoldAdministration);
    QVERIFY(window);
    // The address is replaced after the leaf is opened and before submitting. Being plain http, it
    // must stop both roads, the library's included, and the answer stays saved.
    window->Model()->reportUrl = QStringLiteral("http://127.0.0.1:9/webentry/checklist");
    window->onSubmit();
    QCOMPARE(NextNotice(), kFailed);
    QVERIFY(requestsOf(m_standIn, "WebEntry").isEmpty());
    QVERIFY(requestsOf(m_standIn, "SubmitHttpData").isEmpty());
    QCOMPARE(Saved("Hold", "Administration").size(), 1);
}

// The guard ends the wait; the library's late confirmation still clears the
// reported leaf, and only it, while another leaf is open by then.
void TestChecklistReport::lateSuccessClearsTheReportedLeafOnly()
{
    m_standIn.scriptReply("WebEntry", QStringLiteral("{\"Result\":0}"));
    // The library confirms after 1500 ms, while the window waits only 200 ms. The failure notice
    // therefore comes first, and the confirmation arrives with the overlay already gone.
    m_standIn.control(QJsonObject{{"op", "submit_http_data.set"}, {"delay_ms", 1500}});
    Save("Hold", "Administration", "t-hold-1", "checkbox", true);
    Save("Hold", "Support Staff", "t-hold-7", "checkbox", true);
    Checklist *window = OpenLeaf(kHoldAdministration);
    QVERIFY(window);
    // Must be set before onSubmit(), so that this submission's wait uses it.
    window->Model()->sendTimeoutMs = 200;
    window->onSubmit();
    QCOMPARE(NextNotice(), kFailed);
    QVERIFY(window->Ui()->BusyOverlay()->isHidden());

    // The other leaf is opened between the two notices, so the confirmation finds a current item
    // that is not the one it belongs to.
    window->onItemClicked(Find(window->Ui()->Tree(), kHoldSupportStaff));
    QCOMPARE(Rows(window).size(), 1);
    QCOMPARE(NextNotice(), kSubmitted);
    QVERIFY(Saved("Hold", "Administration").isEmpty());
    QCOMPARE(Saved("Hold", "Support Staff").size(), 1);
    // The open leaf still shows its step: the late confirmation emptied only the reported leaf's
    // saved answers.
    QCOMPARE(Rows(window).size(), 1);
    QVERIFY(window->Model()->currentItem);
}

// After the guard's failure message the library's own late failure says
// nothing more, and the answers stay for another try.
void TestChecklistReport::lateFailureIsNotToldAgain()
{
    m_standIn.scriptReply("WebEntry", QStringLiteral("{\"Result\":0}"));
    // The library accepts the post but gives no result of its own, so the test chooses when the
    // failure arrives.
    m_standIn.control(QJsonObject{{"op", "submit_http_data.set"}, {"silent", true}});
    Save("Hold", "Administration", "t-hold-1", "checkbox", true);
    Checklist *window = OpenLeaf(kHoldAdministration);
    QVERIFY(window);
    window->Model()->sendTimeoutMs = 200;
    window->onSubmit();
    QCOMPARE(NextNotice(), kFailed);
    // The result is injected only once the post has reached the library, as it has to answer a
    // request already made.
    QTRY_COMPARE_WITH_TIMEOUT(requestsOf(m_standIn, "SubmitHttpData").size(), 1, kSlowWaitMs);
    m_standIn.inject(13, {R"({"http_id":7000000001,"status":0,"response_data":""})"});
    // The result has to pass through the bridge and the event queue before the check below;
    // otherwise an empty list of notices would prove nothing.
    QVERIFY(HandOver(m_standIn));
    QVERIFY(PostedEventsHandled());
    QCOMPARE(TakeShownNotices(), QStringList());
    QCOMPARE(Saved("Hold", "Administration").size(), 1);
    QVERIFY(window->Ui()->BusyOverlay()->isHidden());
}

// Closing the window while its report is being built drops the encoder's
// result.
void TestChecklistReport::closedWhileEncoding()
{
    Save("Hold", "Administration", "t-hold-1", "checkbox", true);
    Checklist *window = OpenLeaf(kHoldAdministration);
    QVERIFY(window);
    window->onSubmit();
    // No events are processed between submitting and closing, so a result the encoder queues for
    // this thread cannot have been handled by the window yet.
    Checklist::GetUnInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What the encoder queued before the window went has come round, and
    // anything it sent has reached the stand-in.
    QVERIFY(RunPostedEvents());
    QVERIFY(SettleStandIn(m_standIn));
    QVERIFY(!Checklist::HasInstance());
    // A worker may finish after the first round of events. Waiting for it and running the events
    // again makes sure that a late result would show up in the check for posts.
    WaitForLibraryWorkers();
    QVERIFY(RunPostedEvents());
    QVERIFY(requestsOf(m_standIn, "WebEntry").isEmpty());
    // Nothing was submitted, so the answer is still there for another try.
    QCOMPARE(Saved("Hold", "Administration").size(), 1);
}

void TestChecklistReport::aSlowLibraryHoldsNoWindow_data()
{
    QTest::addColumn<bool>("submitAgain");
    QTest::newRow("window closed") << false;
    QTest::newRow("submitted again") << true;
}

// While the library is slow to give the saved answers to the report's
// worker, neither closing the window nor a second submit waits for it; the
// second submit's report is the one that goes.
void TestChecklistReport::aSlowLibraryHoldsNoWindow()
{
    QFETCH(bool, submitAgain);
    constexpr int kSlowAnswerMs = 3000;
    Save("Hold", "Administration", "t-hold-1", "checkbox", true);
    Checklist *window = OpenLeaf(kHoldAdministration);
    QVERIFY(window);
    // Counted beforehand, so that requests made earlier are not taken for the report worker's own.
    const int before = requestsOf(m_standIn, "GetChecklistsByAction").size();
    // Scripted after the leaf is open, so the delay falls on the report's request and not on one
    // made while opening.
    m_standIn.control({{"op", "script"}, {"export", "GetChecklistsByAction"}, {"delay_ms", kSlowAnswerMs}});
    window->Ui()->SubmitButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(requestsOf(m_standIn, "GetChecklistsByAction").size() > before, kSlowWaitMs);
    // The request must be held at this point; only then does the same check after closing or
    // submitting again show that the window did not wait out the 3000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(m_standIn.state().value("held").toInt(), 1, kSlowWaitMs);
    if (submitAgain)
        window->Ui()->SubmitButton()->click();
    else
        Checklist::GetUnInstance();
    // Still held by the library: neither waited for the worker.
    QCOMPARE(m_standIn.state().value("held").toInt(), 1);
    if (submitAgain)
        QCOMPARE(NextNotice(), kSubmitted);
    // Both workers have to end before the posts are counted, or a post from the first submission
    // could arrive unnoticed.
    WaitForLibraryWorkers();
    QVERIFY(RunPostedEvents());
    // Two submissions make one post, and a closed window makes none; the report that was overtaken
    // is dropped.
    QCOMPARE(requestsOf(m_standIn, "WebEntry").size(), submitAgain ? 1 : 0);
    QCOMPARE(TakeShownNotices(), QStringList());
}

// Creates a full QApplication, which the checklist window and the notices need as widgets.
QTEST_MAIN(TestChecklistReport)
#include "tst_checklist_report.moc"
