// Needs a real X server: the pane is checked on the screen as shown. With
// TL_SCREENSHOT_DIR set, the screens are also saved there to be looked at.
#include "message/tl_message_chat_canvas.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_frame.h"
#include "message/tl_message_chat_info_item.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_conversation_samples.h"
#include "tl_rows_on_screen.h"
#include "tl_screen_looks.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

using namespace conversation_samples;

// Fills a pane with one sample of each kind and checks the painted result, first row by row over
// the whole list, then at the bottom of a narrower window together with its scroll bar. The
// samples carry their own builder, row kind and notice, so both cases feed the list through the
// same loop and need no server.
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
        // The builder is a pointer to a member function of the list, so no switch on the kind is
        // needed. Adding in sample order keeps row index and sample index equal, which the failure
        // message below relies on.
        for (const Sample &sample : samples)
            (list->*sample.builder)(false, sample.row_kind, sample.notice);
        // Relies on the order of the samples: the fifth one is the row shown as sending. The row
        // is found by its sql_id, not by its position.
        list->Row(samples.at(4).notice.sql_id)->SetSending(true);
        pane.resize(620, 1000);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // Rows have to be at their final places before the screen is compared with them.
        list->Canvas()->FinishLayout();

        // Every row puts ink on the screen where the list placed it, seen
        // from the top and, scrolled, down to the bottom.
        const RowsOnScreen rows = CheckRowsOnScreen(&pane, list, QStringLiteral("conversation_every_kind"), 200);
        for (const int index : rows.faint)
            QFAIL(qPrintable(samples.at(index).name));
        QCOMPARE(rows.seen.size(), samples.size());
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
        // Comes after the layout is finished, since the bottom is known only when the rows have
        // their heights.
        list->ScrollArea()->ScrollToBottom();
        const QImage screen = PaintedScreen(&pane);
        SaveForLooking(screen, QStringLiteral("conversation_bottom_narrow"));
        // Above zero means that the rows are taller than the view. Without this, top and bottom
        // would be the same place and the case would show nothing about scrolling.
        QVERIFY(list->ScrollArea()->verticalScrollBar()->value() > 0);
        // Looks at the upper half alone, 350 of 700 pixels in height, where rows must still be
        // painted after the jump to the bottom.
        QVERIFY(InkIn(screen, QRect(0, 0, screen.width(), screen.height() / 2)) > 1000);
        // The scroll bar's handle stands out from its groove.
        QScrollBar *bar = list->ScrollArea()->verticalScrollBar();
        const QImage barImage = GrabScreen(bar);
        SaveForLooking(barImage, QStringLiteral("conversation_scroll_bar"));
        // Filled by hand because the scroll bar's own initStyleOption is protected. The style
        // works out the handle from range, page step and position, so a value left out would move
        // the rectangle and the colour would be read at the wrong spot.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        const QColor handleColour = barImage.pixelColor(handle.center());
        // Same column as the handle's centre, but near the top, past the room a square arrow
        // button would take: for a bar 12 wide, at y 17. The list is at its bottom, so the handle
        // is at the other end.
        const QColor grooveColour = barImage.pixelColor(handle.center().x(), bar->width() + 5);
        QVERIFY2(qAbs(handleColour.lightness() - grooveColour.lightness()) > 10,
                 qPrintable(handleColour.name() + QLatin1Char(' ') + grooveColour.name()));
    }
};

QTEST_MAIN(TstConversationLook)
#include "tst_conversation_look.moc"
