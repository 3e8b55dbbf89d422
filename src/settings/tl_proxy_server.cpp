/*
 * Lets the user choose a direct connection or a manual proxy, tries the proxy out, and saves and
 * applies the choice. LoadSettings fills working_ and the fields; the choice handlers update
 * working_ on each click, while typed text is read back only by SaveSettings or a test. A test has
 * two phases under one timer: OpenTestTunnel opens a bare connection through the proxy, then
 * SendTestRequest sends a real HTTPS request. test_end_ records why a test was cut short and must
 * be set before FailureReason picks its text. Closing the dialog cancels a running test and
 * deletes the dialog.
 */
#include "tl_proxy_server.h"

#include "tl_basic_button.h"
#include "tl_basic_window_position.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_login_server.h"
#include "tl_message_boxes.h"
#include "tl_registered_secrets.h"
#include "tl_secret_store.h"
#include "tl_set_xmpp_proxy_server.h"
#include "tl_settings_not_saved.h"
#include "tl_settings_widgets.h"
#include "tl_url_for_log.h"

#include <QAuthenticator>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shared by all dialogs and read again at the start of each test, so a new value also counts for
// the next test of a dialog that is already open.
int g_testTimeoutMs = 30000;

const QString kFieldStyle = QStringLiteral(
    "background-color: rgb(250, 250, 250);border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px; "
    "border-style: inset;padding-left:10px; padding-right:10px;");

QFont pixelFont(int pixelSize, double scale)
{
    QFont font;
    font.setPixelSize(ScaleTruncated(pixelSize, scale));
    return font;
}

// A proxy that took the connection and answered it with a status the network
// stack does not name (a 502, say) ends with the same error as a proxy that
// could not be reached; only the stack's own text tells them apart.
bool ProxyAnsweredWithAnError(const QNetworkReply *reply)
{
    // Context and text must match Qt's own source string to the letter. Looking up its translation
    // keeps the comparison working in a translated user interface; if the text did not match,
    // FailureReason would say that the proxy could not be reached.
    static const char context[] = "QHttpSocketEngine";
    static const char otherStatus[] = "Error communicating with HTTP proxy";
    return reply->error() == QNetworkReply::UnknownNetworkError
        && reply->errorString() == QCoreApplication::translate(context, otherStatus);
}

// Where a window of the size goes with its middle at the point, moved as
// little as it takes into the area; a window taller or wider than the area
// keeps its top or left edge in it.
QPoint InAreaAround(const QPoint &middle, const QSize &size, const QRect &area)
{
    // With the middle at (100, 100), a size of 400 x 190 and an area of 1920 x 1040 at the origin,
    // planned is (-100, 5) and the result is (0, 5).
    const QPoint planned = middle - QPoint(size.width() / 2, size.height() / 2);
    // QRect::right() and bottom() lie one pixel inside the edge, hence the + 1. qMax is applied
    // last so that the left and top edges win when the window does not fit.
    return QPoint(qMax(area.left(), qMin(planned.x(), area.right() + 1 - size.width())),
                  qMax(area.top(), qMin(planned.y(), area.bottom() + 1 - size.height())));
}

} // namespace

void TLProxyServer::SetTestTimeoutMs(int milliseconds)
{
    g_testTimeoutMs = milliseconds;
}

TLProxyServer::TLProxyServer(QWidget *parent)
    : BasicDialog(parent, false, true, true, DefaultDialogMetrics(), false, false)
{
    setWindowFlags(windowFlags() | Qt::Window);
    SetTitle(tr("Proxy Settings"));
    SetModality(Qt::WindowModal);
    SetScaledFixedSize(400, 190);
    const double scale = GetDpiScale();
    const QFont labelFont = pixelFont(14, scale);
    const QFont fieldFont = pixelFont(12, scale);

    // A width of 0 leaves the label at its natural width; a fixed width lines up the fields of
    // rows that stand below each other.
    const auto newLabel = [&](const QString &text, int width, QWidget *owner) {
        auto *label = new QLabel(text, owner);
        label->setFont(labelFont);
        if (width > 0)
            label->setFixedWidth(ScaleRounded(width, scale));
        label->setFixedHeight(ScaleRounded(25, scale));
        return label;
    };
    const auto newField = [&](const QString &placeholder, QWidget *owner) {
        auto *edit = new TLLineEdit(owner);
        edit->SetMaxLength(32767, true);
        edit->setFont(fieldFont);
        edit->setFixedHeight(ScaleRounded(25, scale));
        edit->setStyleSheet(kFieldStyle);
        edit->setPlaceholderText(placeholder);
        return edit;
    };
    // Only the button itself selects a choice; its text is a label beside it.
    const auto newChoiceRow = [&](QRadioButton **button, const QString &text) {
        *button = NewThemedRadioButton(QString(), this);
        (*button)->setFixedSize(ScaleRounded(15, scale), ScaleRounded(15, scale));
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(*button);
        row->addSpacing(ScaleRounded(5, scale));
        row->addWidget(newLabel(text, 0, this));
        row->addStretch();
        return row;
    };
    // Both buttons end up under the same parent, where Qt's auto-exclusive radio buttons clear one
    // when the other is chosen.
    QHBoxLayout *directRow = newChoiceRow(&direct_button_, tr("Direct connection (no proxy)"));
    QHBoxLayout *manualRow = newChoiceRow(&manual_button_, tr("Manual proxy configuration"));

    manual_section_ = new QWidget(this);
    type_list_ = new QComboBox(manual_section_);
    // The position in the list is the value kept in proxy_server_type: onTestProxyServer takes 0
    // as HTTP and 1 as SOCKS5, so reordering these entries would change the meaning of stored
    // settings.
    type_list_->addItem(tr("HTTP proxy"));
    type_list_->addItem(tr("SOCKS5 proxy"));
    type_list_->setFont(fieldFont);
    type_list_->setFixedHeight(ScaleRounded(25, scale));
    type_list_->setStyleSheet(QStringLiteral("QComboBox { color: rgb(84, 84, 84); border: 1px solid; border-color: rgb(219, 219, 219); }"
                                             "QComboBox QAbstractItemView::item { color: rgb(84, 84, 84); min-height: %1px; font-size: %2px;}")
                                  .arg(ScaleRounded(30, scale))
                                  .arg(ScaleRounded(12, scale)));
    auto *typeRow = new QHBoxLayout;
    typeRow->setContentsMargins(0, 0, 0, 0);
    typeRow->addWidget(newLabel(tr("Type:"), 40, manual_section_));
    typeRow->addWidget(type_list_, 1);
    host_edit_ = newField(tr("Enter host"), manual_section_);
    host_edit_->setFixedWidth(ScaleRounded(170, scale));
    port_edit_ = newField(tr("Enter port"), manual_section_);
    // This keeps out everything but digits and does not check the range: 70000 can be typed, and
    // MissingFromManualProxy then turns it down.
    port_edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), port_edit_));
    auto *hostRow = new QHBoxLayout;
    hostRow->setContentsMargins(0, 0, 0, 0);
    hostRow->setSpacing(0);
    hostRow->addWidget(newLabel(tr("Host:"), 40, manual_section_));
    hostRow->addWidget(host_edit_);
    hostRow->addSpacing(ScaleRounded(5, scale));
    hostRow->addWidget(newLabel(tr("Port:"), 0, manual_section_));
    hostRow->addSpacing(ScaleRounded(5, scale));
    hostRow->addWidget(port_edit_);
    authentication_box_ = new BasicDpiAwareWidget<QCheckBox>(tr("Proxy server requires authentication"), manual_section_);
    authentication_box_->setObjectName(QStringLiteral("common_check_box"));
    authentication_box_->setFont(labelFont);
    authentication_box_->setStyleSheet(QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }")
                                           .arg(ScaleRounded(14, scale)));
    auto *manualLayout = new QVBoxLayout(manual_section_);
    manualLayout->setContentsMargins(ScaleRounded(20, scale), 0, 0, 0);
    manualLayout->setSpacing(ScaleRounded(10, scale));
    manualLayout->addLayout(typeRow);
    manualLayout->addLayout(hostRow);
    manualLayout->addWidget(authentication_box_);
    // The sections and the test button start hidden to suit the small size set above; LoadSettings
    // brings them up for a stored manual proxy.
    manual_section_->hide();

    authentication_section_ = new QWidget(this);
    user_name_edit_ = newField(tr("Enter user name"), authentication_section_);
    password_edit_ = newField(tr("Enter password"), authentication_section_);
    password_edit_->setEchoMode(QLineEdit::Password);
    auto *userRow = new QHBoxLayout;
    userRow->setContentsMargins(0, 0, 0, 0);
    userRow->addWidget(newLabel(tr("User name:"), 85, authentication_section_));
    userRow->addWidget(user_name_edit_);
    auto *passwordRow = new QHBoxLayout;
    passwordRow->setContentsMargins(0, 0, 0, 0);
    passwordRow->addWidget(newLabel(tr("Password:"), 85, authentication_section_));
    passwordRow->addWidget(password_edit_);
    auto *authenticationLayout = new QVBoxLayout(authentication_section_);
    authenticationLayout->setContentsMargins(ScaleRounded(40, scale), 0, 0, 0);
    authenticationLayout->setSpacing(ScaleRounded(10, scale));
    authenticationLayout->addLayout(userRow);
    authenticationLayout->addLayout(passwordRow);
    authentication_section_->hide();

    test_button_ = new BasicButton(tr("Test Connection"), 0, 7, this);
    test_button_->hide();
    auto *testRow = new QHBoxLayout;
    testRow->setContentsMargins(0, 0, 0, 0);
    testRow->addStretch();
    testRow->addWidget(test_button_);

    auto *cancelButton = new BasicButton(tr("Cancel"), 2, 4, this);
    save_button_ = new BasicButton(tr("Save"), 0, 4, this);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    buttonRow->addStretch();
    buttonRow->addWidget(cancelButton);
    buttonRow->addSpacing(ScaleRounded(20, scale));
    buttonRow->addWidget(save_button_);
    buttonRow->addStretch();

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(ScaleRounded(20, scale), ScaleRounded(10, scale), ScaleRounded(20, scale),
                               ScaleRounded(15, scale));
    layout->setSpacing(ScaleRounded(10, scale));
    layout->addLayout(directRow);
    layout->addLayout(manualRow);
    layout->addWidget(manual_section_);
    layout->addWidget(authentication_section_);
    layout->addLayout(testRow);
    // Takes up the spare height, so the divider and the buttons stay at the bottom whichever
    // sections are shown.
    layout->addStretch();
    layout->addWidget(NewSettingsDivider(1, QStringLiteral("background-color: #dadada"), this));
    layout->addSpacing(ScaleRounded(5, scale));
    layout->addLayout(buttonRow);

    connect(this, &BasicDialog::CloseWnd, this, &TLProxyServer::onCloseUi);
    connect(cancelButton, &QPushButton::clicked, this, &TLProxyServer::onCloseUi);
    connect(save_button_, &QPushButton::clicked, this, &TLProxyServer::onSave);
    // clicked comes only from the user, not from setChecked, so LoadSettings can set the buttons
    // and the check box without running these handlers.
    connect(direct_button_, &QRadioButton::clicked, this, &TLProxyServer::onNoProxyClicked);
    connect(manual_button_, &QRadioButton::clicked, this, &TLProxyServer::onManualProxyConfigurationClicked);
    connect(authentication_box_, &QCheckBox::clicked, this, &TLProxyServer::onUseAuthenticationClicked);
    // Unlike clicked, this signal also fires when LoadSettings selects the stored type; the
    // handler then just writes the same value back into working_.
    connect(type_list_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TLProxyServer::onCurrentIndexChanged);
    connect(test_button_, &QPushButton::clicked, this, &TLProxyServer::onTestProxyServer);
    connect(host_edit_, &QLineEdit::textChanged, this, &TLProxyServer::UpdateButtonsEnabled);
    connect(port_edit_, &QLineEdit::textChanged, this, &TLProxyServer::UpdateButtonsEnabled);

    // The settings decide which sections show and so how big the dialog is, which must be settled
    // before PlaceOverOwner centres it.
    LoadSettings();
    PlaceOverOwner();
    test_timer_ = new QTimer(this);
    test_timer_->setSingleShot(true);
    test_timer_->setInterval(g_testTimeoutMs);
    connect(test_timer_, &QTimer::timeout, this, &TLProxyServer::onNetTimerOut);
}

TLProxyServer::~TLProxyServer() = default;

// Fills the form from the stored settings. The check box has to be set before ShowManualSettings,
// which reads it to decide whether the user name and password are shown.
void TLProxyServer::LoadSettings()
{
    working_ = ReadProxyServerSettings();
    // The dialog shows the stored password even while authentication is off.
    if (!working_.is_use_authentication && working_.password.isEmpty())
        working_.password = ReadSecret(kProxyPasswordSecretKey);
    RegisterSecretForLog(working_.password);
    type_list_->setCurrentIndex(working_.proxy_server_type);
    authentication_box_->setChecked(working_.is_use_authentication);
    host_edit_->setText(working_.host_name);
    // Port 0 stands for no port and shows as an empty field; SaveSettings turns an empty field
    // back into 0.
    port_edit_->setText(working_.port == 0 ? QString() : QString::number(working_.port));
    user_name_edit_->setText(working_.user_name);
    password_edit_->setText(working_.password);
    if (working_.select_proxy_type == 0) {
        direct_button_->setChecked(true);
    } else if (working_.select_proxy_type == 2) {
        manual_button_->setChecked(true);
        // setChecked does not emit clicked, so the sections have to be opened by hand here.
        ShowManualSettings(true);
    }
    // The text changes above already updated the buttons, but before the radio button was set;
    // only now does the check see the real choice.
    UpdateButtonsEnabled();
}

// Shows the parts that belong to the manual choice and resizes the dialog to suit. The
// authentication part needs both the manual choice and a ticked box, so going to direct and back
// restores it as it was.
void TLProxyServer::ShowManualSettings(bool on)
{
    test_button_->setVisible(on);
    if (on && authentication_box_->isChecked()) {
        SetSizeInView(400, 420);
        manual_section_->show();
        authentication_section_->show();
    } else if (on) {
        SetSizeInView(400, 320);
        manual_section_->show();
        authentication_section_->hide();
    } else {
        SetSizeInView(400, 190);
        manual_section_->hide();
        authentication_section_->hide();
    }
}

// A window-modal dialog comes up over the window it belongs to, not
// wherever the screen's middle happens to be.
void TLProxyServer::PlaceOverOwner()
{
    // The parent may be a widget deep inside a window, so its top-level window is used. Without an
    // owner or a screen the dialog stays where it is.
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->screen())
        return;
    // A window manager's placement can differ from Qt's idea of it.
    const QRect shown(WindowSystemPosition(owner).value_or(owner->pos()), owner->size());
    // size() already includes the sections LoadSettings opened, so the middle of the dialog falls
    // on the middle of the owner unless the work area forces it aside.
    const QPoint at = InAreaAround(shown.topLeft() + QPoint(shown.width() / 2, shown.height() / 2), size(),
                                   owner->screen()->availableGeometry());
    MoveTo(at.x(), at.y());
}

// Growing or shrinking as sections show, the dialog keeps its middle where
// it was, so that it grows both ways over the login window, and it stays
// within the work area.
void TLProxyServer::SetSizeInView(int w, int h)
{
    // Must be taken before the size changes. At scale 1, a dialog at (760, 425) of 400 x 190 has
    // its middle at (960, 520); grown to 400 x 320 it moves to (760, 360).
    const QPoint middle = pos() + QPoint(width() / 2, height() / 2);
    SetScaledFixedSize(w, h);
    // While the dialog is still hidden only the size matters, since PlaceOverOwner sets the
    // position after LoadSettings.
    if (!isVisible() || !screen())
        return;
    const QPoint at = InAreaAround(middle, size(), screen()->availableGeometry());
    MoveTo(at.x(), at.y());
}

// Returns the message for the first thing missing, or an empty string when the form can be used.
// The direct choice needs nothing, whatever the hidden fields contain. The Save button and
// onTestProxyServer share this check and so agree on what is complete.
QString TLProxyServer::MissingFromManualProxy() const
{
    // A manual proxy needs a host and a port both network stacks accept.
    if (!manual_button_->isChecked())
        return QString();
    if (host_edit_->text().trimmed().isEmpty())
        return tr("Please enter the proxy server's host.");
    // toInt reports failure for an empty text and for a number too big for an int, so both get the
    // same message as 0 or 65536.
    bool number = false;
    const int port = port_edit_->text().trimmed().toInt(&number);
    if (!number || port < 1 || port > 65535)
        return tr("Please enter a port from 1 to 65535.");
    return QString();
}

// Save is off while a manual proxy is incomplete. The test button stays on in that case, because
// clicking it tells the user what is missing; it is off only while a test runs, even if the user
// edits the fields meanwhile.
void TLProxyServer::UpdateButtonsEnabled()
{
    save_button_->SetEnabled(MissingFromManualProxy().isEmpty());
    test_button_->SetEnabled(!TestRunning());
}

void TLProxyServer::onNoProxyClicked(bool checked)
{
    if (!checked)
        return;
    // Only the choice changes. Host, port and credentials stay in their hidden fields and are
    // still handed over by SaveSettings, so they are there when the user returns to the manual
    // choice.
    working_.select_proxy_type = 0;
    ShowManualSettings(false);
    UpdateButtonsEnabled();
}

void TLProxyServer::onManualProxyConfigurationClicked(bool checked)
{
    ShowManualSettings(checked);
    if (checked)
        working_.select_proxy_type = 2;
    UpdateButtonsEnabled();
}

// Unticking the box hides the user name and password but does not clear them, so ticking it again
// brings back what was typed.
void TLProxyServer::onUseAuthenticationClicked(bool checked)
{
    working_.is_use_authentication = checked;
    SetSizeInView(400, checked ? 390 : 320);
    authentication_section_->setVisible(checked);
}

void TLProxyServer::onCurrentIndexChanged(int index)
{
    working_.proxy_server_type = index;
}

// Copies the typed text into working_, without surrounding spaces, and writes all of it. The type,
// the proxy choice and the authentication flag are already there, put in by their handlers.
// Returns false when the settings could not be written.
bool TLProxyServer::SaveSettings()
{
    working_.host_name = host_edit_->text().trimmed();
    working_.port = port_edit_->text().trimmed().toULongLong();
    working_.user_name = user_name_edit_->text().trimmed();
    working_.password = password_edit_->text().trimmed();
    return WriteProxyServerSettings(working_);
}

void TLProxyServer::onSave()
{
    // Settings that did not reach the disk still apply for this run, and the
    // dialog opens on them again; the user knows they will not last.
    if (!SaveSettings())
        TellSettingsNotSaved("proxy");
    // working_ was filled from the fields even if writing failed, so what the form shows is what
    // gets applied.
    ApplyProxyServerSettings(working_);
    close();
}

void TLProxyServer::onCloseUi()
{
    close();
}

// Save, Cancel and the title bar's close all come through here. The dialog deletes itself
// afterwards, so a pointer to it must not be used once control is back in the event loop.
void TLProxyServer::closeEvent(QCloseEvent *event)
{
    // A test under way ends with the dialog and shows nothing.
    test_timer_->stop();
    delete pending_tunnel_;
    if (pending_reply_) {
        // abort() makes the manager emit finished. Without this disconnect, onPostReply would run
        // and put up a message box over a closing dialog.
        disconnect(pending_reply_->manager(), nullptr, this, nullptr);
        pending_reply_->abort();
    }
    event->accept();
    deleteLater();
}

// Starts a test with what is in the form now, saved or not. Host, port and credentials come from
// the fields; the type comes from working_, which onCurrentIndexChanged keeps up to date.
void TLProxyServer::onTestProxyServer()
{
    // A test without a host or port would only blame a proxy that was never asked.
    const QString missing = MissingFromManualProxy();
    if (!missing.isEmpty()) {
        ShowModalMessageBox(tr("Notification"), missing, QMessageBox::Ok, this);
        return;
    }
    // Set directly, because UpdateButtonsEnabled would switch the button on again: TestRunning is
    // false until the tunnel exists.
    test_button_->SetEnabled(false);
    // The test goes to the service itself, so success means that the proxy lets this program
    // through, not merely that it answers.
    const QUrl address(QStringLiteral("https://http-") + CurrentServerHost + QStringLiteral("/"));
    TL_LOG_INFO << UrlForLog(address);
    QNetworkProxy proxy;
    if (working_.proxy_server_type == 1) {
        proxy.setType(QNetworkProxy::Socks5Proxy);
        TL_LOG_INFO << "Socks5 Proxy";
    } else if (working_.proxy_server_type == 0) {
        proxy.setType(QNetworkProxy::HttpProxy);
        TL_LOG_INFO << "Http Proxy";
    }
    proxy.setHostName(host_edit_->text().trimmed());
    // The cast cannot cut the number short: the test button shows only with the manual choice, for
    // which MissingFromManualProxy has just confirmed a port from 1 to 65535.
    proxy.setPort(static_cast<quint16>(port_edit_->text().trimmed().toUInt()));
    if (authentication_box_->isChecked()) {
        proxy.setUser(user_name_edit_->text().trimmed());
        proxy.setPassword(password_edit_->text().trimmed());
        // The password typed here may differ from the one LoadSettings registered.
        RegisterSecretForLog(proxy.password());
    }

    // Clears the outcome of the previous test; otherwise an earlier time-out or refusal would be
    // reported again for this one.
    test_end_ = TestEnd::Reply;
    // Runs for both phases together and is not started again for the request. It starts before the
    // tunnel so that a test ending early finds it running and stops it.
    test_timer_->start(g_testTimeoutMs);
    OpenTestTunnel(proxy, address);
    TL_LOG_INFO << "exit";
}

// The two phases follow each other, so at most one of these is set during a test. Each handler
// clears its own pointer before EndTest, which relies on that to enable the button again.
bool TLProxyServer::TestRunning() const
{
    return pending_tunnel_ || pending_reply_;
}

// Opens a plain TCP connection through the proxy to the service's port, without sending anything
// over it. This catches a proxy that closes the connection or refuses the credentials, which the
// request could otherwise leave waiting for the timer. Any other outcome, good or bad, leads on to
// SendTestRequest.
void TLProxyServer::OpenTestTunnel(const QNetworkProxy &proxy, const QUrl &address)
{
    auto *tunnel = new QTcpSocket(this);
    pending_tunnel_ = tunnel;
    tunnel->setProxy(proxy);
    connect(tunnel, &QTcpSocket::connected, this, [this, tunnel, proxy, address] {
        // Cleared before abort(), so that the error handler below ignores whatever the socket may
        // still report.
        pending_tunnel_ = nullptr;
        tunnel->abort();
        tunnel->deleteLater();
        SendTestRequest(proxy, address);
    });
    connect(tunnel, &QTcpSocket::errorOccurred, this, [this, tunnel, proxy, address](QAbstractSocket::SocketError error) {
        // A socket that is no longer the pending one has had its outcome handled; a second report
        // must not start another request or show another message.
        if (pending_tunnel_ != tunnel)
            return;
        pending_tunnel_ = nullptr;
        // The socket is still emitting this signal, so it may only be deleted once control is back
        // in the event loop.
        tunnel->deleteLater();
        TL_LOG_INFO << "tunnel:" << QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error);
        if (error == QAbstractSocket::ProxyConnectionClosedError) {
            test_end_ = TestEnd::ProxyClosed;
            EndTest(tr("Failed to connect to the proxy server.") + FailureReason(nullptr));
        } else if (error == QAbstractSocket::ProxyAuthenticationRequiredError) {
            test_end_ = TestEnd::CredentialsRefused;
            EndTest(tr("Failed to connect to the proxy server.") + FailureReason(nullptr));
        } else {
            // The request names every other failure as it always did.
            SendTestRequest(proxy, address);
        }
    });
    // The address names no port, so port() returns the 443 given as its default.
    tunnel->connectToHost(address.host(), static_cast<quint16>(address.port(443)));
}

// Sends the real request through the proxy, requiring TLS 1.2 or later and a valid certificate of
// the service. Each test gets its own manager, so no connection or credentials cached by an
// earlier test can affect the result.
void TLProxyServer::SendTestRequest(const QNetworkProxy &proxy, const QUrl &address)
{
    QNetworkRequest request(address);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::authenticationRequired, this, &TLProxyServer::onAuthenticationRequired);
    connect(manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &TLProxyServer::onProxyAuthenticationRequired);
    connect(manager, &QNetworkAccessManager::finished, this, &TLProxyServer::onPostReply);
    manager->setProxy(proxy);
    pending_reply_ = manager->get(request);
}

// Reached when the request finishes by itself and also when the timer or a refusal of the
// credentials aborts it. In the aborted cases test_end_ is already set and FailureReason uses it
// in place of the reply's error.
void TLProxyServer::onPostReply(QNetworkReply *reply)
{
    // Cleared first, so that EndTest enables the button and a queued abort from
    // onProxyAuthenticationRequired finds nothing to do.
    pending_reply_ = nullptr;
    TL_LOG_INFO << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    // An error status of the server counts as an error of the reply too.
    const bool failed = reply->error() != QNetworkReply::NoError;
    // Each test's manager goes with its result.
    reply->manager()->deleteLater();
    // Manager and reply are still in the middle of emitting finished, so neither may be deleted on
    // the spot. EndTest can still read the reply below.
    reply->deleteLater();
    EndTest(failed ? tr("Failed to connect to the proxy server.") + FailureReason(reply)
                   : tr("Successfully connected."));
}

// The common end of every test that is not cancelled by closing. The pending pointers must be
// cleared before the call, or the test button would stay off.
void TLProxyServer::EndTest(const QString &text)
{
    UpdateButtonsEnabled();
    // Stopped before the box opens, so the timer cannot mark a test that is already over as timed
    // out.
    test_timer_->stop();
    ShowModalMessageBox(tr("Notification"), text, QMessageBox::Ok, this);
}

// Returns a sentence with a leading space, to be added to the general failure message, or nothing
// if the cause has no text of its own. reply may be null only if test_end_ is CredentialsRefused,
// TimedOut or ProxyClosed, as these are settled before the reply is looked at.
QString TLProxyServer::FailureReason(const QNetworkReply *reply) const
{
    if (test_end_ == TestEnd::CredentialsRefused)
        return QLatin1Char(' ') + tr("The proxy server refused the user name or password.");
    if (test_end_ == TestEnd::TimedOut)
        return QLatin1Char(' ') + tr("The proxy server did not answer in time.");
    // The order matters: for ProxyClosed the left side is already true, so a null reply is not
    // touched.
    if (test_end_ == TestEnd::ProxyClosed || reply->error() == QNetworkReply::ProxyConnectionClosedError)
        return QLatin1Char(' ') + tr("The proxy server closed the connection.");
    // Has to come before the switch, where the same UnknownNetworkError stands for a proxy that
    // could not be reached.
    if (ProxyAnsweredWithAnError(reply))
        return QLatin1Char(' ') + tr("The proxy server was reached but answered with an error.");
    switch (reply->error()) {
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QLatin1Char(' ') + tr("The proxy server refused the user name or password.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
    // The proxy is the first hop: a refused connection to it is reported as no more than this.
    case QNetworkReply::UnknownNetworkError:
        return QLatin1Char(' ') + tr("The proxy server could not be reached or refused the connection.");
    // These errors do not name the proxy, so they are put down to the way from the proxy to the
    // service.
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
        return QLatin1Char(' ') + tr("The proxy server could not reach the service.");
    case QNetworkReply::SslHandshakeFailedError:
        return QLatin1Char(' ') + tr("The service's certificate is not trusted.");
    // The user then sees just the general message, for example when the service answers with an
    // error status that is not listed here.
    default:
        return QString();
    }
}

// Asked only when the proxy refused what the form gave (or nothing was
// given): the test ends now, rather than when a proxy that closed its
// connection leaves the request waiting for the timer.
void TLProxyServer::onProxyAuthenticationRequired(const QNetworkProxy &, QAuthenticator *)
{
    TL_LOG_INFO << "the proxy asks for other credentials";
    // Set before the abort, which by itself would end the reply as a cancelled operation, and the
    // switch in FailureReason has no text for that.
    test_end_ = TestEnd::CredentialsRefused;
    // Queued, because aborting here would end the reply while the network code is still emitting
    // this signal. The reply may be finished by the time the call runs, hence the check. The
    // authenticator is left as it is, so no other credentials are tried.
    QMetaObject::invokeMethod(this, [this] {
        if (pending_reply_)
            pending_reply_->abort();
    }, Qt::QueuedConnection);
}

// The service, not the proxy, asks for a login here. No credentials are filled in, so the request
// ends with an error that onPostReply reports.
void TLProxyServer::onAuthenticationRequired(QNetworkReply *, QAuthenticator *authenticator)
{
    TL_LOG_INFO << (authenticator ? authenticator->user() : QString());
}

// Ends whichever phase is running. The tunnel has no handler for being deleted, so the message is
// shown from here; aborting the request makes the manager emit finished, and onPostReply shows the
// message. Calling EndTest for the request as well would show it twice.
void TLProxyServer::onNetTimerOut()
{
    test_end_ = TestEnd::TimedOut;
    if (pending_tunnel_) {
        delete pending_tunnel_;
        EndTest(tr("Failed to connect to the proxy server.") + FailureReason(nullptr));
    } else if (pending_reply_) {
        pending_reply_->abort();
    }
}
