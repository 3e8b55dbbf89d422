#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QtEndian>

#include <functional>

// Proxies on the loopback interface for the tests of the client's proxy
// settings. Each relays every tunnel it accepts to one target the test names,
// whatever host the client asked for, so that a client reaching a name that
// resolves nowhere proves the proxy carried it. Each records every tunnel
// with the credentials offered; one that never answers accepts connections
// and stays silent.

// One tunnel as a proxy saw it.
struct ProxyTunnel
{
    QString target;   // host:port the client asked for
    QString user;     // offered credentials, empty when none came
    QString password;
    bool accepted = false;
};

class TestProxyBase : public QTcpServer
{
public:
    TestProxyBase(quint16 targetPort)
        : m_targetPort(targetPort)
    {
        listen(QHostAddress::LocalHost);
    }

    // Credentials the proxy requires; none when the user is empty.
    QString requiredUser;
    QString requiredPassword;
    bool answers = true;
    QList<ProxyTunnel> tunnels;

    bool credentialsAccepted(const QString &user, const QString &password) const
    {
        return requiredUser.isEmpty() || (user == requiredUser && password == requiredPassword);
    }

protected:
    // Connects the client's socket to the target and relays both ways; the
    // bytes the client already sent beyond its request go first.
    void relay(QTcpSocket *client, const QByteArray &pending, const std::function<void()> &connected)
    {
        auto *target = new QTcpSocket(client);
        QObject::connect(target, &QTcpSocket::connected, client, [client, target, pending, connected] {
            connected();
            target->write(pending + client->readAll());
        });
        QObject::connect(target, &QTcpSocket::readyRead, client, [client, target] { client->write(target->readAll()); });
        QObject::connect(client, &QTcpSocket::readyRead, target, [client, target] {
            if (target->state() == QAbstractSocket::ConnectedState)
                target->write(client->readAll());
        });
        QObject::connect(target, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        QObject::connect(target, &QTcpSocket::errorOccurred, client, [client] { client->disconnectFromHost(); });
        QObject::connect(client, &QTcpSocket::disconnected, target, &QTcpSocket::disconnectFromHost);
        target->connectToHost(QHostAddress::LocalHost, m_targetPort);
    }

    // One accepted client that the proxy answers.
    virtual void serve(QTcpSocket *client) = 0;

    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (answers)
            serve(socket);
    }

private:
    quint16 m_targetPort;
};

// An HTTP proxy: CONNECT tunnels and requests with an absolute address,
// Basic proxy authentication with 407 when credentials are missing or wrong.
class TestHttpProxy : public TestProxyBase
{
public:
    using TestProxyBase::TestProxyBase;

    // The answer to every request the proxy accepts ("502 Bad Gateway", say)
    // in place of relaying it; none when empty.
    QByteArray failure;
    // A proxy for tunnels only that breaks them: closes the connection of a
    // CONNECT as soon as it has come, and answers no other request.
    bool closesTunnels = false;

protected:
    void serve(QTcpSocket *socket) override
    {
        struct Request
        {
            QByteArray buffer;
            bool handled = false;
        };
        auto *request = new Request;
        QObject::connect(socket, &QObject::destroyed, [request] { delete request; });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            if (request->handled)
                return; // relaying already
            request->buffer.append(socket->readAll());
            const int end = request->buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            request->handled = true;
            handle(socket, request->buffer.left(end), request->buffer.mid(end + 4));
        });
    }

private:
    void handle(QTcpSocket *socket, const QByteArray &head, const QByteArray &rest)
    {
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> request = lines.first().trimmed().split(' ');
        ProxyTunnel tunnel;
        const bool isConnect = request.value(0) == "CONNECT";
        tunnel.target = isConnect ? QString::fromUtf8(request.value(1))
                                  : QUrl(QString::fromUtf8(request.value(1))).authority();
        QByteArray forwarded = lines.first().trimmed() + "\r\n";
        for (int index = 1; index < lines.size(); ++index) {
            const QByteArray line = lines.at(index).trimmed();
            if (line.toLower().startsWith("proxy-authorization:")) {
                const QList<QByteArray> parts = line.mid(20).trimmed().split(' ');
                const QByteArray decoded = QByteArray::fromBase64(parts.value(1));
                const int colon = decoded.indexOf(':');
                tunnel.user = QString::fromUtf8(decoded.left(colon));
                tunnel.password = QString::fromUtf8(decoded.mid(colon + 1));
            } else {
                forwarded += line + "\r\n";
            }
        }
        tunnel.accepted = !closesTunnels && credentialsAccepted(tunnel.user, tunnel.password);
        tunnels << tunnel;
        if (closesTunnels) {
            if (isConnect)
                socket->disconnectFromHost();
            return;
        }
        if (!tunnel.accepted) {
            socket->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                          "Proxy-Authenticate: Basic realm=\"test proxy\"\r\n"
                          "Proxy-Connection: close\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        if (!failure.isEmpty()) {
            socket->write("HTTP/1.1 " + failure + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        if (isConnect)
            relay(socket, rest, [socket] { socket->write("HTTP/1.1 200 Connection established\r\n\r\n"); });
        else
            relay(socket, forwarded + "\r\n" + rest, [] {});
    }
};

// A SOCKS5 proxy, without authentication or with a user name and password.
class TestSocks5Proxy : public TestProxyBase
{
public:
    using TestProxyBase::TestProxyBase;

protected:
    void serve(QTcpSocket *socket) override
    {
        auto *session = new Session;
        QObject::connect(socket, &QObject::destroyed, [session] { delete session; });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, session] {
            if (session->step == Session::Relaying)
                return;
            session->buffer.append(socket->readAll());
            while (advance(socket, session)) {
            }
        });
    }

private:
    struct Session
    {
        enum Step { Greeting, Credentials, Request, Relaying, Closed } step = Greeting;
        QByteArray buffer;
        ProxyTunnel tunnel;
    };

    // Takes one message off the buffer when it is whole; false when it waits.
    bool advance(QTcpSocket *socket, Session *session)
    {
        QByteArray &in = session->buffer;
        switch (session->step) {
        case Session::Greeting: {
            if (in.size() < 2 || in.size() < 2 + quint8(in.at(1)))
                return false;
            const QByteArray methods = in.mid(2, quint8(in.at(1)));
            in.remove(0, 2 + methods.size());
            const char wanted = requiredUser.isEmpty() ? '\x00' : '\x02';
            if (!methods.contains(wanted)) {
                tunnels << session->tunnel;
                socket->write(QByteArray("\x05\xff", 2));
                socket->disconnectFromHost();
                session->step = Session::Closed;
                return false;
            }
            socket->write(QByteArray("\x05", 1) + wanted);
            session->step = wanted == '\x02' ? Session::Credentials : Session::Request;
            return true;
        }
        case Session::Credentials: {
            if (in.size() < 2)
                return false;
            const int userLength = quint8(in.at(1));
            if (in.size() < 3 + userLength || in.size() < 3 + userLength + quint8(in.at(2 + userLength)))
                return false;
            const int passwordLength = quint8(in.at(2 + userLength));
            session->tunnel.user = QString::fromUtf8(in.mid(2, userLength));
            session->tunnel.password = QString::fromUtf8(in.mid(3 + userLength, passwordLength));
            in.remove(0, 3 + userLength + passwordLength);
            if (!credentialsAccepted(session->tunnel.user, session->tunnel.password)) {
                tunnels << session->tunnel;
                socket->write(QByteArray("\x01\x01", 2));
                socket->disconnectFromHost();
                session->step = Session::Closed;
                return false;
            }
            socket->write(QByteArray("\x01\x00", 2));
            session->step = Session::Request;
            return true;
        }
        case Session::Request: {
            if (in.size() < 5)
                return false;
            const char type = in.at(3);
            int addressLength = type == '\x01' ? 4 : type == '\x04' ? 16 : 1 + quint8(in.at(4));
            if (in.size() < 4 + addressLength + 2)
                return false;
            QString host;
            if (type == '\x03')
                host = QString::fromUtf8(in.mid(5, addressLength - 1));
            else if (type == '\x01')
                host = QHostAddress(qFromBigEndian<quint32>(in.constData() + 4)).toString();
            else
                host = QHostAddress(reinterpret_cast<const quint8 *>(in.constData() + 4)).toString();
            const quint16 port = qFromBigEndian<quint16>(in.constData() + 4 + addressLength);
            in.remove(0, 4 + addressLength + 2);
            session->tunnel.target = QStringLiteral("%1:%2").arg(host).arg(port);
            session->tunnel.accepted = true;
            tunnels << session->tunnel;
            session->step = Session::Relaying;
            relay(socket, in, [socket] { socket->write(QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10)); });
            in.clear();
            return false;
        }
        case Session::Relaying:
        case Session::Closed:
            return false;
        }
        return false;
    }
};
