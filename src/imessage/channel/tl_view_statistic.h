#pragma once

#include <QtGlobal>

// Counts a view of a news post (1), a calendar item (2) or a safety-network
// channel (3); the service's answer is only logged.
void SendViewStatistic(int msgType, qint64 groupId, qint64 id);
