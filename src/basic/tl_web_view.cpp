#include "tl_web_view.h"

#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_proxy_settings.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QVBoxLayout>

#include <unistd.h>

QT_BEGIN_NAMESPACE
// Qt's own global share context, which Qt WebEngine draws with; exported by
// Qt GUI for exactly this use.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

struct WebEngineModule
{
    TLCreateWebEngineFunction create = nullptr;
    TLClearBrowsingDataFunction clearBrowsingData = nullptr;
};

// The engine needs a context to share before it loads; made only now, since
// making one at start-up costs as much as the engine saves.
void ProvideShareContext()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext;
    if (!context->create()) {
        // No OpenGL here: the engine draws in software.
        delete context;
        return;
    }
    qt_gl_set_global_share_context(context);
}

// The engine refuses to start its sandbox as root and ends the whole
// process; containers often run as root, so there it starts without one.
void AllowEngineStartAsRoot()
{
    static const char kDisableSandbox[] = "QTWEBENGINE_DISABLE_SANDBOX";
    if (::geteuid() != 0 || qEnvironmentVariableIsSet(kDisableSandbox))
        return;
    TL_LOG_WARN << "running as root: the web engine starts without its sandbox, which it cannot use as root";
    qputenv(kDisableSandbox, "1");
}

// Loaded from the program folder on first use and kept for the run.
const WebEngineModule &Module()
{
    static const WebEngineModule module = [] {
        AllowEngineStartAsRoot();
        ProvideShareContext();
        WebEngineModule loaded;
        QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/tolvaren_web_engine"));
        if (!library.load()) {
            TL_LOG_WARN << "load web engine failed." << library.errorString();
            return loaded;
        }
        loaded.create = reinterpret_cast<TLCreateWebEngineFunction>(library.resolve(kTLCreateWebEngineExport));
        loaded.clearBrowsingData =
            reinterpret_cast<TLClearBrowsingDataFunction>(library.resolve(kTLClearBrowsingDataExport));
        TL_LOG_INFO << "web engine loaded.";
        return loaded;
    }();
    return module;
}

} // namespace

TLWebView::TLWebView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (const TLCreateWebEngineFunction create = Module().create) {
        engine_ = create(this, this);
        engineWidget_ = engine_->Widget();
        layout->addWidget(engineWidget_);
    }
}

TLWebView::~TLWebView()
{
    // Gone before this object is, so that it never reports to a half-destroyed host.
    delete Engine();
}

void TLWebView::Load(const QUrl &url)
{
    if (TLWebEngine *engine = Engine())
        engine->Load(url);
    else
        emit loadFinished(false);
}

QUrl TLWebView::Url() const
{
    const TLWebEngine *engine = Engine();
    return engine ? engine->Url() : QUrl();
}

QString TLWebView::Title() const
{
    const TLWebEngine *engine = Engine();
    return engine ? engine->Title() : QString();
}

void TLWebView::SetZoomFactor(double factor)
{
    if (TLWebEngine *engine = Engine())
        engine->SetZoomFactor(factor);
}

void TLWebView::PublishObject(const QString &name, QObject *object)
{
    if (TLWebEngine *engine = Engine())
        engine->PublishObject(name, object);
}

void TLWebView::RunJavaScript(const QString &script, std::function<void(const QVariant &)> done)
{
    if (TLWebEngine *engine = Engine())
        engine->RunJavaScript(script, done);
}

void TLWebView::ToHtml(std::function<void(const QString &)> done)
{
    if (TLWebEngine *engine = Engine())
        engine->ToHtml(done);
}

void TLWebView::SetPluginsEnabled(bool enabled)
{
    if (TLWebEngine *engine = Engine())
        engine->SetPluginsEnabled(enabled);
}

void TLWebView::AddDocumentScript(const QString &name, const QString &source)
{
    if (TLWebEngine *engine = Engine())
        engine->AddDocumentScript(name, source);
}

void TLWebView::Stop()
{
    if (TLWebEngine *engine = Engine())
        engine->Stop();
}

void TLWebView::Reload()
{
    if (TLWebEngine *engine = Engine())
        engine->Reload();
    else
        emit loadFinished(false);
}

void TLWebView::SetPageAcceptsDrops(bool accept)
{
    if (TLWebEngine *engine = Engine())
        engine->SetAcceptDrops(accept);
}

void TLWebView::ClearCacheAndVisitedLinks()
{
    if (TLWebEngine *engine = Engine())
        engine->ClearCacheAndVisitedLinks();
}

void TLWebView::ClearBrowsingData()
{
    if (const TLClearBrowsingDataFunction clear = Module().clearBrowsingData)
        clear();
}

void TLWebView::LoadStarted()
{
    emit loadStarted();
}

void TLWebView::LoadProgress(int percent)
{
    emit loadProgress(percent);
}

void TLWebView::LoadFinished(bool ok)
{
    emit loadFinished(ok);
}

void TLWebView::UrlChanged(const QUrl &url)
{
    emit urlChanged(url);
}

void TLWebView::NavigationRequested(const QUrl &url, int type, bool isMainFrame)
{
    emit navigationRequested(url, type, isMainFrame);
}

bool TLWebView::ProxyCredentials(QString *user, QString *password)
{
    const ProxyServerSettings proxy = ReadProxyServerSettingsWithoutWaiting();
    if (!proxy.is_use_authentication)
        return false;
    *user = proxy.user_name;
    *password = proxy.password;
    return true;
}

void TLWebView::ProxyRefusedCredentials()
{
    // Over the window that shows the page, as the certificate's box.
    ShowModalMessageBox(tr("Notification"),
                        tr("Failed to connect to the proxy server.") + QLatin1Char(' ') +
                            tr("The proxy server refused the user name or password."),
                        QMessageBox::Ok, window());
}

void TLWebView::CertificateRefused(const QString &host, const QString &description)
{
    // Over the window that shows the page, without holding it.
    ShowModalMessageBox(tr("Certificate Error"),
                        tr("Sorry, the connection to %1 is not secure.").arg(host) + QLatin1Char('\n') + description,
                        QMessageBox::Ok, window());
}
