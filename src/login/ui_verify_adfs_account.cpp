#include "ui_verify_adfs_account.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_basic_dialog.h"
#include "tl_data_loading.h"
#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_sso_result_page.h"
#include "tl_sso_web_channel.h"
#include "tl_text_for_log.h"
#include "tl_url_for_log.h"
#include "tl_web_view.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// This client's device type at the single sign-on service.
constexpr int kDeviceType = 5;

} // namespace

UI_VerifyAdfsAccount::UI_VerifyAdfsAccount(QWidget *parent, const QString &address)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false)
    , parent_(parent)
{
    setAddress(QUrl(address, QUrl::TolerantMode));
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Sign In With SSO"));
    SetFrameFixedSize(406, 306);
    title_bar_->SetDragDisabled(false);
    title_bar_->SetMoveParentToo(true);

    BuildWebView();
    BuildErrorPage();
    loading_ = new TLDataLoading(1, 0, 45, 45, nullptr, false);
    loading_->ShowLoadFailed(false);
    loading_->setContentsMargins(0, 0, 0, qRound(35 * GetDpiScale()));

    web_view_->hide();
    error_page_->hide();
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(web_view_);
    layout->addWidget(loading_);
    layout->addWidget(error_page_);

    setParentDisabled(true);
    connect(this, &BasicWidget::CloseWnd, this, &UI_VerifyAdfsAccount::onClose);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackRegisterUrlUpdate, this,
            &UI_VerifyAdfsAccount::OnSigCallbackRegisterUrlUpdate);
    QTimer::singleShot(20, this, &UI_VerifyAdfsAccount::onLoadingWebUrl);
}

UI_VerifyAdfsAccount::~UI_VerifyAdfsAccount()
{
    if (web_view_) {
        TL_LOG_INFO << "UI_VerifyAdfsAccount::~UI_VerifyAdfsAccount";
        TLWebView::ClearBrowsingData();
        web_view_->close();
    }
    setParentDisabled(false);
}

void UI_VerifyAdfsAccount::setParentDisabled(bool disabled)
{
    if (!parent_)
        return;
    if (auto *dialog = qobject_cast<BasicDialog *>(parent_))
        dialog->SetDisabled(disabled);
    else if (auto *widget = qobject_cast<BasicWidget *>(parent_))
        widget->SetDisabled(disabled);
    else
        parent_->setDisabled(disabled);
}

void UI_VerifyAdfsAccount::setAddress(const QUrl &address)
{
    address_ = address;
    if (channel_object_)
        channel_object_->SetTrustedHost(address_.host());
}

bool UI_VerifyAdfsAccount::isOnSignOnHost(const QUrl &url) const
{
    return !url.host().isEmpty() && url.host().compare(address_.host(), Qt::CaseInsensitive) == 0;
}

void UI_VerifyAdfsAccount::CenterOnParent()
{
    const QRect area = parent_ ? QRect(parent_->mapToGlobal(QPoint(0, 0)), parent_->size())
                               : QGuiApplication::primaryScreen()->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void UI_VerifyAdfsAccount::BuildWebView()
{
    web_view_ = new TLWebView;
    web_view_->SetZoomFactor(GetDpiScaleFactor());
    web_view_->SetPluginsEnabled(true);
    TLWebView::ClearBrowsingData();

    channel_object_ = new TL_SSOWebChannel(web_view_, this);
    channel_object_->SetTrustedHost(address_.host());
    connect(channel_object_, &TL_SSOWebChannel::sigCloseNativeWin, this, &UI_VerifyAdfsAccount::onCloseNativeWin,
            Qt::QueuedConnection);
    connect(channel_object_, &TL_SSOWebChannel::sigGetDevType, this, &UI_VerifyAdfsAccount::onGetDevType,
            Qt::QueuedConnection);
    web_view_->PublishObject(QStringLiteral("tolvaren"), channel_object_);

    connect(web_view_, &TLWebView::loadFinished, this, &UI_VerifyAdfsAccount::onLoadFinished);
    connect(web_view_, &TLWebView::urlChanged, this, &UI_VerifyAdfsAccount::onUrlChanged);
    connect(web_view_, &TLWebView::loadStarted, this, &UI_VerifyAdfsAccount::onWebViewLoadStarted);
    connect(web_view_, &TLWebView::loadProgress, this, &UI_VerifyAdfsAccount::onWebViewLoadProgress);
}

void UI_VerifyAdfsAccount::BuildErrorPage()
{
    auto *label = new BasicDpiAwareWidget<QLabel>;
    label->SetScaledFixedSize(280, 130);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont labelFont = label->font();
    labelFont.setPixelSize(12);
    label->SetScaledFont(labelFont);
    label->setStyleSheet(QStringLiteral("color:rgb(84, 84, 84);"));
    label->setText(tr("Failed to sign in due to a network error. <p style='line-height:4px'>Please check your "
                      "network settings and try again.</p>You can also click the Close button to return to the "
                      "initial login screen."));
    retry_button_ = new BasicButton(tr("Retry"), 0, 7);
    connect(retry_button_, &QPushButton::clicked, this, &UI_VerifyAdfsAccount::OnSSORetryBtnClicked);

    error_page_ = new QWidget;
    error_page_->hide();
    auto *layout = new QVBoxLayout(error_page_);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addSpacing(ScaleTruncated(20, GetDpiScale()));
    layout->addWidget(retry_button_, 0, Qt::AlignHCenter);
    layout->addSpacing(ScaleTruncated(50, GetDpiScale()));
}

void UI_VerifyAdfsAccount::onLoadingWebUrl()
{
    TL_LOG_INFO << "UI_VerifyAdfsAccount::onLoadingWebUrl";
    lodingWebUrl();
}

void UI_VerifyAdfsAccount::lodingWebUrl()
{
    setCursor(Qt::WaitCursor);
    web_view_->hide();
    loading_->SetSpinnerPlaying(true);
    loading_->show();
    TL_LOG_INFO << "adfs url:" << UrlForLog(address_);
    BllGetLastLoginUserInfoStructOut last;
    BLLController::GetInstance()->BllGetLastLoginUserInfo(&last);
    TL_LOG_INFO << last.device_uuid;
    QUrl url(address_);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("device_type"), QString::number(kDeviceType));
    query.addQueryItem(QStringLiteral("device_uuid"), last.device_uuid);
    url.setQuery(query);
    TL_LOG_INFO << "adfs url:" << UrlForLog(url);
    // Device parameters alone are no page: the load fails at once.
    if (url.isRelative()) {
        onLoadFinished(false);
        return;
    }
    web_view_->Load(url);
}

void UI_VerifyAdfsAccount::onWebViewLoadStarted()
{
    TL_LOG_INFO << "UI_VerifyAdfsAccount::onWebViewLoadStarted";
    web_view_->hide();
    loading_->SetSpinnerPlaying(true);
    loading_->show();
}

void UI_VerifyAdfsAccount::onWebViewLoadProgress(int)
{
    TL_LOG_DEBUG << "UI_VerifyAdfsAccount::onWebViewLoadProgress";
}

void UI_VerifyAdfsAccount::onUrlChanged(QUrl url)
{
    TL_LOG_INFO << UrlForLog(url);
}

void UI_VerifyAdfsAccount::onLoadFinished(bool ok)
{
    setCursor(Qt::ArrowCursor);
    loading_->SetSpinnerPlaying(false);
    loading_->hide();
    web_view_->setVisible(ok);
    if (!ok) {
        error_page_->show();
        return;
    }
    const QUrl pageUrl = web_view_->Url();
    TL_LOG_INFO << "web page title:" << web_view_->Title();
    TL_LOG_INFO << "web page url:" << UrlForLog(pageUrl);
    if (web_view_->Title() != kSsoResultPageTitle)
        return;
    if (!isOnSignOnHost(pageUrl)) {
        TL_LOG_WARN << "result page ignored from host" << pageUrl.host();
        return;
    }
    QPointer<UI_VerifyAdfsAccount> self(this);
    web_view_->ToHtml([self, pageUrl](const QString &html) {
        // The page may have moved on while its text was on its way.
        if (self && self->web_view_->Url() == pageUrl)
            self->ParseResultPage(html);
    });
}

void UI_VerifyAdfsAccount::ParseResultPage(const QString &html)
{
    // The page itself is never logged: it carries the token.
    if (html.isEmpty())
        return;
    const SsoResultPage result = ReadSsoResultPage(html);
    TL_LOG_INFO << "retAdfsCode:" << result.code;
    TL_LOG_INFO << result.result_code << result.result_desc << result.error_code;
    TL_LOG_INFO << "account:" << RedactedForLog(result.account);
    emit authAccount(result.account, result.token);
}

void UI_VerifyAdfsAccount::OnSigCallbackRegisterUrlUpdate(BllGetUrlByTypeStructOut)
{
    BllGetUrlByTypeStructOut urls;
    BLLController::GetInstance()->BllGetUrlByType(&urls);
    TL_LOG_INFO << UrlForLog(urls.sso_web);
    if (!address_.toString().trimmed().isEmpty())
        return;
    setAddress(QUrl(urls.sso_web, QUrl::TolerantMode));
    error_page_->hide();
    lodingWebUrl();
}

void UI_VerifyAdfsAccount::OnSSORetryBtnClicked()
{
    TL_LOG_INFO << "UI_VerifyAdfsAccount::OnSSORetryBtnClicked";
    error_page_->hide();
    lodingWebUrl();
}

void UI_VerifyAdfsAccount::onCloseNativeWin()
{
    TL_LOG_INFO << "UI_VerifyAdfsAccount::onCloseNativeWin";
    onClose();
}

void UI_VerifyAdfsAccount::onGetDevType()
{
    TL_LOG_INFO << "UI_VerifyAdfsAccount::onGetDevType";
    if (web_view_)
        web_view_->RunJavaScript(QStringLiteral("GetDevType(%1)").arg(kDeviceType));
}

void UI_VerifyAdfsAccount::onClose()
{
    TL_LOG_INFO << "UI_VerifyAdfsAccount::onClose";
    emit cancelAuth();
}

void UI_VerifyAdfsAccount::closeEvent(QCloseEvent *event)
{
    TL_LOG_INFO << "UI_VerifyAdfsAccount::closeEvent";
    onClose();
    event->ignore();
}
