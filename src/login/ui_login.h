#pragma once

#include "decoders/tl_account_events.h"
#include "decoders/tl_address_permission_getters.h"
#include "tl_basic_dialog.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

class BasicButton;
class QCheckBox;
class QLabel;
class TLAccountItem;
class TLBasicComboxPopup;
class TLCustomizeDropdownBox;
class UILabel;
class UILineEdit;
class UI_VerifyAdfsAccount;

// The sign-in window: the account and password form, the connecting page,
// the network-error page, the chooser of the accounts bound to one e-mail
// address and the wrong-password or locked-account page, one at a time.
class UILogin : public BasicDialog
{
    Q_OBJECT

public:
    explicit UILogin(QWidget *parent = nullptr);
    ~UILogin() override;

    // 0 form, 1 connecting, 2 network error, 4 e-mail accounts,
    // 5 wrong password, 6 account locked.
    void ShowPage(int page);
    void ShowLoginError(int state);
    // True while the Sign In button must stay disabled.
    bool getSigInbtnVisbel() const;
    // True while a sign-in this dialog opened in the system browser waits for its link.
    bool IsBrowserSignOnPending() const;

    // A sign-in link started the client: the dialog signs in with its token.
    void UnLoginWebProcessing(const QString &account, const QString &token, const QString &loginType);
    // A sign-in link reached the running client while the dialog is shown.
    void LoginWithLinkToken(const QString &account, const QString &token, const QString &loginType);

signals:
    void ExitApp();
    void AuthIn();

public slots:
    void OnAuthRes(CallbackUserAuthStateStructOut tag);
    void OnLoginBtnClicked();
    void OnLoginCancelBtnClicked();
    void OnCloseWnd();
    void OnEmailBoundSignInBtnClicked();
    void OnEmailBoundCancelBtnClicked();
    void OnPasswordNotVerifiedCancelBtnClicked();
    // The library gave up on a request: a sign-in under way ends as a network failure.
    void OnRequestTimeout(qint64 req_seq_id);

    void onAddAccountBoxItem(QList<QString> list);
    void onAccountBoxTip();
    void onItemClicked();
    void onDeleeteAccountBoxItem();
    void closeBasicComboxPopup();
    void OnEmailPwdPositionChanged(int oldPos, int newPos);

    void OnSignInWithSSOClicked();
    void onAuthAccount(QString account, QString token);
    void onCancelAdfsAuth();
    void OnSSORetryAuthInBtnClicked();
    void OnSSOCancelBtnClicked();

    void OnMenuBtnClicked();
    void onShowServerAddress();
    void onShowProxyServe();
    void OnServerAddressChanged(QString server_address);
    void OnForgotPasswordClicked();
    void OnSignUpFreeClicked();
    void onAgreeWidgetLinkActivated(QString link);
    void onPasswordNotVerifyedLabelLinkActivated(QString link);
    void OnSigCallbackRegisterUrlUpdate(BllGetUrlByTypeStructOut tag);

    void OnAccountPositionChanged(int oldPos, int newPos);
    void OnAccountTextChanged(QString text);
    void OnPwdPositionChanged(int oldPos, int newPos);
    void OnPwdTextChanged(QString text);
    // The desktop session was locked or unlocked.
    void OnSessionLockChanged(bool locked);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildFormPage();
    void buildConnectingPage();
    void buildNetworkErrorPage();
    void buildEmailAccountsPage();
    void buildPasswordNotVerifiedPage();
    void connectWidgets();

    void loadUserData();
    void login();
    void sendUserConfig();
    // Sign In of the form and of the e-mail page share their second half.
    void startSignIn();
    void showOnlyForm();
    void showOnlyPage(QWidget *page);
    bool isShown(const QWidget *widget) const;
    void mirrorServerHostToBackups();
    void sendTokenLogin();
    void deleteSsoWindowLater();

    void openWebLoginWindow();
    void openAuthWindow();
    void ContinueLinkSignIn();
    void openServiceAddress(QString BllGetUrlByTypeStructOut::*address);

    QWidget *formPage = nullptr;
    QWidget *connectingPage = nullptr;
    QWidget *networkErrorPage = nullptr;
    QWidget *emailAccountsPage = nullptr;
    QWidget *passwordNotVerifiedPage = nullptr;

    QLabel *errorLabel = nullptr;
    UILineEdit *accountEdit = nullptr;
    UILineEdit *passwordEdit = nullptr;
    QCheckBox *rememberCheckBox = nullptr;
    UILabel *forgotPasswordLabel = nullptr;
    UILabel *signUpLabel = nullptr;
    UILabel *ssoLabel = nullptr;
    BasicButton *signInButton = nullptr;

    BasicButton *connectingCancelButton = nullptr;
    QLabel *networkErrorLabel = nullptr;
    BasicButton *networkRetryButton = nullptr;
    BasicButton *networkCancelButton = nullptr;
    QLabel *emailAccountsLabel = nullptr;
    TLCustomizeDropdownBox *accountDropdown = nullptr;
    UILineEdit *emailPasswordEdit = nullptr;
    BasicButton *emailSignInButton = nullptr;
    BasicButton *emailCancelButton = nullptr;
    UILabel *passwordNotVerifiedLabel = nullptr;
    BasicButton *passwordNotVerifiedCancelButton = nullptr;

    TLBasicComboxPopup *accountPopup = nullptr;
    QPointer<UI_VerifyAdfsAccount> ssoWindow;

    QString account;
    QString password;
    QString serverHost;
    QString backupHost;
    QString serverIp;
    QString backupIp;
    bool autoRun = false;
    bool signedIn = false;
    QString adfsUrl;
    bool adfsPending = false;
    bool browserSignOnPending = false;
    QString adfsToken;
    bool linkSignInStarted = false;
    QString linkAccount;
    QString linkToken;
    QString linkLoginType;
    QStringList emailAccounts;
    QMap<TLAccountItem *, int> accountItems;
};
