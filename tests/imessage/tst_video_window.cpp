/*
 * Plays a short clip in the application's single video window and checks what the window fetches,
 * shows and refuses. The clip comes from servers on the loopback interface, directly or through
 * test proxies, and their request counts and tunnel records show which way it went. The window is
 * shared by the whole process: the first test leaves it open for the second, and from then on each
 * test closes it so that the next starts with a new one. The application proxy is just as global,
 * so the tests that set it put it back before their first check that could return early.
 */
#include "channel/tl_web_vedio_play.h"
#include "tl_loopback_https_server.h"
#include "tl_slow_wait.h"
#include "tl_test_proxies.h"

#include <QFile>
#include <QLabel>
#include <QNetworkProxy>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QtTest>

#include <gst/gst.h>

namespace {

// The media framework trusts the test's authority for as long as this lives,
// as it trusts the system's for the service: every network source it makes
// takes the authority's file.
class TrustedByTheMediaFramework
{
public:
    // On failure the constructor returns with no hook set, and isValid() then tells the test. The
    // flush matters because the framework opens the file by its name and would miss bytes still in
    // Qt's buffer.
    explicit TrustedByTheMediaFramework(const QSslCertificate &authority)
    {
        if (!m_file.open() || m_file.write(authority.toPem()) <= 0 || !m_file.flush())
            return;
        // GStreamer must be initialised before its types and signals are used; a further call does
        // nothing, so it does not matter whether the player came first.
        gst_init(nullptr, nullptr);
        m_path = QFile::encodeName(m_file.fileName());
        m_signal = g_signal_lookup("element-added", GST_TYPE_BIN);
        // An emission hook sees the signal from every bin in the process, including those the
        // player builds inside itself, which the test has no pointer to. It keeps the address of
        // this object, so the destructor has to remove it.
        m_hook = g_signal_add_emission_hook(m_signal, 0, &TrustedByTheMediaFramework::onElementAdded, this, nullptr);
    }
    ~TrustedByTheMediaFramework()
    {
        if (m_hook != 0)
            g_signal_remove_emission_hook(m_signal, m_hook);
    }
    bool isValid() const { return m_hook != 0; }

private:
    // The first value is the bin that emits, the second the element added to it. This may run on a
    // framework thread; m_path is complete before the hook is set and is only read here.
    static gboolean onElementAdded(GSignalInvocationHint *, guint count, const GValue *values, gpointer self)
    {
        auto *element = count >= 2 ? static_cast<GObject *>(g_value_get_object(&values[1])) : nullptr;
        // Most elements have no such property, and setting an unknown one would make GObject print
        // a warning.
        if (element && g_object_class_find_property(G_OBJECT_GET_CLASS(element), "ssl-ca-file"))
            g_object_set(element, "ssl-ca-file", static_cast<TrustedByTheMediaFramework *>(self)->m_path.constData(),
                         nullptr);
        // TRUE keeps the hook installed; FALSE would drop it after the first element.
        return TRUE;
    }

    // The file is deleted with this object, so the object must live until the player has finished
    // with its network source.
    QTemporaryFile m_file;
    QByteArray m_path;
    guint m_signal = 0;
    // Zero means no hook: GLib's hook ids start above it.
    gulong m_hook = 0;
};

// Serves one file over plain HTTP on the loopback interface.
class ClipServer : public QObject
{
public:
    // An unreadable file leaves the clip empty and a failed listen leaves the server idle;
    // isReady() covers both. No port is given, so the system picks a free one, and address() reads
    // it back.
    explicit ClipServer(const QString &path)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            m_clip = file.readAll();
        connect(&m_server, &QTcpServer::newConnection, this, &ClipServer::onConnection);
        m_server.listen(QHostAddress::LocalHost);
    }
    bool isReady() const { return m_server.isListening() && !m_clip.isEmpty(); }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/clip.mp4").arg(m_server.serverPort()); }
    // Counts complete request heads. Tests note the value before an action and compare it
    // afterwards.
    int requests = 0;

private:
    void onConnection()
    {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // A request head may arrive in pieces, so the bytes are gathered per socket until
                // the blank line. If "GET /clip.mp4 HTTP/1.1" and a line end come first, nothing
                // is answered until the closing empty line follows.
                m_pending[socket] += socket->readAll();
                if (!m_pending[socket].contains("\r\n\r\n"))
                    return;
                ++requests;
                m_pending.remove(socket);
                // The answer is the whole clip, whatever path, query or range was asked for. That
                // is why an address with "?second=1" plays the same video.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nConnection: close\r\nContent-Length: " +
                              QByteArray::number(m_clip.size()) + "\r\n\r\n" + m_clip);
                // Closes only after the written bytes have gone out, so the clip is not cut short.
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer m_server;
    QByteArray m_clip;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

// Plays to its end; under a loaded machine (many tests side by side) the
// short clip can take many times its length.
bool playsUntilTheEnd(QMediaPlayer *player)
{
    // Events are handled while waiting, so the player can go on. A player that fails never reaches
    // this status, and the wait then ends with false.
    return QTest::qWaitFor([player] { return player->mediaStatus() == QMediaPlayer::EndOfMedia; }, kSlowWaitMs);
}

// Likewise for a player that ended a clip before: the statuses it reported
// since the spy was set name this clip's end.
bool reachesTheEndAgain(const QSignalSpy &statuses)
{
    // The player's present status may still be the end of the earlier clip, which would satisfy
    // playsUntilTheEnd at once. So the recorded changes are searched, and the spy must be made
    // before the new address is loaded.
    return QTest::qWaitFor(
        [&statuses] {
            for (const QList<QVariant> &status : statuses)
                if (status.first().value<QMediaPlayer::MediaStatus>() == QMediaPlayer::EndOfMedia)
                    return true;
            return false;
        },
        kSlowWaitMs);
}

} // namespace

class TstVideoWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<ClipServer>(QStringLiteral(TL_FIXTURES_DIR "/video/clip.mp4"));
        QVERIFY(m_server->isReady());
    }

    void playsTheClipAndReusesItself()
    {
        // HasInstance() only asks, so it can show that no window exists yet. This check holds only
        // while this test runs first.
        QVERIFY(!TLWebVedioPlay::HasInstance());
        TLWebVedioPlay *window = TLWebVedioPlay::GetInstance();
        QVERIFY(window->isHidden());
        window->onLoadingWebUrl(m_server->address());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), QSize(800, 600));
        QCOMPARE(window->windowTitle(), QStringLiteral("Video Player"));
        QVERIFY(window->screen()->availableGeometry().contains(window->geometry()));
        QVERIFY(window->FailureLabel()->isHidden());
        QSignalSpy positions(window->Player(), &QMediaPlayer::positionChanged);
        QVERIFY2(playsUntilTheEnd(window->Player()), qPrintable(window->Player()->errorString()));
        QCOMPARE(window->Player()->error(), QMediaPlayer::NoError);
        QVERIFY(!positions.isEmpty());

        // A second video goes to the same window.
        const int served = m_server->requests;
        // Set before the load, so that the end it records can only be the second clip's.
        QSignalSpy statuses(window->Player(), &QMediaPlayer::mediaStatusChanged);
        window->onLoadingWebUrl(m_server->address() + QStringLiteral("?second=1"));
        QCOMPARE(TLWebVedioPlay::GetInstance(), window);
        QVERIFY2(reachesTheEndAgain(statuses), qPrintable(window->Player()->errorString()));
        // A higher count proves that the second address was fetched and the first clip not simply
        // replayed.
        QVERIFY(m_server->requests > served);
    }

    void comesBackNewAfterClosing()
    {
        // The QPointer turns null when the window is destroyed. Closing gives up the instance at
        // once, while the object itself may go a few events later.
        QPointer<TLWebVedioPlay> first = TLWebVedioPlay::GetInstance();
        first->close();
        QVERIFY(!TLWebVedioPlay::HasInstance());
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), kSlowWaitMs);
        TLWebVedioPlay *second = TLWebVedioPlay::GetInstance();
        second->onLoadingWebUrl(m_server->address());
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QCOMPARE(second->size(), QSize(800, 600));
        QVERIFY(playsUntilTheEnd(second->Player()));
        second->close();
        QTRY_VERIFY_WITH_TIMEOUT(!TLWebVedioPlay::HasInstance(), kSlowWaitMs);
    }

    void saysWhenTheVideoCannotBeReached()
    {
        // A port nobody listens on.
        QTcpServer closed;
        // Listening first gets a port that was free; closing it again leaves an address that
        // refuses connections.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString address = QStringLiteral("http://127.0.0.1:%1/clip.mp4").arg(closed.serverPort());
        closed.close();
        TLWebVedioPlay *window = TLWebVedioPlay::GetInstance();
        window->onLoadingWebUrl(address);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(!window->FailureLabel()->isHidden(), kSlowWaitMs);
        QVERIFY(window->FailureLabel()->text().startsWith(QStringLiteral("Sorry, the video cannot be played.")));

        // A video that plays again takes the picture back.
        window->onLoadingWebUrl(m_server->address());
        // Checked without waiting: the message must go as soon as a new address is loaded, not
        // when its picture arrives.
        QVERIFY(window->FailureLabel()->isHidden());
        QVERIFY(playsUntilTheEnd(window->Player()));
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!TLWebVedioPlay::HasInstance(), kSlowWaitMs);
    }

    void playsOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << QStringLiteral("file://" TL_FIXTURES_DIR "/video/clip.mp4");
        QTest::newRow("bare path") << QStringLiteral(TL_FIXTURES_DIR "/video/clip.mp4");
        QTest::newRow("own scheme") << QStringLiteral("tolvaren://login/open");
        // The scheme is accepted here but the host is empty, so a check of the scheme alone would
        // let it through.
        QTest::newRow("no host") << QStringLiteral("http:///clip.mp4");
    }

    void playsOnlyWebAddresses()
    {
        QFETCH(QString, address);
        const int served = m_server->requests;
        QPointer<TLWebVedioPlay> window = TLWebVedioPlay::GetInstance();
        window->onLoadingWebUrl(address);
        QVERIFY(window->isHidden());
        // Nothing may reach the player at all; a hidden window could otherwise still open a local
        // file.
        QVERIFY(window->Player()->media().isNull());
        QCOMPARE(m_server->requests, served);
        // Closing must also destroy a window that was never shown, or the next row would meet this
        // one.
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), kSlowWaitMs);
    }

    // A video from the service goes through the client's proxy, as its
    // pages do, with the proxy's user name and password.
    void playsThroughTheClientsProxy_data()
    {
        QTest::addColumn<QString>("user");
        // With no user name required the proxy is open; the other row makes it ask for one.
        QTest::newRow("open proxy") << QString();
        QTest::newRow("authenticating proxy") << QStringLiteral("ann");
    }
    void playsThroughTheClientsProxy()
    {
        QFETCH(QString, user);
        const quint16 clipPort = QUrl(m_server->address()).port();
        TestHttpProxy proxy(clipPort);
        proxy.requiredUser = user;
        proxy.requiredPassword = QStringLiteral("s3cret");
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.serverPort(), user,
                          QStringLiteral("s3cret")));
        TLWebVedioPlay *window = TLWebVedioPlay::GetInstance();
        // A name that resolves nowhere: only the proxy can reach it.
        window->onLoadingWebUrl(QStringLiteral("http://videos.invalid:%1/clip.mp4").arg(clipPort));
        const bool played = playsUntilTheEnd(window->Player());
        // Put back before the checks, because a failed check returns from the test and later tests
        // would inherit the proxy.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QVERIFY2(played, qPrintable(window->Player()->errorString()));
        QStringList carried;
        for (const ProxyTunnel &tunnel : qAsConst(proxy.tunnels)) {
            // Refused attempts are recorded too, for instance one made before the credentials were
            // sent, so only accepted tunnels are compared.
            if (tunnel.accepted)
                carried << tunnel.target + QLatin1Char('/') + tunnel.user;
        }
        QVERIFY(!carried.isEmpty());
        // With clip port 40000 the rows expect "videos.invalid:40000/" and
        // "videos.invalid:40000/ann".
        QCOMPARE(carried.first(), QStringLiteral("videos.invalid:%1/%2").arg(clipPort).arg(user));
        window->close();
        QTRY_VERIFY(!TLWebVedioPlay::HasInstance());
    }

    // A video of the service comes over https: through the proxy's tunnel,
    // with the user name and password the user saved for the proxy, and a
    // proxy that refuses them is named as the reason.
    void playsHttpsThroughTheAuthenticatingProxy_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("failure"); // empty: it plays
        const QString refused = QStringLiteral("Sorry, the video cannot be played.\n"
                                               "The proxy server refused the user name or password.");
        // The password holds characters that have a meaning in a URL, so it works only if it is
        // escaped or kept apart wherever it is passed on.
        QTest::newRow("saved credentials") << "ann" << "s3:c@r/et%" << QString();
        QTest::newRow("a wrong password") << "ann" << "wrong" << refused;
        QTest::newRow("none saved") << "" << "" << refused;
    }
    void playsHttpsThroughTheAuthenticatingProxy()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, failure);
        // The certificate must name the host in the address, or the TLS check would fail for a
        // reason that has nothing to do with the proxy.
        TestCertificates certificates({QStringLiteral("videos.invalid")});
        QVERIFY2(certificates.isValid(), "the openssl program could not make the test certificates");
        // Must exist before the address is loaded, since the hook only reaches elements added
        // after it.
        TrustedByTheMediaFramework trusted(certificates.authority());
        QVERIFY(trusted.isValid());
        LoopbackHttpsServer videos(certificates.server(), certificates.serverKey());
        QFile clip(QStringLiteral(TL_FIXTURES_DIR "/video/clip.mp4"));
        QVERIFY(clip.open(QIODevice::ReadOnly));
        videos.replyBody = clip.readAll();
        videos.replyContentType = "video/mp4";
        TestHttpProxy proxy(videos.serverPort());
        // The proxy wants the same pair in each row; only what the client offers changes.
        proxy.requiredUser = QStringLiteral("ann");
        proxy.requiredPassword = QStringLiteral("s3:c@r/et%");
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.serverPort(), user, password));
        TLWebVedioPlay *window = TLWebVedioPlay::GetInstance();
        // A name that resolves nowhere: only the proxy can reach it.
        window->onLoadingWebUrl(QStringLiteral("https://videos.invalid:%1/clip.mp4").arg(videos.serverPort()));
        bool ended = false;
        // Each row waits for the outcome it expects, so a wrong outcome shows as a timeout.
        if (failure.isEmpty())
            ended = playsUntilTheEnd(window->Player());
        else
            ended = QTest::qWaitFor([window] { return !window->FailureLabel()->isHidden(); }, kSlowWaitMs);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QVERIFY2(ended, qPrintable(window->Player()->errorString()));
        QVERIFY(!proxy.tunnels.isEmpty());
        if (failure.isEmpty()) {
            // The last tunnel is taken, since an earlier one may have been turned away before the
            // credentials were sent.
            QCOMPARE(proxy.tunnels.last().target, QStringLiteral("videos.invalid:%1").arg(videos.serverPort()));
            QCOMPARE(proxy.tunnels.last().user, user);
            QVERIFY(proxy.tunnels.last().accepted);
            QVERIFY(window->FailureLabel()->isHidden());
        } else {
            QCOMPARE(window->FailureLabel()->text(), failure);
            for (const ProxyTunnel &tunnel : qAsConst(proxy.tunnels))
                QVERIFY(!tunnel.accepted);
            // No request head may have reached the video server, so the refusal was not followed
            // by a direct attempt.
            QVERIFY(videos.receivedHeads.isEmpty());
        }
        window->close();
        QTRY_VERIFY(!TLWebVedioPlay::HasInstance());
    }

    // The player cannot use a SOCKS5 proxy: the video does not go around it.
    void aSocksProxyIsNotGoneAround()
    {
        const quint16 clipPort = QUrl(m_server->address()).port();
        TestSocks5Proxy proxy(clipPort);
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), proxy.serverPort()));
        const int served = m_server->requests;
        TLWebVedioPlay *window = TLWebVedioPlay::GetInstance();
        window->onLoadingWebUrl(m_server->address());
        // The proxy can be put back straight away because the window has to decide during the load
        // call itself.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!window->FailureLabel()->isHidden());
        QCOMPARE(window->FailureLabel()->text(), QStringLiteral("Sorry, the video cannot be played.\n"
                                                                "Videos cannot be played through a SOCKS5 proxy."));
        QVERIFY(window->Player()->media().isNull());
        // The clip's address can be reached directly, so an unchanged count shows that the window
        // did not try it without the proxy.
        QCOMPARE(m_server->requests, served);
        window->close();
        QTRY_VERIFY(!TLWebVedioPlay::HasInstance());
    }

private:
    // Made once in initTestCase and kept for all tests, so its port stays the same and its count
    // only grows.
    std::unique_ptr<ClipServer> m_server;
};

QTEST_MAIN(TstVideoWindow)
#include "tst_video_window.moc"
