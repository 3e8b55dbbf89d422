#include "tl_named_mutex.h"

#include "tl_user_runtime_dir.h"

#include <QCryptographicHash>
#include <QLockFile>

NamedMutex::NamedMutex(const QString &name)
{
    // The name may hold characters a file name cannot; its hash can't.
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    m_lock = new QLockFile(UserRuntimeDir() + QStringLiteral("/mutex-") + QString::fromLatin1(hash) + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);
}

NamedMutex::~NamedMutex()
{
    delete m_lock;
}

NamedMutex::Result NamedMutex::acquire()
{
    if (m_lock->isLocked() || m_lock->tryLock(0))
        return Created;
    // Only a lock held by a live process counts; other errors are not ours to report.
    return m_lock->error() == QLockFile::LockFailedError ? AlreadyExists : Created;
}
