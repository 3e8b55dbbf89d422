// A group's ongoing alerts: the list, its rows and the group list window,
// filled from the stand-in's alerts of Front Office through the real bridge,
// with the checklists and buildings the stand-in serves.
#include "bridge/tl_bllcontroller.h"
#include "message/tl_alert_checklist_rule.h"
#include "message/tl_alert_location_window.h"
#include "message/tl_group_name_order.h"
#include "message/tl_message_alert_info_group_list.h"
#include "message/tl_message_alert_list_info.h"
#include "message/tl_message_alert_list_info_item.h"
#include "tl_basic_button.h"
#include "tl_alert_test_support.h"
#include "tl_corvane_stand_in.h"
#include "tl_label.h"
#include "tl_slow_wait.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// As the group frame turns the library's list into rows.
QList<AlertListItemStruct> Converted(const BllGetNoticeGroupAlertInfoStructOut &info, bool canRelease)
{
    // canRelease is one value for the whole group and goes into every row unchanged. A row may
    // still hide its check box with it set, as it does for a broadcast from another group and for
    // an escalated alert.
    QList<AlertListItemStruct> alerts;
    for (const NoticeGroupAlertItemInfo &entry : info.alert_info) {
        AlertListItemStruct alert;
        alert.alert_id = entry.alert_id;
        alert.send_id = entry.send_id;
        alert.send_name = entry.send_name;
        alert.alert_type = entry.alert_type;
        alert.alert_information = entry.alert_information;
        alert.send_time = entry.send_time;
        alert.can_release = canRelease;
        alert.is_broadcast_alert = entry.is_broadcast_alert;
        alert.prompt_window = entry.broadcast_alert_obj.prompt_window;
        alert.alert_group_name = entry.broadcast_alert_obj.alert_group_name;
        alert.alert_group_id = entry.broadcast_alert_obj.alert_group_id;
        for (const BroadcastAlertGroupInfo &group : entry.broadcast_alert_obj.alert_scope)
            alert.alert_scope << AlertGroupItem{group.group_id, group.group_name};
        alert.drill = entry.drill != 0;
        alert.location_info.locations = entry.alert_location_json;
        for (const EscalationGroupInfo &group : entry.escalation_groups)
            alert.escalation_groups << AlertGroupItem{group.group_id, group.group_name};
        alerts << alert;
    }
    return alerts;
}

// A releasable alert with just the fields the list tests need. The id identifies the row and the
// time decides its place, so tests can choose the two independently.
AlertListItemStruct Alert(qint64 id, qint64 time)
{
    AlertListItemStruct alert;
    alert.alert_id = id;
    alert.alert_type = QStringLiteral("Evacuation");
    alert.send_name = QStringLiteral("Riley Park");
    alert.send_time = time;
    alert.can_release = true;
    return alert;
}

// Returns the ids in the order the rows stand in the list, so a comparison checks the sorting as
// well as the content.
QList<qint64> Ids(const TLMessageAlertListInfo &list)
{
    QList<qint64> ids;
    for (TLMessageAlertListInfoItem *row : list.Rows())
        ids << row->Record().alert_id;
    return ids;
}

// Each pair is an action and the one building it applies to. Pairs are not merged, so naming an
// action twice gives two entries, in the order given.
ChecklistDisasterInfo Disaster(const QString &type, const QList<QPair<QString, QString>> &actions)
{
    ChecklistDisasterInfo disaster;
    disaster.type = type;
    for (const auto &entry : actions) {
        ChecklistActionInfo action;
        action.type = entry.first;
        ChecklistBuildingInfo building;
        building.id = entry.second;
        action.building_arr << building;
        disaster.action_arr << action;
    }
    return disaster;
}

} // namespace

class TstOngoingAlerts : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    // The shared instance from GetInstance(); the test borrows it and never deletes it.
    BLLController *controller_ = nullptr;
    QTemporaryDir data_;
    // Read once after signing in and used as it is by the tests, so none of them may change it.
    // Its vip_id decides whether a list counts as the user's own organisation.
    MessageGroupStateInfoStruct front_office_;

    // As the group frame opens the list of Front Office.
    void Initialise(TLMessageAlertListInfo &list, const QList<AlertListItemStruct> &alerts)
    {
        // The order matters. Additions still queued from an earlier opening go first, then the
        // group and the organisation are set, then rows of ended alerts are dropped. The last call
        // only queues the alerts; their rows appear one by one from a timer, so callers wait for
        // them.
        list.ClearPendingAlerts();
        list.SetGroupStateInfo(front_office_);
        list.onInitializeAlertVip(front_office_.vip_id);
        list.onInitializeDeleteAlertList(alerts);
        list.InitializeAlertList(alerts);
    }

    QList<AlertListItemStruct> FrontOfficeAlerts()
    {
        BllGetNoticeGroupAlertInfoStructOut info;
        controller_->BllGetNoticeGroupAlertInfo(810001, &info);
        // Any role other than 0 in the group may release its alerts.
        return Converted(info, front_office_.role_type != 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(stand_in_.isLoaded());
        controller_ = BLLController::GetInstance();
        QVERIFY(alert_test::StartSignedIn(controller_, data_.path()));
        controller_->BllGetNoticeGroupStateInfo(810001, &front_office_);
        QCOMPARE(front_office_.group_name, QStringLiteral("Front Office"));
    }

    // Objects released with deleteLater() would otherwise wait for an event loop that may not run
    // between tests. Delivering these events here keeps windows of one test out of the next.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void anEmptyGroupShowsOnlyThePlaceholder()
    {
        TLMessageAlertListInfo list(nullptr);
        // Attached before Initialise(), because the one signal for an empty group is sent during
        // that call and carries false.
        QSignalSpy exists(&list, &TLMessageAlertListInfo::SigIsExistAlert);
        Initialise(list, {});
        QVERIFY(!list.Placeholder()->isHidden());
        QCOMPARE(list.Placeholder()->text(), QStringLiteral("No Ongoing Alert."));
        QCOMPARE(exists.size(), 1);
        QCOMPARE(exists.first().first().toBool(), false);
        QVERIFY(!list.ReleaseButton()->isEnabled());
        QVERIFY(!list.HasAlerts());
    }

    void frontOfficesAlertsAreListedNewestFirstWithTheirParts()
    {
        TLMessageAlertListInfo list(nullptr);
        const QList<AlertListItemStruct> alerts = FrontOfficeAlerts();
        QCOMPARE(alerts.size(), 4);
        Initialise(list, alerts);
        QVERIFY(list.IsOwnOrganisation());
        // The rows come from the timer, so their number is awaited. The placeholder and the order
        // are checked afterwards, when all four are in.
        QTRY_COMPARE_WITH_TIMEOUT(list.Rows().size(), 4, kSlowWaitMs);
        QCOMPARE(Ids(list), (QList<qint64>{930001, 930002, 930003, 930004}));
        QVERIFY(list.Placeholder()->isHidden());

        TLMessageAlertListInfoItem *own = list.Row(930001);
        QVERIFY(!own->CheckBox()->isHidden());
        QVERIFY(own->LocationLink().IsVisible());
        QVERIFY(own->ReceiversLink().IsVisible());
        QVERIFY(own->ChecklistLink().IsVisible());
        QVERIFY(!own->LinkSeparator()->isHidden());
        // The three links fit the row's 260 px column, "Checklist" whole.
        QVERIFY2(own->minimumSizeHint().width() <= 5 + 25 + 260 + 10, qPrintable(QString::number(own->minimumSizeHint().width())));
        QVERIFY(!own->GroupsLine()->isHidden());
        QVERIFY(own->GroupsLine()->toPlainText().contains(QLatin1String("(7)")));
        QVERIFY(own->GroupsLine()->toPlainText().endsWith(QLatin1String("...See More")));
        QVERIFY(!own->LocationLine()->isHidden());
        QVERIFY(own->LocationLine()->toPlainText().contains(QLatin1String("Main Office")));
        QVERIFY(own->InformationLine()->toHtml().contains(QLatin1String("href=\"https://demo.tolvaren.example/lockdown\"")));
        QVERIFY(own->TypeLine()->toPlainText().contains(QLatin1String("Alert Type:")));

        // A broadcast from another group: no release, no groups line.
        TLMessageAlertListInfoItem *foreign = list.Row(930002);
        QVERIFY(foreign->CheckBox()->isHidden());
        QVERIFY(foreign->GroupsLine()->isHidden());
        QVERIFY(!foreign->ChecklistLink().IsVisible()); // Shelter:Tornado names no building of the user
        QVERIFY(!foreign->LocationLink().IsVisible());
        // The sender's name contains something that looks like a tag. It has to appear literally,
        // which fails if the name goes into the rich text without being escaped.
        QVERIFY(foreign->SenderLine()->toPlainText().endsWith(QLatin1String("Morgan <Safety> Lee")));

        // Escalated: no release, the escalation line, no information line for an empty text.
        TLMessageAlertListInfoItem *escalated = list.Row(930003);
        QVERIFY(escalated->CheckBox()->isHidden());
        QVERIFY(!escalated->EscalationLine()->isHidden());
        QVERIFY(escalated->EscalationLine()->toPlainText().contains(QLatin1String("Bus Duty Circle")));
        QVERIFY(escalated->InformationLine()->isHidden());
        QVERIFY(!escalated->ChecklistLink().IsVisible()); // no Evacuation checklist

        TLMessageAlertListInfoItem *drill = list.Row(930004);
        // A drill has its own caption in the type line, while its links and its check box follow
        // the same rules as those of a real alert.
        QVERIFY(drill->TypeLine()->toPlainText().contains(QLatin1String("Drill Type:")));
        QVERIFY(drill->ChecklistLink().IsVisible()); // Lockdown:Secure in the main building
        QVERIFY(!drill->CheckBox()->isHidden());
    }

    void rowsFollowSendTimeAndRefreshInPlace()
    {
        TLMessageAlertListInfo list(nullptr);
        Initialise(list, {});
        // Attached after the list was initialised, so the signal for the empty group is not
        // counted and three additions give exactly three.
        QSignalSpy exists(&list, &TLMessageAlertListInfo::SigIsExistAlert);
        list.AddAlertItem(Alert(1, 1000));
        list.AddAlertItem(Alert(3, 3000));
        // Added last but with a time between the other two, so it has to be inserted in the
        // middle: times 1000, 3000 and 2000 give the order 3, 2, 1.
        list.AddAlertItem(Alert(2, 2000));
        QCOMPARE(Ids(list), (QList<qint64>{3, 2, 1}));
        QCOMPARE(exists.size(), 3);
        AlertListItemStruct refreshed = Alert(2, 2000);
        refreshed.alert_type = QStringLiteral("Shelter:Tornado");
        refreshed.can_release = false;
        // An id that is already listed refreshes its row and does not add one. The count of rows
        // and the count of signals both stay at 3, and the new type and the lost right to release
        // show in the same row.
        list.AddAlertItem(refreshed);
        QCOMPARE(list.Rows().size(), 3);
        QCOMPARE(exists.size(), 3);
        QVERIFY(list.Row(2)->TypeLine()->toPlainText().contains(QLatin1String("Shelter:Tornado")));
        QVERIFY(list.Row(2)->CheckBoxColumn()->isHidden());
    }

    void oneSelectionEnablesReleaseAndTheReleaseRemovesTheRow()
    {
        TLMessageAlertListInfo list(nullptr);
        Initialise(list, {});
        QSignalSpy released(&list, &TLMessageAlertListInfo::SigReleaseAlert);
        // With no row checked the release does nothing, even when the slot is called directly and
        // not through the disabled button.
        list.onReleaseAlert();
        QCOMPARE(released.size(), 0);
        AlertListItemStruct drill = Alert(7, 7000);
        drill.drill = true;
        drill.alert_type = QStringLiteral("Lockdown:Secure");
        list.AddAlertItem(Alert(6, 6000));
        list.AddAlertItem(drill);
        list.Row(6)->CheckBox()->click();
        QVERIFY(list.ReleaseButton()->isEnabled());
        // The check boxes exclude one another: checking 7 unchecks 6. Release stays enabled
        // through the change and then reports a single alert, the one checked last.
        list.Row(7)->CheckBox()->click();
        QVERIFY(!list.Row(6)->CheckBox()->isChecked());
        QVERIFY(list.ReleaseButton()->isEnabled());
        list.ReleaseButton()->click();
        QCOMPARE(released.size(), 1);
        const AlertListReleaseInfoStruct tag = released.first().first().value<AlertListReleaseInfoStruct>();
        QCOMPARE(tag.alert_id, 7);
        QVERIFY(tag.drill);
        QCOMPARE(tag.alert_type, QStringLiteral("Lockdown:Secure"));
        // The row goes when the release is reported back.
        QCOMPARE(list.Rows().size(), 2);
        // The click only sends the signal; the row leaves through this call. The removed row was
        // the checked one, so Release has to be disabled with it although row 6 is still there.
        list.RemoveReleasedAlert(7);
        QCOMPARE(Ids(list), QList<qint64>{6});
        QVERIFY(!list.ReleaseButton()->isEnabled());
        // Unchecking a row disables Release again.
        list.Row(6)->CheckBox()->click();
        QVERIFY(list.ReleaseButton()->isEnabled());
        list.Row(6)->CheckBox()->click();
        QVERIFY(!list.ReleaseButton()->isEnabled());
    }

    void aReleaseDuringInitialisationRestartsThePendingAdditions()
    {
        TLMessageAlertListInfo list(nullptr);
        Initialise(list, {Alert(1, 1000), Alert(2, 2000), Alert(3, 3000)});
        // No event loop has run since Initialise(), so the timer cannot have fired and all three
        // additions are still queued. That makes the counts in this test exact.
        QCOMPARE(list.PendingCount(), 3);
        // Calls the timer's slot by hand to stop after precisely one addition, the first in the
        // queue.
        list.onInitializeAlertTimeout();
        QCOMPARE(Ids(list), QList<qint64>{1});
        // Releasing an alert that is still queued takes it out and starts the queue again from the
        // beginning. Alert 1 is queued a second time although it has a row; adding it again
        // refreshes that row, which is why the list ends with two rows and not three.
        list.RemoveReleasedAlert(2);
        QCOMPARE(list.PendingCount(), 2); // 1 and 3 again, from the first
        QTRY_COMPARE_WITH_TIMEOUT(list.Rows().size(), 2, kSlowWaitMs);
        QCOMPARE(Ids(list), (QList<qint64>{3, 1}));
        QCOMPARE(list.PendingCount(), 0);
    }

    void reopeningDropsRowsOfEndedAlerts()
    {
        TLMessageAlertListInfo list(nullptr);
        Initialise(list, {Alert(1, 1000), Alert(2, 2000)});
        QTRY_COMPARE_WITH_TIMEOUT(list.Rows().size(), 2, kSlowWaitMs);
        Initialise(list, {Alert(2, 2000)});
        // Checked without waiting: the row of alert 1 goes during Initialise() itself, and that of
        // alert 2 stays in place. The queued addition of 2 then refreshes it, so one row is left
        // after the queue has run out.
        QCOMPARE(Ids(list), QList<qint64>{2});
        QTRY_COMPARE_WITH_TIMEOUT(list.PendingCount(), 0, kSlowWaitMs);
        QCOMPARE(list.Rows().size(), 1);
    }

    void seeMoreKeepsItsLineAndOpensTheGroupList()
    {
        TLMessageAlertListInfo list(nullptr);
        Initialise(list, {});
        // Adds the alerts directly and not through the queue, so the rows exist as soon as the
        // loop ends.
        for (const AlertListItemStruct &alert : FrontOfficeAlerts())
            list.AddAlertItem(alert);
        TLMessageAlertListInfoItem *own = list.Row(930001);
        const QString before = own->GroupsLine()->toHtml();
        // Stands for a click on the link. A text browser may follow a link and lose its text, so
        // the line is compared with what it held before the click.
        emit own->GroupsLine()->anchorClicked(QUrl(QStringLiteral("http:")));
        QCOMPARE(own->GroupsLine()->toHtml(), before);
        auto *window = own->findChild<TLMessageAlertInfoGroupList *>();
        QVERIFY(window);
        // The title gets its count when the window has been filled, which happens after it opened,
        // so it is awaited and the rows are read after it.
        QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Group List (7)"), kSlowWaitMs);
        QCOMPARE(window->Rows().size(), 7);
        QCOMPARE(window->Rows().first()->NameLabel()->text(), QStringLiteral("Bus Duty Circle"));
        // The escalation line opens its own groups.
        TLMessageAlertListInfoItem *escalated = list.Row(930003);
        emit escalated->EscalationLine()->anchorClicked(QUrl(QStringLiteral("http:")));
        auto *escalation = escalated->findChild<TLMessageAlertInfoGroupList *>();
        QVERIFY(escalation);
        QTRY_COMPARE_WITH_TIMEOUT(escalation->windowTitle(), QStringLiteral("Group List (1)"), kSlowWaitMs);
        // The pointer turns null when the window is destroyed. Closing it only schedules the
        // deletion, so the event has to be delivered by hand before the check.
        QPointer<TLMessageAlertInfoGroupList> closing(escalation);
        emit escalation->CloseWnd();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closing.isNull());
    }

    // The names of a broadcast take two lines at most; past that the row
    // offers "...See More".
    void broadcastGroupNamesSeeMoreAfterTwoLines_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("seeMore");
        QFont font = QApplication::font();
        // Text widths differ between fonts and platforms, so the data is measured here and not
        // written out as fixed lists. The measure holds only if the row lays out its groups line
        // in the same 14 px font.
        font.setPixelSize(14);
        const QFontMetrics metrics(font);
        // Names numbered after a pattern until they are wider than two lines
        // and the given extra width.
        const auto namesPast = [&metrics](const QString &pattern, int extraWidth) {
            // Adds names until the joined text is wider than two lines of 260 px plus the extra.
            // An extra of 10 stops just past 530 px, and -2 * 260 + 100 just past 100 px, which
            // still fits one line. Numbering from 10 gives the first names two digits and so about
            // equal widths.
            QStringList names;
            while (metrics.horizontalAdvance(names.join(QStringLiteral(", "))) <= 2 * 260 + extraWidth)
                names << pattern.arg(names.size() + 10);
            return names;
        };
        QTest::newRow("one line") << namesPast("G%1", -2 * 260 + 100) << false;
        // Short names: a third line would still hold them all.
        QTest::newRow("short names just past two lines") << namesPast("G%1", 10) << true;
        QTest::newRow("long names just past two lines") << namesPast("Grade %1 Teachers", 10) << true;
        QTest::newRow("long names well past two lines") << namesPast("Grade %1 Teachers", 1000) << true;
        QTest::newRow("Front Office's broadcast")
            << QStringList{"Safety Team", "District Leadership", "Grade 4 Teachers", "Bus Duty Circle", "Parent Updates",
                           "Harbour Valley Elementary After-School Program Coordinators",
                           "Harbour Valley Middle School Athletics and Activities Staff"}
            << true;
    }

    void broadcastGroupNamesSeeMoreAfterTwoLines()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, seeMore);
        QList<AlertGroupItem> scope;
        // The size before the insertion makes each id distinct: 810100, 810101 and so on. Repeated
        // ids would be shown as one group in the group list.
        for (const QString &name : qAsConst(names))
            scope << AlertGroupItem{810100 + scope.size(), name};
        // Sorted as the row is expected to sort them, so that first() and last() below are the
        // first and the last name of the displayed text.
        std::sort(names.begin(), names.end(), GroupNameLessThan);
        TLMessageAlertListInfoItem row(nullptr);
        row.SetGroupId(810001);
        row.Record().is_broadcast_alert = true;
        // The broadcast comes from the row's own group. One from another group would have no
        // groups line at all, and nothing would be left to measure.
        row.Record().alert_group_id = 810001;
        row.Record().alert_scope = scope;
        row.SetAlertGroups();
        QVERIFY(!row.GroupsLine()->isHidden());
        const QString shown = row.GroupsLine()->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("(%1)").arg(scope.size())), qPrintable(shown));
        QCOMPARE(shown.endsWith(QLatin1String("...See More")), seeMore);
        // When the text is cut, the name sorted last is the one that cannot be in it; when it is
        // not cut, that name has to be there. This catches a link offered although all names are
        // shown.
        QCOMPARE(shown.contains(names.last()), !seeMore);
        // As the line lays them out: the names, with the link, in two lines
        // below the count.
        const QTextBlock block = row.GroupsLine()->document()->lastBlock();
        const int namesStart = block.text().indexOf(names.first());
        QVERIFY(namesStart > 0);
        int nameLines = 0;
        // Counts the laid-out lines that begin at or after the first name. A line that starts with
        // the caption and the count has a smaller start and is left out, so what is counted is the
        // space taken by the names and the link.
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            nameLines += block.layout()->lineAt(i).textStart() >= namesStart ? 1 : 0;
        QVERIFY2(nameLines <= 2, qPrintable(block.text()));
    }

    void theGroupListCountsRepeatsButShowsEachGroupOnce()
    {
        TLMessageAlertInfoGroupList window(nullptr);
        window.SetAlertScope(true, QStringLiteral("Front Office"), 810001,
                             {AlertGroupItem{2, "beta"}, AlertGroupItem{1, "Alpha"}, AlertGroupItem{2, "beta"},
                              AlertGroupItem{3, "<Gamma>"}});
        // The title counts the entries as given, four with "beta" twice, while the rows below show
        // three groups.
        QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("Group List (4)"), kSlowWaitMs);
        QStringList names;
        for (TLMessageAlertInfoGroupItem *row : window.Rows())
            names << row->NameLabel()->text();
        QCOMPARE(names, (QStringList{"<Gamma>", "Alpha", "beta"}));
        // Plain text keeps a name such as "<Gamma>" readable; a label that detects rich text could
        // take it for a tag and show nothing.
        QCOMPARE(window.Rows().first()->NameLabel()->textFormat(), Qt::PlainText);
    }

    void rowLinksReportTheirRecord()
    {
        TLMessageAlertListInfo list(nullptr);
        Initialise(list, {});
        for (const AlertListItemStruct &alert : FrontOfficeAlerts())
            list.AddAlertItem(alert);
        TLMessageAlertListInfoItem *own = list.Row(930001);
        // The location window is a map page: the test keeps to the record.
        disconnect(own, &TLMessageAlertListInfoItem::SigViewAlertLocation, &list, nullptr);
        QSignalSpy location(own, &TLMessageAlertListInfoItem::SigViewAlertLocation);
        QSignalSpy checklist(&list, &TLMessageAlertListInfo::SigViewChecklist);
        // A link consists of a button and a label, and either one must trigger it. The test uses
        // the button for the location and the label for the checklist, so both ways are covered.
        own->LocationLink().button->click();
        emit own->ChecklistLink().label->clicked();
        QCOMPARE(location.size(), 1);
        QCOMPARE(location.first().first().value<AlertLocationListStruct>().locations.size(), 2);
        QCOMPARE(checklist.size(), 1);
        QCOMPARE(checklist.first().first().toString(), QStringLiteral("Lockdown:Hold"));
    }

    void locationAddresses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("building");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("address");
        QTest::newRow("all parts") << "Main Office" << "Harbour Valley Elementary" << "1200" << "Harbour Way"
                                   << "Main Office, Harbour Valley Elementary, 1200 Harbour Way";
        QTest::newRow("building only") << "" << "Harbour Valley Middle" << "" << "" << "Harbour Valley Middle";
        // The two spaces are expected. The number and the street are joined with a space even when
        // the number is empty, so ", " is followed by that second space. With both of them empty,
        // as in the row above, the whole part is left out.
        QTest::newRow("street only") << "" << "Annex" << "" << "Cedar Street" << "Annex,  Cedar Street";
    }

    void locationAddresses()
    {
        QFETCH(QString, name);
        QFETCH(QString, building);
        QFETCH(QString, number);
        QFETCH(QString, street);
        QFETCH(QString, address);
        AlertLocationInfoStruct location;
        location.location_name = name;
        location.building_name = building;
        location.street_number = number;
        location.street_name = street;
        QCOMPARE(AlertLocationAddress(location), address);
    }

    void checklistAvailability_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("ownBuilding");
        QTest::addColumn<bool>("available");
        QTest::newRow("crisis and action") << "Lockdown:Hold" << "" << true;
        // A type without an action needs only a crisis of that name, and letter case is ignored:
        // "lockdown" finds "Lockdown".
        QTest::newRow("crisis only") << "lockdown" << "" << true;
        QTest::newRow("split at the last colon") << "Lock:down:Secure" << "" << false;
        QTest::newRow("unknown action") << "Lockdown:Run" << "" << false;
        // The first role allows this action for Westside Annex, which is not among the user's
        // buildings. The second role names District Office, which is, but the search has already
        // ended at the first failing action, so the result is false.
        QTest::newRow("a failing action ends the search") << "Shelter:Tornado" << "" << false;
        // The user's own building counts in addition to the list and is compared without regard to
        // case, so "WESTSIDE ANNEX" satisfies the first role and the search succeeds there.
        QTest::newRow("own building") << "Shelter:Tornado" << "WESTSIDE ANNEX" << true;
        QTest::newRow("unknown crisis") << "Evacuation" << "" << false;
        QTest::newRow("second role") << "Fire:Drill" << "" << true;
    }

    void checklistAvailability()
    {
        QFETCH(QString, type);
        QFETCH(QString, ownBuilding);
        QFETCH(bool, available);
        BllGetChecklistRoleInfoStructOut teacher;
        // "All Building" applies whatever buildings the user has, so Lockdown:Hold needs no match
        // in the list below.
        teacher.disaster_arr << Disaster("Lockdown", {{"Hold", "All Building"}, {"Secure", "Harbour Valley Elementary"}})
                             << Disaster("Shelter", {{"Tornado", "Westside Annex"}});
        BllGetChecklistRoleInfoStructOut office;
        office.disaster_arr << Disaster("Shelter", {{"Tornado", "District Office"}})
                            << Disaster("Fire", {{"Drill", "district office"}});
        const QStringList buildings{"Harbour Valley Elementary", "District Office"};
        QCOMPARE(ChecklistApplies(type, {teacher, office}, buildings, ownBuilding), available);
    }

    void organisationIdTexts_data()
    {
        QTest::addColumn<qint64>("group");
        QTest::addColumn<qint64>("domain");
        QTest::addColumn<QString>("text");
        // The two ids are written one after the other without a separator, "7101" and then "7001".
        // A domain of 0 adds nothing, not even a "0".
        QTest::newRow("with domain") << qint64(7101) << qint64(7001) << "71017001";
        QTest::newRow("no domain") << qint64(7101) << qint64(0) << "7101";
        // 9000000000 does not fit into 32 bits, so a conversion to int anywhere on the way would
        // change the text.
        QTest::newRow("64-bit") << qint64(9000000000LL) << qint64(12) << "900000000012";
    }

    void organisationIdTexts()
    {
        QFETCH(qint64, group);
        QFETCH(qint64, domain);
        QFETCH(QString, text);
        QCOMPARE(OrganisationIdText(group, domain), text);
    }

    // Whoever raised them, a group's alerts and panics stay in its ongoing
    // lists until they are released: a demo peer's through its actions, the
    // user's own through the bridge.
    void everyMembersEventsStayListedUntilReleased()
    {
        constexpr qint64 kSafetyTeam = 810002;
        const auto peer = [this](const QString &action) {
            return stand_in_.control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", action},
                                                 {"group_id", kSafetyTeam}, {"alert_information", "Held in room 12"}})
                .value(QLatin1String("ok"))
                .toBool();
        };
        // Asks the bridge again on each call and keps just the given sender's entries, so alerts
        // of other members in the group do not disturb the comparisons.
        const auto alertsBy = [this](qint64 sender) {
            BllGetNoticeGroupAlertInfoStructOut info;
            controller_->BllGetNoticeGroupAlertInfo(kSafetyTeam, &info);
            QStringList texts;
            for (const NoticeGroupAlertItemInfo &alert : info.alert_info)
                if (alert.send_id == sender)
                    texts << alert.alert_information;
            return texts;
        };
        const auto panicsBy = [this](qint64 sender) {
            BllGetNoticeGroupPanicInfoStructOut info;
            controller_->BllGetNoticeGroupPanicInfo(kSafetyTeam, &info);
            int count = 0;
            for (const NoticeGroupPanicItemInfo &panic : info.panic_info)
                count += panic.send_id == sender ? 1 : 0;
            return count;
        };
        const qint64 jamie = 100002;
        const qint64 alex = 100001;
        // The group may already hold alerts of this member. The later checks compare against this
        // state, and the new alert is expected at the end of the list.
        const QStringList before = alertsBy(jamie);

        QVERIFY(peer(QStringLiteral("alert")));
        QCOMPARE(alertsBy(jamie), before + QStringList{"Held in room 12"});
        MessageGroupStateInfoStruct safetyTeam;
        controller_->BllGetNoticeGroupStateInfo(kSafetyTeam, &safetyTeam);
        BllGetNoticeGroupAlertInfoStructOut listed;
        controller_->BllGetNoticeGroupAlertInfo(kSafetyTeam, &listed);
        TLMessageAlertListInfo list(nullptr);
        list.ClearPendingAlerts();
        list.SetGroupStateInfo(safetyTeam);
        list.InitializeAlertList(Converted(listed, false));
        // The expected number is what the bridge returned and includes alerts of other members;
        // the point is that the list leaves none of them out.
        QTRY_COMPARE_WITH_TIMEOUT(list.Rows().size(), listed.alert_info.size(), kSlowWaitMs);
        QVERIFY(list.Placeholder()->isHidden());
        QVERIFY(peer(QStringLiteral("release")));
        QCOMPARE(alertsBy(jamie), before);

        QVERIFY(peer(QStringLiteral("panic")));
        QCOMPARE(panicsBy(jamie), 1);
        QVERIFY(peer(QStringLiteral("panic_quit")));
        QCOMPARE(panicsBy(jamie), 0);

        NoticeReqReturnStruct ids;
        BllAlertSendStructIn alert;
        alert.group_id = kSafetyTeam;
        alert.alert_type = QStringLiteral("Lockdown");
        alert.alert_information = QStringLiteral("Own lockdown");
        alert.sender_name = QStringLiteral("Alex Moreno");
        controller_->BllAlertSend(alert, &ids);
        QCOMPARE(alertsBy(alex), QStringList{"Own lockdown"});
        BllPanicStartStructIn panic;
        panic.group_id = kSafetyTeam;
        panic.sender_name = QStringLiteral("Alex Moreno");
        controller_->BllPanicStart(panic, &ids);
        QCOMPARE(panicsBy(alex), 1);
        // Another member releases the user's panic.
        QVERIFY(peer(QStringLiteral("panic_release")));
        QCOMPARE(panicsBy(alex), 0);
    }

    void anotherOrganisationsGroupOffersNoChecklist()
    {
        TLMessageAlertListInfo list(nullptr);
        list.SetGroupStateInfo(front_office_);
        // Checklists are offered only when the organisation set here equals that of the group. The
        // type is the same in both halves of the test, so the change from false to true comes from
        // the organisation alone.
        list.onInitializeAlertVip(QStringLiteral("vip-7001"));
        QVERIFY(!list.IsOwnOrganisation());
        QVERIFY(!list.IsChecklistAvailable(QStringLiteral("Lockdown:Hold")));
        list.onInitializeAlertVip(front_office_.vip_id);
        QVERIFY(list.IsChecklistAvailable(QStringLiteral("Lockdown:Hold")));
    }
};

QTEST_MAIN(TstOngoingAlerts)
#include "tst_ongoing_alerts.moc"
