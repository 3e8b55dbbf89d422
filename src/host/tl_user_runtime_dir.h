#pragma once

#include <QString>

// The user's private runtime folder (created with owner-only access when
// missing); per-user locks and sockets live here.
QString UserRuntimeDir();
