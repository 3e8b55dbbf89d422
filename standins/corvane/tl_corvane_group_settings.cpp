#include "tl_corvane_group_settings.h"

#include "tl_corvane_demo_assets.h"
#include "tl_corvane_json.h"

namespace corvane {

namespace {

QJsonObject merged(QJsonObject base, const QJsonObject &over)
{
    for (auto it = over.constBegin(); it != over.constEnd(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace

QJsonObject groupSettings(const ServiceState &state, const QJsonObject &group)
{
    const qint64 id = idValue(group.value(QLatin1String("group_id")));
    QJsonObject settings = group;
    const QJsonArray demo = state.organisation.section(QLatin1String("group_settings")).toArray();
    for (const QJsonValue &entry : demo)
        if (idValue(entry.toObject().value(QLatin1String("group_id"))) == id)
            settings = merged(settings, entry.toObject());
    return merged(settings, state.changedGroups.value(id));
}

QJsonArray withChangedGroups(const ServiceState &state, const QJsonArray &groups)
{
    const QString account = state.account();
    QJsonArray result;
    for (const QJsonValue &value : groups) {
        const QJsonObject group = groupSettings(state, value.toObject());
        if (!listsAccount(group, "left_by", account) && !group.value(QLatin1String("deleted")).toBool())
            result.append(group);
    }
    for (auto it = state.changedGroups.constBegin(); it != state.changedGroups.constEnd(); ++it)
        if (it.value().value(QLatin1String("created_by")).toString() == account && !listsAccount(it.value(), "left_by", account)
            && !it.value().value(QLatin1String("deleted")).toBool())
            result.append(it.value());
    return result;
}

QJsonArray groupPeople(const QJsonObject &settings)
{
    return settings.value(QLatin1String("member_file")).toObject().value(QLatin1String("members")).toArray();
}

} // namespace corvane
