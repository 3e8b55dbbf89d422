/*
 * Generates throwaway certificates with openssl, and serves canned HTTP replies from a QTcpServer
 * that runs on the test's own event loop. A test checks that the certificates were made, hands one
 * pair to the server and sets the public reply fields before the client connects. Each connection
 * gets its own socket and buffer; once a whole request has gathered there, it is recorded and
 * answered according to those fields. With a null certificate the same path runs without
 * encryption.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include "tl_program_run.h"

// Certificates made for one test run with the openssl program: a test
// authority, a server certificate for 127.0.0.1 and the names given that it
// signed, and a self-signed one that nobody trusts.
class TestCertificates
{
public:
    explicit TestCertificates(const QStringList &serverNames = {QStringLiteral("localhost")})
    {
        // Each early return leaves m_ok false, so isValid() also covers a missing folder or an
        // unwritable file.
        if (!m_dir.isValid())
            return;
        const QString ext = m_dir.filePath("server.ext");
        QFile extFile(ext);
        if (!extFile.open(QIODevice::WriteOnly))
            return;
        QByteArray names = "IP:127.0.0.1";
        for (const QString &name : serverNames)
            names += ",DNS:" + name.toUtf8();
        extFile.write("subjectAltName=" + names + "\nbasicConstraints=CA:FALSE\n");
        // Closing flushes the text to disk before openssl reads it through -extfile.
        extFile.close();
        const QString ec = QStringLiteral("ec:%1").arg(m_dir.filePath("params.pem"));
        // The order matters: later steps read params.pem, and signing needs both the authority's
        // files and the server's request. The first failure skips the rest. The self-signed
        // certificate names the same IP address as the server's, so the two differ in who signed
        // them and not in that address.
        m_ok = run({"ecparam", "-name", "prime256v1", "-out", m_dir.filePath("params.pem")}) &&
               run({"req", "-x509", "-newkey", ec, "-nodes", "-keyout", m_dir.filePath("ca.key"), "-out",
                    m_dir.filePath("ca.pem"), "-days", "2", "-subj", "/CN=Tolvaren Test CA", "-addext",
                    "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"}) &&
               run({"req", "-newkey", ec, "-nodes", "-keyout", m_dir.filePath("server.key"), "-out",
                    m_dir.filePath("server.csr"), "-subj", "/CN=127.0.0.1"}) &&
               run({"x509", "-req", "-in", m_dir.filePath("server.csr"), "-CA", m_dir.filePath("ca.pem"), "-CAkey",
                    m_dir.filePath("ca.key"), "-CAcreateserial", "-out", m_dir.filePath("server.pem"), "-days", "2",
                    "-extfile", ext}) &&
               run({"req", "-x509", "-newkey", ec, "-nodes", "-keyout", m_dir.filePath("stranger.key"), "-out",
                    m_dir.filePath("stranger.pem"), "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                    "subjectAltName=IP:127.0.0.1"});
    }

    bool isValid() const { return m_ok; }
    QSslCertificate authority() const { return certificate("ca.pem"); }
    QSslCertificate server() const { return certificate("server.pem"); }
    QSslKey serverKey() const { return key("server.key"); }
    QSslCertificate stranger() const { return certificate("stranger.pem"); }
    QSslKey strangerKey() const { return key("stranger.key"); }

private:
    bool run(const QStringList &arguments) { return RunProgram(QStringLiteral("openssl"), arguments).ok; }
    // A file that cannot be read gives empty bytes, from which a null certificate or key is built.
    QByteArray read(const char *name) const
    {
        QFile file(m_dir.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QSslCertificate certificate(const char *name) const { return QSslCertificate(read(name), QSsl::Pem); }
    QSslKey key(const char *name) const { return QSslKey(read(name), QSsl::Ec, QSsl::Pem); }

    QTemporaryDir m_dir;
    bool m_ok = false;
};

// An HTTPS server on the loopback interface that answers every request with
// one prepared reply (or never, when told not to) and keeps what it received.
class LoopbackHttpsServer : public QTcpServer
{
public:
    LoopbackHttpsServer(const QSslCertificate &certificate, const QSslKey &key)
        : m_certificate(certificate)
        , m_key(key)
    {
        // With no port named the system picks a free one, which serverPort() then reports.
        listen(QHostAddress::LocalHost);
    }

    QString address() const { return QStringLiteral("https://127.0.0.1:%1/provision").arg(serverPort()); }

    QByteArray replyBody;
    QByteArray replyContentType = "application/json";
    // When false, the request is still recorded and the connection stays open without a reply.
    bool answers = true;
    // Where set, the reply's body comes one byte at each such interval.
    int dribbleMs = 0;
    // Head and body of one request share the same index in both lists.
    QList<QByteArray> receivedHeads; // request line and headers
    QList<QByteArray> receivedBodies;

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
        // Lives on the heap because a request may arrive over several readyRead signals; it is
        // freed with its socket.
        auto *buffer = new QByteArray;
        connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            int length = 0;
            for (const QByteArray &line : buffer->left(headerEnd).split('\n')) {
                // The prefix is 15 characters long, and trimmed() drops the '\r' that the split
                // leaves. Without this header the length stays 0 and the body is empty.
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toInt();
            }
            // With the head ending at 100 and a length of 20, nothing is recorded before 124 bytes
            // are in.
            if (buffer->size() < headerEnd + 4 + length)
                return;
            receivedHeads << buffer->left(headerEnd);
            receivedBodies << buffer->mid(headerEnd + 4, length);
            if (!answers)
                return;
            // The full length is announced even when the body is to come slowly.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + replyContentType + "\r\nConnection: close\r\n"
                          "Content-Length: " +
                          QByteArray::number(replyBody.size()) + "\r\n\r\n");
            if (dribbleMs > 0) {
                dribble(socket, replyBody);
                return;
            }
            socket->write(replyBody);
            // Closes only after the pending bytes are written.
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        if (!m_certificate.isNull())
            socket->startServerEncryption();
    }

private:
    // With "abc" and 50 ms, the bytes go out at about 0, 50 and 100 ms, and the close follows at
    // 150.
    void dribble(QSslSocket *socket, const QByteArray &rest)
    {
        if (rest.isEmpty()) {
            socket->disconnectFromHost();
            return;
        }
        socket->write(rest.left(1));
        // The client may hang up between two bytes, which deletes the socket while the timer,
        // bound to the server, still fires.
        QPointer<QSslSocket> guarded(socket);
        QTimer::singleShot(dribbleMs, this, [this, guarded, rest] {
            if (guarded)
                dribble(guarded, rest.mid(1));
        });
    }

    QSslCertificate m_certificate;
    QSslKey m_key;
};

// The same on plain http.
class LoopbackHttpServer : public LoopbackHttpsServer
{
public:
    LoopbackHttpServer()
        : LoopbackHttpsServer(QSslCertificate(), QSslKey())
    {
    }
};
