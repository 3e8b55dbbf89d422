#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_remembered_sign_in.h"

#include <QHash>
#include <QSet>

namespace corvane {

namespace {

constexpr int kAccountDeleteResSlot = 39;
constexpr int kAccountModifyResSlot = 40;
constexpr int kUserInfoSetResSlot = 217;

// The signed-in account's password and the account itself: changing the
// password through either request and deleting the account. Changes hold for
// the rest of the run and are never written anywhere.
class PasswordFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["UserInfoSetReq"] = [this](const Call &call) { return setUserInfo(call); };
        handlers["AccountModify"] = [this](const Call &call) {
            Outcome outcome = resultOutcome(kAccountModifyResSlot, call.reqSeqId, 1);
            const QJsonValue password = call.request.value(QLatin1String("user_password"));
            if (password.isString())
                outcome.afterwards = changePassword(password.toString());
            return outcome;
        };
        handlers["AccountDelete"] = [this](const Call &call) {
            state().organisation.removeAccount(state().account());
            m_organisationChanged = true;
            return resultOutcome(kAccountDeleteResSlot, call.reqSeqId, 1);
        };
    }

    void signedIn(std::vector<Event> &) override
    {
        m_usedPasswords[state().account()].insert(state().sessionPassword);
    }

    void reset() override
    {
        m_usedPasswords.clear();
        if (m_organisationChanged)
            state().organisation = DemoOrganisation::loadBesideLibrary();
        m_organisationChanged = false;
    }

private:
    Outcome setUserInfo(const Call &call)
    {
        // Only the password change is served; other kinds are acknowledged.
        if (call.request.value(QLatin1String("info_type")).toInt() != 2)
            return Outcome();
        const QString oldPassword = call.request.value(QLatin1String("old_pwd")).toString();
        const QString newPassword = call.request.value(QLatin1String("new_pwd")).toString();
        int result = 1;
        std::function<QJsonObject()> afterwards;
        if (state().signedIn.isEmpty() || oldPassword != state().sessionPassword)
            result = 0;
        else if (m_usedPasswords.value(state().account()).contains(newPassword))
            result = 3;
        else
            afterwards = changePassword(newPassword);
        QJsonObject text{{"res_seq_id", call.reqSeqId}, {"result", result}};
        return Outcome{QJsonObject(), {Event{kUserInfoSetResSlot, compactText(text), 0}}, afterwards};
    }

    // The new password holds for the run; while the last sign-in remembers
    // its password, the remembered copy follows (written outside the lock).
    std::function<QJsonObject()> changePassword(const QString &password)
    {
        if (state().signedIn.isEmpty())
            return {};
        state().sessionPassword = password;
        state().organisation.setAccountPassword(state().account(), password);
        m_usedPasswords[state().account()].insert(password);
        m_organisationChanged = true;
        const QJsonObject config = RememberedSignIn::Load(state().dataFolder()).userConfig;
        if (config.value(QLatin1String("is_remember_pwd")).toString() != QLatin1String("YES"))
            return {};
        return [password] {
            RememberedSignIn::WritePassword(password);
            return QJsonObject();
        };
    }

    static Outcome resultOutcome(int slot, qint64 reqSeqId, int result)
    {
        QJsonObject text{{"result", result}, {"res_seq_id", reqSeqId}, {"error_info", QString()}};
        return Outcome{QJsonObject(), {Event{slot, compactText(text), 0}}};
    }

    QHash<QString, QSet<QString>> m_usedPasswords; // per account, every password of this run
    bool m_organisationChanged = false;
};

CORVANE_FEATURE(PasswordFeature);

} // namespace

} // namespace corvane
