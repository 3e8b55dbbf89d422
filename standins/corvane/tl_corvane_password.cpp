#include "tl_corvane_password.h"

#include "tl_corvane_json.h"
#include "tl_corvane_remembered_sign_in.h"

#include <QHash>
#include <QSet>

namespace corvane {

namespace {

constexpr int kAccountDeleteResSlot = 39;
constexpr int kUserInfoSetResSlot = 217;

// What the run's password changes leave behind, shared by the two requests
// that change a password.
struct PasswordHistory
{
    QHash<QString, QSet<QString>> used; // per account, every password of this run
    bool organisationChanged = false;
};

PasswordHistory &history()
{
    static PasswordHistory passwords;
    return passwords;
}

} // namespace

std::function<QJsonObject()> ChangeSessionPassword(ServiceState &state, const QString &password)
{
    if (state.signedIn.isEmpty())
        return {};
    state.sessionPassword = password;
    state.organisation.setAccountPassword(state.account(), password);
    history().used[state.account()].insert(password);
    history().organisationChanged = true;
    const QJsonObject config = RememberedSignIn::Load(state.dataFolder()).userConfig;
    if (config.value(QLatin1String("is_remember_pwd")).toString() != QLatin1String("YES"))
        return {};
    return [password] {
        RememberedSignIn::WritePassword(password);
        return QJsonObject();
    };
}

namespace {

// The signed-in account's password and the account itself: changing the
// password and deleting the account (a password sent with AccountModify is
// taken where the account's other values are). Changes hold for the rest of
// the run and are never written anywhere.
class PasswordFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["UserInfoSetReq"] = [this](const Call &call) { return setUserInfo(call); };
        handlers["AccountDelete"] = [this](const Call &call) {
            state().organisation.removeAccount(state().account());
            history().organisationChanged = true;
            return resultOutcome(kAccountDeleteResSlot, call.reqSeqId, 1);
        };
    }

    void signedIn(std::vector<Event> &) override
    {
        history().used[state().account()].insert(state().sessionPassword);
    }

    void reset() override
    {
        history().used.clear();
        if (history().organisationChanged)
            state().organisation = DemoOrganisation::loadBesideLibrary();
        history().organisationChanged = false;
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
        else if (history().used.value(state().account()).contains(newPassword))
            result = 3;
        else
            afterwards = ChangeSessionPassword(state(), newPassword);
        QJsonObject text{{"res_seq_id", call.reqSeqId}, {"result", result}};
        return Outcome{QJsonObject(), {Event{kUserInfoSetResSlot, compactText(text), 0}}, afterwards};
    }

    static Outcome resultOutcome(int slot, qint64 reqSeqId, int result)
    {
        QJsonObject text{{"result", result}, {"res_seq_id", reqSeqId}, {"error_info", QString()}};
        return Outcome{QJsonObject(), {Event{slot, compactText(text), 0}}};
    }
};

CORVANE_FEATURE(PasswordFeature);

} // namespace

} // namespace corvane
