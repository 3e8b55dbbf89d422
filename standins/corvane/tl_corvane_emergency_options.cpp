/*
 * Serves the update flags from the demo data until an account writes, and from that account's
 * stored copy afterwards. Reads and writes both start from options(), which makes that choice; a
 * write lays its values over the result and stores the whole set, so a stored copy is complete.
 */
#include "tl_corvane_feature.h"

#include <QHash>

namespace corvane {

namespace {

// The same list limits what is read from the demo data and what a write may change; other keys in
// a request are ignored.
const char *const kOptionKeys[] = {"auto_update_checklists", "auto_update_roster", "auto_update_contact",
                                   "auto_update_map", "never_remind"};

// The automatic update of emergency data per account: the five flags start
// from the demo data, and a write changes only the keys it carries.
class EmergencyDataOptionsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetEmergencyDataUpdateOption"] = [this](const Call &) { return Outcome{options(), {}}; };
        handlers["SetEmergencyDataUpdateOption"] = [this](const Call &call) {
            if (state().signedIn.isEmpty())
                return Outcome();
            QJsonObject stored = options();
            for (const char *key : kOptionKeys) {
                const QJsonValue value = call.request.value(QLatin1String(key));
                // An absent key or a value of another type keeps the old flag: {"never_remind":
                // true, "auto_update_map": 1} changes never_remind alone.
                if (value.isBool())
                    stored.insert(QLatin1String(key), value);
            }
            m_changed.insert(state().account(), stored);
            return Outcome();
        };
    }

    void reset() override { m_changed.clear(); }

private:
    QJsonObject options() const
    {
        const QString account = state().account();
        if (m_changed.contains(account))
            return m_changed.value(account);
        const QJsonObject demo = state()
                                     .organisation.section(QStringLiteral("emergency_data_update_option"))
                                     .toObject()
                                     .value(account)
                                     .toObject();
        QJsonObject flags;
        // An account or key absent from the demo data reads as false, so the reply carries all
        // five keys in any case.
        for (const char *key : kOptionKeys)
            flags.insert(QLatin1String(key), demo.value(QLatin1String(key)).toBool());
        return flags;
    }

    QHash<QString, QJsonObject> m_changed; // per account, the flags after a write
};

CORVANE_FEATURE(EmergencyDataOptionsFeature);

} // namespace

} // namespace corvane
