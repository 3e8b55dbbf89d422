#include "tl_corvane_demo_assets.h"
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QHash>
#include <QJsonDocument>

namespace corvane {

namespace {

// The safety addresses and the values the library keeps per account for the
// client (the profile is served where it is edited).
class ProfileFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetSafetyInfoUrl"] = [this](const Call &) {
            return Outcome{state().organisation.section(QLatin1String("safety_urls")).toObject(), {}};
        };
        handlers["GetStoredAccountUpperData"] = [this](const Call &call) {
            QJsonObject reply;
            reply.insert(QStringLiteral("value"), stored().value(call.request.value(QLatin1String("key")).toString()));
            return Outcome{reply, {}};
        };
        handlers["StoreAccountUpperData"] = [this](const Call &call) {
            stored().insert(call.request.value(QLatin1String("key")).toString(),
                            call.request.value(QLatin1String("value")).toString());
            return Outcome();
        };
    }

    void reset() override { m_stored.clear(); }

private:
    // The demo's values are JSON objects; the library hands them out as text.
    QHash<QString, QString> &stored()
    {
        const QString account = state().account();
        if (!m_stored.contains(account)) {
            QHash<QString, QString> &values = m_stored[account];
            const QJsonObject demo =
                state().organisation.section(QLatin1String("stored_account_data")).toObject().value(account).toObject();
            for (auto entry = demo.begin(); entry != demo.end(); ++entry)
                values.insert(entry.key(), QString::fromStdString(compactText(entry.value().toObject())));
        }
        return m_stored[account];
    }

    QHash<QString, QHash<QString, QString>> m_stored; // account -> key -> value
};

CORVANE_FEATURE(ProfileFeature);

} // namespace

} // namespace corvane
