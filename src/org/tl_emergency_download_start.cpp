/*
 * Decides whether a click may begin an emergency-data download, from the library's reminder option
 * and the client's online state.
 */
#include "tl_emergency_download_start.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "ui_map_download_guide.h"

#include <QObject>

bool MayStartEmergencyDownload(OfflineNotice notice)
{
    BllSetEmergencyDataUpdateOptionStructIn option;
    BLLController::GetInstance()->BllGetEmergencyDataUpdateOption(&option);
    if (!option.never_remind)
        UIMapDownloadGuide::getInstance();
    // The online check alone decides the result; the guide above has no say in it.
    if (!IsClientOnline()) {
        const QString title = QObject::tr("Notification");
        const QString text = QObject::tr("Network unavailable, please check your network settings.");
        if (notice == OfflineNotice::Modal)
            ExecMessageBox(title, text, QMessageBox::Ok, 0);
        else
            ShowMessageBox(title, text);
        return false;
    }
    return true;
}
