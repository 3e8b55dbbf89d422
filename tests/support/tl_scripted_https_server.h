/*
 * Accepts TLS connections on the event loop of the server's thread, gathers each request until
 * head and body are complete, records it and answers from a table keyed by path. The reply is
 * looked up as soon as the request is complete, so a path has to be scripted before the client
 * asks. A test must keep the event loop running while it waits.
 */
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

// An HTTPS server on the loopback interface whose replies are scripted per
// path: body, status, a redirect's target, delay, no answer at all, a body
// sent without a length, or a transfer that stops half-way. It keeps every
// request whole.
class ScriptedHttpsServer : public QTcpServer
{
public:
    struct Reply
    {
        QByteArray body;
        int status = 200;
        QByteArray contentType = "application/json";
        int delayMs = 0;
        bool answers = true;
        bool withLength = true;
        // Overrides withLength: the full length is still announced, so the client goes on
        // expecting the missing half.
        bool stalls = false; // sends half the body, then nothing
        QByteArray location; // a redirect's target
    };
    struct Request
    {
        QByteArray method;
        // Without the query: /a?x=1 is recorded and looked up as /a, and the query remains in
        // head.
        QByteArray path;
        QByteArray head;
        QByteArray body;
    };

    ScriptedHttpsServer(const QSslCertificate &certificate, const QSslKey &key)
        : m_certificate(certificate)
        , m_key(key)
    {
        // No port is named, so the system picks a free one, which origin() reads back.
        listen(QHostAddress::LocalHost);
    }

    QString origin() const { return QStringLiteral("https://127.0.0.1:%1").arg(serverPort()); }
    void script(const QByteArray &path, const Reply &reply) { m_replies.insert(path, reply); }
    void script(const QByteArray &path, const QByteArray &body)
    {
        Reply reply;
        reply.body = body;
        m_replies.insert(path, reply);
    }
    QList<Request> requests;
    // The requests whose reply time has come: written, or their connection
    // gone by then.
    int replied = 0;
    QList<QByteArray> bodiesFor(const QByteArray &path) const
    {
        QList<QByteArray> bodies;
        for (const Request &request : requests)
            if (request.path == path)
                bodies << request.body;
        return bodies;
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        socket->setProtocol(QSsl::TlsV1_2OrLater);
        auto *buffer = new QByteArray;
        // The lambda below uses the buffer long after this call returns, so it is freed with its
        // socket.
        connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // One readyRead may bring only part of a request; the bytes wait in the buffer until
            // the blank line has come.
            const int headEnd = buffer->indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            int length = 0;
            // The header name with its colon is 15 characters long. Without that header the length
            // stays 0 and the request ends with its head.
            for (const QByteArray &line : buffer->left(headEnd).split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toInt();
            if (buffer->size() < headEnd + 4 + length)
                return;
            Request request;
            request.head = buffer->left(headEnd);
            const QList<QByteArray> line = request.head.split('\n').value(0).trimmed().split(' ');
            request.method = line.value(0);
            request.path = line.value(1).split('?').value(0);
            request.body = buffer->mid(headEnd + 4, length);
            buffer->clear();
            requests << request;
            // A copy, so scripting the path anew during the delay does not change this answer. A
            // path without a script gets 404.
            const Reply reply = m_replies.value(request.path, Reply{"", 404});
            if (!reply.answers)
                return;
            // The client may hang up during the delay, and the socket is then deleted; the guard
            // becomes null instead of dangling.
            QPointer<QSslSocket> guarded(socket);
            QTimer::singleShot(reply.delayMs, this, [this, guarded, reply] {
                ++replied;
                if (!guarded)
                    return;
                QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Type: " +
                                  reply.contentType + "\r\nConnection: close\r\n";
                if (!reply.location.isEmpty())
                    head += "Location: " + reply.location + "\r\n";
                // Without a length, only the closing of the connection tells the client where the
                // body ends.
                if (reply.withLength || reply.stalls)
                    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
                guarded->write(head + "\r\n");
                if (reply.stalls) {
                    // Of a 10-byte body, 5 bytes go out and the connection stays open.
                    guarded->write(reply.body.left(reply.body.size() / 2));
                    return;
                }
                guarded->write(reply.body);
                guarded->disconnectFromHost();
            });
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QByteArray, Reply> m_replies;
};
