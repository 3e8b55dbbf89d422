/*
 * Holds the event tables, with the key format and role test for join requests.
 */
#include "tl_app_event_tables.h"

QHash<QString, AllGroupJoinMemeberInfo> PendingJoinRequests;
QHash<qint64, bool> OwnPanicGroups;
QHash<qint64, qint64> ActiveCheckIns;
QHash<qint64, BllRosterEventActiveInfoStructOut> ActiveRosterEvents;
BllCallbackFastAlertPropertyUpdateStructOut FastAlertProperty;

QString JoinRequestKey(qint64 group_id, qint64 user_id)
{
    // The dash keeps pairs apart: 1 and 23 give "1-23", 12 and 3 give "12-3".
    return QStringLiteral("%1-%2").arg(group_id).arg(user_id);
}

bool HandlesJoinRequests(const MessageGroupStateInfoStruct &group)
{
    if (group.group_subtype == 8)
        return group.role_type == 2;
    return group.role_type == 1 || group.role_type == 2;
}
