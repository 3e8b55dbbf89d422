#pragma once

#include <QMediaPlayer>
#include <QTimer>

// A short sound and the timer that cuts it off: both stopped, released and forgotten.
inline void ReleaseTimedSound(QMediaPlayer *&player, QTimer *&timer)
{
    if (player) {
        player->stop();
        player->deleteLater();
        player = nullptr;
    }
    if (timer) {
        timer->stop();
        timer->deleteLater();
        timer = nullptr;
    }
}
