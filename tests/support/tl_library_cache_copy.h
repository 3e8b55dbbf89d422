#pragma once

#include "bridge/tl_library_cache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// A copy of a fixture inside the library's cache folder, where the client
// reads the files the library hands over; a missing fixture gives a path
// that does not exist there either. Empty when the library names no folder.
inline QString CopyIntoLibraryCache(const QString &fixture)
{
    const QString folder = LibraryCacheFolder();
    if (folder.isEmpty())
        return QString();
    const QString copies = QDir(folder).filePath(QStringLiteral("test_fixtures"));
    QDir().mkpath(copies);
    const QString copy = QDir(copies).filePath(QFileInfo(fixture).fileName());
    QFile::remove(copy);
    QFile::copy(fixture, copy);
    return copy;
}
