#pragma once

#include "tl_corvane_feature.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace corvane {

// Demo peers: another demo member acting in the signed-in account's groups,
// so that a person can watch its alert arrive in the running client. The
// control operation {"op":"peer","account":...,"action":...,...} names the
// member and what it does; the feature of each area serves its own actions
// from its control() and gives no answer for the others. The command
// corvane-peer sends the same operation over the owner-only local socket
// that the stand-in listens on (tl_corvane_peer_socket.h).

struct PeerMember
{
    QString account;
    qint64 userId = 0;
    QString name;
};

// The peer action the request asks for, when the operation is "peer".
std::optional<QString> peerAction(const QString &op, const QJsonObject &request);
// The demo member the request names ("account"), with "sender_name" standing
// in for its name when given; no value for an unknown account.
std::optional<PeerMember> peerMember(const ServiceState &state, const QJsonObject &request);
QJsonObject peerReply(bool ok, const QString &error = QString());

// Whether the group is one of the signed-in account's (peers act only there).
bool isAccountGroup(const ServiceState &state, qint64 groupId);
QString demoGroupName(const ServiceState &state, qint64 groupId);

// The group's unread summary now names this notice or event of the member:
// kept in the notice store (GetNoticeGroupUnReadInfo reads it); answers the
// event that announces it.
Event peerUnreadSummary(ServiceState &state, const PeerMember &member, qint64 groupId, qint64 time, int msgType,
                        int statusCode, const QJsonObject &fields);

} // namespace corvane
