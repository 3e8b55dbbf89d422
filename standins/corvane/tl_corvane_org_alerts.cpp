/*
 * Answers the organisation alert requests from demo data and keeps the alert groups and ongoing
 * alerts that they change. Data is loaded on demand: load fills the maps once, and reset just
 * clears the flag so that the next load starts over. Send, release and group changes return an
 * empty reply and carry their result in an event with the request's sequence id, while lookups
 * answer in the reply, apart from a slow member file, whose path follows in an event. Alerts
 * raised by the account and by peers share one map, so either side can release the other's, and a
 * sign-in lists what is left.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_folder_file.h"
#include "tl_corvane_json.h"
#include "tl_corvane_peers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QMap>
#include <QSet>
#include <QXmlStreamWriter>

#include <optional>

namespace corvane {

namespace {

// Event slots: the "Res" ones answer a request of the client, the "Info" ones tell of a change to
// an alert or a group.
constexpr int kSendResSlot = 221;
constexpr int kReleaseResSlot = 222;
constexpr int kAlertListSlot = 225;
constexpr int kAlertInfoSlot = 226;
constexpr int kGroupCreateResSlot = 229;
constexpr int kGroupModifyResSlot = 230;
constexpr int kGroupDeleteResSlot = 231;
constexpr int kGroupDeleteInfoSlot = 232;
constexpr int kGroupModifyInfoSlot = 233;
constexpr int kGroupAddInfoSlot = 234;
constexpr int kMemberFileSlot = 235;
constexpr int kStepMs = 20;
constexpr int kSlowFileMs = 400;
// Alert ids the service hands out: above 32 bits, exact in a JSON number.
constexpr qint64 kFirstAlertId = 4294969000;
constexpr qint64 kFirstGroupId = 7201;

struct AlertGroup
{
    qint64 group_id = 0;
    QString group_name;
    qint64 creator = 0;
    QList<qint64> members;
    // Works as a version of the member list: 1 for a newly created group, one more with each
    // change. It is part of the member file's name, so a changed list gets a new path.
    qint64 member_timestamp = 0;
    // Makes memberFile answer that the file is pending and give the path in an event.
    bool slow = false;
};

QJsonObject Result(qint64 resSeqId, int result)
{
    return QJsonObject{{"res_seq_id", QJsonValue(resSeqId)}, {"result", result}};
}

// The organisation alerts: the types and their actions, the alert groups
// with the member files the client reads, the alerts that are on, and the
// send, release and group requests that change them.
class OrgAlertsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetAlertType"] = [this](const Call &) { return Outcome{alertTypes(), {}}; };
        handlers["GetAlertAction"] = [this](const Call &call) {
            return Outcome{alertActions(call.request.value(QLatin1String("id")).toString()), {}};
        };
        handlers["GetBuildingInfo"] = [this](const Call &) {
            const QJsonObject all = state().organisation.section(QStringLiteral("org_buildings")).toObject();
            return Outcome{all.value(state().account()).toObject(), {}};
        };
        handlers["GetAlertGroupList"] = [this](const Call &) { return Outcome{groupList(), {}}; };
        handlers["GetAlertGroupMembersFilePath"] = [this](const Call &call) { return memberFile(call.request); };
        handlers["OrgAlertSendReq"] = [this](const Call &call) { return send(call); };
        handlers["OrgAlertReleaseReq"] = [this](const Call &call) { return release(call); };
        handlers["OrgAlertSetReadedState"] = [](const Call &) { return Outcome(); };
        handlers["AlertGroupCreateReq"] = [this](const Call &call) { return createGroup(call); };
        handlers["AlertGroupModifyReq"] = [this](const Call &call) { return modifyGroup(call); };
        handlers["AlertGroupDeleteReq"] = [this](const Call &call) { return deleteGroup(call); };
    }

    void signedIn(std::vector<Event> &events) override
    {
        // Does not start over when the data is already loaded, so alerts raised or released
        // earlier stay as they are across sign-ins until a reset.
        load();
        QJsonObject list{{"need_play", false}, {"sound_type", 0}};
        QJsonArray alerts;
        for (const QJsonObject &alert : qAsConst(m_ongoing)) {
            QJsonObject known = alert;
            // Set on a copy: alerts already on are marked as existing in the list, while the kept
            // entry stays as it was raised.
            known.insert(QStringLiteral("exist_alert"), true);
            alerts.append(known);
        }
        list.insert(QStringLiteral("alert_array"), alerts);
        events.push_back(Event{kAlertListSlot, compactText(list), 0});
    }

    // Clearing the flag is enough, because load empties both maps and restarts both counters. It
    // works only while every user of them calls load first.
    void reset() override { m_loaded = false; }

    // Peer actions: "org_alert" (with "alert_type", "alert_action", "alert_info",
    // "sound_type") raises an organisation alert with its siren, and
    // "org_release" (with "alert_id") releases it with the release sound.
    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        const std::optional<QString> action = peerAction(op, request);
        // Actions without this prefix are not handled here and give no value; from here on every
        // path gives a reply.
        if (!action || !action->startsWith(QLatin1String("org_")))
            return std::nullopt;
        const std::optional<PeerMember> member = peerMember(state(), request);
        if (!member)
            return Outcome{peerReply(false, QStringLiteral("unknown account")), {}};
        // The alert is delivered as an event to the signed-in client, so without one it is refused
        // and not kept either.
        if (state().signedIn.isEmpty())
            return Outcome{peerReply(false, QStringLiteral("nobody is signed in")), {}};
        load();
        if (*action == QLatin1String("org_alert")) {
            const qint64 id = m_nextAlertId++;
            // A new alert differs from a listed one in that "exist_alert" is false. Missing fields
            // fall back to sound type 1 and the "Lockdown" type, and the time is in seconds, not
            // milliseconds.
            QJsonObject alert{{"exist_alert", false},
                              {"need_play", true},
                              {"sound_type", request.value(QLatin1String("sound_type")).toInt(1)},
                              {"alert_id", QJsonValue(id)},
                              {"type", 1},
                              {"alert_type", request.value(QLatin1String("alert_type")).toString(QStringLiteral("Lockdown"))},
                              {"action", request.value(QLatin1String("alert_action")).toString()},
                              {"alert_info", request.value(QLatin1String("alert_info")).toString()},
                              {"alert_time", QJsonValue(QDateTime::currentSecsSinceEpoch())},
                              {"sender_account", member->account},
                              {"sender_name", member->name},
                              {"alert_scope", 2}};
            m_ongoing.insert(id, alert);
            QJsonObject reply = peerReply(true);
            reply.insert(QStringLiteral("alert_id"), QJsonValue(id));
            return Outcome{reply, {Event{kAlertInfoSlot, compactText(alert), 0}}};
        }
        if (*action == QLatin1String("org_release")) {
            const qint64 id = idValue(request.value(QLatin1String("alert_id")));
            // QMap::take gives a default object for an unknown id, so without this check a release
            // that matches no alert would be announced.
            if (!m_ongoing.contains(id))
                return Outcome{peerReply(false, QStringLiteral("no such alert")), {}};
            // The release reuses the alert's own object, so its id, alert type, action and info go
            // out again; only the kind, sound, sender and time are replaced. An alert sent by the
            // account has no sender name or time of its own, and gains them here.
            QJsonObject release = m_ongoing.take(id);
            release.insert(QStringLiteral("type"), 2);
            release.insert(QStringLiteral("sound_type"), 2);
            release.insert(QStringLiteral("sender_account"), member->account);
            release.insert(QStringLiteral("sender_name"), member->name);
            release.insert(QStringLiteral("alert_time"), QJsonValue(QDateTime::currentSecsSinceEpoch()));
            return Outcome{peerReply(true), {Event{kAlertInfoSlot, compactText(release), 0}}};
        }
        return Outcome{peerReply(false, QStringLiteral("unknown action")), {}};
    }

private:
    void load()
    {
        if (m_loaded)
            return;
        m_loaded = true;
        m_groups.clear();
        for (const QJsonValue &value : state().organisation.section(QStringLiteral("org_alert_groups")).toArray()) {
            const QJsonObject object = value.toObject();
            AlertGroup group;
            group.group_id = idValue(object.value(QLatin1String("group_id")));
            group.group_name = object.value(QLatin1String("group_name")).toString();
            group.creator = idValue(object.value(QLatin1String("creator")));
            for (const QJsonValue &member : object.value(QLatin1String("members")).toArray())
                group.members << idValue(member);
            group.member_timestamp = idValue(object.value(QLatin1String("member_timestamp")));
            group.slow = object.value(QLatin1String("slow")).toBool();
            m_groups.insert(group.group_id, group);
        }
        m_ongoing.clear();
        for (const QJsonValue &value : state().organisation.section(QStringLiteral("org_alerts_ongoing")).toArray())
            m_ongoing.insert(idValue(value.toObject().value(QLatin1String("alert_id"))), value.toObject());
        // Counters restart with the data, so after each reset the same steps give the same ids:
        // the first alert raised is 4294969000 and the first group created 7201.
        m_nextAlertId = kFirstAlertId;
        m_nextGroupId = kFirstGroupId;
    }

    QJsonArray types() const
    {
        return state().organisation.section(QStringLiteral("org_alert_types")).toArray();
    }

    QJsonObject alertTypes() const
    {
        QJsonArray list;
        for (const QJsonValue &value : types())
            list.append(QJsonObject{{"id", value.toObject().value(QLatin1String("id"))},
                                    {"name", value.toObject().value(QLatin1String("name"))}});
        return QJsonObject{{"workspace", "harbour-valley"}, {"alert_type_arr", list}};
    }

    // The service gives some type ids as numbers and some as text.
    static QString idText(const QJsonValue &value)
    {
        // Number 3 and text "3" both become "3", which lets alertActions compare them with the id
        // the request gives as text.
        return value.isDouble() ? QString::number(idValue(value)) : value.toString();
    }

    QJsonObject alertActions(const QString &id) const
    {
        // An unknown id leaves the list empty, and the reply echoes the id either way. With two
        // types of the same id the last one wins, since the loop runs on.
        QJsonArray actions;
        for (const QJsonValue &value : types())
            if (idText(value.toObject().value(QLatin1String("id"))) == id)
                actions = value.toObject().value(QLatin1String("actions")).toArray();
        return QJsonObject{{"workspace", "harbour-valley"}, {"id", id}, {"action_arr", actions}};
    }

    // Built from the id alone, so it stays the same when the members change; the timestamp tells
    // the versions apart.
    static QString memberUrl(qint64 groupId)
    {
        return QStringLiteral("https://demo.tolvaren.example/alert-groups/%1/members").arg(groupId);
    }

    static QJsonObject groupJson(const AlertGroup &group)
    {
        return QJsonObject{{"group_id", QJsonValue(group.group_id)},
                           {"group_name", group.group_name},
                           {"creator", QJsonValue(group.creator)},
                           {"member_timestamp", QJsonValue(group.member_timestamp)},
                           {"member_url", memberUrl(group.group_id)}};
    }

    QJsonObject groupList()
    {
        load();
        QJsonArray list;
        for (const AlertGroup &group : qAsConst(m_groups))
            list.append(groupJson(group));
        return QJsonObject{{"alert_group_arr", list}};
    }

    // Short number -> (first name, last name) of the internal directory.
    QMap<qint64, QPair<QString, QString>> directoryNames() const
    {
        QMap<qint64, QPair<QString, QString>> names;
        const QJsonObject members = state()
                                        .organisation.section(QStringLiteral("internal_directory"))
                                        .toObject()
                                        .value(QLatin1String("members"))
                                        .toObject();
        for (const QJsonValue &value : members) {
            const QJsonObject member = value.toObject();
            // Members whose "short_num" is not a whole number in text are left out; without the
            // check they would all land on number 0.
            bool ok = false;
            const qint64 number = member.value(QLatin1String("short_num")).toString().toLongLong(&ok);
            if (ok)
                names.insert(number, {member.value(QLatin1String("first_name")).toString(),
                                      member.value(QLatin1String("last_name")).toString()});
        }
        return names;
    }

    // The file's name is made of the two numbers alone.
    QString writeMemberFile(const AlertGroup &group) const
    {
        const QString folder = state().cacheFolder() + QStringLiteral("alert_groups");
        // Group 7201 with timestamp 2 gives "alert_groups/7201_2.xml" under the cache folder.
        const QString path = QStringLiteral("%1/%2_%3.xml").arg(folder).arg(group.group_id).arg(group.member_timestamp);
        const auto names = directoryNames();
        QByteArray content;
        QXmlStreamWriter xml(&content);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("users"));
        for (qint64 member : group.members) {
            xml.writeStartElement(QStringLiteral("user"));
            // A member not in the directory gets empty names but is still listed by number, since
            // groups from the demo data are not checked against the directory as requests are.
            xml.writeAttribute(QStringLiteral("firstname"), names.value(member).first);
            xml.writeAttribute(QStringLiteral("lastname"), names.value(member).second);
            xml.writeAttribute(QStringLiteral("shortnum"), QString::number(member));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        return WriteFolderFile(path, content) ? path : QString();
    }

    // Three answers by "file_status": 2 for an unknown group, 0 with the path, 1 when the path
    // follows in an event.
    Outcome memberFile(const QJsonObject &request)
    {
        load();
        const qint64 id = idValue(request.value(QLatin1String("group_id")));
        const auto group = m_groups.constFind(id);
        if (group == m_groups.constEnd())
            return Outcome{QJsonObject{{"file_path", ""}, {"file_status", 2}}, {}};
        // The file is written at once even for a slow group; only the news of it is put off, by
        // giving the event kSlowFileMs.
        const QString path = writeMemberFile(*group);
        if (!group->slow)
            return Outcome{QJsonObject{{"file_path", path}, {"file_status", 0}}, {}};
        QJsonObject done{{"group_id", QJsonValue(id)}, {"status", 0}, {"file_path", path}};
        return Outcome{QJsonObject{{"file_path", ""}, {"file_status", 1}},
                       {Event{kMemberFileSlot, compactText(done), kSlowFileMs}}};
    }

    QSet<QString> unitIds() const
    {
        QSet<QString> ids;
        for (const QJsonValue &value : state()
                                           .organisation.section(QStringLiteral("internal_directory"))
                                           .toObject()
                                           .value(QLatin1String("departments"))
                                           .toArray())
            ids.insert(value.toObject().value(QLatin1String("id")).toString());
        return ids;
    }

    Outcome send(const Call &call)
    {
        load();
        const QJsonObject &request = call.request;
        const int scope = request.value(QLatin1String("scope")).toInt();
        const QJsonArray units = request.value(QLatin1String("unit_arr")).toArray();
        // Scope 2 wants "unit_arr" present but empty, scope 3 at least one unit with every one a
        // known department, scope 4 an existing group. Other scopes, and a missing one read as 0,
        // stay invalid.
        bool valid = false;
        if (scope == 2)
            valid = request.contains(QLatin1String("unit_arr")) && units.isEmpty();
        else if (scope == 3) {
            const QSet<QString> known = unitIds();
            // False for an empty list, which the loop alone would accept; one unknown unit then
            // makes the whole request invalid.
            valid = !units.isEmpty();
            for (const QJsonValue &unit : units)
                valid = valid && known.contains(unit.toString());
        } else if (scope == 4)
            valid = m_groups.contains(idValue(request.value(QLatin1String("group_id"))));
        QJsonObject result = Result(call.reqSeqId, valid ? 1 : 0);
        // A refused request reports id 0 and uses up no id; a valid one has this overwritten
        // below.
        result.insert(QStringLiteral("alert_id"), 0);
        if (valid) {
            const qint64 id = m_nextAlertId++;
            result.insert(QStringLiteral("alert_id"), QJsonValue(id));
            // Kept for a later release and for the sign-in list. No kAlertInfoSlot event goes out
            // for the account's own alert, just the result.
            m_ongoing.insert(id, QJsonObject{{"alert_id", QJsonValue(id)},
                                             {"type", 1},
                                             {"alert_type", request.value(QLatin1String("crisis"))},
                                             {"action", request.value(QLatin1String("action"))},
                                             {"alert_info", request.value(QLatin1String("info"))},
                                             {"sender_account", state().account()},
                                             {"alert_scope", scope}});
        }
        return Outcome{QJsonObject(), {Event{kSendResSlot, compactText(result), kStepMs}}};
    }

    Outcome release(const Call &call)
    {
        load();
        const qint64 id = idValue(call.request.value(QLatin1String("alert_id")));
        // The count removed tells whether the alert was on, so a second release of the same id
        // gives result 0.
        const bool known = m_ongoing.remove(id) > 0;
        QJsonObject result = Result(call.reqSeqId, known ? 1 : 0);
        result.insert(QStringLiteral("alert_id"), QJsonValue(id));
        return Outcome{QJsonObject(), {Event{kReleaseResSlot, compactText(result), kStepMs}}};
    }

    // The member list of a request; no value when a member is not in the directory.
    std::optional<QList<qint64>> membersOf(const QJsonValue &value) const
    {
        const auto names = directoryNames();
        QList<qint64> members;
        // All or nothing: one unknown number voids the whole list. An empty list, or a value that
        // is no array, passes as no members.
        for (const QJsonValue &member : value.toArray()) {
            if (!names.contains(idValue(member)))
                return std::nullopt;
            members << idValue(member);
        }
        return members;
    }

    Outcome createGroup(const Call &call)
    {
        load();
        const QString name = call.request.value(QLatin1String("group_name")).toString();
        const std::optional<QList<qint64>> members = membersOf(call.request.value(QLatin1String("group_member_arr")));
        int result = members ? 1 : 5;
        // A taken name overrides the other results: with an unknown member as well, the answer is
        // 3, not 5. The comparison is exact, so case matters.
        for (const AlertGroup &group : qAsConst(m_groups))
            result = group.group_name == name ? 3 : result;
        Outcome outcome;
        outcome.events.push_back(Event{kGroupCreateResSlot, compactText(Result(call.reqSeqId, result)), kStepMs});
        if (result != 1)
            return outcome;
        AlertGroup group;
        group.group_id = m_nextGroupId++;
        group.group_name = name;
        group.creator = idValue(state().signedIn.value(QLatin1String("basic_info")).toObject().value(QLatin1String("short_num")));
        group.members = *members;
        group.member_timestamp = 1;
        m_groups.insert(group.group_id, group);
        outcome.events.push_back(Event{kGroupAddInfoSlot, compactText(groupJson(group)), 0});
        return outcome;
    }

    Outcome modifyGroup(const Call &call)
    {
        load();
        const qint64 id = idValue(call.request.value(QLatin1String("group_id")));
        const std::optional<QList<qint64>> members = membersOf(call.request.value(QLatin1String("group_member_arr")));
        const auto group = m_groups.find(id);
        // An unknown group is reported before unknown members: 2 wins over 5. Only result 1 leaves
        // both the iterator and the member list valid for the lines below.
        const int result = group == m_groups.end() ? 2 : members ? 1 : 5;
        Outcome outcome;
        outcome.events.push_back(Event{kGroupModifyResSlot, compactText(Result(call.reqSeqId, result)), kStepMs});
        if (result != 1)
            return outcome;
        // Replaces the whole list, so the request must carry every member to keep; name and
        // creator stay as they are.
        group->members = *members;
        // Every change counts, even one that sends the same members again: 1 becomes 2, and the
        // file of group 7201 moves from 7201_1.xml to 7201_2.xml.
        group->member_timestamp += 1;
        QJsonObject changed{{"group_id", QJsonValue(id)},
                            {"member_timestamp", QJsonValue(group->member_timestamp)},
                            {"member_url", memberUrl(id)}};
        outcome.events.push_back(Event{kGroupModifyInfoSlot, compactText(changed), 0});
        return outcome;
    }

    Outcome deleteGroup(const Call &call)
    {
        load();
        const qint64 id = idValue(call.request.value(QLatin1String("group_id")));
        // Known groups give 1 and the delete notice, unknown ones 2 and no notice. Ongoing alerts
        // are not touched, and the counter does not go back, so a created group's id is not handed
        // out again before a reset.
        const bool known = m_groups.remove(id) > 0;
        Outcome outcome;
        outcome.events.push_back(Event{kGroupDeleteResSlot, compactText(Result(call.reqSeqId, known ? 1 : 2)), kStepMs});
        if (known)
            outcome.events.push_back(Event{kGroupDeleteInfoSlot, compactText(QJsonObject{{"group_id", QJsonValue(id)}}), 0});
        return outcome;
    }

    bool m_loaded = false;
    QMap<qint64, AlertGroup> m_groups;
    // Alert id -> the alert as kept for listing and release; those from send carry fewer keys than
    // those of peers.
    QMap<qint64, QJsonObject> m_ongoing;
    qint64 m_nextAlertId = kFirstAlertId;
    qint64 m_nextGroupId = kFirstGroupId;
};

CORVANE_FEATURE(OrgAlertsFeature);

} // namespace

} // namespace corvane
