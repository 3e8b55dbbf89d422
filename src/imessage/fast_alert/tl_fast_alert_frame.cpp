#include "tl_fast_alert_frame.h"

#include "tl_log_line.h"

namespace {

TLFastAlertFrame *g_fastAlertFrame = nullptr;

} // namespace

TLFastAlertFrame *TLFastAlertFrame::GetInstance()
{
    if (!g_fastAlertFrame)
        g_fastAlertFrame = new TLFastAlertFrame;
    return g_fastAlertFrame;
}

bool TLFastAlertFrame::HasInstance()
{
    return g_fastAlertFrame != nullptr;
}

void TLFastAlertFrame::GetUnInstance()
{
    if (!g_fastAlertFrame)
        return;
    g_fastAlertFrame->close();
    g_fastAlertFrame->deleteLater();
    g_fastAlertFrame = nullptr;
}

TLFastAlertFrame::TLFastAlertFrame()
    : BasicWidget(nullptr)
{
}

TLFastAlertFrame::~TLFastAlertFrame()
{
    if (g_fastAlertFrame == this)
        g_fastAlertFrame = nullptr;
}

void TLFastAlertFrame::ApplyStoredProperty()
{
    TL_LOG_INFO << "ApplyStoredProperty";
}

void TLFastAlertFrame::RefreshFastAlertList()
{
    TL_LOG_INFO << "RefreshFastAlertList";
}
