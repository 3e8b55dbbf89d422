// Notices of other members arriving through the real bridge from the
// stand-in's demo peers: which conversations show them, on which side, under
// which addressee, and how the tabs and the workspace count them unread.
#include "message/tl_message_group_name_item.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"

#include <QProcess>
#include <QSignalSpy>

namespace {

constexpr qint64 kGroup = 819301;
constexpr qint64 kOtherGroup = 819302;
constexpr qint64 kMe = 100001;
constexpr qint64 kJamie = 100002;
constexpr qint64 kPriya = 100003; // a manager of the group
constexpr qint64 kSam = 100004;

// Ids go into the JSON as doubles, which hold whole numbers exactly up to 2^53, far above the ids
// used here.
QJsonArray JsonIds(const QList<qint64> &ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list << double(id);
    return list;
}

} // namespace

// Members are destroyed in reverse order, so the workspace goes before the session that feeds it,
// and the session before the folder that holds its socket.
class TstNoticeReceive : public QObject
{
    Q_OBJECT

    QTemporaryDir runtime_; // this program's own runtime folder, for the peer socket
    NoticeAreaSession session_;
    std::unique_ptr<TLMessageInfoFrame> workspace_;
    // Belongs to workspace_; valid between init() and cleanup() only.
    TLMessageNoticeInfoFrame *frame_ = nullptr;

    // Tab badges that are not zero, "key:n" in key order.
    QString Badges()
    {
        // Sorted as numbers, so the managers' chat (-2) comes before the whole group (-1) and
        // members follow: "-2:1 -1:1" or "-1:1 100002:1".
        QList<qint64> keys = frame_->ChatKeys();
        std::sort(keys.begin(), keys.end());
        QStringList badges;
        for (qint64 key : keys)
            if (const int n = frame_->ChatItem(key)->GetUnreadNumber())
                badges << QStringLiteral("%1:%2").arg(key).arg(n);
        return badges.join(QLatin1Char(' '));
    }

    // A demo peer acts; answers the notice's store id once the frame had its turn.
    qint64 Peer(const QString &action, QJsonObject keys)
    {
        // op and action are overwritten in this function's own copy of the keys, while a group_id
        // given by the caller is kept; without one the notice goes to kGroup.
        keys.insert(QStringLiteral("op"), QStringLiteral("peer"));
        keys.insert(QStringLiteral("action"), action);
        if (!keys.contains(QLatin1String("group_id")))
            keys.insert(QStringLiteral("group_id"), double(kGroup));
        const QJsonObject reply = session_.stand_in.control(keys);
        // QVERIFY returns from the function it is in without a value, which Peer() cannot do,
        // hence the lambda. If the frame does not settle, the case is marked as failed but Peer()
        // still runs on and returns the id.
        [&] { QVERIFY(session_.AreaSettled(frame_)); }();
        return reply.value(QLatin1String("sql_id")).toVariant().toLongLong();
    }

    static QJsonObject From(qint64 id, const QString &name)
    {
        return QJsonObject{{"sender_id", double(id)}, {"sender_name", name}};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(runtime_.isValid());
        // Has to be set before Start(), so that the peer socket is made in this folder; the
        // command-line case looks for it there, and the child process inherits the variable.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        QVERIFY(session_.Start());
        QJsonArray members;
        members << QJsonObject{{"id", double(kMe)}, {"name", "Alex Moreno"}, {"type", 1}}
                << QJsonObject{{"id", double(kJamie)}, {"name", "Jamie Chen"}, {"type", 0}}
                << QJsonObject{{"id", double(kPriya)}, {"name", "Priya Nair"}, {"type", 1}}
                << QJsonObject{{"id", double(kSam)}, {"name", "Sam Ortiz"}, {"type", 0}};
        // The members are stored before any workspace opens. init() waits for them, and the cases
        // take their names from the frame's copy.
        session_.stand_in.control(QJsonObject{{"op", "group_members.set"},
                                              {"group_id", double(kGroup)},
                                              {"member_file", QJsonObject{{"mode", "ready"}, {"members", members}}}});
    }

    void init()
    {
        // The first history page (which holds what earlier cases delivered) comes first.
        workspace_ = session_.ShownWorkspace(NoticeAreaSession::State(kGroup, 1));
        QVERIFY(workspace_);
        frame_ = workspace_->NoticeFrame();
        // Names come from GroupMembers().value(id), which gives an empty default for an unknown
        // id. Without this wait a case could send a notice with no sender name.
        QTRY_VERIFY_WITH_TIMEOUT(frame_->GroupMembers().contains(kSam), kSlowWaitMs);
    }

    void cleanup()
    {
        workspace_.reset();
        frame_ = nullptr;
    }

    // In rows and badges the key is the chat: -1 the whole group, -2 the managers, otherwise a
    // member's id. After the colon rows carry 1 for another member's notice and 2 for the user's
    // own, badges the unread number. In these rows a notice badges the chats it lands in only if
    // the chat on view is not one of them, and workspaceCount rises only for others' notices while
    // chatActive is false.
    void routesAddressedNotices_data()
    {
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<int>("senderType");
        QTest::addColumn<int>("receverType");
        QTest::addColumn<QList<qint64>>("addressees");
        QTest::addColumn<QList<qint64>>("openChats");
        QTest::addColumn<qint64>("shown");
        QTest::addColumn<bool>("chatActive");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("addresseeName");
        QTest::addColumn<QString>("badges");
        QTest::addColumn<int>("workspaceCount");

        const QList<qint64> none;
        const qint64 all = -1;
        const qint64 managers = -2;
        QTest::newRow("whole group, looked at") << kJamie << 0 << 0 << none << none << all << true << "-1:1" << "" << ""
                                                << 0;
        QTest::newRow("whole group, chat not shown")
            << kJamie << 0 << 0 << none << none << all << false << "-1:1" << "" << "" << 1;
        // Jamie's private chat gets the notice too, but stays without a badge because "All", on
        // view, has already shown it.
        QTest::newRow("whole group, sender's chat behind \"All\"")
            << kJamie << 0 << 0 << none << QList<qint64>{kJamie} << all << true << "-1:1 100002:1" << "" << "" << 0;
        QTest::newRow("whole group, sender's chat shown")
            << kJamie << 0 << 0 << none << QList<qint64>{kJamie} << kJamie << false << "-1:1 100002:1" << "" << ""
            << 1;
        // Sam's chat, on view, does not get the notice, so "All" is badged. Jamie has no open chat
        // here, and the notice does not open one.
        QTest::newRow("whole group, another private chat shown")
            << kJamie << 0 << 0 << none << QList<qint64>{kSam} << kSam << false << "-1:1" << "" << "-1:1" << 1;
        QTest::newRow("to the user, behind another chat")
            << kJamie << 0 << 1 << QList<qint64>{kMe} << QList<qint64>{kJamie, kSam} << kSam << true
            << "-1:1 100002:1" << "Alex Moreno" << "-1:1 100002:1" << 0;
        // Between two others the addressee's chat takes it, 100004, though the sender's is open
        // and on view; both places it did reach are badged.
        QTest::newRow("between two others")
            << kJamie << 0 << 1 << QList<qint64>{kSam} << QList<qint64>{kJamie, kSam} << kJamie << true
            << "-1:1 100004:1" << "Sam Ortiz" << "-1:1 100004:1" << 0;
        // Sam is the first of three addressees, and his name and his chat alone stand for the
        // notice. His chat is on view, so there is no badge.
        QTest::newRow("three addressees: the first decides")
            << kJamie << 0 << 1 << QList<qint64>{kSam, kPriya, kMe} << QList<qint64>{kSam} << kSam << true
            << "-1:1 100004:1" << "Sam Ortiz" << "" << 0;
        // receverType 1 with no addressees means the managers, provided senderType is 1 as well;
        // the member row further down has senderType 0 and reaches only the whole group, with no
        // addressee name.
        QTest::newRow("manager to managers")
            << kPriya << 1 << 1 << none << QList<qint64>{kSam} << kSam << false << "-2:1 -1:1" << "All Managers"
            << "-2:1 -1:1" << 1;
        QTest::newRow("manager to managers, managers' chat shown")
            << kPriya << 1 << 1 << none << none << managers << true << "-2:1 -1:1" << "All Managers" << "" << 0;
        QTest::newRow("member to managers")
            << kJamie << 0 << 1 << none << none << all << false << "-1:1" << "" << "" << 1;
        QTest::newRow("own, from another device")
            << kMe << 0 << 0 << none << none << all << false << "-1:2" << "" << "" << 0;
        // Own notices are filed under the addressee, with 2 in both rows, and raise neither badge
        // nor count, even with the chat inactive and Sam's tab behind.
        QTest::newRow("own private, from another device")
            << kMe << 0 << 1 << QList<qint64>{kSam} << QList<qint64>{kSam} << all << false << "-1:2 100004:2"
            << "Sam Ortiz" << "" << 0;
    }

    void routesAddressedNotices()
    {
        QFETCH(qint64, sender);
        QFETCH(int, senderType);
        QFETCH(int, receverType);
        QFETCH(QList<qint64>, addressees);
        QFETCH(QList<qint64>, openChats);
        QFETCH(qint64, shown);
        QFETCH(bool, chatActive);

        // onAddChatMemberItem() also brings the chat to the front, so the extra chats are opened
        // first and the one to be on view comes last. The negative keys are fixed chats, reached
        // by their tab.
        for (qint64 id : openChats)
            frame_->onAddChatMemberItem(id, frame_->GroupMembers().value(id).name);
        if (shown < 0)
            emit frame_->ChatItem(shown)->SigShowMemberItem(); // a click on "All" or "All Managers"
        else
            frame_->onAddChatMemberItem(shown, frame_->GroupMembers().value(shown).name);
        frame_->onSetIsChatActivation(chatActive);
        QSignalSpy workspaceCounts(frame_, &TLMessageNoticeInfoFrame::SigChatUnread);

        QJsonObject keys = From(sender, frame_->GroupMembers().value(sender).name);
        keys.insert(QStringLiteral("msg"), QStringLiteral("Buses leave at <b>3</b>"));
        keys.insert(QStringLiteral("sender_type"), senderType);
        keys.insert(QStringLiteral("recever_type"), receverType);
        keys.insert(QStringLiteral("recver_number"), addressees.size());
        keys.insert(QStringLiteral("recver_list"), JsonIds(addressees));
        const qint64 sql = Peer(QStringLiteral("text"), keys);

        QTRY_VERIFY_WITH_TIMEOUT(RowOf(frame_, -1, sql), kSlowWaitMs);
        QTEST(RowsOf(frame_, sql), "rows");
        const TLMessageChatInfoItem *whole = RowOf(frame_, -1, sql);
        QVERIFY(whole);
        QCOMPARE(whole->NoticeInfo().msg, QStringLiteral("Buses leave at <b>3</b>"));
        QTEST(whole->NoticeInfo().receiver_name, "addresseeName");
        for (qint64 key : frame_->ChatKeys())
            if (key != -1 && RowOf(frame_, key, sql))
                QVERIFY2(RowOf(frame_, key, sql)->NoticeInfo().receiver_name.isEmpty(), "only the whole group names the addressee");
        QTEST(Badges(), "badges");
        QTEST(frame_->UnreadCount(), "workspaceCount");
        QFETCH(int, workspaceCount);
        // The expected count also serves as the expected number of signals: one notice gives 0
        // with no signal, or 1 with a single signal.
        QCOMPARE(workspaceCounts.size(), workspaceCount);
        if (workspaceCount)
            QCOMPARE(workspaceCounts.last().at(0).toInt(), workspaceCount);
    }

    // A text the user sends while a burst of received notices is still being
    // taken in shows after all of them.
    void anOwnTextComesAfterTheNoticesStillWaiting()
    {
        TLMessageChatInfo *list = frame_->ChatFrame(-1)->ChatInfo();
        const int shown = list->NoticeCount();
        QJsonObject keys = From(kJamie, QStringLiteral("Jamie Chen"));
        keys.insert(QStringLiteral("op"), QStringLiteral("peer"));
        keys.insert(QStringLiteral("action"), QStringLiteral("text"));
        keys.insert(QStringLiteral("group_id"), double(kGroup));
        constexpr int kBurst = 400;
        // control() is called directly, because Peer() would let the frame settle after each
        // notice and no backlog could build up.
        for (int n = 0; n < kBurst; ++n) {
            keys.insert(QStringLiteral("msg"), QStringLiteral("burst %1").arg(n));
            session_.stand_in.control(keys);
        }
        session_.stand_in.drain();
        QCoreApplication::processEvents();
        // A guard for the case itself: if the frame had already caught up, the own text would come
        // last anyway and the order would show nothing.
        QVERIFY(frame_->IsTakingIn());
        emit frame_->ChatFrame(-1)->SigSendMsgInfo(QStringLiteral("Mine"));
        QTRY_VERIFY_WITH_TIMEOUT(!frame_->IsTakingIn(), kSlowWaitMs);
        const QList<NoticeInfoStruct> notices = list->Notices();
        // The count must be exact as well: with 3 notices at the start it is 3 + 400 + 1 = 404, so
        // nothing in the burst is lost or doubled.
        QCOMPARE(notices.size(), shown + kBurst + 1);
        QCOMPARE(notices.last().msg, QStringLiteral("Mine"));
    }

    void theSameEventTwiceCountsOnce()
    {
        frame_->onAddChatMemberItem(kJamie, QStringLiteral("Jamie Chen"));
        emit frame_->ChatItem(-1)->SigShowMemberItem();
        frame_->onAddChatMemberItem(kSam, QStringLiteral("Sam Ortiz")); // the whole group behind
        frame_->onSetIsChatActivation(false);
        QSignalSpy workspaceCounts(frame_, &TLMessageNoticeInfoFrame::SigChatUnread);
        const int shown = frame_->ChatFrame(-1)->ChatInfo()->NoticeCount();
        QJsonObject keys = From(kJamie, QStringLiteral("Jamie Chen"));
        keys.insert(QStringLiteral("msg"), QStringLiteral("once"));
        const qint64 sql = Peer(QStringLiteral("text"), keys);
        // Sending the first notice's store id again makes the second call the same event, though
        // the message is delivered twice.
        keys.insert(QStringLiteral("sql_id"), double(sql));
        Peer(QStringLiteral("text"), keys);

        // This and the badge string look alike but differ in meaning: here the 1 marks another
        // member's notice, below it is one unread, which would be 2 had the repeat counted.
        QCOMPARE(RowsOf(frame_, sql), QStringLiteral("-1:1 100002:1"));
        QCOMPARE(frame_->ChatFrame(-1)->ChatInfo()->NoticeCount(), shown + 1);
        QCOMPARE(Badges(), QStringLiteral("-1:1 100002:1"));
        QCOMPARE(frame_->UnreadCount(), 1);
        QCOMPARE(workspaceCounts.size(), 1);
    }

    void theWorkspaceCountRestartsWhenTheChatIsShownOrLeft()
    {
        frame_->onSetIsChatActivation(false);
        QSignalSpy workspaceCounts(frame_, &TLMessageNoticeInfoFrame::SigChatUnread);
        Peer(QStringLiteral("text"), From(kJamie, QStringLiteral("Jamie Chen")));
        Peer(QStringLiteral("text"), From(kJamie, QStringLiteral("Jamie Chen")));
        QCOMPARE(frame_->UnreadCount(), 2);
        QCOMPARE(workspaceCounts.last().at(0).toInt(), 2);
        // Showing the chat clears the count silently, and notices taken while it is shown are not
        // counted. That is why the spy still holds just the two signals of the first notices at
        // the end.
        frame_->onSetIsChatActivation(true);
        QCOMPARE(frame_->UnreadCount(), 0);
        frame_->onSetIsChatActivation(true);
        Peer(QStringLiteral("text"), From(kJamie, QStringLiteral("Jamie Chen")));
        QCOMPARE(frame_->UnreadCount(), 0);
        QCOMPARE(workspaceCounts.size(), 2);
    }

    void showsEveryKindOnTheOtherSide_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("noticeType");
        QTest::addColumn<QString>("fileName");
        // The test names no file, so chime.wav and the others are what the peer sends by itself
        // for each action.
        QTest::newRow("text") << "text" << 1 << "";
        QTest::newRow("audio") << "audio" << 2 << "chime.wav";
        QTest::newRow("picture") << "picture" << 4 << "harbour.png";
        QTest::newRow("file") << "file" << 5 << "evacuation_map.pdf";
        QTest::newRow("location") << "location" << 7 << "";
    }

    void showsEveryKindOnTheOtherSide()
    {
        QFETCH(QString, action);
        frame_->onAddChatMemberItem(kJamie, QStringLiteral("Jamie Chen"));
        emit frame_->ChatItem(-1)->SigShowMemberItem();
        QJsonObject keys = From(kJamie, QStringLiteral("Jamie Chen"));
        // The key is spelled "longtitude" in the event and arrives as notice.longitude, so the
        // spelling must stay. Only location needs values beyond the sender.
        if (action == QLatin1String("location")) {
            keys.insert(QStringLiteral("msg"), QStringLiteral("North field"));
            keys.insert(QStringLiteral("latitude"), 47.61);
            keys.insert(QStringLiteral("longtitude"), -122.33);
        }
        const qint64 sql = Peer(action, keys);
        QCOMPARE(RowsOf(frame_, sql), QStringLiteral("-1:1 100002:1"));
        const NoticeInfoStruct &notice = RowOf(frame_, -1, sql)->NoticeInfo();
        QTEST(notice.notice_type, "noticeType");
        QTEST(notice.file_name, "fileName");
        QCOMPARE(notice.sender_name, QStringLiteral("Jamie Chen"));
        if (action == QLatin1String("location")) {
            QCOMPARE(notice.location_msg, QStringLiteral("North field"));
            QCOMPARE(notice.longitude, -122.33);
        }
    }

    void aPersonMakesAMemberActFromTheCommandLine()
    {
        const QString socket = runtime_.path() + QStringLiteral("/corvane-peer.socket");
        QVERIFY(QFileInfo(socket).exists());
        // No read or write bits for group or others may be set: only the owner may talk to the
        // socket.
        QCOMPARE(QFileInfo(socket).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                                    QFile::WriteOther),
                 QFile::Permissions());
        QProcess peer;
        peer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-peer"),
                   {QStringLiteral("jamie.chen"), QStringLiteral("text"), QStringLiteral("group_id=%1").arg(kGroup),
                    QStringLiteral("text=Buses leave at 3"), QStringLiteral("recver_list=[]")});
        // waitForFinished() does not run this program's event loop, so the notice can only enter
        // the frame in the wait for its row below.
        QVERIFY(peer.waitForFinished(kSlowWaitMs));
        QCOMPARE(peer.exitCode(), 0);
        const QJsonObject reply = QJsonDocument::fromJson(peer.readAllStandardOutput()).object();
        const qint64 sql = reply.value(QLatin1String("sql_id")).toVariant().toLongLong();
        QTRY_VERIFY_WITH_TIMEOUT(RowOf(frame_, -1, sql), kSlowWaitMs);
        QCOMPARE(RowOf(frame_, -1, sql)->NoticeInfo().msg, QStringLiteral("Buses leave at 3"));
        QCOMPARE(RowOf(frame_, -1, sql)->NoticeInfo().sender_name, QStringLiteral("Jamie Chen"));
    }

    void showsExternalMessagesByTheirSenderRule_data()
    {
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<int>("showSender");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("workspaceCount");
        QTest::addColumn<bool>("ownChatOpen");
        // 3 marks an external message whose sender is hidden. It is kept out of Jamie's chat,
        // which is open in every row, and still counts as unread.
        QTest::newRow("sender shown") << kJamie << 1 << "-1:1 100002:1" << 1 << false;
        QTest::newRow("sender hidden") << kJamie << 0 << "-1:3" << 1 << false;
        QTest::newRow("sender hidden, a chat keyed by the user open") << kJamie << 0 << "-1:3" << 1 << true;
        QTest::newRow("own, sender shown") << kMe << 1 << "-1:2" << 0 << false;
        // An own message with its sender shown is filed by sender, under 100001, but only when
        // that chat is open; it is marked 2 and not counted.
        QTest::newRow("own, sender shown, a chat keyed by the user open") << kMe << 1 << "-1:2 100001:2" << 0 << true;
    }

    void showsExternalMessagesByTheirSenderRule()
    {
        QFETCH(qint64, sender);
        QFETCH(int, showSender);
        QFETCH(bool, ownChatOpen);
        frame_->onAddChatMemberItem(kJamie, QStringLiteral("Jamie Chen"));
        if (ownChatOpen)
            frame_->onAddChatMemberItem(kMe, QStringLiteral("Alex Moreno"));
        frame_->onSetIsChatActivation(false);
        QJsonObject keys = From(sender, frame_->GroupMembers().value(sender).name);
        keys.insert(QStringLiteral("external_message"),
                    QJsonObject{{"subject", "Early release at 1 pm"}, {"link_url", "https://demo.tolvaren.example/weather"},
                                {"show_sender", showSender}, {"share_enable", 1}});
        const qint64 sql = Peer(QStringLiteral("external"), keys);
        QTRY_VERIFY_WITH_TIMEOUT(RowOf(frame_, -1, sql), kSlowWaitMs);
        QTEST(RowsOf(frame_, sql), "rows");
        const NoticeInfoStruct &notice = RowOf(frame_, -1, sql)->NoticeInfo();
        QCOMPARE(notice.notice_type, 213);
        QCOMPARE(notice.external_message.subject, QStringLiteral("Early release at 1 pm"));
        QCOMPARE(notice.external_message.sql_id, sql);
        QTEST(frame_->UnreadCount(), "workspaceCount");
    }

    // Forwarded posts go by their sender: the sender's private chat when open,
    // the user's own forward (from another device) also to a chat keyed by the user.
    void routesForwardedPostsBySender_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<qint64>("sql");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("workspaceCount");
        const int news = 99;
        const int calendar = 98;
        // The ids are fixed by the test, since these events are injected and no peer assigns one;
        // each row has its own.
        QTest::newRow("news from a member") << news << kJamie << qint64(9401) << "-1:1 100002:1" << 1;
        QTest::newRow("own news, from another device") << news << kMe << qint64(9402) << "-1:2 100001:2" << 0;
        QTest::newRow("calendar item from a member") << calendar << kJamie << qint64(9403) << "-1:1 100002:1" << 1;
        QTest::newRow("own calendar item, from another device")
            << calendar << kMe << qint64(9404) << "-1:2 100001:2" << 0;
    }

    void routesForwardedPostsBySender()
    {
        QFETCH(int, slot);
        QFETCH(qint64, sender);
        QFETCH(qint64, sql);
        frame_->onAddChatMemberItem(kJamie, QStringLiteral("Jamie Chen"));
        frame_->onAddChatMemberItem(kMe, QStringLiteral("Alex Moreno"));
        frame_->onSetIsChatActivation(false);
        // sender_name is the same in all rows, also for the user's own posts, so the routing has
        // to follow sender_id.
        const QJsonObject event{{"group_id", double(kGroup)},      {"sql_id", double(sql)},
                                {"sender_id", double(sender)},     {"sender_name", "Jamie Chen"},
                                {"send_time", 1798000000000.0},    {"news_id", 77},
                                {"event_id", 78},                  {"subject", "Early release"},
                                {"forward_info", "Please read"},   {"sponsors", QJsonArray()}};
        session_.stand_in.inject(slot, {QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact))});
        session_.stand_in.drain();
        QTRY_VERIFY_WITH_TIMEOUT(RowOf(frame_, -1, sql), kSlowWaitMs);
        QTEST(RowsOf(frame_, sql), "rows");
        QTEST(frame_->UnreadCount(), "workspaceCount");
    }

    void ignoresOtherGroups()
    {
        frame_->onSetIsChatActivation(false);
        QJsonObject keys = From(kJamie, QStringLiteral("Jamie Chen"));
        keys.insert(QStringLiteral("group_id"), double(kOtherGroup));
        const qint64 sql = Peer(QStringLiteral("text"), keys);
        // Peer() gives 0 when the reply has no sql_id. Without a real id the empty row list below
        // would be no proof that the notice was ignored.
        QVERIFY(sql != 0);
        QCOMPARE(RowsOf(frame_, sql), QString());
        QCOMPARE(frame_->UnreadCount(), 0);
    }

    // Every open area of the notice's group shows it, the others not; an
    // area that closed takes nothing.
    void reachesTheOpenAreasOfItsGroup()
    {
        auto sameGroup = session_.Workspace(NoticeAreaSession::State(kGroup, 1));
        auto otherGroup = session_.Workspace(NoticeAreaSession::State(kOtherGroup, 1));
        auto closed = session_.Workspace(NoticeAreaSession::State(kGroup, 1));
        closed.reset();
        QJsonObject keys = From(kJamie, QStringLiteral("Jamie Chen"));
        const qint64 here = Peer(QStringLiteral("text"), keys);
        keys.insert(QStringLiteral("group_id"), double(kOtherGroup));
        const qint64 there = Peer(QStringLiteral("text"), keys);
        QCOMPARE(RowsOf(frame_, here), QStringLiteral("-1:1"));
        QCOMPARE(RowsOf(sameGroup->NoticeFrame(), here), QStringLiteral("-1:1"));
        QCOMPARE(RowsOf(otherGroup->NoticeFrame(), here), QString());
        QCOMPARE(RowsOf(frame_, there), QString());
        QCOMPARE(RowsOf(otherGroup->NoticeFrame(), there), QStringLiteral("-1:1"));
    }

    void showsOnlyTheUsersOwnEmailAndSms_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("rows");
        // No sender_id is given: account tells who acts. The user's own go to the whole group as
        // 2, while another member's leave no row at all.
        QTest::newRow("own e-mail") << "email" << "alex.moreno" << "-1:2";
        QTest::newRow("own SMS") << "sms" << "alex.moreno" << "-1:2";
        QTest::newRow("another manager's e-mail") << "email" << "jamie.chen" << "";
        QTest::newRow("another manager's SMS") << "sms" << "jamie.chen" << "";
    }

    void showsOnlyTheUsersOwnEmailAndSms()
    {
        QFETCH(QString, action);
        QFETCH(QString, member);
        frame_->onSetIsChatActivation(false);
        const qint64 sql = Peer(action, QJsonObject{{"account", member},
                                                     {"email_title", "Drill"},
                                                     {"email_context", "At ten"},
                                                     {"msg", "At ten"}});
        QTEST(RowsOf(frame_, sql), "rows");
        // Zero holds in every row although the chat is inactive: own ones do not count, and the
        // others are not shown.
        QCOMPARE(frame_->UnreadCount(), 0);
    }
};

QTEST_MAIN(TstNoticeReceive)
#include "tst_notice_receive.moc"
