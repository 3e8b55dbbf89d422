#pragma once

#include "tl_audio_volumes.h"

#include <QObject>

class QMediaPlayer;
class QTimer;

// The short message sound, at most 2 s, once per 2 s. It honours
// do-not-disturb, the silence mode and the account's choice of loudness
// (full, system, none); while an alert sound holds the volumes it leaves
// them alone. Each sound has a player of its own: a player keeps the output
// it found at its first sound, and one that found no sound server (or one
// that went away since) would stay silent for the rest of the session.
class TLNoticeSound : public QObject
{
    Q_OBJECT

public:
    static TLNoticeSound *GetInstance(QObject *parent = nullptr);
    // Whether a message sound was ever asked for (the exit stops it only then).
    static bool HasInstance();

    void Play();
    bool IsPlaying() const { return playing_; }
    // The player of the sound that plays; null between sounds.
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
