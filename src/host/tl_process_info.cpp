#include "tl_process_info.h"

#include <QFileInfo>

QString ProcessExecutablePath(qint64 pid)
{
    if (pid <= 0)
        return QString();
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}
