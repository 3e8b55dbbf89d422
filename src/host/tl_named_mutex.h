#pragma once

#include <QString>

class QLockFile;

// A lock that only one process of the user can hold at a time; released when
// the holder ends, even by a crash. Only a live holder makes it exist
// already: one left behind is taken over, and one that cannot be made at all
// is logged and counted as made.
class NamedMutex
{
public:
    enum Result { Created, AlreadyExists };

    explicit NamedMutex(const QString &name);
    ~NamedMutex();
    NamedMutex(const NamedMutex &) = delete;
    NamedMutex &operator=(const NamedMutex &) = delete;

    Result acquire();

private:
    QString m_path;
    QLockFile *m_lock;
};
