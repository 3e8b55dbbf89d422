#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QFileInfo>
#include <QJsonArray>

namespace corvane {

namespace {

// What another member of a group can do, as the event the client receives.
struct PeerAction
{
    const char *name;
    int slot;
    int noticeType;
    const char *demoFile; // a media action's file in the demo's peer_media folder
};

constexpr PeerAction kPeerActions[] = {
    {"text", 84, 1, nullptr},
    {"audio", 87, 2, "chime.wav"},
    {"video", 90, 3, nullptr},
    {"picture", 93, 4, "harbour.png"},
    {"file", 96, 5, "evacuation_map.pdf"},
    {"location", 80, 7, nullptr},
    {"sms", 157, 19, nullptr},   // the member's own, sent from another device
    {"email", 158, 20, nullptr}, // likewise
    {"external", 108, 213, nullptr}, // its card comes as the key "external_message"
};

constexpr qint64 kFirstPeerSqlId = 5000001; // far from the client's own store ids

// A demo member acting in a group: the control operation "peer" names the
// action, the group and the member (an account of the demo, or "sender_id"
// and "sender_name"); its other keys are the action's own ("msg",
// "recver_list", "sender_type", ...) and override what is built. The notice
// is kept like any other and delivered through its callback.
class PeersFeature : public Feature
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
        if (op != QLatin1String("peer"))
            return std::nullopt;
        QJsonObject reply;
        const QString actionName = request.value(QLatin1String("action")).toString();
        const PeerAction *action = nullptr;
        for (const PeerAction &candidate : kPeerActions)
            if (actionName == QLatin1String(candidate.name))
                action = &candidate;
        if (!action) {
            reply.insert(QStringLiteral("ok"), false);
            reply.insert(QStringLiteral("error"), QStringLiteral("no such action"));
            return Outcome{reply, {}};
        }
        const qint64 group = idValue(request.value(QLatin1String("group_id")));
        QJsonObject notice = baseNotice(group, *action, request.value(QLatin1String("member")).toString());
        QString storedFile;
        if (action->demoFile) {
            storedFile = state().organisation.assetFolder() + QStringLiteral("/peer_media/") +
                         QLatin1String(action->demoFile);
            notice.insert(QStringLiteral("file_name"), QLatin1String(action->demoFile));
            notice.insert(QStringLiteral("file_url"),
                          QStringLiteral("https://demo.tolvaren.example/media/") + QLatin1String(action->demoFile));
            notice.insert(QStringLiteral("file_size"), QFileInfo(storedFile).size());
            if (action->noticeType == 2)
                notice.insert(QStringLiteral("file_duration"), 1);
        }
        for (auto key = request.constBegin(); key != request.constEnd(); ++key)
            if (key.key() != QLatin1String("op") && key.key() != QLatin1String("action") &&
                key.key() != QLatin1String("member"))
                notice.insert(key.key(), key.value());
        state().notices.keep(group, notice, QString(), storedFile);
        reply.insert(QStringLiteral("ok"), true);
        reply.insert(QStringLiteral("sql_id"), notice.value(QLatin1String("sql_id")));
        reply.insert(QStringLiteral("notice_id"), notice.value(QLatin1String("notice_id")));
        return Outcome{reply, {Event{action->slot, compactText(notice), 0}}};
    }

private:
    QJsonObject baseNotice(qint64 group, const PeerAction &action, const QString &member)
    {
        const QJsonObject account = state().organisation.account(member);
        QJsonObject notice;
        notice.insert(QStringLiteral("sql_id"), QJsonValue(m_nextSqlId++));
        notice.insert(QStringLiteral("notice_id"), QJsonValue(state().notices.nextNoticeId()));
        notice.insert(QStringLiteral("notice_type"), action.noticeType);
        notice.insert(QStringLiteral("group_id"), QJsonValue(group));
        notice.insert(QStringLiteral("sender_id"),
                      account.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")));
        notice.insert(QStringLiteral("sender_name"),
                      account.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_name")));
        notice.insert(QStringLiteral("sender_type"), 0);
        notice.insert(QStringLiteral("recever_type"), 0);
        notice.insert(QStringLiteral("recver_number"), 0);
        notice.insert(QStringLiteral("recver_list"), QJsonArray());
        notice.insert(QStringLiteral("send_time"), QJsonValue(state().notices.serverTime()));
        notice.insert(QStringLiteral("anonymous"), false);
        if (action.noticeType == 19 || action.noticeType == 20) {
            // E-mail and SMS events name their time and addressees so.
            notice.insert(QStringLiteral("time"), notice.value(QLatin1String("send_time")));
            notice.insert(QStringLiteral("recver_type"), 0);
        }
        if (action.noticeType == 213)
            notice.insert(QStringLiteral("timestamp"), notice.value(QLatin1String("send_time")));
        return notice;
    }

    qint64 m_nextSqlId = kFirstPeerSqlId;
};

} // namespace

CORVANE_FEATURE(PeersFeature);

} // namespace corvane
