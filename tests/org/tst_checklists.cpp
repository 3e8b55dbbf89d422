#include "bridge/tl_bllcontroller.h"
#include "checklist/checklist.h"
#include "checklist/checklist_item.h"
#include "checklist/checklist_private.h"
#include "checklist/tl_checklist_rules.h"
#include "checklist/ui_checklist.h"
#include "checklist/zr_comment_input.h"
#include "tl_basic_tree_widget.h"
#include "tl_checklist_test_support.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_download_wait.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_modal_answerer.h"
#include "tl_notice_test_support.h"
#include "tl_online_state.h"
#include "tl_paths.h"
#include "tl_slow_wait.h"
#include "ui_map_download_guide.h"
#include "directory/ui_sync.h"
#include "tl_pinyin.h"
#include "tl_shown_tool_tip.h"
#include "tl_stand_in_hand_over.h"
#include "tl_text_highly_adaptive.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCodec>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

// The Checklists window through the real bridge against the stand-in's demo
// checklists (signed in as alex.moreno, a Classroom Teacher with the buildings
// Administration and Support Staff), and the rules behind its tree.
namespace {

// Builds an action that has nothing but building ids, in the given order. The second member of
// each building stays empty, since the target rule under test is about ids.
ChecklistActionInfo Action(const QStringList &buildings)
{
    ChecklistActionInfo action;
    for (const QString &id : buildings)
        action.building_arr << ChecklistBuildingInfo{id, {}};
    return action;
}

// Lets the window's bounded download wait run out at once; the boxes it
// showed then.
QStringList BoxesAfterTheDownloadWait(Checklist *window)
{
    // Setting the interval of a running QTimer restarts it with the new value, so the wait ends
    // after about 10 ms. On a stopped timer this would start nothing, so the download must already
    // be waiting when this is called.
    window->DownloadWaitTimer()->setInterval(10);
    QStringList shown;
    // The result of the wait is dropped on purpose: if no box turns up in time, the list stays
    // empty and the caller's comparison fails with a readable difference.
    static_cast<void>(QTest::qWaitFor([&] {
        shown = TakeShownBoxes();
        return !shown.isEmpty();
    }));
    return shown;
}

// Gives the labels of the direct children in tree order and leaves out hidden ones, so a test
// compares what a user can see and not what the tree holds. Top-level roles are read by passing
// the invisible root item.
QStringList Texts(const QTreeWidgetItem *parent)
{
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i)
        if (!parent->child(i)->isHidden())
            texts << parent->child(i)->text(0);
    return texts;
}

// Joins the tree path and the step id into the key of a step; savedAnswersComeBack checks a whole
// key built with it.
const QString kSep = QStringLiteral("#*-#,.;");

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a slot from the one with
// the same name plus _data. Open and OpenLeaf are helpers and must stay out of the slots section,
// or they would be taken for tests.
class TestChecklists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buildingTargets_data();
    void buildingTargets();
    void roleOrder_data();
    void roleOrder();
    void sizeHints_data();
    void sizeHints();
    void stepKinds();
    void hasCrisisType_data();
    void hasCrisisType();
    void treeOfTheDemoTeacher();
    void aRoleNameGoesOutAndShowsAsWritten();
    void everyDemoStepCanBeShown();
    void stepAnswersAreSaved_data();
    void stepAnswersAreSaved();
    void savedAnswersComeBack();
    void oneCommentDialog();
    void crisisWindow_data();
    void crisisWindow();
    void syncOffline();
    void syncDownloadsAndReloads();
    void aDownloadInCrisisModeShowsTheWholeTreeAndStaysInIt();
    void aDownloadThatNeverEndsStopsAfterAWait();
    void cleanupTestCase();

private:
    Checklist *Open();
    Checklist *OpenLeaf(const QStringList &path);

    // Holds the application data below a temporary directory, so a run leaves nothing behind in
    // the user's own data and starts from an empty folder.
    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    // Borrowed from the singleton: fetched in initTestCase and released through GetUnInstance in
    // cleanupTestCase, so it must not be deleted here.
    BLLController *m_controller = nullptr;
    // The answer that the installed online check gives. A test sets it to false to go offline, and
    // init puts it back.
    bool m_online = true;
};

void TestChecklists::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_standIn.isLoaded());
    LoadPinyinTable();
    // The data path is set and created before the controller is first fetched, because init passes
    // this same path to the library's start-up.
    SetAppDataPath(m_home.filePath("app"));
    QDir().mkpath(GetAppDataPath());
    // The lambda reads the member at the time of each check, so a test can change the network
    // state after its window is open. It captures this object, which lives for the whole run.
    SetOnlineCheck([this] { return m_online; });
    m_controller = BLLController::GetInstance();
}

void TestChecklists::init()
{
    m_standIn.reset();
    BllTLLogicInitStructIn init;
    init.file_path = GetAppDataPath();
    QCOMPARE(m_controller->BllTLLogicInit(init), 0);
    QVERIFY(signInAsDemoUser(m_controller));
    m_online = true;
}

// Runs after a failed test too, so it also clears away message boxes that a test left open when it
// stopped halfway. Without this a box from one test could be counted in the next.
void TestChecklists::cleanup()
{
    Checklist::GetUnInstance();
    UIMapDownloadGuide::getUnInstance();
    // The list is a copy and deleteLater only posts an event, so the pointers stay valid during
    // the loop.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (qobject_cast<UI_MessageBoxModal *>(window) || qobject_cast<UI_MessageBox *>(window))
            window->deleteLater();
    // Deferred deletions are normally carried out by a running event loop. Sending them here makes
    // sure the old widgets are gone before the next init begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestChecklists::cleanupTestCase()
{
    BLLController::GetUnInstance();
    QTest::qWait(0);
}

// Shows the singleton window after a reload of its tree. One call asks for the checklist twice,
// which aRoleNameGoesOutAndShowsAsWritten counts on when it scripts two replies.
Checklist *TestChecklists::Open()
{
    Checklist *window = Checklist::GetInstance();
    window->update();
    window->showNormal();
    return window;
}

// The path lists the labels from the role downwards, as deep as the leaf lies. The click slot is
// called directly, so no mouse position or scrolling is involved. A path that isn't in the tree
// gives null, and callers check this before they use the rows.
Checklist *TestChecklists::OpenLeaf(const QStringList &path)
{
    Checklist *window = Open();
    QTreeWidgetItem *leaf = Find(window->Ui()->Tree(), path);
    if (!leaf)
        return nullptr;
    window->onItemClicked(leaf);
    return window;
}

// Each target is written as key=label. Own buildings come first under their own id; the general
// entry follows in lower case and covers those of my buildings that have no entry. With X, Y and Z
// mine and an entry for X, two are left and the label is All Other Buildings; with X and Y mine,
// one is left and the label is Y itself.
void TestChecklists::buildingTargets_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("mine");
    QTest::addColumn<QStringList>("targets"); // key=label
    QTest::newRow("own and the rest") << QStringList{"all building", "X"} << QStringList{"X", "Y"}
                                      << QStringList{"X=X", "all building=Y"};
    QTest::newRow("own and several others") << QStringList{"All Building", "X"} << QStringList{"X", "Y", "Z"}
                                            << QStringList{"X=X", "all building=All Other Buildings"};
    // No building is left for the general entry, so it disappears and does not become an empty
    // leaf.
    QTest::newRow("every building its own") << QStringList{"X", "all building"} << QStringList{"X"}
                                            << QStringList{"X=X"};
    // With no buildings known, the general entry is kept, so such a user still gets the general
    // checklist.
    QTest::newRow("no buildings") << QStringList{"all building"} << QStringList{}
                                  << QStringList{"all building=All Other Buildings"};
    QTest::newRow("general only, one building") << QStringList{"all building"} << QStringList{"X"}
                                                << QStringList{"all building=X"};
    QTest::newRow("foreign building") << QStringList{"W"} << QStringList{"X", "Y"} << QStringList{};
    // Building ids are matched with exact case, although the general entry is recognised in any
    // case, as the row with All Building shows.
    QTest::newRow("name differs in case") << QStringList{"x"} << QStringList{"X"} << QStringList{};
}

void TestChecklists::buildingTargets()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, mine);
    QFETCH(QStringList, targets);
    QStringList got;
    for (const auto &target : ChecklistBuildingTargets(Action(entries), mine))
        got << target.first + "=" + target.second;
    QCOMPARE(got, targets);
}

// My role sorts first, All Other Roles last, and the rest by name in between. Case and outer
// blanks don't count for the two special places, but the texts come back unchanged: " teacher "
// still leads the list with its blanks.
void TestChecklists::roleOrder_data()
{
    QTest::addColumn<QStringList>("roles");
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("own first, others last") << QStringList{"All Other Roles", "Principal", "Nurse", "Teacher"}
                                            << "Teacher" << QStringList{"Teacher", "Nurse", "Principal", "All Other Roles"};
    QTest::newRow("case and blanks") << QStringList{"Nurse", " teacher ", "ALL OTHER ROLES", "Bus"} << "Teacher"
                                     << QStringList{" teacher ", "Bus", "Nurse", "ALL OTHER ROLES"};
    // An empty role of mine puts nothing in front and leaves plain name order.
    QTest::newRow("no role of mine") << QStringList{"b", "a"} << "" << QStringList{"a", "b"};
}

void TestChecklists::roleOrder()
{
    QFETCH(QStringList, roles);
    QFETCH(QString, mine);
    QFETCH(QStringList, sorted);
    // The comparison must be a strict weak ordering, or the sort has undefined behaviour. The
    // stable sort keeps equal names in their given order, so the expected list is definite.
    std::stable_sort(roles.begin(), roles.end(),
                     [&](const QString &a, const QString &b) { return LessChecklistRole(a, b, mine); });
    QCOMPARE(roles, sorted);
}

void TestChecklists::sizeHints_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QSize>("hint");
    // A default QSize is invalid, which means no hint: up to 70 characters the item keeps its
    // natural size. The rows 70/71 and 105/106 stand on both sides of a step in height, so a
    // comparison that is off by one fails.
    QTest::newRow("70") << 70 << QSize();
    QTest::newRow("71") << 71 << QSize(200, 60);
    QTest::newRow("105") << 105 << QSize(200, 60);
    QTest::newRow("106") << 106 << QSize(200, 80);
    QTest::newRow("151") << 151 << QSize(200, 100);
    QTest::newRow("186") << 186 << QSize(200, 120);
}

void TestChecklists::sizeHints()
{
    QFETCH(int, length);
    QFETCH(QSize, hint);
    QCOMPARE(ChecklistItemSizeHint(QString(length, 'a')), hint);
}

// Kinds run from 1 to 5 and names must match exactly in case and spacing. Anything else, the empty
// name included, is 0, the value everyDemoStepCanBeShown treats as not showable.
void TestChecklists::stepKinds()
{
    const QStringList names{"checkbox", "textbox", "header", "dropdown", "multi-dropdown", "Checkbox", "check box", ""};
    QList<int> kinds;
    for (const QString &name : names)
        kinds << ChecklistStepKind(name);
    QCOMPARE(kinds, (QList<int>{1, 2, 3, 4, 5, 0, 0, 0}));
}

// A key is a crisis type, or a type and an action with a colon between them. Case is ignored but
// blanks are not trimmed, so "Lockdown " and "Lockdown: Hold" find nothing.
void TestChecklists::hasCrisisType_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::newRow("type and action") << "Lockdown:Hold" << true;
    QTest::newRow("other case") << "lockdown:HOLD" << true;
    QTest::newRow("type alone") << "LOCKDOWN" << true;
    QTest::newRow("trailing blank") << "Lockdown " << false;
    QTest::newRow("blank after colon") << "Lockdown: Hold" << false;
    QTest::newRow("unknown action, no such type") << "Lockdown:Run" << false;
    QTest::newRow("foreign building only") << "Shelter:Tornado" << false;
    QTest::newRow("general checklist") << "Fire:Leave the Building" << true;
    // This key is found here, yet the same key leaves the tree empty in crisisWindow: the lookup
    // takes in buildings for which the teacher's tree has no leaf.
    QTest::newRow("management-scope building") << "Shelter:Earthquake" << true;
    QTest::newRow("no checklist") << "Evacuation" << false;
}

void TestChecklists::hasCrisisType()
{
    QFETCH(QString, key);
    QFETCH(bool, found);
    QCOMPARE(Checklist::HasCrisisType(key), found);
    // Asking must not create the window. The check means something because cleanup removed the
    // instance of the test before.
    QVERIFY(!Checklist::HasInstance());
}

void TestChecklists::treeOfTheDemoTeacher()
{
    Checklist *window = Open();
    QTreeWidget *tree = window->Ui()->Tree();
    QCOMPARE(Texts(tree->invisibleRootItem()),
             (QStringList{"Classroom Teacher", "Principal", "Substitute Teacher", "All Other Roles"}));
    // Red marks a role whose checklists wait for an update; syncDownloadsAndReloads checks that
    // the colour goes after a download.
    QCOMPARE(Find(tree, {"Principal"})->foreground(0).color(), QColor(255, 0, 0));
    QVERIFY(Find(tree, {"Classroom Teacher"})->foreground(0).color() != QColor(255, 0, 0));
    QCOMPARE(Texts(Find(tree, {"Classroom Teacher"})), (QStringList{"Fire", "Lockdown", "Shelter"}));
    // The crisis type is listed although none of its actions applies to this teacher's buildings,
    // so a type node can have no children and must not be taken for a leaf.
    QCOMPARE(Find(tree, {"Classroom Teacher", "Shelter"})->childCount(), 0);
    QCOMPARE(Texts(Find(tree, {"Classroom Teacher", "Lockdown"})), (QStringList{"Hold", "Secure"}));
    QCOMPARE(Texts(Find(tree, {"Classroom Teacher", "Lockdown", "Hold"})), (QStringList{"Administration", "Support Staff"}));

    // Secure has a single building target, so the action node is itself the leaf and carries the
    // building label. Hold has two targets and gets a level of buildings below it.
    QTreeWidgetItem *secure = Find(tree, {"Classroom Teacher", "Lockdown", "Secure"});
    QCOMPARE(window->Model()->actionKeys.value(secure).buildingLabel, QString("All Other Buildings"));
    QTreeWidgetItem *support = Find(tree, {"Classroom Teacher", "Lockdown", "Hold", "Support Staff"});
    // The leaf is labelled Support Staff, the one building left beside Administration, but its key
    // remains the general entry. Requests and lookups go by the key, not by the label.
    QCOMPARE(window->Model()->actionKeys.value(support).buildingKey, QString("all building"));

    // A leaf opens its steps and the communication; its parent closes them.
    window->onItemClicked(Find(tree, {"Classroom Teacher", "Lockdown", "Hold", "Administration"}));
    QCOMPARE(Rows(window).size(), 6);
    QCOMPARE(window->Ui()->CommunicationText()->toPlainText(),
             QString("Please stay in your classroom. Teaching goes on until the hold is lifted."));
    QVERIFY(Rows(window).at(5)->TitleView()->toHtml().contains("href=\"https://demo.tolvaren.example/guidance/hold\""));
    window->onItemClicked(Find(tree, {"Classroom Teacher", "Lockdown", "Hold"}));
    QVERIFY(Rows(window).isEmpty());
}

// A role named with characters beyond ASCII and with markup characters: its
// checklist is asked for under that very name in UTF-8, whatever 8-bit
// encoding the process has in force, and its tool tip shows the name.
void TestChecklists::aRoleNameGoesOutAndShowsAsWritten()
{
    const QString role = QStringLiteral("Enseñante & \"Lead\" <Fire>");
    // One reply with this single role, marked as having an update, takes the place of the demo's
    // role list.
    const QString roles = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"role_arr", QJsonArray{QJsonObject{{"id", role}, {"is_updata", true}}}}})
            .toJson(QJsonDocument::Compact));
    for (int call = 0; call < 2; ++call)
        m_standIn.scriptReply(QStringLiteral("GetChecklist"), roles);
    QTextCodec *const before = QTextCodec::codecForLocale();
    // In ISO-8859-1 the letter ñ is one byte, F1, while UTF-8 needs two, C3 B1. A conversion
    // through the locale codec would therefore send a different name, and the comparison of the
    // parsed id below would fail.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    Checklist *window = Open();
    // Restored before the first check, because a failing check returns from the function at once
    // and would leave the changed codec to the later tests.
    QTextCodec::setCodecForLocale(before);
    QCOMPARE(m_standIn.requestTextsOf(QStringLiteral("GetChecklist")).size(), 2);
    const QStringList asked = m_standIn.requestTextsOf(QStringLiteral("GetChecklistRoleInfo"));
    QVERIFY(!asked.isEmpty());
    for (const QString &text : asked)
        QCOMPARE(QJsonDocument::fromJson(text.toUtf8()).object().value("id").toString(), role);
    QTreeWidget *tree = window->Ui()->Tree();
    QCOMPARE(tree->topLevelItemCount(), 1);
    // The name contains <Fire> and an ampersand, which a rich-text tool tip would swallow or
    // change unless they were escaped. The comparison is with the text as shown, not with the
    // stored string.
    QCOMPARE(ShownToolTip(tree->topLevelItem(0)->toolTip(0)), role);
}

// Each step of the demo's checklists is of a kind the window shows, so a
// step that takes an answer gets its box.
void TestChecklists::everyDemoStepCanBeShown()
{
    QList<ChecklistRoleItemInfo> roles;
    m_controller->BllGetChecklist(&roles);
    QVERIFY(!roles.isEmpty());
    // Walks role, crisis type, action, building and step through the controller, without the
    // window. The failure message names role and step, since a bare loop would not tell which one
    // failed.
    for (const ChecklistRoleItemInfo &role : qAsConst(roles)) {
        BllGetChecklistRoleInfoStructOut info;
        m_controller->BllGetChecklistRoleInfo(role.id.toLocal8Bit(), &info);
        for (const ChecklistDisasterInfo &disaster : qAsConst(info.disaster_arr))
            for (const ChecklistActionInfo &action : disaster.action_arr)
                for (const ChecklistBuildingInfo &building : action.building_arr)
                    for (const ChecklistCheckItemInfo &step : building.checkitem_arr)
                        QVERIFY2(ChecklistStepKind(step.type) != 0, qPrintable(role.id + QLatin1Char('/') + step.id));
    }
    Checklist *window = OpenLeaf({"Substitute Teacher", "Lockdown", "Hold"});
    QVERIFY(window);
    QCOMPARE(Rows(window).size(), 1);
    QVERIFY(Rows(window).first()->NameCheckBox());
}

// The first word of act is the deed and the others are its arguments: "choose 1 twice" clicks
// option box 1 two times, "choose 0 2" clicks boxes 0 and 2. The row counts from 0 in the opened
// leaf. Only the listed fields are compared, and the id is spelled checkitem_id in a save but
// checkitemId in a cancel.
void TestChecklists::stepAnswersAreSaved_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("act");
    QTest::addColumn<QString>("exportName");
    QTest::addColumn<QJsonObject>("fields");
    QTest::newRow("tick") << 0 << "tick" << "ChecklistsItemCheckedOrUpdate"
                          << QJsonObject{{"checkitem_id", "t-hold-1"}, {"is_checked", true}, {"option", QJsonArray()}};
    // A step left with neither answer nor comment is cancelled, not saved as unticked. The
    // withdrawn choice and the empty comment below follow the same rule.
    QTest::newRow("untick without comment") << 0 << "tick twice" << "ChecklistsItemCancel"
                                            << QJsonObject{{"checkitemId", "t-hold-1"}};
    QTest::newRow("text") << 1 << "type" << "ChecklistsItemCheckedOrUpdate"
                          << QJsonObject{{"checkitem_id", "t-hold-2"}, {"text_info", "24"}};
    QTest::newRow("choose") << 3 << "choose 1" << "ChecklistsItemCheckedOrUpdate"
                            << QJsonObject{{"checkitem_id", "t-hold-4"}, {"text_info", "Need assistance"},
                                           {"option", QJsonArray{"Need assistance"}}};
    QTest::newRow("choice withdrawn") << 3 << "choose 1 twice" << "ChecklistsItemCancel"
                                      << QJsonObject{{"checkitemId", "t-hold-4"}};
    // Several choices travel twice: as an array in option, and in text_info as one string joined
    // by the character with code 2.
    QTest::newRow("several") << 4 << "choose 0 2" << "ChecklistsItemCheckedOrUpdate"
                             << QJsonObject{{"text_info", QString("Students") + QChar(2) + "Visitors"},
                                            {"option", QJsonArray{"Students", "Visitors"}}};
    // A header has nothing to tick but can carry a comment, and that alone is enough for a save.
    // The blanks around the comment are kept.
    QTest::newRow("comment on a header") << 2 << "comment" << "ChecklistsItemCheckedOrUpdate"
                                         << QJsonObject{{"checkitem_id", "t-hold-3"}, {"comment", " Noted "}};
    QTest::newRow("empty comment, no answer") << 2 << "empty comment" << "ChecklistsItemCancel"
                                              << QJsonObject{{"checkitemId", "t-hold-3"}};
}

// Carries out one act on one step and compares the last matching request with the expected fields.
// The role, crisis type, action and building must go along each time, because they say which leaf
// the step belongs to.
void TestChecklists::stepAnswersAreSaved()
{
    QFETCH(int, row);
    QFETCH(QString, act);
    QFETCH(QString, exportName);
    QFETCH(QJsonObject, fields);
    Checklist *window = OpenLeaf({"Classroom Teacher", "Lockdown", "Hold", "Administration"});
    QVERIFY(window);
    ChecklistItem *step = Rows(window).at(row);
    const QStringList words = act.split(' ');
    if (words.first() == "tick") {
        step->NameCheckBox()->click();
        if (act.endsWith("twice"))
            step->NameCheckBox()->click();
    } else if (words.first() == "type") {
        step->TextEdit()->setPlainText("24");
    } else if (words.first() == "choose") {
        for (int i = 1; i < words.size(); ++i)
            if (words.at(i) == "twice")
                step->OptionBoxes().at(words.at(1).toInt())->click();
            else
                step->OptionBoxes().at(words.at(i).toInt())->click();
    } else {
        // Hands the comment straight to the step; the way through the dialog is covered by
        // oneCommentDialog.
        step->onUpdateComment(act == "comment" ? " Noted " : "");
    }
    const QList<QJsonObject> sent = requestsOf(m_standIn, exportName);
    QVERIFY(!sent.isEmpty());
    // An act of several clicks may send more than one request, and the last one holds the final
    // state.
    const QJsonObject last = sent.last();
    QCOMPARE(last.value("role").toString(), QString("Classroom Teacher"));
    QCOMPARE(last.value("disaster").toString(), QString("Lockdown"));
    QCOMPARE(last.value("action").toString(), QString("Hold"));
    QCOMPARE(last.value("building_id").toString(), QString("Administration"));
    for (auto it = fields.begin(); it != fields.end(); ++it)
        QCOMPARE(last.value(it.key()), it.value());
    if (exportName == "ChecklistsItemCheckedOrUpdate") {
        // The time is in milliseconds since the epoch. JSON numbers are read as doubles, which
        // hold such values exactly. The five seconds leave room for a slow machine.
        const qint64 sentAt = qint64(last.value("timestamp").toDouble());
        QVERIFY(qAbs(sentAt - QDateTime::currentMSecsSinceEpoch()) < 5000);
        QVERIFY(!step->TimeView()->isHidden());
    } else {
        // A cancelled step has no answer time to show, so the time view must be hidden again even
        // after an earlier click had set an answer.
        QVERIFY(step->TimeView()->isHidden());
    }
}

void TestChecklists::savedAnswersComeBack()
{
    Checklist *window = OpenLeaf({"Classroom Teacher", "Lockdown", "Hold", "Administration"});
    QVERIFY(window);
    Rows(window).at(0)->NameCheckBox()->click();
    Rows(window).at(4)->OptionBoxes().at(1)->click();
    Rows(window).at(4)->OptionBoxes().at(2)->click();
    Checklist::GetUnInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    window = OpenLeaf({"Classroom Teacher", "Lockdown", "Hold", "Administration"});
    const QList<ChecklistItem *> rows = Rows(window);
    QVERIFY(rows.at(0)->NameCheckBox()->isChecked());
    QVERIFY(!rows.at(0)->TimeView()->isHidden());
    QCOMPARE(rows.at(0)->Step().key, QStringList({"Classroom Teacher", "Lockdown", "Hold", "Administration", "t-hold-1"}).join(kSep));
    QList<bool> ticked;
    for (QCheckBox *box : rows.at(4)->OptionBoxes())
        ticked << box->isChecked();
    // Boxes 1 and 2 were clicked and box 0 was not, so the order of the options is checked along
    // with their state.
    QCOMPARE(ticked, (QList<bool>{false, true, true}));
    QVERIFY(rows.at(1)->TimeView()->isHidden());

    // Another building's leaf of the same action has answers of its own.
    window->onItemClicked(Find(window->Ui()->Tree(), {"Classroom Teacher", "Lockdown", "Hold", "Support Staff"}));
    QCOMPARE(Rows(window).size(), 1);
    QVERIFY(!Rows(window).first()->NameCheckBox()->isChecked());
}

void TestChecklists::oneCommentDialog()
{
    Checklist *window = OpenLeaf({"Classroom Teacher", "Lockdown", "Hold", "Administration"});
    QVERIFY(window);
    Rows(window).at(0)->CommentButton()->click();
    // A guarded pointer becomes null when the dialog is deleted, which is how the test can see
    // below that the second dialog replaced the first.
    QPointer<ZR_CommentInput> first = ZR_CommentInput::openDialog();
    QVERIFY(first);
    first->Edit()->setPlainText("lost");
    Rows(window).at(1)->CommentButton()->click();
    // The replaced dialog is deleted by a posted event, so that event has to be delivered before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    ZR_CommentInput *second = ZR_CommentInput::openDialog();
    second->Edit()->setPlainText("Two students missing");
    second->onOkBtnClicked();
    QVERIFY(!ZR_CommentInput::openDialog());
    // The comment lands on the step whose button opened the surviving dialog. The text typed into
    // the first dialog was not confirmed, so step 0 stays without a comment.
    QCOMPARE(Rows(window).at(1)->Step().comment, QString("Two students missing"));
    QCOMPARE(Rows(window).at(0)->Step().comment, QString());
    QCOMPARE(requestsOf(m_standIn, "ChecklistsItemCheckedOrUpdate").last().value("checkitem_id").toString(),
             QString("t-hold-2"));
}

// The filter leaves only roles with a match. A leaf opens by itself when it is the sole match, as
// with LOCKDOWN:announce; two roles or two building leaves open nothing, because the choice is
// then the user's.
void TestChecklists::crisisWindow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("roles");
    QTest::addColumn<int>("openRows"); // -1: nothing opened
    QTest::newRow("two roles") << "lockdown:secure" << QStringList{"Classroom Teacher", "Substitute Teacher"} << -1;
    QTest::newRow("two building leaves") << "Lockdown:Hold" << QStringList{"Classroom Teacher", "Substitute Teacher"} << -1;
    QTest::newRow("one leaf opens") << "LOCKDOWN:announce" << QStringList{"Principal"} << 1;
    QTest::newRow("whole crisis type") << "lockdown" << QStringList{"Classroom Teacher", "Principal", "Substitute Teacher"} << -1;
    QTest::newRow("nothing") << "Evacuation" << QStringList{} << -1;
    QTest::newRow("not a building of the tree") << "Shelter:Earthquake" << QStringList{} << -1;
}

void TestChecklists::crisisWindow()
{
    QFETCH(QString, key);
    QFETCH(QStringList, roles);
    QFETCH(int, openRows);
    // Open is not used here: the filter is applied to a fresh window, before any ordinary reload.
    Checklist *window = Checklist::GetInstance();
    window->ShowChecklistByCrisisAction(key);
    QTreeWidget *tree = window->Ui()->Tree();
    QCOMPARE(Texts(tree->invisibleRootItem()), roles);
    if (openRows < 0) {
        QVERIFY(!window->Model()->currentItem);
        QVERIFY(Rows(window).isEmpty());
    } else {
        QVERIFY(window->Model()->currentItem);
        QCOMPARE(Rows(window).size(), openRows);
    }
    // The Organization tab's reload leaves the filtered tree alone; Principal is never red here.
    window->update();
    QCOMPARE(Texts(tree->invisibleRootItem()), roles);
    // Principal is absent from some of the filtered trees, so the colour is checked only where the
    // role is found.
    if (QTreeWidgetItem *principal = Find(tree, {"Principal"}))
        QVERIFY(principal->foreground(0).color() != QColor(255, 0, 0));
}

// Offline, the bar's click says so in a modal box and starts nothing.
void TestChecklists::syncOffline()
{
    Checklist *window = Open();
    QVERIFY(!window->Ui()->SyncBar()->isHidden()); // Principal waits for an update
    // Switched off after opening, so that it is the click, and not the loading of the window, that
    // meets the missing network.
    m_online = false;
    // Must exist before the click: a modal box holds up the call until it is answered, and the
    // test would hang there.
    ModalAnswerer answerer;
    QTest::mouseClick(window->Ui()->SyncBar(), Qt::LeftButton, {}, QPoint(20, 15));
    QCOMPARE(answerer.seen, QStringList{"Notification: Network unavailable, please check your network settings."});
    QVERIFY(requestsOf(m_standIn, "DownloadChecklist").isEmpty());
    QVERIFY(window->Ui()->SyncBar()->IsIdle());
}

void TestChecklists::syncDownloadsAndReloads()
{
    Checklist *window = OpenLeaf({"Classroom Teacher", "Lockdown", "Hold", "Administration"});
    QVERIFY(window);
    // Created before the sync starts, since a spy records just the signals sent after it is
    // connected.
    QSignalSpy finished(m_controller, &BLLController::SigCallbackChecklistDownloadFinishInfo);
    window->onSync();
    QVERIFY(!window->Ui()->SyncBar()->IsIdle());
    QVERIFY(Rows(window).isEmpty());
    // Clicks wait for the download.
    QTreeWidgetItem *secure = Find(window->Ui()->Tree(), {"Classroom Teacher", "Lockdown", "Secure"});
    window->onItemClicked(secure);
    // The current item is compared as well as the rows, because a click that was remembered during
    // the download could open the leaf later.
    QVERIFY(window->Model()->currentItem != secure);
    QVERIFY(Rows(window).isEmpty());

    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, kSlowWaitMs));
    // The spy hears the library's thread; the window hears it on the GUI thread.
    QVERIFY(HandOver(m_standIn));
    QVERIFY(window->Ui()->SyncBar()->isHidden());
    QVERIFY(Find(window->Ui()->Tree(), {"Principal"})->foreground(0).color() != QColor(255, 0, 0));
    const QJsonArray requests = m_standIn.requests();
    // The cleanup request may stand anywhere among the recorded ones, so the whole list is
    // searched and no position is assumed.
    QVERIFY(std::any_of(requests.begin(), requests.end(), [](const QJsonValue &request) {
        return request.toObject().value("export").toString() == "ChecklistsCheckedCleanup";
    }));
    // The leaf is looked up again by its path, because the reload may have replaced the tree items
    // and left the earlier pointer dangling.
    window->onItemClicked(Find(window->Ui()->Tree(), {"Classroom Teacher", "Lockdown", "Secure"}));
    QCOMPARE(Rows(window).size(), 2);
}

// The finished download replaces the filtered tree with the whole one, and
// the window stays in its crisis mode: the Organization tab's reload and the
// library's data notices leave the open checklist alone.
void TestChecklists::aDownloadInCrisisModeShowsTheWholeTreeAndStaysInIt()
{
    Checklist *window = Open();
    window->ShowChecklistByCrisisAction("LOCKDOWN:announce");
    QCOMPARE(Texts(window->Ui()->Tree()->invisibleRootItem()), QStringList{"Principal"});
    // Connected before the notices are injected, so that the end of the download cannot slip past
    // it.
    QSignalSpy finished(m_controller, &BLLController::SigCallbackChecklistDownloadFinishInfo);
    // The library downloads the checklists by itself and reports the end.
    m_standIn.inject(266, {R"({"auto_downloading_checklists":true})"});
    m_standIn.inject(286, {"{}"});
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, kSlowWaitMs));
    QVERIFY(HandOver(m_standIn));
    QCOMPARE(Texts(window->Ui()->Tree()->invisibleRootItem()),
             (QStringList{"Classroom Teacher", "Principal", "Substitute Teacher", "All Other Roles"}));
    // Opens a leaf that the announce filter had left out, which shows that the whole tree can be
    // used again. Its two rows are the reference for the checks after the reloads.
    window->onItemClicked(Find(window->Ui()->Tree(), {"Classroom Teacher", "Lockdown", "Secure"}));
    QCOMPARE(Rows(window).size(), 2);
    window->update();
    window->onEmgChecklistUpdateInfo();
    QCOMPARE(Rows(window).size(), 2);
    QVERIFY(window->Model()->currentItem);
}

// The library reports no failed download: one that never ends stops after
// a bounded wait, with the network message, and the tree answers again.
void TestChecklists::aDownloadThatNeverEndsStopsAfterAWait()
{
    Checklist *window = OpenLeaf({"Classroom Teacher", "Lockdown", "Hold", "Administration"});
    QVERIFY(window);
    UI_Sync *bar = window->Ui()->SyncBar();
    QVERIFY(bar->isVisible());
    // The request is accepted with true but no finish follows, so the waiting timer is what has to
    // end this download.
    m_standIn.scriptReplyAlone("DownloadChecklist", R"({"bool_result":true})");
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(20, 15));
    QVERIFY(!bar->IsIdle());
    QTreeWidgetItem *secure = Find(window->Ui()->Tree(), {"Classroom Teacher", "Lockdown", "Secure"});
    window->onItemClicked(secure);
    QVERIFY(Rows(window).isEmpty());
    // Checked before the wait is shortened, since a new interval would not bring a stopped timer
    // to life.
    QVERIFY(window->DownloadWaitTimer()->isActive());
    QCOMPARE(BoxesAfterTheDownloadWait(window),
             QStringList{"Notification: Network unavailable, please check your network settings."});
    // Afterwards the bar is idle, visible and shows its update text again, so the user can start
    // another attempt.
    QVERIFY(bar->IsIdle());
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->Text(), bar->updateText);
    window->onItemClicked(Find(window->Ui()->Tree(), {"Classroom Teacher", "Lockdown", "Secure"}));
    QCOMPARE(Rows(window).size(), 2);
}

// Supplies a main with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestChecklists)
#include "tst_checklists.moc"
