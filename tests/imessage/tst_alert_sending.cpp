#include "alert_send/tl_alert_select_group.h"
#include "alert_send/tl_alert_send_ui.h"
#include "alert_send/tl_bst_alert_filter_item.h"
#include "alert_send/tl_e911_ui.h"
#include "alert_send/tl_alert_confirmation_text.h"
#include "alert_send/tl_message_alert_info_send.h"
#include "alert_send/tl_message_alert_info_send_item.h"
#include "alert_send/tl_message_alert_recever.h"
#include "alert_send/tl_message_alert_recever_item.h"
#include "alert_send/tl_message_alert_send_box.h"
#include "alert_send/tl_message_alert_send_group_item.h"
#include "alert_send/tl_message_bst_alert_enhancement.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_combox_popup.h"
#include "tl_corvane_stand_in.h"
#include "tl_data_loading.h"
#include "tl_demo_sign_in.h"
#include "tl_label.h"
#include "tl_line_edit.h"
#include "tl_log_capture.h"
#include "tl_loopback_https_server.h"
#include "tl_message_alert_net.h"
#include "tl_pain_text_edit.h"
#include "tl_queue_handled.h"
#include "tl_slow_wait.h"
#include "tl_subscribe_searching_ui.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QtTest>

namespace {

// The demo groups differ in what they may send: the Front Office may alert other groups, the
// Safety Team has E911 configured, the Bus Duty Circle is seen as a plain member, and District
// Leadership has an E911 type without the configuration.
constexpr qint64 kFrontOffice = 810001;
constexpr qint64 kSafetyTeam = 810002;
constexpr qint64 kBusDutyCircle = 810004;
constexpr qint64 kDistrictLeadership = 810005;

// Reads from the controller shared by the whole process, so it gives the demo data only after
// initTestCase has signed in.
MessageGroupStateInfoStruct GroupState(qint64 group_id)
{
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(quint64(group_id), &state);
    return state;
}

// Keeps the order of the rows, so a comparison with a list also tests the sorting.
QStringList RowTypes(const TLMessageAlertInfoSend &page)
{
    QStringList types;
    for (TLMessageAlertInfoSendItem *row : page.Rows())
        types << row->alert_type;
    return types;
}

// Matches the exact spelling and returns null when no row has it. Callers use the result directly,
// so ask only for types the group offers.
TLMessageAlertInfoSendItem *Row(const TLMessageAlertInfoSend &page, const QString &type)
{
    for (TLMessageAlertInfoSendItem *row : page.Rows())
        if (row->alert_type == type)
            return row;
    return nullptr;
}

QString Text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Takes hidden rows too. A filter or a search hides rows without removing them, so this is the
// full list and not what the user sees.
QStringList GroupNames(const TLMessageBstAlertEnhancement &page)
{
    QStringList names;
    for (TLMessageAlertSendGroupItem *row : page.Rows())
        names << row->GetGroupInfo().group_name;
    return names;
}

} // namespace

// A group's sending side: the alert types of its Alert tab, the send box
// with its E911 strip, the broadcast group page and the receivers window,
// against the real bridge and the stand-in's demo groups.
class TstAlertSending : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    // The controller keeps its files here. The directory lives as long as the test object, so it
    // is there for all the tests.
    QTemporaryDir m_data;
    // Supplies two server certificates: one from the authority that initTestCase adds to the
    // trusted ones, and a stranger's that the client has to refuse.
    TestCertificates m_certificates;

    // The service's address book names the loopback server as the API.
    void serveApiAt(const QString &base)
    {
        // Call it before a window loads, since the address is asked for during the load. The test
        // with two windows scripts it again for the second one.
        m_standIn.scriptReply(QStringLiteral("GetTolvarenApiUrl"), Text({{"api_service_main_url", base}}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        QVERIFY(m_certificates.isValid());
        m_standIn.reset();
        BllTLLogicInitStructIn init;
        init.file_path = m_data.path();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        QVERIFY(SettleStandIn(m_standIn));
        // The default TLS configuration holds for the whole process and is picked up by requests
        // made later, so the loopback server's certificate is accepted without touching the
        // windows.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(m_certificates.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    void cleanup()
    {
        // Send boxes and receivers windows can outlast the test that opened them. They are closed
        // here, and the posted events are then handled so that their deletion is over before the
        // next test.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<TLMessageAlertSendBox *>(window) || qobject_cast<TLMessageAlertRecever *>(window))
                window->close();
        QVERIFY(PostedEventsHandled());
    }

    void theTypesOfAGroup_data()
    {
        QTest::addColumn<qint64>("group");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("sounds");
        // "Lockdown" stands before "Evacuation" although it sorts after it, because the E911 type
        // goes first. The other three follow in the order of their names.
        QTest::newRow("E911 first, then by pinyin")
            << kSafetyTeam << QStringList{"Lockdown", "Evacuation", "Medical", "Shelter"}
            << QStringList{"Sound Type: Lockdown", "Sound Type: School Bell", "Sound Type: Siren", "Sound Type: Siren"};
        QTest::newRow("a member sees what members may send") << kBusDutyCircle << QStringList{"Evacuation"}
                                                             << QStringList{"Sound Type: Lockout"};
    }

    void theTypesOfAGroup()
    {
        QFETCH(qint64, group);
        QFETCH(QStringList, types);
        QFETCH(QStringList, sounds);
        TLMessageAlertInfoSend page(nullptr);
        page.SetGroupState(GroupState(group));
        // Rows are built by this call from the state set before it, so the two belong in this
        // order.
        page.onUpdataAlertTypeItem();
        QCOMPARE(RowTypes(page), types);
        QStringList shownSounds;
        for (TLMessageAlertInfoSendItem *row : page.Rows())
            shownSounds << row->sound_view->toPlainText();
        QCOMPARE(shownSounds, sounds);
        // Both sides are bool: the first title must end in "(E911)" for the Safety Team and must
        // not for the Bus Duty Circle, so one line covers both rows of the table.
        QCOMPARE(page.Rows().first()->title_view->toPlainText().endsWith(QLatin1String("(E911)")),
                 group == kSafetyTeam);
        // Nothing is chosen when the rows have just been built, so Next must not be available.
        QVERIFY(!page.NextButton()->isEnabled());
    }

    void theChoiceIsExclusiveAndStays()
    {
        TLMessageAlertInfoSend page(nullptr);
        page.SetGroupState(GroupState(kSafetyTeam));
        page.onUpdataAlertTypeItem();
        page.show();
        QRadioButton *lockdown = Row(page, "Lockdown")->radio;
        QRadioButton *shelter = Row(page, "Shelter")->radio;
        QTest::mouseClick(lockdown, Qt::LeftButton);
        QVERIFY(page.NextButton()->isEnabled());
        QTest::mouseClick(shelter, Qt::LeftButton);
        QVERIFY(shelter->isChecked() && !lockdown->isChecked());
        // A click on the chosen type keeps it chosen.
        QTest::mouseClick(shelter, Qt::LeftButton);
        QVERIFY(shelter->isChecked());
        QVERIFY(page.NextButton()->isEnabled());
        // Clicks can move an exclusive choice but never empty it, so clearing needs a call of its
        // own. It also has to take Next back, or a request could go out without a type.
        page.onClearAlertItemSatus();
        QVERIFY(!shelter->isChecked());
        QVERIFY(!page.NextButton()->isEnabled());
    }

    void nextOpensTheBoxOrTheWizard_data()
    {
        // The last three columns describe the send box and count only where wizard is false. An
        // empty message means that the text is not compared.
        QTest::addColumn<qint64>("group");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("wizard");
        QTest::addColumn<int>("e911");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("location");
        const QString bold = QStringLiteral("<font style=\"font-weight:bold;\">%1</font>");
        QTest::newRow("E911 type of a configured group")
            << kSafetyTeam << "Lockdown" << false << 1
            << QStringLiteral("The Alert [%1] will be received by %2 in this group.").arg(bold.arg("Lockdown"), bold.arg("everyone"))
            << false;
        QTest::newRow("to the managers") << kSafetyTeam << "Shelter" << false << 0
                                         << QStringLiteral("The Alert [%1] will be received by %2 in this group.")
                                                .arg(bold.arg("Shelter"), bold.arg("managers"))
                                         << false;
        QTest::newRow("sharing its building") << kSafetyTeam << "Evacuation" << false << 0 << QString() << true;
        // State 3 marks an E911 type in a group that is not configured for it, against 1 for the
        // Safety Team. An ordinary type has state 0 and no strip.
        QTest::newRow("E911 type of an unconfigured group") << kDistrictLeadership << "Lockdown" << false << 3
                                                            << QString() << false;
        QTest::newRow("sent by e-mail too") << kSafetyTeam << "Medical" << true << 0 << QString() << false;
        // "Evacuation" opens a box for the Safety Team but the wizard here: the group's right to
        // alert others decides and not the type.
        QTest::newRow("a group that may alert others") << kFrontOffice << "Evacuation" << true << 0 << QString() << false;
    }

    void nextOpensTheBoxOrTheWizard()
    {
        QFETCH(qint64, group);
        QFETCH(QString, type);
        QFETCH(bool, wizard);
        QFETCH(int, e911);
        QFETCH(QString, message);
        QFETCH(bool, location);
        TLMessageAlertInfoSend page(nullptr);
        page.SetGroupState(GroupState(group));
        page.onUpdataAlertTypeItem();
        page.show();
        QTest::mouseClick(Row(page, type)->radio, Qt::LeftButton);
        QTest::mouseClick(page.NextButton(), Qt::LeftButton);
        QCOMPARE(page.OpenWizard() != nullptr, wizard);
        // With the wizard there is no send box to look at, so the test ends once the chosen type
        // is found in the request.
        if (wizard) {
            QCOMPARE(page.AlertRequest().alert_type, type);
            return;
        }
        TLMessageAlertSendBox *box = page.OpenBox();
        QVERIFY(box);
        QCOMPARE(box->E911State(), e911);
        // A state other than 0 and a strip go together; with state 0 the pointer is null, so code
        // has to test it before use.
        QCOMPARE(box->E911Strip() != nullptr, e911 != 0);
        QCOMPARE(box->LocationRow()->isHidden(), !location);
        if (!message.isEmpty()) {
            // The expected HTML goes through a document of its own, so both sides are reduced to
            // plain text by the same rules.
            QTextDocument expected;
            expected.setHtml(message);
            QCOMPARE(box->MessageView()->toPlainText(), expected.toPlainText());
            // Qt writes bold text as weight 600 or 700 depending on its version, so either one is
            // accepted.
            QVERIFY(box->MessageView()->toHtml().contains(QLatin1String("font-weight:600")) ||
                    box->MessageView()->toHtml().contains(QLatin1String("font-weight:700")));
        }
    }

    // Send hands the workspace the whole request.
    void sendCompletesTheRequest()
    {
        TLMessageAlertInfoSend page(nullptr);
        page.SetGroupState(GroupState(kSafetyTeam));
        page.onUpdataAlertTypeItem();
        page.show();
        QSignalSpy sent(&page, &TLMessageAlertInfoSend::SigSendAlertType);
        QTest::mouseClick(Row(page, "Evacuation")->radio, Qt::LeftButton);
        QTest::mouseClick(page.NextButton(), Qt::LeftButton);
        TLMessageAlertSendBox *box = page.OpenBox();
        QVERIFY(box);
        // Both texts have spaces around them and the request must hold them trimmed, as the
        // location " Gym " becoming "Gym" shows.
        box->TextEdit()->setPlainText(QStringLiteral("  Leave by the east doors  "));
        box->LocationEdit()->setText(QStringLiteral(" Gym "));
        box->DrillRadio()->setChecked(true);
        QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        QCOMPARE(sent.size(), 1);
        const BllV50AlertSendStruct request = sent.first().first().value<BllV50AlertSendStruct>();
        QCOMPARE(request.group_id, kSafetyTeam);
        QCOMPARE(request.group_name, QStringLiteral("Safety Team"));
        QCOMPARE(request.alert_type, QStringLiteral("Evacuation"));
        QCOMPARE(request.alert_information, QStringLiteral("Leave by the east doors"));
        QCOMPARE(request.location_name, QStringLiteral("Gym"));
        QCOMPARE(request.drill, 1);
        // These values are not entered in the box: building, radius and position come from the
        // group's definition of the alert type and have to survive the way through the box.
        QCOMPARE(request.is_share_building_location_on, 1);
        QCOMPARE(request.building_name, QStringLiteral("Main Building"));
        QCOMPARE(request.radius, 200);
        // The latitude is a floating-point number, so it is compared with a tiny tolerance instead
        // of for equality.
        QVERIFY(qAbs(request.latitude - 47.6101) < 1e-9);
    }

    // A type name's markup shows as text; its line breaks stay breaks.
    void typeNamesAreText()
    {
        // Markup characters are escaped, yet a br tag is kept as a break and a line feed turned
        // into one. Escaping everything would show "<br>" as text; escaping nothing would let a
        // name format the message.
        QCOMPARE(AlertConfirmationText::BoldAlertType(QStringLiteral("<b>Fire</b> & smoke")),
                 QStringLiteral("<font style=\"font-weight:bold;\">&lt;b&gt;Fire&lt;/b&gt; &amp; smoke</font>"));
        QCOMPARE(AlertConfirmationText::BoldAlertType(QStringLiteral("Two<br>Lines")),
                 QStringLiteral("<font style=\"font-weight:bold;\">Two<br>Lines</font>"));
        QCOMPARE(AlertConfirmationText::BoldAlertType(QStringLiteral("Two\nLines")),
                 QStringLiteral("<font style=\"font-weight:bold;\">Two<br>Lines</font>"));
        // A line feed in a name is a break too, in the box the page opens.
        MessageGroupStateInfoStruct twoLines = GroupState(kSafetyTeam);
        AlertDefineInfo broken;
        broken.name = QStringLiteral("Two\nLines");
        broken.sender_permissions = 1;
        // The single definition replaces the group's own list, so the first row is certain to be
        // the one under test.
        twoLines.alert_define = {broken};
        TLMessageAlertInfoSend chooser(nullptr);
        chooser.SetGroupState(twoLines);
        chooser.onUpdataAlertTypeItem();
        chooser.show();
        QTest::mouseClick(chooser.Rows().first()->radio, Qt::LeftButton);
        QTest::mouseClick(chooser.NextButton(), Qt::LeftButton);
        QVERIFY(chooser.OpenBox());
        QVERIFY(chooser.OpenBox()->MessageView()->toPlainText().contains(QStringLiteral("Two\nLines")));
        MessageGroupStateInfoStruct state = GroupState(kSafetyTeam);
        AlertDefineInfo define;
        define.name = QStringLiteral("<i>Storm</i>");
        // A sound the page does not know is shown as "No Sound" and its raw value is not
        // displayed.
        define.sound_type = QStringLiteral("x");
        state.alert_define = {define};
        TLMessageAlertInfoSend page(nullptr);
        page.SetGroupState(state);
        page.onUpdataAlertTypeItem();
        QCOMPARE(page.Rows().first()->title_view->toPlainText(), QStringLiteral("<i>Storm</i>"));
        QCOMPARE(page.Rows().first()->sound_view->toPlainText(), QStringLiteral("Sound Type: No Sound"));
    }

    // The wizard's further groups decide the strip.
    void theWizardsGroupsDecideTheStrip_data()
    {
        QTest::addColumn<QList<int>>("scopeE911");
        QTest::addColumn<int>("state");
        // The sending group is configured itself. With flags 1 and 1 the state stays at 1; with 1
        // and 0 one group lacks the configuration, and the state becomes 5.
        QTest::newRow("this group only") << QList<int>{} << 1;
        QTest::newRow("every group configured") << QList<int>{1, 1} << 1;
        QTest::newRow("some groups configured") << QList<int>{1, 0} << 5;
    }

    void theWizardsGroupsDecideTheStrip()
    {
        QFETCH(QList<int>, scopeE911);
        QFETCH(int, state);
        TLMessageAlertInfoSend page(nullptr);
        page.SetGroupState(GroupState(kSafetyTeam));
        BllV50AlertSendStruct request;
        request.group_id = kSafetyTeam;
        // Written in lower case while the group defines "Lockdown". State 1 is still expected, so
        // the type is matched without regard to case.
        request.alert_type = QStringLiteral("lockdown");
        for (int flag : scopeE911)
            request.alert_scope.append(AlertScopeInfo{810100 + request.alert_scope.size(), QStringLiteral("G"), flag});
        // Called directly with a finished request, as if the wizard had just handed it on, so the
        // group page is not needed here.
        page.onSendNextAlertType(request);
        QVERIFY(page.OpenBox());
        QCOMPARE(page.OpenBox()->E911State(), state);
        QCOMPARE(page.OpenBox()->MessageView()->toPlainText().contains(QLatin1String("all the selected groups")),
                 !scopeE911.isEmpty());
    }

    void drillMovesTheStrip_data()
    {
        // A live state and its drill state are neighbours: 1 and 2, 3 and 4, 5 and 6. State 0 has
        // no E911 type, so the drill choice leaves it at 0.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("drill");
        QTest::newRow("complete") << 1 << 2;
        QTest::newRow("incomplete") << 3 << 4;
        QTest::newRow("some incomplete") << 5 << 6;
        QTest::newRow("no E911 type") << 0 << 0;
    }

    void drillMovesTheStrip()
    {
        QFETCH(int, state);
        QFETCH(int, drill);
        auto *box = new TLMessageAlertSendBox(QStringLiteral("Send Alert"), QStringLiteral("m"), nullptr, 0, false, state);
        box->DrillRadio()->setChecked(true);
        QCOMPARE(box->E911State(), drill);
        // A box with state 0 has no strip, so its state can be asked only in the other cases.
        if (state != 0)
            QCOMPARE(box->E911Strip()->State(), drill);
        // Going back to a live alert must restore the very state the box was opened with, so that
        // switching to and fro does not add up.
        box->AlertRadio()->setChecked(true);
        QCOMPARE(box->E911State(), state);
        box->close();
    }

    void theStripsTexts()
    {
        TLE911UI strip;
        strip.SetE911State(2);
        QCOMPARE(strip.Text(), QStringLiteral("The drill alert will be sent to the E911 test service."));
        // An unknown state is stored, but the text is left as it was: after state 2 the strip
        // still shows the drill text.
        strip.SetE911State(9);
        QCOMPARE(strip.State(), 9);
        QCOMPARE(strip.Text(), QStringLiteral("The drill alert will be sent to the E911 test service."));
    }

    // The texts are cut to their byte limits once; line breaks and tabs go.
    void theBoxsTextsKeepTheirLimits()
    {
        auto *box = new TLMessageAlertSendBox(QStringLiteral("Send Alert"), QStringLiteral("m"), nullptr, 0, true, 0);
        // The character takes two bytes in UTF-8, so 120 of them are 240 bytes. The limit of 200
        // leaves 100 characters, which shows that bytes are counted and not characters.
        box->TextEdit()->setPlainText(QString(120, QChar(0x00e9)));
        QCOMPARE(box->TextEdit()->toPlainText().toUtf8().size(), 200);
        // Tab and line feed are taken out without a space in their place, so the three words run
        // together.
        box->TextEdit()->setPlainText(QStringLiteral("one\ttwo\nthree"));
        QCOMPARE(box->TextEdit()->toPlainText(), QStringLiteral("onetwothree"));
        box->LocationEdit()->setText(QString(70, QLatin1Char('r')));
        QCOMPARE(box->LocationEdit()->text().toUtf8().size(), 64);
        QSignalSpy chosen(box, &TLMessageAlertSendBox::SigChooseOk);
        // Cancel must not report a choice, or the alert would be sent although the user backed
        // out.
        QTest::mouseClick(box->CancelButton(), Qt::LeftButton);
        QCOMPARE(chosen.size(), 0);
    }

    void aReleaseBoxIsNeverADrill()
    {
        // The fourth argument, 2, makes a release box, where the ordinary boxes pass 0. It has no
        // drill choice at all, so DrillRadio() is null.
        auto *box = new TLMessageAlertSendBox(QStringLiteral("Release Drill Alert"), QStringLiteral("m"), nullptr, 2, false, 0);
        QVERIFY(!box->DrillRadio());
        QCOMPARE(box->OkButton()->text(), QStringLiteral("Release"));
        QCOMPARE(box->TextEdit()->placeholderText(), QStringLiteral("Enter alert release information."));
        QSignalSpy chosen(box, &TLMessageAlertSendBox::SigChooseOk);
        QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        // The title speaks of a drill, but the record says false: the mark comes from the choice
        // in the box and not from its title.
        QVERIFY(!chosen.first().first().value<AlertSendBoxStruct>().drill);
    }

    // The broadcast page: the own group first and fixed, the others by
    // name, filters, search and the count.
    void theBroadcastPageListsTheGroups()
    {
        TLMessageBstAlertEnhancement page(nullptr);
        BroadcastAlertGroupInfo preselected;
        preselected.group_id = kSafetyTeam;
        preselected.group_name = QStringLiteral("Safety Team");
        // The preselection is set before the group, because SetGroupInfo sends the list request
        // and the rows are checked when the answer arrives.
        page.SetSelectedGroups({preselected});
        page.SetGroupInfo(GroupState(kFrontOffice));
        QVERIFY(!page.LoadingPanel()->isHidden());
        QVERIFY(SettleStandIn(m_standIn));
        QVERIFY(page.LoadingPanel()->isHidden());
        QCOMPARE(GroupNames(page), (QStringList{"Front Office", "Bus Duty Circle", "District Leadership",
                                                "Grade 4 Teachers", "Grade 5 Teachers", "Safety Team"}));
        TLMessageAlertSendGroupItem *own = page.Rows().first();
        QVERIFY(own->IsChecked() && !own->IsCheckEnabled());
        // The count includes the sending group: the fixed Front Office and the preselected Safety
        // Team make 2.
        QCOMPARE(page.CountLink()->text(), QStringLiteral("2 selected groups"));
        QVERIFY(!page.FilterRow()->isHidden());

        page.onRadioChecked(true);
        QCOMPARE(page.CountLink()->text(), QStringLiteral("6 selected groups"));
        // Clearing all leaves the fixed group checked, so the count falls from 6 to 1 and not to
        // 0.
        page.onRadioChecked(false);
        QVERIFY(own->IsChecked());
        QCOMPARE(page.CountLink()->text(), QStringLiteral("1 selected groups"));

        // Filters: "All Groups", then the tags by pinyin.
        QStringList filters;
        for (TLBstAlertFilterItem *row : page.FilterRows())
            filters << row->FilterText();
        QCOMPARE(filters, (QStringList{"All Groups", "Emergency Team", "Grade 4", "Leadership", "Staff", "Transport"}));
        page.show();
        page.onShowVipCodeBoxPop();
        // "All Groups" and the five tags make six rows, the case that the table of the popup's
        // heights gives as 184.
        QCOMPARE(page.FilterPopup()->height(), 184);
        // Index 4 is "Staff". The sending group has no exemption from the filter: Front Office is
        // missing from the names shown below.
        emit page.FilterRows().at(4)->SigClicked();
        QStringList shown;
        for (TLMessageAlertSendGroupItem *row : page.Rows())
            if (!row->isHidden())
                shown << row->GetGroupInfo().group_name;
        QCOMPARE(shown, (QStringList{"Grade 4 Teachers", "Grade 5 Teachers", "Safety Team"}));

        // A search hides the filter and Select All; nothing found says so.
        page.onSearchingInfo(QStringLiteral("zzz"));
        QVERIFY(!page.NoMatchLabel()->isHidden());
        QVERIFY(page.SelectAllRow()->isHidden());
        QVERIFY(page.FilterRow()->isHidden());
        // The search ignores case, while the marked part keeps the spelling of the name. The row
        // stays at index 3 because rows are hidden and not removed.
        page.onSearchingInfo(QStringLiteral("GRADE"));
        QVERIFY(page.NoMatchLabel()->isHidden());
        QCOMPARE(page.Rows().at(3)->NameLabel()->text(), QStringLiteral("<font color=#0599E9>Grade</font> 4 Teachers"));
        page.onSearchingInfo(QString());
        QVERIFY(!page.SelectAllRow()->isHidden());
        QVERIFY(!page.FilterRow()->isHidden());
        QCOMPARE(page.Rows().at(3)->NameLabel()->text(), QStringLiteral("Grade 4 Teachers"));
        // The filter chosen before the search holds again.
        QVERIFY(page.Rows().at(1)->isHidden());

        page.Rows().at(5)->SetChecked(true);
        // Unlike the count on the page, this list leaves the sending group out, so one further
        // checked row gives a size of 1.
        QCOMPARE(page.GetSelectedGroups().size(), 1);
        QCOMPARE(page.GetSelectedGroups().first().group_id, kSafetyTeam);
    }

    void theFilterPopupsHeight_data()
    {
        QTest::addColumn<int>("tags");
        QTest::addColumn<int>("height");
        // The popup's rows are the tags and "All Groups", hence 5 tags for 6 rows. From 6 to 8
        // rows the height grows by 58, or 29 a row; with a ninth it stops growing and is fixed at
        // 240.
        QTest::newRow("6 rows") << 5 << 184;
        QTest::newRow("8 rows") << 7 << 242;
        QTest::newRow("more") << 8 << 240;
    }

    void theFilterPopupsHeight()
    {
        QFETCH(int, tags);
        QFETCH(int, height);
        QJsonArray filters;
        for (int index = 0; index < tags; ++index)
            filters.append(QStringLiteral("Tag %1").arg(index));
        // The answer is set before the page asks for its list, since SetGroupInfo sends the
        // request.
        m_standIn.control({{"op", "broadcast_alerts.answer"}, {"group_id", kFrontOffice}, {"all_filters", filters}});
        TLMessageBstAlertEnhancement page(nullptr);
        page.show();
        page.SetGroupInfo(GroupState(kFrontOffice));
        QVERIFY(SettleStandIn(m_standIn));
        page.onShowVipCodeBoxPop();
        QCOMPARE(page.FilterPopup()->height(), height);
        m_standIn.control({{"op", "broadcast_alerts.answer"}, {"group_id", kFrontOffice}, {"all_filters", QJsonArray()}});
    }

    void aBroadcastListThatFailsOffersRetry_data()
    {
        QTest::addColumn<bool>("zeroId");
        // Two ways to fail: an empty reply object gives the request no id, so there is no answer
        // to wait for; with result 0 the request goes out and comes back as failed.
        QTest::newRow("no request went out") << true;
        QTest::newRow("the service failed") << false;
    }

    void aBroadcastListThatFailsOffersRetry()
    {
        QFETCH(bool, zeroId);
        if (zeroId)
            m_standIn.scriptReply(QStringLiteral("BroadcastAlertGroupListReq"), QStringLiteral("{}"));
        else
            m_standIn.control({{"op", "broadcast_alerts.answer"}, {"group_id", kFrontOffice}, {"result", 0}});
        TLMessageBstAlertEnhancement page(nullptr);
        page.show();
        page.SetGroupInfo(GroupState(kFrontOffice));
        QVERIFY(SettleStandIn(m_standIn));
        // After a failure the list is hidden and the loading panel stays, now with its failure
        // line. Either way of failing has to end in the same view.
        QVERIFY(page.ScrollArea()->isHidden());
        QVERIFY(!page.LoadingPanel()->isHidden());
        QVERIFY(!page.LoadingPanel()->FailureLine()->isHidden());
        m_standIn.control({{"op", "broadcast_alerts.answer"}, {"group_id", kFrontOffice}, {"result", 1},
                           {"groups", QJsonArray{QJsonObject{{"group_id", kSafetyTeam}, {"group_name", "Safety Team"}}}},
                           {"all_filters", QJsonArray()}});
        // The good answer is in place before the retry is signalled. Nothing else is repaired
        // here, so the page must send a new request by itself.
        emit page.LoadingPanel()->SigRetryLoading();
        QVERIFY(SettleStandIn(m_standIn));
        QVERIFY(page.LoadingPanel()->isHidden());
        // The answer names just the Safety Team; the page puts the sending group in front of it on
        // its own.
        QCOMPARE(GroupNames(page), (QStringList{"Front Office", "Safety Team"}));
        // With no tags the filter row never shows.
        QVERIFY(page.FilterRow()->isHidden());
        // Clearing a search shows the filter row again when there are tags. With none it must stay
        // hidden, so the call has to look at the tags and not just at the search text.
        page.onSearchingInfo(QString());
        QVERIFY(page.FilterRow()->isHidden());
        // Takes back the altered answers. The sign-in is then repeated and settled, since the
        // tests that follow read the demo groups again.
        m_standIn.reset();
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        QVERIFY(SettleStandIn(m_standIn));
    }

    void theSelectedGroupsWindowNamesThem()
    {
        TLMessageBstAlertEnhancement page(nullptr);
        page.SetGroupInfo(GroupState(kFrontOffice));
        QVERIFY(SettleStandIn(m_standIn));
        // Checked in the order 5, 2, yet the window names District Leadership first: it follows
        // the order of the rows and not that of the clicks.
        page.Rows().at(5)->SetChecked(true);
        page.Rows().at(2)->SetChecked(true);
        page.onShowSelectGroup();
        TLAlertSelectGroup *window = page.findChild<TLAlertSelectGroup *>();
        QVERIFY(window);
        QStringList names;
        for (const TLAlertSelectGroupItem *item : window->Items())
            names << item->NameLabel()->text();
        QCOMPARE(names, (QStringList{"Front Office", "District Leadership", "Safety Team"}));
        window->close();
    }

    // The wizard's group page fills the request's further groups.
    void theWizardHandsOnTheChosenGroups()
    {
        TLAlertSendUI wizard(nullptr);
        wizard.SetGroupStateInfo(GroupState(kFrontOffice));
        BllV50AlertSendStruct request;
        request.group_id = kFrontOffice;
        request.alert_type = QStringLiteral("Lockdown");
        wizard.ShowAlertSend(request);
        // The wizard's group page has sent its request by now; its rows exist only after the
        // answer has been handled.
        QVERIFY(SettleStandIn(m_standIn));
        QVERIFY(wizard.GroupPage());
        wizard.GroupPage()->Rows().at(5)->SetChecked(true);
        QSignalSpy next(&wizard, &TLAlertSendUI::SigSendNextAlertType);
        emit wizard.GroupPage()->SigAlertNext();
        QCOMPARE(next.size(), 1);
        const BllV50AlertSendStruct out = next.first().first().value<BllV50AlertSendStruct>();
        QVERIFY(out.scope_selected);
        // One entry, the Safety Team. The sending group is checked on the page too, but it is
        // carried by the request's group_id.
        QCOMPARE(out.alert_scope.size(), 1);
        QCOMPARE(out.alert_scope.first().group_id, kSafetyTeam);
        // The E911 mark is copied from the list's answer. The send box needs it to tell whether
        // all the chosen groups are configured.
        QCOMPARE(out.alert_scope.first().is_group_e911, 1);
    }

    // The receivers window against a loopback HTTPS service.
    void theReceiversOfAGroup()
    {
        LoopbackHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        // The base has a path of its own, "/api", so the logged address also shows that the
        // service path is appended to it and does not replace it.
        const QString base = QStringLiteral("https://127.0.0.1:%1/api").arg(server.serverPort());
        server.replyBody =
            Text({{"resultCode", 1}, {"groupId", kSafetyTeam},
                  {"geoFencingAlertReceivers",
                   QJsonObject{{"fixedReceivers", QJsonArray{QJsonObject{{"name", "Alex Moreno"}, {"joinTime", 0}},
                                                             QJsonObject{{"name", "Jamie <Chen>"}, {"joinTime", 0}},
                                                             QJsonObject{{"name", "Sam Lee"}, {"joinTime", 0}}}},
                               {"geoFencingReceivers", QJsonArray()}}}})
                .toUtf8();
        // Made before the load, so that it is already listening when the request's address is
        // logged.
        LogCapture log;
        serveApiAt(base);
        TLMessageAlertRecever window(nullptr);
        window.show();
        window.LoadAlertRecever(kSafetyTeam);
        // Hidden while the answer is awaited, so the window does not pass off empty lists as a
        // result.
        QVERIFY(window.ListPanel()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!window.ListPanel()->isHidden(), kSlowWaitMs);
        QCOMPARE(window.FixedTitle()->text(), QStringLiteral("Fixed Receivers (3)"));
        QCOMPARE(window.GeoFencingTitle()->text(), QStringLiteral("Geo-Fencing Receivers (0)"));
        QCOMPARE(window.FixedRows().size(), 3);
        QCOMPARE(window.FixedRows().at(1)->name_label->text(), QStringLiteral("Jamie <Chen>"));
        // A name comes from the service and may hold angle brackets. Plain text format keeps the
        // label from reading "<Chen>" as markup and swallowing it.
        QCOMPARE(window.FixedRows().at(1)->name_label->textFormat(), Qt::PlainText);
        // A join time of 0 is shown as the start of the epoch in local time. The expected text is
        // made by the same conversion, so the test holds in any time zone.
        QCOMPARE(window.FixedRows().first()->detail_label->text(),
                 QStringLiteral("Join Time: ") + QDateTime::fromMSecsSinceEpoch(0).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")));
        // The whole list is compared, so a second request would fail the test as surely as a wrong
        // body.
        QCOMPARE(server.receivedBodies, QList<QByteArray>{QByteArrayLiteral("{\"groupId\":810002}")});
        QVERIFY(!log.matching({"QNetworkRequest:", base + "/v1.0/geoFencingAlertgetGeoFencingAlertReceivers"}).isEmpty());

        window.FixedToggle()->click();
        QVERIFY(window.FixedRows().first()->isHidden());
        // The fixed list is folded at this point, and a row that arrives late must follow that
        // state instead of appearing alone under a closed heading.
        window.addAlertReceverItem(AlertReceiversInfoStructOut{QStringLiteral("Late"), 0}, 1);
        QVERIFY(window.FixedRows().last()->isHidden());
    }

    void receiversThatCannotBeFetched_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("resultCode 0") << "code";
        QTest::newRow("no answer within the time-out") << "silent";
        QTest::newRow("a plain http base") << "http";
        QTest::newRow("an untrusted certificate") << "stranger";
    }

    void receiversThatCannotBeFetched()
    {
        QFETCH(QString, failure);
        const bool stranger = failure == QLatin1String("stranger");
        // Certificate and key are swapped as a pair, because a server cannot use one with the key
        // of the other.
        LoopbackHttpsServer server(stranger ? m_certificates.stranger() : m_certificates.server(),
                                   stranger ? m_certificates.strangerKey() : m_certificates.serverKey());
        // This body matters to the resultCode row alone; in the other three rows the load fails
        // before an answer could be read.
        server.replyBody = Text({{"resultCode", 0}, {"groupId", kSafetyTeam}}).toUtf8();
        server.answers = failure != QLatin1String("silent");
        // Only the silent server is left to the time-out: the others fail on their own.
        if (!server.answers)
            TLWebApiTransport::SetTransferTimeout(300);
        // Only the address changes to http. The server still speaks TLS, and the empty list of
        // bodies below shows that nothing was sent to it.
        const QString scheme = failure == QLatin1String("http") ? QStringLiteral("http") : QStringLiteral("https");
        serveApiAt(QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(server.serverPort()));
        TLMessageAlertRecever window(nullptr);
        window.show();
        window.LoadAlertRecever(kSafetyTeam);
        QTRY_VERIFY_WITH_TIMEOUT(!window.LoadingPanel()->FailureLine()->isHidden(), kSlowWaitMs);
        QVERIFY(window.ListPanel()->isHidden());
        // A failed request must be struck from the pending ones, or the window would go on
        // treating it as awaited.
        QVERIFY(window.PendingIds().isEmpty());
        if (failure == QLatin1String("http"))
            QVERIFY(server.receivedBodies.isEmpty());
        // The time-out is shared by the whole process, so the short one for the silent server is
        // replaced before the next test.
        TLWebApiTransport::SetTransferTimeout(30000);
    }

    // Two windows keep to their own requests; a retry starts afresh.
    void twoWindowsShowTheirOwnGroups()
    {
        LoopbackHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        // Both windows get this same body, so what tells the requests apart is the group id they
        // sent and what tells the answers apart is the row counts.
        server.replyBody = Text({{"resultCode", 1},
                                 {"geoFencingAlertReceivers",
                                  QJsonObject{{"fixedReceivers", QJsonArray{QJsonObject{{"name", "A"}}}},
                                              {"geoFencingReceivers", QJsonArray{QJsonObject{{"name", "B"}}}}}}})
                                .toUtf8();
        serveApiAt(QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort()));
        TLMessageAlertRecever first(nullptr);
        first.LoadAlertRecever(kSafetyTeam);
        // Waiting here finishes the first window's request before the second one starts, which
        // fixes the order of the bodies compared below.
        QTRY_COMPARE_WITH_TIMEOUT(first.GeoFencingRows().size(), 1, kSlowWaitMs);
        serveApiAt(QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort()));
        TLMessageAlertRecever second(nullptr);
        second.LoadAlertRecever(kFrontOffice);
        QTRY_COMPARE_WITH_TIMEOUT(second.GeoFencingRows().size(), 1, kSlowWaitMs);
        // Still one row: the second window's answer has not been added to the first one's list.
        QCOMPARE(first.FixedRows().size(), 1);
        QCOMPARE(server.receivedBodies, (QList<QByteArray>{"{\"groupId\":810002}", "{\"groupId\":810001}"}));
        first.clearAlertReceverItem();
        // Clearing has to bring the heading's count back to 0 as well as remove the rows.
        QCOMPARE(first.FixedTitle()->text(), QStringLiteral("Fixed Receivers (0)"));
        QVERIFY(first.FixedRows().isEmpty());
    }
};

// Supplies main() with a QApplication, which the windows need. The moc file is included below it
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstAlertSending)
#include "tst_alert_sending.moc"
