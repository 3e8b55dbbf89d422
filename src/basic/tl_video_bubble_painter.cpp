/*
 * Draws a video message from pictures prepared beforehand, so painting itself loads no thumbnail.
 * The constructor puts in a placeholder and the play button; SetThumbnail swaps the placeholder
 * for a crop of the file. Paint lays the bubble out, draws the picture, play button, progress ring
 * and failed icon in that order, and records the areas they take.
 */
#include "tl_video_bubble_painter.h"

#include "tl_dpi_scale.h"
#include "tl_media_bubble_layout.h"

#include <QPainter>

namespace tolvaren::basic::bubble {

VideoBubblePainter::VideoBubblePainter()
{
    const double s = GetDpiScaleFactor();
    thumbnailSize = QSize(qRound(130 * s), qRound(120 * s));
    const int placeholder = qRound(40 * s);
    picture = ScaledPicture(QStringLiteral(":/common/video_placeholder.png"), QSize(placeholder, placeholder),
                            Qt::KeepAspectRatioByExpanding);
    const int button = qRound(50 * s);
    playButton = ScaledPicture(QStringLiteral(":/common/video_play_button.png"), QSize(button, button),
                               Qt::KeepAspectRatioByExpanding);
}

void VideoBubblePainter::SetThumbnail(const QString &value)
{
    // An empty path leaves the present picture and state as they are.
    if (value.isEmpty())
        return;
    path = value;
    picture = CoverAndCropFile(path, thumbnailSize);
    ClearState(Placeholder);
}

void VideoBubblePainter::SetThumbnailSize(int width, int height)
{
    const double s = GetDpiScaleFactor();
    thumbnailSize = QSize(qRound(width * s), qRound(height * s));
    // The picture was cut to the former size, so it is cut again from the file; without a path
    // only the size changes.
    if (!path.isEmpty())
        SetThumbnail(path);
}

void VideoBubblePainter::DrawPlayButton(QPainter &painter, const QRectF &body)
{
    const double s = GetDpiScaleFactor();
    const int side = Trunc(50 * s);
    // Centres the button: at scale 1, a body at x 10 and 130 wide gives 65 + 10 - 25 = 50.
    const QRect button(Trunc(body.width() * 0.5 + body.x() - 25 * s), Trunc(body.height() * 0.5 + body.y() - 25 * s),
                       side, side);
    // With a thumbnail the body area is just the button; with the placeholder Paint sets it to the
    // whole body.
    bodyArea = button;
    painter.drawPixmap(button, playButton);
}

QRectF VideoBubblePainter::Paint(QPainter &painter)
{
    const MediaBubbleLayout layout =
        LayoutMediaBubble(thumbnailSize, direction, outerMarginEnabled, innerMarginEnabled, extraWidthEnabled);
    painter.save();
    contextArea = layout.body;
    statusArea = QRectF();
    const bool placeholder = state & Placeholder;
    if (placeholder)
        bodyArea = layout.body;
    const QPainterPath outline = BodyPath(layout.body, layout.radius, layout.tail);
    DrawMediaPicture(painter, outline, BubbleSchemeColor(colorScheme), picture, layout.body, placeholder, direction);
    if (!placeholder)
        DrawPlayButton(painter, layout.body);
    DrawProgressRing(painter, layout.body, progress);
    if (extraWidthEnabled && (state & Failed)) {
        double noSpinner = 0; // only the failed icon is drawn here
        DrawStatusIcon(painter, layout.body, statusPixmap, noSpinner, false);
    }
    painter.restore();
    return layout.outer;
}

void VideoBubblePainter::OnStateChanged()
{
    statusPixmap = LoadStatusPixmap(state, StatusPictureFit::Cover, false);
}

} // namespace tolvaren::basic::bubble
