#include "tl_corvane_peers.h"

namespace corvane {

std::optional<QString> peerAction(const QString &op, const QJsonObject &request)
{
    if (op != QLatin1String("peer"))
        return std::nullopt;
    return request.value(QLatin1String("action")).toString();
}

std::optional<PeerMember> peerMember(const ServiceState &state, const QJsonObject &request)
{
    const QJsonObject account = state.organisation.account(request.value(QLatin1String("account")).toString());
    if (account.isEmpty())
        return std::nullopt;
    PeerMember member;
    member.account = account.value(QLatin1String("account")).toString();
    member.userId = qint64(account.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")).toDouble());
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

} // namespace corvane
