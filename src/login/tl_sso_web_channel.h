#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class TLWebView;

// The object "tolvaren" that the single sign-on page reaches through the
// web channel. It answers only while the page is on the sign-on host.
class TL_SSOWebChannel : public QObject
{
    Q_OBJECT

public:
    TL_SSOWebChannel(TLWebView *view, QObject *parent = nullptr);
    ~TL_SSOWebChannel() override;

    void SetTrustedHost(const QString &host);

public slots:
    void CloseNativeWin();
    void GetDevType();

signals:
    void sigCloseNativeWin();
    void sigGetDevType();

private:
    bool callerIsTrusted() const;

    QPointer<TLWebView> view_;
    QString trusted_host_;
};
