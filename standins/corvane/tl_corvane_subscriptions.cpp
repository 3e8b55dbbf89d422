/*
 * Serves searching, applying, cancelling and listing of subscriptions from the demo data. The
 * handlers return an empty direct reply and send the real answer as an event, which the caller
 * matches by sequence id. Groups on offer are looked up in the demo data, while the applications
 * live in a list per account that is copied from it at first use and then changed in memory.
 * Cancelling also marks the group as left in the shared state.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QHash>
#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kServiceSubscribResSlot = 110;
constexpr int kServiceSubscribDeleteResSlot = 111;
constexpr int kServiceSearchResSlot = 112;
constexpr int kNoticeGroupRemoveSlot = 26;
constexpr int kMyServiceListResSlot = 113;
constexpr int kSubscriptionWaiting = 2;

// Groups and circles offered for subscription by their ID: searching them,
// applying (each group accepts, refuses or keeps the application waiting)
// and cancelling, and the account's own applications. Every answer is a
// result that names the request's sequence id.
class SubscriptionsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["ServiceSearch"] = [this](const Call &call) {
            const QJsonObject group = offered(idValue(call.request.value(QLatin1String("group_id"))));
            QJsonObject result = answer(call, 1);
            // A search that finds nothing still has result 1; the group id of 0 and the empty name
            // tell the caller so.
            result.insert(QStringLiteral("group_id"), group.isEmpty() ? QJsonValue(0) : group.value(QLatin1String("group_id")));
            result.insert(QStringLiteral("group_name"), group.value(QLatin1String("group_name")).toString());
            return Outcome{QJsonObject(), {Event{kServiceSearchResSlot, compactText(result), 0}}};
        };
        handlers["ServiceSubscrib"] = [this](const Call &call) {
            const QJsonObject group = offered(idValue(call.request.value(QLatin1String("group_id"))));
            const QString kind = group.value(QLatin1String("answer")).toString();
            QJsonObject result;
            // Unknown groups and those set to "refuse" get result 3, an unknown one with an empty
            // error_info. Any other setting, even a missing one, files the application as waiting.
            if (group.isEmpty() || kind == QLatin1String("refuse")) {
                result = answer(call, 3);
                result.insert(QStringLiteral("error_info"), group.value(QLatin1String("error_info")).toString());
            } else {
                result = answer(call, 1);
                services().append(service(group, kSubscriptionWaiting));
            }
            return Outcome{QJsonObject(), {Event{kServiceSubscribResSlot, compactText(result), 0}}};
        };
        handlers["ServiceSubscribDelete"] = [this](const Call &call) {
            const qint64 id = idValue(call.request.value(QLatin1String("group_id")));
            QJsonArray &list = services();
            // Removes the first entry with this id and stops, since the indexes shift after a
            // removal. An id that is not listed leaves the list alone and is still answered with
            // result 1.
            for (int index = 0; index < list.size(); ++index) {
                if (idValue(list.at(index).toObject().value(QLatin1String("group_id"))) == id) {
                    list.removeAt(index);
                    break;
                }
            }
            // Leaving a group the account belongs to takes it out of the account's groups.
            QJsonObject &changed = state().changedGroups[id];
            // The array is a copy, so it has to be written back after the append. The [] above
            // creates the group's entry if there was none.
            QJsonArray left = changed.value(QLatin1String("left_by")).toArray();
            left.append(state().account());
            changed.insert(QStringLiteral("left_by"), left);
            QJsonObject removed;
            removed.insert(QStringLiteral("group_id"), QJsonValue(id));
            // The result comes first in the list, then the notice that the group is gone.
            return Outcome{QJsonObject(),
                           {Event{kServiceSubscribDeleteResSlot, compactText(answer(call, 1)), 0},
                            Event{kNoticeGroupRemoveSlot, compactText(removed), 0}}};
        };
        handlers["MyServiceList"] = [this](const Call &call) {
            QJsonObject result = answer(call, 1);
            result.insert(QStringLiteral("url"), QString());
            result.insert(QStringLiteral("service_info_arr"), services());
            return Outcome{QJsonObject(), {Event{kMyServiceListResSlot, compactText(result), 0}}};
        };
    }

    // Dropping the lists is enough: services() copies them from the demo data again when next
    // asked.
    void reset() override { m_services.clear(); }

private:
    static QJsonObject answer(const Call &call, int result)
    {
        QJsonObject text;
        text.insert(QStringLiteral("result"), result);
        // Carries the number that the direct reply names req_seq_id: a call answered with 7 there
        // has 7 here.
        text.insert(QStringLiteral("res_seq_id"), QJsonValue(call.reqSeqId));
        return text;
    }

    static QJsonObject service(const QJsonObject &group, int status)
    {
        QJsonObject entry;
        entry.insert(QStringLiteral("group_id"), group.value(QLatin1String("group_id")));
        entry.insert(QStringLiteral("group_name"), group.value(QLatin1String("group_name")));
        entry.insert(QStringLiteral("status"), status);
        return entry;
    }

    QJsonObject offered(qint64 id) const
    {
        const QJsonArray groups = state().organisation.section(QLatin1String("subscription_groups")).toArray();
        // An id of 0 finds nothing, even if an entry's own id reads as 0.
        for (const QJsonValue &group : groups)
            if (id != 0 && idValue(group.toObject().value(QLatin1String("group_id"))) == id)
                return group.toObject();
        return QJsonObject();
    }

    QJsonArray &services()
    {
        // Returns a reference so that callers edit the stored list itself. Use it at once, because
        // adding another account to the hash may move the lists.
        const QString account = state().account();
        if (!m_services.contains(account)) {
            const QJsonObject demo = state().organisation.section(QLatin1String("my_services")).toObject();
            m_services.insert(account, demo.value(account).toArray());
        }
        return m_services[account];
    }

    QHash<QString, QJsonArray> m_services; // account -> its applications
};

CORVANE_FEATURE(SubscriptionsFeature);

} // namespace

} // namespace corvane
