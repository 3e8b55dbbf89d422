/*
 * Relays bytes between local clients and a directory server, passing requests on at once and
 * holding each chunk of reply for a fixed time. The outer class owns the thread and runs the
 * Relay's listen and deletion inside it, waiting for both. Within the Relay each client has its
 * own server socket, queue and timer, while one clock serves them all.
 */
#pragma once

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQueue>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <chrono>

// A local socket in front of a directory server that hands each of its
// replies on late: a directory that is slow but alive. It runs in a thread
// of its own, so it keeps its pace whatever the test's thread waits for.
class SlowDirectoryProxy
{
public:
    SlowDirectoryProxy(const QString &serverSocket, const QString &socket, std::chrono::milliseconds lateness)
        : m_socket(socket)
    {
        // The thread has to be running before the blocking call below, which waits for its event
        // loop to answer.
        m_thread.start();
        m_relay = new Relay(serverSocket, lateness);
        m_relay->moveToThread(&m_thread);
        bool listening = false;
        // The listening socket has to be set up in the thread that serves it. Since the call
        // blocks, the lambda may write to a local variable by reference.
        QMetaObject::invokeMethod(
            m_relay, [&] { listening = m_relay->listen(socket); }, Qt::BlockingQueuedConnection);
        m_listening = listening;
    }
    ~SlowDirectoryProxy()
    {
        // The Relay and its sockets go in their own thread, and before quit: once the event loop
        // has ended, nothing would run this call and it would wait forever.
        QMetaObject::invokeMethod(m_relay, [this] { delete m_relay; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    bool isListening() const { return m_listening; }
    QString uri() const { return QStringLiteral("ldapi://") + QString::fromUtf8(QUrl::toPercentEncoding(m_socket)) + "/"; }

private:
    class Relay : public QLocalServer
    {
    public:
        Relay(const QString &serverSocket, std::chrono::milliseconds lateness)
            : m_serverSocket(serverSocket)
            , m_lateness(int(lateness.count()))
        {
            connect(this, &QLocalServer::newConnection, this, &Relay::relayNext);
        }

    private:
        // A chunk of reply as it was read, not necessarily a whole LDAP message, and the time on
        // m_clock from which it may be sent.
        struct Late
        {
            qint64 due;
            QByteArray bytes;
        };

        void relayNext()
        {
            while (QLocalSocket *client = nextPendingConnection()) {
                // Server socket and timer are children of the client, so deleting the client ends
                // them too; the queue is no QObject and is freed through destroyed.
                auto *server = new QLocalSocket(client);
                auto *queue = new QQueue<Late>;
                auto *timer = new QTimer(client);
                timer->setSingleShot(true);
                connect(client, &QObject::destroyed, [queue] { delete queue; });
                connect(client, &QLocalSocket::readyRead, server, [client, server] { server->write(client->readAll()); });
                connect(server, &QLocalSocket::readyRead, client, [this, server, queue, timer] {
                    // With a lateness of 200 ms, chunks read at 1000 and 1050 are due at 1200 and
                    // 1250. The timer already set for the first is left alone; when it fires, it
                    // is set again for the 50 ms that remain.
                    queue->enqueue({m_clock.elapsed() + m_lateness, server->readAll()});
                    if (!timer->isActive())
                        timer->start(int(queue->head().due - m_clock.elapsed()));
                });
                // In order, each when it is due.
                connect(timer, &QTimer::timeout, client, [this, client, queue, timer] {
                    while (!queue->isEmpty() && queue->head().due <= m_clock.elapsed())
                        client->write(queue->dequeue().bytes);
                    // Also covers a timer that fires a little early, when nothing was due yet. The
                    // lower bound of 0 is for a chunk that falls due between the loop and this
                    // line.
                    if (!queue->isEmpty())
                        timer->start(int(qMax<qint64>(0, queue->head().due - m_clock.elapsed())));
                });
                connect(server, &QLocalSocket::disconnected, client, &QLocalSocket::disconnectFromServer);
                connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
                server->connectToServer(m_serverSocket);
            }
        }

        QString m_serverSocket;
        int m_lateness;
        // Started with the object, since elapsed() means nothing on a clock that was never
        // started.
        QElapsedTimer m_clock = [] {
            QElapsedTimer clock;
            clock.start();
            return clock;
        }();
    };

    QString m_socket;
    QThread m_thread;
    Relay *m_relay = nullptr;
    bool m_listening = false;
};
