#pragma once

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QPair>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// One running instance per user: the first process of a user owns a lock and
// a local server in the user's runtime folder; every later process is
// secondary and may hand a message to the first one. A lock left behind by a
// process that is gone is taken over; when no lock can be made at all the
// process runs as the only instance.
class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    enum Mode { User = 0x1 };

    SingleApplication(int &argc, char **argv, bool allowSecondary, Mode mode, int timeoutMs);
    ~SingleApplication() override;

    bool isPrimary() const;
    bool isSecondary() const;
    // Hands the bytes to the primary instance, waiting a moment for a primary
    // that is still setting up its server. False when none could be reached;
    // a primary busy starting up reads them later.
    bool sendMessage(const QByteArray &message, int timeoutMs);

signals:
    // Each message once and whole, from the event loop, never from inside
    // the socket's own handlers; messages that arrive before anything is
    // connected wait for the first connection.
    void receivedMessage(quint32 instanceId, QByteArray message);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    void becomePrimary();
    void readConnection();
    bool takeFrame(QLocalSocket *socket, quint32 id);
    void deliverPending();

    QLockFile *m_lock = nullptr;
    QLocalServer *m_server = nullptr;
    QString m_serverName;
    bool m_primary = false;
    quint32 m_nextInstanceId = 1;
    int m_timeoutMs;
    QList<QPair<quint32, QByteArray>> m_pending;
};
