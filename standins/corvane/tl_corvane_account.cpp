#include "tl_corvane_auth_states.h"
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_remembered_sign_in.h"

#include <QJsonArray>
#include <QSet>

#include <optional>

namespace corvane {

namespace {

// Sign-in against the demo accounts, the signed-in account's getters and the
// client's configuration as the library keeps it. The last sign-in and the
// configuration survive a restart, and so does the password while
// "Remember Password" is on (RememberedSignIn).
class AccountFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["Login"] = [this](const Call &call) {
            return signIn(call.request, call.request.value(QLatin1String("user")).toString());
        };
        handlers["LoginWithAccount"] = [this](const Call &call) {
            return signIn(call.request, call.request.value(QLatin1String("account")).toString());
        };
        handlers["Logout"] = [this](const Call &) {
            state().signedIn = QJsonObject();
            state().sessionPassword.clear();
            return Outcome();
        };
        handlers["GetMyAccount"] = [this](const Call &) {
            QJsonObject reply = state().signedIn.value(QLatin1String("my_account")).toObject();
            if (!state().signedIn.isEmpty())
                reply.insert(QStringLiteral("user_password"), state().sessionPassword);
            return Outcome{reply, {}};
        };
        handlers["GetBasicInfo"] = [this](const Call &) {
            return Outcome{state().signedIn.value(QLatin1String("basic_info")).toObject(), {}};
        };
        handlers["GetLastLoginUserInfo"] = [this](const Call &) { return lastLoginUserInfo(); };
        handlers["SetUserConfig"] = [this](const Call &call) {
            const bool remembered = remembersPassword();
            m_userConfig = call.request;
            save();
            Outcome outcome;
            // Clearing "Remember Password" forgets the password.
            if (remembered && !remembersPassword())
                outcome.afterwards = rememberPassword(QString());
            return outcome;
        };
    }

    void initialised() override
    {
        const RememberedSignIn::Record record = RememberedSignIn::Load(state().dataFolder());
        m_lastLogin = record.lastLogin;
        m_userConfig = record.userConfig;
        m_password.reset();
    }

    // A password still in the secret store is never returned without the
    // record that says it is remembered.
    void reset() override
    {
        m_userConfig = QJsonObject();
        m_termsAccepted.clear();
        m_lastLogin = QJsonObject();
        m_password.reset();
        RememberedSignIn::Forget(state().dataFolder());
    }

private:
    Outcome signIn(const QJsonObject &request, const QString &accountName);
    Outcome lastLoginUserInfo();

    bool remembersPassword() const
    {
        return m_userConfig.value(QLatin1String("is_remember_pwd")).toString() == QLatin1String("YES");
    }
    // The secret store is reached only from an outcome's afterwards, outside
    // the service's lock; the password is read once, when first asked for.
    std::function<QJsonObject()> readPassword()
    {
        return [this] {
            if (!m_password)
                m_password = RememberedSignIn::ReadPassword();
            return QJsonObject{{QStringLiteral("pwd"), *m_password}};
        };
    }
    std::function<QJsonObject()> rememberPassword(const QString &password)
    {
        return [this, password] {
            if (!m_password || *m_password != password) {
                RememberedSignIn::WritePassword(password);
                m_password = password;
            }
            return QJsonObject();
        };
    }
    void save() const { RememberedSignIn::Save(state().dataFolder(), {m_lastLogin, m_userConfig}); }

    QJsonObject m_userConfig; // the last SetUserConfig
    QSet<QString> m_termsAccepted;
    QJsonObject m_lastLogin; // the last successful sign-in, without secrets
    std::optional<QString> m_password; // the remembered password, once read
};

Outcome AccountFeature::signIn(const QJsonObject &request, const QString &accountName)
{
    const QJsonObject account = state().organisation.account(accountName);
    Outcome outcome;
    if (account.isEmpty()) {
        outcome.events.push_back(authStateEvent(kAccountNotExist));
        return outcome;
    }
    // The demo serves password sign-in only; it holds no single-sign-on tokens.
    if (request.value(QLatin1String("auth_type")).toInt() != 0) {
        outcome.events.push_back(authStateEvent(kAuthFailed));
        return outcome;
    }
    if (request.value(QLatin1String("pwd")).toString() != account.value(QLatin1String("password")).toString()) {
        outcome.events.push_back(authStateEvent(kPasswordNotVerified));
        return outcome;
    }
    const QString name = account.value(QLatin1String("account")).toString();
    if (!account.value(QLatin1String("terms_accepted")).toBool() && !m_termsAccepted.contains(name)) {
        if (request.value(QLatin1String("privacy_accept")).toString() != QLatin1String("YES")) {
            outcome.events.push_back(authStateEvent(kTermAndPrivacyNotAccepted));
            return outcome;
        }
        m_termsAccepted.insert(name);
    }

    state().signedIn = account;
    state().sessionPassword = request.value(QLatin1String("pwd")).toString();
    ++state().sessions;
    const QJsonObject basic = account.value(QLatin1String("basic_info")).toObject();
    m_lastLogin = QJsonObject();
    m_lastLogin.insert(QStringLiteral("user"), accountName);
    m_lastLogin.insert(QStringLiteral("account"), name);
    m_lastLogin.insert(QStringLiteral("biz_group_id"), QString::number(idValue(basic.value(QLatin1String("biz_group_id")))));
    m_lastLogin.insert(QStringLiteral("biz_domain_id"), QString::number(idValue(basic.value(QLatin1String("biz_domain_id")))));
    m_lastLogin.insert(QStringLiteral("auth_type"), QStringLiteral("0"));
    save();
    if (remembersPassword())
        outcome.afterwards = rememberPassword(request.value(QLatin1String("pwd")).toString());
    outcome.events.push_back(authStateEvent(kUserIsNowOnline, account.value(QLatin1String("welcome")).toInt()));
    return outcome;
}

Outcome AccountFeature::lastLoginUserInfo()
{
    // No token is kept. The password is the one of this run's sign-in (as
    // changed since); before any sign-in of the run, the remembered one.
    QJsonObject reply = m_lastLogin;
    for (const char *key : {"is_remember_pwd", "domain", "auto_run", "not_disturb"})
        reply.insert(QLatin1String(key), m_userConfig.value(QLatin1String(key)).toString());
    reply.insert(QStringLiteral("login_status"), state().signedIn.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    reply.insert(QStringLiteral("device_uuid"), state().device.value(QLatin1String("device_uuid")).toString());
    Outcome outcome{reply, {}};
    if (!state().sessionPassword.isEmpty() && !m_lastLogin.isEmpty())
        outcome.reply.insert(QStringLiteral("pwd"), state().sessionPassword);
    else if (remembersPassword() && !m_lastLogin.isEmpty())
        outcome.afterwards = readPassword();
    return outcome;
}

CORVANE_FEATURE(AccountFeature);

} // namespace

} // namespace corvane
