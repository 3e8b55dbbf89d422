// corvane-peer: makes a demo member act in the running client's stand-in.
//
//   corvane-peer [--socket PATH] ACCOUNT ACTION [key=value ...]
//
// e.g. corvane-peer jamie.chen alert group_id=810002 drill=1
//      corvane-peer jamie.chen text group_id=810001 "text=Lunch is ready"
//      corvane-peer jamie.chen read group_id=810002 event=alert
// A value that reads as JSON (a number, true, [810001]) is sent as such,
// anything else as text. The reply is printed; the status is 0 when the
// stand-in took the action, 1 when it refused it, 2 when no client listens.

#include "tl_corvane_peer_socket.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QJsonValue ValueOf(const QString &text)
{
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + text.toUtf8() + "]");
    if (wrapped.isArray() && wrapped.array().size() == 1)
        return wrapped.array().first();
    return text;
}

int Usage()
{
    std::fprintf(stderr, "usage: corvane-peer [--socket PATH] ACCOUNT ACTION [key=value ...]\n");
    return 2;
}

// Sends one line and reads the one-line reply; empty when nobody answers.
QByteArray Exchange(const QByteArray &path, const QByteArray &line)
{
    sockaddr_un address;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
        return QByteArray();
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QByteArray();
    QByteArray reply;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0 &&
        ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) == line.size()) {
        char buffer[4096];
        ssize_t got = 0;
        while (!reply.contains('\n') && (got = ::read(fd, buffer, sizeof(buffer))) > 0)
            reply.append(buffer, int(got));
    }
    ::close(fd);
    return reply.trimmed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString socket = corvane::peerSocketPath();
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--socket")) {
        socket = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.size() < 2)
        return Usage();
    QJsonObject request;
    request.insert(QStringLiteral("op"), QStringLiteral("peer"));
    request.insert(QStringLiteral("account"), arguments.takeFirst());
    request.insert(QStringLiteral("action"), arguments.takeFirst());
    for (const QString &argument : qAsConst(arguments)) {
        const int equals = argument.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return Usage();
        request.insert(argument.left(equals), ValueOf(argument.mid(equals + 1)));
    }
    const QByteArray reply =
        Exchange(QFile::encodeName(socket), QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    if (reply.isEmpty()) {
        std::fprintf(stderr, "corvane-peer: no running client answers on %s\n", qPrintable(socket));
        return 2;
    }
    std::printf("%s\n", reply.constData());
    return QJsonDocument::fromJson(reply).object().value(QLatin1String("ok")).toBool() ? 0 : 1;
}
