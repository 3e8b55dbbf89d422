// A bubble's text laid out without a document must come out as the document
// lays it out: the same advance, ideal width, height, lines and pixels, at
// every width, for every text it takes; the others go through a document.
// Alert texts bounded to their lines still paint ordinary writing as it is.
#include "message/tl_bubble_text.h"
#include "message/tl_message_row_metrics.h"
#include "tl_line_clipped_text.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

namespace {

// Builds the reference layout that the tests compare against. The document has no parent, so the
// caller owns it and wraps it in a unique_ptr.
QTextDocument *MakeDocument(const QString &text, bool rich, const QFont &font, int width)
{
    auto *document = new QTextDocument;
    document->setDefaultFont(font);
    document->setTextWidth(width);
    if (rich)
        document->setHtml(text);
    else
        document->setPlainText(text);
    return document;
}

// Tells whether widening the document would leave its lines where they are. Each block must run
// left to right and hold one line more than it has separators, so nothing has wrapped: "first
// line<br />the second, longer line<br />third" is one block with two separators, and a count of
// three lines passes while four does not. The caller asks for the document's size first, so the
// layout is complete when the lines are counted.
bool DocumentLinesStay(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.textDirection() != Qt::LeftToRight ||
            block.layout()->lineCount() != block.text().count(QChar::LineSeparator) + 1)
            return false;
    }
    return true;
}

// Runs the callback at once on a fresh canvas, so callers may capture their locals by reference.
// Both sides of a comparison go through here and so share format, background and render hints; a
// differing pixel then comes from the text drawing itself.
QImage Painted(const QSize &size, const std::function<void(QPainter &)> &paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size starts with undefined pixels; without the fill two equal drawings
    // could compare as different.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paint(painter);
    return image;
}

} // namespace

// Expected values are not written down but taken from a QTextDocument built with the same font, so
// the tests do not depend on which fonts the machine has.
class TestBubbleText : public QObject
{
    Q_OBJECT

private slots:
    // The column "rich" selects markup or plain text, and "single" says whether the text must be
    // held in one layout or go through a document. Measurements and pixels have to match in both
    // cases.
    void measuresAndPaintsAsItsDocument_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<bool>("single");
        QTest::newRow("short") << "Update 17" << true << true;
        QTest::newRow("one letter") << "k" << true << true;
        // Trimmed because a trailing space in markup sends the text through a document, as the
        // "trailing space" row shows.
        QTest::newRow("wrapping words") << QString("word ").repeated(60).trimmed() << true << true;
        // There is no space to wrap at, so narrow widths have to break inside the word.
        QTest::newRow("one long word") << QString(300, QLatin1Char('w')) << true << true;
        QTest::newRow("long words among short ones")
            << QString("a %1 b %2 c").arg(QString(70, QLatin1Char('m')), QString(45, QLatin1Char('l'))) << true
            << true;
        QTest::newRow("escaped characters") << "&lt;b&gt;bold&lt;/b&gt; &amp; &quot;quoted&quot;" << true << true;
        QTest::newRow("line breaks") << "first line<br />the second, longer line<br />third" << true << true;
        // A right-to-left text never counts as staying in place at a wider width, even on one
        // line, because DocumentLinesStay rejects its direction.
        QTest::newRow("right to left") << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd") << true
                                       << true;
        QTest::newRow("right to left, two lines")
            << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd<br />ab \u05e2\u05d5\u05dc\u05dd \u05d2\u05d3\u05d5\u05dc")
            << true << true;
        QTest::newRow("arabic, joined") << QString::fromUtf8("\u0645\u0631\u062d\u0628\u0627 \u0628\u0643\u0645") << true
                                        << true;
        // One font rarely covers all of these scripts, so this row also compares the fallback
        // fonts and the changes of direction within a line.
        QTest::newRow("mixed scripts")
            << QString::fromUtf8("Hello \u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 \u4f60\u597d\u4e16\u754c "
                                 "\u3053\u3093\u306b\u3061\u306f \u0915\u094d\u0937 \u00fcber")
            << true << true;
        // The family is three emoji held together by zero-width joiners, and the thumb carries a
        // skin tone modifier. Each is several code points, and a line break or a measurement must
        // not split them.
        QTest::newRow("emoji") << QString::fromUtf8("Caf\u00e9 \U0001F600 and \U0001F468\u200D\U0001F469\u200D\U0001F467 "
                                                    "\U0001F44D\U0001F3FD done")
                               << true << true;
        // A soft hyphen shows only where a line breaks at it, so the narrow widths are the ones
        // that matter here.
        QTest::newRow("soft hyphen") << QString::fromUtf8("hyphen\u00adated word\u00adbreaks") << true << true;
        QTest::newRow("punctuation and digits") << "It's 10:30, isn't it? (yes) 100% #1 @all" << true << true;
        // Plain text keeps its spaces as they are, so a single layout will do; the same ending in
        // markup needs a document.
        QTest::newRow("plain, trailing spaces") << "spaces after      " << false << true;
        QTest::newRow("plain, spaces before and between") << "  two  spaces" << false << true;
        QTest::newRow("plain, no-break space") << QString::fromUtf8("a\u00a0b c") << false << true;
        QTest::newRow("plain, markup as characters") << "<b>bold</b> & co" << false << true;
        // What a document holds differently goes through one.
        QTest::newRow("link") << "see <a href=\"https://example.org\">https://example.org</a> now" << true << false;
        // The same kind of tag as in the plain row above, but here it is parsed and changes the
        // font.
        QTest::newRow("other markup") << "<b>bold</b>" << true << false;
        QTest::newRow("other entity") << "a&nbsp;b" << true << false;
        // HTML folds the two spaces into one, so the shown text is not the characters given.
        QTest::newRow("folded spaces") << "two  spaces" << true << false;
        QTest::newRow("trailing space") << "spaces after " << true << false;
        QTest::newRow("leading space") << " before" << true << false;
        QTest::newRow("space beside a break") << "a <br />b" << true << false;
        QTest::newRow("empty line") << "a<br /><br />b" << true << false;
        QTest::newRow("break at the end") << "a<br />" << true << false;
        QTest::newRow("tab in markup") << "a\tb" << true << false;
        QTest::newRow("plain, tab") << "a\tb\tc" << false << false;
        // In plain text a newline starts a second block, which one layout does not represent.
        QTest::newRow("plain, two paragraphs") << "first\nsecond" << false << false;
        QTest::newRow("plain, line separator") << QString::fromUtf8("a\u2028b") << false << false;
        QTest::newRow("object character") << QString::fromUtf8("a\ufffcb") << false << false;
        QTest::newRow("empty") << "" << true << false;
    }

    // One TLBubbleText is taken through all the widths while each width gets a new document, so
    // anything left over from an earlier width shows up as a difference.
    void measuresAndPaintsAsItsDocument()
    {
        QFETCH(QString, text);
        QFETCH(bool, rich);
        QFETCH(bool, single);
        for (const int pixels : {12, 14, 21}) {
            QFont font = ScaledPixelFont(14);
            // Replaces the size that ScaledPixelFont chose, so the sizes tested are exactly 12, 14
            // and 21 pixels.
            font.setPixelSize(pixels);
            TLBubbleText measured(text, rich, font);
            QCOMPARE(measured.IsSingleLayout(), single);
            // The advance is that of the string as given, with tags and entities counted as
            // characters, not that of the text shown.
            QCOMPARE(measured.Advance(), QFontMetrics(font).horizontalAdvance(text));
            measured.SetTextWidth(400);
            std::unique_ptr<QTextDocument> wide(MakeDocument(text, rich, font, 400));
            // The cast cuts off the fraction. With an ideal width of 123.4 the widths tried are
            // 123, which is too narrow and may wrap, and 124, which fits.
            const int ideal = int(wide->idealWidth());
            // Widths below the margins, at and around the text's own width
            // (where it starts to wrap) and well inside it; one after another,
            // as a bubble narrows its text to its ideal width.
            for (const int width : {400, 1, 8, 9, 40, 100, ideal + 1, ideal, ideal - 1, ideal + 5, 250}) {
                const QString where = QStringLiteral("%1 px font, %2 px wide").arg(pixels).arg(width);
                measured.SetTextWidth(width);
                // QTextDocument takes a text width of -1 as "do not wrap", so the width is kept at
                // 1 or more.
                std::unique_ptr<QTextDocument> document(MakeDocument(text, rich, font, std::max(1, width)));
                // Compared with == because QCOMPARE accepts nearly equal floating-point values,
                // and these must be identical. QVERIFY2 also names the font size and width that
                // failed.
                QVERIFY2(measured.IdealWidth() == document->idealWidth(), qPrintable(where));
                QVERIFY2(measured.Height() == document->size().height(), qPrintable(where));
                QVERIFY2(measured.LinesStayAtAWiderWidth() == DocumentLinesStay(*document), qPrintable(where));
                // The canvas is larger than the text, so ink that strays past the right or bottom
                // edge is compared too. With the text drawn at (3, 2), 27 pixels stay free on the
                // right.
                const QSize size(std::max(1, width) + 30, int(document->size().height()) + 10);
                const QImage mine = Painted(size, [&](QPainter &painter) {
                    measured.Draw(painter, QPoint(3, 2), QColor(0x32, 0x38, 0x3e));
                });
                const QImage theirs = Painted(size, [&](QPainter &painter) {
                    DrawDocument(painter, *document, QPoint(3, 2), QColor(0x32, 0x38, 0x3e));
                });
                QVERIFY2(mine == theirs, qPrintable(where));
            }
            QCOMPARE(measured.PlainText(), wide->toPlainText());
        }
    }

    // Marks of ordinary writing, and descenders at a small size, reach a
    // little past their line's rows: a text bounded to its lines (an alert
    // row's bubble, an alert view) still paints them.
    void ordinaryTextsOfAlertsPaintUnclipped_data()
    {
        QTest::addColumn<QString>("text");
        // Up to three marks on a letter: a vowel, shadda and a vowel, shadda
        // and a dagger alef and a vowel.
        const QString arabic = QString::fromUtf8("\u0645\u064f\u062d\u064e\u0645\u0651\u064e\u062f\u064c "
                                                 "\u0627\u0644\u0644\u0651\u0670\u064e\u0647\u0650 "
                                                 "\u0627\u0644\u0652\u0645\u064e\u062f\u0652\u0631\u064e\u0633\u064e\u0629\u0650");
        QTest::newRow("arabic with harakat") << arabic + "<br />" + arabic + "<br />" + arabic;
        // The link sends this text through a document, so the bounding to lines is tested on that
        // path as well.
        QTest::newRow("arabic with harakat, in a document")
            << "Information: <a href=\"https://example.org\">example.org</a><br />" + arabic + "<br />" + arabic;
        QTest::newRow("mixed scripts") << "Lockdown<br />" + arabic + " North gate<br />Action: Alert";
        const QString vietnamese = QString::fromUtf8("Ti\u1ebfng Vi\u1ec7t: ng\u01b0\u1eddi \u0111\u01b0\u1ee3c nh\u1eefng");
        // The middle line is the same text with its accents as separate combining marks, which are
        // placed by other means than ready-made letters.
        QTest::newRow("vietnamese") << vietnamese + "<br />" +
                                           vietnamese.normalized(QString::NormalizationForm_D) + "<br />" + vietnamese;
        // Dagesh, shin dot and a vowel on one letter.
        const QString hebrew = QString::fromUtf8("\u05e9\u05bc\u05c1\u05b8\u05dc\u05d5\u05b9\u05dd "
                                                 "\u05d1\u05bc\u05b0\u05e8\u05b5\u05d0\u05e9\u05c1\u05b4\u05d9\u05ea");
        QTest::newRow("hebrew with points") << hebrew + "<br />" + hebrew;
        const QString devanagari = QString::fromUtf8("\u0915\u094d\u0937\u093f\u0924\u093f \u0939\u093f\u0928\u094d"
                                                     "\u0926\u0940 \u0939\u0901\u0938\u0941\u0902");
        QTest::newRow("devanagari") << devanagari + "<br />" + devanagari;
        QTest::newRow("latin descenders") << "gypsy jog, quay pig<br />Jiggly queue typography<br />gypsy jog";
    }

    // Draws each text bounded to its lines and again without bounds. Equal images mean that the
    // bounds cut nothing off.
    void ordinaryTextsOfAlertsPaintUnclipped()
    {
        QFETCH(QString, text);
        for (const int pixels : {12, 14, 15, 21}) {
            const QString where = QStringLiteral("%1 px font").arg(pixels);
            QFont font = ScaledPixelFont(14);
            font.setPixelSize(pixels);
            TLBubbleText bounded(text, true, font);
            bounded.SetLinesClipped(true);
            bounded.SetTextWidth(400);
            std::unique_ptr<QTextDocument> document(MakeDocument(text, true, font, 400));
            const QSize size(430, int(document->size().height()) + 10);
            const QImage mine = Painted(size, [&](QPainter &painter) {
                bounded.Draw(painter, QPoint(3, 2), QColor(0x32, 0x38, 0x3e));
            });
            const QImage theirs = Painted(size, [&](QPainter &painter) {
                DrawDocument(painter, *document, QPoint(3, 2), QColor(0x32, 0x38, 0x3e));
            });
            QVERIFY2(mine == theirs, qPrintable("bubble, " + where));

            // An alert view beside the text view it is made from.
            TLLineClippedText view;
            TLTextHighlyAdaptive plain;
            // Both views get the same setup, so only the class differs. The cast gives the list
            // one element type.
            for (TLTextHighlyAdaptive *shown : {static_cast<TLTextHighlyAdaptive *>(&view), &plain}) {
                shown->SetFontPixelSizeScaled(pixels);
                shown->SetFixedWidthScaled(400, false);
                shown->setStyleSheet(QStringLiteral("border:none;background-color:white;color: rgb(84,84,84);"));
                shown->setHtml(text);
                // Resized after the text is set, because the height is read from the laid-out
                // document.
                shown->resize(400, int(shown->document()->size().height()) + 10);
            }
            // Grabbing the viewport leaves the frame around it out of the comparison.
            QVERIFY2(view.viewport()->grab().toImage() == plain.viewport()->grab().toImage(),
                     qPrintable("view, " + where));
        }
    }

    // AnchorAt must answer for both kinds of text: empty for a single layout, and the link's
    // address for a text held in a document, here at a point inside the first line.
    void aSingleLayoutHasNoLinks()
    {
        TLBubbleText text(QStringLiteral("no links here"), true, ScaledPixelFont(14));
        text.SetTextWidth(300);
        QVERIFY(text.IsSingleLayout());
        QVERIFY(text.AnchorAt(QPoint(10, 10)).isEmpty());
        TLBubbleText linked(QStringLiteral("<a href=\"https://example.org/x\">https://example.org/x</a>"), true,
                            ScaledPixelFont(14));
        linked.SetTextWidth(300);
        QCOMPARE(linked.AnchorAt(QPoint(20, 10)), QStringLiteral("https://example.org/x"));
    }
};

QTEST_MAIN(TestBubbleText)
#include "tst_bubble_text.moc"
