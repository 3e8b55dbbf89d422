#include "tl_media_stream_proxy.h"

#include "tl_log_line.h"

#include <QNetworkProxy>
#include <QUrl>

#include <gst/gst.h>

namespace {

bool HasStringProperty(GObject *object, const char *name)
{
    const GParamSpec *property = g_object_class_find_property(G_OBJECT_GET_CLASS(object), name);
    return property && property->value_type == G_TYPE_STRING;
}

// Runs on whatever thread adds the element, before the element starts.
gboolean OnElementAdded(GSignalInvocationHint *, guint count, const GValue *values, gpointer)
{
    if (count < 2 || !G_VALUE_HOLDS_OBJECT(&values[1]))
        return TRUE;
    auto *element = static_cast<GObject *>(g_value_get_object(&values[1]));
    if (!element || !HasStringProperty(element, "proxy"))
        return TRUE;
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    if (proxy.type() != QNetworkProxy::HttpProxy)
        return TRUE;
    QUrl address;
    address.setScheme(QStringLiteral("http"));
    address.setHost(proxy.hostName());
    address.setPort(proxy.port());
    g_object_set(element, "proxy", address.toString(QUrl::FullyEncoded).toUtf8().constData(), nullptr);
    if (!proxy.user().isEmpty() && HasStringProperty(element, "proxy-id") && HasStringProperty(element, "proxy-pw"))
        g_object_set(element, "proxy-id", proxy.user().toUtf8().constData(), "proxy-pw",
                     proxy.password().toUtf8().constData(), nullptr);
    return TRUE; // stays for the next element
}

} // namespace

void RouteMediaStreamsThroughTheApplicationProxy()
{
    static const bool routed = [] {
        GError *error = nullptr;
        if (!gst_init_check(nullptr, nullptr, &error)) {
            TL_LOG_WARN << "the media framework did not start:" << (error ? error->message : "");
            g_clear_error(&error);
            return false;
        }
        // Every bin, also the player's own, announces each element it takes.
        const guint added = g_signal_lookup("element-added", GST_TYPE_BIN);
        return added != 0 && g_signal_add_emission_hook(added, 0, OnElementAdded, nullptr, nullptr) != 0;
    }();
    Q_UNUSED(routed)
}

bool MediaStreamsCanUseTheApplicationProxy()
{
    return QNetworkProxy::applicationProxy().type() != QNetworkProxy::Socks5Proxy;
}
