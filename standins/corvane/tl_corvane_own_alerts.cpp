#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_own_events.h"

#include <QHash>
#include <QJsonArray>

#include <deque>
#include <initializer_list>

namespace corvane {

namespace {

constexpr int kPanicStatusInGroupSlot = 49;
constexpr int kPanicStartResSlot = 50;
constexpr int kPanicQuitResSlot = 51;
constexpr int kPanicReleaseResSlot = 53;
constexpr int kPanicSendStatusSlot = 58;
constexpr int kAlertSendResSlot = 59;
constexpr int kAlertReleaseResSlot = 61;
// How the group's last notice names an alert or panic: its type and status.
constexpr int kAlertNoticeType = 15;
constexpr int kAlertSentCode = 3;
constexpr int kAlertReleasedCode = 4;
constexpr int kPanicNoticeType = 17;
constexpr int kPanicStartedCode = 1;
constexpr int kPanicQuitCode = 2;
constexpr int kPanicReleasedCode = 5;
constexpr int kStepMs = 100; // between the events of one request, so that a person sees each

// The alerts and panics the signed-in user sends from a group: each is
// answered with success unless a test scripted the next result of the export
// ({"op":"own_alerts.next_result","export":"PanicStart","result":254}). An alert gets the service's notice id and, when its type
// shares the building location, that location; a panic start or quit taken
// also reports its send status and the user's panic state in the group.
// What is taken stays in force in the group's ongoing lists until released.
class OwnAlertsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["AlertSend"] = [this](const Call &call) { return alertSend(call); };
        handlers["AlertRelease"] = [this](const Call &call) { return alertRelease(call); };
        handlers["PanicStart"] = [this](const Call &call) { return panic(call, kPanicStartResSlot, true); };
        handlers["PanicQuit"] = [this](const Call &call) { return panic(call, kPanicQuitResSlot, false); };
        handlers["PanicRelease"] = [this](const Call &call) { return panicRelease(call); };
    }

    void reset() override { m_nextResults.clear(); }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("own_alerts.next_result"))
            return std::nullopt;
        m_nextResults[request.value(QLatin1String("export")).toString()].push_back(
            request.value(QLatin1String("result")).toInt());
        QJsonObject reply;
        reply.insert(QStringLiteral("ok"), true);
        return Outcome{reply, {}};
    }

private:
    static qint64 groupOf(const Call &call) { return idValue(call.request.value(QLatin1String("group_id"))); }
    static qint64 sqlIdOf(const Call &call)
    {
        return call.request.contains(QLatin1String("sql_id")) ? idValue(call.request.value(QLatin1String("sql_id")))
                                                              : call.dbSeqId;
    }

    qint64 ownUserId() const { return corvane::ownUserId(state()); }

    static bool taken(const QJsonObject &res) { return res.value(QLatin1String("result")).toInt() == 1; }

    // The user's alert or panic as the group's ongoing list names it.
    QJsonObject ongoing(const Call &call, const char *idKey, qint64 id) const
    {
        QJsonObject entry;
        entry.insert(QLatin1String(idKey), QJsonValue(id));
        entry.insert(QStringLiteral("send_id"), QJsonValue(ownUserId()));
        entry.insert(QStringLiteral("send_name"), call.request.value(QLatin1String("sender_name")));
        entry.insert(QStringLiteral("send_time"), QJsonValue(state().notices.serverTime()));
        return entry;
    }

    // The user's own alert or panic is the group's last and stays in its history.
    void noteLast(const Call &call, const QJsonObject &res, int msgType, int statusCode, const QJsonObject &fields,
                  const QJsonObject &historyKeys)
    {
        QJsonObject notice = historyKeys;
        notice.insert(QStringLiteral("notice_id"), res.value(QLatin1String("notice_id")));
        keepOwnEvent(state(), groupOf(call), sqlIdOf(call), msgType, statusCode,
                     call.request.value(QLatin1String("sender_name")).toString(), fields, notice);
    }

    // The request's keys of the given names.
    static QJsonObject keysOf(const Call &call, std::initializer_list<const char *> names)
    {
        QJsonObject keys;
        for (const char *name : names)
            keys.insert(QLatin1String(name), call.request.value(QLatin1String(name)));
        return keys;
    }

    QJsonObject result(const Call &call)
    {
        std::deque<int> &scripted = m_nextResults[QString::fromStdString(call.exportName)];
        const int result = scripted.empty() ? 1 : scripted.front();
        if (!scripted.empty())
            scripted.pop_front();
        QJsonObject res;
        res.insert(QStringLiteral("result"), result);
        res.insert(QStringLiteral("res_seq_id"), QJsonValue(call.reqSeqId));
        res.insert(QStringLiteral("group_id"), QJsonValue(groupOf(call)));
        res.insert(QStringLiteral("server_time"), QJsonValue(state().notices.serverTime()));
        return res;
    }

    // The group's alert type of that name, as the group's state lists it.
    QJsonObject alertDefine(qint64 groupId, const QString &type) const
    {
        for (const QJsonValue &entry : state().organisation.section(QLatin1String("group_state_fields")).toArray()) {
            if (idValue(entry.toObject().value(QLatin1String("group_id"))) != groupId)
                continue;
            for (const QJsonValue &define : entry.toObject().value(QLatin1String("alert_define")).toArray())
                if (define.toObject().value(QLatin1String("name")).toString().compare(type, Qt::CaseInsensitive) == 0)
                    return define.toObject();
        }
        return QJsonObject();
    }

    Outcome alertSend(const Call &call)
    {
        const qint64 groupId = groupOf(call);
        QJsonObject res = result(call);
        res.insert(QStringLiteral("sql_id"), QJsonValue(sqlIdOf(call)));
        res.insert(QStringLiteral("notice_id"), QJsonValue(state().notices.nextNoticeId()));
        res.insert(QStringLiteral("msg"), call.request.value(QLatin1String("msg")));
        QJsonArray locations;
        const QJsonObject define = alertDefine(groupId, call.request.value(QLatin1String("alert_type")).toString());
        if (define.value(QLatin1String("is_share_building_location_on")).toInt() != 0) {
            QJsonObject location = define.value(QLatin1String("building_location")).toObject();
            location.insert(QStringLiteral("building_name"), define.value(QLatin1String("building_name")));
            location.insert(QStringLiteral("group_id"), QJsonValue(groupId));
            locations.append(location);
        }
        res.insert(QStringLiteral("alert_location_json"), locations);
        if (taken(res)) {
            QJsonObject alert = ongoing(call, "alert_id", idValue(res.value(QLatin1String("notice_id"))));
            for (const char *key : {"alert_type", "alert_information", "drill"})
                alert.insert(QLatin1String(key), call.request.value(QLatin1String(key)));
            alert.insert(QStringLiteral("alert_location_json"), locations);
            state().ongoing.addAlert(groupId, alert, false);
            QJsonObject kept = keysOf(call, {"alert_type", "alert_information", "drill", "msg"});
            kept.insert(QStringLiteral("alert_id"), res.value(QLatin1String("notice_id")));
            kept.insert(QStringLiteral("alert_location_json"), locations);
            noteLast(call, res, kAlertNoticeType, kAlertSentCode,
                     QJsonObject{{"alert_info", call.request.value(QLatin1String("alert_type"))},
                                 {"drill", call.request.value(QLatin1String("drill"))}},
                     kept);
        }
        return Outcome{QJsonObject(), {Event{kAlertSendResSlot, compactText(res), kStepMs}}};
    }

    Outcome alertRelease(const Call &call)
    {
        QJsonObject res = result(call);
        res.insert(QStringLiteral("notice_id"), QJsonValue(state().notices.nextNoticeId()));
        res.insert(QStringLiteral("alert_release_id"), call.request.value(QLatin1String("alert_release_id")));
        if (taken(res)) {
            state().ongoing.takeAlert(groupOf(call), idValue(call.request.value(QLatin1String("alert_release_id"))));
            QJsonObject kept = keysOf(call, {"alert_type", "alert_information", "drill"});
            kept.insert(QStringLiteral("alert_id"), call.request.value(QLatin1String("alert_release_id")));
            noteLast(call, res, kAlertNoticeType, kAlertReleasedCode,
                     QJsonObject{{"alert_info", call.request.value(QLatin1String("alert_type"))},
                                 {"drill", call.request.value(QLatin1String("drill"))}},
                     kept);
        }
        return Outcome{QJsonObject(), {Event{kAlertReleaseResSlot, compactText(res), kStepMs}}};
    }

    Outcome panic(const Call &call, int resultSlot, bool start)
    {
        QJsonObject res = result(call);
        res.insert(QStringLiteral("sql_id"), QJsonValue(sqlIdOf(call)));
        res.insert(QStringLiteral("notice_id"), QJsonValue(state().notices.nextNoticeId()));
        if (!taken(res))
            return Outcome{QJsonObject(), {Event{resultSlot, compactText(res), kStepMs}}};
        if (start)
            state().ongoing.addPanic(groupOf(call), ongoing(call, "panic_id", idValue(res.value(QLatin1String("notice_id")))),
                                     false);
        else
            state().ongoing.takePanics(groupOf(call), ownUserId());
        noteLast(call, res, kPanicNoticeType, start ? kPanicStartedCode : kPanicQuitCode, QJsonObject(),
                 QJsonObject{{"panic_send_id", QJsonValue(ownUserId())}});
        QJsonObject status;
        status.insert(QStringLiteral("group_id"), QJsonValue(groupOf(call)));
        status.insert(QStringLiteral("sql_id"), QJsonValue(sqlIdOf(call)));
        status.insert(QStringLiteral("send_status"), 1);
        QJsonObject inGroup;
        inGroup.insert(QStringLiteral("group_id"), QJsonValue(groupOf(call)));
        inGroup.insert(QStringLiteral("is_sending"), start);
        return Outcome{QJsonObject(),
                       {Event{resultSlot, compactText(res), kStepMs}, Event{kPanicSendStatusSlot, compactText(status), kStepMs},
                        Event{kPanicStatusInGroupSlot, compactText(inGroup), kStepMs}}};
    }

    Outcome panicRelease(const Call &call)
    {
        QJsonObject res = result(call);
        res.insert(QStringLiteral("notice_id"), QJsonValue(state().notices.nextNoticeId()));
        res.insert(QStringLiteral("panic_sender_id"), call.request.value(QLatin1String("panic_sender_id")));
        if (taken(res)) {
            state().ongoing.takePanics(groupOf(call), idValue(call.request.value(QLatin1String("panic_sender_id"))));
            noteLast(call, res, kPanicNoticeType, kPanicReleasedCode,
                     QJsonObject{{"msg_info", QStringLiteral("[Panic Released]")}},
                     QJsonObject{{"panic_send_id", call.request.value(QLatin1String("panic_sender_id"))},
                                 {"msg", call.request.value(QLatin1String("msg"))}});
        }
        return Outcome{QJsonObject(), {Event{kPanicReleaseResSlot, compactText(res), kStepMs}}};
    }

    QHash<QString, std::deque<int>> m_nextResults; // export -> its scripted results
};

CORVANE_FEATURE(OwnAlertsFeature);

} // namespace

} // namespace corvane
