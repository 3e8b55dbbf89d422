// The conversation pane: its input, what it hands on, receiver names, member
// badges and the unread counter.
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_frame.h"
#include "message/tl_message_chat_info_item.h"
#include "message/tl_qpush_button.h"
#include "mtextedit.h"
#include "tl_basic_button.h"
#include "tl_conversation_samples.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace conversation_samples;

namespace {

// Gives each case a shown pane with its buttons, input and list already built, plus shortcuts for
// the two steps that several cases begin with. The cases reach through it to the real pane and
// list, so nothing is imitated here.
struct Pane
{
    // The parts are built before the pane is shown, and the filter of -1 makes it a group chat
    // unless a case sets another. Pending events are handled once so that showing takes effect
    // before a case types or reads visibility.
    Pane()
    {
        pane.InitMediaButtons();
        pane.InitSendEmailButton();
        pane.InitSendSmsButton();
        pane.InitInvitationButton();
        pane.InitInputPane();
        pane.InitChatInfo();
        pane.SetConversationFilter(-1);
        pane.resize(600, 700);
        pane.show();
        QCoreApplication::processEvents();
    }
    // The user's own text to member 100003, whose name the pane does not know yet.
    TLMessageChatInfo *OwnTextToAMember(const QString &msg)
    {
        // Notice takes the sql_id, the message kind and whether the notice is the user's own. The
        // sql_id of 1 is what Row(1) finds later.
        NoticeInfoStruct text = Notice(1, 1, true);
        text.msg = msg;
        text.receiver_id = 100003;
        pane.ChatInfo()->onAddMsgInfo(false, 2, text);
        return pane.ChatInfo();
    }
    void Paste(const QString &text)
    {
        // Goes through the system clipboard and replaces what it held, so that the text takes the
        // same way into the input as a user's paste.
        QGuiApplication::clipboard()->setText(text);
        pane.TextInput()->setFocus();
        pane.TextInput()->paste();
    }
    TLMessageChatInfoFrame pane;
};

int Utf8Bytes(const QString &text)
{
    return text.toUtf8().size();
}

} // namespace

// Exercises the pane from both sides: keys, pastes and buttons going in, and signals, row states
// and labels coming out. Each case makes a new Pane, so no rows, names or counters pass from one
// to the next. Most follow the same path: add a notice to the list, tell the pane what has
// changed, then read the row back by its sql_id.
class TstConversationPane : public QObject
{
    Q_OBJECT

private slots:
    // The button follows the text: off when empty, on after typing and off again once sending has
    // emptied the input. The line is broken with Return and sent with the keypad's Enter, so both
    // keys are used.
    void enterSendsAndControlEnterBreaksTheLine()
    {
        Pane p;
        QSignalSpy sent(&p.pane, &TLMessageChatInfoFrame::SigSendMsgInfo);
        QVERIFY(!p.pane.SendButton()->isEnabled());
        QTest::keyClicks(p.pane.TextInput(), QStringLiteral("first"));
        QVERIFY(p.pane.SendButton()->isEnabled());
        QTest::keyClick(p.pane.TextInput(), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(p.pane.TextInput(), QStringLiteral("second"));
        // Checked before the plain key is pressed, so a Control+Return that sent the first line
        // would show up here.
        QCOMPARE(sent.count(), 0);
        QTest::keyClick(p.pane.TextInput(), Qt::Key_Enter);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("first\nsecond"));
        QVERIFY(p.pane.TextInput()->toPlainText().isEmpty());
        QVERIFY(!p.pane.SendButton()->isEnabled());
    }

    void blanksSendNoTextButThePictures()
    {
        Pane p;
        QTemporaryDir media;
        // Set before the picture goes in, since the path sent later is expected to lie under this
        // directory.
        p.pane.TextInput()->SetCurrentMediaPath(media.path());
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString source = media.filePath(QStringLiteral("source.png"));
        QVERIFY(picture.save(source));
        // Leaves three blanks in the input beside the picture. The blanks alone must not cause a
        // text message, yet they must not hold back the picture either.
        QTest::keyClicks(p.pane.TextInput(), QStringLiteral("   "));
        p.pane.TextInput()->InsertImageFile(source, picture);
        QSignalSpy text(&p.pane, &TLMessageChatInfoFrame::SigSendMsgInfo);
        QSignalSpy pictures(&p.pane, &TLMessageChatInfoFrame::SigSendPicture);
        QTest::keyClick(p.pane.TextInput(), Qt::Key_Return);
        QCOMPARE(text.count(), 0);
        QCOMPARE(pictures.count(), 1);
        QVERIFY(pictures.at(0).at(0).toString().startsWith(media.path()));
        // The input is emptied in full, including the blanks that were not sent and the list of
        // picture files, so the next send cannot repeat the picture.
        QVERIFY(p.pane.TextInput()->toPlainText().isEmpty());
        QVERIFY(p.pane.TextInput()->GetImageFileList().isEmpty());
    }

    // The limit falls on whole characters. Seventy characters of three bytes are 210 bytes; 66 of
    // them make 198 and a 67th would make 201, so 66 stay. The emoji takes four bytes after 198,
    // giving 202, and is dropped whole instead of being split. Exactly 200 bytes pass unchanged.
    void theInputKeepsTwoHundredBytes_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("100 000 characters") << QString(100000, QLatin1Char('x')) << QString(200, QLatin1Char('x'));
        QTest::newRow("three-byte characters") << QStringLiteral("\u4e2d").repeated(70)
                                               << QStringLiteral("\u4e2d").repeated(66);
        QTest::newRow("an emoji across the limit") << QString(198, QLatin1Char('y')) + QStringLiteral("\U0001F600")
                                                   << QString(198, QLatin1Char('y'));
        QTest::newRow("exactly 200") << QString(200, QLatin1Char('z')) << QString(200, QLatin1Char('z'));
    }

    void theInputKeepsTwoHundredBytes()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        Pane p;
        // Starts listening before the paste, on an input not yet touched, so the count covers the
        // paste alone.
        QSignalSpy changes(p.pane.TextInput(), &QTextEdit::textChanged);
        p.Paste(pasted);
        QCOMPARE(p.pane.TextInput()->toPlainText(), kept);
        QVERIFY(Utf8Bytes(kept) <= 200);
        // One change for the paste; the cut makes none of its own.
        QCOMPARE(changes.count(), 1);
        // The cursor ends up behind the last kept character. Both sides count UTF-16 units, so the
        // three-byte characters need no conversion.
        QCOMPARE(p.pane.TextInput()->textCursor().position(), kept.size());
        QVERIFY(p.pane.SendButton()->isEnabled());
    }

    // Rows can be added before the names of their receivers are known. A later member update puts
    // the mention in front of a text row's message, and in the separate receiver line of a picture
    // row.
    void lateReceiverNamesAppearWhenTheMembersArrive()
    {
        Pane p;
        TLMessageChatInfo *list = p.OwnTextToAMember(QStringLiteral("see you <soon>"));
        NoticeInfoStruct picture = Notice(2, 4, true);
        picture.receiver_id = 100003;
        list->onAddPictureInfo(false, 2, picture);
        // The message is escaped even while no name is known, so adding the mention later cannot
        // turn "<soon>" into markup.
        QCOMPARE(list->Row(1)->PackageState().text, QStringLiteral("see you &lt;soon&gt;"));
        // With an empty directory the update must leave the rows without a mention.
        p.pane.onUpdataMember(); // nobody known yet
        QVERIFY(list->Row(2)->ReceiverText().isEmpty());
        // The directory has to be in place before the update that reads it. The name contains
        // angle brackets to show that it is escaped as well, while the font tag around it stays
        // real markup.
        p.pane.SetMemberDirectory({{100003, ConversationMember{QStringLiteral("Sam <Lee>"), 0}}});
        p.pane.onUpdataMember();
        QCOMPARE(list->Row(1)->PackageState().text,
                 QStringLiteral("<font color=#0599e9>@Sam &lt;Lee&gt;</font> see you &lt;soon&gt;"));
        QCOMPARE(list->Row(1)->PackageState().text_flag, 1);
        QCOMPARE(list->Row(2)->ReceiverText(), QStringLiteral("<font color=#0599e9>@Sam &lt;Lee&gt;</font>"));
        QVERIFY(list->Row(2)->ReceiverVisible());
        // The record keeps its empty name.
        QVERIFY(list->Row(1)->NoticeInfo().receiver_name.isEmpty());
    }

    // A member listed without a name adds no mention; the text, escaped all
    // the same, is still shown as markup, never with its entities.
    void aNamelessReceiverLeavesTheTextAsWritten()
    {
        Pane p;
        TLMessageChatInfo *list = p.OwnTextToAMember(QStringLiteral("fish & chips <today>"));
        p.pane.SetMemberDirectory({{100003, ConversationMember{QString(), 0}}});
        p.pane.onUpdataMember();
        const TLPackageState shown = list->Row(1)->PackageState();
        QCOMPARE(shown.text, QStringLiteral("fish &amp; chips &lt;today&gt;"));
        QCOMPARE(shown.text_flag, 1);
    }

    // The first row has all that a badge needs, and most others change one thing: member type,
    // unknown sender, switches or filter. The filter is -1 for the group chat, -2 for the managers
    // chat and a member's own id, here 100002, for a private chat, which never gets the chat
    // badge.
    void memberBadges_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<bool>("second");
        QTest::addColumn<qint64>("filter");
        QTest::addColumn<int>("memberType");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("group chat: chat badge") << true << false << false << Q_INT64_C(-1) << 0 << true << 1 << true;
        QTest::newRow("other member types: none") << true << false << false << Q_INT64_C(-1) << 2 << true << 0 << false;
        QTest::newRow("unknown sender: none") << true << false << false << Q_INT64_C(-1) << 0 << false << 0 << false;
        QTest::newRow("badges off") << false << false << false << Q_INT64_C(-1) << 0 << true << 0 << false;
        QTest::newRow("badges suppressed") << true << true << false << Q_INT64_C(-1) << 0 << true << 0 << false;
        QTest::newRow("second badge flag") << true << false << true << Q_INT64_C(-1) << 0 << true << 0 << false;
        QTest::newRow("managers chat") << true << false << false << Q_INT64_C(-2) << 0 << true << 1 << true;
        QTest::newRow("private chat: never a chat badge") << true << false << false << Q_INT64_C(100002) << 0 << true
                                                          << 0 << false;
    }

    void memberBadges()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, suppressed);
        QFETCH(bool, second);
        QFETCH(qint64, filter);
        QFETCH(int, memberType);
        QFETCH(bool, known);
        QFETCH(int, flag);
        QFETCH(bool, reachable);
        Pane p;
        // Filter, suppression and directory are all set before the row is added and the flags are
        // updated, so that update sees the complete state.
        p.pane.SetConversationFilter(filter);
        p.pane.SetBadgesSuppressed(suppressed);
        // For the unknown sender the directory stays empty, which differs from a member listed
        // with another type.
        if (known)
            p.pane.SetMemberDirectory({{100002, ConversationMember{QStringLiteral("Jamie Chen"), memberType}}});
        NoticeInfoStruct n = Notice(1, 1, false);
        // Matches the group id of 0 handed to onUpdataMemberFlag below.
        n.group_id = 0;
        n.msg = QStringLiteral("hi");
        p.pane.ChatInfo()->onAddMsgInfo(false, 1, n);
        p.pane.onUpdataMemberFlag(0, enabled, second);
        TLMessageChatInfoItem *row = p.pane.ChatInfo()->Row(1);
        QCOMPARE(row->MemberFlag(), flag);
        QCOMPARE(row->MemberReachable(), reachable);
        // The cursor changes only when the badge is there and the member can be reached. The first
        // data row gives 13; with either value missing it stays 0.
        QCOMPARE(row->NameCursorShape(), flag && reachable ? 13 : 0);
    }

    // Same conditions as the plain group chat badge apart from the group type flag. The badge
    // still appears, but the private chat is blocked, so the cursor stays at 0 where it would
    // otherwise be 13.
    void theGroupTypeFlagBlocksPrivateChats()
    {
        Pane p;
        p.pane.SetGroupTypeFlag(1);
        p.pane.SetMemberDirectory({{100002, ConversationMember{QStringLiteral("Jamie Chen"), 0}}});
        NoticeInfoStruct n = Notice(1, 1, false);
        n.group_id = 0;
        p.pane.ChatInfo()->onAddMsgInfo(false, 1, n);
        p.pane.onUpdataMemberFlag(0, true, false);
        TLMessageChatInfoItem *row = p.pane.ChatInfo()->Row(1);
        QCOMPARE(row->MemberFlag(), 1);
        QVERIFY(row->PrivateChatBlocked());
        QCOMPARE(row->NameCursorShape(), 0);
    }

    // Increases count only while counting is switched on. Reducing stops at zero: taking 5 from 2
    // gives 0, not -3.
    void unreadCounter()
    {
        Pane p;
        p.pane.IncreaseUnreadNumber();
        QCOMPARE(p.pane.GetUnreadNumber(), 0); // not counting
        p.pane.SetUnreadCounting(true);
        p.pane.IncreaseUnreadNumber();
        p.pane.IncreaseUnreadNumber();
        QCOMPARE(p.pane.GetUnreadNumber(), 2);
        p.pane.ReduceUnreadNumber(5);
        QCOMPARE(p.pane.GetUnreadNumber(), 0);
        p.pane.IncreaseUnreadNumber();
        p.pane.ClearUnreadNumber();
        QCOMPARE(p.pane.GetUnreadNumber(), 0);
    }

    void rowStatesAndRemovalThroughThePane()
    {
        Pane p;
        TLMessageChatInfo *list = p.pane.ChatInfo();
        NoticeInfoStruct voice = Notice(1, 2, false);
        list->onAddAudioInfo(false, 1, voice);
        // A copy keeps the sql_id of the voice row, which lets the status update find that row.
        // Only the download mark differs.
        NoticeInfoStruct missing = voice;
        missing.file_downloaded = 0;
        p.pane.onSetMessageStatus(missing, 0);
        // The state is a set of bits. A file that is not downloaded sets both 1 and 2, and the
        // mask of 3 below checks that a finished download clears the two together.
        QVERIFY(list->Row(1)->BubbleState().state & 1);
        QVERIFY(list->Row(1)->BubbleState().state & 2);
        missing.file_downloaded = 1;
        p.pane.onSetMessageStatus(missing, 0);
        QCOMPARE(list->Row(1)->BubbleState().state & 3, 0);
        // The first argument is the sql_id of the row to change. Its bit 16 is separate from the
        // two download bits tested above.
        p.pane.UpdateAllItems(1, true);
        QVERIFY(list->Row(1)->BubbleState().state & 16);
        p.pane.UpdateAllItems(99, true); // no such row: nothing

        // A second row goes in before the first is removed, to show that removal takes only the
        // named one. Looking up a removed row gives null.
        list->onAddMsgInfo(false, 1, Notice(2, 1, false));
        p.pane.RemoveNoticeRecord(1);
        QCOMPARE(list->NoticeCount(), 1);
        QVERIFY(!list->Row(1));
        // Set before clearing, because the record sent out carries the pane's group id.
        p.pane.SetGroupId(810001);
        QSignalSpy cleared(&p.pane, &TLMessageChatInfoFrame::SigClearWidgetNotice);
        p.pane.ClearAllItems();
        QCOMPARE(list->NoticeCount(), 0);
        const auto record = cleared.at(0).at(0).value<ClearWidgetNotice>();
        QCOMPARE(record.group_id, Q_INT64_C(810001));
        // Only the row still in the list is reported. Row 1 was removed earlier and must not
        // appear again.
        QCOMPARE(record.sql_ids, QList<qint64>{2});
    }

    void toolButtonsAndTheInvitation()
    {
        Pane p;
        QCOMPARE(p.pane.ToolButtons().size(), 7);
        QVERIFY(p.pane.ToolButtons().first()->toolTip().contains(QStringLiteral("Send Image")));
        QSignalSpy invitation(&p.pane, &TLMessageChatInfoFrame::SigInvitationClick);
        // Emits the button's own signal instead of clicking with the mouse, so this tests the
        // connection and not where the button lies.
        emit p.pane.InvitationButton()->clicked();
        QCOMPARE(invitation.count(), 1);
        // Both start at -1 so that values left unwritten are unlikely to pass as a position. The
        // result is in global screen coordinates, as the comparison with mapToGlobal shows.
        int x = -1, y = -1;
        p.pane.GetInvitationButtonPosition(x, y);
        QCOMPARE(QPoint(x, y), p.pane.InvitationButton()->mapToGlobal(QPoint(0, 0)));
        p.pane.SetToolBarVisible(false);
        QVERIFY(!p.pane.ToolBar()->isVisible());
        p.pane.SetMentionPlaceholder(QStringLiteral("Jamie Chen"));
        QCOMPARE(p.pane.TextInput()->placeholderText(), QStringLiteral("@Jamie Chen"));
        p.pane.SetReceiverText(QStringLiteral("<font color=#0599e9>@All Managers</font>"));
        p.pane.SetReceiverBarVisible(true);
        // isVisible() is true only if all parents are shown too, so this relies on the pane having
        // been shown by the helper.
        QVERIFY(p.pane.ReceiverLabel()->isVisible());
    }

    // The signals start at a row and must pass through the list to the pane. The delete signal is
    // there at once, while the forward one comes later and has to be waited for.
    void listSignalsReachThePane()
    {
        Pane p;
        NoticeInfoStruct n = Notice(1, 1, false);
        n.group_id = 0;
        p.pane.ChatInfo()->onAddMsgInfo(false, 1, n);
        QSignalSpy deleted(&p.pane, &TLMessageChatInfoFrame::SigDeleteNotice);
        QSignalSpy forwarded(&p.pane, &TLMessageChatInfoFrame::SigMsgInfoForward);
        TLMessageChatInfoItem *row = p.pane.ChatInfo()->Row(1);
        row->onMessageDelete();
        row->onMsgInfoForward();
        QCOMPARE(deleted.count(), 1);
        QTRY_COMPARE(forwarded.count(), 1); // after the menu had time to close
    }
};

QTEST_MAIN(TstConversationPane)
#include "tst_conversation_pane.moc"
