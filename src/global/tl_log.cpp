#include "tl_log.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

QString g_logFilePath;
int g_logLevel = 1;
QMutex g_logMutex;

bool isWritten(QtMsgType type, int level)
{
    switch (type) {
    case QtDebugMsg:
        return level <= 1;
    case QtWarningMsg:
    case QtInfoMsg:
        return level <= 2;
    default:
        return true;
    }
}

void rotateIfLarge(QFile &file)
{
    if (file.size() <= kLogRotateSize)
        return;
    const QString oldPath = file.fileName() + QStringLiteral(".old");
    QFile::remove(oldPath);
    if (QFile::copy(file.fileName(), oldPath))
        file.remove();
}

} // namespace

void SetLogFilePath(const QString &path)
{
    g_logFilePath = path;
}

void SetLogLevel(int level)
{
    g_logLevel = (level < 0 || level >= 6) ? 1 : level;
}

int GetLogLevel()
{
    return g_logLevel;
}

void LogMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (!isWritten(type, g_logLevel))
        return;
    QString record;
    if (type == QtFatalMsg)
        record = QStringLiteral("Fatal ");
    record += QDateTime::currentDateTime().toString(QStringLiteral(" dd hh:mm:ss zzz -- "));
    record += message;
    record += QStringLiteral("\r\n");

    // One writer at a time: the library's threads log while the GUI thread does.
    QMutexLocker lock(&g_logMutex);
    QFile file(g_logFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // Explicit UTF-8: another thread may switch the locale codec for a moment.
    file.write(record.toUtf8());
    file.close();
    rotateIfLarge(file);
}
