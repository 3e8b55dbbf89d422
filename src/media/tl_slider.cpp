#include "tl_slider.h"

#include <QMouseEvent>

TLSlider::TLSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
    installEventFilter(this);
    setCursor(Qt::PointingHandCursor);
}

TLSlider::~TLSlider() = default;

bool TLSlider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress && isEnabled()) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton && width() > 0) {
            const int value = press->pos().x() * (maximum() - minimum()) / width();
            if (value != sliderPosition())
                emit mousePressCheck(value);
        }
    }
    // The press goes on to the slider's own handling.
    return QSlider::eventFilter(watched, event);
}
