#pragma once

#include <QSet>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>

class QAuthenticator;
class TLWebEngineHost;

// The page behind every embedded web view of the client: it logs each
// navigation, refuses every certificate error but those of a chain the
// program's own trust anchors (certs/) verify, and answers a proxy's request
// for credentials from the client's proxy settings, which its host reads.
class TLWebEnginePage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit TLWebEnginePage(TLWebEngineHost *host, QObject *parent = nullptr);
    ~TLWebEnginePage() override;

signals:
    void navigationFormSubmitted(QUrl url, QWebEnginePage::NavigationType type, bool isMainFrame);

public slots:
    void slotProxyAuthenticationRequired(QUrl requestUrl, QAuthenticator *authenticator, QString proxyHost);

protected:
    bool certificateError(const QWebEngineCertificateError &error) override;
    bool acceptNavigationRequest(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) override;

private:
    TLWebEngineHost *host_;
    QSet<QString> refusedHosts_; // told of a refused certificate since the page load began
};
