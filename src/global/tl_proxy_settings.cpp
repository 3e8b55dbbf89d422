#include "tl_proxy_settings.h"

#include "tl_ini_format.h"
#include "tl_log_line.h"
#include "tl_paths.h"
#include "tl_registered_secrets.h"
#include "tl_secret_store.h"
#include "tl_settings_file.h"

#include <QSettings>

#include <optional>

const QString kProxyPasswordSecretKey = QStringLiteral("ProxyServer/verify_info");

namespace {

// Settings saved in this run that did not reach the disk: they are the ones
// in force until the next save, so whoever reads the settings sees them.
std::optional<ProxyServerSettings> g_unsaved;

// The password last read from or given to the protected store in this run.
std::optional<QString> g_knownPassword;

// The password an earlier client kept as plain Base64 of its UTF-8 text; a
// value that is not exactly that is no password of ours.
std::optional<QString> legacyPassword(const QByteArray &stored)
{
    const auto decoding = QByteArray::fromBase64Encoding(stored, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoding)
        return std::nullopt;
    // Leftover bits or missing characters decode without complaint: only a
    // value that encodes back to itself was written whole.
    const QByteArray &bytes = decoding.decoded;
    if (bytes.toBase64() != stored && bytes.toBase64(QByteArray::OmitTrailingEquals) != stored)
        return std::nullopt;
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        return std::nullopt;
    return text;
}

// Every key but the password.
ProxyServerSettings ReadStoredChoice(const SettingsFile &settings)
{
    ProxyServerSettings proxy;
    proxy.select_proxy_type = settings.value(QStringLiteral("ProxyServer/select_proxy_type")).toInt();
    proxy.proxy_server_type = settings.value(QStringLiteral("ProxyServer/proxy_server_type")).toInt();
    proxy.host_name = settings.value(QStringLiteral("ProxyServer/host_name")).toString();
    proxy.port = settings.value(QStringLiteral("ProxyServer/port")).toULongLong();
    proxy.is_use_authentication = settings.value(QStringLiteral("ProxyServer/is_use_authentication")).toBool();
    proxy.user_name = QString::fromUtf8(
        QByteArray::fromBase64(settings.value(QStringLiteral("ProxyServer/verify_name")).toByteArray()));
    return proxy;
}

} // namespace

ProxyServerSettings ReadProxyServerSettings()
{
    if (g_unsaved)
        return *g_unsaved;
    SettingsFile settings(GetGlobalUserIniPath());
    ProxyServerSettings proxy = ReadStoredChoice(settings);

    const QString legacyKey = QStringLiteral("ProxyServer/verify_info");
    const QByteArray legacy = settings.value(legacyKey).toByteArray();
    const auto dropLegacy = [&legacyKey] {
        WriteSettings(GetGlobalUserIniPath(), [&legacyKey](QSettings &file) { file.remove(legacyKey); });
    };
    std::optional<QString> moved;
    if (!legacy.isEmpty()) {
        moved = legacyPassword(legacy);
        if (!moved) {
            // Left where it is for whoever can still make sense of it.
            TL_LOG_WARN << "the stored proxy password is not valid Base64 text and stays unused," << legacy.size()
                        << "characters";
        } else if (!ReadSecret(kProxyPasswordSecretKey).isEmpty()) {
            // The protected store's password was saved after the plain copy,
            // which is out of date and only goes.
            moved.reset();
            dropLegacy();
        } else if (WriteSecret(kProxyPasswordSecretKey, *moved)) {
            dropLegacy();
        }
    }
    if (moved)
        proxy.password = *moved;
    else if (proxy.is_use_authentication)
        proxy.password = ReadSecret(kProxyPasswordSecretKey);
    if (moved || proxy.is_use_authentication)
        g_knownPassword = proxy.password;
    RegisterSecretForLog(proxy.password);
    return proxy;
}

ProxyServerSettings ReadProxyServerSettingsWithoutWaiting()
{
    if (g_unsaved)
        return *g_unsaved;
    if (!g_knownPassword)
        return ReadProxyServerSettings();
    ProxyServerSettings proxy = ReadStoredChoice(SettingsFile(GetGlobalUserIniPath()));
    proxy.password = *g_knownPassword;
    return proxy;
}

bool WriteProxyServerSettings(const ProxyServerSettings &proxy)
{
    const bool written = WriteSettings(GetGlobalUserIniPath(), [&proxy](QSettings &settings) {
        settings.setValue(QStringLiteral("ProxyServer/select_proxy_type"), proxy.select_proxy_type);
        settings.setValue(QStringLiteral("ProxyServer/proxy_server_type"), proxy.proxy_server_type);
        settings.setValue(QStringLiteral("ProxyServer/host_name"), proxy.host_name);
        settings.setValue(QStringLiteral("ProxyServer/port"), proxy.port);
        settings.setValue(QStringLiteral("ProxyServer/is_use_authentication"), proxy.is_use_authentication);
        settings.setValue(QStringLiteral("ProxyServer/verify_name"), QString::fromLatin1(proxy.user_name.toUtf8().toBase64()));
        // The plain copy goes whatever happens: it is out of date from now on.
        settings.remove(QStringLiteral("ProxyServer/verify_info"));
    });
    g_knownPassword = proxy.password;
    RegisterSecretForLog(proxy.password);
    const bool kept = WriteSecret(kProxyPasswordSecretKey, proxy.password) && written;
    if (kept)
        g_unsaved.reset();
    else
        g_unsaved = proxy;
    return kept;
}
