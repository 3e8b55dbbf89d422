#include "tl_notice_sound.h"

#include "tl_log_line.h"

TLNoticeSound *TLNoticeSound::GetInstance()
{
    static TLNoticeSound *instance = new TLNoticeSound;
    return instance;
}

// The sound comes with the media layer; until then it is logged.
void TLNoticeSound::Play()
{
    TL_LOG_INFO << "TLNoticeSound::Play";
}
