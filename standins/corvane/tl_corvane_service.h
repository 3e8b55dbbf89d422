#pragma once

#include "tl_corvane_delivery.h"
#include "tl_corvane_demo_org.h"
#include "tl_corvane_texts.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// The small service behind the exports: it records every request, answers
// it, and delivers its outcome through the callback table. State lives in
// memory only and starts again with each load.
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

private:
    Service();

    struct Outcome
    {
        QJsonObject reply;
        std::vector<Event> events;
    };
    struct Script
    {
        bool replacesReply = false;
        std::optional<std::string> reply; // no value: no text at all
        bool replacesEvents = false;
        std::vector<Event> events;
        std::optional<int> result; // for the int-returning export
    };
    using Handler = Outcome (Service::*)(const QJsonObject &request);

    void record(const char *exportName, const char *json);
    std::optional<Script> takeScript(const std::string &exportName);
    Outcome handle(const std::string &exportName, const QJsonObject &request);

    Outcome signIn(const QJsonObject &request, const QString &account);
    Outcome login(const QJsonObject &request);
    Outcome loginWithAccount(const QJsonObject &request);
    Outcome logout(const QJsonObject &request);
    Outcome myAccount(const QJsonObject &request);
    Outcome basicInfo(const QJsonObject &request);
    Outcome lastLoginUserInfo(const QJsonObject &request);
    Outcome urlByType(const QJsonObject &request);
    Outcome apiUrls(const QJsonObject &request);
    Outcome cacheFolderPath(const QJsonObject &request);
    Outcome ipAddrByDomain(const QJsonObject &request);
    Outcome setUserConfig(const QJsonObject &request);
    Outcome setDnsInfo(const QJsonObject &request);

    QJsonObject controlState();
    QJsonObject controlInject(const QJsonObject &request);
    QJsonObject controlScript(const QJsonObject &request);
    void resetState();

    std::mutex m_mutex;
    DemoOrganisation m_organisation;
    struct RecordedRequest
    {
        std::string exportName;
        std::string text;
    };
    std::vector<RecordedRequest> m_requests;
    std::map<std::string, std::deque<Script>> m_scripts;
    int m_registrations = 0;
    quint64 m_nextReqSeqId = 1;
    quint64 m_nextDbSeqId = 1;
    int m_sessions = 0;

    QJsonObject m_device;        // what TLLogicInit described
    QJsonObject m_userConfig;    // the last SetUserConfig
    QHash<QString, QString> m_addresses; // SetDNSInfo: domain -> address
    QSet<QString> m_termsAccepted;
    QJsonObject m_signedIn;      // the demo account entry; empty when signed out
    QJsonObject m_lastLogin;     // the last successful sign-in, without secrets

    ReturnedTexts m_texts;
    // Last, so that its worker ends before the state it reads goes away.
    Delivery m_delivery;
};

} // namespace corvane
