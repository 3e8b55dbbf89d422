/*
 * Turns a timestamp into text with a date pattern that translations can replace.
 */
#include "tl_task_time_text.h"

#include <QCoreApplication>
#include <QDateTime>

QString TaskTimeText(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs).toString(
        QCoreApplication::translate("TaskTime", "MM/dd/yyyy hh:mm:ss"));
}
