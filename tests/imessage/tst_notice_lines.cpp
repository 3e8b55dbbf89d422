#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_frame.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_dpi_scale.h"
#include "tl_message_notice_info.h"
#include "tl_notice_sound.h"
#include "tl_queue_handled.h"
#include "tl_slow_wait.h"
#include "tl_tray_icon.h"
#include "tray_notify.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <limits>

namespace {

constexpr qint64 kAlex = 100001;
constexpr qint64 kJamie = 100002;
constexpr qint64 kFrontOffice = 810001;
constexpr qint64 kSafetyTeam = 810002;
constexpr qint64 kGrade4 = 810006; // muted by alex.moreno

enum Slot
{
    LocationSlot = 80,
    TextSlot = 84,
    AudioSlot = 87,
    CalendarSlot = 97,
    ExternalSlot = 108,
    JoinApplySlot = 117,
    CheckInReportSlot = 129,
    UnreadSlot = 147,
    MapShareSlot = 174,
    AssigneeEditSlot = 179,
    PreviousTaskSlot = 180,
    MembersSlot = 191,
    ReportSlot = 197,
};

QString Text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject From(qint64 sender, qint64 group = kFrontOffice)
{
    return {{"group_id", group}, {"sender_id", sender}, {"sender_name", "Jamie Chen"}, {"recver_list", QJsonArray()}};
}

QJsonObject With(QJsonObject base, const QJsonObject &more)
{
    for (auto value = more.begin(); value != more.end(); ++value)
        base.insert(value.key(), value.value());
    return base;
}

MessageGroupUnReadInfoStruct Unread(int msgType, int statusCode, const QString &info = QString())
{
    MessageGroupUnReadInfoStruct unread;
    unread.sender_name = QStringLiteral("Jamie Chen");
    unread.msg_type = quint8(msgType);
    unread.status_code = quint8(statusCode);
    unread.msg_info = info;
    return unread;
}

} // namespace

// The one-line notices against the real bridge: the lines, and whether the
// card shows, the window flashes or the message sound plays for what the
// messaging window shows.
class TstNoticeLines : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    QTemporaryDir m_data;
    TLMessageNoticeInfo *m_notices = nullptr;
    QPointer<QWidget> m_other;

    // Delivers the event; answers once what it set off has been handled.
    bool deliver(int slot, const QJsonObject &event)
    {
        m_standIn.inject(slot, {Text(event)});
        return SettleStandIn(m_standIn);
    }

    TrayNotify *card() const { return TLTrayIcon::GetInstance()->NoticeCard(); }

    QString cardLine() const { return card() ? card()->GetTrayNotifyInfoStruct().text : QString(); }

    // Forgets the card and the sound of the case before.
    void reset()
    {
        if (card())
            card()->onCloseWnd();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TLNoticeSound::GetInstance()->onMediaTimer();
    }

    void openGroups(bool active)
    {
        TLMessageFrame *frame = TLMessageFrame::getInstance();
        frame->onAddGroup(kFrontOffice, QStringLiteral("Front Office"), 1);
        frame->onAddGroup(kSafetyTeam, QStringLiteral("Safety Team"), 1);
        frame->show();
        if (active) {
            frame->activateWindow();
            QTRY_VERIFY_WITH_TIMEOUT(frame->isActiveWindow(), kSlowWaitMs);
        } else {
            // Kept in front until the case ends: closing it at once could
            // hand the activation back to the messaging window before the
            // notice arrives. Showing the messaging window activates it
            // later on its own, so the other window must be seen active.
            m_other = new QWidget();
            m_other->setAttribute(Qt::WA_DeleteOnClose);
            m_other->show();
            m_other->activateWindow();
            QTRY_VERIFY_WITH_TIMEOUT(m_other->isActiveWindow(), kSlowWaitMs);
            QVERIFY(!frame->isActiveWindow());
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        m_standIn.reset();
        BllTLLogicInitStructIn init;
        init.file_path = m_data.path();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        m_notices = TLMessageNoticeInfo::GetInstance(new QObject(this));
        m_notices->UpdateGroupFlag(kGrade4, true);
        TLTrayIcon::GetInstance()->SetLoginSuccess(true);
        // The message sound ends itself after 2 s, sooner than a loaded
        // machine may look: it is held until each case's reset instead.
        const QList<QTimer *> soundStop =
            TLNoticeSound::GetInstance()->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(soundStop.size(), 1);
        soundStop.first()->setInterval(std::numeric_limits<int>::max());
        QVERIFY(SettleStandIn(m_standIn));
    }

    void init() { reset(); }

    void cleanup()
    {
        if (m_other)
            m_other->close();
        if (TLMessageFrame::HasInstance())
            TLMessageFrame::getInstance()->onCloseUI();
        TLMessageNoticeInfo::ClearCurrentGroupId();
        QVERIFY(PostedEventsHandled());
    }

    // The notifier lives on when the tab that made it goes.
    void theNotifierOutlivesItsTab() { QVERIFY(!m_notices->parent()); }

    void whatTheMessagingWindowShowsDecides_data()
    {
        QTest::addColumn<QString>("window"); // none, active, inactive
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<bool>("carded");
        QTest::addColumn<bool>("sounded");

        QTest::newRow("no messaging window") << "none" << qint64(0) << kFrontOffice << kJamie << true << true;
        QTest::newRow("own notice") << "none" << qint64(0) << kFrontOffice << kAlex << false << false;
        QTest::newRow("muted group") << "none" << qint64(0) << kGrade4 << kJamie << true << false;
        QTest::newRow("conversation in front") << "active" << kFrontOffice << kFrontOffice << kJamie << false << false;
        QTest::newRow("another open group") << "active" << kSafetyTeam << kFrontOffice << kJamie << false << true;
        QTest::newRow("window in the background") << "inactive" << kFrontOffice << kFrontOffice << kJamie << false << true;
        QTest::newRow("group not open") << "active" << kFrontOffice << kGrade4 << kJamie << true << false;
    }

    void whatTheMessagingWindowShowsDecides()
    {
        QFETCH(QString, window);
        QFETCH(qint64, current);
        QFETCH(qint64, group);
        QFETCH(qint64, sender);
        QFETCH(bool, carded);
        QFETCH(bool, sounded);
        if (window != QLatin1String("none"))
            openGroups(window == QLatin1String("active"));
        TLMessageNoticeInfo::SetCurrentGroupId(quint64(current));
        QVERIFY(deliver(TextSlot, With(From(sender, group), {{"msg", "Lunch is ready"}})));
        // On a loaded machine the notice may take longer than the delivery's wait.
        if (carded)
            QTRY_VERIFY_WITH_TIMEOUT(card() != nullptr, kSlowWaitMs);
        if (sounded)
            QTRY_VERIFY_WITH_TIMEOUT(TLNoticeSound::GetInstance()->IsPlaying(), kSlowWaitMs);
        QCOMPARE(card() != nullptr, carded);
        if (carded) {
            QCOMPARE(card()->GetTrayNotifyInfoStruct().kind, 2);
            QCOMPARE(card()->GetTrayNotifyInfoStruct().id, group);
            QCOMPARE(cardLine(), QStringLiteral("Jamie Chen: Lunch is ready"));
            QVERIFY(card()->isVisible());
        }
        QCOMPARE(TLNoticeSound::GetInstance()->IsPlaying(), sounded);
    }

    void eachNoticeHasItsLine_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QJsonObject>("event");
        QTest::addColumn<bool>("carded");
        QTest::addColumn<QString>("line");

        QTest::newRow("audio") << int(AudioSlot) << From(kJamie) << true << "Jamie Chen: [Audio]";
        QTest::newRow("location") << int(LocationSlot) << From(kJamie) << true << "Jamie Chen: [Location]";
        QTest::newRow("own calendar post")
            << int(CalendarSlot) << With(From(kAlex), {{"subject", "Open day"}}) << true
            << "Jamie Chen: Open day";
        QTest::newRow("tip report")
            << int(ReportSlot)
            << QJsonObject{{"group_id", kFrontOffice}, {"report_new", QJsonObject{{"report_id", 1}, {"handle_user_id", kJamie}, {"report_type", "0"}}}}
            << true << "You have a tip report message.";
        QTest::newRow("bully report")
            << int(ReportSlot)
            << QJsonObject{{"group_id", kFrontOffice}, {"report_close", QJsonObject{{"report_id", 1}, {"handle_user_id", kJamie}, {"report_type", "1"}}}}
            << true << "You have a bully report message.";
        QTest::newRow("report of another type")
            << int(ReportSlot)
            << QJsonObject{{"group_id", kFrontOffice}, {"report_new", QJsonObject{{"report_id", 1}, {"handle_user_id", kJamie}, {"report_type", "7"}}}}
            << true << QString();
        QTest::newRow("check-in report")
            << int(CheckInReportSlot)
            << QJsonObject{{"sql_id", 5}, {"group_id", kFrontOffice}, {"check_in_subject", "Are you safe?"},
                           {"report", QJsonObject()}, {"check_in_options", QJsonArray()},
                           {"member", QJsonObject{{"member_id", kJamie}, {"member_name", "Jamie Chen"}}}}
            << true << "Jamie Chen: Reported Check In (Are you safe?)";
        QTest::newRow("check-in report not stored")
            << int(CheckInReportSlot)
            << QJsonObject{{"sql_id", 0}, {"group_id", kFrontOffice}, {"member", QJsonObject{{"member_id", kJamie}}}}
            << false << QString();
        QTest::newRow("map shared") << int(MapShareSlot) << With(From(kJamie), {{"map_name", "Campus"}}) << true
                                    << "Jamie Chen: [Map Shared: Campus]";
        QTest::newRow("sub-task assigned")
            << int(AssigneeEditSlot)
            << QJsonObject{{"group_id", kFrontOffice}, {"taskm_name", "Sweep"}, {"task_name", "North"},
                           {"edit_user_id", kJamie}, {"sender_name", "Jamie Chen"},
                           {"edit_info", QJsonArray{QJsonObject{{"assignee_user_id", kAlex}, {"edit_type", 1}}}}}
            << true << "Jamie Chen: Sub-task Assigned (Sweep: North)";
        QTest::newRow("sub-task taken away")
            << int(AssigneeEditSlot)
            << QJsonObject{{"group_id", kFrontOffice}, {"taskm_name", "Sweep"}, {"task_name", "North"},
                           {"edit_user_id", kJamie}, {"sender_name", "Jamie Chen"}, {"edit_info", QJsonArray()}}
            << true << "Jamie Chen: Removed You from Sub-task (Sweep: North)";
        QTest::newRow("previous task done")
            << int(PreviousTaskSlot) << QJsonObject{{"group_id", kFrontOffice}, {"taskm_name", "Sweep"}, {"task_name", "South"}}
            << true << "Sub-task Ready to Start (Sweep: South)";
        QTest::newRow("members joined")
            << int(MembersSlot)
            << QJsonObject{{"group_id", kFrontOffice}, {"type", 1},
                           {"users", QJsonArray{QJsonObject{{"name", "Ana"}}, QJsonObject{{"name", "Bo"}}}}}
            << true << "Ana, Bo has joined this group.";
        QTest::newRow("external message")
            << int(ExternalSlot) << With(From(kJamie), {{"external_message", QJsonObject{{"subject", "Storm watch"}}}})
            << true << "Jamie Chen: Storm watch";
    }

    void eachNoticeHasItsLine()
    {
        QFETCH(int, slot);
        QFETCH(QJsonObject, event);
        QFETCH(bool, carded);
        QFETCH(QString, line);
        QVERIFY(deliver(slot, event));
        QCOMPARE(card() != nullptr, carded);
        if (carded)
            QCOMPARE(cardLine(), line);
    }

    void unreadSummariesHaveTheirLines_data()
    {
        QTest::addColumn<MessageGroupUnReadInfoStruct>("unread");
        QTest::addColumn<QString>("line");

        MessageGroupUnReadInfoStruct drill = Unread(15, 3);
        drill.drill = 1;
        drill.alert_info = QStringLiteral("Lockdown");
        MessageGroupUnReadInfoStruct alert = drill;
        alert.drill = 0;
        MessageGroupUnReadInfoStruct released = Unread(15, 4);
        released.alert_info = QStringLiteral("Lockdown");
        MessageGroupUnReadInfoStruct restarted = Unread(201, 0);
        restarted.check_in_restart = true;
        restarted.check_in_subject = QStringLiteral("Safe?");
        MessageGroupUnReadInfoStruct threat = Unread(209, 0);
        threat.assessment_type = 2;
        threat.assessment_name = QStringLiteral("Gate");
        MessageGroupUnReadInfoStruct site = threat;
        site.assessment_type = 1;
        MessageGroupUnReadInfoStruct bully = Unread(18, 0);
        bully.tip_type = 1;
        MessageGroupUnReadInfoStruct assigned = Unread(207, 0);
        assigned.taskm_assigned = true;
        assigned.taskm_name = QStringLiteral("Sweep");
        assigned.taskm_task_name = QStringLiteral("North");
        QTest::newRow("audio") << Unread(2, 0) << "Jamie Chen: [Audio]";
        QTest::newRow("news") << Unread(1, 19) << "Jamie Chen: [News]";
        QTest::newRow("roster event") << Unread(1, 20, "Roll call") << "Jamie Chen: [Roster Event: Roll call]";
        QTest::newRow("text") << Unread(1, 0, "Hi") << "Jamie Chen: Hi";
        QTest::newRow("drill") << drill << "Jamie Chen: [Drill Alert: Lockdown]";
        QTest::newRow("alert") << alert << "Jamie Chen: [Alert: Lockdown]";
        QTest::newRow("alert released") << released << "Jamie Chen: [Alert Released: Lockdown]";
        QTest::newRow("other alert state") << Unread(15, 9) << "Jamie Chen: ";
        QTest::newRow("panic") << Unread(17, 1) << "Jamie Chen: [Panic]";
        QTest::newRow("panic quit") << Unread(17, 2) << "Jamie Chen: [Panic Quit]";
        QTest::newRow("bully report") << bully << "You have a bully report message.";
        QTest::newRow("sms") << Unread(19, 0, "On my way") << "[SMS] On my way";
        QTest::newRow("check-in restarted") << restarted << "Jamie Chen: [Check In Restarted: Safe?]";
        QTest::newRow("threat assessment") << threat << "Jamie Chen: [Threat Assessment Started: Gate]";
        QTest::newRow("site assessment") << site << "Jamie Chen: [Site Assessment Started: Gate]";
        QTest::newRow("sub-task assigned") << assigned << "Jamie Chen: Assigned Sub-task (Sweep: North)";
        QTest::newRow("unknown kind") << Unread(99, 0, "raw") << "raw";
    }

    void unreadSummariesHaveTheirLines()
    {
        QFETCH(MessageGroupUnReadInfoStruct, unread);
        QFETCH(QString, line);
        QCOMPARE(TLMessageNoticeInfo::UnreadStatusLine(unread), line);
    }

    // A summary is read afresh from the library: the peer's last notice.
    void unreadSummariesAskTheLibrary()
    {
        QVERIFY(m_standIn.control({{"op", "peer"}, {"account", "jamie.chen"}, {"action", "text"},
                                   {"group_id", kFrontOffice}, {"text", "Buses are late"}})
                    .value(QLatin1String("ok"))
                    .toBool());
        m_standIn.drain();
        QTRY_COMPARE_WITH_TIMEOUT(cardLine(), QStringLiteral("Jamie Chen: Buses are late"), kSlowWaitMs);
        reset();
        QVERIFY(deliver(UnreadSlot, {{"group_id", kFrontOffice}, {"new_notice_count", 0}}));
        QVERIFY(!card());
        QVERIFY(deliver(UnreadSlot, {{"group_id", kFrontOffice}, {"new_notice_count", 1}}));
        QCOMPARE(cardLine(), QStringLiteral("Jamie Chen: Buses are late"));
    }

    // Texts that come faster than the window takes them: the card ends on
    // the newest that is not the user's own, and the library is asked once
    // a group, not once a text.
    void aBurstAsksTheLibraryOnceAGroup()
    {
        QStringList texts;
        for (int n = 1; n <= 150; ++n)
            texts << Text(With(From(kJamie), {{"msg", QStringLiteral("Update %1").arg(n)}}));
        texts << Text(With(From(kJamie, kSafetyTeam), {{"msg", "Drill at noon"}}));
        texts << Text(With(From(kAlex), {{"msg", "My own"}}));
        const int asked = requestTextsOf(m_standIn, QStringLiteral("GetNoticeGroupStateInfo")).size();
        // All of them are in hand before the window gets to the first.
        m_standIn.inject(TextSlot, texts);
        m_standIn.drain();
        QTRY_COMPARE_WITH_TIMEOUT(cardLine(), QStringLiteral("Jamie Chen: Drill at noon"), kSlowWaitMs);
        QVERIFY(SettleStandIn(m_standIn));
        QCOMPARE(card()->GetTrayNotifyInfoStruct().id, kSafetyTeam);
        QCOMPARE(cardLine(), QStringLiteral("Jamie Chen: Drill at noon"));
        // Once a group for the card; the group list of a window opened in an
        // earlier case asks once a group of its own.
        const int groupStates = requestTextsOf(m_standIn, QStringLiteral("GetNoticeGroupStateInfo")).size() - asked;
        QVERIFY2(groupStates <= 4, qPrintable(QString::number(groupStates)));
        QVERIFY(TLNoticeSound::GetInstance()->IsPlaying());
    }

    void aJoinRequestShowsTheSafetyNetworksCard()
    {
        QVERIFY(deliver(JoinApplySlot, {{"group_id", 9999999999LL}, {"user_name", "Sam"}, {"status", 1}}));
        QVERIFY(!card());
        QVERIFY(deliver(JoinApplySlot, {{"group_id", 9999999999LL}, {"user_name", "Sam"}, {"status", 0}}));
        QVERIFY(card());
        const TrayNotifyInfoStruct shown = card()->GetTrayNotifyInfoStruct();
        QCOMPARE(shown.kind, 3);
        QCOMPARE(shown.id, 9999999999LL);
        QCOMPARE(shown.title, QStringLiteral("Za Vuravu Roziviz"));
        QCOMPARE(shown.text, QStringLiteral("Subscription Request: Sam"));
    }

    // A card of another kind that comes after texts in the same burst is
    // the one left showing, as it was when each text had its card at once.
    void aJoinRequestAfterTextsKeepsTheCard()
    {
        m_standIn.inject(TextSlot, {Text(With(From(kJamie), {{"msg", "Buses are late"}}))});
        m_standIn.inject(JoinApplySlot,
                         {Text(QJsonObject{{"group_id", 9999999999LL}, {"user_name", "Sam"}, {"status", 0}})});
        QVERIFY(SettleStandIn(m_standIn));
        QVERIFY(card());
        QCOMPARE(cardLine(), QStringLiteral("Subscription Request: Sam"));
    }

    void aGroupMutedTwiceIsUnmutedOnce()
    {
        m_notices->UpdateGroupFlag(kFrontOffice, true);
        m_notices->UpdateGroupFlag(kFrontOffice, true);
        QVERIFY(m_notices->IsGroupMuted(kFrontOffice));
        m_notices->UpdateGroupFlag(kFrontOffice, false);
        QVERIFY(!m_notices->IsGroupMuted(kFrontOffice));
    }

    // The card: elided lines with their full texts as tool tips, a close
    // button while hovered, the left button alone reporting a click.
    void theCard()
    {
        TrayNotify notify;
        TrayNotifyInfoStruct info;
        info.kind = 2;
        info.id = kFrontOffice;
        info.title = QStringLiteral("Front Office");
        info.text = QStringLiteral("Jamie Chen: the buses for the afternoon routes are running twenty minutes late");
        notify.SetTrayNotifyInfoStruct(info);
        QVERIFY(notify.TextLabel()->text().endsWith(QChar(0x2026)));
        QVERIFY(notify.TextLabel()->toolTip().endsWith(QStringLiteral("late")));
        QCOMPARE(notify.TitleLabel()->text(), info.title);
        info.text.clear();
        notify.SetTrayNotifyInfoStruct(info);
        QVERIFY(notify.TextLabel()->toolTip().isEmpty());

        notify.show();
        QVERIFY(notify.CloseButton()->isHidden());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&notify, &enter);
        QVERIFY(!notify.CloseButton()->isHidden());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&notify, &leave);
        QVERIFY(notify.CloseButton()->isHidden());

        QSignalSpy clicks(&notify, &TrayNotify::clicked);
        QTest::mouseClick(&notify, Qt::RightButton);
        QTest::mouseClick(&notify, Qt::MiddleButton);
        QCOMPARE(clicks.size(), 0);
        QTest::mouseClick(&notify, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first().first().value<TrayNotifyInfoStruct>().id, kFrontOffice);
    }

    void theCardScalesWithTheScreen()
    {
        SetLogicalDpiSource([] { return qreal(144); });
        TrayNotify notify;
        SetLogicalDpiSource({});
        QCOMPARE(notify.size(), QSize(360, 90));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(notify.pos(), QPoint(available.width() - 360 - 10, available.height() - 90 - 10));
    }

    // A click hands the notice on and the card goes; opening its group closes it.
    void theTrayIconHandlesItsCard()
    {
        QVERIFY(deliver(TextSlot, With(From(kJamie), {{"msg", "Hi"}})));
        QVERIFY(card());
        QSignalSpy clicked(TLTrayIcon::GetInstance(), &TLTrayIcon::SigTrayNotifyClicked);
        QTest::mouseClick(card(), Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QVERIFY(!card());
        reset();
        QVERIFY(deliver(TextSlot, With(From(kJamie), {{"msg", "Hi"}})));
        TrayNotifyInfoStruct other;
        other.kind = 3;
        other.id = kFrontOffice;
        TLTrayIcon::GetInstance()->IsCloseTrayNotify(other);
        QVERIFY(card());
        other.kind = 2;
        TLTrayIcon::GetInstance()->IsCloseTrayNotify(other);
        QVERIFY(!card());
    }
};

QTEST_MAIN(TstNoticeLines)
#include "tst_notice_lines.moc"
