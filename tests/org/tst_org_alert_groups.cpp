#include "alert/org_alert.h"
#include "alert/org_alert_group_edit.h"
#include "alert/tl_alert_group_member_file.h"
#include "alert/tl_org_alert_info.h"
#include "alert/ui_alert.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "tl_busy_film.h"
#include "directory/tl_contact.h"
#include "tl_corvane_stand_in.h"
#include "tl_data_loading.h"
#include "tl_demo_session.h"
#include "tl_download_wait.h"
#include "tl_label.h"
#include "tl_library_cache_copy.h"
#include "tl_message_box_modal.h"
#include "tl_org_alert_test_support.h"
#include "tl_online_state.h"
#include "tl_signed_in_identity.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
#include "tl_irregular_files.h"
#include "tl_text_highly_adaptive.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The alert groups: the member file, the "Alert Group" tab and the editor,
// through the real bridge against the stand-in's demo groups.
namespace {

// Larger than 2147483647, so an id squeezed into a signed 32-bit integer would come out as
// -1294967295 and the request checks would fail.
constexpr qint64 kCrisisTeam = 3000000001;
constexpr qint64 kSlowGroup = 7104;

// An empty name gives the fixture folder itself, which the reader tests pass as the folder the
// member file must lie in.
QString Fixture(const QString &name)
{
    return QStringLiteral(TL_FIXTURES_DIR "/org_alert_groups/") + name;
}

// The tree shows names behind two blanks, so the plain name is compared with the blanks added.
// Null means no such row, which deleteGroup uses as proof that the group has gone.
QTreeWidgetItem *GroupRow(QTreeWidget *tree, const QString &name)
{
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
        if (tree->topLevelItem(index)->text(0) == QStringLiteral("  ") + name)
            return tree->topLevelItem(index);
    return nullptr;
}

// One text per table row: "* " if column 0 holds a widget, two blanks if not, then the text of
// column 1, which already carries the row number, as in "* 1. Alex Moreno". Column 1 must have an
// item in each row.
QStringList MemberRows(QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << (table->cellWidget(row, 0) ? QStringLiteral("* ") : QStringLiteral("  ")) + table->item(row, 1)->text();
    return rows;
}

// Numbers run up from 9000 in the order of the names. Names go in unescaped, so they must hold no
// XML special characters. The last name is empty, which leaves a trailing blank in the display
// name: "a" is shown as "a ".
QString MemberFile(const QStringList &names)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<users>\n");
    for (int index = 0; index < names.size(); ++index)
        xml += QStringLiteral("<user firstname=\"%1\" lastname=\"\" shortnum=\"%2\"/>\n").arg(names.at(index)).arg(9000 + index);
    return xml + QStringLiteral("</users>\n");
}


} // namespace

class TestOrgAlertGroups : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase and cleanupTestCase run once around the
    // whole suite, init and cleanup around each data row, and a slot ending in _data fills the
    // rows of the test it is named after. A renamed test without its renamed _data slot loses its
    // rows.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void readsMemberFiles_data();
    void readsMemberFiles();
    void readsOnlyRegularFilesInTheCache_data();
    void readsOnlyRegularFilesInTheCache();
    void memberRows_data();
    void memberRows();
    void largeGroupsSortUntrimmed_data();
    void largeGroupsSortUntrimmed();
    void listAndSlowGroup();
    void createGroup();
    void editorLimits_data();
    void editorLimits();
    void createResults_data();
    void createResults();
    void aCreateAnsweredAfterItsTimeOut_data();
    void aCreateAnsweredAfterItsTimeOut();
    void editGroup();
    void editWithoutMemberFile();
    void theNameOfAnEditedGroupTakesNoKeys();
    void editorSaysWhenTheMembersAreMissing_data();
    void editorSaysWhenTheMembersAreMissing();
    void deleteGroup();
    void deleteAfterRebuild();
    void aPlantedLinkIsReplacedNotFollowed();
    void anUnwritableMemberFileShowsReload();
    void aMemberDownloadNeverReportedShowsReload();

private:
    // Leaves the window in m_window and the group list filled, so tests may look up rows directly
    // after it.
    void openGroupTab();
    // The editor of the group, opened as the tab's Edit button opens it.
    OrgAlertGroupEdit *openEditorOf(const QString &groupName);
    // Where the library writes the group's member file.
    QString memberFilePath(qint64 groupId);

    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    // Fetched in initTestCase and released through the class in cleanupTestCase, not deleted here.
    BLLController *m_controller = nullptr;
    // Borrowed from OrgAlert's shared instance. It is null in tests that open only the editor,
    // such as editorLimits, and cleanup resets it so that no test sees the window of the one
    // before.
    OrgAlert *m_window = nullptr;
};

void TestOrgAlertGroups::initTestCase()
{
    // A failure here returns before the controller is fetched for the first time.
    QVERIFY(PrepareDemoHome(m_home, m_standIn));
    m_controller = BLLController::GetInstance();
    SilenceOrgAlertOutputs();
}

// Tests change the demo groups and count on finding them whole again: editGroup drops 5005 from
// Crisis Response Team and deleteGroup deletes the group, yet later tests expect it with its four
// members.
void TestOrgAlertGroups::init()
{
    QVERIFY(StartAlexSession(m_standIn, m_controller));
}

// The editor goes before the window, because createResults hands the window to the editor when it
// fetches it. Whatever is left here would show up in the next test, as editor, window and box
// record are shared.
void TestOrgAlertGroups::cleanup()
{
    OrgAlertGroupEdit::GetUnInstance();
    // GetInstance would make a window just to close it, as openGroupTab relies on it to make one.
    if (OrgAlert::HasInstance())
        OrgAlert::GetInstance()->close();
    m_window = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<UI_MessageBoxModal *>(window))
            window->deleteLater();
    // Empties the record of shown texts, since tests compare the whole list and a leftover box
    // would fail the next one.
    TakeShownBoxes();
    // deleteLater only posts an event. Sending the deferred deletes now destroys the boxes before
    // the next test looks for an open confirmation.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestOrgAlertGroups::cleanupTestCase()
{
    BLLController::GetUnInstance();
}

// The signal is emitted by hand with the id of the group tab, so the window's handler runs without
// a real mouse click. The window is really shown, which the isVisible checks on its buttons need.
void TestOrgAlertGroups::openGroupTab()
{
    m_window = OrgAlert::GetInstance();
    m_window->showNormal();
    emit m_window->Ui()->tabGroup->idClicked(1);
}


// Selecting the row must come first, since the Edit button works on the selected group.
// GetInstance gives the shared editor whatever state it is in, so a test still has to check what
// was opened, as editGroup does by the title.
OrgAlertGroupEdit *TestOrgAlertGroups::openEditorOf(const QString &groupName)
{
    openGroupTab();
    m_window->onAlertGroupTreeItemClicked(GroupRow(m_window->Ui()->alertGroupTree, groupName), 0);
    m_window->Ui()->editGroupBtn->click();
    return OrgAlertGroupEdit::GetInstance();
}

// Asking for the file needs the whole group record, so the list is fetched and searched for the
// id; an unknown id gives an empty path. The ask also has an effect: the file is there afterwards,
// which aPlantedLinkIsReplacedNotFollowed needs to be able to remove it.
QString TestOrgAlertGroups::memberFilePath(qint64 groupId)
{
    BllGetAlertGroupListStructOut list;
    m_controller->BllGetAlertGroupList(&list);
    for (const AlertGroupInfo &group : qAsConst(list.alert_group_arr))
        if (group.group_id == groupId)
            return AskAlertGroupMemberFile(group).file_path;
    return QString();
}

// An empty failure text means the read succeeds. Members are written as "display name=number": a
// missing or odd number reads as 0, and a user without names keeps the blank between first and
// last name, hence " =5010".
void TestOrgAlertGroups::readsMemberFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("members");
    QTest::newRow("users at any depth") << "nested.xml" << QString()
                                        << QStringList{"Priya Nair=5003", QString::fromUtf8("芳 王=5005"), "Alex Moreno=5001"};
    QTest::newRow("missing and odd numbers, no names")
        << "odd_members.xml" << QString()
        << QStringList{"Sam Ortiz=0", "Lee Grant=0", " =5010", "Casey Ford=5008", "Casey Ford=5001"};
    QTest::newRow("no users") << "empty.xml" << QString() << QStringList();
    QTest::newRow("not XML") << "not_xml.xml" << "file cannot open DomDocument." << QStringList();
    QTest::newRow("no file") << "absent.xml" << "file not exist." << QStringList();
}

void TestOrgAlertGroups::readsMemberFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, failure);
    QFETCH(QStringList, members);
    // The second argument is the folder the file has to lie in; here it is the fixture folder, so
    // that only the content decides.
    const AlertGroupMemberFile read = ReadAlertGroupMemberFile(Fixture(file), Fixture(QString()));
    // Success and failure text must agree: ok exactly when there is no text.
    QCOMPARE(read.ok, failure.isEmpty());
    QCOMPARE(read.failure, failure);
    QStringList seen;
    for (const AlertGroupFileMember &member : read.members)
        seen << member.displayName + "=" + QString::number(member.shortnum);
    QCOMPARE(seen, members);
    // Reading must neither remove the file nor create the absent one.
    QCOMPARE(QFile::exists(Fixture(file)), file != "absent.xml");
}

void TestOrgAlertGroups::readsOnlyRegularFilesInTheCache_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("failure");
    QTest::newRow("a device, read without end") << "device" << "file cannot open.";
    QTest::newRow("a FIFO, opened for ever") << "fifo" << "file cannot open.";
    QTest::newRow("outside the cache") << "outside" << "file cannot open.";
    QTest::newRow("30,000 deep, past the parser's stack") << "deep" << "file cannot open DomDocument.";
}

// Each kind must be refused with its text and no members. A reader that opened the FIFO or read
// the device to its end would not fail a check but hang the test.
void TestOrgAlertGroups::readsOnlyRegularFilesInTheCache()
{
    QFETCH(QString, kind);
    QFETCH(QString, failure);
    QTemporaryDir cache;
    const QString path = cache.filePath("members.xml");
    if (kind == "device" || kind == "fifo")
        QVERIFY(PlaceSpecialFile(kind, path));
    if (kind == "outside" || kind == "deep") {
        // The file object lives only in this block, so its destructor has flushed and closed the
        // file before the read below.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Both contents are well-formed. The deep one closes all of its 30,000 elements, so only
        // the depth can be the reason for the refusal, and the other holds a proper user, so only
        // its place can be.
        file.write(kind == "deep" ? QByteArray("<a>").repeated(30000) + QByteArray("</a>").repeated(30000)
                                  : QByteArray("<users><user firstname=\"A\" lastname=\"B\"/></users>"));
    }
    // For "outside" the fixture folder is named as the cache, which puts the temporary file beyond
    // it; the other kinds get the folder they really lie in.
    const AlertGroupMemberFile read = ReadAlertGroupMemberFile(path, kind == "outside" ? Fixture(QString()) : cache.path());
    QVERIFY(!read.ok);
    QCOMPARE(read.failure, failure);
    QVERIFY(read.members.isEmpty());
}

// In the first row the file gives Casey Ford twice, as 5008 and then 5001. Both rows take the
// later number 5001, which is the maker of the group, so both carry the mark. A valid file without
// users keeps the Edit and Delete buttons; a file that cannot be read hides them.
void TestOrgAlertGroups::memberRows_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("buttons");
    // Crisis Response Team is made by 5001, Bus Drivers 7102 by 5002.
    QTest::newRow("equal names share the later number")
        << "Crisis Response Team" << "odd_members.xml"
        << QStringList{"  1.  ", "* 2. Casey Ford", "* 3. Casey Ford", "  4. Lee Grant", "  5. Sam Ortiz"} << true;
    QTest::newRow("no users") << "Crisis Response Team" << "empty.xml" << QStringList() << true;
    QTest::newRow("not XML") << "Crisis Response Team" << "not_xml.xml" << QStringList() << false;
    QTest::newRow("no file") << "Crisis Response Team" << "absent.xml" << QStringList() << false;
}

void TestOrgAlertGroups::memberRows()
{
    QFETCH(QString, group);
    QFETCH(QString, file);
    QFETCH(QStringList, rows);
    QFETCH(bool, buttons);
    openGroupTab();
    UI_Alert *ui = m_window->Ui();
    m_window->onAlertGroupTreeItemClicked(GroupRow(ui->alertGroupTree, group), 0);
    // The group's own members have come and are in the table before the file replaces them.
    QVERIFY(SettleStandIn(m_standIn));
    QTRY_VERIFY(!m_window->MemberTimer()->isActive());
    // The reader refuses files outside the library's cache, so the fixture is passed as a copy in
    // there.
    m_window->loadAlertGroupMemberList(CopyIntoLibraryCache(Fixture(file)));
    // Rows are added by the timer, so the table is compared only after it has stopped.
    QTRY_VERIFY(!m_window->MemberTimer()->isActive());
    QCOMPARE(MemberRows(ui->memberTable), rows);
    QCOMPARE(ui->editGroupBtn->isVisible(), buttons);
    QCOMPARE(ui->deleteGroupBtn->isVisible(), buttons);
}

// The names are " b" and "a". Trimmed, "a" sorts before "b"; untrimmed, the leading blank sorts
// before any letter, so " b" comes first. The limit lies between 400 and 401 members, and the
// shown text keeps its blanks in both cases.
void TestOrgAlertGroups::largeGroupsSortUntrimmed_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("firstRows");
    QTest::newRow("400: trimmed") << 400 << QStringList{"  1. a ", "  2.  b "};
    QTest::newRow("401: untrimmed") << 401 << QStringList{"  1.  b ", "  2. a "};
}

void TestOrgAlertGroups::largeGroupsSortUntrimmed()
{
    QFETCH(int, size);
    QFETCH(QStringList, firstRows);
    QStringList names{" b", "a"};
    // Fills up with z002, z003 and so on. The z keeps them behind the two names under test, so the
    // first two rows show the sort order whatever the size.
    while (names.size() < size)
        names << QStringLiteral("z%1").arg(names.size(), 3, 10, QChar('0'));
    QTemporaryDir folder;
    const QString path = folder.filePath("members.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(MemberFile(names).toUtf8());
    // Closing flushes the text to disk before the file is copied.
    file.close();
    openGroupTab();
    m_window->loadAlertGroupMemberList(CopyIntoLibraryCache(path));
    // One row per 2 ms tick until the table is complete.
    QVERIFY(m_window->Ui()->memberTable->rowCount() < size);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->Ui()->memberTable->rowCount(), size, kSlowWaitMs);
    QTRY_VERIFY(!m_window->MemberTimer()->isActive());
    QCOMPARE(MemberRows(m_window->Ui()->memberTable).mid(0, 2), firstRows);
}

void TestOrgAlertGroups::listAndSlowGroup()
{
    openGroupTab();
    UI_Alert *ui = m_window->Ui();
    QStringList rows;
    for (int index = 0; index < ui->alertGroupTree->topLevelItemCount(); ++index)
        rows << ui->alertGroupTree->topLevelItem(index)->text(0);
    // The list is filled by the time openGroupTab returns, and it is in order of name.
    QCOMPARE(rows, (QStringList{"  Bus Drivers", "  Bus Monitors", "  Crisis Response Team", "  District Office Staff"}));
    m_window->onAlertGroupTreeItemClicked(GroupRow(ui->alertGroupTree, "Crisis Response Team"), 0);
    QTRY_COMPARE(ui->memberTable->rowCount(), 4);
    QCOMPARE(MemberRows(ui->memberTable).first(), QString("* 1. Alex Moreno"));
    const QStringList asked = RequestTexts(m_standIn, "GetAlertGroupMembersFilePath");
    // The id must appear in full digits in the request.
    QVERIFY(asked.last().contains(QStringLiteral("\"group_id\":%1").arg(kCrisisTeam)));
    // The slow group: its loading page, a report for another group leaves it.
    m_window->onAlertGroupTreeItemClicked(GroupRow(ui->alertGroupTree, "District Office Staff"), 0);
    // Page 0 of the stack is the loading page, page 1 the member table.
    QCOMPARE(ui->memberStack->currentIndex(), 0);
    CallbackDownloadAlertGroupMemberStatusStructOut other;
    other.group_id = kCrisisTeam;
    // A readable file with users, so that the group id alone can be the reason why the report is
    // passed over.
    other.file_path = CopyIntoLibraryCache(Fixture("nested.xml"));
    m_window->onDownloadAlertGroupMemberStatus(other);
    QCOMPARE(ui->memberStack->currentIndex(), 0);
    QTRY_COMPARE(ui->memberStack->currentIndex(), 1);
    QTRY_COMPARE(MemberRows(ui->memberTable), (QStringList{"* 1. Dana Whitfield", "  2. Priya Nair"}));
}

// Follows a new group from the button to the list. The picker starts with the user, 5001. At
// submit it holds only 5003, yet the request carries 5001 and 5003, so the editor adds the user
// itself; it also trims the blanks around the name.
void TestOrgAlertGroups::createGroup()
{
    openGroupTab();
    m_window->Ui()->createGroupBtn->click();
    OrgAlertGroupEdit *editor = OrgAlertGroupEdit::GetInstance();
    QCOMPARE(editor->windowTitle(), QString("Create Alert Group"));
    TLContact *picker = editor->Ui()->memberPicker;
    QCOMPARE(picker->selectedMembers.keys(), QList<quint64>{5001});
    SupGroupMember priya;
    priya.id = 5003;
    priya.name = "Priya Nair";
    picker->selectedMembers.insert(5003, priya);
    // Unchecking oneself does not leave the group.
    picker->selectedMembers.remove(5001);
    editor->Ui()->nameEdit->setText("  Night Staff ");
    editor->Ui()->submitBtn->click();
    const QStringList sent = RequestTexts(m_standIn, "AlertGroupCreateReq");
    QCOMPARE(sent.size(), 1);
    const QJsonObject request = QJsonDocument::fromJson(sent.first().toUtf8()).object();
    QCOMPARE(request.value("group_name").toString(), QString("Night Staff"));
    QList<qint64> members;
    for (const QJsonValue &member : request.value("group_member_arr").toArray())
        members << member.toVariant().toLongLong();
    // Sorted so that the order of the members in the request does not matter.
    std::sort(members.begin(), members.end());
    QCOMPARE(members, (QList<qint64>{5001, 5003}));
    // The shadow covers the editor while the answer is outstanding, so this has to be checked
    // before waiting for the box, by which time the editor is gone.
    QVERIFY(!editor->Ui()->sendingShadow->isHidden());
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: The alert group has been created."});
    QVERIFY(!OrgAlertGroupEdit::HasInstance());
    // The window reloads its list by itself after the answer; nothing here asks it to.
    QTRY_VERIFY_WITH_TIMEOUT(GroupRow(m_window->Ui()->alertGroupTree, "Night Staff"), kSlowWaitMs);
}

void TestOrgAlertGroups::editorLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("others");
    QTest::addColumn<bool>("withMe");
    QTest::addColumn<QString>("message");
    // This text shows that the editor's own checks were passed: it appears only once the request
    // has gone out and the library has refused it.
    const QString passed = "Notification: Network unavailable, please check your network settings.";
    // The limit counts UTF-8 bytes, not characters. 64 ASCII letters are 64 bytes and pass; 30
    // Chinese characters fit the field's limit of 64 characters but take 3 bytes each, 90 in all,
    // and are refused at submit.
    QTest::newRow("64 ASCII") << QString(64, 'a') << 1 << true << passed;
    QTest::newRow("90 bytes") << QString(30, QChar(0x4E2D)) << 1 << true
                              << "Notification: Sorry, the maximum length of group name is 64 characters.";
    QTest::newRow("blanks only") << "   " << 1 << true << "Notification: Sorry, please enter the alert group name first.";
    QTest::newRow("blanks count toward the length") << QString(" ") + QString(22, QChar(0x4E2D)) << 1 << true
                                                    << "Notification: Sorry, the maximum length of group name is 64 characters.";
    // The limit of 300 includes the user, who is added even when not picked: 299 others and the
    // user make 300 and pass, while 300 others without the user would make 301.
    QTest::newRow("299 and the user") << "Big" << 299 << true << passed;
    QTest::newRow("300 others") << "Big" << 300 << false << "Notification: Sorry, the maximum number of group member is 300.";
}

void TestOrgAlertGroups::editorLimits()
{
    QFETCH(QString, name);
    QFETCH(int, others);
    QFETCH(bool, withMe);
    QFETCH(QString, message);
    OrgAlertGroupEdit *editor = OrgAlertGroupEdit::GetInstance();
    editor->CreateAlertGroup();
    SupGroupMemberMap members;
    // The picker's preset is the user alone, so taking it over is how a row includes the user.
    if (withMe)
        members = editor->Ui()->memberPicker->selectedMembers;
    for (int index = 0; index < others; ++index) {
        SupGroupMember member;
        // Numbers from 6000 up cannot clash with the user's 5001, so the map grows by exactly one
        // for each.
        member.id = 6000 + index;
        members.insert(member.id, member);
    }
    editor->Ui()->memberPicker->selectedMembers = members;
    editor->Ui()->nameEdit->setText(name);
    // A request that passes the checks is refused by the library here.
    m_standIn.scriptReply("AlertGroupCreateReq", JsonText(QJsonObject()));
    editor->onSubmitBtnClicked();
    // Taken without waiting, because both the checks and the refusal report within the submit
    // call.
    QCOMPARE(TakeShownBoxes(), QStringList{message});
    QVERIFY(editor->Ui()->sendingShadow->isHidden());
    QCOMPARE(editor->Ui()->nameEdit->maxLength(), 64);
}

// Results 2 and 4 share one text, and a number without a text of its own, here 9, is reported as a
// network error. Result 1 is success and is covered by the late answer test.
void TestOrgAlertGroups::createResults_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("2") << 2 << "Notification: Sorry, failed to create the new alert group.";
    QTest::newRow("3") << 3 << "Notification: Sorry, the alert group already exists.";
    QTest::newRow("4") << 4 << "Notification: Sorry, failed to create the new alert group.";
    QTest::newRow("5") << 5 << "Alert Group: Some group members do not exist now, please update internal contacts.";
    QTest::newRow("other") << 9 << "Notification: Sorry, failed to submit due to network error. Please try again later.";
}

void TestOrgAlertGroups::createResults()
{
    QFETCH(int, result);
    QFETCH(QString, message);
    openGroupTab();
    OrgAlertGroupEdit *editor = OrgAlertGroupEdit::GetInstance(m_window);
    editor->CreateAlertGroup();
    editor->Ui()->nameEdit->setText("Bus Drivers");
    // The reply only gives the request its number, 300. The result comes later as a separate event
    // carrying the same number, which is how the editor matches it to its request.
    ScriptReplyWithoutResult(m_standIn, "AlertGroupCreateReq", QJsonObject{{"req_seq_id", 300}});
    editor->onSubmitBtnClicked();
    QVERIFY(!editor->Ui()->sendingShadow->isHidden());
    m_standIn.inject(229, {QStringLiteral(R"({"res_seq_id":300,"result":%1})").arg(result)});
    QCOMPARE(AwaitShownBoxes(), QStringList{message});
    // After a failure the editor stays open with the shadow lifted, so that the user can correct
    // and submit again. The send timer must be gone, or a time-out could add a second box.
    QVERIFY(OrgAlertGroupEdit::HasInstance());
    QVERIFY(editor->Ui()->sendingShadow->isHidden());
    QVERIFY(!editor->SendTimer());
}

void TestOrgAlertGroups::aCreateAnsweredAfterItsTimeOut_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("boxes");
    // Told it failed, the user hears the group was made after all; a
    // failure was told already and is not the later request's.
    QTest::newRow("created after all") << 1 << QStringList{"Notification: The alert group has been created."};
    QTest::newRow("failed after all") << 2 << QStringList();
}

// Request 310 times out, 311 is sent, and then the answer to 310 arrives. Success is told and
// closes the editor although 311 is still open; a failure is passed over in silence and leaves the
// shadow up for 311.
void TestOrgAlertGroups::aCreateAnsweredAfterItsTimeOut()
{
    QFETCH(int, result);
    QFETCH(QStringList, boxes);
    openGroupTab();
    m_window->Ui()->createGroupBtn->click();
    OrgAlertGroupEdit *editor = OrgAlertGroupEdit::GetInstance();
    editor->Ui()->nameEdit->setText("Bus Drivers");
    ScriptReplyWithoutResult(m_standIn, "AlertGroupCreateReq", QJsonObject{{"req_seq_id", 310}});
    editor->Ui()->submitBtn->click();
    // Setting the interval of a running timer restarts it, so the time-out comes after 10 ms.
    editor->SendTimer()->setInterval(10);
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: Sorry, failed to submit due to network error. Please try again later."});
    ScriptReplyWithoutResult(m_standIn, "AlertGroupCreateReq", QJsonObject{{"req_seq_id", 311}});
    editor->Ui()->submitBtn->click();
    QVERIFY(!editor->Ui()->sendingShadow->isHidden());
    m_standIn.inject(229, {QStringLiteral(R"({"res_seq_id":310,"result":%1})").arg(result)});
    // One row expects no box at all, which cannot be waited for. The event is therefore pushed
    // through to the editor before the record is read.
    QVERIFY(HandOver(m_standIn));
    QVERIFY(RunPostedEvents());
    QCOMPARE(TakeShownBoxes(), boxes);
    QCOMPARE(OrgAlertGroupEdit::HasInstance(), result != 1);
    if (result != 1)
        QVERIFY(!editor->Ui()->sendingShadow->isHidden());
}

// The four members must be preset and the name shown as plain text instead of a field. Removing
// 5005 and submitting leaves three, which the window's table shows after it has reloaded by
// itself.
void TestOrgAlertGroups::editGroup()
{
    OrgAlertGroupEdit *editor = openEditorOf("Crisis Response Team");
    UI_Alert *ui = m_window->Ui();
    QCOMPARE(editor->windowTitle(), QString("Edit Alert Group"));
    QVERIFY(editor->Ui()->nameEdit->isHidden());
    QCOMPARE(editor->Ui()->nameView->toPlainText(), QString("Crisis Response Team"));
    QList<quint64> preset = editor->Ui()->memberPicker->selectedMembers.keys();
    std::sort(preset.begin(), preset.end());
    QCOMPARE(preset, (QList<quint64>{5001, 5002, 5004, 5005}));
    QVERIFY(editor->Ui()->submitBtn->isEnabled());
    editor->Ui()->memberPicker->selectedMembers.remove(5005);
    editor->Ui()->submitBtn->click();
    const QStringList sent = RequestTexts(m_standIn, "AlertGroupModifyReq");
    QCOMPARE(sent.size(), 1);
    const QJsonObject request = QJsonDocument::fromJson(sent.first().toUtf8()).object();
    QCOMPARE(request.value("group_id").toVariant().toLongLong(), kCrisisTeam);
    // The name cannot change in an edit, so the request names the group by its id alone.
    QVERIFY(!request.contains("group_name"));
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: The alert group has been updated."});
    QVERIFY(!OrgAlertGroupEdit::HasInstance());
    QTRY_COMPARE_WITH_TIMEOUT(ui->memberTable->rowCount(), 3, kSlowWaitMs);
}

// The name of an edited group cannot change: a click on it and the keys
// typed after it change neither the name nor the members, which the picker
// shows after its load.
void TestOrgAlertGroups::theNameOfAnEditedGroupTakesNoKeys()
{
    OrgAlertGroupEdit *editor = openEditorOf("Crisis Response Team");
    TLContact *picker = editor->Ui()->memberPicker;
    QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible() && picker->MemberTree()->topLevelItemCount() > 0, kSlowWaitMs);
    editor->activateWindow();
    // Qt reports a focus widget only for the active window; without this wait the keys below would
    // not go where a user's would.
    QTRY_VERIFY(editor->isActiveWindow());
    QList<quint64> preset = picker->selectedMembers.keys();
    std::sort(preset.begin(), preset.end());
    QCOMPARE(preset, (QList<quint64>{5001, 5002, 5004, 5005}));
    // A blank toggles a focused check box, so this box would show keys that strayed into the
    // picker.
    const bool allChecked = picker->SelectAllBox()->isChecked();

    // Looks up the focus anew on each call, as a real keyboard would, and falls back to the editor
    // if nothing has it.
    const auto typeIntoWhatHasFocus = [editor](const QString &keys) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : editor;
        QTest::keyClicks(target, keys);
    };
    typeIntoWhatHasFocus(QStringLiteral(" "));
    TLTextHighlyAdaptive *name = editor->Ui()->nameView;
    // The text widget scrolls, so its mouse events belong to the viewport, not to the widget
    // itself.
    QTest::mouseClick(name->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, name->viewport()->height() / 2));
    // The name does take the focus, so the keys that follow land in it and must be swallowed there
    // instead of moving on to the picker.
    QCOMPARE(QApplication::focusWidget(), name);
    typeIntoWhatHasFocus(QStringLiteral("Night Crew "));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : editor, Qt::Key_Space);

    QCOMPARE(name->toPlainText(), QString("Crisis Response Team"));
    QVERIFY(name->isReadOnly());
    QCOMPARE(picker->SelectAllBox()->isChecked(), allChecked);
    QList<quint64> kept = picker->selectedMembers.keys();
    std::sort(kept.begin(), kept.end());
    QCOMPARE(kept, preset);
}

void TestOrgAlertGroups::editWithoutMemberFile()
{
    AlertGroupInfo unknown;
    unknown.group_id = 99;
    unknown.group_name = "Gone";
    OrgAlertGroupEdit *editor = OrgAlertGroupEdit::GetInstance();
    editor->EditAlertGroup(unknown);
    // The library knows no such group: nothing was read, nothing may be submitted.
    QVERIFY(!editor->Ui()->submitBtn->isEnabled());
    QVERIFY(editor->Ui()->memberPicker->selectedMembers.isEmpty());
    QVERIFY(editor->MemberWaitTimer());
    // The editor waits for the members on a timer; cutting it to 10 ms brings the failure text at
    // once.
    editor->MemberWaitTimer()->setInterval(10);
    QCOMPARE(AwaitShownBoxes(),
             QStringList{"Notification: Sorry, failed to load the members of this group. Please try again later."});
    QVERIFY(!editor->Ui()->submitBtn->isEnabled());
    // A time-out of an edit has its own words.
    editor->Ui()->nameEdit->setText("Gone");
    ScriptReplyWithoutResult(m_standIn, "AlertGroupModifyReq", QJsonObject{{"req_seq_id", 301}});
    // The slot is called directly, since click() does nothing on a disabled button.
    editor->onSubmitBtnClicked();
    editor->SendTimer()->setInterval(10);
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: Sorry, failed to edit group. Please try again."});
    QVERIFY(OrgAlertGroupEdit::HasInstance());
}

void TestOrgAlertGroups::editorSaysWhenTheMembersAreMissing_data()
{
    QTest::addColumn<QStringList>("answers"); // the library's answers to the editor's asks for the file
    QTest::addColumn<bool>("read");
    // Status 0 with a path means the file is ready; status 1 with an empty path announces a
    // download still to come.
    const auto ready = [](const QString &path) {
        return JsonText(QJsonObject{{"file_path", path}, {"file_status", 0}});
    };
    const QString pending = JsonText(QJsonObject{{"file_path", ""}, {"file_status", 1}});
    QTest::newRow("missing") << QStringList{ready(CopyIntoLibraryCache(Fixture("no_such_file.xml")))} << false;
    QTest::newRow("outside the cache") << QStringList{ready(Fixture("nested.xml"))} << false;
    QTest::newRow("not XML") << QStringList{ready(CopyIntoLibraryCache(Fixture("not_xml.xml")))} << false;
    QTest::newRow("download never reported") << QStringList{pending, pending} << false;
    QTest::newRow("download ready after the wait") << QStringList{pending} << true;
}

// The group's members cannot be preset: the user is told, and nothing that
// would drop them can be submitted.
void TestOrgAlertGroups::editorSaysWhenTheMembersAreMissing()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, read);
    openGroupTab();
    UI_Alert *ui = m_window->Ui();
    m_window->onAlertGroupTreeItemClicked(GroupRow(ui->alertGroupTree, "Crisis Response Team"), 0);
    // The window's own ask has to be over before the answers are scripted, or it would use up one
    // that is meant for the editor.
    QTRY_COMPARE(ui->memberTable->rowCount(), 4);
    for (const QString &answer : answers)
        m_standIn.scriptReply("GetAlertGroupMembersFilePath", answer);
    ui->editGroupBtn->click();
    OrgAlertGroupEdit *editor = OrgAlertGroupEdit::GetInstance();
    QVERIFY(editor->isVisible());
    // A download never reported ends after a bounded wait.
    if (QTimer *wait = editor->MemberWaitTimer())
        wait->setInterval(10);
    if (read) {
        QTRY_VERIFY(editor->Ui()->submitBtn->isEnabled());
        QCOMPARE(editor->Ui()->memberPicker->selectedMembers.size(), 4);
        QVERIFY(TakeShownBoxes().isEmpty());
        return;
    }
    QCOMPARE(AwaitShownBoxes(),
             QStringList{"Notification: Sorry, failed to load the members of this group. Please try again later."});
    QVERIFY(!editor->Ui()->submitBtn->isEnabled());
    QVERIFY(OrgAlertGroupEdit::HasInstance());
    // Once the failure is told, no wait may still be running that could tell it again.
    QVERIFY(!editor->MemberWaitTimer() || !editor->MemberWaitTimer()->isActive());
}

void TestOrgAlertGroups::deleteGroup()
{
    openGroupTab();
    UI_Alert *ui = m_window->Ui();
    m_window->onAlertGroupTreeItemClicked(GroupRow(ui->alertGroupTree, "Crisis Response Team"), 0);
    // Waiting for the four rows first gives the later check for an empty table its meaning.
    QTRY_COMPARE(ui->memberTable->rowCount(), 4);
    ui->deleteGroupBtn->click();
    UI_MessageBoxModal *box = OpenConfirmation();
    QVERIFY(box);
    box->OkButton()->click();
    QCOMPARE(RequestTexts(m_standIn, "AlertGroupDeleteReq"), QStringList{QStringLiteral(R"({"group_id":%1})").arg(kCrisisTeam)});
    QTRY_VERIFY_WITH_TIMEOUT(!GroupRow(ui->alertGroupTree, "Crisis Response Team"), kSlowWaitMs);
    // The selection has to go with the group: no current item, no rows and no Edit button for a
    // group that is no longer there.
    QVERIFY(!m_window->CurrentGroupItem());
    QCOMPARE(ui->memberTable->rowCount(), 0);
    QVERIFY(ui->editGroupBtn->isHidden());
}

// The row that was clicked no longer exists when OK is pressed, so the confirmation must not count
// on it: no delete request goes out.
void TestOrgAlertGroups::deleteAfterRebuild()
{
    openGroupTab();
    UI_Alert *ui = m_window->Ui();
    m_window->onAlertGroupTreeItemClicked(GroupRow(ui->alertGroupTree, "Bus Drivers"), 0);
    ui->deleteGroupBtn->click();
    // The group leaves the list while the confirmation is open.
    m_standIn.scriptReply("GetAlertGroupList", JsonText(QJsonObject{{"alert_group_arr", QJsonArray()}}));
    m_window->loadAlertGroupList();
    OpenConfirmation()->OkButton()->click();
    QVERIFY(RequestTexts(m_standIn, "AlertGroupDeleteReq").isEmpty());
}

void TestOrgAlertGroups::aPlantedLinkIsReplacedNotFollowed()
{
    const QString path = memberFilePath(kCrisisTeam);
    QVERIFY(!path.isEmpty());
    const QString victim = m_home.filePath("victim.txt");
    QFile planted(victim);
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.write("precious\n");
    planted.close();
    // The link can only be made once the real file has given up its name.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(victim, path));
    openGroupTab();
    UI_Alert *ui = m_window->Ui();
    m_window->onAlertGroupTreeItemClicked(GroupRow(ui->alertGroupTree, "Crisis Response Team"), 0);
    // The rows show that the member file was written anew and read. The checks below show that it
    // was written in place of the link, not through it into the linked file.
    QTRY_COMPARE(ui->memberTable->rowCount(), 4);
    QVERIFY(planted.open(QIODevice::ReadOnly));
    QCOMPARE(planted.readAll(), QByteArray("precious\n"));
    QVERIFY(!QFileInfo(path).isSymLink());
}

void TestOrgAlertGroups::anUnwritableMemberFileShowsReload()
{
    // A file where the library's folder should be: the member file cannot be written.
    const QString folder = QFileInfo(memberFilePath(kCrisisTeam)).absolutePath();
    // The folder must go first, as a file cannot take the name of an existing folder.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    openGroupTab();
    UI_Alert *ui = m_window->Ui();
    m_window->onAlertGroupTreeItemClicked(GroupRow(ui->alertGroupTree, "Crisis Response Team"), 0);
    QCOMPARE(ui->memberStack->currentIndex(), 0);
    // The failure is there as soon as the click returns: the loading page stays and its failure
    // line appears, with no wait needed.
    QVERIFY(ui->memberLoading->FailureLine()->isVisibleTo(m_window));
    QVERIFY(ui->memberLoading->FailureLine()->text().contains("Reload"));
    QVERIFY(ui->editGroupBtn->isHidden());
    // Reload asks again, and the file now written fills the table.
    QVERIFY(blocker.remove());
    const int asked = RequestTexts(m_standIn, "GetAlertGroupMembersFilePath").size();
    // Emitting the signal stands for a click on Reload. The count of requests, taken just before,
    // must rise by exactly one.
    emit ui->memberLoading->FailureLine()->clicked();
    QCOMPARE(RequestTexts(m_standIn, "GetAlertGroupMembersFilePath").size(), asked + 1);
    QTRY_COMPARE(ui->memberTable->rowCount(), 4);
    QCOMPARE(ui->memberStack->currentIndex(), 1);
    QVERIFY(!ui->memberLoading->FailureLine()->isVisibleTo(m_window));
}

// The library may never report the download it announced: the loading page
// ends after a bounded wait in the failure line, whose Reload asks again.
void TestOrgAlertGroups::aMemberDownloadNeverReportedShowsReload()
{
    openGroupTab();
    UI_Alert *ui = m_window->Ui();
    m_standIn.scriptReplyAlone("GetAlertGroupMembersFilePath",
                               JsonText(QJsonObject{{"file_path", ""}, {"file_status", 1}}));
    m_window->onAlertGroupTreeItemClicked(GroupRow(ui->alertGroupTree, "Crisis Response Team"), 0);
    QCOMPARE(ui->memberStack->currentIndex(), 0);
    QVERIFY(!ui->memberLoading->FailureLine()->isVisibleTo(m_window));
    QVERIFY(m_window->MemberWaitTimer()->isActive());
    // The real limit, 130 seconds, is checked before it is cut to 10 ms for the test.
    QCOMPARE(m_window->MemberWaitTimer()->interval(), 130000);
    m_window->MemberWaitTimer()->setInterval(10);
    m_window->MemberWaitTimer()->start();
    QTRY_VERIFY(ui->memberLoading->FailureLine()->isVisibleTo(m_window));
    QCOMPARE(ui->memberStack->currentIndex(), 0);
    emit ui->memberLoading->FailureLine()->clicked();
    // Only the first ask was given the pending answer, so the ask made by Reload gets the real
    // file.
    QTRY_COMPARE(ui->memberTable->rowCount(), 4);
    QCOMPARE(ui->memberStack->currentIndex(), 1);
    // A wait still running would later turn the filled table back into the failure line.
    QVERIFY(!m_window->MemberWaitTimer()->isActive());
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here;
// without it the meta-object is undefined at link time.
QTEST_MAIN(TestOrgAlertGroups)
#include "tst_org_alert_groups.moc"
