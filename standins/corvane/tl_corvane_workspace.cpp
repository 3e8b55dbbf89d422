/*
 * Answers two requests about a group with an empty reply and a result event, which carries the
 * request's res_seq_id so that the client can match them. Ending a chat also writes to the shared
 * state's changedGroups, while report details are only read, from the organisation data and then
 * from the run's tip reports. The control operation sets m_endResult, which decides how the next
 * end goes and then falls back to 1.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kNoticeGroupRemoveSlot = 26;
constexpr int kReportDetailsResSlot = 193;
constexpr int kTemplateChatGroupEndResSlot = 196;
// What the service says of a report that was deleted.
constexpr int kReportGone = 4;

// A group workspace's own requests: ending a template chat and the details
// of a tip report a notice names. A test makes the next end fail with the
// control operation "workspace.end_result".
class WorkspaceFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["TemplateChatGroupEndReq"] = [this](const Call &call) { return endChat(call); };
        handlers["ReportDetailsReq"] = [this](const Call &call) { return reportDetails(call); };
    }

    void reset() override { m_endResult = 1; }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("workspace.end_result"))
            return std::nullopt;
        // Any value but 1 is a failed end. A request without a number in "result" gives 0 through
        // toInt(), so it makes the next end fail as well.
        m_endResult = request.value(QLatin1String("result")).toInt();
        QJsonObject reply;
        reply.insert(QStringLiteral("ok"), true);
        return Outcome{reply, {}};
    }

private:
    // Puts the result event first and, on success only, the group's removal after it. With
    // m_endResult at 0, the one event says result 0 and the group stays as it was.
    Outcome endChat(const Call &call)
    {
        const qint64 id = idValue(call.request.value(QLatin1String("group_id")));
        QJsonObject result;
        result.insert(QStringLiteral("res_seq_id"), QJsonValue(call.reqSeqId));
        result.insert(QStringLiteral("result"), m_endResult);
        result.insert(QStringLiteral("group_id"), QJsonValue(id));
        std::vector<Event> events{Event{kTemplateChatGroupEndResSlot, compactText(result), 0}};
        if (m_endResult == 1) {
            // The chat is over: the group leaves the account's groups.
            QJsonObject &changed = state().changedGroups[id];
            // The array is a copy, empty when nobody has left yet, so it has to be inserted again
            // for the change to reach the state.
            QJsonArray left = changed.value(QLatin1String("left_by")).toArray();
            left.append(state().account());
            changed.insert(QStringLiteral("left_by"), left);
            QJsonObject removed;
            removed.insert(QStringLiteral("group_id"), QJsonValue(id));
            events.push_back(Event{kNoticeGroupRemoveSlot, compactText(removed), 0});
        }
        // The value set by the control operation holds for one end only.
        m_endResult = 1;
        return Outcome{QJsonObject(), events};
    }

    Outcome reportDetails(const Call &call) const
    {
        const qint64 groupId = idValue(call.request.value(QLatin1String("group_id")));
        const qint64 reportId = idValue(call.request.value(QLatin1String("report_id")));
        QJsonObject result;
        result.insert(QStringLiteral("res_seq_id"), QJsonValue(call.reqSeqId));
        result.insert(QStringLiteral("group_id"), QJsonValue(groupId));
        result.insert(QStringLiteral("report_id"), QJsonValue(reportId));
        const QJsonObject report = reportOf(groupId, reportId);
        // A report that isn't found still counts as an answered request: result 1 with state 4.
        // Result 0 is kept for an account listed in the report's hidden_from.
        if (report.isEmpty()) {
            result.insert(QStringLiteral("result"), 1);
            result.insert(QStringLiteral("report_state"), kReportGone);
        } else if (report.value(QLatin1String("hidden_from")).toArray().contains(state().account())) {
            result.insert(QStringLiteral("result"), 0);
        } else {
            result.insert(QStringLiteral("result"), 1);
            // A key the report lacks gives an undefined value, which QJsonObject::insert leaves
            // out of the result instead of storing.
            for (const char *key : {"report_state", "report_details_xml_url", "report_tpl_type", "last_op_time"})
                result.insert(QLatin1String(key), report.value(QLatin1String(key)));
        }
        return Outcome{QJsonObject(), {Event{kReportDetailsResSlot, compactText(result), 0}}};
    }

    // The demo's report details first, then the tip reports of the run
    // (filed, handled or deleted since), which are as the tips area holds them.
    QJsonObject reportOf(qint64 groupId, qint64 reportId) const
    {
        const QJsonArray reports = state().organisation.section(QLatin1String("report_details")).toArray();
        for (const QJsonValue &entry : reports) {
            const QJsonObject report = entry.toObject();
            if (idValue(report.value(QLatin1String("group_id"))) == groupId
                && idValue(report.value(QLatin1String("report_id"))) == reportId)
                return report;
        }
        // The lookup may be unset, hence the test. An empty object means "not found" to
        // reportDetails().
        return state().tipReportDetails ? state().tipReportDetails(groupId, reportId) : QJsonObject();
    }

    int m_endResult = 1;
};

} // namespace

CORVANE_FEATURE(WorkspaceFeature);

} // namespace corvane
