/*
 * Ends a download that stays silent too long by calling the owner's callback, then shows a message
 * if asked to.
 */
#include "tl_download_wait.h"

#include "tl_log_line.h"
#include "tl_message_boxes.h"

namespace {

// How long a download may run without a report.
constexpr int kDownloadWaitMs = 130000;

} // namespace

TLDownloadWait::TLDownloadWait(QObject *owner, std::function<void()> ended, Notice notice)
    : QTimer(owner)
{
    setSingleShot(true);
    connect(this, &QTimer::timeout, this, [ended = std::move(ended), notice] {
        TL_LOG_INFO << "download not reported in time.";
        ended();
        if (notice == Notice::NetworkMessage)
            ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
    });
}

// Starting a running timer restarts it, so a further call grants the full 130 seconds again.
void TLDownloadWait::Begin()
{
    start(kDownloadWaitMs);
}
