#pragma once

#include "decoders/tl_address_permission_getters.h"
#include "tl_basic_widget.h"

#include <QPointer>
#include <QUrl>

class BasicButton;
class TLDataLoading;
class TLWebView;
class TL_SSOWebChannel;

// Shows the organisation's single sign-on pages in an embedded view and,
// once the service's result page is reached, hands its account and token to
// the login dialog.
class UI_VerifyAdfsAccount : public BasicWidget
{
    Q_OBJECT

public:
    // The address is the sign-on page without the device parameters.
    UI_VerifyAdfsAccount(QWidget *parent, const QString &address);
    ~UI_VerifyAdfsAccount() override;

    // Centres the window over its parent, or over the desktop without one.
    void CenterOnParent();
    // Reads a result page; emits authAccount when it came from the sign-on host.
    void ParseResultPage(const QString &html);

    TLWebView *WebView() const { return web_view_; }
    QWidget *ErrorPage() const { return error_page_; }

signals:
    void cancelAuth();
    void authAccount(QString account, QString token);

public slots:
    void onLoadingWebUrl();
    void onLoadFinished(bool ok);
    void onUrlChanged(QUrl url);
    void onWebViewLoadStarted();
    void onWebViewLoadProgress(int progress);
    void onClose();
    void OnSigCallbackRegisterUrlUpdate(BllGetUrlByTypeStructOut tag);
    void OnSSORetryBtnClicked();
    void onCloseNativeWin();
    void onGetDevType();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildWebView();
    void BuildErrorPage();
    void lodingWebUrl();
    void setAddress(const QUrl &address);
    bool isOnSignOnHost(const QUrl &url) const;
    void setParentDisabled(bool disabled);

    QPointer<QWidget> parent_;
    TLWebView *web_view_ = nullptr;
    TL_SSOWebChannel *channel_object_ = nullptr;
    QUrl address_;
    QWidget *error_page_ = nullptr;
    BasicButton *retry_button_ = nullptr;
    TLDataLoading *loading_ = nullptr;
};
