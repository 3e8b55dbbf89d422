/*
 * Runs the groups' check-ins from start to end in memory: they are sent, answered, counted, closed
 * and restarted here. Client requests come in through the handlers and are answered with events,
 * the request's own result first. Actions of other members come in through functions placed in the
 * shared service state, and their outcome is returned to the caller. Both paths change the same
 * m_checkIns entries through add(), store(), end() and runAgain(), and counts are worked out
 * afresh from the stored reports, so an event must be built after the change it tells of.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_own_events.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <algorithm>
#include <vector>

namespace corvane {

namespace {

constexpr int kActiveInfoSlot = 120;       // callbackCheckInActiveInfo
constexpr int kSendResSlot = 126;          // callbackCheckInSendRes
// The conversation rows of a check-in's start and end.
constexpr int kStartNoticeType = 201;
constexpr int kCloseNoticeType = 203;
constexpr int kCheckInInfoSlot = 127;      // callbackCheckInInfo
constexpr int kReportResSlot = 128;        // callbackCheckInReportRes
constexpr int kReportInfoSlot = 129;       // callbackCheckInReportInfo
constexpr int kStatusResSlot = 130;        // callbackCheckInStatusRes
constexpr int kSelectedStatusResSlot = 131; // callbackCheckInSelectedStatusRes
constexpr int kDetailResSlot = 132;        // callbackCheckInDetailRes
constexpr int kOptionMembersResSlot = 133; // callbackCheckInOptionSelectedMemberListRes
constexpr int kClosedResSlot = 134;        // callbackCheckInClosedRes
constexpr int kClosedInfoSlot = 135;       // callbackCheckInClosedInfo
constexpr int kUnreportCountSlot = 136;    // callbackCheckInUnreportCountUpdate
constexpr int kOngoingListResSlot = 137;   // callbackOngoingCheckInListRes
constexpr int kCompletedListResSlot = 138; // callbackCompletedCheckInListRes
constexpr int kRestartResSlot = 139;       // callbackCheckInRestartRes
constexpr int kUnreportedResSlot = 140;    // callbackCheckInUnreportedMemberSearchRes

QLatin1String key(const char *name) { return QLatin1String(name); }

// The groups' check-ins with their reports, read from the demo's "checkins"
// section, and the members who are asked to answer them ("checkin_rosters":
// listed members plus, for paging, a number of generated ones). Control
// operations replace them with a test's own set ("checkins.replace", which
// may carry "rosters" too) or bring the demo's back ("checkins.demo").
class CheckInFeature : public Feature
{
public:
    // Places the actions of other members in the shared state, so that code without access to this
    // class can start, end, answer and count check-ins on the same data as the client's requests.
    explicit CheckInFeature(ServiceState &state) : Feature(state)
    {
        state.startCheckIn = [this](qint64 groupId, const QJsonObject &sent, bool restart) {
            return startedByPeer(groupId, sent, restart);
        };
        state.endCheckIn = [this](qint64 groupId, const QString &closerName) { return endedByPeer(groupId, closerName); };
        state.checkInUnreportedCount = [this](qint64 groupId) { return unreportedInForce(groupId); };
        state.reportCheckIn = [this](qint64 groupId, qint64 userId, const QString &userName, const QString &option,
                                     const QString &comment) {
            return reportedByPeer(groupId, userId, userName, option, comment);
        };
    }

    // The functions placed by the constructor hold this object's pointer, so they are taken out
    // before it goes; a later call would otherwise work on a destroyed object.
    ~CheckInFeature() override
    {
        state().startCheckIn = nullptr;
        state().endCheckIn = nullptr;
        state().checkInUnreportedCount = nullptr;
        state().reportCheckIn = nullptr;
    }

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["OngoingCheckInListReq"] = [this](const Call &call) { return listPage(call, true); };
        handlers["CompletedCheckInListReq"] = [this](const Call &call) { return listPage(call, false); };
        handlers["CheckInStatusReq"] = [this](const Call &call) { return status(call); };
        handlers["CheckInSelectedStatusReq"] = [this](const Call &call) { return selectedStatus(call); };
        handlers["CheckInReportReq"] = [this](const Call &call) { return report(call); };
        handlers["CheckInSendReq"] = [this](const Call &call) { return send(call); };
        handlers["CheckInRestartReq"] = [this](const Call &call) { return restart(call); };
        handlers["CheckInClosedReq"] = [this](const Call &call) { return close(call); };
        handlers["CheckInDetailReq"] = [this](const Call &call) { return detail(call); };
        handlers["CheckInUnreportedMemberSearchReq"] = [this](const Call &call) { return unreported(call); };
        handlers["CheckInOptionSelectedMemberListReq"] = [this](const Call &call) { return optionMembers(call); };
    }

    void initialised() override { reset(); }

    // Drops sent check-ins and stored answers along with a test's set. load() does not touch
    // m_lastReportId, so report ids go on rising across resets.
    void reset() override
    {
        load(state().organisation.section(key("checkins")).toArray(),
             state().organisation.section(key("checkin_rosters")).toArray());
    }

    // Tells the client at sign-in which check-ins are running, one event for each. Ended ones get
    // no event, so is_active is true in each event sent here.
    void signedIn(std::vector<Event> &events) override
    {
        for (const QJsonObject &checkIn : m_checkIns) {
            if (!isOngoing(checkIn))
                continue;
            QJsonObject active;
            active.insert(QStringLiteral("group_id"), checkIn.value(key("group_id")));
            active.insert(QStringLiteral("check_in_id"), checkIn.value(key("check_in_id")));
            active.insert(QStringLiteral("is_active"), true);
            events.push_back(Event{kActiveInfoSlot, compactText(active), 0});
        }
    }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op == QLatin1String("checkins.demo")) {
            reset();
            return Outcome{QJsonObject{{"ok", true}}, {}};
        }
        if (op != QLatin1String("checkins.replace"))
            return std::nullopt;
        // The test is for presence, not content: without "rosters" the demo's members stay in
        // force, while an empty array leaves the groups with nobody to ask.
        load(request.value(key("checkins")).toArray(), request.contains(key("rosters"))
                                                            ? request.value(key("rosters")).toArray()
                                                            : state().organisation.section(key("checkin_rosters")).toArray());
        QJsonObject reply;
        reply.insert(QStringLiteral("ok"), true);
        return Outcome{reply, {}};
    }

private:
    // Replaces both lists and brings m_lastId up to the highest id in use. Pointers from find()
    // and its like do not survive this call.
    void load(const QJsonArray &checkIns, const QJsonArray &rosters)
    {
        m_checkIns.clear();
        m_lastId = 0;
        for (const QJsonValue &entry : checkIns) {
            m_checkIns.push_back(entry.toObject());
            m_lastId = qMax(m_lastId, idValue(entry.toObject().value(key("check_in_id"))));
            // Option ids count too, because check-ins and options draw their ids from the same
            // counter. A check-in 40 with options 41 to 43 gives 43, so the next check-in becomes
            // 44.
            for (const QJsonValue &option : entry.toObject().value(key("options")).toArray())
                m_lastId = qMax(m_lastId, idValue(option.toObject().value(key("check_in_option_id"))));
        }
        m_rosters.clear();
        for (const QJsonValue &entry : rosters) {
            const QJsonObject roster = entry.toObject();
            QJsonArray members = roster.value(key("members")).toArray();
            const QJsonObject generated = roster.value(key("generated")).toObject();
            const int count = generated.value(key("count")).toInt();
            const qint64 firstId = idValue(generated.value(key("first_id")));
            const QString name = generated.value(key("name")).toString();
            // Adds numbered members behind the listed ones. The count runs from 1 for the names,
            // hence the "- 1" for the ids: first_id 5001, count 3 and name "Member" give "Member
            // 0001" with id 5001 up to "Member 0003" with id 5003. Without "generated" the count
            // is 0 and none are added.
            for (int i = 1; i <= count; ++i)
                members.append(QJsonObject{{"member_id", QJsonValue(firstId + i - 1)},
                                           {"member_name", QStringLiteral("%1 %2").arg(name).arg(i, 4, 10, QLatin1Char('0'))},
                                           {"member_type", 0}});
            // A second roster for the same group replaces the first; the two are not merged.
            m_rosters.insert(idValue(roster.value(key("group_id"))), members);
        }
    }

    // An end_time of 0 is the one mark of a running check-in: add() and runAgain() write the 0,
    // and end() replaces it with the time.
    static bool isOngoing(const QJsonObject &checkIn) { return idValue(checkIn.value(key("end_time"))) == 0; }

    qint64 signedInUserId() const
    {
        return idValue(state().signedIn.value(key("basic_info")).toObject().value(key("user_id")));
    }

    // The common head of the result events. The sequence id ties the event to its request; a value
    // of 1 means done or found, and 0 refused or unknown.
    static QJsonObject result(qint64 resSeqId, int value, qint64 groupId)
    {
        QJsonObject object;
        object.insert(QStringLiteral("res_seq_id"), QJsonValue(resSeqId));
        object.insert(QStringLiteral("result"), value);
        object.insert(QStringLiteral("group_id"), QJsonValue(groupId));
        return object;
    }

    // Needs the right group as well as the right check-in id. The pointer leads into m_checkIns,
    // so changes through it are lasting, but it must not be used after add() or load().
    QJsonObject *find(qint64 groupId, qint64 checkInId)
    {
        for (QJsonObject &checkIn : m_checkIns) {
            if (idValue(checkIn.value(key("group_id"))) == groupId
                && idValue(checkIn.value(key("check_in_id"))) == checkInId)
                return &checkIn;
        }
        return nullptr;
    }

    // An empty object means the user has not answered, which callers test with isEmpty(). store()
    // keeps one report for a user, so the first match is also the current one.
    static QJsonObject reportOf(const QJsonObject &checkIn, qint64 userId)
    {
        const QJsonArray reports = checkIn.value(key("reports")).toArray();
        for (const QJsonValue &entry : reports) {
            if (idValue(entry.toObject().value(key("user_id"))) == userId)
                return entry.toObject();
        }
        return QJsonObject();
    }

    // Serves both lists, which differ in filter, order and slot. A group without check-ins gets an
    // empty page with result 1, not a refusal.
    Outcome listPage(const Call &call, bool ongoing)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        const int start = call.request.value(key("read_start_index")).toInt();
        const int count = call.request.value(key("read_count")).toInt();
        const qint64 me = signedInUserId();
        // Newest first, as the service lists them: ongoing ones by start,
        // completed ones by end.
        std::vector<const QJsonObject *> listed;
        // add() appends, so walking backwards puts the latest added first. Pointers are collected
        // instead of copies, as m_checkIns does not change during this call.
        for (auto it = m_checkIns.rbegin(); it != m_checkIns.rend(); ++it) {
            if (idValue(it->value(key("group_id"))) == groupId && isOngoing(*it) == ongoing)
                listed.push_back(&*it);
        }
        if (!ongoing) {
            // Completed check-ins are ordered by when they ended, not when they were added. The
            // stable sort keeps the backwards order for equal end times.
            std::stable_sort(listed.begin(), listed.end(), [](const QJsonObject *a, const QJsonObject *b) {
                return idValue(a->value(key("end_time"))) > idValue(b->value(key("end_time")));
            });
        }
        QJsonArray page;
        // Stops at the end of the list or when the page is full: with 5 entries, start 2 and count
        // 2 give the entries at index 2 and 3. A start past the end gives an empty page.
        for (int index = start; index < int(listed.size()) && page.size() < count; ++index) {
            const QJsonObject &checkIn = *listed[index];
            const QJsonArray reports = checkIn.value(key("reports")).toArray();
            QJsonArray options;
            for (const QJsonValue &option : checkIn.value(key("options")).toArray()) {
                const qint64 optionId = idValue(option.toObject().value(key("check_in_option_id")));
                int reported = 0;
                for (const QJsonValue &r : reports)
                    reported += idValue(r.toObject().value(key("check_in_option_id"))) == optionId;
                options.append(QJsonObject{{"option_name", option.toObject().value(key("check_in_option"))},
                                           {"option_report_count", reported}});
            }
            QJsonObject row;
            row.insert(QStringLiteral("check_in_id"), checkIn.value(key("check_in_id")));
            row.insert(QStringLiteral("check_in_title"), checkIn.value(key("subject")));
            // The state of the signed-in user's own answer, whereas reported_count below counts
            // everybody's.
            row.insert(QStringLiteral("report_state"), reportOf(checkIn, me).isEmpty() ? 0 : 1);
            row.insert(QStringLiteral("reported_count"), reports.size());
            row.insert(QStringLiteral("options"), options);
            row.insert(QStringLiteral("start_time"), checkIn.value(key("start_time")));
            row.insert(QStringLiteral("end_time"), checkIn.value(key("end_time")));
            row.insert(QStringLiteral("sender_name"), checkIn.value(key("sender_name")));
            row.insert(QStringLiteral("sender_user_id"), checkIn.value(key("sender_user_id")));
            page.append(row);
        }
        QJsonObject res = result(call.reqSeqId, 1, groupId);
        if (ongoing) {
            // The section is a plain list of group ids. They are compared as JSON values, so they
            // must be numbers there. Just the ongoing list carries this field.
            const QJsonArray dashboards = state().organisation.section(key("safety_check_in_groups")).toArray();
            res.insert(QStringLiteral("safety_check_in_state"), dashboards.contains(QJsonValue(groupId)) ? 1 : 0);
        }
        // The number of rows delivered, which may be lower than the number asked for: 5 entries
        // read from start 4 with count 10 give 1.
        res.insert(QStringLiteral("read_count"), page.size());
        res.insert(QStringLiteral("read_start_index"), start);
        res.insert(QStringLiteral("check_in_list"), page);
        return Outcome{QJsonObject(), {Event{ongoing ? kOngoingListResSlot : kCompletedListResSlot, compactText(res), 0}}};
    }

    Outcome status(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        const QJsonObject *checkIn = find(groupId, idValue(call.request.value(key("check_in_id"))));
        QJsonObject res = result(call.reqSeqId, checkIn ? 1 : 0, groupId);
        // The empty option list stays in place for an unknown check-in, so the reply has an array
        // under that name in both cases.
        QJsonObject object{{"check_in_option_list", QJsonArray()}};
        if (checkIn) {
            res.insert(QStringLiteral("check_in_id"), checkIn->value(key("check_in_id")));
            res.insert(QStringLiteral("check_in_status"), isOngoing(*checkIn) ? 1 : 0);
            object.insert(QStringLiteral("check_in_id"), checkIn->value(key("check_in_id")));
            object.insert(QStringLiteral("check_in_subject"), checkIn->value(key("subject")));
            object.insert(QStringLiteral("check_in_reported_count"), checkIn->value(key("reports")).toArray().size());
            object.insert(QStringLiteral("check_in_option_list"), checkIn->value(key("options")));
            object.insert(QStringLiteral("send_time"), checkIn->value(key("start_time")));
            object.insert(QStringLiteral("sender_user_id"), checkIn->value(key("sender_user_id")));
            object.insert(QStringLiteral("sender_name"), checkIn->value(key("sender_name")));
        }
        res.insert(QStringLiteral("check_in"), object);
        return Outcome{QJsonObject(), {Event{kStatusResSlot, compactText(res), 0}}};
    }

    Outcome selectedStatus(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        const qint64 userId = idValue(call.request.value(key("user_id")));
        const QJsonObject *checkIn = find(groupId, idValue(call.request.value(key("check_in_id"))));
        QJsonObject res = result(call.reqSeqId, checkIn ? 1 : 0, groupId);
        res.insert(QStringLiteral("user_id"), QJsonValue(userId));
        // A stand-by object with an empty option list; it is replaced as a whole further down when
        // the check-in is found.
        res.insert(QStringLiteral("check_in"), QJsonObject{{"check_in_option_list", QJsonArray()}});
        if (checkIn) {
            // Empty when this user has not answered. The name and comment fields below then become
            // empty text, and check_in_report_state 0 tells the client that there is no answer.
            const QJsonObject stored = reportOf(*checkIn, userId);
            const qint64 chosen = idValue(stored.value(key("check_in_option_id")));
            QJsonArray options;
            for (const QJsonValue &value : checkIn->value(key("options")).toArray()) {
                QJsonObject option = value.toObject();
                // Works on a copy, so the stored option keeps its trigger_report, which report()
                // needs later.
                option.remove(QStringLiteral("trigger_report"));
                option.insert(QStringLiteral("selected"),
                              idValue(option.value(key("check_in_option_id"))) == chosen ? 1 : 0);
                options.append(option);
            }
            QJsonObject object;
            object.insert(QStringLiteral("check_in_id"), checkIn->value(key("check_in_id")));
            object.insert(QStringLiteral("check_in_report_state"), stored.isEmpty() ? 0 : 1);
            object.insert(QStringLiteral("check_in_subject"), checkIn->value(key("subject")));
            object.insert(QStringLiteral("comment"), stored.value(key("comment")).toString());
            object.insert(QStringLiteral("report_user_id"), stored.value(key("user_id")));
            object.insert(QStringLiteral("report_user_name"), stored.value(key("user_name")).toString());
            object.insert(QStringLiteral("report_by_user_id"), stored.value(key("report_by_user_id")));
            object.insert(QStringLiteral("report_by_user_name"), stored.value(key("report_by_user_name")).toString());
            object.insert(QStringLiteral("start_time"), checkIn->value(key("start_time")));
            object.insert(QStringLiteral("start_user_id"), checkIn->value(key("sender_user_id")));
            object.insert(QStringLiteral("start_user_name"), checkIn->value(key("sender_name")));
            object.insert(QStringLiteral("end_time"), checkIn->value(key("end_time")));
            object.insert(QStringLiteral("end_user_name"), checkIn->value(key("end_user_name")).toString());
            object.insert(QStringLiteral("check_in_option_list"), options);
            res.insert(QStringLiteral("check_in"), object);
        }
        return Outcome{QJsonObject(), {Event{kSelectedStatusResSlot, compactText(res), 0}}};
    }

    // A plain member may only answer for himself.
    bool mayReportFor(qint64 groupId, const QJsonArray &users) const
    {
        const qint64 me = signedInUserId();
        // Holds for exactly one user who is the signed-in one. A list that names him together with
        // others needs a role, as does an empty list.
        if (users.size() == 1 && idValue(users.first().toObject().value(key("id"))) == me)
            return true;
        const QJsonArray entries = state().organisation.section(key("group_roles")).toArray();
        for (const QJsonValue &entry : entries) {
            const QJsonObject roles = entry.toObject();
            // A role other than 0 allows answering for others. An account that the group's entry
            // does not list reads as 0, and the first entry for the group decides.
            if (idValue(roles.value(key("group_id"))) == groupId)
                return roles.value(key("roles")).toObject().value(state().account()).toInt() != 0;
        }
        return false;
    }

    // Checks, stores and then answers. An unknown or ended check-in is refused before the
    // permission is looked at, and a refusal leaves the stored reports as they were.
    Outcome report(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        const QJsonObject request = call.request.value(key("report")).toObject();
        QJsonObject *checkIn = find(groupId, idValue(request.value(key("check_in_id"))));
        const QJsonArray users = request.value(key("report_users")).toArray();
        QJsonObject res = result(call.reqSeqId, 0, groupId);
        // The request is echoed in refusals too, so the client can match the reply to what it
        // sent.
        res.insert(QStringLiteral("report"), request);
        // An unknown check-in gets the same description as an ended one. A refusal for lack of
        // permission, below, carries no result_desc.
        if (!checkIn || !isOngoing(*checkIn)) {
            res.insert(QStringLiteral("result_desc"), QStringLiteral("CHECK_IN_CLOSED"));
            return Outcome{QJsonObject(), {Event{kReportResSlot, compactText(res), 0}}};
        }
        if (!mayReportFor(groupId, users))
            return Outcome{QJsonObject(), {Event{kReportResSlot, compactText(res), 0}}};

        const qint64 optionId = idValue(request.value(key("check_in_option_id")));
        QJsonObject trigger;
        // Looks up whether the chosen option asks for a follow-up report; if it has none, the
        // object stays empty and the field is left out of the result.
        for (const QJsonValue &option : checkIn->value(key("options")).toArray()) {
            if (idValue(option.toObject().value(key("check_in_option_id"))) == optionId)
                trigger = option.toObject().value(key("trigger_report")).toObject();
        }
        // Read once, so that the stored report, the result and the report event all carry the same
        // time.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        std::vector<Event> events = store(*checkIn, request, now);

        res.insert(QStringLiteral("result"), 1);
        res.insert(QStringLiteral("report_time"), QJsonValue(now));
        // Each stored report gets an id of its own, for a follow-up form.
        res.insert(QStringLiteral("report_id"), QJsonValue(++m_lastReportId));
        if (!trigger.isEmpty())
            res.insert(QStringLiteral("trigger_report"), trigger);
        // store() has to run first because it produces the follow-up events, yet the client is to
        // get the result first. The order sent is thus the result, the report event and the
        // unreported count.
        events.insert(events.begin(), Event{kReportResSlot, compactText(res), 0});
        return Outcome{QJsonObject(), events};
    }

    // Stores the report (as a report request carries it) for each of its
    // users, in place of their earlier answers; the report event and the
    // unreported count that follow.
    std::vector<Event> store(QJsonObject &checkIn, const QJsonObject &request, qint64 now)
    {
        const qint64 optionId = idValue(request.value(key("check_in_option_id")));
        const QJsonArray users = request.value(key("report_users")).toArray();
        // This is a copy: changes reach the check-in with the insert after the loop, and counts()
        // would miss the new answers if it were called earlier.
        QJsonArray reports = checkIn.value(key("reports")).toArray();
        for (const QJsonValue &user : users) {
            const qint64 userId = idValue(user.toObject().value(key("id")));
            // Walks backwards, because removing an entry shifts those behind it and a forward loop
            // would skip one. The new answer is then appended, so a user who answers again moves
            // to the end of the list and is counted once.
            for (int i = reports.size() - 1; i >= 0; --i) {
                if (idValue(reports.at(i).toObject().value(key("user_id"))) == userId)
                    reports.removeAt(i);
            }
            reports.append(QJsonObject{{"user_id", QJsonValue(userId)},
                                       {"user_name", user.toObject().value(key("name"))},
                                       {"check_in_option_id", QJsonValue(optionId)},
                                       {"comment", request.value(key("comment"))},
                                       {"report_time", QJsonValue(now)},
                                       {"report_by_user_id", request.value(key("report_by_user_id"))},
                                       {"report_by_user_name", request.value(key("report_by_user_name"))}});
        }
        checkIn.insert(QStringLiteral("reports"), reports);

        // The event has room for one member, so it names the first user; the full list follows in
        // report_users. An empty user list leaves the member's fields without values.
        const QJsonObject first = users.isEmpty() ? QJsonObject() : users.first().toObject();
        QJsonObject info = counts(checkIn);
        info.insert(QStringLiteral("group_id"), checkIn.value(key("group_id")));
        info.insert(QStringLiteral("check_in_subject"), checkIn.value(key("subject")));
        info.insert(QStringLiteral("report"), QJsonObject{{"check_in_id", checkIn.value(key("check_in_id"))},
                                                          {"check_in_option_id", QJsonValue(optionId)},
                                                          {"comment", request.value(key("comment"))},
                                                          {"report_time", QJsonValue(now)}});
        info.insert(QStringLiteral("member"),
                    QJsonObject{{"member_id", first.value(key("id"))},
                                {"member_name", first.value(key("name"))},
                                {"member_type", first.value(key("member_type"))},
                                {"report_users", users},
                                {"report_by_member_id", request.value(key("report_by_user_id"))},
                                {"report_by_member_name", request.value(key("report_by_user_name"))}});
        // Both events read the check-in after the new reports went in, so their numbers include
        // this answer.
        return {Event{kReportInfoSlot, compactText(info), 0}, unreportedCount(checkIn)};
    }

    // Another member answers for himself.
    std::optional<std::vector<Event>> reportedByPeer(qint64 groupId, qint64 userId, const QString &userName,
                                                     const QString &option, const QString &comment)
    {
        // A peer's answer names no check-in, so it goes to the group's newest running one. Without
        // one nothing is stored and the caller gets nullopt.
        QJsonObject *checkIn = newestOngoing(groupId);
        if (!checkIn)
            return std::nullopt;
        QJsonObject chosen;
        for (const QJsonValue &value : checkIn->value(key("options")).toArray()) {
            const QJsonObject candidate = value.toObject();
            // Used when no option is named: the lowest order wins, so orders 2, 1, 3 give the
            // option with order 1. On a tie the earlier one stays, since the comparison is strict.
            const bool first = chosen.isEmpty() || candidate.value(key("check_in_option_order")).toInt()
                                                       < chosen.value(key("check_in_option_order")).toInt();
            // A named option must match its text exactly, including upper and lower case.
            if (option.isEmpty() ? first : candidate.value(key("check_in_option")).toString() == option)
                chosen = candidate;
        }
        const qint64 optionId = idValue(chosen.value(key("check_in_option_id")));
        // Id 0 counts as no option chosen, for example when the text matches none. The check comes
        // before store(), so earlier answers are kept.
        if (optionId == 0)
            return std::nullopt;
        // Given the shape of a client's report request, so that store() can serve both paths. The
        // user stands as both the one reported for and the one reporting.
        const QJsonObject report{{"check_in_option_id", QJsonValue(optionId)},
                                 {"report_users", QJsonArray{QJsonObject{{"id", QJsonValue(userId)},
                                                                         {"name", userName},
                                                                         {"member_type", memberType(groupId, userId)}}}},
                                 {"comment", comment},
                                 {"report_by_user_id", QJsonValue(userId)},
                                 {"report_by_user_name", userName}};
        // There is no result event here, as no request of the client is being answered; the caller
        // gets the report event and the unreported count to pass on.
        return store(*checkIn, report, QDateTime::currentMSecsSinceEpoch());
    }

    // A group without a roster gives an empty array, so nobody counts as unreported there.
    QJsonArray roster(qint64 groupId) const { return m_rosters.value(groupId); }

    // The roster's members who have not answered, in roster order.
    QJsonArray unreportedMembers(const QJsonObject &checkIn) const
    {
        // The ids are gathered in a set first, so a large generated roster is checked without
        // going through the reports again for each member.
        QSet<qint64> reported;
        for (const QJsonValue &r : checkIn.value(key("reports")).toArray())
            reported.insert(idValue(r.toObject().value(key("user_id"))));
        QJsonArray members;
        for (const QJsonValue &member : roster(idValue(checkIn.value(key("group_id"))))) {
            if (!reported.contains(idValue(member.toObject().value(key("member_id")))))
                members.append(member);
        }
        return members;
    }

    // The reported and unreported numbers and the options with their counts.
    QJsonObject counts(const QJsonObject &checkIn) const
    {
        // Reported counts the reports, unreported the roster members without one, so the two need
        // not add up to the roster: with 10 members, 3 reports from them and 1 from someone not
        // listed give 4 reported and 7 unreported. Options nobody chose are kept with a count of
        // 0.
        const QJsonArray reports = checkIn.value(key("reports")).toArray();
        QJsonArray options;
        for (const QJsonValue &value : checkIn.value(key("options")).toArray()) {
            const QJsonObject option = value.toObject();
            const qint64 optionId = idValue(option.value(key("check_in_option_id")));
            int reported = 0;
            for (const QJsonValue &r : reports)
                reported += idValue(r.toObject().value(key("check_in_option_id"))) == optionId;
            options.append(QJsonObject{{"check_in_option_id", QJsonValue(optionId)},
                                       {"check_in_option", option.value(key("check_in_option"))},
                                       {"check_in_option_order", option.value(key("check_in_option_order"))},
                                       {"option_reported_member_num", reported}});
        }
        return QJsonObject{{"reported_member_num", reports.size()},
                           {"unreported_member_num", unreportedMembers(checkIn).size()},
                           {"check_in_options", options}};
    }

    // Adds up the running check-ins of the group, as loaded data may hold more than one. A member
    // who still owes an answer to two of them counts twice.
    int unreportedInForce(qint64 groupId) const
    {
        int count = 0;
        for (const QJsonObject &checkIn : m_checkIns)
            if (idValue(checkIn.value(key("group_id"))) == groupId && isOngoing(checkIn))
                count += unreportedMembers(checkIn).size();
        return count;
    }

    // Reads the check-in as it is at the call, so callers store the answer, set the end or restart
    // first and build this event afterwards.
    Event unreportedCount(const QJsonObject &checkIn) const
    {
        QJsonObject update;
        update.insert(QStringLiteral("group_id"), checkIn.value(key("group_id")));
        update.insert(QStringLiteral("check_in_id"), checkIn.value(key("check_in_id")));
        // An ended check-in leaves nothing to report.
        update.insert(QStringLiteral("unreported_count"), isOngoing(checkIn) ? unreportedMembers(checkIn).size() : 0);
        return Event{kUnreportCountSlot, compactText(update), 0};
    }

    // The check-in object of the send and restart results and of the
    // check-in event.
    static QJsonObject checkInObject(const QJsonObject &checkIn, int restarted)
    {
        QJsonArray options;
        for (const QJsonValue &value : checkIn.value(key("options")).toArray()) {
            QJsonObject option = value.toObject();
            // Not announced to the group: the client learns of a follow-up from the result of its
            // own report, when it picks that option.
            option.remove(QStringLiteral("trigger_report"));
            options.append(option);
        }
        QJsonObject object{{"check_in_id", checkIn.value(key("check_in_id"))},
                           {"check_in_subject", checkIn.value(key("subject"))},
                           {"is_restart_check_in", restarted},
                           {"sound", 0},
                           {"send_time", checkIn.value(key("start_time"))},
                           {"sender_user_id", checkIn.value(key("sender_user_id"))},
                           {"sender_alias", checkIn.value(key("sender_alias")).toString()},
                           {"sender_name", checkIn.value(key("sender_name"))}};
        object.insert(QStringLiteral("check_in_option_list"), options);
        return object;
    }

    // The row of the user's own start or end as the group's history keeps
    // it (its part as JSON text), so that a conversation that asks for its
    // newest page again keeps it; the group's list line names it.
    void keepRow(qint64 groupId, qint64 sqlId, int noticeType, const QJsonValue &senderId, const QJsonValue &senderName,
                 qint64 time, const char *partKey, const QJsonObject &part, const QJsonObject &lineFields)
    {
        // The part is wrapped under its key before it becomes text. For a start, json_obj thus
        // holds {"check_in_start_json":{"check_in":{...}}} as a string, not as a nested object.
        const QJsonObject json{{QString::fromLatin1(partKey), part}};
        state().notices.keepEvent(groupId, sqlId, noticeType, 0, idValue(senderId), senderName.toString(), state().account(),
                                  time, QJsonObject{{"json_obj", QString::fromStdString(compactText(json))}});
        noteOwnLine(state(), groupId, noticeType, 0, senderName.toString(), lineFields);
    }

    // The send-result shape, then the check-in event and the unreported count.
    // The result names the conversation row of the start (its sql id).
    Outcome started(const Call &call, int slot, const QJsonObject &checkIn, int restarted)
    {
        // Shared by send and restart, which differ in slot and the restarted flag. It expects the
        // check-in to be running already, with its start time set, and does no checks of its own.
        const qint64 groupId = idValue(checkIn.value(key("group_id")));
        // Drawn from the same counter as the check-in and option ids. A send after last id 43 with
        // two options uses 44 for the check-in, 45 and 46 for the options and 47 for the row.
        const qint64 sqlId = ++m_lastId;
        QJsonObject res = result(call.reqSeqId, 1, groupId);
        res.insert(QStringLiteral("sql_id"), QJsonValue(sqlId));
        res.insert(QStringLiteral("check_in"), checkInObject(checkIn, restarted));
        // The row is kept before the events are returned, so it is already in the history when the
        // client acts on the result.
        keepRow(groupId, sqlId, kStartNoticeType, checkIn.value(key("sender_user_id")), checkIn.value(key("sender_name")),
                idValue(checkIn.value(key("start_time"))), "check_in_start_json",
                QJsonObject{{"check_in", checkInObject(checkIn, restarted)}},
                QJsonObject{{"check_in_subject", checkIn.value(key("subject"))}, {"check_in_restart", restarted != 0}});
        QJsonObject info;
        info.insert(QStringLiteral("group_id"), QJsonValue(groupId));
        info.insert(QStringLiteral("check_in"), checkInObject(checkIn, restarted));
        return Outcome{QJsonObject(), {Event{slot, compactText(res), 0}, Event{kCheckInInfoSlot, compactText(info), 0},
                                       unreportedCount(checkIn)}};
    }

    // The failing counterpart of a result: 0 with a description, and no event for the group, since
    // nothing has changed. An empty description is sent as empty text.
    static Outcome refused(const Call &call, int slot, qint64 groupId, const QString &desc)
    {
        QJsonObject res = result(call.reqSeqId, 0, groupId);
        res.insert(QStringLiteral("result_desc"), desc);
        return Outcome{QJsonObject(), {Event{slot, compactText(res), 0}}};
    }

    // A new check-in of the group from the check-in object of a send.
    const QJsonObject &add(qint64 groupId, const QJsonObject &sent)
    {
        // The check-in takes its id before its options do, so the ids follow each other: 44 for
        // the check-in, then 45, 46 and so on. The start time comes from the clock here, not from
        // the sender, and end_time 0 makes it running at once.
        QJsonObject checkIn{{"group_id", QJsonValue(groupId)},
                            {"check_in_id", QJsonValue(++m_lastId)},
                            {"subject", sent.value(key("check_in_subject"))},
                            {"sender_user_id", sent.value(key("sender_user_id"))},
                            {"sender_alias", sent.value(key("sender_alias"))},
                            {"sender_name", sent.value(key("sender_name"))},
                            {"start_time", QJsonValue(QDateTime::currentMSecsSinceEpoch())},
                            {"end_time", 0},
                            {"reports", QJsonArray()}};
        QJsonArray options;
        for (const QJsonValue &value : sent.value(key("check_in_option_list")).toArray()) {
            const QJsonObject option = value.toObject();
            // Copies the text and the order alone; ids that came with the sent options are
            // replaced by new ones.
            options.append(QJsonObject{{"check_in_option_id", QJsonValue(++m_lastId)},
                                       {"check_in_option", option.value(key("check_in_option"))},
                                       {"check_in_option_order", option.value(key("check_in_option_order"))}});
        }
        checkIn.insert(QStringLiteral("options"), options);
        m_checkIns.push_back(checkIn);
        // The reference leads into m_checkIns and holds until the next add() or load(), so callers
        // use it at once and do not keep it.
        return m_checkIns.back();
    }

    // A restarted check-in runs afresh: earlier answers are dropped.
    static void runAgain(QJsonObject &checkIn)
    {
        // Id, subject, options and the place in m_checkIns stay, so a restart is the same check-in
        // again and not a new entry.
        checkIn.insert(QStringLiteral("end_time"), 0);
        checkIn.insert(QStringLiteral("start_time"), QJsonValue(QDateTime::currentMSecsSinceEpoch()));
        checkIn.insert(QStringLiteral("reports"), QJsonArray());
    }

    // A time other than 0 is what makes isOngoing() false. The reports stay, so the completed list
    // and the details can still count them.
    static void end(QJsonObject &checkIn, qint64 time, const QJsonValue &closerName)
    {
        checkIn.insert(QStringLiteral("end_time"), QJsonValue(time));
        checkIn.insert(QStringLiteral("end_user_name"), closerName);
    }

    // Goes from the back, where add() puts new check-ins, so the latest added one is found if
    // loaded data holds several running ones.
    QJsonObject *newestOngoing(qint64 groupId)
    {
        for (auto it = m_checkIns.rbegin(); it != m_checkIns.rend(); ++it) {
            if (idValue(it->value(key("group_id"))) == groupId && isOngoing(*it))
                return &*it;
        }
        return nullptr;
    }

    // Compares end times instead of positions, since an older check-in may have been closed last.
    // With ">=" the later stored one wins a tie: ends of 100, 300 and 300 give the third.
    QJsonObject *lastEnded(qint64 groupId)
    {
        QJsonObject *last = nullptr;
        for (QJsonObject &checkIn : m_checkIns) {
            if (idValue(checkIn.value(key("group_id"))) == groupId && !isOngoing(checkIn)
                && (!last || idValue(checkIn.value(key("end_time"))) >= idValue(last->value(key("end_time")))))
                last = &checkIn;
        }
        return last;
    }

    bool hasOngoing(qint64 groupId) { return newestOngoing(groupId) != nullptr; }

    // A group has room for one running check-in at a time. The check comes before add(), so a
    // refused send neither uses up ids nor leaves an entry behind.
    Outcome send(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        // The service's code, spelled as it sends it.
        if (hasOngoing(groupId))
            return refused(call, kSendResSlot, groupId, QStringLiteral("ONGONING_CHECK_IN"));
        return started(call, kSendResSlot, add(groupId, call.request.value(key("check_in")).toObject()), 0);
    }

    Outcome restart(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        QJsonObject *checkIn = find(groupId, idValue(call.request.value(key("check_in_id"))));
        // Tested before the check for another running one: a restart of the check-in that is
        // itself running is refused with an empty description, not with the code for an ongoing
        // one.
        if (!checkIn || isOngoing(*checkIn))
            return refused(call, kRestartResSlot, groupId, QString());
        if (hasOngoing(groupId))
            return refused(call, kRestartResSlot, groupId, QStringLiteral("ONGONING_CHECK_IN"));
        // Must come before started(), which reads the new start time and counts the dropped
        // answers as unreported again.
        runAgain(*checkIn);
        return started(call, kRestartResSlot, *checkIn, 1);
    }

    // Another member's send or restart, refused when the user's would be.
    std::optional<ServiceState::StartedCheckIn> startedByPeer(qint64 groupId, const QJsonObject &sent, bool restart)
    {
        // Covers both the send and the restart, before either changes the data.
        if (hasOngoing(groupId))
            return std::nullopt;
        if (!restart) {
            // Returns the check-in object and the count without keeping a history row or naming a
            // sql id, unlike started().
            const QJsonObject &checkIn = add(groupId, sent);
            return ServiceState::StartedCheckIn{checkInObject(checkIn, 0), unreportedCount(checkIn)};
        }
        // A peer's restart names no check-in, so the one that ended last is taken, and the sent
        // object is not read on this path.
        QJsonObject *checkIn = lastEnded(groupId);
        if (!checkIn)
            return std::nullopt;
        runAgain(*checkIn);
        return ServiceState::StartedCheckIn{checkInObject(*checkIn, 1), unreportedCount(*checkIn)};
    }

    std::optional<ServiceState::EndedCheckIn> endedByPeer(qint64 groupId, const QString &closerName)
    {
        // Ends the newest running check-in, as the caller gives just the group; nullopt means
        // there was nothing to end.
        QJsonObject *checkIn = newestOngoing(groupId);
        if (!checkIn)
            return std::nullopt;
        // Set before the count below is built, which is what makes that count 0.
        end(*checkIn, QDateTime::currentMSecsSinceEpoch(), closerName);
        return ServiceState::EndedCheckIn{QJsonObject{{"check_in_id", checkIn->value(key("check_in_id"))},
                                                      {"check_in_subject", checkIn->value(key("subject"))}},
                                          unreportedCount(*checkIn)};
    }

    Outcome close(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        QJsonObject *checkIn = find(groupId, idValue(call.request.value(key("check_in_id"))));
        // An unknown check-in is answered like one that has already ended, so closing twice is
        // refused the second time and keeps the first end time.
        if (!checkIn || !isOngoing(*checkIn))
            return refused(call, kClosedResSlot, groupId, QStringLiteral("CHECK_IN_CLOSED"));
        // Used for the stored end, the history row and both events, so that they agree to the
        // millisecond.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        end(*checkIn, now, call.request.value(key("close_sender_name")));
        // The common part of the result, the event and the row. Each takes a copy and adds or
        // removes its own fields, so a field added here shows up in all three.
        QJsonObject closed{{"group_id", QJsonValue(groupId)},
                           {"check_in_id", checkIn->value(key("check_in_id"))},
                           {"check_in_subject", checkIn->value(key("subject"))},
                           {"close_time", QJsonValue(now)},
                           {"close_sender_user_id", call.request.value(key("close_sender_user_id"))},
                           {"close_sender_alias", call.request.value(key("close_sender_alias"))},
                           {"close_sender_name", call.request.value(key("close_sender_name"))}};
        // One id for the kept row, the result and the group's event; it comes from the shared
        // counter and so is distinct from the check-in and option ids.
        const qint64 sqlId = ++m_lastId;
        QJsonObject part = closed;
        // The row is stored under its group already, so its part does not repeat the id.
        part.remove(QStringLiteral("group_id"));
        keepRow(groupId, sqlId, kCloseNoticeType, closed.value(key("close_sender_user_id")),
                closed.value(key("close_sender_name")), now, "check_in_close_json", part,
                QJsonObject{{"check_in_subject", closed.value(key("check_in_subject"))}});
        QJsonObject res = closed;
        res.insert(QStringLiteral("res_seq_id"), QJsonValue(call.reqSeqId));
        res.insert(QStringLiteral("result"), 1);
        res.insert(QStringLiteral("sql_id"), QJsonValue(sqlId));
        // The group's event names the same row as the result, so the open
        // conversation does not add the end twice.
        QJsonObject info = closed;
        info.insert(QStringLiteral("sql_id"), QJsonValue(sqlId));
        // The result goes first, then the group's event, and last the count, which is 0 now that
        // end() has run.
        return Outcome{QJsonObject(), {Event{kClosedResSlot, compactText(res), 0},
                                       Event{kClosedInfoSlot, compactText(info), 0}, unreportedCount(*checkIn)}};
    }

    Outcome detail(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        const QJsonObject *checkIn = find(groupId, idValue(call.request.value(key("check_in_id"))));
        QJsonObject res = result(call.reqSeqId, checkIn ? 1 : 0, groupId);
        if (checkIn) {
            // Starts from the numbers and options of counts() and adds the head of the check-in to
            // the same object. For an unknown check-in the reply has result 0 and no check_in
            // field.
            QJsonObject object = counts(*checkIn);
            object.insert(QStringLiteral("check_in_id"), checkIn->value(key("check_in_id")));
            object.insert(QStringLiteral("check_in_sender_name"), checkIn->value(key("sender_name")));
            object.insert(QStringLiteral("check_in_start_time"), checkIn->value(key("start_time")));
            object.insert(QStringLiteral("check_in_subject"), checkIn->value(key("subject")));
            res.insert(QStringLiteral("check_in"), object);
        }
        return Outcome{QJsonObject(), {Event{kDetailResSlot, compactText(res), 0}}};
    }

    // Entries [start, start + size) of a list; a size of -1 takes the rest.
    static QJsonArray page(const QJsonArray &all, qint64 start, qint64 size)
    {
        // A negative start counts as 0. Of 12 entries, start 10 and size 5 give the last two; size
        // 0 or a start past the end gives an empty list.
        QJsonArray part;
        for (qint64 i = qMax<qint64>(start, 0); i < all.size() && (size < 0 || part.size() < size); ++i)
            part.append(all.at(static_cast<int>(i)));
        return part;
    }

    Outcome unreported(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        const QString words = call.request.value(key("search_key_words")).toString();
        const qint64 start = idValue(call.request.value(key("page_start")));
        const qint64 size = idValue(call.request.value(key("page_size")));
        const QJsonObject *checkIn = find(groupId, idValue(call.request.value(key("check_in_id"))));
        QJsonObject res = result(call.reqSeqId, checkIn ? 1 : 0, groupId);
        QJsonArray matching;
        if (checkIn) {
            for (const QJsonValue &member : unreportedMembers(*checkIn)) {
                // Empty search words match each name, so the same request also serves the plain,
                // unfiltered list. Upper and lower case make no difference.
                if (member.toObject().value(key("member_name")).toString().contains(words, Qt::CaseInsensitive))
                    matching.append(member);
            }
        }
        res.insert(QStringLiteral("check_in_id"), call.request.value(key("check_in_id")));
        res.insert(QStringLiteral("search_key_words"), words);
        res.insert(QStringLiteral("page_start"), QJsonValue(start));
        res.insert(QStringLiteral("page_size"), QJsonValue(size));
        // Counts the matches before the page is cut, so the client can tell whether more follow:
        // with 120 matches, start 100 and size 50, the page has 20 members and the total is still
        // 120.
        res.insert(QStringLiteral("total"), matching.size());
        res.insert(QStringLiteral("member_list"), page(matching, start, size));
        return Outcome{QJsonObject(), {Event{kUnreportedResSlot, compactText(res), 0}}};
    }

    // Looks the type up in the roster, as stored reports do not carry it. Someone who is not
    // listed gets 0, the same type that generated members have.
    int memberType(qint64 groupId, qint64 memberId) const
    {
        for (const QJsonValue &member : roster(groupId)) {
            if (idValue(member.toObject().value(key("member_id"))) == memberId)
                return member.toObject().value(key("member_type")).toInt();
        }
        return 0;
    }

    Outcome optionMembers(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        const qint64 optionId = idValue(call.request.value(key("check_in_option_id")));
        const QJsonObject *checkIn = find(groupId, idValue(call.request.value(key("check_in_id"))));
        QJsonObject res = result(call.reqSeqId, checkIn ? 1 : 0, groupId);
        QJsonArray chosen;
        if (checkIn) {
            // Goes through the reports in the order they were stored, so a user who answered again
            // comes later in the list, and under the newly chosen option.
            for (const QJsonValue &value : checkIn->value(key("reports")).toArray()) {
                const QJsonObject r = value.toObject();
                if (idValue(r.value(key("check_in_option_id"))) != optionId)
                    continue;
                const qint64 userId = idValue(r.value(key("user_id")));
                chosen.append(QJsonObject{{"member_id", QJsonValue(userId)},
                                          {"member_name", r.value(key("user_name"))},
                                          {"member_type", memberType(groupId, userId)},
                                          {"comment", r.value(key("comment"))},
                                          {"report_time", r.value(key("report_time"))},
                                          {"report_by_member_id", r.value(key("report_by_user_id"))},
                                          {"report_by_member_name", r.value(key("report_by_user_name"))}});
            }
        }
        const qint64 start = idValue(call.request.value(key("page_start")));
        res.insert(QStringLiteral("check_in_id"), call.request.value(key("check_in_id")));
        res.insert(QStringLiteral("check_in_option_id"), QJsonValue(optionId));
        res.insert(QStringLiteral("page_start"), QJsonValue(start));
        res.insert(QStringLiteral("page_size"), call.request.value(key("page_size")));
        // The number of members who chose the option, taken before paging as in unreported().
        res.insert(QStringLiteral("total"), chosen.size());
        res.insert(QStringLiteral("member_list"), page(chosen, start, idValue(call.request.value(key("page_size")))));
        return Outcome{QJsonObject(), {Event{kOptionMembersResSlot, compactText(res), 0}}};
    }

    // In the order loaded, with new ones at the end; the backward searches rely on this. Pointers
    // and references into it are handed around inside the class, so nothing may be added between
    // getting one and using it.
    std::vector<QJsonObject> m_checkIns;
    // Members to ask, by group id, with the generated ones already filled in by load(). Answers
    // are not noted here but in the check-in's "reports".
    QHash<qint64, QJsonArray> m_rosters;
    // The last id given to a check-in, an option or a history row. It is raised before use and set
    // anew in load(), so a new id lies above those in the loaded check-ins.
    qint64 m_lastId = 0;
    // Raised before use, so the first stored report gets 950001. One request takes one id, even
    // when it answers for several users.
    qint64 m_lastReportId = 950000; // ids of stored reports
};

} // namespace

CORVANE_FEATURE(CheckInFeature);

} // namespace corvane
