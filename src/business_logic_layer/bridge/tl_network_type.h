#pragma once

#include <QList>
#include <QNetworkInterface>

// What the library is told about the machine's network: 3 when a connected
// wired adapter exists, else 1 when a connected wireless one does, else 4.
struct NetworkAdapterState
{
    QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
    bool connected = false;
};

int networkTypeOf(const QList<NetworkAdapterState> &adapters);
