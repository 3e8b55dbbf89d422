#include "tl_loopback_https_server.h"
#include "tl_proxy_settings.h"
#include "tl_set_xmpp_proxy_server.h"
#include "tl_settings_test_support.h"
#include "tl_slow_wait.h"
#include "tl_test_proxies.h"
#include "tl_web_view.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The resources of an embedded page go through the saved authenticating
// proxy, in a program whose engine starts on this proxy alone.
class TstProxyWebResources : public QObject
{
    Q_OBJECT

    SettingsTestClient m_client;

private slots:
    // The engine answers the proxy by itself only for a page's own address:
    // the pictures of a page that is not on the web go through the
    // authenticating proxy too.
    void aPagesResourcesGoThroughTheAuthenticatingProxy()
    {
        QVERIFY(m_client.restart());
        TestCertificates certificates;
        QVERIFY(certificates.isValid());
        LoopbackHttpsServer tiles(certificates.stranger(), certificates.strangerKey());
        TestHttpProxy proxy(tiles.serverPort());
        proxy.requiredUser = QStringLiteral("ann");
        proxy.requiredPassword = QStringLiteral("s3cret");
        ProxyServerSettings settings;
        settings.select_proxy_type = 2;
        settings.host_name = QStringLiteral("127.0.0.1");
        settings.port = proxy.serverPort();
        settings.is_use_authentication = true;
        settings.user_name = QStringLiteral("ann");
        settings.password = QStringLiteral("s3cret");
        QVERIFY(WriteProxyServerSettings(settings));
        ApplyProxyServerSettings(settings);
        // The tiles' host is refused for its certificate: its boxes are answered.
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        });
        answerer.start(20);
        TLWebView view;
        QSignalSpy loaded(&view, &TLWebView::loadFinished);
        view.Load(QUrl(QStringLiteral("data:text/html,<img src=\"https://tiles.test:%1/a.png\">"
                                      "<img src=\"https://tiles.test:%1/b.png\">").arg(tiles.serverPort())));
        QVERIFY(loaded.wait(kSlowWaitMs));
        QStringList reached;
        for (const ProxyTunnel &tunnel : proxy.tunnels) {
            if (tunnel.accepted && tunnel.target.startsWith(QLatin1String("tiles.test")))
                reached << tunnel.user;
        }
        QCOMPARE(reached, (QStringList{"ann", "ann"}));
    }
};

QTEST_MAIN(TstProxyWebResources)
#include "tst_proxy_web_resources.moc"
