#include "tl_corvane_web_host.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QUrl>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace corvane {

namespace {

std::map<std::string, WebRoute> &routes()
{
    static std::map<std::string, WebRoute> table;
    return table;
}

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    default:
        return "Error";
    }
}

// The longest registered prefix of the path, else a 404.
WebReply answer(const WebRequest &request)
{
    const std::string path = request.path.toStdString();
    const WebRoute *best = nullptr;
    std::size_t bestLength = 0;
    for (const auto &entry : routes()) {
        if (path.compare(0, entry.first.size(), entry.first) == 0 && entry.first.size() >= bestLength) {
            best = &entry.second;
            bestLength = entry.first.size();
        }
    }
    if (!best) {
        WebReply missing;
        missing.status = 404;
        missing.body = "<!DOCTYPE html><title>Not Found</title>";
        return missing;
    }
    return (*best)(request);
}

// The request the buffer holds once its head and body have arrived whole.
std::optional<WebRequest> CompleteRequest(const QByteArray &buffer)
{
    const int headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    const QList<QByteArray> head = buffer.left(headEnd).split('\n');
    int bodyLength = 0;
    for (const QByteArray &field : head) {
        if (field.toLower().startsWith("content-length:"))
            bodyLength = field.mid(15).trimmed().toInt();
    }
    const int bodyStart = headEnd + 4;
    if (buffer.size() < bodyStart + bodyLength)
        return std::nullopt;
    const QList<QByteArray> requestLine = head.value(0).trimmed().split(' ');
    const QUrl target(QString::fromUtf8(requestLine.value(1)));
    WebRequest request;
    request.method = requestLine.value(0);
    request.path = target.path();
    request.query = QUrlQuery(target);
    request.body = buffer.mid(bodyStart, bodyLength);
    return request;
}

QByteArray ResponseText(const WebReply &reply)
{
    return "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status) +
           "\r\nContent-Type: " + reply.contentType + "\r\nCache-Control: no-store" +
           "\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
           reply.body;
}

// One request per connection: read it whole, answer it, close.
void serve(QSslSocket *socket, const QString &siteFolder)
{
    auto *buffer = new QByteArray;
    QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
    QObject::connect(socket, &QSslSocket::readyRead, socket, [socket, buffer, siteFolder] {
        buffer->append(socket->readAll());
        std::optional<WebRequest> request = CompleteRequest(*buffer);
        if (!request)
            return;
        buffer->clear();
        request->siteFolder = siteFolder;
        QObject::disconnect(socket, &QSslSocket::readyRead, nullptr, nullptr);
        const WebReply reply = answer(*request);
        if (!reply.answers)
            return; // held open until the client gives up
        socket->write(ResponseText(reply));
        socket->disconnectFromHost();
    });
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

} // namespace

// The certificate new connections are served with: a test may hand over its
// own while the host listens.
class ServedTls
{
public:
    explicit ServedTls(const QSslConfiguration &tls)
        : m_tls(tls)
    {
    }
    QSslConfiguration get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_tls;
    }
    void set(const QSslConfiguration &tls)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tls = tls;
    }

private:
    mutable std::mutex m_mutex;
    QSslConfiguration m_tls;
};

namespace {

class Server : public QTcpServer
{
public:
    Server(const std::shared_ptr<ServedTls> &tls, const QString &siteFolder)
        : m_tls(tls)
        , m_siteFolder(siteFolder)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // A child of the server, so that stopping the server ends it too.
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setSslConfiguration(m_tls->get());
        serve(socket, m_siteFolder);
    }

private:
    std::shared_ptr<ServedTls> m_tls;
    QString m_siteFolder;
};

// Runs the server in its own event loop; the server lives on the thread's
// stack, so it and its connections end in the thread when the loop quits.
class HostThread : public QThread
{
public:
    HostThread(const std::shared_ptr<ServedTls> &tls, const QString &siteFolder)
        : m_tls(tls)
        , m_siteFolder(siteFolder)
    {
        setObjectName(QStringLiteral("corvane web host"));
    }

    // Starts the thread; the port it listens on, 0 when it could not listen.
    quint16 startListening()
    {
        start();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_readyChanged.wait(lock, [this] { return m_ready; });
        return m_port;
    }

protected:
    void run() override
    {
        Server server(m_tls, m_siteFolder);
        const quint16 port = server.listen(QHostAddress::LocalHost) ? server.serverPort() : 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_port = port;
            m_ready = true;
        }
        m_readyChanged.notify_all();
        if (port != 0)
            exec();
    }

private:
    std::shared_ptr<ServedTls> m_tls;
    QString m_siteFolder;
    std::mutex m_mutex;
    std::condition_variable m_readyChanged;
    bool m_ready = false;
    quint16 m_port = 0;
};

// The server's thread dispatches through the application object: it ends
// while that object still stands, not at the program's exit.
void StopWithTheApplication()
{
    WebHost::instance().stop();
}

} // namespace

WebReply JsonWebReply(const std::optional<std::string> &text)
{
    WebReply reply;
    reply.contentType = "application/json";
    if (!text) {
        reply.status = 404;
        reply.body = "{}";
        return reply;
    }
    reply.body = QByteArray::fromStdString(*text);
    return reply;
}

WebRouteRegistration::WebRouteRegistration(const char *prefix, WebRoute route)
{
    routes()[prefix] = std::move(route);
}

WebHost &WebHost::instance()
{
    static WebHost host;
    return host;
}

WebHost::~WebHost()
{
    // The library may be unloaded before the application ends.
    qRemovePostRoutine(StopWithTheApplication);
    stop();
}

bool WebHost::start(const QByteArray &certificatePem, const QByteArray &keyPem, const QString &siteFolder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_startWhenAsked.reset();
    return startLocked(Credentials{certificatePem, keyPem, siteFolder});
}

void WebHost::startWhenFirstAsked(const QByteArray &certificatePem, const QByteArray &keyPem,
                                  const QString &siteFolder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_thread)
        m_startWhenAsked = Credentials{certificatePem, keyPem, siteFolder};
}

bool WebHost::startLocked(const Credentials &credentials)
{
    const QSslCertificate certificate(credentials.certificatePem, QSsl::Pem);
    const QSslKey key(credentials.keyPem, QSsl::Ec, QSsl::Pem);
    if (certificate.isNull() || key.isNull())
        return false;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // clients show no certificate
    if (m_thread) {
        // Listening already: the same origin, from now on with this certificate.
        m_tls->set(tls);
        return true;
    }
    m_tls = std::make_shared<ServedTls>(tls);
    auto *thread = new HostThread(m_tls, credentials.siteFolder);
    m_thread = thread;
    const quint16 port = thread->startListening();
    if (port == 0) {
        endThread(std::exchange(m_thread, nullptr));
        return false;
    }
    m_origin = QStringLiteral("https://127.0.0.1:%1").arg(port);
    qAddPostRoutine(StopWithTheApplication);
    return true;
}

void WebHost::stop()
{
    QThread *thread = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_startWhenAsked.reset();
        thread = std::exchange(m_thread, nullptr);
        m_origin.clear();
    }
    // A request being served may be asking for the origin: the thread ends
    // with the lock free.
    if (thread)
        endThread(thread);
}

void WebHost::endThread(QThread *thread)
{
    thread->quit();
    thread->wait();
    delete thread;
}

QString WebHost::origin()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_startWhenAsked) {
        const Credentials credentials = std::move(*m_startWhenAsked);
        m_startWhenAsked.reset();
        startLocked(credentials);
    }
    return m_origin;
}

} // namespace corvane
