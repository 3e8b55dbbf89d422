#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_password.h"

#include <QHash>
#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kRegisterApiResSlot = 1;
constexpr int kMobileVerificationCodeResSlot = 3;
constexpr int kEmailVerificationCodeResSlot = 4;
constexpr int kCodeVerifyResSlot = 5;
constexpr int kMyAccountInfoSlot = 38;
constexpr int kAccountModifyResSlot = 40;
constexpr int kAccountAliasSetResSlot = 41;
constexpr int kProfileUpdateInfoSlot = 218;
constexpr int kProfileUpdateResSlot = 219;

constexpr int kAliasTaken = 2004;
constexpr int kCodeInvalid = 12002;
constexpr int kPhoneInvalid = 12006;

Event commonResult(int slot, qint64 reqSeqId, int result)
{
    return Event{slot, compactText(QJsonObject{{"result", result}, {"res_seq_id", reqSeqId}, {"error_info", QString()}}), 0};
}

Event registerResult(int slot, int result)
{
    return Event{slot, compactText(QJsonObject{{"result", result}, {"error", QString()}}), 0};
}

// The signed-in user's account and contact profile as the user changes them:
// alias, name and zip code, verification codes by e-mail and SMS, binding and
// unbinding the e-mail address and the phones, and the profile record. Changes
// hold for the run. A test scripts the next verification result with
// {"op": "code_verify_result", "result": n}.
class AccountEditFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["AccountAliasSet"] = [this](const Call &call) { return setAlias(call); };
        handlers["AccountModify"] = [this](const Call &call) { return modify(call); };
        handlers["EmailVerificationCodeReq"] = [](const Call &) {
            return Outcome{QJsonObject(), {registerResult(kEmailVerificationCodeResSlot, 1)}};
        };
        handlers["MobileVerificationCodeReq"] = [this](const Call &call) {
            const bool invalid = verification().value(QLatin1String("invalid_phones")).toArray().contains(
                call.request.value(QLatin1String("phone")));
            return Outcome{QJsonObject(), {registerResult(kMobileVerificationCodeResSlot, invalid ? kPhoneInvalid : 1)}};
        };
        handlers["CodeVerifyReq"] = [this](const Call &call) { return verify(call); };
        handlers["RegisterApiReq"] = [](const Call &call) {
            const QJsonObject result{{"result", 1}, {"res_seq_id", call.reqSeqId}};
            return Outcome{QJsonObject(), {Event{kRegisterApiResSlot, compactText(result), 0}}};
        };
        handlers["GetProfile"] = [this](const Call &) { return Outcome{profile(), {}}; };
        handlers["ProfileUpdateReq"] = [this](const Call &call) { return updateProfile(call); };
    }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("code_verify_result"))
            return std::nullopt;
        m_scriptedVerifyResults.append(request.value(QLatin1String("result")).toInt());
        return Outcome{QJsonObject{{"ok", true}}, {}};
    }

    void reset() override
    {
        m_accounts.clear();
        m_profiles.clear();
        m_scriptedVerifyResults.clear();
    }

private:
    QJsonObject verification() const { return state().organisation.section(QStringLiteral("verification")).toObject(); }

    // The signed-in account's values as changed in this run.
    QJsonObject &account()
    {
        const QString name = state().account();
        if (!m_accounts.contains(name))
            m_accounts.insert(name, state().signedIn.value(QLatin1String("my_account")).toObject());
        return m_accounts[name];
    }

    // The record GetMyAccount answers with is the signed-in entry's.
    Outcome changed(Outcome outcome)
    {
        QJsonObject entry = state().signedIn;
        entry.insert(QStringLiteral("my_account"), account());
        state().signedIn = entry;
        outcome.events.push_back(Event{kMyAccountInfoSlot, "{}", 0});
        return outcome;
    }

    Outcome setAlias(const Call &call)
    {
        const QString alias = call.request.value(QLatin1String("alias")).toString();
        for (const QJsonValue &entry : state().organisation.section(QStringLiteral("accounts")).toArray()) {
            const QJsonObject other = entry.toObject();
            const QString otherAlias = other.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_alias")).toString();
            if (other.value(QLatin1String("account")).toString() != state().account() && !alias.isEmpty() &&
                otherAlias.compare(alias, Qt::CaseInsensitive) == 0)
                return Outcome{QJsonObject(), {commonResult(kAccountAliasSetResSlot, call.reqSeqId, kAliasTaken)}};
        }
        account().insert(QStringLiteral("user_alias"), alias);
        return changed(Outcome{QJsonObject(), {commonResult(kAccountAliasSetResSlot, call.reqSeqId, 1)}});
    }

    Outcome modify(const Call &call)
    {
        for (const char *key : {"user_name", "user_zipcode", "user_phone", "user_email"}) {
            const QJsonValue value = call.request.value(QLatin1String(key));
            if (value.isString())
                account().insert(QLatin1String(key), value);
        }
        Outcome outcome = changed(Outcome{QJsonObject(), {commonResult(kAccountModifyResSlot, call.reqSeqId, 1)}});
        const QJsonValue password = call.request.value(QLatin1String("user_password"));
        if (password.isString())
            outcome.afterwards = ChangeSessionPassword(state(), password.toString());
        return outcome;
    }

    int verifyResult(const QJsonObject &request)
    {
        if (!m_scriptedVerifyResults.isEmpty())
            return m_scriptedVerifyResults.takeFirst();
        const bool sameUser = !state().signedIn.isEmpty() &&
                              request.value(QLatin1String("account")).toString() == state().account() &&
                              request.value(QLatin1String("pwd")).toString() == state().sessionPassword;
        if (!sameUser)
            return 0;
        const QString type = request.value(QLatin1String("auth_type")).toString();
        if ((type == QLatin1String("email") || type == QLatin1String("phone")) &&
            request.value(QLatin1String("auth_code")).toString() != verification().value(QLatin1String("code")).toString())
            return kCodeInvalid;
        return 1;
    }

    Outcome verify(const Call &call)
    {
        const QJsonObject &request = call.request;
        const int result = verifyResult(request);
        Outcome outcome{QJsonObject(), {registerResult(kCodeVerifyResSlot, result)}};
        if (result != 1)
            return outcome;
        const QString type = request.value(QLatin1String("auth_type")).toString();
        QJsonObject &values = account();
        if (request.contains(QLatin1String("org_phone")) || (type == QLatin1String("unbind_phone") && !request.contains(QLatin1String("auth_code")))) {
            // The contact profile's cell phone.
            QJsonObject &record = profileRecord();
            record.insert(QStringLiteral("cell_phone"), request.value(QLatin1String("org_phone")).toString());
            record.insert(QStringLiteral("phone_country_code"), request.value(QLatin1String("org_country_code")).toString());
            outcome.events.push_back(Event{kProfileUpdateInfoSlot, compactText(record), 0});
        } else if (type == QLatin1String("email") || type == QLatin1String("phone")) {
            values.insert(type == QLatin1String("email") ? QStringLiteral("user_email") : QStringLiteral("user_phone"),
                          request.value(type).toString());
            values.insert(type == QLatin1String("email") ? QStringLiteral("user_email_status") : QStringLiteral("user_phone_status"), 1);
        } else if (type == QLatin1String("unbind_email") || type == QLatin1String("unbind_phone")) {
            const bool email = type == QLatin1String("unbind_email");
            values.insert(email ? QStringLiteral("user_email") : QStringLiteral("user_phone"), QString());
            values.insert(email ? QStringLiteral("user_email_status") : QStringLiteral("user_phone_status"), 0);
        }
        return changed(outcome);
    }

    QJsonObject &profileRecord()
    {
        const QString name = state().account();
        if (!m_profiles.contains(name))
            m_profiles.insert(name, state().organisation.section(QStringLiteral("profiles")).toObject().value(name).toObject());
        return m_profiles[name];
    }

    QJsonObject profile() { return state().signedIn.isEmpty() ? QJsonObject() : profileRecord(); }

    Outcome updateProfile(const Call &call)
    {
        QJsonObject &record = profileRecord();
        for (auto entry = call.request.begin(); entry != call.request.end(); ++entry)
            record.insert(entry.key(), entry.value());
        const QJsonObject result{{"res_seq_id", call.reqSeqId}, {"result", 1}};
        return Outcome{QJsonObject(),
                       {Event{kProfileUpdateResSlot, compactText(result), 0},
                        Event{kProfileUpdateInfoSlot, compactText(record), 0}}};
    }

    QHash<QString, QJsonObject> m_accounts; // account -> its record as changed
    QHash<QString, QJsonObject> m_profiles; // account -> its contact profile as changed
    QList<int> m_scriptedVerifyResults;
};

CORVANE_FEATURE(AccountEditFeature);

} // namespace

} // namespace corvane
