#include "tl_proxy_settings.h"

#include "tl_paths.h"
#include "tl_secret_store.h"

#include <QSettings>

const QString kProxyPasswordSecretKey = QStringLiteral("ProxyServer/verify_info");

ProxyServerSettings ReadProxyServerSettings()
{
    QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
    ProxyServerSettings proxy;
    proxy.select_proxy_type = settings.value(QStringLiteral("ProxyServer/select_proxy_type")).toInt();
    proxy.proxy_server_type = settings.value(QStringLiteral("ProxyServer/proxy_server_type")).toInt();
    proxy.host_name = settings.value(QStringLiteral("ProxyServer/host_name")).toString();
    proxy.port = settings.value(QStringLiteral("ProxyServer/port")).toInt();
    proxy.is_use_authentication = settings.value(QStringLiteral("ProxyServer/is_use_authentication")).toBool();
    proxy.user_name = QString::fromUtf8(
        QByteArray::fromBase64(settings.value(QStringLiteral("ProxyServer/verify_name")).toByteArray()));

    const QString legacyKey = QStringLiteral("ProxyServer/verify_info");
    const QByteArray legacy = settings.value(legacyKey).toByteArray();
    if (!legacy.isEmpty()) {
        proxy.password = QString::fromLocal8Bit(QByteArray::fromBase64(legacy));
        if (WriteSecret(kProxyPasswordSecretKey, proxy.password))
            settings.remove(legacyKey);
    } else if (proxy.is_use_authentication) {
        proxy.password = ReadSecret(kProxyPasswordSecretKey);
    }
    return proxy;
}

bool WriteProxyServerSettings(const ProxyServerSettings &proxy)
{
    QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("ProxyServer/select_proxy_type"), proxy.select_proxy_type);
    settings.setValue(QStringLiteral("ProxyServer/proxy_server_type"), proxy.proxy_server_type);
    settings.setValue(QStringLiteral("ProxyServer/host_name"), proxy.host_name);
    settings.setValue(QStringLiteral("ProxyServer/port"), proxy.port);
    settings.setValue(QStringLiteral("ProxyServer/is_use_authentication"), proxy.is_use_authentication);
    settings.setValue(QStringLiteral("ProxyServer/verify_name"), QString::fromLatin1(proxy.user_name.toUtf8().toBase64()));
    // The plain copy goes whatever happens: it is out of date from now on.
    settings.remove(QStringLiteral("ProxyServer/verify_info"));
    return WriteSecret(kProxyPasswordSecretKey, proxy.password);
}
