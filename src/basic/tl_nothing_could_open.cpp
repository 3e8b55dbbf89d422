/*
 * Logs the name as a warning, then shows it in an ownerless notice that does not hold up the
 * caller.
 */
#include "tl_nothing_could_open.h"

#include "tl_log_line.h"
#include "tl_message_boxes.h"

#include <QCoreApplication>

void TellNothingCouldOpen(const QString &name)
{
    TL_LOG_WARN << "nothing on the desktop could open" << name;
    ShowMessageBox(QCoreApplication::translate("OpenOutside", "Notification"),
                   QCoreApplication::translate("OpenOutside", "Sorry, nothing on this computer could open %1.").arg(name));
}
