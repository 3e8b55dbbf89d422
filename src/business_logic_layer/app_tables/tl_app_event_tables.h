#pragma once

#include "decoders/tl_fast_alert_resource_events.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_roster_panic_map_events.h"
#include "records/tl_group_records.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

// Process-wide tables the application object keeps from the library's
// events for the views that consult them. GUI thread only.

// Join requests waiting for the user, keyed "<group id>-<applicant id>".
extern QHash<QString, AllGroupJoinMemeberInfo> PendingJoinRequests;
// Groups in which the user's own panic is active.
extern QHash<qint64, bool> OwnPanicGroups;
// Group id to the id of its active check-in.
extern QHash<qint64, qint64> ActiveCheckIns;
// Group id to its active roster event.
extern QHash<qint64, BllRosterEventActiveInfoStructOut> ActiveRosterEvents;
// The last fast-alert property the library reported.
extern BllCallbackFastAlertPropertyUpdateStructOut FastAlertProperty;

// The key of a join request in PendingJoinRequests.
QString JoinRequestKey(qint64 group_id, qint64 user_id);

// Whether the user answers the join requests of a group in that state: as one
// of its two managing roles, and in groups of subtype 8 only as the second.
bool HandlesJoinRequests(const MessageGroupStateInfoStruct &group);
