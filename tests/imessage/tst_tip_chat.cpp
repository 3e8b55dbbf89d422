// The chat with a report's reporter through the real bridge against the
// stand-in library: opening it from Reply, the history pages, the byte cut
// of the input, sending before and after the chat group exists, results,
// new notices and deletes.
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_item.h"
#include "message/tl_message_tip_new_view.h"
#include "message/tl_message_tip_roport_fram.h"
#include "message/tl_tip_report_actions.h"
#include "mtextedit.h"
#include "tipOrBully/tl_tip_chat_fram.h"
#include "tl_basic_button.h"
#include "tl_corvane_stand_in.h"
#include "tl_label.h"
#include "tl_slow_wait.h"
#include "tl_tip_test_session.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QMimeData>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <memory>

namespace {

// The ids and the count have to match the demo session's data: replying to kReportWithChat leads
// to kChatGroup, whose 8 notices are what the paging test needs, since a first page of 5 must
// leave some over.
constexpr qint64 kFrontOffice = 810001;
constexpr qint64 kReportWithChat = 960101;
constexpr qint64 kChatGroup = 810601;
constexpr int kDemoChatNotices = 8;

// Row texts from top to bottom, so first() is the oldest notice loaded and last() the newest.
QStringList RowTexts(const TLMessageChatInfo *list)
{
    QStringList texts;
    for (const NoticeInfoStruct &notice : list->Notices())
        texts << notice.msg;
    return texts;
}

} // namespace

class TstTipChat : public QObject
{
    Q_OBJECT
    CorvaneStandIn stand_in_;
    QTemporaryDir home_;

    QList<QJsonObject> Requests(const char *exportName) { return requestsOf(stand_in_, QLatin1String(exportName)); }

    // The thread as a report view fills it in.
    std::unique_ptr<TLTipChatFram> Chat(qint64 chatGroup)
    {
        // Passing 0 as chatGroup gives a chat whose group does not exist yet. The fields are
        // filled before show(), because the first history request is expected to carry the group
        // id already. The report id is what a later group creation is asked with.
        UserBasicInfoStruct user;
        BLLController::GetInstance()->GetUserBasicInfo(&user);
        auto chat = std::make_unique<TLTipChatFram>(nullptr);
        chat->chat_group_id = chatGroup;
        chat->owner_group_id = kFrontOffice;
        chat->SetChatGroupName(QStringLiteral("Chat: Broken fence behind the gym"));
        chat->report_id = kReportWithChat;
        chat->my_user_id = static_cast<qint64>(user.user_id);
        chat->resize(620, 700);
        chat->show();
        return chat;
    }

    void Type(TLTipChatFram *chat, const QString &text)
    {
        // The cursor goes to the end as it would after typing, so that a key clicked next, such as
        // Ctrl+Enter, acts after the text and not before it.
        chat->input->setPlainText(text);
        chat->input->moveCursor(QTextCursor::End);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(StartTipSession(home_, stand_in_));
    }

    // Runs before each test and each data row. The exact request counts in the tests rely on a
    // session of their own, and OpenTipChatGroups is a global that would otherwise carry open
    // chats over from the test before.
    void init()
    {
        QVERIFY(StartDemoSession(stand_in_, BLLController::GetInstance()));
        stand_in_.drain();
        OpenTipChatGroups.clear();
    }

    void replyOpensTheReportsChat()
    {
        TLMessageTipRoportFram frame(nullptr);
        // The group state has to be in place before InitTipListFrame(), which sets the frame up
        // for that group.
        BLLController::GetInstance()->BllGetNoticeGroupStateInfo(kFrontOffice, &frame.group_info);
        frame.InitTipListFrame();
        frame.resize(620, 700);
        frame.show();
        ChatTipEventViewStruct tag;
        tag.tip_id = kReportWithChat;
        tag.group_id = kFrontOffice;
        tag.tip_name = QStringLiteral("Safety Tip");
        tag.tip_processing_state = 1;
        frame.onShowTipNewView(tag);
        frame.new_view->actions->onChatTip();
        QTRY_VERIFY_WITH_TIMEOUT(frame.new_view->chat_frame, kSlowWaitMs);
        TLTipChatFram *chat = frame.new_view->chat_frame;
        QCOMPARE(chat->chat_group_id, kChatGroup);
        QCOMPARE(OpenTipChatGroups.value(kChatGroup), kFrontOffice);
        QTRY_COMPARE_WITH_TIMEOUT(chat->chat_list->NoticeCount(), 5, kSlowWaitMs);
        // Going back must emit the signal once and also take the group out of OpenTipChatGroups.
        // The chat widget itself is kept, which is why the second reply below can compare against
        // the same pointer.
        QSignalSpy back(chat, &TLTipChatFram::SigBackToReportDetails);
        chat->onBackToReportDetails();
        QCOMPARE(back.count(), 1);
        QVERIFY(!OpenTipChatGroups.contains(kChatGroup));
        // Reopened, the same thread is on screen and stands among the open chats again.
        frame.new_view->actions->onChatTip();
        QTRY_COMPARE_WITH_TIMEOUT(frame.new_view->page_stack->currentWidget(), chat, kSlowWaitMs);
        QCOMPARE(frame.new_view->chat_frame.data(), chat);
        QCOMPARE(OpenTipChatGroups.value(kChatGroup), kFrontOffice);
    }

    // A page the library never answers frees the thread after a wait: the
    // user can ask for it again.
    void aHistoryPageNeverAnsweredCanBeAskedAgain()
    {
        // The scripted empty reply serves one request and brings no notices after it. The second
        // request further down is answered as usual and fills the 5 rows.
        stand_in_.scriptReplyAlone(QStringLiteral("GetHistoryNotice"), QStringLiteral("{}"));
        auto chat = Chat(kChatGroup);
        QCOMPARE(chat->history_wait->interval(), 130000);
        // The default wait is checked first and then shortened, so that it runs out without the
        // test sitting through it.
        chat->history_wait->setInterval(10);
        QTRY_COMPARE_WITH_TIMEOUT(Requests("GetHistoryNotice").size(), 1, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!chat->history_in_flight, kSlowWaitMs);
        QVERIFY(chat->chat_list->ShowMoreLabel()->isVisibleTo(chat->chat_list));
        // The end of the wait has to undo the whole busy state: the flag, the hidden link and the
        // cursor. If history_in_flight stayed set, the request from onShowMoreNotice() below would
        // not go out.
        QCOMPARE(chat->chat_list->cursor().shape(), Qt::ArrowCursor);
        chat->onShowMoreNotice();
        QCOMPARE(Requests("GetHistoryNotice").size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!chat->history_in_flight && chat->chat_list->NoticeCount() == 5, kSlowWaitMs);
    }

    // The newest notices asked for after a new one came, never answered:
    // the page the user asks for next marks the group read as any does.
    void aReloadNeverAnsweredLeavesTheNextPageMarkingRead()
    {
        auto chat = Chat(kChatGroup);
        QTRY_VERIFY_WITH_TIMEOUT(!chat->history_in_flight && chat->chat_list->NoticeCount() == 5, kSlowWaitMs);
        stand_in_.scriptReplyAlone(QStringLiteral("GetHistoryNotice"), QStringLiteral("{}"));
        chat->history_wait->setInterval(10);
        MessageGroupUnReadInfoStruct unread;
        unread.group_id = kChatGroup;
        chat->onCallbackNoticeGroupUnreadStatusNotify(unread);
        QTRY_VERIFY_WITH_TIMEOUT(!chat->history_in_flight, kSlowWaitMs);
        // Counted after the wait has run out, so the one extra read request can come from
        // onShowMoreNotice() alone. A reload marks nothing as read, and that exception must end
        // with the reload even when no answer came to end it.
        const int reads = Requests("SetNoticeReadState").size();
        chat->onShowMoreNotice();
        QCOMPARE(Requests("SetNoticeReadState").size(), reads + 1);
    }

    void pagesFiveThenTwentyNewestAtTheBottom()
    {
        auto chat = Chat(kChatGroup);
        QTRY_COMPARE_WITH_TIMEOUT(Requests("GetHistoryNotice").size(), 1, kSlowWaitMs);
        // The first page is asked from index 0 with 5 notices. The next starts at 5, the number
        // already loaded, and asks for 20. The demo group has 8, so 3 come back, which is fewer
        // than asked: nothing older is left and the link for more disappears.
        QCOMPARE(Requests("GetHistoryNotice").first(),
                 (QJsonObject{{"group_id", kChatGroup}, {"index", 0}, {"count", 5}, {"user_id", 0}}));
        QVERIFY(!Requests("SetNoticeReadState").isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!chat->history_in_flight && chat->chat_list->NoticeCount() == 5, kSlowWaitMs);
        QCOMPARE(RowTexts(chat->chat_list).last(), QStringLiteral("Got it. We have taped it off for now."));
        QVERIFY(chat->chat_list->ShowMoreLabel()->isVisibleTo(chat->chat_list));
        chat->onShowMoreNotice();
        QTRY_COMPARE_WITH_TIMEOUT(Requests("GetHistoryNotice").size(), 2, kSlowWaitMs);
        QCOMPARE(Requests("GetHistoryNotice").last().value(QLatin1String("index")).toInt(), 5);
        QCOMPARE(Requests("GetHistoryNotice").last().value(QLatin1String("count")).toInt(), 20);
        QTRY_VERIFY_WITH_TIMEOUT(!chat->history_in_flight && chat->chat_list->NoticeCount() == kDemoChatNotices, kSlowWaitMs);
        QCOMPARE(RowTexts(chat->chat_list).first(), QStringLiteral("The fence panel behind the gym is loose again."));
        QVERIFY(!chat->chat_list->ShowMoreLabel()->isVisibleTo(chat->chat_list));
    }

    void newNoticeReloadsTheNewestFive()
    {
        auto chat = Chat(kChatGroup);
        QTRY_VERIFY_WITH_TIMEOUT(!chat->history_in_flight && chat->chat_list->NoticeCount() == 5, kSlowWaitMs);
        // All 8 rows are loaded first, so that falling back to 5 proves the list was rebuilt from
        // the newest page and not added to.
        chat->onShowMoreNotice();
        QTRY_VERIFY_WITH_TIMEOUT(!chat->history_in_flight && chat->chat_list->NoticeCount() == kDemoChatNotices, kSlowWaitMs);
        const int reads = Requests("SetNoticeReadState").size();
        MessageGroupUnReadInfoStruct unread;
        unread.group_id = kChatGroup;
        chat->onCallbackNoticeGroupUnreadStatusNotify(unread);
        QTRY_VERIFY_WITH_TIMEOUT(!chat->history_in_flight && chat->chat_list->NoticeCount() == 5, kSlowWaitMs);
        QCOMPARE(Requests("GetHistoryNotice").last().value(QLatin1String("index")).toInt(), 0);
        QCOMPARE(Requests("GetHistoryNotice").last().value(QLatin1String("count")).toInt(), 5);
        // The reload does not mark the group read.
        QCOMPARE(Requests("SetNoticeReadState").size(), reads);
    }

    void inputIsCutAt200Bytes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        // The limit is in bytes and a character is not split. 205 letters of one byte keep 200;
        // 150 of two bytes keep 100, which is 200 bytes; 70 of three bytes keep 66, which is 198
        // bytes, as a 67th would make 201.
        QTest::newRow("ascii") << QString(205, QLatin1Char('a')) << 200;
        QTest::newRow("two-byte") << QString(150, QChar(0x00e9)) << 100;
        QTest::newRow("three-byte") << QString(70, QChar(0x4e2d)) << 66;
    }

    void inputIsCutAt200Bytes()
    {
        QFETCH(QString, typed);
        QFETCH(int, kept);
        // Counted in UTF-8 whatever the locale's codec.
        QTextCodec *was = QTextCodec::codecForLocale();
        // In ISO-8859-1 the 150 two-byte characters would count as 150 bytes and none would be
        // cut, so a count through the locale's codec shows up here.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        auto chat = Chat(kChatGroup);
        QSignalSpy changes(chat->input, &QTextEdit::textChanged);
        Type(chat.get(), typed);
        // The codec is process-wide and goes back before the first check, since a failing QCOMPARE
        // returns from the function and would leave it changed for later tests.
        QTextCodec::setCodecForLocale(was);
        QCOMPARE(chat->input->toPlainText(), typed.left(kept));
        // Cut once, not one character per change.
        QCOMPARE(changes.count(), 1);
        QVERIFY(chat->send_button->isEnabled());
        Type(chat.get(), QString());
        QVERIFY(!chat->send_button->isEnabled());
    }

    void enterSendsTheUntrimmedTextCtrlEnterBreaksTheLine()
    {
        auto chat = Chat(kChatGroup);
        QTRY_VERIFY_WITH_TIMEOUT(!chat->history_in_flight && chat->chat_list->NoticeCount() == 5, kSlowWaitMs);
        Type(chat.get(), QStringLiteral("  on my way  "));
        QTest::keyClick(chat->input, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(Requests("TextNoticeSend").isEmpty());
        QCOMPARE(chat->input->toPlainText(), QStringLiteral("  on my way  \n"));
        Type(chat.get(), QStringLiteral("  on my way  "));
        QTest::keyClick(chat->input, Qt::Key_Return, Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(Requests("TextNoticeSend").size(), 1, kSlowWaitMs);
        const QJsonObject sent = Requests("TextNoticeSend").first();
        QCOMPARE(sent.value(QLatin1String("msg")).toString(), QStringLiteral("  on my way  "));
        QCOMPARE(sent.value(QLatin1String("group_id")).toVariant().toLongLong(), kChatGroup);
        // The chat group is one of the handler's groups: its state names the sender.
        QCOMPARE(sent.value(QLatin1String("sender_name")).toString(), QStringLiteral("Alex Moreno"));
        QCOMPARE(sent.value(QLatin1String("sender_type")).toInt(), 1);
        QVERIFY(!chat->first_send_before_group_known);
        QVERIFY(chat->input->toPlainText().isEmpty());
        QCOMPARE(chat->pending_sends.size(), 1);
        // The id is read while the send is pending, because the entry leaves pending_sends when
        // the result comes. The row is found under the same id before and after the result, and
        // the time text is expected once it has arrived.
        const qint64 sql = chat->pending_sends.begin().value().sql_id;
        QVERIFY(chat->chat_list->Row(sql));
        QTRY_VERIFY_WITH_TIMEOUT(chat->pending_sends.isEmpty(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(chat->chat_list->Row(sql), kSlowWaitMs);
        QVERIFY(!chat->chat_list->Row(sql)->TimeText().isEmpty());
        // Spaces only are dropped.
        Type(chat.get(), QStringLiteral("   "));
        QTest::keyClick(chat->input, Qt::Key_Enter);
        QVERIFY(chat->input->toPlainText().isEmpty());
        QVERIFY(SettleStandIn(stand_in_));
        QCOMPARE(Requests("TextNoticeSend").size(), 1);
    }

    void aFailedSendMarksTheRowAndResends()
    {
        auto chat = Chat(kChatGroup);
        QTRY_VERIFY_WITH_TIMEOUT(!chat->history_in_flight && chat->chat_list->NoticeCount() == 5, kSlowWaitMs);
        // The next send is answered with result 0. The entry must leave pending_sends on failure
        // too, or the resend below would be taken for one still in flight and be ignored.
        stand_in_.control(QJsonObject{{"op", "notices.next_result"}, {"export", "TextNoticeSend"}, {"result", 0}});
        chat->onForwardMsgInfo(QStringLiteral("is the gate locked?"));
        const qint64 sql = chat->pending_sends.begin().value().sql_id;
        QTRY_VERIFY_WITH_TIMEOUT(chat->pending_sends.isEmpty(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(chat->chat_list->Row(sql), kSlowWaitMs);
        ResendMsgInfoStruct resend;
        resend.sql_id = sql;
        resend.msg = QStringLiteral("is the gate locked?");
        chat->onResendMsgInfo(resend);
        chat->onResendMsgInfo(resend); // in flight: ignored
        QTRY_COMPARE_WITH_TIMEOUT(Requests("TextNoticeSend").size(), 2, kSlowWaitMs);
        QVERIFY(SettleStandIn(stand_in_));
        // Two in all: the failed send and one resend, though onResendMsgInfo() was called twice.
        // The resend carries the sql_id of the first attempt, so it belongs to the row already
        // shown.
        QCOMPARE(Requests("TextNoticeSend").size(), 2);
        QCOMPARE(Requests("TextNoticeSend").last().value(QLatin1String("sql_id")).toVariant().toLongLong(), sql);
        QTRY_VERIFY_WITH_TIMEOUT(chat->pending_sends.isEmpty(), kSlowWaitMs);
    }

    void sendBeforeTheChatGroupExistsCreatesItThenSendsOnce()
    {
        auto chat = Chat(0);
        Type(chat.get(), QStringLiteral("Hello"));
        // With no group id yet, a send asks for the group and leaves the text in the input. Two
        // presses give two creation requests, yet the text must go out once when the group
        // arrives, not once for each answer.
        chat->onSemdMsg();
        chat->onSemdMsg();
        QCOMPARE(chat->input->toPlainText(), QStringLiteral("Hello"));
        QTRY_COMPARE_WITH_TIMEOUT(Requests("ReportChatGroupCreateReq").size(), 2, kSlowWaitMs);
        QCOMPARE(Requests("ReportChatGroupCreateReq").first(), (QJsonObject{{"report_id", kReportWithChat}}));
        QTRY_COMPARE_WITH_TIMEOUT(chat->chat_group_id, kChatGroup, kSlowWaitMs);
        QCOMPARE(OpenTipChatGroups.value(kChatGroup), kFrontOffice);
        QTRY_VERIFY_WITH_TIMEOUT(chat->pending_group_creations.isEmpty(), kSlowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(Requests("TextNoticeSend").size(), 1, kSlowWaitMs);
        QCOMPARE(Requests("TextNoticeSend").first().value(QLatin1String("msg")).toString(), QStringLiteral("Hello"));
    }

    // The chat sends text only: a pasted picture is not taken into the input,
    // where it would show and then be left out of the message.
    void aPastedPictureIsNotTakenIntoTheInput()
    {
        auto chat = Chat(kChatGroup);
        QTRY_VERIFY(!chat->history_in_flight && chat->chat_list->NoticeCount() == 5);
        Type(chat.get(), QStringLiteral("The fence, seen from the gate"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // The clipboard takes ownership of the mime data, so it is not deleted here.
        auto *data = new QMimeData;
        data->setImageData(picture);
        QApplication::clipboard()->setMimeData(data);
        chat->input->paste();
        QApplication::clipboard()->clear();
        const QStringList files = chat->input->GetImageFileList();
        // Files the input may have written for the picture are removed before the checks, so that
        // a failing run leaves none behind. The names are kept for the failure message.
        for (const QString &file : files)
            QFile::remove(file);
        QVERIFY2(files.isEmpty(), qPrintable(files.join(QLatin1Char(' '))));
        QVERIFY(!chat->input->toHtml().contains(QLatin1String("<img")));
        chat->send_button->click();
        QTRY_COMPARE(Requests("TextNoticeSend").size(), 1);
        QCOMPARE(Requests("TextNoticeSend").first().value(QLatin1String("msg")).toString(),
                 QStringLiteral("The fence, seen from the gate"));
    }

    void deletingTakesTheRowAtOnce()
    {
        auto chat = Chat(kChatGroup);
        QTRY_VERIFY_WITH_TIMEOUT(!chat->history_in_flight && chat->chat_list->NoticeCount() == 5, kSlowWaitMs);
        const qint64 sql = chat->chat_list->NoticeAt(0).sql_id;
        QSignalSpy bus(BLLController::GetInstance(), &BLLController::SigDeleteNoticeReq);
        chat->onDeleteNotice(sql, 0);
        // Checked without waiting: the row goes before the service has answered.
        QVERIFY(!chat->chat_list->Row(sql));
        QTRY_COMPARE_WITH_TIMEOUT(Requests("DeleteNotice").size(), 1, kSlowWaitMs);
        QCOMPARE(Requests("DeleteNotice").first().value(QLatin1String("db_seq_array")).toArray().first().toVariant().toLongLong(),
                 sql);
        QTRY_COMPARE_WITH_TIMEOUT(bus.count(), 1, kSlowWaitMs);
        // The bus signal has reached the chat by now. Settling and counting again shows that the
        // chat does not answer it with a second DeleteNotice.
        QVERIFY(SettleStandIn(stand_in_));
        QCOMPARE(Requests("DeleteNotice").size(), 1);
    }
};

// The class is declared in a source file, so the moc file included below supplies its meta-object,
// without which its slots could not be found and run.
QTEST_MAIN(TstTipChat)
#include "tst_tip_chat.moc"
