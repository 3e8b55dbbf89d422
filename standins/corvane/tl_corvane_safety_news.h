#pragma once

#include <QtGlobal>

namespace corvane {

struct ServiceState;

// The push time of a channel's newest post in the demo's news (stored or on
// the server), 0 when the channel has none.
qint64 newestPostTime(const ServiceState &state, qint64 channelId);

} // namespace corvane
