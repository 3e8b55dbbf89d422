#include "tl_network_connectivity.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QList>
#include <QNetworkInterface>
#include <QTimer>

#include <optional>

namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kPath = QStringLiteral("/org/freedesktop/NetworkManager");
// The watch asks every two seconds: an answer later than that is taken for
// no answer.
constexpr int kBusTimeoutMs = 1500;

// NetworkManager's connectivity states.
constexpr uint kConnectivityUnknown = 0;
constexpr uint kConnectivityFull = 4;

constexpr uint kRouteUp = 0x0001;
constexpr uint kRouteReject = 0x0200;

// True or false where NetworkManager knows; nothing where it does not run
// or has not checked (its checks may be switched off).
std::optional<bool> ConnectivityOf(const QDBusMessage &answer)
{
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return std::nullopt;
    bool read = false;
    const uint connectivity = answer.arguments().first().value<QDBusVariant>().variant().toUInt(&read);
    if (!read || connectivity == kConnectivityUnknown)
        return std::nullopt;
    return connectivity == kConnectivityFull;
}

QByteArray ReadProcFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    // A file of /proc tells no size: read until its end.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QByteArray> Fields(const QByteArray &line)
{
    return line.simplified().split(' ');
}

bool AllZero(const QByteArray &hex)
{
    return !hex.isEmpty() && hex.count('0') == hex.size();
}

// A default route that carries traffic: up, not refusing, not the
// loop-back's, and on a link that runs. The kernel keeps a route, marked up,
// on a link that lost its carrier (a cable pulled).
bool CarriesTraffic(const QByteArray &flagsHex, const QByteArray &device, const QSet<QByteArray> &runningLinks)
{
    bool read = false;
    const uint flags = flagsHex.toUInt(&read, 16);
    return read && (flags & kRouteUp) && !(flags & kRouteReject) && device != "lo" && runningLinks.contains(device);
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask ..., hexadecimal,
// under a heading.
bool HasIpv4DefaultRoute(const QByteArray &table, const QSet<QByteArray> &runningLinks)
{
    for (const QByteArray &line : table.split('\n')) {
        const QList<QByteArray> fields = Fields(line);
        if (fields.size() >= 8 && AllZero(fields.at(1)) && AllZero(fields.at(7)) &&
            CarriesTraffic(fields.at(3), fields.at(0), runningLinks))
            return true;
    }
    return false;
}

// Destination, prefix length, source, its prefix length, next hop, metric,
// references, use, flags, device; hexadecimal, no heading.
bool HasIpv6DefaultRoute(const QByteArray &table, const QSet<QByteArray> &runningLinks)
{
    for (const QByteArray &line : table.split('\n')) {
        const QList<QByteArray> fields = Fields(line);
        if (fields.size() >= 10 && AllZero(fields.at(0)) && AllZero(fields.at(1)) &&
            CarriesTraffic(fields.at(8), fields.at(9), runningLinks))
            return true;
    }
    return false;
}

// The links that are up and have their carrier.
QSet<QByteArray> RunningLinks()
{
    QSet<QByteArray> running;
    for (const QNetworkInterface &link : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = link.flags();
        if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning))
            running.insert(link.name().toLocal8Bit());
    }
    return running;
}

} // namespace

bool HasDefaultRoute(const QByteArray &ipv4Routes, const QByteArray &ipv6Routes, const QSet<QByteArray> &runningLinks)
{
    return HasIpv4DefaultRoute(ipv4Routes, runningLinks) || HasIpv6DefaultRoute(ipv6Routes, runningLinks);
}

void AskInternetConnected(QObject *context, std::function<void(bool)> answered)
{
    const auto byRoutes = [answered] {
        answered(HasDefaultRoute(ReadProcFile("/proc/net/route"), ReadProcFile("/proc/net/ipv6_route"), RunningLinks()));
    };
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        QTimer::singleShot(0, context, byRoutes);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kService << QStringLiteral("Connectivity");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(get, kBusTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, answered, byRoutes] {
        watcher->deleteLater();
        if (const std::optional<bool> known = ConnectivityOf(watcher->reply()))
            answered(*known);
        else
            byRoutes();
    });
}
