#include "tl_detached_launch.h"

#include <QFile>

#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

bool LaunchDetached(const QString &program, const QStringList &arguments, qint64 *pid)
{
    // Everything the program is given is made before the fork.
    std::vector<QByteArray> texts;
    texts.push_back(QFile::encodeName(program));
    for (const QString &argument : arguments)
        texts.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    // Its own session, as the desktop would start it; the client's blocked
    // and ignored signals are not its own.
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t started = 0;
    const int failure = posix_spawn(&started, argv.front(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (failure != 0)
        return false;
    if (pid)
        *pid = started;
    return true;
}

bool CollectEndedLaunch(qint64 pid)
{
    return pid > 0 && ::waitpid(pid_t(pid), nullptr, WNOHANG) == pid_t(pid);
}
