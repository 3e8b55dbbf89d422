#include "tl_corvane_feature.h"
#include "tl_corvane_service.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <atomic>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace corvane {

namespace {

constexpr int kPollMs = 200;
constexpr int kMaxRequestBytes = 64 * 1024;

// Where corvane-peer finds the running client's stand-in.
QString peerSocketPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/corvane-peer.sock");
}

bool fillAddress(const QByteArray &path, sockaddr_un *address)
{
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof(address->sun_path))
        return false;
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    memcpy(address->sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// Lets a person make a demo member act while the client runs: corvane-peer
// sends one line of JSON over an owner-only socket in the runtime folder;
// only the "peer" operation is taken, and only from the same user. When
// another stand-in already listens there (a second client, parallel tests),
// this one stays quiet.
class PeerSocketFeature : public Feature
{
public:
    using Feature::Feature;
    ~PeerSocketFeature() override { stop(); }

    void addHandlers(HandlerTable &) override {}

    void initialised() override
    {
        if (m_listener >= 0)
            return;
        const QByteArray path = QFile::encodeName(peerSocketPath());
        sockaddr_un address;
        if (!fillAddress(path, &address))
            return;
        if (someoneListens(address))
            return;
        ::unlink(path.constData()); // a socket left by a client that ended
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener < 0)
            return;
        const mode_t previous = ::umask(0077);
        const bool bound = ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        ::umask(previous);
        if (!bound || ::chmod(path.constData(), 0600) != 0 || ::listen(listener, 4) != 0) {
            ::close(listener);
            return;
        }
        m_listener = listener;
        m_path = path;
        m_running = true;
        m_thread = std::thread([this] { serve(); });
    }

private:
    static bool someoneListens(const sockaddr_un &address)
    {
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (probe < 0)
            return false;
        const bool answered = ::connect(probe, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
        ::close(probe);
        return answered;
    }

    void serve()
    {
        while (m_running) {
            pollfd waiting{m_listener, POLLIN, 0};
            if (::poll(&waiting, 1, kPollMs) <= 0)
                continue;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            answer(client);
            ::close(client);
        }
    }

    static bool sameUser(int client)
    {
        ucred credentials{};
        socklen_t length = sizeof(credentials);
        return ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
               credentials.uid == ::getuid();
    }

    static void answer(int client)
    {
        QByteArray reply = "{\"ok\":false,\"error\":\"refused\"}";
        if (sameUser(client)) {
            QByteArray request;
            char buffer[4096];
            while (request.size() < kMaxRequestBytes && !request.contains('\n')) {
                pollfd readable{client, POLLIN, 0};
                if (::poll(&readable, 1, 2000) <= 0)
                    break;
                const ssize_t got = ::read(client, buffer, sizeof(buffer));
                if (got <= 0)
                    break;
                request.append(buffer, static_cast<int>(got));
            }
            QJsonObject peer = QJsonDocument::fromJson(request.left(request.indexOf('\n'))).object();
            if (!peer.isEmpty()) {
                peer.insert(QStringLiteral("op"), QStringLiteral("peer"));
                const char *text = Service::instance().control(QJsonDocument(peer).toJson(QJsonDocument::Compact).constData());
                reply = QByteArray(text);
                Service::instance().release(text);
            }
        }
        reply.append('\n');
        for (qsizetype sent = 0; sent < reply.size();) {
            // A caller that went away (another stand-in's probe) must not end the client.
            const ssize_t wrote =
                ::send(client, reply.constData() + sent, static_cast<size_t>(reply.size() - sent), MSG_NOSIGNAL);
            if (wrote <= 0)
                break;
            sent += wrote;
        }
    }

    void stop()
    {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0) {
            ::close(m_listener);
            ::unlink(m_path.constData());
            m_listener = -1;
        }
    }

    int m_listener = -1;
    QByteArray m_path;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};

} // namespace

CORVANE_FEATURE(PeerSocketFeature);

} // namespace corvane
