#include "tl_named_mutex.h"

#include "tl_lock_taking.h"
#include "tl_log_line.h"
#include "tl_user_runtime_dir.h"

#include <QCryptographicHash>
#include <QLockFile>

NamedMutex::NamedMutex(const QString &name)
{
    // The name may hold characters a file name cannot; its hash can't.
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    m_path = UserRuntimeDir() + QStringLiteral("/mutex-") + QString::fromLatin1(hash) + QStringLiteral(".lock");
    m_lock = new QLockFile(m_path);
}

NamedMutex::~NamedMutex()
{
    delete m_lock;
}

NamedMutex::Result NamedMutex::acquire()
{
    if (m_lock->isLocked())
        return Created;
    QString problem;
    switch (TakeLock(*m_lock, m_path, 0, &problem)) {
    case LockTaking::Taken:
        return Created;
    case LockTaking::HeldByLiveOwner:
        return AlreadyExists;
    case LockTaking::Failed:
        break;
    }
    // Only a live holder keeps the client from starting.
    TL_LOG_PROBLEM << "the mutex" << m_path << "cannot be made:" << problem;
    return Created;
}
