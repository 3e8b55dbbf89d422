#include "tl_message_tip_roport_fram.h"

#include "tl_log_line.h"

TLMessageTipRoportFram::TLMessageTipRoportFram(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
}

TLMessageTipRoportFram::~TLMessageTipRoportFram() = default;

// The report forms come with the tips; until then the request is logged.
void TLMessageTipRoportFram::NewCreatReportType(const FastAlertReportTypeInfoStructOut &)
{
    TL_LOG_INFO << "TLMessageTipRoportFram::NewCreatReportType";
}
