#include "tl_audio_play.h"

#include "tl_log_line.h"
#include "tl_media_busy_state.h"

namespace {

TLAudioPlay *g_instance = nullptr;

} // namespace

TLAudioPlay *TLAudioPlay::GetInstance(QWidget *)
{
    if (!g_instance)
        g_instance = new TLAudioPlay;
    return g_instance;
}

bool TLAudioPlay::HasInstance()
{
    return g_instance != nullptr;
}

TLAudioPlay::TLAudioPlay() = default;

TLAudioPlay::~TLAudioPlay()
{
    if (g_instance == this)
        g_instance = nullptr;
}

// The sound itself comes with the media layer; the player keeps the state.
void TLAudioPlay::onNoticePaly(const QString &path)
{
    TL_LOG_INFO << "TLAudioPlay::onNoticePaly";
    m_path = path;
    MediaBusyState = 3;
}

void TLAudioPlay::StopAndRelease()
{
    TL_LOG_INFO << "TLAudioPlay::StopAndRelease";
    MediaBusyState = 0;
    g_instance = nullptr;
    emit SigAudioPlayClose();
    deleteLater();
}
