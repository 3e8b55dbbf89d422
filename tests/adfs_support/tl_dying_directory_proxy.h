#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QUrl>

#include <functional>

// A directory that dies between two requests: in front of the test's
// server (its local socket), reached over a local socket, plain TCP or TLS,
// it relays until it has answered a number of searches, then every
// connection closes at once, as when the server's process ends, and no new
// one is taken. It reads the LDAP messages it relays: a SASL security
// layer is to be left off. It runs in the test's thread, served while the
// test waits.
class DyingDirectoryProxy
{
public:
    enum class Transport { Socket, Plain, Tls };

    DyingDirectoryProxy(Transport transport, const QString &serverSocket, int searchesAnswered,
                        const QString &ownSocket, const QSslCertificate &certificate, const QSslKey &key)
        : m_transport(transport)
        , m_serverSocket(serverSocket)
        , m_searchesLeft(searchesAnswered)
        , m_tcp(certificate, key, transport == Transport::Tls)
    {
        if (transport == Transport::Socket) {
            m_listening = m_local.listen(ownSocket);
            QObject::connect(&m_local, &QLocalServer::newConnection, [this] {
                while (QLocalSocket *client = m_local.nextPendingConnection())
                    relay(client);
            });
        } else {
            m_listening = m_tcp.listen(QHostAddress::LocalHost);
            QObject::connect(&m_tcp, &QTcpServer::newConnection, [this] {
                while (QTcpSocket *client = m_tcp.nextPendingConnection())
                    relay(client);
            });
        }
    }

    bool isListening() const { return m_listening; }
    bool hasDied() const { return m_searchesLeft <= 0; }
    // The host names the realm's service principal and the certificate.
    QString uri() const
    {
        switch (m_transport) {
        case Transport::Socket:
            return "ldapi://" + QString::fromUtf8(QUrl::toPercentEncoding(m_local.fullServerName())) + "/";
        case Transport::Plain:
            return QStringLiteral("ldap://localhost:%1/").arg(m_tcp.serverPort());
        case Transport::Tls:
            break;
        }
        return QStringLiteral("ldaps://localhost:%1/").arg(m_tcp.serverPort());
    }

private:
    // Takes each connection as it comes, in TLS where that is the transport.
    class TcpServer : public QTcpServer
    {
    public:
        TcpServer(const QSslCertificate &certificate, const QSslKey &key, bool tls)
            : m_certificate(certificate)
            , m_key(key)
            , m_tls(tls)
        {
        }

    protected:
        void incomingConnection(qintptr descriptor) override
        {
            auto *socket = new QSslSocket(this);
            socket->setSocketDescriptor(descriptor);
            if (m_tls) {
                socket->setLocalCertificate(m_certificate);
                socket->setPrivateKey(m_key);
                socket->startServerEncryption();
            }
            addPendingConnection(socket);
        }

    private:
        QSslCertificate m_certificate;
        QSslKey m_key;
        bool m_tls;
    };

    // The length of the first whole LDAP message in bytes, 0 while it is
    // incomplete; its operation's tag goes to tag.
    static int wholeMessage(const QByteArray &bytes, uchar *tag)
    {
        if (bytes.size() < 2)
            return 0;
        int header = 2;
        qint64 length = uchar(bytes.at(1));
        if (length & 0x80) {
            const int octets = int(length & 0x7f);
            if (octets > 4 || bytes.size() < 2 + octets)
                return 0;
            length = 0;
            for (int i = 0; i < octets; ++i)
                length = (length << 8) | uchar(bytes.at(2 + i));
            header += octets;
        }
        // The message id, a short integer, comes before the operation.
        if (bytes.size() < header + length || bytes.size() < header + 2)
            return 0;
        const int operation = header + 2 + uchar(bytes.at(header + 1));
        if (operation >= bytes.size())
            return 0;
        *tag = uchar(bytes.at(operation));
        return int(header + length);
    }

    void relay(QIODevice *client)
    {
        if (hasDied()) {
            end(client);
            return;
        }
        auto *server = new QLocalSocket(client);
        auto *pending = new QByteArray;
        QObject::connect(client, &QObject::destroyed, [pending] { delete pending; });
        QObject::connect(client, &QIODevice::readyRead, server, [client, server] { server->write(client->readAll()); });
        QObject::connect(server, &QIODevice::readyRead, client, [this, client, server, pending] {
            *pending += server->readAll();
            uchar tag = 0;
            while (const int size = wholeMessage(*pending, &tag)) {
                client->write(pending->left(size));
                pending->remove(0, size);
                // The answer that ends a search.
                if (tag == 0x65 && --m_searchesLeft == 0) {
                    die();
                    return;
                }
            }
        });
        QObject::connect(server, &QLocalSocket::disconnected, client, [this, client] { end(client); });
        m_clients << client;
        server->connectToServer(m_serverSocket);
    }

    void die()
    {
        m_local.close();
        m_tcp.close();
        const QList<QIODevice *> clients = m_clients;
        m_clients.clear();
        for (QIODevice *client : clients)
            end(client);
    }

    // Closes the connection after what was written, with no word of TLS.
    void end(QIODevice *client)
    {
        m_clients.removeAll(client);
        if (auto *socket = qobject_cast<QAbstractSocket *>(client)) {
            socket->flush();
            socket->abort();
        } else if (auto *socket = qobject_cast<QLocalSocket *>(client)) {
            socket->flush();
            socket->abort();
        }
        client->deleteLater();
    }

    Transport m_transport;
    QString m_serverSocket;
    int m_searchesLeft;
    QLocalServer m_local;
    TcpServer m_tcp;
    QList<QIODevice *> m_clients;
    bool m_listening = false;
};
