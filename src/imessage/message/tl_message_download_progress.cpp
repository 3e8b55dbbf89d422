#include "tl_message_download_progress.h"

#include <QPainter>
#include <QRect>

void TLMessageDownloadProgress::SetProgress(double percent)
{
    value_ = static_cast<int>(Bounded(percent) * 100);
}

void TLMessageDownloadProgress::Paint(QPainter &painter, const QRect &area) const
{
    painter.fillRect(area, QColor(230, 230, 230));
    const int filled = area.width() * value_ / 10000;
    painter.fillRect(QRect(area.left(), area.top(), filled, area.height()), QColor(5, 153, 233));
}
