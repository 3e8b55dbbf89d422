// Needs a real X server: a pane filled with Front Office's demo history
// through the bridge and the stand-in, checked on the screen row by row at
// every scroll position, and the windows the pane opens (the panic
// countdown, the e-mail compose with its receivers). With TL_SCREENSHOT_DIR
// set, the screens are also saved there to be looked at.
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_chat_canvas.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_frame.h"
#include "message/tl_message_chat_info_item.h"
#include "message/tl_message_chat_info_panic.h"
#include "message/tl_message_email_info.h"
#include "message/tl_message_email_sms_member_ui.h"
#include "tl_conversation_panes.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_line_edit.h"
#include "tl_online_state.h"
#include "tl_pain_text_edit.h"
#include "tl_rows_on_screen.h"
#include "tl_screen_looks.h"
#include "tl_signed_in_identity.h"
#include "tl_slow_wait.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>

using namespace conversation_panes;

class TstConversationHistoryLook : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    QTemporaryDir data_;

private slots:
    void initTestCase()
    {
        SetOnlineCheck([] { return true; });
        QVERIFY(PrepareDemoHome(data_, stand_in_));
        QVERIFY(StartDemoSession(stand_in_, BLLController::GetInstance()));
        SetMyFullName(QStringLiteral("Alex Moreno"));
    }

    // No worker thread (thumbnails) may still be ending when the leak check
    // stops the process at exit.
    void cleanupTestCase() { QThreadPool::globalInstance()->waitForDone(); }

    void frontOfficesHistoryOnScreen()
    {
        auto pane = OpenPane(810001, -1, QSize(640, 900));
        // The names must be known before the badge update further down, which looks at the
        // members.
        pane->SetMemberDirectory({{100002, ConversationMember{QStringLiteral("Jamie Chen"), 0}},
                                  {100001, ConversationMember{QStringLiteral("Alex Moreno"), 0}}});
        pane->SetInputPlaceholderText(QStringLiteral("Write to Front Office"));
        pane->ShowSendPanicButton();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        // The history comes in pages, so the exact count of 59 holds only once the last page is
        // in. It is tied to the demo data: one notice more or less there changes it.
        QVERIFY(PageToTheEnd(*pane, stand_in_));
        pane->onUpdataMemberFlag(810001, true, false);
        TLMessageChatInfo *list = pane->ChatInfo();
        QCOMPARE(list->NoticeCount(), 59);
        list->Canvas()->FinishLayout();

        const RowsOnScreen rows = CheckRowsOnScreen(pane.get(), list, QStringLiteral("history_front_office"), 150);
        // Faint rows are reported first, since the first one ends the case with its index and
        // kind, which tells more than a wrong total.
        for (const int index : rows.faint)
            QFAIL(qPrintable(QStringLiteral("row %1, kind %2").arg(index).arg(list->NoticeAt(index).notice_type)));
        // Catches a row that was never seen at all and so could not be called faint.
        QCOMPARE(rows.seen.size(), list->NoticeCount());
    }

    void theWindowsThePaneOpens()
    {
        auto pane = OpenPane(810002, -1, QSize(640, 700));
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        QVERIFY(WaitForFeed(*pane, stand_in_));
        // Set before the countdown opens, so that a long tick keeps it still while it is grabbed.
        TLMessageChatInfoPanic::SetTickInterval(60000);
        pane->onPanicSend();
        auto *countdown = pane->findChild<TLMessageChatInfoPanic *>();
        QVERIFY(countdown && QTest::qWaitForWindowExposed(countdown));
        const QImage panic = PaintedScreen(countdown);
        SaveForLooking(panic, QStringLiteral("history_panic_countdown"));
        QVERIFY(InkIn(panic, panic.rect()) > 1000);
        // Ends the countdown before the next window opens from the same pane.
        countdown->onCancelPanic();

        pane->onSendEmail();
        auto *compose = pane->findChild<TLSendEmail *>();
        QVERIFY(compose && QTest::qWaitForWindowExposed(compose));
        // The receivers arrive later, so the case waits for the count before it types and opens
        // the list.
        QTRY_VERIFY_WITH_TIMEOUT(!compose->GroupUsersCount()->text().isEmpty(), kSlowWaitMs);
        QTest::keyClicks(compose->SubjectEdit(), QStringLiteral("Fire drill on Friday"));
        compose->onShowAllGroupUserMember();
        QTRY_VERIFY_WITH_TIMEOUT(compose->MemberList()->isVisible(), kSlowWaitMs);
        const QImage email = PaintedScreen(compose);
        SaveForLooking(email, QStringLiteral("history_email_compose"));
        QCOMPARE(compose->MemberList()->ShownRows().size(), 20);
        // Counts the right half alone, so ink on the left cannot make up for an empty right side.
        // A window 900 wide is measured from 450 onwards.
        QVERIFY(InkIn(email, QRect(email.width() / 2, 0, email.width() / 2, email.height())) > 3000);
        compose->onReturn();
        compose->TextEdit()->clear();
        compose->SubjectEdit()->clear();
        compose->close();
    }
};

QTEST_MAIN(TstConversationHistoryLook)
#include "tst_conversation_history_look.moc"
