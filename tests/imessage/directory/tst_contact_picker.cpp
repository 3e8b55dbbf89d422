#include "bridge/tl_bllcontroller.h"
#include "tl_basic_tree_widget.h"
#include "tl_checkbox_widget.h"
#include "directory/tl_contact.h"
#include "directory/tl_contact_search_ui.h"
#include "directory/tl_internal_contact_members.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_demo_sign_in.h"
#include "tl_download_wait.h"
#include "tl_label.h"
#include "tl_modal_answerer.h"
#include "tl_online_state.h"
#include "tl_paths.h"
#include "tl_pinyin.h"
#include "tl_shown_notices.h"
#include "tl_shown_tool_tip.h"
#include "tl_slow_wait.h"
#include "ui_map_download_guide.h"
#include "directory/ui_sync.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

// The contacts member picker against the stand-in's demo directory, signed
// in as alex.moreno (short number 5001), and its search results.
namespace {

// Short numbers, which identify members in mode 1. These three share the Front Office, and Priya
// also has a row in Grade 4, which the counts below depend on.
constexpr quint64 kAlex = 5001;
constexpr quint64 kJamie = 5002;
constexpr quint64 kPriya = 5003;

// Looks at direct children only and compares the first column, so a member of a sub-department is
// reached by one call per level. Gives nullptr when nothing matches.
QTreeWidgetItem *Child(QTreeWidgetItem *parent, const QString &text)
{
    for (int index = 0; index < parent->childCount(); ++index) {
        if (parent->child(index)->text(0) == text)
            return parent->child(index);
    }
    return nullptr;
}

QTreeWidgetItem *Top(QTreeWidget *tree, const QString &text)
{
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        if (tree->topLevelItem(index)->text(0) == text)
            return tree->topLevelItem(index);
    }
    return nullptr;
}

// What a click on a row's box does: the box changes, then the tree reports the click.
void ClickBox(TLContact &picker, QTreeWidgetItem *row)
{
    // The box has to change before the click is reported: the picker takes a click with an
    // unchanged box as one on the name, which for a department only opens or closes it.
    row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    picker.onItemClicked(row);
}

// The flags checkable and checked keep their defaults; a test that needs others sets them on the
// result.
SupGroupMember Member(quint64 id, const QString &name, const QString &dept = QString())
{
    SupGroupMember member;
    member.id = id;
    member.name = name;
    member.deptName = dept;
    return member;
}

} // namespace

// Qt Test runs init and cleanup around each test function and around each data row, so the rows of
// one table do not share a session.
class TestContactPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void treeAsBuilt();
    void namesShowAsWrittenInToolTips_data();
    void namesShowAsWrittenInToolTips();
    void memberInTwoDepartments();
    void ownRowIsLocked();
    void preselectedCount();
    void excludeLockedFromCount_data();
    void excludeLockedFromCount();
    void departmentChecksAndUnchecks();
    void selectAllClearedLeavesNobody();
    void searchSwapsTheTree();
    void ownEntryInTheSearchList_data();
    void ownEntryInTheSearchList();
    void syncDownloadsAndRebuilds();
    void theGuideStaysAboveThePicker();
    void syncThatNeverEndsStopsAfterAWait();
    void syncOffline();
    void modesAndButtons();
    void searchPages_data();
    void searchPages();
    void searchRows();
    void highlight_data();
    void highlight();
    void cleanupTestCase();

private:
    // Fills the picker's tree and waits for it. Members to be preselected and
    // excludeLockedFromCount must be set before this call, since the tests expect the freshly
    // built rows and counts to reflect them.
    void Load(TLContact &picker);

    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    BLLController *m_controller = nullptr;
    // What the online check answers; a test sets it to false to play a lost network.
    bool m_online = true;
};

void TestContactPicker::initTestCase()
{
    QVERIFY(PrepareDemoHome(m_home, m_standIn));
    // The check reads the member on each call, so a test can go offline without installing another
    // one.
    SetOnlineCheck([this] { return m_online; });
    m_controller = BLLController::GetInstance();
}

void TestContactPicker::init()
{
    QVERIFY(StartDemoSession(m_standIn, m_controller));
    // A newer directory waits at the service, so the sync bar shows.
    m_standIn.control(QJsonObject{{"op", "directory_outdated"}});
    // syncOffline leaves this false, so it is set back before every test.
    m_online = true;
}

void TestContactPicker::cleanup()
{
    UIMapDownloadGuide::getUnInstance();
    // Carries out pending deleteLater calls now, so that no widget of this test lives on into the
    // next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestContactPicker::cleanupTestCase()
{
    BLLController::GetUnInstance();
}

void TestContactPicker::Load(TLContact &picker)
{
    picker.StartLoadInternalContacts();
    // Loading ends later than the call that starts it, so the first top-level row is the sign that
    // the tree is there. A failed QVERIFY leaves only this helper: the calling test is marked
    // failed but runs on.
    QVERIFY(QTest::qWaitFor([&] { return picker.MemberTree()->topLevelItemCount() > 0; }, kSlowWaitMs));
}

void TestContactPicker::treeAsBuilt()
{
    // Mode 1 lists members by short number; mode 0, further down, lists the same people by person
    // number.
    TLContact picker(nullptr, 1);
    Load(picker);
    QTreeWidget *tree = picker.MemberTree();
    QCOMPARE(tree->columnCount(), 6);
    QStringList departments;
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
        departments << tree->topLevelItem(index)->text(0);
    QCOMPARE(departments, (QStringList{"Administration", "Support Staff", "Teaching Staff"}));
    QTreeWidgetItem *admin = Top(tree, "Administration");
    QStringList children;
    for (int index = 0; index < admin->childCount(); ++index)
        children << admin->child(index)->text(0);
    // As in Contacts: sub-departments first, then the members placed directly in the department.
    QCOMPARE(children, (QStringList{"Front Office", "Leadership", "Unassigned", "Morgan Ellis"}));
    // An empty sub-department keeps its row.
    QCOMPARE(Child(admin, "Unassigned")->childCount(), 0);
    QTreeWidgetItem *morgan = Child(admin, "Morgan Ellis");
    // Column 3 holds the number the mode goes by: 5006 for Morgan here, 100006 in the mode 0
    // picker below.
    QCOMPARE(morgan->text(3), QString("5006"));
    // The user role of column 0 tells the two kinds of row apart: "member" for a person, "GID" for
    // a department.
    QCOMPARE(morgan->data(0, Qt::UserRole).toString(), QString("member"));
    QCOMPARE(admin->data(0, Qt::UserRole).toString(), QString("GID"));
    // A member whose short number is no number has no row in this mode.
    QTreeWidgetItem *grade5 = Child(Top(tree, "Teaching Staff"), "Grade 5");
    QCOMPARE(grade5->childCount(), 1);
    QVERIFY(picker.CountLabel()->text().isEmpty());
    // The picker is never shown in this test, so isVisible would be false in any case; isVisibleTo
    // asks whether the bar would appear along with its parent.
    QVERIFY(picker.SyncBar()->isVisibleTo(&picker));
    QCOMPARE(picker.SyncBar()->Text(), picker.SyncBar()->updateText);

    TLContact byPerson(nullptr, 0);
    Load(byPerson);
    QTreeWidgetItem *morganById = Child(Top(byPerson.MemberTree(), "Administration"), "Morgan Ellis");
    QCOMPARE(morganById->text(3), QString("100006"));
}

void TestContactPicker::namesShowAsWrittenInToolTips_data()
{
    QTest::addColumn<QString>("department");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // The three rows cover tags that would be rendered, entities that would be decoded and loose
    // special characters. "R&amp;D", for one, must not show as "R&D".
    QTest::newRow("markup") << QStringLiteral("<b>Office</b>") << QStringLiteral("<i>Lee</i>") << QStringLiteral("Chen");
    QTest::newRow("character entities") << QStringLiteral("R&amp;D") << QStringLiteral("Ana") << QStringLiteral("&lt;Ortiz&gt;");
    QTest::newRow("ampersand, angles and quotes")
        << QStringLiteral("Front & \"Back\" <Office>") << QStringLiteral("O'Neil <Sam>") << QStringLiteral("& Co");
}

// A department and a member named by the directory with markup characters:
// the tool tips of their rows show the names as written.
void TestContactPicker::namesShowAsWrittenInToolTips()
{
    QFETCH(QString, department);
    QFETCH(QString, first);
    QFETCH(QString, last);
    auto text = [](const QJsonObject &reply) { return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)); };
    // Both replies must be scripted before Load asks for them. They make a directory of one
    // department, d-100, that has no sub-departments and one member, so the two rows are found by
    // name alone.
    m_standIn.scriptReply("GetInternalContactorDept",
                          text({{"workspace", "harbour-valley"},
                                {"contact_dept_arr", QJsonArray{QJsonObject{{"id", "d-100"}, {"name", department}}}}}));
    const QJsonObject member{{"uid", "m-named"},   {"first_name", first}, {"last_name", last},
                             {"short_num", "5901"}, {"per_id", "109901"}, {"show_permission", true}};
    m_standIn.scriptReply("GetInternalContactorSubDept",
                          text({{"workspace", "harbour-valley"}, {"dept_id", "d-100"}, {"sub_dept", QJsonArray{}},
                                {"memebr_arr", QJsonArray{member}}}));
    TLContact picker(nullptr, 1);
    Load(picker);
    QTreeWidgetItem *row = Top(picker.MemberTree(), department);
    QVERIFY(row);
    // ShownToolTip is compared with the plain name, so the test fixes what the user reads and not
    // how the tool tip is escaped.
    QCOMPARE(ShownToolTip(row->toolTip(0)), department);
    // The row's name is the first and the last name with one blank between them, each taken as
    // written.
    const QString name = first + QLatin1Char(' ') + last;
    QTreeWidgetItem *memberRow = Child(row, name);
    QVERIFY(memberRow);
    QCOMPARE(ShownToolTip(memberRow->toolTip(0)), name);
}

void TestContactPicker::memberInTwoDepartments()
{
    TLContact picker(nullptr, 1);
    Load(picker);
    // Priya has one row in the Front Office under Administration and one in Grade 4 under Teaching
    // Staff.
    QCOMPARE(picker.RowsOf(kPriya).size(), 2);
    QTreeWidgetItem *first = picker.RowsOf(kPriya).first();
    ClickBox(picker, first);
    for (QTreeWidgetItem *row : picker.RowsOf(kPriya)) {
        QCOMPARE(row->checkState(0), Qt::Checked);
        // The recorded state is 1 for a chosen member and 2 for a locked one. It has to follow the
        // box, or the next click on this row would be misread.
        QCOMPARE(picker.RecordedState(row), 1);
        // Column 5 of a department row counts the chosen members below it. Both sub-departments
        // and both departments above them show 1 for Priya.
        QCOMPARE(row->parent()->text(5), QString("1"));
        QCOMPARE(row->parent()->parent()->text(5), QString("1"));
    }
    // The label counts people and not rows: two checked rows of one member make (1).
    QCOMPARE(picker.CountLabel()->text(), QString("(1)"));
    QVERIFY(picker.selectedMembers.contains(kPriya));
    QCOMPARE(picker.selectedMembers.value(kPriya).name, QString("Priya Nair"));

    // Clicked on the other row this time, so clearing must reach the first row just as choosing
    // reached the second.
    ClickBox(picker, picker.RowsOf(kPriya).last());
    for (QTreeWidgetItem *row : picker.RowsOf(kPriya)) {
        QCOMPARE(row->checkState(0), Qt::Unchecked);
        // A count of zero is shown as an empty text, not as "0"; the same holds for the label.
        QVERIFY(row->parent()->text(5).isEmpty());
    }
    QVERIFY(picker.CountLabel()->text().isEmpty());
    QVERIFY(picker.selectedMembers.isEmpty());
}

void TestContactPicker::ownRowIsLocked()
{
    TLContact picker(nullptr, 1);
    Load(picker);
    QTreeWidgetItem *own = picker.RowsOf(kAlex).first();
    QCOMPARE(picker.RecordedState(own), 2);
    // Without a check state the view draws no box at all, which is different from an unchecked
    // one.
    QVERIFY(!own->data(0, Qt::CheckStateRole).isValid());
    QCOMPARE(own->foreground(0).color(), QColor("gray"));
    // Clicking the locked row must neither change its state nor choose the user.
    picker.onItemClicked(own);
    QCOMPARE(picker.RecordedState(own), 2);
    QVERIFY(picker.CheckedMembers().isEmpty());
}

void TestContactPicker::preselectedCount()
{
    TLContact picker(nullptr, 1);
    // Inserted before Load, because the test is about rows and counts as they are built from an
    // existing choice.
    picker.selectedMembers.insert(kAlex, Member(kAlex, "Alex Moreno"));
    picker.selectedMembers.insert(kJamie, Member(kJamie, "Jamie Chen"));
    picker.selectedMembers.insert(kPriya, Member(kPriya, "Priya Nair"));
    Load(picker);
    QTreeWidgetItem *frontOffice = Child(Top(picker.MemberTree(), "Administration"), "Front Office");
    // The preselected user counts, so the sub-department is complete.
    QCOMPARE(frontOffice->text(5), QString("3"));
    QCOMPARE(frontOffice->checkState(0), Qt::Checked);
    QCOMPARE(picker.CountLabel()->text(), QString("(3)"));
    QCOMPARE(picker.RowsOf(kJamie).first()->checkState(0), Qt::Checked);
    // The own row stays locked although it is preselected and counted.
    QCOMPARE(picker.RecordedState(picker.RowsOf(kAlex).first()), 2);
}

void TestContactPicker::excludeLockedFromCount_data()
{
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<Qt::CheckState>("frontOffice");
    // The Front Office has three members, one of them the locked own entry. With Jamie and Priya
    // chosen, 2 of 3 leaves its box unchecked; with the locked entry left out, 2 of 2 completes
    // it.
    QTest::newRow("own entry counted") << false << Qt::Unchecked;
    QTest::newRow("own entry left out") << true << Qt::Checked;
}

void TestContactPicker::excludeLockedFromCount()
{
    QFETCH(bool, exclude);
    QFETCH(Qt::CheckState, frontOffice);
    TLContact picker(nullptr, 1);
    picker.excludeLockedFromCount = exclude;
    Load(picker);
    QTreeWidgetItem *office = Child(Top(picker.MemberTree(), "Administration"), "Front Office");
    ClickBox(picker, Child(office, "Jamie Chen"));
    ClickBox(picker, Child(office, "Priya Nair"));
    QCOMPARE(office->checkState(0), frontOffice);
    // The option decides only when a department is complete. The counts are 2 in both rows of the
    // table.
    QCOMPARE(office->text(5), QString("2"));
    QCOMPARE(picker.CountLabel()->text(), QString("(2)"));
}

void TestContactPicker::departmentChecksAndUnchecks()
{
    TLContact picker(nullptr, 1);
    Load(picker);
    QTreeWidgetItem *teaching = Top(picker.MemberTree(), "Teaching Staff");
    ClickBox(picker, teaching);
    // Grade 4 (Priya, Sam, Taylor) and Grade 5 (Jordan).
    QCOMPARE(teaching->text(5), QString("4"));
    QCOMPARE(Child(teaching, "Grade 4")->text(5), QString("3"));
    QCOMPARE(picker.CountLabel()->text(), QString("(4)"));
    // Priya's other row follows.
    for (QTreeWidgetItem *row : picker.RowsOf(kPriya))
        QCOMPARE(row->checkState(0), Qt::Checked);
    // Only Priya of the four also belongs to the Front Office, so its count rises to 1.
    QCOMPARE(Child(Top(picker.MemberTree(), "Administration"), "Front Office")->text(5), QString("1"));

    // A department with nothing new to select changes no count.
    ClickBox(picker, teaching);
    // The first of the two clicks clears the box and the second sets it again, so the count has to
    // come back to 4 and not add up to 8.
    ClickBox(picker, teaching);
    QCOMPARE(teaching->text(5), QString("4"));

    // Unchecking one member of a complete department unchecks it and lowers the count.
    ClickBox(picker, Child(Child(teaching, "Grade 5"), "Jordan Blake"));
    // Grade 5 has Jordan alone, so Teaching Staff drops from 4 to 3 and its box clears, although
    // Grade 4 is still complete.
    QCOMPARE(teaching->checkState(0), Qt::Unchecked);
    QCOMPARE(teaching->text(5), QString("3"));
    QVERIFY(!picker.SelectAllBox()->isChecked());
    QCOMPARE(picker.CountLabel()->text(), QString("(3)"));

    // Clicking a department's name (its box unchanged) only opens or closes it.
    QTreeWidgetItem *admin = Top(picker.MemberTree(), "Administration");
    // Remembered instead of assumed, since the click is expected to turn over whatever state the
    // row is in.
    const bool expanded = admin->isExpanded();
    picker.onItemClicked(admin);
    QCOMPARE(admin->isExpanded(), !expanded);
    QCOMPARE(picker.CountLabel()->text(), QString("(3)"));
}

void TestContactPicker::selectAllClearedLeavesNobody()
{
    TLContact picker(nullptr, 1);
    // Number 9999 is not in the directory: it stays in selectedMembers without a row, so the label
    // shows (1) for Jamie only.
    picker.selectedMembers.insert(9999, Member(9999, "Outside Member"));
    picker.selectedMembers.insert(kJamie, Member(kJamie, "Jamie Chen"));
    Load(picker);
    QCOMPARE(picker.CountLabel()->text(), QString("(1)"));
    picker.SelectAllBox()->setChecked(true);
    // The box is set first and its slot called after it, the order of a real click.
    picker.onSelectCheckbox(true);
    // Every member built into the tree, the user's own entry included.
    QCOMPARE(picker.CheckedMembers().size(), 13);
    // The 13 members in the tree plus 9999, who was chosen by the caller and has no row.
    QCOMPARE(picker.selectedMembers.size(), 14);
    QCOMPARE(Top(picker.MemberTree(), "Teaching Staff")->text(5), QString("4"));

    picker.SelectAllBox()->setChecked(false);
    picker.onSelectCheckbox(false);
    // Nobody stays chosen, the member the directory does not list included.
    QVERIFY(picker.selectedMembers.isEmpty());
    // The locked own entry remains among the checked rows after selecting all, so the label and
    // both departments above it still show 1, while selectedMembers is empty.
    QCOMPARE(picker.CheckedMembers().keys(), QList<quint64>{kAlex});
    QCOMPARE(picker.CountLabel()->text(), QString("(1)"));
    QTreeWidgetItem *office = picker.RowsOf(kAlex).first()->parent();
    QCOMPARE(office->text(5), QString("1"));
    QCOMPARE(office->parent()->text(5), QString("1"));
    QCOMPARE(Top(picker.MemberTree(), "Teaching Staff")->text(5), QString());
}

void TestContactPicker::searchSwapsTheTree()
{
    TLContact picker(nullptr, 1);
    // The picker must be shown here, because isVisible is false for children of a hidden window.
    picker.show();
    Load(picker);
    ClickBox(picker, picker.RowsOf(kJamie).first());
    picker.onSearchingInfo("a");
    QVERIFY(picker.SearchList()->isVisible());
    QVERIFY(!picker.TreePane()->isVisible());
    TLContactSearchItem *jamie = picker.SearchList()->ItemOf(kJamie);
    QVERIFY(jamie);
    // Jamie was chosen in the tree before the search, and the result row has to take over that
    // state.
    QVERIFY(jamie->CheckBox()->CheckBox()->isChecked());
    // One row for a member of two departments, with the department read last.
    picker.onSearchingInfo("priya");
    QCOMPARE(picker.SearchList()->ShownCount(), 1);
    TLContactSearchItem *priya = picker.SearchList()->ItemOf(kPriya);
    QCOMPARE(priya->DeptLabel()->text(), QString("Teaching Staff"));
    // The way back: a choice made in the search list reaches both tree rows, and Jamie and Priya
    // together make (2).
    priya->CheckBox()->CheckBox()->click();
    for (QTreeWidgetItem *row : picker.RowsOf(kPriya))
        QCOMPARE(row->checkState(0), Qt::Checked);
    QCOMPARE(picker.CountLabel()->text(), QString("(2)"));

    picker.onSearchingInfo(QString());
    QVERIFY(!picker.SearchList()->isVisible());
    QVERIFY(picker.TreePane()->isVisible());
    // An empty search text brings back the tree and drops the result rows, so none is left with an
    // outdated state.
    QCOMPARE(picker.SearchList()->ShownCount(), 0);
}

void TestContactPicker::ownEntryInTheSearchList_data()
{
    QTest::addColumn<bool>("preselected");
    QTest::addColumn<Qt::CheckState>("first");
    // The first click turns over the state the entry began with: not chosen becomes checked,
    // preselected becomes unchecked.
    QTest::newRow("not chosen before") << false << Qt::Checked;
    QTest::newRow("preselected by the caller") << true << Qt::Unchecked;
}

void TestContactPicker::ownEntryInTheSearchList()
{
    QFETCH(bool, preselected);
    QFETCH(Qt::CheckState, first);
    const Qt::CheckState second = first == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    TLContact picker(nullptr, 1);
    if (preselected)
        picker.selectedMembers.insert(kAlex, Member(kAlex, "Alex Moreno"));
    Load(picker);
    // Label and choice are recorded before the clicks, so the loop can show that neither moves.
    const QString countShown = picker.CountLabel()->text();
    const SupGroupMemberMap chosen = picker.selectedMembers;
    picker.onSearchingInfo("alex");
    TLContactSearchItem *own = picker.SearchList()->ItemOf(kAlex);
    QVERIFY(own);
    // The own entry has no box in the list either, so the test clicks its name.
    QVERIFY(!own->CheckBox()->isVisibleTo(own));
    QSignalSpy checked(picker.SearchList(), &TLContactSearchUI::SigIsMemberChecked);
    // Each click gives the own tree rows a visible box in the new state; they
    // stay locked, and no choice or count changes.
    for (const Qt::CheckState state : {first, second}) {
        own->onMemberNameClicked();
        QCOMPARE(checked.last().at(1).toBool(), state == Qt::Checked);
        for (QTreeWidgetItem *row : picker.RowsOf(kAlex)) {
            // Before the clicks the own rows had no check state to read; comparing the raw role
            // value also catches one that is still missing.
            QCOMPARE(row->data(0, Qt::CheckStateRole).toInt(), int(state));
            QCOMPARE(picker.RecordedState(row), 2);
        }
        // Preselected, the own entry counts as checked whatever its box now shows; otherwise it
        // never does.
        QCOMPARE(picker.CheckedMembers().size(), preselected ? 1 : 0);
        QCOMPARE(picker.selectedMembers.keys(), chosen.keys());
        QCOMPARE(picker.CountLabel()->text(), countShown);
    }
}

void TestContactPicker::syncDownloadsAndRebuilds()
{
    TLContact picker(nullptr, 1);
    picker.show();
    Load(picker);
    // Kept only to be compared with the new first item. The rebuild replaces the rows, so it must
    // not be dereferenced after the download.
    QTreeWidgetItem *before = picker.MemberTree()->topLevelItem(0);
    // The download's whole course: the new directory read, then the members
    // walked, so nothing of it is left to end what follows.
    QSignalSpy walked(TLInternalContactMembers::GetInstance(), &TLInternalContactMembers::FinishInitContact);
    picker.SyncBar()->clicked();
    QVERIFY(UIMapDownloadGuide::getInstance());
    QVERIFY(!picker.SyncBar()->IsIdle());
    QVERIFY(QTest::qWaitFor([&] { return !walked.isEmpty(); }, kSlowWaitMs));
    QVERIFY(picker.SyncBar()->IsIdle());
    QVERIFY(!picker.SyncBar()->isVisible());
    QVERIFY(picker.MemberTree()->topLevelItem(0) != before);
    QCOMPARE(picker.MemberTree()->topLevelItemCount(), 3);

    // A download the library refuses puts the bar back at rest; a refused
    // download sends no progress, so nothing of it can end the next one.
    m_standIn.scriptReplyAlone("DownloadInternalContactor", R"({"bool_result":false})");
    // The finished download has hidden the bar, so it is shown again for the next attempt.
    picker.SyncBar()->show();
    picker.SyncBar()->clicked();
    QVERIFY(picker.SyncBar()->IsIdle());
    QCOMPARE(picker.SyncBar()->Text(), picker.SyncBar()->updateText);

    // While the library downloads by itself the bar shows it.
    m_standIn.inject(266, {R"({"auto_downloading_internal_contact":true})"});
    // The message is injected without any click, so the bar has to leave its rest on the library's
    // word alone.
    QVERIFY(QTest::qWaitFor([&] { return !picker.SyncBar()->IsIdle(); }, kSlowWaitMs));
}

// The guide a synchronisation brings up belongs to the window the user
// synchronised from: the window system keeps it above that window.
void TestContactPicker::theGuideStaysAboveThePicker()
{
    TLContactframe frame(nullptr, 0);
    frame.show();
    // The window must be on screen and active before the click, since the guide is expected to
    // attach itself to the window the user is working in.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &frame);
    Load(*frame.contact);
    frame.contact->SyncBar()->clicked();
    UIMapDownloadGuide *guide = nullptr;
    // The guide is looked up among the visible top-level windows, which also proves that it came
    // up as a window of its own.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *shown = qobject_cast<UIMapDownloadGuide *>(window); shown && shown->isVisible())
            guide = shown;
    QVERIFY(guide);
    QCOMPARE(guide->windowType(), Qt::Dialog);
    // The transient parent is a property of the native windows, so both widgets need their window
    // handles, which they have once shown.
    QCOMPARE(guide->windowHandle()->transientParent(), frame.windowHandle());
    // Lets the download end while the frame still exists, so it does not run on into the next
    // test.
    QVERIFY(QTest::qWaitFor([&] { return frame.contact->SyncBar()->IsIdle(); }, kSlowWaitMs));
}

// The library reports no failed directory download: one that never ends
// stops after a bounded wait, with the network message, and the bar rests.
void TestContactPicker::syncThatNeverEndsStopsAfterAWait()
{
    TLContact picker(nullptr, 1);
    picker.show();
    Load(picker);
    // The library accepts the download and then sends no progress, so only the wait can end it.
    m_standIn.scriptReplyAlone("DownloadInternalContactor", R"({"bool_result":true})");
    picker.SyncBar()->clicked();
    QVERIFY(!picker.SyncBar()->IsIdle());
    TLDownloadWait *wait = TLInternalContactMembers::GetInstance()->DownloadWaitTimer();
    QVERIFY(wait->isActive());
    // Cuts the running wait to 10 ms, so the test need not sit through the real one.
    wait->setInterval(10);
    QTRY_VERIFY(picker.SyncBar()->IsIdle());
    QCOMPARE(TakeShownNotices(), QStringList{"Notification: Network unavailable, please check your network settings."});
    // Unlike after a finished download, the bar stays in sight, so the user can try again.
    QVERIFY(picker.SyncBar()->isVisible());
    QCOMPARE(picker.SyncBar()->Text(), picker.SyncBar()->updateText);
}

void TestContactPicker::syncOffline()
{
    TLContact picker(nullptr, 1);
    Load(picker);
    m_online = false;
    // Has to exist before the slot is called: it answers the modal box the slot opens and keeps
    // its text in seen.
    ModalAnswerer answerer;
    const int before = m_standIn.requests().size();
    picker.onDownXmlD();
    QCOMPARE(answerer.seen, QStringList{"Notification: Network unavailable, please check your network settings."});
    QVERIFY(picker.SyncBar()->IsIdle());
    bool asked = false;
    const QJsonArray requests = m_standIn.requests();
    for (int index = before; index < requests.size(); ++index)
        asked = asked || requests.at(index).toObject().value("export").toString() == "DownloadInternalContactor";
    QVERIFY(!asked);
}

void TestContactPicker::modesAndButtons()
{
    for (int mode : {0, 1, 2}) {
        TLContact picker(nullptr, mode);
        auto *ok = picker.findChild<QPushButton *>("contact_picker_ok");
        // Modes 0 and 1 have an OK button that submits once per click; mode 2 has none.
        QCOMPARE(ok != nullptr, mode != 2);
        if (ok) {
            QSignalSpy submit(&picker, &TLContact::SigSubmit);
            ok->click();
            QCOMPARE(submit.count(), 1);
        }
    }
    TLContact unknown(nullptr, 7);
    Load(unknown);
    // In a mode the picker does not know, the departments are built without members:
    // Administration keeps its three sub-departments but not Morgan's row, and the user's own row
    // is missing too.
    QCOMPARE(Top(unknown.MemberTree(), "Administration")->childCount(), 3);
    QCOMPARE(unknown.RowsOf(kAlex).size(), 0);

    TLContactframe frame(nullptr, 1);
    // Window modal: the frame blocks the window it belongs to and not the whole program.
    QCOMPARE(frame.windowModality(), Qt::WindowModal);
    QVERIFY(frame.contact);
    QVERIFY(frame.windowFlags() & Qt::Window);
}

void TestContactPicker::searchPages_data()
{
    QTest::addColumn<int>("matches");
    QTest::addColumn<QList<int>>("pages");
    // A page is 20 rows: 45 matches show 20, 40 and then 45. The repeated last number is a further
    // scroll that must add nothing.
    QTest::newRow("45 matches") << 45 << QList<int>{20, 40, 45, 45};
    QTest::newRow("19 matches") << 19 << QList<int>{19, 19};
    QTest::newRow("none") << 0 << QList<int>{0, 0};
}

void TestContactPicker::searchPages()
{
    QFETCH(int, matches);
    QFETCH(QList<int>, pages);
    TLContactSearchUI list(nullptr, 0);
    QList<SupGroupMember> members;
    for (int index = 0; index < matches; ++index)
        members << Member(7000 + index, QString("Member %1").arg(index, 2, 10, QChar('0')));
    list.ShowSearchResult("member", members);
    // The first page is there without scrolling.
    QCOMPARE(list.ShownCount(), pages.first());
    QCOMPARE(list.NoResultLabel()->isVisibleTo(&list), matches == 0);
    for (int page = 1; page < pages.size(); ++page) {
        // Stands for the scroll bar's signal; each call may add one page at most.
        list.onVerticalValueChanged(0);
        QCOMPARE(list.ShownCount(), pages.at(page));
    }
}

void TestContactPicker::searchRows()
{
    TLContactSearchUI list(nullptr, 0);
    SupGroupMember own = Member(kAlex, "alex Moreno", "Administration");
    own.checkable = false;
    own.checked = false;
    SupGroupMember twice = Member(5100, "Bea Lang");
    twice.checked = true;
    // Five entries are passed, and Bea stands among them twice under number 5100. One row for each
    // number makes four.
    list.ShowSearchResult("a", {Member(5200, "Zed Ali", "Support"), twice, own, twice, Member(5300, "Ana Alba", "Ops")});
    QCOMPARE(list.ShownCount(), 4);
    QStringList order;
    for (TLContactSearchItem *row : list.ShownItems())
        order << row->Member().name;
    // By the pinyin of the lower-cased names, so case does not change the order.
    QCOMPARE(order, (QStringList{"alex Moreno", "Ana Alba", "Bea Lang", "Zed Ali"}));
    TLContactSearchItem *bea = list.ItemOf(5100);
    QVERIFY(bea->CheckBox()->CheckBox()->isChecked());
    // A member without a department hides that label.
    QVERIFY(!bea->DeptLabel()->isVisibleTo(bea));
    QCOMPARE(bea->NameLabel()->maximumHeight(), 45);
    QVERIFY(!list.ItemOf(kAlex)->CheckBox()->isVisibleTo(list.ItemOf(kAlex)));

    QSignalSpy checked(&list, &TLContactSearchUI::SigIsMemberChecked);
    bea->onMemberNameClicked();
    // The signal carries the number and the new state: Bea began checked, so clicking her name
    // reports false, while Zed began unchecked and reports true.
    QCOMPARE(checked.takeFirst(), (QList<QVariant>{quint64(5100), false}));
    list.ItemOf(5200)->CheckBox()->CheckBox()->click();
    QCOMPARE(checked.takeFirst(), (QList<QVariant>{quint64(5200), true}));

    // With an empty search text nothing is listed, even though a member is passed. As nothing was
    // searched for, the message for no results stays away too.
    list.ShowSearchResult(QString(), {Member(1, "A")});
    QCOMPARE(list.ShownCount(), 0);
    QVERIFY(!list.NoResultLabel()->isVisibleTo(&list));
}

void TestContactPicker::highlight_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("matched");
    const QString open = "<font color=#0599E9>";
    const QString close = "</font>";
    QTest::newRow("matches from the left without overlap")
        << "Anna Banana" << "an" << open + "An" + close + "na B" + open + "an" + close + open + "an" + close + "a" << true;
    QTest::newRow("markup outside and inside the marks")
        << "<b>Bo</b>" << "b" << "&lt;" + open + "b" + close + "&gt;" + open + "B" + close + "o&lt;/" + open + "b"
                                     + close + "&gt;"
        << true;
    // The match is the one character of the name; searching the escaped text could put the mark
    // inside "&amp;".
    QTest::newRow("ampersand") << "Tom & Jerry" << "&" << "Tom " + open + "&amp;" + close + " Jerry" << true;
    // Without a match the result is false, but the text is still escaped, so it can be shown as
    // rich text either way.
    QTest::newRow("search longer than the name") << "a<b" << "abcd" << "a&lt;b" << false;
    QTest::newRow("no match") << "Lee" << "x" << "Lee" << false;
    // An empty search matches nothing, rather than matching at every position.
    QTest::newRow("empty search") << "Lee" << "" << "Lee" << false;
}

void TestContactPicker::highlight()
{
    QFETCH(QString, name);
    QFETCH(QString, search);
    QFETCH(QString, expected);
    QFETCH(bool, matched);
    QString out;
    QCOMPARE(TLContactSearchItem::getHighlightStr(name, search, &out), matched);
    QCOMPARE(out, expected);
}

QTEST_MAIN(TestContactPicker)
#include "tst_contact_picker.moc"
