/*
 * Draws a picture rotating about the widget's centre. A timer requests a repaint every 33 ms, and
 * paintEvent itself moves the angle on, so the speed follows the paints: a single spinner needs 30
 * of them, about one second, for a full turn.
 */
#include "online_status_loading_widget.h"

#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

namespace {

double g_rotationAngle = 0;

} // namespace

OnlineStatusLoadingWidget::OnlineStatusLoadingWidget(const QString &image_path, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_imagePath(image_path)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_timer->start(33);
}

OnlineStatusLoadingWidget::~OnlineStatusLoadingWidget() = default;

double OnlineStatusLoadingWidget::RotationAngle()
{
    return g_rotationAngle;
}

void OnlineStatusLoadingWidget::resizeEvent(QResizeEvent *event)
{
    // Loaded again from the path each time, so repeated resizing does not scale an already scaled
    // picture.
    m_picture = QPixmap(m_imagePath).scaled(event->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void OnlineStatusLoadingWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    g_rotationAngle += 12;
    const QRectF area(0, 0, width(), height());
    painter.save();
    // Moving the origin to the centre and back makes the rotation turn about the middle instead of
    // the top left corner.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(g_rotationAngle);
    painter.translate(-width() / 2.0, -height() / 2.0);
    painter.drawPixmap(area, m_picture, QRectF(m_picture.rect()));
    painter.restore();
}
