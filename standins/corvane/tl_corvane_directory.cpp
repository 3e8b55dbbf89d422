/*
 * Answers queries about the internal directory and the external contacts from the organisation's
 * data, and plays out their downloads by the clock. A download fetches nothing: it notes an end
 * time and the account, and returns events delayed to match. Whether an update is waiting is
 * worked out from these notes at each query, so no timer has to change any state. Control
 * operations mark the internal directory as outdated or put generated departments in place of the
 * stored ones, and reset undoes both along with the downloads.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QJsonArray>
#include <QSet>

#include <chrono>

namespace corvane {

namespace {

constexpr int kContactInternalDownloadUpdateSlot = 282;
constexpr int kContactExternalDownloadFinishSlot = 283;
constexpr int kContactInternalDownloadFinishSlot = 287;
// How long a directory download runs.
constexpr int kDownloadMs = 500;
// Shape of the generated directory: departments of sub-departments.
constexpr int kGeneratedDepartments = 20;
// Together with the 20 departments this makes 100 sub-departments, the number the generated
// members are divided by.
constexpr int kGeneratedSubDepartments = 5;

// The organisation's internal directory (departments, sub-departments and
// their members) and its external contacts, with their downloads. A control
// operation swaps the demo directory for a generated one of any size.
class DirectoryFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetInternalContactor"] = [this](const Call &) { return Outcome{contactor(), {}}; };
        handlers["GetInternalContactorDept"] = [this](const Call &) { return Outcome{departments(), {}}; };
        handlers["GetInternalContactorSubDept"] = [this](const Call &call) {
            return Outcome{department(call.request.value(QLatin1String("dept_id")).toString()), {}};
        };
        handlers["GetInternalContactorSubDeptMember"] = [this](const Call &call) {
            return Outcome{subDepartment(call.request.value(QLatin1String("dept_id")).toString(),
                                         call.request.value(QLatin1String("sub_dept_id")).toString()),
                           {}};
        };
        handlers["DownloadInternalContactor"] = [this](const Call &) { return downloadInternal(); };
        handlers["GetInternalContactorDownloadStatus"] = [this](const Call &) {
            return status(running(m_internalEnds));
        };
        handlers["GetExtContactsStatus"] = [this](const Call &) { return Outcome{externalStatus(), {}}; };
        handlers["GetExtContactorInfo"] = [this](const Call &) { return Outcome{externalContacts(), {}}; };
        handlers["DownloadExtContactor"] = [this](const Call &) { return downloadExternal(); };
        handlers["GetExtContactorDownloadStatus"] = [this](const Call &) {
            return status(running(m_externalEnds));
        };
    }

    void reset() override
    {
        m_generatedMembers = 0;
        m_generated = QJsonArray();
        m_internalOutdated = false;
        // With no end time neither running nor done holds, which is the state before a first
        // download.
        m_internalEnds.reset();
        m_externalEnds.reset();
        m_internalCurrent.clear();
        m_externalCurrent.clear();
    }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        QJsonObject reply;
        if (op == QLatin1String("directory_outdated")) {
            // The service has a newer directory: it waits until the next download.
            m_internalOutdated = true;
            // The flag alone would not be enough, because contactor ignores it for an account that
            // is current. A download still running stops counting too: its account is gone from
            // the set until a new download adds it.
            m_internalCurrent.clear();
            reply.insert(QStringLiteral("ok"), true);
            return Outcome{reply, {}};
        }
        if (op != QLatin1String("directory_generate"))
            return std::nullopt;
        // A missing or negative count becomes 0, and 0 brings the demo directory back.
        m_generatedMembers = qMax(0, request.value(QLatin1String("members")).toInt());
        // Built here and not per query, since departmentEntries is called for every question about
        // departments.
        m_generated = m_generatedMembers > 0 ? generatedDepartments() : QJsonArray();
        reply.insert(QStringLiteral("ok"), true);
        return Outcome{reply, {}};
    }

private:
    using Clock = std::chrono::steady_clock;

    QJsonObject directory() const { return state().organisation.section(QStringLiteral("internal_directory")).toObject(); }
    QJsonObject external() const { return state().organisation.section(QStringLiteral("external_contacts")).toObject(); }
    // Taken from the demo data even while generated departments are in use.
    QString workspace() const { return directory().value(QLatin1String("workspace")).toString(); }
    // An empty sign-in object is what counts as signed out.
    bool signedIn() const { return !state().signedIn.isEmpty(); }

    // Without an end time both this and done are false, so one is not simply the opposite of the
    // other.
    static bool running(const std::optional<Clock::time_point> &ends) { return ends && Clock::now() < *ends; }
    // A download that has ended leaves nothing waiting for an update.
    static bool done(const std::optional<Clock::time_point> &ends) { return ends && Clock::now() >= *ends; }

    static Outcome status(bool downloading)
    {
        QJsonObject reply;
        // 0 stands both for a download that was never started and for one that has ended.
        reply.insert(QStringLiteral("status"), downloading ? 1 : 0);
        return Outcome{reply, {}};
    }

    QJsonObject contactor() const
    {
        QJsonObject reply;
        reply.insert(QStringLiteral("workspace"), workspace());
        reply.insert(QStringLiteral("gid"), directory().value(QLatin1String("gid")));
        // The account is noted when the download starts, so the end time must have passed as well.
        // After a start at 0 ms the update still shows as waiting at 499 ms and is gone at 500 ms.
        const bool current = m_internalCurrent.contains(state().account()) && done(m_internalEnds);
        // Either the demo data or the control operation can make the directory outdated.
        const bool outdated = directory().value(QLatin1String("is_updata")).toBool() || m_internalOutdated;
        reply.insert(QStringLiteral("is_updata"), signedIn() && outdated && !current);
        return reply;
    }

    // The departments as stored, or as generated.
    QJsonArray departmentEntries() const
    {
        // Departments, sub-departments and their members are all read through this method, so this
        // one check empties the lists of all three replies while signed out. The workspace is
        // still sent.
        if (!signedIn())
            return QJsonArray();
        if (m_generatedMembers > 0)
            return m_generated;
        return directory().value(QLatin1String("departments")).toArray();
    }

    QJsonObject departmentEntry(const QString &id) const
    {
        // The first department with the id counts. An unknown id gives an empty object, so the
        // callers go on with empty lists and still reply with the id they were asked for.
        for (const QJsonValue &value : departmentEntries()) {
            if (value.toObject().value(QLatin1String("id")).toString() == id)
                return value.toObject();
        }
        return QJsonObject();
    }

    QJsonArray membersOf(const QJsonArray &ids) const
    {
        // Stored departments name their members by id, to be looked up here, while generated ones
        // hold the member objects themselves. An id that is not known leaves an empty object in
        // its place.
        const QJsonObject known = directory().value(QLatin1String("members")).toObject();
        QJsonArray members;
        for (const QJsonValue &id : ids)
            members.append(id.isObject() ? id.toObject() : known.value(id.toString()).toObject());
        return members;
    }

    QJsonObject departments() const
    {
        QJsonArray list;
        for (const QJsonValue &value : departmentEntries()) {
            const QJsonObject entry = value.toObject();
            // Only id and name are listed; sub-departments and members come with the queries for a
            // single department.
            list.append(QJsonObject{{"id", entry.value(QLatin1String("id"))}, {"name", entry.value(QLatin1String("name"))}});
        }
        QJsonObject reply;
        reply.insert(QStringLiteral("workspace"), workspace());
        reply.insert(QStringLiteral("contact_dept_arr"), list);
        return reply;
    }

    QJsonObject department(const QString &id) const
    {
        const QJsonObject entry = departmentEntry(id);
        QJsonArray subs;
        for (const QJsonValue &value : entry.value(QLatin1String("sub_departments")).toArray()) {
            const QJsonObject sub = value.toObject();
            subs.append(QJsonObject{{"id", sub.value(QLatin1String("id"))}, {"name", sub.value(QLatin1String("name"))}});
        }
        QJsonObject reply;
        reply.insert(QStringLiteral("workspace"), workspace());
        reply.insert(QStringLiteral("dept_id"), id);
        reply.insert(QStringLiteral("sub_dept"), subs);
        reply.insert(QStringLiteral("memebr_arr"), membersOf(entry.value(QLatin1String("members")).toArray()));
        return reply;
    }

    QJsonObject subDepartment(const QString &departmentId, const QString &subId) const
    {
        QJsonArray members;
        // The loop runs to the end, so if two sub-departments had the same id the last would
        // count. Without a match the member list stays empty.
        for (const QJsonValue &value : departmentEntry(departmentId).value(QLatin1String("sub_departments")).toArray()) {
            const QJsonObject sub = value.toObject();
            if (sub.value(QLatin1String("id")).toString() == subId)
                members = membersOf(sub.value(QLatin1String("members")).toArray());
        }
        QJsonObject reply;
        reply.insert(QStringLiteral("workspace"), workspace());
        reply.insert(QStringLiteral("dept_id"), departmentId);
        reply.insert(QStringLiteral("sub_dept_id"), subId);
        reply.insert(QStringLiteral("memebr_arr"), members);
        return reply;
    }

    // Members spread evenly over the departments' sub-departments, numbered
    // from 60001 so that they meet no demo account.
    QJsonArray generatedDepartments() const
    {
        // Divides by 100 and rounds up. For 250 members, (250 + 99) / 100 gives 3 for each
        // sub-department.
        const int perSub = (m_generatedMembers + kGeneratedDepartments * kGeneratedSubDepartments - 1)
                           / (kGeneratedDepartments * kGeneratedSubDepartments);
        int next = 0;
        QJsonArray list;
        for (int d = 0; d < kGeneratedDepartments; ++d) {
            QJsonArray subs;
            for (int s = 0; s < kGeneratedSubDepartments; ++s) {
                QJsonArray members;
                // next runs on through all departments, which keeps the numbers unique and ends
                // the filling at the wanted count. With 250 members, 83 sub-departments get 3, the
                // next gets 1 and the other 16 stay empty.
                for (int m = 0; m < perSub && next < m_generatedMembers; ++m, ++next) {
                    const QString number = QString::number(60001 + next);
                    members.append(QJsonObject{{"uid", QStringLiteral("g-") + number},
                                               {"first_name", QStringLiteral("Member")},
                                               {"last_name", QStringLiteral("N") + number},
                                               {"show_permission", true},
                                               {"short_num", number},
                                               {"per_id", number}});
                }
                // Ids count from 0 and names from 1: "gs-0-0" is "Unit 1.1".
                subs.append(QJsonObject{{"id", QStringLiteral("gs-%1-%2").arg(d).arg(s)},
                                        {"name", QStringLiteral("Unit %1.%2").arg(d + 1).arg(s + 1)},
                                        {"members", members}});
            }
            list.append(QJsonObject{{"id", QStringLiteral("gd-%1").arg(d)},
                                    {"name", QStringLiteral("Department %1").arg(d + 1)},
                                    {"sub_departments", subs}});
        }
        return list;
    }

    Outcome downloadInternal()
    {
        Outcome outcome;
        outcome.reply.insert(QStringLiteral("bool_result"), true);
        // A request during a download is also answered with true but starts nothing, so the end
        // time does not move and no second set of events follows.
        if (running(m_internalEnds))
            return outcome;
        m_internalEnds = Clock::now() + std::chrono::milliseconds(kDownloadMs);
        m_internalCurrent.insert(state().account());
        // The delay equals the length of the download and starts counting only when the event is
        // posted, after the end time was set. A client that asks for the status on this event
        // therefore gets 0.
        outcome.events.push_back(Event{kContactInternalDownloadUpdateSlot, "{}", kDownloadMs});
        // Needs no delay of its own: events go out in the order of posting, so this one waits
        // behind the update event and follows it directly.
        outcome.events.push_back(Event{kContactInternalDownloadFinishSlot, "{}", 0});
        return outcome;
    }

    QJsonObject externalStatus() const
    {
        // Update flag and permission are kept per account here. An account without an entry gets
        // false for both.
        const QJsonObject entry =
            external().value(QLatin1String("status")).toObject().value(state().account()).toObject();
        const bool current = m_externalCurrent.contains(state().account()) && done(m_externalEnds);
        QJsonObject reply;
        reply.insert(QStringLiteral("workspace"), external().value(QLatin1String("workspace")));
        // A finished download clears only this flag; the permission stays as the demo data has it.
        reply.insert(QStringLiteral("is_updata"), entry.value(QLatin1String("is_updata")).toBool() && !current);
        reply.insert(QStringLiteral("permission"), entry.value(QLatin1String("permission")).toBool());
        return reply;
    }

    QJsonObject externalContacts() const
    {
        QJsonObject reply;
        reply.insert(QStringLiteral("workspace"), external().value(QLatin1String("workspace")));
        // Only the contacts depend on being signed in; the workspace is sent either way.
        reply.insert(QStringLiteral("ext_contactor_arr"),
                     signedIn() ? external().value(QLatin1String("contacts")).toArray() : QJsonArray());
        return reply;
    }

    Outcome downloadExternal()
    {
        Outcome outcome;
        outcome.reply.insert(QStringLiteral("bool_result"), true);
        if (running(m_externalEnds))
            return outcome;
        m_externalEnds = Clock::now() + std::chrono::milliseconds(kDownloadMs);
        // No control operation here takes the account out again, so after the download its update
        // stays settled until reset.
        m_externalCurrent.insert(state().account());
        // The only event of this download, so it carries the delay itself.
        outcome.events.push_back(Event{kContactExternalDownloadFinishSlot, "{}", kDownloadMs});
        return outcome;
    }

    // Above 0 the generated departments replace the stored ones.
    int m_generatedMembers = 0;
    QJsonArray m_generated; // made once per control operation
    bool m_internalOutdated = false;
    // Kept after the time has passed, since done needs it to tell an ended download from none.
    std::optional<Clock::time_point> m_internalEnds;
    std::optional<Clock::time_point> m_externalEnds;
    QSet<QString> m_internalCurrent; // accounts whose directory was downloaded
    // Like the internal set, filled when a download starts and counted only once its end time has
    // passed.
    QSet<QString> m_externalCurrent;
};

CORVANE_FEATURE(DirectoryFeature);

} // namespace

} // namespace corvane
