/*
 * Paints bubbles into an in-memory image and compares the reported sizes, areas, states and some
 * pixels with fixed numbers. The usual path is to configure a painter, call Paint on a Canvas, and
 * then read the returned outer rectangle together with bodyArea or statusArea, which follow a
 * change only at the next Paint. A received body starts 10 px from the left and leaves 26 px on
 * its right; a sent one is mirrored. Animated painters report through a repaint callback, and
 * those tests wait in the event loop until enough calls have come.
 */
#include "tl_attachment_bubble_painter.h"
#include "tl_audio_bubble_painter.h"
#include "tl_dpi_scale.h"
#include "tl_iconic_bubble_painter.h"
#include "tl_image_bubble_painter.h"
#include "tl_location_bubble_painter.h"
#include "tl_picture_file.h"
#include "tl_slow_wait.h"
#include "tl_text_bubble_painter.h"
#include "tl_video_bubble_painter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace tolvaren::basic::bubble;

namespace {

// A painter that only stands in for the widget's own.
struct Canvas
{
    // The image comes first because the painter opens on it; destruction runs in reverse, so the
    // painter ends before its image goes. The pixels start undefined, so a test that reads them
    // must fill the image first.
    QImage image{600, 600, QImage::Format_ARGB32_Premultiplied};
    QPainter painter{&image};
};

// The size is fixed in pixels and so does not depend on the screen's dpi. The family is still the
// system's, which is why the tests measure text instead of expecting fixed text widths.
QFont BubbleFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    return font;
}

// Counts the state notifications, so the rules of the shared base can be tested without painting.
class ProbeBubble : public AbstractBubble
{
public:
    int stateChanges = 0;

protected:
    void OnStateChanged() override { ++stateChanges; }
};

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name without that
// ending, which then runs once per row. Rename both together.
class TstBubblePainters : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before the other slots and skips them all if it fails, so a scaled screen
    // gives one clear failure instead of many wrong sizes.
    void initTestCase()
    {
        // The expectations below are written for the unscaled factor.
        QCOMPARE(GetDpiScaleFactor(), 1.0);
    }

    void stateRules_data()
    {
        // States are bits combined in an int. The casts in the rows matter because a streamed
        // value must have exactly the type of its column.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("after");
        QTest::newRow("failed wins over sending") << int(Failed) << int(Sending) << int(Failed);
        QTest::newRow("failed clears unread and sending") << (NewMessage | 4 | Sending) << int(Failed) << int(Failed);
        QTest::newRow("sending clears unread") << int(Sending) << int(NewMessage) << int(Sending);
        QTest::newRow("placeholder stays") << int(Placeholder) << int(Sending) << (Placeholder | Sending);
        QTest::newRow("playing and unread") << int(Playing) << int(NewMessage) << (Playing | NewMessage);
    }

    // The count shows that a notification follows each call, even one that changes nothing: with
    // Failed set first, setting Sending leaves Failed, yet the counter reaches 2. Clearing the
    // remaining bits makes it 3.
    void stateRules()
    {
        QFETCH(int, before);
        QFETCH(int, set);
        QFETCH(int, after);
        ProbeBubble bubble;
        bubble.SetState(before);
        bubble.SetState(set);
        QCOMPARE(bubble.State(), after);
        QCOMPARE(bubble.stateChanges, 2);
        bubble.ClearState(after);
        QCOMPARE(bubble.State(), 0);
        QCOMPARE(bubble.stateChanges, 3);
    }

    // A plain mask test would accept 0 in any state, so 0 needs its own rule: it matches only when
    // no bit is set. A mask of several bits matches only if all of them are set, so Playing alone
    // does not satisfy Playing | Failed.
    void hasStateOfZeroMeansNoState()
    {
        ProbeBubble bubble;
        QVERIFY(bubble.HasState(0));
        bubble.SetState(Playing);
        QVERIFY(!bubble.HasState(0));
        QVERIFY(bubble.HasState(Playing));
        QVERIFY(!bubble.HasState(Playing | Failed));
    }

    // A smaller value is ignored, so reports arriving late cannot move the progress back. Exactly
    // 0 is the exception and starts it over.
    void progressOnlyRises()
    {
        ProbeBubble bubble;
        bubble.SetProgress(50);
        bubble.SetProgress(30);
        QCOMPARE(bubble.Progress(), 50.0);
        // Ignored rather than clamped to 0, since 0 would reset the progress. Too large a value is
        // clamped: 150 becomes 100.
        bubble.SetProgress(-5);
        QCOMPARE(bubble.Progress(), 50.0);
        bubble.SetProgress(150);
        QCOMPARE(bubble.Progress(), 100.0);
        bubble.SetProgress(0);
        QCOMPARE(bubble.Progress(), 0.0);
    }

    void schemeColours()
    {
        QCOMPARE(BubbleSchemeColor(Red), QColor(215, 34, 34));
        QCOMPARE(BubbleSchemeColor(LightGrey), QColor(243, 243, 243));
        // Scheme 7 gives the colour that the screen test expects of LightBlue bubbles. A text
        // colour is also defined for -1, so a negative scheme still yields readable black.
        QCOMPARE(BubbleSchemeColor(7), QColor(217, 244, 254));
        QCOMPARE(BubbleTextColor(Green), QColor(Qt::white));
        QCOMPARE(BubbleTextColor(7), QColor(Qt::black));
        QCOMPARE(BubbleTextColor(-1), QColor(Qt::black));
    }

    void textBubbleSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines"); // 0: more than one, 1: exactly one
        QTest::newRow("one short line") << "Hello there" << 1;
        QTest::newRow("several lines") << QString("The quick brown fox jumps over the lazy dog. ").repeated(6) << 0;
        // Without a space to wrap at, this word and the address below must be broken inside to
        // stay within the maximum width.
        QTest::newRow("one very long word") << QString("x").repeated(300) << 0;
        QTest::newRow("long address") << "https://example.com/" + QString("p").repeated(120) << 0;
    }

    void textBubbleSize()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        const QFont font = BubbleFont();
        const QFontMetrics metrics(font);
        const int maximum = 300;
        TextBubblePainter painter;
        painter.SetDirection(Received);
        painter.SetText(text, false);
        Canvas canvas;
        const QRectF outer = painter.Paint(canvas.painter, font, maximum);

        // The chrome is everything beside the text: 26 and 10 px of margins plus 14 px of padding,
        // 50 px in all. At a maximum of 300 the text gets 250.
        QCOMPARE(painter.GetChromeWidth(), 26 + 14 + 10);
        QVERIFY2(outer.width() <= maximum, qPrintable(QString::number(outer.width())));
        if (lines == 1) {
            // Rounded up, because a body even a fraction narrower than its text would wrap the
            // last word. A text 70.3 px wide needs 71, which makes the bubble 26 + 71 + 14 + 10 =
            // 121 px wide.
            const int natural = int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
            QCOMPARE(outer.width(), 26.0 + natural + 14 + 10);
            QCOMPARE(outer.height(), qreal(metrics.height() + 20));
        } else {
            // Once the text wraps, the bubble takes the full maximum instead of shrinking to its
            // longest line.
            QCOMPARE(outer.width(), qreal(maximum));
            QVERIFY(outer.height() >= 2 * metrics.height() + 20);
        }
        // With an outer width of 300 the body runs from 10 to 274, which leaves 26 px on the
        // right.
        QCOMPARE(painter.bodyArea, QRectF(10, 0, outer.width() - 36, outer.height()));
    }

    void textEveryLineIsDrawnInsideTheBody()
    {
        // The text must be measured in the width it is drawn in: measured
        // any wider, about one text in four would lose its last line.
        const QFont font = BubbleFont();
        // The fixed seed repeats the same texts on each run, so a failing one can be reproduced.
        QRandomGenerator random(7);
        Canvas canvas;
        // The control drawing below uses the painter's own font, which has to be the one passed to
        // Paint for the heights to be comparable.
        canvas.painter.setFont(font);
        for (int sample = 0; sample < 200; ++sample) {
            QString text;
            // Gives 5 to 44 words of 1 to 8 letters, as bounded leaves out its upper limit.
            const int words = 5 + random.bounded(40);
            for (int i = 0; i < words; ++i)
                text += QString(random.bounded(1, 9), QChar('a' + random.bounded(26))) + QLatin1Char(' ');
            TextBubblePainter painter;
            painter.SetDirection(Received);
            painter.SetText(text, false);
            const QRectF outer = painter.Paint(canvas.painter, font, 300);
            // Receives the area the text really needs. The control rectangle starts at 17, the 10
            // px margin plus half of the 14 px padding, and is 50 px narrower than the bubble,
            // like the text column. Its height of 10000 keeps any line from being cut off, so the
            // bottom edge shows where the last line ends.
            QRectF drawn;
            canvas.painter.drawText(QRectF(17, 10, outer.width() - 50, 10000), Qt::AlignLeft | Qt::TextWordWrap, text,
                                    &drawn);
            QVERIFY2(drawn.bottom() <= outer.height() - 10, qPrintable(text));
        }
    }

    void shortBodyKeepsMinimumWidth()
    {
        TextBubblePainter painter;
        painter.SetText(QStringLiteral("."), false);
        Canvas canvas;
        const QRectF outer = painter.Paint(canvas.painter, BubbleFont(), 300);
        // The minimum of 40 px includes the padding: a full stop plus 14 px stays below it, so the
        // bubble is 76 px wide.
        QCOMPARE(outer.width(), 26.0 + 40 + 10);
        QCOMPARE(painter.bodyArea.x(), 26.0); // sent side by default
    }

    // Tags given to SetText do not make the text rich, even with the second argument true; a web
    // address does. SetMarkup takes text that is already markup and is rich without an address.
    void textWithMarkupIsShownAsText()
    {
        TextBubblePainter painter;
        painter.SetText(QStringLiteral("<b>bold</b> &amp; <img src=x>"), true);
        QVERIFY(!painter.IsRich());
        painter.SetText(QStringLiteral("<b>bold</b> see https://example.org"), true);
        QVERIFY(painter.IsRich());
        TextBubblePainter composed;
        composed.SetMarkup(QStringLiteral("Panic<hr><font color=#FF2A2A>Failed</font>"));
        QVERIFY(composed.IsRich());
    }

    // A maximum of 0 leaves less than nothing for the text after the chrome. The body then falls
    // back to 40 px wide and 20 px high, which is the vertical padding with no line in it.
    void noRoomLeavesTheMinimumBody()
    {
        TextBubblePainter painter;
        painter.SetText(QStringLiteral("Nobody set my width"), false);
        Canvas canvas;
        const QRectF outer = painter.Paint(canvas.painter, BubbleFont(), 0);
        QCOMPARE(outer.size(), QSizeF(26 + 40 + 10, 20));
    }

    void panicNoticeHasItsIcon()
    {
        TextBubblePainter painter;
        painter.SetContentType(1);
        painter.SetText(QStringLiteral("Panic"), false);
        Canvas canvas;
        const QRectF outer = painter.Paint(canvas.painter, BubbleFont(), 300);
        QVERIFY(outer.height() >= 25 + 18);
        // The icon widens the chrome by its 25 px and a 5 px gap, from 50 to 80, which leaves less
        // room for the text at the same maximum.
        QCOMPARE(painter.GetChromeWidth(), 25 + 5 + 26 + 14 + 10);
    }

    // On the red panic bubble its icon shows: light on red, not red on red.
    void panicIconShowsOnTheRedBubble()
    {
        TextBubblePainter painter;
        painter.SetColorScheme(Red);
        painter.SetContentType(1);
        painter.SetDirection(Received);
        painter.SetText(QStringLiteral("Panic"), false);
        Canvas canvas;
        canvas.image.fill(Qt::white);
        painter.Paint(canvas.painter, BubbleFont(), 300);
        // The red body has a lightness of about 124, far below 200, so only pixels of the icon
        // count. More than 40 of the square's 625 must be light.
        int light = 0;
        // The icon's 25 px square, 5 px inside the body's left edge.
        for (int y = 9; y < 34; ++y)
            for (int x = 15; x < 40; ++x)
                light += canvas.image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
        QVERIFY2(light > 40, qPrintable(QString::number(light)));
    }

    void failedIconIsTheStatusArea()
    {
        TextBubblePainter painter;
        painter.SetDirection(Received);
        painter.SetText(QStringLiteral("Hi"), false);
        painter.SetState(Failed);
        Canvas canvas;
        painter.Paint(canvas.painter, BubbleFont(), 300);
        QCOMPARE(painter.statusArea.size(), QSizeF(18, 18));
        // The 8 px gap and the 18 px icon together fill the 26 px margin beside the body exactly.
        QCOMPARE(painter.statusArea.x(), painter.bodyArea.right() + 8);
        painter.ClearState(Failed);
        // The area is worked out while painting, so clearing the state shows in it only after
        // another Paint.
        painter.Paint(canvas.painter, BubbleFont(), 300);
        QVERIFY(painter.statusArea.isEmpty());
    }

    void attachmentSizes()
    {
        AttachmentBubblePainter painter;
        Canvas canvas;
        QCOMPARE(painter.Paint(canvas.painter, BubbleFont()).size(), QSizeF(26 + 250 + 10, 85));

        painter.SetContentType(9);
        // A name of 196 characters with no space. This content type keeps the whole name and grows
        // in height, while type 10 below is cut with an ellipsis.
        painter.SetText(QString("a_rather_long_file_name_").repeated(8) + ".pdf");
        const QRectF file = painter.Paint(canvas.painter, BubbleFont());
        QCOMPARE(painter.Label(), QStringLiteral("File"));
        QCOMPARE(file.width(), 26.0 + 275 + 10);
        QVERIFY(file.height() > 85);
        QCOMPARE(painter.TextLayout().ShownText(), QString("a_rather_long_file_name_").repeated(8) + ".pdf");

        AttachmentBubblePainter mail;
        mail.SetContentType(10);
        mail.SetText(QString("Dear colleagues, the drill starts at nine. ").repeated(20));
        const QRectF email = mail.Paint(canvas.painter, BubbleFont());
        QVERIFY(mail.TextLayout().ShownText().endsWith(QChar(0x2026)));
        // The text may pass the 65 px limit by no more than one line.
        QVERIFY(mail.TextLayout().Height() <= 65 + QFontMetrics(BubbleFont()).lineSpacing());
        QVERIFY(email.width() >= 26 + 250 + 10);
    }

    void elideBelowOneLineShowsNothing()
    {
        BubbleTextLayout layout(QStringLiteral("some text"), Elide);
        layout.SetFont(BubbleFont());
        layout.SetWidth(186);
        layout.SetMaximumHeight(65);
        const double height = layout.Height();
        QVERIFY(height > 0);
        // A limit smaller than one line does not reduce the height, which stays what it was with
        // room for 65 px. Only the height is compared here.
        layout.SetMaximumHeight(3);
        QCOMPARE(layout.Height(), height);
    }

    void imageIsCutAroundItsCentre()
    {
        QTemporaryDir dir;
        // A PNG named .jpg: the signature decides the format.
        const QString path = dir.filePath(QStringLiteral("wide.jpg"));
        QImage wide(400, 100, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        // Scaled by 1.2, the band of columns 180 to 219 lies at about 216 to 263. Cutting 130 px
        // out of 480 drops 175 on the left, so the band ends up around 41 to 88: column 65 is red
        // and column 2 is blue.
        for (int x = 180; x < 220; ++x)
            for (int y = 0; y < 100; ++y)
                wide.setPixel(x, y, qRgb(255, 0, 0));
        // The format must be named, as save would otherwise take JPEG from the file's suffix.
        QVERIFY(wide.save(path, "PNG"));

        ImageBubblePainter painter;
        painter.SetState(Placeholder);
        // A file that cannot be read leaves the placeholder in place; only a picture that loads
        // clears it.
        painter.SetPicture(dir.filePath(QStringLiteral("missing.png")));
        QVERIFY(painter.HasState(Placeholder));
        painter.SetPicture(path);
        QVERIFY(!painter.HasState(Placeholder));
        QCOMPARE(painter.Picture().size(), QSize(130, 120));
        // 400 x 100 scaled to 480 x 120; the middle 130 holds the red band.
        QCOMPARE(QColor(painter.Picture().toImage().pixel(65, 60)).red(), 255);
        QCOMPARE(QColor(painter.Picture().toImage().pixel(2, 60)).blue(), 255);

        Canvas canvas;
        QCOMPARE(painter.Paint(canvas.painter), QRectF(0, 0, 130 + 26, 120));
        // With both switches off the outer rectangle is the bare picture; the 26 px beside it are
        // gone.
        painter.SetExtraWidthEnabled(false);
        painter.SetOuterMarginEnabled(false);
        QCOMPARE(painter.Paint(canvas.painter), QRectF(0, 0, 130, 120));
    }

    void missingPictureIsReadAtTheNextSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("later.png"));
        ImageBubblePainter painter;
        painter.SetState(Placeholder);
        painter.SetPicture(path);
        QVERIFY(painter.HasState(Placeholder));

        // The file arrives; the next size given reads the stored path.
        QImage arrived(50, 40, QImage::Format_RGB32);
        arrived.fill(Qt::green);
        QVERIFY(arrived.save(path, "PNG"));
        // Twice the file's 50 x 40 in both directions, so nothing is cut. SetPicture must keep a
        // path even when reading it fails, or this call would have nothing to load.
        painter.SetPictureSize(100, 80);
        QVERIFY(!painter.HasState(Placeholder));
        QCOMPARE(painter.Picture().size(), QSize(100, 80));
        QCOMPARE(QColor(painter.Picture().toImage().pixel(50, 40)).green(), 255);
    }

    void signatures_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << QByteArray("\x89PNG", 4) << QByteArray("PNG");
        QTest::newRow("jpeg") << QByteArray("\xFF\xD8\xFF\xE0", 4) << QByteArray("JPG");
        QTest::newRow("gif") << QByteArray("GIF8") << QByteArray("GIF");
        // The explicit length keeps the zero byte, where the plain constructor would stop. The
        // same holds for the big-endian row, whose expected empty result means that no format is
        // named for it.
        QTest::newRow("little-endian tiff") << QByteArray("II*\0", 4) << QByteArray("TIF");
        QTest::newRow("big-endian tiff by content") << QByteArray("MM\0*", 4) << QByteArray();
        QTest::newRow("bmp") << QByteArray("BM12") << QByteArray("BMP");
        // Shorter than the signatures above, so the lookup has to check the length before
        // comparing bytes.
        QTest::newRow("short file") << QByteArray("B") << QByteArray();
    }

    void signatures()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, format);
        QCOMPARE(QByteArray(PictureFormatBySignature(head)), format);
    }

    void videoAnswersOnItsPlayButton()
    {
        VideoBubblePainter painter;
        painter.SetDirection(Received);
        Canvas canvas;
        painter.Paint(canvas.painter);
        // The 50 px button is centred on a 120 px card that starts at x = 10, which gives the
        // rectangle (45, 35, 50, 50). As a placeholder the painter reports the whole card instead.
        QCOMPARE(painter.bodyArea, QRectF(10 + 60 - 25, 60 - 25, 50, 50));
        painter.SetState(Placeholder);
        painter.Paint(canvas.painter);
        QCOMPARE(painter.bodyArea, QRectF(10, 0, 120, 120));
    }

    void locationCardFollowsItsAddress()
    {
        LocationBubblePainter painter;
        painter.SetDirection(Received);
        painter.SetLocationText(QStringLiteral("1 Main St <b>Springfield</b>"));
        Canvas canvas;
        const QRectF outer = painter.Paint(canvas.painter, BubbleFont());
        QCOMPARE(outer.width(), 26.0 + 280 + 10);
        // The width is fixed at 280 px, so a longer address makes the card taller: the height is
        // that of the text plus 90 px. The text height is read after Paint, which supplies the
        // font.
        QCOMPARE(outer.height(), painter.TextHeight() + 90.0);
        QCOMPARE(painter.bodyArea.width(), 280.0);
        painter.SetOuterMarginEnabled(false);
        painter.Paint(canvas.painter, BubbleFont());
        QCOMPARE(painter.bodyArea.x(), 0.0);
    }

    void audioDurationAndAnimation()
    {
        int repaints = 0;
        // The callback holds a reference to the counter, so the counter is declared first and
        // outlives the painter.
        AudioBubblePainter painter([&repaints] { ++repaints; });
        painter.SetDuration(0);
        QCOMPARE(painter.DurationText(), QStringLiteral("0's"));
        painter.SetDuration(42);
        QCOMPARE(painter.DurationText(), QStringLiteral("42's"));
        Canvas canvas;
        // The label is found by counting dark pixels, which needs a light, defined background.
        canvas.image.fill(Qt::white);
        canvas.painter.setPen(Qt::NoPen); // a painter left without pen still shows the label
        painter.SetDirection(Received);
        QCOMPARE(painter.Paint(canvas.painter), QRectF(0, 0, 26 + 10 + 110, 34));
        int dark = 0;
        for (int y = 0; y < 34; ++y)
            for (int x = 65; x < 120; ++x) // the right half of the body holds the label
                dark += canvas.image.pixelColor(x, y).lightness() < 100;
        QVERIFY(dark > 0);

        // The state alone starts and stops the animation. The wait runs the event loop, without
        // which no repaint would come; two calls show that it repeats.
        painter.SetState(Playing);
        QVERIFY(painter.IsAnimating());
        QTRY_VERIFY_WITH_TIMEOUT(repaints >= 2, kSlowWaitMs);
        painter.ClearState(Playing);
        QVERIFY(!painter.IsAnimating());
    }

    void iconicImageIsShrunkIntoTheCard()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mic.png"));
        QImage picture(80, 40, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QVERIFY(picture.save(path));

        IconicBubblePainter painter(nullptr);
        painter.SetImage(path, false);
        QVERIFY(painter.CurrentImage().isNull()); // no size yet
        painter.SetContentSize(168, 65);
        // The card has room for factors of 168 / 200 = 0.84 and 65 / 100 = 0.65. The smaller one
        // applies to both sides to keep the proportions, giving 130 x 65. The path set earlier is
        // remembered, so giving the size is enough to load the image.
        painter.SetImageSize(200, 100);
        QCOMPARE(painter.ImageSize(), QSize(130, 65));
        QCOMPARE(painter.CurrentImage().size(), QSize(130, 65));
        Canvas canvas;
        QCOMPARE(painter.Paint(canvas.painter), QRectF(0, 0, 168, 65));
    }

    void iconicFramesCycle()
    {
        QTemporaryDir dir;
        QStringList paths;
        for (int i = 0; i < 2; ++i) {
            // The frames are 10 x 10 and 11 x 10. Fitted into 20 x 20 with their proportions kept,
            // they become 20 and about 18 px high, so the height tells which one is current.
            QImage frame(10 + i, 10, QImage::Format_ARGB32);
            frame.fill(Qt::green);
            paths << dir.filePath(QStringLiteral("f%1.png").arg(i));
            QVERIFY(frame.save(paths.last()));
        }
        int repaints = 0;
        IconicBubblePainter painter([&repaints] { ++repaints; });
        painter.SetImageSize(20, 20);
        for (const QString &path : paths)
            painter.AddFrame(path);
        painter.SetState(Playing);
        QTRY_VERIFY_WITH_TIMEOUT(repaints >= 3, kSlowWaitMs);
        // The two frames differ in height once scaled into 20 x 20.
        const int height = painter.CurrentImage().height();
        // Either frame may be current when the height is taken, so the test waits for a different
        // height rather than a particular one.
        QTRY_VERIFY_WITH_TIMEOUT(painter.CurrentImage().height() != height, kSlowWaitMs);
        painter.ClearState(Playing);
    }
};

// BubbleFont asks the application object for its font, so the object this macro creates must exist
// before the slots run.
QTEST_MAIN(TstBubblePainters)
#include "tst_bubble_painters.moc"
