#include "tl_corvane_service.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace corvane {

namespace {

// The slot of the authentication state and the codes the demo reports.
constexpr int kUserAuthStateSlot = 9;
constexpr int kPasswordNotVerified = 116;
constexpr int kAccountNotExist = 117;
constexpr int kTermAndPrivacyNotAccepted = 121;
constexpr int kAuthFailed = 122;
constexpr int kUserIsNowOnline = 125;

QJsonObject parseObject(const char *json)
{
    return json ? QJsonDocument::fromJson(QByteArray(json)).object() : QJsonObject();
}

std::string compactText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

Event authStateEvent(int state)
{
    QJsonObject text;
    text.insert(QStringLiteral("auth_state"), state);
    text.insert(QStringLiteral("welcome"), 0);
    text.insert(QStringLiteral("exceed_max_account"), false);
    text.insert(QStringLiteral("account_list"), QJsonArray());
    text.insert(QStringLiteral("adfs_account"), false);
    text.insert(QStringLiteral("adfs_url"), QString());
    return Event{kUserAuthStateSlot, compactText(text)};
}

// Events as a test writes them: [{"slot": n, "text": "..."}].
std::vector<Event> eventsFrom(const QJsonArray &entries)
{
    std::vector<Event> events;
    for (const QJsonValue &entry : entries) {
        const QJsonObject event = entry.toObject();
        events.push_back(Event{event.value(QLatin1String("slot")).toInt(-1),
                               event.value(QLatin1String("text")).toString().toStdString()});
    }
    return events;
}

QJsonObject failure(const char *error)
{
    QJsonObject reply;
    reply.insert(QStringLiteral("ok"), false);
    reply.insert(QStringLiteral("error"), QString::fromUtf8(error));
    return reply;
}

QJsonObject success()
{
    QJsonObject reply;
    reply.insert(QStringLiteral("ok"), true);
    return reply;
}

} // namespace

Service &Service::instance()
{
    static Service service;
    return service;
}

Service::Service()
    : m_organisation(DemoOrganisation::loadBesideLibrary())
{
}

void Service::record(const char *exportName, const char *json)
{
    m_requests.push_back(RecordedRequest{exportName, json ? json : ""});
}

std::optional<Service::Script> Service::takeScript(const std::string &exportName)
{
    auto scripts = m_scripts.find(exportName);
    if (scripts == m_scripts.end() || scripts->second.empty())
        return std::nullopt;
    Script script = std::move(scripts->second.front());
    scripts->second.pop_front();
    return script;
}

const char *Service::reply(const char *exportName, const char *json, bool send)
{
    std::optional<std::string> text;
    std::vector<Event> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        record(exportName, json);
        const std::optional<Script> script = takeScript(exportName);
        Outcome outcome;
        if (script && script->replacesEvents)
            events = script->events;
        else
            outcome = handle(exportName, parseObject(json));
        if (events.empty())
            events = std::move(outcome.events);
        outcome.reply.insert(QStringLiteral("req_seq_id"), QJsonValue(qint64(m_nextReqSeqId++)));
        if (send)
            outcome.reply.insert(QStringLiteral("db_seq_id"), QJsonValue(qint64(m_nextDbSeqId++)));
        text = script && script->replacesReply ? script->reply : compactText(outcome.reply);
    }
    m_delivery.post(events);
    return text ? m_texts.handOut(*text) : nullptr;
}

void Service::call(const char *exportName)
{
    const std::string name(exportName);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        record(exportName, nullptr);
        if (name == "TLLogicUninit")
            m_signedIn = QJsonObject();
    }
    // Everything already under way still arrives; then the worker ends.
    if (name == "TLLogicUninit")
        m_delivery.stop();
}

int Service::init(const char *exportName, const char *json)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record(exportName, json);
    m_device = parseObject(json);
    const std::optional<Script> script = takeScript(exportName);
    return script && script->result ? *script->result : 0;
}

void Service::registerCallbacks(BllCallbackTable table)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        record("RegisterBllCallback", nullptr);
        ++m_registrations;
    }
    m_delivery.registerTable(std::move(table));
}

void Service::release(const char *text)
{
    m_texts.takeBack(text);
}

Service::Outcome Service::handle(const std::string &exportName, const QJsonObject &request)
{
    static const std::map<std::string, Handler> handlers = {
        {"Login", &Service::login},
        {"LoginWithAccount", &Service::loginWithAccount},
        {"Logout", &Service::logout},
        {"GetMyAccount", &Service::myAccount},
        {"GetBasicInfo", &Service::basicInfo},
        {"GetLastLoginUserInfo", &Service::lastLoginUserInfo},
        {"GetUrlByType", &Service::urlByType},
        {"GetTolvarenApiUrl", &Service::apiUrls},
        {"GetCacheFolderPath", &Service::cacheFolderPath},
        {"GetIPAddrByDomain", &Service::ipAddrByDomain},
        {"SetUserConfig", &Service::setUserConfig},
        {"SetDNSInfo", &Service::setDnsInfo},
    };
    const auto handler = handlers.find(exportName);
    // Anything else is acknowledged with its sequence ids alone.
    return handler == handlers.end() ? Outcome() : (this->*handler->second)(request);
}

Service::Outcome Service::signIn(const QJsonObject &request, const QString &accountName)
{
    const QJsonObject account = m_organisation.account(accountName);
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

    m_signedIn = account;
    ++m_sessions;
    const QJsonObject basic = account.value(QLatin1String("basic_info")).toObject();
    m_lastLogin = QJsonObject();
    m_lastLogin.insert(QStringLiteral("user"), accountName);
    m_lastLogin.insert(QStringLiteral("account"), name);
    m_lastLogin.insert(QStringLiteral("biz_group_id"), QString::number(basic.value(QLatin1String("biz_group_id")).toVariant().toLongLong()));
    m_lastLogin.insert(QStringLiteral("biz_domain_id"), QString::number(basic.value(QLatin1String("biz_domain_id")).toVariant().toLongLong()));
    m_lastLogin.insert(QStringLiteral("auth_type"), QStringLiteral("0"));
    outcome.events.push_back(authStateEvent(kUserIsNowOnline));
    return outcome;
}

Service::Outcome Service::login(const QJsonObject &request)
{
    return signIn(request, request.value(QLatin1String("user")).toString());
}

Service::Outcome Service::loginWithAccount(const QJsonObject &request)
{
    return signIn(request, request.value(QLatin1String("account")).toString());
}

Service::Outcome Service::logout(const QJsonObject &)
{
    m_signedIn = QJsonObject();
    return Outcome();
}

Service::Outcome Service::myAccount(const QJsonObject &)
{
    return Outcome{m_signedIn.value(QLatin1String("my_account")).toObject(), {}};
}

Service::Outcome Service::basicInfo(const QJsonObject &)
{
    return Outcome{m_signedIn.value(QLatin1String("basic_info")).toObject(), {}};
}

Service::Outcome Service::lastLoginUserInfo(const QJsonObject &)
{
    // Neither the password nor a token is kept, so neither is returned.
    QJsonObject reply = m_lastLogin;
    for (const char *key : {"is_remember_pwd", "domain", "auto_run", "not_disturb"})
        reply.insert(QLatin1String(key), m_userConfig.value(QLatin1String(key)).toString());
    reply.insert(QStringLiteral("login_status"), m_signedIn.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    reply.insert(QStringLiteral("device_uuid"), m_device.value(QLatin1String("device_uuid")).toString());
    return Outcome{reply, {}};
}

Service::Outcome Service::urlByType(const QJsonObject &request)
{
    const QJsonObject urls = m_organisation.pageUrls();
    QJsonObject reply;
    const QJsonArray types = request.value(QLatin1String("type_arr")).toArray();
    for (const QJsonValue &type : types)
        reply.insert(type.toString(), urls.value(type.toString()).toString());
    return Outcome{reply, {}};
}

Service::Outcome Service::apiUrls(const QJsonObject &)
{
    QJsonObject reply = m_organisation.apiUrls();
    reply.insert(QStringLiteral("online_token"),
                 m_signedIn.isEmpty() ? QString() : QStringLiteral("demo-session-%1").arg(m_sessions));
    return Outcome{reply, {}};
}

Service::Outcome Service::cacheFolderPath(const QJsonObject &)
{
    const QString dataFolder = m_device.value(QLatin1String("file_path")).toString();
    QJsonObject reply;
    reply.insert(QStringLiteral("folder_path"), dataFolder.isEmpty() ? QString() : dataFolder + QStringLiteral("/CorvaneCache"));
    return Outcome{reply, {}};
}

Service::Outcome Service::ipAddrByDomain(const QJsonObject &request)
{
    QJsonObject reply;
    reply.insert(QStringLiteral("ip"), m_addresses.value(request.value(QLatin1String("domain")).toString()));
    return Outcome{reply, {}};
}

Service::Outcome Service::setUserConfig(const QJsonObject &request)
{
    m_userConfig = request;
    return Outcome();
}

Service::Outcome Service::setDnsInfo(const QJsonObject &request)
{
    const QJsonArray entries = request.value(QLatin1String("dns_arr")).toArray();
    for (const QJsonValue &entry : entries) {
        const QJsonObject pair = entry.toObject();
        m_addresses.insert(pair.value(QLatin1String("domain")).toString(), pair.value(QLatin1String("ip")).toString());
    }
    return Outcome();
}

const char *Service::control(const char *json)
{
    const QJsonObject request = parseObject(json);
    const QString op = request.value(QLatin1String("op")).toString();
    QJsonObject reply;
    if (op == QLatin1String("state")) {
        reply = controlState();
    } else if (op == QLatin1String("inject")) {
        reply = controlInject(request);
    } else if (op == QLatin1String("script")) {
        reply = controlScript(request);
    } else if (op == QLatin1String("drain")) {
        m_delivery.drain();
        reply = success();
    } else if (op == QLatin1String("reset")) {
        resetState();
        reply = success();
    } else {
        reply = failure("unknown op");
    }
    return m_texts.handOut(compactText(reply), ReturnedTexts::Counting::Uncounted);
}

QJsonObject Service::controlState()
{
    QJsonObject reply = success();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QJsonArray requests;
        for (const RecordedRequest &request : m_requests) {
            QJsonObject entry;
            entry.insert(QStringLiteral("export"), QString::fromStdString(request.exportName));
            entry.insert(QStringLiteral("text"), QString::fromStdString(request.text));
            requests.append(entry);
        }
        reply.insert(QStringLiteral("requests"), requests);
        reply.insert(QStringLiteral("registrations"), m_registrations);
    }
    const ReturnedTexts::Counts counts = m_texts.counts();
    reply.insert(QStringLiteral("outstanding"), counts.outstanding);
    reply.insert(QStringLiteral("released"), counts.released);
    reply.insert(QStringLiteral("foreign_releases"), counts.foreignReleases);
    QJsonArray empty;
    for (int slot : m_delivery.emptySlots())
        empty.append(slot);
    reply.insert(QStringLiteral("empty_slots"), empty);
    return reply;
}

QJsonObject Service::controlInject(const QJsonObject &request)
{
    const int slot = request.value(QLatin1String("slot")).toInt(-1);
    if (slot < 0 || slot >= kBllCallbackSlotCount)
        return failure("no such slot");
    std::vector<Event> events;
    const QJsonArray texts = request.value(QLatin1String("texts")).toArray();
    events.reserve(texts.size());
    for (const QJsonValue &text : texts)
        events.push_back(Event{slot, text.toString().toStdString()});
    m_delivery.post(events);
    return success();
}

QJsonObject Service::controlScript(const QJsonObject &request)
{
    const std::string exportName = request.value(QLatin1String("export")).toString().toStdString();
    if (exportName.empty())
        return failure("no export");
    Script script;
    if (request.contains(QLatin1String("reply"))) {
        script.replacesReply = true;
        const QJsonValue reply = request.value(QLatin1String("reply"));
        if (!reply.isNull())
            script.reply = reply.toString().toStdString();
    }
    if (request.contains(QLatin1String("events"))) {
        script.replacesEvents = true;
        script.events = eventsFrom(request.value(QLatin1String("events")).toArray());
    }
    if (request.contains(QLatin1String("result")))
        script.result = request.value(QLatin1String("result")).toInt();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[exportName].push_back(std::move(script));
    return success();
}

void Service::resetState()
{
    m_delivery.drain();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
    m_scripts.clear();
    m_nextReqSeqId = 1;
    m_nextDbSeqId = 1;
    m_sessions = 0;
    m_device = QJsonObject();
    m_userConfig = QJsonObject();
    m_addresses.clear();
    m_termsAccepted.clear();
    m_signedIn = QJsonObject();
    m_lastLogin = QJsonObject();
    m_texts.restartCounts();
}

} // namespace corvane
