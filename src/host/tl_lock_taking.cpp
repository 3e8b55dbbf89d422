#include "tl_lock_taking.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The moment a process needs between making its lock and writing its owner in.
constexpr int kOwnerWriteGraceMs = 20;
constexpr int kLiveOwnerPollMs = 20;
// Takeovers that another process keeps winning end here.
constexpr int kMaxTakeovers = 5;

enum class Holder { Missing, Held, Free, Unusable };

// A lock's owner keeps it open with an exclusive flock for as long as it lives.
Holder probe(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Holder::Missing : Holder::Unusable;
    Holder holder = Holder::Free;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        holder = errno == EWOULDBLOCK ? Holder::Held : Holder::Unusable;
    ::close(fd);
    return holder;
}

bool ownerReadable(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString program;
    return lock.getLockInfo(&pid, &host, &program);
}

// Why nothing could be made in the lock's folder, as far as its file system
// tells (a read-only one is not mistaken for a full one); empty when it
// tells nothing.
QString folderProblem(const QString &lockPath)
{
    const QFileInfo folder(QFileInfo(lockPath).absolutePath());
    struct statvfs system {};
    if (!folder.isDir() || ::statvfs(QFile::encodeName(folder.absoluteFilePath()).constData(), &system) != 0)
        return QStringLiteral("its folder is missing and could not be made");
    if (system.f_flag & ST_RDONLY)
        return QStringLiteral("its file system is read-only");
    if (system.f_bavail == 0)
        return QStringLiteral("its folder is full");
    return QString();
}

QString lockErrorText(QLockFile::LockError error, const QString &lockPath)
{
    if (error == QLockFile::LockFailedError)
        return QStringLiteral("it is held");
    const QString problem = folderProblem(lockPath);
    if (!problem.isEmpty())
        return problem;
    return error == QLockFile::PermissionError ? QStringLiteral("no permission to create it")
                                               : QStringLiteral("it could not be written");
}

} // namespace

LockTaking TakeLock(QLockFile &lock, const QString &path, int waitMs, QString *problem)
{
    // Staleness is judged here, never by age: a live client may hold its lock for weeks.
    lock.setStaleLockTime(0);
    const QDeadlineTimer deadline(qMax(waitMs, 0));
    int takeovers = 0;
    auto fail = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return LockTaking::Failed;
    };
    forever {
        if (lock.tryLock(0))
            return LockTaking::Taken;
        if (lock.error() != QLockFile::LockFailedError)
            return fail(lockErrorText(lock.error(), path));
        // With a readable owner the lock file itself has found it alive.
        if (!ownerReadable(lock)) {
            QThread::msleep(kOwnerWriteGraceMs);
            if (!ownerReadable(lock)) {
                const Holder holder = probe(path);
                if (holder == Holder::Unusable)
                    return fail(QStringLiteral("it is in the way and is no lock file"));
                if (holder != Holder::Held) {
                    if (++takeovers > kMaxTakeovers)
                        return fail(QStringLiteral("it keeps being taken over"));
                    if (holder == Holder::Missing || lock.removeStaleLockFile())
                        continue;
                    if (probe(path) == Holder::Free)
                        return fail(QStringLiteral("the stale lock cannot be removed"));
                    continue;
                }
            }
        }
        if (deadline.hasExpired())
            return LockTaking::HeldByLiveOwner;
        QThread::msleep(qMin<qint64>(kLiveOwnerPollMs, qMax<qint64>(deadline.remainingTime(), 1)));
    }
}
