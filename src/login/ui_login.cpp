#include "ui_login.h"

#include "bridge/tl_auth_state_codes.h"
#include "bridge/tl_bllcontroller.h"
#include "online_status_loading_widget.h"
#include "tl_account_item.h"
#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_combox_popup.h"
#include "tl_developer_mode.h"
#include "tl_dropdown_box.h"
#include "tl_held_return.h"
#include "tl_ini_format.h"
#include "tl_log_line.h"
#include "tl_login_server.h"
#include "tl_message_boxes.h"
#include "tl_paths.h"
#include "tl_pinyin.h"
#include "tl_proxy_server.h"
#include "tl_registered_secrets.h"
#include "tl_remove_folder_tree.h"
#include "tl_saved_login_input.h"
#include "tl_service_page.h"
#include "tl_session_lock.h"
#include "tl_session_lock_watch.h"
#include "tl_signed_in_identity.h"
#include "tl_text_for_log.h"
#include "tl_text_length_limit.h"
#include "tl_url_for_log.h"
#include "ui_label.h"
#include "ui_line_edit.h"
#include "ui_login_menu.h"
#include "ui_privacy_agree.h"
#include "ui_set_server_address.h"
#include "ui_verify_adfs_account.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kAccountByteLimit = 64;
constexpr int kPasswordByteLimit = 32;
// This client's device type at the single sign-on service.
constexpr int kDeviceType = 5;

const char *const kHelpText = QT_TRANSLATE_NOOP(
    "UILogin",
    "<p style='line-height:4px'>Forgot your password? <a href=\"forgotpassword\" "
    "style=\"text-decoration:none;color:rgb(14, 113, 255);\">Click here to reset your password</a>.</p>"
    "<p style='line-height:4px'>Want to change the signin method? <a href=\"sso\" "
    "style=\"text-decoration:none;color:rgb(14, 113, 255);\">Click here to sign in with SSO</a>.</p>"
    "Click Cancel to return to the previous screen.");

QString editStyle(double padding)
{
    return QStringLiteral("border: none;background-color: white;color: rgb(84, 84, 84);"
                          "padding-left:%1px; padding-right:%1px;")
        .arg(padding);
}

QFont pixelFont(const QWidget *widget, int pixelSize)
{
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    return font;
}

template <typename Widget>
void setScaledPixelFont(Widget *widget, int pixelSize)
{
    widget->SetScaledFont(pixelFont(widget, pixelSize));
}

QWidget *separatorLine(QWidget *parent, double scale)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(ScaleTruncated(2, scale));
    line->setFixedWidth(ScaleTruncated(280, scale));
    line->setStyleSheet(QStringLiteral("background-color: rgba(240, 240, 240, 0.8)"));
    return line;
}

QPushButton *inputIcon(QWidget *parent, const QString &picture)
{
    auto *icon = new BasicDpiAwareWidget<QPushButton>(parent);
    icon->setFlat(true);
    icon->setFocusPolicy(Qt::NoFocus);
    icon->setStyleSheet(QStringLiteral("border: none;"));
    icon->setIcon(QIcon(picture));
    icon->SetScaledIconSize(QSize(18, 18));
    icon->SetScaledFixedSize(18, 18);
    return icon;
}

// An input row of 280 x 24: its icon, a gap, the field. The field takes the
// rest of the row, not a width of its own: wider, it would run past the row's
// edge, which cut text written right to left and the password dots.
QWidget *inputRow(QWidget *parent, const QString &picture, int gap, QWidget *field, double scale)
{
    auto *row = new BasicDpiAwareWidget<QWidget>(parent);
    row->SetScaledFixedSize(280, 24);
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *icon = inputIcon(row, picture);
    layout->addWidget(icon);
    const int gapWidth = ScaleTruncated(gap, scale);
    layout->addSpacing(gapWidth);
    field->setParent(row);
    field->setFixedWidth(row->width() - icon->width() - gapWidth);
    layout->addWidget(field);
    return row;
}

UILineEdit *passwordField(double padding)
{
    auto *edit = new UILineEdit;
    edit->setPlaceholderText(QObject::tr("Password"));
    edit->setEchoMode(QLineEdit::Password);
    edit->SetScaledFixedSize(280, 24);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setScaledPixelFont(edit, 14);
    edit->setStyleSheet(editStyle(padding * edit->GetDpiScale()));
    return edit;
}

UILabel *linkLabel(QWidget *parent, const QString &text, const QString &style)
{
    auto *label = new UILabel(parent, false);
    label->setText(text);
    label->setStyleSheet(style);
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::NoFocus);
    label->setFixedHeight(ScaleTruncated(17, label->GetDpiScale()));
    setScaledPixelFont(label, 12);
    return label;
}

QLabel *pageText(QWidget *parent, int w, int h, const QString &text)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(parent);
    label->SetScaledFixedSize(w, h);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setScaledPixelFont(label, 12);
    label->setStyleSheet(QStringLiteral("border: none;background-color: white;color: rgb(84, 84, 84);"));
    label->setText(text);
    return label;
}

// Cuts a field back to its byte limit once, without a further change signal.
void applyByteLimit(QLineEdit *edit, int oldPos, int newPos, int limit)
{
    if (TextLength(edit->text(), LengthUnit::Utf8Bytes) <= limit)
        return;
    const FittedText fitted = FitChangedText(edit->text(), oldPos, newPos, limit, LengthUnit::Utf8Bytes);
    const bool blocked = edit->blockSignals(true);
    edit->setText(fitted.text);
    edit->setCursorPosition(fitted.cursor);
    edit->blockSignals(blocked);
}

// Adds the query items on top of whatever query the address already has.
QUrl withQueryItems(const QUrl &address, const QList<QPair<QString, QString>> &items)
{
    QUrl url(address);
    QUrlQuery query(url);
    for (const auto &item : items)
        query.addQueryItem(item.first, item.second);
    url.setQuery(query);
    return url;
}

QString yesOrNo(bool value)
{
    return value ? QStringLiteral("YES") : QStringLiteral("NO");
}

} // namespace

UILogin::UILogin(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(80, 65, 0, 20), false, false)
{
    // This platform has no session messages to register for: the desktop's
    // screen saver reports locks instead.
    auto *lockWatch = new TLSessionLockWatch(this);
    connect(lockWatch, &TLSessionLockWatch::SessionLockChanged, this, &UILogin::OnSessionLockChanged);
    TL_LOG_INFO << "UILogin WTSRegisterSessionNotification: " << true;

    HideMaxButton();
    SetScaledFixedSize(446, 346);
    SetTitleIcon(QStringLiteral(":/common/tolvaren_logo_horizontal.png"));
    SetTitleIconSize(63, 18);
    SetTitleIconVisible(true);
    SetSettingsButtonVisible(true);

    buildFormPage();
    buildConnectingPage();
    buildNetworkErrorPage();
    buildEmailAccountsPage();
    buildPasswordNotVerifiedPage();
    auto *pages = new QHBoxLayout(GetContentWidget());
    pages->setSpacing(0);
    pages->setContentsMargins(0, 0, 0, 0);
    for (QWidget *page : {formPage, connectingPage, networkErrorPage, emailAccountsPage, passwordNotVerifiedPage})
        pages->addWidget(page);

    connectWidgets();
    loadUserData();
    showOnlyForm();
}

UILogin::~UILogin()
{
    TL_LOG_INFO << "UILogin::~UILogin";
}

void UILogin::buildFormPage()
{
    formPage = new QWidget(GetContentWidget());
    formPage->setObjectName(QStringLiteral("formPage"));
    const double scale = GetDpiScale();

    auto *error = new BasicDpiAwareWidget<QLabel>(formPage);
    error->SetScaledFixedSize(280, 60);
    error->setObjectName(QStringLiteral("errorLabel"));
    error->setWordWrap(true);
    error->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setScaledPixelFont(error, 12);
    error->setStyleSheet(QStringLiteral("color:rgb(251, 11, 11);"));
    errorLabel = error;

    accountEdit = new UILineEdit;
    accountEdit->setObjectName(QStringLiteral("accountEdit"));
    accountEdit->setPlaceholderText(tr("Account/Email"));
    accountEdit->SetScaledFixedSize(280, 24);
    accountEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setScaledPixelFont(accountEdit, 14);
    accountEdit->setStyleSheet(editStyle(5 * accountEdit->GetDpiScale()));
    QWidget *accountRow = inputRow(formPage, QStringLiteral(":/login/account_input_icon.png"), 6, accountEdit, scale);

    passwordEdit = passwordField(5);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    QWidget *passwordRow =
        inputRow(formPage, QStringLiteral(":/login/password_input_icon.png"), 6, passwordEdit, scale);

    auto *options = new BasicDpiAwareWidget<QWidget>(formPage);
    options->SetScaledFixedSize(280, 17);
    auto *optionsLayout = new QHBoxLayout(options);
    optionsLayout->setSpacing(0);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    auto *remember = new BasicDpiAwareWidget<QCheckBox>(options);
    remember->SetScaledFixedSize(14, 14);
    rememberCheckBox = remember;
    rememberCheckBox->setObjectName(QStringLiteral("common_check_box"));
    rememberCheckBox->setFocusPolicy(Qt::NoFocus);
    rememberCheckBox->setCursor(Qt::PointingHandCursor);
    rememberCheckBox->setChecked(true);
    rememberCheckBox->setStyleSheet(
        QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }")
            .arg(static_cast<int>(14 * scale)));
    auto *rememberText = new BasicDpiAwareWidget<QLabel>(tr("Remember Password"), options);
    rememberText->setFixedHeight(ScaleTruncated(17, scale));
    setScaledPixelFont(rememberText, 12);
    rememberText->setStyleSheet(QStringLiteral("color:rgb(123, 123, 123);"));
    forgotPasswordLabel = linkLabel(options, tr("Forgot Password?"), QStringLiteral("color:rgb(14, 113, 255);"));
    forgotPasswordLabel->setObjectName(QStringLiteral("forgotPasswordLabel"));
    forgotPasswordLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    optionsLayout->addWidget(rememberCheckBox);
    optionsLayout->addSpacing(ScaleTruncated(6, scale));
    optionsLayout->addWidget(rememberText);
    optionsLayout->addStretch();
    optionsLayout->addWidget(forgotPasswordLabel);

    signInButton = new BasicButton(tr("Sign In"), 0, 9, formPage);
    signInButton->setObjectName(QStringLiteral("signInButton"));
    signInButton->SetDisabled(true);
    auto *signInRow = new QHBoxLayout;
    signInRow->addWidget(signInButton);

    signUpLabel = linkLabel(formPage,
                            tr("No account? <font style=\"color:rgb(14, 113, 255);\">Sign up for free!</font>"),
                            QStringLiteral("color:rgb(123, 123, 123);"));
    signUpLabel->setObjectName(QStringLiteral("signUpLabel"));
    signUpLabel->setAlignment(Qt::AlignCenter);
    ssoLabel = linkLabel(formPage, tr("Single Sign-On (SSO)"), QStringLiteral("color:rgb(14, 113, 255);"));
    ssoLabel->setObjectName(QStringLiteral("ssoLabel"));
    ssoLabel->setAlignment(Qt::AlignCenter);
    auto *linksRow = new QHBoxLayout;
    linksRow->addSpacing(ScaleTruncated(25, scale));
    linksRow->addWidget(signUpLabel, 0, Qt::AlignHCenter | Qt::AlignTop);
    linksRow->addStretch();
    linksRow->addWidget(ssoLabel, 0, Qt::AlignHCenter | Qt::AlignTop);
    linksRow->addSpacing(ScaleTruncated(20, scale));

    auto *column = new QVBoxLayout(formPage);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addWidget(errorLabel, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(15, scale));
    column->addWidget(accountRow, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(separatorLine(formPage, scale), 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(passwordRow, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(separatorLine(formPage, scale), 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(options, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(30, scale));
    column->addLayout(signInRow);
    column->addSpacing(ScaleTruncated(30, scale));
    column->addLayout(linksRow);
    column->addSpacing(ScaleTruncated(10, scale));
    accountEdit->setFocus();
}

void UILogin::buildConnectingPage()
{
    connectingPage = new QWidget(GetContentWidget());
    connectingPage->setObjectName(QStringLiteral("connectingPage"));
    const double scale = GetDpiScale();

    auto *avatar = new BasicDpiAwareWidget<QWidget>(connectingPage);
    avatar->SetScaledFixedSize(100, 100);
    auto *overlay = new BasicOverlayLayout(avatar);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->setSpacing(0);
    auto *picture = new BasicDpiAwareWidget<QPushButton>(avatar);
    picture->setFlat(true);
    picture->setFocusPolicy(Qt::NoFocus);
    picture->SetScaledFixedSize(100, 100);
    picture->setObjectName(QStringLiteral("login_account_icon_btn"));
    overlay->addWidget(picture);
    // The small spinning mark at the avatar's corner.
    auto *busy = new OnlineStatusLoadingWidget(QStringLiteral(":/platform/status_loading.png"), avatar);
    busy->SetScaledFixedSize(30, 30);
    overlay->addWidget(busy);
    overlay->setAlignment(busy, Qt::AlignBottom | Qt::AlignRight);

    auto *text = new BasicDpiAwareWidget<QLabel>(tr("Connecting ..."), connectingPage);
    text->SetScaledFixedSize(100, 20);
    setScaledPixelFont(text, 14);
    text->setAlignment(Qt::AlignCenter);
    connectingCancelButton = new BasicButton(tr("Cancel"), 2, 9, connectingPage);
    connectingCancelButton->setObjectName(QStringLiteral("connectingCancelButton"));

    auto *column = new QVBoxLayout(connectingPage);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addWidget(avatar, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(32, scale));
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(40, scale));
    column->addWidget(connectingCancelButton, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(62, scale));
}

void UILogin::buildNetworkErrorPage()
{
    networkErrorPage = new QWidget(GetContentWidget());
    networkErrorPage->setObjectName(QStringLiteral("networkErrorPage"));
    const double scale = GetDpiScale();
    networkErrorLabel = pageText(networkErrorPage, 280, 130,
                                 tr("Failed to sign in due to a network error. <p style='line-height:4px'>Please "
                                    "check your network settings and try again.)</p>You can also click Cancel to "
                                    "return to the initial login screen."));
    networkCancelButton = new BasicButton(tr("Cancel"), 2, 7, networkErrorPage);
    networkCancelButton->setObjectName(QStringLiteral("networkCancelButton"));
    networkRetryButton = new BasicButton(tr("Retry"), 0, 7, networkErrorPage);
    networkRetryButton->setObjectName(QStringLiteral("networkRetryButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(networkCancelButton);
    buttons->addSpacing(ScaleTruncated(20, scale));
    buttons->addWidget(networkRetryButton);
    buttons->addStretch();

    auto *column = new QVBoxLayout(networkErrorPage);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addWidget(networkErrorLabel, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(20, scale));
    column->addLayout(buttons);
    column->addSpacing(ScaleTruncated(65, scale));
}

void UILogin::buildEmailAccountsPage()
{
    emailAccountsPage = new QWidget(GetContentWidget());
    emailAccountsPage->setObjectName(QStringLiteral("emailAccountsPage"));
    const double scale = GetDpiScale();
    emailAccountsLabel = pageText(emailAccountsPage, 280, 81,
                                  tr("Your email address is currently associated with multiple accounts. Please "
                                     "select the account you want to sign in with."));

    auto *chooser = new BasicDpiAwareWidget<QWidget>(emailAccountsPage);
    chooser->SetScaledFixedSize(280, 24);
    auto *chooserLayout = new QHBoxLayout(chooser);
    chooserLayout->setSpacing(0);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->addWidget(inputIcon(chooser, QStringLiteral(":/login/account_input_icon.png")));
    chooserLayout->addSpacing(ScaleTruncated(10, scale));
    accountDropdown = new TLCustomizeDropdownBox(chooser, 1);
    accountDropdown->setObjectName(QStringLiteral("accountDropdown"));
    accountDropdown->SetScaledFixedSize(256, 24);
    accountDropdown->SetText(tr("Select Account"));
    accountDropdown->SetPlaceholderState(true);
    chooserLayout->addWidget(accountDropdown);
    chooserLayout->addStretch();

    emailPasswordEdit = passwordField(1);
    emailPasswordEdit->setObjectName(QStringLiteral("emailPasswordEdit"));
    QWidget *passwordRow =
        inputRow(emailAccountsPage, QStringLiteral(":/login/password_input_icon.png"), 11, emailPasswordEdit, scale);

    emailCancelButton = new BasicButton(tr("Cancel"), 2, 7, emailAccountsPage);
    emailCancelButton->setObjectName(QStringLiteral("emailCancelButton"));
    emailSignInButton = new BasicButton(tr("Sign In"), 0, 7, emailAccountsPage);
    emailSignInButton->setObjectName(QStringLiteral("emailSignInButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(emailCancelButton);
    buttons->addSpacing(ScaleTruncated(20, scale));
    buttons->addWidget(emailSignInButton);
    buttons->addStretch();

    auto *column = new QVBoxLayout(emailAccountsPage);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addWidget(emailAccountsLabel, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(chooser, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(separatorLine(emailAccountsPage, scale), 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(passwordRow, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(separatorLine(emailAccountsPage, scale), 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(30, scale));
    column->addLayout(buttons);
    column->addSpacing(ScaleTruncated(65, scale));
}

void UILogin::buildPasswordNotVerifiedPage()
{
    passwordNotVerifiedPage = new QWidget(GetContentWidget());
    passwordNotVerifiedPage->setObjectName(QStringLiteral("passwordNotVerifiedPage"));
    const double scale = GetDpiScale();
    passwordNotVerifiedLabel = new UILabel(passwordNotVerifiedPage, false);
    passwordNotVerifiedLabel->setObjectName(QStringLiteral("passwordNotVerifiedLabel"));
    passwordNotVerifiedLabel->SetScaledFixedSize(380, 170);
    passwordNotVerifiedLabel->setWordWrap(true);
    passwordNotVerifiedLabel->setContextMenuPolicy(Qt::NoContextMenu);
    passwordNotVerifiedLabel->setCursor(Qt::PointingHandCursor);
    passwordNotVerifiedLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledPixelFont(passwordNotVerifiedLabel, 12);
    passwordNotVerifiedLabel->setStyleSheet(
        QStringLiteral("border: none;background-color: white;color: rgb(84, 84, 84);"));
    passwordNotVerifiedLabel->setOpenExternalLinks(false);
    passwordNotVerifiedCancelButton = new BasicButton(tr("Cancel"), 2, 9, passwordNotVerifiedPage);
    passwordNotVerifiedCancelButton->setObjectName(QStringLiteral("passwordNotVerifiedCancelButton"));

    auto *column = new QVBoxLayout(passwordNotVerifiedPage);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addWidget(passwordNotVerifiedLabel, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(1, scale));
    column->addWidget(passwordNotVerifiedCancelButton, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(62, scale));
}

void UILogin::connectWidgets()
{
    connect(accountDropdown, &TLCustomizeDropdownBox::SigClicked, this, &UILogin::onAccountBoxTip);
    // A held Return signs in once: a refused sign-in brings the form back
    // faster than the key repeats.
    for (UILineEdit *field : {accountEdit, passwordEdit, emailPasswordEdit})
        IgnoreHeldReturn(field);
    connect(accountEdit, &QLineEdit::returnPressed, this, &UILogin::OnLoginBtnClicked);
    connect(passwordEdit, &QLineEdit::returnPressed, this, &UILogin::OnLoginBtnClicked);
    connect(accountEdit, &QLineEdit::cursorPositionChanged, this, &UILogin::OnAccountPositionChanged);
    connect(accountEdit, &QLineEdit::textChanged, this, &UILogin::OnAccountTextChanged);
    connect(passwordEdit, &QLineEdit::cursorPositionChanged, this, &UILogin::OnPwdPositionChanged);
    connect(passwordEdit, &QLineEdit::textChanged, this, &UILogin::OnPwdTextChanged);
    connect(forgotPasswordLabel, &UILabel::clicked, this, &UILogin::OnForgotPasswordClicked);
    connect(signUpLabel, &UILabel::clicked, this, &UILogin::OnSignUpFreeClicked);
    connect(ssoLabel, &UILabel::clicked, this, &UILogin::OnSignInWithSSOClicked);
    connect(signInButton, &QPushButton::clicked, this, &UILogin::OnLoginBtnClicked);
    connect(connectingCancelButton, &QPushButton::clicked, this, &UILogin::OnLoginCancelBtnClicked);
    connect(this, &BasicDialog::CloseWnd, this, &UILogin::OnCloseWnd);
    connect(this, &BasicDialog::ShowSettings, this, &UILogin::OnMenuBtnClicked);
    connect(networkRetryButton, &QPushButton::clicked, this, &UILogin::OnSSORetryAuthInBtnClicked);
    connect(networkCancelButton, &QPushButton::clicked, this, &UILogin::OnSSOCancelBtnClicked);
    connect(emailSignInButton, &QPushButton::clicked, this, &UILogin::OnEmailBoundSignInBtnClicked);
    connect(emailCancelButton, &QPushButton::clicked, this, &UILogin::OnEmailBoundCancelBtnClicked);
    connect(emailPasswordEdit, &QLineEdit::returnPressed, this, &UILogin::OnEmailBoundSignInBtnClicked);
    connect(emailPasswordEdit, &QLineEdit::cursorPositionChanged, this, &UILogin::OnEmailPwdPositionChanged);
    connect(passwordNotVerifiedCancelButton, &QPushButton::clicked, this,
            &UILogin::OnPasswordNotVerifiedCancelBtnClicked);
    connect(passwordNotVerifiedLabel, &QLabel::linkActivated, this, &UILogin::onPasswordNotVerifyedLabelLinkActivated);
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigUserAuthState, this, &UILogin::OnAuthRes);
    connect(controller, &BLLController::SigCallbackRegisterUrlUpdate, this, &UILogin::OnSigCallbackRegisterUrlUpdate);
    connect(controller, &BLLController::SigCallbackRequestTimeout, this, &UILogin::OnRequestTimeout);
}

// ---- Pages and input rules ----

void UILogin::ShowPage(int page)
{
    QWidget *shown = page == 0   ? formPage
                     : page == 1 ? connectingPage
                     : page == 2 ? networkErrorPage
                     : page == 4 ? emailAccountsPage
                                 : passwordNotVerifiedPage;
    showOnlyPage(shown);
    if (page == 5) {
        passwordNotVerifiedLabel->setText(
            tr("<a style=\"color:rgb(255, 0, 0);\">Incorrect password. After 6 consecutive failed login attempts, "
               "your account will be locked.</a>") +
            tr(kHelpText));
    } else if (page == 6) {
        passwordNotVerifiedLabel->setText(
            tr("<a style=\"color:rgb(255, 0, 0);\">Your account has been locked. Please try again in 3 minutes.</a>") +
            tr(kHelpText));
    }
}

void UILogin::showOnlyPage(QWidget *page)
{
    for (QWidget *each : {formPage, connectingPage, networkErrorPage, emailAccountsPage, passwordNotVerifiedPage})
        each->setVisible(each == page);
    // The shown page takes the keys: a hidden field keeps the focus otherwise,
    // and what is typed on another page would change the password unseen.
    if (page != formPage)
        page->setFocus();
    else if (accountEdit->text().isEmpty())
        accountEdit->setFocus();
    else
        passwordEdit->setFocus();
}

void UILogin::showOnlyForm()
{
    showOnlyPage(formPage);
}

bool UILogin::isShown(const QWidget *widget) const
{
    return widget->isVisibleTo(this);
}

bool UILogin::getSigInbtnVisbel() const
{
    return accountEdit->text().trimmed().isEmpty() || passwordEdit->text().trimmed().isEmpty();
}

void UILogin::OnAccountPositionChanged(int oldPos, int newPos)
{
    applyByteLimit(accountEdit, oldPos, newPos, kAccountByteLimit);
}

void UILogin::OnAccountTextChanged(QString)
{
    errorLabel->clear();
    passwordEdit->clear();
    signInButton->SetDisabled(getSigInbtnVisbel());
    emailAccountsPage->hide();
}

void UILogin::OnPwdPositionChanged(int oldPos, int newPos)
{
    applyByteLimit(passwordEdit, oldPos, newPos, kPasswordByteLimit);
    signInButton->SetDisabled(getSigInbtnVisbel());
}

void UILogin::OnPwdTextChanged(QString)
{
    errorLabel->clear();
}

void UILogin::OnSessionLockChanged(bool locked)
{
    ApplySessionLockChange(locked);
}

void UILogin::closeEvent(QCloseEvent *event)
{
    deleteSsoWindowLater();
    emit ExitApp();
    event->accept();
}

// ---- Password sign-in ----

void UILogin::sendUserConfig()
{
    BLLController *controller = BLLController::GetInstance();
    controller->BllSetUserConfig(rememberCheckBox->isChecked(), serverHost, autoRun, false);
    controller->BllSetDNSInfo(serverHost, serverIp, backupHost, backupIp);
}

void UILogin::mirrorServerHostToBackups()
{
    backupHost = serverHost;
    serverIp = serverHost;
    backupIp = serverHost;
}

void UILogin::OnLoginBtnClicked()
{
    if (isShown(emailPasswordEdit)) {
        TL_LOG_INFO << "email bound mode.";
        return;
    }
    if (!isShown(accountEdit)) {
        TL_LOG_INFO << "None Login widget.";
        return;
    }
    emailPasswordEdit->clear();
    account = accountEdit->text().trimmed();
    password = passwordEdit->text().trimmed();
    TL_LOG_INFO << account;
    startSignIn();
}

void UILogin::OnEmailBoundSignInBtnClicked()
{
    if (!isShown(emailPasswordEdit)) {
        TL_LOG_INFO << "None email bound mode.";
        return;
    }
    if (isShown(accountEdit)) {
        TL_LOG_INFO << "Login widget.";
        return;
    }
    account = accountDropdown->GetText();
    password = emailPasswordEdit->text().trimmed();
    startSignIn();
}

void UILogin::startSignIn()
{
    if (serverHost.trimmed().isEmpty())
        serverHost = DefaultLoginServerHost();
    if (account.isEmpty())
        return;
    if (account.endsWith(QLatin1Char('.'))) {
        CallbackUserAuthStateStructOut refused;
        refused.auth_state = 117;
        OnAuthRes(refused);
        return;
    }
    if (password.isEmpty())
        return;
    setCursor(Qt::WaitCursor);
    ShowPage(1);
    mirrorServerHostToBackups();
    login();
}

void UILogin::login()
{
    TL_LOG_INFO << UrlForLog(serverHost) << UrlForLog(serverIp);
    TL_LOG_INFO << UrlForLog(backupHost) << UrlForLog(backupIp);
    const bool emailBound = !emailPasswordEdit->text().trimmed().isEmpty();
    if (emailBound) {
        TL_LOG_INFO << "email bound accounts login.";
        account = accountDropdown->GetText().trimmed();
        password = emailPasswordEdit->text().trimmed();
    } else {
        account = accountEdit->text().trimmed();
        password = passwordEdit->text().trimmed();
    }
    RegisterSecretForLog(password);
    TL_LOG_INFO << account << GetAppDataPath();
    sendUserConfig();
    RemoveFolderTree(QDir::homePath() + QStringLiteral("/AppData/Local/Tolvaren"));
    BLLController *controller = BLLController::GetInstance();
    if (emailBound) {
        BllLoginWithAccountStructIn request;
        request.account = account;
        request.pwd = password;
        request.net_type = 3;
        request.privacy_accept = yesOrNo(false);
        request.login_type = 1;
        controller->BllLoginWithAccount(request);
    } else {
        controller->BllLogin(account, password, 3, false, false, 0, QString());
    }
}

void UILogin::OnLoginCancelBtnClicked()
{
    TL_LOG_INFO << "user cancel login.";
    adfsPending = false;
    BLLController::GetInstance()->BllCancelLogin();
    showOnlyForm();
    setCursor(Qt::ArrowCursor);
}

void UILogin::OnEmailBoundCancelBtnClicked()
{
    TL_LOG_INFO << "cancle email bound accounts login.";
    OnLoginCancelBtnClicked();
}

void UILogin::OnPasswordNotVerifiedCancelBtnClicked()
{
    TL_LOG_INFO << "cancle password not verified login.";
    emailPasswordEdit->clear();
    OnLoginCancelBtnClicked();
}

void UILogin::OnCloseWnd()
{
    deleteSsoWindowLater();
    emit ExitApp();
}

void UILogin::OnRequestTimeout(qint64 req_seq_id)
{
    if (signedIn || !isShown(connectingPage))
        return;
    TL_LOG_INFO << "request timed out:" << req_seq_id;
    BLLController::GetInstance()->BllCancelLogin();
    setCursor(Qt::ArrowCursor);
    if (adfsPending) {
        adfsPending = false;
        ShowPage(2);
        return;
    }
    ShowPage(0);
    ShowLoginError(0);
}

void UILogin::OnAuthRes(CallbackUserAuthStateStructOut tag)
{
    setCursor(Qt::ArrowCursor);
    TL_LOG_INFO << "auth status:" << tag.auth_state;
    if (tag.auth_state == 2 || signedIn)
        return;

    SavedLoginInput.account = accountEdit->text().trimmed();
    SavedLoginInput.password = passwordEdit->text().trimmed();
    SavedLoginInput.remember_password = rememberCheckBox->isChecked();
    SavedLoginInput.auto_run = autoRun;
    SavedLoginInput.server_host = serverHost;
    SavedLoginInput.backup_host = backupHost;
    SavedLoginInput.server_ip = serverIp;
    SavedLoginInput.backup_ip = backupIp;

    const int state = tag.auth_state;
    const bool success = IsSignedInAuthState(state);
    if (!success && adfsPending) {
        adfsPending = false;
        ShowPage(2);
        return;
    }
    BLLController *controller = BLLController::GetInstance();
    switch (state) {
    case kOfflineLogined:
    case kUserIsNowOnline: {
        signedIn = true;
        UserBasicInfoStruct info;
        controller->GetUserBasicInfo(&info);
        SetMyShortnum(info.short_num);
        SetMyFullName(info.user_name);
        TL_LOG_INFO << "change to platform widget.";
        BllGetMyAccountStructOut myAccount;
        controller->BllGetMyAccount(&myAccount);
        SetLoginnedAccount(myAccount.user_account);
        connectingCancelButton->SetDisabled(true);
        emit AuthIn();
        return;
    }
    case kSaslTermAndPrivacyNotAccepted: {
        TL_LOG_INFO << "privacy terms.";
        auto *agreement = new UI_PrivacyAgree(
            tr("Notification"),
            tr("By signing in, you agree to the <a href=\"terms\" style=\"text-decoration:none;color:rgb(5,153,233);\">"
               "Terms of Service</a> and <a href=\"privacy\" style=\"text-decoration:none;color:rgb(5,153,233);\">"
               "Privacy</a>, including Cookie Use."),
            this);
        connect(agreement, &UI_PrivacyAgree::linkActivated, this, &UILogin::onAgreeWidgetLinkActivated);
        const QPointer<UILogin> self = this;
        const int result = agreement->exec();
        // While the agreement waited, a sign-in may have handed over to the
        // main window, which deletes this dialog and the agreement with it.
        if (!self)
            return;
        agreement->deleteLater();
        TL_LOG_INFO << "privacy result:" << result;
        if (result == QDialog::Accepted) {
            TL_LOG_INFO << GetAppDataPath();
            sendUserConfig();
            controller->BllLogin(account, password, 3, true, false, 0, QString());
            return;
        }
        showOnlyForm();
        OnCloseWnd();
        return;
    }
    case kSaslAuthPasswordNotVerified:
        ShowPage(5);
        return;
    case 119:
        ShowPage(6);
        return;
    case 129:
        ShowPage(0);
        return;
    case 1009:
        onAddAccountBoxItem(tag.account_list);
        showOnlyPage(emailAccountsPage);
        return;
    case 123:
        if (!linkSignInStarted) {
            TL_LOG_INFO << "kAdfsSsoAuthTokenInvalid, // ADFS SSO token invalid";
            ShowPage(2);
            return;
        }
        break;
    case 1020:
        TL_LOG_INFO << "adfs account." << tag.adfs_account << UrlForLog(tag.adfs_url);
        adfsPending = tag.adfs_account;
        adfsUrl = tag.adfs_url;
        adfsUrl.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        TL_LOG_INFO << "is adfs account:" << adfsPending;
        TL_LOG_INFO << "adfs url:" << UrlForLog(adfsUrl);
        if (tag.adfs_account && !adfsUrl.isEmpty()) {
            openAuthWindow();
            return;
        }
        break;
    default:
        break;
    }
    ShowPage(0);
    ShowLoginError(state);
}

void UILogin::ShowLoginError(int state)
{
    errorLabel->setStyleSheet(QStringLiteral("color:rgb(251, 11, 11);"));
    switch (state) {
    case kSaslAuthAccountNotExist:
        errorLabel->setText(tr("This account does not exist. Please verify the information entered and retry."));
        break;
    case kSaslAuthAccountInvalid:
        errorLabel->setText(
            tr("Sorry, this student account is invalid for the Tolvaren App. Please sign in with Yarrowind App."));
        break;
    case kSaslAuthFailed:
        errorLabel->setText(tr("Login failed."));
        break;
    default:
        errorLabel->setText(tr("Network unavailable. Please check your network settings."));
        break;
    }
}

// ---- Restored sign-in and the account chooser ----

void UILogin::loadUserData()
{
    BllGetLastLoginUserInfoStructOut last;
    BLLController::GetInstance()->BllGetLastLoginUserInfo(&last);
    account = last.user;
    password = last.pwd;
    serverHost = last.domain;
    CurrentServerHost = last.domain;
    autoRun = last.auto_run == QLatin1String("YES") || last.auto_run.isEmpty();
    // The stored password and token never reach the log.
    TL_LOG_INFO << "last login is adfs:" << (last.auth_type == QLatin1String("YES"));
    TL_LOG_INFO << last.not_disturb << last.login_status << UrlForLog(serverHost) << last.is_remember_pwd;

    SettingsFile settings(GetGlobalUserIniPath());
    const QString provisioned = settings.value(QStringLiteral("AutoAccount/account")).toString().trimmed();
    if (!provisioned.isEmpty() && provisioned == account) {
        TL_LOG_INFO << "ADFS account dismiss:" << provisioned;
        account.clear();
        password.clear();
    }
    if (last.auth_type == QLatin1String("YES")) {
        TL_LOG_INFO << "SSO login account:" << account;
        account.clear();
        password.clear();
    }
    accountEdit->setText(account);
    rememberCheckBox->setChecked(last.is_remember_pwd == QLatin1String("YES"));
    if (rememberCheckBox->isChecked())
        passwordEdit->setText(password);

    if (serverHost.trimmed().isEmpty()) {
        serverHost = DefaultLoginServerHost();
        CurrentServerHost = serverHost;
    }
    sendUserConfig();
}

void UILogin::onAddAccountBoxItem(QList<QString> list)
{
    onDeleeteAccountBoxItem();
    std::stable_sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
        return ToPinyin(a.toLower()) < ToPinyin(b.toLower());
    });
    emailAccounts = list;
    accountDropdown->SetText(tr("Select Account"));
    accountDropdown->SetPlaceholderState(true);
    if (!accountPopup) {
        accountPopup = new TLBasicComboxPopup(this);
        connect(accountPopup, &TLBasicComboxPopup::SigFocusOutEvent, this, &UILogin::closeBasicComboxPopup);
    }
    for (int i = 0; i < emailAccounts.size(); ++i) {
        auto *item = new TLAccountItem;
        connect(item, &TLAccountItem::SigClicked, this, &UILogin::onItemClicked);
        item->SetText(emailAccounts.at(i));
        accountPopup->RowLayout()->addWidget(item);
        accountItems.insert(item, i);
    }
    emailPasswordEdit->clear();
    emailSignInButton->SetDisabled(true);
}

void UILogin::onAccountBoxTip()
{
    if (!accountPopup)
        return;
    const QPoint corner = accountDropdown->mapToGlobal(QPoint(0, 0));
    const double scale = accountPopup->GetDpiScale();
    const int rows = accountItems.size();
    const int width = static_cast<int>(static_cast<int>(accountDropdown->width() / scale) * scale);
    const int height = static_cast<int>(rows > 8 ? scale * 260 : scale * (30 * rows + 2));
    accountPopup->setFixedSize(width, height);
    accountPopup->move(corner.x(), corner.y() + accountDropdown->height());
    accountPopup->showNormal();
    accountPopup->activateWindow();
    accountPopup->setFocus();
}

void UILogin::onItemClicked()
{
    auto *item = qobject_cast<TLAccountItem *>(sender());
    if (accountPopup) {
        accountPopup->close();
        // It closed under the pointer, which so never left it.
        accountPopup->ClearMouseInside();
    }
    if (!item)
        return;
    accountDropdown->SetPlaceholderState(false);
    accountDropdown->SetText(item->Text());
    OnEmailPwdPositionChanged(emailPasswordEdit->cursorPosition(), emailPasswordEdit->cursorPosition());
}

void UILogin::closeBasicComboxPopup()
{
    accountPopup->close();
    accountPopup->hide();
}

void UILogin::onDeleeteAccountBoxItem()
{
    if (!accountPopup)
        return;
    for (auto it = accountItems.constBegin(); it != accountItems.constEnd(); ++it) {
        accountPopup->RowLayout()->removeWidget(it.key());
        it.key()->deleteLater();
    }
    accountItems.clear();
}

void UILogin::OnEmailPwdPositionChanged(int oldPos, int newPos)
{
    applyByteLimit(emailPasswordEdit, oldPos, newPos, kPasswordByteLimit);
    emailSignInButton->SetDisabled(accountDropdown->GetText().isEmpty() ||
                                   emailPasswordEdit->text().trimmed().isEmpty());
}

// ---- Single sign-on and sign-in links ----

void UILogin::deleteSsoWindowLater()
{
    if (ssoWindow)
        ssoWindow->deleteLater();
}

void UILogin::OnSignInWithSSOClicked()
{
    TL_LOG_INFO << "UILogin::OnSignInWithSSOClicked";
    mirrorServerHostToBackups();
    openWebLoginWindow();
}

void UILogin::openWebLoginWindow()
{
    TL_LOG_INFO;
    sendUserConfig();
    BLLController *controller = BLLController::GetInstance();
    BllGetUrlByTypeStructOut urls;
    controller->BllGetUrlByType(&urls);
    adfsUrl = urls.sso_web;
    TL_LOG_INFO << "is adfs account:" << adfsPending;
    TL_LOG_INFO << "adfs url:" << UrlForLog(adfsUrl);
    if (adfsUrl.isEmpty()) {
        ShowModalMessageBox(
            tr("Notification"),
            tr("Failed to sign in with SSO. Please check your network connection and firewall, then try again."),
            QMessageBox::Ok, this);
        return;
    }
    BllGetLastLoginUserInfoStructOut last;
    controller->BllGetLastLoginUserInfo(&last);
    const QUrl address = withQueryItems(
        QUrl::fromUserInput(adfsUrl),
        {{QStringLiteral("device_type"), QString::number(kDeviceType)},
         {QStringLiteral("device_uuid"), last.device_uuid},
         {QStringLiteral("logintype"), QStringLiteral("2")},
         {QStringLiteral("random"), QString::number(QDateTime::currentSecsSinceEpoch())}});
    browserSignOnPending = OpenServicePage(address);
    TL_LOG_INFO << "openWebLoginWindow: " << browserSignOnPending;
}

void UILogin::openAuthWindow()
{
    setCursor(Qt::WaitCursor);
    TL_LOG_INFO;
    sendUserConfig();
    BLLController *controller = BLLController::GetInstance();
    BllGetUrlByTypeStructOut urls;
    controller->BllGetUrlByType(&urls);
    adfsPending = true;
    adfsUrl = urls.sso_web;
    TL_LOG_INFO << "is adfs account:" << adfsPending;
    TL_LOG_INFO << "adfs url:" << UrlForLog(adfsUrl);
    BllGetLastLoginUserInfoStructOut last;
    controller->BllGetLastLoginUserInfo(&last);
    TL_LOG_INFO << "adfs url:" << UrlForLog(adfsUrl) << "device_type" << kDeviceType << "device_uuid"
                << last.device_uuid;

    deleteSsoWindowLater();
    ssoWindow = new UI_VerifyAdfsAccount(this, adfsUrl);
    ssoWindow->showNormal();
    ssoWindow->CenterOnParent();
    ssoWindow->setEnabled(true);
    connect(ssoWindow, &UI_VerifyAdfsAccount::cancelAuth, this, &UILogin::onCancelAdfsAuth);
    connect(ssoWindow, &UI_VerifyAdfsAccount::authAccount, this, &UILogin::onAuthAccount);
}

void UILogin::sendTokenLogin()
{
    BLLController::GetInstance()->BllLogin(account, QString(), 3, false, false, 1, adfsToken);
}

void UILogin::onAuthAccount(QString authAccount, QString token)
{
    // The account may come from a link whatever it holds.
    TL_LOG_INFO << "UILogin::onAuthAccount" << RedactedForLog(authAccount);
    if (!authAccount.isEmpty() && !token.isEmpty()) {
        showOnlyPage(connectingPage);
        account = authAccount;
        adfsToken = token;
        sendTokenLogin();
        deleteSsoWindowLater();
        return;
    }
    TL_LOG_INFO << RedactedForLog(authAccount);
    deleteSsoWindowLater();
    adfsPending = false;
    BLLController::GetInstance()->BllCancelLogin();
    showOnlyForm();
    setCursor(Qt::ArrowCursor);
    ExecMessageBox(tr("Notification"), tr("Login failed."), QMessageBox::NoButton, 2000);
}

void UILogin::onCancelAdfsAuth()
{
    TL_LOG_INFO << "UILogin::onCancelAdfsAuth";
    deleteSsoWindowLater();
    OnLoginCancelBtnClicked();
}

void UILogin::OnSSORetryAuthInBtnClicked()
{
    adfsPending = true;
    TL_LOG_INFO << "UILogin::OnSSORetryAuthInBtnClicked" << RedactedForLog(account);
    showOnlyPage(connectingPage);
    sendTokenLogin();
    deleteSsoWindowLater();
}

void UILogin::OnSSOCancelBtnClicked()
{
    TL_LOG_INFO << "cancle sso login.";
    adfsPending = false;
    OnLoginCancelBtnClicked();
}

void UILogin::UnLoginWebProcessing(const QString &account, const QString &token, const QString &loginType)
{
    setCursor(Qt::WaitCursor);
    linkAccount = account;
    linkToken = token;
    linkLoginType = loginType;
    mirrorServerHostToBackups();
    ContinueLinkSignIn();
    TL_LOG_INFO << "UILogin::UnLoginWebProcessing";
}

void UILogin::ContinueLinkSignIn()
{
    sendUserConfig();
    if (linkLoginType.toInt() != 2 || isShown(connectingPage))
        return;
    linkSignInStarted = true;
    setCursor(Qt::WaitCursor);
    onAuthAccount(linkAccount, linkToken);
}

bool UILogin::IsBrowserSignOnPending() const
{
    return browserSignOnPending;
}

void UILogin::LoginWithLinkToken(const QString &account, const QString &token, const QString &loginType)
{
    if (loginType.toInt() != 2)
        return;
    if (isShown(connectingPage)) {
        TL_LOG_INFO << "sign-in link ignored: a sign-in is under way";
        return;
    }
    browserSignOnPending = false;
    linkSignInStarted = true;
    setCursor(Qt::WaitCursor);
    onAuthAccount(account, token);
}

// ---- Menu, server address and help links ----

void UILogin::OnMenuBtnClicked()
{
    TL_LOG_DEBUG << "UILogin::OnMenuBtnClicked";
    bool developerMode = false;
    if (IsDeveloperAccessCode(accountEdit->text())) {
        SetDeveloperModeOn();
        TL_LOG_INFO << "type developmode";
        developerMode = true;
    } else {
        developerMode = IsDeveloperModeOn();
    }
    TL_LOG_INFO << "developmode:" << developerMode;

    auto *menu = new UI_LoginMenu(this);
    connect(menu, &UI_LoginMenu::showServerAddress, this, &UILogin::onShowServerAddress);
    connect(menu, &UI_LoginMenu::showProxyServe, this, &UILogin::onShowProxyServe);
    const QPoint button = GetTitleBar()->GetSettingsButtonPos();
    const double scale = GetDpiScale();
    const int x = static_cast<int>(button.x() - scale * (developerMode ? 53.48 : 47.75));
    const int y = static_cast<int>(button.y() + scale * 20);
    menu->Init(developerMode);
    menu->SetServerAddress(serverHost);
    menu->MoveTo(x, y);
    menu->show();
}

void UILogin::onShowServerAddress()
{
    UI_SetServerAddress *dialog = UI_SetServerAddress::getInstance(this);
    dialog->show();
    dialog->SetServerAddress(serverHost);
    connect(dialog, &UI_SetServerAddress::serverAddressChanged, this, &UILogin::OnServerAddressChanged,
            Qt::UniqueConnection);
}

void UILogin::onShowProxyServe()
{
    auto *dialog = new TLProxyServer(this);
    dialog->showNormal();
}

void UILogin::OnServerAddressChanged(QString server_address)
{
    TL_LOG_INFO << "server address changed:" << UrlForLog(server_address);
    serverHost = server_address;
    if (serverHost.trimmed().isEmpty())
        serverHost = DefaultLoginServerHost();
    CurrentServerHost = serverHost;
}

void UILogin::openServiceAddress(QString BllGetUrlByTypeStructOut::*address)
{
    account = accountEdit->text().trimmed();
    password = passwordEdit->text().trimmed();
    TL_LOG_INFO << account;
    TL_LOG_INFO << GetAppDataPath();
    mirrorServerHostToBackups();
    sendUserConfig();
    BllGetUrlByTypeStructOut urls;
    BLLController::GetInstance()->BllGetUrlByType(&urls);
    TL_LOG_DEBUG << UrlForLog(urls.*address);
    OpenServicePage(QUrl(urls.*address, QUrl::TolerantMode));
}

void UILogin::OnForgotPasswordClicked()
{
    TL_LOG_DEBUG << "UILogin::OnForgotPasswordClicked";
    openServiceAddress(&BllGetUrlByTypeStructOut::forgot_password);
}

void UILogin::OnSignUpFreeClicked()
{
    TL_LOG_DEBUG << "UILogin::OnSignUpFreeClicked";
    openServiceAddress(&BllGetUrlByTypeStructOut::register_);
}

void UILogin::onAgreeWidgetLinkActivated(QString link)
{
    QString BllGetUrlByTypeStructOut::*address = nullptr;
    if (link == tr("terms"))
        address = &BllGetUrlByTypeStructOut::terms;
    else if (link == tr("privacy"))
        address = &BllGetUrlByTypeStructOut::privacy;
    else
        return;
    BllGetUrlByTypeStructOut urls;
    BLLController::GetInstance()->BllGetUrlByType(&urls);
    TL_LOG_INFO << UrlForLog(urls.*address);
    OpenServicePage(QUrl(urls.*address, QUrl::TolerantMode));
}

void UILogin::onPasswordNotVerifyedLabelLinkActivated(QString link)
{
    TL_LOG_INFO << "label link: " << link;
    if (link == QLatin1String("forgotpassword")) {
        OnForgotPasswordClicked();
    } else if (link == QLatin1String("sso")) {
        OnSignInWithSSOClicked();
    }
}

void UILogin::OnSigCallbackRegisterUrlUpdate(BllGetUrlByTypeStructOut tag)
{
    TL_LOG_INFO << UrlForLog(tag.forgot_password);
    TL_LOG_INFO << UrlForLog(tag.sso_web);
    TL_LOG_INFO << UrlForLog(tag.register_);
}
