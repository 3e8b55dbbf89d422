#pragma once

#include "records/tl_account_records.h"
#include "tl_proxy_settings.h"

#include <QHostInfo>
#include <QObject>

// Hands a manual proxy to the business library once its host name has been
// resolved; the library takes an address beside the name.
class TLSetXmppProxyServer : public QObject
{
    Q_OBJECT

public:
    static TLSetXmppProxyServer *GetInstance();

    // Looks the host name up; the record follows when the answer is in.
    void SetProxyConfig(const BllSetProxyConfigStructIn &config);

private slots:
    void OnLookedUp(const QHostInfo &host);

private:
    TLSetXmppProxyServer() = default;

    BllSetProxyConfigStructIn m_pending;
};

// Applies the user's proxy choice to the client's own network traffic and
// to the business library: 0 no proxy, 2 a manual proxy, anything else
// changes nothing.
void ApplyProxyServerSettings(const ProxyServerSettings &proxy);
