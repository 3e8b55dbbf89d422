#include "tl_notice_sound.h"

#include "tl_log_line.h"
#include "tl_sound_settings.h"

#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace {
TLNoticeSound *g_notice = nullptr;
constexpr int kPlayMs = 2000;
constexpr int kPlayerVolume = 99;
} // namespace

TLNoticeSound *TLNoticeSound::GetInstance(QObject *parent)
{
    if (!g_notice)
        g_notice = new TLNoticeSound(parent);
    return g_notice;
}

bool TLNoticeSound::HasInstance()
{
    return g_notice != nullptr;
}

TLNoticeSound::TLNoticeSound(QObject *parent)
    : QObject(parent)
    , stopTimer_(new QTimer(this))
{
    // One timer, so a sound stopped early leaves no stop behind to cut the
    // next one short.
    stopTimer_->setSingleShot(true);
    stopTimer_->setInterval(kPlayMs);
    connect(stopTimer_, &QTimer::timeout, this, &TLNoticeSound::onMediaTimer);
}

TLNoticeSound::~TLNoticeSound()
{
    if (g_notice == this)
        g_notice = nullptr;
}

void TLNoticeSound::Play()
{
    if (IsDoNotDisturb())
        return;
    if (IsSilenceModeOn() || playing_)
        return;
    // A player lives only for its own sound, so this says whether one was left playing.
    TL_LOG_INFO << "player playing:" << (player_ && player_->state() == QMediaPlayer::PlayingState);
    const int setting = MessageSoundSetting();
    if (setting == 0)
        setMasterVolumeMax();
    else if (setting == 2)
        return;
    playing_ = true;
    stopTimer_->start();
    player_ = new QMediaPlayer(this);
    player_->setVolume(kPlayerVolume);
    player_->setMedia(QUrl(QStringLiteral("qrc:///audio/type.mp3")));
    player_->play();
}

void TLNoticeSound::onMediaTimer()
{
    stopTimer_->stop();
    if (player_) {
        player_->stop();
        player_->deleteLater();
        player_ = nullptr;
    }
    playing_ = false;
    restoreMasterVolume();
}

void TLNoticeSound::setMasterVolumeMax()
{
    SharedEndpointVolumes &shared = SharedVolumes();
    // The alert sound holds every endpoint at full level and puts it back.
    if (shared.alertVolumeFlag)
        return;
    shared.noticeSnapshot.clear();
    QStringList log;
    const bool listed = RaiseRenderEndpoints(*ProcessAudioVolumeHost(), &shared.noticeSnapshot, &log);
    for (const QString &line : qAsConst(log))
        TL_LOG_INFO << line;
    if (listed)
        shared.noticeRaised = true;
}

void TLNoticeSound::restoreMasterVolume()
{
    SharedEndpointVolumes &shared = SharedVolumes();
    if (shared.alertVolumeFlag || !shared.noticeRaised)
        return;
    shared.noticeRaised = false;
    if (shared.noticeSnapshot.isEmpty())
        return;
    QStringList log;
    const bool listed = RestoreRenderEndpoints(*ProcessAudioVolumeHost(), &shared.noticeSnapshot, &log);
    for (const QString &line : qAsConst(log))
        TL_LOG_INFO << line;
    if (listed)
        shared.noticeSnapshot.clear();
}
