// corvane-peer: makes a demo member act in a group of the running client.
//   corvane-peer ACTION GROUP_ID MEMBER [KEY=VALUE ...]
// e.g. corvane-peer text 810001 jamie.chen msg="Buses leave at 3"
// A value that reads as JSON (a number, an array, true) is sent as such,
// anything else as text. Prints the stand-in's answer.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QJsonValue valueOf(const QString &text)
{
    const QJsonDocument asArray = QJsonDocument::fromJson(text.toUtf8());
    if (asArray.isArray())
        return asArray.array();
    // A bare number or word: wrapped so that the parser reads it alone.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + text.toUtf8() + "]");
    if (wrapped.isArray() && wrapped.array().size() == 1 && !wrapped.array().first().isString())
        return wrapped.array().first();
    return text;
}

int usage()
{
    std::fprintf(stderr, "usage: corvane-peer ACTION GROUP_ID MEMBER [KEY=VALUE ...]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 3)
        return usage();
    QJsonObject request;
    request.insert(QStringLiteral("action"), arguments.at(0));
    request.insert(QStringLiteral("group_id"), valueOf(arguments.at(1)));
    request.insert(QStringLiteral("member"), arguments.at(2));
    for (const QString &pair : arguments.mid(3)) {
        const int equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return usage();
        request.insert(pair.left(equals), valueOf(pair.mid(equals + 1)));
    }

    const QByteArray path = QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                                              QStringLiteral("/corvane-peer.sock"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(path.size()) >= sizeof(address.sun_path))
        return 1;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0 || ::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        std::fprintf(stderr, "corvane-peer: no running client at %s\n", path.constData());
        return 1;
    }
    const QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';
    if (::send(socket, line.constData(), static_cast<size_t>(line.size()), MSG_NOSIGNAL) != line.size()) {
        ::close(socket);
        return 1;
    }
    QByteArray reply;
    char buffer[4096];
    ssize_t got = 0;
    while (!reply.contains('\n') && (got = ::read(socket, buffer, sizeof(buffer))) > 0)
        reply.append(buffer, static_cast<int>(got));
    ::close(socket);
    std::fputs(reply.constData(), stdout);
    return QJsonDocument::fromJson(reply).object().value(QLatin1String("ok")).toBool() ? 0 : 1;
}
