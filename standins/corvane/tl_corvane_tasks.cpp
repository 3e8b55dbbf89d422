#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_service.h"
#include "tl_corvane_web_host.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

namespace corvane {

namespace {

constexpr int kTaskStartInfoSlot = 176;         // callbackTaskMStartInfo
constexpr int kTaskAssignedCountSlot = 185;     // callbackTaskMTaskAssignedCountUpdate

const char kPrefix[] = "/v2.0/taskM/";

qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

qint64 idOf(const QJsonValue &value) { return value.toVariant().toLongLong(); }

QJsonObject envelope(int code, const QJsonObject &data = QJsonObject())
{
    return QJsonObject{{"resultCode", code},
                       {"resultDesc", code == 1 ? QStringLiteral("success") : QStringLiteral("failed")},
                       {"timestamp", QJsonValue(now())},
                       {"data", data}};
}

int expired(qint64 dueTime) { return dueTime > 0 && dueTime < now() ? 1 : 0; }

QJsonArray idArray(const QJsonValue &ids)
{
    QJsonArray out;
    for (const QJsonValue &id : ids.toArray())
        out.append(QJsonValue(idOf(id)));
    return out;
}

// The task API of the service's web side, on the demo's "tasks" section:
// per group its sub-task templates, task templates, ongoing tasks and a run
// of generated completed tasks. Each method is served as the export
// "taskM/<method>", so that tests read the bodies and script replies.
class TasksFeature : public Feature
{
public:
    using Feature::Feature;

    void initialised() override { reset(); }

    void reset() override
    {
        m_groups = state().organisation.section(QStringLiteral("tasks")).toObject();
        m_nextId = 900001;
    }

    void addHandlers(HandlerTable &handlers) override
    {
        add(handlers, "getOngoingTaskMList", &TasksFeature::ongoingList);
        add(handlers, "getToDoTaskNums", &TasksFeature::toDoNums);
        add(handlers, "getCompletedtaskMList", &TasksFeature::completedList);
        add(handlers, "getSubTasksAssignedToUser", &TasksFeature::assignedToUser);
        add(handlers, "getTaskMStatusById", &TasksFeature::taskStatus);
        add(handlers, "getSubTaskList", &TasksFeature::subTaskList);
        add(handlers, "getTaskMTpls", &TasksFeature::templates);
        add(handlers, "removeTaskMTpl", &TasksFeature::removeTemplate);
        add(handlers, "getTaskMTplDetail", &TasksFeature::templateDetail);
        add(handlers, "getTaskMTplSubtasks", &TasksFeature::templateSubtasks);
        add(handlers, "getTaskMTplSubtaskDetail", &TasksFeature::templateSubtaskDetail);
        add(handlers, "getSubtaskTpls", &TasksFeature::subtaskTemplates);
        add(handlers, "getSubtaskTplDetail", &TasksFeature::subtaskTemplateDetail);
        add(handlers, "createTaskMTpl", &TasksFeature::createTemplate);
        add(handlers, "modifyTaskMTpl", &TasksFeature::modifyTemplate);
        add(handlers, "startTaskM", &TasksFeature::startTask);
    }

private:
    using Method = QJsonObject (TasksFeature::*)(const QJsonObject &body, QJsonObject &group, std::vector<Event> &events);

    void add(HandlerTable &handlers, const char *method, Method serve)
    {
        handlers[std::string("taskM/") + method] = [this, serve](const Call &call) {
            const qint64 groupId = idOf(call.request.value(QLatin1String("groupId")));
            if (!mayAsk(call.request, groupId))
                return Outcome{envelope(0), {}};
            const QString key = QString::number(groupId);
            QJsonObject group = m_groups.value(key).toObject();
            std::vector<Event> events;
            Outcome outcome{(this->*serve)(call.request, group, events), {}};
            outcome.events = std::move(events);
            m_groups.insert(key, group);
            return outcome;
        };
    }

    qint64 myId() const
    {
        return idOf(state().signedIn.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")));
    }

    QString myName() const
    {
        return state().signedIn.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_name")).toString();
    }

    QJsonObject groupEntry(qint64 groupId) const
    {
        for (const QJsonValue &group : state().organisation.section(QStringLiteral("groups")).toArray())
            if (idOf(group[QLatin1String("group_id")]) == groupId)
                return group.toObject();
        return QJsonObject();
    }

    // Only the signed-in user, and only about one of their groups.
    bool mayAsk(const QJsonObject &body, qint64 groupId) const
    {
        if (state().signedIn.isEmpty() || idOf(body.value(QLatin1String("userId"))) != myId())
            return false;
        return groupEntry(groupId).value(QLatin1String("members")).toArray().contains(state().account());
    }

    // Everyone the group's member file names, and the demo accounts.
    QHash<qint64, QString> people(qint64 groupId) const
    {
        QHash<qint64, QString> names;
        const QJsonArray members =
            groupEntry(groupId).value(QLatin1String("member_file")).toObject().value(QLatin1String("members")).toArray();
        for (const QJsonValue &member : members)
            names.insert(idOf(member[QLatin1String("id")]), member[QLatin1String("name")].toString());
        const QJsonArray accounts = state().organisation.section(QStringLiteral("accounts")).toArray();
        for (const QJsonValue &account : accounts) {
            if (!groupEntry(groupId).value(QLatin1String("members")).toArray().contains(account[QLatin1String("account")]))
                continue;
            names.insert(idOf(account[QLatin1String("basic_info")][QLatin1String("user_id")]),
                         account[QLatin1String("my_account")][QLatin1String("user_name")].toString());
        }
        return names;
    }

    QJsonArray assigneesOf(const QJsonValue &ids, qint64 groupId) const
    {
        const QHash<qint64, QString> names = people(groupId);
        QJsonArray out;
        for (const QJsonValue &id : ids.toArray())
            out.append(QJsonObject{{"userId", QJsonValue(idOf(id))}, {"userName", names.value(idOf(id))}});
        return out;
    }

    static bool assignedTo(const QJsonValue &subtask, qint64 userId)
    {
        for (const QJsonValue &id : subtask[QLatin1String("assignees")].toArray())
            if (idOf(id) == userId)
                return true;
        return false;
    }

    int toDoCount(const QJsonObject &group) const
    {
        int count = 0;
        for (const QJsonValue &task : group.value(QLatin1String("ongoing")).toArray())
            for (const QJsonValue &subtask : task[QLatin1String("subtasks")].toArray())
                count += assignedTo(subtask, myId()) && subtask[QLatin1String("state")].toInt() != 2;
        return count;
    }

    QJsonObject ongoingList(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const int filterType = body.value(QLatin1String("filterType")).toInt();
        QJsonArray list;
        for (const QJsonValue &task : group.value(QLatin1String("ongoing")).toArray()) {
            const bool mine = idOf(task[QLatin1String("startUserId")]) == myId();
            if ((filterType == 2 && !mine) || (filterType == 3 && mine) || filterType < 1 || filterType > 3)
                continue;
            const qint64 due = idOf(task[QLatin1String("dueTime")]);
            list.append(QJsonObject{{"taskMId", task[QLatin1String("taskMId")]},
                                    {"taskMName", task[QLatin1String("taskMName")]},
                                    {"startTime", task[QLatin1String("startTime")]},
                                    {"startUserName", task[QLatin1String("startUserName")]},
                                    {"dueTime", QJsonValue(due)},
                                    {"isExpire", expired(due)}});
        }
        return envelope(1, {{"filterType", filterType}, {"listSize", list.size()}, {"taskMList", list}});
    }

    QJsonObject toDoNums(const QJsonObject &, QJsonObject &group, std::vector<Event> &)
    {
        return envelope(1, {{"toDoNum", toDoCount(group)}});
    }

    QJsonObject completedList(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const QJsonObject run = group.value(QLatin1String("completed")).toObject();
        const int count = run.value(QLatin1String("count")).toInt();
        const int pageIndex = qMax(0, body.value(QLatin1String("pageIndex")).toInt());
        const int pageSize = qMax(1, body.value(QLatin1String("pageSize")).toInt());
        QJsonArray list;
        // Newest first: the last of the run is the most recent.
        for (int index = pageIndex * pageSize; index < qMin(count, (pageIndex + 1) * pageSize); ++index) {
            const int number = count - index;
            const qint64 start = idOf(run.value(QLatin1String("first_start_time"))) +
                                 (number - 1) * idOf(run.value(QLatin1String("step_ms")));
            list.append(QJsonObject{{"taskMId", QJsonValue(idOf(run.value(QLatin1String("first_task_id"))) + number - 1)},
                                    {"taskMName", run.value(QLatin1String("name")).toString().arg(number)},
                                    {"startTime", QJsonValue(start)},
                                    {"startUserName", run.value(QLatin1String("start_user_name"))},
                                    {"endTime", QJsonValue(start + 86400000)},
                                    {"endUserName", run.value(QLatin1String("end_user_name"))}});
        }
        return envelope(1, {{"pageIndex", pageIndex},
                            {"pageSize", pageSize},
                            {"pageTotal", (count + pageSize - 1) / pageSize},
                            {"total", count},
                            {"taskMList", list}});
    }

    // status 1 every sub-task of the user, 2 the completed ones, 3 the others.
    QJsonObject assignedToUser(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const int status = body.value(QLatin1String("status")).toInt();
        QJsonArray list;
        for (const QJsonValue &task : group.value(QLatin1String("ongoing")).toArray()) {
            QJsonArray subTasks;
            for (const QJsonValue &subtask : task[QLatin1String("subtasks")].toArray()) {
                const bool done = subtask[QLatin1String("state")].toInt() == 2;
                if (!assignedTo(subtask, myId()) || (status == 2 && !done) || (status == 3 && done) ||
                    status < 1 || status > 3)
                    continue;
                const qint64 due = idOf(subtask[QLatin1String("dueTime")]);
                subTasks.append(QJsonObject{{"subTaskId", subtask[QLatin1String("subTaskId")]},
                                            {"subTaskName", subtask[QLatin1String("subTaskName")]},
                                            {"subTaskState", subtask[QLatin1String("state")]},
                                            {"dueTime", QJsonValue(due)},
                                            {"isExpire", expired(due)}});
            }
            if (!subTasks.isEmpty())
                list.append(QJsonObject{{"taskMId", task[QLatin1String("taskMId")]},
                                        {"taskMName", task[QLatin1String("taskMName")]},
                                        {"subTasks", subTasks}});
        }
        return envelope(1, {{"taskMList", list}});
    }

    QJsonObject ongoingTask(const QJsonObject &group, qint64 taskId) const
    {
        for (const QJsonValue &task : group.value(QLatin1String("ongoing")).toArray())
            if (idOf(task[QLatin1String("taskMId")]) == taskId)
                return task.toObject();
        return QJsonObject();
    }

    bool isCompleted(const QJsonObject &group, qint64 taskId) const
    {
        const QJsonObject run = group.value(QLatin1String("completed")).toObject();
        const qint64 first = idOf(run.value(QLatin1String("first_task_id")));
        return first > 0 && taskId >= first && taskId < first + run.value(QLatin1String("count")).toInt();
    }

    QJsonObject taskStatus(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const qint64 taskId = idOf(body.value(QLatin1String("taskMId")));
        const int status = !ongoingTask(group, taskId).isEmpty() ? 1 : isCompleted(group, taskId) ? 2 : 0;
        if (status == 0)
            return envelope(20009);
        return envelope(1, {{"taskMId", QJsonValue(taskId)}, {"taskMStatus", status}});
    }

    QJsonObject subTaskList(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const qint64 groupId = idOf(body.value(QLatin1String("groupId")));
        const QJsonObject task = ongoingTask(group, idOf(body.value(QLatin1String("taskMId"))));
        if (task.isEmpty())
            return envelope(20009);
        QJsonArray subtasks;
        int sequence = 0;
        for (const QJsonValue &subtask : task.value(QLatin1String("subtasks")).toArray()) {
            const qint64 due = idOf(subtask[QLatin1String("dueTime")]);
            subtasks.append(QJsonObject{{"subtaskId", subtask[QLatin1String("subTaskId")]},
                                        {"subtaskUuid", subtask[QLatin1String("subtaskUuid")]},
                                        {"subtaskName", subtask[QLatin1String("subTaskName")]},
                                        {"subtaskSqe", ++sequence},
                                        {"subtaskStatus", subtask[QLatin1String("state")]},
                                        {"subTaskDueTime", QJsonValue(due)},
                                        {"isExpire", expired(due) == 1},
                                        {"dependenyNum", 0},
                                        {"assignee", assigneesOf(subtask[QLatin1String("assignees")], groupId)},
                                        {"preSubtasks", QJsonArray()},
                                        {"nextSubtasks", QJsonArray()}});
        }
        return envelope(1, {{"taskMId", task.value(QLatin1String("taskMId"))},
                            {"taskMName", task.value(QLatin1String("taskMName"))},
                            {"taskMDueTime", task.value(QLatin1String("dueTime"))},
                            {"taskMStartTime", task.value(QLatin1String("startTime"))},
                            {"taskMStartUserId", task.value(QLatin1String("startUserId"))},
                            {"taskMStartUserName", task.value(QLatin1String("startUserName"))},
                            {"subtasks", subtasks}});
    }

    QJsonObject templates(const QJsonObject &, QJsonObject &group, std::vector<Event> &)
    {
        QJsonArray list;
        for (const QJsonValue &entry : group.value(QLatin1String("task_templates")).toArray())
            list.append(QJsonObject{{"taskMTplId", entry[QLatin1String("taskMTplId")]},
                                    {"taskMTplName", entry[QLatin1String("taskMTplName")]},
                                    {"subtaskNum", entry[QLatin1String("subtasks")].toArray().size()}});
        return envelope(1, {{"taskMTpls", list}});
    }

    int templateIndex(const QJsonObject &group, qint64 templateId) const
    {
        const QJsonArray list = group.value(QLatin1String("task_templates")).toArray();
        for (int index = 0; index < list.size(); ++index)
            if (idOf(list.at(index)[QLatin1String("taskMTplId")]) == templateId)
                return index;
        return -1;
    }

    QJsonObject removeTemplate(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const qint64 templateId = idOf(body.value(QLatin1String("taskMTplId")));
        const int index = templateIndex(group, templateId);
        if (index < 0)
            return envelope(1, {{"taskMTplId", 0}});
        QJsonArray list = group.value(QLatin1String("task_templates")).toArray();
        list.removeAt(index);
        group.insert(QStringLiteral("task_templates"), list);
        return envelope(1, {{"taskMTplId", QJsonValue(templateId)}});
    }

    QJsonObject templateDetail(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const int index = templateIndex(group, idOf(body.value(QLatin1String("taskMTplId"))));
        if (index < 0)
            return envelope(20509);
        const QJsonObject entry = group.value(QLatin1String("task_templates")).toArray().at(index).toObject();
        return envelope(1, {{"taskMTplName", entry.value(QLatin1String("taskMTplName"))},
                            {"createTime", entry.value(QLatin1String("createTime"))}});
    }

    QJsonObject templateSubtasks(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const qint64 groupId = idOf(body.value(QLatin1String("groupId")));
        const int index = templateIndex(group, idOf(body.value(QLatin1String("taskMTplId"))));
        if (index < 0)
            return envelope(20509);
        const QJsonArray subtasks =
            group.value(QLatin1String("task_templates")).toArray().at(index)[QLatin1String("subtasks")].toArray();
        QHash<QString, QString> names;
        for (const QJsonValue &subtask : subtasks)
            names.insert(subtask[QLatin1String("subtaskUuid")].toString(), subtask[QLatin1String("subtaskName")].toString());
        const auto links = [&names](const QJsonValue &uuids) {
            QJsonArray out;
            for (const QJsonValue &uuid : uuids.toArray())
                out.append(QJsonObject{{"subtaskUuid", uuid}, {"subtaskName", names.value(uuid.toString())}});
            return out;
        };
        QJsonArray out;
        int sequence = 0;
        for (const QJsonValue &subtask : subtasks) {
            const QJsonArray pre = links(subtask[QLatin1String("pre")]);
            const QJsonArray next = links(subtask[QLatin1String("next")]);
            out.append(QJsonObject{{"subtaskId", subtask[QLatin1String("subtaskId")]},
                                   {"subtaskUuid", subtask[QLatin1String("subtaskUuid")]},
                                   {"subtaskName", subtask[QLatin1String("subtaskName")]},
                                   {"subtaskSqe", ++sequence},
                                   {"subtaskType", subtask[QLatin1String("subtaskType")]},
                                   {"reportTplId", subtask[QLatin1String("reportTplId")]},
                                   {"dependencyNum", pre.size() + next.size()},
                                   {"subtaskAssginees", assigneesOf(subtask[QLatin1String("assignees")], groupId)},
                                   {"preSubtasks", pre},
                                   {"nextSubtasks", next}});
        }
        return envelope(1, {{"reportTplId", 0}, {"subtasks", out}});
    }

    QJsonObject templateSubtaskDetail(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const qint64 groupId = idOf(body.value(QLatin1String("groupId")));
        const qint64 subtaskId = idOf(body.value(QLatin1String("subtaskId")));
        for (const QJsonValue &entry : group.value(QLatin1String("task_templates")).toArray()) {
            for (const QJsonValue &subtask : entry[QLatin1String("subtasks")].toArray()) {
                if (idOf(subtask[QLatin1String("subtaskId")]) != subtaskId)
                    continue;
                return envelope(1, {{"subtaskId", QJsonValue(subtaskId)},
                                    {"subtaskName", subtask[QLatin1String("subtaskName")]},
                                    {"subtaskType", subtask[QLatin1String("subtaskType")]},
                                    {"subtaskContent", reportContent(group, idOf(subtask[QLatin1String("reportTplId")]))},
                                    {"dueTime", subtask[QLatin1String("dueTime")].toVariant().toLongLong()},
                                    {"dependencyNum", subtask[QLatin1String("pre")].toArray().size() +
                                                          subtask[QLatin1String("next")].toArray().size()},
                                    {"subtaskAssgineeNames", assigneesOf(subtask[QLatin1String("assignees")], groupId)}});
            }
        }
        return envelope(0);
    }

    QString reportContent(const QJsonObject &group, qint64 reportTplId) const
    {
        for (const QJsonValue &entry : group.value(QLatin1String("subtask_templates")).toArray())
            if (idOf(entry[QLatin1String("reportTplId")]) == reportTplId)
                return entry[QLatin1String("content")].toString();
        return QString();
    }

    QJsonObject subtaskTemplates(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        QJsonArray list;
        for (const QJsonValue &entry : group.value(QLatin1String("subtask_templates")).toArray())
            list.append(QJsonObject{{"reportTplId", entry[QLatin1String("reportTplId")]},
                                    {"subtaskTplName", entry[QLatin1String("subtaskTplName")]}});
        return envelope(1, {{"subtaskTplType", body.value(QLatin1String("subtaskTplType"))}, {"subtaskTpls", list}});
    }

    QJsonObject subtaskTemplateDetail(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const qint64 reportTplId = idOf(body.value(QLatin1String("reportTplId")));
        return envelope(1, {{"reportTplId", QJsonValue(reportTplId)}, {"reportTplContent", reportContent(group, reportTplId)}});
    }

    // The first failure a template's or task's sub-tasks give, else 1.
    int checkSubtasks(const QJsonArray &subtasks, qint64 groupId, bool needAssignees) const
    {
        const QHash<qint64, QString> names = people(groupId);
        for (const QJsonValue &subtask : subtasks) {
            const QJsonArray ids = subtask[QLatin1String("subtaskAssgineeIds")].toArray();
            if (needAssignees && ids.isEmpty())
                return 20503;
            for (const QJsonValue &id : ids) {
                if (idOf(id) <= 0)
                    return 20516;
                if (!names.contains(idOf(id)))
                    return 20517;
            }
        }
        return 1;
    }

    static QJsonObject templateSubtask(const QJsonValue &in, qint64 id)
    {
        return QJsonObject{{"subtaskId", QJsonValue(id)},
                           {"subtaskUuid", in[QLatin1String("subtaskUuid")]},
                           {"subtaskName", in[QLatin1String("subtaskName")]},
                           {"subtaskType", in[QLatin1String("subtaskType")]},
                           {"reportTplId", QJsonValue(idOf(in[QLatin1String("reportTplId")]))},
                           {"dueTime", QJsonValue(idOf(in[QLatin1String("dueTime")]))},
                           {"assignees", idArray(in[QLatin1String("subtaskAssgineeIds")])},
                           {"pre", in[QLatin1String("preSubtaskUuids")]},
                           {"next", in[QLatin1String("nextSubtaskUuids")]}};
    }

    QJsonObject storeTemplate(const QJsonObject &body, QJsonObject &group, int index)
    {
        const QJsonArray in = body.value(QLatin1String("subtasks")).toArray();
        if (in.isEmpty())
            return envelope(20507);
        const QJsonObject limits = group.value(QLatin1String("limits")).toObject();
        QJsonArray list = group.value(QLatin1String("task_templates")).toArray();
        if (index < 0 && list.size() >= limits.value(QLatin1String("templates")).toInt())
            return envelope(20513);
        if (in.size() > limits.value(QLatin1String("template_subtasks")).toInt())
            return envelope(20515);
        const int code = checkSubtasks(in, idOf(body.value(QLatin1String("groupId"))), false);
        if (code != 1)
            return envelope(code);
        QJsonArray subtasks;
        for (const QJsonValue &subtask : in)
            subtasks.append(templateSubtask(subtask, m_nextId++));
        const qint64 templateId = index < 0 ? m_nextId++ : idOf(list.at(index)[QLatin1String("taskMTplId")]);
        const QJsonObject entry{{"taskMTplId", QJsonValue(templateId)},
                                {"taskMTplName", body.value(QLatin1String("taskMTplName"))},
                                {"creator", QJsonValue(myId())},
                                {"createTime", QJsonValue(now())},
                                {"subtasks", subtasks}};
        if (index < 0)
            list.append(entry);
        else
            list.replace(index, entry);
        group.insert(QStringLiteral("task_templates"), list);
        return envelope(1, {{"taskMTplId", QJsonValue(templateId)}});
    }

    QJsonObject createTemplate(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        return storeTemplate(body, group, -1);
    }

    QJsonObject modifyTemplate(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const int index = templateIndex(group, idOf(body.value(QLatin1String("taskMTplId"))));
        if (index < 0)
            return envelope(20509);
        return storeTemplate(body, group, index);
    }

    QJsonObject startTask(const QJsonObject &body, QJsonObject &group, std::vector<Event> &events)
    {
        const qint64 groupId = idOf(body.value(QLatin1String("groupId")));
        const QJsonArray in = body.value(QLatin1String("subtasks")).toArray();
        if (in.isEmpty())
            return envelope(20504);
        const int code = checkSubtasks(in, groupId, true);
        if (code != 1)
            return envelope(code);
        const QJsonObject limits = group.value(QLatin1String("limits")).toObject();
        QJsonArray ongoing = group.value(QLatin1String("ongoing")).toArray();
        if (ongoing.size() >= limits.value(QLatin1String("ongoing_tasks")).toInt())
            return envelope(20512);
        if (in.size() > limits.value(QLatin1String("subtasks")).toInt())
            return envelope(20514);
        const qint64 taskId = m_nextId++;
        QJsonArray subtasks;
        for (const QJsonValue &subtask : in)
            subtasks.append(QJsonObject{{"subTaskId", QJsonValue(m_nextId++)},
                                        {"subtaskUuid", subtask[QLatin1String("subtaskUuid")]},
                                        {"subTaskName", subtask[QLatin1String("subtaskName")]},
                                        {"assignees", idArray(subtask[QLatin1String("subtaskAssgineeIds")])},
                                        {"state", 0},
                                        {"dueTime", QJsonValue(idOf(subtask[QLatin1String("dueTime")]))}});
        const QString name = body.value(QLatin1String("taskMName")).toString();
        const QJsonObject task{{"taskMId", QJsonValue(taskId)},       {"taskMName", name},
                               {"startUserId", QJsonValue(myId())},   {"startUserName", myName()},
                               {"startTime", QJsonValue(now())},      {"dueTime", QJsonValue(idOf(body.value(QLatin1String("dueTime"))))},
                               {"subtasks", subtasks}};
        ongoing.append(task);
        group.insert(QStringLiteral("ongoing"), ongoing);
        const QJsonObject started{{"group_id", QJsonValue(groupId)},
                                  {"group_name", groupEntry(groupId).value(QLatin1String("group_name"))},
                                  {"taskm_id", QJsonValue(taskId)},
                                  {"taskm_name", name},
                                  {"handle_user_id", QJsonValue(myId())},
                                  {"sender_name", myName()},
                                  {"handle_information", body.value(QLatin1String("startInfo"))},
                                  {"handle_time", QJsonValue(now())}};
        events.push_back(Event{kTaskStartInfoSlot, compactText(started), 0});
        bool mine = false;
        for (const QJsonValue &subtask : subtasks)
            mine = mine || assignedTo(subtask, myId());
        if (mine)
            events.push_back(Event{kTaskAssignedCountSlot,
                                   compactText(QJsonObject{{"group_id", QJsonValue(groupId)},
                                                           {"assigned_count", toDoCount(group)}}),
                                   0});
        return envelope(1, {{"taskmId", QJsonValue(taskId)}});
    }

    QJsonObject m_groups; // group id (text) -> its task data, changed by the run
    qint64 m_nextId = 900001;
};

CORVANE_FEATURE(TasksFeature);

// POST /v2.0/taskM/<method>: the methods above; other methods answer the
// envelope with resultCode 0.
WebReply serveTaskApi(const WebRequest &request)
{
    static const QRegularExpression method(QStringLiteral("^/v2\\.0/taskM/([A-Za-z]+)$"));
    const QRegularExpressionMatch match = method.match(request.path);
    WebReply reply;
    reply.contentType = "application/json";
    if (request.method != "POST" || !match.hasMatch()) {
        reply.status = 404;
        reply.body = "{}";
        return reply;
    }
    const std::optional<std::string> text =
        Service::instance().webReply("taskM/" + match.captured(1).toStdString(), request.body);
    reply.body = text ? QByteArray::fromStdString(*text) : QByteArray::fromStdString(compactText(envelope(0)));
    return reply;
}

CORVANE_WEB_ROUTE(kPrefix, serveTaskApi);

} // namespace

} // namespace corvane
