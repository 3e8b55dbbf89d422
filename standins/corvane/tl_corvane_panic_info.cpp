#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QDateTime>
#include <QJsonArray>

namespace corvane {

namespace {

// The ongoing panics of the demo groups: who is in panic where.
class PanicInfoFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetNoticeGroupPanicInfo"] = [this](const Call &call) {
            return Outcome{panicsOf(idValue(call.request.value(QLatin1String("group_id")))), {}};
        };
    }

private:
    QJsonObject panicsOf(qint64 groupId) const
    {
        QJsonArray panics;
        const QJsonArray entries = state().organisation.section(QStringLiteral("group_panics")).toArray();
        for (const QJsonValue &value : entries) {
            const QJsonObject entry = value.toObject();
            if (idValue(entry.value(QLatin1String("group_id"))) != groupId)
                continue;
            const QJsonObject account = state().organisation.account(entry.value(QLatin1String("sender")).toString());
            const qint64 started =
                QDateTime::currentMSecsSinceEpoch() - qint64(entry.value(QLatin1String("minutes_ago")).toInt()) * 60000;
            panics.append(QJsonObject{
                {"panic_id", entry.value(QLatin1String("panic_id"))},
                {"send_id", account.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id"))},
                {"send_name", account.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_name"))},
                {"send_time", QJsonValue(started)}});
        }
        return QJsonObject{{"group_id", QJsonValue(groupId)}, {"panic_info", panics}};
    }
};

CORVANE_FEATURE(PanicInfoFeature);

} // namespace

} // namespace corvane
