#pragma once

#include <QString>

// The proxy the user chose on the proxy page, as the client-wide settings
// hold it. The user name is kept as Base64 of its UTF-8 text; the password
// lives in the protected store.
struct ProxyServerSettings
{
    int select_proxy_type = 0; // 0 no proxy, 1 the system's settings (nothing applied), 2 manual proxy
    int proxy_server_type = 0; // 0 HTTP, 1 SOCKS5
    QString host_name;
    quint64 port = 0; // 0 when none was entered
    bool is_use_authentication = false;
    QString user_name;
    QString password;
};

// The password is read only when authentication is on. One that earlier
// settings still hold as plain Base64 is read once, moved to the protected
// store (unless that already holds one) and removed from the settings.
ProxyServerSettings ReadProxyServerSettings();

// The same, with the password this run last read or saved, so the protected
// store's wait (a local event loop) does not run: for callers inside another
// component's own call, such as the web engine's ask for proxy credentials,
// whose page may go while a loop runs. Reads as above before any password
// was read or saved.
ProxyServerSettings ReadProxyServerSettingsWithoutWaiting();

// Stores every key of the choice, the user name and password whatever the
// authentication flag says. The password goes only to the protected store
// and an older copy in the settings is removed. False when the settings file
// or the protected store could not keep them: they are then what
// ReadProxyServerSettings returns for the rest of the run.
bool WriteProxyServerSettings(const ProxyServerSettings &proxy);

// The protected store's key of the proxy password.
extern const QString kProxyPasswordSecretKey;
