#include "tl_basic_button.h"
#include "tl_loopback_https_server.h"
#include "tl_message_box_modal.h"
#include "tl_slow_wait.h"
#include "tl_test_desktop.h"
#include "tl_text_highly_adaptive.h"
#include "tl_web_view.h"

#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

UI_MessageBoxModal *ShownBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<UI_MessageBoxModal *>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

// A page whose picture comes from a server with an untrusted certificate,
// in a window as the client shows it.
class TstWebViewCertificates : public QObject
{
    Q_OBJECT

private slots:
    // The client's own box names the server; the page goes on loading behind
    // it, and the first click on OK closes it.
    void anUntrustedServerIsNamedInTheClientsBox()
    {
        TestCertificates certificates;
        QVERIFY(certificates.isValid());
        LoopbackHttpsServer server(certificates.stranger(), certificates.strangerKey());
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *view = new TLWebView(&window);
        layout->addWidget(view);
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(view->IsReady());
        QSignalSpy loaded(view, &TLWebView::loadFinished);
        view->Load(QUrl(QStringLiteral("data:text/html,<p>Shown behind the box</p>"
                                       "<img src=\"https://127.0.0.1:%1/a.png\">").arg(server.serverPort())));

        QTRY_VERIFY_WITH_TIMEOUT(ShownBox(), kSlowWaitMs);
        QPointer<UI_MessageBoxModal> box = ShownBox();
        QCOMPARE(box->windowTitle(), QStringLiteral("Certificate Error"));
        const QString text = box->findChild<TLTextHighlyAdaptive *>()->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Sorry, the connection to 127.0.0.1 is not secure.\n")), qPrintable(text));
        // Not held by the box.
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kSlowWaitMs);
        QVERIFY(box && box->isVisible());
        QString html;
        view->ToHtml([&html](const QString &page) { html = page; });
        QTRY_VERIFY_WITH_TIMEOUT(html.contains(QStringLiteral("Shown behind the box")), kSlowWaitMs);

        QVERIFY(QTest::qWaitForWindowExposed(box));
        const QWidget *ok = box->OkButton();
        ClickThroughTheServer(ok->mapToGlobal(ok->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(!box || !box->isVisible(), kSlowWaitMs);
    }
};

QTEST_MAIN(TstWebViewCertificates)
#include "tst_web_view_certificates.moc"
