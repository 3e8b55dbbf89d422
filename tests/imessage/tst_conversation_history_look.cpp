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
#include "tl_demo_sign_in.h"
#include "tl_line_edit.h"
#include "tl_online_state.h"
#include "tl_pain_text_edit.h"
#include "tl_signed_in_identity.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace conversation_panes;

namespace {

QImage GrabScreen(const QWidget *widget)
{
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()->grabWindow(0, corner.x(), corner.y(), widget->width(), widget->height()).toImage();
}

void SaveForLooking(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("TL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

int InkIn(const QImage &image, const QRect &area)
{
    int count = 0;
    const QRect bounded = area.intersected(image.rect());
    for (int y = bounded.top(); y <= bounded.bottom(); ++y)
        for (int x = bounded.left(); x <= bounded.right(); ++x)
            count += image.pixelColor(x, y).lightness() < 235;
    return count;
}

} // namespace

class TstConversationHistoryLook : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    QTemporaryDir data_;

private slots:
    void initTestCase()
    {
        QVERIFY(stand_in_.isLoaded());
        SetOnlineCheck([] { return true; });
        BLLController *controller = BLLController::GetInstance();
        BllTLLogicInitStructIn init;
        init.file_path = data_.path();
        QCOMPARE(controller->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(controller));
        SetMyFullName(QStringLiteral("Alex Moreno"));
    }

    void frontOfficesHistoryOnScreen()
    {
        auto pane = OpenPane(810001, -1, QSize(640, 900));
        pane->SetMemberDirectory({{100002, ConversationMember{QStringLiteral("Jamie Chen"), 0}},
                                  {100001, ConversationMember{QStringLiteral("Alex Moreno"), 0}}});
        pane->SetInputPlaceholderText(QStringLiteral("Write to Front Office"));
        pane->ShowSendPanicButton();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        QVERIFY(PageToTheEnd(*pane));
        pane->onUpdataMemberFlag(810001, true, false);
        TLMessageChatInfo *list = pane->ChatInfo();
        QCOMPARE(list->NoticeCount(), 59);
        list->Canvas()->FinishLayout();
        QTest::qWait(300);

        QWidget *canvas = list->Canvas();
        QWidget *viewport = list->ScrollArea()->viewport();
        QScrollBar *bar = list->ScrollArea()->verticalScrollBar();
        QSet<int> seen;
        QList<int> positions;
        for (int value = 0; value < bar->maximum(); value += viewport->height() / 2)
            positions << value;
        positions << bar->maximum();
        int shot = 0;
        for (const int value : positions) {
            bar->setValue(value);
            QTest::qWait(250);
            const QImage screen = GrabScreen(pane.get());
            SaveForLooking(screen, QStringLiteral("history_front_office_%1").arg(shot++, 2, 10, QLatin1Char('0')));
            for (int index = 0; index < list->NoticeCount(); ++index) {
                const QRect row = list->Canvas()->RowRect(index);
                const QRect inViewport(canvas->mapTo(viewport, row.topLeft()), row.size());
                if (!viewport->rect().contains(inViewport))
                    continue;
                const QRect onScreen(viewport->mapTo(pane.get(), inViewport.topLeft()), row.size());
                QVERIFY2(InkIn(screen, onScreen) > 150, qPrintable(QStringLiteral("row %1, kind %2").arg(index).arg(list->NoticeAt(index).notice_type)));
                seen << index;
            }
        }
        QCOMPARE(seen.size(), list->NoticeCount());
    }

    void theWindowsThePaneOpens()
    {
        auto pane = OpenPane(810002, -1, QSize(640, 700));
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        QVERIFY(WaitForFeed(*pane));
        TLMessageChatInfoPanic::SetTickInterval(60000);
        pane->onPanicSend();
        auto *countdown = pane->findChild<TLMessageChatInfoPanic *>();
        QVERIFY(countdown && QTest::qWaitForWindowExposed(countdown));
        QTest::qWait(200);
        const QImage panic = GrabScreen(countdown);
        SaveForLooking(panic, QStringLiteral("history_panic_countdown"));
        QVERIFY(InkIn(panic, panic.rect()) > 1000);
        countdown->onCancelPanic();

        pane->onSendEmail();
        auto *compose = pane->findChild<TLSendEmail *>();
        QVERIFY(compose && QTest::qWaitForWindowExposed(compose));
        QTRY_VERIFY(!compose->GroupUsersCount()->text().isEmpty());
        QTest::keyClicks(compose->SubjectEdit(), QStringLiteral("Fire drill on Friday"));
        compose->onShowAllGroupUserMember();
        QTRY_VERIFY(compose->MemberList()->isVisible());
        QTest::qWait(300);
        const QImage email = GrabScreen(compose);
        SaveForLooking(email, QStringLiteral("history_email_compose"));
        QCOMPARE(compose->MemberList()->ShownRows().size(), 20);
        QVERIFY(InkIn(email, QRect(email.width() / 2, 0, email.width() / 2, email.height())) > 3000);
        compose->onReturn();
        compose->TextEdit()->clear();
        compose->SubjectEdit()->clear();
        compose->close();
    }
};

QTEST_MAIN(TstConversationHistoryLook)
#include "tst_conversation_history_look.moc"
