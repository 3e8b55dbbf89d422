/*
 * Shows two badge-pass pages in windows of their own, one window per kind, held in a file-wide
 * pointer. GetInstance creates the window, whose constructor calls Start: that builds the web
 * panel, publishes the channel object to the page and loads the address the subclass reads from
 * the stored badge data. Links clicked in the page come back through that object and are opened
 * outside only while the page is on the origin it was loaded from. Closing clears the pointer
 * first and deletes the window later.
 */
#include "tl_safety_kivo_page.h"

#include "safety_kivo_web_channel.h"
#include "tl_log_line.h"
#include "tl_safety_kivo_updata.h"
#include "tl_url_for_log.h"
#include "tl_web_address_opener.h"
#include "tl_web_page_panel.h"
#include "tl_web_view.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

TLMySafetyKivo *g_myPass = nullptr;
TLReportSafetyKivo *g_report = nullptr;

// 90 % of the work area's height in logical pixels, within 500..750.
int PageHeight(double scale)
{
    // Physical pixels become logical ones before the bounds apply: a 1040 pixel work area gives
    // 936 at scale 1, cut to 750; 624 at 1.5, kept; and 468 at 2, raised to 500.
    const int height = static_cast<int>(QGuiApplication::primaryScreen()->availableGeometry().height() * 0.9 / scale);
    return qBound(500, height, 750);
}

} // namespace

TLSafetyKivoPage::TLSafetyKivoPage(const QString &title, QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
{
    setWindowFlags(windowFlags() | Qt::Window);
    SetMinButtonVisible(false);
    SetTitle(title);
    SetFrameFixedSize(545, PageHeight(GetDpiScale()));
}

// Not part of the base constructor, because there the call to the pure virtual PageAddress could
// not yet reach the subclass.
void TLSafetyKivoPage::Start()
{
    m_page = new TLWebPagePanel(GetContentWidget());
    auto *channel = new SafetyKivoWebChannel(this);
    m_page->View()->PublishObject(QStringLiteral("safetykivo"), channel);
    // Queued, so the slot runs from the event loop after the page's call into the channel has
    // returned.
    connect(channel, &SafetyKivoWebChannel::SigUrlClick, this, &TLSafetyKivoPage::onUrlClick, Qt::QueuedConnection);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    lodingWebUrl();
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
    show();
}

void TLSafetyKivoPage::lodingWebUrl()
{
    m_page->LoadPage(QUrl(PageAddress()));
}

void TLSafetyKivoPage::onLoadFinished(bool ok)
{
    m_page->onLoadFinished(ok);
}

void TLSafetyKivoPage::onRetryLoading()
{
    m_page->onRetryLoading();
}

void TLSafetyKivoPage::onUrlClick(QString url)
{
    // Only the page this window loaded may open anything.
    if (!m_page->IsOnLoadedOrigin()) {
        TL_LOG_INFO << "link from another origin ignored:" << UrlForLog(QUrl(url));
        return;
    }
    OpenWebAddressOutside(QUrl(url));
}

TLMySafetyKivo *TLMySafetyKivo::GetInstance(QWidget *parent)
{
    if (!g_myPass)
        g_myPass = new TLMySafetyKivo(parent);
    g_myPass->showNormal();
    return g_myPass;
}

bool TLMySafetyKivo::HasInstance()
{
    return g_myPass != nullptr;
}

void TLMySafetyKivo::ReleaseInstance()
{
    if (g_myPass)
        g_myPass->deleteLater();
    g_myPass = nullptr;
}

TLMySafetyKivo::TLMySafetyKivo(QWidget *parent)
    : TLSafetyKivoPage(tr("My Safety Kivo"), parent)
{
    Start();
}

TLMySafetyKivo::~TLMySafetyKivo()
{
    if (g_myPass == this)
        g_myPass = nullptr;
}

QString TLMySafetyKivo::PageAddress() const
{
    return ReadStoredQrCodeInfo().myQrCodeUrl;
}

void TLMySafetyKivo::closeEvent(QCloseEvent *event)
{
    // Cleared at once, so a GetInstance before the deferred deletion builds a new window instead
    // of returning this closing one.
    if (g_myPass == this)
        g_myPass = nullptr;
    deleteLater();
    event->accept();
}

TLReportSafetyKivo *TLReportSafetyKivo::GetInstance(QWidget *parent)
{
    if (!g_report)
        g_report = new TLReportSafetyKivo(parent);
    g_report->showNormal();
    return g_report;
}

bool TLReportSafetyKivo::HasInstance()
{
    return g_report != nullptr;
}

TLReportSafetyKivo::TLReportSafetyKivo(QWidget *parent)
    : TLSafetyKivoPage(tr("Report Pre-Visit Self-Certification"), parent)
{
    Start();
}

TLReportSafetyKivo::~TLReportSafetyKivo()
{
    // By now a successor may be registered; the comparison keeps this destructor from erasing it.
    if (g_report == this)
        g_report = nullptr;
}

QString TLReportSafetyKivo::PageAddress() const
{
    return ReadStoredQrCodeInfo().preSelfCertificationUrl;
}

void TLReportSafetyKivo::closeEvent(QCloseEvent *event)
{
    if (g_report == this)
        g_report = nullptr;
    deleteLater();
    event->accept();
}
