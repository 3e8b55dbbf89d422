#include "tl_machine_uuid.h"

#include <QSysInfo>

QString MachineUuidText()
{
    const QString hex = QString::fromLatin1(QSysInfo::machineUniqueId());
    if (hex.size() != 32)
        return hex;
    return hex.left(8) + QLatin1Char('-') + hex.mid(8, 4) + QLatin1Char('-') + hex.mid(12, 4) + QLatin1Char('-')
        + hex.mid(16, 4) + QLatin1Char('-') + hex.mid(20);
}
