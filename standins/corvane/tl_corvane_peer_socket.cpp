/*
 * A background thread takes one client at a time on a local stream socket, reads one request line,
 * passes it to Service::control and sends the reply back as one line. The feature's initialised()
 * starts the thread, and the destructor of the single PeerSocket stops it through a pipe that the
 * thread polls together with the listener. Once the thread runs, the descriptors stay unchanged
 * until the destructor has joined it, so run() reads them without the mutex, which only start()
 * takes.
 */
#include "tl_corvane_peer_socket.h"

#include "tl_corvane_feature.h"
#include "tl_corvane_service.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace corvane {

namespace {

constexpr int kMaxRequestBytes = 64 * 1024;
// A client that sends nothing for this long is dropped.
constexpr int kReadTimeoutMs = 2000;

bool FillAddress(const QByteArray &path, sockaddr_un *address)
{
    // The zero fill also ends the copied path, so the path must leave one byte free: with Linux's
    // 108-byte sun_path, 107 bytes are accepted and 108 are not.
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address->sun_path))
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Whether another running stand-in answers on the path.
bool SomeoneListens(const sockaddr_un &address)
{
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    // A socket file left behind without a listener refuses the connection, which is how start()
    // tells a stale path from one in use.
    const bool answered = ::connect(probe, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(probe);
    return answered;
}

// Takes demo peer operations from corvane-peer on a thread of its own and
// hands each to the control export. Lives from the first initialisation to
// the unload of the library; it ends before the service it calls.
class PeerSocket
{
public:
    static PeerSocket &instance()
    {
        static PeerSocket socket;
        return socket;
    }

    void start()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The thread object stays joinable even after run() has returned, so a later call does
        // nothing. After a failed start it is not joinable, and the next call tries again.
        if (m_thread.joinable())
            return;
        const QString path = peerSocketPath();
        QDir().mkpath(QFileInfo(path).path());
        m_path = QFile::encodeName(path);
        sockaddr_un address;
        // The probe has to come before the unlink: removing the path first would leave another
        // running instance listening on a socket that no client can find by name. The unlink is
        // needed because bind() fails on an existing file.
        if (!FillAddress(m_path, &address) || SomeoneListens(address))
            return;
        ::unlink(m_path.constData());
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listener < 0)
            return;
        // Owner-only from the start: the folder is the owner's, the socket too.
        const mode_t previous = ::umask(0177);
        // bind() creates the file with mode 0777 less the umask, so 0177 gives 0600. The mask
        // belongs to the whole process and is put back at once.
        const bool bound = ::bind(m_listener, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
        ::umask(previous);
        if (!bound || ::listen(m_listener, 4) != 0 || ::pipe2(m_wake, O_CLOEXEC) != 0) {
            closeAll();
            return;
        }
        m_thread = std::thread([this] { run(); });
    }

    // The byte in the pipe wakes poll(), and the join must come before closeAll(), as run() still
    // uses the descriptors. Only an instance that started its thread removes the path, so one that
    // gave way to another listener leaves that file alone.
    ~PeerSocket()
    {
        if (m_thread.joinable()) {
            const char stop = 1;
            (void)!::write(m_wake[1], &stop, 1);
            m_thread.join();
            ::unlink(m_path.constData());
        }
        closeAll();
    }

private:
    PeerSocket() = default;

    // Setting each descriptor to -1 lets this run after a partial start and again in the
    // destructor without closing a number twice.
    void closeAll()
    {
        for (int *fd : {&m_listener, &m_wake[0], &m_wake[1]}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }

    void run()
    {
        for (;;) {
            pollfd fds[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            // The stop byte is looked at before the listener, so it wins over a waiting client.
            // While serve() runs it goes unnoticed until that client is done.
            if (fds[1].revents)
                return;
            if (!(fds[0].revents & POLLIN))
                continue;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            serve(client);
            ::close(client);
        }
    }

    static bool SameUser(int client)
    {
        ucred credentials;
        socklen_t length = sizeof(credentials);
        return ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
               credentials.uid == ::getuid();
    }

    static void serve(int client)
    {
        if (!SameUser(client))
            return;
        QByteArray request;
        char buffer[4096];
        // The limit is tested before each read, so a request of 65535 bytes can still grow by one
        // full buffer to 69631. The timeout covers each wait, not the whole request. If the client
        // closes its end without a newline, what has arrived is still taken as the request.
        while (!request.contains('\n') && request.size() < kMaxRequestBytes) {
            pollfd fd{client, POLLIN, 0};
            if (::poll(&fd, 1, kReadTimeoutMs) <= 0)
                return;
            const ssize_t got = ::read(client, buffer, sizeof(buffer));
            if (got <= 0)
                break;
            request.append(buffer, int(got));
        }
        request = request.left(request.indexOf('\n') < 0 ? request.size() : request.indexOf('\n'));
        // Another stand-in's probe for a listener sends nothing.
        if (request.trimmed().isEmpty())
            return;
        Service &service = Service::instance();
        const char *reply = service.control(request.constData());
        // QByteArray copies the text, so the reply can be released before the sending starts.
        QByteArray line(reply);
        service.release(reply);
        line.append('\n');
        for (qsizetype sent = 0; sent < line.size();) {
            // A client gone before the reply must not end this process.
            const ssize_t wrote = ::send(client, line.constData() + sent, size_t(line.size() - sent), MSG_NOSIGNAL);
            if (wrote <= 0)
                return;
            sent += wrote;
        }
    }

    std::mutex m_mutex;
    QByteArray m_path;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};

// Opens the demo peers' socket once the library is initialised.
class PeerSocketFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &) override {}
    void initialised() override { PeerSocket::instance().start(); }
};

CORVANE_FEATURE(PeerSocketFeature);

} // namespace

} // namespace corvane
