#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// One member a group frame tracks while it raises a panic: who, where it was
// last seen and how current that is. The maps read it.
struct TrackedMemberInfo
{
    quint64 sender_id = 0; // the member's user id, at full width
    QString sender_name;
    qint64 send_time = 0; // the panic's or the last position's time, ms since the epoch
    double longitude = 0;
    double latitude = 0;
    // 0 no position yet, 1 position stale, 2 last known position (no valid
    // one since), 3 live position.
    int location_state = 0;
    int reserved = 0; // always 0
    qint64 updated_at = 0; // local clock, ms since the epoch, of the last change
};

// Keyed by the group id followed directly by the member's id, in decimal.
using TrackedMemberTable = QHash<QString, TrackedMemberInfo>;

Q_DECLARE_METATYPE(TrackedMemberInfo)
