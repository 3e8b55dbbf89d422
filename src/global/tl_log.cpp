#include "tl_log.h"

#include "tl_log_line.h"
#include "tl_registered_secrets.h"
#include "tl_secrets_for_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString g_logFilePath;
int g_logLevel = 1;
QMutex g_logMutex;

// Records that did not reach the file since it stopped taking them: the loss
// is said once on standard error when it begins, and in the file once it
// takes records again.
struct LostRecords
{
    qint64 count = 0;
    QDateTime since;
};
LostRecords g_lost;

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

// The log file, or -1 with the reason: a link is never followed and only a
// regular file of the user's own is written, so that nobody can point the log
// at another file. It holds personal data: only its owner may read it, also
// when an earlier run left it readable to others.
int openLogFile(const QByteArray &path, QString *problem)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        *problem = errno == ELOOP ? QStringLiteral("a link in its place, which is never followed")
                                  : QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        *problem = QStringLiteral("not a regular file of this user");
        ::close(fd);
        return -1;
    }
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::fchmod(fd, status.st_mode & S_IRWXU);
    return fd;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The rotated copy takes the file's place in one step: the file itself moves,
// whatever the names point to.
void rotateIfLarge(int fd, const QByteArray &path)
{
    struct stat status;
    if (::fstat(fd, &status) != 0 || status.st_size <= kLogRotateSize)
        return;
    ::rename(path.constData(), (path + ".old").constData());
}

QString timeStamp(const QDateTime &time)
{
    return time.toString(QStringLiteral(" dd hh:mm:ss zzz -- "));
}

QString lostRecordsNote(const QDateTime &now)
{
    return timeStamp(now) + LogCallSite(__FILE_NAME__, __LINE__, __PRETTY_FUNCTION__)
        + QStringLiteral(" the log file could not be written from %1 on, %2 records were lost\r\n")
              .arg(g_lost.since.toString(QStringLiteral("dd hh:mm:ss")))
              .arg(g_lost.count);
}

void sayLossBegins(const QString &problem)
{
    const QString text = QStringLiteral("tolvaren: the log file cannot be written, records are lost until it can: %1 (%2)\n")
                             .arg(g_logFilePath, problem);
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace

void SetLogFilePath(const QString &path)
{
    QMutexLocker lock(&g_logMutex);
    g_logFilePath = path;
    // A loss belongs to the file that could not be written.
    g_lost = LostRecords();
}

void SetLogLevel(int level)
{
    g_logLevel = (level < 0 || level >= 6) ? 1 : level;
}

int GetLogLevel()
{
    return g_logLevel;
}

void StartLogFile(const QString &folder)
{
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SetLogFilePath(folder + QStringLiteral("/Tolvaren.txt"));
    SetLogLevel(2);
    qInstallMessageHandler(LogMessageHandler);
    const QStringList early = TakeEarlyProblems();
    for (const QString &line : early)
        qWarning().noquote() << line;
}

void LogMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (!isWritten(type, g_logLevel))
        return;
    const QDateTime now = QDateTime::currentDateTime();
    QString record;
    if (type == QtFatalMsg)
        record = QStringLiteral("Fatal ");
    record += timeStamp(now);
    // One filter for every line: the client's own, and those Qt and the
    // libraries write, which may name an address with its token. The
    // secrets the client holds go first, whatever surrounds them, marked so
    // that the key scanner still reads a key or scheme one spells; the
    // scanner then hides those it never held, and what it reads out of an
    // encoding is looked at once more.
    record += RegisteredSecretsHidden(SecretsHiddenForLog(RegisteredSecretsMarked(message)));
    record += QStringLiteral("\r\n");

    // One writer at a time: the library's threads log while the GUI thread does.
    QMutexLocker lock(&g_logMutex);
    const QByteArray path = QFile::encodeName(g_logFilePath);
    QString problem;
    const int fd = openLogFile(path, &problem);
    if (fd >= 0) {
        // Explicit UTF-8: another thread may switch the locale codec for a moment.
        const QString text = g_lost.count > 0 ? lostRecordsNote(now) + record : record;
        const bool written = writeAll(fd, text.toUtf8());
        if (written)
            rotateIfLarge(fd, path);
        else
            problem = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        if (written) {
            g_lost = LostRecords();
            return;
        }
    }
    if (g_lost.count++ == 0) {
        g_lost.since = now;
        sayLossBegins(problem);
    }
}
