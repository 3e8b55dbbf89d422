#pragma once

#include <QString>

namespace corvane {

struct ServiceState;

// The push time of a channel's newest post in the demo's news (stored or on
// the server), 0 when the channel has none.
qint64 newestPostTime(const ServiceState &state, qint64 channelId);
// The subject of a post of the demo's news, empty when no channel has it.
QString postSubject(const ServiceState &state, qint64 newsId);

} // namespace corvane
