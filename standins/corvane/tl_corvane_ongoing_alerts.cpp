#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>

namespace corvane {

namespace {

// The alerts still in force in each group, from the demo data: send times
// are set, minutes before the library was initialised, as the demo gives
// them. Control operation (tests):
//   {"op":"ongoing_alerts.set", "group_id":n, "alerts":[...]}
//       replaces the group's alerts with entries as GetNoticeGroupAlertInfo
//       answers them (send_time in ms).
class OngoingAlertsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetNoticeGroupAlertInfo"] = [this](const Call &call) {
            const qint64 group = idValue(call.request.value(QLatin1String("group_id")));
            QJsonObject reply;
            reply.insert(QStringLiteral("group_id"), QJsonValue(group));
            reply.insert(QStringLiteral("alert_info"), m_alerts.value(group));
            return Outcome{reply, {}};
        };
    }

    void initialised() override
    {
        if (!m_alerts.isEmpty())
            return;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const QJsonArray groups = state().organisation.section(QLatin1String("ongoing_alerts")).toArray();
        for (const QJsonValue &value : groups) {
            const QJsonObject group = value.toObject();
            QJsonArray alerts;
            for (const QJsonValue &entry : group.value(QLatin1String("alerts")).toArray()) {
                QJsonObject alert = entry.toObject();
                const qint64 minutes = alert.take(QStringLiteral("minutes_ago")).toInt();
                alert.insert(QStringLiteral("send_time"), QJsonValue(now - minutes * 60 * 1000));
                alerts.append(alert);
            }
            m_alerts.insert(idValue(group.value(QLatin1String("group_id"))), alerts);
        }
    }

    void reset() override { m_alerts.clear(); }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("ongoing_alerts.set"))
            return std::nullopt;
        m_alerts.insert(idValue(request.value(QLatin1String("group_id"))), request.value(QLatin1String("alerts")).toArray());
        QJsonObject reply;
        reply.insert(QStringLiteral("ok"), true);
        return Outcome{reply, {}};
    }

private:
    QHash<qint64, QJsonArray> m_alerts; // group id -> its alerts
};

CORVANE_FEATURE(OngoingAlertsFeature);

} // namespace

} // namespace corvane
