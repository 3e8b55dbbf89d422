#include "tl_loopback_https_server.h"
#include "tl_message_box_modal.h"
#include "tl_proxy_settings.h"
#include "tl_set_xmpp_proxy_server.h"
#include "tl_settings_test_support.h"
#include "tl_slow_wait.h"
#include "tl_test_proxies.h"
#include "tl_text_highly_adaptive.h"
#include "tl_web_view.h"

#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

void useProxy(int serverType, quint16 port, const QString &user = QString(), const QString &password = QString())
{
    ProxyServerSettings settings;
    settings.select_proxy_type = 2;
    settings.proxy_server_type = serverType;
    settings.host_name = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.is_use_authentication = !user.isEmpty();
    settings.user_name = user;
    settings.password = password;
    WriteProxyServerSettings(settings);
    ApplyProxyServerSettings(settings);
}

// The client's boxes shown, as "title: text", each closed once read; one
// that is not with the page's window, or not whole on the screen, says so.
QStringList takeShownBoxes(const TLWebView &view)
{
    QStringList seen;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<UI_MessageBoxModal *>(widget);
        if (!box || !box->isVisible())
            continue;
        QString shown = box->windowTitle() + QStringLiteral(": ") + box->findChild<TLTextHighlyAdaptive *>()->toPlainText();
        if (box->parentWidget() != view.window() || !screen.contains(box->frameGeometry()))
            shown += QStringLiteral(" (elsewhere)");
        seen << shown;
        box->close();
    }
    return seen;
}

bool loads(TLWebView &view, const QUrl &address)
{
    QSignalSpy loaded(&view, &TLWebView::loadFinished);
    view.Load(address);
    return loaded.wait(kSlowWaitMs) && loaded.first().first().toBool();
}

} // namespace

// Embedded pages while the user changes the proxy in a running client.
class TstProxyWebChanges : public QObject
{
    Q_OBJECT

    SettingsTestClient m_client;

private slots:
    void initTestCase() { QVERIFY(m_client.restart()); }

    // The page loaded right after a change goes through the proxy just
    // chosen, not the one before.
    void aChangedProxyTakesEffectForTheNextLoad()
    {
        LoopbackHttpServer site;
        site.replyContentType = "text/html";
        site.replyBody = "<html><body>Reached through the proxy</body></html>";
        TLWebView view;
        QVERIFY(view.IsReady());
        QVERIFY(loads(view, QUrl(QStringLiteral("data:text/html,<p>direct</p>"))));
        // A name of its own: the web engine never sends the loopback address through a proxy.
        const QUrl page(QStringLiteral("http://page.test:%1/").arg(site.serverPort()));
        const QString target = QStringLiteral("page.test:%1").arg(site.serverPort());
        struct Step
        {
            const char *name;
            std::unique_ptr<TestProxyBase> proxy;
            int serverType;
        };
        Step steps[] = {{"direct to HTTP", std::make_unique<TestHttpProxy>(site.serverPort()), 0},
                        {"HTTP to another HTTP", std::make_unique<TestHttpProxy>(site.serverPort()), 0},
                        {"HTTP to SOCKS5", std::make_unique<TestSocks5Proxy>(site.serverPort()), 1}};
        for (Step &step : steps) {
            useProxy(step.serverType, step.proxy->serverPort());
            QVERIFY2(loads(view, page), step.name);
            QStringList reached;
            for (const ProxyTunnel &tunnel : step.proxy->tunnels)
                reached << tunnel.target;
            QVERIFY2(reached.contains(target), step.name);
        }
    }

    // A proxy that closes every tunnel at once and answers no plain request:
    // the saved credentials are tried with one tunnel, whose close ends the
    // try, and the page goes ahead at once, failing through the proxy or
    // loading past it.
    void aProxyThatClosesItsTunnelsHoldsNoPageUp()
    {
        LoopbackHttpServer site;
        site.replyContentType = "text/html";
        site.replyBody = "<html><body>Not through the proxy</body></html>";
        TestHttpProxy proxy(site.serverPort());
        proxy.closesTunnels = true;
        useProxy(0, proxy.serverPort(), "ann", "s3cret");
        TLWebView view;
        QVERIFY(loads(view, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(site.serverPort()))));
        QStringList asked;
        for (const ProxyTunnel &tunnel : proxy.tunnels)
            asked << tunnel.target;
        QCOMPARE(asked, QStringList{"proxy-sign-in.invalid:443"});
        QSignalSpy failed(&view, &TLWebView::loadFinished);
        view.Load(QUrl(QStringLiteral("https://page.test:%1/").arg(site.serverPort())));
        QVERIFY(failed.wait(kSlowWaitMs));
        QCOMPARE(failed.first().first().toBool(), false);
        QVERIFY(takeShownBoxes(view).isEmpty());
    }

    // The proxy refuses the saved password: a page whose pictures come
    // through it says so, and a corrected password takes effect at the next page.
    void refusedCredentialsAreTold()
    {
        LoopbackHttpServer pictures;
        TestHttpProxy proxy(pictures.serverPort());
        proxy.requiredUser = QStringLiteral("ann");
        proxy.requiredPassword = QStringLiteral("s3cret");
        const QUrl page(QStringLiteral("data:text/html,<img src=\"http://pictures.test:%1/a.png\">"
                                       "<img src=\"http://pictures.test:%1/b.png\">").arg(pictures.serverPort()));
        TLWebView view;
        useProxy(0, proxy.serverPort(), "ann", "wrong");
        QVERIFY(loads(view, page));
        QCOMPARE(takeShownBoxes(view), QStringList{"Notification: Failed to connect to the proxy server. "
                                                   "The proxy server refused the user name or password."});
        useProxy(0, proxy.serverPort(), "ann", "s3cret");
        proxy.tunnels.clear();
        QVERIFY(loads(view, page));
        QVERIFY(takeShownBoxes(view).isEmpty());
        QStringList reached;
        for (const ProxyTunnel &tunnel : proxy.tunnels) {
            if (tunnel.accepted && tunnel.target.startsWith(QLatin1String("pictures.test")))
                reached << tunnel.user;
        }
        QVERIFY2(reached.size() >= 2, qPrintable(reached.join(',')));
    }

    // A proxy that refuses the saved password is offered it once, not again
    // at each page or resource (a proxy backed by a directory may lock the
    // account); the user is told once for the refusal, not by each view
    // opened after it. New credentials are tried once, and told once.
    void refusedCredentialsAreOfferedOncePerChange()
    {
        LoopbackHttpServer pictures;
        TestHttpProxy proxy(pictures.serverPort());
        proxy.requiredUser = QStringLiteral("ann");
        proxy.requiredPassword = QStringLiteral("s3cret");
        const QUrl page(QStringLiteral("data:text/html,<img src=\"http://pictures.test:%1/a.png\">"
                                       "<img src=\"https://pictures.test:%1/b.png\">").arg(pictures.serverPort()));
        const auto offered = [&proxy](const QString &password) {
            int count = 0;
            for (const ProxyTunnel &tunnel : proxy.tunnels)
                count += tunnel.password == password ? 1 : 0;
            return count;
        };
        const QString told = QStringLiteral("Notification: Failed to connect to the proxy server. "
                                            "The proxy server refused the user name or password.");
        for (const QString &password : {QStringLiteral("wrong"), QStringLiteral("still wrong")}) {
            useProxy(0, proxy.serverPort(), "ann", password);
            for (int opening = 1; opening <= 2; ++opening) {
                TLWebView opened;
                opened.show();
                QVERIFY(loads(opened, page));
                QCOMPARE(takeShownBoxes(opened), opening == 1 ? QStringList{told} : QStringList());
            }
            QCOMPARE(offered(password), 1);
        }
        TLWebView view;
        // Loopback addresses never go through a proxy and still load.
        LoopbackHttpServer site;
        site.replyContentType = "text/html";
        site.replyBody = "<html><body>Not through the proxy</body></html>";
        QVERIFY(loads(view, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(site.serverPort()))));
        QString html;
        view.ToHtml([&html](const QString &text) { html = text; });
        QTRY_VERIFY_WITH_TIMEOUT(html.contains(QStringLiteral("Not through the proxy")), kSlowWaitMs);
        QVERIFY(takeShownBoxes(view).isEmpty());
    }
};

QTEST_MAIN(TstProxyWebChanges)
#include "tst_proxy_web_changes.moc"
