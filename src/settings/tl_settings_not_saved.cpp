/*
 * Logs the failed save and tells the user about it in a message box.
 */
#include "tl_settings_not_saved.h"

#include "tl_log_line.h"
#include "tl_message_boxes.h"

#include <QCoreApplication>

void TellSettingsNotSaved(const char *what)
{
    // The name goes to the log; the box shows the same text for each caller.
    TL_LOG_INFO << "the" << what << "settings could not be saved; they apply to this run only";
    ShowMessageBox(QCoreApplication::translate("SettingsNotSaved", "Notification"),
                   QCoreApplication::translate("SettingsNotSaved", "Sorry, your settings could not be saved."));
}
