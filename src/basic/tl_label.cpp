/*
 * Shows a picture stretched to the label's size and turns a left press into a signal.
 */
#include "tl_label.h"

#include <QImage>
#include <QMouseEvent>

TLLabel::TLLabel(QWidget *parent) : BasicDpiAwareWidget<QLabel>(parent)
{
    setCursor(Qt::PointingHandCursor);
}

TLLabel::~TLLabel() = default;

void TLLabel::PrepareForPicture()
{
    setBackgroundRole(QPalette::Base);
    // Keeps the pixmap's own size from influencing the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setScaledContents(true);
}

void TLLabel::SetImageFile(const QString &path)
{
    PrepareForPicture();
    QImage image;
    // A file that cannot be loaded leaves the previous picture in place.
    if (image.load(path))
        setPixmap(QPixmap::fromImage(image));
}

void TLLabel::SetScaledPixmap(const QPixmap &pixmap)
{
    PrepareForPicture();
    setPixmap(pixmap);
}

void TLLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}
