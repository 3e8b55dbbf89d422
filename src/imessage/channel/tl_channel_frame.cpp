#include "tl_channel_frame.h"

#include "tl_log_line.h"

TLChannelFrame::TLChannelFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
}

TLChannelFrame::~TLChannelFrame() = default;

// The feed comes with the safety channels; until then the request is logged.
void TLChannelFrame::SetChannel(qint64 channel_id, const QString &channel_name)
{
    TL_LOG_INFO << "TLChannelFrame::SetChannel" << channel_id << channel_name;
}
