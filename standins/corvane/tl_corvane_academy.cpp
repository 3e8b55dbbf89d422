#include "tl_corvane_feature.h"
#include "tl_corvane_hosted_address.h"
#include "tl_corvane_web_envelope.h"

namespace corvane {

namespace {

constexpr int kNoEmail = 21002;

// The academy and the client configuration of the direct web API, per
// account from the demo section "academy": the menu switches, the academy's
// sign-in page and the office page, both on the web host. An account the
// demo lists not has both switched off.
class AcademyFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["academy/getTolvarenAcademyStatus"] = [this](const Call &call) {
            return answer(call, [this] {
                return QJsonObject{{QStringLiteral("tolvarenAcademyStatus"),
                                    own().value(QLatin1String("tolvarenAcademyStatus")).toInt()}};
            });
        };
        handlers["academy/getTolvarenAcademyLoginUrl"] = [this](const Call &call) {
            if (fromSignedInUser(state(), call.request) && noEmail())
                return Outcome{webEnvelope(kNoEmail, QStringLiteral("No e-mail address")), {}};
            return answer(call, [this] {
                const QString path = own().value(QLatin1String("academyLoginUrl")).toString();
                return QJsonObject{{QStringLiteral("academyLoginUrl"), path.isEmpty() ? QString() : hostedAddress(path)}};
            });
        };
        handlers["tlConfig/getTolvarenConfig"] = [this](const Call &call) {
            return answer(call, [this] {
                QJsonObject office = own().value(QLatin1String("myOffice")).toObject();
                const QString path = office.value(QLatin1String("myOfficeUrl")).toString();
                office.insert(QStringLiteral("officeSwitch"), office.value(QLatin1String("officeSwitch")).toInt());
                office.insert(QStringLiteral("myOfficeUrl"), path.isEmpty() ? QString() : hostedAddress(path));
                return QJsonObject{{QStringLiteral("myOffice"), office}};
            });
        };
    }

private:
    template <typename Data>
    Outcome answer(const Call &call, Data data) const
    {
        if (!fromSignedInUser(state(), call.request))
            return Outcome{webEnvelope(kNotSignedIn, QStringLiteral("Not signed in")), {}};
        return Outcome{webEnvelope(1, QStringLiteral("success"), data()), {}};
    }
    QJsonObject own() const
    {
        return state().organisation.section(QLatin1String("academy")).toObject().value(state().account()).toObject();
    }
    // The academy needs the profile's e-mail address.
    bool noEmail() const
    {
        return state().signedIn.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_email")).toString().isEmpty();
    }
};

CORVANE_FEATURE(AcademyFeature);

} // namespace

} // namespace corvane
