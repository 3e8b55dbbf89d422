#include "tl_corvane_demo_assets.h"
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_own_events.h"
#include "tl_corvane_peers.h"

#include <QFileInfo>
#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kFastAlertSendResSlot = 60;
constexpr int kFastAlertListUpdateSlot = 142;
constexpr int kFastAlertPropertyUpdateSlot = 144;
constexpr int kAlertInfoSlot = 62; // callbackAlertInfo
// How a group's history and list line name an alert that was sent.
constexpr int kAlertNoticeType = 15;
constexpr int kAlertSentCode = 3;
// The conversation rows of fast alerts, apart from the ids of the user's sends.
constexpr qint64 kFirstRowId = 4300001;

// The signed-in account's fast alerts: the permission and switches announced
// after sign-in, the critical types with their icons (copied into the cache
// folder; a type may name an icon that does not exist), the important and
// report types, and the send, which always succeeds unless a test scripts
// its result. Every list request is followed by the list's update event.
// A fast alert sent enters each of the account's chosen groups as the
// user's own alert does: in force there until released, kept in the group's
// history and line, and announced to the client as the group's alert.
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
        handlers["FastAlertSend"] = [this](const Call &call) { return send(call); };
    }

    void reset() override { m_lastRowId = kFirstRowId - 1; }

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
    struct SentAlert
    {
        qint64 groupId;
        QJsonObject sender; // the request's entry of the group
        qint64 alertId;
        qint64 rowId;
    };

    Outcome send(const Call &call)
    {
        std::vector<SentAlert> sent;
        for (const QJsonValue &value : call.request.value(QLatin1String("alert_group_list")).toArray()) {
            const QJsonObject entry = value.toObject();
            const qint64 groupId = idValue(entry.value(QLatin1String("group_id")));
            if (isAccountGroup(state(), groupId))
                sent.push_back(SentAlert{groupId, entry, state().notices.nextNoticeId(), ++m_lastRowId});
        }
        std::vector<Event> events;
        for (const SentAlert &alert : sent)
            events.push_back(Event{kAlertInfoSlot, compactText(enter(call.request, alert, sent)), 0});
        QJsonObject result;
        result.insert(QStringLiteral("result"), 1);
        result.insert(QStringLiteral("res_seq_id"), QJsonValue(call.reqSeqId));
        events.push_back(Event{kFastAlertSendResSlot, compactText(result), 0});
        return Outcome{QJsonObject(), std::move(events)};
    }

    // The alert in force in its group, in the group's history and line;
    // answers its event. Its fast part names the alert's other groups.
    QJsonObject enter(const QJsonObject &request, const SentAlert &alert, const std::vector<SentAlert> &sent)
    {
        QJsonArray others;
        for (const SentAlert &other : sent)
            if (other.groupId != alert.groupId)
                others.append(QJsonObject{{"group_id", QJsonValue(other.groupId)},
                                          {"group_name", demoGroupName(state(), other.groupId)},
                                          {"alert_id", QJsonValue(other.alertId)}});
        QJsonArray locations;
        const QString location = request.value(QLatin1String("location_name")).toString();
        if (!location.isEmpty())
            locations.append(QJsonObject{{"group_id", QJsonValue(alert.groupId)},
                                         {"group_name", demoGroupName(state(), alert.groupId)},
                                         {"location_name", location}});
        const QString senderName = alert.sender.value(QLatin1String("alert_sender_name")).toString();
        const qint64 time = state().notices.serverTime();
        QJsonObject kept;
        for (const char *key : {"alert_type", "alert_information", "drill"})
            kept.insert(QLatin1String(key), request.value(QLatin1String(key)));
        kept.insert(QStringLiteral("alert_id"), QJsonValue(alert.alertId));
        kept.insert(QStringLiteral("alert_location_json"), locations);

        QJsonObject ongoing = kept;
        ongoing.insert(QStringLiteral("send_id"), QJsonValue(ownUserId(state())));
        ongoing.insert(QStringLiteral("send_name"), senderName);
        ongoing.insert(QStringLiteral("send_time"), QJsonValue(time));
        ongoing.insert(QStringLiteral("is_fast_alert"), true);
        ongoing.insert(QStringLiteral("fast_alert_obj"),
                       QJsonObject{{"prompt_window", false}, {"fast_alert_group_list", others}});
        state().ongoing.addAlert(alert.groupId, ongoing, false);

        kept.insert(QStringLiteral("msg"), alert.sender.value(QLatin1String("alert_content")));
        kept.insert(QStringLiteral("notice_id"), QJsonValue(alert.alertId));
        keepOwnEvent(state(), alert.groupId, alert.rowId, kAlertNoticeType, kAlertSentCode, senderName,
                     QJsonObject{{"alert_info", request.value(QLatin1String("alert_type"))},
                                 {"drill", request.value(QLatin1String("drill"))}},
                     kept);

        QJsonObject event = ongoing;
        event.remove(QStringLiteral("send_id"));
        event.remove(QStringLiteral("send_name"));
        event.insert(QStringLiteral("group_id"), QJsonValue(alert.groupId));
        event.insert(QStringLiteral("sql_id"), QJsonValue(alert.rowId));
        event.insert(QStringLiteral("notice_id"), QJsonValue(alert.alertId));
        event.insert(QStringLiteral("sender_id"), QJsonValue(ownUserId(state())));
        event.insert(QStringLiteral("sender_name"), senderName);
        event.insert(QStringLiteral("msg"), kept.value(QLatin1String("msg")));
        event.insert(QStringLiteral("need_play"), false);
        return event;
    }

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

    qint64 m_lastRowId = kFirstRowId - 1;
};

CORVANE_FEATURE(FastAlertsFeature);

} // namespace

} // namespace corvane
