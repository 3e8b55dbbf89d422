#pragma once

#include <QString>

class QLockFile;

enum class LockTaking { Taken, HeldByLiveOwner, Failed };

// Takes a lock file. A lock whose owner cannot be read (empty or garbage, as
// a process killed while making it leaves it) or is no longer alive is stale
// and taken over; a live owner holds it open, which is what tells the two
// apart. While a live owner holds it this waits up to waitMs. Failed: the
// lock could not be made for another reason (a full or read-only folder, a
// folder in its place); `problem` then says why.
LockTaking TakeLock(QLockFile &lock, const QString &path, int waitMs, QString *problem = nullptr);
