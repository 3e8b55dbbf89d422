// The ongoing and completed check-in lists and the manager's overview with
// its dashboard link, against the real bridge and the stand-in library.
#include "checkin/tl_message_checkin_complete.h"
#include "checkin/tl_message_checkin_complete_item.h"
#include "checkin/tl_message_ongoing_checkin.h"
#include "checkin/tl_message_ongoing_checkin_item.h"
#include "checkin/tl_message_show_frame.h"
#include "checkin/tl_safety_checkin_web.h"
#include "message/tl_message_group_list_updata.h"
#include "message/tl_message_report_item.h"
#include "tl_basic_button.h"
#include "tl_checkin_test_support.h"
#include "tl_label.h"
#include "tl_log_capture.h"
#include "tl_opened_urls.h"
#include "tl_slow_wait.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrlQuery>

using namespace checkin_demo;

namespace {

// Callback slots of the library. The tests inject events here to imitate what the library reports
// on its own.
constexpr int kCheckInInfoSlot = 127;
constexpr int kClosedInfoSlot = 135;
constexpr int kUnreportCountSlot = 136;
constexpr int kOngoingListResSlot = 137;

// QJsonObject keeps its keys sorted, so the resulting text does not depend on the order of
// insertion and can be compared with a literal.
QString Compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Serves both lists by trying each row type in turn. The order is that of the rows; a row of
// neither type is skipped.
QStringList Subjects(const TLCheckinPagedList &list)
{
    QStringList subjects;
    for (QWidget *row : list.Rows()) {
        if (auto *ongoing = qobject_cast<TLMessageOngoingCheckinItem *>(row))
            subjects << ongoing->CheckinInfo().check_in_title;
        else if (auto *completed = qobject_cast<TLMessageCheckinCompleteItem *>(row))
            subjects << completed->CheckinInfo().check_in_title;
    }
    return subjects;
}

} // namespace

class TstCheckinLists : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    QTemporaryDir data_;
    BLLController *controller_ = nullptr;

    QList<QJsonObject> Requests(const QString &exportName) { return requestsOf(stand_in_, exportName); }

    // Another demo member acts in the group; the stand-in's reply.
    QJsonObject Peer(const QString &action, qint64 group, QJsonObject request = QJsonObject())
    {
        // These keys are inserted last and replace any of the same name in the caller's object, so
        // a caller can only add fields such as "option" or "restart". The object is a copy, and
        // the caller's stays unchanged.
        request.insert(QStringLiteral("op"), QStringLiteral("peer"));
        request.insert(QStringLiteral("account"), QStringLiteral("jamie.chen"));
        request.insert(QStringLiteral("action"), action);
        request.insert(QStringLiteral("group_id"), QJsonValue(group));
        return stand_in_.control(request);
    }

    // The subjects of the group's ongoing and completed lists, as loaded now.
    QPair<QStringList, QStringList> Listed(qint64 group)
    {
        // New widgets are made for every call, so the result is what the library answers now and
        // not what an older list still shows. If either list does not settle in time, both results
        // are empty.
        TLMessageOngoingCheckin ongoing(nullptr, 0);
        TLMessageCheckinComplete completed;
        ongoing.LoadCheckins(group);
        completed.LoadCheckins(group);
        if (!Settled(ongoing) || !Settled(completed))
            return {};
        return {Subjects(ongoing), Subjects(completed)};
    }

    // The number of the check-in's members who have not answered.
    qint64 Unreported(qint64 group, qint64 checkIn)
    {
        // The spy has to exist before the request is sent, or a quick answer would be missed.
        QSignalSpy answered(controller_, &BLLController::SigCallbackCheckInUnreportedMemberSearchRes);
        quint64 seq = 0;
        controller_->BllCheckInUnreportedMemberSearchReq({group, checkIn, 0, 20, QString()}, &seq);
        // The answer may come before a wait would start: poll for it.
        if (!QTest::qWaitFor([&] { return !answered.isEmpty(); }, kSlowWaitMs))
            return -1;
        // The total comes from the answer itself and does not depend on how many members this one
        // page holds. The -1 above stands for a timeout and cannot be mistaken for a count.
        return answered.first().first().value<CallbackCheckInUnreportedMemberSearchResStructOut>().total;
    }

    // Alex answers the check-in with its first option; the report's result.
    int ReportAsAlex(qint64 group, const CheckInObjStruct &checkIn)
    {
        QSignalSpy reported(controller_, &BLLController::SigCallbackCheckInReportRes);
        BllCheckInReportReqStructIn in;
        in.group_id = group;
        in.check_in_id = checkIn.check_in_id;
        // The check-in must have at least one option. Events injected with an empty option list
        // are therefore no use here.
        in.check_in_option_id = checkIn.check_in_option_list.first().check_in_option_id;
        in.report_users = {CheckInReportMemberInfo{kAlex, QStringLiteral("Alex Moreno"), 0}};
        in.report_by_user_id = kAlex;
        quint64 seq = 0;
        // Returns the result field of the answer, where callers expect 1 for an accepted report;
        // -1 means that no answer came in time.
        controller_->BllCheckInReportReq(in, &seq);
        if (!QTest::qWaitFor([&] { return !reported.isEmpty(); }, kSlowWaitMs))
            return -1;
        return reported.first().first().value<CallbackCheckInReportResStructOut>().result;
    }

    // What the group's state says is left to report, and whether the group's
    // line in the main window's lists carries the check-in mark.
    QPair<int, bool> GroupCount(qint64 group)
    {
        // The two values come from different places: the number from the controller's group state,
        // the mark from the data behind the main window's lists. Comparing them as a pair shows
        // that both were updated.
        return {Group(group).checkin_unreported_count,
                TLMessageGroupListUpdata::GetInstance()->GroupStatus(quint64(group)).has_unreported_checkin};
    }

    // Reads the state anew on each call. If the controller fills in nothing, the caller gets the
    // default values of the struct.
    MessageGroupStateInfoStruct Group(qint64 id)
    {
        MessageGroupStateInfoStruct group;
        controller_->BllGetNoticeGroupStateInfo(static_cast<quint64>(id), &group);
        return group;
    }

    // Waits until the list has no page request outstanding.
    static bool Settled(TLCheckinPagedList &list)
    {
        // Loading shows the indicator at once, so this can be called straight after LoadCheckins
        // without passing too early. It says nothing about events still on their way; tests that
        // depend on those use SettleStandIn as well.
        return QTest::qWaitFor([&] { return list.LoadingIndicator()->isHidden(); }, kSlowWaitMs);
    }

private slots:
    void initTestCase()
    {
        // Rows show local time, and the expected texts are written for UTC. The variable is set
        // before the session starts, so that no time is converted under another zone.
        qputenv("TZ", "UTC");
        QVERIFY(StartSession(stand_in_, data_, &controller_));
    }

    // Tests start, answer and end check-ins in the same demo groups, so each one begins with the
    // demo data restored.
    void init()
    {
        RestoreDemoCheckIns(stand_in_);
        stand_in_.drain();
    }

    void cleanupTestCase() { BLLController::GetUnInstance(); }

    // Mode 0 is the manager's list and mode 1 the member's. The only difference expected between
    // them is whether the number of reports can be seen.
    void rowsShowTheCheckInForManagerAndMember_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("countShown");
        QTest::newRow("manager") << 0 << true;
        QTest::newRow("member") << 1 << false;
    }

    void rowsShowTheCheckInForManagerAndMember()
    {
        QFETCH(int, mode);
        QFETCH(bool, countShown);
        // The request log may already hold entries from earlier tests, so only the increase is
        // checked.
        const int before = Requests(QStringLiteral("OngoingCheckInListReq")).size();
        TLMessageOngoingCheckin list(nullptr, mode);
        list.resize(500, 400);
        // The list is shown because a row is clicked further down, and mouse events are meant for
        // visible widgets.
        list.show();
        list.LoadCheckins(kSafetyTeam);
        QVERIFY(Settled(list));
        const QList<QJsonObject> asked = Requests(QStringLiteral("OngoingCheckInListReq"));
        QCOMPARE(asked.size(), before + 1);
        // The first page asks for 20 entries from index 0. The keys appear in alphabetical order
        // because QJsonObject sorts them.
        QCOMPARE(Compact(asked.last()), QStringLiteral("{\"group_id\":810002,\"read_count\":20,\"read_start_index\":0}"));
        QCOMPARE(Subjects(list), QStringList{QStringLiteral("Morning headcount")});
        auto *row = qobject_cast<TLMessageOngoingCheckinItem *>(list.Rows().first());
        QCOMPARE(row->SenderLabel()->text(), QStringLiteral("Alex Moreno"));
        // The text is filled in for members too; for them the label is merely hidden.
        QCOMPARE(row->CountLabel()->text(), QStringLiteral("2 Reported"));
        // isHidden() reports the label's own flag and not whether its window is on screen.
        QCOMPARE(row->CountLabel()->isHidden(), !countShown);
        // alex.moreno has answered it.
        QCOMPARE(row->StateLabel()->text(), QStringLiteral("Reported"));
        QCOMPARE(row->StateLabel()->styleSheet(), QStringLiteral("color: #94da74;"));
        QVERIFY(list.EmptyLabel()->isHidden());

        QList<qint64> clicked;
        connect(&list, &TLCheckinPagedList::SigItemClicked, this,
                [&](CheckInMemberInfoStruct info) { clicked << info.check_in_id; });
        QTest::mouseClick(row, Qt::LeftButton);
        // One click must report exactly one check-in, identified by its id and not by its position
        // in the list.
        QCOMPARE(clicked, QList<qint64>{kMorningHeadcount});
    }

    void aRowShowsWaitingAndTheLocalStartTime()
    {
        // The demo group's own check-in is already answered by Alex, so it is replaced with one
        // that nobody has answered.
        ReplaceCheckIns(stand_in_, QJsonArray{CheckIn(kSafetyTeam, 5, QStringLiteral("Lunch"), true)});
        TLMessageOngoingCheckin list(nullptr, 0);
        list.resize(500, 400);
        list.LoadCheckins(kSafetyTeam);
        QVERIFY(Settled(list));
        auto *row = qobject_cast<TLMessageOngoingCheckinItem *>(list.Rows().first());
        QCOMPARE(row->StateLabel()->text(), QStringLiteral("Waiting to report"));
        QCOMPARE(row->StateLabel()->styleSheet(), QStringLiteral("color: #ff2424;"));
        // The start time is converted to the local zone, which initTestCase fixed to UTC, so this
        // text is the same on every machine.
        QCOMPARE(row->TimeLabel()->text(), QStringLiteral("03/07/2024 14:05:09"));
        QCOMPARE(row->CountLabel()->text(), QStringLiteral("0 Reported"));
    }

    // An empty answer has to end the loading and show the text. The text must not depend on a row
    // ever having existed.
    void anEmptyGroupSaysSo()
    {
        TLMessageOngoingCheckin list(nullptr, 0);
        list.LoadCheckins(kFrontOffice);
        QVERIFY(Settled(list));
        QVERIFY(list.Rows().isEmpty());
        QVERIFY(!list.EmptyLabel()->isHidden());
        QCOMPARE(list.EmptyLabel()->text(), QStringLiteral("No Check In events found."));
    }

    void pagesOfTwentyFollowTheScrollBarWithoutDuplicates()
    {
        QJsonArray many;
        // Twenty-five check-ins with ids 101 to 125 and distinct subjects: one full page of 20 and
        // a second one of 5.
        for (int i = 1; i <= 25; ++i)
            many.append(CheckIn(kSafetyTeam, 100 + i, QStringLiteral("Check %1").arg(i), true));
        ReplaceCheckIns(stand_in_, many);
        TLMessageOngoingCheckin list(nullptr, 0);
        // Low enough that 20 rows do not fit, since the next page is asked for only through the
        // scroll bar.
        list.resize(500, 300);
        list.show();
        list.LoadCheckins(kSafetyTeam);
        QVERIFY(Settled(list));
        QCOMPARE(list.Rows().size(), 20);
        QScrollBar *bar = list.ScrollArea()->verticalScrollBar();
        // The range of the scroll bar is updated when the new rows are laid out, which can be
        // after the page has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, kSlowWaitMs);
        // Two moves to the bottom before the answer: the same page twice.
        bar->setValue(bar->maximum());
        // Called directly, because setting a scroll bar to the value it already has emits no
        // signal.
        list.onVerticalValueChanged(bar->maximum());
        QVERIFY(Settled(list));
        const QList<QJsonObject> asked = Requests(QStringLiteral("OngoingCheckInListReq"));
        // Both moves send a request that starts at index 20. The same five check-ins therefore
        // arrive twice, and adding them blindly would give 30 rows instead of 25.
        QCOMPARE(asked.at(asked.size() - 1).value(QLatin1String("read_start_index")).toInt(), 20);
        QCOMPARE(asked.at(asked.size() - 2).value(QLatin1String("read_start_index")).toInt(), 20);
        QTRY_COMPARE_WITH_TIMEOUT(list.Rows().size(), 25, kSlowWaitMs);
        // removeDuplicates() returns how many entries it removed, so 0 means that all subjects
        // differ.
        QCOMPARE(Subjects(list).removeDuplicates(), 0);
    }

    // The reload was made because the group's check-ins changed: a page
    // answered for a request sent before it is out of date.
    void aPageAnsweredBeforeAReloadIsIgnored()
    {
        TLMessageOngoingCheckin list(nullptr, 0);
        list.LoadCheckins(kSafetyTeam);
        // The first answer is already on its way; the reload asks again.
        ReplaceCheckIns(stand_in_, QJsonArray{CheckIn(kSafetyTeam, 7, QStringLiteral("After"), true)});
        list.LoadCheckins(kSafetyTeam);
        QVERIFY(Settled(list));
        QVERIFY(SettleStandIn(stand_in_));
        // "Morning headcount" from the first answer must not appear, neither alone nor beside the
        // new row.
        QCOMPARE(Subjects(list), QStringList{QStringLiteral("After")});
    }

    // A reload whose own request is not taken while a page asked for before
    // it is still out: the user is told and the list stops loading.
    void aRefusedReloadEndsTheLoading()
    {
        TLMessageOngoingCheckin list(nullptr, 0);
        list.resize(500, 400);
        list.show();
        // The first page is taken and never answered.
        stand_in_.scriptEvents(QStringLiteral("OngoingCheckInListReq"), QJsonArray());
        list.LoadCheckins(kSafetyTeam);
        // Confirms that the first page is still outstanding; without it the refused reload would
        // have nothing left open behind it.
        QVERIFY(!list.LoadingIndicator()->isHidden());
        // A check-in of the group ends; the reload is not taken.
        stand_in_.scriptReplyAlone("OngoingCheckInListReq", "{}");
        // The event names the group being shown, so the list reloads by itself, without another
        // call to LoadCheckins.
        const QJsonObject ended{{"group_id", QJsonValue(kSafetyTeam)}, {"close_info", QJsonObject{{"check_in_id", 1}}}};
        stand_in_.inject(kClosedInfoSlot, {Compact(ended)});
        QCOMPARE(WaitForBoxesOf(&list),
                 QStringList{QStringLiteral("Notification: Network unavailable, please check your network settings.")});
        // The answer to the first request will never come, so the refused reload has to end the
        // loading state itself.
        QVERIFY(list.LoadingIndicator()->isHidden());
        QVERIFY(list.Rows().isEmpty());
    }

    // A start or a new count concerns only the ongoing list. An end moves a check-in from one list
    // to the other, so both reload, and events of another group reload neither.
    void eventsOfItsOwnGroupReload_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<bool>("ongoingReloads");
        QTest::addColumn<bool>("completedReloads");
        QTest::newRow("started") << kCheckInInfoSlot << kSafetyTeam << true << false;
        QTest::newRow("ended") << kClosedInfoSlot << kSafetyTeam << true << true;
        QTest::newRow("unreported count") << kUnreportCountSlot << kSafetyTeam << true << false;
        QTest::newRow("other group ended") << kClosedInfoSlot << kFrontOffice << false << false;
        QTest::newRow("other group started") << kCheckInInfoSlot << kFrontOffice << false << false;
    }

    void eventsOfItsOwnGroupReload()
    {
        QFETCH(int, slot);
        QFETCH(qint64, group);
        QFETCH(bool, ongoingReloads);
        QFETCH(bool, completedReloads);
        TLMessageOngoingCheckin ongoing(nullptr, 0);
        TLMessageCheckinComplete completed;
        ongoing.LoadCheckins(kSafetyTeam);
        completed.LoadCheckins(kSafetyTeam);
        QVERIFY(Settled(ongoing) && Settled(completed));
        // Counted after both lists have settled, so their first requests are not taken for
        // reloads.
        const int ongoingBefore = Requests(QStringLiteral("OngoingCheckInListReq")).size();
        const int completedBefore = Requests(QStringLiteral("CompletedCheckInListReq")).size();
        // One object carries the fields for all three kinds of event, so the same event can be
        // injected into any of the slots in the table.
        QJsonObject event{{"group_id", QJsonValue(group)}, {"unreported_count", 3}};
        event.insert(QStringLiteral("check_in"),
                     QJsonObject{{"check_in_id", 1}, {"check_in_option_list", QJsonArray()}});
        event.insert(QStringLiteral("close_info"), QJsonObject{{"check_in_id", 1}});
        stand_in_.inject(slot, {Compact(event)});
        QVERIFY(SettleStandIn(stand_in_));
        QCOMPARE(Requests(QStringLiteral("OngoingCheckInListReq")).size(), ongoingBefore + (ongoingReloads ? 1 : 0));
        // An exact count also catches a list that reloads twice for one event.
        QCOMPARE(Requests(QStringLiteral("CompletedCheckInListReq")).size(),
                 completedBefore + (completedReloads ? 1 : 0));
    }

    // Another member's check-in is the group's as the user's own would be:
    // listed under Ongoing with its sender, answerable, its members unreported
    // until they answer, and under Completed once that member ends it.
    void aPeersCheckInIsListedAnsweredAndEnded()
    {
        // Both spies are set before the peer acts, since the start and the count arrive as
        // separate signals.
        QSignalSpy started(controller_, &BLLController::SigCallbackCheckInInfo);
        QSignalSpy counted(controller_, &BLLController::SigCallbackCheckInUnreportCountUpdate);
        QVERIFY(Peer(QStringLiteral("check_in"), kFrontOffice, {{"subject", "Fire drill"}}).value("ok").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, kSlowWaitMs);
        const CheckInObjStruct event = started.first().first().value<CallbackCheckInInfoStructOut>().check_in;
        QCOMPARE(event.check_in_option_list.size(), 2);
        // As after the user's own send, the group's badge learns who has to answer.
        QTRY_COMPARE_WITH_TIMEOUT(counted.size(), 1, kSlowWaitMs);
        const auto count = counted.first().first().value<BllCheckInUnreportCountUpdateStructOut>();
        QCOMPARE(count.group_id, kFrontOffice);
        // The group has two members to answer, Alex and Jamie. The number goes from 2 to 1 once
        // Alex has reported.
        QCOMPARE(count.unreported_count, 2);

        TLMessageOngoingCheckin ongoing(nullptr, 0);
        ongoing.LoadCheckins(kFrontOffice);
        QVERIFY(Settled(ongoing));
        QCOMPARE(Subjects(ongoing), QStringList{QStringLiteral("Fire drill")});
        auto *row = qobject_cast<TLMessageOngoingCheckinItem *>(ongoing.Rows().first());
        QCOMPARE(row->CheckinInfo().check_in_id, event.check_in_id);
        // The user id of Jamie Chen, the member in whose name Peer acts. The row must name the
        // sender and not the signed-in user.
        QCOMPARE(row->CheckinInfo().sender_user_id, qint64(100002));
        QCOMPARE(row->SenderLabel()->text(), QStringLiteral("Jamie Chen"));
        QCOMPARE(row->StateLabel()->text(), QStringLiteral("Waiting to report"));
        // Asked from the library a second time and by another request, so the event's count is
        // checked against the stored state.
        QCOMPARE(Unreported(kFrontOffice, event.check_in_id), qint64(2));

        QCOMPARE(ReportAsAlex(kFrontOffice, event), 1);
        QCOMPARE(Unreported(kFrontOffice, event.check_in_id), qint64(1));
        // The report reloads the list: its new row says so.
        QTRY_VERIFY_WITH_TIMEOUT(Settled(ongoing) && ongoing.Rows().size() == 1
                    && qobject_cast<TLMessageOngoingCheckinItem *>(ongoing.Rows().first())->StateLabel()->text()
                           == QStringLiteral("Reported"), kSlowWaitMs);

        QVERIFY(Peer(QStringLiteral("check_in_end"), kFrontOffice).value("ok").toBool());
        // Nothing here calls LoadCheckins again: the event of the check-in's end has to make the
        // open list reload and become empty.
        QTRY_VERIFY_WITH_TIMEOUT(Settled(ongoing) && ongoing.Rows().isEmpty(), kSlowWaitMs);
        QCOMPARE(Listed(kFrontOffice), qMakePair(QStringList(), QStringList{QStringLiteral("Fire drill")}));
    }

    // A member's answer is stored as the user's would be: the lists, counts
    // and the group's state follow; it needs a check-in in force and one of
    // its options.
    void aPeersReportIsCountedAsTheUsersWouldBe()
    {
        // The group has no check-in in force yet, so there is nothing to report on.
        QVERIFY(!Peer(QStringLiteral("check_in_report"), kFrontOffice).value("ok").toBool());
        QSignalSpy started(controller_, &BLLController::SigCallbackCheckInInfo);
        QVERIFY(Peer(QStringLiteral("check_in"), kFrontOffice).value("ok").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, kSlowWaitMs);
        const qint64 checkIn = started.first().first().value<CallbackCheckInInfoStructOut>().check_in.check_in_id;
        // A check-in is running now, but "Maybe" is not one of its options. The refusal must leave
        // the counts alone, which the numbers below confirm.
        QVERIFY(!Peer(QStringLiteral("check_in_report"), kFrontOffice, {{"option", "Maybe"}}).value("ok").toBool());
        // The start's own count update is in before the report's is counted.
        QVERIFY(SettleStandIn(stand_in_));

        QSignalSpy reported(controller_, &BLLController::SigCallbackCheckInReportInfo);
        QSignalSpy counted(controller_, &BLLController::SigCallbackCheckInUnreportCountUpdate);
        QVERIFY(Peer(QStringLiteral("check_in_report"), kFrontOffice, {{"option", "Need help"}, {"comment", "Twisted ankle"}})
                    .value("ok")
                    .toBool());
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 1, kSlowWaitMs);
        const auto report = reported.first().first().value<CallbackCheckInReportInfoStructOut>();
        QCOMPARE(report.group_id, kFrontOffice);
        QCOMPARE(report.report.check_in_id, checkIn);
        QCOMPARE(report.report.comment, QStringLiteral("Twisted ankle"));
        QCOMPARE(report.member.member_id, qint64(100002));
        QCOMPARE(report.member.report_by_member_name, QStringLiteral("Jamie Chen"));
        // Jamie is the one member who has reported and Alex the one who has not; together they are
        // the group's two members.
        QCOMPARE(report.reported_member_num, 1);
        QCOMPARE(report.unreported_member_num, 1);
        // Collects every option that exactly one member chose. The comparison then shows that the
        // answer was counted under "Need help" and under no other option.
        QStringList chosen;
        for (const CheckInReportOptionInfo &option : report.check_in_options)
            if (option.option_reported_member_num == 1)
                chosen << option.check_in_option;
        QCOMPARE(chosen, QStringList{QStringLiteral("Need help")});
        QTRY_COMPARE_WITH_TIMEOUT(counted.size(), 1, kSlowWaitMs);
        QCOMPARE(counted.first().first().value<BllCheckInUnreportCountUpdateStructOut>().unreported_count, 1);
        QCOMPARE(Unreported(kFrontOffice, checkIn), qint64(1));
        // The count from the event, the search and the group's state must agree, and the mark
        // stays as long as one member is missing.
        QCOMPARE(GroupCount(kFrontOffice), qMakePair(1, true));

        TLMessageOngoingCheckin ongoing(nullptr, 0);
        ongoing.LoadCheckins(kFrontOffice);
        QVERIFY(Settled(ongoing));
        auto *row = qobject_cast<TLMessageOngoingCheckinItem *>(ongoing.Rows().first());
        // The number counts the whole group's answers while the state is that of the signed-in
        // user, so one report by Jamie leaves Alex's row waiting.
        QCOMPARE(row->CountLabel()->text(), QStringLiteral("1 Reported"));
        QCOMPARE(row->StateLabel()->text(), QStringLiteral("Waiting to report"));
        QVERIFY(Peer(QStringLiteral("check_in_end"), kFrontOffice).value("ok").toBool());
        // The spies above take the bridge's signals on the stand-in's thread:
        // the end's own count update is delivered before they go.
        QVERIFY(SettleStandIn(stand_in_));
    }

    // A member's check-in is refused where the user's send or restart would
    // be; the lists stay as they were.
    void aPeersCheckInIsRefusedAsTheUsersWouldBe_data()
    {
        // The safety team starts with an ongoing and an ended check-in, the front office with
        // neither. Each row picks the group in which the action has to fail.
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<bool>("restart");
        QTest::newRow("start while one is ongoing") << "check_in" << kSafetyTeam << false;
        QTest::newRow("restart while one is ongoing") << "check_in" << kSafetyTeam << true;
        QTest::newRow("restart with none ended") << "check_in" << kFrontOffice << true;
        QTest::newRow("end with none ongoing") << "check_in_end" << kFrontOffice << false;
    }

    void aPeersCheckInIsRefusedAsTheUsersWouldBe()
    {
        QFETCH(QString, action);
        QFETCH(qint64, group);
        QFETCH(bool, restart);
        // Taken before the attempt, so the test needs no knowledge of what each group contains.
        const QPair<QStringList, QStringList> before = Listed(group);
        const QJsonObject reply = Peer(action, group, {{"restart", restart}});
        QVERIFY(!reply.value("ok").toBool());
        // The reply must give a reason as well; a bare refusal is not enough.
        QVERIFY(!reply.value("error").toString().isEmpty());
        QCOMPARE(Listed(group), before);
    }

    // A member's restart runs the group's last ended check-in again, afresh.
    void aPeersRestartReturnsTheLastEndedCheckIn()
    {
        // Ending the morning headcount leaves two ended check-ins. It is the more recent one, so
        // it is the one that a restart must pick.
        QVERIFY(Peer(QStringLiteral("check_in_end"), kSafetyTeam).value("ok").toBool());
        QCOMPARE(Listed(kSafetyTeam),
                 qMakePair(QStringList(), QStringList{QStringLiteral("Morning headcount"), QStringLiteral("Evacuation drill")}));
        QVERIFY(Peer(QStringLiteral("check_in"), kSafetyTeam, {{"restart", 1}}).value("ok").toBool());
        TLMessageOngoingCheckin ongoing(nullptr, 0);
        ongoing.LoadCheckins(kSafetyTeam);
        QVERIFY(Settled(ongoing));
        QCOMPARE(Subjects(ongoing), QStringList{QStringLiteral("Morning headcount")});
        auto *row = qobject_cast<TLMessageOngoingCheckinItem *>(ongoing.Rows().first());
        // The same id shows that the old check-in runs again and that no copy was made.
        QCOMPARE(row->CheckinInfo().check_in_id, kMorningHeadcount);
        // The row said "2 Reported" before the check-in ended; the restart must have dropped those
        // answers.
        QCOMPARE(row->CountLabel()->text(), QStringLiteral("0 Reported"));
    }

    // Ended by the user or by a member: nothing is left to report, so the
    // group's badge learns a zero count, and the check-in that just ended
    // heads the completed list.
    void anEndedCheckInClearsTheCountAndIsListedFirst_data()
    {
        // Both ways of ending lead to the same expectations, so the table only chooses who does
        // it.
        QTest::addColumn<bool>("byPeer");
        QTest::newRow("the user's close") << false;
        QTest::newRow("a member's end") << true;
    }

    void anEndedCheckInClearsTheCountAndIsListedFirst()
    {
        QFETCH(bool, byPeer);
        QSignalSpy closed(controller_, &BLLController::SigCallbackCheckInClosedInfo);
        QSignalSpy counted(controller_, &BLLController::SigCallbackCheckInUnreportCountUpdate);
        if (byPeer) {
            QVERIFY(Peer(QStringLiteral("check_in_end"), kSafetyTeam).value("ok").toBool());
        } else {
            BllCheckInClosedReqStructIn in;
            in.group_id = kSafetyTeam;
            in.check_in_id = kMorningHeadcount;
            in.close_sender_user_id = kAlex;
            in.close_sender_name = QStringLiteral("Alex Moreno");
            quint64 seq = 0;
            controller_->BllCheckInClosedReq(in, &seq);
        }
        // The end and the zero count are separate signals. Both have to arrive before the values
        // are read.
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, kSlowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(counted.size(), 1, kSlowWaitMs);
        const auto count = counted.first().first().value<BllCheckInUnreportCountUpdateStructOut>();
        QCOMPARE(count.group_id, kSafetyTeam);
        QCOMPARE(count.unreported_count, 0);
        // The drill ended earlier, so it moves to second place. The ongoing list must be empty at
        // the same time.
        QCOMPARE(Listed(kSafetyTeam),
                 qMakePair(QStringList(), QStringList{QStringLiteral("Morning headcount"), QStringLiteral("Evacuation drill")}));
    }

    // The group's state counts the members who have yet to answer the
    // check-in in force, as its count events do, and nothing once it ended.
    void theGroupsStateCountsWhoHasYetToAnswer()
    {
        // Starting point: no check-in in the group, so no count and no mark. The pair then goes
        // through (2, true) at the start and (1, true) after Alex's report, and returns to (0,
        // false) at the end.
        QCOMPARE(GroupCount(kFrontOffice), qMakePair(0, false));
        QSignalSpy started(controller_, &BLLController::SigCallbackCheckInInfo);
        QVERIFY(Peer(QStringLiteral("check_in"), kFrontOffice).value("ok").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, kSlowWaitMs);
        QCOMPARE(GroupCount(kFrontOffice), qMakePair(2, true));
        QCOMPARE(ReportAsAlex(kFrontOffice, started.first().first().value<CallbackCheckInInfoStructOut>().check_in), 1);
        QCOMPARE(GroupCount(kFrontOffice), qMakePair(1, true));
        QVERIFY(Peer(QStringLiteral("check_in_end"), kFrontOffice).value("ok").toBool());
        QCOMPARE(GroupCount(kFrontOffice), qMakePair(0, false));

        // Taken from the member search and not written as a number, so the group's state is
        // checked against a second source.
        const int unreported = int(Unreported(kSafetyTeam, kMorningHeadcount));
        // Rules out the -1 of a timeout, and makes sure that this count differs from the 0, 1 and
        // 2 seen in the other group.
        QVERIFY(unreported > 2);
        QCOMPARE(GroupCount(kSafetyTeam), qMakePair(unreported, true));
        BllCheckInClosedReqStructIn in;
        in.group_id = kSafetyTeam;
        in.check_in_id = kMorningHeadcount;
        in.close_sender_user_id = kAlex;
        in.close_sender_name = QStringLiteral("Alex Moreno");
        // This waits for the answer to the user's own request and not for the event that tells the
        // group about the end. The state must already be right at that point.
        QSignalSpy closed(controller_, &BLLController::SigCallbackCheckInClosedRes);
        quint64 seq = 0;
        controller_->BllCheckInClosedReq(in, &seq);
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, kSlowWaitMs);
        QCOMPARE(GroupCount(kSafetyTeam), qMakePair(0, false));
    }

    // An ordinary start leaves the completed list alone, as the "started" row of the reload table
    // shows. With is_restart_check_in set, the check-in has left that list, so it must be loaded
    // again.
    void aRestartedCheckInLeavesTheCompletedList()
    {
        TLMessageCheckinComplete completed;
        completed.LoadCheckins(kSafetyTeam);
        QVERIFY(Settled(completed));
        const int before = Requests(QStringLiteral("CompletedCheckInListReq")).size();
        const QJsonObject restarted{{"group_id", QJsonValue(kSafetyTeam)},
                                    {"check_in",
                                     QJsonObject{{"check_in_id", QJsonValue(kEvacuationDrill)},
                                                 {"is_restart_check_in", 1},
                                                 {"check_in_option_list", QJsonArray()}}}};
        stand_in_.inject(kCheckInInfoSlot, {Compact(restarted)});
        QTRY_COMPARE_WITH_TIMEOUT(Requests(QStringLiteral("CompletedCheckInListReq")).size(), before + 1, kSlowWaitMs);
    }

    void completedRowsShowTheTimeSpan()
    {
        TLMessageCheckinComplete completed;
        completed.resize(500, 400);
        completed.LoadCheckins(kSafetyTeam);
        QVERIFY(Settled(completed));
        QCOMPARE(Subjects(completed), QStringList{QStringLiteral("Evacuation drill")});
        auto *row = qobject_cast<TLMessageCheckinCompleteItem *>(completed.Rows().first());
        // An ended check-in shows its start and its end in one label, both in the zone fixed for
        // the tests.
        QCOMPARE(row->TimeLabel()->text(), QStringLiteral("12/29/2025 09:00:00 - 12/29/2025 10:00:00"));
        QCOMPARE(row->SenderLabel()->text(), QStringLiteral("Alex Moreno"));
    }

    void theOverviewSwitchesTabsAndReloads()
    {
        TLMessageShowFrame overview;
        overview.resize(600, 500);
        overview.show();
        // Tab 0 is the ongoing list. Setting the group and the tab also loads that list, as the
        // wait on the next line relies on.
        overview.SetGroupAndTab(kSafetyTeam, 0);
        QVERIFY(Settled(*overview.OngoingList()));
        QVERIFY(overview.OngoingTab()->IsChecked());
        QVERIFY(overview.NewButton()->isVisible());
        // The bar depends on the answer to a request, so it is waited for, while the tabs and the
        // button are right at once.
        QTRY_VERIFY_WITH_TIMEOUT(overview.LinkBar()->isVisible(), kSlowWaitMs);

        // Counted before the first press: that press and the second one on the same tab must each
        // send one request, which makes two.
        const int before = Requests(QStringLiteral("CompletedCheckInListReq")).size();
        QTest::mouseClick(overview.CompletedTab(), Qt::LeftButton);
        QVERIFY(overview.CompletedTab()->IsChecked());
        QVERIFY(!overview.OngoingTab()->IsChecked());
        // A new check-in can be started only from the ongoing tab.
        QVERIFY(!overview.NewButton()->isVisible());
        QVERIFY(Settled(*overview.CompletedList()));
        // Pressing the selected tab again reloads it.
        QTest::mouseClick(overview.CompletedTab(), Qt::LeftButton);
        QCOMPARE(Requests(QStringLiteral("CompletedCheckInListReq")).size(), before + 2);

        int started = 0;
        connect(&overview, &TLMessageShowFrame::SigNewCheckInStart, this, [&] { ++started; });
        // Goes back to the ongoing tab first, because the button is hidden on the other one and
        // could not be clicked.
        overview.SelectTab(0);
        QTest::mouseClick(overview.NewButton(), Qt::LeftButton);
        QCOMPARE(started, 1);
    }

    // Every row reports a state of 0, meaning no dashboard. It takes effect only with result 1 and
    // for the group being shown; a failed answer or one for another group has to leave the bar as
    // it was.
    void theLinkBarFollowsOnlyItsGroupsSuccessfulResults_data()
    {
        QTest::addColumn<qint64>("group");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("shown");
        QTest::newRow("own group, no dashboard") << kSafetyTeam << 1 << 0 << false;
        QTest::newRow("own group, failed") << kSafetyTeam << 0 << 0 << true;
        QTest::newRow("other group") << kFrontOffice << 1 << 0 << true;
    }

    void theLinkBarFollowsOnlyItsGroupsSuccessfulResults()
    {
        QFETCH(qint64, group);
        QFETCH(int, result);
        QFETCH(int, state);
        QFETCH(bool, shown);
        TLMessageShowFrame overview;
        overview.show();
        overview.SetGroupAndTab(kSafetyTeam, 0);
        QVERIFY(Settled(*overview.OngoingList()));
        // The bar must be up before the page is injected. Otherwise a hidden bar would prove
        // nothing in the first row, and the other two could fail for the wrong reason.
        QTRY_VERIFY_WITH_TIMEOUT(overview.LinkBar()->isVisible(), kSlowWaitMs);
        // An answer that no request of this test asked for, sent straight into the slot of the
        // ongoing list's results.
        const QJsonObject page{{"res_seq_id", 1},           {"result", result},
                               {"group_id", QJsonValue(group)}, {"safety_check_in_state", state},
                               {"check_in_list", QJsonArray()}};
        stand_in_.inject(kOngoingListResSlot, {Compact(page)});
        QVERIFY(SettleStandIn(stand_in_));
        QCOMPARE(overview.LinkBar()->isVisible(), shown);
    }

    // Three bases are accepted and three refused. The accepted ones get the user, the group and
    // the token appended in this fixed order.
    void theDashboardAddress_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain base") << QStringLiteral("https://dash.example/safety") << QStringLiteral("abc")
                                    << QStringLiteral("https://dash.example/safety?user_id=7&group_id=810002&token=abc");
        // The base already has a query, so its own parameter is kept and the others follow after
        // an ampersand and not after a second question mark.
        QTest::newRow("base with a query")
            << QStringLiteral("https://dash.example/safety?lang=en") << QStringLiteral("abc")
            << QStringLiteral("https://dash.example/safety?lang=en&user_id=7&group_id=810002&token=abc");
        // Each delimiter in the token has to be escaped: "+" becomes %2B, "&" %26, "=" %3D and "%"
        // %25. Left as it is, the ampersand would end the token early and the plus sign could be
        // read as a space.
        QTest::newRow("token with delimiters")
            << QStringLiteral("https://dash.example/s") << QStringLiteral("a+b&c=d%e")
            << QStringLiteral("https://dash.example/s?user_id=7&group_id=810002&token=a%2Bb%26c%3Dd%25e");
        // The token is part of the address, so a base that would send it unencrypted gets no
        // address at all.
        QTest::newRow("plain http refused") << QStringLiteral("http://dash.example/s") << QStringLiteral("abc") << QString();
        QTest::newRow("no host refused") << QStringLiteral("https:///s") << QStringLiteral("abc") << QString();
        QTest::newRow("not an address") << QStringLiteral("javascript:alert(1)") << QStringLiteral("abc") << QString();
    }

    void theDashboardAddress()
    {
        QFETCH(QString, base);
        QFETCH(QString, token);
        QFETCH(QString, address);
        // The fully encoded form keeps the escapes visible; other forms may decode some of them
        // and hide a difference.
        QCOMPARE(SafetyDashboardUrl(base, 7, kSafetyTeam, token).toString(QUrl::FullyEncoded), address);
    }

    void theLinkBarOpensTheDashboardWithoutLoggingTheToken()
    {
        // Set up before anything is clicked, so that the opened address is recorded. The log
        // capture also starts before the overview exists and thus covers the loading as well as
        // the click.
        OpenedUrls opened;
        LogCapture log;
        TLMessageShowFrame overview;
        overview.show();
        overview.SetGroupAndTab(kSafetyTeam, 0);
        QTRY_VERIFY_WITH_TIMEOUT(overview.LinkBar()->isVisible(), kSlowWaitMs);
        // A point near the corner hits the bar itself and not the icon, whose click is tested
        // separately at the end.
        QTest::mouseClick(overview.LinkBar(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(opened.urls.size(), 1);
        BllGetTolvarenApiUrlStructOut addresses;
        controller_->BllGetTolvarenApiUrl(&addresses);
        // QString::contains() is true for an empty string, so the search of the log below only
        // means something with a real token.
        QVERIFY(!addresses.online_token.isEmpty());
        const QUrl url = opened.urls.first();
        // The query is removed here and its values are checked one by one, so this comparison
        // concerns only the configured base.
        QCOMPARE(url.toString(QUrl::RemoveQuery), addresses.safety_check_in_url);
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("user_id")), QString::number(kAlex));
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("group_id")), QString::number(kSafetyTeam));
        // Decoded fully, because the token may contain characters that had to be escaped in the
        // address.
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded), addresses.online_token);
        // Looks through every captured line, whichever component wrote it, and prints the
        // offending line on failure.
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(addresses.online_token), qPrintable(line));
        // The icon's click opens it as well.
        QTest::mouseClick(overview.LinkBar()->Icon(), Qt::LeftButton);
        QCOMPARE(opened.urls.size(), 2);
    }
};

QTEST_MAIN(TstCheckinLists)
#include "tst_checkin_lists.moc"
