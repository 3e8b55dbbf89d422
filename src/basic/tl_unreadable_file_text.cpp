/*
 * Looks the shared message up in the installed translation on each call.
 */
#include "tl_unreadable_file_text.h"

#include <QObject>

QString UnreadableFileText()
{
    return QObject::tr("Sorry, the file you select cannot be read.");
}
