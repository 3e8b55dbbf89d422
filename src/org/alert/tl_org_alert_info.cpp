#include "tl_org_alert_info.h"

namespace {

TLOrgAlertInfo *g_orgAlertInfo = nullptr;

} // namespace

TLOrgAlertInfo *TLOrgAlertInfo::GetInstance(QObject *parent)
{
    if (!g_orgAlertInfo)
        g_orgAlertInfo = new TLOrgAlertInfo(parent);
    return g_orgAlertInfo;
}

TLOrgAlertInfo::TLOrgAlertInfo(QObject *parent)
    : QObject(parent)
{
}

TLOrgAlertInfo::~TLOrgAlertInfo()
{
    if (g_orgAlertInfo == this)
        g_orgAlertInfo = nullptr;
}
