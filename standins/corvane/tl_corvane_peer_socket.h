#pragma once

#include <QStandardPaths>
#include <QString>

namespace corvane {

// The local socket on which a running stand-in takes demo peer operations
// from corvane-peer: in the user's runtime folder (owner-only), readable and
// writable by the owner alone. One JSON object a line goes in; the control
// export's reply comes back as one line.
inline QString peerSocketPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/corvane-peer.socket");
}

} // namespace corvane
