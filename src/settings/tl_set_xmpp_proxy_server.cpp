/*
 * Applies a proxy choice in two places: Qt's application proxy is set at once, while the business
 * library gets its record after the host name has been looked up. ApplyProxyServerSettings builds
 * both from the same settings and hands the library's record to the singleton. That object keeps
 * the record in m_pending and the look-up in m_lookupId, and OnLookedUp adds the address and
 * passes the record on. A newer choice replaces a pending one, so an answer counts while its id is
 * the current one.
 */
#include "tl_set_xmpp_proxy_server.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"

#include <QNetworkProxy>

#include <limits>

TLSetXmppProxyServer *TLSetXmppProxyServer::GetInstance()
{
    // Created at the first call and never deleted.
    static TLSetXmppProxyServer *instance = new TLSetXmppProxyServer;
    return instance;
}

void TLSetXmppProxyServer::SetProxyConfig(const BllSetProxyConfigStructIn &config)
{
    // The old id is dropped before m_pending is overwritten, so the old host's address cannot end
    // up in the new record.
    CancelPendingLookUp();
    m_pending = config;
    m_lookupId = m_lookUp ? m_lookUp(config.proxy_domain)
                          : QHostInfo::lookupHost(config.proxy_domain, this, SLOT(OnLookedUp(QHostInfo)));
}

void TLSetXmppProxyServer::CancelPendingLookUp()
{
    // A negative id means that no look-up is pending.
    if (m_lookupId < 0)
        return;
    QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = -1;
}

void TLSetXmppProxyServer::OnLookedUp(const QHostInfo &host)
{
    // An answer already on its way when its look-up was given up.
    if (host.lookupId() != m_lookupId)
        return;
    m_lookupId = -1;
    if (host.error() != QHostInfo::NoError) {
        TL_LOG_INFO << "Lookup failed:" << host.errorString();
        // A failed look-up still sends the record, with the name but an empty address.
        m_pending.proxy_ip.clear();
    } else {
        const QList<QHostAddress> addresses = host.addresses();
        m_pending.proxy_ip = addresses.isEmpty() ? QString() : addresses.first().toString();
    }
    BLLController::GetInstance()->BllSetProxyConfig(m_pending);
}

void ApplyProxyServerSettings(const ProxyServerSettings &proxy)
{
    TL_LOG_INFO << "select_proxy_type" << proxy.select_proxy_type << "proxy_server_type" << proxy.proxy_server_type
                << proxy.host_name << proxy.port << "is_use_authentication" << proxy.is_use_authentication;
    if (proxy.select_proxy_type == 0) {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        // Without this, a pending answer could arrive after the empty record below and bring the
        // old proxy back.
        TLSetXmppProxyServer::GetInstance()->CancelPendingLookUp();
        BLLController::GetInstance()->BllSetProxyConfig(BllSetProxyConfigStructIn());
        return;
    }
    if (proxy.select_proxy_type != 2)
        return;

    QNetworkProxy applicationProxy;
    BllSetProxyConfigStructIn config;
    if (proxy.proxy_server_type == 0) {
        applicationProxy.setType(QNetworkProxy::HttpProxy);
        config.proxy_type = 1;
    } else if (proxy.proxy_server_type == 1) {
        applicationProxy.setType(QNetworkProxy::Socks5Proxy);
        config.proxy_type = 2;
    }
    // A stored port no network stack takes is no port, rather than the
    // other port its cut to fewer bits would name.
    applicationProxy.setHostName(proxy.host_name);
    // Cut to 16 bits, 65616 would become port 80; here it becomes 0.
    applicationProxy.setPort(proxy.port <= std::numeric_limits<quint16>::max() ? quint16(proxy.port) : 0);
    config.proxy_domain = proxy.host_name;
    config.proxy_port = proxy.port <= quint64(std::numeric_limits<int>::max()) ? int(proxy.port) : 0;
    if (proxy.is_use_authentication) {
        applicationProxy.setUser(proxy.user_name);
        applicationProxy.setPassword(proxy.password);
        config.proxy_username = proxy.user_name;
        config.proxy_password = proxy.password;
    }
    QNetworkProxy::setApplicationProxy(applicationProxy);
    TLSetXmppProxyServer::GetInstance()->SetProxyConfig(config);
}
