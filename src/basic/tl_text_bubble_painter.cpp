/*
 * Lays out and draws a text message inside a bubble, either as plain text or, when links or markup
 * are present, through a QTextDocument. Setters store content and mark the layout dirty; the next
 * Paint() call measures the text with the font and width given to it, then derives body, icon and
 * text positions. Both forms keep the plain text, because its natural width limits the line width.
 * Hit areas for the owner are updated on each paint, and the returned rectangle covers the body
 * with its side margins.
 */
#include "tl_text_bubble_painter.h"

#include "tl_dpi_scale.h"
#include "tl_web_address_links.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace tolvaren::basic::bubble {

double TextBubblePainter::spinnerAngle = 0;

namespace {

const QColor kDarkNoticeFill(74, 80, 87);

QString ContentIconPath(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral(":/common/panic_send.png");
    case 2:
        return QStringLiteral(":/common/panic_send_red.png");
    case 3:
    case 4:
    case 5:
        return QStringLiteral(":/common/panic_quit.png");
    case 6:
    case 7:
        return QStringLiteral(":/common/alert_send.png");
    case 8:
        return QStringLiteral(":/common/alert_released.png");
    default:
        return QString();
    }
}

bool HasDarkFill(int type)
{
    return type == 2 || type == 7;
}

void SetWrapMode(QTextDocument &document, QTextOption::WrapMode mode)
{
    // defaultTextOption() returns a copy, so the changed option has to be set back.
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(mode);
    document.setDefaultTextOption(option);
}

} // namespace

TextBubblePainter::TextBubblePainter()
{
    document.setDocumentMargin(0);
    SetWrapMode(document, QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TextBubblePainter::SetText(const QString &value, bool detectRich)
{
    text = value;
    if (detectRich) {
        bool linksFound = false;
        const int linkColour = BubbleTextColor(colorScheme) == QColor(Qt::white) ? 1 : 0;
        // Escaping comes first, so markup typed into a message shows as literal text and cannot
        // become tags.
        QString html = TextToHtmlWithLinks(value.toHtmlEscaped(), &linksFound, linkColour);
        rich = linksFound && html.contains(QStringLiteral("<a href="));
        // HTML treats a newline as a space, so line breaks need a tag of their own.
        if (rich)
            SetDocumentHtml(html.replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    }
    dirty = true;
}

void TextBubblePainter::SetMarkup(const QString &html)
{
    rich = true;
    SetDocumentHtml(html);
    text = document.toPlainText();
    dirty = true;
}

void TextBubblePainter::SetDocumentHtml(const QString &html)
{
    // QTextDocument applies the default style sheet while it parses, so it must be set before
    // setHtml().
    document.setDefaultStyleSheet(QStringLiteral("bubble_text { color: %1; }").arg(BubbleTextColor(colorScheme).name()));
    document.setHtml(QStringLiteral("<bubble_text>") + html + QStringLiteral("</bubble_text>"));
}

void TextBubblePainter::SetContentType(int type)
{
    contentType = type;
    const QString path = ContentIconPath(type);
    if (path.isEmpty()) {
        contentIcon = QPixmap();
    } else {
        const int side = qRound(25 * GetDpiScaleFactor());
        contentIcon = ScaledPicture(path, QSize(side, side), Qt::KeepAspectRatio);
    }
    dirty = true;
}

void TextBubblePainter::MarkLayoutDirty()
{
    dirty = true;
}

int TextBubblePainter::IconWidth() const
{
    if (contentIcon.isNull())
        return 0;
    return Trunc(contentIcon.width() + 5 * GetDpiScaleFactor());
}

int TextBubblePainter::GetChromeWidth()
{
    const double s = GetDpiScaleFactor();
    // The same parts that Layout() subtracts, so keep both in step. At scale 1 without an icon: 26
    // + 14 + 10 = 50 px.
    chromeWidth = Trunc(IconWidth() + Trunc(26 * s) + 14 * s + 10 * s);
    return chromeWidth;
}

void TextBubblePainter::Layout(QPainter &painter, const QFont &font, int maximumWidth)
{
    dirty = false;
    const double s = GetDpiScaleFactor();
    document.setDefaultFont(font);
    const QFontMetrics metrics(font);
    // With a maximum of 300 at scale 1 and a 25 px wide icon: 300 - 26 - 30 - 14 - 10 = 220 px for
    // text.
    const int available = Trunc(maximumWidth - Trunc(26 * s) - IconWidth() - 14 * s - 10 * s);
    if (available <= 0) {
        // No room for text: the body keeps its minimum size.
        textWidth = 0;
        textHeight = 0;
        return;
    }
    // The natural width rounded up, so that a line that fits is not wrapped.
    const int natural = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
    const int width = std::min(available, natural);
    // Measured in the same width the text is drawn in, so no line is lost,
    // and with a pen, without which Qt measures nothing.
    painter.setPen(Qt::black);
    textFlags = Qt::AlignLeft | Qt::TextWordWrap;
    QRectF bounds = painter.boundingRect(QRectF(0, 0, width, metrics.height()), textFlags, text);
    // Word wrapping cannot break a word longer than the line, so such a text is measured again
    // with breaks allowed anywhere.
    if (bounds.width() > available) {
        textFlags = Qt::AlignLeft | Qt::TextWrapAnywhere;
        bounds = painter.boundingRect(QRectF(0, 0, width, bounds.height()), textFlags, text);
    }
    if (rich) {
        SetWrapMode(document, QTextOption::WrapAtWordBoundaryOrAnywhere);
        document.setTextWidth(width);
        if (document.idealWidth() > available) {
            document.setTextWidth(available);
            SetWrapMode(document, QTextOption::WrapAnywhere);
        } else if (document.idealWidth() < width) {
            // Wrapped lines can end well short of the width; shrinking to the ideal width removes
            // the empty strip at the right.
            document.setTextWidth(document.idealWidth());
        }
        textWidth = Trunc(document.size().width());
        textHeight = Trunc(document.size().height());
    } else {
        textWidth = width;
        textHeight = Trunc(bounds.height());
    }
}

QRectF TextBubblePainter::Paint(QPainter &painter, const QFont &font, int maximumWidth)
{
    painter.save();
    painter.setFont(font);
    // A different font or maximum width alone does not cause a new layout; the caller has to mark
    // it dirty.
    if (dirty)
        Layout(painter, font, maximumWidth);
    const double s = GetDpiScaleFactor();
    const int iconW = IconWidth();
    const int iconH = contentIcon.isNull() ? 0 : contentIcon.height();
    int bodyWidth = Trunc(textWidth + 14 * s + iconW);
    // A text 10 px wide without an icon needs 24 px at scale 1 and is raised to the minimum of 40.
    if (40 * s > bodyWidth)
        bodyWidth = Trunc(40 * s);
    const int bodyHeight = Trunc(std::max(iconH + 18 * s, textHeight + 20 * s));
    const bool received = direction == Received;
    // The wide 26 px margin lies on the right of a received body and on the left of a sent one;
    // the total width is the same.
    const QRectF body(received ? 10 * s : Trunc(26 * s), 0, bodyWidth, bodyHeight);
    const QPointF origin(received ? Trunc(iconW + 17 * s) : Trunc(iconW + 7 * s + Trunc(26 * s)), Trunc(10 * s));

    bodyArea = body;
    contextArea = body;
    // Drops the area of an earlier paint, so a status icon that is gone takes no presses.
    statusArea = QRectF();
    painter.setPen(Qt::NoPen);
    painter.setBrush(HasDarkFill(contentType) ? kDarkNoticeFill : BubbleSchemeColor(colorScheme));
    painter.drawPath(BodyPath(body, 6 * s, 10 * s));
    if (!contentIcon.isNull())
        painter.drawPixmap(QPointF(Trunc(body.x() + 5 * s), Trunc(9 * s)), contentIcon);
    painter.save();
    // The text keeps inside its bubble, whatever its marks reach.
    painter.setClipRect(body, Qt::IntersectClip);
    if (rich) {
        painter.save();
        painter.translate(origin);
        document.drawContents(&painter);
        painter.restore();
    } else {
        painter.setPen(BubbleTextColor(colorScheme));
        painter.drawText(QRectF(origin.x(), origin.y(), textWidth, textHeight), textFlags, text);
    }
    painter.restore();
    DrawStatusIcon(painter, body, statusPixmap, spinnerAngle, false);
    painter.restore();
    return QRectF(0, 0, Trunc(26 * s) + bodyWidth + 10 * s, bodyHeight);
}

void TextBubblePainter::OnStateChanged()
{
    // Loaded on a state change rather than on each paint, which can come about 60 times a second
    // during sending.
    statusPixmap = LoadStatusPixmap(state, StatusPictureFit::Cover, false);
    dirty = true;
}

} // namespace tolvaren::basic::bubble
