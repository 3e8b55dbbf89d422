#include "bridge/tl_bllcontroller.h"
#include "contact/contact.h"
#include "contact/contact_card.h"
#include "contact/contact_external.h"
#include "contact/contact_search.h"
#include "contact/contactinter.h"
#include "directory/tl_contact_tree_item.h"
#include "contact/ui_contact.h"
#include "tl_basic_badge_number.h"
#include "tl_basic_tree_widget.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_demo_sign_in.h"
#include "tl_download_wait.h"
#include "tl_label.h"
#include "tl_message_box.h"
#include "tl_online_state.h"
#include "tl_paths.h"
#include "tl_pinyin.h"
#include "tl_shown_tool_tip.h"
#include "tl_slow_wait.h"
#include "tl_subscribe_searching_ui.h"
#include "ui_map_download_guide.h"
#include "directory/tl_contact.h"
#include "directory/tl_internal_contact_members.h"
#include "directory/ui_sync.h"
#include "tl_org_alert_test_support.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtTest>

// The Contacts window through the real bridge against the stand-in's demo
// directory and external contacts, and the rules of its trees, search and cards.
namespace {

QStringList TopTexts(QTreeWidget *tree)
{
    QStringList texts;
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        if (!tree->topLevelItem(index)->isHidden())
            texts << tree->topLevelItem(index)->text(0);
    }
    return texts;
}

QStringList ChildTexts(QTreeWidgetItem *item)
{
    QStringList texts;
    for (int index = 0; index < item->childCount(); ++index)
        texts << item->child(index)->text(0);
    return texts;
}

// Every row below the item, as the path of texts from the top, in tree order.
void AddRowPaths(QTreeWidgetItem *item, const QString &path, QStringList *paths)
{
    for (int index = 0; index < item->childCount(); ++index) {
        const QString childPath = path + QLatin1Char('/') + item->child(index)->text(0);
        *paths << childPath;
        AddRowPaths(item->child(index), childPath, paths);
    }
}

QStringList RowPaths(QTreeWidget *tree)
{
    QStringList paths;
    AddRowPaths(tree->invisibleRootItem(), QString(), &paths);
    return paths;
}

QTreeWidgetItem *Find(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

ContactorMemebrInfo Member(const QString &uid, const QString &shortNum, const QString &first, const QString &last,
                           bool permission = true)
{
    ContactorMemebrInfo member;
    member.uid = uid;
    member.short_num = shortNum;
    member.first_name = first;
    member.last_name = last;
    member.show_permission = permission;
    return member;
}

} // namespace

class TestContactsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void internalTrees();
    void departmentNameShowsAsWritten_data();
    void departmentNameShowsAsWritten();
    void internalClicksAndCards();
    void departmentsStandAlikeInContactsAndThePicker_data();
    void departmentsStandAlikeInContactsAndThePicker();
    void externalTreesAndCard();
    void externalTreesInTheLocaleOrder();
    void switchingTabsClearsSearch();
    void internalSyncDownloadsAndRebuilds();
    void internalSyncThatNeverEndsStopsAfterAWait();
    void externalSyncFinishAndFail();
    void syncOffline();
    void withoutExternalPermission();
    void closingDestroys();
    void letterGroups_data();
    void letterGroups();
    void roleFilter_data();
    void roleFilter();
    void searchKeysAndPages();
    void cardToolTips_data();
    void cardToolTips();
    void cleanupTestCase();

private:
    Contact *Open();
    void SignIn(const QString &account, const QString &password);
    int Requests(const QString &exportName);

    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    BLLController *m_controller = nullptr;
    bool m_online = true;
};

void TestContactsWindow::initTestCase()
{
    QVERIFY(PrepareDemoHome(m_home, m_standIn));
    SetOnlineCheck([this] { return m_online; });
    m_controller = BLLController::GetInstance();
}

void TestContactsWindow::init()
{
    QVERIFY(StartDemoSession(m_standIn, m_controller));
    // A newer directory waits at the service, so the internal sync bar shows.
    m_standIn.control(QJsonObject{{"op", "directory_outdated"}});
    m_online = true;
}

void TestContactsWindow::cleanup()
{
    if (Contact::HasInstance())
        Contact::GetInstance()->onCloseWnd();
    UIMapDownloadGuide::getUnInstance();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<UI_MessageBox *>(window))
            window->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestContactsWindow::cleanupTestCase()
{
    BLLController::GetUnInstance();
}

void TestContactsWindow::SignIn(const QString &account, const QString &password)
{
    QList<int> states;
    QObject receiver;
    connect(m_controller, &BLLController::SigUserAuthState, &receiver,
            [&](CallbackUserAuthStateStructOut tag) { states << tag.auth_state; });
    m_controller->BllLogin(account, password, 3, true, false, 0, QString());
    QVERIFY2(QTest::qWaitFor([&] { return states.contains(125); }, kSlowWaitMs), qPrintable(QString::number(states.value(0))));
}

int TestContactsWindow::Requests(const QString &exportName)
{
    int count = 0;
    for (const QJsonValue &request : m_standIn.requests())
        count += request.toObject().value("export").toString() == exportName ? 1 : 0;
    return count;
}

Contact *TestContactsWindow::Open()
{
    Contact *window = Contact::GetInstance();
    window->showNormal();
    const bool loaded = QTest::qWaitFor([&] {
        return window->InternalList()->Ui()->categoryTree->topLevelItemCount() > 0
               && window->ExternalList()->Ui()->categoryTree->topLevelItemCount() > 0;
    }, kSlowWaitMs);
    return loaded ? window : nullptr;
}

void TestContactsWindow::internalTrees()
{
    Contact *window = Open();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Contacts"));
    UI_Contact *ui = window->InternalList()->Ui();
    QCOMPARE(TopTexts(ui->categoryTree), (QStringList{"Administration", "Support Staff", "Teaching Staff"}));
    QTreeWidgetItem *admin = ui->categoryTree->topLevelItem(0);
    // Sub-departments first, then the members placed directly in the department.
    QCOMPARE(ChildTexts(admin), (QStringList{"Front Office", "Leadership", "Unassigned", "Morgan Ellis"}));
    QCOMPARE(ChildTexts(admin->child(0)), (QStringList{"Jamie Chen", "Alex Moreno", "Priya Nair"}));
    QCOMPARE(admin->child(2)->childCount(), 0);
    QCOMPARE(Find(ui->categoryTree, "Morgan Ellis")->foreground(0).color(), QColor(204, 204, 204));
    QCOMPARE(Find(ui->categoryTree, "Jamie Chen")->foreground(0).color(), QColor(64, 64, 64));
    QCOMPARE(Find(ui->categoryTree, "Jamie Chen")->data(0, Qt::UserRole).toString(), QString("5002"));

    const QStringList letters = TopTexts(ui->characterTree);
    QCOMPARE(letters.last(), QString("#"));
    QVERIFY(letters.contains("W")); // 王芳 by the pinyin of the last name
    QTreeWidgetItem *hash = ui->characterTree->topLevelItem(ui->characterTree->topLevelItemCount() - 1);
    QCOMPARE(ChildTexts(hash), QStringList{"Taylor 3 Oaks"});
    QTreeWidgetItem *n = Find(ui->characterTree, "N");
    // A member of two sub-departments is listed twice under the letter.
    QCOMPARE(ChildTexts(n), (QStringList{"Priya Nair", "Priya Nair"}));
    QVERIFY(!window->InternalCardPanel()->isVisible());
    QVERIFY(window->InternalTitle()->Badge()->isVisibleTo(window->InternalTitle()));
    QVERIFY(!window->ExternalTitle()->Badge()->isVisibleTo(window->ExternalTitle()));
}

void TestContactsWindow::departmentsStandAlikeInContactsAndThePicker_data()
{
    QTest::addColumn<int>("generatedMembers");
    QTest::addColumn<QStringList>("departments");
    QTest::newRow("demo directory") << 0 << QStringList{"Administration", "Support Staff", "Teaching Staff"};
    QStringList numbered;
    for (int number = 1; number <= 20; ++number)
        numbered << QStringLiteral("Department %1").arg(number);
    QTest::newRow("numbered departments") << 200 << numbered;
}

// The member picker shows the directory in the order of the Contacts
// window's By Category tree, numbers in names by their value.
void TestContactsWindow::departmentsStandAlikeInContactsAndThePicker()
{
    QFETCH(int, generatedMembers);
    QFETCH(QStringList, departments);
    if (generatedMembers > 0)
        m_standIn.control(QJsonObject{{"op", "directory_generate"}, {"members", generatedMembers}});
    Contact *window = Open();
    QVERIFY(window);
    QTreeWidget *category = window->InternalList()->Ui()->categoryTree;
    QCOMPARE(TopTexts(category), departments);

    TLContactframe frame(nullptr, 1);
    frame.show();
    frame.contact->StartLoadInternalContacts();
    QTreeWidget *picker = frame.contact->MemberTree();
    QVERIFY(QTest::qWaitFor([&] { return picker->topLevelItemCount() > 0; }, kSlowWaitMs));
    QStringList inContacts = RowPaths(category);
    // A member without a short number has no row in the picker.
    inContacts.removeAll(QStringLiteral("/Teaching Staff/Grade 5/Riley Park"));
    QCOMPARE(RowPaths(picker), inContacts);
}

void TestContactsWindow::departmentNameShowsAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("markup") << QStringLiteral("<b>Administration</b>");
    QTest::newRow("character entity") << QStringLiteral("R&amp;D <i>Office</i>");
    QTest::newRow("ampersand, angle and quotes") << QStringLiteral("Front & \"Back\" <Office>");
}

// A department named by the directory with markup characters: its row's tool
// tip shows the name as written.
void TestContactsWindow::departmentNameShowsAsWritten()
{
    QFETCH(QString, name);
    const QJsonArray departments{QJsonObject{{"id", "d-100"}, {"name", name}},
                                 QJsonObject{{"id", "d-200"}, {"name", "Teaching Staff"}}};
    m_standIn.scriptReply("GetInternalContactorDept",
                          QString::fromUtf8(QJsonDocument(QJsonObject{{"workspace", "harbour-valley"},
                                                                      {"contact_dept_arr", departments}})
                                                .toJson(QJsonDocument::Compact)));
    Contact *window = Open();
    QVERIFY(window);
    QTreeWidgetItem *department = Find(window->InternalList()->Ui()->categoryTree, name);
    QVERIFY(department);
    QVERIFY(department->childCount() > 0);
    QCOMPARE(ShownToolTip(department->toolTip(0)), name);
}

void TestContactsWindow::internalClicksAndCards()
{
    Contact *window = Open();
    QVERIFY(window);
    ContactInter *list = window->InternalList();
    QSignalSpy clicked(list, &ContactInter::internalContactClicked);
    QTreeWidget *tree = list->Ui()->categoryTree;
    QTreeWidgetItem *admin = tree->topLevelItem(0);
    const bool expanded = admin->isExpanded();
    list->onCategoryTreeItemClicked(admin, 0);
    QCOMPARE(admin->isExpanded(), !expanded);
    list->onCategoryTreeItemClicked(Find(tree, "Unassigned"), 0);
    QCOMPARE(clicked.count(), 0);

    list->onCategoryTreeItemClicked(Find(tree, "Morgan Ellis"), 0);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(window->InternalCardPanel()->isVisible());
    QVERIFY(window->PermissionLabel()->isVisible());
    QVERIFY(!window->InternalCard()->isVisible());

    list->onCharacterTreeItemClicked(Find(list->Ui()->characterTree, "Alex Moreno"), 0);
    QVERIFY(!window->PermissionLabel()->isVisible());
    QVERIFY(window->InternalCard()->isVisible());
    QCOMPARE(window->InternalCard()->Item("Email")->valueEdit->text(), QString("alex.moreno@harbourvalley.example"));
    QCOMPARE(window->InternalCard()->Item("Assistant")->valueEdit->text(), QString("Dana Whitfield"));
    QCOMPARE(window->InternalCard()->Item("Crisis Group")->valueEdit->text(), QString("Crisis Team A"));

    // Both rows of one member report the same record.
    const QList<QTreeWidgetItem *> priya = tree->findItems("Priya Nair", Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(priya.size(), 2);
    list->onCategoryTreeItemClicked(priya.first(), 0);
    list->onCategoryTreeItemClicked(priya.last(), 0);
    QCOMPARE(clicked.at(2).first().value<ContactorMemebrInfo>().uid, clicked.at(3).first().value<ContactorMemebrInfo>().uid);
}

void TestContactsWindow::externalTreesAndCard()
{
    Contact *window = Open();
    QVERIFY(window);
    window->ExternalTitle()->clicked();
    QCOMPARE(window->ListStack()->currentIndex(), 1);
    QCOMPARE(window->CardStack()->currentIndex(), 1);
    // The page of the external card shows no card before a click.
    QVERIFY(!window->ExternalCard()->isVisible());
    UI_Contact *ui = window->ExternalList()->Ui();
    QCOMPARE(TopTexts(ui->categoryTree), (QStringList{"District Partners", "Emergency Services", "Utilities"}));
    QCOMPARE(ChildTexts(ui->categoryTree->topLevelItem(1)), (QStringList{"Ilse Brandt", "Marco Delgado", "Grace Okafor"}));
    QCOMPARE(TopTexts(ui->characterTree).last(), QString("#"));
    QCOMPARE(ChildTexts(Find(ui->characterTree, "#")), QStringList{"Dispatch 4Wheels"});
    QCOMPARE(Find(ui->categoryTree, "Grace Okafor")->foreground(0).color(), QColor(102, 107, 113));

    window->ExternalList()->onCategoryTreeItemClicked(Find(ui->categoryTree, "Grace Okafor"), 0);
    QVERIFY(window->ExternalCard()->isVisible());
    QCOMPARE(window->ExternalCard()->Item("Name")->valueEdit->text(), QString("Grace Okafor"));
    QCOMPARE(window->ExternalCard()->Item("Company")->valueEdit->text(), QString("Harbour Valley Fire Department"));
    QCOMPARE(window->ExternalCard()->Item("Bus Phone Ext")->valueEdit->text(), QString("12"));
}

void TestContactsWindow::externalTreesInTheLocaleOrder()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto contact = [](const QString &category, const QString &first, const QString &last) {
        return QJsonObject{{"category", category}, {"firstname", first}, {"lastname", last}, {"filter_role", ""}};
    };
    const QJsonArray contacts{contact("Zeta", "Cy", "Zeller"), contact("alpha", "Ben", "Olsen"),
                              contact("Émergence", "Di", "Éclair"), contact("alpha", "Al", "Pike"),
                              contact("beta", "Taylor", "3 Oaks"), contact("alpha", "Ola", "Öberg")};
    m_standIn.scriptReply("GetExtContactorInfo",
                          QString::fromUtf8(QJsonDocument(QJsonObject{{"ext_contactor_arr", contacts}})
                                                .toJson(QJsonDocument::Compact)));
    Contact *window = Open();
    QLocale::setDefault(before);
    QVERIFY(window);
    UI_Contact *ui = window->ExternalList()->Ui();
    // Case aside, accented letters among their plain ones, "#" last.
    QCOMPARE(TopTexts(ui->categoryTree), (QStringList{"alpha", "beta", "Émergence", "Zeta"}));
    QCOMPARE(ChildTexts(ui->categoryTree->topLevelItem(0)), (QStringList{"Ola Öberg", "Ben Olsen", "Al Pike"}));
    QCOMPARE(TopTexts(ui->characterTree), (QStringList{"É", "O", "Ö", "P", "Z", "#"}));
}

void TestContactsWindow::switchingTabsClearsSearch()
{
    Contact *window = Open();
    QVERIFY(window);
    UI_Contact *internal = window->InternalList()->Ui();
    internal->searchBox->findChild<QLineEdit *>()->setText("an");
    internal->onSearchingInfo("an");
    QVERIFY(internal->searchResults->isVisible());
    QStringList found;
    for (ContactSearchItem *row : internal->searchResults->ShownItems())
        found << QTextDocumentFragment::fromHtml(row->NameLabel()->text()).toPlainText();
    QVERIFY(found.contains("Dana Whitfield"));
    QVERIFY(found.contains("Jordan Blake"));
    QVERIFY(!found.contains("Alex Moreno"));
    window->onExtTitleItemClicked();
    window->onIntTitleItemClicked();
    QVERIFY(window->ExternalList()->Ui()->searchBox->GetSearchText().isEmpty());
    window->onExtTitleItemClicked();
    QVERIFY(internal->searchBox->GetSearchText().isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return !internal->searchResults->isVisibleTo(window->InternalList()); }, kSlowWaitMs));
}

void TestContactsWindow::internalSyncDownloadsAndRebuilds()
{
    Contact *window = Open();
    QVERIFY(window);
    ContactInter *list = window->InternalList();
    UI_Sync *bar = list->Ui()->syncBar;
    QVERIFY(bar->isVisible());
    list->onCategoryTreeItemClicked(Find(list->Ui()->categoryTree, "Alex Moreno"), 0);
    QVERIFY(window->InternalCard()->isVisible());
    QTreeWidgetItem *before = list->Ui()->categoryTree->topLevelItem(0);
    QSignalSpy cleared(list, &ContactInter::ClearInternalContact);
    bar->clicked();
    QVERIFY(UIMapDownloadGuide::getInstance());
    QVERIFY(!bar->IsIdle());
    QVERIFY(QTest::qWaitFor([&] { return cleared.count() > 0; }, kSlowWaitMs));
    QCoreApplication::processEvents();
    QVERIFY(bar->IsIdle());
    QVERIFY(!bar->isVisible());
    QVERIFY(!window->InternalCard()->isVisible());
    QVERIFY(window->InternalCard()->Item("Email")->valueEdit->text().isEmpty());
    QVERIFY(!window->InternalTitle()->Badge()->isVisibleTo(window->InternalTitle()));
    QVERIFY(list->Ui()->categoryTree->topLevelItem(0) != before);

    // The server's directory changed: the bar comes back at rest.
    m_standIn.inject(267, {"{}"});
    QVERIFY(QTest::qWaitFor([&] { return bar->isVisible(); }, kSlowWaitMs));
    QVERIFY(window->InternalTitle()->Badge()->isVisibleTo(window->InternalTitle()));
}

// The library reports no failed directory download: one that never ends
// stops after a bounded wait, with the network message, and the bar rests.
void TestContactsWindow::internalSyncThatNeverEndsStopsAfterAWait()
{
    Contact *window = Open();
    QVERIFY(window);
    ContactInter *list = window->InternalList();
    UI_Sync *bar = list->Ui()->syncBar;
    QVERIFY(bar->isVisible());
    m_standIn.scriptReplyAlone("DownloadInternalContactor", R"({"bool_result":true})");
    bar->clicked();
    QVERIFY(!bar->IsIdle());
    QTimer *wait = TLInternalContactMembers::GetInstance()->DownloadWaitTimer();
    QVERIFY(wait->isActive());
    wait->setInterval(10);
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: Network unavailable, please check your network settings."});
    QTRY_VERIFY(bar->IsIdle());
    QVERIFY(bar->isVisible());
}

void TestContactsWindow::externalSyncFinishAndFail()
{
    Contact *window = Open();
    QVERIFY(window);
    ContactExternal *list = window->ExternalList();
    UI_Sync *bar = list->Ui()->syncBar;
    m_standIn.inject(273, {"{}"});
    QVERIFY(QTest::qWaitFor([&] { return bar->isVisibleTo(list); }, kSlowWaitMs));
    QVERIFY(window->ExternalTitle()->Badge()->isVisibleTo(window->ExternalTitle()));

    m_standIn.control(QJsonObject{{"op", "script"},
                                  {"export", "DownloadExtContactor"},
                                  {"reply", R"({"bool_result":true})"},
                                  {"events", QJsonArray{QJsonObject{{"slot", 284}, {"text", "{}"}}}}});
    QTreeWidgetItem *kept = list->Ui()->categoryTree->topLevelItem(0);
    list->onSync();
    QVERIFY(!bar->IsIdle());
    QVERIFY(QTest::qWaitFor([&] { return bar->IsIdle(); }, kSlowWaitMs));
    QVERIFY(bar->isVisibleTo(list));
    QCOMPARE(list->Ui()->categoryTree->topLevelItem(0), kept);

    QSignalSpy cleared(list, &ContactExternal::ClearExternalContact);
    list->onSync();
    QVERIFY(QTest::qWaitFor([&] { return cleared.count() == 1; }, kSlowWaitMs));
    QVERIFY(!bar->isVisibleTo(list));
    QVERIFY(!window->ExternalTitle()->Badge()->isVisibleTo(window->ExternalTitle()));
}

void TestContactsWindow::syncOffline()
{
    Contact *window = Open();
    QVERIFY(window);
    m_online = false;
    const int before = Requests("DownloadInternalContactor");
    window->InternalList()->onSync();
    window->ExternalList()->onSync();
    QCOMPARE(Requests("DownloadInternalContactor"), before);
    QCOMPARE(Requests("DownloadExtContactor"), 0);
    int boxes = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        boxes += qobject_cast<UI_MessageBox *>(top) && top->isVisible() ? 1 : 0;
    QCOMPARE(boxes, 2);
    QVERIFY(window->InternalList()->Ui()->syncBar->IsIdle());
}

void TestContactsWindow::withoutExternalPermission()
{
    // jamie.chen's status in the demo data, then the same for the window.
    SignIn("jamie.chen", "Lighthouse-Demo-7");
    BllGetExtContactsStatusStructOut status;
    m_controller->BllGetExtContactsStatus(&status);
    QVERIFY(!status.permission);
    Contact *window = Contact::GetInstance();
    window->showNormal();
    QVERIFY(!window->ExternalTitle()->isVisibleTo(window));
    QCOMPARE(window->InternalTitle()->TitleLabel()->styleSheet(), QString("color:rgb(128, 128, 128);"));
    window->InternalTitle()->clicked();
    window->ExternalTitle()->clicked();
    QCOMPARE(window->ListStack()->currentIndex(), 0);
    QVERIFY(QTest::qWaitFor([&] { return window->InternalList()->Ui()->categoryTree->topLevelItemCount() == 3; }, kSlowWaitMs));
}

void TestContactsWindow::closingDestroys()
{
    Contact *window = Open();
    QVERIFY(window);
    QPointer<Contact> first(window);
    window->onExtTitleItemClicked();
    window->close();
    QVERIFY(!Contact::HasInstance());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    Contact *again = Contact::GetInstance();
    QCOMPARE(again->ListStack()->currentIndex(), 0);
    QVERIFY(!again->InternalCardPanel()->isVisibleTo(again));
}

void TestContactsWindow::letterGroups_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("group");
    QTest::newRow("last name") << "Ana" << "lee" << "L";
    QTest::newRow("digit") << "Taylor" << "3 Oaks" << "#";
    QTest::newRow("empty names") << "" << "" << "#";
    QTest::newRow("punctuation") << "Bo" << "'Neil" << "#";
    QTest::newRow("Chinese last name") << "芳" << "王" << "W";
    QTest::newRow("first name when no last") << "Zoe" << "" << "Z";
}

void TestContactsWindow::letterGroups()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, group);
    QCOMPARE(ContactLetterGroup(ToPinyin((last + " " + first).trimmed())), group);
    // The "#" group sorts after any letter group.
    QTreeWidget tree;
    tree.setColumnCount(3);
    QMap<QString, QTreeWidgetItem *> groups;
    QTreeWidgetItem *letter = LetterGroupItem(&tree, &groups, "zoe");
    QTreeWidgetItem *hash = LetterGroupItem(&tree, &groups, "3 oaks");
    tree.sortByColumn(2, Qt::AscendingOrder);
    QVERIFY(*letter < *hash);
    QVERIFY(!(*hash < *letter));
}

void TestContactsWindow::roleFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("listed role") << "Teacher,Staff" << "Staff" << true;
    QTest::newRow("case differs") << "Teacher,Staff" << "staff" << false;
    QTest::newRow("part with a blank") << "Teacher, Staff" << "Staff" << false;
    QTest::newRow("empty part, empty role") << "Teacher," << "" << true;
    QTest::newRow("leading empty part") << ",Staff" << "" << true;
    QTest::newRow("no filter") << "  " << "" << false;
    QTest::newRow("other role") << "Teacher,Staff" << "Principal" << false;
}

void TestContactsWindow::roleFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, role);
    QFETCH(bool, hidden);
    QCOMPARE(IsHiddenFromRole(filter, role), hidden);
}

void TestContactsWindow::searchKeysAndPages()
{
    ContactSearch search;
    QMap<QTreeWidgetItem *, ContactorMemebrInfo> members;
    std::vector<std::unique_ptr<QTreeWidgetItem>> items;
    auto add = [&](const ContactorMemebrInfo &member) {
        items.push_back(std::make_unique<QTreeWidgetItem>());
        members.insert(items.back().get(), member);
    };
    add(Member("u1", "", "Anna", "Lee"));
    add(Member("u2", "x-7", "Anna", "Lee"));
    add(Member("u3", "7001", "Dan", "Brown", false));
    add(Member("u4", "7001", "Dan", "Brown", true));
    add(Member("u5", "7002", "A.", "Nolan"));
    search.SetInternalContacts(members);
    // Records whose short number is no number are told apart by their uid.
    QCOMPARE(search.InternalContacts().size(), 4);
    search.SearchInternal("an");
    QCOMPARE(search.ShownCount(), 4);
    QStringList styles;
    for (ContactSearchItem *row : search.ShownItems())
        styles << row->NameLabel()->styleSheet();
    QVERIFY(!styles.contains("color:rgb(204,204,204)"));
    search.SearchInternal("zz");
    QVERIFY(search.NoResultLabel()->isVisibleTo(&search));
    QCOMPARE(search.NoResultLabel()->text(), QString("No result found."));

    QMap<quint64, ExtContactorInfo> contacts;
    for (int index = 0; index < 45; ++index) {
        ExtContactorInfo contact;
        contact.firstname = QString("Contact%1").arg(index, 2, 10, QChar('0'));
        contact.lastname = "Mara";
        contacts.insert(index, contact);
    }
    search.SetExternalContacts(contacts);
    search.SearchExternal("mara");
    QCOMPARE(search.ShownCount(), 20);
    search.onVerticalValueChanged(0);
    QCOMPARE(search.ShownCount(), 40);
    search.onVerticalValueChanged(0);
    QCOMPARE(search.ShownCount(), 45);
    search.onVerticalValueChanged(0);
    QCOMPARE(search.ShownCount(), 45);
}

void TestContactsWindow::cardToolTips_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("lines");
    const QString text = QString("abcdefghij").repeated(30);
    QTest::newRow("60") << 60 << QStringList{text.left(60)};
    QTest::newRow("80") << 80 << QStringList{text.left(40), text.mid(40, 40)};
    QTest::newRow("100") << 100 << QStringList{text.left(50), text.mid(50, 50)};
    QTest::newRow("300") << 300 << QStringList{text.left(60), text.mid(60, 60), text.mid(120, 60), text.mid(180, 60),
                                               text.mid(240, 60)};
    QTest::newRow("empty") << 0 << QStringList();
}

void TestContactsWindow::cardToolTips()
{
    QFETCH(int, length);
    QFETCH(QStringList, lines);
    UIContactCardItem item;
    const QString value = QString("abcdefghij").repeated(30).left(length);
    item.SetText(value);
    QCOMPARE(item.valueEdit->text(), value);
    QCOMPARE(item.valueEdit->cursorPosition(), 0);
    QCOMPARE(CardToolTipText(value), lines.join("\n"));
    QCOMPARE(item.valueEdit->toolTip().isEmpty(), lines.isEmpty());
}

QTEST_MAIN(TestContactsWindow)
#include "tst_contacts_window.moc"
