#include "tl_whole_file.h"

#include "tl_log_line.h"
#include "tl_regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QByteArray ReadWholeFile(const QString &path)
{
    QFile file;
    return OpenRegularFile(&file, path) ? file.readAll() : QByteArray();
}

bool WriteWholeFile(const QString &path, const QByteArray &content)
{
    const QFileInfo info(path);
    if (info.isFile() && info.size() == content.size() && ReadWholeFile(path) == content)
        return true;
    // A FIFO or device in the file's place is the user's: neither written nor replaced.
    if (info.exists() && !info.isFile()) {
        TL_LOG_PROBLEM << "not written, not a regular file:" << path;
        return false;
    }
    QDir().mkpath(info.absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        TL_LOG_PROBLEM << "cannot write" << path << file.errorString();
        return false;
    }
    // The save file renames even after a failed flush: the flush is checked
    // here, before the commit can replace the old file.
    if (file.write(content) != content.size() || !file.flush()) {
        TL_LOG_PROBLEM << "cannot write" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        TL_LOG_PROBLEM << "cannot write" << path << file.errorString();
        return false;
    }
    return true;
}
