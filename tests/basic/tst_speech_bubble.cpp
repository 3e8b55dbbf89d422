/*
 * Shows or grabs speech bubbles, then checks the sizes they take, the signals that presses give
 * and the pixels drawn. A bubble sets its final size while it paints, so the tests make it paint
 * before they measure it or press on it. Kind, direction and state together decide what is drawn
 * and which signal a press reaches.
 */
#include "tl_speech_bubble.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace tolvaren::basic::bubble;

namespace {

// Sends a press straight to the widget, without moving the real pointer. The position is in the
// widget's own coordinates, and the global one is worked out from it.
void Press(QWidget &widget, Qt::MouseButton button, const QPointF &at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at.toPoint()), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
}

} // namespace

class TstSpeechBubble : public QObject
{
    Q_OBJECT

private slots:
    void sizesItselfToWhatItDrew()
    {
        BasicSpeechBubble bubble(nullptr, Text);
        bubble.SetMaximumTextWidth(300);
        bubble.SetText(QStringLiteral("Hello"), false);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        // Equal minimum and maximum sizes mean that the bubble has fixed its size. The check is
        // repeated for a while, since that happens only with a paint.
        QTRY_COMPARE(bubble.minimumSize(), bubble.maximumSize());
        QVERIFY(bubble.width() < 300);
        QCOMPARE(bubble.GetTextChromeWidth(), 50);

        bubble.SetBubbleKind(Audio);
        // Changing the kind gives a starting size of 40x34 at once. Only the paint brings the real
        // width: a status column of 26, a gap of 10 and a body of 110, 146 in all.
        QCOMPARE(bubble.size(), QSize(40, 34));
        bubble.repaint();
        QCOMPARE(bubble.size(), QSize(26 + 10 + 110, 34));
    }

    void pictureOnlyForPictureKinds()
    {
        BasicSpeechBubble bubble(nullptr, Text);
        bubble.SetPictureSize(200, 100);
        QVERIFY(bubble.maximumWidth() != 200);
        BasicSpeechBubble picture(nullptr, Image);
        picture.SetPictureSize(200, 100);
        QCOMPARE(picture.size(), QSize(200, 100));
    }

    void pressesReachTheirSignals()
    {
        BasicSpeechBubble bubble(nullptr, Image);
        bubble.SetDirection(Received);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        bubble.repaint();
        QSignalSpy body(&bubble, &BasicSpeechBubble::SigBubbleBodyClicked);
        QSignalSpy placeholder(&bubble, &BasicSpeechBubble::SigBubblePlaceHolderClicked);
        QSignalSpy right(&bubble, &BasicSpeechBubble::SigBubbleBodyRightClicked);
        QSignalSpy status(&bubble, &BasicSpeechBubble::SigBubbleStatusBarClicked);

        Press(bubble, Qt::LeftButton, QPointF(50, 50));
        QCOMPARE(body.count(), 1);
        // The same press at the same point now reaches the placeholder signal instead of the body
        // signal, whose count must stay at 1.
        bubble.SetState(Placeholder);
        Press(bubble, Qt::LeftButton, QPointF(50, 50));
        QCOMPARE(placeholder.count(), 1);
        QCOMPARE(body.count(), 1);
        Press(bubble, Qt::RightButton, QPointF(50, 50));
        QCOMPARE(right.count(), 1);
        // From here on a left press gives no signal, so the placeholder count stays at 1.
        bubble.SetClickable(false);
        Press(bubble, Qt::LeftButton, QPointF(50, 50));
        QCOMPARE(placeholder.count(), 1);
        Press(bubble, Qt::LeftButton, QPointF(200, 50)); // outside every area
        QCOMPARE(status.count(), 0);
    }

    void sendingRepaintsUntilCleared()
    {
        BasicSpeechBubble bubble(nullptr, Attachment);
        bubble.SetState(Sending);
        QVERIFY(bubble.IsRepainting());
        bubble.SetState(Failed);
        QVERIFY(bubble.IsRepainting()); // only clearing Sending stops it
        bubble.ClearState(Sending);
        QVERIFY(!bubble.IsRepainting());
    }

    void onlyReceivedVoiceMessagesShowTheUnreadMarker_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("marked");
        QTest::newRow("received") << int(Received) << true;
        QTest::newRow("sent") << int(Sent) << false;
    }

    void onlyReceivedVoiceMessagesShowTheUnreadMarker()
    {
        QFETCH(int, direction);
        QFETCH(bool, marked);
        BasicSpeechBubble bubble(nullptr, Audio);
        bubble.SetDirection(direction);
        bubble.SetDuration(7);
        bubble.SetState(NewMessage);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        bubble.repaint();
        const QImage drawn = bubble.grab().toImage();
        // The status column: right of the 110 px body when received, the
        // 26 px at the left when sent; the marker sits at its top.
        const QRect column = direction == Received ? QRect(120, 0, 26, 12) : QRect(0, 0, 26, 12);
        int red = 0;
        for (int y = column.top(); y <= column.bottom(); ++y) {
            for (int x = column.left(); x <= column.right(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                // The comparison adds 1 for each clearly red pixel. The limits leave room for
                // smoothed edges, and a single such pixel is enough to count as marked.
                red += c.red() > 200 && c.green() < 100 && c.blue() < 100;
            }
        }
        QCOMPARE(red > 0, marked);
    }

    void unknownKindDrawsNothing()
    {
        // 9 is no known kind. The paint leaves the bubble with no size at all, and even a press at
        // its origin must not reach the body signal.
        BasicSpeechBubble bubble(nullptr, 9);
        bubble.grab(); // paints once
        QCOMPARE(bubble.size(), QSize(0, 0));
        QSignalSpy body(&bubble, &BasicSpeechBubble::SigBubbleBodyClicked);
        Press(bubble, Qt::LeftButton, QPointF(0, 0));
        QCOMPARE(body.count(), 0);
    }
};

QTEST_MAIN(TstSpeechBubble)
#include "tst_speech_bubble.moc"
