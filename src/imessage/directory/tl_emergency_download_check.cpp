/*
 * Decides whether a download of emergency data started by hand may go ahead, bringing up the guide
 * and the offline notice on the way.
 */
#include "tl_emergency_download_check.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "ui_map_download_guide.h"

#include <QCoreApplication>

bool PrepareEmergencyDataDownload(OfflineNotice notice)
{
    BllSetEmergencyDataUpdateOptionStructIn option;
    BLLController::GetInstance()->BllGetEmergencyDataUpdateOption(&option);
    // Called for its effect alone; it comes before the online check, so the guide also appears
    // when the download is then refused.
    if (!option.never_remind)
        UIMapDownloadGuide::getInstance();
    if (IsClientOnline())
        return true;
    const QString title = QCoreApplication::translate("EmergencyData", "Notification");
    const QString text =
        QCoreApplication::translate("EmergencyData", "Network unavailable, please check your network settings.");
    if (notice == OfflineNotice::Modal)
        ExecMessageBox(title, text, QMessageBox::Ok, 0);
    else
        ShowMessageBox(title, text);
    return false;
}
