#pragma once

#include "tl_bubble_base.h"

namespace tolvaren::basic::bubble {

// Draws a video message: its thumbnail cut to a fixed size with a play
// button in the middle.
class VideoBubblePainter : public AbstractBubble
{
public:
    VideoBubblePainter();

    void SetThumbnail(const QString &path);
    void SetThumbnailSize(int width, int height);
    QRectF Paint(QPainter &painter);

    QSize ThumbnailSize() const { return thumbnailSize; }

protected:
    void OnStateChanged() override;

private:
    void DrawPlayButton(QPainter &painter, const QRectF &body);

    QString path;
    QSize thumbnailSize;
    QPixmap picture;
    QPixmap playButton;
    QPixmap statusPixmap;
};

} // namespace tolvaren::basic::bubble
