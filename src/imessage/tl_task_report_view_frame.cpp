#include "tl_task_report_view_frame.h"

#include <QPainter>

TLTaskReportViewFrame::TLTaskReportViewFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
}

TLTaskReportViewFrame::~TLTaskReportViewFrame() = default;

void TLTaskReportViewFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xda, 0xda, 0xda), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}
