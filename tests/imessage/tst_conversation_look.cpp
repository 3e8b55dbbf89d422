// Needs a real X server: the pane is checked on the screen as shown. With
// TL_SCREENSHOT_DIR set, the screens are also saved there to be looked at.
#include "message/tl_message_chat_canvas.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_frame.h"
#include "message/tl_message_chat_info_item.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_conversation_samples.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>

using namespace conversation_samples;

namespace {

QImage GrabScreen(const QWidget *widget)
{
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, corner.x(), corner.y(), widget->width(), widget->height())
        .toImage();
}

void SaveForLooking(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("TL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// How many pixels of the area are neither white nor near it.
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

class TstConversationLook : public QObject
{
    Q_OBJECT

private slots:
    void everyRowKindOnScreen()
    {
        TLMessageChatInfoFrame pane;
        pane.InitMediaButtons();
        pane.InitSendEmailButton();
        pane.InitSendSmsButton();
        pane.InitInvitationButton();
        pane.InitInputPane();
        pane.InitChatInfo();
        pane.SetInputPlaceholderText(QStringLiteral("Write to Front Office"));
        TLMessageChatInfo *list = pane.ChatInfo();
        const QList<Sample> samples = EveryKind();
        for (const Sample &sample : samples)
            (list->*sample.builder)(false, sample.row_kind, sample.notice);
        list->Row(samples.at(4).notice.sql_id)->SetSending(true);
        pane.resize(620, 1000);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        list->Canvas()->FinishLayout();
        QTest::qWait(200);

        // Every row puts ink on the screen where the list placed it, seen
        // from the top and, scrolled, down to the bottom.
        QWidget *canvas = list->Canvas();
        QWidget *viewport = list->ScrollArea()->viewport();
        QScrollBar *bar = list->ScrollArea()->verticalScrollBar();
        QSet<int> seen;
        QList<int> positions;
        for (int value = 0; value < bar->maximum(); value += viewport->height() / 2)
            positions << value;
        positions << bar->maximum();
        for (const int value : positions) {
            bar->setValue(value);
            QTest::qWait(200);
            const QImage screen = GrabScreen(&pane);
            SaveForLooking(screen, QStringLiteral("conversation_every_kind_at_%1").arg(value));
            for (int index = 0; index < list->NoticeCount(); ++index) {
                const QRect row = list->Canvas()->RowRect(index);
                const QRect inViewport(canvas->mapTo(viewport, row.topLeft()), row.size());
                if (!viewport->rect().contains(inViewport))
                    continue;
                const QRect onScreen(viewport->mapTo(&pane, inViewport.topLeft()), row.size());
                QVERIFY2(InkIn(screen, onScreen) > 200, qPrintable(samples.at(index).name));
                seen << index;
            }
        }
        QCOMPARE(seen.size(), samples.size());
    }

    void scrolledToTheBottomAtTheWidthOfAWindow()
    {
        TLMessageChatInfoFrame pane;
        pane.InitInputPane();
        pane.InitChatInfo();
        TLMessageChatInfo *list = pane.ChatInfo();
        for (const Sample &sample : EveryKind())
            (list->*sample.builder)(false, sample.row_kind, sample.notice);
        pane.resize(520, 700);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        list->Canvas()->FinishLayout();
        list->ScrollArea()->ScrollToBottom();
        QTest::qWait(200);
        const QImage screen = GrabScreen(&pane);
        SaveForLooking(screen, QStringLiteral("conversation_bottom_narrow"));
        QVERIFY(list->ScrollArea()->verticalScrollBar()->value() > 0);
        QVERIFY(InkIn(screen, QRect(0, 0, screen.width(), screen.height() / 2)) > 1000);
    }
};

QTEST_MAIN(TstConversationLook)
#include "tst_conversation_look.moc"
