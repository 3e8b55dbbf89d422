#pragma once

#include "tl_corvane_delivery.h"
#include "tl_corvane_feature.h"
#include "tl_corvane_texts.h"

#include <QJsonObject>
#include <QString>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// The small service behind the exports: it records every request, hands it
// to the feature that serves its export, answers it, and delivers its outcome
// through the callback table. State lives in memory and starts again with
// each load, but for what a feature keeps on purpose.
class Service
{
public:
    static Service &instance();

    // Text, Send and NoArg exports (json is null for NoArg). A send's reply
    // carries db_seq_id as well as req_seq_id.
    const char *reply(const char *exportName, const char *json, bool send);
    // Void exports.
    void call(const char *exportName);
    int init(const char *exportName, const char *json);
    void registerCallbacks(BllCallbackTable table);
    void release(const char *text);
    const char *control(const char *json);
    // A request of the web side served by the handler of exportName, which
    // is recorded and scripted like an export's; no value when no feature
    // serves that name. The reply carries no sequence ids.
    std::optional<std::string> webReply(const std::string &exportName, const QByteArray &body);

private:
    Service();

    struct Script
    {
        bool replacesReply = false;
        std::optional<std::string> reply; // no value: no text at all
        bool replacesEvents = false;
        std::vector<Event> events;
        std::optional<int> result; // for the int-returning export
        int delayMs = 0;           // the call returns this much later
    };

    void record(const char *exportName, const char *json);
    std::optional<Script> takeScript(const std::string &exportName);
    Outcome handle(const Call &call);

    QJsonObject controlState();
    QJsonObject controlInject(const QJsonObject &request);
    QJsonObject controlScript(const QJsonObject &request);
    void resetState();

    std::mutex m_mutex;
    ServiceState m_state;
    std::vector<std::unique_ptr<Feature>> m_features;
    HandlerTable m_handlers;
    struct RecordedRequest
    {
        std::string exportName;
        std::string text;
    };
    std::vector<RecordedRequest> m_requests;
    std::map<std::string, std::deque<Script>> m_scripts;
    int m_registrations = 0;
    // Calls still being answered, and how many were when TLLogicUninit came.
    std::atomic<int> m_answering{0};
    int m_answeringAtUninit = 0;
    // Calls a scripted delay keeps waiting now.
    std::atomic<int> m_held{0};
    qint64 m_nextReqSeqId = 1;
    qint64 m_nextDbSeqId = 1;

    ReturnedTexts m_texts;
    // Last, so that its worker ends before the state it reads goes away.
    Delivery m_delivery;
};

} // namespace corvane
