#include "tl_single_application.h"

#include "tl_user_runtime_dir.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QTimer>

namespace {

QString instanceKey()
{
    // Derived from the application name only, so that every copy of the
    // program a user starts meets the same key.
    const QByteArray seed = QCoreApplication::applicationName().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace

SingleApplication::SingleApplication(int &argc, char **argv, bool allowSecondary, Mode, int timeoutMs)
    : QApplication(argc, argv)
    , m_timeoutMs(timeoutMs)
{
    const QString base = UserRuntimeDir() + QStringLiteral("/si-") + instanceKey();
    m_serverName = base + QStringLiteral(".sock");
    m_lock = new QLockFile(base + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        becomePrimary();
    } else if (!allowSecondary) {
        ::exit(1);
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
    m_server->listen(m_serverName);
    connect(m_server, &QLocalServer::newConnection, this, &SingleApplication::readConnection);
}

void SingleApplication::readConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        const quint32 id = m_nextInstanceId++;
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, id] {
            // Frame: 32-bit length, then the bytes.
            if (socket->bytesAvailable() < 4)
                return;
            QDataStream in(socket);
            in.startTransaction();
            QByteArray message;
            in >> message;
            if (!in.commitTransaction())
                return;
            socket->write("\x01", 1);
            socket->flush();
            emit receivedMessage(id, message);
        });
        // A peer that never completes its frame is dropped.
        QPointer<QLocalSocket> guard(socket);
        QTimer::singleShot(qMax(m_timeoutMs, 1000), this, [guard] {
            if (guard)
                guard->abort();
        });
    }
}

bool SingleApplication::sendMessage(const QByteArray &message, int timeoutMs)
{
    if (m_primary)
        return false;
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out << message;
    socket.write(frame);
    const int left = qMax(1, timeoutMs - int(clock.elapsed()));
    if (!socket.waitForBytesWritten(left))
        return false;
    // Wait for the acknowledgement so the bytes are not lost when we exit.
    socket.waitForReadyRead(qMax(1, timeoutMs - int(clock.elapsed())));
    return socket.read(1) == "\x01";
}
