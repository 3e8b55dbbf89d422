/*
 * Holds the measuring, cutting, sizing and painting that post bubbles have in common, as free
 * functions without state of their own. Text is cut by its pixel width in a given font and turned
 * into HTML only after the cut, so that no tag or entity is ever split. Sizes for pictures derive
 * from the nominal width and the display mode, and the painted frame relies on the margins from
 * PostFrameMargins to keep the content off its pointed corner.
 */
#include "tl_post_bubble_parts.h"

#include "tl_dpi_scale.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QWidget>

using tolvaren::basic::bubble::BasicSpeechBubble;

namespace {

// A prefix never ends between the two halves of one character.
QString characterPrefix(const QString &text, int length)
{
    // A character outside the basic plane takes two QChars. For a letter followed by an emoji, a
    // length of 2 would keep half of the emoji, so it becomes 1.
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate() && text.at(length).isLowSurrogate())
        --length;
    return text.left(length);
}

} // namespace

QString PostPrefixNarrowerThan(const QString &text, int maxWidth, const QFont &font)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < maxWidth)
        return text;
    // The smallest i in [1, length - 1] whose prefix reaches the width.
    int low = 1;
    int high = text.size() - 1;
    // Stays -1 when no shorter prefix reaches the width. With 20 characters of 10 pixels each and
    // maxWidth 55, the search tries 10, 5, 7 and 6; 6 is the first to reach 55, so 5 characters
    // are returned. With a width of zero or less, a text of two or more characters gives an empty
    // prefix.
    int reaching = -1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) >= maxWidth) {
            reaching = middle;
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return reaching < 0 ? text : characterPrefix(text, reaching - 1);
}

QString PostFirstLinesWithin(const QString &text, int width, const QFont &font, int seeMoreWidth)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // A text without a line break is returned whole, however wide it is.
    if (lines.size() < 2)
        return text;
    const QFontMetrics metrics(font);
    const QString &first = lines.at(0);
    const QString newline = QStringLiteral("\n");
    const bool firstTakesTwoLines = metrics.horizontalAdvance(first) > width;
    if (lines.size() == 2 || firstTakesTwoLines) {
        // With width 400 and a link of 80, a first line that fits leaves the second one 2 * 400 -
        // 80 = 720 pixels, two rows less the link. A first line wider than 400 takes up two rows
        // itself and leaves 320.
        const int room = firstTakesTwoLines ? width - seeMoreWidth : 2 * width - seeMoreWidth;
        return first + newline + PostPrefixNarrowerThan(lines.at(1), room, font);
    }
    // Both lines fit one row each, so the third row goes to the third line, shortened by the link.
    // Lines after it are dropped.
    if (metrics.horizontalAdvance(lines.at(1)) <= width)
        return first + newline + lines.at(1) + newline + PostPrefixNarrowerThan(lines.at(2), width - seeMoreWidth, font);
    return first + newline + PostPrefixNarrowerThan(lines.at(1), 2 * width - seeMoreWidth, font);
}

QString PostSeeMoreAnchor(const QString &linkText)
{
    // The address is only there to make the text an anchor; the forward view's handler does not
    // look at it.
    return QStringLiteral("<a href=\"http:\" style=\"text-decoration:none; color:rgb(5, 153, 233);\">%1</a>")
        .arg(linkText.toHtmlEscaped());
}

QString PostTextAsHtml(const QString &text)
{
    // Escaping comes first; done after the replacement, it would turn the inserted break tags into
    // visible text.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br />"));
}

QString PostForwardTextHtml(const QString &text, const QFont &font, double scale, const QString &seeMoreText,
                            const QString &linkText)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= 510 * scale)
        return text.toHtmlEscaped();
    // At scale 1.5 a text of up to 765 pixels stays whole, while a longer one is cut to 735 less
    // the width of the "See More" text.
    const int room = static_cast<int>(490 * scale - metrics.horizontalAdvance(seeMoreText));
    return PostPrefixNarrowerThan(text, room, font).toHtmlEscaped() + QLatin1Char(' ') + PostSeeMoreAnchor(linkText);
}

QFont PostScaledFont(const QFont &base, int pixelSize, double scale)
{
    QFont font(base);
    font.setPixelSize(ScaleTruncated(pixelSize, scale));
    return font;
}

int PostMediaWidth(int nominalWidth, int mode)
{
    // In a nominal width of 400 this gives 370 in the feed and 355 in the other modes.
    return nominalWidth - (mode == PostFeedFrame ? 30 : 45);
}

QMargins PostFrameMargins(int mode, double scale)
{
    const auto s = [scale](int value) { return ScaleTruncated(value, scale); };
    // The side of the pointed corner gets 20 rather than 10, and the extra 10 is the width of the
    // tail that PaintPostFrame draws. Modes without a corner get 15 on both sides.
    if (mode == PostReceivedRow)
        return QMargins(s(20), s(5), s(10), s(1));
    if (mode == PostSentRow)
        return QMargins(s(10), s(5), s(20), s(1));
    return QMargins(s(15), s(5), s(15), s(1));
}

void PaintPostFrame(QPainter &painter, const QWidget *widget, int mode, double scale)
{
    if (mode != PostReceivedRow && mode != PostSentRow && mode != PostFeedFrame)
        return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPen pen(QColor(219, 219, 219), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double w = widget->width();
    const double h = widget->height();
    const double tail = 10 * scale; // the pointed corner
    // A box of 10 makes corners of radius 5, which is why the straight lines below stop 5 pixels
    // short of a rounded corner. Unlike the tail, this does not grow with the scale.
    const int box = 10;             // the rounded corners, device pixels
    if (mode == PostFeedFrame) {
        painter.drawRoundedRect(QRectF(0, 0, w, h), 5, 5, Qt::AbsoluteSize);
        return;
    }
    const auto arc = [&painter, box](double x, double y, int startDegrees) {
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Starting at
        // 0 draws the top right corner, 90 the top left, 180 the bottom left and 270 the bottom
        // right.
        painter.drawArc(QRectF(x, y, box, box), startDegrees * 16, 90 * 16);
    };
    if (mode == PostReceivedRow) {
        // The slanted line runs from the tip at the top left to the body, whose left edge lies one
        // tail width further in.
        painter.drawLine(QPointF(0, 0), QPointF(tail, tail));
        painter.drawLine(QPointF(0, 0), QPointF(w - 5, 0));
        painter.drawLine(QPointF(tail, tail), QPointF(tail, h - 5));
        painter.drawLine(QPointF(w, 5), QPointF(w, h - 5));
        painter.drawLine(QPointF(tail + 5, h), QPointF(w - 5, h));
        arc(w - box, 0, 0);
        arc(w - box, h - box, 270);
        arc(tail, h - box, 180);
        return;
    }
    // The same outline mirrored: the tip is at the top right, and the right edge is drawn one tail
    // width in.
    painter.drawLine(QPointF(0, 5), QPointF(0, h - 5));
    painter.drawLine(QPointF(5, 0), QPointF(w, 0));
    painter.drawLine(QPointF(w, 0), QPointF(w - tail, tail));
    painter.drawLine(QPointF(w - tail, tail), QPointF(w - tail, h - 5));
    painter.drawLine(QPointF(5, h), QPointF(w - 5 - tail, h));
    arc(0, 0, 90);
    arc(0, h - box, 180);
    arc(w - box - tail, h - box, 270);
}

BasicSpeechBubble *CreatePostMediaBubble(QWidget *parent, int kind, bool withoutInnerMargin)
{
    using namespace tolvaren::basic::bubble;
    auto *bubble = new BasicSpeechBubble(parent, kind);
    bubble->SetBubbleKind(kind);
    bubble->SetColorScheme(LightGrey);
    bubble->SetDirection(Received);
    bubble->ClearState(NewMessage | Placeholder);
    bubble->SetOuterMarginEnabled(false);
    bubble->SetExtraWidthEnabled(false);
    if (withoutInnerMargin)
        bubble->SetInnerMarginEnabled(false);
    // Hidden until ShowPostPicture or ShowSponsorLogo gives it something to show.
    bubble->hide();
    return bubble;
}

QSize PostPictureSize(int mediaWidth, PostPictureRatio ratio, const QSize &image)
{
    if (ratio == PostPictureRatio::Half)
        return QSize(mediaWidth, static_cast<int>(mediaWidth * 0.5));
    // An image without a width would mean a division by zero, so it gets the placeholder's size.
    if (image.width() <= 0)
        return PostPlaceholderSize(mediaWidth);
    // The result is truncated: 800 x 600 at a media width of 370 gives 277.5, so 277. Half would
    // give 185, the placeholder 148.
    return QSize(mediaWidth, static_cast<int>(mediaWidth * static_cast<double>(image.height()) / image.width()));
}

QSize PostPlaceholderSize(int mediaWidth)
{
    return QSize(mediaWidth, static_cast<int>(mediaWidth * 0.4));
}

const char kPostPicturePlaceholder[] = ":./message/image_group_gray.png";
const char kPostVideoPlaceholder[] = ":./message/vedio_gray_200.png";

QString PostAvatarPicture(const QString &path)
{
    QImage image;
    // The file is loaded only to find out whether it is a readable image; the path is what is
    // returned.
    if (QFileInfo::exists(path) && image.load(path))
        return path;
    return QStringLiteral(":/message/avatar_calendar.png");
}

void ShowPostPicture(BasicSpeechBubble *bubble, const QString &path, int mediaWidth,
                     std::optional<PostPictureRatio> ratio, const char *placeholder)
{
    bubble->show();
    QImage image;
    if (QFileInfo::exists(path) && image.load(path)) {
        bubble->SetPicture(path);
        // Without a ratio only the picture is exchanged, and the bubble keeps the size it had.
        if (ratio) {
            const QSize size = PostPictureSize(mediaWidth, *ratio, image.size());
            bubble->SetPictureSize(size.width(), size.height());
        }
        return;
    }
    // The placeholder has its own size whatever ratio was asked for.
    const QSize size = PostPlaceholderSize(mediaWidth);
    bubble->SetPictureSize(size.width(), size.height());
    bubble->SetPicture(QString::fromLatin1(placeholder));
}

void AddPostSponsorRow(QBoxLayout *area, QWidget *owner, BasicSpeechBubble *bubble, int mode)
{
    const double scale = bubble->GetDpiScale();
    auto *line = new QWidget(owner);
    line->setFixedHeight(ScaleTruncated(1, scale));
    line->setStyleSheet(QStringLiteral("background: rgb(219, 219, 219);"));
    area->addWidget(line);
    area->addSpacing(ScaleTruncated(10, scale));
    auto *row = new QHBoxLayout();
    // The stretches on both sides centre the bubble, and the three extra pixels before or after it
    // shift it slightly.
    row->addStretch();
    if (mode == PostReceivedRow)
        row->addSpacing(ScaleTruncated(3, scale));
    row->addWidget(bubble);
    if (mode != PostFeedFrame && mode != PostReceivedRow)
        row->addSpacing(ScaleTruncated(3, scale));
    row->addStretch();
    area->addLayout(row);
    area->addSpacing(ScaleTruncated(10, scale));
}
