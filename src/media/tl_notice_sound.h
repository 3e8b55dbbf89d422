#pragma once

#include "tl_audio_volumes.h"

#include <QObject>

class QMediaPlayer;
class QTimer;

// The short message sound, at most 2 s, once per 2 s. It honours
// do-not-disturb, the silence mode and the account's choice of loudness
// (full, system, none); while an alert sound holds the volumes it leaves
// them alone.
class TLNoticeSound : public QObject
{
    Q_OBJECT

public:
    static TLNoticeSound *GetInstance(QObject *parent = nullptr);

    void Play();
    bool IsPlaying() const { return playing_; }
    QMediaPlayer *Player() const { return player_; }

public slots:
    void onMediaTimer();
    void setMasterVolumeMax();
    void restoreMasterVolume();

private:
    explicit TLNoticeSound(QObject *parent);
    ~TLNoticeSound() override;

    QMediaPlayer *player_ = nullptr;
    QTimer *stopTimer_ = nullptr;
    bool playing_ = false;
};
