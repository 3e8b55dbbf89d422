// Alerts and panics in a group's notice area through the real bridge: the
// user's own sends and their results, and the events of other members.
#include "message/tl_message_chat_canvas.h"
#include "tl_corvane_group_event_slots.h"
#include "tl_notice_frame_test_support.h"
#include "tl_painted_lines.h"
#include "tl_slow_wait.h"

#include <QSignalSpy>

namespace {

constexpr qint64 kGroup = 819501;
constexpr qint64 kMe = 100001;
constexpr qint64 kJamie = 100002;

} // namespace

// Drives the notice area in two directions. Events go in through Deliver into a named slot, and
// the user's actions go out through the frame's own handlers or signals; the checks then read
// rows, recorded requests, button state and boxes. One session serves the whole run, so call
// counts and stored notices carry over from test to test. That is why tests take a count first and
// compare against it afterwards.
class TstNoticeAlerts : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    // Owns the window the tests look at. frame_ is a borrowed pointer into it, valid between init
    // and cleanup.
    std::unique_ptr<TLMessageInfoFrame> workspace_;
    TLMessageNoticeInfoFrame *frame_ = nullptr;

    // Builds the fields that group events share; tests insert the rest. The sql id is what RowOf
    // and RowsOf look a row up by, so a test that wants a new row needs a new id. Ids travel as
    // double, which holds integers exactly up to 2^53, far above the values used here.
    static QJsonObject From(qint64 sender, qint64 sql)
    {
        return QJsonObject{{"group_id", double(kGroup)}, {"sql_id", double(sql)}, {"sender_id", double(sender)},
                           {"sender_name", sender == kMe ? "Alex Moreno" : "Jamie Chen"}, {"send_time", 1798000000000.0}};
    }

private slots:
    // When this fails, Qt Test runs none of the test functions, so they can take a started session
    // for granted.
    void initTestCase() { QVERIFY(session_.Start()); }

    // Runs before each test function and again before each of its data rows, so rows and unread
    // counts start from a new workspace. A failed QVERIFY returns at once, which keeps the lines
    // after it from using a null workspace.
    void init()
    {
        MessageGroupStateInfoStruct state = NoticeAreaSession::State(kGroup, 1);
        state.msg_type_arr = {1, 8};
        // The first history page clears the conversation when it comes: let it come first.
        workspace_ = session_.ShownWorkspace(state);
        QVERIFY(workspace_);
        frame_ = workspace_->NoticeFrame();
        QVERIFY(frame_->ChatFrame(-1));
    }

    // Runs after a failed test as well, so a box left open doesn't reach the next one. The boxes
    // are taken while the workspace still exists, since they are looked up as its children and Qt
    // destroys children with their parent.
    void cleanup()
    {
        TakeShownBoxes();
        workspace_.reset();
        frame_ = nullptr;
    }

    // The rows column lists "conversation:side" pairs: -1 is the group's own conversation, another
    // number a member's private chat, side 1 is other people and side 2 the user. So "-1:1
    // 100002:1" means the event appears in the group and again in the sender's open chat, while
    // the unread count is still 1 and not 2.
    void routesAlertsAndReleases_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<bool>("privateOpen");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("workspaceCount");
        QTest::newRow("alert of another member") << int(AlertSlot) << kJamie << false << "-1:1" << 1;
        QTest::newRow("alert, the sender's chat open") << int(AlertSlot) << kJamie << true << "-1:1 100002:1" << 1;
        QTest::newRow("own alert from another device") << int(AlertSlot) << kMe << false << "-1:2" << 0;
        QTest::newRow("release of another member") << int(AlertReleaseSlot) << kJamie << false << "-1:1" << 1;
        // Opens a private chat under the user's own id and still expects one row, in the group: an
        // own event isn't copied to a private chat, and it adds nothing to the unread count.
        QTest::newRow("own release, a chat of the own key") << int(AlertReleaseSlot) << kMe << true << "-1:2" << 0;
    }

    void routesAlertsAndReleases()
    {
        QFETCH(int, slot);
        QFETCH(qint64, sender);
        QFETCH(bool, privateOpen);
        if (privateOpen)
            frame_->onAddChatMemberItem(sender, QStringLiteral("Someone"));
        // The expected unread counts hold for an area set inactive, so this has to come before the
        // events are delivered.
        frame_->onSetIsChatActivation(false);
        QJsonObject event = From(sender, 7001);
        event.insert(QStringLiteral("alert_type"), QStringLiteral("Lockdown"));
        event.insert(QStringLiteral("alert_id"), 61);
        event.insert(QStringLiteral("msg"), QStringLiteral("Jamie Chen send Lockdown alert."));
        QVERIFY(session_.Deliver(frame_, slot, event));
        QVERIFY(session_.Deliver(frame_, slot, event)); // the same event again: one row, counted once
        QTEST(RowsOf(frame_, 7001), "rows");
        QTEST(frame_->UnreadCount(), "workspaceCount");
        // QTEST leaves the function on a mismatch, so once the rows have matched, the row in
        // conversation -1 exists and can be dereferenced.
        const NoticeInfoStruct &notice = RowOf(frame_, -1, 7001)->NoticeInfo();
        QCOMPARE(notice.notice_type, 15);
        // An alert and its release share notice type 15; the status tells them apart, 3 for the
        // alert and 4 for the release.
        QCOMPARE(int(notice.status_code), slot == AlertSlot ? 3 : 4);
        QCOMPARE(notice.alert_type, QStringLiteral("Lockdown"));
    }

    // Sharing takes both conditions. The second case lacks the location and the third lacks the
    // escalation groups, and either gap alone turns the flag off.
    void anAlertSharesTheBuildingLocationByItsOrigin_data()
    {
        QTest::addColumn<bool>("escalated");
        QTest::addColumn<bool>("located");
        QTest::addColumn<bool>("shared");
        QTest::newRow("escalated, with a location") << true << true << true;
        QTest::newRow("escalated, without") << true << false << false;
        QTest::newRow("the group's own type, not defined") << false << true << false;
    }

    void anAlertSharesTheBuildingLocationByItsOrigin()
    {
        QFETCH(bool, escalated);
        QFETCH(bool, located);
        QJsonObject event = From(kJamie, 7101);
        event.insert(QStringLiteral("alert_type"), QStringLiteral("Fire"));
        // When a condition is off its key is left out of the event altogether, so the cases cover
        // an absent key and not an empty array.
        if (escalated)
            event.insert(QStringLiteral("escalation_groups"),
                         QJsonArray{QJsonObject{{"group_id", 810002}, {"group_name", "Safety Team"}}});
        if (located)
            event.insert(QStringLiteral("alert_location_json"),
                         QJsonArray{QJsonObject{{"location_name", "North gate"}, {"group_id", double(kGroup)}}});
        QVERIFY(session_.Deliver(frame_, AlertSlot, event));
        QVERIFY(RowOf(frame_, -1, 7101));
        QTEST(RowOf(frame_, -1, 7101)->NoticeInfo().alert_locations.share_building_location, "shared");
    }

    void aBroadcastNamesItsGroupsOnlyWhereItWasSent_data()
    {
        QTest::addColumn<qint64>("sentFrom");
        QTest::addColumn<int>("groups");
        QTest::newRow("sent from this group") << kGroup << 2;
        // The cast matters: Qt Test requires the value's type to be the column's type, and a bare
        // literal would go in as int.
        QTest::newRow("sent from another") << qint64(810002) << 0;
    }

    // The scope lists the same two groups in both cases; just alert_group_id changes. With the
    // receiving group's id the notice keeps both groups, and with 810002 it keeps none although
    // the event carried them.
    void aBroadcastNamesItsGroupsOnlyWhereItWasSent()
    {
        QFETCH(qint64, sentFrom);
        QJsonObject event = From(kJamie, 7201);
        event.insert(QStringLiteral("is_broadcast_alert"), true);
        event.insert(QStringLiteral("broadcast_alert_obj"),
                     QJsonObject{{"alert_group_id", double(sentFrom)},
                                 {"alert_scope", QJsonArray{QJsonObject{{"group_id", double(kGroup)}, {"group_name", "Test"}},
                                                            QJsonObject{{"group_id", 810001}, {"group_name", "Front Office"}}}}});
        QVERIFY(session_.Deliver(frame_, AlertSlot, event));
        QVERIFY(RowOf(frame_, -1, 7201));
        QTEST(int(RowOf(frame_, -1, 7201)->NoticeInfo().alert_groups.size()), "groups");
    }

    // Marks stacked on the letters of a word of a member's alert information
    // reach far above and below its line: the conversation's row draws them
    // within that line, so its other lines look as they do beside the plain word.
    void stackedMarksStayInTheirLine()
    {
        TLMessageChatCanvas *canvas = frame_->ChatFrame(-1)->ChatInfo()->Canvas();
        // Delivers an alert containing the word and returns the picture of its text cut into
        // lines. A failed step gives an empty list, because QVERIFY returns without a value and
        // can't be used in a lambda that returns one. The size check after both calls is what
        // turns such a failure into a failed test.
        const auto painted = [&](qint64 sql, const QString &word) {
            QJsonObject event = From(kJamie, sql);
            event.insert(QStringLiteral("alert_type"), QStringLiteral("Lockdown"));
            event.insert(QStringLiteral("alert_id"), double(sql));
            event.insert(QStringLiteral("alert_location_json"), QJsonArray{QJsonObject{{"location_name", "North gate"}}});
            event.insert(QStringLiteral("alert_information"),
                         QStringLiteral("Stay inside and lock every door until the all-clear, then %1 and count the class")
                             .arg(word));
            TLMessageChatInfoItem *row = session_.Deliver(frame_, AlertSlot, event) ? RowOf(frame_, -1, sql) : nullptr;
            if (!row)
                return PaintedLineList();
            // The mouse positions below are worked out from the row's rectangle, so layout and
            // pending events are finished before it is read.
            canvas->FinishLayout();
            QCoreApplication::processEvents();
            const QRect rowRect = canvas->RowRect(canvas->IndexOf(row));
            QRect text;
            QString html;
            bool rich = false;
            QFont font;
            if (!row->TextOverlay(&text, &html, &rich, &font))
                return PaintedLineList();
            // The lines' rows come from the selectable text the pointer lays
            // over the row's own; the row draws the text once it is gone.
            QTest::mouseMove(canvas, rowRect.topLeft() + text.center());
            // The overlay is looked up after the pointer has moved onto the text. The null test
            // comes first so that the waiting lambda never dereferences a missing widget.
            auto *overlay = canvas->findChild<TLTextHighlyAdaptive *>();
            if (!overlay || !QTest::qWaitFor([overlay] { return overlay->isVisible(); }, kSlowWaitMs))
                return PaintedLineList();
            // Line positions are read while the overlay is visible. They are relative to its
            // viewport but the picture is of the canvas, so the viewport's origin in canvas
            // coordinates is kept to shift them by when cutting.
            const LineRows rows = LineRowsOf(overlay);
            const QPoint at = overlay->viewport()->mapTo(canvas, QPoint(0, 0));
            // Moves the pointer to the row's corner, off the text, and waits for the overlay to
            // go. grab() paints child widgets too, so a visible overlay would be in the picture in
            // place of the row's own drawing.
            QTest::mouseMove(canvas, rowRect.topLeft() + QPoint(1, 1));
            if (!QTest::qWaitFor([overlay] { return !overlay->isVisible(); }, kSlowWaitMs))
                return PaintedLineList();
            return CutLines(canvas->grab().toImage(), rows, at);
        };
        const QString marked = WithStackedMarks(QStringLiteral("Hold"));
        // The two rows need different ids: a second event with the same id adds no row, and the
        // plain text would then never be shown.
        const PaintedLineList beside = painted(7401, marked);
        const PaintedLineList plain = painted(7402, QStringLiteral("Hold"));
        // Two empty lists would be equal in size, so the minimum is checked before the lists are
        // compared with each other.
        QVERIFY2(plain.size() >= 4, qPrintable(QString::number(plain.size())));
        QCOMPARE(beside.size(), plain.size());
        const LineComparison lines = CompareLines(beside, plain);
        // The line holding the word has to differ because of the marks, and the others must match:
        // with five lines, four are alike. The second check covers lines that were painted
        // differently from the plain ones.
        QCOMPARE(lines.alike, plain.size() - 1);
        QVERIFY2(lines.paintedOtherwise.isEmpty(), qPrintable(lines.paintedOtherwise.join(" | ")));
    }

    // Button state goes 0, 1, 0, 1 through one sequence, and the steps depend on each other: the
    // release at state 0 would prove nothing unless the user's own panic had first set it to 1.
    // Another member's panic adds a row but leaves the state at 0.
    void membersPanicsSwitchTheButtonsOnlyForTheUser()
    {
        QVERIFY(session_.Deliver(frame_, PanicStartSlot, From(kJamie, 7301)));
        QCOMPARE(RowsOf(frame_, 7301), QStringLiteral("-1:1"));
        QCOMPARE(int(frame_->ChatFrame(-1)->PanicState()), 0);
        QVERIFY(session_.Deliver(frame_, PanicStartSlot, From(kMe, 7302))); // the user's own, from another device
        QCOMPARE(RowsOf(frame_, 7302), QStringLiteral("-1:2"));
        QCOMPARE(int(frame_->ChatFrame(-1)->PanicState()), 1);
        QJsonObject release = From(kJamie, 7303);
        // The sender is the member who releases, so the row is on side 1. The buttons go back
        // because panic_sender_id names the user as the one whose panic ended.
        release.insert(QStringLiteral("panic_sender_id"), double(kMe));
        QVERIFY(session_.Deliver(frame_, PanicReleaseSlot, release)); // a manager released the user's panic
        QCOMPARE(RowsOf(frame_, 7303), QStringLiteral("-1:1"));
        QCOMPARE(RowOf(frame_, -1, 7303)->NoticeInfo().panic_send_id, kMe);
        QCOMPARE(int(frame_->ChatFrame(-1)->PanicState()), 0);
        // This event carries no sql_id and no sender; is_sending alone sets the buttons back to 1.
        QVERIFY(session_.Deliver(frame_, PanicStatusInGroupSlotForTest(), QJsonObject{{"group_id", double(kGroup)}, {"is_sending", true}}));
        QCOMPARE(int(frame_->ChatFrame(-1)->PanicState()), 1);
    }

    // Result 1 is the one case that leaves the buttons at 1. The two others put them at 0 and
    // differ in the text of the box, written as BoxTexts returns it, with the title first.
    void theUsersPanicByItsResult_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("box");
        QTest::newRow("taken") << 1 << 1 << "";
        QTest::newRow("not verified") << 254
                                      << 0
                                      << "Notification: We cannot verify that the Panic was sent successfully due to "
                                         "network error. Please call for help if still needed.";
        QTest::newRow("failed") << 3 << 0
                                << "Notification: Failed to send Panic due to network error. Please call for help if "
                                   "still needed.";
    }

    void theUsersPanicByItsResult()
    {
        QFETCH(int, result);
        // The result has to be set before the signal is emitted, as it applies to the next
        // PanicStart.
        session_.stand_in.control(QJsonObject{{"op", "own_alerts.next_result"}, {"export", "PanicStart"}, {"result", result}});
        const int sent = session_.CountOf(QStringLiteral("PanicStart"));
        emit frame_->ChatFrame(-1)->SigSendPanic(true);
        // Compared without waiting: the request is recorded by the time emit returns. Its answer
        // is handled later, so the button state and the boxes below are polled instead.
        QCOMPARE(session_.CountOf(QStringLiteral("PanicStart")), sent + 1);
        const QJsonObject request = session_.LastOf(QStringLiteral("PanicStart"));
        QCOMPARE(request.value(QLatin1String("msg")).toString(), QStringLiteral("Alex Moreno send panic."));
        QCOMPARE(request.value(QLatin1String("group_id")).toVariant().toLongLong(), kGroup);
        QVERIFY(!request.contains(QLatin1String("sql_id")));
        session_.stand_in.drain();
        QFETCH(int, buttons);
        QTRY_COMPARE_WITH_TIMEOUT(int(frame_->ChatFrame(-1)->PanicState()), buttons, kSlowWaitMs);
        QFETCH(QString, box);
        // An empty column stands for no box at all, so it is compared with an empty list and not
        // with a list holding one empty text.
        QTRY_COMPARE_WITH_TIMEOUT(BoxTexts(), box.isEmpty() ? QStringList() : QStringList{box}, kSlowWaitMs);
    }

    // The sender id decides which request goes out. With the user's own id, onSendReleasePanic
    // sends PanicQuit, leaves the PanicRelease count alone and replaces the given text "released"
    // with the quit message. With another member's id, as in the next test, it sends PanicRelease
    // and passes the text on unchanged.
    void quittingAndReleasingOnesOwnPanicSendAQuit()
    {
        frame_->ChatFrame(-1)->ShowQuitPanicButton();
        const int quits = session_.CountOf(QStringLiteral("PanicQuit"));
        const int releases = session_.CountOf(QStringLiteral("PanicRelease"));
        frame_->onSendReleasePanic(QStringLiteral("released"), kMe);
        QCOMPARE(session_.CountOf(QStringLiteral("PanicQuit")), quits + 1);
        QCOMPARE(session_.CountOf(QStringLiteral("PanicRelease")), releases);
        QCOMPARE(session_.LastOf(QStringLiteral("PanicQuit")).value(QLatin1String("msg")).toString(),
                 QStringLiteral("Alex Moreno quit panic."));
        session_.stand_in.drain();
        QTRY_COMPARE_WITH_TIMEOUT(int(frame_->ChatFrame(-1)->PanicState()), 0, kSlowWaitMs);
    }

    void releasesAnotherMembersPanic()
    {
        // The spy exists before the send so that the answer's signal can't be missed. Boxes are
        // checked after that signal, since a box about a failed release could not be expected any
        // earlier.
        QSignalSpy settled(frame_, &TLMessageNoticeInfoFrame::SigSendInfoRes);
        frame_->onSendReleasePanic(QStringLiteral("Alex Moreno released the panic."), kJamie);
        const QJsonObject request = session_.LastOf(QStringLiteral("PanicRelease"));
        QCOMPARE(request.value(QLatin1String("panic_sender_id")).toVariant().toLongLong(), kJamie);
        QCOMPARE(request.value(QLatin1String("msg")).toString(), QStringLiteral("Alex Moreno released the panic."));
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, kSlowWaitMs);
        QVERIFY(TakeShownBoxes().isEmpty());
    }

    // Follows one alert from send to release. The result signal carries the alert's notice_id,
    // which goes into release.alert_id and must come out as alert_release_id in the second
    // request. Without waiting for that signal there is no id to release by.
    void sendsAnAlertAndItsRelease()
    {
        QSignalSpy listed(frame_, &TLMessageNoticeInfoFrame::SigAlertSendRes);
        BllV50AlertSendStruct alert;
        alert.alert_type = QStringLiteral("Lockdown");
        alert.msg = QStringLiteral("Alex Moreno send Lockdown alert.");
        alert.drill = 1;
        frame_->onSendAlert(alert);
        QJsonObject request = session_.LastOf(QStringLiteral("AlertSend"));
        QCOMPARE(request.value(QLatin1String("alert_type")).toString(), QStringLiteral("Lockdown"));
        QCOMPARE(request.value(QLatin1String("sender_type")).toInt(), 1);
        // The alert sets neither a scope nor a location, and the request must then lack those keys
        // instead of sending them empty.
        QVERIFY(!request.contains(QLatin1String("alert_scope")));
        QVERIFY(!request.contains(QLatin1String("building_location")));
        QVERIFY(!request.contains(QLatin1String("sql_id")));
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, kSlowWaitMs);
        const AlertSendResStruct sent = listed.first().first().value<AlertSendResStruct>();
        QCOMPARE(sent.alert_type, QStringLiteral("Lockdown"));
        QVERIFY(sent.drill);
        QVERIFY(sent.notice_id != 0);

        ResendReleaseAlertStruct release;
        release.alert_id = sent.notice_id;
        release.alert_msg = QStringLiteral("Lockdown released.");
        release.alert_type = QStringLiteral("Lockdown");
        frame_->onSendReleaseAlert(release);
        request = session_.LastOf(QStringLiteral("AlertRelease"));
        QCOMPARE(request.value(QLatin1String("alert_release_id")).toVariant().toLongLong(), sent.notice_id);
        QVERIFY(session_.AreaSettled(frame_));
        QVERIFY(TakeShownBoxes().isEmpty());
    }

    // A member's event also announces the group's unread summary, and every
    // open conversation asks for its newest page again: what it was shown
    // before stays (the page holds what the service delivered in this run).
    void deliveredRowsStayWhenTheNewestPageComesAgain()
    {
        constexpr qint64 kFrontOffice = 810001;
        // A second workspace, for a group with stored notices, lives beside the one from init and
        // ends with this function. The checks below use its frame, not frame_.
        std::unique_ptr<TLMessageInfoFrame> demo = session_.ShownWorkspace(session_.DemoState(kFrontOffice));
        QVERIFY(demo);
        TLMessageNoticeInfoFrame *frame = demo->NoticeFrame();
        QList<qint64> shown;
        // Each action as jamie.chen; the rows shown so far are still there once the page came again.
        for (const char *action : {"text", "alert", "release", "panic", "panic_quit"}) {
            // The page count is taken before the action, because the event can set off the reload
            // as soon as it arrives.
            const int pages = session_.CountOf(QStringLiteral("GetHistoryNotice"));
            const QJsonObject reply = session_.stand_in.control(QJsonObject{
                {"op", "peer"}, {"action", action}, {"group_id", double(kFrontOffice)}, {"account", "jamie.chen"}});
            QVERIFY2(reply.value(QLatin1String("ok")).toBool(), action);
            session_.stand_in.drain();
            const QJsonArray stored = session_.StoredNotices(kFrontOffice);
            QVERIFY(!stored.isEmpty());
            // The newest stored notice is taken as the one this action produced, which holds
            // because the service was drained just before.
            shown << stored.last().toObject().value(QLatin1String("sql_id")).toVariant().toLongLong();
            QTRY_VERIFY2_WITH_TIMEOUT(RowOf(frame, -1, shown.last()), action, kSlowWaitMs);
            // A plain text isn't required to cause a reload, so waiting for one here could time
            // out. For the other actions the rows are checked after the reload has been requested
            // and has settled; earlier, the old rows would still be there and the check would pass
            // for nothing.
            if (qstrcmp(action, "text") != 0) {
                QTRY_VERIFY2_WITH_TIMEOUT(session_.CountOf(QStringLiteral("GetHistoryNotice")) > pages, action, kSlowWaitMs);
                session_.stand_in.drain();
                QVERIFY(session_.AreaSettled(frame));
            }
            for (qint64 sql : shown)
                QVERIFY2(RowOf(frame, -1, sql), qPrintable(QStringLiteral("%1 after %2").arg(sql).arg(action)));
        }
        // Indexes follow the order of the action list: 1 is the alert and 3 the panic. Changing
        // that list means changing these too.
        const TLMessageChatInfoItem *alert = RowOf(frame, -1, shown.at(1));
        QCOMPARE(alert->NoticeInfo().notice_type, 15);
        QCOMPARE(int(alert->NoticeInfo().status_code), 3);
        QCOMPARE(alert->Side(), 1);
        QCOMPARE(int(RowOf(frame, -1, shown.at(3))->NoticeInfo().status_code), 1);
    }

    // The user's own alert, its release and panic are kept as the group's
    // history too: when a member's event makes the conversation ask for its
    // newest page again, the user's rows stay.
    void ownRowsStayWhenTheNewestPageComesAgain()
    {
        constexpr qint64 kSafetyTeam = 810002;
        std::unique_ptr<TLMessageInfoFrame> demo = session_.ShownWorkspace(session_.DemoState(kSafetyTeam));
        QVERIFY(demo);
        TLMessageNoticeInfoFrame *frame = demo->NoticeFrame();
        // The store outlives single tests, so the number of notices already there marks where this
        // test's own begin; the loop below starts from it.
        const int stored = session_.StoredNotices(kSafetyTeam).size();
        QSignalSpy listed(frame, &TLMessageNoticeInfoFrame::SigAlertSendRes);
        BllV50AlertSendStruct alert;
        alert.alert_type = QStringLiteral("Medical");
        alert.alert_information = QStringLiteral("Nurse to room 12");
        frame->onSendAlert(alert);
        session_.stand_in.drain();
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, kSlowWaitMs);
        ResendReleaseAlertStruct release;
        // The release needs the id the service gave the alert, so the result signal is awaited
        // before this is filled in.
        release.alert_id = listed.first().first().value<AlertSendResStruct>().notice_id;
        release.alert_type = QStringLiteral("Medical");
        release.alert_msg = QStringLiteral("Nurse arrived");
        frame->onSendReleaseAlert(release);
        session_.stand_in.drain();
        frame->onPanicStart(QStringLiteral("Panic"));
        QVERIFY(session_.AreaSettled(frame));

        const QJsonArray all = session_.StoredNotices(kSafetyTeam);
        QStringList kinds;
        QList<qint64> rows;
        for (int n = stored; n < all.size(); ++n) {
            const QJsonObject notice = all.at(n).toObject();
            QCOMPARE(notice.value(QLatin1String("sender_id")).toVariant().toLongLong(), kMe);
            kinds << QStringLiteral("%1/%2")
                         .arg(notice.value(QLatin1String("notice_type")).toInt())
                         .arg(notice.value(QLatin1String("status_code")).toInt());
            rows << notice.value(QLatin1String("sql_id")).toVariant().toLongLong();
            QVERIFY(RowOf(frame, -1, rows.last()));
        }
        // Type and status in the order sent: alert 15/3, its release 15/4, panic 17/1. A missing,
        // extra or reordered notice changes the list.
        QCOMPARE(kinds, (QStringList{"15/3", "15/4", "17/1"}));

        // Another member's alert is used to trigger the reload. The higher request count shows the
        // page was asked for again, and the settled area that it was applied, before the user's
        // rows are looked up.
        const int pages = session_.CountOf(QStringLiteral("GetHistoryNotice"));
        const QJsonObject reply = session_.stand_in.control(QJsonObject{
            {"op", "peer"}, {"action", "alert"}, {"group_id", double(kSafetyTeam)}, {"account", "jamie.chen"}});
        QVERIFY(reply.value(QLatin1String("ok")).toBool());
        session_.stand_in.drain();
        QTRY_VERIFY_WITH_TIMEOUT(session_.CountOf(QStringLiteral("GetHistoryNotice")) > pages, kSlowWaitMs);
        QVERIFY(session_.AreaSettled(frame));
        for (qint64 sql : rows) {
            const TLMessageChatInfoItem *row = RowOf(frame, -1, sql);
            QVERIFY2(row, qPrintable(QString::number(sql)));
            QCOMPARE(row->Side(), 2);
        }
        QCOMPARE(RowOf(frame, -1, rows.at(0))->NoticeInfo().alert_type, QStringLiteral("Medical"));
        // The session goes on after this test, so the panic started above is quit before leaving.
        frame->onPanicQuit(QStringLiteral("Alex Moreno quit panic."));
        session_.stand_in.drain();
    }

    // A fast alert from the main window enters every chosen group as the
    // user's own alert: its row on the own side, kept through a reload, in
    // force in the group's alert list until it is released there.
    void aFastAlertEntersEachChosenGroupAsTheUsersOwn()
    {
        constexpr qint64 kFrontOffice = 810001;
        constexpr qint64 kGradeFour = 810006;
        std::unique_ptr<TLMessageInfoFrame> demo = session_.ShownWorkspace(session_.DemoState(kFrontOffice));
        QVERIFY(demo);
        TLMessageNoticeInfoFrame *frame = demo->NoticeFrame();
        const int stored = session_.StoredNotices(kFrontOffice).size();
        QSignalSpy answered(session_.controller, &BLLController::SigCallbackFastAlertSendRes);
        BllFastAlertSendStructIn send;
        send.alert_type = QStringLiteral("Fire");
        send.alert_information = QStringLiteral("Smoke in the east wing");
        send.location_name = QStringLiteral("Room 12");
        // Two groups are chosen, but a workspace is open for the second one alone; the other is
        // checked through the store and the alert list.
        for (qint64 group : {kGradeFour, kFrontOffice}) {
            FastAlertSendGroupInfo entry;
            entry.group_id = group;
            entry.alert_sender_id = kMe;
            entry.alert_sender_name = QStringLiteral("Alex Moreno");
            entry.alert_content = QStringLiteral("Alex Moreno send Fire alert.");
            send.alert_group_list << entry;
        }
        quint64 seq = 0;
        session_.controller->BllFastAlertSend(send, &seq);
        session_.stand_in.drain();
        // One send to two groups is answered by one signal, not by one for each group.
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, kSlowWaitMs);
        QCOMPARE(answered.first().first().value<BllCallbackFastAlertSendResStructOut>().result, 1);
        QVERIFY(session_.AreaSettled(frame));

        const QJsonArray all = session_.StoredNotices(kFrontOffice);
        QCOMPARE(all.size(), stored + 1);
        const QJsonObject kept = all.last().toObject();
        QCOMPARE(QStringLiteral("%1/%2").arg(kept.value(QLatin1String("notice_type")).toInt())
                     .arg(kept.value(QLatin1String("status_code")).toInt()),
                 QStringLiteral("15/3"));
        QCOMPARE(kept.value(QLatin1String("sender_id")).toVariant().toLongLong(), kMe);
        // Two ids are needed from here on: sql_id finds the row in the conversation, alert_id
        // names the alert in the group's list and in its release.
        const qint64 sql = kept.value(QLatin1String("sql_id")).toVariant().toLongLong();
        const qint64 alertId = kept.value(QLatin1String("alert_id")).toVariant().toLongLong();
        QVERIFY(sql > 0 && alertId > 0);
        QCOMPARE(session_.StoredNotices(kGradeFour).last().toObject().value(QLatin1String("alert_type")).toString(),
                 QStringLiteral("Fire"));
        // Returns the ids of the user's Fire alerts in force in a group. The sender filter matters
        // at the end: the other member's alert sent below goes to the same group, and without the
        // filter it could keep the list from becoming empty.
        const auto ongoingIds = [this](qint64 group) {
            BllGetNoticeGroupAlertInfoStructOut info;
            session_.controller->BllGetNoticeGroupAlertInfo(group, &info);
            QList<qint64> ids;
            for (const NoticeGroupAlertItemInfo &alert : info.alert_info)
                if (alert.send_id == kMe && alert.alert_type == QLatin1String("Fire"))
                    ids << alert.alert_id;
            return ids;
        };
        QCOMPARE(ongoingIds(kFrontOffice), QList<qint64>{alertId});
        QCOMPARE(ongoingIds(kGradeFour).size(), 1);
        QCOMPARE(RowsOf(frame, sql), QStringLiteral("-1:2"));
        QCOMPARE(RowOf(frame, -1, sql)->NoticeInfo().alert_information, QStringLiteral("Smoke in the east wing"));

        const int pages = session_.CountOf(QStringLiteral("GetHistoryNotice"));
        session_.stand_in.control(QJsonObject{
            {"op", "peer"}, {"action", "alert"}, {"group_id", double(kFrontOffice)}, {"account", "jamie.chen"}});
        session_.stand_in.drain();
        QTRY_VERIFY_WITH_TIMEOUT(session_.CountOf(QStringLiteral("GetHistoryNotice")) > pages, kSlowWaitMs);
        QVERIFY(session_.AreaSettled(frame));
        QVERIFY(RowOf(frame, -1, sql));
        QCOMPARE(RowOf(frame, -1, sql)->Side(), 2);

        ResendReleaseAlertStruct release;
        release.alert_id = alertId;
        release.alert_type = QStringLiteral("Fire");
        release.alert_msg = QStringLiteral("Alex Moreno released Fire alert.");
        frame->onSendReleaseAlert(release);
        session_.stand_in.drain();
        QTRY_VERIFY_WITH_TIMEOUT(ongoingIds(kFrontOffice).isEmpty(), kSlowWaitMs);
        // Releasing the alert in one group leaves the copy in the other in force, so that list
        // still has its single entry.
        QCOMPARE(ongoingIds(kGradeFour).size(), 1);
    }

private:
    static int PanicStatusInGroupSlotForTest() { return 49; }
    // The boxes shown over the area, "title: text".
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const UI_MessageBoxModal *box : workspace_->findChildren<UI_MessageBoxModal *>()) {
            const auto *view = box->findChild<TLTextHighlyAdaptive *>();
            texts << box->windowTitle() + QStringLiteral(": ") + (view ? view->toPlainText() : QString());
        }
        return texts;
    }
};

// The class is declared in a .cpp, so its moc output has to be included here, after the class
// definition.
QTEST_MAIN(TstNoticeAlerts)
#include "tst_notice_alerts.moc"
