#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_peers.h"

#include <QFileInfo>
#include <QJsonArray>

namespace corvane {

namespace {

// What another member of a group can post, as the event the client receives.
struct NoticeAction
{
    const char *name;
    int slot;
    int noticeType;
    const char *demoFile; // a media action's file, in the demo's asset folder
    int orgNoticeKind;    // the same notice in a notice group of the organisation; -1 none
};

constexpr NoticeAction kNoticeActions[] = {
    {"text", 84, 1, nullptr, 0},
    {"audio", 87, 2, "peer_media/chime.wav", 1},
    {"video", 90, 3, "notice_media/drill_walkthrough.mp4", 2},
    {"picture", 93, 4, "peer_media/harbour.png", 3},
    {"file", 96, 5, "peer_media/evacuation_map.pdf", 4},
    {"location", 80, 7, nullptr, -1},
    {"sms", 157, 19, nullptr, -1},       // the member's own, sent from another device
    {"email", 158, 20, nullptr, -1},     // likewise
    {"external", 108, 213, nullptr, -1}, // its card comes as the key "external_message"
};

constexpr qint64 kFirstPeerSqlId = 5000001; // far from the client's own store ids

// Keys of the peer operation that are not the notice's own.
bool isOperationKey(const QString &key)
{
    return key == QLatin1String("op") || key == QLatin1String("action") || key == QLatin1String("account") ||
           key == QLatin1String("text");
}

// The notices demo peers post in a group (the "peer" operation's actions
// above), also into the groups a test sets up for itself: "text" gives a text notice its words, the action's other keys
// ("msg", "recver_list", "sender_type", ...) override what is built. The
// notice is kept like any other and delivered through its callback; an
// ordinary notice also becomes the group's unread summary. DeleteNotice
// takes notices out of the store.
class PeerNoticesFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["DeleteNotice"] = [this](const Call &call) {
            const qint64 group = idValue(call.request.value(QLatin1String("group_id")));
            for (const QJsonValue &id : call.request.value(QLatin1String("db_seq_array")).toArray())
                state().notices.remove(group, idValue(id));
            return Outcome{};
        };
    }

    void reset() override { m_nextSqlId = kFirstPeerSqlId; }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        const std::optional<QString> actionName = peerAction(op, request);
        if (!actionName)
            return std::nullopt;
        const NoticeAction *action = nullptr;
        for (const NoticeAction &candidate : kNoticeActions)
            if (*actionName == QLatin1String(candidate.name))
                action = &candidate;
        if (!action)
            return std::nullopt;
        const std::optional<PeerMember> member = sender(request);
        if (!member)
            return Outcome{peerReply(false, QStringLiteral("unknown account")), {}};
        if (state().signedIn.isEmpty())
            return Outcome{peerReply(false, QStringLiteral("nobody is signed in")), {}};
        const qint64 group = idValue(request.value(QLatin1String("group_id")));
        const QString text = request.value(QLatin1String("text"))
                                 .toString(QStringLiteral("Hello from the %1.").arg(demoGroupName(state(), group)));
        // A notice group of the organisation has notices of its own kinds.
        if (action->orgNoticeKind >= 0 && state().orgNoticePost) {
            ServiceState::OrgNoticePost post;
            post.kind = action->orgNoticeKind;
            post.text = post.kind == 0 ? text : request.value(QLatin1String("msg")).toString();
            post.asset = QLatin1String(action->demoFile);
            if (std::optional<Outcome> posted = state().orgNoticePost(group, member->account, member->name, post))
                return posted;
        }

        QJsonObject notice = baseNotice(group, *action, *member);
        if (action->noticeType == 1)
            notice.insert(QStringLiteral("msg"), text);
        QString storedFile;
        if (action->demoFile) {
            storedFile = state().organisation.assetFolder() + QLatin1Char('/') + QLatin1String(action->demoFile);
            const QString fileName = QFileInfo(storedFile).fileName();
            notice.insert(QStringLiteral("file_name"), fileName);
            notice.insert(QStringLiteral("file_url"), QStringLiteral("https://demo.tolvaren.example/media/") + fileName);
            notice.insert(QStringLiteral("file_size"), QFileInfo(storedFile).size());
            if (action->noticeType == 2)
                notice.insert(QStringLiteral("file_duration"), 1);
        }
        for (auto key = request.constBegin(); key != request.constEnd(); ++key)
            if (!isOperationKey(key.key()))
                notice.insert(key.key(), key.value());
        state().notices.keep(group, notice, QString(), storedFile);

        if (action->noticeType <= 7) {
            // The summary is kept for the library's answer, not announced: an
            // announcement makes open conversations reload their newest page,
            // which holds only the demo history.
            QJsonObject fields;
            fields.insert(QStringLiteral("msg_info"), notice.value(QLatin1String("msg")).toString());
            peerUnreadSummary(state(), *member, group, qint64(notice.value(QLatin1String("send_time")).toDouble()),
                              action->noticeType, 0, fields);
        }
        QJsonObject reply = peerReply(true);
        reply.insert(QStringLiteral("sql_id"), notice.value(QLatin1String("sql_id")));
        reply.insert(QStringLiteral("notice_id"), notice.value(QLatin1String("notice_id")));
        return Outcome{reply, {Event{action->slot, compactText(notice), 0}}};
    }

private:
    // The demo account named by "account"; without one, the member a test's
    // own group lists as "sender_id" and "sender_name".
    std::optional<PeerMember> sender(const QJsonObject &request) const
    {
        if (request.contains(QLatin1String("account")) || !request.contains(QLatin1String("sender_id")))
            return peerMember(state(), request);
        PeerMember member;
        member.userId = idValue(request.value(QLatin1String("sender_id")));
        member.name = request.value(QLatin1String("sender_name")).toString();
        return member;
    }

    QJsonObject baseNotice(qint64 group, const NoticeAction &action, const PeerMember &member)
    {
        QJsonObject notice;
        notice.insert(QStringLiteral("sql_id"), QJsonValue(m_nextSqlId++));
        notice.insert(QStringLiteral("notice_id"), QJsonValue(state().notices.nextNoticeId()));
        notice.insert(QStringLiteral("notice_type"), action.noticeType);
        notice.insert(QStringLiteral("group_id"), QJsonValue(group));
        notice.insert(QStringLiteral("sender_id"), QJsonValue(member.userId));
        notice.insert(QStringLiteral("sender_name"), member.name);
        notice.insert(QStringLiteral("sender_type"), 0);
        notice.insert(QStringLiteral("recever_type"), 0);
        notice.insert(QStringLiteral("recver_number"), 0);
        notice.insert(QStringLiteral("recver_list"), QJsonArray());
        notice.insert(QStringLiteral("send_time"), QJsonValue(state().notices.serverTime()));
        notice.insert(QStringLiteral("anonymous"), false);
        if (action.noticeType == 19 || action.noticeType == 20)
            notice.insert(QStringLiteral("time"), notice.value(QLatin1String("send_time"))); // e-mail and SMS name it so
        if (action.noticeType == 213)
            notice.insert(QStringLiteral("timestamp"), notice.value(QLatin1String("send_time")));
        return notice;
    }

    qint64 m_nextSqlId = kFirstPeerSqlId;
};

} // namespace

CORVANE_FEATURE(PeerNoticesFeature);

} // namespace corvane
