#pragma once

#include <QTimer>

#include <functional>

// The library reports the failure of some downloads never, only their
// success: a single-shot wait started with such a download and stopped by
// its end. When the wait passes first, `ended` runs as for a failed
// download and the user is told that the network failed.
class TLDownloadWait : public QTimer
{
    Q_OBJECT

public:
    TLDownloadWait(QObject *owner, std::function<void()> ended);

    // Starts, or starts again, the wait for one download.
    void Begin();
};
