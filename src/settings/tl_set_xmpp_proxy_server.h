#pragma once

#include "records/tl_account_records.h"
#include "tl_proxy_settings.h"

#include <QHostInfo>
#include <QObject>

#include <functional>

// Hands a manual proxy to the business library once its host name has been
// resolved; the library takes an address beside the name.
class TLSetXmppProxyServer : public QObject
{
    Q_OBJECT

public:
    static TLSetXmppProxyServer *GetInstance();

    // Looks the host name up; the record follows when the answer is in. A
    // look-up still pending is given up: only the newest choice reaches the
    // library.
    void SetProxyConfig(const BllSetProxyConfigStructIn &config);
    // Gives up the pending look-up, so that its proxy never reaches the library.
    void CancelPendingLookUp();

    // Starts a look-up whose answer comes to OnLookedUp and returns its id:
    // Qt's look-up unless a test answers itself.
    using HostLookUp = std::function<int(const QString &name)>;
    void SetHostLookUp(HostLookUp lookUp) { m_lookUp = std::move(lookUp); }

private slots:
    void OnLookedUp(const QHostInfo &host);

private:
    TLSetXmppProxyServer() = default;

    BllSetProxyConfigStructIn m_pending;
    int m_lookupId = -1;
    HostLookUp m_lookUp;
};

// Applies the user's proxy choice to the client's own network traffic and
// to the business library: 0 no proxy, 2 a manual proxy, anything else
// changes nothing.
void ApplyProxyServerSettings(const ProxyServerSettings &proxy);
