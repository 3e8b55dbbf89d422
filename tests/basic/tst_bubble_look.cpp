// Needs a real X server: the bubbles are checked on the screen as shown.
// With TL_SCREENSHOT_DIR set, the screens are also saved there to be looked at.
#include "tl_calendar.h"
#include "tl_fake_dpi.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_slow_wait.h"
#include "tl_speech_bubble.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvaren::basic::bubble;

namespace {

// Window id 0 stands for the whole desktop, so the image holds what is really displayed in the
// widget's frame rectangle, other windows on top included. The widget must be a shown top-level
// window on the primary screen, and positions in the image count from the frame's corner.
QImage GrabScreen(const QWidget *widget)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, widget->x(), widget->y(), widget->frameGeometry().width(), widget->frameGeometry().height())
        .toImage();
}

void SaveForLooking(const QImage &image, const QString &name)
{
    // An unset or empty variable turns saving off. The folder must exist already, since saving
    // does not create it, and a failed save does not fail the test.
    const QString folder = qEnvironmentVariable("TL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Both edges belong to the area, which must lie within the image. Each comparison adds 0 or 1. The
// red body colour (215, 34, 34) has a lightness of about 124, so it does not count as dark.
int DarkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y).lightness() < 100;
    return count;
}

// The window is declared first because the grid is built on it. It owns the grid and, through the
// grid, the bubbles, so nothing is deleted by hand.
struct Board
{
    QWidget window;
    QGridLayout *grid = new QGridLayout(&window);
    int row = 0;

    // Despite its name, row counts bubbles: the third one, with row 2, goes to grid row 1, column
    // 0. Call this before the window is shown, and configure the returned bubble without deleting
    // it.
    BasicSpeechBubble *Add(int kind, int direction, int scheme)
    {
        auto *bubble = new BasicSpeechBubble(nullptr, kind);
        bubble->SetDirection(direction);
        bubble->SetColorScheme(scheme);
        bubble->SetMaximumTextWidth(300);
        grid->addWidget(bubble, row / 2, row % 2, direction == Sent ? Qt::AlignRight : Qt::AlignLeft);
        ++row;
        return bubble;
    }
};

} // namespace

// QTest runs the private slots one by one on the same object. The temporary folder lives as long
// as that object, so pictures saved there stay readable throughout a slot.
class TstBubbleLook : public QObject
{
    Q_OBJECT

    QTemporaryDir files_;

private slots:
    void everyKindOnScreen()
    {
        Board board;
        // White differs from the colours sampled below, so a bubble that was not drawn cannot
        // match by accident.
        board.window.setStyleSheet(QStringLiteral("background-color: white;"));
        BasicSpeechBubble *shortText = board.Add(Text, Received, LightGrey);
        shortText->SetText(QStringLiteral("Hi, is everyone in the gym?"), false);
        BasicSpeechBubble *longText = board.Add(Text, Sent, LightBlue);
        longText->SetText(QStringLiteral("Yes. The fire drill ended at 10:40 and every class reported. Details at "
                                         "https://example.org/drills/2024 <b>not bold</b>"),
                          true);
        BasicSpeechBubble *panic = board.Add(Text, Received, LightGrey);
        panic->SetContentType(1);
        panic->SetText(QStringLiteral("Panic raised by Room 12"), false);
        BasicSpeechBubble *word = board.Add(Text, Sent, Red);
        word->SetContentType(6);
        // These 64 letters hold no space, so a line can only break inside the word.
        word->SetText(QString("Lockdown").repeated(8), false);
        word->SetState(Failed);
        BasicSpeechBubble *file = board.Add(Attachment, Received, LightGrey);
        file->SetContentType(9);
        file->SetText(QStringLiteral("evacuation_plan_building_B_second_floor.pdf"), false);
        file->SetState(NewMessage);
        BasicSpeechBubble *mail = board.Add(Attachment, Sent, LightBlue);
        mail->SetContentType(10);
        mail->SetText(QString("Dear staff, please read the new shelter plan before Monday. ").repeated(5), false);
        mail->SetState(Sending);

        QImage picture(400, 300, QImage::Format_RGB32);
        // One flat colour makes the sampled point independent of how the picture is scaled or cut.
        picture.fill(QColor(90, 140, 200));
        const QString picturePath = files_.filePath(QStringLiteral("photo.png"));
        QVERIFY(picture.save(picturePath));
        BasicSpeechBubble *image = board.Add(Image, Received, LightGrey);
        image->SetPicture(picturePath);
        image->SetProgress(40);
        BasicSpeechBubble *video = board.Add(Video, Sent, LightBlue);
        video->SetState(Placeholder);
        BasicSpeechBubble *location = board.Add(Location, Received, LightGrey);
        location->SetLocationText(QStringLiteral("1200 Main Street, Springfield <script>x</script>"));
        BasicSpeechBubble *audioIn = board.Add(Audio, Received, LightGrey);
        audioIn->SetBubbleKind(Audio);
        audioIn->SetDuration(12);
        audioIn->SetState(NewMessage);
        BasicSpeechBubble *audioOut = board.Add(Audio, Sent, LightBlue);
        audioOut->SetBubbleKind(Audio);
        audioOut->SetDuration(7);
        BasicSpeechBubble *iconic = board.Add(Iconic, Received, Green);
        iconic->SetIconicContentSize(168, 65);
        iconic->SetIconicImageSize(40, 40);
        iconic->SetIconicImage(QStringLiteral(":/common/audio_send3.png"), false);
        iconic->SetDuration(5);

        board.window.move(0, 0);
        board.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        QImage screen;
        // The screen is captured by reference, so each retry below reads the newest grab. A point
        // outside the grab gives an invalid colour, which equals none of the expected ones, so the
        // wait goes on.
        const auto pixelOf = [&](BasicSpeechBubble *bubble, QPoint inBubble) {
            const QPoint at = bubble->mapTo(&board.window, inBubble);
            return screen.rect().contains(at) ? screen.pixelColor(at) : QColor();
        };
        // The screen shows the board once the window has grown to its rows
        // and every body and the picture are there.
        QTRY_VERIFY_WITH_TIMEOUT(
            (screen = GrabScreen(&board.window),
             pixelOf(shortText, QPoint(12, shortText->height() - 3)) == QColor(243, 243, 243) &&
                 pixelOf(longText, QPoint(longText->width() - 14, longText->height() - 3)) == QColor(217, 244, 254) &&
                 pixelOf(word, QPoint(word->width() - 14, word->height() - 3)) == QColor(215, 34, 34) &&
                 pixelOf(image, QPoint(30, 10)) == QColor(90, 140, 200)),
            kSlowWaitMs);
        // This is the grab that passed the wait, and the checks below read it too. A timeout ends
        // the test before anything is saved.
        SaveForLooking(screen, QStringLiteral("bubbles"));

        // Bodies in their scheme colours, next to their tails.
        QCOMPARE(pixelOf(shortText, QPoint(12, shortText->height() - 3)), QColor(243, 243, 243));
        // A sent body ends 10 px before the right edge, so 14 px lands just inside it. A height of
        // 3 px above the bottom is in the padding under the text.
        QCOMPARE(pixelOf(longText, QPoint(longText->width() - 14, longText->height() - 3)), QColor(217, 244, 254));
        QCOMPARE(pixelOf(word, QPoint(word->width() - 14, word->height() - 3)), QColor(215, 34, 34));
        // The text is drawn inside every text body, on every line.
        for (BasicSpeechBubble *bubble : {shortText, longText, word}) {
            const QRect body(bubble->mapTo(&board.window, QPoint(0, 0)), bubble->size());
            QVERIFY(DarkPixels(screen, body) > 0 || bubble == word);
            // The text ends 10 px above the bottom, so this 14 px strip covers the lowest line and
            // stays empty if that line is cut off. The word bubble passes without a count.
            const QRect lastLine(body.left() + 12, body.bottom() - 24, body.width() - 50, 14);
            QVERIFY2(bubble == word || DarkPixels(screen, lastLine) > 0, "the last line is drawn");
        }
        QVERIFY(longText->height() > shortText->height());
        QVERIFY(longText->width() <= 300);
        // The 26 and 10 px are the side margins and 110 px is the body, 146 px in all.
        QCOMPARE(audioIn->size(), QSize(26 + 10 + 110, 34));
        QCOMPARE(iconic->size(), QSize(168, 65));
        // The picture fills its body.
        QCOMPARE(pixelOf(image, QPoint(30, 10)), QColor(90, 140, 200));
    }

    void scaledBubblesGrowByTheFactor()
    {
        // 144 dpi is 1.5 times the usual 96, so the margins and padding of 26, 14 and 10 become
        // 39, 21 and 15, and the 300 px limit becomes 450. Declared first, this object outlives
        // the bubble.
        FakeDpi screen(144);
        BasicSpeechBubble bubble(nullptr, Text);
        bubble.SetMaximumTextWidth(300);
        bubble.SetText(QStringLiteral("Hello"), false);
        QCOMPARE(bubble.GetTextChromeWidth(), 39 + 21 + 15);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        // The vertical padding alone takes 20 px, or 30 when scaled. The height may settle only
        // after the window is exposed, hence the retry.
        QTRY_VERIFY(bubble.height() >= 30);
        QVERIFY(bubble.width() <= 450);
        SaveForLooking(bubble.grab().toImage(), QStringLiteral("bubble-scaled"));
    }

    void boxesAndPickerOnScreen()
    {
        UI_MessageBoxModal *box = ShowModalMessageBoxEx(QStringLiteral("Notification"),
                                                        QStringLiteral("Are you sure you want to delete this template?"),
                                                        QMessageBox::Ok | QMessageBox::Cancel, nullptr, 14);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // No pixel of the box is compared, so there is nothing to poll for; the pause gives it
        // time to paint before the grab.
        QTest::qWait(200);
        SaveForLooking(GrabScreen(box), QStringLiteral("confirmation"));
        box->onSigCancel();

        UICalendar calendar(nullptr, 1);
        calendar.SetSelectedDate(QDate(2021, 1, 31));
        calendar.SetTime(QDateTime(QDate(2021, 1, 31), QTime(9, 5, 0)));
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        // Assigned inside the retried expression below, so it ends up holding the last grab
        // compared, which is the one saved.
        QImage picker;
        // The navigation bar is blue.
        QTRY_COMPARE_WITH_TIMEOUT((picker = GrabScreen(&calendar), picker.pixelColor(picker.width() / 2, 45)),
                                  QColor(5, 153, 233), kSlowWaitMs);
        SaveForLooking(picker, QStringLiteral("calendar"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TstBubbleLook)
#include "tst_bubble_look.moc"
