#include "tl_device_identity.h"

#include <QRegularExpression>

QString UsableMachineUuid(const QString &reported)
{
    QString value = reported;
    value.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    QString significant = value;
    significant.remove(QRegularExpression(QStringLiteral("[-fF]")));
    return significant.isEmpty() ? QString() : value;
}
