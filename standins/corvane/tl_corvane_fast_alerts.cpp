#include "tl_corvane_demo_assets.h"
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QFileInfo>
#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kFastAlertSendResSlot = 60;
constexpr int kFastAlertListUpdateSlot = 142;
constexpr int kFastAlertPropertyUpdateSlot = 144;

// The signed-in account's fast alerts: the permission and switches announced
// after sign-in, the critical types with their icons (copied into the cache
// folder; a type may name an icon that does not exist), the important and
// report types, and the send, which always succeeds unless a test scripts
// its result. Every list request is followed by the list's update event.
class FastAlertsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetFastAlertList"] = [this](const Call &) {
            const QJsonObject list = alertList();
            return Outcome{list, {Event{kFastAlertListUpdateSlot, compactText(list), 0}}};
        };
        handlers["GetFastAlertResource"] = [this](const Call &call) {
            const int type = call.request.value(QLatin1String("resource_type")).toInt();
            QJsonObject reply;
            reply.insert(QStringLiteral("resource_type"), type);
            if (type == 1)
                reply.insert(QStringLiteral("important_alert_list"), ofAccount("important"));
            else if (type == 2)
                reply.insert(QStringLiteral("report_list"), ofAccount("report"));
            return Outcome{reply, {}};
        };
        handlers["FastAlertSend"] = [](const Call &call) {
            QJsonObject result;
            result.insert(QStringLiteral("result"), 1);
            result.insert(QStringLiteral("res_seq_id"), QJsonValue(call.reqSeqId));
            return Outcome{QJsonObject(), {Event{kFastAlertSendResSlot, compactText(result), 0}}};
        };
    }

    void signedIn(std::vector<Event> &events) override
    {
        const QString account = state().account();
        const QJsonArray permitted = state().organisation.section(QLatin1String("fast_alert_permission")).toArray();
        const QJsonObject switches = state().organisation.section(QLatin1String("fast_alert_switches")).toObject().value(account).toObject();
        QJsonObject property;
        property.insert(QStringLiteral("permission"), permitted.contains(account));
        for (const char *key : {"report_switch", "critical_switch", "important_switch"})
            property.insert(QLatin1String(key), switches.value(QLatin1String(key)).toInt());
        events.push_back(Event{kFastAlertPropertyUpdateSlot, compactText(property), 0});
    }

private:
    QJsonArray ofAccount(const char *list) const
    {
        const QJsonObject all = state().organisation.section(QLatin1String("fast_alerts")).toObject();
        return all.value(state().account()).toObject().value(QLatin1String(list)).toArray();
    }

    QJsonObject alertList() const
    {
        QJsonArray types;
        for (const QJsonValue &value : ofAccount("critical")) {
            QJsonObject type = value.toObject();
            const QString icon = type.take(QStringLiteral("icon")).toString();
            QString path = copyAssetToCache(state(), icon);
            // A missing picture is named where it would lie, as the library names it.
            if (path.isEmpty() && !icon.isEmpty() && !cacheFolder(state()).isEmpty())
                path = cacheFolder(state()) + QFileInfo(icon).fileName();
            type.insert(QStringLiteral("alert_icon_path"), path);
            types.append(type);
        }
        QJsonObject list;
        list.insert(QStringLiteral("alert_list"), types);
        return list;
    }
};

CORVANE_FEATURE(FastAlertsFeature);

} // namespace

} // namespace corvane
