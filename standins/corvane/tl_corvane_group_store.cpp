#include "tl_corvane_demo_assets.h"
#include "tl_corvane_feature.h"
#include "tl_corvane_group_settings.h"
#include "tl_corvane_json.h"
#include "tl_corvane_safety_news.h"

#include <QHash>
#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kInvitationResSlot = 22; // callbackInvitationRes

// The signed-in account's groups and subscribed channels with their states:
// lists, group states, VIP information, pins and channel unread counts. A
// control operation replaces an account's groups and channels with a given
// set.
class GroupStoreFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetNoticeGroupListInfo"] = [this](const Call &) { return groupList(false); };
        handlers["GetAllGroupList"] = [this](const Call &) { return groupList(true); };
        // Every group of the user may take a forwarded notice.
        handlers["GetForwardGroupList"] = [this](const Call &) { return groupList(true); };
        handlers["InvitationReq"] = [this](const Call &call) {
            return invitation(idValue(call.request.value(QLatin1String("group_id"))));
        };
        handlers["GetNoticeGroupStateInfo"] = [this](const Call &call) {
            return Outcome{groupState(idValue(call.request.value(QLatin1String("group_id")))), {}};
        };
        handlers["GetGroupVipInfo"] = [this](const Call &call) {
            return Outcome{vipInfo(call.request.value(QLatin1String("vip_id")).toString()), {}};
        };
        handlers["GetGroupStickyTop"] = [this](const Call &call) {
            QJsonObject reply;
            reply.insert(QStringLiteral("serial_num"),
                         QJsonValue(pins().value(call.request.value(QLatin1String("top_key")).toString())));
            return Outcome{reply, {}};
        };
        handlers["SetGroupStickyTop"] = [this](const Call &call) {
            const QString key = call.request.value(QLatin1String("top_key")).toString();
            if (call.request.value(QLatin1String("set")).toBool())
                pins().insert(key, ++m_lastSerial);
            else
                pins().remove(key);
            return Outcome();
        };
        handlers["GetSubScribedChannelList"] = [this](const Call &) { return channelList(); };
        handlers["CleanChannelUnreadNews"] = [this](const Call &call) {
            const qint64 id = idValue(call.request.value(QLatin1String("channel_id")));
            m_readChannels[state().account()].insert(id, true);
            QJsonObject reply;
            reply.insert(QStringLiteral("result"), 1);
            reply.insert(QStringLiteral("unread_count"), 0);
            return Outcome{reply, {}};
        };
    }

    // The logos are copied when a list first names them.
    void initialised() override { m_logoCopiesMade = false; }

    void signedIn(std::vector<Event> &) override
    {
        const QString account = state().account();
        if (m_pins.contains(account))
            return;
        QHash<QString, qint64> &accountPins = m_pins[account];
        for (const QJsonValue &group : groupsOfAccount())
            if (listsAccount(group.toObject(), "pinned_by", account))
                accountPins.insert(groupKey(group.toObject()), ++m_lastSerial);
    }

    void reset() override
    {
        m_pins.clear();
        m_lastSerial = 0;
        m_readChannels.clear();
        m_replacedGroups.clear();
        m_replacedChannels.clear();
    }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("group_store.replace"))
            return std::nullopt;
        const QString account = request.value(QLatin1String("account")).toString();
        m_replacedGroups.insert(account, request.value(QLatin1String("groups")).toArray());
        m_replacedChannels.insert(account, request.value(QLatin1String("channels")).toArray());
        QJsonObject reply;
        reply.insert(QStringLiteral("ok"), !account.isEmpty());
        return Outcome{reply, {}};
    }

private:
    static QString groupKey(const QJsonObject &group)
    {
        return QStringLiteral("%1_1").arg(idValue(group.value(QLatin1String("group_id"))));
    }

    // Replies name the copies in the cache folder, never the demo's own files.
    const QHash<QString, QString> &logoCopies()
    {
        if (m_logoCopiesMade)
            return m_logoCopies;
        m_logoCopiesMade = true;
        m_logoCopies.clear();
        for (const char *section : {"groups", "channels"}) {
            const QJsonArray entries = state().organisation.section(QLatin1String(section)).toArray();
            for (const QJsonValue &entry : entries) {
                for (const char *key : {"vip_logo", "channel_logo"}) {
                    const QString logo = entry.toObject().value(QLatin1String(key)).toString();
                    if (!logo.isEmpty())
                        m_logoCopies.insert(logo, copyAssetToCache(state(), logo));
                }
            }
        }
        return m_logoCopies;
    }

    QHash<QString, qint64> &pins() { return m_pins[state().account()]; }

    QJsonArray groupsOfAccount() const
    {
        const QString account = state().account();
        if (m_replacedGroups.contains(account))
            return withChangedGroups(state(), m_replacedGroups.value(account));
        return withChangedGroups(state(), entriesOf(state(), "groups", "members", account));
    }

    QJsonArray channelsOfAccount() const
    {
        const QString account = state().account();
        if (m_replacedChannels.contains(account))
            return m_replacedChannels.value(account);
        // As the account followed and left channels in this run.
        const QHash<qint64, bool> follows = state().channelFollows.value(account);
        QJsonArray channels;
        for (const QJsonValue &channel : entriesOf(state(), "channels", "subscribers", account)) {
            if (follows.value(idValue(channel.toObject().value(QLatin1String("channel_id"))), true))
                channels.append(channel);
        }
        for (const QJsonValue &entry : state().organisation.section(QLatin1String("safety_channel_directory")).toArray()) {
            const QJsonObject offered = entry.toObject();
            if (!follows.value(idValue(offered.value(QLatin1String("channel_id")))))
                continue;
            QJsonObject channel;
            channel.insert(QStringLiteral("channel_id"), offered.value(QLatin1String("channel_id")));
            channel.insert(QStringLiteral("channel_name"), offered.value(QLatin1String("subject")));
            channels.append(channel);
        }
        return channels;
    }

    QJsonObject groupOfAccount(qint64 id) const
    {
        for (const QJsonValue &group : groupsOfAccount())
            if (idValue(group.toObject().value(QLatin1String("group_id"))) == id)
                return group.toObject();
        return QJsonObject();
    }

    Outcome groupList(bool withExtendedType)
    {
        QJsonArray list;
        for (const QJsonValue &value : groupsOfAccount()) {
            const QJsonObject group = value.toObject();
            // A group reached from elsewhere only (a report's chat group,
            // opened from its report) has its state but stays off the lists.
            if (!group.value(QLatin1String("listed")).toBool(true))
                continue;
            QJsonObject entry;
            entry.insert(QStringLiteral("group_id"), group.value(QLatin1String("group_id")));
            entry.insert(QStringLiteral("group_subtype"), group.value(QLatin1String("group_subtype")).toInt());
            entry.insert(QStringLiteral("group_name"), group.value(QLatin1String("group_name")));
            entry.insert(QStringLiteral("vip_id"), group.value(QLatin1String("vip_id")).toString());
            entry.insert(QStringLiteral("vip_logo_path"), logoCopies().value(group.value(QLatin1String("vip_logo")).toString()));
            if (withExtendedType)
                entry.insert(QStringLiteral("extended_group_type"), group.value(QLatin1String("extended_group_type")).toInt());
            list.append(entry);
        }
        QJsonObject reply;
        reply.insert(QStringLiteral("group_arr"), list);
        return Outcome{reply, {}};
    }

    QJsonObject groupState(qint64 id) const
    {
        const QJsonObject group = groupOfAccount(id);
        if (group.isEmpty())
            return QJsonObject();
        const QString account = state().account();
        QJsonObject reply;
        reply.insert(QStringLiteral("group_id"), group.value(QLatin1String("group_id")));
        reply.insert(QStringLiteral("group_name"), group.value(QLatin1String("group_name")));
        reply.insert(QStringLiteral("group_type"), 1);
        reply.insert(QStringLiteral("group_subtype"), group.value(QLatin1String("group_subtype")).toInt());
        reply.insert(QStringLiteral("verify_property"), group.value(QLatin1String("verify_property")).toInt());
        reply.insert(QStringLiteral("mute_property"), listsAccount(group, "muted_by", account) ? 1 : 0);
        reply.insert(QStringLiteral("vip_id"), group.value(QLatin1String("vip_id")).toString());
        reply.insert(QStringLiteral("extended_group_type"), group.value(QLatin1String("extended_group_type")).toInt());
        reply.insert(QStringLiteral("site_assessment_switch"), group.value(QLatin1String("site_assessment_switch")).toInt());
        reply.insert(QStringLiteral("threat_assessment_switch"), group.value(QLatin1String("threat_assessment_switch")).toInt());
        reply.insert(QStringLiteral("msg_type_arr"), group.value(QLatin1String("msg_type_arr")).toArray());
        reply.insert(QStringLiteral("invitation_switch"), group.value(QLatin1String("invitation_switch")).toInt());
        reply.insert(QStringLiteral("manager_alias"), group.value(QLatin1String("manager_alias")).toString());
        reply.insert(QStringLiteral("member_alias"), group.value(QLatin1String("member_alias")).toString());
        reply.insert(QStringLiteral("member_list_timestamp"),
                     QJsonValue(static_cast<qint64>(group.value(QLatin1String("member_list_timestamp")).toDouble())));
        reply.insert(QStringLiteral("member_list_url"), group.value(QLatin1String("member_list_url")).toString());
        // The settings the group administration reads and changes.
        for (const char *key : {"vip_code", "verify_property", "gps", "checkin_switch", "alert_define", "tip_define",
                                "esc_group_alert_switch", "esc_group_panic_switch", "esc_group_report_switch"})
            if (group.contains(QLatin1String(key)))
                reply.insert(QLatin1String(key), group.value(QLatin1String(key)));
        // The account's own place in the group: the conversation section's
        // role table where it has one for the group (0 for accounts it does
        // not name), else the group's creator, managers and listeners.
        const QJsonObject roles = groupRoles(id);
        reply.insert(QStringLiteral("role_type"), roles.isEmpty() ? roleOf(group, account)
                                                                  : roles.value(QLatin1String("roles")).toObject().value(account).toInt());
        const QJsonObject aliases = group.value(QLatin1String("nick_names")).toObject();
        reply.insert(QStringLiteral("nick_name"),
                     aliases.contains(account)
                         ? aliases.value(account)
                         : state().signedIn.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_name")));
        reply.insert(QStringLiteral("geofencing_alert_group"), roles.value(QLatin1String("geofencing_alert_group")).toInt());
        reply.insert(QStringLiteral("broadcast_alert_switch"), roles.value(QLatin1String("broadcast_alert_switch")).toInt());
        if (group.contains(QLatin1String("broadcast_alert_switch")))
            reply.insert(QStringLiteral("broadcast_alert_switch"), group.value(QLatin1String("broadcast_alert_switch")));
        if (group.value(QLatin1String("created_by")).toString() == account)
            reply.insert(QStringLiteral("role_type"), 2);
        // What is left to report follows the group's check-ins.
        reply.insert(QStringLiteral("checkin_unreported_count"),
                     state().checkInUnreportedCount ? state().checkInUnreportedCount(id) : 0);
        // Fields other areas give a group (its alert types, say), as they are.
        const QJsonArray extras = state().organisation.section(QLatin1String("group_state_fields")).toArray();
        for (const QJsonValue &entry : extras) {
            const QJsonObject fields = entry.toObject();
            if (idValue(fields.value(QLatin1String("group_id"))) != id)
                continue;
            for (auto field = fields.begin(); field != fields.end(); ++field)
                if (field.key() != QLatin1String("group_id"))
                    reply.insert(field.key(), field.value());
        }
        return reply;
    }

    // The account's role: 2 the creator, 1 a manager, 0 a listener without a
    // role, 3 any other member.
    static int roleOf(const QJsonObject &group, const QString &account)
    {
        if (group.value(QLatin1String("creator")).toString() == account)
            return 2;
        if (listsAccount(group, "managers", account))
            return 1;
        if (listsAccount(group, "listeners", account))
            return 0;
        return 3;
    }

    QJsonObject groupRoles(qint64 id) const
    {
        const QJsonArray entries = state().organisation.section(QLatin1String("group_roles")).toArray();
        for (const QJsonValue &entry : entries) {
            if (idValue(entry.toObject().value(QLatin1String("group_id"))) == id)
                return entry.toObject();
        }
        return QJsonObject();
    }

    QJsonObject vipInfo(const QString &vipId) const
    {
        const QJsonArray vips = state().organisation.section(QLatin1String("vips")).toArray();
        for (const QJsonValue &value : vips) {
            QJsonObject vip = value.toObject();
            if (!vipId.isEmpty() && vip.value(QLatin1String("vip_id")).toString() == vipId)
                return vip;
        }
        // A building without pictures of its own still has its features.
        const QJsonObject purviews = state().organisation.section(QLatin1String("vip_purviews")).toObject();
        if (vipId.isEmpty() || !purviews.contains(vipId))
            return QJsonObject();
        QJsonObject vip;
        vip.insert(QStringLiteral("vip_id"), vipId);
        vip.insert(QStringLiteral("vip_purview"), purviews.value(vipId));
        return vip;
    }

    // The join address of a group whose invitation switch is on, from the
    // service's worker a moment later; a group with the switch off answers 0.
    Outcome invitation(qint64 id) const
    {
        const QJsonObject group = groupOfAccount(id);
        const bool open = !group.isEmpty() && group.value(QLatin1String("invitation_switch")).toInt() != 0;
        QJsonObject answer;
        answer.insert(QStringLiteral("result"), open ? 1 : 0);
        answer.insert(QStringLiteral("group_id"), QJsonValue(id));
        const QString url = open ? QStringLiteral("https://demo.tolvaren.example/join/%1").arg(id) : QString();
        const QString name = group.value(QLatin1String("group_name")).toString();
        answer.insert(QStringLiteral("url"), url);
        answer.insert(QStringLiteral("email_subject"), open ? QStringLiteral("Join %1").arg(name) : QString());
        answer.insert(QStringLiteral("email_template"),
                      open ? QStringLiteral("You are invited to join %1: %2").arg(name, url) : QString());
        answer.insert(QStringLiteral("sms_text"), open ? QStringLiteral("Join %1: %2").arg(name, url) : QString());
        answer.insert(QStringLiteral("err"), open ? QString() : QStringLiteral("invitation is off"));
        QJsonObject reply;
        reply.insert(QStringLiteral("req_result"), 1);
        return Outcome{reply, {Event{kInvitationResSlot, compactText(answer), 200}}};
    }

    Outcome channelList()
    {
        const QHash<qint64, bool> read = m_readChannels.value(state().account());
        QJsonArray list;
        for (const QJsonValue &value : channelsOfAccount()) {
            const QJsonObject channel = value.toObject();
            const qint64 id = idValue(channel.value(QLatin1String("channel_id")));
            QJsonObject entry;
            entry.insert(QStringLiteral("channel_id"), channel.value(QLatin1String("channel_id")));
            entry.insert(QStringLiteral("channel_name"), channel.value(QLatin1String("channel_name")));
            entry.insert(QStringLiteral("channel_logo_url"), channel.value(QLatin1String("channel_logo_url")).toString());
            entry.insert(QStringLiteral("channel_logo_path"), logoCopies().value(channel.value(QLatin1String("channel_logo")).toString()));
            entry.insert(QStringLiteral("unread_count"), read.value(id) ? 0 : channel.value(QLatin1String("unread_count")).toInt());
            entry.insert(QStringLiteral("channel_type"), channel.value(QLatin1String("channel_type")).toInt());
            // The newest post the channel's feed shows, so the list and the feed agree.
            entry.insert(QStringLiteral("last_news_time"), QJsonValue(newestPostTime(state(), id)));
            list.append(entry);
        }
        QJsonObject reply;
        reply.insert(QStringLiteral("channels"), list);
        return Outcome{reply, {}};
    }

    bool m_logoCopiesMade = false;
    QHash<QString, QString> m_logoCopies; // demo picture -> its copy in the cache folder; see logoCopies()
    QHash<QString, QHash<QString, qint64>> m_pins; // account -> top_key -> serial
    qint64 m_lastSerial = 0;
    QHash<QString, QHash<qint64, bool>> m_readChannels; // account -> channels read
    QHash<QString, QJsonArray> m_replacedGroups;
    QHash<QString, QJsonArray> m_replacedChannels;
};

CORVANE_FEATURE(GroupStoreFeature);

} // namespace

} // namespace corvane
