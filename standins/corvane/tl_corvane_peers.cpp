/*
 * Shared steps for features that serve "peer" operations: reading the action, finding the acting
 * member, checking the group and building the unread event. The functions keep no state of their
 * own; they read ServiceState, and only peerUnreadSummary changes it, through the notice store. It
 * does not check the group itself, so a caller asks isAccountGroup first.
 */
#include "tl_corvane_peers.h"

#include "tl_corvane_demo_assets.h"
#include "tl_corvane_group_event_slots.h"
#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

std::optional<QString> peerAction(const QString &op, const QJsonObject &request)
{
    if (op != QLatin1String("peer"))
        return std::nullopt;
    // A "peer" operation without an action gives an empty string, not nullopt, so it stays
    // distinct from an operation of another kind.
    return request.value(QLatin1String("action")).toString();
}

std::optional<PeerMember> peerMember(const ServiceState &state, const QJsonObject &request)
{
    const QJsonObject account = state.organisation.account(request.value(QLatin1String("account")).toString());
    if (account.isEmpty())
        return std::nullopt;
    PeerMember member;
    member.account = account.value(QLatin1String("account")).toString();
    // JSON numbers are read here as doubles, which hold whole ids exactly up to 2^53.
    member.userId = qint64(account.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")).toDouble());
    // The key's presence decides, not its content: an empty "sender_name" yields an empty name and
    // does not fall back to the account's.
    member.name = request.contains(QLatin1String("sender_name"))
                      ? request.value(QLatin1String("sender_name")).toString()
                      : account.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_name")).toString();
    return member;
}

QJsonObject peerReply(bool ok, const QString &error)
{
    QJsonObject reply;
    reply.insert(QStringLiteral("ok"), ok);
    if (!error.isEmpty())
        reply.insert(QStringLiteral("error"), error);
    return reply;
}

bool isAccountGroup(const ServiceState &state, qint64 groupId)
{
    if (state.signedIn.isEmpty())
        return false;
    for (const QJsonValue &entry : entriesOf(state, "groups", "members", state.account()))
        if (idValue(entry.toObject().value(QLatin1String("group_id"))) == groupId)
            return true;
    return false;
}

QString demoGroupName(const ServiceState &state, qint64 groupId)
{
    for (const QJsonValue &entry : state.organisation.section(QLatin1String("groups")).toArray())
        if (idValue(entry.toObject().value(QLatin1String("group_id"))) == groupId)
            return entry.toObject().value(QLatin1String("group_name")).toString();
    return QString();
}

Event peerUnreadSummary(ServiceState &state, const PeerMember &member, qint64 groupId, qint64 time, int msgType,
                        int statusCode, const QJsonObject &fields)
{
    // The caller's fields go in first, so the inserts below win where a key occurs in both.
    QJsonObject summary = fields;
    summary.insert(QStringLiteral("group_id"), QJsonValue(groupId));
    summary.insert(QStringLiteral("msg_type"), msgType);
    summary.insert(QStringLiteral("status_code"), statusCode);
    summary.insert(QStringLiteral("sender_id"), QJsonValue(member.userId));
    summary.insert(QStringLiteral("sender_name"), member.name);
    summary.insert(QStringLiteral("last_timestamp"), QJsonValue(time));
    // What arrives in the group the client shows counts as read there.
    const bool read = state.notices.isBeingRead(groupId, state.account());
    if (read)
        state.notices.markRead(groupId, state.account());
    // A stored count of 3 becomes 4, and a summary without a count gives 0 + 1 = 1. A group being
    // read stays at 0.
    summary.insert(QStringLiteral("unread_count"),
                   read ? 0 : state.notices.unreadSummary(groupId).value(QLatin1String("unread_count")).toInt() + 1);
    summary.insert(QStringLiteral("new_notice_count"), 1);
    state.notices.setUnreadSummary(groupId, summary);
    return Event{UnreadStatusSlot, compactText(summary), 0};
}

} // namespace corvane
