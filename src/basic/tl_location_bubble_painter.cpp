/*
 * Draws a card with a strip of map above a wrapped address. Setting the text or changing the state
 * only marks the layout as stale; the next paint measures the text again and derives the card's
 * height from it. Painting in between reuses the measured size, so a different font passed to it
 * takes effect only after one of those changes. Sizes are multiplied by the DPI scale factor at
 * the time of use, except the map, which is cut once at construction.
 */
#include "tl_location_bubble_painter.h"

#include "tl_dpi_scale.h"

#include <QPainter>
#include <QTextOption>

namespace tolvaren::basic::bubble {

double LocationBubblePainter::spinnerAngle = 0;

LocationBubblePainter::LocationBubblePainter()
{
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);

    // The map is cut once, tail included, so it also covers the tail.
    const double s = GetDpiScaleFactor();
    const int tail = Trunc(10 * s);
    const int width = Trunc(280 * s + tail);
    const QPixmap scaled = ScaledPictureToWidth(QStringLiteral(":/common/location_placeholder.png"), width);
    // Cuts the strip from the middle: at scale 1, a scaled picture 200 high gives the 80 rows from
    // row 60 on. Without a picture the map stays null.
    if (!scaled.isNull())
        mapImage = scaled.copy(Trunc((scaled.width() - (280 * s + tail)) * 0.5),
                               Trunc((scaled.height() - 80 * s) * 0.5), width, Trunc(80 * s));
}

void LocationBubblePainter::SetLocationText(const QString &value)
{
    text = value;
    // The style sheet applies only to HTML set after it, so it must come before setHtml. The
    // colour is the one of the scheme in force now; a later change of scheme needs the text set
    // again.
    document.setDefaultStyleSheet(QStringLiteral("bubble_text { color: %1; }").arg(BubbleTextColor(colorScheme).name()));
    QString html = value.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    document.setHtml(QStringLiteral("<bubble_text>") + html + QStringLiteral("</bubble_text>"));
    dirty = true;
}

void LocationBubblePainter::Layout(const QFont &font)
{
    dirty = false;
    const double s = GetDpiScaleFactor();
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setTextWidth(266 * s);
    // The full width has to be set first, as the ideal width comes from the wrapped lines. A short
    // address then shrinks the document to its own width.
    if (document.idealWidth() < 266 * s)
        document.setTextWidth(document.idealWidth());
    textWidth = Trunc(document.size().width());
    textHeight = Trunc(document.size().height());
}

QRectF LocationBubblePainter::Paint(QPainter &painter, const QFont &font)
{
    if (dirty)
        Layout(font);
    const double s = GetDpiScaleFactor();
    const int tail = outerMarginEnabled ? Trunc(10 * s) : 0;
    const int extra = extraWidthEnabled ? Trunc(26 * s) : 0;
    const bool received = direction == Received;
    const double left = received ? (outerMarginEnabled ? 10 * s : 0) : extra;
    // At scale 1 a text 40 high gives a body of 130: the map takes 80, the text starts at 85 and
    // ends at 125, which leaves 5 below it.
    const QRectF body(left, 0, 280 * s, textHeight + 90 * s);

    painter.save();
    bodyArea = body;
    contextArea = body;
    statusArea = QRectF();
    const QPainterPath outline = BodyPath(body, 6 * s, tail);
    painter.setPen(QPen(QColor(243, 243, 243), Trunc(2 * s)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    painter.save();
    // This replaces the painter's clip instead of narrowing it; the restore below brings the
    // earlier one back.
    painter.setClipPath(outline, Qt::ReplaceClip);
    painter.drawPixmap(QPointF(received ? 0 : extra, 0), mapImage);
    painter.restore();

    painter.save();
    const double textLeft = received ? 7 * s + (outerMarginEnabled ? 10 * s : 0) : 7 * s + extra;
    painter.translate(Trunc(textLeft), Trunc(85 * s));
    document.drawContents(&painter);
    painter.restore();

    if (extraWidthEnabled)
        DrawStatusIcon(painter, body, statusPixmap, spinnerAngle, false);
    painter.restore();
    return QRectF(0, 0, extra + 280 * s + tail, body.height());
}

void LocationBubblePainter::OnStateChanged()
{
    statusPixmap = LoadStatusPixmap(state, StatusPictureFit::Cover, false);
    // The text is unchanged, but the next paint lays it out again with the font it is given.
    dirty = true;
}

} // namespace tolvaren::basic::bubble
