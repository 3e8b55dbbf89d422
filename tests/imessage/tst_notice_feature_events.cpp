// Check-ins, assessments, tip-report steps, task steps, roster events,
// shared maps and member changes in a group's notice area through the real
// bridge: which conversations show them, on which side, and what they count.
#include "tl_corvane_group_event_slots.h"
#include "message/tl_message_group_name_item.h"
#include "message/tl_message_text_frame.h"
#include "message/tl_package_content.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"

#include <QSignalSpy>

namespace {

// The expectations treat kMe as the user's own id and kJamie as another member. kGroup is the
// group most tests build by hand, while kFrontOffice is the demo group whose state and stored
// notices come from the session.
constexpr qint64 kGroup = 819601;
constexpr qint64 kFrontOffice = 810001;
constexpr qint64 kMe = 100001;
constexpr qint64 kJamie = 100002;

// The event of the slot from the sender, under the keys its record reads.
QJsonObject EventOf(int slot, qint64 sender, qint64 sql)
{
    // Ids are cast to double, which holds whole numbers exactly up to 2^53, so a value such as
    // 819601 reaches the reader unchanged. These three keys go into the event of every slot, and a
    // test that needs a different group overwrites group_id afterwards.
    QJsonObject event{{"group_id", double(kGroup)}, {"sql_id", double(sql)}, {"group_name", "Test Group"}};
    const QString name = sender == kMe ? QStringLiteral("Alex Moreno") : QStringLiteral("Jamie Chen");
    const double time = 1798000000000.0;
    // The event families name the actor and the time differently: a start or close uses
    // handle_user_id and handle_time, a submitted status uses submit_user_id and submit_time. A
    // new slot needs its own case unless it reads the keys of the default branch.
    switch (slot) {
    case TaskStartSlot:
    case TaskCloseSlot:
        event.insert("taskm_id", 41);
        event.insert("taskm_name", "Sweep");
        event.insert("handle_user_id", double(sender));
        event.insert("sender_name", name);
        event.insert("handle_time", time);
        break;
    case TaskStatusSubmitSlot:
        event.insert("taskm_id", 41);
        event.insert("task_name", "North");
        event.insert("submit_user_id", double(sender));
        event.insert("sender_name", name);
        event.insert("submit_time", time);
        break;
    // No sender goes into this event, so the sender argument has no effect here. That is why its
    // row is expected in the whole group alone, even with Jamie's chat open.
    case TaskPreviousCompletedSlot:
        event.insert("taskm_id", 41);
        event.insert("task_name", "North");
        event.insert("completed_time", time);
        break;
    // The person concerned sits in the users array rather than in a sender key. Type 2 is the
    // value whose notice is expected to get kind 212; another test replaces it with 5.
    case MembersChangedSlot:
        event.insert("type", 2);
        event.insert("time", time);
        event.insert("users", QJsonArray{QJsonObject{{"id", double(sender)}, {"name", name}}});
        break;
    // One object carries the keys of both roster events and map shares, so the four start and
    // close slots can share it. A slot without a case of its own also ends up here.
    default: // roster events and map shares
        event.insert("roster_event_id", 51);
        event.insert("map_share_id", 61);
        event.insert("map_name", "Evacuation routes");
        event.insert("information", "East exits");
        event.insert("sender_id", double(sender));
        event.insert("sender_name", name);
        event.insert("timestamp", time);
        break;
    }
    return event;
}

} // namespace

// Most tests open the private chats they need, deliver one event twice through the session, then
// compare three things: the rows by conversation, the unread count of the area, and the number of
// SigChatUnread emissions. Qt Test runs init and cleanup around each data row, so counts and open
// chats never carry over from one row to the next. The bridge session is shared by the whole
// class.
class TstNoticeFeatureEvents : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    // Owns the workspace and with it the notice frame; frame_ is a plain pointer into it and is
    // valid only between init and cleanup.
    std::unique_ptr<TLMessageInfoFrame> workspace_;
    TLMessageNoticeInfoFrame *frame_ = nullptr;

    static int CheckInRestartResSlot() { return 139; }
    static int CheckInReportInfoSlot() { return 129; }

    // "key:side" of the rows of the notice (3 centred), in key order.
    QString Codes(qint64 sql) const { return RowsOf(frame_, sql); }
    // The conversations that show the notice, in key order.
    QString Keys(qint64 sql) const
    {
        // Cuts the side off each entry, so "-1:1 100002:1" becomes "-1 100002". A notice without
        // rows gives an empty string, because the empty part is skipped.
        QStringList keys;
        for (const QString &row : Codes(sql).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            keys << row.section(QLatin1Char(':'), 0, 0);
        return keys.join(QLatin1Char(' '));
    }

private slots:
    // A failure here makes Qt Test skip the test functions, since none of them can work without a
    // started session.
    void initTestCase() { QVERIFY(session_.Start()); }

    void init()
    {
        // The second argument is the role, and 1 makes the user a manager of the group. The
        // workspace is built anew for each data row, so an unread count of 1 always comes from the
        // row being run.
        workspace_ = session_.ShownWorkspace(NoticeAreaSession::State(kGroup, 1));
        QVERIFY(workspace_);
        frame_ = workspace_->NoticeFrame();
        // Key -1 is the whole-group conversation. It is checked here because the tests look up
        // rows in it and use its tab without a check of their own.
        QVERIFY(frame_->ChatFrame(-1));
        // Chat activation is turned off before any event arrives, and the unread counts in the
        // tables of this class are stated for that condition.
        frame_->onSetIsChatActivation(false);
    }

    void cleanup()
    {
        // Destroying the workspace takes the notice frame with it, so frame_ is cleared right
        // after and cannot be used as a dangling pointer. Qt Test calls this after a failed test
        // as well.
        workspace_.reset();
        frame_ = nullptr;
    }

    void routesEachEvent_data()
    {
        // The rows column uses the "key:side" form of Codes: side 1 is where another member's
        // notice goes, side 2 the user's own, and 3 is centred. The last column is the unread
        // count of the whole area, not of a single conversation.
        QTest::addColumn<int>("slot");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<bool>("privateOpen");
        QTest::addColumn<qint64>("sql");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("noticeType");
        QTest::addColumn<int>("workspaceCount");
        // Two conversations show the notice, the whole group and Jamie's chat, yet the area counts
        // it once. This row guards against adding up the counts of the conversations.
        QTest::newRow("task start, the sender's chat open")
            << int(TaskStartSlot) << kJamie << true << qint64(8001) << "-1:1 100002:1" << 204 << 1;
        QTest::newRow("own task close") << int(TaskCloseSlot) << kMe << false << qint64(8002) << "-1:2" << 206 << 0;
        // A conversation keyed by the user's own id never shows the user's own events.
        QTest::newRow("own task start, a chat keyed by the user open")
            << int(TaskStartSlot) << kMe << true << qint64(8010) << "-1:2" << 204 << 0;
        QTest::newRow("own roster event close, a chat keyed by the user open")
            << int(RosterCloseSlot) << kMe << true << qint64(8011) << "-1:2" << 1 << 0;
        QTest::newRow("own map share start, a chat keyed by the user open")
            << int(MapShareStartSlot) << kMe << true << qint64(8012) << "-1:2" << 1 << 0;
        // A submitted status is centred even when it is the user's own, unlike a start or close,
        // which goes to side 2. Being the user's own, it is not counted.
        QTest::newRow("own status submitted")
            << int(TaskStatusSubmitSlot) << kMe << false << qint64(8003) << "-1:3" << 205 << 0;
        // Jamie's chat is open but gets no row, because the event names nobody. It still counts as
        // one unread notice for the area.
        QTest::newRow("previous task completed")
            << int(TaskPreviousCompletedSlot) << kJamie << true << qint64(8004) << "-1:3" << 208 << 1;
        QTest::newRow("roster event start") << int(RosterStartSlot) << kJamie << false << qint64(8005) << "-1:1" << 1 << 1;
        // With sql_id 0 the event must leave neither a row nor a count. The 0 given as the notice
        // type is a filler, since the test returns before comparing it.
        QTest::newRow("roster event, no stored notice")
            << int(RosterStartSlot) << kJamie << false << qint64(0) << "" << 0 << 0;
        QTest::newRow("roster event close") << int(RosterCloseSlot) << kJamie << false << qint64(8006) << "-1:1" << 1 << 1;
        QTest::newRow("map share start") << int(MapShareStartSlot) << kJamie << false << qint64(8007) << "-1:1" << 1 << 1;
        QTest::newRow("own map share close") << int(MapShareCloseSlot) << kMe << false << qint64(8008) << "-1:2" << 1 << 0;
        // Jamie's chat is open, yet the row appears centred in the whole group alone and leaves
        // the unread count at 0.
        QTest::newRow("a member left: not counted")
            << int(MembersChangedSlot) << kJamie << true << qint64(8009) << "-1:3" << 212 << 0;
    }

    // Delivers the event of the data row twice and checks that the second delivery adds no row, no
    // count and no signal.
    void routesEachEvent()
    {
        QFETCH(int, slot);
        QFETCH(qint64, sender);
        QFETCH(bool, privateOpen);
        QFETCH(qint64, sql);
        // The chat has to be open before the event arrives, since the expected rows depend on
        // which conversations exist at delivery. With kMe as sender this opens a chat keyed by the
        // user's own id, the case in which the row must stay out of that chat.
        if (privateOpen)
            frame_->onAddChatMemberItem(sender, sender == kMe ? QStringLiteral("Alex Moreno")
                                                              : QStringLiteral("Jamie Chen"));
        // Created after the chat is opened, so signals from the set-up do not enter the count.
        QSignalSpy counts(frame_, &TLMessageNoticeInfoFrame::SigChatUnread);
        const QJsonObject event = EventOf(slot, sender, sql);
        QVERIFY(session_.Deliver(frame_, slot, event));
        QVERIFY(session_.Deliver(frame_, slot, event)); // the same event again: one row, counted once
        QTEST(Codes(sql), "rows");
        QFETCH(int, workspaceCount);
        QCOMPARE(frame_->UnreadCount(), workspaceCount);
        // The signal is expected once for a counted notice and not at all otherwise. With Jamie's
        // task start, two deliveries and two conversations still give one emission.
        QCOMPARE(counts.size(), workspaceCount);
        // No row exists for sql_id 0, so the lookup below would give a null pointer to
        // dereference.
        if (sql == 0)
            return;
        QTEST(RowOf(frame_, -1, sql)->NoticeInfo().notice_type, "noticeType");
    }

    void aMembersChangeOfAnotherTypeKeepsNoKind()
    {
        QJsonObject event = EventOf(MembersChangedSlot, kJamie, 8101);
        // Inserting an existing key replaces its value, so the event now carries type 5 instead of
        // 2. The notice must still appear, centred, but with notice_type 0 instead of a
        // member-change kind.
        event.insert("type", 5);
        QVERIFY(session_.Deliver(frame_, MembersChangedSlot, event));
        QCOMPARE(Codes(8101), QStringLiteral("-1:3"));
        QCOMPARE(RowOf(frame_, -1, 8101)->NoticeInfo().notice_type, 0);
    }

    void anotherGroupsEventIsIgnored()
    {
        QJsonObject event = EventOf(TaskStartSlot, kJamie, 8201);
        // The event is still delivered to this frame, but its group id is now 819602 while the
        // frame belongs to 819601. The frame itself has to drop it.
        event.insert("group_id", double(kGroup + 1));
        QVERIFY(session_.Deliver(frame_, TaskStartSlot, event));
        QCOMPARE(Codes(8201), QString());
    }

    void routesReportSteps_data()
    {
        // The step picks the JSON key that holds the report, and the handler inside the report can
        // differ from the sender of the event. In each row shownSender equals the handler: that is
        // the id the notice must keep.
        QTest::addColumn<int>("step");
        QTest::addColumn<qint64>("handler");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<int>("anonymous");
        QTest::addColumn<qint64>("sql");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<qint64>("shownSender");
        QTest::addColumn<int>("workspaceCount");
        // Jamie's chat is open but must not show the anonymous report. The notice still stores
        // Jamie's id and is marked as anonymous, so hiding the name depends on that mark and not
        // on a missing id.
        QTest::newRow("new anonymous report, the sender's chat open")
            << 1 << kJamie << kJamie << 1 << qint64(8301) << "-1:1" << kJamie << 1;
        QTest::newRow("new report, not anonymous")
            << 1 << kJamie << kJamie << 0 << qint64(8302) << "-1:1 100002:1" << kJamie << 1;
        // The side follows the handler here: the event was sent by Jamie, but because the user
        // handled it the row goes to side 2, stays out of Jamie's chat and is not counted.
        QTest::newRow("new report handled by the user") << 1 << kMe << kJamie << 0 << qint64(8303) << "-1:2" << kMe << 0;
        QTest::newRow("own comment from another device") << 4 << kMe << kMe << 0 << qint64(8304) << "-1:3" << kMe << 0;
        // Handler and sender are the same as in the row for a new report handled by the user, but
        // step 7 reverses the result: side 1, also shown in Jamie's chat, and counted. For an
        // escalation the sender decides, although the notice keeps the handler's id.
        QTest::newRow("escalated to the user by another member")
            << 7 << kMe << kJamie << 0 << qint64(8305) << "-1:1 100002:1" << kMe << 1;
        QTest::newRow("closed by another member")
            << 2 << kJamie << kJamie << 0 << qint64(8306) << "-1:1 100002:1" << kJamie << 1;
        // The row is centred in both conversations and is counted all the same, so a centred row
        // does not by itself mean an uncounted one.
        QTest::newRow("forwarded to another group") << 6 << kJamie << kJamie << 0 << qint64(8307) << "-1:3 100002:3"
                                                    << kJamie << 1;
        // Steps 0 and 8 lie just outside the range 1 to 7. Their reports come under keys that must
        // give no row and no count.
        QTest::newRow("step 0") << 0 << kJamie << kJamie << 0 << qint64(8308) << "" << kJamie << 0;
        QTest::newRow("step 8") << 8 << kJamie << kJamie << 0 << qint64(8309) << "" << kJamie << 0;
    }

    void routesReportSteps()
    {
        QFETCH(int, step);
        QFETCH(qint64, handler);
        QFETCH(qint64, sender);
        QFETCH(int, anonymous);
        QFETCH(qint64, sql);
        // Jamie's chat is open in every data row, whoever acts, so a missing "100002" in the
        // expected rows shows that the notice was kept out and not that the chat was absent.
        frame_->onAddChatMemberItem(kJamie, QStringLiteral("Jamie Chen"));
        // Opening a private chat brings it to the front, so the signal of the group's tab is
        // emitted before the events arrive and before the spy starts counting.
        emit frame_->ChatItem(-1)->SigShowMemberItem();
        // Indexed by the step, so the order must match the step numbers: step 4 sends its report
        // under "report_comment" and the notice must then hold report_kind 4. A step above 8 in
        // the data would read past the end.
        static const char *const keys[] = {"report_none", "report_new", "report_close", "report_open", "report_comment",
                                           "report_forward_from", "report_forward_to", "report_escalation_from",
                                           "report_later"};
        // The report part names the handler, while the event around it names the sender. Keeping
        // them apart lets one row give them different values, as the escalation does.
        const QJsonObject part{{"report_id", 91},
                               {"group_id", double(kGroup)},
                               {"report_title", "Broken gate latch"},
                               {"handle_user_id", double(handler)},
                               {"handle_user_name", handler == kMe ? "Alex Moreno" : "Jamie Chen"},
                               {"is_anonymous", anonymous}};
        const QJsonObject event{{"group_id", double(kGroup)},
                                {"sql_id", double(sql)},
                                {"sender_id", double(sender)},
                                {"sender_name", sender == kMe ? "Alex Moreno" : "Jamie Chen"},
                                {"send_time", 1798000000000.0},
                                {QLatin1String(keys[step]), part}};
        QSignalSpy counts(frame_, &TLMessageNoticeInfoFrame::SigChatUnread);
        QVERIFY(session_.Deliver(frame_, NewReportSlot, event));
        QVERIFY(session_.Deliver(frame_, NewReportSlot, event));
        QTEST(Codes(sql), "rows");
        QTEST(frame_->UnreadCount(), "workspaceCount");
        QFETCH(int, workspaceCount);
        QCOMPARE(counts.size(), workspaceCount);
        // The comparison of the rows above has already settled whether a row may be missing, so
        // this return ends steps 0 and 8 without hiding a lost notice.
        if (!RowOf(frame_, -1, sql))
            return;
        const NoticeInfoStruct &notice = RowOf(frame_, -1, sql)->NoticeInfo();
        QCOMPARE(notice.notice_type, 18);
        QCOMPARE(notice.report_kind, step);
        QTEST(notice.sender_id, "shownSender");
        // The anonymous mark belongs to new reports only. Of the rows above, just the one with
        // sql_id 8301 has both step 1 and the flag set.
        QCOMPARE(notice.anonymous, step == 1 && anonymous != 0);
    }

    void routesCheckIns_data()
    {
        // The expected rows hold conversation keys without sides here, because the test compares
        // them through Keys.
        QTest::addColumn<int>("slot");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<int>("restart");
        QTest::addColumn<qint64>("sql");
        QTest::addColumn<bool>("senderChatOpen");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("workspaceCount");
        QTest::newRow("started by another member")
            << int(CheckInSlot) << kJamie << 0 << qint64(8401) << false << "-1" << 1;
        QTest::newRow("started by another member, the sender's chat open")
            << int(CheckInSlot) << kJamie << 0 << qint64(8407) << true << "-1 100002" << 1;
        QTest::newRow("own, from another device") << int(CheckInSlot) << kMe << 0 << qint64(8402) << false << "-1" << 0;
        QTest::newRow("own, a chat keyed by the user open")
            << int(CheckInSlot) << kMe << 0 << qint64(8408) << true << "-1" << 0;
        // The restart value decides between three results: 0 is shown and counted, 1 is shown but
        // not counted, and 2 is dropped without a row.
        QTest::newRow("restarted: not counted") << int(CheckInSlot) << kJamie << 1 << qint64(8403) << false << "-1" << 0;
        QTest::newRow("another restart value") << int(CheckInSlot) << kJamie << 2 << qint64(8404) << false << "" << 0;
        QTest::newRow("no stored notice") << int(CheckInSlot) << kJamie << 0 << qint64(0) << false << "" << 0;
        // The restart column has no effect for the closed slot, because the event built for it has
        // no such key.
        QTest::newRow("closed by another member")
            << int(CheckInClosedSlot) << kJamie << 0 << qint64(8405) << false << "-1" << 1;
        QTest::newRow("closed by the user elsewhere, a chat keyed by the user open")
            << int(CheckInClosedSlot) << kMe << 0 << qint64(8406) << true << "-1" << 0;
    }

    void routesCheckIns()
    {
        QFETCH(int, slot);
        QFETCH(qint64, sender);
        QFETCH(int, restart);
        QFETCH(qint64, sql);
        QFETCH(bool, senderChatOpen);
        // The chat is keyed by the sender, so for the user's own check-in it opens a chat under
        // the user's own id. The row must then still appear only in the whole group.
        if (senderChatOpen)
            frame_->onAddChatMemberItem(sender, QStringLiteral("Chat"));
        QJsonObject event{{"group_id", double(kGroup)}, {"sql_id", double(sql)}};
        // A started check-in nests its data under "check_in", while a closed one keeps them at the
        // top level under names beginning with "close_". Mixing the two shapes would leave the ids
        // unread.
        if (slot == CheckInSlot) {
            event.insert("check_in", QJsonObject{{"check_in_id", 71},
                                                 {"check_in_subject", "Are you safe?"},
                                                 {"is_restart_check_in", restart},
                                                 {"check_in_option_list", QJsonArray()},
                                                 {"sender_user_id", double(sender)},
                                                 {"sender_alias", "Jamie"},
                                                 {"sender_name", "Jamie Chen"},
                                                 {"send_time", 1798000000000.0}});
        } else {
            event.insert("check_in_id", 71);
            event.insert("close_sender_user_id", double(sender));
            event.insert("close_sender_alias", "Jamie");
            event.insert("close_sender_name", "Jamie Chen");
            event.insert("close_time", 1798000000000.0);
        }
        QSignalSpy counts(frame_, &TLMessageNoticeInfoFrame::SigChatUnread);
        QVERIFY(session_.Deliver(frame_, slot, event));
        QVERIFY(session_.Deliver(frame_, slot, event));
        QTEST(Keys(sql), "rows");
        QTEST(frame_->UnreadCount(), "workspaceCount");
        QFETCH(int, workspaceCount);
        QCOMPARE(counts.size(), workspaceCount);
    }

    // The results of the user's own close and report: the whole group is
    // selected whatever the result; only a taken one adds its row.
    void ownCheckInResults_data()
    {
        QTest::addColumn<bool>("report");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("rows");
        QTest::newRow("closed") << false << 1 << "-1";
        QTest::newRow("close refused") << false << 0 << "";
        QTest::newRow("reported") << true << 1 << "-1";
        QTest::newRow("report refused") << true << 0 << "";
    }

    void ownCheckInResults()
    {
        // The result structures are filled in and handed to the slots directly, without passing
        // through the bridge. Both kinds of result can use sql_id 8501 because init gives each
        // data row a new workspace.
        QFETCH(bool, report);
        QFETCH(int, result);
        frame_->onAddChatMemberItem(kJamie, QStringLiteral("Jamie Chen"));
        // Opening Jamie's chat has taken the selection away from the group's tab. Without this
        // check, the later one could pass although the result selected nothing.
        QVERIFY(!frame_->ChatItem(-1)->IsSelected());
        if (report) {
            CallbackCheckInReportResStructOut res;
            res.group_id = kGroup;
            res.sql_id = 8501;
            res.result = result;
            res.report.check_in_id = 71;
            res.report.report_by_user_name = QStringLiteral("Alex Moreno");
            frame_->onCheckInReportRes(res);
        } else {
            CallbackCheckInClosedResStructOut res;
            res.group_id = kGroup;
            res.sql_id = 8501;
            res.result = result;
            res.check_in_id = 71;
            res.close_sender_user_id = kMe;
            frame_->onCheckInClosedRes(res);
        }
        QVERIFY(frame_->ChatItem(-1)->IsSelected());
        QTEST(Keys(8501), "rows");
        // The row comes from the user's own action, so it must not raise the unread count even
        // when it was added.
        QCOMPARE(frame_->UnreadCount(), 0);
    }

    void routesAssessments_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<qint64>("handler");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("sql");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("workspaceCount");
        QTest::newRow("threat assessment started, the handler's chat open")
            << int(AssessmentStartSlot) << kJamie << 2 << qint64(8601) << "-1 100002" << 1;
        // Jamie's chat is open in this row too, but the user is the handler, so the notice stays
        // in the whole group and is not counted.
        QTest::newRow("site assessment started by the user")
            << int(AssessmentStartSlot) << kMe << 1 << qint64(8602) << "-1" << 0;
        QTest::newRow("site assessment closed") << int(AssessmentCloseSlot) << kJamie << 1 << qint64(8603)
                                                << "-1 100002" << 1;
        // The negative sql_id is a mark for the test: the event is sent with the id 8604 and the
        // group 819602, and must leave neither a row nor a count.
        QTest::newRow("another group's") << int(AssessmentCloseSlot) << kJamie << 1 << qint64(-8604) << "" << 0;
    }

    void routesAssessments()
    {
        QFETCH(int, slot);
        QFETCH(qint64, handler);
        QFETCH(int, type);
        QFETCH(qint64, sql);
        frame_->onAddChatMemberItem(kJamie, QStringLiteral("Jamie Chen"));
        QSignalSpy counts(frame_, &TLMessageNoticeInfoFrame::SigChatUnread);
        const QJsonObject event{{"group_id", double(sql < 0 ? kGroup + 1 : kGroup)},
                                {"sql_id", double(qAbs(sql))},
                                {"assessment_id", 81},
                                {"assessment_name", "Hallway note"},
                                {"assessment_type", type},
                                {"handle_user_id", double(handler)},
                                {"sender_name", handler == kMe ? "Alex Moreno" : "Jamie Chen"},
                                {"handle_time", 1798000000000.0}};
        QVERIFY(session_.Deliver(frame_, slot, event));
        QVERIFY(session_.Deliver(frame_, slot, event));
        QTEST(Keys(qAbs(sql)), "rows");
        QTEST(frame_->UnreadCount(), "workspaceCount");
        QFETCH(int, workspaceCount);
        QCOMPARE(counts.size(), workspaceCount);
        // The row is null for the other group's event, hence the condition. The notice type
        // follows the slot, 209 for a start and 210 for a close, whatever the assessment type is.
        if (const TLMessageChatInfoItem *row = RowOf(frame_, -1, qAbs(sql)))
            QCOMPARE(row->NoticeInfo().notice_type, slot == AssessmentStartSlot ? 209 : 210);
    }

    // The user's own check-in start and a restart's result select the whole
    // group and show their row; another member's report is shown, never counted.
    void showsTheUsersCheckInRowsAndReports()
    {
        // Jamie's chat is opened first so that the group's tab is not selected when the start is
        // added; the selection checked afterwards is then the work of that call.
        frame_->onAddChatMemberItem(kJamie, QStringLiteral("Jamie Chen"));
        CallbackCheckInSendResStructOut started;
        started.group_id = kGroup;
        started.sql_id = 8701;
        started.check_in.check_in_id = 72;
        started.check_in.sender_user_id = kMe;
        frame_->onAddCheckInStart(started);
        QVERIFY(frame_->ChatItem(-1)->IsSelected());
        QCOMPARE(Keys(8701), QStringLiteral("-1"));

        // The start above left the group selected. Opening Jamie's chat again takes the selection
        // away, so the next check tests the restart result on its own.
        frame_->onAddChatMemberItem(kJamie, QStringLiteral("Jamie Chen"));
        QVERIFY(session_.Deliver(frame_, int(CheckInRestartResSlot()),
                QJsonObject{{"result", 1}, {"group_id", double(kGroup)}, {"sql_id", 8702},
                            {"check_in", QJsonObject{{"check_in_id", 72}, {"is_restart_check_in", 1},
                                                     {"check_in_option_list", QJsonArray()}}}}));
        QVERIFY(frame_->ChatItem(-1)->IsSelected());
        QCOMPARE(Keys(8702), QStringLiteral("-1"));
        QCOMPARE(RowOf(frame_, -1, 8702)->NoticeInfo().notice_type, 999);

        // Created after the start and the restart, so it covers the report alone.
        QSignalSpy counts(frame_, &TLMessageNoticeInfoFrame::SigChatUnread);
        QVERIFY(session_.Deliver(frame_, int(CheckInReportInfoSlot()),
                QJsonObject{{"group_id", double(kGroup)}, {"sql_id", 8703},
                            {"report", QJsonObject{{"check_in_id", 72}, {"check_in_option_id", 2}}},
                            {"member", QJsonObject{{"member_id", double(kJamie)}, {"report_by_member_id", double(kJamie)},
                                                   {"report_by_member_name", "Jamie Chen"}}}}));
        // Jamie made the report and Jamie's chat exists, yet the row is expected centred in the
        // whole group and nowhere else.
        QCOMPARE(RowsOf(frame_, 8703), QStringLiteral("-1:3"));
        QCOMPARE(counts.size(), 0);
        QCOMPARE(frame_->UnreadCount(), 0);
    }

    // The demo peers' actions reach a demo group's conversation.
    void demoPeersActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("noticeType");
        QTest::addColumn<int>("code");
        QTest::newRow("task") << "task" << 204 << 1;
        QTest::newRow("task status") << "task_status" << 205 << 3;
        QTest::newRow("task assignee") << "task_assignee" << 207 << 3;
        QTest::newRow("task completed") << "task_completed" << 208 << 3;
        QTest::newRow("task end") << "task_end" << 206 << 1;
        QTest::newRow("roster event") << "roster_event" << 1 << 1;
        QTest::newRow("roster event end") << "roster_event_end" << 1 << 1;
        QTest::newRow("map share") << "map_share" << 1 << 1;
        QTest::newRow("map share end") << "map_share_end" << 1 << 1;
        QTest::newRow("members changed") << "members_changed" << 211 << 3;
        QTest::newRow("tip report") << "report" << 18 << 1;
        QTest::newRow("check-in") << "check_in" << 201 << 1;
        QTest::newRow("check-in closed") << "check_in_end" << 203 << 1;
        QTest::newRow("assessment") << "assessment" << 209 << 1;
        QTest::newRow("assessment closed") << "assessment_end" << 210 << 1;
    }

    void demoPeersActions()
    {
        QFETCH(QString, action);
        // The demo group needs a workspace of its own beside the one from init. The frame pointer
        // taken from it is valid until this function returns and the workspace is destroyed.
        std::unique_ptr<TLMessageInfoFrame> demo = session_.ShownWorkspace(session_.DemoState(kFrontOffice));
        QVERIFY(demo);
        TLMessageNoticeInfoFrame *frame = demo->NoticeFrame();
        const QJsonObject reply = session_.stand_in.control(QJsonObject{
            {"op", "peer"}, {"action", action}, {"group_id", double(kFrontOffice)}, {"account", "jamie.chen"}});
        QVERIFY(reply.value(QLatin1String("ok")).toBool());
        session_.stand_in.drain();
        // The row is looked up by the sql_id of the last stored notice, which must therefore be
        // the one the action has just made. Going through QVariant reads the id as a 64-bit
        // number.
        const qint64 sql =
            session_.StoredNotices(kFrontOffice).last().toObject().value(QLatin1String("sql_id")).toVariant().toLongLong();
        // The notice may reach the frame later than the reply to the action, so the row is polled
        // for until the time limit. A single check here could run too early.
        QTRY_VERIFY_WITH_TIMEOUT(RowOf(frame, -1, sql), kSlowWaitMs);
        QTEST(RowOf(frame, -1, sql)->NoticeInfo().notice_type, "noticeType");
        QTEST(RowOf(frame, -1, sql)->Side(), "code");
    }

    // The user manages the group: a member's completed task or assessment
    // offers its details.
    void aMembersCompletionOffersItsDetailsToAManager_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("code");
        QTest::newRow("task completed") << "task_end" << 21;
        QTest::newRow("threat assessment completed") << "assessment_end" << 30;
    }

    void aMembersCompletionOffersItsDetailsToAManager()
    {
        QFETCH(QString, action);
        const MessageGroupStateInfoStruct state = session_.DemoState(kFrontOffice);
        // The details link is tested for a manager, so the demo state has to give the user a role
        // other than 0; otherwise the test would fail later with a less clear cause.
        QVERIFY(state.role_type != 0);
        std::unique_ptr<TLMessageInfoFrame> demo = session_.ShownWorkspace(state);
        QVERIFY(demo);
        TLMessageNoticeInfoFrame *frame = demo->NoticeFrame();
        QVERIFY(session_.stand_in
                    .control(QJsonObject{{"op", "peer"}, {"action", action}, {"group_id", double(kFrontOffice)},
                                         {"account", "jamie.chen"}})
                    .value(QLatin1String("ok"))
                    .toBool());
        session_.stand_in.drain();
        const qint64 sql =
            session_.StoredNotices(kFrontOffice).last().toObject().value(QLatin1String("sql_id")).toVariant().toLongLong();
        QTRY_VERIFY_WITH_TIMEOUT(RowOf(frame, -1, sql), kSlowWaitMs);
        const TLMessageChatInfoItem *row = RowOf(frame, -1, sql);
        // The kind and the role flag are checked before the content is built, so a wrong link text
        // can be told apart from a wrong state of the row.
        QTEST(row->PackageState().row_kind, "code");
        QVERIFY(row->PackageState().role_flag);
        // Builds the content from the row's package state alone, outside the list. The comparison
        // includes the two spaces at the end of the link text.
        TLPackageContent content(row->PackageState());
        QCOMPARE(content.TextFrame()->ViewLinkText(), QStringLiteral("View Details  "));
    }
};

// Supplies main with an application object and runs the tests. The moc file is included below
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstNoticeFeatureEvents)
#include "tst_notice_feature_events.moc"
