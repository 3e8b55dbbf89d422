/*
 * Draws a card with a centred picture, overlay, progress ring and duration, and animates the
 * picture while playing. The setters keep each path beside its loaded pixmap, so a later size
 * change can load the file again. OnStateChanged runs the timer; a tick puts the next frame into
 * the pixmap that Paint shows and asks for a repaint through the callback. Frames are scaled as
 * they are added, so the image size must be set before them.
 */
#include "tl_iconic_bubble_painter.h"

#include "tl_dpi_scale.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace tolvaren::basic::bubble {

int IconicBubblePainter::frameIndex = 0;

namespace {

QSize ScaledSize(int width, int height)
{
    const double s = GetDpiScaleFactor();
    return QSize(qRound(width * s), qRound(height * s));
}

bool AtLeastOnePixel(const QPixmap &picture)
{
    return picture.width() >= 1 && picture.height() >= 1;
}

QPointF CentredIn(const QSize &area, const QPixmap &picture)
{
    return QPointF(Trunc((area.width() - picture.width()) * 0.5), Trunc((area.height() - picture.height()) * 0.5));
}

} // namespace

IconicBubblePainter::IconicBubblePainter(RepaintCallback repaintCallback)
    : repaint(std::move(repaintCallback)), playingTimer(new QTimer(this))
{
    connect(playingTimer, &QTimer::timeout, this, &IconicBubblePainter::onPlayingUpdateTimerTimeout);
}

IconicBubblePainter::~IconicBubblePainter() = default;

void IconicBubblePainter::SetImage(const QString &path, bool crop)
{
    // SetImageSize passes the stored path whether or not one was set; an empty one ends here and
    // changes nothing.
    if (path.isEmpty())
        return;
    imagePath = path;
    cropMode = crop;
    // Before any size is set the size is invalid and the picture stays null.
    if (!imageSize.isValid())
        image = QPixmap();
    else if (crop)
        image = CoverAndCropFile(path, imageSize);
    else
        image = ScaledPicture(path, imageSize, Qt::KeepAspectRatio);
}

void IconicBubblePainter::SetImageSize(int width, int height)
{
    imageSize = ScaledSize(width, height);
    // Without a card size, the image size becomes the card size. Otherwise an image too large in
    // either direction is shrunk to fit with its ratio kept: at a factor of 1, 200 by 100 in a
    // card of 120 by 120 becomes 120 by 60.
    if (!(contentSize.width() > 0 && contentSize.height() > 0))
        contentSize = imageSize;
    else if (contentSize.width() < imageSize.width() || contentSize.height() < imageSize.height())
        imageSize = imageSize.scaled(contentSize, Qt::KeepAspectRatio);
    SetImage(imagePath, cropMode);
}

void IconicBubblePainter::SetSecondImage(const QString &path)
{
    if (path.isEmpty())
        return;
    overlayPath = path;
    overlayImage = overlaySize.isValid() ? ScaledPicture(path, overlaySize, Qt::KeepAspectRatio) : QPixmap();
}

void IconicBubblePainter::SetSecondImageSize(int width, int height)
{
    overlaySize = ScaledSize(width, height);
    if (!overlayPath.isEmpty())
        SetSecondImage(overlayPath);
}

void IconicBubblePainter::SetThirdImage(const QString &path)
{
    if (path.isEmpty())
        return;
    placeholderPath = path;
    placeholderImage = placeholderSize.isValid() ? ScaledPicture(path, placeholderSize, Qt::KeepAspectRatio) : QPixmap();
}

void IconicBubblePainter::SetThirdImageSize(int width, int height)
{
    placeholderSize = ScaledSize(width, height);
    // Only fills in a missing card size. If this runs before SetImageSize and no content size was
    // set, the image is then limited to the placeholder's size.
    if (contentSize.width() < 1 || contentSize.height() < 1)
        contentSize = placeholderSize;
    if (!placeholderPath.isEmpty())
        SetThirdImage(placeholderPath);
}

// Does not refit a picture already sized, so it has to come before SetImageSize for the image to
// be fitted to this card.
void IconicBubblePainter::SetContentSize(int width, int height)
{
    if (width > 0 && height > 0)
        contentSize = ScaledSize(width, height);
}

void IconicBubblePainter::SetOption(bool enabled)
{
    overlayEnabled = enabled;
}

void IconicBubblePainter::AddFrame(const QString &path)
{
    // Without an image size an empty pixmap is still appended: it counts as a frame and draws
    // nothing during its turn.
    frames.append(imageSize.isValid() ? ScaledPicture(path, imageSize, Qt::KeepAspectRatio) : QPixmap());
}

void IconicBubblePainter::SetDuration(quint64 seconds)
{
    duration = seconds;
    durationText = QStringLiteral("%1's").arg(seconds);
}

void IconicBubblePainter::onPlayingUpdateTimerTimeout()
{
    if (!frames.isEmpty()) {
        // The index is shared, so another bubble with more frames may have left it past the end of
        // this list. With three frames, 5 restarts at frame 0 and stores 1, while 2 shows the last
        // frame and stores 3, which wraps on the next tick.
        int i = frameIndex;
        if (i >= frames.size())
            i = 0;
        frameIndex = i + 1;
        image = frames.at(i);
    }
    if (repaint)
        repaint();
}

void IconicBubblePainter::OnStateChanged()
{
    if (state & Playing) {
        playingTimer->start(300);
    } else {
        playingTimer->stop();
        // Puts the still picture back over the last frame. This branch runs on every state change
        // without Playing, so each of them loads the file again.
        SetImage(imagePath, cropMode);
        if (repaint)
            repaint();
    }
}

QRectF IconicBubblePainter::Paint(QPainter &painter)
{
    const QSize area = contentSize;
    const QRectF card(0, 0, area.width(), area.height());
    bodyArea = card;
    contextArea = card;

    painter.save();
    QPainterPath outline;
    outline.addRoundedRect(card, 6, 6);
    // Replaces whatever clip the painter had. The restore below brings that back, so the overlay,
    // ring and text are not cut by the rounded card.
    painter.setClipPath(outline, Qt::ReplaceClip);
    painter.fillPath(outline, BubbleSchemeColor(colorScheme));
    const QPixmap &shown = (state & Placeholder) ? placeholderImage : image;
    if (AtLeastOnePixel(shown))
        painter.drawPixmap(CentredIn(area, shown), shown);
    painter.restore();

    if (overlayEnabled && AtLeastOnePixel(overlayImage))
        painter.drawPixmap(CentredIn(area, overlayImage), overlayImage);
    DrawProgressRing(painter, card, progress);
    if (!(state & Placeholder)) {
        painter.save();
        QFont font = painter.font();
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(BubbleTextColor(colorScheme));
        // Measured so that the text ends 7 pixels before the right edge: 20 pixels of text on a
        // card 120 wide start at 93.
        const int textWidth = QFontMetrics(font).horizontalAdvance(durationText);
        painter.drawText(QPointF(area.width() - textWidth - 7, area.height() - 10), durationText);
        painter.restore();
    }
    return card;
}

} // namespace tolvaren::basic::bubble
