/*
 * Serves the forms and reports of sub-tasks and accepts new reports. Lookups check that the
 * request comes from the signed-in user, find the sub-task through the hook in the shared state or
 * in the demo data, and answer in an envelope with a result code. A submission is checked, has its
 * attached local files read into the shared state, and is kept in memory under its sub-task id,
 * where later lookups find it. Its result goes out as an event. Initialising and resetting both
 * return to the demo's own reports.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QUrl>

namespace corvane {

namespace {

constexpr int kSubmitTaskReportSlot = 182; // callbackSubmitTaskMReportRes
constexpr int kTaskAlreadyCompleted = 20511;

// Goes through QVariant so that ids written as numbers or as strings both work: 42 and "42" give
// 42. A missing or non-numeric value gives 0.
qint64 idOf(const QJsonValue &value) { return value.toVariant().toLongLong(); }

QJsonObject envelope(int code, const QJsonObject &data = QJsonObject())
{
    // Code 1 is described as success and other codes as failed. The timestamp is in milliseconds.
    return QJsonObject{{"resultCode", code},
                       {"resultDesc", code == 1 ? QStringLiteral("success") : QStringLiteral("failed")},
                       {"timestamp", QJsonValue(QDateTime::currentMSecsSinceEpoch())},
                       {"data", data}};
}

// The reports of the demo's sub-tasks, from the "task_reports" section: the
// reports already submitted and the answered form of the safety walks, which
// stands for the reports the demo's completed tasks name without a text. A
// sub-task is reported with the form of its report template, from the group's
// sub-task templates in the "tasks" section. A submission keeps the answered
// XML as it was sent, except that the service takes in the files it attaches
// and writes their names, sizes and download addresses; the sub-task and its
// task come from the "tasks" section.
class TaskReportsFeature : public Feature
{
public:
    explicit TaskReportsFeature(ServiceState &state) : Feature(state)
    {
        // Lets code that holds just the shared state look up a report; an unknown sub-task gives
        // an empty object. The lambda keeps this, so it must not outlive the feature.
        state.taskReportOf = [this](qint64 subtaskId) { return m_reports.value(subtaskId); };
    }

    // Takes the hook back, as it would otherwise point to a destroyed object. The state must still
    // exist here.
    ~TaskReportsFeature() override { state().taskReportOf = nullptr; }

    // The constructor loads nothing, so the demo reports come in here. Initialising again also
    // drops the reports submitted since.
    void initialised() override { reset(); }

    void reset() override
    {
        const QJsonObject section = state().organisation.section(QStringLiteral("task_reports")).toObject();
        m_walkReport = section.value(QLatin1String("walk_report")).toString();
        // Reports, uploaded files and the upload number are reset together: the reports name the
        // files by address, and restarting the number would repeat addresses still in use.
        m_reports.clear();
        state().uploadedReportFiles.clear();
        m_nextUpload = 0;
        for (const QJsonValue &report : section.value(QLatin1String("reports")).toArray())
            m_reports.insert(idOf(report[QLatin1String("subtaskId")]), report.toObject());
    }

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["taskM/getSubtaskUnReportDetail"] = [this](const Call &call) {
            // Empty when the user is not the signed-in one or the sub-task is unknown; both are
            // answered with code 0 and no data.
            const QJsonObject subtask = subtaskOf(call.request);
            if (subtask.isEmpty())
                return Outcome{envelope(0), {}};
            const qint64 id = idOf(subtask.value(QLatin1String("subTaskId")));
            const qint64 groupId = idOf(call.request.value(QLatin1String("groupId")));
            return Outcome{envelope(1, {{"subtaskId", QJsonValue(id)},
                                        {"subtaskName", subtask.value(QLatin1String("subTaskName"))},
                                        {"reportContent", formOf(groupId, subtask)}}),
                           {}};
        };
        handlers["taskM/getSubtaskReportDetail"] = [this](const Call &call) {
            const QJsonObject subtask = subtaskOf(call.request);
            const qint64 id = idOf(subtask.value(QLatin1String("subTaskId")));
            if (subtask.isEmpty())
                return Outcome{envelope(0), {}};
            // A kept report comes before the one named in the task, so a submission shows up at
            // the next lookup.
            if (m_reports.contains(id))
                return Outcome{envelope(1, m_reports.value(id)), {}};
            // This report names who and when but has no text, so the walk report is used as its
            // content. A sub-task without one is answered with code 0.
            const QJsonObject own = subtask.value(QLatin1String("report")).toObject();
            if (own.isEmpty())
                return Outcome{envelope(0), {}};
            return Outcome{envelope(1, {{"subtaskId", QJsonValue(id)},
                                        {"reportUserName", own.value(QLatin1String("userName"))},
                                        {"reportUserId", QJsonValue(idOf(own.value(QLatin1String("userId"))))},
                                        {"reportTime", QJsonValue(idOf(own.value(QLatin1String("time"))))},
                                        {"reportContent", m_walkReport}}),
                           {}};
        };
        handlers["SubmitTaskMReport"] = [this](const Call &call) { return submit(call.request); };
    }

private:
    bool signedInAs(const QJsonObject &body) const
    {
        // With nobody signed in this is 0, which a request without a userId would match; hence the
        // separate test for an empty sign-in.
        const qint64 me = idOf(state().signedIn.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")));
        return !state().signedIn.isEmpty() && idOf(body.value(QLatin1String("userId"))) == me;
    }

    QJsonObject groupTasks(qint64 groupId) const
    {
        // Groups are keyed by their id in decimal text: group 42 is found under "42".
        return state().organisation.section(QStringLiteral("tasks")).toObject().value(QString::number(groupId)).toObject();
    }

    // The task holding the sub-task ("completed" true when it is), with the
    // sub-task; empty when none. The tasks area's model knows the sub-tasks
    // the run added and the demo's completed tasks.
    QPair<QJsonObject, QJsonObject> find(qint64 groupId, qint64 subtaskId) const
    {
        // Once the hook is set its answer is final, even an empty one. The demo's ongoing tasks
        // are searched only without it.
        if (state().taskOfSubtask) {
            const QJsonObject task = state().taskOfSubtask(groupId, subtaskId);
            return {task, task.value(QLatin1String("subtask")).toObject()};
        }
        for (const QJsonValue &task : groupTasks(groupId).value(QLatin1String("ongoing")).toArray())
            for (const QJsonValue &subtask : task[QLatin1String("subtasks")].toArray())
                if (idOf(subtask[QLatin1String("subTaskId")]) == subtaskId)
                    return {task.toObject(), subtask.toObject()};
        return {};
    }

    // The form of the sub-task's report template; empty when it has none.
    QString formOf(qint64 groupId, const QJsonObject &subtask) const
    {
        const qint64 templateId = idOf(subtask.value(QLatin1String("reportTplId")));
        for (const QJsonValue &entry : groupTasks(groupId).value(QLatin1String("subtask_templates")).toArray())
            if (idOf(entry[QLatin1String("reportTplId")]) == templateId)
                return entry[QLatin1String("content")].toString();
        return QString();
    }

    QJsonObject subtaskOf(const QJsonObject &body) const
    {
        if (!signedInAs(body))
            return QJsonObject();
        return find(idOf(body.value(QLatin1String("groupId"))), idOf(body.value(QLatin1String("subtaskId")))).second;
    }

    bool completed(qint64 groupId, qint64 taskId) const
    {
        // The completed tasks form one run of ids: with first 100 and count 3, tasks 100 to 102
        // are completed and 103 is not. Without such a section the count is 0 and no id matches.
        const QJsonObject run = groupTasks(groupId).value(QLatin1String("completed")).toObject();
        const qint64 first = idOf(run.value(QLatin1String("first_task_id")));
        return taskId >= first && taskId < first + idOf(run.value(QLatin1String("count")));
    }

    Outcome submit(const QJsonObject &request)
    {
        const qint64 groupId = idOf(request.value(QLatin1String("group_id")));
        const qint64 taskId = idOf(request.value(QLatin1String("taskm_id")));
        // In this request task_id is the sub-task and taskm_id the task that holds it.
        const qint64 subtaskId = idOf(request.value(QLatin1String("task_id")));
        const QString xml = request.value(QLatin1String("tip_xml_content")).toString();
        // Stays 0 when nobody is signed in, the sub-task is unknown or belongs to another task, or
        // the XML does not parse.
        int result = 0;
        const auto found = find(groupId, subtaskId);
        if (state().signedIn.isEmpty()) {
            result = 0;
        } else if (completed(groupId, taskId) || found.first.value(QLatin1String("completed")).toBool()) {
            // Tested before the task match and the XML, so a completed task gets this code even if
            // the form is broken.
            result = kTaskAlreadyCompleted;
        } else if (!found.first.isEmpty() && idOf(found.first.value(QLatin1String("taskMId"))) == taskId &&
                   QDomDocument().setContent(xml, true)) {
            const QJsonObject me = state().signedIn;
            // Replaces an earlier report of the same sub-task. Name and id come from the sign-in
            // data, not from the request.
            m_reports.insert(subtaskId,
                             QJsonObject{{"subtaskId", QJsonValue(subtaskId)},
                                         {"reportUserName", me.value(QLatin1String("my_account"))
                                                                .toObject()
                                                                .value(QLatin1String("user_name"))},
                                         {"reportUserId", me.value(QLatin1String("basic_info"))
                                                              .toObject()
                                                              .value(QLatin1String("user_id"))},
                                         {"reportTime", QJsonValue(QDateTime::currentMSecsSinceEpoch())},
                                         {"reportContent", withUploadedFiles(xml)}});
            result = 1;
        }
        // Sent for failures too, with the ids of the request, since the direct reply carries no
        // result.
        const QJsonObject event{{"group_id", QJsonValue(groupId)},
                                {"taskm_id", QJsonValue(taskId)},
                                {"task_id", QJsonValue(subtaskId)},
                                {"result", result}};
        return Outcome{QJsonObject(), {Event{kSubmitTaskReportSlot, compactText(event), 0}}};
    }

    // The answered form with every attached local file taken in: its File
    // element gets the file's name, size and download address. A file that
    // cannot be read is left out.
    QString withUploadedFiles(const QString &xml)
    {
        QDomDocument document;
        // The result needs no check, because submit() has already parsed the same text in the same
        // way.
        document.setContent(xml, true);
        // The list follows the document, so removing an element inside the loop would shift the
        // indexes and skip its neighbour. Unreadable files are therefore collected and removed
        // afterwards.
        const QDomNodeList files = document.elementsByTagName(QStringLiteral("File"));
        QList<QDomElement> unreadable;
        bool changed = false;
        for (int i = 0; i < files.size(); ++i) {
            QDomElement file = files.at(i).toElement();
            const QString value = file.attribute(QStringLiteral("value"));
            // Leaves alone File elements outside an Attachment and those that already hold a web
            // address, so a form sent again keeps its earlier uploads.
            if (file.parentNode().toElement().tagName() != QLatin1String("Attachment") ||
                value.startsWith(QLatin1String("https://")) || value.startsWith(QLatin1String("http://")))
                continue;
            QFile local(value);
            if (!local.open(QIODevice::ReadOnly)) {
                unreadable.append(file);
                continue;
            }
            changed = true;
            const QByteArray content = local.readAll();
            const QString name = QFileInfo(value).fileName();
            // The number keeps files of the same name apart. The name is filled in last because
            // its percent codes look like place markers to arg(): "plan a.pdf" as the first upload
            // ends in 1/plan%20a.pdf, and a later arg() would replace the %20.
            const QString url = QStringLiteral("https://api.demo.tolvaren.example/report-files/uploaded/%1/%2")
                                    .arg(++m_nextUpload)
                                    .arg(QString::fromUtf8(QUrl::toPercentEncoding(name)));
            // Kept under the address written into the form, so the content can be found by it.
            state().uploadedReportFiles.insert(url, content);
            file.setAttribute(QStringLiteral("name"), name);
            file.setAttribute(QStringLiteral("length"), QString::number(content.size()));
            file.setAttribute(QStringLiteral("value"), url);
        }
        for (QDomElement &file : unreadable)
            file.parentNode().removeChild(file);
        // An untouched form is returned exactly as sent. Once an element was changed or removed,
        // the document is written out anew with an indent of 4.
        return changed || !unreadable.isEmpty() ? document.toString(4) : xml;
    }

    QString m_walkReport;
    // Not tied to an account: the reports outlast a sign-out and go at the next initialising or
    // reset.
    QHash<qint64, QJsonObject> m_reports; // sub-task id -> its report
    int m_nextUpload = 0;
};

CORVANE_FEATURE(TaskReportsFeature);

} // namespace

} // namespace corvane
