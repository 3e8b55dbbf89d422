#include "tl_corvane_own_events.h"

#include "tl_corvane_json.h"

namespace corvane {

qint64 ownUserId(const ServiceState &state)
{
    return idValue(state.signedIn.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")));
}

void keepOwnEvent(ServiceState &state, qint64 groupId, qint64 sqlId, int msgType, int statusCode,
                  const QString &senderName, const QJsonObject &lineFields, const QJsonObject &historyKeys)
{
    const qint64 time = state.notices.serverTime();
    QJsonObject last = lineFields;
    last.insert(QStringLiteral("msg_type"), msgType);
    last.insert(QStringLiteral("status_code"), statusCode);
    last.insert(QStringLiteral("sender_id"), QJsonValue(ownUserId(state)));
    last.insert(QStringLiteral("sender_name"), senderName);
    last.insert(QStringLiteral("last_timestamp"), QJsonValue(time));
    state.notices.noteOwnLast(groupId, last);
    state.notices.keepEvent(groupId, sqlId, msgType, statusCode, ownUserId(state), senderName, state.account(), time,
                            historyKeys);
}

} // namespace corvane
