#include "tl_message_download_progress_bar.h"

#include <QPainter>

TLMessageDownloadProgressBar::TLMessageDownloadProgressBar(QWidget *parent) : QWidget(parent) {}

TLMessageDownloadProgressBar::~TLMessageDownloadProgressBar() = default;

void TLMessageDownloadProgressBar::SetProgress(double percent)
{
    progress_.SetProgress(percent);
    update();
}

void TLMessageDownloadProgressBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    progress_.Paint(painter, rect());
}
