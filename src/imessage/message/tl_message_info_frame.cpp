#include "tl_message_info_frame.h"

#include "tl_log_line.h"
#include "tl_message_tip_roport_fram.h"

TLMessageInfoFrame::TLMessageInfoFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_reportPage(new TLMessageTipRoportFram(this))
{
    m_reportPage->hide();
}

TLMessageInfoFrame::~TLMessageInfoFrame() = default;

bool TLMessageInfoFrame::IsChatTabSelected() const
{
    return true;
}

void TLMessageInfoFrame::onShowReportProcess()
{
    TL_LOG_INFO << "TLMessageInfoFrame::onShowReportProcess";
}

// The conversation comes with the group workspace; until then sharing is logged.
void TLMessageInfoFrame::ForwardNewsIntoGroup(const BLLForwardNewsInfoStructOut &info)
{
    TL_LOG_INFO << "TLMessageInfoFrame::ForwardNewsIntoGroup" << info.group_id << info.news_id;
}

void TLMessageInfoFrame::ShowAudioPlaying(const MediaPlayInfo &info)
{
    TL_LOG_INFO << "TLMessageInfoFrame::ShowAudioPlaying" << info.group_id << info.sql_id;
}

void TLMessageInfoFrame::ShowAudioStopped(const MediaPlayInfo &info)
{
    TL_LOG_INFO << "TLMessageInfoFrame::ShowAudioStopped" << info.group_id << info.sql_id;
}
