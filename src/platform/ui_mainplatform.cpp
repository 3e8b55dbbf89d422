#include "ui_mainplatform.h"

#include "tl_log_line.h"

UI_MainPlatform::UI_MainPlatform(QWidget *parent, int mode)
    : BasicDialog(parent)
{
    TL_LOG_DEBUG << "Selected application mode: " << mode;
    SetTitleIconVisible(false);
    SetScaledFixedSize(310, 600);
}

UI_MainPlatform::~UI_MainPlatform() = default;

void UI_MainPlatform::Show()
{
    TL_LOG_INFO << "UI_MainPlatform::Show";
    showNormal();
    activateWindow();
}

void UI_MainPlatform::Hide()
{
    TL_LOG_INFO << "UI_MainPlatform::Hide";
    hide();
}

// The bottom bar and the Organization page come with the window's contents;
// until then there is nothing to forward to.
void UI_MainPlatform::SetFastAlertBtnVisible(bool visible)
{
    TL_LOG_INFO << "SetFastAlertBtnVisible" << visible;
}

void UI_MainPlatform::OpenOrgNoticeGroup(qint64 group_id)
{
    TL_LOG_INFO << "OpenOrgNoticeGroup" << group_id;
}

void UI_MainPlatform::RefreshEmergencyDataStatus()
{
    TL_LOG_INFO << "RefreshEmergencyDataStatus";
}
