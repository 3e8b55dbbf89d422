#pragma once

#include "tl_basic_dialog.h"
#include "tl_proxy_settings.h"

#include <QNetworkReply>
#include <QPointer>

class BasicButton;
class QAuthenticator;
class QCheckBox;
class QComboBox;
class QNetworkProxy;
class QRadioButton;
class QTcpSocket;
class QTimer;
class TLLineEdit;

// The Proxy Settings dialog of the login window: a direct connection or a
// manual HTTP or SOCKS5 proxy with optional authentication, a connection
// test, and Save, which stores the choice and applies it at once. Each
// opening builds a new dialog; it deletes itself when it closes.
class TLProxyServer : public BasicDialog
{
    Q_OBJECT

public:
    explicit TLProxyServer(QWidget *parent);
    ~TLProxyServer() override;

    void ShowManualSettings(bool on);
    void LoadSettings();
    // Copies the form into the working copy and stores it; false when the
    // password could not be kept.
    bool SaveSettings();

    // How long a connection test may take (30 s); a test shortens it.
    static void SetTestTimeoutMs(int milliseconds);

public slots:
    void onCloseUi();
    void onSave();
    void onNoProxyClicked(bool checked);
    void onManualProxyConfigurationClicked(bool checked);
    void onUseAuthenticationClicked(bool checked);
    void onCurrentIndexChanged(int index);
    void onTestProxyServer();
    void onPostReply(QNetworkReply *reply);
    void onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void onNetTimerOut();
    void onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // How a connection test ended when its reply did not say it all.
    enum class TestEnd { Reply, CredentialsRefused, ProxyClosed, TimedOut };

    // What a manual proxy still lacks, as the user is asked for it; empty
    // when it has a host and a usable port, or no manual proxy is chosen.
    QString MissingFromManualProxy() const;
    void PlaceOverOwner();
    // The scaled fixed size, the dialog kept in view.
    void SetSizeInView(int w, int h);
    void UpdateButtonsEnabled();
    // What failed, said after the failure text: the proxy, its
    // authentication, the service's host or its certificate.
    QString FailureReason(const QNetworkReply *reply) const;
    // The test's first step: the tunnel to the service's host. A proxy that
    // closes the connection before it answers, or refuses the credentials,
    // ends the test at once (the access manager waits for the timer on such
    // a close); otherwise the request follows.
    void OpenTestTunnel(const QNetworkProxy &proxy, const QUrl &address);
    void SendTestRequest(const QNetworkProxy &proxy, const QUrl &address);
    bool TestRunning() const;
    // Enables the test again and shows the result's text.
    void EndTest(const QString &text);

    QRadioButton *direct_button_;
    QRadioButton *manual_button_;
    QWidget *manual_section_;
    QComboBox *type_list_;
    TLLineEdit *host_edit_;
    TLLineEdit *port_edit_;
    QCheckBox *authentication_box_;
    QWidget *authentication_section_;
    TLLineEdit *user_name_edit_;
    TLLineEdit *password_edit_;
    BasicButton *test_button_;
    BasicButton *save_button_;
    QTimer *test_timer_;
    QPointer<QTcpSocket> pending_tunnel_;
    QPointer<QNetworkReply> pending_reply_;
    TestEnd test_end_ = TestEnd::Reply;
    ProxyServerSettings working_;
};
