// The group-list status updater through the real bridge: bursts of events
// give one status per group, the statuses carry what the library reports,
// and midnight rebuilds every line.
#include "app_tables/tl_app_event_tables.h"
#include "message/tl_message_group_list_updata.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"

#include <QSignalSpy>
#include <QTimer>

namespace {

// Gives the object as compact one-line JSON text, the form in which the tests below hand replies
// to scriptReply.
QString JsonText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// kOwnId stands for the signed-in user wherever a text depends on who sent the notice; the rows
// below use sender 5 for somebody else.
constexpr quint64 kGroup = 810006;
constexpr quint64 kOwnId = 100001;

// Lists the group of each recorded status in the order of emission. Duplicates stay in, so a
// comparison with the result also catches a group that was reported twice.
QList<quint64> StatusGroups(const QSignalSpy &spy)
{
    QList<quint64> groups;
    for (const QList<QVariant> &call : spy)
        groups << call.at(0).value<GroupInfoStatusStruct>().group_id;
    return groups;
}

} // namespace

// One session and one updater serve the whole run, and Qt Test calls the slots in the order they
// are declared. State therefore carries over: notices, panics and read marks left in a group are
// seen by the tests after it, and some expected numbers rest on that order.
class TstGroupListUpdater : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    // Points at the shared instance from GetInstance(), fetched once the session has started; the
    // test does not delete it.
    TLMessageGroupListUpdata *updater_ = nullptr;

    // Waits until the batch timer has come and gone.
    void Settle()
    {
        // The updater has a batch timer just while requests wait, so a null timer means that the
        // batch went out. On a timeout the macro records the failure and leaves Settle() alone;
        // the calling test runs on.
        QTRY_VERIFY_WITH_TIMEOUT(!updater_->BatchTimer(), kSlowWaitMs);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(session_.Start());
        updater_ = TLMessageGroupListUpdata::GetInstance();
        // Starting the session may itself queue groups. Waiting here keeps those statuses out of
        // the first test.
        Settle();
    }

    // Runs before each test and each data row, so a batch left open by the previous one, as
    // eventsOfThreeGroupsGiveOneStatusEach leaves it, is not counted by the next spy.
    void init() { Settle(); }

    void tenEventsForOneGroupGiveOneStatus()
    {
        QSignalSpy statuses(updater_, &TLMessageGroupListUpdata::SigGroupInfoStatus);
        for (int n = 0; n < 10; ++n)
            updater_->onGetGroupInfoStatus(kGroup);
        // The first request makes the timer at once and the other nine join its 50 ms batch. No
        // event loop has run yet, so the timer cannot have fired before this check.
        QVERIFY(updater_->BatchTimer());
        QCOMPARE(updater_->BatchTimer()->interval(), 50);
        QTRY_COMPARE_WITH_TIMEOUT(statuses.count(), 1, kSlowWaitMs);
        // The wait above ends as soon as one status is there. Only after the timer is gone does a
        // second count of 1 prove that no further status followed.
        Settle();
        QCOMPARE(statuses.count(), 1);
        QCOMPARE(statuses.first().at(0).value<GroupInfoStatusStruct>().group_id, kGroup);
    }

    void eventsOfThreeGroupsGiveOneStatusEach()
    {
        QSignalSpy statuses(updater_, &TLMessageGroupListUpdata::SigGroupInfoStatus);
        // Five requests name three different groups, since 810001 and 810002 come twice; the
        // expected count is 3, not 5.
        for (quint64 group : {810001ULL, 810002ULL, 810006ULL, 810002ULL, 810001ULL})
            updater_->onGetGroupInfoStatus(qint64(group));
        QTRY_COMPARE_WITH_TIMEOUT(statuses.count(), 3, kSlowWaitMs);
        Settle();
        QList<quint64> groups = StatusGroups(statuses);
        // Sorted because the test promises one status per group and not an order among them.
        std::sort(groups.begin(), groups.end());
        QCOMPARE(groups, (QList<quint64>{810001, 810002, 810006}));
        // The timer went; a later request makes a new one.
        QVERIFY(!updater_->BatchTimer());
        // This request is left waiting on purpose; init() of the next test lets its batch go out.
        updater_->onGetGroupInfoStatus(kGroup);
        QVERIFY(updater_->BatchTimer());
    }

    void libraryEventsQueueTheirGroup()
    {
        QSignalSpy statuses(updater_, &TLMessageGroupListUpdata::SigGroupInfoStatus);
        CallbackTextNoticeInfoStructOut text;
        text.group_id = 810002;
        // Emitting the controller's own signals tests the updater's connections too, which a
        // direct call of its slot would pass by. Two different signals for one group are sent with
        // no event loop between them, so they have to merge into one status.
        emit BLLController::GetInstance()->SigCallbackTextNoticeInfo(text);
        BllCheckInUnreportCountUpdateStructOut checkIn;
        checkIn.group_id = 810002;
        emit BLLController::GetInstance()->SigCallbackCheckInUnreportCountUpdate(checkIn);
        QTRY_COMPARE_WITH_TIMEOUT(statuses.count(), 1, kSlowWaitMs);
        QCOMPARE(StatusGroups(statuses), (QList<quint64>{810002}));
    }

    void statusCarriesTheLibrarysState()
    {
        // GroupStatus() puts one status together from several library calls, so the unread info
        // and the tip list are scripted separately, both before the call.
        session_.stand_in.scriptReply(
            QStringLiteral("GetNoticeGroupUnReadInfo"), JsonText(QJsonObject{{"group_id", qint64(kGroup)}, {"unread_count", 4}, {"msg_type", 19}, {"msg_info", "Bus late"},
                        {"last_timestamp", 1700000000000LL}, {"notice_send_failed", true},
                        {"taskm_assigned_count", 2}, {"assessment_todo_nums", 0}}));
        // The five tips mix processing states 0 to 3 with read and unread ones, and the status
        // below counts two of them as open.
        session_.stand_in.scriptReply(
            QStringLiteral("GetOpenTipList"), JsonText(QJsonObject{{"tip_list", QJsonArray{QJsonObject{{"tip_processing_state", 1}, {"tip_is_read", false}},
                                                QJsonObject{{"tip_processing_state", 2}, {"tip_is_read", false}},
                                                QJsonObject{{"tip_processing_state", 2}, {"tip_is_read", true}},
                                                QJsonObject{{"tip_processing_state", 0}, {"tip_is_read", false}},
                                                QJsonObject{{"tip_processing_state", 3}, {"tip_is_read", false}}}}}));
        const GroupInfoStatusStruct status = updater_->GroupStatus(kGroup);
        QCOMPARE(status.group_id, kGroup);
        QCOMPARE(status.unread_count, 4);
        // The line is built from type and text together: type 19 puts "[SMS] " before the scripted
        // "Bus late".
        QCOMPARE(status.last_message, QStringLiteral("[SMS] Bus late"));
        QCOMPARE(status.last_timestamp, 1700000000000ULL);
        QVERIFY(status.has_send_failure);
        QCOMPARE(status.open_report_count, 2);
        // Counts become flags here: 2 assigned tasks give true, 0 assessments to do give false.
        QVERIFY(status.has_assigned_task);
        QVERIFY(!status.has_assessment_todo);
        QVERIFY(!status.reserved_flag);
    }

    // The unread counts of the group status follow what the user read: the
    // demo history's unread at sign-in, the peers' notices, reading the
    // group, and notices arriving while the group is shown.
    void unreadCountsFollowReading()
    {
        constexpr qint64 kFrontOffice = 810001;
        // QVERIFY returns from the lambda only, which is why the lambda returns nothing. A refused
        // notice is recorded as a failure, but the test goes on to the counts.
        auto peerNotice = [this] {
            QVERIFY(session_.stand_in.control({{"op", "peer"}, {"account", "jamie.chen"}, {"action", "text"},
                                                {"group_id", double(kFrontOffice)}})
                        .value(QLatin1String("ok"))
                        .toBool());
        };
        // The 12 come from the demo history, so no earlier test may add notices to this group or
        // read it. Three peer notices then make 12 + 3 = 15.
        QCOMPARE(updater_->GroupStatus(kFrontOffice).unread_count, 12);
        for (int n = 0; n < 3; ++n)
            peerNotice();
        QCOMPARE(updater_->GroupStatus(kFrontOffice).unread_count, 15);
        session_.controller->BllSetNoticeReadState(kFrontOffice);
        QCOMPARE(updater_->GroupStatus(kFrontOffice).unread_count, 0);

        // With the flag true the group counts as being shown, so the notice that follows leaves
        // the count at 0. After the flag is set to false, two more notices give exactly 2, which
        // also shows that the one in between was not added later.
        session_.controller->BllSetUnReadCounterForGroup(BllSetUnReadCounterForGroupStructIn{kFrontOffice, true});
        peerNotice();
        QCOMPARE(updater_->GroupStatus(kFrontOffice).unread_count, 0);
        session_.controller->BllSetUnReadCounterForGroup(BllSetUnReadCounterForGroupStructIn{kFrontOffice, false});
        peerNotice();
        peerNotice();
        QCOMPARE(updater_->GroupStatus(kFrontOffice).unread_count, 2);
        // Leaves the group read and lets the pending events and the batch run out before the next
        // test starts.
        session_.controller->BllSetNoticeReadState(kFrontOffice);
        session_.stand_in.drain();
        Settle();
    }

    void ownPanicCountsOnlyWherePanicsAreOn()
    {
        CallbackPanicStatusInGroupStructOut own;
        own.group_id = qint64(kGroup);
        own.is_sending = true;
        // The slot is called directly with the user's own panic. It notes the group in the global
        // OwnPanicGroups, from which the status can learn of a panic that the library's list does
        // not hold.
        updater_->onSigCallbackPanicStatusInGroup(own);
        QVERIFY(OwnPanicGroups.value(qint64(kGroup)));
        // The library reports an empty panic list, so a panic mark in the status can come only
        // from the user's own panic.
        session_.stand_in.scriptReply(QStringLiteral("GetNoticeGroupPanicInfo"), JsonText(QJsonObject{{"group_id", qint64(kGroup)}, {"panic_info", QJsonArray{}}}));
        MessageGroupStateInfoStruct state = session_.DemoState(kGroup);
        // The expectation is read from the group's state instead of being written down: has_panic
        // has to be true just when type 8 is among the group's message types.
        const bool panicsOn = state.msg_type_arr.contains(8);
        QCOMPARE(updater_->GroupStatus(kGroup).has_panic, panicsOn);
        // Ending the panic takes away the last source of the mark. The empty list is scripted
        // again for the second status.
        own.is_sending = false;
        updater_->onSigCallbackPanicStatusInGroup(own);
        session_.stand_in.scriptReply(QStringLiteral("GetNoticeGroupPanicInfo"), JsonText(QJsonObject{{"group_id", qint64(kGroup)}, {"panic_info", QJsonArray{}}}));
        QVERIFY(!updater_->GroupStatus(kGroup).has_panic);
        Settle();
    }

    // A group's line follows its last notice, the user's own included, and
    // its panic mark goes once every panic was released, whoever released it.
    void theLineFollowsOwnSendsAndReleases()
    {
        // Needs the demo's panic in this group to be still running, so tests that release panics
        // here have to come later in the class.
        constexpr qint64 kFrontOffice = 810001;
        constexpr qint64 kJamie = 100002;
        BLLController *controller = BLLController::GetInstance();
        // The demo's background panic of Jamie Chen.
        QVERIFY(updater_->GroupStatus(kFrontOffice).has_panic);
        NoticeReqReturnStruct ids;
        BllPanicReleaseStructIn own;
        own.group_id = kFrontOffice;
        // The id names the member whose panic ends, while sender_name below is the user who
        // releases it.
        own.panic_sender_id = kJamie;
        own.sender_name = QStringLiteral("Alex Moreno");
        controller->BllPanicRelease(own, &ids);
        // No waiting is needed: GroupStatus() builds the status at the call, without the batch
        // timer, so it already has to show the release.
        GroupInfoStatusStruct status = updater_->GroupStatus(kFrontOffice);
        QVERIFY(!status.has_panic);
        QCOMPARE(status.last_message, QStringLiteral("[Panic Released]"));

        TextNoticeSendStructIn text;
        text.group_id = kFrontOffice;
        text.msg = QStringLiteral("Buses leave at 3");
        text.sender_name = QStringLiteral("Alex Moreno");
        controller->BllTextNoticeSend(text, &ids);
        status = updater_->GroupStatus(kFrontOffice);
        QCOMPARE(status.last_message, QStringLiteral("Buses leave at 3"));
        QVERIFY(status.last_timestamp > 0);
        Settle();
    }

    // A release ends every panic of the member in the group, whoever
    // releases it, so the group's line and its panic list agree.
    void aReleaseEndsEveryPanicOfTheMember_data()
    {
        // Both rows end in the same checks; the flag only chooses who sends the release.
        QTest::addColumn<bool>("byPeer");
        QTest::newRow("the user's release") << false;
        QTest::newRow("a member's release") << true;
    }

    void aReleaseEndsEveryPanicOfTheMember()
    {
        QFETCH(bool, byPeer);
        constexpr qint64 kFrontOffice = 810001;
        constexpr qint64 kJamie = 100002;
        // Returns the outcome instead of checking it inside, so that the QVERIFY around each call
        // stands in the test body and a refusal ends the test.
        const auto peer = [this](const char *action) {
            return session_.stand_in
                .control({{"op", "peer"}, {"account", "jamie.chen"}, {"action", action}, {"group_id", kFrontOffice}})
                .value(QLatin1String("ok"))
                .toBool();
        };
        // Two panics of one member are the point of the test: one release later has to empty the
        // list, not take off a single entry.
        QVERIFY(peer("panic"));
        QVERIFY(peer("panic"));
        BllGetNoticeGroupPanicInfoStructOut panics;
        session_.controller->BllGetNoticeGroupPanicInfo(kFrontOffice, &panics);
        // At least two and not exactly two, as the group may hold panics from before this test.
        QVERIFY(panics.panic_info.size() >= 2);
        if (byPeer) {
            QVERIFY(peer("panic_release"));
        } else {
            NoticeReqReturnStruct ids;
            BllPanicReleaseStructIn own;
            own.group_id = kFrontOffice;
            own.panic_sender_id = kJamie;
            own.sender_name = QStringLiteral("Alex Moreno");
            session_.controller->BllPanicRelease(own, &ids);
        }
        session_.stand_in.drain();
        // A fresh struct makes sure that the entries of the first read cannot be counted again in
        // the second.
        panics = BllGetNoticeGroupPanicInfoStructOut();
        session_.controller->BllGetNoticeGroupPanicInfo(kFrontOffice, &panics);
        QCOMPARE(panics.panic_info.size(), 0);
        const GroupInfoStatusStruct status = updater_->GroupStatus(kFrontOffice);
        QVERIFY(!status.has_panic);
        QCOMPARE(status.last_message, QStringLiteral("[Panic Released]"));
        Settle();
    }

    // A member's restarted check-in and sub-task step name their line as the
    // service's fields say.
    void aMembersStepsNameTheLine()
    {
        constexpr qint64 kFrontOffice = 810001;
        // The request is taken by value, so the fixed fields are added to a copy. Extra fields
        // such as "subject" come from the caller, and a field of the same name would be
        // overwritten.
        const auto peer = [this](const char *action, QJsonObject request = QJsonObject()) {
            request.insert(QStringLiteral("op"), QStringLiteral("peer"));
            request.insert(QStringLiteral("account"), QStringLiteral("jamie.chen"));
            request.insert(QStringLiteral("action"), QLatin1String(action));
            request.insert(QStringLiteral("group_id"), kFrontOffice);
            return session_.stand_in.control(request).value(QLatin1String("ok")).toBool();
        };
        QVERIFY(peer("check_in", QJsonObject{{"subject", "Gym roll call"}}));
        QVERIFY(peer("check_in_end"));
        // The restart request carries no subject, yet the line below names "Gym roll call". The
        // subject therefore has to come from the check-in that just ended.
        QVERIFY(peer("check_in", QJsonObject{{"restart", true}}));
        QCOMPARE(updater_->GroupStatus(kFrontOffice).last_message, QStringLiteral("Check In Restarted: Gym roll call"));
        // Ends the restarted check-in too, so that none is left running in the shared session.
        QVERIFY(peer("check_in_end"));

        // The request does not say which sub-task moves on. The spy catches the signal that does,
        // and the expected line is built from its names.
        QSignalSpy steps(BLLController::GetInstance(), &BLLController::SigCallbackTaskMTaskStatusSubmitInfo);
        QVERIFY(peer("task_status"));
        QTRY_COMPARE_WITH_TIMEOUT(steps.size(), 1, kSlowWaitMs);
        const auto step = steps.first().first().value<BllTaskMTaskStatusSubmitInfoStructOut>();
        // With an empty name the comparison below could still match, with nothing after the colon,
        // so the name is checked first.
        QVERIFY(!step.task_name.isEmpty());
        QCOMPARE(updater_->GroupStatus(kFrontOffice).last_message,
                 QStringLiteral("Sub-task Status Updated (%1: %2)").arg(step.taskm_name, step.task_name));
        session_.stand_in.drain();
        Settle();
    }

    // Each row gives a notice's type, status code, sender and one flag, then the expected line.
    // What the flag means depends on the type: for 15 it marks a drill, for 201 a restart, for 209
    // and 210 the step of the assessment.
    void lastMessageTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("text");
        QTest::newRow("own text") << 1 << 0 << qint64(kOwnId) << 0 << "Hello";
        QTest::newRow("roster started") << 1 << 20 << qint64(5) << 0 << "Roster Event Started: Hello";
        // Type 1 takes its text from different fields by status code: code 20 shows the message
        // text "Hello", code 23 the map name "Campus".
        QTest::newRow("map unshared") << 1 << 23 << qint64(5) << 0 << "Map Unshared: Campus";
        QTest::newRow("audio") << 2 << 0 << qint64(5) << 0 << "[Audio]";
        QTest::newRow("location") << 7 << 0 << qint64(5) << 0 << "[Location]";
        QTest::newRow("drill alert") << 15 << 3 << qint64(5) << 1 << "Drill Alert: Lockdown";
        QTest::newRow("alert released") << 15 << 4 << qint64(5) << 0 << "Alert Released: Lockdown";
        // A known type with a code it has no text for gives an empty line, unlike the unknown type
        // in the last row, which falls back to the message text.
        QTest::newRow("alert other code") << 15 << 9 << qint64(5) << 0 << "";
        // The sender decides the name: the user's own id gives "Me", another id gives the sender's
        // name from the notice.
        QTest::newRow("own panic") << 17 << 1 << qint64(kOwnId) << 0 << "Panic: Me";
        QTest::newRow("other's panic") << 17 << 1 << qint64(5) << 0 << "Panic: Jamie Chen";
        QTest::newRow("other quits") << 17 << 2 << qint64(5) << 0 << "Quit Panic: Jamie Chen";
        QTest::newRow("bully report") << 18 << 0 << qint64(5) << 1 << "You have a bully report message.";
        QTest::newRow("email") << 20 << 0 << qint64(5) << 0 << "[Email] Hello";
        QTest::newRow("check-in restarted") << 201 << 0 << qint64(5) << 1 << "Check In Restarted: Fire drill";
        QTest::newRow("check-in started") << 201 << 0 << qint64(5) << 0 << "Check In Started: Fire drill";
        QTest::newRow("sub-task removed") << 207 << 0 << qint64(5) << 0 << "Removed You from Sub-task (Evac: Doors)";
        QTest::newRow("threat started") << 209 << 0 << qint64(5) << 2 << "Threat Assessment Started: Gym";
        QTest::newRow("site completed") << 210 << 0 << qint64(5) << 1 << "Site Assessment Completed: Gym";
        QTest::newRow("external") << 213 << 0 << qint64(5) << 0 << "Visitor notice";
        QTest::newRow("unknown") << 99 << 0 << qint64(5) << 0 << "Hello";
    }

    void lastMessageTexts()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(qint64, sender);
        QFETCH(int, flag);
        QFETCH(QString, text);
        // The text fields are all filled, each with different words, whatever the row's type. A
        // line built from the wrong field then shows a wrong word instead of passing.
        MessageGroupUnReadInfoStruct unread;
        // The field is a quint8, and the largest type in the rows, 213, still fits.
        unread.msg_type = quint8(type);
        unread.status_code = quint8(code);
        unread.sender_id = sender;
        unread.sender_name = QStringLiteral("Jamie Chen");
        unread.msg_info = QStringLiteral("Hello");
        unread.map_name = QStringLiteral("Campus");
        unread.alert_info = QStringLiteral("Lockdown");
        // The one flag goes into four fields, as each type reads its own.
        unread.drill = flag;
        unread.tip_type = flag;
        unread.check_in_restart = flag != 0;
        unread.check_in_subject = QStringLiteral("Fire drill");
        unread.taskm_name = QStringLiteral("Evac");
        unread.taskm_task_name = QStringLiteral("Doors");
        unread.assessment_type = flag;
        unread.assessment_name = QStringLiteral("Gym");
        unread.external_message_subject = QStringLiteral("Visitor notice");
        QCOMPARE(TLMessageGroupListUpdata::LastMessageText(unread, kOwnId), text);
    }

    void midnightRebuildsEveryGroup()
    {
        QList<AllGroupInfo> groups;
        BLLController::GetInstance()->BllGetAllGroupList(&groups);
        // The lower bound keeps the test meaningful: with an empty list the wait below would
        // expect 0 statuses and pass at once.
        QVERIFY(groups.size() >= 3);
        QSignalSpy statuses(updater_, &TLMessageGroupListUpdata::SigGroupInfoStatus);
        // Stands for the change of day. One status per listed group has to follow, although no
        // notice arrived.
        emit BLLController::GetInstance()->SigIsZeroPoint();
        QTRY_COMPARE_WITH_TIMEOUT(statuses.count(), groups.size(), kSlowWaitMs);
    }
};

QTEST_MAIN(TstGroupListUpdater)
#include "tst_group_list_updater.moc"
