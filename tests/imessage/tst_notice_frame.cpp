// A group's notice area against the real bridge and the stand-in: the tabs,
// panes and buttons each group state gives, refreshes, tab clicks with their
// badges, private chats and the group member file.
#include "app_tables/tl_app_event_tables.h"
#include "message/tl_message_group_name_item.h"
#include "message/tl_message_private_chat_bar.h"
#include "message/tl_qpush_button.h"
#include "mtextedit.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

// The bridge slot through which a test reports the state of a member file, as the download test
// does for another group.
constexpr int kMemberFileStatusSlot = 31;

// Whether the widget shows while the ancestor does (its window by default).
bool Shown(const QWidget *widget, const QWidget *ancestor = nullptr)
{
    // isVisibleTo tells whether the widget would show if the ancestor did, so the check works for
    // a workspace that was never put on screen. For a page of the stack that is not current, pass
    // the page itself as the ancestor; against the window its widgets count as hidden. A null
    // widget gives false.
    return widget && widget->isVisibleTo(ancestor ? ancestor : widget->window());
}

QList<qint64> Sorted(QList<qint64> keys)
{
    // Sorts a copy by value, so the managers' key -2 comes before the group's -1 and private chats
    // follow. Tests that compare sorted keys do not depend on the order in which the conversations
    // were made.
    std::sort(keys.begin(), keys.end());
    return keys;
}

QJsonArray Members(std::initializer_list<std::pair<qint64, const char *>> people)
{
    QJsonArray members;
    for (const auto &person : people)
        members << QJsonObject{{"id", double(person.first)}, {"name", QLatin1String(person.second)}, {"type", 0}};
    return members;
}

} // namespace

class TstNoticeFrame : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;

    void SetMemberFile(qint64 groupId, const QString &mode, const QJsonArray &members)
    {
        session_.stand_in.control(QJsonObject{
            {"op", "group_members.set"},
            {"group_id", double(groupId)},
            {"member_file", QJsonObject{{"mode", mode}, {"members", members}}}});
    }

    int MemberFileRequests(qint64 groupId)
    {
        return session_.stand_in.control(QJsonObject{{"op", "group_members.requests"}})
            .value(QLatin1String("requests"))
            .toObject()
            .value(QString::number(groupId))
            .toInt();
    }

    // A manager's group with a member file of two members.
    std::unique_ptr<TLMessageInfoFrame> ManagedGroup(qint64 groupId)
    {
        // The file has to be in place before the workspace is made: tests expect both members, and
        // the private chats they open, right after this returns.
        SetMemberFile(groupId, QStringLiteral("ready"), Members({{100002, "Jamie Chen"}, {100003, "Riley Park"}}));
        MessageGroupStateInfoStruct state = NoticeAreaSession::State(groupId, 1);
        state.msg_type_arr = {8};
        return session_.Workspace(state);
    }

private slots:
    void initTestCase() { QVERIFY(session_.Start()); }

    void init() { session_.stand_in.drain(); }

    void theGroupsStateChoosesTabsPanesAndButtons_data()
    {
        // The first seven columns describe the group and the user; the rest is what the area must
        // show for them. One row that differs from another in a single input shows what that input
        // decides.
        QTest::addColumn<int>("extended");
        QTest::addColumn<int>("subtype");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("vip");
        QTest::addColumn<QString>("purview");
        QTest::addColumn<QList<quint8>>("kinds");
        QTest::addColumn<int>("invitation");
        // Expected: tab bar, chat keys, input, e-mail, SMS, panic, invitation,
        // receiver line shown, receiver text, placeholder.
        QTest::addColumn<bool>("bar");
        QTest::addColumn<QList<qint64>>("keys");
        QTest::addColumn<bool>("input");
        QTest::addColumn<bool>("email");
        QTest::addColumn<bool>("sms");
        QTest::addColumn<bool>("panic");
        QTest::addColumn<bool>("invite");
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<QString>("receiverText");
        QTest::addColumn<QString>("placeholder");

        // The full set of message kinds. Rows that use less show what depends on a kind being
        // present.
        const QList<quint8> all{8, 10, 11};
        const QList<qint64> group{-1};
        // A manager gets the conversation with key -2 in addition to the whole group, but not in a
        // template chat or a circle.
        const QList<qint64> managed{-2, -1};
        const QString toAll = QStringLiteral("<font style=\"font-weight:bold;\">To All:</font>");
        const QString toManagers = QStringLiteral("<font style=\"font-weight:bold;\">To Mngrs:</font>");
        const QString write = QStringLiteral("Write a message...");
        const QString writeManagers = QStringLiteral("Write a message to all managers...");
        // clang-format off
        QTest::newRow("template chat") << 1 << 0 << 1 << "" << "" << all << 1
            << false << group << true << false << false << false << false << false << toAll << write;
        // No message kind is given, yet the panic button is expected: in a circle it does not
        // depend on the kinds. There is no tab bar and no managers' conversation, although the
        // user is a manager.
        QTest::newRow("circle, manager") << 0 << 8 << 1 << "" << "" << QList<quint8>{} << 1
            << false << group << true << false << false << true << true << false << toAll << write;
        QTest::newRow("circle, member") << 0 << 8 << 0 << "" << "" << all << 0
            << false << group << true << false << false << true << false << false << toManagers << writeManagers;
        // With 5 and 6 in the purview both e-mail and SMS are offered. The next two rows leave out
        // one number each: without 5 the e-mail button goes, without 6 the SMS button.
        QTest::newRow("manager, VIP with 5 and 6") << 0 << 0 << 1 << "vip" << "[5,6]" << all << 1
            << true << managed << true << true << true << true << true << true << toAll << write;
        QTest::newRow("manager, VIP without 5") << 0 << 0 << 1 << "vip" << "[6]" << all << 0
            << true << managed << true << false << true << true << false << true << toAll << write;
        QTest::newRow("manager, VIP without 6") << 0 << 0 << 1 << "vip" << "[5]" << all << 0
            << true << managed << true << true << false << true << false << true << toAll << write;
        // The purview still allows both buttons, but with kind 10 alone only SMS remains. E-mail
        // therefore needs the purview and a matching kind, and the panic button goes as well.
        QTest::newRow("manager, VIP, only kind 10") << 0 << 0 << 1 << "vip" << "[5,6]" << QList<quint8>{10} << 0
            << true << managed << true << false << true << false << false << true << toAll << write;
        // All kinds are present, but without a VIP id neither e-mail nor SMS is offered, and the
        // VIP record is not read at all.
        QTest::newRow("manager without VIP") << 0 << 0 << 1 << "" << "" << all << 0
            << true << managed << true << false << false << true << false << true << toAll << write;
        QTest::newRow("manager of a one-way group") << 0 << 9 << 1 << "" << "" << all << 0
            << true << managed << true << false << false << true << false << true << toAll << write;
        // The group has the VIP record with both numbers, but a plain member gets neither e-mail
        // nor SMS. The receiver line stays hidden too, although its text is set.
        QTest::newRow("member") << 0 << 0 << 0 << "vip" << "[5,6]" << all << 1
            << true << group << true << false << false << true << true << false << toManagers << writeManagers;
        // In a one-way group a member loses the input pane and the panic button, while the manager
        // of such a group two rows above keeps both.
        QTest::newRow("member of a one-way group") << 0 << 9 << 0 << "" << "" << all << 0
            << true << group << false << false << false << false << false << false << toManagers << writeManagers;
        // The invitation switch is 2, which keeps the button as it was. In a newly built area that
        // means hidden.
        QTest::newRow("member, no panic kind") << 0 << 0 << 0 << "" << "" << QList<quint8>{} << 2
            << true << group << true << false << false << false << false << false << toManagers << writeManagers;
        // clang-format on
    }

    void theGroupsStateChoosesTabsPanesAndButtons()
    {
        QFETCH(int, extended);
        QFETCH(int, subtype);
        QFETCH(int, role);
        QFETCH(QString, vip);
        QFETCH(QString, purview);
        QFETCH(QList<quint8>, kinds);
        QFETCH(int, invitation);
        MessageGroupStateInfoStruct state = NoticeAreaSession::State(819101, quint8(role));
        state.extended_group_type = quint8(extended);
        state.group_subtype = quint8(subtype);
        state.vip_id = vip;
        state.msg_type_arr = kinds;
        state.invitation_switch = quint8(invitation);
        // The count runs on over all data rows, so the test remembers it and compares the
        // difference.
        const int vipAsked = session_.CountOf(QStringLiteral("GetGroupVipInfo"));
        // A manager's set-up reads the VIP record twice: the panic icons, then the buttons.
        const int vipReads = (role != 0 && !vip.isEmpty() && subtype != 8 && extended != 1) ? 2 : 0;
        // One reply is scripted for each read expected from a manager's set-up, and this is done
        // before the workspace is built because the reads happen during construction. The purview,
        // such as [5,6], is put in unquoted and so arrives as a JSON array.
        for (int read = 0; read < vipReads; ++read)
            session_.stand_in.scriptReply(QStringLiteral("GetGroupVipInfo"),
                                          QStringLiteral("{\"vip_id\":\"vip\",\"vip_purview\":%1}").arg(purview));
        auto workspace = session_.Workspace(state);
        TLMessageNoticeInfoFrame *frame = workspace->NoticeFrame();
        // The workspace reads it once more for its own tabs, after the area's set-up.
        const int workspaceReads = (!vip.isEmpty() && subtype != 8 && extended != 1) ? 1 : 0;
        // A manager with a VIP id causes 2 + 1 = 3 reads, a member of the same group 0 + 1 = 1,
        // and a circle or template chat none. An extra read in the set-up would also use up the
        // scripted replies in a different order.
        QCOMPARE(session_.CountOf(QStringLiteral("GetGroupVipInfo")), vipAsked + vipReads + workspaceReads);

        TLMessageChatInfoFrame *whole = frame->ChatFrame(-1);
        QVERIFY(whole);
        QTEST(Shown(frame->TopBar()), "bar");
        QTEST(Sorted(frame->ChatKeys()), "keys");
        QTEST(whole->IsInputPaneVisible(), "input");
        QTEST(Shown(whole->SendEmailButton()), "email");
        QTEST(Shown(whole->SendSmsButton()), "sms");
        QTEST(Shown(whole->SendPanicButton()), "panic");
        QTEST(Shown(whole->InvitationButton()), "invite");
        QTEST(Shown(whole->ReceiverLabel()), "receiver");
        // The text is compared even where the line is hidden, as in the template chat, so it has
        // to be set whatever the visibility.
        QTEST(whole->ReceiverLabel()->text(), "receiverText");
        QTEST(whole->TextInput()->placeholderText(), "placeholder");
        QCOMPARE(frame->ChatStack()->currentWidget(), whole);
        QVERIFY(frame->IsGroupChatSelected());
        // The extended type is tested first: a group with extended type 1 is kind 2 whatever its
        // subtype, then subtype 8 gives 1, and the rest 0.
        QCOMPARE(whole->ConversationKind(), quint8(extended == 1 ? 2 : subtype == 8 ? 1 : 0));
        // The managers' own conversation speaks to the managers.
        if (TLMessageChatInfoFrame *managers = frame->ChatFrame(-2)) {
            // The managers' page is not the current one in the stack, so its visibility is
            // measured against the page itself. Measured against the window, it would be reported
            // as hidden.
            QVERIFY(Shown(managers->ReceiverLabel(), managers));
            QCOMPARE(managers->ReceiverLabel()->text(), QStringLiteral("<font style=\"font-weight:bold;\">To Mngrs:</font>"));
            QCOMPARE(managers->TextInput()->placeholderText(), QStringLiteral("Write a message..."));
            QCOMPARE(managers->ConversationFilter(), Q_INT64_C(-2));
            QCOMPARE(frame->ChatItem(-2)->Name(), QStringLiteral("All Managers"));
        }
        QCOMPARE(frame->ChatItem(-1)->Name(), QStringLiteral("All"));
    }

    // A picture pasted into the input goes with the message only where the
    // conversation sends pictures; a template chat sends text only.
    void aPastedPictureStaysOutOfATextOnlyConversation_data()
    {
        // Both rows use the same demo group and differ only in the extended type, so that type
        // alone decides whether the picture is taken.
        QTest::addColumn<int>("extended");
        QTest::addColumn<bool>("takesPictures");
        QTest::newRow("template chat") << 1 << false;
        QTest::newRow("group conversation") << 0 << true;
    }

    void aPastedPictureStaysOutOfATextOnlyConversation()
    {
        QFETCH(int, extended);
        QFETCH(bool, takesPictures);
        MessageGroupStateInfoStruct state = session_.DemoState(810001);
        state.extended_group_type = quint8(extended);
        auto workspace = session_.Workspace(state);
        MTextEdit *input = workspace->NoticeFrame()->ChatFrame(-1)->TextInput();
        QImage picture(40, 30, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before it goes to the clipboard.
        picture.fill(Qt::darkGreen);
        auto *data = new QMimeData;
        data->setImageData(picture);
        // The clipboard takes ownership of the data, so it must not be deleted here.
        QApplication::clipboard()->setMimeData(data);
        input->setFocus();
        input->paste();
        const QStringList files = input->GetImageFileList();
        QCOMPARE(!files.isEmpty(), takesPictures);
        // Pasting writes the picture to a file, and that file has to lie inside the session's own
        // data folder. The test also deletes the files at the end, so the place is checked first.
        for (const QString &file : files)
            QVERIFY2(file.startsWith(session_.data.path()), qPrintable(file));
        // The file list and the text must agree: a refused picture may leave neither a file to
        // send nor an image in the input.
        QCOMPARE(input->toHtml().contains(QLatin1String("<img")), takesPictures);
        for (const QString &file : files)
            QFile::remove(file);
        // The clipboard is shared by the whole application, so the picture is taken off it before
        // another test pastes.
        QApplication::clipboard()->clear();
    }

    void aUserInPanicSeesQuitPanic()
    {
        // The panic entry is shared state outside the session and has to be there when the
        // workspace is built, because the set-up reads it to choose the button.
        OwnPanicGroups.insert(819102, true);
        MessageGroupStateInfoStruct state = NoticeAreaSession::State(819102, 0);
        state.msg_type_arr = {8};
        auto workspace = session_.Workspace(state);
        TLMessageChatInfoFrame *whole = workspace->NoticeFrame()->ChatFrame(-1);
        // Removed before the first check on purpose: a failing QVERIFY returns at once and would
        // otherwise leave the entry for later tests.
        OwnPanicGroups.remove(819102);
        QVERIFY(Shown(whole->QuitPanicButton()));
        QVERIFY(!Shown(whole->SendPanicButton()));
        QCOMPARE(whole->PanicState(), 1);
    }

    void losingTheManagerRoleOnRefreshLeavesTheGroupChat()
    {
        auto workspace = ManagedGroup(819103);
        TLMessageNoticeInfoFrame *frame = workspace->NoticeFrame();
        frame->onAddChatMemberItem(100002, QStringLiteral("Jamie Chen"));
        QCOMPARE(Sorted(frame->ChatKeys()), (QList<qint64>{-2, -1, 100002}));
        // A badge of 4 is set so that the 0 expected after the refresh proves the badge was
        // cleared, not that it was empty all along.
        frame->ChatItem(-1)->SetUnreadNumber(4);
        // QPointer turns null when the widget is destroyed. The conversation leaves the frame's
        // list at once, but the widget itself may be deleted later, so the test waits for it
        // below.
        QPointer<TLMessageChatInfoFrame> privateChat = frame->ChatFrame(100002);

        MessageGroupStateInfoStruct member = frame->GroupInfo();
        member.role_type = 0;
        // The new state is stored first and applied by the refresh. Without the second call the
        // tabs would still be those of a manager.
        workspace->SetGroupInfo(member);
        workspace->onMessageInterfaceRefresh();
        // Losing the role closes the managers' conversation and the private chat together, even
        // though Jamie is still in the group's member file.
        QCOMPARE(frame->ChatKeys(), QList<qint64>{-1});
        QVERIFY(!frame->ChatFrame(-2));
        QVERIFY(!frame->ChatFrame(100002));
        QVERIFY(frame->ChatItem(-1)->IsSelected());
        QCOMPARE(frame->ChatItem(-1)->GetUnreadNumber(), 0);
        QCOMPARE(frame->ChatStack()->currentWidget(), frame->ChatFrame(-1));
        QTRY_VERIFY_WITH_TIMEOUT(privateChat.isNull(), kSlowWaitMs);
        // Becoming a manager again brings the managers' conversation back.
        workspace->SetGroupInfo(NoticeAreaSession::State(819103, 1));
        // The managers' conversation returns, but the private chat does not: it has to be opened
        // again.
        workspace->onMessageInterfaceRefresh();
        QCOMPARE(Sorted(frame->ChatKeys()), (QList<qint64>{-2, -1}));
        QVERIFY(frame->IsGroupChatSelected());
    }

    void theInvitationSwitchShowsHidesOrKeepsTheButton()
    {
        MessageGroupStateInfoStruct state = NoticeAreaSession::State(819104, 1);
        state.invitation_switch = 1;
        auto workspace = session_.Workspace(state);
        TLMessageNoticeInfoFrame *frame = workspace->NoticeFrame();
        // Looks the conversation up again at each call and measures against that page, since the
        // managers' page is not the current one.
        const auto invitationShown = [&](qint64 key) {
            return Shown(frame->ChatFrame(key)->InvitationButton(), frame->ChatFrame(key));
        };
        QVERIFY(invitationShown(-1) && invitationShown(-2));
        // The order matters, because 2 means keep: after 1 it leaves the button shown, after 0 it
        // leaves it hidden. Testing 2 from one side only could not tell keeping from always
        // showing.
        for (const auto &step : {std::make_pair(2, true), std::make_pair(0, false), std::make_pair(2, false),
                                 std::make_pair(1, true)}) {
            state.invitation_switch = quint8(step.first);
            workspace->SetGroupInfo(state);
            workspace->onMessageInterfaceRefresh();
            QCOMPARE(invitationShown(-1), step.second);
            QCOMPARE(invitationShown(-2), step.second);
        }
    }

    void tabClicksMoveAndClearTheBadges()
    {
        auto workspace = ManagedGroup(819105);
        TLMessageNoticeInfoFrame *frame = workspace->NoticeFrame();
        frame->onAddChatMemberItem(100002, QStringLiteral("Jamie Chen"));
        TLMessageChatInfoFrame *whole = frame->ChatFrame(-1);
        TLMessageChatInfoFrame *privateChat = frame->ChatFrame(100002);
        QCOMPARE(frame->ChatStack()->currentWidget(), privateChat);
        // While a private chat is on screen, the whole group counts its unread notices and the
        // chat on screen does not.
        QVERIFY(whole->IsUnreadCounting());
        QVERIFY(!privateChat->IsUnreadCounting());
        QCOMPARE(privateChat->TextInput()->placeholderText(), QStringLiteral("@Jamie Chen"));

        // Back to the group; then three private and five group notices arrive.
        const int readMarks = session_.CountOf(QStringLiteral("SetNoticeReadState"));
        QTest::mouseClick(frame->ChatItem(-1), Qt::LeftButton);
        QVERIFY(frame->IsGroupChatSelected());
        QVERIFY(!privateChat->IsUnreadCounting());
        // Returning to the group tells the library once that the notices were read. The count is
        // compared with the one taken just before the click.
        QCOMPARE(session_.CountOf(QStringLiteral("SetNoticeReadState")), readMarks + 1);
        // Going back to the group has turned counting off, so it is turned on by hand before the
        // numbers are raised. The badges are then set separately to the same values, 3 and 5.
        privateChat->SetUnreadCounting(true);
        for (int n = 0; n < 3; ++n)
            privateChat->IncreaseUnreadNumber();
        whole->SetUnreadCounting(true);
        for (int n = 0; n < 5; ++n)
            whole->IncreaseUnreadNumber();
        frame->onSetItemUnreadNum(100002, 3);
        frame->onSetItemUnreadNum(-1, 5);
        // No conversation has this key. The call must do nothing, neither fail nor make a tab.
        frame->onSetItemUnreadNum(424242, 9);

        QTest::mouseClick(frame->ChatItem(100002), Qt::LeftButton);
        QCOMPARE(frame->ChatStack()->currentWidget(), privateChat);
        QCOMPARE(frame->ChatItem(100002)->GetUnreadNumber(), 0);
        QCOMPARE(privateChat->GetUnreadNumber(), 0);
        // The group's 5 included the 3 notices of the private chat. Reading that chat takes them
        // out, and 5 - 3 = 2 is left in both the conversation and its badge.
        QCOMPARE(whole->GetUnreadNumber(), 2);
        QCOMPARE(frame->ChatItem(-1)->GetUnreadNumber(), 2);
        QVERIFY(whole->IsUnreadCounting());
        // The managers' conversation counts as well, now that neither it nor the whole group is on
        // screen.
        QVERIFY(frame->ChatFrame(-2)->IsUnreadCounting());
        QCOMPARE(session_.LastOf(QStringLiteral("SetNoticeReadState")).value(QLatin1String("group_id")).toInt(), 819105);

        // A badge on a third conversation shows that a click on the group's tab clears every
        // badge, not just its own.
        frame->ChatItem(-2)->SetUnreadNumber(1);
        QTest::mouseClick(frame->ChatItem(-1), Qt::LeftButton);
        for (qint64 key : frame->ChatKeys()) {
            QCOMPARE(frame->ChatItem(key)->GetUnreadNumber(), 0);
            QCOMPARE(frame->ChatFrame(key)->GetUnreadNumber(), 0);
            QCOMPARE(frame->ChatFrame(key)->IsUnreadCounting(), false);
        }
        frame->ChatItem(-2)->SetUnreadNumber(6);
        frame->ClearItemUnreadNumbers();
        QCOMPARE(frame->ChatItem(-2)->GetUnreadNumber(), 0);
    }

    void privateChatsOpenSwitchAndClose()
    {
        auto workspace = ManagedGroup(819106);
        TLMessageNoticeInfoFrame *frame = workspace->NoticeFrame();
        frame->onAddChatMemberItem(100002, QStringLiteral("Jamie Chen"));
        frame->onAddChatMemberItem(100003, QStringLiteral("Riley Park"));
        // Each newly opened chat comes to the front, so the last one opened is on screen.
        QCOMPARE(frame->ChatStack()->currentWidget(), frame->ChatFrame(100003));
        // The fixed tabs stay first.
        QList<qint64> order;
        for (TLMessageGroupNameItem *label : frame->ChatBar()->Labels())
            order << label->GetItemId();
        // This is the order in the tab bar, where the whole group comes first and the managers
        // second. Sorting the keys, as other checks do, would turn the two round.
        QCOMPARE(order.mid(0, 2), (QList<qint64>{-1, -2}));

        // Opening an open chat again switches to it and moves its unread out of the group's count.
        TLMessageChatInfoFrame *jamie = frame->ChatFrame(100002);
        // One unread notice in Jamie's chat and two in the group: opening the chat again must
        // clear the first and leave 2 - 1 = 1 in the group, in the conversation and on its badge.
        jamie->IncreaseUnreadNumber();
        frame->ChatFrame(-1)->SetUnreadCounting(true);
        frame->ChatFrame(-1)->IncreaseUnreadNumber();
        frame->ChatFrame(-1)->IncreaseUnreadNumber();
        frame->onAddChatMemberItem(100002, QStringLiteral("Jamie Chen"));
        QCOMPARE(frame->ChatStack()->currentWidget(), jamie);
        QCOMPARE(jamie->GetUnreadNumber(), 0);
        QCOMPARE(frame->ChatFrame(-1)->GetUnreadNumber(), 1);
        QCOMPARE(frame->ChatItem(-1)->GetUnreadNumber(), 1);
        // Riley's chat went to the background when Jamie's came forward, so from now on it has to
        // count.
        QVERIFY(frame->ChatFrame(100003)->IsUnreadCounting());

        // Closing a chat in the background changes nothing else.
        frame->ChatItem(100003)->CloseButton()->click();
        // Closing a chat that is not on screen leaves the current conversation and the group's
        // badge of 1 untouched.
        QVERIFY(!frame->ChatItem(100003));
        QCOMPARE(frame->ChatStack()->currentWidget(), jamie);
        QCOMPARE(frame->ChatItem(-1)->GetUnreadNumber(), 1);
        // Closing the chat on screen brings the group back and clears the badges.
        frame->ChatItem(100002)->CloseButton()->click();
        QCOMPARE(Sorted(frame->ChatKeys()), (QList<qint64>{-2, -1}));
        QVERIFY(frame->IsGroupChatSelected());
        QCOMPARE(frame->ChatStack()->currentWidget(), frame->ChatFrame(-1));
        // The badge was 1 before the chat closed. Coming back to the group counts as reading it,
        // so it drops to 0.
        QCOMPARE(frame->ChatItem(-1)->GetUnreadNumber(), 0);
        // This chat is already closed. A second close for the same member must be harmless, and
        // the group's own tab has no way to be closed at all.
        frame->onDeleteChatMemberItem(100002);
        QVERIFY(!frame->ChatItem(-1)->CloseButton()->isVisible() && !frame->ChatItem(-1)->IsClosable());
    }

    void theMemberFileNamesMembersAndClosesChatsOfThoseWhoLeft()
    {
        auto workspace = ManagedGroup(819107);
        TLMessageNoticeInfoFrame *frame = workspace->NoticeFrame();
        QCOMPARE(frame->GroupMembers().size(), 2);
        QCOMPARE(frame->ChatFrame(-1)->MemberDirectory().value(100003).name, QStringLiteral("Riley Park"));
        frame->onAddChatMemberItem(100002, QStringLiteral("Jamie Chen"));
        frame->onAddChatMemberItem(100003, QStringLiteral("Riley Park"));

        // Created after the workspace, so the read made during the set-up is not counted and each
        // call below adds exactly one.
        QSignalSpy read(frame, &TLMessageNoticeInfoFrame::SigReadXmlComplete);
        // Jamie is missing from the new list and Sam is added. Jamie's open chat must therefore
        // close, while Riley, who is in both lists, keeps the chat.
        SetMemberFile(819107, QStringLiteral("ready"), Members({{100003, "Riley Park"}, {100004, "Sam Ortiz"}}));
        frame->onReadGroupMember();
        QCOMPARE(read.size(), 1);
        QCOMPARE(Sorted(frame->ChatKeys()), (QList<qint64>{-2, -1, 100003}));
        // Entries are never removed; the newcomer is known to every conversation.
        QCOMPARE(frame->GroupMembers().size(), 3);
        // The directory of an open chat has to be updated too: it holds Jamie, Riley and Sam, 2 +
        // 1 = 3, just like the frame's own list.
        QCOMPARE(frame->ChatFrame(100003)->MemberDirectory().size(), 3);

        // An empty list closes every private chat.
        SetMemberFile(819107, QStringLiteral("ready"), QJsonArray());
        frame->onReadGroupMember();
        // An empty list still counts as a complete read and emits the signal, so it must not be
        // treated as a failure.
        QCOMPARE(read.size(), 2);
        QCOMPARE(Sorted(frame->ChatKeys()), (QList<qint64>{-2, -1}));
    }

    void aFileByDownloadArrivesLater()
    {
        SetMemberFile(819108, QStringLiteral("download"), Members({{100005, "Taylor Brooks"}}));
        auto workspace = session_.Workspace(NoticeAreaSession::State(819108, 0));
        TLMessageNoticeInfoFrame *frame = workspace->NoticeFrame();
        // The file is not there yet when the workspace is built, so the member list starts empty
        // and is filled in when the download is reported.
        QVERIFY(frame->GroupMembers().isEmpty());
        // Another group's report changes nothing.
        session_.stand_in.inject(kMemberFileStatusSlot,
                                 {QStringLiteral("{\"group_id\":810001,\"file_path\":\"%1members_810001.xml\",\"file_status\":0}")
                                      .arg(session_.CacheFolder())});
        // Exactly one member must arrive, and the name is checked after that, so members from the
        // other group's file would be noticed.
        QTRY_COMPARE_WITH_TIMEOUT(frame->GroupMembers().size(), 1, kSlowWaitMs);
        QCOMPARE(frame->GroupMembers().value(100005).name, QStringLiteral("Taylor Brooks"));
    }

    void anUnparsableFileIsDeletedOnceAndAskedForAgain()
    {
        SetMemberFile(819109, QStringLiteral("broken"), Members({{100006, "Morgan Lee"}}));
        auto workspace = session_.Workspace(NoticeAreaSession::State(819109, 0));
        TLMessageNoticeInfoFrame *frame = workspace->NoticeFrame();
        QTRY_COMPARE_WITH_TIMEOUT(frame->GroupMembers().size(), 1, kSlowWaitMs);
        // The first request brought a file that did not parse, and the second came after it was
        // deleted. The total can be compared directly because no other test uses this group id.
        QCOMPARE(MemberFileRequests(819109), 2);
        // A file that was read stays where the library put it.
        QVERIFY(QFile::exists(session_.CacheFolder() + QStringLiteral("members_819109.xml")));

        // A file that never parses is asked for once more, then the reader stops.
        SetMemberFile(819110, QStringLiteral("unparsable"), Members({{100006, "Morgan Lee"}}));
        auto stuck = session_.Workspace(NoticeAreaSession::State(819110, 0));
        QVERIFY(SettleStandIn(session_.stand_in));
        QCOMPARE(MemberFileRequests(819110), 2);
        QVERIFY(stuck->NoticeFrame()->GroupMembers().isEmpty());
        // The second bad copy stays on disk. Deleting it as well would lead to another request,
        // and the reader would never stop.
        QVERIFY(QFile::exists(session_.CacheFolder() + QStringLiteral("members_819110.xml")));
    }

    void aFileOutsideTheCacheIsNeverDeleted()
    {
        auto workspace = ManagedGroup(819111);
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.path() + QStringLiteral("/members.xml");
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The elements are left open, so parsing fails and the reader comes to the point where it
        // would delete a file in the cache.
        file.write("<members><us>");
        file.close();
        const QString link = session_.CacheFolder() + QStringLiteral("members_link.xml");
        // The link lies in the cache folder but points outside it, so a test of the path text
        // alone would take the file for one of the cache's own. The reader has to go by the real
        // place.
        QVERIFY(QFile::link(outside, link));
        const int asked = MemberFileRequests(819111);
        workspace->NoticeFrame()->onReadXml(link);
        // QFile::exists follows links, so the first check fails if either the link or its target
        // is gone; the second names the target itself.
        QVERIFY(QFile::exists(link) && QFile::exists(outside));
        // Keeping the file does not stop the recovery: the member file is still asked for once
        // more.
        QCOMPARE(MemberFileRequests(819111), asked + 1);
        // Removes the link and not the file behind it, which goes away with the temporary folder.
        QFile::remove(link);
    }
};

QTEST_MAIN(TstNoticeFrame)
#include "tst_notice_frame.moc"
