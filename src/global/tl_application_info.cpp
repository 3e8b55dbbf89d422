#include "tl_application_info.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

QList<ApplicationInfoLine> ApplicationInfoLines(const QString &timeFormat)
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return {
        {QStringLiteral("application last modify time:"), program.lastModified().toString(timeFormat)},
        {QStringLiteral("application last read time:"), program.lastRead().toString(timeFormat)},
        {QStringLiteral("current home path:"), QDir::homePath() + QStringLiteral("/Documents/Tolvaren")},
        {QStringLiteral("application build version:"), QByteArray("6.4.0.10409")},
        {QStringLiteral("application type(PC):"), 5},
        {QStringLiteral("application network type:"), 3},
        {QStringLiteral("application version:"), 140},
        {QString(), qEnvironmentVariable("PROCESSOR_IDENTIFIER")},
        {QString(), QSysInfo::currentCpuArchitecture()},
        {QString(), QSysInfo::prettyProductName()},
        {QString(), QSysInfo::kernelType()},
        {QString(), QSysInfo::kernelVersion()},
        {QString(), QSysInfo::productType()},
        {QString(), QSysInfo::productVersion()},
    };
}

void LogApplicationInfoLine(QDebug stream, const ApplicationInfoLine &line)
{
    if (!line.label.isEmpty())
        stream << line.label.toUtf8().constData();
    switch (line.value.type()) {
    case QVariant::Int:
        stream << line.value.toInt();
        break;
    case QVariant::ByteArray:
        stream << line.value.toByteArray().constData();
        break;
    default:
        stream << line.value.toString();
    }
}
