#include "tl_corvane_own_events.h"

#include "tl_corvane_json.h"

namespace corvane {

qint64 ownUserId(const ServiceState &state)
{
    return idValue(state.signedIn.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")));
}

void noteOwnLine(ServiceState &state, qint64 groupId, int msgType, int statusCode, const QString &senderName,
                 const QJsonObject &lineFields)
{
    QJsonObject last = lineFields;
    last.insert(QStringLiteral("msg_type"), msgType);
    last.insert(QStringLiteral("status_code"), statusCode);
    last.insert(QStringLiteral("sender_id"), QJsonValue(ownUserId(state)));
    last.insert(QStringLiteral("sender_name"), senderName);
    last.insert(QStringLiteral("last_timestamp"), QJsonValue(state.notices.serverTime()));
    state.notices.noteOwnLast(groupId, last);
}

void keepOwnEvent(ServiceState &state, qint64 groupId, qint64 sqlId, int msgType, int statusCode,
                  const QString &senderName, const QJsonObject &lineFields, const QJsonObject &historyKeys)
{
    noteOwnLine(state, groupId, msgType, statusCode, senderName, lineFields);
    state.notices.keepEvent(groupId, sqlId, msgType, statusCode, ownUserId(state), senderName, state.account(),
                            state.notices.serverTime(), historyKeys);
}

} // namespace corvane
