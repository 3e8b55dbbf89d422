#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QDateTime>
#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kActiveInfoSlot = 120;       // callbackCheckInActiveInfo
constexpr int kReportResSlot = 128;        // callbackCheckInReportRes
constexpr int kReportInfoSlot = 129;       // callbackCheckInReportInfo
constexpr int kStatusResSlot = 130;        // callbackCheckInStatusRes
constexpr int kSelectedStatusResSlot = 131; // callbackCheckInSelectedStatusRes
constexpr int kUnreportCountSlot = 136;    // callbackCheckInUnreportCountUpdate
constexpr int kOngoingListResSlot = 137;   // callbackOngoingCheckInListRes
constexpr int kCompletedListResSlot = 138; // callbackCompletedCheckInListRes

QLatin1String key(const char *name) { return QLatin1String(name); }

// The groups' check-ins with their reports, read from the demo's "checkins"
// section. Control operations replace them with a test's own set
// ("checkins.replace") or bring the demo's back ("checkins.demo").
class CheckInFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["OngoingCheckInListReq"] = [this](const Call &call) { return listPage(call, true); };
        handlers["CompletedCheckInListReq"] = [this](const Call &call) { return listPage(call, false); };
        handlers["CheckInStatusReq"] = [this](const Call &call) { return status(call); };
        handlers["CheckInSelectedStatusReq"] = [this](const Call &call) { return selectedStatus(call); };
        handlers["CheckInReportReq"] = [this](const Call &call) { return report(call); };
    }

    void initialised() override { reset(); }

    void reset() override
    {
        m_checkIns.clear();
        const QJsonArray entries = state().organisation.section(key("checkins")).toArray();
        for (const QJsonValue &entry : entries)
            m_checkIns.push_back(entry.toObject());
    }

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
        m_checkIns.clear();
        const QJsonArray entries = request.value(key("checkins")).toArray();
        for (const QJsonValue &entry : entries)
            m_checkIns.push_back(entry.toObject());
        QJsonObject reply;
        reply.insert(QStringLiteral("ok"), true);
        return Outcome{reply, {}};
    }

private:
    static bool isOngoing(const QJsonObject &checkIn) { return idValue(checkIn.value(key("end_time"))) == 0; }

    qint64 signedInUserId() const
    {
        return idValue(state().signedIn.value(key("basic_info")).toObject().value(key("user_id")));
    }

    static QJsonObject result(qint64 resSeqId, int value, qint64 groupId)
    {
        QJsonObject object;
        object.insert(QStringLiteral("res_seq_id"), QJsonValue(resSeqId));
        object.insert(QStringLiteral("result"), value);
        object.insert(QStringLiteral("group_id"), QJsonValue(groupId));
        return object;
    }

    QJsonObject *find(qint64 groupId, qint64 checkInId)
    {
        for (QJsonObject &checkIn : m_checkIns) {
            if (idValue(checkIn.value(key("group_id"))) == groupId
                && idValue(checkIn.value(key("check_in_id"))) == checkInId)
                return &checkIn;
        }
        return nullptr;
    }

    static QJsonObject reportOf(const QJsonObject &checkIn, qint64 userId)
    {
        const QJsonArray reports = checkIn.value(key("reports")).toArray();
        for (const QJsonValue &entry : reports) {
            if (idValue(entry.toObject().value(key("user_id"))) == userId)
                return entry.toObject();
        }
        return QJsonObject();
    }

    Outcome listPage(const Call &call, bool ongoing)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        const int start = call.request.value(key("read_start_index")).toInt();
        const int count = call.request.value(key("read_count")).toInt();
        const qint64 me = signedInUserId();
        QJsonArray page;
        int index = 0;
        // Newest first, as the service lists them.
        for (auto it = m_checkIns.rbegin(); it != m_checkIns.rend(); ++it) {
            const QJsonObject &checkIn = *it;
            if (idValue(checkIn.value(key("group_id"))) != groupId || isOngoing(checkIn) != ongoing)
                continue;
            if (index++ < start || page.size() >= count)
                continue;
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
            const QJsonArray dashboards = state().organisation.section(key("safety_check_in_groups")).toArray();
            res.insert(QStringLiteral("safety_check_in_state"), dashboards.contains(QJsonValue(groupId)) ? 1 : 0);
        }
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
        res.insert(QStringLiteral("check_in"), QJsonObject{{"check_in_option_list", QJsonArray()}});
        if (checkIn) {
            const QJsonObject stored = reportOf(*checkIn, userId);
            const qint64 chosen = idValue(stored.value(key("check_in_option_id")));
            QJsonArray options;
            for (const QJsonValue &value : checkIn->value(key("options")).toArray()) {
                QJsonObject option = value.toObject();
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
            object.insert(QStringLiteral("check_in_option_list"), options);
            res.insert(QStringLiteral("check_in"), object);
        }
        return Outcome{QJsonObject(), {Event{kSelectedStatusResSlot, compactText(res), 0}}};
    }

    // A plain member may only answer for himself.
    bool mayReportFor(qint64 groupId, const QJsonArray &users) const
    {
        const qint64 me = signedInUserId();
        if (users.size() == 1 && idValue(users.first().toObject().value(key("id"))) == me)
            return true;
        const QJsonArray entries = state().organisation.section(key("group_roles")).toArray();
        for (const QJsonValue &entry : entries) {
            const QJsonObject roles = entry.toObject();
            if (idValue(roles.value(key("group_id"))) == groupId)
                return roles.value(key("roles")).toObject().value(state().account()).toInt() != 0;
        }
        return false;
    }

    Outcome report(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        const QJsonObject request = call.request.value(key("report")).toObject();
        QJsonObject *checkIn = find(groupId, idValue(request.value(key("check_in_id"))));
        const QJsonArray users = request.value(key("report_users")).toArray();
        QJsonObject res = result(call.reqSeqId, 0, groupId);
        res.insert(QStringLiteral("report"), request);
        if (!checkIn || !isOngoing(*checkIn)) {
            res.insert(QStringLiteral("result_desc"), QStringLiteral("CHECK_IN_CLOSED"));
            return Outcome{QJsonObject(), {Event{kReportResSlot, compactText(res), 0}}};
        }
        if (!mayReportFor(groupId, users))
            return Outcome{QJsonObject(), {Event{kReportResSlot, compactText(res), 0}}};

        const qint64 optionId = idValue(request.value(key("check_in_option_id")));
        QJsonObject trigger;
        for (const QJsonValue &option : checkIn->value(key("options")).toArray()) {
            if (idValue(option.toObject().value(key("check_in_option_id"))) == optionId)
                trigger = option.toObject().value(key("trigger_report")).toObject();
        }
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QJsonArray reports = checkIn->value(key("reports")).toArray();
        for (const QJsonValue &user : users) {
            const qint64 userId = idValue(user.toObject().value(key("id")));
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
        checkIn->insert(QStringLiteral("reports"), reports);

        res.insert(QStringLiteral("result"), 1);
        res.insert(QStringLiteral("report_time"), QJsonValue(now));
        if (!trigger.isEmpty())
            res.insert(QStringLiteral("trigger_report"), trigger);

        QJsonObject info;
        info.insert(QStringLiteral("group_id"), QJsonValue(groupId));
        info.insert(QStringLiteral("report"), QJsonObject{{"check_in_id", checkIn->value(key("check_in_id"))},
                                                          {"check_in_option_id", QJsonValue(optionId)},
                                                          {"comment", request.value(key("comment"))},
                                                          {"report_time", QJsonValue(now)}});
        info.insert(QStringLiteral("member"),
                    QJsonObject{{"report_users", users},
                                {"report_by_member_id", request.value(key("report_by_user_id"))},
                                {"report_by_member_name", request.value(key("report_by_user_name"))}});
        info.insert(QStringLiteral("reported_member_num"), reports.size());
        QJsonObject unreported;
        unreported.insert(QStringLiteral("group_id"), QJsonValue(groupId));
        unreported.insert(QStringLiteral("unreported_count"), 0);
        return Outcome{QJsonObject(),
                       {Event{kReportResSlot, compactText(res), 0}, Event{kReportInfoSlot, compactText(info), 0},
                        Event{kUnreportCountSlot, compactText(unreported), 0}}};
    }

    std::vector<QJsonObject> m_checkIns;
};

} // namespace

CORVANE_FEATURE(CheckInFeature);

} // namespace corvane
