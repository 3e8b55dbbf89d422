/*
 * Encodes the task requests as JSON objects in the caller's buffer. Most go through writeBody,
 * which puts the group and user first and then lets a callback add the request's own members.
 * Creating and modifying a template share writeTemplate, and starting a task joins them at
 * writeTemplateSubtask after its subtasks have been converted to the template form. The two report
 * requests at the top use other key names and no user, so they call writeJsonObject directly. Keys
 * are case-sensitive and their spelling varies between requests, so copy them exactly.
 */
#include "tl_task_encoders.h"

#include "tl_json_encoding.h"

#include <functional>

namespace {

// Every task API body starts with the group and the signed-in user, then
// adds its own members.
template <typename Body>
QByteArray &writeBody(QByteArray &out, const Body &in, const std::function<void(TLJsonObjectWriter &)> &members)
{
    // Body can be any request type with groupId and userId; a type lacking either fails to
    // compile. The callback is held by reference and has to run before this call returns.
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("groupId", in.groupId);
        w.number("userId", in.userId);
        // Calling an empty std::function throws, so a request without members of its own passes a
        // lambda that does nothing, not a null one.
        members(w);
    });
}

// Which of the three template-shaped bodies a subtask object goes into.
enum class SubtaskBody { CreateTemplate, ModifyTemplate, StartTask };

// The single place where a template-shaped subtask is written; the body argument settles the two
// points in which the three requests differ, the uuid call and the due time.
void writeTemplateSubtask(TLJsonObjectWriter &w, const TaskMTplSubtaskStructIn &subtask, SubtaskBody body)
{
    // Modifying a template hands the uuid to directText, the other two bodies to text. Keep the
    // split when adding a body kind, since the else branch would take it in unnoticed.
    if (body == SubtaskBody::ModifyTemplate)
        w.directText("subtaskUuid", subtask.subtaskUuid);
    else
        w.text("subtaskUuid", subtask.subtaskUuid);
    w.text("subtaskName", subtask.subtaskName);
    w.number("subtaskSqe", subtask.subtaskSqe);
    w.number("reportTplId", subtask.reportTplId);
    w.number("subtaskType", subtask.subtaskType);
    // Creating a template leaves the key out altogether, so a due time set in the record is
    // dropped. The other two bodies write it even when it is 0.
    if (body != SubtaskBody::CreateTemplate)
        w.number("dueTime", subtask.dueTime);
    w.texts("nextSubtaskUuids", subtask.nextSubtaskUuids);
    w.texts("preSubtaskUuids", subtask.preSubtaskUuids);
    w.numbers("subtaskAssgineeIds", subtask.subtaskAssgineeIds);
}

// Reduces dependency links to their uuids, keeping order and duplicates; no links give an empty
// list.
QStringList uuidsOf(const QList<SubtaskDependencyInfo> &links)
{
    QStringList uuids;
    for (const SubtaskDependencyInfo &link : links)
        uuids.append(link.subtaskUuid);
    return uuids;
}

// A view's subtask as a task start sends it: dependencies by uuid and
// assignees by user id, in list order.
TaskMTplSubtaskStructIn startedSubtask(const SubtasksStructIn &subtask)
{
    // Builds a fresh record and leaves the view's subtask untouched, so the result may be used as
    // a temporary.
    TaskMTplSubtaskStructIn started;
    started.subtaskUuid = subtask.subtaskUuid;
    started.subtaskName = subtask.subtaskName;
    started.subtaskType = subtask.subtaskType;
    started.subtaskSqe = subtask.subtaskSqe;
    started.reportTplId = subtask.reportTplId;
    started.dueTime = subtask.dueTime;
    // The view's links hold whole records, while the request wants bare uuids; both directions are
    // converted, each into the list of the same direction.
    started.preSubtaskUuids = uuidsOf(subtask.preSubtasks);
    started.nextSubtaskUuids = uuidsOf(subtask.nextSubtasks);
    // Keeps just the ids: assignees with user ids 5 and 9 become the list 5, 9. Repeated assignees
    // are not merged.
    for (const SubtaskAssgineeInfo &assignee : subtask.subtaskAssginees)
        started.subtaskAssgineeIds.append(assignee.userId);
    return started;
}

// Shared by the create and modify requests; Template needs taskMTplName and subtasks besides the
// two ids that writeBody reads.
template <typename Template>
QByteArray &writeTemplate(QByteArray &out, const Template &in, SubtaskBody body, const std::function<void(TLJsonObjectWriter &)> &more)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        w.text("taskMTplName", in.taskMTplName);
        // Runs between the name and the subtasks, so a modification writes groupId, userId,
        // taskMTplName, taskMTplId and then subtasks.
        more(w);
        w.objects("subtasks", in.subtasks,
                  [&](TLJsonObjectWriter &e, const TaskMTplSubtaskStructIn &subtask) { writeTemplateSubtask(e, subtask, body); });
    });
}

} // namespace

// The keys are group_id, taskm_id and task_id here, not the groupId and taskMId of the later
// requests, and no user is sent.
QByteArray &encodeBllSubmitTaskMReportStructIn(QByteArray &out, const BllSubmitTaskMReportStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("taskm_id", in.taskm_id);
        w.number("task_id", in.task_id);
        w.text("tip_xml_content", in.tip_xml_content);
    });
}

QByteArray &encodeBllDownloadTaskMReportAttachFileStructIn(QByteArray &out, const BllDownloadTaskMReportAttachFileStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("file_name", in.file_name);
        w.number("taskm_id", in.taskm_id);
        w.number("task_id", in.task_id);
        w.text("url", in.url);
    });
}

QByteArray &encodeBllGetTaskMTplsReqStructIn(QByteArray &out, const BllGetTaskMTplsReqStructIn &in)
{
    // The group and user are the whole request, hence the callback that adds nothing.
    return writeBody(out, in, [](TLJsonObjectWriter &) {});
}

QByteArray &encodeBllGetCompletedtaskMListReqStructIn(QByteArray &out, const BllGetCompletedtaskMListReqStructIn &in)
{
    // The page values are passed on as given; the range and the number of the first page are the
    // caller's concern.
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        w.number("pageIndex", in.pageIndex);
        w.number("pageSize", in.pageSize);
    });
}

QByteArray &encodeBllGetOngoingTaskMListReqStructIn(QByteArray &out, const BllGetOngoingTaskMListReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) { w.number("filterType", in.filterType); });
}

QByteArray &encodeBllGetSubTasksAssignedToUserReqStructIn(QByteArray &out, const BllGetSubTasksAssignedToUserReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) { w.number("status", in.status); });
}

QByteArray &encodeBllGetTaskMStatusByIdReqStructIn(QByteArray &out, const BllGetTaskMStatusByIdReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) { w.number("taskMId", in.taskMId); });
}

QByteArray &encodeBllGetSubTaskListReqStructIn(QByteArray &out, const BllGetSubTaskListReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) { w.number("taskMId", in.taskMId); });
}

QByteArray &encodeBllGetSubTaskDetailReqStructIn(QByteArray &out, const BllGetSubTaskDetailReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) { w.number("subTaskId", in.subTaskId); });
}

QByteArray &encodeBllGetTaskMAndSubtaskHistoryReqStructIn(QByteArray &out, const BllGetTaskMAndSubtaskHistoryReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        // One id member serves every kind of history, so id and historyType have to be set as a
        // pair.
        w.number("id", in.id);
        w.number("historyType", in.historyType);
        w.number("pageIndex", in.pageIndex);
        w.number("pageSize", in.pageSize);
    });
}

QByteArray &encodeBllModifyTaskMStatusReqStructIn(QByteArray &out, const BllModifyTaskMStatusReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        w.number("taskMId", in.taskMId);
        w.number("status", in.status);
        w.text("info", in.info);
    });
}

QByteArray &encodeBllGetModifyTaskMandSubTaskDueTimeReqStructIn(QByteArray &out, const BllGetModifyTaskMandSubTaskDueTimeReqStructIn &in)
{
    // Both ids are written whatever modifyType holds; an id left unset goes out with its default
    // instead of being omitted.
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        w.number("modifyType", in.modifyType);
        w.number("taskMId", in.taskMId);
        w.number("subTaskId", in.subTaskId);
        w.number("dueTime", in.dueTime);
    });
}

QByteArray &encodeBllModifySubTaskAssigneeReqStructIn(QByteArray &out, const BllModifySubTaskAssigneeReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        w.number("taskMId", in.taskMId);
        w.number("subTaskId", in.subTaskId);
        // Sends the complete list from the record; it is not compared with the present assignees
        // here.
        w.numbers("subtaskAssgineeIds", in.subtaskAssgineeIds);
    });
}

QByteArray &encodeBllModifySubTaskStatusReqStructIn(QByteArray &out, const BllModifySubTaskStatusReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        w.number("taskMId", in.taskMId);
        // This key has a capital T, while the dependency requests below write subtaskId.
        w.number("subTaskId", in.subTaskId);
        w.number("subTaskStatus", in.subTaskStatus);
    });
}

QByteArray &encodeBllGetDependencyListReqStructIn(QByteArray &out, const BllGetDependencyListReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        w.number("type", in.type);
        w.number("dependencyType", in.dependencyType);
        w.number("taskMId", in.taskMId);
        w.number("subtaskId", in.subtaskId);
    });
}

// Carries a subtask's own id, uuid and template id, and apart from them the list of linked tasks
// in taskInfos.
QByteArray &encodeBllAddDependencyReqStructIn(QByteArray &out, const BllAddDependencyReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        w.number("type", in.type);
        w.number("dependencyType", in.dependencyType);
        w.number("subtaskId", in.subtaskId);
        w.number("taskMId", in.taskMId);
        w.text("subtaskUuid", in.subtaskUuid);
        w.number("subtaskTplId", in.subtaskTplId);
        // Each entry names a linked subtask by both id and uuid. Both keys are written for every
        // entry, even if one of the values is unset.
        w.objects("taskInfos", in.taskInfos, [](TLJsonObjectWriter &e, const DependencyTaskInfoStructIn &link) {
            e.number("subtaskId", link.subtaskId);
            e.text("subtaskUuid", link.subtaskUuid);
        });
    });
}

QByteArray &encodeBllDeleteDependencyReqStructIn(QByteArray &out, const BllDeleteDependencyReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        w.number("type", in.type);
        w.number("dependencyType", in.dependencyType);
        w.number("taskMId", in.taskMId);
        w.number("subtaskId", in.subtaskId);
        // A single uuid stands here, where adding a dependency has a list of entries as well.
        w.text("subtaskUuid", in.subtaskUuid);
    });
}

QByteArray &encodeBllGetTaskMTplDetailReqStructIn(QByteArray &out, const BllGetTaskMTplDetailReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) { w.number("taskMTplId", in.taskMTplId); });
}

QByteArray &encodeBllGetTaskMTplSubtaskDetailReqStructIn(QByteArray &out, const BllGetTaskMTplSubtaskDetailReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) { w.number("subtaskId", in.subtaskId); });
}

QByteArray &encodeBllGetSubtaskTplsReqStructIn(QByteArray &out, const BllGetSubtaskTplsReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) { w.number("subtaskTplType", in.subtaskTplType); });
}

QByteArray &encodeBllGetSubtaskTplDetailReqStructIn(QByteArray &out, const BllGetSubtaskTplDetailReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        w.number("subtaskTplType", in.subtaskTplType);
        w.number("reportTplId", in.reportTplId);
    });
}

QByteArray &encodeBllGetSubtaskReportDetailReqStructIn(QByteArray &out, const BllGetSubtaskReportDetailReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) { w.number("subtaskId", in.subtaskId); });
}

QByteArray &encodeBllCreateTaskMTplReqStructIn(QByteArray &out, const BllCreateTaskMTplReqStructIn &in)
{
    // CreateTemplate keeps due times out of the subtasks; there is no template id to add yet.
    return writeTemplate(out, in, SubtaskBody::CreateTemplate, [](TLJsonObjectWriter &) {});
}

QByteArray &encodeBllModifyTaskMTplReqStructIn(QByteArray &out, const BllModifyTaskMTplReqStructIn &in)
{
    // The template id is the one member that a modification has beyond a creation; its subtasks
    // also carry due times.
    return writeTemplate(out, in, SubtaskBody::ModifyTemplate,
                         [&](TLJsonObjectWriter &w) { w.number("taskMTplId", in.taskMTplId); });
}

// Cannot use writeTemplate: the name key is taskMName, and the subtasks are view records of
// another type. The task's dueTime is separate from the one in each subtask.
QByteArray &encodeBllStartTaskMReqStructIn(QByteArray &out, const BllStartTaskMReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        w.text("taskMName", in.taskMName);
        w.number("dueTime", in.dueTime);
        w.text("startInfo", in.startInfo);
        w.objects("subtasks", in.subtasks, [](TLJsonObjectWriter &e, const SubtasksStructIn &subtask) {
            // The converted subtask is a temporary that lives until this call ends, long enough
            // for the writer to read it.
            writeTemplateSubtask(e, startedSubtask(subtask), SubtaskBody::StartTask);
        });
    });
}

// The record is flat but the JSON is nested: the task id stays outside, and the fields of the new
// subtask move into the subtask object.
QByteArray &encodeBllGetCreateSubTasksReqStructIn(QByteArray &out, const BllGetCreateSubTasksReqStructIn &in)
{
    return writeBody(out, in, [&](TLJsonObjectWriter &w) {
        w.number("taskmId", in.taskmId);
        // Not written by writeTemplateSubtask, because the dependency keys here are nexttask and
        // pretask instead of nextSubtaskUuids and preSubtaskUuids.
        w.object("subtask", [&](TLJsonObjectWriter &subtask) {
            subtask.number("dueTime", in.dueTime);
            subtask.text("subtaskName", in.subtaskName);
            subtask.number("reportTplId", in.reportTplId);
            subtask.number("subtaskType", in.subtaskType);
            subtask.number("subtaskSqe", in.subtaskSqe);
            // Uses directText for the uuid, as a template modification does.
            subtask.directText("subtaskUuid", in.subtaskUuid);
            subtask.texts("nexttask", in.nexttask);
            subtask.texts("pretask", in.pretask);
            subtask.numbers("subtaskAssgineeIds", in.subtaskAssgineeIds);
        });
    });
}
