/*
 * Tests two text labels and a tool tip helper by what they paint, the sizes they ask for and the
 * text they hand back. Painting is judged on grabbed images, either through DarkColumns() or by
 * comparing pixels, while other tests read properties, count signals or send an event. A FakeDpi
 * object is set up before every test run and removed after it, so the widgets of a test are
 * created and destroyed within its lifetime.
 */
#include "tl_basic_linear_gradient_label.h"
#include "tl_basic_self_adaptive_text_label.h"
#include "tl_fake_dpi.h"
#include "tl_rich_text_tool_tip.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QHBoxLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Expected tool tips are compared with this character by character, so a change to the helper's
// markup must be repeated here.
const QString kToolTipHead = QStringLiteral("<style>p { margin: 0 0 0 0 }</style><p style='white-space:pre'>");

// Columns of the label that hold dark (text) pixels, left to right.
QVector<bool> DarkColumns(QWidget &label)
{
    // grab() paints the widget without showing it, and therefore also counts as a paint for tests
    // that watch signals.
    const QImage image = label.grab().toImage();
    QVector<bool> dark(image.width(), false);
    // A single dark pixel marks its whole column. Lightness runs from 0 to 255, so black text (0)
    // counts, while text faded halfway to white (about 128) no longer does.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            dark[x] = dark[x] || image.pixelColor(x, y).lightness() < 100;
    return dark;
}

} // namespace

class TstLabels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every data row as well, so no row inherits the
    // object of the one before.
    void init() { screen_ = std::make_unique<FakeDpi>(96); }
    void cleanup() { screen_.reset(); }

    void escapedArrowsAreShownAsArrows_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::newRow("three") << "Hall &gt;&gt;&gt; Gym" << "Hall >>> Gym";
        QTest::newRow("two") << "a&gt;&gt;b" << "a>>b";
        QTest::newRow("one stays") << "a&gt;b" << "a&gt;b";
        // The first three entities become ">>>" and the fourth, now alone, stays. Replacing pairs
        // first would give ">>>>".
        QTest::newRow("four: the longer pattern first")
            << "&gt;&gt;&gt;&gt;" << ">>>&gt;";
        QTest::newRow("markup is text") << "<b>Alert</b>" << "<b>Alert</b>";
    }

    void escapedArrowsAreShownAsArrows()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        BasicLinearGradientLabel label;
        label.SetText(given);
        QCOMPARE(label.text(), shown);
        // As plain text, a lone "&gt;" or a tag such as "<b>" appears exactly as it was typed.
        QCOMPARE(label.textFormat(), Qt::PlainText);
    }

    void fittingTextNeitherFadesNorSignals()
    {
        BasicLinearGradientLabel label;
        label.resize(400, 30);
        QSignalSpy outOfBoundary(&label, &BasicLinearGradientLabel::SigTextOutOfBoundary);
        label.SetText(QStringLiteral("Drill"));
        QVERIFY(!label.IsTextOutOfBoundary());
        QVERIFY(label.toolTip().isEmpty());
        // Forces a paint, so that the count below covers painting as well as SetText().
        label.grab();
        QCOMPARE(outOfBoundary.count(), 0);
    }

    void longTextFadesOutAndIsOfferedWhole()
    {
        BasicLinearGradientLabel label;
        label.setStyleSheet(QStringLiteral("background-color: white; color: black;"));
        label.setFixedSize(100, 30);
        QSignalSpy outOfBoundary(&label, &BasicLinearGradientLabel::SigTextOutOfBoundary);
        // The ampersand shows that the tool tip, being rich text, carries the text escaped as
        // "&amp;".
        const QString text = QStringLiteral("MMMMMMMMMMMMMMM & more");
        label.SetText(text);
        QCOMPARE(label.toolTip(), kToolTipHead + text.toHtmlEscaped() + QStringLiteral("</p>"));
        // Kept so that signals sent by SetText() can be told from those sent by the paint below.
        const int afterSetText = outOfBoundary.count();
        QVERIFY(afterSetText >= 1);

        const QVector<bool> dark = DarkColumns(label);
        QVERIFY(outOfBoundary.count() > afterSetText); // every paint signals again
        // Text must be visible in columns 40 to 59; otherwise the next check would also pass on a
        // blank image.
        QVERIFY(dark.mid(40, 20).contains(true));
        QVERIFY(!dark.mid(95, 5).contains(true)); // the last 15 % fade into the background

        label.show(); // a resize reaches a shown label at once
        // The text now fits, so the resize alone has to clear the tool tip, without another
        // SetText().
        label.setFixedSize(2000, 30);
        QVERIFY(label.toolTip().isEmpty());
    }

    // Names are listed down one left edge; a right-to-left name starts there
    // too, whether it fits or fades.
    void rightToLeftTextStartsAtTheLeftEdge_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("fits") << QString::fromUtf8("\u05de\u05e2\u05d2\u05dc 2");
        QTest::newRow("fades") << QString::fromUtf8("\u05de\u05e2\u05d2\u05dc \u05d4\u05d5\u05e8\u05d9\u05dd").repeated(6);
    }

    void rightToLeftTextStartsAtTheLeftEdge()
    {
        QFETCH(QString, text);
        BasicLinearGradientLabel label;
        label.setStyleSheet(QStringLiteral("background-color: white; color: black;"));
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label.setFixedSize(200, 30);
        label.SetText(text);
        const QVector<bool> dark = DarkColumns(label);
        // indexOf() returns -1 when nothing dark was painted, which would pass the "< 10" check
        // below.
        QVERIFY(dark.indexOf(true) >= 0);
        QVERIFY2(dark.indexOf(true) < 10, qPrintable(QString::number(dark.indexOf(true))));
    }

    // A right-to-left text too long for its label shows its start and is
    // cut at its end: texts with another start look different, texts with
    // another end the same.
    void aLongRightToLeftTextShowsItsStart()
    {
        const QString middle =
            QString::fromUtf8(" \u05de\u05e2\u05d2\u05dc \u05d4\u05d5\u05e8\u05d9\u05dd").repeated(6);
        // Every call builds a new label with the same settings, so two images can differ only
        // because of the text.
        const auto shown = [](const QString &text) {
            BasicLinearGradientLabel label;
            label.setStyleSheet(QStringLiteral("background-color: white; color: black;"));
            label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label.setFixedSize(200, 30);
            label.SetText(text);
            return label.grab().toImage();
        };
        const QString start = QString::fromUtf8("\u05d0\u05d1\u05d2");
        const QString otherStart = QString::fromUtf8("\u05e9\u05dc\u05d5");
        const QString end = QString::fromUtf8(" \u05e7\u05e7\u05e7");
        const QString otherEnd = QString::fromUtf8(" \u05ea\u05ea\u05ea");
        QVERIFY(shown(start + middle + end) != shown(otherStart + middle + end));
        // The texts differ only in their last word, which must lie beyond the 200 pixels shown.
        // The check before this one rules out images that are equal merely because they are blank.
        QVERIFY(shown(start + middle + end) == shown(start + middle + otherEnd));
    }

    // A hovered row's colour, not a patch of the label's own, shows where
    // the text fades.
    void fadeShowsWhatLiesBeneath()
    {
        QWidget row;
        row.setFixedSize(100, 30);
        row.setAttribute(Qt::WA_StyledBackground);
        // The first rule matches the label too, since it is a QWidget. The second is equally
        // specific and comes later, so it wins and takes the blue off the label.
        row.setStyleSheet(QStringLiteral("QWidget { background-color: rgb(5, 153, 233); }"
                                         "BasicLinearGradientLabel { background-color: none; color: black; }"));
        auto *label = new BasicLinearGradientLabel(QString(), &row);
        label->setFixedSize(100, 30);
        label->SetText(QStringLiteral("MMMMMMMMMMMMMMMMMMMM"));
        QVERIFY(label->IsTextOutOfBoundary());
        // Grabbing the row and not the label gives an image with the row's background and the
        // label drawn over it.
        const QImage image = row.grab().toImage();
        // Only the last two columns are checked, where the fade is almost complete. The tolerance
        // leaves room for a trace of black text: blue, for example, may lie between 221 and 245.
        for (int x = 98; x < 100; ++x) {
            const QColor shown = image.pixelColor(x, 15);
            QVERIFY2(qAbs(shown.red() - 5) <= 12 && qAbs(shown.green() - 153) <= 12 && qAbs(shown.blue() - 233) <= 12,
                     qPrintable(shown.name()));
        }
    }

    void toolTipWrapsAfterAbout400Pixels()
    {
        QWidget widget;
        SetRichTextToolTip(&widget, QStringLiteral("<a&b>"));
        QCOMPARE(widget.toolTip(), kToolTipHead + QStringLiteral("&lt;a&amp;b&gt;</p>"));

        const QString longText(120, QLatin1Char('W'));
        SetRichTextToolTip(&widget, longText);
        const QString tip = widget.toolTip();
        QVERIFY(tip.startsWith(kToolTipHead));
        // The first "</p>" ends the first line. "W" needs no escaping, so this piece can be
        // measured as it stands.
        const QString firstLine = tip.mid(kToolTipHead.size()).section(QStringLiteral("</p>"), 0, 0);
        const int charWidth = widget.fontMetrics().horizontalAdvance(QLatin1Char('W'));
        const int firstWidth = widget.fontMetrics().horizontalAdvance(firstLine);
        // The line must be filled to within two letters of the limit. With a "W" 11 pixels wide,
        // 36 letters (396) pass, while 34 (374) are too few and 37 (407) too many.
        QVERIFY2(firstWidth <= 400 && firstWidth > 400 - 2 * charWidth, qPrintable(QString::number(firstWidth)));
        // The four extra characters are one "</p>": it closes the unwrapped paragraph after the
        // first line, and the rest of the text follows it with nothing lost.
        QCOMPARE(tip.size(), kToolTipHead.size() + longText.size() + 4);

        SetRichTextToolTip(&widget, QString());
        QVERIFY(widget.toolTip().isEmpty());

        // The split falls between characters of the text, never inside the
        // entity of one of them.
        const QString ampersands(200, QLatin1Char('&'));
        SetRichTextToolTip(&widget, ampersands);
        const QString body = widget.toolTip().mid(kToolTipHead.size());
        QCOMPARE(body.count(QStringLiteral("&amp;")), 200);
        // An entity cut in two would leave its fragments behind here.
        QCOMPARE(QString(body).remove(QStringLiteral("&amp;")), QStringLiteral("</p>"));
    }

    void selfAdaptiveLabelSizesToItsText()
    {
        BasicSelfAdaptiveTextLabel label;
        label.setMaximumWidth(300);
        label.SetText(QStringLiteral("Short line"));
        const int textWidth = label.fontMetrics().horizontalAdvance(QStringLiteral("Short line"));
        const QSize oneLine = label.sizeHint();
        // The text's width, or the pixel more its laid-out line can take.
        QVERIFY2(oneLine.width() >= textWidth && oneLine.width() <= textWidth + 1,
                 qPrintable(QStringLiteral("%1 for %2").arg(oneLine.width()).arg(textWidth)));
        // With both hints equal, a layout does not squeeze the label below the size of its text.
        QCOMPARE(label.minimumSizeHint(), oneLine);

        const QString longText = QStringLiteral("many words ").repeated(30);
        label.SetText(longText);
        // The 330 characters are far wider than 300 pixels, so the width stops at the maximum and
        // the height grows with the wrapped lines.
        QCOMPARE(label.sizeHint().width(), 300);
        QVERIFY(label.sizeHint().height() > 2 * oneLine.height());
        QCOMPARE(label.toPlainText(), longText);

        // The maximum height caps the hint in the same way, even though the text needs more lines.
        label.setMaximumHeight(oneLine.height());
        QCOMPARE(label.sizeHint().height(), oneLine.height());
    }

    // A text that fits the label's maximum width keeps to one line at the
    // width the label asks for.
    void selfAdaptiveLabelKeepsAShortTextOnOneLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("alias") << "Alex Moreno" << 12;
        QTest::newRow("accented") << "Alexandrína-Josefina Moreno" << 12;
        QTest::newRow("larger") << "Jordan Whitfield" << 14;
        QTest::newRow("narrow letters") << "Ill. Jill Li" << 13;
    }

    void selfAdaptiveLabelKeepsAShortTextOnOneLine()
    {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        auto *label = new BasicSelfAdaptiveTextLabel;
        QFont font = label->font();
        font.setPixelSize(pixelSize);
        label->setFont(font);
        label->setMaximumWidth(280);
        layout->addWidget(label);
        // The stretch takes the spare width, leaving the label only what it asks for. Without it
        // the label could be widened, hiding a hint that is too narrow.
        layout->addStretch();
        label->SetText(text);
        row.show();
        // The line count is read only after the window is shown, when the layout has given the
        // label its real width.
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QCOMPARE(label->document()->firstBlock().layout()->lineCount(), 1);
    }

    void selfAdaptiveLabelShowsPlainText()
    {
        BasicSelfAdaptiveTextLabel label;
        label.SetText(QStringLiteral("<img src=x> <b>bold</b>"));
        // Had the text been read as HTML, the tags would be missing here.
        QCOMPARE(label.toPlainText(), QStringLiteral("<img src=x> <b>bold</b>"));
    }

    void wheelOverTheLabelScrollsNothing()
    {
        QScrollArea area;
        area.resize(200, 100);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        auto *label = new BasicSelfAdaptiveTextLabel;
        label->SetText(QStringLiteral("Description"));
        layout->addWidget(label);
        // Content 1000 pixels high in an area of 100 gives the scroll bar room to move; otherwise
        // its value would be 0 in any case.
        content->setMinimumHeight(1000);
        area.setWidget(content);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // An angle of -120 is one notch of a usual wheel, turned downwards.
        QWheelEvent wheel(QPointF(5, 5), label->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Qt passes a wheel event that a widget ignores on to its parents, so the area would
        // scroll if the label let it through. sendEvent() returns after delivery, so the value can
        // be read at once.
        QCoreApplication::sendEvent(label->viewport(), &wheel);
        QCOMPARE(area.verticalScrollBar()->value(), 0);
    }

private:
    std::unique_ptr<FakeDpi> screen_;
};

QTEST_MAIN(TstLabels)
#include "tst_labels.moc"
