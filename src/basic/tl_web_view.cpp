#include "tl_web_view.h"

#include "tl_log_line.h"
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
        layout->addWidget(engine_->Widget());
    }
}

TLWebView::~TLWebView()
{
    // Gone before this object is, so that it never reports to a half-destroyed host.
    delete engine_;
}

void TLWebView::Load(const QUrl &url)
{
    if (engine_)
        engine_->Load(url);
    else
        emit loadFinished(false);
}

QUrl TLWebView::Url() const
{
    return engine_ ? engine_->Url() : QUrl();
}

QString TLWebView::Title() const
{
    return engine_ ? engine_->Title() : QString();
}

void TLWebView::SetZoomFactor(double factor)
{
    if (engine_)
        engine_->SetZoomFactor(factor);
}

void TLWebView::PublishObject(const QString &name, QObject *object)
{
    if (engine_)
        engine_->PublishObject(name, object);
}

void TLWebView::RunJavaScript(const QString &script, std::function<void(const QVariant &)> done)
{
    if (engine_)
        engine_->RunJavaScript(script, done);
}

void TLWebView::ToHtml(std::function<void(const QString &)> done)
{
    if (engine_)
        engine_->ToHtml(done);
}

void TLWebView::SetPluginsEnabled(bool enabled)
{
    if (engine_)
        engine_->SetPluginsEnabled(enabled);
}

void TLWebView::AddDocumentScript(const QString &name, const QString &source)
{
    if (engine_)
        engine_->AddDocumentScript(name, source);
}

void TLWebView::Stop()
{
    if (engine_)
        engine_->Stop();
}

void TLWebView::Reload()
{
    if (engine_)
        engine_->Reload();
    else
        emit loadFinished(false);
}

void TLWebView::SetPageAcceptsDrops(bool accept)
{
    if (engine_)
        engine_->SetAcceptDrops(accept);
}

void TLWebView::ClearCacheAndVisitedLinks()
{
    if (engine_)
        engine_->ClearCacheAndVisitedLinks();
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
    const ProxyServerSettings proxy = ReadProxyServerSettings();
    if (!proxy.is_use_authentication)
        return false;
    *user = proxy.user_name;
    *password = proxy.password;
    return true;
}
