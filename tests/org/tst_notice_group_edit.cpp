#include "bridge/tl_bllcontroller.h"
#include "notice/notice.h"
#include "notice/notice_group_edit.h"
#include "notice/notice_group_member_list.h"
#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "directory/tl_contact.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_demo_sign_in.h"
#include "tl_notice_test_support.h"
#include "tl_online_state.h"
#include "tl_paths.h"
#include "tl_pinyin.h"
#include "tl_signed_in_identity.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The create and edit windows of notice groups and the member list, through
// the real bridge against the stand-in's demo groups and directory.
namespace {

constexpr qint64 kAllStaff = 840001;
constexpr qint64 kPrincipal = 840002;

// The creator is 5001, the number init signs in with, so the forms treat the user as the group's
// creator unless a test changes the field.
OrgGroupInfo Group(qint64 id, const QString &name)
{
    OrgGroupInfo group;
    group.group_id = id;
    group.group_name = name;
    group.creator = 5001;
    return group;
}

// Reads the labels in display order, so a comparison with its result checks the sorting as well as
// the membership.
QStringList RowNames(NoticeGroupEdit *form)
{
    QStringList names;
    for (GroupMemberItem *row : form->RowsInOrder())
        names << row->NameLabel()->text();
    return names;
}

// Looks in column 0 at whatever depth and returns the first exact match, or null if the text isn't
// there. The tree must already be filled when this is called.
QTreeWidgetItem *Find(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

class TestNoticeGroupEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newCreateForm();
    void nameLimit_data();
    void nameLimit();
    void createChecks();
    void pickerRoundTrip();
    void pickerLimit();
    void selectAllClearedLeavesOnlyTheUser();
    void createResults_data();
    void createResults();
    void createTimesOut();
    void createdGroupIdsStayApartFromCircles();
    void editFormAndNothingChanged();
    void editSendsAndLateResult();
    void aMemberListedTwiceIsOneRow();
    void resultsAfterTheTimeOut_data();
    void resultsAfterTheTimeOut();
    void anEarlierLateResultLeavesTheLaterWait();
    void memberList();
    void cleanupTestCase();

private:
    int Requests(const QString &exportName);

    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    // A borrowed pointer to the singleton, fetched in initTestCase and released through
    // GetUnInstance, not deleted here.
    BLLController *m_controller = nullptr;
};

void TestNoticeGroupEdit::initTestCase()
{
    QVERIFY(PrepareDemoHome(m_home, m_standIn));
    // With the check fixed to true, the results don't depend on the machine's network. The
    // "Network unavailable" box in createChecks comes from the scripted reply instead.
    SetOnlineCheck([] { return true; });
    m_controller = BLLController::GetInstance();
}

void TestNoticeGroupEdit::init()
{
    // createResults expects a count of exactly 1 in each of its rows, so the recorded create
    // requests have to start from zero for each session.
    QVERIFY(StartDemoSession(m_standIn, m_controller));
    // This number and name are what the tests expect in the first row, where the user stands ahead
    // of the sorted members.
    SetMyShortnum(5001);
    SetMyFullName("Alex Moreno");
}

void TestNoticeGroupEdit::cleanup()
{
    NoticeGroupCreateWidget::GetUnInstance();
    NoticeGroupModifyWidget::GetUnInstance();
    // Taking the boxes also empties the collection, so one left unread here can't turn up in the
    // next test's comparison.
    TakeShownBoxes();
    // No event loop runs between tests, so objects scheduled with deleteLater would stay alive.
    // Sending the deferred deletions by hand destroys them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestNoticeGroupEdit::cleanupTestCase()
{
    BLLController::GetUnInstance();
}

// Counts over the whole record rather than from a starting point, so a caller compares with the
// total since the record was started.
int TestNoticeGroupEdit::Requests(const QString &exportName)
{
    int count = 0;
    for (const QJsonValue &request : m_standIn.requests())
        count += request.toObject().value("export").toString() == exportName ? 1 : 0;
    return count;
}

void TestNoticeGroupEdit::newCreateForm()
{
    NoticeGroupCreateWidget *form = NoticeGroupCreateWidget::GetInstance();
    // A child of a hidden window reports isVisible() as false, so without show() the check on the
    // hidden check box would prove nothing and the one on the creator label would fail.
    form->show();
    QCOMPARE(form->windowTitle(), QString("Create Notice Group"));
    QCOMPARE(RowNames(form), QStringList{"Alex Moreno"});
    GroupMemberItem *own = form->RowsInOrder().first();
    QVERIFY(!own->CheckBox()->isVisible());
    QVERIFY(own->CreatorLabel()->isVisible());
    QCOMPARE(form->CountLabel()->text(), QString("1"));
    // Select All with only the user checks nothing, and Remove removes nothing.
    form->SelectAllBox()->setChecked(true);
    // setChecked emits toggled but not clicked, so the slot is called directly to make the
    // selection run whichever signal the box is wired to.
    form->onMemSelectAll(true);
    form->onMemDelete();
    QCOMPARE(RowNames(form), QStringList{"Alex Moreno"});
    // A second request for the form returns the same window as long as it hasn't been released.
    QCOMPARE(NoticeGroupCreateWidget::GetInstance(), form);
}

// The limit is 30 bytes of UTF-8, not 30 characters, and a character that doesn't fit whole is
// dropped.
void TestNoticeGroupEdit::nameLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("ascii within") << QString(30, 'a') << QString(30, 'a');
    // Each of these characters takes three bytes: twelve make 36, and ten make exactly 30.
    QTest::newRow("three-byte characters") << QString(12, QChar(0x4E2D)) << QString(10, QChar(0x4E2D));
    // Two ASCII bytes and nine characters make 2 + 27 = 29. A tenth would reach 32, so one byte
    // stays unused rather than splitting the character.
    QTest::newRow("cut on a character") << QString("aa") + QString(10, QChar(0x4E2D)) << QString("aa") + QString(9, QChar(0x4E2D));
}

void TestNoticeGroupEdit::nameLimit()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    NoticeGroupCreateWidget *form = NoticeGroupCreateWidget::GetInstance();
    QSignalSpy changes(form->NameEdit(), &QLineEdit::textChanged);
    form->NameEdit()->setText(typed);
    QCOMPARE(form->NameEdit()->text(), kept);
    // One signal is expected even in the rows where the text is cut, so the shortening must not
    // announce itself as a second change.
    QCOMPARE(changes.count(), 1);
    // Replacing the text must leave the cursor at the end. The position counts QChars, so ten of
    // the three-byte characters put it at 10.
    QCOMPARE(form->NameEdit()->cursorPosition(), kept.size());
}

void TestNoticeGroupEdit::createChecks()
{
    NoticeGroupCreateWidget *form = NoticeGroupCreateWidget::GetInstance();
    // A name of nothing but spaces counts as empty and is refused before the bridge is called,
    // which the count of 0 confirms.
    form->NameEdit()->setText("   ");
    form->onCreateBtnClicked();
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Please enter group name."});
    QCOMPARE(Requests("OrgGroupCreateReq"), 0);

    // This reply carries no sequence id, so there is no request to wait for. The form reports the
    // network box at once and is ready for another try.
    m_standIn.scriptReply("OrgGroupCreateReq", "{}");
    form->NameEdit()->setText("Bus Drivers");
    form->onCreateBtnClicked();
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Network unavailable, please check your network settings."});
    QVERIFY(!form->IsSubmitting());
}

void TestNoticeGroupEdit::pickerRoundTrip()
{
    NoticeGroupCreateWidget *form = NoticeGroupCreateWidget::GetInstance();
    form->show();
    form->onAddMember();
    TLContactframe *picker = form->Picker();
    QVERIFY(picker);
    QCOMPARE(picker->windowTitle(), QString("Select Group Members"));
    // The picker opens with the group's present members already chosen, the user among them.
    QVERIFY(picker->contact->selectedMembers.contains(5001));
    // The tree fills after the picker opens. Without the wait Find could return null, and the loop
    // below uses its result directly.
    QVERIFY(QTest::qWaitFor([&] { return picker->contact->MemberTree()->topLevelItemCount() > 0; }, kSlowWaitMs));
    QTreeWidget *tree = picker->contact->MemberTree();
    for (const char *name : {"Jamie Chen", "Dana Whitfield"}) {
        QTreeWidgetItem *row = Find(tree, name);
        row->setCheckState(0, Qt::Checked);
        // Changing the check state from code produces no click, so the handler is called by hand,
        // after the row already shows its new state.
        picker->contact->onItemClicked(row);
    }
    emit picker->contact->SigSubmit();
    QVERIFY(!form->Picker());
    // Jamie was checked before Dana, but the rows are sorted by name behind the user, so the order
    // of picking doesn't show.
    QCOMPARE(RowNames(form), (QStringList{"Alex Moreno", "Dana Whitfield", "Jamie Chen"}));
    QCOMPARE(form->CountLabel()->text(), QString("3"));

    // Remove the checked ones; the user stays.
    form->RowsInOrder().at(1)->CheckBox()->click();
    // Select All follows the rows: one of the two members checked isn't enough, and the second
    // turns it on. The user's own row, which offers no check box, doesn't hold it back.
    QVERIFY(!form->SelectAllBox()->isChecked());
    form->RowsInOrder().at(2)->CheckBox()->click();
    QVERIFY(form->SelectAllBox()->isChecked());
    form->onMemDelete();
    QCOMPARE(RowNames(form), QStringList{"Alex Moreno"});

    // The picker's close only closes it.
    form->onAddMember();
    QVERIFY(form->Picker());
    emit form->Picker()->CloseWnd();
    QVERIFY(!form->Picker());
    QCOMPARE(RowNames(form), QStringList{"Alex Moreno"});
}

void TestNoticeGroupEdit::pickerLimit()
{
    NoticeGroupCreateWidget *form = NoticeGroupCreateWidget::GetInstance();
    form->onAddMember();
    TLContactframe *picker = form->Picker();
    // The range holds 301 ids. With the user already in the selection that makes 302, above the
    // picker's limit of 300.
    for (quint64 id = 70001; id <= 70301; ++id) {
        SupGroupMember member;
        member.id = id;
        member.name = QString("Member %1").arg(id);
        picker->contact->selectedMembers.insert(id, member);
    }
    emit picker->contact->SigSubmit();
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Sorry, the maximum number of group member is 300."});
    // A refused selection leaves the same picker open, so the choice can be corrected instead of
    // being made again.
    QCOMPARE(form->Picker(), picker);

    // 300 without the user are taken; the submission then refuses 301.
    picker->contact->selectedMembers.remove(5001);
    picker->contact->selectedMembers.remove(70301);
    QCOMPARE(picker->contact->selectedMembers.size(), 300);
    emit picker->contact->SigSubmit();
    // The picker counts its selection as it stands, 300, but the form keeps the user as well: 300
    // + 1 = 301. That is how a selection the picker accepts can still be too large for the
    // submission.
    QCOMPARE(form->MemberIds().size(), 301);
    form->NameEdit()->setText("Everyone");
    form->onCreateBtnClicked();
    // The wording and the spaces differ from the picker's box, so the exact comparison also tells
    // which of the two checks spoke.
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification:  Sorry, the maximum number of group members is 300. "});
    QCOMPARE(Requests("OrgGroupCreateReq"), 0);
}

// A member who has left the directory is still in the group: clearing Select
// All in the picker chooses nobody, so the group keeps only the user.
void TestNoticeGroupEdit::selectAllClearedLeavesOnlyTheUser()
{
    // 91919 has a name in the group's own member list but no row in the directory tree, so
    // clearing the tree's rows one by one would miss it.
    const QJsonArray members{QJsonObject{{"short_num", 5001}, {"first_name", "Alex"}, {"last_name", "Moreno"}},
                             QJsonObject{{"short_num", 5004}, {"first_name", "Dana"}, {"last_name", "Whitfield"}},
                             QJsonObject{{"short_num", 91919}, {"first_name", "Former"}, {"last_name", "Member"}}};
    // ModifyGroup reads the member list during the call, so the reply has to be in place before
    // it.
    m_standIn.scriptReply("GetOrgGroupMember", QString::fromUtf8(QJsonDocument(QJsonObject{{"member_arr", members}})
                                                                    .toJson(QJsonDocument::Compact)));
    NoticeGroupModifyWidget *form = NoticeGroupModifyWidget::GetInstance();
    form->ModifyGroup(Group(kPrincipal, "Principal's Office"));
    QCOMPARE(RowNames(form), (QStringList{"Alex Moreno", "Dana Whitfield", "Former Member"}));
    form->onAddMember();
    TLContactframe *picker = form->Picker();
    QVERIFY(QTest::qWaitFor([&] { return picker->contact->MemberTree()->topLevelItemCount() > 0; }, kSlowWaitMs));
    QCheckBox *selectAll = picker->contact->SelectAllBox();
    selectAll->click();
    QVERIFY(selectAll->isChecked());
    // The first click chooses everybody and the second clears the choice. The second must also
    // drop 91919, which is in the selection without a row in the tree.
    selectAll->click();
    QVERIFY(!selectAll->isChecked());
    BasicButton *ok = nullptr;
    // The button is found by its text and really clicked, so the picker's own handling of OK runs
    // too, unlike in the tests that emit SigSubmit.
    for (BasicButton *button : picker->findChildren<BasicButton *>())
        if (button->text() == QLatin1String("OK"))
            ok = button;
    QVERIFY(ok);
    ok->click();
    QVERIFY(!form->Picker());
    QCOMPARE(RowNames(form), QStringList{"Alex Moreno"});
}

void TestNoticeGroupEdit::createResults_data()
{
    // An empty box text marks the row where the creation succeeds and the form closes itself; a
    // filled one is the message expected while the form stays open.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<qint64>>("extra");
    QTest::addColumn<QString>("box");
    QTest::newRow("created") << "Bus Drivers" << QList<qint64>{5011} << QString();
    QTest::newRow("name exists") << "All Staff Notices" << QList<qint64>{} << "Notification: Sorry, the group name exists already.";
    QTest::newRow("unknown member") << "Ghosts" << QList<qint64>{91919}
                                    << "Notification: Some group members do not exist now, please update internal contacts.";
}

void TestNoticeGroupEdit::createResults()
{
    QFETCH(QString, name);
    QFETCH(QList<qint64>, extra);
    QFETCH(QString, box);
    // The form is destroyed on success. The QPointer turns null then, which the test checks, where
    // a plain pointer would dangle.
    QPointer<NoticeGroupCreateWidget> form(NoticeGroupCreateWidget::GetInstance());
    form->onAddMember();
    for (qint64 id : extra) {
        SupGroupMember member;
        member.id = static_cast<quint64>(id);
        member.name = "Someone";
        form->Picker()->contact->selectedMembers.insert(member.id, member);
    }
    emit form->Picker()->contact->SigSubmit();
    form->NameEdit()->setText(name);
    form->onCreateBtnClicked();
    QVERIFY(form->IsSubmitting());
    QVERIFY(form->IsBusy());
    QCOMPARE(form->cursor().shape(), Qt::WaitCursor);
    // A second click while the first request is waiting must be swallowed; the count below stays
    // at 1.
    form->onCreateBtnClicked();
    QCOMPARE(Requests("OrgGroupCreateReq"), 1);
    if (box.isEmpty()) {
        QVERIFY(QTest::qWaitFor([&] { return !NoticeGroupCreateWidget::HasInstance(); }, kSlowWaitMs));
        // HasInstance turns false when the form closes, but the object itself goes with its
        // deferred deletion, so that is sent before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull());
        QList<OrgGroupInfo> groups;
        m_controller->BllGetOrgGroupList(&groups);
        QCOMPARE(groups.last().group_name, name);
        // The new group stands last in the list, with an id from a range above the demo groups
        // 840001 and 840002.
        QVERIFY(groups.last().group_id >= 850001);
        return;
    }
    QStringList shown;
    // Taking the boxes empties the collection, so the result is stored inside the condition; a
    // second call after the wait would find nothing.
    QVERIFY(QTest::qWaitFor([&] { return !(shown = TakeShownBoxes()).isEmpty(); }, kSlowWaitMs));
    QCOMPARE(shown, QStringList{box});
    QVERIFY(!form->IsSubmitting());
    QVERIFY(!form->IsBusy());
    // A refused creation keeps the typed name, so the user can change it and submit again.
    QCOMPARE(form->NameEdit()->text(), name);
}

void TestNoticeGroupEdit::createTimesOut()
{
    NoticeGroupCreateWidget *form = NoticeGroupCreateWidget::GetInstance();
    // An empty event list means the request is accepted but no result follows, which leaves the
    // form to its guard timer.
    m_standIn.scriptEvents("OrgGroupCreateReq", QJsonArray());
    form->NameEdit()->setText("Silent");
    form->onCreateBtnClicked();
    // findChild returns the first timer it meets, so this relies on the guard being the timer
    // found among the form's children.
    QTimer *guard = form->findChild<QTimer *>();
    QVERIFY(guard && guard->isActive());
    QCOMPARE(guard->interval(), 130000);
    // The guard would take 130 seconds to run out. timeout is a private signal that can't be
    // emitted from outside QTimer, so it is invoked by name, and the form's handler runs at once.
    QVERIFY(QMetaObject::invokeMethod(guard, "timeout"));
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Sorry, failed to submit due to network error. Please try again later."});
    QVERIFY(!form->IsSubmitting());
    QVERIFY(!form->IsBusy());
}

void TestNoticeGroupEdit::createdGroupIdsStayApartFromCircles()
{
    qint64 circleId = 0;
    qint64 noticeGroupId = 0;
    // The lambdas write to locals of this function while their context object, the test, outlives
    // it. The handles are kept so that the connections can be cut before those locals go.
    const QMetaObject::Connection circles = connect(m_controller, &BLLController::SigCallbackNoticeGroupCreateRes, this,
                                                    [&](CallbackNoticeGroupEditResStructOut tag) { circleId = tag.group_id; });
    const QMetaObject::Connection noticeGroups =
        connect(m_controller, &BLLController::SigCallbackOrgNoticeGroupCreateRes, this,
                [&](CallbackOrgGroupCreateResStructOut tag) { noticeGroupId = tag.group_id; });
    BllNoticeGroupEditStructIn circle;
    circle.group_name = QStringLiteral("Drill Circle");
    quint64 seq = 0;
    m_controller->BllNoticeGroupCreate(circle, &seq);
    // Zero stands for "not answered yet", so a nonzero id ends the wait.
    QVERIFY(QTest::qWaitFor([&] { return circleId != 0; }, kSlowWaitMs));
    BllOrgGroupCreateReqStructIn noticeGroup;
    noticeGroup.group_name = QStringLiteral("Drill Notices");
    m_controller->BllOrgGroupCreateReq(noticeGroup, &seq);
    QVERIFY(QTest::qWaitFor([&] { return noticeGroupId != 0; }, kSlowWaitMs));
    disconnect(circles);
    disconnect(noticeGroups);
    QVERIFY(noticeGroupId != circleId);
    QList<OrgGroupInfo> groups;
    m_controller->BllGetOrgGroupList(&groups);
    // The notice group is last in this list although the circle was created through the same
    // controller, so the two kinds must not be mixed up.
    QCOMPARE(groups.last().group_id, noticeGroupId);
}

void TestNoticeGroupEdit::editFormAndNothingChanged()
{
    NoticeGroupModifyWidget *form = NoticeGroupModifyWidget::GetInstance();
    form->ModifyGroup(Group(kAllStaff, "All Staff Notices"));
    QCOMPARE(form->windowTitle(), QString("Edit Notice Group"));
    QVERIFY(!form->NameEdit()->isEnabled());
    QCOMPARE(form->NameEdit()->text(), QString("All Staff Notices"));
    const QStringList names = RowNames(form);
    QCOMPARE(names.first(), QString("Alex Moreno"));
    QVERIFY(names.contains("Administrator"));
    // A member without a name is shown by number.
    QVERIFY(names.contains("5013"));
    QCOMPARE(form->CountLabel()->text(), QString("8"));
    form->onSubmitBtnClicked();
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Nothing changed."});
    // The submission compares the rows with the group's members and stops when they agree, so no
    // request goes out.
    QCOMPARE(Requests("OrgGroupModifyReq"), 0);
}

void TestNoticeGroupEdit::editSendsAndLateResult()
{
    NoticeGroupModifyWidget *form = NoticeGroupModifyWidget::GetInstance();
    form->ModifyGroup(Group(kPrincipal, "Principal's Office"));
    QCOMPARE(RowNames(form), (QStringList{"Alex Moreno", "Dana Whitfield", "Jamie Chen"}));
    // One member out, another in: the same count still sends.
    form->RowsInOrder().at(2)->CheckBox()->click();
    form->onMemDelete();
    form->onAddMember();
    SupGroupMember priya;
    priya.id = 5003;
    priya.name = "Priya Nair";
    form->Picker()->contact->selectedMembers.insert(priya.id, priya);
    emit form->Picker()->contact->SigSubmit();
    // The members change from 5001, 5002, 5004 to 5001, 5003, 5004. Comparing sizes would find no
    // difference; the numbers themselves have to be compared.
    QCOMPARE(form->MemberIds().size(), 3);

    m_standIn.scriptEvents("OrgGroupModifyReq", QJsonArray());
    form->onSubmitBtnClicked();
    QCOMPARE(Requests("OrgGroupModifyReq"), 1);
    QTimer *guard = form->findChild<QTimer *>();
    QVERIFY(QMetaObject::invokeMethod(guard, "timeout"));
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Sorry, failed to edit group. Please try again."});
    // After a timeout the edit window stays open with its changes, which is what makes the second
    // submission below possible.
    QVERIFY(NoticeGroupModifyWidget::HasInstance());

    form->onSubmitBtnClicked();
    QVERIFY(QTest::qWaitFor([&] { return !NoticeGroupModifyWidget::HasInstance(); }, kSlowWaitMs));
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Success."});
    QList<OrgGroupMemberInfo> members;
    m_controller->BllGetOrgGroupMember(kPrincipal, &members);
    QStringList numbers;
    for (const OrgGroupMemberInfo &member : members)
        numbers << QString::number(member.short_num);
    // The order of the members isn't part of the check. Sorting as text is enough because the
    // numbers have equal length.
    numbers.sort();
    QCOMPARE(numbers, (QStringList{"5001", "5003", "5004"}));
}

void TestNoticeGroupEdit::aMemberListedTwiceIsOneRow()
{
    const QJsonArray members{QJsonObject{{"short_num", 5001}, {"first_name", "Alex"}, {"last_name", "Moreno"}},
                             QJsonObject{{"short_num", 5004}, {"first_name", "Dana"}, {"last_name", "Whitfield"}},
                             QJsonObject{{"short_num", 5002}, {"first_name", "Jamie"}, {"last_name", "Chen"}},
                             QJsonObject{{"short_num", 5004}, {"first_name", "Dana"}, {"last_name", "Whitfield"}}};
    const QString reply = QString::fromUtf8(QJsonDocument(QJsonObject{{"member_arr", members}}).toJson(QJsonDocument::Compact));
    // The form, then each submission, reads the list.
    for (int read = 0; read < 3; ++read)
        m_standIn.scriptReply("GetOrgGroupMember", reply);
    NoticeGroupModifyWidget *form = NoticeGroupModifyWidget::GetInstance();
    form->ModifyGroup(Group(kPrincipal, "Principal's Office"));
    QCOMPARE(RowNames(form), (QStringList{"Alex Moreno", "Dana Whitfield", "Jamie Chen"}));
    QCOMPARE(form->CountLabel()->text(), QString("3"));
    // The list has four entries and the form three rows. The repeated 5004 must not count as a
    // change.
    form->onSubmitBtnClicked();
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Nothing changed."});
    QCOMPARE(Requests("OrgGroupModifyReq"), 0);

    m_standIn.scriptEvents("OrgGroupModifyReq", QJsonArray());
    form->RowsInOrder().at(1)->CheckBox()->click();
    form->onMemDelete();
    QCOMPARE(RowNames(form), (QStringList{"Alex Moreno", "Jamie Chen"}));
    form->onSubmitBtnClicked();
    // The text is compared exactly: removing the one row for 5004 must take out both of its
    // entries, leaving the remaining numbers in row order.
    QCOMPARE(m_standIn.requestTextsOf("OrgGroupModifyReq"),
             QStringList{QString("{\"group_id\":%1,\"member_arr\":[5001,5002]}").arg(kPrincipal)});
}

namespace {

// A create or edit form with one request sent, whose answer the stand-in
// withholds, and the guard run out.
NoticeGroupEdit *TimedOutForm(CorvaneStandIn &standIn, bool edit, qint64 requestId)
{
    NoticeGroupEdit *form = nullptr;
    if (edit) {
        NoticeGroupModifyWidget *modify = NoticeGroupModifyWidget::GetInstance();
        modify->ModifyGroup(Group(kPrincipal, "Principal's Office"));
        // The edit needs a real difference, or the submission would end at "Nothing changed"
        // without a request. Row 2 is Jamie Chen.
        modify->RowsInOrder().at(2)->CheckBox()->click();
        modify->onMemDelete();
        // Registered before the submission, so that the request gets the given id; a test later
        // injects an answer under the same id.
        standIn.withholdAnswer("OrgGroupModifyReq", requestId);
        modify->onSubmitBtnClicked();
        form = modify;
    } else {
        NoticeGroupCreateWidget *create = NoticeGroupCreateWidget::GetInstance();
        create->NameEdit()->setText("Late Notices");
        standIn.withholdAnswer("OrgGroupCreateReq", requestId);
        create->onCreateBtnClicked();
        form = create;
    }
    // QVERIFY returns without a value and can't be used in a function that returns a pointer. Null
    // reports the failure instead, and the callers verify it.
    if (!form->IsSubmitting())
        return nullptr;
    QTimer *guard = form->findChild<QTimer *>();
    if (!guard || !QMetaObject::invokeMethod(guard, "timeout"))
        return nullptr;
    // The box from the timeout hasn't been taken yet, so a caller has to take it before looking at
    // later boxes.
    return form;
}

bool FormOpen(bool edit)
{
    return edit ? NoticeGroupModifyWidget::HasInstance() : NoticeGroupCreateWidget::HasInstance();
}

} // namespace

void TestNoticeGroupEdit::resultsAfterTheTimeOut_data()
{
    QTest::addColumn<bool>("edit");
    // Result 1 is a success and 2 a failure.
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("boxes");
    // Told it failed, the user hears a success after all; a failure was told.
    QTest::newRow("created after all") << false << 1 << QStringList{"Notification: Success."};
    QTest::newRow("create failed after all") << false << 2 << QStringList();
    QTest::newRow("edited after all") << true << 1 << QStringList{"Notification: Success."};
    QTest::newRow("edit failed after all") << true << 2 << QStringList();
}

void TestNoticeGroupEdit::resultsAfterTheTimeOut()
{
    QFETCH(bool, edit);
    QFETCH(int, result);
    QFETCH(QStringList, boxes);
    NoticeGroupEdit *form = TimedOutForm(m_standIn, edit, 901);
    QVERIFY(form);
    QCOMPARE(TakeShownBoxes().size(), 1);
    QVERIFY(!form->IsSubmitting());
    m_standIn.inject(edit ? 237 : 236, {QStringLiteral(R"({"res_seq_id":901,"result":%1})").arg(result)});
    // The failure rows expect no box, so there is no condition to wait for. The answer has to be
    // handed over before the boxes are read, or an empty list would prove nothing.
    QVERIFY(HandOver(m_standIn));
    QCOMPARE(TakeShownBoxes(), boxes);
    // Done after all, the form has nothing left to do.
    QCOMPARE(FormOpen(edit), result != 1);
}

void TestNoticeGroupEdit::anEarlierLateResultLeavesTheLaterWait()
{
    // Both forms go through the same steps: request 901 times out, request 902 is waiting, and
    // then the answers arrive in that order.
    for (const bool edit : {false, true}) {
        NoticeGroupEdit *form = TimedOutForm(m_standIn, edit, 901);
        QVERIFY(form);
        TakeShownBoxes();
        m_standIn.withholdAnswer(edit ? "OrgGroupModifyReq" : "OrgGroupCreateReq", 902);
        // The submit slots belong to the two derived classes and have different names. The casts
        // are right because TimedOutForm chose the class by the same flag.
        edit ? static_cast<NoticeGroupModifyWidget *>(form)->onSubmitBtnClicked()
             : static_cast<NoticeGroupCreateWidget *>(form)->onCreateBtnClicked();
        QVERIFY(form->IsSubmitting());
        // The first request's failure is not the second's.
        const int slot = edit ? 237 : 236;
        m_standIn.inject(slot, {R"({"res_seq_id":901,"result":2})"});
        QVERIFY(HandOver(m_standIn));
        QVERIFY(TakeShownBoxes().isEmpty());
        // The answer for 901 must not end the wait for 902. A form that ignored the id would stop
        // here and show a failure for the wrong request.
        QVERIFY(form->IsSubmitting());
        QVERIFY(form->IsBusy());
        m_standIn.inject(slot, {R"({"res_seq_id":902,"result":2})"});
        QVERIFY(HandOver(m_standIn));
        QCOMPARE(TakeShownBoxes(), QStringList{edit ? "Notification: Sorry, failed to modify the group."
                                                    : "Notification: Sorry, failed to create the new group."});
        QVERIFY(!form->IsSubmitting());
        QVERIFY(!form->IsBusy());
        // Qt Test calls cleanup after the whole function, so it is called here to release the
        // first form and its boxes before the next pass.
        cleanup();
    }
}

void TestNoticeGroupEdit::memberList()
{
    NoticeGroupMemberList list;
    list.loadInternalGroupMembers(Group(kAllStaff, "All Staff Notices"));
    QTableWidget *table = list.Table();
    QCOMPARE(table->rowCount(), 8);
    // Column 1 holds the position and the name, column 0 the creator's mark. Here the user is also
    // the creator and comes first.
    QCOMPARE(table->item(0, 1)->text(), QString("1. Alex Moreno"));
    QCOMPARE(table->item(0, 1)->foreground().color(), QColor(255, 0, 0));
    QVERIFY(table->cellWidget(0, 0));
    QStringList rows;
    for (int row = 1; row < table->rowCount(); ++row)
        rows << table->item(row, 1)->text();
    // Members without names are listed by number and sorted among the names.
    QCOMPARE(rows.mid(0, 2), (QStringList{"2. 0", "3. 5013"}));
    QCOMPARE(rows.filter("芳 王").size(), 1);
    QVERIFY(!table->cellWidget(1, 0));

    // Another member is the creator: listed in its place with the mark.
    OrgGroupInfo other = Group(kAllStaff, "All Staff Notices");
    other.creator = 5004;
    list.loadInternalGroupMembers(other);
    for (int row = 0; row < table->rowCount(); ++row) {
        const bool dana = table->item(row, 1)->text().endsWith("Dana Whitfield");
        // The mark must be on Dana's row and on no other. As the same list object is loaded again,
        // this also shows that the mark from the first load is gone.
        QCOMPARE(table->cellWidget(row, 0) != nullptr, dana);
        QVERIFY(table->item(row, 1)->text().startsWith(QString("%1. ").arg(row + 1)));
    }
}

// The class with Q_OBJECT is defined in a source file, so the generated .moc has to be included
// below it for the build to link.
QTEST_MAIN(TestNoticeGroupEdit)
#include "tst_notice_group_edit.moc"
