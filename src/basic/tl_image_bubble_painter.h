#pragma once

#include "tl_bubble_base.h"

namespace tolvaren::basic::bubble {

// Draws a picture message cut to a fixed size, with a placeholder until the
// file is there and a progress ring while it is transferred.
class ImageBubblePainter : public AbstractBubble
{
public:
    ImageBubblePainter();

    void SetPicture(const QString &path);
    void SetPictureSize(int width, int height);
    QRectF Paint(QPainter &painter);

    QSize PictureSize() const { return pictureSize; }
    const QPixmap &Picture() const { return picture; }

protected:
    void OnStateChanged() override;

private:
    QString path;
    QSize pictureSize;
    QPixmap picture;
    QPixmap statusPixmap;
};

} // namespace tolvaren::basic::bubble
