#pragma once

#include "tl_corvane_delivery.h"
#include "tl_corvane_demo_org.h"
#include "tl_corvane_notice_store.h"
#include "tl_corvane_ongoing_events.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// What a request's handler answers: the reply's members (the sequence ids are
// added by the service) and the results and events it causes, in order.
struct Outcome
{
    QJsonObject reply;
    std::vector<Event> events;
    // Work that may wait in an event loop (the desktop's secret service): the
    // service runs it on the caller's thread once its lock is released, and
    // the members it returns join the reply.
    std::function<QJsonObject()> afterwards = {};
    // A web method whose answer is not JSON (a picture): its body as sent.
    std::optional<QByteArray> webBody = std::nullopt;
};

// One request as a handler sees it.
struct Call
{
    std::string exportName;
    QJsonObject request;
    qint64 reqSeqId = 0; // the id the reply carries, for results that answer it
    qint64 dbSeqId = 0;  // a send's local store id (its reply's db_seq_id); 0 for other requests
};

// The state every feature shares. Handlers run one at a time under the
// service's lock, so they read and change it freely.
struct ServiceState
{
    DemoOrganisation organisation;
    QJsonObject device;   // what TLLogicInit described
    QJsonObject signedIn; // the demo account entry; empty when signed out
    int sessions = 0;
    NoticeStore notices; // every group's notices; see its header
    OngoingEvents ongoing; // the alerts and panics in force; see its header
    // The password of the last sign-in, as it stands after changes in this
    // run; kept in memory only.
    QString sessionPassword;
    // Safety channels followed (true) or left (false) in this run, per account.
    QHash<QString, QHash<qint64, bool>> channelFollows;
    // Groups created or changed in this run, by group id: the keys that
    // differ from the demo data (see tl_corvane_group_settings.h).
    QHash<qint64, QJsonObject> changedGroups;
    // The details of a tip report of a group as the tips area holds it
    // (report_state, report_details_xml_url, report_tpl_type, last_op_time);
    // empty for a report it does not hold. Set by that area.
    std::function<QJsonObject(qint64 groupId, qint64 reportId)> tipReportDetails;
    // The run's task model, kept by the tasks area: the task holding a
    // sub-task, ongoing or completed, with that sub-task under "subtask" and
    // "completed" true for a completed task; empty when none.
    std::function<QJsonObject(qint64 groupId, qint64 subtaskId)> taskOfSubtask;
    // A member's step on one of the group's ongoing tasks, kept by the tasks
    // area: the task of that id (0: the latest started), its sub-task of that
    // id (0: the first one not completed, the member's own first). A status
    // of 0 to 2 is set on the sub-task in the member's name; -1 sets none;
    // kAssignSignedInUser adds the signed-in user to its assignees.
    // Answers taskm_id, taskm_name, task_id and task_name; empty when the
    // group has no such task or sub-task.
    std::function<QJsonObject(qint64 groupId, qint64 taskId, qint64 subtaskId, int status, qint64 memberId,
                              const QString &memberName)>
        memberTaskStep;
    static constexpr int kAssignSignedInUser = -2;
    // Files attached to task reports submitted in this run, by the download
    // address the service gave them.
    QHash<QString, QByteArray> uploadedReportFiles;
    // The report the task-reports area stored for a sub-task (reportUserId,
    // reportUserName, reportTime, reportContent); empty when none.
    std::function<QJsonObject(qint64 subtaskId)> taskReportOf;
    // The check-ins area's store, for the check-ins other members start and
    // end, so that they are listed and answered as the user's own are. Start
    // stores a check-in as a send carries it (check_in_subject, sender_*,
    // check_in_option_list) or, restarted, runs the group's latest ended one
    // again; it answers the check-in as its event carries it with the
    // unreported count that follows, no value when refused as the user's
    // send or restart would be. End ends the group's ongoing check-in and
    // answers its check_in_id and check_in_subject with the unreported count
    // that follows, no value when none is ongoing.
    struct StartedCheckIn
    {
        QJsonObject checkIn;
        Event unreportedCount;
    };
    using EndedCheckIn = StartedCheckIn;
    std::function<std::optional<StartedCheckIn>(qint64 groupId, const QJsonObject &sent, bool restart)> startCheckIn;
    std::function<std::optional<EndedCheckIn>(qint64 groupId, const QString &closerName)> endCheckIn;
    // A member's answer to the group's ongoing check-in, stored as the
    // user's report is (the option of that text, the first when empty, and
    // the comment); answers the events the report causes, no value when no
    // check-in is in force or the option is not one of its own.
    std::function<std::optional<std::vector<Event>>(qint64 groupId, qint64 userId, const QString &userName,
                                                    const QString &option, const QString &comment)>
        reportCheckIn;
    // A member's notice into one of the organisation's notice groups, in
    // that area's kinds: 0 text, 1 voice, 2 video, 3 picture, 4 file; a
    // media notice names its file in the demo's asset folder.
    struct OrgNoticePost
    {
        int kind = 0;
        QString text; // a media notice's title
        QString asset;
    };
    // Kept by the notice-groups area: no value when the group is not one of
    // them, else the reply (ok false when the member is not in the group)
    // and events.
    std::function<std::optional<Outcome>(qint64 groupId, const QString &account, const QString &senderName,
                                         const OrgNoticePost &post)>
        orgNoticePost;
    // The subject of a channel post (a news post or calendar item) that the
    // demo history holds as the notice of that store id; empty for any other
    // notice. Set by the history area.
    std::function<QString(qint64 sqlId)> historyPostSubject;
    // The members asked to answer the group's check-ins in force who have
    // not yet; 0 when none is in force. Set by the check-ins area.
    std::function<int(qint64 groupId)> checkInUnreportedCount;

    QString account() const { return signedIn.value(QLatin1String("account")).toString(); }
    // The client's data folder as TLLogicInit named it; empty before.
    QString dataFolder() const { return device.value(QLatin1String("file_path")).toString(); }
    // Where the signed-in account's media of a group lie, below the data
    // folder, ending with a separator; empty without a data folder or an account.
    QString groupMediaFolder(qint64 groupId) const;
    // Where the library keeps its files, ending with a separator; empty before TLLogicInit.
    QString cacheFolder() const
    {
        return dataFolder().isEmpty() ? QString() : dataFolder() + QStringLiteral("/CorvaneCache/");
    }
};

using Handler = std::function<Outcome(const Call &)>;
using HandlerTable = std::map<std::string, Handler>;

// One area of the service (sign-in, groups, notices, ...). Each lives in a
// source of its own and registers itself with CORVANE_FEATURE, so that a new
// area needs no edit anywhere else.
class Feature
{
public:
    explicit Feature(ServiceState &state) : m_state(state) {}
    virtual ~Feature() = default;
    Feature(const Feature &) = delete;
    Feature &operator=(const Feature &) = delete;

    // Export name -> handler; asked once. A name two features claim is an error.
    virtual void addHandlers(HandlerTable &handlers) = 0;
    // TLLogicInit has described the device (its data folder among it).
    virtual void initialised() {}
    // An account has just signed in; events added here follow its state event.
    virtual void signedIn(std::vector<Event> &events) { (void)events; }
    virtual void signedOut() {}
    // The control export's reset: back to the state after loading.
    virtual void reset() {}
    // A control operation this feature serves (its reply, with "ok", and the
    // events it delivers), else no value.
    virtual std::optional<Outcome> control(const QString &op, const QJsonObject &request)
    {
        (void)op;
        (void)request;
        return std::nullopt;
    }

protected:
    ServiceState &state() { return m_state; }
    const ServiceState &state() const { return m_state; }

private:
    ServiceState &m_state;
};

using FeatureFactory = std::function<std::unique_ptr<Feature>(ServiceState &)>;

// Every registered feature, in registration order.
std::vector<FeatureFactory> &featureFactories();

struct FeatureRegistration
{
    explicit FeatureRegistration(FeatureFactory factory) { featureFactories().push_back(std::move(factory)); }
};

} // namespace corvane

#define CORVANE_FEATURE_CONCAT2(a, b) a##b
#define CORVANE_FEATURE_CONCAT(a, b) CORVANE_FEATURE_CONCAT2(a, b)
// Registers a Feature subclass constructed from the shared state.
#define CORVANE_FEATURE(Type)                                                                        \
    static const ::corvane::FeatureRegistration CORVANE_FEATURE_CONCAT(s_registration_, __LINE__)( \
        [](::corvane::ServiceState &state) { return std::make_unique<Type>(state); })
