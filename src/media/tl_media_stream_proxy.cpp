#include "tl_media_stream_proxy.h"

#include "tl_log_line.h"

#include <QNetworkProxy>
#include <QUrl>

#include <gst/gst.h>

#include <atomic>

namespace {

constexpr guint kProxyAuthenticationRequired = 407;

// Marks the sources given the client's proxy.
const char kRoutedSource[] = "tolvaren-routed-source";

std::atomic<bool> g_lastStreamRefused{false};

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
    g_lastStreamRefused = false;
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    if (proxy.type() != QNetworkProxy::HttpProxy)
        return TRUE;
    // The credentials go in the proxy's address: the source's own user and
    // password properties are offered only to a proxy that asks on a plain
    // request, never on the tunnel of an https video, and a refusal then
    // ends as an empty stream rather than as a refusal.
    QUrl address;
    address.setScheme(QStringLiteral("http"));
    address.setHost(proxy.hostName());
    address.setPort(proxy.port());
    if (!proxy.user().isEmpty()) {
        address.setUserName(proxy.user());
        address.setPassword(proxy.password());
    }
    g_object_set(element, "proxy", address.toString(QUrl::FullyEncoded).toUtf8().constData(), nullptr);
    g_object_set_data(element, kRoutedSource, GINT_TO_POINTER(1));
    return TRUE; // stays for the next element
}

// Sees every message an element posts, before its bus does: an error of a
// routed source names the proxy's answer, which the player drops.
void OnMessagePosted(GObject *, GstClockTime, GstElement *, GstMessage *message)
{
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_ERROR || !GST_MESSAGE_SRC(message)
        || !g_object_get_data(G_OBJECT(GST_MESSAGE_SRC(message)), kRoutedSource))
        return;
    const GstStructure *details = nullptr;
    gst_message_parse_error_details(message, &details);
    guint status = 0;
    if (details && gst_structure_get_uint(details, "http-status-code", &status) && status == kProxyAuthenticationRequired)
        g_lastStreamRefused = true;
}

struct TLMediaProxyTracer
{
    GstTracer parent;
};

struct TLMediaProxyTracerClass
{
    GstTracerClass parent;
};

G_DEFINE_TYPE(TLMediaProxyTracer, tl_media_proxy_tracer, GST_TYPE_TRACER)

void tl_media_proxy_tracer_class_init(TLMediaProxyTracerClass *) {}

void tl_media_proxy_tracer_init(TLMediaProxyTracer *tracer)
{
    gst_tracing_register_hook(GST_TRACER(tracer), "element-post-message-pre", G_CALLBACK(OnMessagePosted));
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
        // Lives as long as the process, as the framework's hooks do.
        static const gpointer tracer = gst_object_ref_sink(g_object_new(tl_media_proxy_tracer_get_type(), nullptr));
        Q_UNUSED(tracer)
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

bool ProxyRefusedTheLastMediaStream()
{
    return g_lastStreamRefused;
}
