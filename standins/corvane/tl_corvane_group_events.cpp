/*
 * Turns a control request for a peer's action into the events the signed-in account receives, and
 * answers that account's queries about what is ongoing in a group. control() checks the action,
 * the member and the group, then hands over to a method from m_actions, which updates the shared
 * stores and returns the reply together with its events. State is split between the stores in
 * state() and this class's own read marks, latest ids and id counter. A store has to be changed
 * before a status event is built, because the status lists what the store holds at that moment.
 * loadOngoing() fills the ongoing store from the demo data at the start and again on reset().
 */
#include "tl_corvane_demo_assets.h"
#include "tl_corvane_feature.h"
#include "tl_corvane_group_event_slots.h"
#include "tl_corvane_json.h"
#include "tl_corvane_peers.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include <functional>
#include <map>

namespace corvane {

namespace {


// How "read elsewhere" names each kind of event: its read-state event, the
// list and keys of that event, and whether it is an end.
struct ReadKind
{
    int slot;
    // Key of the array in the read-state event; idKey and stateKey are the keys inside its single
    // entry.
    const char *list;
    const char *idKey;
    const char *stateKey;
    const char *latest; // the kind whose latest id is read when none is given
    // The read state reported when the request gives none: 1 for the kinds that begin something, 2
    // for the ends. status() hides an event on state 1, so marking an end as read leaves the
    // ongoing lists as they are.
    int state;
};

// Returns a reference to one static table, so that iterators from separate calls belong to the
// same container; readElsewhere() compares constFind() from one call with constEnd() from another,
// which a table returned by value would break.
const QHash<QString, ReadKind> &ReadKinds()
{
    // "release" and "panic_end" look up a latest id of their own: a release may name an older
    // alert than the newest, and the end of a panic is remembered by its notice id. The other ends
    // share the id of their start, so they look under the start's kind; "task_end" reads the id
    // remembered for "task".
    static const QHash<QString, ReadKind> kinds{
        {QStringLiteral("alert"), {AlertReadSlot, "alerts", "alert_id", "alert_state", "alert", 1}},
        {QStringLiteral("release"), {AlertReadSlot, "alerts", "alert_id", "alert_state", "release", 2}},
        {QStringLiteral("panic"), {PanicReadSlot, "panics", "panic_id", "panic_state", "panic", 1}},
        {QStringLiteral("panic_end"), {PanicReadSlot, "panics", "panic_id", "panic_state", "panic_end", 2}},
        {QStringLiteral("check_in"), {CheckInReadSlot, "check_in_ids", "check_in_id", "check_in_state", "check_in", 1}},
        {QStringLiteral("check_in_end"), {CheckInReadSlot, "check_in_ids", "check_in_id", "check_in_state", "check_in", 2}},
        {QStringLiteral("roster_event"), {RosterReadSlot, "roster_events", "roster_event_id", "roster_event_state", "roster_event", 1}},
        {QStringLiteral("roster_event_end"), {RosterReadSlot, "roster_events", "roster_event_id", "roster_event_state", "roster_event", 2}},
        {QStringLiteral("task"), {TaskReadSlot, "taskm", "taskm_id", "taskm_state", "task", 1}},
        {QStringLiteral("task_end"), {TaskReadSlot, "taskm", "taskm_id", "taskm_state", "task", 2}},
        {QStringLiteral("assessment"), {AssessmentReadSlot, "assessment", "assessment_id", "assessment_state", "assessment", 1}},
        {QStringLiteral("assessment_end"), {AssessmentReadSlot, "assessment", "assessment_id", "assessment_state", "assessment", 2}},
    };
    return kinds;
}

// The fallback applies when the key is absent, not when its value is empty: a request with
// "alert_type" set to "" gets an empty type, not "Lockdown". A value that is not a string also
// comes back as an empty string.
QString text(const QJsonObject &request, const char *key, const QString &fallback)
{
    return request.contains(QLatin1String(key)) ? request.value(QLatin1String(key)).toString() : fallback;
}

// Accepts both true/false and numbers, so "drill": 1 and "drill": true mean the same. Anything
// else, a missing key or a text such as "1" included, gives the fallback.
bool flag(const QJsonObject &request, const char *key, bool fallback)
{
    const QJsonValue value = request.value(QLatin1String(key));
    if (value.isBool())
        return value.toBool();
    return value.isDouble() ? value.toInt() != 0 : fallback;
}

// The id and name pair that locations, broadcast scopes, fast alert lists and tip reports all use
// for a group; callers add further keys to the returned object where they need them.
QJsonObject group(qint64 id, const QString &name)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("group_id"), QJsonValue(id));
    entry.insert(QStringLiteral("group_name"), name);
    return entry;
}

// The emergency events other members raise in the signed-in account's
// groups: the ongoing alerts and panics (delivered after sign-in and with
// every change), the events of the demo peers, the last notice of each
// group as its unread summary, and the read states the account sets.
class GroupEventsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        // Answers from alerts(), whereas the status events are built from announcedAlerts() and
        // leave out what the account has read. Read marks therefore have no effect on this answer,
        // nor on the panic one below.
        handlers["GetNoticeGroupAlertInfo"] = [this](const Call &call) {
            const qint64 group = idValue(call.request.value(QLatin1String("group_id")));
            return Outcome{QJsonObject{{"group_id", QJsonValue(group)}, {"alert_info", state().ongoing.alerts(group)}}, {}};
        };
        handlers["GetNoticeGroupPanicInfo"] = [this](const Call &call) {
            const qint64 group = idValue(call.request.value(QLatin1String("group_id")));
            return Outcome{QJsonObject{{"group_id", QJsonValue(group)}, {"panic_info", state().ongoing.panics(group)}}, {}};
        };
        handlers["GetNoticeGroupUnReadInfo"] = [this](const Call &call) {
            const qint64 id = idValue(call.request.value(QLatin1String("group_id")));
            QJsonObject unread = state().notices.unreadSummary(id);
            unread.insert(QStringLiteral("group_id"), QJsonValue(id));
            return Outcome{unread, {}};
        };
        // Builds one handler for each pair of keys. The inner lambda copies the two pointers
        // because readState is gone once addHandlers() returns; the pointers themselves stay valid
        // as they point to string literals. A request with "alert_id" 4100001 and "alert_state" 1
        // inserts the key "account/1/4100001", the form that status() looks for. The reply is an
        // empty Outcome, and no new status is sent.
        const auto readState = [this](const char *idKey, const char *stateKey) {
            return [this, idKey, stateKey](const Call &call) {
                m_read.insert(readKey(call.request.value(QLatin1String(stateKey)).toInt(),
                                      idValue(call.request.value(QLatin1String(idKey)))));
                return Outcome();
            };
        };
        handlers["NoticeGroupAlertMessageSetReadedState"] = readState("alert_id", "alert_state");
        handlers["NoticeGroupPanicMessageSetReadedState"] = readState("panic_id", "panic_state");
        handlers["NoticeGroupCheckInMessageSetReadedState"] = readState("check_in_id", "check_in_state");
        handlers["NoticeGroupRosterEventSetReadedState"] = readState("roster_event_id", "roster_event_state");
        handlers["NoticeGroupTaskMSetReadedState"] = readState("taskm_id", "taskm_state");
        handlers["NoticeGroupAssessmentSetReadedState"] = readState("assessment_id", "assessment_state");
    }

    // The flag keeps a repeated call from adding the demo's events a second time. reset() loads
    // them without asking, and since loadOngoing() sets the flag itself, a later call here still
    // adds nothing.
    void initialised() override
    {
        if (!m_loaded)
            loadOngoing();
    }

    void signedIn(std::vector<Event> &events) override
    {
        // Walks the account's group memberships and appends to the events already gathered. The
        // emptiness test looks at the announced list before read marks are applied, so a group
        // whose announced alerts have all been read still gets a status, with an empty list.
        for (const QJsonValue &entry : entriesOf(state(), "groups", "members", state().account())) {
            const qint64 id = idValue(entry.toObject().value(QLatin1String("group_id")));
            if (!state().ongoing.announcedAlerts(id).isEmpty())
                events.push_back(alertStatus(id));
            if (!state().ongoing.announcedPanics(id).isEmpty())
                events.push_back(panicStatus(id));
        }
    }

    void reset() override
    {
        // Clearing has to come before loadOngoing(), which adds to the store, draws ids and
        // remembers the latest alert; run the other way round, the fresh events would be wiped.
        // Restarting the counter gives the demo's alerts the same ids after each reset, the first
        // one being 4100001.
        state().ongoing.clear();
        m_latest.clear();
        m_read.clear();
        m_nextId = kFirstId;
        loadOngoing();
    }

    // No value means that the request is not one of the actions here. Once the action is known, a
    // bad account or group is answered with a failed reply and its reason, without events or
    // changes to the state.
    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        const std::optional<QString> action = peerAction(op, request);
        if (!action)
            return std::nullopt;
        const auto handler = m_actions.find(*action);
        if (handler == m_actions.end())
            return std::nullopt;
        const std::optional<PeerMember> member = peerMember(state(), request);
        if (!member)
            return Outcome{peerReply(false, QStringLiteral("unknown account")), {}};
        const qint64 groupId = idValue(request.value(QLatin1String("group_id")));
        const QString groupName = groupNameOf(groupId);
        // The methods in m_actions rely on this check: they take peer.groupId as one of the
        // account's groups and do not test it again. Further groups named inside a request are not
        // covered by it, which is why raiseAlert() tests those itself.
        if (!isAccountGroup(state(), groupId))
            return Outcome{peerReply(false, QStringLiteral("not a group of the signed-in account")), {}};
        // The time is taken once for the whole action, so the event, its history row and the
        // unread summary agree on it. The values are matched to the fields by position, so the
        // order of the fields in Peer matters here.
        Peer peer{*member, request, groupId, groupName, QDateTime::currentMSecsSinceEpoch()};
        return handler->second(peer);
    }

private:
    // The first id handed out after construction or reset(). Alerts, panics, notices and history
    // rows draw from the same counter, so their ids do not collide with one another.
    static constexpr qint64 kFirstId = 4100001;

    // What one action needs to know: who acts, in which group, when, and the raw request for the
    // optional keys. It is built in control() and passed on as const, so the methods share it
    // without changing it.
    struct Peer
    {
        PeerMember member;
        QJsonObject request;
        qint64 groupId;
        QString groupName;
        qint64 now;
    };
    using Action = std::function<Outcome(const Peer &)>;

    // The account is part of the key, so what one account has read stays unread for the next one
    // to sign in. The group is not, so events in two groups must have different ids to be marked
    // separately. The account is taken at the time of the call, which means that marks are set and
    // looked up for whoever is signed in then.
    QString readKey(int readState, qint64 id) const
    {
        return QStringLiteral("%1/%2/%3").arg(state().account()).arg(readState).arg(id);
    }

    QString groupNameOf(qint64 id) const { return demoGroupName(state(), id); }

    // The group's alert type of that name, for its sound.
    QJsonObject alertDefine(qint64 groupId, const QString &type) const
    {
        // The first definition with a matching name wins, and an entry of the same group without a
        // match does not end the search. With no match the empty object makes ongoingAlert() fall
        // back to its default sound.
        for (const QJsonValue &entry : state().organisation.section(QLatin1String("group_state_fields")).toArray()) {
            if (idValue(entry.toObject().value(QLatin1String("group_id"))) != groupId)
                continue;
            for (const QJsonValue &define : entry.toObject().value(QLatin1String("alert_define")).toArray())
                if (define.toObject().value(QLatin1String("name")).toString() == type)
                    return define.toObject();
        }
        return QJsonObject();
    }

    // Each call uses up an id, so an id needed in two places has to be kept in a variable or read
    // back from the object it was put in.
    qint64 nextId() { return m_nextId++; }

    // Replaces the previous id for this kind and group. Requests that name no id depend on it, so
    // an action has to remember its id under the same kind that the later lookup uses.
    void remember(const char *kind, qint64 groupId, qint64 id) { m_latest[QLatin1String(kind)].insert(groupId, id); }
    qint64 latest(const char *kind, qint64 groupId) const
    {
        // Gives 0 when nothing of this kind has been remembered for the group, since value() falls
        // back to a default at both levels.
        return m_latest.value(QLatin1String(kind)).value(groupId);
    }

    // An ongoing alert as the group's status lists it.
    QJsonObject ongoingAlert(qint64 groupId, const PeerMember &sender, const QJsonObject &request, qint64 time)
    {
        // Draws a new id on each call, so one alert needs exactly one call. The keys follow the
        // status list (send_id, send_name); alertEvent() derives the event's form from this
        // object, which keeps the two in step.
        const QString type = text(request, "alert_type", QStringLiteral("Lockdown"));
        const QJsonObject define = alertDefine(groupId, type);
        QJsonObject alert;
        alert.insert(QStringLiteral("alert_id"), QJsonValue(nextId()));
        alert.insert(QStringLiteral("send_id"), QJsonValue(sender.userId));
        alert.insert(QStringLiteral("send_name"), sender.name);
        alert.insert(QStringLiteral("alert_type"), type);
        alert.insert(QStringLiteral("alert_information"), text(request, "alert_information", QString()));
        alert.insert(QStringLiteral("send_time"), QJsonValue(time));
        // The definition holds the sound as text, so "3" becomes 3. A missing or non-string value
        // takes the default "1", while text that is not a number ends up as 0.
        alert.insert(QStringLiteral("sound_type"), define.value(QLatin1String("sound_type")).toString(QStringLiteral("1")).toInt());
        alert.insert(QStringLiteral("custom_sound_file_path"),
                     copyAssetToCache(state(), define.value(QLatin1String("custom_sound_file")).toString()));
        alert.insert(QStringLiteral("need_play"), flag(request, "need_play", true));
        // Stored as the number 0 or 1, unlike need_play, which stays a boolean. Later steps copy
        // the value as it is, so the release event and the unread summaries carry the same form.
        alert.insert(QStringLiteral("drill"), flag(request, "drill", false) ? 1 : 0);
        // An ordinary alert carries both marks as false; raiseAlert() overwrites them when the
        // request asks for a broadcast or a fast alert.
        alert.insert(QStringLiteral("is_broadcast_alert"), false);
        alert.insert(QStringLiteral("is_fast_alert"), false);
        // Stays an empty array when no location is given, so the key is present either way. A
        // location gives one entry: the group's id and name with location_name added.
        QJsonArray locations;
        const QString location = text(request, "location", QString());
        if (!location.isEmpty()) {
            QJsonObject entry = group(groupId, groupNameOf(groupId));
            entry.insert(QStringLiteral("location_name"), location);
            locations.append(entry);
        }
        alert.insert(QStringLiteral("alert_location_json"), locations);
        alert.insert(QStringLiteral("escalation_groups"), QJsonArray());
        return alert;
    }

    // The same alert as its event carries it.
    static QJsonObject alertEvent(qint64 groupId, const QJsonObject &ongoing)
    {
        // Works on a copy, so the alert in the store keeps its status keys. send_id and send_name
        // become sender_id and sender_name, and the alert's own id serves as notice_id and sql_id
        // as well. keepAlert() stores the history row under that same id; if the two differed, the
        // row and the event would no longer match.
        QJsonObject event = ongoing;
        event.remove(QStringLiteral("send_id"));
        event.remove(QStringLiteral("send_name"));
        event.insert(QStringLiteral("group_id"), QJsonValue(groupId));
        event.insert(QStringLiteral("sender_id"), ongoing.value(QLatin1String("send_id")));
        event.insert(QStringLiteral("sender_name"), ongoing.value(QLatin1String("send_name")));
        event.insert(QStringLiteral("notice_id"), ongoing.value(QLatin1String("alert_id")));
        event.insert(QStringLiteral("sql_id"), ongoing.value(QLatin1String("alert_id"))); // its row in the conversations
        // Both values go into one arg() call, so a "%2" inside the sender's name is not taken for
        // a placeholder. With a sender called Kim and the default type the text is "Kim send
        // Lockdown alert."
        event.insert(QStringLiteral("msg"), QStringLiteral("%1 send %2 alert.")
                                                .arg(ongoing.value(QLatin1String("send_name")).toString(),
                                                     ongoing.value(QLatin1String("alert_type")).toString()));
        return event;
    }

    // The demo's ongoing events: its drill, announced as peers' alerts are,
    // and the background alerts and panics it lists as already in force.
    void loadOngoing()
    {
        m_loaded = true;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Turns the demo's relative age into a time: 5 minutes give now minus 300000 ms. take()
        // also removes minutes_ago, so the key does not reach the status list, and a missing one
        // counts as 0, which is now. The product is computed in 64 bits; in 32 bits it would
        // overflow from 35792 minutes on, about 25 days.
        const auto minutesAgo = [now](QJsonObject entry) {
            const qint64 minutes = entry.take(QStringLiteral("minutes_ago")).toInt();
            entry.insert(QStringLiteral("send_time"), QJsonValue(now - minutes * 60000));
            return entry;
        };
        for (const QJsonValue &value : state().organisation.section(QLatin1String("ongoing_alerts")).toArray()) {
            const QJsonObject entry = value.toObject();
            const qint64 groupId = idValue(entry.value(QLatin1String("group_id")));
            // These are added before the sender is looked up, so an entry whose sender is not
            // found still contributes its background alerts. They are added with false and the
            // drill below with true, the value raiseAlert() uses as well.
            for (const QJsonValue &listed : entry.value(QLatin1String("alerts")).toArray())
                state().ongoing.addAlert(groupId, minutesAgo(listed.toObject()), false);
            // The entry doubles as an alert request: ongoingAlert() reads alert_type, drill,
            // location and the like straight from it. What is missing is "account", which is
            // filled from "sender" for the lookup of the member.
            QJsonObject request = entry;
            request.insert(QStringLiteral("account"), entry.value(QLatin1String("sender")));
            const std::optional<PeerMember> sender = peerMember(state(), request);
            if (!sender)
                continue;
            const QJsonObject alert = ongoingAlert(groupId, *sender, request, demoTime(QStringLiteral("today")));
            state().ongoing.addAlert(groupId, alert, true);
            // Lets a "release" or "read" request without an id find the drill, just as it would
            // find an alert raised by a peer.
            remember("alert", groupId, idValue(alert.value(QLatin1String("alert_id"))));
        }
        for (const QJsonValue &value : state().organisation.section(QLatin1String("group_panics")).toArray()) {
            const QJsonObject entry = value.toObject();
            const QJsonObject account = state().organisation.account(entry.value(QLatin1String("sender")).toString());
            // A demo panic keeps the panic_id from its data instead of drawing one, and it is not
            // remembered as the group's latest. The sender's id and name come from two different
            // parts of the account, basic_info and my_account.
            state().ongoing.addPanic(
                idValue(entry.value(QLatin1String("group_id"))),
                minutesAgo(QJsonObject{
                    {"panic_id", entry.value(QLatin1String("panic_id"))},
                    {"send_id", account.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id"))},
                    {"send_name", account.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_name"))},
                    {"minutes_ago", entry.value(QLatin1String("minutes_ago"))}}),
                false);
        }
    }

    // Sends the group's whole list rather than a change, so an alert that has ended shows by its
    // absence. Callers therefore add to or take from the store first and build this event
    // afterwards.
    Event alertStatus(qint64 groupId) const
    {
        return status(AlertStatusSlot, groupId, state().ongoing.announcedAlerts(groupId), "alert_id", "alert_info");
    }

    Event panicStatus(qint64 groupId) const
    {
        return status(PanicStatusSlot, groupId, state().ongoing.announcedPanics(groupId), "panic_id", "panic_info");
    }

    // A group's ongoing alerts or panics as the account's status lists
    // them: without those it has read.
    Event status(GroupEventSlot slot, qint64 groupId, const QList<QJsonObject> &ongoing, const char *idKey,
                 const char *listKey) const
    {
        // Only state 1 is looked up, the state for having read the event's start. A read event
        // stays in the store and is left out just for the account that read it. The list may turn
        // out empty, and it is still sent, which tells the receiver that nothing is left to show.
        QJsonArray list;
        for (const QJsonObject &event : ongoing)
            if (!m_read.contains(readKey(1, idValue(event.value(QLatin1String(idKey))))))
                list.append(event);
        QJsonObject status;
        status.insert(QStringLiteral("group_id"), QJsonValue(groupId));
        status.insert(QLatin1String(listKey), list);
        return Event{slot, compactText(status), 0};
    }

    // Callers pass the same type and status code here as to keepInHistory(), for example 15 and 3
    // for a raised alert and 15 and 4 for its release. Change the two together, or the summary and
    // the history row will describe the notice differently.
    Event unread(const Peer &peer, int msgType, int statusCode, const QJsonObject &fields)
    {
        return peerUnreadSummary(state(), peer.member, peer.groupId, peer.now, msgType, statusCode, fields);
    }

    // The event as the group's history keeps it (the notice store), so that
    // a conversation that asks for its newest page again keeps its row.
    void keepInHistory(qint64 groupId, const PeerMember &sender, qint64 time, qint64 sqlId, int noticeType,
                       int statusCode, const QJsonObject &notice)
    {
        // sqlId has to be the sql_id that the matching event carries, because that is what ties
        // the row to the event already shown. The callers read it back from the event, or pass the
        // one id from which both were made.
        state().notices.keepEvent(groupId, sqlId, noticeType, statusCode, sender.userId, sender.name, sender.account,
                                  time, notice);
    }

    // An alert or its copy in a further group, kept as its history row.
    void keepAlert(qint64 groupId, const Peer &peer, const QJsonObject &alert)
    {
        // Copies just the keys the history row needs, then takes the message from alertEvent() so
        // that its wording matches the event's.
        QJsonObject notice;
        for (const char *key : {"alert_type", "alert_id", "drill", "alert_information", "alert_location_json"})
            notice.insert(QLatin1String(key), alert.value(QLatin1String(key)));
        notice.insert(QStringLiteral("msg"), alertEvent(groupId, alert).value(QLatin1String("msg")));
        // For an alert without a broadcast part the chain runs through empty objects and ends in
        // an undefined value, so no alert_scope is written. A broadcast alert has an array here,
        // and so do the fast copies made from it.
        const QJsonValue scope = alert.value(QLatin1String("broadcast_alert_obj")).toObject().value(QLatin1String("alert_scope"));
        if (scope.isArray())
            notice.insert(QStringLiteral("alert_scope"), scope);
        keepInHistory(groupId, peer.member, peer.now, idValue(alert.value(QLatin1String("alert_id"))), 15, 3, notice);
    }

    // An event's keys as its history part carries them.
    static QJsonObject historyPart(QJsonObject event)
    {
        // The parameter is a copy, so the caller's event still holds both keys when it is
        // delivered afterwards. The row has its sql_id outside this part, and need_play concerns
        // the live event.
        event.remove(QStringLiteral("sql_id"));
        event.remove(QStringLiteral("need_play"));
        return event;
    }

    // A JSON part the history carries as text.
    static QString jsonText(const char *key, const QJsonObject &part)
    {
        // Wraps the part under its key and returns the result as a string, so the history row
        // holds JSON inside a JSON string. The start and the end of a check-in use this form,
        // while tasks and assessments store their part as an object.
        return QString::fromStdString(compactText(QJsonObject{{QString::fromLatin1(key), part}}));
    }

    // Pairs a successful reply with the events in the order given. It takes the vector by value,
    // so callers can move a finished list in or write the events in braces.
    static Outcome delivered(std::vector<Event> events)
    {
        return Outcome{peerReply(true), std::move(events)};
    }

    Outcome raiseAlert(const Peer &peer)
    {
        const QJsonObject &request = peer.request;
        const bool prompt = flag(request, "prompt_window", true);
        // Draws the id of the main alert before those of any copies. With the counter at 4100002
        // and two fast groups, the alert gets 4100002 and the copies get 4100003 and 4100004.
        QJsonObject alert = ongoingAlert(peer.groupId, peer.member, request, peer.now);
        std::vector<Event> events;
        if (request.contains(QLatin1String("broadcast_from"))) {
            // Sent in another group, to this one among others.
            const qint64 from = idValue(request.value(QLatin1String("broadcast_from")));
            // The group that receives the alert comes first, then those from the request: in group
            // 10 with "scope" [11, 12] the list is 10, 11, 12. The group it was sent from appears
            // separately as alert_group_id.
            QJsonArray scope{group(peer.groupId, peer.groupName)};
            for (const QJsonValue &id : request.value(QLatin1String("scope")).toArray())
                scope.append(group(idValue(id), groupNameOf(idValue(id))));
            QJsonObject broadcast;
            broadcast.insert(QStringLiteral("prompt_window"), prompt);
            broadcast.insert(QStringLiteral("alert_group_name"), groupNameOf(from));
            broadcast.insert(QStringLiteral("alert_group_id"), QJsonValue(from));
            broadcast.insert(QStringLiteral("alert_scope"), scope);
            alert.insert(QStringLiteral("is_broadcast_alert"), true);
            alert.insert(QStringLiteral("broadcast_alert_obj"), broadcast);
        }
        // Comes after the broadcast part, so that the copies made here inherit the broadcast keys
        // when a request asks for both.
        if (request.contains(QLatin1String("fast_groups"))) {
            // One alert per group; the further groups' copies ask for no pop-up.
            QJsonArray further;
            // Holds the copies back until the full list of further groups is known. They are taken
            // before the alert gets its own fast part, and each then receives a silent one with an
            // empty list.
            QList<QPair<qint64, QJsonObject>> copies;
            for (const QJsonValue &value : request.value(QLatin1String("fast_groups")).toArray()) {
                const qint64 id = idValue(value);
                QJsonObject copy = alert;
                // Each copy needs its own id because read marks are kept by account, state and id
                // without the group; with a shared id, reading the alert in one group would hide
                // it in the others too.
                copy.insert(QStringLiteral("alert_id"), QJsonValue(nextId()));
                QJsonObject entry = group(id, groupNameOf(id));
                entry.insert(QStringLiteral("alert_id"), copy.value(QLatin1String("alert_id")));
                further.append(entry);
                copies.append({id, copy});
            }
            QJsonObject fast;
            fast.insert(QStringLiteral("prompt_window"), prompt);
            fast.insert(QStringLiteral("fast_alert_group_list"), further);
            alert.insert(QStringLiteral("is_fast_alert"), true);
            alert.insert(QStringLiteral("fast_alert_obj"), fast);
            for (auto &copy : copies) {
                QJsonObject silent;
                silent.insert(QStringLiteral("prompt_window"), false);
                silent.insert(QStringLiteral("fast_alert_group_list"), QJsonArray());
                copy.second.insert(QStringLiteral("is_fast_alert"), true);
                copy.second.insert(QStringLiteral("fast_alert_obj"), silent);
                // A further group outside the account's groups stays in the alert's list, as the
                // sender did alert it, but it is neither stored nor announced: the account would
                // not receive events of a group it does not belong to.
                if (isAccountGroup(state(), copy.first)) {
                    state().ongoing.addAlert(copy.first, copy.second, true);
                    keepAlert(copy.first, peer, copy.second);
                    events.push_back(Event{AlertSlot, compactText(alertEvent(copy.first, copy.second)), 0});
                    events.push_back(alertStatus(copy.first));
                }
            }
        }
        // The store has to hold the alert before alertStatus() is called below, or the status
        // would lack the very alert it follows.
        state().ongoing.addAlert(peer.groupId, alert, true);
        keepAlert(peer.groupId, peer, alert);
        remember("alert", peer.groupId, idValue(alert.value(QLatin1String("alert_id"))));
        // Inserted at the front because the copies' events are already in the vector. The order
        // delivered is the main alert, then alert and status for each copy, then the main group's
        // status and its unread summary.
        events.insert(events.begin(), Event{AlertSlot, compactText(alertEvent(peer.groupId, alert)), 0});
        events.push_back(alertStatus(peer.groupId));
        QJsonObject fields;
        fields.insert(QStringLiteral("alert"), true);
        fields.insert(QStringLiteral("alert_info"), alert.value(QLatin1String("alert_type")));
        fields.insert(QStringLiteral("drill"), alert.value(QLatin1String("drill")));
        events.push_back(unread(peer, 15, 3, fields));
        return delivered(std::move(events));
    }

    Outcome releaseAlert(const Peer &peer)
    {
        // Without an alert_id the group's latest alert is released. If none was remembered the id
        // is 0, and an empty result from takeAlert() leads to the refusal, as it does for an alert
        // that is no longer ongoing.
        const qint64 id = peer.request.contains(QLatin1String("alert_id"))
                              ? idValue(peer.request.value(QLatin1String("alert_id")))
                              : latest("alert", peer.groupId);
        const QJsonObject released = state().ongoing.takeAlert(peer.groupId, id);
        if (released.isEmpty())
            return Outcome{peerReply(false, QStringLiteral("no such ongoing alert")), {}};
        // Remembers the alert's id, not that of the release notice, because a "release" read
        // elsewhere is reported under alert_id. The group's latest "alert" is left as it is.
        remember("release", peer.groupId, id);
        QJsonObject event;
        event.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        event.insert(QStringLiteral("alert_id"), QJsonValue(id));
        // The release is a notice of its own with a new id and a history row separate from the
        // alert's, while alert_id points back to the alert. sql_id is read from this entry, so it
        // has to be inserted afterwards.
        event.insert(QStringLiteral("notice_id"), QJsonValue(nextId()));
        event.insert(QStringLiteral("sql_id"), event.value(QLatin1String("notice_id")));
        // Type and drill mark come from the alert that was taken out of the store, not from the
        // request, so the release matches what was raised even if the request says otherwise.
        event.insert(QStringLiteral("alert_type"), released.value(QLatin1String("alert_type")));
        event.insert(QStringLiteral("sender_id"), QJsonValue(peer.member.userId));
        event.insert(QStringLiteral("sender_name"), peer.member.name);
        event.insert(QStringLiteral("send_time"), QJsonValue(peer.now));
        event.insert(QStringLiteral("release_sound_type"), peer.request.value(QLatin1String("release_sound_type")).toInt(2));
        event.insert(QStringLiteral("prompt_window"), flag(peer.request, "prompt_window", true));
        event.insert(QStringLiteral("alert_information"), text(peer.request, "alert_information", QString()));
        event.insert(QStringLiteral("drill"), released.value(QLatin1String("drill")));
        event.insert(QStringLiteral("escalation_groups"), QJsonArray());
        QJsonObject kept;
        for (const char *key : {"alert_type", "alert_id", "drill", "alert_information"})
            kept.insert(QLatin1String(key), event.value(QLatin1String(key)));
        keepInHistory(peer.groupId, peer.member, peer.now, idValue(event.value(QLatin1String("sql_id"))), 15, 4, kept);
        QJsonObject fields;
        fields.insert(QStringLiteral("alert_info"), released.value(QLatin1String("alert_type")));
        fields.insert(QStringLiteral("drill"), released.value(QLatin1String("drill")));
        return delivered({Event{AlertReleaseSlot, compactText(event), 0}, alertStatus(peer.groupId),
                          unread(peer, 15, 4, fields)});
    }

    // Shared by the start, the quit and the release of a panic. The sender is the member who acts
    // now, which for a release is the one releasing; releasePanic() adds who raised the panic
    // under separate keys.
    QJsonObject panicEvent(const Peer &peer, qint64 noticeId) const
    {
        QJsonObject event;
        event.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        event.insert(QStringLiteral("notice_id"), QJsonValue(noticeId));
        event.insert(QStringLiteral("sql_id"), QJsonValue(noticeId));
        event.insert(QStringLiteral("sender_name"), peer.member.name);
        event.insert(QStringLiteral("sender_id"), QJsonValue(peer.member.userId));
        event.insert(QStringLiteral("send_time"), QJsonValue(peer.now));
        return event;
    }

    Outcome startPanic(const Peer &peer)
    {
        // One id serves as panic_id in the store, as notice_id and sql_id in the event, and as the
        // key of the history row. Ending the panic draws a fresh notice id instead.
        const qint64 id = nextId();
        QJsonObject ongoing;
        ongoing.insert(QStringLiteral("panic_id"), QJsonValue(id));
        ongoing.insert(QStringLiteral("send_id"), QJsonValue(peer.member.userId));
        ongoing.insert(QStringLiteral("send_name"), peer.member.name);
        ongoing.insert(QStringLiteral("send_time"), QJsonValue(peer.now));
        state().ongoing.addPanic(peer.groupId, ongoing, true);
        keepInHistory(peer.groupId, peer.member, peer.now, id, 17, 1,
                      QJsonObject{{"panic_send_id", QJsonValue(peer.member.userId)}});
        remember("panic", peer.groupId, id);
        return delivered({Event{PanicStartSlot, compactText(panicEvent(peer, id)), 0}, panicStatus(peer.groupId),
                          unread(peer, 17, 1, QJsonObject{{"panic", true}})});
    }

    Outcome quitPanic(const Peer &peer)
    {
        // Asks for the panics of this member in this group, so the panics of others go on. The
        // refusal comes before an id is drawn or a row is kept, so a failed quit leaves no trace
        // in the history.
        if (state().ongoing.takePanics(peer.groupId, peer.member.userId).isEmpty())
            return Outcome{peerReply(false, QStringLiteral("no panic of this member")), {}};
        const qint64 noticeId = nextId();
        remember("panic_end", peer.groupId, noticeId);
        keepInHistory(peer.groupId, peer.member, peer.now, noticeId, 17, 2,
                      QJsonObject{{"panic_send_id", QJsonValue(peer.member.userId)}});
        return delivered({Event{PanicQuitSlot, compactText(panicEvent(peer, noticeId)), 0}, panicStatus(peer.groupId),
                          unread(peer, 17, 2, QJsonObject())});
    }

    Outcome releasePanic(const Peer &peer)
    {
        // The panic of whoever raised the group's latest.
        const QList<QJsonObject> panics = state().ongoing.takePanics(peer.groupId, 0);
        if (panics.isEmpty())
            return Outcome{peerReply(false, QStringLiteral("no ongoing panic")), {}};
        // last() needs a list that is not empty, which the check above ensures. The reference
        // points into panics, so that list has to live until the event and the history row are
        // built.
        const QJsonObject &panic = panics.last();
        const qint64 noticeId = nextId();
        remember("panic_end", peer.groupId, noticeId);
        QJsonObject event = panicEvent(peer, noticeId);
        event.insert(QStringLiteral("panic_sender_id"), panic.value(QLatin1String("send_id")));
        event.insert(QStringLiteral("panic_start_name"), panic.value(QLatin1String("send_name")));
        // Status code 5 and a ready message set a release apart from a quit, which uses 2 and has
        // no message. panic_send_id names the member who raised the panic, not the one who
        // released it.
        keepInHistory(peer.groupId, peer.member, peer.now, noticeId, 17, 5,
                      QJsonObject{{"panic_send_id", panic.value(QLatin1String("send_id"))},
                                  {"msg", QStringLiteral("%1 released the panic of %2.")
                                              .arg(peer.member.name, panic.value(QLatin1String("send_name")).toString())}});
        return delivered({Event{PanicReleaseSlot, compactText(event), 0}, panicStatus(peer.groupId),
                          unread(peer, 17, 5, QJsonObject{{"msg_info", QStringLiteral("[Panic Released]")}})});
    }

    // The member's check-in enters the check-ins area's store, as the user's
    // send would, and is refused when the user's would be.
    Outcome startCheckIn(const Peer &peer)
    {
        QJsonObject sent;
        sent.insert(QStringLiteral("check_in_subject"),
                    text(peer.request, "subject", QStringLiteral("Are you and your class safe?")));
        sent.insert(QStringLiteral("sender_user_id"), QJsonValue(peer.member.userId));
        sent.insert(QStringLiteral("sender_alias"), text(peer.request, "sender_alias", QString()));
        sent.insert(QStringLiteral("sender_name"), peer.member.name);
        sent.insert(QStringLiteral("check_in_option_list"),
                    QJsonArray{QJsonObject{{"check_in_option", "Safe"}, {"check_in_option_order", 1}},
                               QJsonObject{{"check_in_option", "Need help"}, {"check_in_option_order", 2}}});
        const bool restart = flag(peer.request, "restart", false);
        // startCheckIn in state() is a callable that may not be set, and it is tested before the
        // call. When it is unset, the result is the same refusal as when the store turns the
        // check-in down.
        const std::optional<ServiceState::StartedCheckIn> started =
            state().startCheckIn ? state().startCheckIn(peer.groupId, sent, restart) : std::nullopt;
        if (!started)
            return Outcome{peerReply(false, restart ? QStringLiteral("a check-in is ongoing in the group, or none has ended")
                                                    : QStringLiteral("a check-in is ongoing in the group")),
                           {}};
        // A copy, because the two keys added below belong to the event and not to the store's
        // check-in. Its check_in_id comes from the store, whereas sql_id is drawn from this
        // class's counter.
        QJsonObject checkIn = started->checkIn;
        const qint64 id = idValue(checkIn.value(QLatin1String("check_in_id")));
        remember("check_in", peer.groupId, id);
        checkIn.insert(QStringLiteral("restart_info"), QJsonObject());
        checkIn.insert(QStringLiteral("read_state"), peer.request.value(QLatin1String("read_state")).toInt());
        QJsonObject event;
        event.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        event.insert(QStringLiteral("sql_id"), QJsonValue(nextId()));
        event.insert(QStringLiteral("check_in"), checkIn);
        keepInHistory(peer.groupId, peer.member, peer.now, idValue(event.value(QLatin1String("sql_id"))), 201, 0,
                      QJsonObject{{"json_obj", jsonText("check_in_start_json", QJsonObject{{"check_in", checkIn}})}});
        const QJsonValue subject = checkIn.value(QLatin1String("check_in_subject"));
        // unreportedCount is an event prepared by the store; it goes out after the check-in it
        // refers to and before the unread summary.
        return delivered({Event{CheckInSlot, compactText(event), 0}, started->unreportedCount,
                          unread(peer, 201, 0, QJsonObject{{"check_in_subject", subject}, {"check_in_restart", restart}})});
    }

    // The member ends the group's ongoing check-in in the store.
    Outcome endCheckIn(const Peer &peer)
    {
        const std::optional<ServiceState::EndedCheckIn> endedCheckIn =
            state().endCheckIn ? state().endCheckIn(peer.groupId, peer.member.name) : std::nullopt;
        if (!endedCheckIn)
            return Outcome{peerReply(false, QStringLiteral("no ongoing check-in")), {}};
        // A reference into endedCheckIn, which also supplies the count event further down, so the
        // optional has to stay alive and unmoved until the return.
        const QJsonObject &ended = endedCheckIn->checkIn;
        const QJsonValue subject = ended.value(QLatin1String("check_in_subject"));
        QJsonObject event;
        event.insert(QStringLiteral("sql_id"), QJsonValue(nextId()));
        event.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        event.insert(QStringLiteral("check_in_id"), ended.value(QLatin1String("check_in_id")));
        event.insert(QStringLiteral("check_in_subject"), subject);
        event.insert(QStringLiteral("close_time"), QJsonValue(peer.now));
        event.insert(QStringLiteral("close_sender_user_id"), QJsonValue(peer.member.userId));
        event.insert(QStringLiteral("close_sender_name"), peer.member.name);
        // The history part is the event without the two keys that keepInHistory() receives as
        // arguments. The copy is made so that the event itself still goes out with both.
        QJsonObject closed = event;
        closed.remove(QStringLiteral("sql_id"));
        closed.remove(QStringLiteral("group_id"));
        keepInHistory(peer.groupId, peer.member, peer.now, idValue(event.value(QLatin1String("sql_id"))), 203, 0,
                      QJsonObject{{"json_obj", jsonText("check_in_close_json", closed)}});
        return delivered({Event{CheckInClosedSlot, compactText(event), 0}, endedCheckIn->unreportedCount,
                          unread(peer, 203, 0, QJsonObject{{"check_in_subject", subject}})});
    }

    // The member answers the group's ongoing check-in ("option": the
    // option's text, the first when not given; "comment").
    Outcome reportCheckIn(const Peer &peer)
    {
        // The store makes the answer's events itself; no history row or unread summary is added
        // here. No value means a refusal, whereas an empty list would still count as success.
        std::optional<std::vector<Event>> events =
            state().reportCheckIn ? state().reportCheckIn(peer.groupId, peer.member.userId, peer.member.name,
                                                          text(peer.request, "option", QString()),
                                                          text(peer.request, "comment", QString()))
                                  : std::nullopt;
        if (!events)
            return Outcome{peerReply(false, QStringLiteral("no ongoing check-in with that option")), {}};
        return delivered(std::move(*events));
    }

    Outcome rosterEvent(const Peer &peer, bool start)
    {
        // A start draws a new id and remembers it; an end takes the group's latest. An end with
        // nothing remembered carries 0 and is delivered all the same, and since the end does not
        // forget the id, a second one names the same roster event again.
        const qint64 id = start ? nextId() : latest("roster_event", peer.groupId);
        if (start)
            remember("roster_event", peer.groupId, id);
        const QString information = text(peer.request, "information", QStringLiteral("Fire drill roll call"));
        QJsonObject event;
        // The notice has an id apart from the roster event's, since start and end share the
        // roster_event_id but need a history row each. Starting with the counter at 4100010 uses
        // 4100010 for the roster event and 4100011 for the row.
        event.insert(QStringLiteral("sql_id"), QJsonValue(nextId()));
        event.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        event.insert(QStringLiteral("group_name"), peer.groupName);
        event.insert(QStringLiteral("roster_event_id"), QJsonValue(id));
        event.insert(QStringLiteral("sender_id"), QJsonValue(peer.member.userId));
        event.insert(QStringLiteral("sender_name"), peer.member.name);
        event.insert(QStringLiteral("timestamp"), QJsonValue(peer.now));
        event.insert(QStringLiteral("information"), information);
        event.insert(QStringLiteral("prompt_window"), flag(peer.request, "prompt_window", true));
        event.insert(QStringLiteral("need_play"), true);
        // Start and end share notice type 1 and differ in the status code, 20 against 21. Tasks
        // and assessments do it the other way round, with a notice type for each and status code
        // 0.
        keepInHistory(peer.groupId, peer.member, peer.now, idValue(event.value(QLatin1String("sql_id"))), 1,
                      start ? 20 : 21,
                      QJsonObject{{"roster_event_json",
                                   QJsonObject{{"roster_event_id", QJsonValue(id)}, {"information", information}}}});
        return delivered({Event{start ? RosterStartSlot : RosterCloseSlot, compactText(event), 0},
                          unread(peer, 1, start ? 20 : 21, QJsonObject{{"msg_info", information}})});
    }

    Outcome task(const Peer &peer, bool start)
    {
        // Follows the same pattern as rosterEvent(): a new id on start, the latest one on end.
        // steppedTask() also relies on the id remembered here when the tasks area has nothing to
        // offer for the group.
        const qint64 id = start ? nextId() : latest("task", peer.groupId);
        if (start)
            remember("task", peer.groupId, id);
        const QString name = text(peer.request, "name", QStringLiteral("Evacuation sweep"));
        QJsonObject event;
        event.insert(QStringLiteral("sql_id"), QJsonValue(nextId()));
        event.insert(QStringLiteral("need_play"), true);
        event.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        event.insert(QStringLiteral("group_name"), peer.groupName);
        event.insert(QStringLiteral("taskm_id"), QJsonValue(id));
        event.insert(QStringLiteral("taskm_name"), name);
        event.insert(QStringLiteral("handle_user_id"), QJsonValue(peer.member.userId));
        event.insert(QStringLiteral("sender_name"), peer.member.name);
        event.insert(QStringLiteral("handle_information"), text(peer.request, "information", QString()));
        event.insert(QStringLiteral("handle_time"), QJsonValue(peer.now));
        // The part's key changes along with the notice type: 204 goes with taskm_start_json and
        // 206 with taskm_close_json. The choice is made from the same flag in each place, so the
        // row, the event's slot and the summary stay consistent.
        keepInHistory(peer.groupId, peer.member, peer.now, idValue(event.value(QLatin1String("sql_id"))),
                      start ? 204 : 206, 0,
                      QJsonObject{{start ? "taskm_start_json" : "taskm_close_json", historyPart(event)}});
        return delivered({Event{start ? TaskStartSlot : TaskCloseSlot, compactText(event), 0},
                          unread(peer, start ? 204 : 206, 0, QJsonObject{{"taskm_name", name}})});
    }

    Outcome assessment(const Peer &peer, bool start)
    {
        const qint64 id = start ? nextId() : latest("assessment", peer.groupId);
        if (start)
            remember("assessment", peer.groupId, id);
        const QString name = text(peer.request, "name", QStringLiteral("North entrance threat"));
        QJsonObject event;
        event.insert(QStringLiteral("sql_id"), QJsonValue(nextId()));
        event.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        event.insert(QStringLiteral("group_name"), peer.groupName);
        // The request can switch the sound off here, while task() sets need_play to true
        // regardless. historyPart() drops the key again for the history row.
        event.insert(QStringLiteral("need_play"), flag(peer.request, "need_play", true));
        event.insert(QStringLiteral("assessment_id"), QJsonValue(id));
        event.insert(QStringLiteral("assessment_name"), name);
        event.insert(QStringLiteral("assessment_type"), 2);
        event.insert(QStringLiteral("handle_user_id"), QJsonValue(peer.member.userId));
        event.insert(QStringLiteral("sender_name"), peer.member.name);
        event.insert(QStringLiteral("handle_information"), text(peer.request, "information", QString()));
        event.insert(QStringLiteral("handle_time"), QJsonValue(peer.now));
        keepInHistory(peer.groupId, peer.member, peer.now, idValue(event.value(QLatin1String("sql_id"))),
                      start ? 209 : 210, 0,
                      QJsonObject{{start ? "assessment_start_json" : "assessment_close_json", historyPart(event)}});
        // The summary repeats the assessment's name and type, so the type has to be changed in
        // both places if it is ever changed.
        return delivered({Event{start ? AssessmentStartSlot : AssessmentCloseSlot, compactText(event), 0},
                          unread(peer, start ? 209 : 210, 0,
                                 QJsonObject{{"assessment_name", name}, {"assessment_type", 2}})});
    }

    // The task and sub-task a step names: the group's task it is given
    // ("taskm_id", "task_id") or its latest one as the tasks area holds it;
    // in a group without tasks there, the member's own latest task with the
    // names given. A status submitted is set on the sub-task. Empty when the
    // task or sub-task given is not there.
    QJsonObject steppedTask(const Peer &peer, int status)
    {
        // In the code below an id of 0 stands for one that was not given; the store then has a
        // free choice.
        const qint64 taskId = idValue(peer.request.value(QLatin1String("taskm_id")));
        const qint64 subtaskId = idValue(peer.request.value(QLatin1String("task_id")));
        if (state().memberTaskStep) {
            const QJsonObject held = state().memberTaskStep(peer.groupId, taskId, subtaskId, status,
                                                            peer.member.userId, peer.member.name);
            // An empty answer is returned as it is when the request named a task or sub-task, and
            // taskStep() turns it into a refusal. With "taskm_id" 7 and nothing found the step is
            // refused; with neither id given the code goes on to the names below.
            if (!held.isEmpty() || taskId != 0 || subtaskId != 0)
                return held;
        }
        // Reached without a tasks callable, or when it finds nothing and no id was asked for. The
        // task is the latest one started through task(), or 0, and the sub-task gets a new id on
        // each call, so two such steps do not share a task_id.
        return QJsonObject{{"taskm_id", QJsonValue(latest("task", peer.groupId))},
                           {"taskm_name", text(peer.request, "name", QStringLiteral("Evacuation sweep"))},
                           {"task_id", QJsonValue(nextId())},
                           {"task_name", text(peer.request, "task_name", QStringLiteral("North hallway"))}};
    }

    // A step of a task of the group: a sub-task's status submitted, its
    // assignees edited (the signed-in user assigned), or a previous sub-task
    // completed.
    Outcome taskStep(const Peer &peer, GroupEventSlot slot)
    {
        const int submitted = peer.request.value(QLatin1String("submit_action")).toInt(1);
        // What the store is to do with the sub-task: set the submitted status, assign the
        // signed-in user, or neither, for which -1 is passed. The event is built after this call
        // from what the store returns.
        const int status = slot == TaskStatusSubmitSlot     ? submitted
                           : slot == TaskAssigneeEditSlot ? ServiceState::kAssignSignedInUser
                                                          : -1;
        const QJsonObject stepped = steppedTask(peer, status);
        if (stepped.isEmpty())
            return Outcome{peerReply(false, QStringLiteral("no such ongoing task or sub-task in the group")), {}};
        const QString name = stepped.value(QLatin1String("taskm_name")).toString();
        const QString taskName = stepped.value(QLatin1String("task_name")).toString();
        QJsonObject event;
        event.insert(QStringLiteral("sql_id"), QJsonValue(nextId()));
        event.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        event.insert(QStringLiteral("group_name"), peer.groupName);
        event.insert(QStringLiteral("taskm_id"), stepped.value(QLatin1String("taskm_id")));
        event.insert(QStringLiteral("taskm_name"), name);
        event.insert(QStringLiteral("task_id"), stepped.value(QLatin1String("task_id")));
        event.insert(QStringLiteral("task_name"), taskName);
        // Starts as the type of a completed previous sub-task; the two branches below replace it
        // with 205 or 207. The type then decides the key of the history part, so a new kind of
        // step needs a type, a branch and a key.
        int noticeType = 208;
        // The sub-task's name is called taskm_task_name in the summary but task_name in the event.
        QJsonObject summary{{"taskm_name", name}, {"taskm_task_name", taskName}};
        if (slot == TaskStatusSubmitSlot) {
            noticeType = 205;
            event.insert(QStringLiteral("submit_user_id"), QJsonValue(peer.member.userId));
            event.insert(QStringLiteral("sender_name"), peer.member.name);
            event.insert(QStringLiteral("submit_action"), submitted);
            event.insert(QStringLiteral("submit_time"), QJsonValue(peer.now));
        } else if (slot == TaskAssigneeEditSlot) {
            noticeType = 207;
            event.insert(QStringLiteral("edit_user_id"), QJsonValue(peer.member.userId));
            event.insert(QStringLiteral("sender_name"), peer.member.name);
            event.insert(QStringLiteral("edit_time"), QJsonValue(peer.now));
            // The member assigns the sub-task to the signed-in user, the one
            // this notice is for.
            const QJsonObject account = state().signedIn;
            event.insert(QStringLiteral("edit_info"),
                         QJsonArray{QJsonObject{
                             {"assignee_user_id", account.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id"))},
                             {"assignee_user_name",
                              account.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_name"))},
                             {"edit_type", 1}}});
            summary.insert(QStringLiteral("taskm_assigned"), true);
        } else {
            // This notice names no member, neither as submitter nor as editor, which is why its
            // history row is kept below with an empty PeerMember.
            event.insert(QStringLiteral("notice_id"), event.value(QLatin1String("sql_id")));
            event.insert(QStringLiteral("completed_time"), QJsonValue(peer.now));
        }
        const char *part = noticeType == 205   ? "taskm_task_status_submit_json"
                           : noticeType == 207 ? "taskm_task_assignee_edit_json"
                                               : "taskm_previous_task_completed_json";
        keepInHistory(peer.groupId, noticeType == 208 ? PeerMember() : peer.member, peer.now,
                      idValue(event.value(QLatin1String("sql_id"))), noticeType, 0,
                      QJsonObject{{part, historyPart(event)}});
        return delivered({Event{slot, compactText(event), 0}, unread(peer, noticeType, 0, summary)});
    }

    Outcome mapShare(const Peer &peer, bool start)
    {
        const qint64 id = start ? nextId() : latest("map_share", peer.groupId);
        if (start)
            remember("map_share", peer.groupId, id);
        // The share is built apart from the event because the history row holds it nested under
        // map_share_json, while the event has the same keys at its top level next to the group and
        // sender. Adding a key here puts it in both.
        QJsonObject share;
        share.insert(QStringLiteral("map_share_id"), QJsonValue(id));
        share.insert(QStringLiteral("map_name"), text(peer.request, "map_name", QStringLiteral("Evacuation routes")));
        share.insert(QStringLiteral("information"), text(peer.request, "information", QString()));
        QJsonObject event = share;
        event.insert(QStringLiteral("sql_id"), QJsonValue(nextId()));
        event.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        event.insert(QStringLiteral("group_name"), peer.groupName);
        event.insert(QStringLiteral("sender_id"), QJsonValue(peer.member.userId));
        event.insert(QStringLiteral("sender_name"), peer.member.name);
        event.insert(QStringLiteral("timestamp"), QJsonValue(peer.now));
        keepInHistory(peer.groupId, peer.member, peer.now, idValue(event.value(QLatin1String("sql_id"))), 1,
                      start ? 22 : 23, QJsonObject{{"map_share_json", share}});
        return delivered({Event{start ? MapShareStartSlot : MapShareCloseSlot, compactText(event), 0},
                          unread(peer, 1, start ? 22 : 23, QJsonObject{{"msg_info", share.value(QLatin1String("map_name"))}})});
    }

    // The member joined (type 1) or left (type 2) the group; not counted unread.
    Outcome membersChanged(const Peer &peer)
    {
        QJsonObject change;
        change.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        // Defaults to 1, a member who joined. The history row uses type 212 for 2 and 211 for any
        // other value.
        change.insert(QStringLiteral("type"), peer.request.value(QLatin1String("type")).toInt(1));
        change.insert(QStringLiteral("users"), QJsonArray{QJsonObject{{"id", QJsonValue(peer.member.userId)},
                                                                      {"name", peer.member.name}}});
        change.insert(QStringLiteral("notice_id"), QJsonValue(nextId()));
        change.insert(QStringLiteral("time"), QJsonValue(peer.now));
        // The copy is taken before sql_id is added, so the history part goes without that key. The
        // row has no sender, since the member concerned is already listed under "users".
        QJsonObject event = change;
        event.insert(QStringLiteral("sql_id"), change.value(QLatin1String("notice_id")));
        const int type = change.value(QLatin1String("type")).toInt();
        keepInHistory(peer.groupId, PeerMember(), peer.now, idValue(event.value(QLatin1String("sql_id"))),
                      type == 2 ? 212 : 211, 0, QJsonObject{{"group_members_change_Json", change}});
        return delivered({Event{MembersChangedSlot, compactText(event), 0}});
    }

    // One step of a tip report in the group ("step": new, close, open,
    // comment, forward_from, forward_to, escalation_from); a new or escalated
    // report is anonymous unless "anonymous" is 0.
    Outcome reportStep(const Peer &peer)
    {
        // The step becomes part of a JSON key further down, so an unknown name has to be refused
        // here, or it would produce a key of its own in the event and in the history.
        static const QStringList steps{QStringLiteral("new"), QStringLiteral("close"), QStringLiteral("open"),
                                       QStringLiteral("comment"), QStringLiteral("forward_from"),
                                       QStringLiteral("forward_to"), QStringLiteral("escalation_from")};
        const QString step = text(peer.request, "step", QStringLiteral("new"));
        if (!steps.contains(step))
            return Outcome{peerReply(false, QStringLiteral("unknown report step")), {}};
        const bool opening = step == QLatin1String("new");
        // Every step after "new" refers to the group's latest report, or to 0 when none has been
        // remembered; that includes an escalation from another group.
        const qint64 id = opening ? nextId() : latest("report", peer.groupId);
        if (opening)
            remember("report", peer.groupId, id);
        QJsonObject part;
        part.insert(QStringLiteral("report_id"), QJsonValue(id));
        part.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        part.insert(QStringLiteral("group_name"), peer.groupName);
        part.insert(QStringLiteral("report_type"), text(peer.request, "report_type", QStringLiteral("Safety concern")));
        part.insert(QStringLiteral("report_title"), text(peer.request, "title", QStringLiteral("Broken gate latch")));
        part.insert(QStringLiteral("report_tpl_type"), 0);
        part.insert(QStringLiteral("handle_user_id"), QJsonValue(peer.member.userId));
        part.insert(QStringLiteral("handle_user_name"), peer.member.name);
        part.insert(QStringLiteral("handle_time"), QJsonValue(peer.now));
        if (opening || step == QLatin1String("escalation_from"))
            part.insert(QStringLiteral("is_anonymous"), peer.request.value(QLatin1String("anonymous")).toInt(1));
        if (!opening)
            part.insert(QStringLiteral("report_comment"), text(peer.request, "comment", QString()));
        // The underscore is what tells the three steps that involve another group from the rest.
        // With step "forward_to" and "other_group" 12, the part gets "forward_to" holding group
        // 12, and the event holds the part under "report_forward_to". A new step with an
        // underscore in its name would be treated the same way.
        if (step.contains(QLatin1Char('_'))) { // the other group, under the step's own name
            const qint64 other = idValue(peer.request.value(QLatin1String("other_group")));
            part.insert(step, QJsonArray{group(other, groupNameOf(other))});
        }
        const QString key = QStringLiteral("report_") + step;
        QJsonObject event;
        event.insert(QStringLiteral("sql_id"), QJsonValue(nextId()));
        event.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        event.insert(QStringLiteral("notice_id"), event.value(QLatin1String("sql_id")));
        event.insert(QStringLiteral("sender_id"), QJsonValue(peer.member.userId));
        event.insert(QStringLiteral("sender_name"), peer.member.name);
        event.insert(QStringLiteral("send_time"), QJsonValue(peer.now));
        event.insert(QStringLiteral("anonymous"), false);
        event.insert(key, part);
        // The row keeps the part under the same key as the event. Like a change of members, a
        // report step returns its event alone, without an unread summary.
        keepInHistory(peer.groupId, peer.member, peer.now, idValue(event.value(QLatin1String("sql_id"))), 18, 0,
                      QJsonObject{{key, part}});
        return delivered({Event{NewReportSlot, compactText(event), 0}});
    }

    // The signed-in account read the event on another device.
    Outcome readElsewhere(const Peer &peer)
    {
        const QString kind = text(peer.request, "event", QStringLiteral("alert"));
        const auto found = ReadKinds().constFind(kind);
        if (found == ReadKinds().constEnd())
            return Outcome{peerReply(false, QStringLiteral("unknown event")), {}};
        // An id in the request wins; otherwise the latest one is looked up under the kind that the
        // table names. For "roster_event_end" that is the id remembered by the start.
        const qint64 id = peer.request.contains(QLatin1String("id")) ? idValue(peer.request.value(QLatin1String("id")))
                                                                     : latest(found->latest, peer.groupId);
        const int readState = peer.request.value(QLatin1String("state")).toInt(found->state);
        // Sets the same kind of mark as the account's own read requests, so later statuses leave
        // the event out. A "release" with latest id 4100002 inserts "account/2/4100002" and
        // reports alert_id 4100002 with alert_state 2. No status is sent from here; the read-state
        // event alone carries the news.
        m_read.insert(readKey(readState, id));
        QJsonObject entry;
        entry.insert(QStringLiteral("group_id"), QJsonValue(peer.groupId));
        entry.insert(QLatin1String(found->idKey), QJsonValue(id));
        entry.insert(QLatin1String(found->stateKey), readState);
        QJsonObject event;
        event.insert(QLatin1String(found->list), QJsonArray{entry});
        return delivered({Event{found->slot, compactText(event), 0}});
    }

    // Set by loadOngoing() and tested in initialised(); reset() does not clear it because it loads
    // anew right away.
    bool m_loaded = false;
    qint64 m_nextId = kFirstId;
    // Entries outlive the end of their event and go away on reset(), which is what lets an end or
    // a read request refer to something already over.
    QHash<QString, QHash<qint64, qint64>> m_latest; // kind -> group -> latest id
    QSet<QString> m_read; // "account/state/id"
    // Maps the action names to the methods. Each entry captures this, so the map is bound to the
    // object it was built in and must not be carried over to another. Starts and ends that share a
    // method differ in the flag passed, and the three task steps differ in the slot. A name added
    // here gets the account and group checks of control() before its method runs.
    const std::map<QString, Action> m_actions{
        {QStringLiteral("alert"), [this](const Peer &peer) { return raiseAlert(peer); }},
        {QStringLiteral("release"), [this](const Peer &peer) { return releaseAlert(peer); }},
        {QStringLiteral("panic"), [this](const Peer &peer) { return startPanic(peer); }},
        {QStringLiteral("panic_quit"), [this](const Peer &peer) { return quitPanic(peer); }},
        {QStringLiteral("panic_release"), [this](const Peer &peer) { return releasePanic(peer); }},
        {QStringLiteral("check_in"), [this](const Peer &peer) { return startCheckIn(peer); }},
        {QStringLiteral("check_in_end"), [this](const Peer &peer) { return endCheckIn(peer); }},
        {QStringLiteral("check_in_report"), [this](const Peer &peer) { return reportCheckIn(peer); }},
        {QStringLiteral("roster_event"), [this](const Peer &peer) { return rosterEvent(peer, true); }},
        {QStringLiteral("roster_event_end"), [this](const Peer &peer) { return rosterEvent(peer, false); }},
        {QStringLiteral("task"), [this](const Peer &peer) { return task(peer, true); }},
        {QStringLiteral("task_end"), [this](const Peer &peer) { return task(peer, false); }},
        {QStringLiteral("task_status"), [this](const Peer &peer) { return taskStep(peer, TaskStatusSubmitSlot); }},
        {QStringLiteral("task_assignee"), [this](const Peer &peer) { return taskStep(peer, TaskAssigneeEditSlot); }},
        {QStringLiteral("task_completed"), [this](const Peer &peer) { return taskStep(peer, TaskPreviousCompletedSlot); }},
        {QStringLiteral("report"), [this](const Peer &peer) { return reportStep(peer); }},
        {QStringLiteral("map_share"), [this](const Peer &peer) { return mapShare(peer, true); }},
        {QStringLiteral("map_share_end"), [this](const Peer &peer) { return mapShare(peer, false); }},
        {QStringLiteral("members_changed"), [this](const Peer &peer) { return membersChanged(peer); }},
        {QStringLiteral("assessment"), [this](const Peer &peer) { return assessment(peer, true); }},
        {QStringLiteral("assessment_end"), [this](const Peer &peer) { return assessment(peer, false); }},
        {QStringLiteral("read"), [this](const Peer &peer) { return readElsewhere(peer); }},
    };
};

CORVANE_FEATURE(GroupEventsFeature);

} // namespace

} // namespace corvane
