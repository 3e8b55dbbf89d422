// The alert-send wizard: its first page by the group's broadcast switch,
// the confirmation, the limits of its entries, and the records it hands on.
// The group page's list comes through the real bridge from the stand-in.
#include "alert_send/tl_alert_send_ui.h"
#include "alert_send/tl_message_alert_send_group_item.h"
#include "alert_send/tl_message_bst_alert_enhancement.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_alert_test_support.h"
#include "tl_corvane_stand_in.h"
#include "tl_line_edit.h"
#include "tl_pain_text_edit.h"
#include "tl_slow_wait.h"
#include "tl_text_highly_adaptive.h"

#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kBroadcastAlertGroupListResSlot = 141;

// The smallest record the wizard accepts in these tests. It carries the same group id and name as
// State(), so that the record and the group's state agree.
BllV50AlertSendStruct Record(const QString &type)
{
    BllV50AlertSendStruct record;
    record.group_id = 810001;
    record.group_name = QStringLiteral("Front Office");
    record.alert_type = type;
    return record;
}

// The switch is kept as a number, 1 or 0, and decides which page the wizard opens first.
MessageGroupStateInfoStruct State(bool broadcast)
{
    MessageGroupStateInfoStruct state;
    state.group_id = 810001;
    state.group_name = QStringLiteral("Front Office");
    state.broadcast_alert_switch = broadcast ? 1 : 0;
    return state;
}

} // namespace

// The tests follow one order: give the wizard the group's state, show a record, work on the page
// it opened, and read the record that leaves through a signal. SigSendAlertType comes from the
// information page and SigSendNextAlertType from the group page.
class TstAlertSendWizard : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    BLLController *controller_ = nullptr;
    QTemporaryDir data_;

private slots:
    void initTestCase()
    {
        QVERIFY(stand_in_.isLoaded());
        controller_ = BLLController::GetInstance();
        QVERIFY(alert_test::StartSignedIn(controller_, data_.path()));
        // QSignalSpy stores arguments as QVariant, so the record types must be known to the
        // meta-type system before a spy catches one.
        registerAlertSendRecordTypes();
    }

    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void withoutTheBroadcastSwitchItAsksForTheInformation()
    {
        TLAlertSendUI wizard(nullptr);
        QVERIFY(wizard.windowModality() == Qt::WindowModal);
        // The state comes before ShowAlertSend, because that call reads the broadcast switch to
        // choose the first page.
        wizard.SetGroupStateInfo(State(false));
        BllV50AlertSendStruct record = Record(QStringLiteral("Lockdown"));
        // The flag makes the location row appear, and the name is then filled in as its starting
        // text. In the test of the confirmation the flag is not set and the row stays hidden.
        record.is_share_building_location_on = 1;
        record.location_name = QStringLiteral("Gym");
        wizard.ShowAlertSend(record);
        TLMessageAlertSendUI *page = wizard.InformationPage();
        QVERIFY(page);
        QCOMPARE(wizard.Pages()->currentWidget(), page);
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Send Alert"));
        QCOMPARE(page->CancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(page->SendButton()->text(), QStringLiteral("Send"));
        QVERIFY(!page->LocationRow()->isHidden());
        QCOMPARE(page->LocationEdit()->text(), QStringLiteral("Gym"));
        QVERIFY(page->AlertRadio()->isChecked());
        // Pages are made when they are needed: without the broadcast switch the group page does
        // not exist at all.
        QVERIFY(!wizard.GroupPage());
    }

    void theConfirmationNamesWhoReceivesTheAlert_data()
    {
        // Receiver type 0 reads as everyone and 2 as managers. Further groups in the scope
        // outweigh the type, so type 1 with a scope still gives "all the selected groups".
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("scope");
        QTest::addColumn<int>("receivers");
        QTest::addColumn<QString>("plain");
        QTest::newRow("everyone") << "Lockdown" << false << 0
                                  << "The Alert [Lockdown] will be received by everyone in this group.";
        QTest::newRow("managers") << "Shelter" << false << 2
                                  << "The Alert [Shelter] will be received by managers in this group.";
        QTest::newRow("more groups") << "Shelter" << true << 1
                                     << "The Alert [Shelter] will be received by all the selected groups.";
        // The name mixes two cases: the i tags have to show as typed, while the br tag becomes a
        // real line break, which toPlainText() returns as a line feed.
        QTest::newRow("markup and a break") << "<i>Lock</i><br>down" << false << 0
                                            << "The Alert [<i>Lock</i>\ndown] will be received by everyone in this group.";
    }

    void theConfirmationNamesWhoReceivesTheAlert()
    {
        QFETCH(QString, type);
        QFETCH(bool, scope);
        QFETCH(int, receivers);
        QFETCH(QString, plain);
        TLAlertSendUI wizard(nullptr);
        wizard.SetGroupStateInfo(State(false));
        BllV50AlertSendStruct record = Record(type);
        record.alert_receiver_type = receivers;
        if (scope)
            record.alert_scope << AlertScopeInfo{810002, QStringLiteral("Safety Team"), 1};
        wizard.ShowAlertSend(record);
        TLTextHighlyAdaptive *view = wizard.InformationPage()->ConfirmationView();
        QCOMPARE(view->toPlainText(), plain);
        // Plain text loses the formatting, so the HTML is asked as well whether the emphasised
        // words still have a font weight.
        QVERIFY(view->toHtml().contains(QLatin1String("font-weight")));
        QVERIFY(wizard.InformationPage()->LocationRow()->isHidden());
    }

    void sendHandsOnTheTrimmedChoice()
    {
        TLAlertSendUI wizard(nullptr);
        wizard.SetGroupStateInfo(State(false));
        BllV50AlertSendStruct record = Record(QStringLiteral("Lockdown"));
        record.is_share_building_location_on = 1;
        record.alert_receiver_type = 1;
        wizard.ShowAlertSend(record);
        QSignalSpy sent(&wizard, &TLAlertSendUI::SigSendAlertType);
        TLMessageAlertSendUI *page = wizard.InformationPage();
        page->show();
        // The location takes 64 bytes, the information 200 and no line break.
        page->LocationEdit()->setFocus();
        // Typed key by key, 10 characters and then 70, which makes 80 bytes against a limit of 64.
        // The limit must hold while typing and not just for text set in one go.
        QTest::keyClicks(page->LocationEdit(), QStringLiteral("  Room 12 ") + QString(70, QLatin1Char('x')));
        QVERIFY(page->LocationEdit()->text().toUtf8().size() <= 64);
        page->LocationEdit()->setText(QStringLiteral("  Room 12  "));
        // 24 characters including a line feed, then 250 more, come to 274 bytes, so both the cut
        // to 200 and the removal of the line break are put to use.
        page->InformationEdit()->setPlainText(QStringLiteral("  Intruder\nat the gate  ") + QString(250, QLatin1Char('y')));
        QVERIFY(page->InformationEdit()->toPlainText().toUtf8().size() <= 200);
        QVERIFY(!page->InformationEdit()->toPlainText().contains(QLatin1Char('\n')));
        // Short texts with spaces on both sides replace the long ones, so that the record shows
        // the trimming alone. The fields themselves keep the spaces until Send.
        page->InformationEdit()->setPlainText(QStringLiteral("  Intruder at the gate  "));
        page->DrillRadio()->click();
        page->SendButton()->click();
        QCOMPARE(sent.size(), 1);
        // The first emission's first argument. The fields the page does not ask for, such as
        // receiver type and group, have to come through as they were in the record given to
        // ShowAlertSend.
        const BllV50AlertSendStruct out = sent.first().first().value<BllV50AlertSendStruct>();
        QCOMPARE(out.alert_information, QStringLiteral("Intruder at the gate"));
        QCOMPARE(out.location_name, QStringLiteral("Room 12"));
        QCOMPARE(out.drill, 1);
        QCOMPARE(out.alert_receiver_type, 1);
        QCOMPARE(out.group_id, 810001);
        // The group page was never visited, so the mark that a scope was chosen stays off.
        QVERIFY(!out.scope_selected);
    }

    void anEmptyInformationIsHandedOnAndCancelCloses()
    {
        auto *wizard = new TLAlertSendUI(nullptr);
        QPointer<TLAlertSendUI> alive(wizard);
        wizard->SetGroupStateInfo(State(false));
        wizard->ShowAlertSend(Record(QStringLiteral("Evacuation")));
        wizard->showNormal();
        QSignalSpy sent(wizard, &TLAlertSendUI::SigSendAlertType);
        // An empty information is not refused. The wizard is used again right afterwards, so Send
        // may not delete it on the spot.
        wizard->InformationPage()->SendButton()->click();
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().first().value<BllV50AlertSendStruct>().alert_information.isEmpty());
        wizard->InformationPage()->CancelButton()->click();
        // No event loop runs between the click and the check, so the deferred deletion that Cancel
        // asks for has to be carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive.isNull());
    }

    void withTheBroadcastSwitchItAsksForTheGroups()
    {
        TLAlertSendUI wizard(nullptr);
        wizard.SetGroupStateInfo(State(true));
        BllV50AlertSendStruct record = Record(QStringLiteral("Shelter"));
        record.alert_scope << AlertScopeInfo{810006, QStringLiteral("Grade 4 Teachers"), 0};
        // The page's list request is the next one after this.
        quint64 before = 0;
        // Request ids are handed out in sequence, so this extra request reveals the next one: the
        // page's own request gets before + 1. Another request placed between the two would break
        // the match.
        controller_->BllBroadcastAlertGroupListReq(810001, &before);
        QVERIFY(before != 0);
        wizard.ShowAlertSend(record);
        TLMessageBstAlertEnhancement *page = wizard.GroupPage();
        QVERIFY(page);
        QCOMPARE(wizard.Pages()->currentWidget(), page);
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Alert"));
        QVERIFY(page->BackButton()->isHidden());
        QVERIFY(!wizard.InformationPage());

        // The answer is matched to the page's request by res_seq_id. The cast is needed because
        // QJsonValue has no constructor for unsigned 64-bit numbers. The sending group is missing
        // from group_list on purpose.
        const QJsonObject list{{"res_seq_id", qint64(before + 1)},
                               {"result", 1},
                               {"group_id", 810001},
                               {"group_list", QJsonArray{QJsonObject{{"group_id", 810006}, {"group_name", "Grade 4 Teachers"}, {"is_group_e911", 0}},
                                                          QJsonObject{{"group_id", 810002}, {"group_name", "Safety Team"}, {"is_group_e911", 1}}}},
                               {"all_filters", QJsonArray()}};
        stand_in_.inject(kBroadcastAlertGroupListResSlot,
                         {QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))});
        QTRY_VERIFY_WITH_TIMEOUT(page->Row(810002), kSlowWaitMs);
        // The preselection is checked, the sending group fixed.
        QVERIFY(page->Row(810006)->IsChecked());
        // The sending group gets a row although the answer did not list it; the page adds it
        // itself, checked and locked.
        QVERIFY(page->Row(810001)->IsChecked());
        QVERIFY(!page->Row(810001)->IsCheckEnabled());
        page->Row(810002)->CheckBox()->click();

        QSignalSpy next(&wizard, &TLAlertSendUI::SigSendNextAlertType);
        page->NextButton()->click();
        QCOMPARE(next.size(), 1);
        const BllV50AlertSendStruct out = next.first().first().value<BllV50AlertSendStruct>();
        QVERIFY(out.scope_selected);
        QList<qint64> ids;
        for (const AlertScopeInfo &scope : out.alert_scope)
            ids << scope.group_id;
        // The order of the scope is not part of what is tested, so the ids are sorted first. The
        // sending group 810001 is not among them: it is the record's group_id and not a further
        // group.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<qint64>{810002, 810006}));
    }

    void noChosenGroupStillMarksTheScopeSelected()
    {
        TLAlertSendUI wizard(nullptr);
        wizard.SetGroupStateInfo(State(true));
        BllV50AlertSendStruct record = Record(QStringLiteral("Shelter"));
        record.alert_scope << AlertScopeInfo{810006, QStringLiteral("Grade 4 Teachers"), 0};
        wizard.ShowAlertSend(record);
        QSignalSpy next(&wizard, &TLAlertSendUI::SigSendNextAlertType);
        // Next is signalled while no list has been answered, so there are no rows to choose from.
        // The preselected 810006 therefore drops out of the scope instead of being passed on
        // unseen.
        emit wizard.GroupPage()->SigAlertNext();
        QCOMPARE(next.size(), 1);
        const BllV50AlertSendStruct out = next.first().first().value<BllV50AlertSendStruct>();
        // An empty scope alone could also mean that the group page was never shown. The mark tells
        // the two apart.
        QVERIFY(out.scope_selected);
        QVERIFY(out.alert_scope.isEmpty());
    }
};

QTEST_MAIN(TstAlertSendWizard)
#include "tst_alert_send_wizard.moc"
