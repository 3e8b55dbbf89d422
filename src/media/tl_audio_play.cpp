/*
 * Plays one message at a time through X264Support and counts its duration down in one-second
 * ticks. Reaching zero, a refused file or StopAndRelease resets MediaBusyState, stops the library
 * and gives up the single instance through getUnInstance.
 */
#include "tl_audio_play.h"

#include "tl_log_line.h"
#include "tl_media_busy_state.h"
#include "x264support.h"

#include <QTimer>

namespace {
TLAudioPlay *g_player = nullptr;
bool g_created = false;
constexpr int kTickMs = 1000;
constexpr int kVoicePlaying = 3;
} // namespace

TLAudioPlay *TLAudioPlay::GetInstance(QWidget *parent)
{
    // The parent counts only for the call that creates the player.
    if (!g_player) {
        g_created = true;
        g_player = new TLAudioPlay(parent);
    }
    return g_player;
}

bool TLAudioPlay::IsCreated()
{
    return g_created;
}

TLAudioPlay::TLAudioPlay(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , countdown_(new QTimer(this))
{
    countdown_->setInterval(kTickMs);
    connect(countdown_, &QTimer::timeout, this, &TLAudioPlay::onTimerOut);
}

TLAudioPlay::~TLAudioPlay() = default;

bool TLAudioPlay::Start(const QString &path)
{
    X264Support *media = X264Support::GetInstance();
    media->StopPlaySMS();
    const bool started = media->StartPlaySMS(path, 0);
    // A message shorter than a second still gets one tick.
    seconds_left_ = int(media->GetMp4Duration() / 1000u + 1u);
    // A duration of 2500 gives 3, so the player ends on the third tick. The countdown also starts
    // for a refused file, and onNoticePaly then releases the player, which stops it.
    countdown_->start();
    MediaBusyState = kVoicePlaying;
    TL_LOG_DEBUG << "start play:" << started;
    return started;
}

void TLAudioPlay::onNoticePaly(const QString &path)
{
    // The same message keeps playing, its countdown untouched.
    if (playing_ && path == path_)
        return;
    if (playing_)
        countdown_->stop();
    playing_ = true;
    path_ = path;
    if (!Start(path))
        StopAndRelease();
}

void TLAudioPlay::onTimerOut()
{
    --seconds_left_;
    if (seconds_left_ > 0)
        return;
    MediaBusyState = 0;
    X264Support::GetInstance()->StopPlaySMS();
    getUnInstance();
}

void TLAudioPlay::StopAndRelease()
{
    MediaBusyState = 0;
    X264Support::GetInstance()->StopPlaySMS();
    getUnInstance();
}

void TLAudioPlay::getUnInstance()
{
    if (!g_player)
        return;
    TLAudioPlay *player = g_player;
    // Cleared before the signal, so a slot that calls GetInstance gets a fresh player. Deletion is
    // deferred because the call may come from the player's own timer.
    g_player = nullptr;
    g_created = false;
    player->countdown_->stop();
    emit player->SigAudioPlayClose();
    player->deleteLater();
}
