#pragma once

#include <QString>

class QLockFile;

// A lock that only one process of the user can hold at a time; released when
// the holder ends, even by a crash.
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
    QLockFile *m_lock;
};
