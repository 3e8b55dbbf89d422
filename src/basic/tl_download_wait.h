#pragma once

#include <QTimer>

#include <functional>

// The library reports the failure of some downloads never, only their
// success: a single-shot wait started with such a download and stopped by
// its end. When the wait passes first, `ended` runs as for a failed
// download and the user is told. Only a download the view itself asked for
// is waited for: one the library began may run long, and nobody met a fault.
class TLDownloadWait : public QTimer
{
    Q_OBJECT

public:
    // How the user is told: by the network message, or by what `ended`
    // shows itself (a failure line with Reload, say).
    enum class Notice { NetworkMessage, ByTheView };

    TLDownloadWait(QObject *owner, std::function<void()> ended, Notice notice = Notice::NetworkMessage);

    // Starts, or starts again, the wait for one download.
    void Begin();
};
