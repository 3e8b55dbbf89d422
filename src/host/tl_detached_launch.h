#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Starts the program in a session of its own and does not wait for it; its
// process id goes to pid. Between the fork and the program nothing runs but
// the start itself: the client has threads, and a forked copy of it that
// allocated could wait forever on a lock another thread held at the fork,
// leaving the caller waiting for it too.
bool LaunchDetached(const QString &program, const QStringList &arguments, qint64 *pid);

// Collects a launched program that has ended, so that it leaves no zombie;
// true when it had ended. A process that is not one launched here is left
// alone.
bool CollectEndedLaunch(qint64 pid);
