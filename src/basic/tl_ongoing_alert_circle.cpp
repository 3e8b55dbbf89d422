/*
 * Draws three rings that grow from the centre and fade as they widen. The timer merely asks for a
 * repaint every 50 ms; painting itself advances the diameters, so a repaint from another cause
 * moves the rings on too, even after Stop().
 */
#include "tl_ongoing_alert_circle.h"

#include <QPainter>
#include <QTimer>

OnGoingAlertCircleWidget::OnGoingAlertCircleWidget(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , timer_(new QTimer(this))
    , size_(ScaleTruncated(45, dpi_scale_))
    , ring_width_(size_ / 3)
{
    setBackgroundRole(QPalette::Base);
    connect(timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    // Evenly staggered starts: a size of 45 gives 0, 15 and 30.
    diameters_[0] = 0;
    diameters_[1] = ring_width_;
    diameters_[2] = 2 * ring_width_;
}

OnGoingAlertCircleWidget::~OnGoingAlertCircleWidget() = default;

void OnGoingAlertCircleWidget::Start()
{
    timer_->start(50);
}

void OnGoingAlertCircleWidget::Stop()
{
    timer_->stop();
}

bool OnGoingAlertCircleWidget::IsRunning() const
{
    return timer_->isActive();
}

QSize OnGoingAlertCircleWidget::sizeHint() const
{
    return QSize(size_, size_);
}

QSize OnGoingAlertCircleWidget::minimumSizeHint() const
{
    const int side = ScaleRounded(2, dpi_scale_);
    return QSize(side, side);
}

void OnGoingAlertCircleWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2, height() / 2);
    painter.setBrush(Qt::NoBrush);
    for (int &diameter : diameters_) {
        // Each ring runs from 0 to size_ and wraps, 46 steps for a size of 45.
        if (++diameter > size_)
            diameter = 0;
        // Opaque at diameter 0, transparent at size_, so the wrap does not show as a jump; 15 of
        // 45 gives alpha 170.
        const QColor colour(254, 50, 0, static_cast<int>((1.0 - double(diameter) / size_) * 255));
        painter.setPen(QPen(QBrush(colour), ring_width_, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawEllipse(QRect(-diameter / 2, -diameter / 2, diameter, diameter));
    }
}
