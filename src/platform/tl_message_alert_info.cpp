#include "tl_message_alert_info.h"

namespace {

TLMessageAlertInfo *g_messageAlertInfo = nullptr;

} // namespace

TLMessageAlertInfo *TLMessageAlertInfo::GetInstance(QObject *parent)
{
    if (!g_messageAlertInfo)
        g_messageAlertInfo = new TLMessageAlertInfo(parent);
    return g_messageAlertInfo;
}

TLMessageAlertInfo::TLMessageAlertInfo(QObject *parent)
    : QObject(parent)
{
}

TLMessageAlertInfo::~TLMessageAlertInfo()
{
    if (g_messageAlertInfo == this)
        g_messageAlertInfo = nullptr;
}
