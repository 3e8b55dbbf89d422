#pragma once

#include <QFile>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// Serves the stand-in single sign-on pages on the loopback interface:
// /sso the sign-in page, /result the result page, /qwebchannel.js the
// channel's script. Every requested target is remembered.
class SignOnPagesServer : public QTcpServer
{
public:
    SignOnPagesServer() { listen(QHostAddress::LocalHost); }

    QString address(const QString &query = QString()) const
    {
        return QStringLiteral("http://127.0.0.1:%1/sso").arg(serverPort()) + (query.isEmpty() ? "" : "?" + query);
    }
    QStringList requested;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        // A busy machine may hand a request over in several pieces: it is
        // answered once its head is whole.
        auto *head = new QByteArray;
        connect(socket, &QObject::destroyed, [head] { delete head; });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
            head->append(socket->readAll());
            if (!head->contains("\r\n\r\n"))
                return;
            const QByteArray target = head->split(' ').value(1);
            head->clear();
            requested << QString::fromUtf8(target);
            const QString path = QUrl(QString::fromUtf8(target)).path();
            QByteArray body;
            QByteArray type = "text/html; charset=utf-8";
            if (path == "/sso")
                body = read(TL_STANDIN_WEB_DIR "/sso/sign_in.html");
            else if (path == "/result")
                body = read(TL_STANDIN_WEB_DIR "/sso/result.html");
            else if (path == "/qwebchannel.js") {
                body = read(":/qtwebchannel/qwebchannel.js");
                type = "application/javascript";
            }
            const QByteArray status = body.isEmpty() ? "404 Not Found" : "200 OK";
            socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    static QByteArray read(const char *path)
    {
        QFile file(QString::fromUtf8(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
