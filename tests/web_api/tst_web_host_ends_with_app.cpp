#include "tl_corvane_stand_in.h"
#include "tl_loopback_https_server.h"

#include <QCoreApplication>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

// The stand-in's web host serves from a thread that dispatches through the
// application object: it must have stopped listening once that object is
// gone, or a late connection reaches a dispatcher with nothing behind it.
namespace {

// A completed TCP connect is the whole probe, with no TLS and no request. Plain sockets need no
// application object, so it also works after that object is gone.
bool Listening(quint16 port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

} // namespace

int main(int argc, char **argv)
{
    // Kept outside the block so that the port outlives the objects in it and can be tried again
    // afterwards.
    quint16 port = 0;
    {
        auto app = std::make_unique<QCoreApplication>(argc, argv);
        CorvaneStandIn standIn;
        TestCertificates certificates;
        if (!standIn.isLoaded() || !certificates.isValid()) {
            std::fprintf(stderr, "FAIL: the stand-in or the certificates are missing\n");
            return 1;
        }
        const QJsonObject started =
            standIn.control(QJsonObject{{"op", "web_host.start"},
                                        {"certificate", QString::fromLatin1(certificates.server().toPem())},
                                        {"key", QString::fromLatin1(certificates.serverKey().toPem())}});
        // An origin without a port, or a reply without an origin, gives 0 here, which the check
        // below treats as a failed start.
        port = quint16(QUrl(started.value(QLatin1String("origin")).toString()).port(0));
        if (!started.value(QLatin1String("ok")).toBool() || port == 0 || !Listening(port)) {
            std::fprintf(stderr, "FAIL: the host did not start\n");
            return 1;
        }
        // Locals are destroyed in reverse order, so the closing brace alone would end standIn
        // before app. Resetting here makes the application go first, which is the order under
        // test.
        app.reset();
    }
    if (Listening(port)) {
        std::fprintf(stderr, "FAIL: the host still listens after the application ended\n");
        return 1;
    }
    std::printf("PASS: the host ended with the application\n");
    return 0;
}
