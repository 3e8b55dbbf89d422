#include "tl_task_report_view_frame.h"

#include <QPainter>
#include <QPainterPath>

TLTaskReportViewFrame::TLTaskReportViewFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
}

TLTaskReportViewFrame::~TLTaskReportViewFrame() = default;

QPainterPath TLTaskReportViewFrame::OutlinePath(int w, int h)
{
    // Corners of radius 10 at any scale: the outline is a hairline.
    QPainterPath path;
    path.moveTo(0, 10);
    path.lineTo(0, h - 10);
    path.arcTo(QRectF(0, h - 20, 20, 20), 180, 90);
    path.lineTo(w - 10, h);
    path.arcTo(QRectF(w - 20, h - 20, 20, 20), 270, 90);
    path.lineTo(w, 10);
    path.arcTo(QRectF(w - 20, 0, 20, 20), 0, 90);
    path.lineTo(10, 0);
    path.arcTo(QRectF(0, 0, 20, 20), 90, 90);
    path.closeSubpath();
    return path;
}

void TLTaskReportViewFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(QColor(219, 219, 219), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(OutlinePath(width(), height()));
}
