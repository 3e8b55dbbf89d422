/*
 * Covers its parent's content with a faint white tint and keeps a spinner centred in it.
 */
#include "tl_busy_film.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_moive.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

TLMessageTipRoportFramShadow::TLMessageTipRoportFramShadow(QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    spinner_ = new TLBasicMoive(this);
    auto *layout = new BasicDpiAwareLayout<QHBoxLayout>(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(spinner_, 0, Qt::AlignCenter);
}

TLMessageTipRoportFramShadow::~TLMessageTipRoportFramShadow() = default;

void TLMessageTipRoportFramShadow::paintEvent(QPaintEvent *)
{
    // The path traces the widget's current size at each paint, so the film follows a resize
    // without stored geometry.
    QPainterPath film;
    film.moveTo(0, 0);
    film.lineTo(width(), 0);
    film.lineTo(width(), height());
    film.lineTo(0, height());
    film.closeSubpath();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Alpha 10 of 255 is about 4 percent white, so the content below stays readable.
    const QColor faint(255, 255, 255, 10);
    painter.setPen(QPen(faint, 1));
    painter.setBrush(faint);
    painter.drawPath(film);
}
