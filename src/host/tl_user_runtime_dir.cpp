#include "tl_user_runtime_dir.h"

#include "tl_log_line.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room enough below it for a private folder and a socket's name.
constexpr int kShortBaseLength = 40;

QString privateFolderPrefix()
{
    return QStringLiteral("tolvaren-") + QString::number(::geteuid()) + QLatin1Char('-');
}

QString existingPrivateFolder(const QString &base)
{
    // Names begin with the time they were made: the oldest is the one every
    // process of the user settles on, also when two made one at once.
    QDir folder(base);
    const QStringList names =
        folder.entryList({privateFolderPrefix() + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        if (IsPrivateFolder(path))
            return path;
    }
    return QString();
}

// The oldest private folder of the user's below base, made when there is none.
QString privateFolderIn(const QString &base)
{
    const QString found = existingPrivateFolder(base);
    if (!found.isEmpty())
        return found;
    const QString stamp = QStringLiteral("%1").arg(QDateTime::currentMSecsSinceEpoch(), 13, 10, QLatin1Char('0'));
    QByteArray pattern = QFile::encodeName(base + QLatin1Char('/') + privateFolderPrefix() + stamp + QStringLiteral("-XXXXXX"));
    // Made with mode 0700 and a name nobody could have taken before.
    if (!::mkdtemp(pattern.data())) {
        TL_LOG_PROBLEM << "no private runtime folder can be made in" << base;
        return QString();
    }
    const QString made = QFile::decodeName(pattern);
    const QString chosen = existingPrivateFolder(base);
    if (chosen != made)
        QDir().rmdir(made);
    return chosen;
}

} // namespace

bool IsPrivateFolder(const QString &folder)
{
    struct stat status {};
    if (folder.isEmpty() || ::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString UserRuntimeDir()
{
    // Qt is asked only without a folder of the desktop's: with one, it would
    // rather repair that folder's permissions than refuse it.
    const QString desktops = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString candidate =
        desktops.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : desktops;
    if (IsPrivateFolder(candidate))
        return candidate;

    // One decision per process and place: the kit and the mutex both ask.
    static QString decidedFor;
    static QString decided;
    const QString place = candidate + QLatin1Char('\n') + QDir::tempPath();
    if (place == decidedFor && IsPrivateFolder(decided))
        return decided;
    TL_LOG_PROBLEM << "the runtime folder" << candidate << "is not the user's own, a private one is used";
    decidedFor = place;
    decided = privateFolderIn(QDir::tempPath());
    return decided;
}

QString ShortPrivateRuntimeDir()
{
    // The temporary folder may itself be long; the system's is not.
    const QString base = QDir::tempPath().size() <= kShortBaseLength ? QDir::tempPath() : QStringLiteral("/tmp");
    return privateFolderIn(base);
}
