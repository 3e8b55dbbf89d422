#include "tl_emergency_download_start.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "ui_map_download_guide.h"

#include <QObject>

bool MayStartEmergencyDownload()
{
    BllSetEmergencyDataUpdateOptionStructIn option;
    BLLController::GetInstance()->BllGetEmergencyDataUpdateOption(&option);
    if (!option.never_remind)
        UIMapDownloadGuide::getInstance();
    if (!IsClientOnline()) {
        ShowMessageBox(QObject::tr("Notification"), QObject::tr("Network unavailable, please check your network settings."));
        return false;
    }
    return true;
}
