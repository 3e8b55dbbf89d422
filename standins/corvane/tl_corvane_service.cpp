/*
 * Turns calls from the exports into recorded requests, answers and events. A call is logged,
 * matched with a queued script if there is one, passed to the feature handler registered under its
 * export name, and answered with JSON text, while events go to the delivery worker. One mutex
 * guards the request log, the scripts, the counters and the shared state that the handlers work
 * on. Draining, stopping and posting happen with that mutex released, so a callback that calls
 * back in does not block. The control entry lets a test read the state, inject events, queue
 * scripts and start afresh.
 */
#include "tl_corvane_service.h"

#include "tl_corvane_json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace corvane {

namespace {

// Events as a test writes them: [{"slot": n, "text": "...", "delay_ms": n}].
std::vector<Event> eventsFrom(const QJsonArray &entries)
{
    // A missing slot becomes -1 rather than 0, so it cannot pass for slot 0; a missing delay
    // becomes 0. An entry {"text": "a"} gives slot -1, text "a" and no delay.
    std::vector<Event> events;
    for (const QJsonValue &entry : entries) {
        const QJsonObject event = entry.toObject();
        events.push_back(Event{event.value(QLatin1String("slot")).toInt(-1),
                               event.value(QLatin1String("text")).toString().toStdString(),
                               event.value(QLatin1String("delay_ms")).toInt()});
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
    // Built at the first call; the language makes that initialisation safe when several threads
    // arrive together.
    static Service service;
    return service;
}

Service::Service()
{
    // The demo data is loaded before the features are made, because they receive m_state in their
    // constructors. m_state is also declared before m_features, so it still exists when their
    // destructors run.
    m_state.organisation = DemoOrganisation::loadBesideLibrary();
    for (const FeatureFactory &make : featureFactories()) {
        m_features.push_back(make(m_state));
        // Handlers are gathered in a table of their own first. Writing straight into m_handlers
        // with [] would silently replace another feature's handler, while insert reports the
        // clash.
        HandlerTable handlers;
        m_features.back()->addHandlers(handlers);
        for (auto &entry : handlers) {
            // Two areas answering one export is a fault of the stand-in itself.
            if (!m_handlers.insert(std::move(entry)).second) {
                std::fprintf(stderr, "corvane: export %s is served twice\n", entry.first.c_str());
                std::abort();
            }
        }
    }
}

void Service::record(const char *exportName, const char *json)
{
    // Callers hold m_mutex. A null json is stored as empty text, so in the log it looks the same
    // as an empty string.
    m_requests.push_back(RecordedRequest{exportName, json ? json : ""});
}

std::optional<Service::Script> Service::takeScript(const std::string &exportName)
{
    // Callers hold m_mutex. Scripts are used up in the order they were queued: two queued for one
    // export serve its next two calls, and the third is answered normally. A used-up queue stays
    // in the map, hence the test for an empty one.
    auto scripts = m_scripts.find(exportName);
    if (scripts == m_scripts.end() || scripts->second.empty())
        return std::nullopt;
    Script script = std::move(scripts->second.front());
    scripts->second.pop_front();
    return script;
}

const char *Service::reply(const char *exportName, const char *json, bool send)
{
    // Counted up to just before the return, scripted delay included, so that TLLogicUninit can
    // tell how many calls were still under way.
    ++m_answering;
    std::optional<std::string> text;
    std::vector<Event> events;
    Outcome outcome;
    bool replyScripted = false;
    int delayMs = 0;
    {
        // Logging, numbering and handling share one lock, so the log has the same order as the
        // sequence ids. It ends before the follow-up work and the delay, which would otherwise
        // hold up other callers.
        std::lock_guard<std::mutex> lock(m_mutex);
        record(exportName, json);
        const std::optional<Script> script = takeScript(exportName);
        if (script)
            delayMs = script->delayMs;
        // Ids are used up even when a script answers. After a reset, a send gets 1 and 1, a call
        // that is no send gets 2 and 0, and the next send gets 3 and 2.
        const Call call{exportName, parseObject(json), m_nextReqSeqId++, send ? m_nextDbSeqId++ : 0};
        // Scripted events stand in for the handler as a whole: it does not run, so it changes no
        // state. A script with a reply but no events still runs it. An empty scripted list
        // delivers nothing, as the outcome is then empty too.
        if (script && script->replacesEvents)
            events = script->events;
        else
            outcome = handle(call);
        if (events.empty())
            events = std::move(outcome.events);
        outcome.reply.insert(QStringLiteral("req_seq_id"), QJsonValue(call.reqSeqId));
        // A feature that keeps the record it sends names its id itself.
        if (send && !outcome.reply.contains(QLatin1String("db_seq_id")))
            outcome.reply.insert(QStringLiteral("db_seq_id"), QJsonValue(call.dbSeqId));
        // A scripted reply is sent as written, without sequence ids. If it holds no value, text
        // stays empty and the caller gets a null pointer.
        replyScripted = script && script->replacesReply;
        text = replyScripted ? script->reply : compactText(outcome.reply);
    }
    // Runs with m_mutex released. The members it returns overwrite those of the same name in the
    // reply, so the text has to be built again unless a script fixed it.
    if (outcome.afterwards) {
        const QJsonObject members = outcome.afterwards();
        for (auto member = members.begin(); member != members.end(); ++member)
            outcome.reply.insert(member.key(), member.value());
        if (!replyScripted)
            text = compactText(outcome.reply);
    }
    // Posted before the delay, so events can reach the callbacks while the caller is still waiting
    // for its answer.
    m_delivery.post(events);
    // A slow call keeps its caller's thread, and only that one, waiting.
    if (delayMs > 0) {
        // Atomic, so that the control state can report a held call while it sleeps.
        ++m_held;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        --m_held;
    }
    const char *answer = text ? m_texts.handOut(*text) : nullptr;
    --m_answering;
    return answer;
}

std::optional<std::string> Service::webReply(const std::string &exportName, const QByteArray &body)
{
    std::optional<std::string> text;
    std::vector<Event> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        record(exportName.c_str(), body.constData());
        const std::optional<Script> script = takeScript(exportName);
        if (script && script->replacesEvents)
            events = script->events;
        if (script && script->replacesReply) {
            // No value would tell the caller that the name is not served, so a scripted null reply
            // becomes empty text here.
            text = script->reply ? script->reply : std::string();
        } else if (m_handlers.count(exportName)) {
            // Unlike in reply(), the handler also runs when events are scripted, since its body is
            // needed; its own events go out if the script supplied none. Both ids are 0 and the
            // counters stay as they are.
            Outcome outcome = handle(Call{exportName, parseObject(body.constData()), 0, 0});
            if (events.empty())
                events = std::move(outcome.events);
            text = outcome.webBody ? outcome.webBody->toStdString() : compactText(outcome.reply);
        }
    }
    m_delivery.post(events);
    return text;
}

void Service::call(const char *exportName)
{
    const std::string name(exportName);
    {
        // The lock ends before the worker is stopped. Otherwise a callback that enters the service
        // during the stop would wait for m_mutex while the stop waits for the callback.
        std::lock_guard<std::mutex> lock(m_mutex);
        record(exportName, nullptr);
        if (name == "TLLogicUninit")
            m_answeringAtUninit = m_answering.load();
        if (name == "TLLogicUninit" && !m_state.signedIn.isEmpty()) {
            // Cleared before the features are told. A second TLLogicUninit finds nobody signed in
            // and does not tell them again.
            m_state.signedIn = QJsonObject();
            for (const auto &feature : m_features)
                feature->signedOut();
        }
    }
    // Everything already under way still arrives; then the worker ends.
    if (name == "TLLogicUninit")
        m_delivery.stop();
}

int Service::init(const char *exportName, const char *json)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record(exportName, json);
    // Stored first, so that features can read the device from initialised().
    m_state.device = parseObject(json);
    for (const auto &feature : m_features)
        feature->initialised();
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

Outcome Service::handle(const Call &call)
{
    const auto handler = m_handlers.find(call.exportName);
    // Anything else is acknowledged with its sequence ids alone.
    if (handler == m_handlers.end())
        return Outcome();
    // Sign-in and sign-out are recognised by comparing the account around the handler, so handlers
    // need not announce them. Going from account a to b calls signedOut() on the features, then
    // signedIn(); going from none to b calls signedIn() alone. Callers hold m_mutex.
    const QString accountBefore = m_state.account();
    Outcome outcome = handler->second(call);
    const QString accountAfter = m_state.account();
    if (accountAfter != accountBefore) {
        if (!accountBefore.isEmpty())
            for (const auto &feature : m_features)
                feature->signedOut();
        if (!accountAfter.isEmpty())
            for (const auto &feature : m_features)
                feature->signedIn(outcome.events);
    }
    return outcome;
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
        // Waits without m_mutex, which callbacks may need in order to finish.
        m_delivery.drain();
        reply = success();
    } else if (op == QLatin1String("reset")) {
        resetState();
        reply = success();
    } else {
        // Stands unless a feature answers. Features are asked in order and the first answer ends
        // the search.
        reply = failure(op == QLatin1String("peer") ? "unknown peer action" : "unknown op");
        std::vector<Event> events;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const auto &feature : m_features) {
                if (std::optional<Outcome> answer = feature->control(op, request)) {
                    reply = answer->reply;
                    events = std::move(answer->events);
                    break;
                }
            }
        }
        m_delivery.post(events);
    }
    // Left out of the counts, so that a test's own control calls do not disturb the outstanding
    // texts it checks.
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
        reply.insert(QStringLiteral("answering_at_uninit"), m_answeringAtUninit);
    }
    reply.insert(QStringLiteral("held"), m_held.load());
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
    // A missing slot reads as -1 and is refused along with those past the end of the table.
    const int slot = request.value(QLatin1String("slot")).toInt(-1);
    if (slot < 0 || slot >= kBllCallbackSlotCount)
        return failure("no such slot");
    std::vector<Event> events;
    const QJsonArray texts = request.value(QLatin1String("texts")).toArray();
    events.reserve(texts.size());
    for (const QJsonValue &text : texts)
        events.push_back(Event{slot, text.toString().toStdString(), 0});
    m_delivery.post(events);
    return success();
}

QJsonObject Service::controlScript(const QJsonObject &request)
{
    const std::string exportName = request.value(QLatin1String("export")).toString().toStdString();
    if (exportName.empty())
        return failure("no export");
    Script script;
    // Three cases: without "reply" the normal answer stays, null means no text at all, and a
    // string is sent as it is. JSON has to be passed as a string, because an object here would
    // read as empty text.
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
    script.delayMs = request.value(QLatin1String("delay_ms")).toInt();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[exportName].push_back(std::move(script));
    return success();
}

void Service::resetState()
{
    // Drained first, so that events of the old run do not arrive in the new one, and before
    // locking, as callbacks may need m_mutex.
    m_delivery.drain();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
    m_scripts.clear();
    // Numbering starts at 1, which leaves 0 to mean that a call has no id.
    m_nextReqSeqId = 1;
    m_nextDbSeqId = 1;
    m_state.sessions = 0;
    m_answeringAtUninit = 0;
    m_state.device = QJsonObject();
    m_state.signedIn = QJsonObject();
    m_state.notices.clear();
    m_state.sessionPassword.clear();
    // Told after the shared state is cleared, so what a feature puts back there, or reads from it,
    // belongs to the new run. The demo data itself is not loaded again.
    for (const auto &feature : m_features)
        feature->reset();
    m_texts.restartCounts();
}

} // namespace corvane
