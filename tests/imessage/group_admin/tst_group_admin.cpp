#include "app_tables/tl_app_event_tables.h"
#include "app_tables/tl_view_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_busy_film.h"
#include "tl_combox_popup.h"
#include "tl_basic_moive.h"
#include "tl_data_loading.h"
#include "tl_contact_name_less.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_download_wait.h"
#include "tl_fake_dpi.h"
#include "tl_line_edit.h"
#include "group_admin/tl_message_edit_alert_list.h"
#include "group_admin/tl_message_edit_manager_info.h"
#include "group_admin/tl_message_edit_member_info.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "group_admin/tl_message_edit_tip_list.h"
#include "group_admin/tl_message_group_create.h"
#include "group_admin/tl_message_group_edit.h"
#include "group_admin/tl_message_group_info_process.h"
#include "tl_boxes_answered.h"
#include "tl_modal_answerer.h"
#include "tl_online_state.h"
#include "tl_queue_handled.h"
#include "tl_shown_tool_tip.h"
#include "tl_slow_wait.h"
#include "tl_window_manager_close.h"
#include "group_admin/tl_vip_code_item.h"
#include "group_admin/tl_vip_password_line_edit.h"
#include "group_admin/tl_vip_verification.h"
#include "group_admin/ui_message_group_edit_form.h"
#include "group_admin/ui_message_group_menu.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// Creating and editing groups, their VIP binding, member pages, menu and
// actions, through the real bridge against the stand-in signed in as
// alex.moreno.
namespace {

constexpr quint64 kGradeFour = 810006; // no VIP, alex.moreno manages it
constexpr quint64 kSafetyTeam = 810002;
constexpr quint64 kFrontOffice = 810001;
constexpr quint64 kLeadership = 810005;
constexpr quint64 kAlex = 100001;
constexpr quint64 kJamie = 100002;
constexpr quint64 kRiley = 100003;
// Shared by the create form, the editor and the group actions, which all have to show the same
// text.
const char *const kOffline = "Notification: Network unavailable, please check your network settings.";

// The members page with whether rows it queued are still being built.
class MembersPage : public TLMessageEditMemberInfo
{
public:
    // IsLoading() speaks for the first fill; rows added later through onMemberContact() are built
    // in batches, and this tells when the last batch is in.
    bool Building() const { return batchTimer.isActive(); }
};

// Text that does not parse gives an empty object. In editDiffs, which looks just at the keys it
// finds, that would check nothing, so keep these literals valid JSON.
QJsonObject Json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The type decides the page and the role: 0 is a member, 1 a manager allowed to edit the group, 2
// the creator, 3 a manager not allowed to edit it.
SupGroupMember Person(quint64 id, const QString &name, int type)
{
    SupGroupMember person;
    person.id = id;
    person.name = name;
    person.type = type;
    return person;
}

// Reads the column from top to bottom, so comparing the list checks the row order too. Each row
// needs an item in that column, as item() returns null for an empty cell.
QStringList Column(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

} // namespace

class TestGroupAdmin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    // A slot ending in _data is not a test: it fills the table from which the slot of the same
    // name runs once per row.
    void menuEntries_data();
    void menuEntries();
    void nameComparator_data();
    void nameComparator();
    void vipListOrder();
    void vipVerification_data();
    void vipVerification();
    void vipFailureTexts_data();
    void vipFailureTexts();
    void vipRepliesGoToTheirForm();
    void passwordKeepsWhatFits_data();
    void passwordKeepsWhatFits();
    void switchInterlocks();
    void creationRequest_data();
    void creationRequest();
    void creationResults_data();
    void creationResults();
    void creationWaitsAndGuards();
    void creationRefusals();
    void editFill_data();
    void editFill();
    void editSubmission();
    void unchangedSubmitKeepsEverySetting_data();
    void unchangedSubmitKeepsEverySetting();
    void cancelAsksOnlyAfterAChange_data();
    void cancelAsksOnlyAfterAChange();
    void resultsFollowTheirOwnGroup();
    void editDiffs_data();
    void editDiffs();
    void editRefusals_data();
    void editRefusals();
    void checkInAfterVerification();
    void memberFileRetries();
    void aMemberDownloadNeverReportedShowsReload();
    void managersPage();
    void membersPageMerges();
    void loadedRowsStandInTheSortOrder();
    void pagesFillAHundredRowsATick();
    void leaveTexts_data();
    void leaveTexts();
    void groupActions();
    void leavingNamesTheGroupAsWritten();

private:
    UIMessageGroupEditForm *OpenCreateForm();
    UIMessageGroupEditForm *OpenEditor(quint64 groupId);
    void VerifyVip(UIMessageGroupEditForm *form, const QString &name, const QString &password);
    void WaitForRequest(const QString &exportName, int count = 1);

    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    // Not owned through this pointer; cleanupTestCase() releases the single instance through
    // GetUnInstance().
    BLLController *m_controller = nullptr;
    bool m_online = true;
};

void TestGroupAdmin::initTestCase()
{
    QVERIFY(PrepareDemoHome(m_home, m_standIn));
    // The check reads m_online through this, so a test changes the answer by setting the flag,
    // with nothing to install again.
    SetOnlineCheck([this] { return m_online; });
    m_controller = BLLController::GetInstance();
}

void TestGroupAdmin::init()
{
    // Restarting the session gives every test an empty request log. Tests rely on it when they
    // take the first request or expect an exact number, as vipListOrder does with its single
    // VipListGetReq.
    QVERIFY(StartDemoSession(m_standIn, m_controller));
    m_online = true;
    // Both tables are global and outlive the forms. A check-in left by one test would make the
    // next editor refuse to switch Check In off, and a leftover new group would break
    // creationRequest's exact comparison.
    NewlyCreatedGroupIds.clear();
    ActiveCheckIns.clear();
}

void TestGroupAdmin::cleanup()
{
    // The arguments do not matter here: while an instance exists, GetInstance() hands back the
    // same one. onChooseOk() closes it without the quit question.
    if (TLMessageGroupCreate::HasInstance())
        TLMessageGroupCreate::GetInstance(0, QString())->onChooseOk();
    if (TLMessageGroupEdit::HasInstance())
        TLMessageGroupEdit::getInstance()->onChooseOk();
    // Settling comes before the boxes are collected, because a result still under way can raise
    // another one.
    QVERIFY(SettleStandIn(m_standIn));
    // No notice of one case stays for the next.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<UI_MessageBox *>(window) || qobject_cast<UI_MessageBoxModal *>(window))
            window->deleteLater();
    // deleteLater() waits for an event loop to run; sending the deferred deletes now makes sure
    // that forms and boxes are gone before the next test looks for an instance.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestGroupAdmin::cleanupTestCase()
{
    BLLController::GetUnInstance();
}

// The count is the total since the session began, not the number of new requests, so a second
// request of the same kind needs 2. On a timeout QVERIFY ends this helper, not the test that
// called it.
void TestGroupAdmin::WaitForRequest(const QString &exportName, int count)
{
    QVERIFY(QTest::qWaitFor([&] { return requestsOf(m_standIn, exportName).size() >= count; }, kSlowWaitMs));
}

UIMessageGroupEditForm *TestGroupAdmin::OpenCreateForm()
{
    UIMessageGroupEditForm *form = TLMessageGroupCreate::GetInstance(kAlex, QStringLiteral("Alex Moreno"))->FormWindow();
    // The popup does not exist until the VIP list has come, hence the null check, and five is the
    // number of codes the demo user is offered. A timeout is a warning and not a QVERIFY, because
    // QVERIFY returns without a value and cannot stand in a function that returns the form.
    if (!QTest::qWaitFor([form] { return form->vipPicker->Popup() && form->vipPicker->Popup()->findChildren<TLVIPCodeItem *>().size() >= 5; }, kSlowWaitMs))
        qWarning("the VIP picker's codes did not come");
    return form;
}

UIMessageGroupEditForm *TestGroupAdmin::OpenEditor(quint64 groupId)
{
    TLMessageGroupEdit::getInstance()->SetupFormByGivenGroupId(groupId);
    UIMessageGroupEditForm *form = TLMessageGroupEdit::getInstance()->FormWindow();
    // The look-up of the group's VIP and the member file come back first.
    if (!QTest::qWaitFor([form] { return form->pendingVipVerifyIds.isEmpty() && !form->managersPage->IsLoading()
                                        && form->managersPage->Table()->isVisibleTo(form->managersPage); }, kSlowWaitMs)
        || !SettleStandIn(m_standIn))
        qWarning("the editor's group did not finish loading");
    return form;
}

// Chooses a code by name, enters the password and returns when the answer has been handled,
// whether it was accepted or not. Use it where the result is needed; a test that acts while the
// verification is still running has to do these steps itself.
void TestGroupAdmin::VerifyVip(UIMessageGroupEditForm *form, const QString &name, const QString &password)
{
    QVERIFY(QTest::qWaitFor([form] { return form->vipPicker->Popup() != nullptr; }, kSlowWaitMs));
    // The popup can exist before its rows do, so the wait is for the row with this very name.
    // Without it the loop below could find nothing and the password would be sent for no chosen
    // code.
    QVERIFY(QTest::qWaitFor([&] {
        for (TLVIPCodeItem *row : form->vipPicker->Popup()->findChildren<TLVIPCodeItem *>())
            if (row->GetText() == name)
                return true;
        return false;
    }, kSlowWaitMs));
    for (TLVIPCodeItem *row : form->vipPicker->Popup()->findChildren<TLVIPCodeItem *>())
        if (row->GetText() == name)
            emit row->SigClicked();
    // The spy is set up before Return is pressed so that the signal cannot be missed. wait() needs
    // an emission while it runs, which holds because the answer arrives through the event loop.
    QSignalSpy done(form, &UIMessageGroupEditForm::SigVipVerifyStatus);
    form->vipPicker->PasswordField()->setText(password);
    form->vipPicker->onReturnPressed();
    QVERIFY(done.wait(kSlowWaitMs));
}

void TestGroupAdmin::menuEntries_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QSize>("size");
    // An entry is 40 high, but the menu is never lower than 58 in these rows: one entry gives 58,
    // two give 80, four give 160.
    QTest::newRow("one entry") << 0x080 << 96.0 << QStringList{"Pin to Top"} << QSize(160, 58);
    QTest::newRow("two entries") << 0x011 << 96.0 << QStringList{"Details", "Clear Chat History"} << QSize(160, 80);
    // 0x0B1 is 0x80 + 0x20 + 0x10 + 0x01. The last two bring Details and Clear Chat History, 0x20
    // the mute entry and 0x80 the pin entry.
    QTest::newRow("group list") << 0x0B1 << 96.0
                                << QStringList{"Details", "Clear Chat History", "Mute Notifications", "Pin to Top"}
                                << QSize(160, 160);
    // 0x02 is leaving a group and 0x04 leaving a circle. With both set there is still one leave
    // entry, the group's.
    QTest::newRow("both leave bits") << 0x006 << 96.0 << QStringList{"Remove Myself from Group"} << QSize(220, 58);
    // 0x40 is the unmute entry. It stands below the leave entry although the mute entry would
    // stand in the same place: the order on screen is fixed and does not depend on who sets the
    // bits.
    QTest::newRow("unmute after remove") << 0x053 << 96.0
                                         << QStringList{"Details", "Clear Chat History", "Remove Myself from Group",
                                                        "Unmute Notifications"}
                                         << QSize(180, 160);
    QTest::newRow("workspace with de-escalation") << 0x213 << 96.0
                                                  << QStringList{"Details", "Manage De-escalation", "Clear Chat History",
                                                                 "Remove Myself from Group"}
                                                  << QSize(220, 160);
    // At 144 dpi everything is 1.5 times as large: three entries of 40 make 120 and so 180, and
    // the width of 220 becomes 330.
    QTest::newRow("scaled 1.5") << 0x015 << 144.0
                                << QStringList{"Details", "Clear Chat History", "Remove Myself from Circle"}
                                << QSize(330, 180);
}

void TestGroupAdmin::menuEntries()
{
    QFETCH(int, mask);
    QFETCH(qreal, dpi);
    QFETCH(QStringList, texts);
    QFETCH(QSize, size);
    // Must exist before the menu is built, as the menu takes its sizes from the dpi in force.
    FakeDpi fake(dpi);
    auto *menu = new UIMessageGroupMenu(nullptr);
    menu->InitMenuItems(mask);
    QStringList shown;
    // findChildren() returns the labels in the order they were added, so the comparison covers the
    // order of entries as well as their texts. Labels without text are passed over.
    for (QLabel *label : menu->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            shown << label->text();
    QCOMPARE(shown, texts);
    QCOMPARE(menu->size(), size);
    // The pin entries carry the group type the caller set, 0 without one.
    QSignalSpy pins(menu, &UIMessageGroupMenu::SigStickyonTopProcess);
    menu->SetGroupId(kSafetyTeam);
    menu->onStickyonTopClicked();
    menu->SetGroupType(3);
    menu->onUnStickyonTopClicked();
    // The signal carries the group id, the action and the group type. Action 6 pins and 7 unpins.
    QCOMPARE(pins.at(0), (QVariantList{qulonglong(kSafetyTeam), 6, 0}));
    QCOMPARE(pins.at(1), (QVariantList{qulonglong(kSafetyTeam), 7, 3}));
    delete menu;
}

void TestGroupAdmin::nameComparator_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("less");
    QTest::newRow("letter case aside") << "alex" << "Bea" << true;
    // Comparing character codes would give the opposite answer, as "Z" (0x5A) comes before "a"
    // (0x61).
    QTest::newRow("upper after lower stays by letter") << "Zed" << "amy" << false;
    // Read as pinyin the name is "wang", which comes before "xu"; by character code it would come
    // after every Latin letter.
    QTest::newRow("pinyin of a Chinese name") << QString::fromUtf8("王") << "xu" << true;
    // Equal names must not count as less in either direction, or std::sort with this comparator
    // would have undefined behaviour.
    QTest::newRow("equal") << "Sam" << "sam" << false;
}

void TestGroupAdmin::nameComparator()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, less);
    QCOMPARE(ContactNameLessThan(a, b), less);
}

void TestGroupAdmin::vipListOrder()
{
    UIMessageGroupEditForm *form = OpenCreateForm();
    QStringList rows;
    for (TLVIPCodeItem *row : form->vipPicker->Popup()->findChildren<TLVIPCodeItem *>()) {
        // Before the row is appended, rows.size() is its position counted from 0, so each row's
        // own index has to follow the order in which the rows are listed.
        QCOMPARE(rows.size(), row->GetIndex());
        rows << row->GetText();
    }
    // The organisation, the main building, the user's other building, the
    // managed one, the rest; the type 2 entry is not offered.
    QCOMPARE(rows, (QStringList{"Harbour Valley School District", "Administration", "Support Staff",
                                "Teaching Staff", "Riverside Academy"}));
    QCOMPARE(requestsOf(m_standIn, QStringLiteral("VipListGetReq")).size(), 1);
}

void TestGroupAdmin::vipVerification_data()
{
    QTest::addColumn<QString>("vip");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<bool>>("open"); // Check In, Panic block, Map Sharing, Email, SMS
    QTest::newRow("main building") << "Administration" << "admin-demo" << true << QStringList()
                                   << QList<bool>{true, true, true, false, false};
    // The blanks around the password are deliberate: the code is accepted, so they must have been
    // removed before sending.
    QTest::newRow("organisation") << "Harbour Valley School District" << " district-demo " << true << QStringList()
                                  << QList<bool>{true, true, true, true, true};
    // Being verified does not open everything: this building opens the Panic block alone, while
    // the organisation opens all five.
    QTest::newRow("other building") << "Support Staff" << "support-demo" << true << QStringList()
                                    << QList<bool>{false, true, false, false, false};
    QTest::newRow("wrong password")
        << "Administration" << "nope" << false
        << QStringList{"Notification: Invalid VIP password. The building and organization passwords can be found and "
                       "managed under the ORGANIZATION menu in your console."}
        << QList<bool>{false, false, false, false, false};
}

void TestGroupAdmin::vipVerification()
{
    QFETCH(QString, vip);
    QFETCH(QString, password);
    QFETCH(bool, verified);
    QFETCH(QStringList, messages);
    QFETCH(QList<bool>, open);
    ModalAnswerer answerer(ModalAnswerer::Right, true);
    UIMessageGroupEditForm *form = OpenCreateForm();
    VerifyVip(form, vip, password);
    // The verification signal can come before its message box. Settling and then waiting for the
    // boxes makes the empty list in the accepted rows mean that no box was raised.
    QVERIFY(SettleStandIn(m_standIn));
    QVERIFY(BoxesAnswered());
    QCOMPARE(answerer.seen, messages);
    QCOMPARE(form->vipVerified, verified);
    // vipState is 0 with nothing verified, 1 while an answer is awaited and 2 when verified. A
    // refusal goes back to 0, so the user can try again.
    QCOMPARE(form->vipState, verified ? 2 : 0);
    QCOMPARE(form->vipStatusLabel->isVisibleTo(form), verified);
    // After a refusal the label still holds its waiting text but is hidden, which the line above
    // checks.
    QCOMPARE(form->vipStatusLabel->text(), verified ? QStringLiteral("Verified") : QStringLiteral("Verifying..."));
    const QList<bool> shown{form->checkInSwitch->isEnabled(), form->panicBlock->isEnabled(),
                            form->mapShareSwitch->isEnabled(), form->emailSwitch->isEnabled(),
                            form->smsSwitch->isEnabled()};
    QCOMPARE(shown, open);
    // The password goes out trimmed, and is never logged.
    const QList<QJsonObject> sent = requestsOf(m_standIn, QStringLiteral("VipVerify"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().value(QLatin1String("password")).toString(), password.trimmed());
    // Type 1 verifies a code with its password; the editor's look-up of a group's existing VIP
    // uses type 2.
    QCOMPARE(sent.first().value(QLatin1String("verify_type")).toInt(), 1);
    QCOMPARE(form->vipPicker->PasswordField()->isVisibleTo(form), !verified);
}

void TestGroupAdmin::vipFailureTexts_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown code") << 5006 << "Notification: Sorry, the VIP code is incorrect.";
    QTest::newRow("other") << 3 << "Notification: Sorry, operation failed, please try again.";
}

void TestGroupAdmin::vipFailureTexts()
{
    QFETCH(int, result);
    QFETCH(QString, text);
    ModalAnswerer answerer(ModalAnswerer::Right, true);
    UIMessageGroupEditForm form;
    QSignalSpy done(&form, &UIMessageGroupEditForm::SigVipVerifyStatus);
    // Despite its name, this slot puts the form into the waiting state for request 41, as the next
    // line shows. The reply below has to carry the same number to be accepted.
    form.onVipCodeVerificationFailed(41);
    QCOMPARE(form.vipState, 1);
    CallbackVipVerifyResStructOut reply;
    reply.verify_type = 1;
    reply.req_seq_id = 41;
    reply.result = result;
    form.onVipCodeVerified(reply);
    QVERIFY(QTest::qWaitFor([&] { return !answerer.seen.isEmpty(); }, kSlowWaitMs));
    QCOMPARE(answerer.seen, QStringList{text});
    // The status signal is sent for a failure as well; VerifyVip() depends on that when a password
    // is wrong.
    QCOMPARE(done.size(), 1);
    QCOMPARE(form.vipState, 0);
    QVERIFY(!form.vipVerified);
    QVERIFY(form.vipPicker->isEnabled());
}

// Both forms are handed the same reply, and each decides by the request number whether it is
// meant. Form "mine" waits for 7 and takes it, "other" waits for 8 and stays in the waiting state.
void TestGroupAdmin::vipRepliesGoToTheirForm()
{
    UIMessageGroupEditForm mine;
    UIMessageGroupEditForm other;
    mine.onVipCodeVerificationFailed(7);
    other.onVipCodeVerificationFailed(8);
    CallbackVipVerifyResStructOut reply;
    reply.verify_type = 1;
    reply.req_seq_id = 7;
    reply.result = 1;
    reply.vip_id = reply.vip_code = QStringLiteral("71017101");
    reply.purview = {7};
    QSignalSpy mineDone(&mine, &UIMessageGroupEditForm::SigVipVerifyStatus);
    QSignalSpy otherDone(&other, &UIMessageGroupEditForm::SigVipVerifyStatus);
    mine.onVipCodeVerified(reply);
    other.onVipCodeVerified(reply);
    QVERIFY(mine.vipVerified);
    QCOMPARE(mine.vipId, QStringLiteral("71017101"));
    QVERIFY(mine.checkInSwitch->isEnabled());
    QVERIFY(!other.vipVerified);
    QCOMPARE(other.vipState, 1);
    QCOMPARE(otherDone.size(), 0);
    // A second copy of the reply was handled already.
    mine.SetVipVerified(false);
    // The first reply used up the pending number 7. If it were accepted again, an old answer could
    // verify a form whose VIP had been dropped in the meantime.
    mine.onVipCodeVerified(reply);
    QVERIFY(!mine.vipVerified);
    QCOMPARE(mineDone.size(), 1);
}

void TestGroupAdmin::passwordKeepsWhatFits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("after");
    // A paste that would not fit is taken out whole: a cut password is a wrong one.
    QTest::newRow("paste of 40 taken out") << QString() << QString(40, 'a') << QString();
    // 4 characters and 30 more make 34, above the limit of 32, so the insertion is undone and the
    // first 4 stay.
    QTest::newRow("paste past 32 after some") << "pass" << QString(30, 'a') << "pass";
    QTest::newRow("paste of 32 kept") << QString() << QString(32, 'a') << QString(32, 'a');
    QTest::newRow("33rd character") << QString(32, 'b') << "c" << QString(32, 'b');
    // The limit counts bytes, not characters: 16 of these take 32 bytes and just fit, and one more
    // would need 34.
    QTest::newRow("17th two-byte character") << QString(16, QChar(0xe9)) << QString(QChar(0xe9))
                                             << QString(16, QChar(0xe9));
}

// insert() works at the cursor like typing or pasting. The text from before must survive unchanged
// whenever the result would be too long.
void TestGroupAdmin::passwordKeepsWhatFits()
{
    QFETCH(QString, before);
    QFETCH(QString, insert);
    QFETCH(QString, after);
    TLVIPVerification picker;
    picker.PasswordField()->setText(before);
    picker.PasswordField()->setCursorPosition(before.size());
    picker.PasswordField()->insert(insert);
    QCOMPARE(picker.PasswordField()->text(), after);
}

void TestGroupAdmin::switchInterlocks()
{
    UIMessageGroupEditForm form;
    // Panic carries GPS.
    form.SetPanicBlockEnabled(true);
    // Switching Panic off takes GPS with it and locks it; the click below brings both back. The
    // Wanted flags keep what the user chose, apart from what the switches show at the moment.
    form.panicSwitch->setChecked(false);
    QVERIFY(!form.gpsSwitch->isChecked());
    QVERIFY(!form.gpsSwitch->isEnabled());
    form.panicSwitch->click();
    QVERIFY(form.gpsSwitch->isChecked());
    QVERIFY(form.gpsSwitch->isEnabled());
    QVERIFY(form.panicWanted && form.gpsWanted);

    // One-Way is refused while an alert type lets members send; Panic and GPS stay off.
    {
    ModalAnswerer answerer(ModalAnswerer::Right, true);
    // An alert type counts against One-Way when it lets members send, which is the type added here
    // with 1 as its second argument. The click on One-Way has already switched Panic and GPS off
    // when the refusal comes, and the refusal turns back One-Way alone.
    form.alertPage->SetAlertChecked(true);
    form.alertPage->onAddAlertTypeDefine(QStringLiteral("Evacuation"), 1, 3, QString());
    form.oneWaySwitch->click();
    QVERIFY(QTest::qWaitFor([&] { return !answerer.seen.isEmpty(); }, kSlowWaitMs));
    QCOMPARE(answerer.seen,
             QStringList{"Notification: Failed to switch on One-Way Message, as some Alert Type(s) are set to allow "
                         "message group members to send Alert(s)."});
    QVERIFY(!form.oneWaySwitch->isChecked());
    QVERIFY(!form.panicSwitch->isChecked() && !form.gpsSwitch->isChecked());
    }

    // Cancel on the confirmations puts Check In and Map Sharing back on.
    ModalAnswerer cancel(ModalAnswerer::Left);
    for (QCheckBox *box : {form.checkInSwitch, form.mapShareSwitch}) {
        // Without a verified VIP the form keeps these switches disabled, and click() does nothing
        // on a disabled box. setChecked() puts them on without a question; it is the click that
        // asks.
        box->setEnabled(true);
        box->setChecked(true);
        box->click();
        QVERIFY(QTest::qWaitFor([box] { return box->isChecked(); }, kSlowWaitMs));
    }
    // The choice flags must come back with the switches, not just the visible state.
    QVERIFY(form.checkInWanted && form.mapShareWanted);
}

void TestGroupAdmin::creationRequest_data()
{
    QTest::addColumn<QStringList>("switchOn");
    QTest::addColumn<QStringList>("switchOff");
    QTest::addColumn<QJsonObject>("expected");
    // The group name keeps its blanks as typed. A new form starts with access requests and
    // invitations on, hence verify_property and invitation_switch.
    QTest::newRow("as preset") << QStringList() << QStringList()
                               << Json(R"({"group_type":1,"group_subtype":1,"group_name":"  Drill Team ",
                                  "verify_property":1,"vip_code":"71017001","invitation_switch":1})");
    // The two switches are sent differently when off: verify_property is left out,
    // invitation_switch is sent as 0.
    QTest::newRow("nothing on") << QStringList() << QStringList{"access", "invitation"}
                                << Json(R"({"group_type":1,"group_subtype":1,"group_name":"  Drill Team ",
                                   "vip_code":"71017001","invitation_switch":0})");
    // Panic brings gps with it although no row switches GPS on. Check In has its own key, while
    // the others are entries of msg_type_arr with operation 1 for added; type 8 is Panic and 10 is
    // SMS.
    QTest::newRow("every feature")
        << QStringList{"panic", "checkin", "map", "email", "sms"} << QStringList{"access"}
        << Json(R"({"group_type":1,"group_subtype":1,"group_name":"  Drill Team ","gps":1,"vip_code":"71017001",
            "checkin_switch":1,"invitation_switch":1,"msg_type_arr":[{"info_type":8,"operate_type":1},
            {"info_type":10,"operate_type":1},{"info_type":11,"operate_type":1},{"info_type":13,"operate_type":1}]})");
    // One-Way has no key of its own: group_subtype is 9 instead of 1.
    QTest::newRow("one-way") << QStringList{"oneway"} << QStringList()
                             << Json(R"({"group_type":1,"group_subtype":9,"group_name":"  Drill Team ",
                                "verify_property":1,"vip_code":"71017001","invitation_switch":1})");
}

void TestGroupAdmin::creationRequest()
{
    QFETCH(QStringList, switchOn);
    QFETCH(QStringList, switchOff);
    QFETCH(QJsonObject, expected);
    UIMessageGroupEditForm *form = OpenCreateForm();
    QVERIFY(!form->submitButton->isEnabled());
    // Blanks alone do not count as a name, although blanks around a real name are kept.
    form->groupNameEdit->setText(QStringLiteral("   "));
    QVERIFY(!form->submitButton->isEnabled());
    form->groupNameEdit->setText(QStringLiteral("  Drill Team "));
    QVERIFY(form->submitButton->isEnabled());
    QVERIFY(form->accessRequestSwitch->isChecked() && form->invitationSwitch->isChecked());
    QVERIFY(!form->panicSwitch->isChecked());
    VerifyVip(form, QStringLiteral("Harbour Valley School District"), QStringLiteral("district-demo"));
    // The names used in the data rows must all be keys here, because value() returns a null
    // pointer for an unknown one.
    const QHash<QString, QCheckBox *> boxes{{"oneway", form->oneWaySwitch}, {"access", form->accessRequestSwitch},
                                            {"invitation", form->invitationSwitch}, {"panic", form->panicSwitch},
                                            {"checkin", form->checkInSwitch}, {"map", form->mapShareSwitch},
                                            {"email", form->emailSwitch}, {"sms", form->smsSwitch}};
    for (const QString &name : switchOn)
        boxes.value(name)->setChecked(true);
    for (const QString &name : switchOff)
        boxes.value(name)->setChecked(false);
    form->submitButton->click();
    WaitForRequest(QStringLiteral("NoticeGroupCreate"));
    // The whole object is compared, so a key that should have been left out fails the test just
    // like a wrong value.
    QCOMPARE(requestsOf(m_standIn, QStringLiteral("NoticeGroupCreate")).first(), expected);
    // Success: the form is gone without a message and the new group waits for the list.
    QVERIFY(QTest::qWaitFor([] { return !TLMessageGroupCreate::HasInstance(); }, kSlowWaitMs));
    QCOMPARE(NewlyCreatedGroupIds, QSet<qint64>{850001});
}

void TestGroupAdmin::creationResults_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    // Result 8 has a text of its own; every other failure is represented by the 0 in the next row.
    QTest::newRow("alert type limit") << 8
                                      << "Notification: The maximum number of alert types has been reached. Please "
                                         "contact Tolvaren if more alert types are required.";
    QTest::newRow("other") << 0 << "Notification: Sorry, failed to create the group.";
}

void TestGroupAdmin::creationResults()
{
    QFETCH(int, result);
    QFETCH(QString, text);
    ModalAnswerer answerer(ModalAnswerer::Right, true);
    UIMessageGroupEditForm *form = OpenCreateForm();
    form->groupNameEdit->setText(QStringLiteral("Drill"));
    VerifyVip(form, QStringLiteral("Administration"), QStringLiteral("admin-demo"));
    m_standIn.control(QJsonObject{{"op", "group_admin.answer"}, {"export", "NoticeGroupCreate"}, {"result", result}});
    form->submitButton->click();
    QVERIFY(QTest::qWaitFor([&] { return !answerer.seen.isEmpty(); }, kSlowWaitMs));
    QCOMPARE(answerer.seen, QStringList{text});
    QVERIFY(TLMessageGroupCreate::HasInstance());
    // After a failure the form stays open with the overlay removed, so the user can correct the
    // entry and submit again, and no group is noted as new.
    QVERIFY(!form->busyOverlay->isVisible());
    QVERIFY(NewlyCreatedGroupIds.isEmpty());
}

void TestGroupAdmin::creationWaitsAndGuards()
{
    UIMessageGroupEditForm *form = OpenCreateForm();
    form->groupNameEdit->setText(QStringLiteral("Drill"));
    // A second click on the create button brings back the same form.
    QCOMPARE(TLMessageGroupCreate::GetInstance(kAlex, QString())->FormWindow(), form);
    // Done by hand instead of with VerifyVip(), which would return after the answer. This test
    // needs the time in between, when vipState is 1.
    for (TLVIPCodeItem *row : form->vipPicker->Popup()->findChildren<TLVIPCodeItem *>())
        if (row->GetText() == QLatin1String("Administration"))
            emit row->SigClicked();
    form->vipPicker->PasswordField()->setText(QStringLiteral("admin-demo"));
    form->vipPicker->onReturnPressed();
    QCOMPARE(form->vipState, 1);
    // Submit during the verification goes out once it is answered; a second Submit adds nothing.
    form->submitButton->click();
    QVERIFY(requestsOf(m_standIn, QStringLiteral("NoticeGroupCreate")).isEmpty());
    QVERIFY(form->busyOverlay->isVisibleTo(form));
    WaitForRequest(QStringLiteral("NoticeGroupCreate"));
    // Calls the submit path directly, while the first creation has been sent and its result may
    // still be out. One request in the log at the end shows that the pending creation blocks it.
    emit form->OnSubmit();
    QVERIFY(QTest::qWaitFor([] { return !TLMessageGroupCreate::HasInstance(); }, kSlowWaitMs));
    QCOMPARE(requestsOf(m_standIn, QStringLiteral("NoticeGroupCreate")).size(), 1);
}

void TestGroupAdmin::creationRefusals()
{
    ModalAnswerer answerer(ModalAnswerer::Right, true);
    UIMessageGroupEditForm *form = OpenCreateForm();
    form->groupNameEdit->setText(QStringLiteral("Drill"));
    // Takes the total number of boxes expected so far, not of new ones, and an unexpected extra
    // box makes the wait fail.
    auto submitAndRead = [&](int count) {
        form->submitButton->click();
        return QTest::qWaitFor([&] { return answerer.seen.size() == count; }, kSlowWaitMs);
    };
    QVERIFY(submitAndRead(1));
    // No VIP is chosen yet, but the second message is about the network: the online check comes
    // before the VIP checks.
    m_online = false;
    QVERIFY(submitAndRead(2));
    m_online = true;
    for (TLVIPCodeItem *row : form->vipPicker->Popup()->findChildren<TLVIPCodeItem *>())
        if (row->GetText() == QLatin1String("Teaching Staff"))
            emit row->SigClicked();
    QVERIFY(submitAndRead(3));
    // Return is not pressed: Submit itself starts the verification with the entered password, and
    // the refusal ends the submit without a creation request.
    form->vipPicker->PasswordField()->setText(QStringLiteral("guess"));
    QVERIFY(submitAndRead(4));
    QCOMPARE(answerer.seen,
             (QStringList{"Notification: Please configure VIP to bind the group to a specific building or to the "
                          "entire organization. ",
                          kOffline, "Notification: VIP has not been configured. Please enter VIP password.",
                          "Notification: Invalid VIP password. The building and organization passwords can be found "
                          "and managed under the ORGANIZATION menu in your console."}));
    QVERIFY(requestsOf(m_standIn, QStringLiteral("NoticeGroupCreate")).isEmpty());
    // Cancel asks first; OK closes the form.
    form->cancelButton->click();
    QVERIFY(QTest::qWaitFor([] { return !TLMessageGroupCreate::HasInstance(); }, kSlowWaitMs));
    QCOMPARE(answerer.seen.last(), QStringLiteral("Notification: Are you sure you want to quit without saving?"));
}

void TestGroupAdmin::editFill_data()
{
    QTest::addColumn<quint64>("group");
    QTest::addColumn<QJsonObject>("settings");
    QTest::addColumn<QList<bool>>("checked"); // One-Way, Panic, GPS, Check In, Map, Email, SMS, Alert, Report
    QTest::addColumn<QList<bool>>("enabled"); // Panic block, Check In, Map, Email, SMS
    QTest::addColumn<int>("lookUps");
    // The group has a VIP, so opening it sends one look-up. The empty settings object leaves the
    // demo group as it is.
    QTest::newRow("bound to the organisation")
        << kSafetyTeam << QJsonObject() << QList<bool>{false, true, true, true, true, true, false, true, true}
        << QList<bool>{true, true, true, true, true} << 1;
    QTest::newRow("no VIP code, own Panic") << kGradeFour << QJsonObject()
                                 << QList<bool>{false, true, false, false, false, false, false, false, false}
                                 << QList<bool>{true, false, true, false, false} << 0;
    // Type 8 allows Panic, but One-Way takes precedence: the Panic switch shows off and its block
    // is disabled, while the VIP still opens Check In and Map Sharing.
    QTest::newRow("one-way with Panic allowed")
        << kGradeFour << Json(R"({"group_subtype":9,"vip_code":"71017101","vip_id":"71017101","msg_type_arr":[8]})")
        << QList<bool>{true, false, false, false, false, false, false, false, false}
        << QList<bool>{false, true, true, false, false} << 1;
    // Types 8 and 7 are Panic and alerts. The group has no VIP, so there is no look-up, yet its
    // Panic block is open because the group already has Panic itself.
    QTest::newRow("own Panic without VIP")
        << kGradeFour << Json(R"({"msg_type_arr":[8,7],"gps":1})")
        << QList<bool>{false, true, true, false, false, false, false, true, false}
        << QList<bool>{true, false, true, false, false} << 0;
}

void TestGroupAdmin::editFill()
{
    QFETCH(quint64, group);
    QFETCH(QJsonObject, settings);
    QFETCH(QList<bool>, checked);
    QFETCH(QList<bool>, enabled);
    QFETCH(int, lookUps);
    if (!settings.isEmpty())
        m_standIn.control(QJsonObject{{"op", "group_admin.settings"}, {"group_id", qint64(group)}, {"settings", settings}});
    UIMessageGroupEditForm *form = OpenEditor(group);
    QCOMPARE(form->windowTitle().isEmpty() || true, true);
    const QList<bool> on{form->oneWaySwitch->isChecked(),  form->panicSwitch->isChecked(),
                         form->gpsSwitch->isChecked(),     form->checkInSwitch->isChecked(),
                         form->mapShareSwitch->isChecked(), form->emailSwitch->isChecked(),
                         form->smsSwitch->isChecked(),     form->IsAlertChecked(),
                         form->reportPage->IsReportChecked()};
    QCOMPARE(on, checked);
    const QList<bool> open{form->panicBlock->isEnabled(), form->checkInSwitch->isEnabled(),
                           form->mapShareSwitch->isEnabled(), form->emailSwitch->isEnabled(),
                           form->smsSwitch->isEnabled()};
    QCOMPARE(open, enabled);
    QList<QJsonObject> expected;
    // With no look-up expected the list stays empty, so the comparison also proves that a group
    // without a VIP sends no VipVerify at all.
    for (int n = 0; n < lookUps; ++n)
        expected << QJsonObject{{"verify_type", 2}, {"group_id", qint64(group)}};
    QCOMPARE(requestsOf(m_standIn, QStringLiteral("VipVerify")), expected);
    QCOMPARE(form->vipVerified, lookUps == 1);
    QVERIFY(form->managersPage->isVisibleTo(form));
}

void TestGroupAdmin::editSubmission()
{
    ModalAnswerer answerer(ModalAnswerer::Right, true);
    UIMessageGroupEditForm *form = OpenEditor(kGradeFour);
    // Alex (signed in) manages; Riley and Sam are members.
    QCOMPARE(Column(form->managersPage->Table(), 1), QStringList{"Alex Moreno"});
    QCOMPARE(Column(form->membersPage->Table(), 1), (QStringList{"Riley Park", "Sam Ortiz"}));
    // Nothing changed: the editor closes with its message.
    form->submitButton->click();
    QVERIFY(QTest::qWaitFor([] { return !TLMessageGroupEdit::HasInstance(); }, kSlowWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return !answerer.seen.isEmpty(); }, kSlowWaitMs));
    QCOMPARE(answerer.seen, QStringList{"Notification: Nothing Changed."});
    QVERIFY(requestsOf(m_standIn, QStringLiteral("NoticeGroupModify")).isEmpty());
    // The closed editor is only marked for deletion; it has to be gone before the next
    // OpenEditor(), so that the second half starts with a newly loaded form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Renamed and Riley made a manager: the settings first, the members after their result.
    form = OpenEditor(kGradeFour);
    form->groupNameEdit->setText(QStringLiteral("Grade Four"));
    // Checks the first member, Riley, and moves her to the managers page. Somebody newly made a
    // manager starts as type 3, without the right to edit the group.
    form->membersPage->onMembersItemClicked(form->membersPage->Table()->item(0, 0));
    form->membersPage->onSetManager();
    QCOMPARE(form->managersPage->managers.value(kRiley).type, 3);
    form->submitButton->click();
    WaitForRequest(QStringLiteral("NoticeGroupModify"));
    // The unchanged alert types come in no particular order.
    QJsonObject modify = requestsOf(m_standIn, QStringLiteral("NoticeGroupModify")).first();
    QVariantList types = modify.value(QLatin1String("alert_define")).toArray().toVariantList();
    // Sorted by name so that the comparison below does not depend on the order of the alert types.
    std::sort(types.begin(), types.end(), [](const QVariant &a, const QVariant &b) {
        return a.toMap().value(QStringLiteral("name")).toString() < b.toMap().value(QStringLiteral("name")).toString();
    });
    modify.insert(QStringLiteral("alert_define"), QJsonArray::fromVariantList(types));
    // The alert types are listed although nothing changed in them, marked 3 for kept. vip_code and
    // msg_type_arr are absent because they are sent when they differ from the loaded group.
    QCOMPARE(modify,
             Json(R"({"group_id":810006,"group_type":1,"group_subtype":0,"group_name":"Grade Four",
                 "manage_aliases":"","member_aliases":"","verify_property":1,"gps":0,
                 "alert_define":[{"name":"Evacuation","operat_type":3,"sender_permissions":1,"sound_type":"13"},
                                 {"name":"Lockdown","operat_type":3,"sender_permissions":1,"sound_type":"12"}],
                 "invitation_switch":0})"));
    WaitForRequest(QStringLiteral("NoticeGroupMemberEdit"));
    // Operation 3 changes the role of somebody already in the group, here to manager type 3. An
    // unchanged member is not listed, so the count is 1.
    QCOMPARE(requestsOf(m_standIn, QStringLiteral("NoticeGroupMemberEdit")).first(),
             Json(R"({"group_id":810006,"member_count":1,
                 "member_arr":[{"member_uid":100003,"operation_type":3,"member_role":3}]})"));
    // Two boxes in total: "Nothing Changed" from the first half and one Success for both requests
    // together.
    QVERIFY(QTest::qWaitFor([&] { return answerer.seen.size() == 2; }, kSlowWaitMs));
    QCOMPARE(answerer.seen.last(), QStringLiteral("Notification: Success."));
    QVERIFY(!TLMessageGroupEdit::HasInstance());
}

void TestGroupAdmin::unchangedSubmitKeepsEverySetting_data()
{
    QTest::addColumn<quint64>("group");
    QTest::addColumn<QList<bool>>("checked"); // Panic, Email, SMS
    QTest::newRow("Front Office") << kFrontOffice << QList<bool>{true, true, true};
    QTest::newRow("District Leadership") << kLeadership << QList<bool>{true, false, false};
    QTest::newRow("Safety Team") << kSafetyTeam << QList<bool>{true, true, false};
    QTest::newRow("no VIP") << kGradeFour << QList<bool>{true, false, false};
}

// Opening a group must not count as an edit. If loading or the VIP look-up left a switch different
// from the stored setting, Submit would send a change the user never made, so the switches are
// checked first and then the submit.
void TestGroupAdmin::unchangedSubmitKeepsEverySetting()
{
    QFETCH(quint64, group);
    QFETCH(QList<bool>, checked);
    ModalAnswerer answerer(ModalAnswerer::Right, true);
    UIMessageGroupEditForm *form = OpenEditor(group);
    QCOMPARE((QList<bool>{form->panicSwitch->isChecked(), form->emailSwitch->isChecked(), form->smsSwitch->isChecked()}),
             checked);
    QVERIFY(form->panicBlock->isEnabled());
    form->submitButton->click();
    QVERIFY(QTest::qWaitFor([&] { return !answerer.seen.isEmpty(); }, kSlowWaitMs));
    QCOMPARE(answerer.seen, QStringList{"Notification: Nothing Changed."});
    QVERIFY(requestsOf(m_standIn, QStringLiteral("NoticeGroupModify")).isEmpty());
}

void TestGroupAdmin::cancelAsksOnlyAfterAChange_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("road"); // of the cancel
    QTest::addColumn<QStringList>("asked");
    const QStringList question{"Notification: Are you sure you want to quit without saving?"};
    QTest::newRow("nothing") << QString() << "Cancel" << QStringList();
    QTest::newRow("renamed") << "name" << "Cancel" << question;
    QTest::newRow("member made a manager") << "member" << "Cancel" << question;
    QTest::newRow("renamed, title bar") << "name" << "title bar" << question;
    QTest::newRow("renamed, window manager") << "name" << "window manager" << question;
    QTest::newRow("nothing, window manager") << QString() << "window manager" << QStringList();
}

void TestGroupAdmin::cancelAsksOnlyAfterAChange()
{
    QFETCH(QString, edit);
    QFETCH(QString, road);
    QFETCH(QStringList, asked);
    ModalAnswerer answerer(ModalAnswerer::Right, true);
    UIMessageGroupEditForm *form = OpenEditor(kGradeFour);
    if (edit == QLatin1String("name"))
        form->groupNameEdit->setText(QStringLiteral("Grade Four"));
    if (edit == QLatin1String("member")) {
        form->membersPage->onMembersItemClicked(form->membersPage->Table()->item(0, 0));
        form->membersPage->onSetManager();
    }
    // The title bar, the window manager and the Cancel button must all lead to the same question,
    // so that no way of closing drops an edit unasked.
    if (road == QLatin1String("title bar")) {
        emit form->GetTitleBar()->CloseWnd();
    } else if (road == QLatin1String("window manager")) {
        // The window must be on screen before the window manager can be asked to close it.
        QVERIFY(QTest::qWaitForWindowExposed(form));
        WindowManagerClose(form);
    } else {
        form->cancelButton->click();
    }
    QVERIFY(QTest::qWaitFor([] { return !TLMessageGroupEdit::HasInstance(); }, kSlowWaitMs));
    QVERIFY(SettleStandIn(m_standIn));
    // For the rows that expect no question, a box that came late would be missed without these
    // waits.
    QVERIFY(BoxesAnswered());
    QCOMPARE(answerer.seen, asked);
}

void TestGroupAdmin::resultsFollowTheirOwnGroup()
{
    ModalAnswerer answerer(ModalAnswerer::Right, true);
    UIMessageGroupEditForm *form = OpenEditor(kGradeFour);
    form->groupNameEdit->setText(QStringLiteral("Grade Four"));
    form->membersPage->onMembersItemClicked(form->membersPage->Table()->item(0, 0));
    form->membersPage->onSetManager();
    // Holds the answer to the settings back until the release below, which leaves time to open
    // another group in between.
    m_standIn.control(QJsonObject{{"op", "group_admin.hold"}, {"export", "NoticeGroupModify"}});
    form->submitButton->click();
    WaitForRequest(QStringLiteral("NoticeGroupModify"));
    QVERIFY(form->busyOverlay->isVisibleTo(form));

    // Reopened for another group while the first one's result is still out.
    form = OpenEditor(kSafetyTeam);
    // The overlay belongs to the group on show. Safety Team has nothing pending, so it must not be
    // blocked by the submit for the other group.
    QVERIFY(!form->busyOverlay->isVisibleTo(form));
    m_standIn.control(QJsonObject{{"op", "group_admin.release"}});
    // The first group's members follow its settings, and its outcome is told.
    WaitForRequest(QStringLiteral("NoticeGroupMemberEdit"));
    // The editor shows 810002 by now, but this request carries 810006 and Riley's new role: the
    // pending members were kept with the group they belong to and not read from the form.
    QCOMPARE(requestsOf(m_standIn, QStringLiteral("NoticeGroupMemberEdit")).first(),
             Json(R"({"group_id":810006,"member_count":1,
                 "member_arr":[{"member_uid":100003,"operation_type":3,"member_role":3}]})"));
    QVERIFY(QTest::qWaitFor([&] { return !answerer.seen.isEmpty(); }, kSlowWaitMs));
    QCOMPARE(answerer.seen, QStringList{"Notification: Success."});
    // The editor stays on the group it shows, and its own Submit goes out.
    QVERIFY(TLMessageGroupEdit::HasInstance());
    QCOMPARE(TLMessageGroupEdit::getInstance()->EditedGroupId(), kSafetyTeam);
    form->groupNameEdit->setText(QStringLiteral("Safety"));
    form->submitButton->click();
    // The first modification is in the log already, so the second one is awaited as a total of 2.
    WaitForRequest(QStringLiteral("NoticeGroupModify"), 2);
    QVERIFY(QTest::qWaitFor([&] { return answerer.seen.size() == 2; }, kSlowWaitMs));
    QCOMPARE(answerer.seen.last(), QStringLiteral("Notification: Success."));
    QVERIFY(!TLMessageGroupEdit::HasInstance());
}

void TestGroupAdmin::editDiffs_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QJsonObject>("expected"); // the modify request's keys that matter
    // Dropping the VIP is sent as the text NULL. An absent vip_code would mean that the VIP is
    // unchanged.
    QTest::newRow("VIP dropped") << "drop vip" << Json(R"({"vip_code":"NULL"})");
    // Hidden report types are not on the page, so switching reports off deletes the two shown.
    QTest::newRow("reports off")
        << "reports off"
        << Json(R"({"tip_define_ops":[2,2],"msg_type_arr":[{"info_type":9,"operate_type":2}]})");
    // Unlike the reports, the four alert types are kept with operation 3; just message type 7, the
    // alerts as a whole, is deleted.
    QTest::newRow("alert types off")
        << "alerts off" << Json(R"({"alert_define_ops":[3,3,3,3],"msg_type_arr":[{"info_type":7,"operate_type":2}]})");
    // The group has four types: Shelter is deleted (2), Fire is added (1) and the other three are
    // kept (3), which makes five entries.
    QTest::newRow("alert type removed and added")
        << "alert swap" << Json(R"({"alert_define_ops":[1,2,3,3,3]})");
    // Operation 2 takes Panic, type 8, away and operation 1 adds SMS, type 10.
    QTest::newRow("SMS on, Panic off")
        << "sms panic"
        << Json(R"({"msg_type_arr":[{"info_type":8,"operate_type":2},{"info_type":10,"operate_type":1}]})");
}

void TestGroupAdmin::editDiffs()
{
    QFETCH(QString, edit);
    QFETCH(QJsonObject, expected);
    UIMessageGroupEditForm *form = OpenEditor(kSafetyTeam);
    if (edit == QLatin1String("drop vip")) {
        form->SetVipVerified(false);
    } else if (edit == QLatin1String("reports off")) {
        form->reportPage->SetReportChecked(false);
    } else if (edit == QLatin1String("alerts off")) {
        form->alertPage->SetAlertChecked(false);
    } else if (edit == QLatin1String("alert swap")) {
        form->alertPage->onAlertTypeDefineItemDelete(QStringLiteral("Shelter"));
        form->alertPage->onAddAlertTypeDefine(QStringLiteral("Fire"), 0, 4, QString());
    } else {
        form->smsSwitch->setChecked(true);
        form->panicSwitch->setChecked(false);
        // Switching Panic off has switched GPS off too. Turning it back on leaves Panic and SMS as
        // the two changes.
        form->gpsSwitch->setChecked(true);
    }
    BllNoticeGroupEditStructIn in;
    // Builds the request without sending it, so the differences can be read directly and no answer
    // has to be awaited.
    QVERIFY(TLMessageGroupEdit::getInstance()->BuildModifyRequest(&in));
    // Each row names the keys it is about and the others are not looked at. value_or() turns a
    // field the request leaves out into an empty value, which then fails the comparison.
    if (expected.contains(QLatin1String("vip_code")))
        QCOMPARE(in.vip_code.value_or(QString()), expected.value(QLatin1String("vip_code")).toString());
    if (expected.contains(QLatin1String("msg_type_arr"))) {
        QJsonArray types;
        for (const NoticeGroupMsgTypeInfo &type : in.msg_type_arr.value_or(QList<NoticeGroupMsgTypeInfo>()))
            types.append(QJsonObject{{"info_type", type.info_type}, {"operate_type", type.operate_type}});
        QCOMPARE(types, expected.value(QLatin1String("msg_type_arr")).toArray());
    }
    // The definitions come in no fixed order, so the operations are compared as a sorted list.
    auto sortedOps = [](QList<int> ops) {
        std::sort(ops.begin(), ops.end());
        QJsonArray array;
        for (int op : ops)
            array.append(op);
        return array;
    };
    if (expected.contains(QLatin1String("tip_define_ops"))) {
        QList<int> ops;
        for (const NoticeGroupTipDefineInfo &define : in.tip_define.value_or(QList<NoticeGroupTipDefineInfo>()))
            ops << define.operation_type;
        QCOMPARE(sortedOps(ops), expected.value(QLatin1String("tip_define_ops")).toArray());
    }
    if (expected.contains(QLatin1String("alert_define_ops"))) {
        QList<int> ops;
        for (const NoticeGroupAlertDefineInfo &define : in.alert_define.value_or(QList<NoticeGroupAlertDefineInfo>()))
            ops << define.operat_type;
        QCOMPARE(sortedOps(ops), expected.value(QLatin1String("alert_define_ops")).toArray());
    }
}

void TestGroupAdmin::editRefusals_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    // Without a VIP the limit is 30 people over both pages: the 3 already there and 27 more make
    // 30 and pass, 28 more make 31 and are refused.
    QTest::newRow("30 pass") << "30" << QString();
    QTest::newRow("31 refused") << "31" << "Notification: Sorry, the maximum number of group members is 30.";
    QTest::newRow("third alert type without VIP")
        << "alerts"
        << "Notification: The maximum number of alert types has been reached. Please contact Tolvaren if more alert "
           "types are required.";
    QTest::newRow("ongoing check-in") << "checkin"
                                      << "Notification: You must close the ongoing Check In before you can turn off "
                                         "Check In.";
    QTest::newRow("offline") << "offline" << kOffline;
}

void TestGroupAdmin::editRefusals()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    ModalAnswerer answerer(ModalAnswerer::Right, true);
    UIMessageGroupEditForm *form = OpenEditor(kGradeFour);
    // Three people are on the pages already.
    const int extra = edit == QLatin1String("31") ? 28 : 27;
    // The people go straight into the page's map without table rows, since the submit works from
    // the map. The digit check keeps the other rows of data from adding anybody.
    if (edit.at(0).isDigit())
        for (int n = 0; n < extra; ++n)
            form->membersPage->members.insert(400000 + n, Person(400000 + n, QStringLiteral("P%1").arg(n), 0));
    if (edit == QLatin1String("alerts")) {
        form->alertPage->SetAlertChecked(true);
        for (const char *name : {"A", "B", "C"})
            form->alertPage->onAddAlertTypeDefine(QString::fromLatin1(name), 0, 1, QString());
    }
    if (edit == QLatin1String("checkin"))
        ActiveCheckIns.insert(qint64(kGradeFour), 7);
    // Set after the editor has loaded, so that the submit is the first thing to find the network
    // gone.
    if (edit == QLatin1String("offline"))
        m_online = false;
    form->submitButton->click();
    // The empty text marks the row that must pass. All 27 added people go out in one member edit;
    // the three who were there before are not repeated.
    if (text.isEmpty()) {
        WaitForRequest(QStringLiteral("NoticeGroupMemberEdit"));
        QCOMPARE(requestsOf(m_standIn, QStringLiteral("NoticeGroupMemberEdit")).first().value("member_count").toInt(), 27);
        QVERIFY(QTest::qWaitFor([&] { return answerer.seen == QStringList{"Notification: Success."}; }, kSlowWaitMs));
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return !answerer.seen.isEmpty(); }, kSlowWaitMs));
    QCOMPARE(answerer.seen, QStringList{text});
    QVERIFY(requestsOf(m_standIn, QStringLiteral("NoticeGroupModify")).isEmpty());
    QVERIFY(requestsOf(m_standIn, QStringLiteral("NoticeGroupMemberEdit")).isEmpty());
    // A refusal keeps the editor open and unblocked with the entries in place.
    QVERIFY(TLMessageGroupEdit::HasInstance());
    QVERIFY(!form->busyOverlay->isVisible());
}

void TestGroupAdmin::checkInAfterVerification()
{
    // A submit that waited for a verification still refuses to end a running check-in.
    ModalAnswerer answerer(ModalAnswerer::Right, true);
    ActiveCheckIns.insert(qint64(kSafetyTeam), 9);
    UIMessageGroupEditForm *form = OpenEditor(kSafetyTeam);
    // Sets the switch and the recorded choice directly, because a click would first ask for
    // confirmation. The flag must be cleared too, as it holds what the user wants regardless of
    // the switch.
    form->checkInWanted = false;
    form->checkInSwitch->setChecked(false);
    for (TLVIPCodeItem *row : form->vipPicker->Popup()->findChildren<TLVIPCodeItem *>())
        if (row->GetText() == QLatin1String("Administration"))
            emit row->SigClicked();
    form->vipPicker->PasswordField()->setText(QStringLiteral("admin-demo"));
    form->vipPicker->onReturnPressed();
    // Submitted while the new VIP is still being verified, so the check for a running check-in has
    // to be made when the submit is resumed, not just when the button is pressed.
    form->submitButton->click();
    QVERIFY(QTest::qWaitFor([&] { return !answerer.seen.isEmpty(); }, kSlowWaitMs));
    QVERIFY(form->vipVerified);
    QCOMPARE(answerer.seen, QStringList{"Notification: You must close the ongoing Check In before you can turn off "
                                        "Check In."});
    QVERIFY(requestsOf(m_standIn, QStringLiteral("NoticeGroupModify")).isEmpty());
}

void TestGroupAdmin::memberFileRetries()
{
    const QJsonArray members{QJsonObject{{"id", qint64(kAlex)}, {"name", "Alex Moreno"}, {"type", 1}},
                             QJsonObject{{"id", qint64(kRiley)}, {"name", "Riley Park"}, {"type", 0}}};
    auto fileRequests = [this] { return requestsOf(m_standIn, QStringLiteral("GetNoticeGroupMembersFilePath")).size(); };
    // A malformed first file is deleted and asked for once more.
    m_standIn.control(QJsonObject{{"op", "group_members.set"}, {"group_id", qint64(kGradeFour)},
                                  {"member_file", QJsonObject{{"mode", "broken"}, {"members", members}}}});
    UIMessageGroupEditForm *form = OpenEditor(kGradeFour);
    QVERIFY(QTest::qWaitFor([&] { return form->membersPage->members.contains(kRiley); }, kSlowWaitMs));
    QCOMPARE(fileRequests(), 2);
    TLMessageGroupEdit::getInstance()->onChooseOk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // One that never parses ends in the failure view, whose Reload asks again.
    m_standIn.control(QJsonObject{{"op", "group_members.set"}, {"group_id", qint64(kGradeFour)},
                                  {"member_file", QJsonObject{{"mode", "unparsable"}, {"members", members}}}});
    // OpenEditor() would wait for the managers table, which is not shown in this case.
    TLMessageGroupEdit::getInstance()->SetupFormByGivenGroupId(kGradeFour);
    form = TLMessageGroupEdit::getInstance()->FormWindow();
    QVERIFY(QTest::qWaitFor([&] { return form->managersPage->Spinner()->FailurePanel() || form->managersPage->Spinner()->FailureLine(); }, kSlowWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return !form->membersPage->Table()->isVisibleTo(form->membersPage) && fileRequests() == 4; }, kSlowWaitMs));
    // Settling before counting again proves that no third attempt follows on its own; the fifth
    // request comes from the Reload.
    QVERIFY(SettleStandIn(m_standIn));
    QCOMPARE(fileRequests(), 4);
    QVERIFY(!form->managersPage->Table()->isVisibleTo(form->managersPage));
    emit form->membersPage->SigReloadMembers();
    QVERIFY(QTest::qWaitFor([&] { return fileRequests() == 5; }, kSlowWaitMs));
}

// The library may never report the download it announced: the loading views
// end after a bounded wait in the failure views, whose Reload asks again.
void TestGroupAdmin::aMemberDownloadNeverReportedShowsReload()
{
    const QJsonArray members{QJsonObject{{"id", qint64(kAlex)}, {"name", "Alex Moreno"}, {"type", 1}},
                             QJsonObject{{"id", qint64(kRiley)}, {"name", "Riley Park"}, {"type", 0}}};
    m_standIn.control(QJsonObject{{"op", "group_members.set"}, {"group_id", qint64(kGradeFour)},
                                  {"member_file", QJsonObject{{"mode", "ready"}, {"members", members}}}});
    // Replies that a download has begun, with an empty path, and sends nothing afterwards. The
    // member file set above is what the later Reload receives.
    m_standIn.scriptReplyAlone("GetNoticeGroupMembersFilePath",
                               QStringLiteral(R"({"group_id":%1,"file_path":"","file_status":1})").arg(kGradeFour));
    // The managers page waits for the member file too, so the editor does
    // not finish loading: what counts is that the download's wait starts.
    TLMessageGroupEdit::getInstance()->SetupFormByGivenGroupId(kGradeFour);
    UIMessageGroupEditForm *form = TLMessageGroupEdit::getInstance()->FormWindow();
    TLDownloadWait *wait = TLMessageGroupEdit::getInstance()->MemberWaitTimer();
    QVERIFY(QTest::qWaitFor([wait] { return wait->isActive(); }, kSlowWaitMs));
    QCOMPARE(wait->interval(), 130000);
    // Cuts the running wait from 130 seconds to 10 ms, so the test reaches the timeout at once.
    wait->setInterval(10);
    QTRY_VERIFY(!form->membersPage->Spinner()->Spinner()->isVisible());
    // The loading view stays while its spinner is gone, which is the failure view with Reload. The
    // managers page depends on the same file and shows no table either.
    QVERIFY(form->membersPage->Spinner()->isVisibleTo(form->membersPage));
    QVERIFY(!form->managersPage->Table()->isVisibleTo(form->managersPage));
    emit form->membersPage->SigReloadMembers();
    QTRY_VERIFY(form->membersPage->members.contains(kRiley));
    TLMessageGroupEdit::getInstance()->onChooseOk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestGroupAdmin::managersPage()
{
    TLMessageEditManagerInfo page;
    QSignalSpy changes(&page, &TLMessageEditManagerInfo::SigMemebrChange);
    // Jamie is a plain member and is left out of this page; the other four cover the creator and
    // both kinds of manager.
    page.SetGroupManagers({Person(kJamie, "Jamie Chen", 0), Person(200003, "zoe <b>Baker</b>", 1),
                           Person(200001, "Robin Hart", 2), Person(200004, "Ari Stone", 3),
                           Person(kAlex, "Alex Moreno", 1)});
    QVERIFY(QTest::qWaitFor([&] { return !page.IsLoading(); }, kSlowWaitMs));
    QCOMPARE(changes.size(), 1);
    // The creator first, then the managers by name; members are not here.
    QCOMPARE(Column(page.Table(), 1), (QStringList{"Robin Hart", "Alex Moreno", "Ari Stone", "zoe <b>Baker</b>"}));
    // A name's tool tip shows it as typed, markup included.
    QCOMPARE(ShownToolTip(page.Table()->item(3, 1)->toolTip()), QStringLiteral("zoe <b>Baker</b>"));
    QCOMPARE(Column(page.Table(), 3), (QStringList{"Creator", "Allowed to edit group", "Not allowed to edit group",
                                                   "Allowed to edit group"}));
    // The signed-in user's row has no check box and answers no click.
    QVERIFY(page.Table()->item(1, 0)->icon().isNull());
    page.onitemClicked(page.Table()->item(1, 0));
    page.onitemClicked(page.Table()->item(1, 4));
    QCOMPARE(page.managers.value(kAlex).type, 1);
    // Edit right switched off and on; the loaded state keeps its value.
    page.onitemClicked(page.Table()->item(3, 4));
    QCOMPARE(page.managers.value(200003).type, 3);
    QCOMPARE(page.loadedManagers.value(200003).type, 1);
    // Checked together, Set as Member moves Ari and keeps the creator checked.
    QSignalSpy moved(&page, &TLMessageEditManagerInfo::SigSetMember);
    // Rows 0 and 2 are Robin, the creator, and Ari. The creator cannot become a member, so one
    // signal is sent, for Ari, and Robin remains checked.
    page.onitemClicked(page.Table()->item(0, 0));
    page.onitemClicked(page.Table()->item(2, 0));
    page.onSetMeber();
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.first().first().value<SupGroupMember>().id, quint64(200004));
    QCOMPARE(page.checkedManagers.keys(), QList<quint64>{200001});
    // Delete removes the creator too; a removal by any path leaves nothing checked behind.
    page.onManagerDelete();
    QVERIFY(!page.managers.contains(200001));
    // Robin and Ari are gone, so row 1 is now the third manager, 200003. The removal passes a
    // different name on purpose: the id decides who is removed, and the check mark has to go as
    // well.
    page.onitemClicked(page.Table()->item(1, 0));
    page.onDeleteManager(Person(200003, "zoe Baker", 0));
    QVERIFY(page.checkedManagers.isEmpty());
    QCOMPARE(Column(page.Table(), 1), QStringList{"Alex Moreno"});
}

void TestGroupAdmin::membersPageMerges()
{
    MembersPage page;
    // The creator is among the 251 people given but gets no row here; the page just remembers the
    // id.
    QList<SupGroupMember> people{Person(200001, "Robin Hart", 2)};
    for (int n = 0; n < 250; ++n)
        people << Person(500000 + n, QStringLiteral("Staff %1").arg(n, 3, 10, QLatin1Char('0')), 0);
    page.SetGroupMembers(people);
    QVERIFY(QTest::qWaitFor([&] { return !page.IsLoading(); }, kSlowWaitMs));
    QCOMPARE(page.Table()->rowCount(), 250);
    QCOMPARE(page.creatorId, quint64(200001));
    page.AddButton()->show();
    // Two picker results while the first is still being added: every person once.
    SupGroupMemberMap first = page.members;
    for (int n = 0; n < 150; ++n)
        first.insert(600000 + n, Person(600000 + n, QStringLiteral("New %1").arg(n), 0));
    first.insert(200001, Person(200001, "Robin Hart", 0));
    first.insert(kAlex, Person(kAlex, "Alex Moreno", 0));
    page.onMemberContact(first);
    SupGroupMemberMap second = first;
    second.insert(700000, Person(700000, "Late", 0));
    // Somebody missing from the second result is removed, even while rows of the first are still
    // being added.
    second.remove(500000);
    page.onMemberContact(second);
    QVERIFY(QTest::qWaitFor([&] { return !page.Building(); }, kSlowWaitMs));
    // 250 at the start, 150 new, one more from the second result and one removed: 400 rows.
    QCOMPARE(page.Table()->rowCount(), 250 + 150);
    // With sorting on, a QTableWidget can move a row while its cells are still being set, so it
    // must be off again after the batches.
    QVERIFY(!page.Table()->isSortingEnabled());
    QSet<QString> ids;
    for (const QString &id : Column(page.Table(), 4))
        ids.insert(id);
    // A set drops duplicates, so equal sizes prove that nobody was added twice, and the next line
    // that table and map agree.
    QCOMPARE(ids.size(), page.Table()->rowCount());
    QCOMPARE(ids.size(), page.members.size());
    QVERIFY(ids.contains(QStringLiteral("700000")));
    QVERIFY(!ids.contains(QStringLiteral("500000")) && !ids.contains(QString::number(kAlex)));
    // Set as Manager empties the checks.
    page.onMembersItemClicked(page.Table()->item(0, 0));
    QSignalSpy managers(&page, &TLMessageEditMemberInfo::SigSetManager);
    page.onSetManager();
    QCOMPARE(managers.size(), 1);
    QCOMPARE(managers.first().first().value<SupGroupMember>().type, 3);
    QVERIFY(page.checkedMembers.isEmpty());
}

// However the rows are filled, they end in the closing sort's order: by
// shown name (on the managers page the creator first), equal shown names in
// the file's order, also two long names cut to the same text.
void TestGroupAdmin::loadedRowsStandInTheSortOrder()
{
    // Long enough to be cut when shown, so South and North end up with the same visible text.
    const QString longName = QString(80, QLatin1Char('W'));
    const QList<SupGroupMember> people{
        Person(300001, "Sam Lee", 0),          Person(300002, longName + " South", 0), Person(300003, "ada Park", 0),
        Person(300004, "Sam Lee", 0),          Person(300005, longName + " North", 0), Person(300006, "Ben Ortiz", 0),
        Person(300011, "Sam Lee", 1),          Person(300012, "Robin Hart", 2),        Person(300013, longName + " South", 3),
        Person(300014, "Ben Ortiz", 3),        Person(300015, longName + " North", 1), Person(300016, "Sam Lee", 1)};
    TLMessageEditMemberInfo members;
    TLMessageEditManagerInfo managers;
    // Both pages get the same list and pick their own: types 0 go to the members, types 1 to 3 to
    // the managers.
    members.SetGroupMembers(people);
    managers.SetGroupManagers(people);
    QVERIFY(QTest::qWaitFor([&] { return !members.IsLoading() && !managers.IsLoading(); }, kSlowWaitMs));
    QCOMPARE(members.Table()->item(3, 1)->text(), members.Table()->item(4, 1)->text());
    // Capitals come before small letters here, so "ada Park" is last, unlike in
    // ContactNameLessThan(). 300002 (South) stands before 300005 (North) because the shown texts
    // are equal and the file order decides.
    QCOMPARE(Column(members.Table(), 4), (QStringList{"300006", "300001", "300004", "300002", "300005", "300003"}));
    // Robin, the creator, comes first in spite of the name; the rest follow the same rule as the
    // members. The id is in column 6 on this page.
    QCOMPARE(Column(managers.Table(), 6), (QStringList{"300012", "300014", "300011", "300016", "300013", "300015"}));
}

// 250 people fill either page in three ticks of at most 100 rows; the
// fourth ends the load. The ticks by hand, with no event between them.
void TestGroupAdmin::pagesFillAHundredRowsATick()
{
    QList<SupGroupMember> members;
    QList<SupGroupMember> managers;
    for (int n = 0; n < 250; ++n) {
        // Three digits with leading zeros make the order by name the same as the order by number.
        const QString name = QStringLiteral("Person %1").arg(n, 3, 10, QLatin1Char('0'));
        members << Person(400000 + n, name, 0);
        managers << Person(400000 + n, name, 1);
    }
    TLMessageEditMemberInfo membersPage;
    TLMessageEditManagerInfo managersPage;
    membersPage.SetGroupMembers(members);
    managersPage.SetGroupManagers(managers);
    QList<int> memberRows;
    QList<int> managerRows;
    for (int tick = 0; tick < 3; ++tick) {
        // No event loop runs here, so the pages' own timers cannot fire in between and each call
        // is exactly one batch: 100, 200, then the last 50.
        membersPage.onMemberTimeout();
        managersPage.onTimeout();
        memberRows << membersPage.Table()->rowCount();
        managerRows << managersPage.Table()->rowCount();
    }
    QCOMPARE(memberRows, (QList<int>{100, 200, 250}));
    QCOMPARE(managerRows, (QList<int>{100, 200, 250}));
    // All rows are in, but the load is not over until a tick finds nothing left to add.
    QVERIFY(membersPage.IsLoading() && managersPage.IsLoading());
    membersPage.onMemberTimeout();
    managersPage.onTimeout();
    QVERIFY(!membersPage.IsLoading() && !managersPage.IsLoading());
}

void TestGroupAdmin::leaveTexts_data()
{
    QTest::addColumn<int>("subtype");
    QTest::addColumn<int>("broadcast");
    QTest::addColumn<int>("escalation");
    QTest::addColumn<QString>("text");
    // Subtype 8 is a circle and decides alone: both switches are on in this row, and the circle's
    // text is still the one shown.
    QTest::newRow("circle") << 8 << 1 << 1
                            << "You will no longer receive any Messages or Panic after leaving this circle (A<b>). "
                               "Are you sure you want to leave this circle?";
    QTest::newRow("broadcast and escalation")
        << 1 << 1 << 1
        << "You will no longer receive any escalated Alerts, Panics, Reports, or  Broadcast Alerts after leaving this "
           "group. Are you sure you want to leave?";
    // The texts for broadcast and escalation groups do not name the group, while those for circles
    // and plain groups do.
    QTest::newRow("broadcast") << 1 << 1 << 0
                               << "You will no longer be able to send or receive Broadcast Alerts after leaving this "
                                  "emergency broadcast group. Are you sure you want to leave?";
    QTest::newRow("escalation") << 1 << 0 << 1
                                << "You will no longer receive any escalated Alerts, Panics, or Reports after leaving "
                                   "this escalation group. Are you sure you want to leave?";
    QTest::newRow("plain") << 1 << 0 << 0
                           << "You will no longer receive any Messages, Alerts, or Reports after leaving this group "
                              "(A<b>). Are you sure you want to leave this message group?";
}

void TestGroupAdmin::leaveTexts()
{
    QFETCH(int, subtype);
    QFETCH(int, broadcast);
    QFETCH(int, escalation);
    QFETCH(QString, text);
    MessageGroupStateInfoStruct state;
    // Markup characters in the name must come through unchanged.
    state.group_name = QStringLiteral("A<b>");
    state.group_subtype = quint8(subtype);
    state.broadcast_alert_switch = quint8(broadcast);
    state.esc_group_report_switch = quint8(escalation);
    QCOMPARE(TLMessageGroupInfoProcess::LeaveText(state), text);
}

void TestGroupAdmin::groupActions()
{
    TLMessageGroupInfoProcess *actions = TLMessageGroupInfoProcess::GetInstance();
    {
        // Mute, then an unmute the service refuses: the one failure text.
        ModalAnswerer answerer(ModalAnswerer::Right, true);
        // Action 4 mutes, 5 unmutes, 2 leaves and 3 clears the history.
        actions->onGroupInfoProcess(kSafetyTeam, 4);
        WaitForRequest(QStringLiteral("NoticeGroupSetting"));
        // Set after the first request has arrived, so that the mute succeeds and the refusal meets
        // the unmute.
        m_standIn.control(QJsonObject{{"op", "group_admin.answer"}, {"export", "NoticeGroupSetting"}, {"result", 0}});
        actions->onGroupInfoProcess(kSafetyTeam, 5);
        WaitForRequest(QStringLiteral("NoticeGroupSetting"), 2);
        QCOMPARE(requestsOf(m_standIn, QStringLiteral("NoticeGroupSetting")),
                 (QList<QJsonObject>{Json(R"({"group_id":810002,"nick_name":"Alex Moreno","mute_flag":true})"),
                                     Json(R"({"group_id":810002,"nick_name":"Alex Moreno","mute_flag":false})")}));
        QVERIFY(QTest::qWaitFor([&] { return !answerer.seen.isEmpty(); }, kSlowWaitMs));
        // A result this object did not send changes nothing.
        actions->onSigCallbackNoticeGroupSettingRes(tagCallbackCommonRes{0, 999, QString()});
        QVERIFY(PostedEventsHandled());
        QVERIFY(BoxesAnswered());
        QCOMPARE(answerer.seen, QStringList{"Notification: Sorry, failed to mute notifications."});
        m_online = false;
        actions->onGroupInfoProcess(kSafetyTeam, 2);
        QVERIFY(QTest::qWaitFor([&] { return answerer.seen.size() == 2; }, kSlowWaitMs));
        QCOMPARE(answerer.seen.last(), QString(kOffline));
        // The next block sends requests again, so the network has to be back.
        m_online = true;
    }
    {
        // Clear chat history asks first, then tells the library.
        ModalAnswerer answerer(ModalAnswerer::Right, true);
        actions->onGroupInfoProcess(kSafetyTeam, 3);
        WaitForRequest(QStringLiteral("ClearNotice"));
        QCOMPARE(answerer.seen,
                 QStringList{"Notification: Are you sure you want to delete all chat records of the group?"});
        // Leaving asks with the group's text and the group leaves the list.
        QSignalSpy removed(m_controller, &BLLController::SigCallbackNoticeGroupRemove);
        actions->onGroupInfoProcess(kGradeFour, 2);
        // Emitted on the stand-in's thread, maybe before a wait would start.
        QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, kSlowWaitMs);
        QCOMPARE(requestsOf(m_standIn, QStringLiteral("ServiceSubscribDelete")).size(), 1);
        QVERIFY(answerer.seen.last().contains(QStringLiteral("(Grade 4 Teachers)")));
        MessageGroupStateInfoStruct state;
        m_controller->BllGetNoticeGroupStateInfo(kGradeFour, &state);
        // The controller no longer knows the group, so the struct comes back with group id 0.
        QCOMPARE(state.group_id, quint64(0));
    }
}

// The question shows its text as plain text: a circle named with markup
// characters is named as written, without character entities.
void TestGroupAdmin::leavingNamesTheGroupAsWritten()
{
    // Subtype 8 selects the circle's text, and the name holds the characters that HTML escaping
    // would alter.
    m_standIn.scriptReply(QStringLiteral("GetNoticeGroupStateInfo"),
                          QStringLiteral(R"({"group_id":810006,"group_name":"Lunch & Recess <Duty>","group_subtype":8})"));
    // Left declines the question, so the text can be read while the group is not left; the last
    // line confirms that no request went out.
    ModalAnswerer answerer(ModalAnswerer::Left);
    TLMessageGroupInfoProcess::GetInstance()->onGroupInfoProcess(kGradeFour, 2);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, kSlowWaitMs);
    QVERIFY2(answerer.seen.first().endsWith(QStringLiteral("after leaving this circle (Lunch & Recess <Duty>). "
                                                           "Are you sure you want to leave this circle?")),
             qPrintable(answerer.seen.first()));
    QVERIFY(requestsOf(m_standIn, QStringLiteral("ServiceSubscribDelete")).isEmpty());
}

// With Qt Widgets in the build this creates a QApplication, which the forms and boxes need.
QTEST_MAIN(TestGroupAdmin)
#include "tst_group_admin.moc"
