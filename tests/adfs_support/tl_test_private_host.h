#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// A machine of the test's own inside the real one: this process moves into a
// network (a loopback device, down), a host name and mounts of its own, and
// its temporary folder becomes a file system of its own, unless the test's
// own files (the program, its fixtures, its working folder) are in there.
// Servers it starts run in there with it, on any port and address; all of it
// ends when the last process in there ends, however the test ends. Nothing
// changed in here reaches the real machine.
class PrivateHost
{
public:
    // First thing in main(): Linux moves only a process without threads.
    static void enter()
    {
        if (geteuid() != 0) {
            state() = QStringLiteral("the test does not run as root, which namespaces of its own need");
            return;
        }
        const QString temporary = QDir(QDir::tempPath()).canonicalPath();
        const bool ownFilesOutside = !holds(temporary, QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
            && !holds(temporary, QDir::currentPath()) && !holds(temporary, QDir(TL_FIXTURES_DIR).canonicalPath());
        const char *refused = nullptr;
        if (unshare(CLONE_NEWNET | CLONE_NEWNS | CLONE_NEWUTS) != 0)
            refused = "namespaces of its own are refused";
        // Mounts made in here must not spread to the real machine's.
        else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            refused = "the mounts cannot be made private";
        else if (ownFilesOutside
                 && mount("tmpfs", temporary.toUtf8().constData(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") != 0)
            refused = "no temporary folder of its own";
        const int error = errno;
        state() = refused ? QString::fromUtf8(refused) + QStringLiteral(": ") + QString::fromUtf8(std::strerror(error))
                          : QString();
    }

    static bool isEntered() { return state().isEmpty(); }
    // Why the test stays on the real machine.
    static QString failure() { return state(); }

    static bool setHostName(const QByteArray &name)
    {
        return isEntered() && sethostname(name.constData(), size_t(name.size())) == 0;
    }

    // Puts a file in place of an existing one, for this machine only (the
    // name service's /etc/hosts, /etc/resolv.conf).
    static bool replaceFile(const QString &existing, const QString &replacement)
    {
        return isEntered()
            && mount(replacement.toUtf8().constData(), existing.toUtf8().constData(), nullptr, MS_BIND, nullptr) == 0;
    }

private:
    static bool holds(const QString &folder, const QString &path)
    {
        return path == folder || path.startsWith(folder + QLatin1Char('/'));
    }
    static QString &state()
    {
        static QString failure = QStringLiteral("the test was not moved to a machine of its own");
        return failure;
    }
};
