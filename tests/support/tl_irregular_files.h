#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

// What a hostile or broken machine puts where a reader expects a regular
// file: "fifo" (no writer ever comes, so a blocking open waits for ever),
// "device" (a link to an endless device) or "folder". True when it is there.
inline bool PlaceSpecialFile(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("fifo"))
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("device"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    return false;
}
