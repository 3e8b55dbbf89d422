#pragma once

#include <QString>

// The proxy the user chose on the proxy page, as the client-wide settings
// hold it. The user name is kept as Base64 of its 8-bit text; the password
// lives in the protected store.
struct ProxyServerSettings
{
    int select_proxy_type = 0; // 0 no proxy, 2 manual proxy
    int proxy_server_type = 0; // 0 HTTP, 1 SOCKS5
    QString host_name;
    int port = 0;
    bool is_use_authentication = false;
    QString user_name;
    QString password;
};

// The password is read only when authentication is on. One that earlier
// settings still hold as plain Base64 is read once, moved to the protected
// store and removed from the settings.
ProxyServerSettings ReadProxyServerSettings();

// The protected store's key of the proxy password.
extern const QString kProxyPasswordSecretKey;
