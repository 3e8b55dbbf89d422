/*
 * Walks a ZIP archive with minizip and lists its entry names, unpacking each entry into the
 * caller's hash when one is given.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <unzip.h>

// The entry names of a ZIP archive in their order and, when asked, each
// entry's contents.
inline QStringList ZipEntryNames(const QString &path, QHash<QString, QByteArray> *contents = nullptr)
{
    QStringList names;
    unzFile archive = unzOpen(QFile::encodeName(path).constData());
    // An archive that cannot be opened gives the same empty list as one without entries.
    if (!archive)
        return names;
    for (int found = unzGoToFirstFile(archive); found == UNZ_OK; found = unzGoToNextFile(archive)) {
        char name[512];
        unz_file_info info;
        unzGetCurrentFileInfo(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        names << QString::fromUtf8(name);
        // An entry that cannot be opened stays in the list without contents. A repeated name is
        // listed twice, while the hash keeps the later bytes.
        if (contents && unzOpenCurrentFile(archive) == UNZ_OK) {
            QByteArray bytes(static_cast<int>(info.uncompressed_size), '\0');
            unzReadCurrentFile(archive, bytes.data(), static_cast<unsigned>(bytes.size()));
            unzCloseCurrentFile(archive);
            contents->insert(names.last(), bytes);
        }
    }
    unzClose(archive);
    return names;
}
