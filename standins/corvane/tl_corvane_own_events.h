#pragma once

#include "tl_corvane_feature.h"

#include <QJsonObject>
#include <QString>

namespace corvane {

// The signed-in account's user id; 0 when signed out.
qint64 ownUserId(const ServiceState &state);

// The user's own event is now the group's last: the group's list line names
// it (its msg_type, status_code, the user as its sender and the given fields).
void noteOwnLine(ServiceState &state, qint64 groupId, int msgType, int statusCode, const QString &senderName,
                 const QJsonObject &lineFields);

// The user's own alert, panic or their end in a group (sent from the group or
// as a fast alert): the group's list line now names it, and the group's
// history keeps it under its sql id with the given keys, in the shape of
// members' events, so that a conversation that asks for its newest page again
// keeps the user's row.
void keepOwnEvent(ServiceState &state, qint64 groupId, qint64 sqlId, int msgType, int statusCode,
                  const QString &senderName, const QJsonObject &lineFields, const QJsonObject &historyKeys);

} // namespace corvane
