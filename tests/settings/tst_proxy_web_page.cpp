/*
 * Fills in the proxy settings dialog as a user would, saves it, and then loads a page in a web
 * view created afterwards. The local site supplies the page text, and the local proxy demands a
 * user name and password and records its tunnels. The test checks both ends: the page's HTML must
 * hold the site's text, and the proxy's records must show the page's target with the saved
 * credentials.
 */
#include "tl_basic_button.h"
#include "tl_line_edit.h"
#include "tl_loopback_https_server.h"
#include "tl_proxy_server.h"
#include "tl_settings_test_support.h"
#include "tl_slow_wait.h"
#include "tl_test_proxies.h"
#include "tl_web_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

// An embedded page opened after the proxy was saved loads through it, and
// answers the proxy's request for credentials with the saved ones.
class TstProxyWebPage : public QObject
{
    Q_OBJECT

    SettingsTestClient m_client;

private slots:
    void aPageLoadsThroughTheAuthenticatingProxy()
    {
        QVERIFY(m_client.restart());
        LoopbackHttpServer site;
        site.replyContentType = "text/html";
        site.replyBody = "<html><body>Reached through the proxy</body></html>";
        TestHttpProxy proxy(site.serverPort());
        proxy.requiredUser = QStringLiteral("ann");
        proxy.requiredPassword = QStringLiteral("s3cret");

        auto *dialog = new TLProxyServer(nullptr);
        dialog->showNormal();
        // Picks by position, so it depends on the order of the dialog's radio buttons.
        dialog->findChildren<QRadioButton *>().at(1)->click();
        QMap<QString, TLLineEdit *> fields;
        // The fields are found by placeholder text, so the lookups below must match it exactly:
        // value() gives a null pointer for an unknown key.
        for (TLLineEdit *edit : dialog->findChildren<TLLineEdit *>())
            fields.insert(edit->placeholderText(), edit);
        fields.value("Enter host")->setText("127.0.0.1");
        fields.value("Enter port")->setText(QString::number(proxy.serverPort()));
        dialog->findChild<QCheckBox *>()->click();
        fields.value("Enter user name")->setText("ann");
        fields.value("Enter password")->setText("s3cret");
        for (BasicButton *button : dialog->findChildren<BasicButton *>()) {
            if (button->text() == QLatin1String("Save"))
                button->click();
        }
        // Deletions queued with deleteLater() run here, before the view is created, rather than
        // waiting for an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        TLWebView view;
        QVERIFY(view.IsReady());
        // The spy must exist before Load(), or an early signal would be missed.
        QSignalSpy loaded(&view, &TLWebView::loadFinished);
        // A name of its own: the web engine never sends the loopback address through a proxy.
        view.Load(QUrl(QStringLiteral("http://page.test:%1/").arg(site.serverPort())));
        QVERIFY(loaded.wait(kSlowWaitMs));
        QCOMPARE(loaded.first().first().toBool(), true);
        QString html;
        view.ToHtml([&html](const QString &text) { html = text; });
        // The HTML arrives through a callback, so wait until it has filled the string.
        QVERIFY(QTest::qWaitFor([&html] { return !html.isEmpty(); }, kSlowWaitMs));
        QVERIFY2(html.contains(QStringLiteral("Reached through the proxy")), qPrintable(html));
        // Without this flag the test would pass with no matching tunnel, as the loop would compare
        // nothing.
        bool authorised = false;
        for (const ProxyTunnel &tunnel : proxy.tunnels) {
            // The engine's own sign-in to the proxy aside.
            if (tunnel.accepted && !tunnel.target.startsWith(QLatin1String("proxy-sign-in."))) {
                QCOMPARE(tunnel.target, QStringLiteral("page.test:%1").arg(site.serverPort()));
                QCOMPARE(tunnel.user, QStringLiteral("ann"));
                QCOMPARE(tunnel.password, QStringLiteral("s3cret"));
                authorised = true;
            }
        }
        QVERIFY(authorised);
    }
};

QTEST_MAIN(TstProxyWebPage)
#include "tst_proxy_web_page.moc"
