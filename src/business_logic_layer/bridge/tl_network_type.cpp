#include "bridge/tl_network_type.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"

#include <cstdio>

namespace {

constexpr int kWiredNetwork = 3;
constexpr int kWirelessNetwork = 1;
constexpr int kNoNetwork = 4;

bool isWireless(QNetworkInterface::InterfaceType type)
{
    return type == QNetworkInterface::Wifi || type == QNetworkInterface::Ieee80211;
}

// The adapter kinds the log names; other kinds print no type line.
const char *adapterTypeName(QNetworkInterface::InterfaceType type)
{
    switch (type) {
    case QNetworkInterface::Unknown:
    case QNetworkInterface::Virtual:
        return "OTHER";
    case QNetworkInterface::Ethernet:
        return "Wired network";
    case QNetworkInterface::Fddi:
        return "FDDI";
    case QNetworkInterface::Ppp:
        return "PPP";
    case QNetworkInterface::Loopback:
        return "LOOPBACK";
    case QNetworkInterface::Slip:
        return "SLIP";
    default:
        return isWireless(type) ? "wireless network" : nullptr;
    }
}

void logAdapter(int number, const QNetworkInterface &adapter)
{
    TL_LOG_INFO << "NIC Number:" << number;
    TL_LOG_INFO << "NIC name:" << adapter.name();
    TL_LOG_INFO << "NIC description:" << adapter.humanReadableName();
    if (const char *typeName = adapterTypeName(adapter.type()))
        TL_LOG_INFO << "NIC Type:" << typeName;
    TL_LOG_INFO << "NIC MAC address:";
    const QByteArray mac = adapter.hardwareAddress().toUpper().replace(':', '-').toLatin1();
    std::printf("%s\n", mac.constData());
    int position = 0;
    for (const QNetworkAddressEntry &entry : adapter.addressEntries()) {
        TL_LOG_INFO << "Number of IPs on the network card: " << ++position;
        TL_LOG_INFO << "IP address: " << entry.ip().toString();
        TL_LOG_INFO << "Subnet address: " << entry.netmask().toString();
        // The platform reports no gateway per adapter.
        TL_LOG_INFO << "Gateway address: ";
    }
    TL_LOG_INFO << QByteArray(68, '-').constData();
}

} // namespace

int networkTypeOf(const QList<NetworkAdapterState> &adapters)
{
    bool wired = false;
    bool wireless = false;
    for (const NetworkAdapterState &adapter : adapters) {
        if (!adapter.connected)
            continue;
        wired = wired || adapter.type == QNetworkInterface::Ethernet;
        wireless = wireless || isWireless(adapter.type);
    }
    return wired ? kWiredNetwork : wireless ? kWirelessNetwork : kNoNetwork;
}

int BLLController::GetNetWorkType()
{
    QList<NetworkAdapterState> counted;
    for (const QNetworkInterface &adapter : QNetworkInterface::allInterfaces()) {
        const bool connected = adapter.flags().testFlag(QNetworkInterface::IsUp)
                               && adapter.flags().testFlag(QNetworkInterface::IsRunning);
        if (!connected)
            continue;
        counted.append(NetworkAdapterState{adapter.type(), true});
        logAdapter(counted.size(), adapter);
    }
    return networkTypeOf(counted);
}
