/*
 * Answers a JSON task API for groups from an in-memory copy of the demo organisation's "tasks"
 * section, which reset() loads and later calls change. A POST passes through serveTaskApi to the
 * service under the key "taskM/<method>"; the handler registered there checks the caller, takes
 * the group's object out of m_groups, runs one method on it and stores it again. Qt's JSON types
 * are values, so an edit must be put back level by level: sub-task into task, task into group,
 * group into m_groups. Some methods also push events, whose conversation rows ownRow files first.
 * Two functions set on the shared ServiceState reach the same data without a request.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_group_settings.h"
#include "tl_corvane_json.h"
#include "tl_corvane_own_events.h"
#include "tl_corvane_service.h"
#include "tl_corvane_web_host.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

namespace corvane {

namespace {

constexpr int kTaskStartInfoSlot = 176;         // callbackTaskMStartInfo
constexpr int kTaskCloseInfoSlot = 177;         // callbackTaskMCloseInfo
constexpr int kTaskAssignedCountSlot = 185;     // callbackTaskMTaskAssignedCountUpdate
constexpr int kTaskStatusSubmitSlot = 178;      // callbackTaskMTaskStatusSubmitInfo
constexpr int kTaskAssigneeEditSlot = 179;      // callbackTaskMTaskAssigneeEditInfo
// The page size history() falls back to when the body gives none or one below 1.
constexpr int kHistoryPageSize = 10;
// The conversation rows of the user's own task events.
constexpr int kStartNoticeType = 204;
constexpr int kStatusSubmitNoticeType = 205;
constexpr int kCloseNoticeType = 206;
constexpr int kAssigneeEditNoticeType = 207;
constexpr int kAssigneeAdded = 1;
constexpr int kAssigneeRemoved = 2;

// The pattern in serveTaskApi spells this path out again, so the two must change together.
const char kPrefix[] = "/v2.0/taskM/";

// Milliseconds since the epoch, the unit in which due, start, end and history times are stored and
// compared.
qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

// Goes through QVariant so that an id may come as a number or as text: 42 and "42" both give 42. A
// value that is absent or not numeric gives 0, which the callers treat as "no id" or "no time".
qint64 idOf(const QJsonValue &value) { return value.toVariant().toLongLong(); }

// Wraps a reply in the shape shared by all the methods. Code 1 is the one success; any other code
// is described as "failed", and the caller tells failures apart by the number. Without data the
// reply still carries an empty "data" object.
QJsonObject envelope(int code, const QJsonObject &data = QJsonObject())
{
    return QJsonObject{{"resultCode", code},
                       {"resultDesc", code == 1 ? QStringLiteral("success") : QStringLiteral("failed")},
                       {"timestamp", QJsonValue(now())},
                       {"data", data}};
}

// Returns 0 or 1 because most replies carry the flag as a number. A due time of 0 means that none
// is set and never expires, and one equal to the current millisecond has not expired yet.
int expired(qint64 dueTime) { return dueTime > 0 && dueTime < now() ? 1 : 0; }

// Turns each id into a number, so that ids sent as text are stored like the others. Order and
// duplicates are kept, and a value that is not an array gives an empty list.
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
    // Both functions capture this object and work on m_groups directly, so they see what finished
    // requests have stored, and the destructor has to take them away again.
    explicit TasksFeature(ServiceState &state) : Feature(state)
    {
        state.taskOfSubtask = [this](qint64 groupId, qint64 subtaskId) { return taskWithSubtask(groupId, subtaskId); };
        state.memberTaskStep = [this](qint64 groupId, qint64 taskId, qint64 subtaskId, int status, qint64 memberId,
                                      const QString &memberName) {
            return memberStep(groupId, taskId, subtaskId, status, memberId, memberName);
        };
    }

    ~TasksFeature() override
    {
        // The state is only referenced here, not owned, so it can live on after this object; a
        // function left in it would then be called on a destroyed feature.
        state().taskOfSubtask = nullptr;
        state().memberTaskStep = nullptr;
    }

    void initialised() override { reset(); }

    // Drops all that the run changed by reading the section afresh. The groups and the id counter
    // go back together, so the same calls after a reset hand out the same ids.
    void reset() override
    {
        // This is a value of its own: edits to m_groups do not reach the organisation, which is
        // why a later reset finds the section as it was.
        m_groups = state().organisation.section(QStringLiteral("tasks")).toObject();
        m_nextId = 900001;
    }

    // The text is the method name of the request path and must match it letter by letter, odd
    // capitals included, as in "getCompletedtaskMList". It need not resemble the name of the
    // member that serves it.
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
        add(handlers, "getSubTaskDetail", &TasksFeature::subTaskDetail);
        add(handlers, "getTaskMAndSubtaskHistory", &TasksFeature::history);
        add(handlers, "modifyTaskMandSubTaskDueTime", &TasksFeature::modifyDueTime);
        add(handlers, "modifyTaskMStatus", &TasksFeature::completeTask);
        add(handlers, "createSubTasks", &TasksFeature::createSubtask);
        add(handlers, "modifySubTaskStatus", &TasksFeature::modifySubtaskStatus);
        add(handlers, "modifySubTaskAssignee", &TasksFeature::modifySubtaskAssignee);
        add(handlers, "getDependencyList", &TasksFeature::dependencyList);
        add(handlers, "addDependency", &TasksFeature::addDependency);
        add(handlers, "deleteDependency", &TasksFeature::deleteDependency);
    }

private:
    using Method = QJsonObject (TasksFeature::*)(const QJsonObject &body, QJsonObject &group, std::vector<Event> &events);

    // Wraps a method with the steps common to all: check the caller, fetch the group, call, store
    // the group. The methods therefore work on the `group` they are given and leave m_groups
    // alone.
    void add(HandlerTable &handlers, const char *method, Method serve)
    {
        // The function keeps a bare pointer to this feature, so the handler may only be called
        // while the feature exists.
        handlers[std::string("taskM/") + method] = [this, serve](const Call &call) {
            const qint64 groupId = idOf(call.request.value(QLatin1String("groupId")));
            // A refused caller gets code 0 before the group is read, so nothing is changed and no
            // event is raised.
            if (!mayAsk(call.request, groupId))
                return Outcome{envelope(0), {}};
            const QString key = QString::number(groupId);
            // This is a copy. A group without task data gives an empty object, in which the
            // methods find empty lists and limits of 0.
            QJsonObject group = m_groups.value(key).toObject();
            std::vector<Event> events;
            // The method fills `events` while it runs, so they are moved into the outcome only
            // after the call has returned.
            Outcome outcome{(this->*serve)(call.request, group, events), {}};
            outcome.events = std::move(events);
            // This also runs after a failed call. It changes nothing then, because the methods
            // return their failure codes before they write to `group`; a new method has to keep to
            // that order.
            m_groups.insert(key, group);
            return outcome;
        };
    }

    // Gives 0 while nobody is signed in, since each absent level reads as an empty object.
    qint64 myId() const
    {
        return idOf(state().signedIn.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")));
    }

    QString myName() const
    {
        return state().signedIn.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_name")).toString();
    }

    // An unknown group gives an empty object. Its "members" then read as an empty list, so mayAsk
    // refuses the request without a check of its own.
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
        // The test for an empty sign-in has to be there: without it myId() would be 0 and a body
        // with no "userId" would match it.
        if (state().signedIn.isEmpty() || idOf(body.value(QLatin1String("userId"))) != myId())
            return false;
        // A group's "members" list holds accounts and not user ids, so the signed-in account is
        // looked up here.
        return groupEntry(groupId).value(QLatin1String("members")).toArray().contains(state().account());
    }

    // Everyone the group's member file names (as the member lists serve it,
    // with this run's changes), and the demo accounts.
    QHash<qint64, QString> people(qint64 groupId) const
    {
        // The result serves two ends: assigneesOf and assigneeChanges take names from it, and
        // checkSubtasks uses its keys as the set of ids that may be assigned.
        QHash<qint64, QString> names;
        const QJsonArray members = groupPeople(groupSettings(state(), groupEntry(groupId)));
        for (const QJsonValue &member : members)
            names.insert(idOf(member[QLatin1String("id")]), member[QLatin1String("name")].toString());
        const QJsonArray accounts = state().organisation.section(QStringLiteral("accounts")).toArray();
        for (const QJsonValue &account : accounts) {
            // Accounts outside the group are passed over, as otherwise checkSubtasks would accept
            // them as assignees.
            if (!groupEntry(groupId).value(QLatin1String("members")).toArray().contains(account[QLatin1String("account")]))
                continue;
            // insert() replaces an earlier entry, so where an id is in both sources the name of
            // the account wins over that of the member file.
            names.insert(idOf(account[QLatin1String("basic_info")][QLatin1String("user_id")]),
                         account[QLatin1String("my_account")][QLatin1String("user_name")].toString());
        }
        return names;
    }

    // Pairs each stored id with its name at the time of the reply, so a changed name shows at
    // once. An id that people() does not know stays in the list with an empty name.
    QJsonArray assigneesOf(const QJsonValue &ids, qint64 groupId) const
    {
        const QHash<qint64, QString> names = people(groupId);
        QJsonArray out;
        for (const QJsonValue &id : ids.toArray())
            out.append(QJsonObject{{"userId", QJsonValue(idOf(id))}, {"userName", names.value(idOf(id))}});
        return out;
    }

    // Compares by idOf, so an id matches whether it was stored as a number or as text. A sub-task
    // without assignees belongs to nobody.
    static bool assignedTo(const QJsonValue &subtask, qint64 userId)
    {
        for (const QJsonValue &id : subtask[QLatin1String("assignees")].toArray())
            if (idOf(id) == userId)
                return true;
        return false;
    }

    // Counts the signed-in user's sub-tasks that are not completed, over all ongoing tasks of the
    // group. State 2 is completed; 0 and 1 both count. With sub-tasks in states 0, 1 and 2 the
    // result is 2.
    int toDoCount(const QJsonObject &group) const
    {
        int count = 0;
        for (const QJsonValue &task : group.value(QLatin1String("ongoing")).toArray())
            for (const QJsonValue &subtask : task[QLatin1String("subtasks")].toArray())
                count += assignedTo(subtask, myId()) && subtask[QLatin1String("state")].toInt() != 2;
        return count;
    }

    // Lists ongoing tasks by filterType: 1 all, 2 those the user started, 3 those started by
    // others.
    QJsonObject ongoingList(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const int filterType = body.value(QLatin1String("filterType")).toInt();
        QJsonArray list;
        for (const QJsonValue &task : group.value(QLatin1String("ongoing")).toArray()) {
            const bool mine = idOf(task[QLatin1String("startUserId")]) == myId();
            // A filterType outside 1 to 3 skips every task, so the reply is a success with an
            // empty list and not a failure.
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

    // Answers the same count that assignedCount() sends as an event, so a client that asks and one
    // that listens see the same number.
    QJsonObject toDoNums(const QJsonObject &, QJsonObject &group, std::vector<Event> &)
    {
        return envelope(1, {{"toDoNum", toDoCount(group)}});
    }

    // Tasks completed during the run come first (newest first), then the
    // generated run of the demo, newest first too.
    QJsonObject completedList(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        // Two sources are paged as if they were one list. completeTask appends, so "finished" is
        // read from its end; the generated tasks exist only as a rule in "completed" and are built
        // when a page reaches them.
        const QJsonArray finished = group.value(QLatin1String("finished")).toArray();
        const QJsonObject run = group.value(QLatin1String("completed")).toObject();
        const int count = run.value(QLatin1String("count")).toInt();
        const int total = finished.size() + count;
        const int pageIndex = qMax(0, body.value(QLatin1String("pageIndex")).toInt());
        // At least 1, since the size is also the divisor of the page total below.
        const int pageSize = qMax(1, body.value(QLatin1String("pageSize")).toInt());
        QJsonArray list;
        // With 2 finished tasks and a run of 5, total is 7. Indexes 0 and 1 give finished[1] and
        // finished[0], index 2 gives generated number 5 and index 6 number 1. Pages of 3 make (7 +
        // 2) / 3 = 3 pages. A page past the end starts at or beyond total, so its list is empty.
        for (int index = pageIndex * pageSize; index < qMin(total, (pageIndex + 1) * pageSize); ++index) {
            const QJsonObject task = index < finished.size()
                                         ? finished.at(finished.size() - 1 - index).toObject()
                                         : generatedTask(run, count - (index - finished.size()));
            list.append(QJsonObject{{"taskMId", task.value(QLatin1String("taskMId"))},
                                    {"taskMName", task.value(QLatin1String("taskMName"))},
                                    {"startTime", task.value(QLatin1String("startTime"))},
                                    {"startUserName", task.value(QLatin1String("startUserName"))},
                                    {"endTime", task.value(QLatin1String("endTime"))},
                                    {"endUserName", task.value(QLatin1String("endUserName"))}});
        }
        return envelope(1, {{"pageIndex", pageIndex},
                            {"pageSize", pageSize},
                            {"pageTotal", (total + pageSize - 1) / pageSize},
                            {"total", total},
                            {"taskMList", list}});
    }

    // status 1 every sub-task of the user, 2 the completed ones, 3 the others.
    QJsonObject assignedToUser(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        // Like the filter of ongoingList, a status outside 1 to 3 matches nothing and gives an
        // empty list with code 1.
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
            // A task in which no sub-task passed the filter is left out, so every listed task has
            // at least one.
            if (!subTasks.isEmpty())
                list.append(QJsonObject{{"taskMId", task[QLatin1String("taskMId")]},
                                        {"taskMName", task[QLatin1String("taskMName")]},
                                        {"subTasks", subTasks}});
        }
        return envelope(1, {{"taskMList", list}});
    }

    // The task model. An ongoing task: taskMId, taskMName, startUserId,
    // startUserName, startTime, dueTime, history (newest first) and its
    // sub-tasks: subTaskId, subtaskUuid, subTaskName, assignees, state,
    // dueTime, reportTplId, pre and next (uuids), report, history. Completed
    // tasks are those the run completed ("finished") and the generated run.

    int ongoingIndex(const QJsonObject &group, qint64 taskId) const
    {
        // Finds the task's place in "ongoing", or -1. The index holds only until that array
        // changes, so callers look it up right before they use it.
        const QJsonArray ongoing = group.value(QLatin1String("ongoing")).toArray();
        for (int index = 0; index < ongoing.size(); ++index)
            if (idOf(ongoing.at(index)[QLatin1String("taskMId")]) == taskId)
                return index;
        return -1;
    }

    // Returns a copy, or an empty object when the id is not ongoing. Changes to the copy take
    // effect through putOngoingTask.
    QJsonObject ongoingTask(const QJsonObject &group, qint64 taskId) const
    {
        const int index = ongoingIndex(group, taskId);
        return index < 0 ? QJsonObject() : group.value(QLatin1String("ongoing")).toArray().at(index).toObject();
    }

    // Number `number` (from 1) of the generated run, with the run's sub-tasks.
    static QJsonObject generatedTask(const QJsonObject &run, int number)
    {
        // Ids and start times follow from the number alone: number 1 has the first id and the
        // first start time, number 3 the first id plus 2 and the first time plus two steps. The
        // same number therefore gives the same task on each call, with nothing stored.
        const qint64 taskId = idOf(run.value(QLatin1String("first_task_id"))) + number - 1;
        const qint64 start =
            idOf(run.value(QLatin1String("first_start_time"))) + (number - 1) * idOf(run.value(QLatin1String("step_ms")));
        QJsonArray subtasks;
        int index = 0;
        for (const QJsonValue &entry : run.value(QLatin1String("subtasks")).toArray()) {
            QJsonObject subtask = entry.toObject();
            // The id encodes its task, and taskOfSubtask divides by 100 to get back: the second
            // sub-task of task 5001 is 500102, and 500102 / 100 is 5001. This holds for up to 99
            // sub-tasks per task.
            const qint64 subTaskId = taskId * 100 + ++index;
            subtask.insert(QStringLiteral("subTaskId"), QJsonValue(subTaskId));
            // The id in hexadecimal, filled on the left with 'e' to 32 characters: 500102 is
            // 7a186, so 27 times 'e' come before it. Since the id goes in, the uuid differs
            // between the tasks of the run.
            subtask.insert(QStringLiteral("subtaskUuid"), QStringLiteral("%1").arg(subTaskId, 32, 16, QLatin1Char('e')));
            subtask.insert(QStringLiteral("state"), 2);
            // first() needs a non-empty array, so each sub-task of the run must name an assignee.
            // The report is set one hour after the start, well before the end of the task a day
            // after it.
            subtask.insert(QStringLiteral("report"),
                           QJsonObject{{"userId", subtask.value(QLatin1String("assignees")).toArray().first()},
                                       {"userName", run.value(QLatin1String("end_user_name"))},
                                       {"time", QJsonValue(start + 3600000)}});
            subtasks.append(subtask);
        }
        const QString starter = run.value(QLatin1String("start_user_name")).toString();
        const QString ender = run.value(QLatin1String("end_user_name")).toString();
        // The run's name is a pattern into which arg() puts the number. The due time is 0, so a
        // generated task never shows as expired. The history has the completion before the start,
        // since readers expect the newest line first.
        return QJsonObject{
            {"taskMId", QJsonValue(taskId)},
            {"taskMName", run.value(QLatin1String("name")).toString().arg(number)},
            {"startUserName", starter},
            {"startTime", QJsonValue(start)},
            {"endUserName", ender},
            {"endTime", QJsonValue(start + 86400000)},
            {"dueTime", 0},
            {"exportUrl", run.value(QLatin1String("export_urls")).toObject().value(QString::number(taskId))},
            {"subtasks", subtasks},
            {"history", QJsonArray{QJsonObject{{"text", ender + QStringLiteral(" completed the task")},
                                               {"time", QJsonValue(start + 86400000)}},
                                   QJsonObject{{"text", starter + QStringLiteral(" started the task")},
                                               {"time", QJsonValue(start)}}}}};
    }

    // Looks among the tasks finished in the run, then works out by arithmetic whether the id
    // belongs to the generated run. An empty object means that the task is not completed; it may
    // be ongoing or unknown.
    QJsonObject completedTask(const QJsonObject &group, qint64 taskId) const
    {
        for (const QJsonValue &task : group.value(QLatin1String("finished")).toArray())
            if (idOf(task[QLatin1String("taskMId")]) == taskId)
                return task.toObject();
        const QJsonObject run = group.value(QLatin1String("completed")).toObject();
        const qint64 first = idOf(run.value(QLatin1String("first_task_id")));
        // A group without a run has a first id of 0, which the first test rules out. With a first
        // id of 5001 and a count of 40 the ids 5001 to 5040 match, and 5040 is number 40.
        if (first > 0 && taskId >= first && taskId < first + run.value(QLatin1String("count")).toInt())
            return generatedTask(run, int(taskId - first) + 1);
        return QJsonObject();
    }

    // The task holding the sub-task, ongoing or completed; the sub-task's
    // index in it goes to `index`.
    QJsonObject taskOfSubtask(const QJsonObject &group, qint64 subTaskId, int *index, bool *completed) const
    {
        // Writes `index` only on a match, so the caller's starting value stays when nothing is
        // found.
        const auto find = [subTaskId, index](const QJsonObject &task) {
            const QJsonArray subtasks = task.value(QLatin1String("subtasks")).toArray();
            for (int at = 0; at < subtasks.size(); ++at)
                if (idOf(subtasks.at(at)[QLatin1String("subTaskId")]) == subTaskId) {
                    *index = at;
                    return true;
                }
            return false;
        };
        *completed = false;
        // Ongoing tasks are searched first; a match here returns while `completed` is still false.
        for (const QJsonValue &task : group.value(QLatin1String("ongoing")).toArray())
            if (find(task.toObject()))
                return task.toObject();
        *completed = true;
        // From here on `completed` is true, and it stays true when nothing is found at all.
        // Callers must therefore test for an empty task before they look at the flag.
        for (const QJsonValue &task : group.value(QLatin1String("finished")).toArray())
            if (find(task.toObject()))
                return task.toObject();
        // Generated tasks are not stored, so the id of the task is taken from that of the
        // sub-task. find() still has to confirm it, because the division gives a task id for
        // numbers that no sub-task has.
        const QJsonObject generated = completedTask(group, subTaskId / 100);
        if (!generated.isEmpty() && find(generated))
            return generated;
        return QJsonObject();
    }

    // Swaps in the edited task by its id, in the copy of the group only. A task that is not
    // ongoing is not added: the list then stays as it was, so new tasks have to be appended by
    // other means, as startTask does.
    void putOngoingTask(QJsonObject &group, const QJsonObject &task) const
    {
        QJsonArray ongoing = group.value(QLatin1String("ongoing")).toArray();
        const int index = ongoingIndex(group, idOf(task.value(QLatin1String("taskMId"))));
        if (index >= 0)
            ongoing.replace(index, task);
        group.insert(QStringLiteral("ongoing"), ongoing);
    }

    // Returns a copy; an index outside the array gives an empty object.
    static QJsonObject subtaskAt(const QJsonObject &task, int index)
    {
        return task.value(QLatin1String("subtasks")).toArray().at(index).toObject();
    }

    // Puts an edited sub-task back into the copy of its task. replace() needs an index that
    // exists, so callers pass one that a search has just found. The task itself must still be
    // stored with putOngoingTask.
    static void putSubtask(QJsonObject &task, int index, const QJsonObject &subtask)
    {
        QJsonArray subtasks = task.value(QLatin1String("subtasks")).toArray();
        subtasks.replace(index, subtask);
        task.insert(QStringLiteral("subtasks"), subtasks);
    }

    // Links between sub-tasks are kept as uuids and lead only within one task, so the search stays
    // in the given task. The result is -1 when a link leads nowhere, which callers must test
    // before they use it as an index.
    static int subtaskIndexByUuid(const QJsonObject &task, const QString &uuid)
    {
        const QJsonArray subtasks = task.value(QLatin1String("subtasks")).toArray();
        for (int index = 0; index < subtasks.size(); ++index)
            if (subtasks.at(index)[QLatin1String("subtaskUuid")].toString() == uuid)
                return index;
        return -1;
    }

    // Sub-tasks added by createSubtask carry their own "sqe"; the others are numbered by position
    // from 1, so the third one without it gets 3. Presence is tested and not the value, so a
    // stored 0 is returned as 0.
    static qint64 sequenceOf(const QJsonObject &subtask, int index)
    {
        return subtask.contains(QLatin1String("sqe")) ? idOf(subtask.value(QLatin1String("sqe"))) : index + 1;
    }

    // Serves state.taskOfSubtask. It reads m_groups, so while a request is still running it sees
    // the group as it was before that request.
    QJsonObject taskWithSubtask(qint64 groupId, qint64 subtaskId) const
    {
        int index = -1;
        bool completed = false;
        QJsonObject task = taskOfSubtask(m_groups.value(QString::number(groupId)).toObject(), subtaskId, &index, &completed);
        if (task.isEmpty())
            return QJsonObject();
        // `task` is a copy, so these two extra keys reach the caller but are never stored with the
        // task.
        task.insert(QStringLiteral("subtask"), subtaskAt(task, index));
        task.insert(QStringLiteral("completed"), completed);
        return task;
    }

    // The sub-task's report: the demo's own, else one filed in this run.
    QJsonObject reportOf(const QJsonObject &subtask) const
    {
        const QJsonObject own = subtask.value(QLatin1String("report")).toObject();
        // Without a lookup in the state the empty report is returned, which the callers read as
        // "not reported yet".
        if (!own.isEmpty() || !state().taskReportOf)
            return own;
        const QJsonObject filed = state().taskReportOf(idOf(subtask.value(QLatin1String("subTaskId"))));
        if (filed.isEmpty())
            return filed;
        // Renames the filed report's keys to those of a stored one, so that subTaskDetail can read
        // both in the same way.
        return QJsonObject{{"userId", filed.value(QLatin1String("reportUserId"))},
                           {"userName", filed.value(QLatin1String("reportUserName"))},
                           {"time", filed.value(QLatin1String("reportTime"))}};
    }

    // 1 reported, 0 not yet, 2 when the sub-task has no report template.
    static int reportStatusOf(const QJsonObject &subtask, const QJsonObject &report)
    {
        // Tested first: without a template the answer is 2, even if a report was found. An absent
        // id reads as 0 and falls under this too.
        if (idOf(subtask.value(QLatin1String("reportTplId"))) <= 0)
            return 2;
        return report.isEmpty() ? 0 : 1;
    }

    // Records the line under the signed-in user's name; the overload below takes a name, so that
    // memberStep can write as another member. Both change only `holder`, which the caller still
    // has to put back.
    void appendHistory(QJsonObject &holder, const QString &line) const { appendHistory(holder, line, myName()); }
    static void appendHistory(QJsonObject &holder, const QString &line, const QString &who)
    {
        QJsonArray history = holder.value(QLatin1String("history")).toArray();
        // Puts the new line in front, so the first page of history() shows the latest changes. A
        // holder without a history gets one here.
        history.prepend(QJsonObject{{"text", who + QLatin1Char(' ') + line}, {"time", QJsonValue(now())}});
        holder.insert(QStringLiteral("history"), history);
    }

    // Wraps plain uuids into the objects that replies use for links. It does not check that the
    // uuids exist, so counts made from the result include links that lead nowhere.
    static QJsonArray uuidLinks(const QJsonValue &uuids)
    {
        QJsonArray out;
        for (const QJsonValue &uuid : uuids.toArray())
            out.append(QJsonObject{{"subtaskUuid", uuid}});
        return out;
    }

    QJsonObject taskStatus(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const qint64 taskId = idOf(body.value(QLatin1String("taskMId")));
        // 1 is ongoing, 2 completed, 0 unknown. Code 20009 is the answer here and elsewhere when a
        // task id is in neither group of tasks.
        const int status = !ongoingTask(group, taskId).isEmpty() ? 1 : !completedTask(group, taskId).isEmpty() ? 2 : 0;
        if (status == 0)
            return envelope(20009);
        return envelope(1, {{"taskMId", QJsonValue(taskId)}, {"taskMStatus", status}});
    }

    QJsonObject subTaskList(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const qint64 groupId = idOf(body.value(QLatin1String("groupId")));
        const qint64 taskId = idOf(body.value(QLatin1String("taskMId")));
        QJsonObject task = ongoingTask(group, taskId);
        // Completed tasks are listed as well, so the reply below has to cope with fields that only
        // one of the two kinds has.
        if (task.isEmpty())
            task = completedTask(group, taskId);
        if (task.isEmpty())
            return envelope(20009);
        QJsonArray subtasks;
        const QJsonArray stored = task.value(QLatin1String("subtasks")).toArray();
        for (int index = 0; index < stored.size(); ++index) {
            const QJsonObject subtask = stored.at(index).toObject();
            const qint64 due = idOf(subtask[QLatin1String("dueTime")]);
            const QJsonArray pre = uuidLinks(subtask[QLatin1String("pre")]);
            const QJsonArray next = uuidLinks(subtask[QLatin1String("next")]);
            // This reply gives "isExpire" as true or false, whereas the lists of tasks give it as
            // 0 or 1.
            subtasks.append(QJsonObject{{"subtaskId", subtask[QLatin1String("subTaskId")]},
                                        {"subtaskUuid", subtask[QLatin1String("subtaskUuid")]},
                                        {"subtaskName", subtask[QLatin1String("subTaskName")]},
                                        {"subtaskSqe", QJsonValue(sequenceOf(subtask, index))},
                                        {"subtaskStatus", subtask[QLatin1String("state")]},
                                        {"subTaskDueTime", QJsonValue(due)},
                                        {"isExpire", expired(due) == 1},
                                        {"dependenyNum", pre.size() + next.size()},
                                        {"assignee", assigneesOf(subtask[QLatin1String("assignees")], groupId)},
                                        {"preSubtasks", pre},
                                        {"nextSubtasks", next}});
        }
        // An ongoing task has no end fields. QJsonObject drops a pair whose value is undefined, so
        // those keys are then absent from the reply. The due time and the export address are
        // converted first and so come as 0 and as empty text.
        return envelope(1, {{"taskMId", task.value(QLatin1String("taskMId"))},
                            {"taskMName", task.value(QLatin1String("taskMName"))},
                            {"taskMDueTime", QJsonValue(idOf(task.value(QLatin1String("dueTime"))))},
                            {"taskMStartTime", task.value(QLatin1String("startTime"))},
                            {"taskMStartUserId", task.value(QLatin1String("startUserId"))},
                            {"taskMStartUserName", task.value(QLatin1String("startUserName"))},
                            {"taskMTEndUserName", task.value(QLatin1String("endUserName"))},
                            {"taskMEndUserId", task.value(QLatin1String("endUserId"))},
                            {"taskMEndTime", task.value(QLatin1String("endTime"))},
                            {"exportUrl", task.value(QLatin1String("exportUrl")).toString()},
                            {"subtasks", subtasks}});
    }

    // Works for ongoing and completed tasks alike, as it only reads. Code 20525 stands for a
    // sub-task that was not found.
    QJsonObject subTaskDetail(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const qint64 groupId = idOf(body.value(QLatin1String("groupId")));
        int index = -1;
        bool completed = false;
        const QJsonObject task = taskOfSubtask(group, idOf(body.value(QLatin1String("subTaskId"))), &index, &completed);
        if (task.isEmpty())
            return envelope(20525);
        const QJsonObject subtask = subtaskAt(task, index);
        // Counts the previous sub-tasks that still hold this one back. If "pre" names one
        // completed, one open and one that is not in the task, the result is 1, while
        // "dependencyNum" counts all three and the next ones as well.
        int uncompleted = 0;
        for (const QJsonValue &uuid : subtask.value(QLatin1String("pre")).toArray()) {
            const int at = subtaskIndexByUuid(task, uuid.toString());
            uncompleted += at >= 0 && subtaskAt(task, at).value(QLatin1String("state")).toInt() != 2;
        }
        const QJsonObject report = reportOf(subtask);
        return envelope(
            1, {{"subTaskId", subtask.value(QLatin1String("subTaskId"))},
                {"subTaskName", subtask.value(QLatin1String("subTaskName"))},
                {"subTaskStatus", subtask.value(QLatin1String("state"))},
                {"reportStatus", reportStatusOf(subtask, report)},
                {"dueTime", QJsonValue(idOf(subtask.value(QLatin1String("dueTime"))))},
                {"dependencyNum",
                 subtask.value(QLatin1String("pre")).toArray().size() + subtask.value(QLatin1String("next")).toArray().size()},
                {"preTaskUncompletedNum", uncompleted},
                {"reportUserId", QJsonValue(idOf(report.value(QLatin1String("userId"))))},
                {"reportUserName", report.value(QLatin1String("userName")).toString()},
                {"reportTime", QJsonValue(idOf(report.value(QLatin1String("time"))))},
                {"subtaskAssginees", assigneesOf(subtask.value(QLatin1String("assignees")), groupId)},
                {"preSubtasks", uuidLinks(subtask.value(QLatin1String("pre")))},
                {"nextSubtasks", uuidLinks(subtask.value(QLatin1String("next")))}});
    }

    // historyType 1: the task's lines, 2: the sub-task's; pages from index 0.
    QJsonObject history(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        // The same key holds a task id or a sub-task id, depending on historyType. Any type other
        // than 1 is treated as a sub-task's.
        const qint64 id = idOf(body.value(QLatin1String("id")));
        QJsonArray lines;
        if (body.value(QLatin1String("historyType")).toInt() == 1) {
            QJsonObject task = ongoingTask(group, id);
            if (task.isEmpty())
                task = completedTask(group, id);
            if (task.isEmpty())
                return envelope(20009);
            lines = task.value(QLatin1String("history")).toArray();
        } else {
            int index = -1;
            bool completed = false;
            const QJsonObject task = taskOfSubtask(group, id, &index, &completed);
            if (task.isEmpty())
                return envelope(20525);
            lines = subtaskAt(task, index).value(QLatin1String("history")).toArray();
        }
        const int pageIndex = qMax(0, body.value(QLatin1String("pageIndex")).toInt());
        const int pageSize = body.value(QLatin1String("pageSize")).toInt() > 0 ? body.value(QLatin1String("pageSize")).toInt()
                                                                                 : kHistoryPageSize;
        QJsonArray page;
        for (int at = pageIndex * pageSize; at < qMin(lines.size(), (pageIndex + 1) * pageSize); ++at)
            page.append(QJsonObject{{"operationDescription", lines.at(at)[QLatin1String("text")]},
                                    {"time", lines.at(at)[QLatin1String("time")]}});
        return envelope(1, {{"total", lines.size()},
                            {"pageIndex", pageIndex},
                            {"pageTotal", (lines.size() + pageSize - 1) / pageSize},
                            {"operation", page}});
    }

    // modifyType 1 the task's due time, 2 a sub-task's; 0 clears it.
    QJsonObject modifyDueTime(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        // Negative or unreadable times become 0, and so remove the due time.
        const qint64 dueTime = qMax<qint64>(0, idOf(body.value(QLatin1String("dueTime"))));
        const int modifyType = body.value(QLatin1String("modifyType")).toInt();
        const qint64 taskId = idOf(body.value(QLatin1String("taskMId")));
        const qint64 subTaskId = idOf(body.value(QLatin1String("subTaskId")));
        // Shown in the local time zone of the machine that serves the request. For 0 this text is
        // made but not used.
        const QString shown = QDateTime::fromMSecsSinceEpoch(dueTime).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
        const QString line =
            dueTime > 0 ? QStringLiteral("set the due time to %1").arg(shown) : QStringLiteral("removed the due time");
        QJsonObject task;
        if (modifyType == 1) {
            task = ongoingTask(group, taskId);
            // Two failures are told apart: 20009 when the task is unknown, 20511 when it exists
            // but is completed and can no longer be changed.
            if (task.isEmpty())
                return envelope(completedTask(group, taskId).isEmpty() ? 20009 : 20511);
            task.insert(QStringLiteral("dueTime"), QJsonValue(dueTime));
            appendHistory(task, line + QStringLiteral(" of the task"));
        } else if (modifyType == 2) {
            int index = -1;
            bool completed = false;
            task = taskOfSubtask(group, subTaskId, &index, &completed);
            if (task.isEmpty())
                return envelope(20525);
            if (completed)
                return envelope(20511);
            // The change goes inward and then out again: copy the sub-task, edit it, put it into
            // the task, and store the task at the end. Leaving out one of the puts would lose the
            // change without an error.
            QJsonObject subtask = subtaskAt(task, index);
            subtask.insert(QStringLiteral("dueTime"), QJsonValue(dueTime));
            appendHistory(subtask, line);
            putSubtask(task, index, subtask);
            // The task's own history gets a line too, with the sub-task's name in it, since that
            // history covers all of its sub-tasks.
            appendHistory(task, line + QStringLiteral(" of ") + subtask.value(QLatin1String("subTaskName")).toString());
        } else {
            // Returning here matters, as `task` is still empty and must not reach putOngoingTask.
            return envelope(0);
        }
        putOngoingTask(group, task);
        return envelope(1, {{"modifyType", modifyType}, {"subTaskId", QJsonValue(subTaskId)}, {"dueTime", QJsonValue(dueTime)}});
    }

    // Only the starter completes a task; it moves to the completed ones, and
    // the group learns it as it learns the start.
    QJsonObject completeTask(const QJsonObject &body, QJsonObject &group, std::vector<Event> &events)
    {
        const qint64 groupId = idOf(body.value(QLatin1String("groupId")));
        const qint64 taskId = idOf(body.value(QLatin1String("taskMId")));
        QJsonObject task = ongoingTask(group, taskId);
        if (task.isEmpty())
            return envelope(completedTask(group, taskId).isEmpty() ? 20009 : 20511);
        // 2, for completed, is the only status that can be asked for, and only the starter may
        // ask. Both refusals share code 0.
        if (body.value(QLatin1String("status")).toInt() != 2 || idOf(task.value(QLatin1String("startUserId"))) != myId())
            return envelope(0);
        const QString info = body.value(QLatin1String("info")).toString();
        appendHistory(task, info.isEmpty() ? QStringLiteral("completed the task")
                                           : QStringLiteral("completed the task: ") + info);
        // The end fields and the history line are set on the copy before it is moved, because
        // "finished" receives the copy and not the old entry.
        task.insert(QStringLiteral("endUserId"), QJsonValue(myId()));
        task.insert(QStringLiteral("endUserName"), myName());
        task.insert(QStringLiteral("endTime"), QJsonValue(now()));
        QJsonArray ongoing = group.value(QLatin1String("ongoing")).toArray();
        // The index cannot be -1, since the task was found above and the group has not changed
        // since then.
        ongoing.removeAt(ongoingIndex(group, taskId));
        group.insert(QStringLiteral("ongoing"), ongoing);
        QJsonArray finished = group.value(QLatin1String("finished")).toArray();
        // Appending keeps the order of completion, which completedList relies on when it reads
        // from the end.
        finished.append(task);
        group.insert(QStringLiteral("finished"), finished);
        // Taken back from the task, so that the task, the event and the conversation row all carry
        // the same time.
        const qint64 time = idOf(task.value(QLatin1String("endTime")));
        events.push_back(ownRow(kTaskCloseInfoSlot, taskEvent(groupId, task, info, time), kCloseNoticeType,
                                "taskm_close_json", time));
        // The count is taken after the task has left "ongoing", so its sub-tasks are no longer in
        // it. When the user had none in this task the count is unchanged and no event is sent.
        if (hasSubtaskOf(task, myId()))
            events.push_back(assignedCount(groupId, group));
        return envelope(1, {{"taskMId", QJsonValue(taskId)}, {"status", 2}});
    }

    // Adds `uuid` to the list `key` of the sub-task at `index`, once.
    static void link(QJsonObject &task, int index, const char *key, const QString &uuid)
    {
        // Sets one direction only. A full link takes two calls, one for each end with the opposite
        // key, or the two sub-tasks disagree about it. Adding a uuid that is already there changes
        // nothing.
        QJsonObject subtask = subtaskAt(task, index);
        QJsonArray list = subtask.value(QLatin1String(key)).toArray();
        if (!list.contains(uuid))
            list.append(uuid);
        subtask.insert(QLatin1String(key), list);
        putSubtask(task, index, subtask);
    }

    // Undoes one direction of a link; as with link(), the other end needs a call of its own.
    static void unlink(QJsonObject &task, int index, const char *key, const QString &uuid)
    {
        QJsonObject subtask = subtaskAt(task, index);
        QJsonArray list = subtask.value(QLatin1String(key)).toArray();
        // Runs from the back, so that removing an entry does not shift those still to be looked
        // at. It removes every occurrence, and nothing when the uuid is not listed.
        for (int at = list.size() - 1; at >= 0; --at)
            if (list.at(at).toString() == uuid)
                list.removeAt(at);
        subtask.insert(QLatin1String(key), list);
        putSubtask(task, index, subtask);
    }

    // Adds one sub-task to a running task. All checks come first; from the drawing of the id on,
    // nothing can fail any more.
    QJsonObject createSubtask(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const qint64 groupId = idOf(body.value(QLatin1String("groupId")));
        const QJsonObject in = body.value(QLatin1String("subtask")).toObject();
        // A name made only of blanks counts as empty.
        if (in.value(QLatin1String("subtaskName")).toString().trimmed().isEmpty())
            return envelope(20507);
        // This body spells the key "taskmId", where subTaskList and modifyDueTime read "taskMId".
        const qint64 taskId = idOf(body.value(QLatin1String("taskmId")));
        QJsonObject task = ongoingTask(group, taskId);
        if (task.isEmpty())
            return envelope(completedTask(group, taskId).isEmpty() ? 20009 : 20511);
        // An absent limit reads as 0, and the task then takes no further sub-task. With a limit of
        // 20 the twentieth is accepted and the next one refused with 20515.
        const int limit = group.value(QLatin1String("limits")).toObject().value(QLatin1String("task_subtasks")).toInt();
        if (task.value(QLatin1String("subtasks")).toArray().size() >= limit)
            return envelope(20515);
        // The list of one lets the new sub-task go through the same check as those of a template
        // or a new task. Assignees may be left out here.
        const int code = checkSubtasks(QJsonArray{in}, groupId, false);
        if (code != 1)
            return envelope(code);
        // Drawn after the checks, so that refused requests use up no ids.
        const qint64 subTaskId = m_nextId++;
        const QString uuid = in.value(QLatin1String("subtaskUuid")).toString();
        // The links start empty although the body may name some: they are added below with link(),
        // which also needs the sub-task to be in the task already.
        QJsonObject subtask{{"subTaskId", QJsonValue(subTaskId)},
                            {"subtaskUuid", uuid},
                            {"subTaskName", in.value(QLatin1String("subtaskName"))},
                            {"assignees", idArray(in.value(QLatin1String("subtaskAssgineeIds")))},
                            {"state", 0},
                            {"sqe", QJsonValue(idOf(in.value(QLatin1String("subtaskSqe"))))},
                            {"dueTime", QJsonValue(idOf(in.value(QLatin1String("dueTime"))))},
                            {"reportTplId", QJsonValue(idOf(in.value(QLatin1String("reportTplId"))))},
                            {"pre", QJsonArray()},
                            {"next", QJsonArray()}};
        appendHistory(subtask, QStringLiteral("created the sub-task"));
        QJsonArray subtasks = task.value(QLatin1String("subtasks")).toArray();
        subtasks.append(subtask);
        task.insert(QStringLiteral("subtasks"), subtasks);
        const int added = subtasks.size() - 1;
        // If the new sub-task names B as previous, its "pre" gets B and B's "next" gets the new
        // uuid. Uuids that are not in the task are skipped, as is a link of the sub-task to
        // itself.
        for (const QJsonValue &other : in.value(QLatin1String("pretask")).toArray()) {
            const int at = subtaskIndexByUuid(task, other.toString());
            if (at >= 0 && at != added) {
                link(task, added, "pre", other.toString());
                link(task, at, "next", uuid);
            }
        }
        // The mirror of the loop above: the new sub-task gets "next" and the other one "pre".
        for (const QJsonValue &other : in.value(QLatin1String("nexttask")).toArray()) {
            const int at = subtaskIndexByUuid(task, other.toString());
            if (at >= 0 && at != added) {
                link(task, added, "next", other.toString());
                link(task, at, "pre", uuid);
            }
        }
        appendHistory(task, QStringLiteral("added the sub-task ") + in.value(QLatin1String("subtaskName")).toString());
        putOngoingTask(group, task);
        return envelope(1, {{"subtaskId", QJsonValue(subTaskId)}});
    }

    // The sub-task of an ongoing task named by the body's "subTaskId", or
    // the failure code to answer.
    int editableSubtask(const QJsonObject &body, const QJsonObject &group, QJsonObject *task, int *index) const
    {
        // On success the caller gets the task and index to edit and code 1. `task` is filled for a
        // completed task too, so the code has to be checked before anything is changed.
        bool completed = false;
        *task = taskOfSubtask(group, idOf(body.value(QLatin1String("subTaskId"))), index, &completed);
        if (task->isEmpty())
            return 20525;
        return completed ? 20511 : 1;
    }

    // The fields common to the status and assignee events. ownRow depends on two of them:
    // "group_id" to file the row, and "task_name" to tell an event about a sub-task from one about
    // a whole task.
    QJsonObject eventHead(qint64 groupId, const QJsonObject &task, const QJsonObject &subtask) const
    {
        return QJsonObject{{"group_id", QJsonValue(groupId)},
                           {"group_name", groupEntry(groupId).value(QLatin1String("group_name"))},
                           {"taskm_id", task.value(QLatin1String("taskMId"))},
                           {"taskm_name", task.value(QLatin1String("taskMName"))},
                           {"task_id", subtask.value(QLatin1String("subTaskId"))},
                           {"task_name", subtask.value(QLatin1String("subTaskName"))},
                           {"sender_name", myName()}};
    }

    // The user's own task event names its conversation row (its sql id), and
    // the group's history keeps the row under the event's part, so that a
    // conversation that asks for its newest page again keeps it: a row
    // without an id is not shown at all. The group's list line names the
    // task and its sub-task, with the given fields.
    Event ownRow(int slot, QJsonObject event, int noticeType, const char *partKey, qint64 time,
                 QJsonObject lineFields = QJsonObject())
    {
        // The group is taken from the event, so an event without "group_id" would be filed under
        // group 0.
        const qint64 groupId = idOf(event.value(QLatin1String("group_id")));
        // Rows draw from the same counter as tasks and sub-tasks, so no row shares an id with
        // another one handed out since the reset.
        const qint64 sqlId = m_nextId++;
        // The event is kept before "sql_id" goes into it: the stored part has the id beside it,
        // while the event sent to the client carries it inside.
        state().notices.keepEvent(groupId, sqlId, noticeType, 0, myId(), myName(), state().account(), time,
                                  QJsonObject{{QString::fromLatin1(partKey), event}});
        lineFields.insert(QStringLiteral("taskm_name"), event.value(QLatin1String("taskm_name")));
        // Only events built by eventHead have "task_name". A start or a completion concerns the
        // whole task, so its list line gets no sub-task name.
        if (event.contains(QLatin1String("task_name")))
            lineFields.insert(QStringLiteral("taskm_task_name"), event.value(QLatin1String("task_name")));
        noteOwnLine(state(), groupId, noticeType, 0, myName(), lineFields);
        event.insert(QStringLiteral("sql_id"), QJsonValue(sqlId));
        return Event{slot, compactText(event), 0};
    }

    // An assignee or the task's starter sets any status, once every previous
    // sub-task is completed.
    QJsonObject modifySubtaskStatus(const QJsonObject &body, QJsonObject &group, std::vector<Event> &events)
    {
        const qint64 groupId = idOf(body.value(QLatin1String("groupId")));
        QJsonObject task;
        int index = -1;
        const int code = editableSubtask(body, group, &task, &index);
        if (code != 1)
            return envelope(code);
        QJsonObject subtask = subtaskAt(task, index);
        const int status = body.value(QLatin1String("subTaskStatus")).toInt();
        // The range check also protects setStatus, which uses the status as an index into its
        // three names.
        if (status < 0 || status > 2 ||
            (!assignedTo(subtask, myId()) && idOf(task.value(QLatin1String("startUserId"))) != myId()))
            return envelope(0);
        // This applies to every status and not just to completion: while a previous sub-task is in
        // state 0 or 1, this one cannot even be reopened. Links that lead nowhere do not block.
        for (const QJsonValue &uuid : subtask.value(QLatin1String("pre")).toArray()) {
            const int at = subtaskIndexByUuid(task, uuid.toString());
            if (at >= 0 && subtaskAt(task, at).value(QLatin1String("state")).toInt() != 2)
                return envelope(0);
        }
        setStatus(task, index, status, myName());
        putOngoingTask(group, task);
        // Built after the change from the sub-task as it now is in the task, not from the copy
        // read before setStatus.
        QJsonObject event = eventHead(groupId, task, subtaskAt(task, index));
        event.insert(QStringLiteral("submit_user_id"), QJsonValue(myId()));
        event.insert(QStringLiteral("submit_action"), status);
        // Taken once, so that the event and its conversation row show the same time.
        const qint64 time = now();
        event.insert(QStringLiteral("submit_time"), QJsonValue(time));
        events.push_back(ownRow(kTaskStatusSubmitSlot, event, kStatusSubmitNoticeType, "taskm_task_status_submit_json", time));
        return envelope(1, {{"subTaskStatus", status}});
    }

    // States are 0, 1 and 2 in the order of the names below. `status` must already be within that
    // range, as it is used as the index. Who acts is a parameter because memberStep changes a
    // status in the name of another member.
    static void setStatus(QJsonObject &task, int index, int status, const QString &who)
    {
        static const char *const kNames[] = {"Open", "In Progress", "Completed"};
        QJsonObject subtask = subtaskAt(task, index);
        subtask.insert(QStringLiteral("state"), status);
        appendHistory(subtask, QStringLiteral("set the status to ") + QLatin1String(kNames[status]), who);
        putSubtask(task, index, subtask);
        // Written after putSubtask, on the task itself; the sub-task's line says only what was
        // set, this one also names the sub-task.
        appendHistory(task,
                      QStringLiteral("set ") + subtask.value(QLatin1String("subTaskName")).toString() +
                          QStringLiteral(" to ") + QLatin1String(kNames[status]),
                      who);
    }

    // Serves state.memberTaskStep: it plays a step of another member. No request wraps it, so it
    // fetches and stores the group itself, makes no mayAsk check and raises no event; the caller
    // gets the ids and names of what was touched. Task id 0 and sub-task id 0 mean "choose one".
    QJsonObject memberStep(qint64 groupId, qint64 taskId, qint64 subtaskId, int status, qint64 memberId,
                           const QString &memberName)
    {
        const QString key = QString::number(groupId);
        QJsonObject group = m_groups.value(key).toObject();
        const QJsonArray ongoing = group.value(QLatin1String("ongoing")).toArray();
        // startTask appends, so the last ongoing task is the one started latest. A given id is
        // looked up among ongoing tasks only; if it is not there, the empty task leads to an empty
        // result.
        QJsonObject task = taskId != 0 ? ongoingTask(group, taskId)
                                       : ongoing.isEmpty() ? QJsonObject() : ongoing.last().toObject();
        const QJsonArray subtasks = task.value(QLatin1String("subtasks")).toArray();
        int index = -1;
        for (int at = 0; at < subtasks.size(); ++at) {
            const QJsonObject subtask = subtasks.at(at).toObject();
            const bool open = subtask.value(QLatin1String("state")).toInt() != 2;
            // Without an id the first open sub-task is taken, until an open one of the member
            // replaces it. Take A open, B completed and the member's, C and D open and the
            // member's: A is chosen, B is passed over, C replaces A, and D does not replace C,
            // which is already the member's.
            if (subtaskId != 0 ? idOf(subtask.value(QLatin1String("subTaskId"))) == subtaskId
                               : open && (index < 0 || (assignedTo(subtask, memberId)
                                                        && !assignedTo(subtasks.at(index), memberId))))
                index = at;
        }
        // When all sub-tasks are completed the first one serves, so that a step can still reopen
        // it.
        if (index < 0 && subtaskId == 0 && !subtasks.isEmpty())
            index = 0;
        // An empty result tells the caller that the task or sub-task was not found, or that the
        // status is above 2. Nothing has been stored at this point.
        if (index < 0 || status > 2)
            return QJsonObject();
        // Any negative status leaves the state as it is. One such value, handled in the next
        // branch, assigns the signed-in user; the others only look up which sub-task would be
        // chosen.
        if (status >= 0) {
            setStatus(task, index, status, memberName);
            putOngoingTask(group, task);
            m_groups.insert(key, group);
        } else if (status == ServiceState::kAssignSignedInUser && !assignedTo(subtasks.at(index), myId())) {
            QJsonObject subtask = subtaskAt(task, index);
            QJsonArray ids = subtask.value(QLatin1String("assignees")).toArray();
            // Adds to the assignees already there; the test above keeps the user from being listed
            // twice.
            ids.append(QJsonValue(myId()));
            subtask.insert(QStringLiteral("assignees"), ids);
            appendHistory(subtask, QStringLiteral("changed the assignees"), memberName);
            putSubtask(task, index, subtask);
            putOngoingTask(group, task);
            m_groups.insert(key, group);
        }
        // Read again from `task`, so that the reply matches what was stored.
        const QJsonObject subtask = subtaskAt(task, index);
        return QJsonObject{{"taskm_id", task.value(QLatin1String("taskMId"))},
                           {"taskm_name", task.value(QLatin1String("taskMName"))},
                           {"task_id", subtask.value(QLatin1String("subTaskId"))},
                           {"task_name", subtask.value(QLatin1String("subTaskName"))}};
    }

    QJsonObject modifySubtaskAssignee(const QJsonObject &body, QJsonObject &group, std::vector<Event> &events)
    {
        const qint64 groupId = idOf(body.value(QLatin1String("groupId")));
        QJsonObject task;
        int index = -1;
        int code = editableSubtask(body, group, &task, &index);
        // The body itself is passed as if it were a sub-task: it has its ids under the same key,
        // "subtaskAssgineeIds", which is all that checkSubtasks reads. An empty list passes and
        // removes all assignees.
        if (code == 1)
            code = checkSubtasks(QJsonArray{body}, groupId, false);
        if (code != 1)
            return envelope(code);
        QJsonObject subtask = subtaskAt(task, index);
        // Keeps the old assignees, which are needed below to find out who was added or removed.
        const QJsonObject before = subtask;
        const QJsonArray ids = idArray(body.value(QLatin1String("subtaskAssgineeIds")));
        subtask.insert(QStringLiteral("assignees"), ids);
        appendHistory(subtask, QStringLiteral("changed the assignees"));
        putSubtask(task, index, subtask);
        appendHistory(task, QStringLiteral("changed the assignees of ") + subtask.value(QLatin1String("subTaskName")).toString());
        putOngoingTask(group, task);
        // Only the members added or removed are told; the signed-in user's
        // client hears of it when they are one of them.
        if (assignedTo(before, myId()) != assignedTo(subtask, myId())) {
            // Suppose the list changes from 7, 8 to 8, 9. Users 7 and 9 get here, as they are in
            // just one of the two; user 8 is in both and gets no event.
            QJsonObject event = eventHead(groupId, task, subtask);
            event.insert(QStringLiteral("edit_user_id"), QJsonValue(myId()));
            const qint64 time = now();
            event.insert(QStringLiteral("edit_time"), QJsonValue(time));
            event.insert(QStringLiteral("edit_info"), assigneeChanges(before, subtask, groupId));
            // The added field tells the list line which way it went: true when the user was added,
            // false when removed.
            events.push_back(ownRow(kTaskAssigneeEditSlot, event, kAssigneeEditNoticeType, "taskm_task_assignee_edit_json",
                                    time, QJsonObject{{"taskm_assigned", assignedTo(subtask, myId())}}));
        }
        return envelope(1, {{"subTaskId", subtask.value(QLatin1String("subTaskId"))}, {"subtaskAssgineeIds", ids}});
    }

    // The members a change of assignees added (edit type 1) and removed (2).
    QJsonArray assigneeChanges(const QJsonObject &before, const QJsonObject &after, qint64 groupId) const
    {
        const QHash<qint64, QString> names = people(groupId);
        QJsonArray changed;
        // Lists who is in `from` but not in `to`, so one function gives both directions when its
        // arguments are swapped.
        const auto note = [&](const QJsonObject &from, const QJsonObject &to, int editType) {
            for (const QJsonValue &id : from.value(QLatin1String("assignees")).toArray())
                if (!assignedTo(to, idOf(id)))
                    changed.append(QJsonObject{{"assignee_user_id", QJsonValue(idOf(id))},
                                               {"assignee_user_name", names.value(idOf(id))},
                                               {"edit_type", editType}});
        };
        // For 7, 8 changed to 8, 9 the first call gives 9 as added and the second gives 7 as
        // removed. Additions therefore come first in the result.
        note(after, before, kAssigneeAdded);
        note(before, after, kAssigneeRemoved);
        return changed;
    }

    // dependencyType 1: the previous sub-tasks, 2: the next ones.
    static const char *sideOf(int dependencyType) { return dependencyType == 1 ? "pre" : "next"; }
    // The far end of a link has the opposite key: if B is in A's "pre", A must be in B's "next".
    // Both helpers treat every value but 1 as type 2, so callers check the type beforehand.
    static const char *otherSideOf(int dependencyType) { return dependencyType == 1 ? "next" : "pre"; }

    // Reads one side of the links and fills in the data of the linked sub-tasks, in completed
    // tasks too.
    QJsonObject dependencyList(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const int dependencyType = body.value(QLatin1String("dependencyType")).toInt();
        int index = -1;
        bool completed = false;
        // The dependency methods read the key "subtaskId", whereas subTaskDetail reads "subTaskId"
        // with a capital T.
        const QJsonObject task = taskOfSubtask(group, idOf(body.value(QLatin1String("subtaskId"))), &index, &completed);
        if (task.isEmpty())
            return envelope(20525);
        if (dependencyType != 1 && dependencyType != 2)
            return envelope(0);
        QJsonArray out;
        for (const QJsonValue &uuid : subtaskAt(task, index).value(QLatin1String(sideOf(dependencyType))).toArray()) {
            // A uuid without a sub-task in the task has no data to show and is skipped, so this
            // list can be shorter than the dependency count of subTaskDetail.
            const int at = subtaskIndexByUuid(task, uuid.toString());
            if (at < 0)
                continue;
            const QJsonObject other = subtaskAt(task, at);
            const qint64 due = idOf(other.value(QLatin1String("dueTime")));
            out.append(QJsonObject{{"subtaskId", other.value(QLatin1String("subTaskId"))},
                                   {"subtaskUuid", uuid},
                                   {"subtaskName", other.value(QLatin1String("subTaskName"))},
                                   {"subtaskSqe", QJsonValue(sequenceOf(other, at))},
                                   {"taskDueTime", QJsonValue(due)},
                                   {"status", other.value(QLatin1String("state"))},
                                   {"isExpire", expired(due)}});
        }
        return envelope(1, {{"type", dependencyType}, {"dependency", out}});
    }

    // The edited sub-task is "subtaskId"; every linked one must still exist.
    QJsonObject addDependency(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const int dependencyType = body.value(QLatin1String("dependencyType")).toInt();
        int index = -1;
        bool completed = false;
        QJsonObject task = taskOfSubtask(group, idOf(body.value(QLatin1String("subtaskId"))), &index, &completed);
        if (task.isEmpty())
            return envelope(20525);
        if (completed)
            return envelope(20511);
        if (dependencyType != 1 && dependencyType != 2)
            return envelope(0);
        const QString uuid = subtaskAt(task, index).value(QLatin1String("subtaskUuid")).toString();
        const QJsonArray infos = body.value(QLatin1String("taskInfos")).toArray();
        // The whole list is checked before the first link is made, so an unknown uuid leaves all
        // links unchanged instead of adding a part of them.
        for (const QJsonValue &info : infos)
            if (subtaskIndexByUuid(task, info[QLatin1String("subtaskUuid")].toString()) < 0)
                return envelope(20525);
        for (const QJsonValue &info : infos) {
            const QString other = info[QLatin1String("subtaskUuid")].toString();
            const int at = subtaskIndexByUuid(task, other);
            // A sub-task cannot depend on itself; such an entry is passed over without failing the
            // others.
            if (at == index)
                continue;
            // The two calls are the two ends of one link. Entries that are already linked change
            // nothing, as link() adds a uuid once.
            link(task, index, sideOf(dependencyType), other);
            link(task, at, otherSideOf(dependencyType), uuid);
        }
        appendHistory(task, QStringLiteral("changed the dependencies of ") +
                                subtaskAt(task, index).value(QLatin1String("subTaskName")).toString());
        putOngoingTask(group, task);
        return envelope(1);
    }

    QJsonObject deleteDependency(const QJsonObject &body, QJsonObject &group, std::vector<Event> &)
    {
        const int dependencyType = body.value(QLatin1String("dependencyType")).toInt();
        const qint64 subtaskId = idOf(body.value(QLatin1String("subtaskId")));
        int index = -1;
        bool completed = false;
        QJsonObject task = taskOfSubtask(group, subtaskId, &index, &completed);
        const QString other = body.value(QLatin1String("subtaskUuid")).toString();
        // Both ends have to be in the same task. This test comes before the one for completion, so
        // a wrong uuid gives 20525 even in a completed task.
        if (task.isEmpty() || subtaskIndexByUuid(task, other) < 0)
            return envelope(20525);
        if (completed)
            return envelope(20511);
        if (dependencyType != 1 && dependencyType != 2)
            return envelope(0);
        const QString uuid = subtaskAt(task, index).value(QLatin1String("subtaskUuid")).toString();
        // Removes both ends. Unlinking changes only the lists inside the sub-tasks and not their
        // order, so `index` stays valid between the calls. If there was no link the reply is a
        // success all the same.
        unlink(task, index, sideOf(dependencyType), other);
        unlink(task, subtaskIndexByUuid(task, other), otherSideOf(dependencyType), uuid);
        appendHistory(task, QStringLiteral("changed the dependencies of ") +
                                subtaskAt(task, index).value(QLatin1String("subTaskName")).toString());
        putOngoingTask(group, task);
        return envelope(1, {{"subtaskId", QJsonValue(subtaskId)}});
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

    // Gives the place of a template in "task_templates", or -1. As with tasks, it must be looked
    // up again after the list has changed.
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
        // A template that is not there is not a failure: the reply has code 1, with the id 0 to
        // show that nothing was removed. Reading or changing such a template gives 20509 instead.
        if (index < 0)
            return envelope(1, {{"taskMTplId", 0}});
        QJsonArray list = group.value(QLatin1String("task_templates")).toArray();
        list.removeAt(index);
        // Tasks started earlier are not affected, as startTask takes its sub-tasks from the
        // request and keeps no reference to a template.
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
        // Collected in a pass of its own, because a link may point to a sub-task that comes later
        // in the list.
        QHash<QString, QString> names;
        for (const QJsonValue &subtask : subtasks)
            names.insert(subtask[QLatin1String("subtaskUuid")].toString(), subtask[QLatin1String("subtaskName")].toString());
        const auto links = [&names](const QJsonValue &uuids) {
            QJsonArray out;
            // Template links are sent with names, unlike those of tasks. A uuid outside the
            // template stays in the list, with an empty name.
            for (const QJsonValue &uuid : uuids.toArray())
                out.append(QJsonObject{{"subtaskUuid", uuid}, {"subtaskName", names.value(uuid.toString())}});
            return out;
        };
        QJsonArray out;
        int sequence = 0;
        for (const QJsonValue &subtask : subtasks) {
            const QJsonArray pre = links(subtask[QLatin1String("pre")]);
            const QJsonArray next = links(subtask[QLatin1String("next")]);
            // The sequence number is the position in the template from 1, so it follows the stored
            // order.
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
        // The template is not part of the search: the sub-task id alone decides, across all
        // templates of the group. This relies on ids that differ between templates, which
        // storeTemplate keeps up by drawing each from m_nextId.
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

    // An unknown report template gives empty text and no failure, and both callers pass that on
    // with code 1.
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
        // The type goes back to the client as it came in the request.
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
        // Looked up once for the whole list, since people() goes through all members and accounts.
        const QHash<qint64, QString> names = people(groupId);
        for (const QJsonValue &subtask : subtasks) {
            const QJsonArray ids = subtask[QLatin1String("subtaskAssgineeIds")].toArray();
            // 20503: no assignee where one is required. Only startTask requires one; templates and
            // later changes may leave the list empty.
            if (needAssignees && ids.isEmpty())
                return 20503;
            for (const QJsonValue &id : ids) {
                // Sub-tasks and ids are checked in order and the first failure ends the check.
                // With ids 5 and 0, where 5 is a member, 5 passes and 0 gives 20516; text that is
                // not a number reads as 0 as well. A positive id outside the group gives 20517.
                if (idOf(id) <= 0)
                    return 20516;
                if (!names.contains(idOf(id)))
                    return 20517;
            }
        }
        return 1;
    }

    // Translates a sub-task from the names of the request to those of the store:
    // "subtaskAssgineeIds" becomes "assignees", and "preSubtaskUuids" and "nextSubtaskUuids"
    // become "pre" and "next". The links are taken as sent.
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

    // Creates a template when `index` is negative, else replaces the one at that place. All checks
    // come before the first id is drawn.
    QJsonObject storeTemplate(const QJsonObject &body, QJsonObject &group, int index)
    {
        const QJsonArray in = body.value(QLatin1String("subtasks")).toArray();
        if (in.isEmpty())
            return envelope(20507);
        const QJsonObject limits = group.value(QLatin1String("limits")).toObject();
        QJsonArray list = group.value(QLatin1String("task_templates")).toArray();
        // The number of templates is limited only when one is added, as replacing does not make
        // the list longer. An absent limit reads as 0 and refuses every new template.
        if (index < 0 && list.size() >= limits.value(QLatin1String("templates")).toInt())
            return envelope(20513);
        if (in.size() > limits.value(QLatin1String("template_subtasks")).toInt())
            return envelope(20515);
        const int code = checkSubtasks(in, idOf(body.value(QLatin1String("groupId"))), false);
        if (code != 1)
            return envelope(code);
        // The sub-tasks get new ids even when a template is changed, so ids a client read before
        // the change no longer find them.
        QJsonArray subtasks;
        for (const QJsonValue &subtask : in)
            subtasks.append(templateSubtask(subtask, m_nextId++));
        // A changed template keeps its own id, so a client that holds it can go on using it.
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
        // The index is passed on with the same `group`, which does not change in between, so it
        // still points to the template when storeTemplate replaces it.
        const int index = templateIndex(group, idOf(body.value(QLatin1String("taskMTplId"))));
        if (index < 0)
            return envelope(20509);
        return storeTemplate(body, group, index);
    }

    // Starts a task from the sub-tasks in the body. The order of the checks decides which code is
    // given when several fail: no sub-tasks, assignees, number of ongoing tasks, number of
    // sub-tasks.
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
        // With a limit of 5 a group that has 5 ongoing tasks is refused. Completing one moves it
        // out of this list and makes room again.
        if (ongoing.size() >= limits.value(QLatin1String("ongoing_tasks")).toInt())
            return envelope(20512);
        if (in.size() > limits.value(QLatin1String("subtasks")).toInt())
            return envelope(20514);
        // The first start after a reset, with two sub-tasks, gives the task 900001, the sub-tasks
        // 900002 and 900003, and the conversation row 900004.
        const qint64 taskId = m_nextId++;
        // The links are stored as sent, with no far end added. Both ends of a link must therefore
        // be in the body, whereas createSubtask fills in the other end itself.
        QJsonArray subtasks;
        // The sub-tasks keep the order, report forms and links they came with.
        for (const QJsonValue &subtask : in)
            subtasks.append(QJsonObject{{"subTaskId", QJsonValue(m_nextId++)},
                                        {"subtaskUuid", subtask[QLatin1String("subtaskUuid")]},
                                        {"subTaskName", subtask[QLatin1String("subtaskName")]},
                                        {"assignees", idArray(subtask[QLatin1String("subtaskAssgineeIds")])},
                                        {"state", 0},
                                        {"dueTime", QJsonValue(idOf(subtask[QLatin1String("dueTime")]))},
                                        {"reportTplId", QJsonValue(idOf(subtask[QLatin1String("reportTplId")]))},
                                        {"pre", subtask[QLatin1String("preSubtaskUuids")].toArray()},
                                        {"next", subtask[QLatin1String("nextSubtaskUuids")].toArray()}});
        const QString name = body.value(QLatin1String("taskMName")).toString();
        // One time for the task, its event and its conversation row.
        const qint64 time = now();
        // There is no history yet: history() reads that as no lines, and appendHistory starts the
        // list at the first change.
        const QJsonObject task{{"taskMId", QJsonValue(taskId)},       {"taskMName", name},
                               {"startUserId", QJsonValue(myId())},   {"startUserName", myName()},
                               {"startTime", QJsonValue(time)},      {"dueTime", QJsonValue(idOf(body.value(QLatin1String("dueTime"))))},
                               {"subtasks", subtasks}};
        // Appended at the end, which is what memberStep counts on when it takes the last task as
        // the newest.
        ongoing.append(task);
        group.insert(QStringLiteral("ongoing"), ongoing);
        events.push_back(ownRow(kTaskStartInfoSlot,
                                taskEvent(groupId, task, body.value(QLatin1String("startInfo")).toString(), time),
                                kStartNoticeType, "taskm_start_json", time));
        // This must come after the task is in `group`, or the count would leave out the sub-tasks
        // just started. A user without a sub-task in it gets only the start event.
        if (hasSubtaskOf(task, myId()))
            events.push_back(assignedCount(groupId, group));
        return envelope(1, {{"taskmId", QJsonValue(taskId)}});
    }

    // The user's start or completion of the task, as its event carries it.
    QJsonObject taskEvent(qint64 groupId, const QJsonObject &task, const QString &information, qint64 time) const
    {
        // Shared by startTask and completeTask; slot, notice type and part key given to ownRow
        // tell the two apart. There is no "task_name", as the event concerns the task as a whole.
        return QJsonObject{{"group_id", QJsonValue(groupId)},
                           {"group_name", groupEntry(groupId).value(QLatin1String("group_name"))},
                           {"taskm_id", task.value(QLatin1String("taskMId"))},
                           {"taskm_name", task.value(QLatin1String("taskMName"))},
                           {"handle_user_id", QJsonValue(myId())},
                           {"sender_name", myName()},
                           {"handle_information", information},
                           {"handle_time", QJsonValue(time)}};
    }

    // Looks at the assignees only and not at the state, so a completed sub-task counts too.
    static bool hasSubtaskOf(const QJsonObject &task, qint64 userId)
    {
        for (const QJsonValue &subtask : task.value(QLatin1String("subtasks")).toArray())
            if (assignedTo(subtask, userId))
                return true;
        return false;
    }

    // The user's to-do count in the group, as the TaskM badge shows it.
    Event assignedCount(qint64 groupId, const QJsonObject &group) const
    {
        // Takes the group as a parameter because the request's changes are not in m_groups until
        // the method has returned; a count made from there would be the old one.
        return Event{kTaskAssignedCountSlot,
                     compactText(QJsonObject{{"group_id", QJsonValue(groupId)}, {"assigned_count", toDoCount(group)}}), 0};
    }

    // QJsonObject has text keys, hence the QString::number(groupId) wherever a group is looked up.
    QJsonObject m_groups; // group id (text) -> its task data, changed by the run
    // One counter for tasks, sub-tasks, templates and conversation rows. It does not look at the
    // ids in the loaded data, so those have to stay below its starting value.
    qint64 m_nextId = 900001;
};

CORVANE_FEATURE(TasksFeature);

// POST /v2.0/taskM/<method>: the methods above; other methods answer the
// envelope with resultCode 0.
WebReply serveTaskApi(const WebRequest &request)
{
    // Allows exactly one segment made of letters after the prefix; a further slash or a digit in
    // the name does not match. Being static, the expression is built once.
    static const QRegularExpression method(QStringLiteral("^/v2\\.0/taskM/([A-Za-z]+)$"));
    const QRegularExpressionMatch match = method.match(request.path);
    WebReply reply;
    reply.contentType = "application/json";
    // Only a wrong HTTP method or path gives a 404. What goes wrong in a task method is reported
    // by the resultCode in the body instead.
    if (request.method != "POST" || !match.hasMatch()) {
        reply.status = 404;
        reply.body = "{}";
        return reply;
    }
    // The key is built as in TasksFeature::add, so the name in the path leads to the handler
    // registered under it. The request body is handed on as it came.
    const std::optional<std::string> text =
        Service::instance().webReply("taskM/" + match.captured(1).toStdString(), request.body);
    // The optional itself is tested and not its text, so an empty reply text is still passed on as
    // a reply.
    reply.body = text ? QByteArray::fromStdString(*text) : QByteArray::fromStdString(compactText(envelope(0)));
    return reply;
}

CORVANE_WEB_ROUTE(kPrefix, serveTaskApi);

} // namespace

} // namespace corvane
