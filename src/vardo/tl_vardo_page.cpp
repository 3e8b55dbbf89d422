/*
 * Hosts a web page in a fixed-size dialog and acts on the requests it makes through its channel
 * object. The title bar's close signal closes the dialog directly, while a close or link request
 * from the page must first pass MayAct.
 */
#include "tl_vardo_page.h"

#include "tl_url_for_log.h"
#include "tl_web_address_opener.h"
#include "tl_web_page_panel.h"
#include "tl_web_view.h"
#include "vardo_web_channels.h"

#include <QVBoxLayout>

TLVardoPage::TLVardoPage(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
{
    SetTitleVisible(false);
    HideMaxButton();
    SetMinButtonVisible(false);
    SetScaledFixedSize(512, 650);
}

// To be called once, from the subclass constructor: it reaches the virtual PageAddress, which the
// base constructor could not call. Until then m_page is null and the loading slots must not run.
// The object is published before the load so the page can find it.
void TLVardoPage::addWebUI(VardoOfficeLocationWebChannel *channel)
{
    m_page = new TLWebPagePanel(GetContentWidget());
    m_page->View()->PublishObject(QStringLiteral("officesManage"), channel);
    connect(channel, &VardoOfficeLocationWebChannel::SigCloseNativeWin, this, &TLVardoPage::onPageClose,
            Qt::QueuedConnection);
    connect(channel, &VardoOfficeLocationWebChannel::SigUrlClick, this, &TLVardoPage::onUrlClick, Qt::QueuedConnection);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    connect(this, &BasicDialog::CloseWnd, this, &TLVardoPage::onCloseUi);
    lodingWebUrl();
    show();
}

bool TLVardoPage::MayAct(const char *what) const
{
    if (m_page->IsOnLoadedOrigin())
        return true;
    TL_LOG_INFO << what << "from another origin ignored";
    return false;
}

void TLVardoPage::onCloseUi()
{
    close();
}

void TLVardoPage::onPageClose()
{
    if (MayAct("close"))
        onCloseUi();
}

void TLVardoPage::lodingWebUrl()
{
    m_page->LoadPage(PageAddress());
}

void TLVardoPage::onLoadFinished(bool ok)
{
    m_page->onLoadFinished(ok);
}

void TLVardoPage::onRetryLoading()
{
    m_page->onRetryLoading();
}

void TLVardoPage::onUrlClick(QString url)
{
    if (MayAct("link"))
        OpenWebAddressOutside(QUrl(url));
}
