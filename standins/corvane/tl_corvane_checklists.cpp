#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QJsonArray>
#include <QMap>
#include <QStringList>

namespace corvane {

namespace {

// The organisation's checklists by role, from the demo data, and the answers
// the account saved, kept by role, crisis type, action, building and step.
// The list of roles is the emergency data's, the buildings are the
// organisation alerts'.
class ChecklistsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetChecklistRoleInfo"] = [this](const Call &call) {
            const QString id = call.request.value(QLatin1String("id")).toString();
            const QJsonArray roles = state().organisation.section(QLatin1String("checklist_roles")).toArray();
            for (const QJsonValue &role : roles) {
                if (!id.isEmpty() && role.toObject().value(QLatin1String("id")).toString() == id)
                    return Outcome{role.toObject(), {}};
            }
            return Outcome();
        };
        handlers["ChecklistsItemCheckedOrUpdate"] = [this](const Call &call) {
            m_answers.insert(actionOf(call.request) + call.request.value(QLatin1String("checkitem_id")).toString(),
                             call.request);
            return done();
        };
        handlers["ChecklistsItemCancel"] = [this](const Call &call) {
            m_answers.remove(actionOf(call.request) + call.request.value(QLatin1String("checkitemId")).toString());
            return done();
        };
        handlers["ChecklistsClearAction"] = [this](const Call &call) {
            const QStringList keys = keysOf(actionOf(call.request));
            for (const QString &key : keys)
                m_answers.remove(key);
            return done();
        };
        handlers["GetChecklistsByAction"] = [this](const Call &call) {
            QJsonArray items;
            for (const QString &key : keysOf(actionOf(call.request)))
                items.append(m_answers.value(key));
            QJsonObject reply;
            reply.insert(QStringLiteral("item_arr"), items);
            return Outcome{reply, {}};
        };
        handlers["ChecklistsCheckedCleanup"] = [](const Call &) { return Outcome(); };
    }

    void reset() override { m_answers.clear(); }

private:
    static QString actionOf(const QJsonObject &request)
    {
        QString key;
        for (const char *name : {"role", "disaster", "action", "building_id"})
            key += request.value(QLatin1String(name)).toString() + QChar(0);
        return key;
    }

    QStringList keysOf(const QString &action) const
    {
        QStringList keys;
        for (auto it = m_answers.cbegin(); it != m_answers.cend(); ++it)
            if (it.key().startsWith(action))
                keys << it.key();
        return keys;
    }

    static Outcome done()
    {
        QJsonObject reply;
        reply.insert(QStringLiteral("bool_result"), true);
        return Outcome{reply, {}};
    }

    QMap<QString, QJsonObject> m_answers; // ordered, so lists come out the same every time
};

CORVANE_FEATURE(ChecklistsFeature);

} // namespace

} // namespace corvane
