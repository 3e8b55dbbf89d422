#include "tl_single_application.h"

#include "tl_lock_taking.h"
#include "tl_log_line.h"
#include "tl_user_runtime_dir.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMetaMethod>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <sys/un.h>

#include <memory>

namespace {

// A first instance makes its server right after taking its lock; a later one
// gives it this long before it counts the first as unreachable.
constexpr int kServerSetUpMs = 2000;
constexpr int kConnectRetryMs = 20;
// The local server binds in a folder of its own beside the name first.
constexpr int kServerBindSpare = 10;

QString instanceKey()
{
    // Derived from the application name only, so that every copy of the
    // program a user starts meets the same key.
    const QByteArray seed = QCoreApplication::applicationName().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().left(16));
}

bool fitsSocketAddress(const QString &path)
{
    return QFile::encodeName(path).size() + kServerBindSpare < int(sizeof(sockaddr_un::sun_path));
}

} // namespace

SingleApplication::SingleApplication(int &argc, char **argv, bool allowSecondary, Mode, int timeoutMs)
    : QApplication(argc, argv)
    , m_timeoutMs(timeoutMs)
{
    const QString name = QStringLiteral("/si-") + instanceKey();
    QString folder = UserRuntimeDir();
    if (!fitsSocketAddress(folder + name + QStringLiteral(".sock"))) {
        TL_LOG_PROBLEM << "the runtime folder" << folder << "is too long for a socket, a short private one is used";
        folder = ShortPrivateRuntimeDir();
    }
    m_serverName = folder + name + QStringLiteral(".sock");
    const QString lockPath = folder + name + QStringLiteral(".lock");
    m_lock = new QLockFile(lockPath);
    QString problem;
    switch (TakeLock(*m_lock, lockPath, 0, &problem)) {
    case LockTaking::Taken:
        becomePrimary();
        break;
    case LockTaking::HeldByLiveOwner:
        if (!allowSecondary)
            ::exit(1);
        break;
    case LockTaking::Failed:
        TL_LOG_PROBLEM << "no single-instance lock" << lockPath << problem << "- running as the only instance";
        becomePrimary();
        break;
    }
}

SingleApplication::~SingleApplication()
{
    delete m_server;
    delete m_lock;
}

bool SingleApplication::isPrimary() const
{
    return m_primary;
}

bool SingleApplication::isSecondary() const
{
    return !m_primary;
}

void SingleApplication::becomePrimary()
{
    m_primary = true;
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName))
        TL_LOG_PROBLEM << "later starts cannot reach this one:" << m_serverName << m_server->errorString();
    connect(m_server, &QLocalServer::newConnection, this, &SingleApplication::readConnection);
}

void SingleApplication::readConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        const quint32 id = m_nextInstanceId++;
        // One message a peer: what follows it is not read.
        auto taken = std::make_shared<bool>(false);
        auto take = [this, socket, id, taken] {
            if (!*taken)
                *taken = takeFrame(socket, id);
        };
        connect(socket, &QLocalSocket::readyRead, this, take);
        // A peer that leaves at once may leave its frame unread until now.
        connect(socket, &QLocalSocket::disconnected, this, [socket, take] {
            take();
            socket->deleteLater();
        });
        // A peer that never completes its frame is dropped.
        QPointer<QLocalSocket> guard(socket);
        QTimer::singleShot(qMax(m_timeoutMs, 1000), this, [guard] {
            if (guard)
                guard->abort();
        });
    }
}

bool SingleApplication::takeFrame(QLocalSocket *socket, quint32 id)
{
    // Frame: 32-bit length, then the bytes.
    if (socket->bytesAvailable() < 4)
        return false;
    QDataStream in(socket);
    in.startTransaction();
    QByteArray message;
    in >> message;
    if (!in.commitTransaction())
        return false;
    socket->write("\x01", 1);
    socket->flush();
    // Delivered from the event loop: a slot may run a modal box, in whose
    // loop the peer leaves and its socket goes.
    m_pending.append(qMakePair(id, message));
    QMetaObject::invokeMethod(this, &SingleApplication::deliverPending, Qt::QueuedConnection);
    return true;
}

void SingleApplication::deliverPending()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&SingleApplication::receivedMessage)))
        return;
    while (!m_pending.isEmpty()) {
        const QPair<quint32, QByteArray> next = m_pending.takeFirst();
        emit receivedMessage(next.first, next.second);
    }
}

void SingleApplication::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&SingleApplication::receivedMessage) && !m_pending.isEmpty())
        QMetaObject::invokeMethod(this, &SingleApplication::deliverPending, Qt::QueuedConnection);
}

bool SingleApplication::sendMessage(const QByteArray &message, int timeoutMs)
{
    if (m_primary)
        return false;
    QLocalSocket socket;
    const QDeadlineTimer connecting(qMax(timeoutMs, kServerSetUpMs));
    forever {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(qMax<qint64>(connecting.remainingTime(), 1))))
            break;
        if (connecting.hasExpired()) {
            TL_LOG_PROBLEM << "the running instance cannot be reached at" << m_serverName << socket.errorString();
            return false;
        }
        socket.abort();
        QThread::msleep(kConnectRetryMs);
    }
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out << message;
    socket.write(frame);
    if (!socket.waitForBytesWritten(qMax(timeoutMs, 1000))) {
        TL_LOG_PROBLEM << "the running instance did not take the message:" << socket.errorString();
        return false;
    }
    // The bytes wait in the socket for a first instance still busy starting;
    // one that is ready confirms them before we go.
    socket.waitForReadyRead(timeoutMs);
    return true;
}
