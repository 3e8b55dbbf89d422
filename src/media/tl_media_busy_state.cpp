#include "tl_media_busy_state.h"

#include <QCoreApplication>

int MediaBusyState = 0;

QString MediaBusyText()
{
    switch (MediaBusyState) {
    case 1:
    case 2:
        return QCoreApplication::translate("MediaBusyState", " Video service is running. Please try again later.");
    case 3:
    case 4:
        return QCoreApplication::translate("MediaBusyState", " Audio service is running. Please try again later.  ");
    case 5:
        return QCoreApplication::translate("MediaBusyState", " Camera is running. Please try again later. ");
    default:
        return QString();
    }
}
