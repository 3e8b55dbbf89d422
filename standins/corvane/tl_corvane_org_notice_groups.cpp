#include "tl_corvane_demo_assets.h"
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

namespace {

// The organisation's notice groups of the signed-in account and their
// unread counts.
class OrgNoticeGroupsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetOrgGroupList"] = [this](const Call &) {
            QJsonArray list;
            for (const QJsonValue &value : groups()) {
                const QJsonObject group = value.toObject();
                QJsonObject entry;
                for (const char *key : {"group_id", "group_name", "creator"})
                    entry.insert(QLatin1String(key), group.value(QLatin1String(key)));
                list.append(entry);
            }
            QJsonObject reply;
            reply.insert(QStringLiteral("group_arr"), list);
            return Outcome{reply, {}};
        };
        handlers["GetOrgGroupStatus"] = [this](const Call &call) {
            const qint64 id = idValue(call.request.value(QLatin1String("group_id")));
            QJsonObject reply;
            for (const QJsonValue &value : groups()) {
                const QJsonObject group = value.toObject();
                if (idValue(group.value(QLatin1String("group_id"))) != id)
                    continue;
                reply.insert(QStringLiteral("last_notice_time"), QJsonValue(demoTime(QStringLiteral("today"))));
                reply.insert(QStringLiteral("unread_count"), group.value(QLatin1String("unread_count")).toInt());
                reply.insert(QStringLiteral("send_failed"), false);
            }
            return Outcome{reply, {}};
        };
    }

private:
    QJsonArray groups() const { return entriesOf(state(), "org_notice_groups", "members", state().account()); }
};

CORVANE_FEATURE(OrgNoticeGroupsFeature);

} // namespace

} // namespace corvane
