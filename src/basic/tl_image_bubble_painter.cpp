/*
 * Draws a picture message from a pixmap prepared beforehand, so painting does not read the picture
 * file. The constructor loads a placeholder icon; SetPicture replaces it with the file cropped to
 * the current size and clears the Placeholder state. SetPictureSize goes through SetPicture again
 * to crop afresh.
 */
#include "tl_image_bubble_painter.h"

#include "tl_dpi_scale.h"
#include "tl_media_bubble_layout.h"
#include "tl_picture_file.h"

#include <QFile>
#include <QPainter>

namespace tolvaren::basic::bubble {

ImageBubblePainter::ImageBubblePainter()
{
    const double s = GetDpiScaleFactor();
    pictureSize = QSize(qRound(130 * s), qRound(120 * s));
    picture = ScaledPictureToWidth(QStringLiteral(":/common/image_placeholder.png"), Trunc(30 * s));
}

void ImageBubblePainter::SetPicture(const QString &value)
{
    if (value.isEmpty())
        return;
    // Stored before the file is tried. If it cannot be opened, the old pixmap and state stay, and
    // a later SetPictureSize tries the same path again.
    path = value;
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    // The format is chosen from the first bytes, not from the file's suffix.
    const QByteArray head = file.read(4);
    file.close();
    picture = CoverAndCropFile(path, pictureSize, PictureFormatBySignature(head));
    ClearState(Placeholder);
}

void ImageBubblePainter::SetPictureSize(int width, int height)
{
    const double s = GetDpiScaleFactor();
    pictureSize = QSize(qRound(width * s), qRound(height * s));
    SetPicture(path);
}

QRectF ImageBubblePainter::Paint(QPainter &painter)
{
    const MediaBubbleLayout layout =
        LayoutMediaBubble(pictureSize, direction, outerMarginEnabled, innerMarginEnabled, extraWidthEnabled);
    painter.save();
    bodyArea = layout.body;
    contextArea = layout.body;
    statusArea = QRectF();
    const QPainterPath outline = BodyPath(layout.body, layout.radius, layout.tail);
    const bool centred = (state & Placeholder) || (direction == Sent && path.isEmpty());
    DrawMediaPicture(painter, outline, BubbleSchemeColor(colorScheme), picture, layout.body, centred, direction);
    DrawProgressRing(painter, layout.body, progress);
    if (extraWidthEnabled && (state & Failed)) {
        double noSpinner = 0; // only the failed icon is drawn here
        DrawStatusIcon(painter, layout.body, statusPixmap, noSpinner, false);
    }
    painter.restore();
    return layout.outer;
}

void ImageBubblePainter::OnStateChanged()
{
    // Loaded once per state change, so that Paint can reuse it.
    statusPixmap = LoadStatusPixmap(state, StatusPictureFit::Width, false);
}

} // namespace tolvaren::basic::bubble
