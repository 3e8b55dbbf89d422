#include "tl_safety_network_frame.h"

#include "tl_log_line.h"

TLSafetyNetworkFrame::TLSafetyNetworkFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
}

TLSafetyNetworkFrame::~TLSafetyNetworkFrame() = default;

// The lists come with the safety network; until then a refresh is logged.
void TLSafetyNetworkFrame::Refresh()
{
    TL_LOG_INFO << "TLSafetyNetworkFrame::Refresh";
}
