/*
 * Runs the task-API reply decoders over tables of JSON inputs and expected field values. Each
 * _data slot adds rows with an input, the expected return value and an expected JSON object; the
 * slot of the same name hands its decoder to checkDecoderRow(). To make different records
 * comparable, the view() overloads turn them into maps keyed by field name, nesting the maps of
 * inner lists, and withEnvelope() adds the three fields the replies share. A last test sends all
 * the decoders through checkRejectsNonObjects(). A new reply type therefore needs a view()
 * overload, a pair of slots and a line in that last test.
 */
#include "decoders/tl_task_detail_getters.h"
#include "decoders/tl_task_list_getters.h"
#include "decoders/tl_task_status_getters.h"
#include "decoders/tl_task_template_getters.h"

#include "tl_getter_test_support.h"

// Task-API reply records as field maps, for the row checks.

template <typename Reply>
QVariant withEnvelope(const Reply &r, QVariantMap fields)
{
    // The map is taken by value, so the envelope goes into a private copy that is then returned.
    // insert() replaces a value under the same key, so a reply must not list one of these three
    // names among its own fields.
    fields.insert(QStringLiteral("resultCode"), r.resultCode);
    fields.insert(QStringLiteral("resultDesc"), r.resultDesc);
    fields.insert(QStringLiteral("timestamp"), r.timestamp);
    return fields;
}

// The map keys are the names the expected JSON uses. A misspelt key here would make a row look for
// a field that the map does not have.
QVariant view(const TaskAssigneeInfo &r)
{
    return QVariantMap{{"userId", r.userId}, {"userName", r.userName}};
}

// It gives the same two keys as the assignee above, but the record is a type of its own and
// overload resolution needs an exact function for it.
QVariant view(const TplSubtaskAssigneeInfo &r)
{
    return QVariantMap{{"userId", r.userId}, {"userName", r.userName}};
}

// Template links carry a name beside the uuid, so they become maps, whereas the sub-task list
// expects its links as plain uuid strings.
QVariant view(const TplSubtaskLinkInfo &r)
{
    return QVariantMap{{"subtaskUuid", r.subtaskUuid}, {"subtaskName", r.subtaskName}};
}

// isExpire is expected as 0 or 1 for these tasks, but as true or false for the entries of the
// sub-task list.
QVariant view(const GetOngoingTaskMListInfo &r)
{
    return QVariantMap{{"taskMId", r.taskMId},         {"taskMName", r.taskMName},         {"dueTime", r.dueTime},
                       {"isExpire", r.isExpire},       {"startUserName", r.startUserName}, {"startTime", r.startTime}};
}

// The three inner lists go through view() again, so one row can check a whole sub-task tree. The
// key "dependenyNum" follows the spelling of the member, and the rows use it too.
QVariant view(const GetSubTaskListSubtaskInfo &r)
{
    return QVariantMap{{"extra_id", r.extra_id},
                       {"subtaskId", r.subtaskId},
                       {"subtaskName", r.subtaskName},
                       {"subtaskSqe", r.subtaskSqe},
                       {"subtaskStatus", r.subtaskStatus},
                       {"subTaskDueTime", r.subTaskDueTime},
                       {"dependenyNum", r.dependenyNum},
                       {"isExpire", r.isExpire},
                       {"subtaskUuid", r.subtaskUuid},
                       {"preSubtasks", view(r.preSubtasks)},
                       {"nextSubtasks", view(r.nextSubtasks)},
                       {"assignee", view(r.assignee)}};
}

// The record has its own taskMId beside that of the task that holds it; the fixture row expects 0
// in the inner one.
QVariant view(const GetSubTasksAssignedToUserSubTaskInfo &r)
{
    return QVariantMap{{"taskMId", r.taskMId}, {"subTaskId", r.subTaskId}, {"subTaskName", r.subTaskName},
                       {"dueTime", r.dueTime},   {"isExpire", r.isExpire},   {"subTaskState", r.subTaskState}};
}

// Second level of the assigned list: the reply holds tasks, and each task holds its own sub-tasks.
QVariant view(const AssignedTaskMInfo &r)
{
    return QVariantMap{{"taskMId", r.taskMId}, {"taskMName", r.taskMName}, {"subTasks", view(r.subTasks)}};
}

QVariant view(const SubtaskTplsStruct &r)
{
    return QVariantMap{{"subtaskTplName", r.subtaskTplName},
                       {"reportTplId", r.reportTplId},
                       {"subtaskTplType", r.subtaskTplType},
                       {"preview", r.preview}};
}

QVariant view(const TaskMHistoryOperation &r)
{
    return QVariantMap{{"operationDescription", r.operationDescription}, {"time", r.time}};
}

QVariant view(const TaskMTplInfo &r)
{
    return QVariantMap{{"taskMTplId", r.taskMTplId}, {"taskMTplName", r.taskMTplName}, {"subtaskNum", r.subtaskNum}};
}

// Combines two kinds of inner list: assignees with an id and name, and links with a uuid and name.
QVariant view(const TaskTplSubtaskInfo &r)
{
    return QVariantMap{{"subtaskId", r.subtaskId},
                       {"subtaskUuid", r.subtaskUuid},
                       {"subtaskName", r.subtaskName},
                       {"subtaskType", r.subtaskType},
                       {"subtaskSqe", r.subtaskSqe},
                       {"reportTplId", r.reportTplId},
                       {"subtaskAssginees", view(r.subtaskAssginees)},
                       {"dependencyNum", r.dependencyNum},
                       {"extra_id", r.extra_id},
                       {"preSubtasks", view(r.preSubtasks)},
                       {"nextSubtasks", view(r.nextSubtasks)}};
}

// The reply's own fields go into the braces and the envelope is added on top, a pattern the reply
// overloads below repeat.
QVariant view(const BllGetOngoingTaskMListResStructOut &r)
{
    return withEnvelope(r, {{"filterType", r.filterType}, {"listSize", r.listSize}, {"taskMList", view(r.taskMList)}});
}

// The end user's name sits under "taskMTEndUserName", with an extra T that its neighbours
// "taskMEndTime" and "taskMEndUserId" lack. The fixture row expects the same spelling.
QVariant view(const BllGetSubTaskListResStructOut &r)
{
    return withEnvelope(r, {{"exportUrl", r.exportUrl},
                            {"taskMId", r.taskMId},
                            {"taskMName", r.taskMName},
                            {"taskMStartTime", r.taskMStartTime},
                            {"taskMStartUserName", r.taskMStartUserName},
                            {"taskMStartUserId", r.taskMStartUserId},
                            {"taskMTEndUserName", r.taskMTEndUserName},
                            {"taskMEndTime", r.taskMEndTime},
                            {"taskMEndUserId", r.taskMEndUserId},
                            {"taskMDueTime", r.taskMDueTime},
                            {"subtasks", view(r.subtasks)}});
}

QVariant view(const BllGetSubTasksAssignedToUserResStructOut &r)
{
    return withEnvelope(r, {{"taskMList", view(r.taskMList)}});
}

QVariant view(const BllGetSubTaskDetailResStructOut &r)
{
    return withEnvelope(r, {{"subTaskId", r.subTaskId},
                            {"subTaskName", r.subTaskName},
                            {"subTaskStatus", r.subTaskStatus},
                            {"reportStatus", r.reportStatus},
                            {"dueTime", r.dueTime},
                            {"dependencyNum", r.dependencyNum},
                            {"preTaskUncompletedNum", r.preTaskUncompletedNum},
                            {"reportUserId", r.reportUserId},
                            {"reportUserName", r.reportUserName},
                            {"reportTime", r.reportTime},
                            {"preSubtasks", view(r.preSubtasks)},
                            {"nextSubtasks", view(r.nextSubtasks)},
                            {"subtaskAssginees", view(r.subtaskAssginees)}});
}

QVariant view(const BllGetSubtaskReportDetailResStructOut &r)
{
    return withEnvelope(r, {{"extra_text", r.extra_text},
                            {"subtaskId", r.subtaskId},
                            {"reportUserName", r.reportUserName},
                            {"reportUserId", r.reportUserId},
                            {"reportTime", r.reportTime},
                            {"reportContent", r.reportContent}});
}

QVariant view(const BllGetSubtaskUnReportDetailResStructOut &r)
{
    return withEnvelope(r, {{"subtaskId", r.subtaskId}, {"subtaskName", r.subtaskName}, {"reportContent", r.reportContent}});
}

QVariant view(const BllGetSubtaskTplDetailResStructOut &r)
{
    return withEnvelope(r, {{"reportTplId", r.reportTplId}, {"reportTplContent", r.reportTplContent}});
}

QVariant view(const BllGetSubtaskTplsResStructOut &r)
{
    return withEnvelope(r, {{"subtaskTplType", r.subtaskTplType}, {"subtaskTpls", view(r.subtaskTpls)}});
}

// The key is "taskmId" with a small m, while other replies use "taskMId". Keys are case-sensitive,
// and a row below depends on the difference.
QVariant view(const BllGetStartTaskMResStructOut &r)
{
    return withEnvelope(r, {{"taskmId", r.taskmId}});
}

QVariant view(const BllGetTaskMStatusByIdResStructOut &r)
{
    return withEnvelope(r, {{"taskMId", r.taskMId}, {"taskMStatus", r.taskMStatus}});
}

// The state is called "status" here and "taskMStatus" in the reply above, so the two views can't
// share their keys.
QVariant view(const BllGetModifyTaskMStatusResStructOut &r)
{
    return withEnvelope(r, {{"taskMId", r.taskMId}, {"status", r.status}});
}

QVariant view(const BllGetToDoTaskNumsResStructOut &r)
{
    return withEnvelope(r, {{"toDoNum", r.toDoNum}});
}

QVariant view(const BllGetTaskMAndSubtaskHistoryResStructOut &r)
{
    return withEnvelope(r, {{"total", r.total}, {"pageIndex", r.pageIndex}, {"pageTotal", r.pageTotal}, {"operation", view(r.operation)}});
}

QVariant view(const BllGetTaskMTplsResStructOut &r)
{
    return withEnvelope(r, {{"taskMTpls", view(r.taskMTpls)}});
}

QVariant view(const BllGetTaskMTplDetailResStructOut &r)
{
    return withEnvelope(r, {{"taskMTplName", r.taskMTplName}, {"createTime", r.createTime}});
}

QVariant view(const BllGetTaskMTplSubtasksResStructOut &r)
{
    return withEnvelope(r, {{"reportTplId", r.reportTplId}, {"subtasks", view(r.subtasks)}});
}

// In spite of its name, subtaskAssgineeNames holds entries with both a user id and a name.
QVariant view(const BllGetTaskMTplSubtaskDetailResStructOut &r)
{
    return withEnvelope(r, {{"subtaskId", r.subtaskId},
                            {"subtaskName", r.subtaskName},
                            {"subtaskType", r.subtaskType},
                            {"subtaskContent", r.subtaskContent},
                            {"dueTime", r.dueTime},
                            {"dependencyNum", r.dependencyNum},
                            {"subtaskAssgineeNames", view(r.subtaskAssgineeNames)}});
}

// The replies of the task API: the envelope passes the code through, "data"
// is read whatever the code says, and a malformed list entry drops only itself.
class TstTaskApiGetters : public QObject
{
    Q_OBJECT

private slots:
    void ongoingTaskList_data()
    {
        // QTest needs the columns in place before the first row is added, so this call opens each
        // _data slot.
        addDecoderColumns();
        // An input that starts with @ names a fixture file; any other input is the JSON text
        // itself. The expected object may name just some of the fields, and its 64-bit times and
        // ids are written as digit strings.
        addDecoderRow("fixture", "@ongoing_task_list.json", true, R"({
            "resultCode": 1, "resultDesc": "success", "timestamp": "1700000000123", "filterType": 2, "listSize": 2,
            "taskMList": [
                {"taskMId": "9007199254740991", "taskMName": "Evacuation drill", "dueTime": "1700003600000",
                 "isExpire": 0, "startUserName": "Ana Ruiz", "startTime": "1699990000000"},
                {"taskMId": 42, "taskMName": "Fire door check", "isExpire": 1}]})");
        // Without "data" the reply still decodes, and the payload keeps its zeros and an empty
        // list.
        addDecoderRow("no data", R"({"resultCode":1,"resultDesc":"ok","timestamp":5})", true,
                      R"({"resultCode": 1, "resultDesc": "ok", "timestamp": 5, "filterType": 0, "listSize": 0, "taskMList": []})");
        // A code of 20001 does not stop the decoder: listSize 3 is read all the same, so callers
        // have to look at the code themselves.
        addDecoderRow("failure code still decoded", R"({"resultCode":20001,"resultDesc":"expired","data":{"listSize":3}})", true,
                      R"({"resultCode": 20001, "resultDesc": "expired", "listSize": 3})");
        // 9007199254740993 is 2^53+1. As a JSON number it could round to ...992, so both the input
        // and the expected value are written as text.
        addDecoderRow("ids sent as digit strings are exact", R"({"data":{"listSize":"12","taskMList":[{"taskMId":"9007199254740993"}]}})",
                      true, R"({"listSize": 12, "taskMList": [{"taskMId": "9007199254740993"}]})");
        // A list of the wrong type is treated like an absent one: the result is empty and the
        // return value stays true.
        addDecoderRow("list given as an object", R"({"resultCode":1,"data":{"taskMList":{"taskMId":1}}})", true, R"({"taskMList": []})");
        // Of the three entries, 7 and null are dropped and the object with id 8 is kept. The
        // return value is false although the record holds usable data.
        addDecoderRow("entry that is not an object is left out", R"({"data":{"taskMList":[7,{"taskMId":8},null]}})", false,
                      R"({"taskMList": [{"taskMId": 8, "taskMName": ""}]})");
        // The last argument goes with an expected list of four entries, the fixture's two tasks
        // twice over. Decoding into a record that already holds entries adds to them, so a caller
        // that wants a fresh list must start with a fresh record.
        addDecoderRow("appends behind what the list holds", "@ongoing_task_list.json", true,
                      R"({"taskMList": [{"taskMId": "9007199254740991"}, {"taskMId": 42},
                                        {"taskMId": "9007199254740991"}, {"taskMId": 42}]})", 2);
    }
    // QTest runs this slot once for each row of ongoingTaskList_data(). The two are matched by
    // name, so they must be renamed together.
    void ongoingTaskList() { checkDecoderRow(decodeBllGetOngoingTaskMListResStructOut); }

    void subTaskList_data()
    {
        addDecoderColumns();
        // The sub-tasks do not take the "taskMId" some of their objects carry.
        addDecoderRow("fixture", "@sub_task_list.json", true, R"({
            "resultCode": 1, "timestamp": "1700000000456", "exportUrl": "https:\/\/tasks.example.org\/export\/77",
            "taskMId": 77, "taskMName": "Lockdown follow-up", "taskMStartTime": "1699990000000",
            "taskMStartUserName": "Ana Ruiz", "taskMStartUserId": 3001, "taskMTEndUserName": "Li Wei",
            "taskMEndTime": "1700090000000", "taskMEndUserId": 3002, "taskMDueTime": "1700100000000",
            "subtasks": [
                {"extra_id": 0, "subtaskId": 501, "subtaskName": "Count students", "subtaskSqe": 1, "subtaskStatus": 2,
                 "subTaskDueTime": "1700050000000", "dependenyNum": 0, "isExpire": false, "subtaskUuid": "u-501",
                 "assignee": [{"userId": 3003, "userName": "Sam Cole"}, {"userId": 3004, "userName": "Kim Park"}],
                 "preSubtasks": [], "nextSubtasks": ["u-502", "u-503"]},
                {"extra_id": 0, "subtaskId": 502, "dependenyNum": 1, "isExpire": true,
                 "assignee": [{"userId": 3005, "userName": "Joe Hart"}], "preSubtasks": ["u-501"], "nextSubtasks": []}]})");
        // An array in place of the "data" object gives no payload, and its first element is not
        // used instead: taskMId is 0 and the list is empty.
        addDecoderRow("data given as an array", R"({"resultCode":1,"resultDesc":"ok","timestamp":5,"data":[{"subtaskId":1}]})", true,
                      R"({"resultCode": 1, "resultDesc": "ok", "timestamp": 5, "taskMId": 0, "subtasks": []})");
        // Links are sent as objects with a subtaskUuid and kept as bare strings, so the plain text
        // "u-0" is the malformed entry and "u-9" survives. The 3 among the assignees and the inner
        // [] are dropped as well. Any such entry makes the whole call return false, yet the second
        // sub-task comes through untouched.
        addDecoderRow("malformed entries inside a sub-task drop only themselves", R"({"data":{"subtasks":[
                          {"subtaskId":1,"preSubtasks":["u-0",{"subtaskUuid":"u-9"}],"assignee":[3,{"userId":4}],"nextSubtasks":[[]]},
                          {"subtaskId":2,"nextSubtasks":[{"subtaskUuid":"u-1"}]}]}})",
                      false, R"({"subtasks": [
                          {"subtaskId": 1, "preSubtasks": ["u-9"], "nextSubtasks": [], "assignee": [{"userId": 4, "userName": ""}]},
                          {"subtaskId": 2, "preSubtasks": [], "nextSubtasks": ["u-1"]}]})");
        // An empty object has the right type, so it is kept as an empty uuid and the call
        // succeeds. Only entries of another type are dropped.
        addDecoderRow("dependency object without a uuid", R"({"data":{"subtasks":[{"preSubtasks":[{}]}]}})", true,
                      R"({"subtasks": [{"preSubtasks": [""]}]})");
    }
    void subTaskList() { checkDecoderRow(decodeBllGetSubTaskListResStructOut); }

    void subTasksAssignedToUser_data()
    {
        addDecoderColumns();
        // The inner taskMId is expected as 0 while the task around it has 77, so a sub-task's
        // parent has to be taken from the enclosing entry.
        addDecoderRow("fixture", "@assigned_sub_tasks.json", true, R"({"resultCode": 1, "taskMList": [
            {"taskMId": 77, "taskMName": "Lockdown follow-up", "subTasks": [
                {"taskMId": 0, "subTaskId": 501, "subTaskName": "Count students", "dueTime": "1700050000000",
                 "isExpire": 1, "subTaskState": 1},
                {"taskMId": 0, "subTaskId": 503, "isExpire": 0, "subTaskState": 0}]},
            {"taskMId": 78, "subTasks": []}]})");
        // Text in place of the inner list empties that list alone: the task keeps its id and the
        // call succeeds.
        addDecoderRow("sub-tasks given as text", R"({"data":{"taskMList":[{"taskMId":1,"subTasks":"x"}]}})", true,
                      R"({"taskMList": [{"taskMId": 1, "subTasks": []}]})");
        // The fault lies two levels down, but it still reaches the return value. The value true is
        // dropped, and sub-task 5 and its task are kept.
        addDecoderRow("sub-task that is not an object", R"({"data":{"taskMList":[{"taskMId":1,"subTasks":[true,{"subTaskId":5}]}]}})",
                      false, R"({"taskMList": [{"taskMId": 1, "subTasks": [{"subTaskId": 5}]}]})");
    }
    void subTasksAssignedToUser() { checkDecoderRow(decodeBllGetSubTasksAssignedToUserResStructOut); }

    void subTaskDetail_data()
    {
        addDecoderColumns();
        // The links of a single sub-task are expected as plain strings, as in the sub-task list.
        addDecoderRow("fixture", "@sub_task_detail.json", true, R"({
            "subTaskId": 502, "subTaskName": "Report to office", "subTaskStatus": 1, "reportStatus": 1,
            "dueTime": "1700060000000", "dependencyNum": 1, "preTaskUncompletedNum": 1, "reportUserId": 3005,
            "reportUserName": "Joe Hart", "reportTime": "1700055000000", "preSubtasks": ["a"], "nextSubtasks": ["b", "c"],
            "subtaskAssginees": [{"userId": 3005, "userName": "Joe Hart"}]})");
        // A success code without "data" returns true, so a subTaskId of 0 is the sign that no
        // detail came.
        addDecoderRow("data missing", R"({"resultCode":1})", true, R"({"resultCode": 1, "subTaskId": 0, "preSubtasks": [], "subtaskAssginees": []})");
    }
    void subTaskDetail() { checkDecoderRow(decodeBllGetSubTaskDetailResStructOut); }

    void subtaskReportDetail_data()
    {
        addDecoderColumns();
        // The report content is markup carried in a JSON string. It is compared as plain text, so
        // the decoder must pass it on unchanged.
        addDecoderRow("fixture", "@subtask_report_detail.json", true, R"({
            "extra_text": "", "subtaskId": 502, "reportUserName": "Joe Hart", "reportUserId": 3005,
            "reportTime": "1700055000000", "reportContent": "<report><item id='1'>All present</item></report>"})");
        // A number under "data" is handled like a missing object and does not fail the call.
        addDecoderRow("data given as a number", R"({"resultCode":1,"data":5})", true, R"({"resultCode": 1, "subtaskId": 0, "reportContent": ""})");
    }
    void subtaskReportDetail() { checkDecoderRow(decodeBllGetSubtaskReportDetailResStructOut); }

    void subtaskUnReportDetail_data()
    {
        addDecoderColumns();
        // The form for a report not yet made is also carried as unparsed text, here together with
        // the sub-task's name.
        addDecoderRow("fixture", "@subtask_unreport_detail.json", true, R"({
            "resultCode": 1, "subtaskId": 503, "subtaskName": "Call parents",
            "reportContent": "<form><text id='1' title='Notes'/></form>"})");
    }
    void subtaskUnReportDetail() { checkDecoderRow(decodeBllGetSubtaskUnReportDetailResStructOut); }

    void subtaskTplDetail_data()
    {
        addDecoderColumns();
        // The id keeps its full width.
        addDecoderRow("fixture", "@subtask_tpl_detail.json", true,
                      R"({"reportTplId": "4294967297", "reportTplContent": "<template><choice id='1'/></template>"})");
        // This decoder requires "data" to be an object. With null it returns false, where the
        // sub-task detail accepts a reply without data. The envelope is filled even so.
        addDecoderRow("data null", R"({"resultCode":1,"resultDesc":"ok","data":null})", false,
                      R"({"resultCode": 1, "resultDesc": "ok", "reportTplId": 0, "reportTplContent": ""})");
        // A missing key gives the same answer as null, and the timestamp of 9 can still be read
        // after the failure.
        addDecoderRow("data missing", R"({"resultCode":1,"timestamp":9})", false, R"({"resultCode": 1, "timestamp": 9})");
    }
    void subtaskTplDetail() { checkDecoderRow(decodeBllGetSubtaskTplDetailResStructOut); }

    void subtaskTpls_data()
    {
        addDecoderColumns();
        // The second template has an id of 2^53-1, the largest value up to which a double holds
        // all integers exactly.
        addDecoderRow("fixture", "@subtask_tpls.json", true, R"({"subtaskTplType": 2, "subtaskTpls": [
            {"subtaskTplName": "Head count", "reportTplId": 61, "subtaskTplType": 0, "preview": 0},
            {"subtaskTplName": "Damage report", "reportTplId": "9007199254740991"}]})");
        // Here a list of the wrong type fails the call, unlike the ongoing tasks, where it only
        // gives an empty list. The type 2 beside it is still read.
        addDecoderRow("templates given as an object", R"({"resultCode":1,"data":{"subtaskTplType":2,"subtaskTpls":{}}})", false,
                      R"({"resultCode": 1, "subtaskTplType": 2, "subtaskTpls": []})");
        // An empty array is a proper list, so a reply with no templates succeeds. This separates
        // "none" from "not a list".
        addDecoderRow("no templates", R"({"data":{"subtaskTplType":1,"subtaskTpls":[]}})", true, R"({"subtaskTplType": 1, "subtaskTpls": []})");
        // The type inside the array is not picked up and stays 0, while code 3 comes from the
        // envelope outside it.
        addDecoderRow("data given as an array", R"({"resultCode":3,"data":[{"subtaskTplType":2}]})", false,
                      R"({"resultCode": 3, "subtaskTplType": 0})");
        // The null entry is dropped and the template with id 5 is kept, but the call returns
        // false.
        addDecoderRow("template that is not an object", R"({"data":{"subtaskTpls":[null,{"reportTplId":5}]}})", false,
                      R"({"subtaskTpls": [{"reportTplId": 5}]})");
    }
    void subtaskTpls() { checkDecoderRow(decodeBllGetSubtaskTplsResStructOut); }

    void startTaskM_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@start_task_m.json", true, R"({"resultCode": 1, "taskmId": 9001})");
        // "taskMId" with a capital M does not fill taskmId. The call still returns true, so an id
        // of 0 is the only trace of a wrong key.
        addDecoderRow("capital M is another key", R"({"resultCode":1,"data":{"taskMId":9001}})", true, R"({"taskmId": 0})");
    }
    void startTaskM() { checkDecoderRow(decodeBllGetStartTaskMResStructOut); }

    void taskMStatusById_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@task_m_status.json", true, R"({"resultCode": 1, "taskMStatus": 2, "taskMId": 77})");
        // Code 0 changes nothing in the decoding: status 2 and id 9 are read just as they would be
        // under code 1.
        addDecoderRow("code 0 decoded the same", R"({"resultCode":0,"data":{"taskMStatus":2,"taskMId":9}})", true,
                      R"({"resultCode": 0, "taskMStatus": 2, "taskMId": 9})");
    }
    void taskMStatusById() { checkDecoderRow(decodeBllGetTaskMStatusByIdResStructOut); }

    void modifyTaskMStatus_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@modify_task_m_status.json", true, R"({"status": 3, "taskMId": 77})");
        // The key of the status-by-id reply has no effect here. The status stays 0, while taskMId,
        // which both replies share, is read as 9.
        addDecoderRow("taskMStatus is not its key", R"({"resultCode":1,"data":{"taskMStatus":2,"taskMId":9}})", true,
                      R"({"status": 0, "taskMId": 9})");
    }
    void modifyTaskMStatus() { checkDecoderRow(decodeBllGetModifyTaskMStatusResStructOut); }

    void toDoTaskNums_data()
    {
        addDecoderColumns();
        // A count beyond 32 bits keeps its full width.
        addDecoderRow("fixture", "@to_do_task_nums.json", true, R"({"resultCode": 1, "toDoNum": "4294967298"})");
        // A count in quotes is read as a number, so "7" and 7 give the same result.
        addDecoderRow("count sent as text", R"({"data":{"toDoNum":"7"}})", true, R"({"toDoNum": 7})");
    }
    void toDoTaskNums() { checkDecoderRow(decodeBllGetToDoTaskNumsResStructOut); }

    void taskMAndSubtaskHistory_data()
    {
        addDecoderColumns();
        // The description is taken only as text; the time also from digits.
        addDecoderRow("fixture", "@task_m_history.json", true, R"({"total": 23, "pageTotal": 3, "pageIndex": 1, "operation": [
            {"operationDescription": "Ana Ruiz started the task", "time": "1699990000000"},
            {"operationDescription": "Joe Hart reported Report to office", "time": "1700055000000"},
            {"operationDescription": "", "time": "1700056000000"}]})");
        // The text "x" is left out and the operation after it moves to the front. Positions in the
        // decoded list therefore need not match those in the JSON.
        addDecoderRow("operation that is not an object", R"({"data":{"operation":["x",{"operationDescription":"a","time":1}]}})", false,
                      R"({"operation": [{"operationDescription": "a", "time": 1}]})");
        // An object in place of the operations gives an empty list and true, so this reply does
        // not insist on its list as the sub-task templates do.
        addDecoderRow("no operations", R"({"resultCode":1,"data":{"total":0,"operation":{}}})", true, R"({"total": 0, "operation": []})");
        // 4294967297 is 2^32+1. A 32-bit total would show it as 1, so the field has to stay 64
        // bits wide.
        addDecoderRow("total beyond 32 bits", R"({"data":{"total":4294967297}})", true, R"({"total": "4294967297"})");
    }
    void taskMAndSubtaskHistory() { checkDecoderRow(decodeBllGetTaskMAndSubtaskHistoryResStructOut); }

    void taskMTpls_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@task_m_tpls.json", true, R"({"taskMTpls": [
            {"taskMTplId": 801, "taskMTplName": "Lockdown", "subtaskNum": 3},
            {"taskMTplId": 802, "taskMTplName": "Evacuation", "subtaskNum": 0}]})");
        // A template list of the wrong type is accepted as empty, in contrast to the sub-task
        // templates, where the same input fails.
        addDecoderRow("templates given as an object", R"({"resultCode":1,"data":{"taskMTpls":{}}})", true, R"({"taskMTpls": []})");
    }
    void taskMTpls() { checkDecoderRow(decodeBllGetTaskMTplsResStructOut); }

    void taskMTplDetail_data()
    {
        addDecoderColumns();
        // The name and creation time are expected although the code is 0 and the description
        // reports a locked template. Filled fields are thus no proof of success.
        addDecoderRow("fixture with a failure code", "@task_m_tpl_detail.json", true,
                      R"({"resultCode": 0, "resultDesc": "template locked", "taskMTplName": "Lockdown", "createTime": "1690000000000"})");
    }
    void taskMTplDetail() { checkDecoderRow(decodeBllGetTaskMTplDetailResStructOut); }

    void taskMTplSubtasks_data()
    {
        addDecoderColumns();
        // No key fills the default due time, not even a "dueTime".
        addDecoderRow("fixture", "@task_m_tpl_subtasks.json", true, R"({"reportTplId": 61, "subtasks": [
            {"subtaskId": 901, "subtaskUuid": "t-901", "subtaskName": "Lock doors", "subtaskType": 1, "subtaskSqe": 3,
             "reportTplId": 62, "dependencyNum": 2, "extra_id": 0,
             "subtaskAssginees": [{"userId": 3003, "userName": "Sam Cole"}],
             "preSubtasks": [{"subtaskUuid": "t-899", "subtaskName": "Alert staff"},
                             {"subtaskUuid": "t-900", "subtaskName": "Close gates"}],
             "nextSubtasks": []}]})");
        // Links are objects here too, so the text "t-2" is dropped and "t-3" stays with an empty
        // name. The dropped link makes the call return false.
        addDecoderRow("link that is not an object", R"({"data":{"subtasks":[{"subtaskId":1,"nextSubtasks":["t-2",{"subtaskUuid":"t-3"}]}]}})",
                      false, R"({"subtasks": [{"subtaskId": 1, "nextSubtasks": [{"subtaskUuid": "t-3", "subtaskName": ""}]}]})");
    }
    void taskMTplSubtasks() { checkDecoderRow(decodeBllGetTaskMTplSubtasksResStructOut); }

    void taskMTplSubtaskDetail_data()
    {
        addDecoderColumns();
        // A count beyond 32 bits keeps its full width.
        addDecoderRow("fixture", "@task_m_tpl_subtask_detail.json", true, R"({
            "subtaskId": 901, "subtaskName": "Lock doors", "subtaskType": 1, "subtaskContent": "Walk every corridor",
            "dueTime": 3600000, "dependencyNum": "4294967299",
            "subtaskAssgineeNames": [{"userId": 3003, "userName": "Sam Cole"}, {"userId": 3004, "userName": "Kim Park"}]})");
    }
    void taskMTplSubtaskDetail() { checkDecoderRow(decodeBllGetTaskMTplSubtaskDetailResStructOut); }

    // Lists the same seventeen decoders that have a slot pair above, each with its own fixture
    // file. The names go in without the @ sign that marks a fixture in the rows.
    void rejectsTextThatIsNotAnObject()
    {
        checkRejectsNonObjects(decodeBllGetOngoingTaskMListResStructOut, "ongoing_task_list.json");
        checkRejectsNonObjects(decodeBllGetSubTaskListResStructOut, "sub_task_list.json");
        checkRejectsNonObjects(decodeBllGetSubTasksAssignedToUserResStructOut, "assigned_sub_tasks.json");
        checkRejectsNonObjects(decodeBllGetSubTaskDetailResStructOut, "sub_task_detail.json");
        checkRejectsNonObjects(decodeBllGetSubtaskReportDetailResStructOut, "subtask_report_detail.json");
        checkRejectsNonObjects(decodeBllGetSubtaskUnReportDetailResStructOut, "subtask_unreport_detail.json");
        checkRejectsNonObjects(decodeBllGetSubtaskTplDetailResStructOut, "subtask_tpl_detail.json");
        checkRejectsNonObjects(decodeBllGetSubtaskTplsResStructOut, "subtask_tpls.json");
        checkRejectsNonObjects(decodeBllGetStartTaskMResStructOut, "start_task_m.json");
        checkRejectsNonObjects(decodeBllGetTaskMStatusByIdResStructOut, "task_m_status.json");
        checkRejectsNonObjects(decodeBllGetModifyTaskMStatusResStructOut, "modify_task_m_status.json");
        checkRejectsNonObjects(decodeBllGetToDoTaskNumsResStructOut, "to_do_task_nums.json");
        checkRejectsNonObjects(decodeBllGetTaskMAndSubtaskHistoryResStructOut, "task_m_history.json");
        checkRejectsNonObjects(decodeBllGetTaskMTplsResStructOut, "task_m_tpls.json");
        checkRejectsNonObjects(decodeBllGetTaskMTplDetailResStructOut, "task_m_tpl_detail.json");
        checkRejectsNonObjects(decodeBllGetTaskMTplSubtasksResStructOut, "task_m_tpl_subtasks.json");
        checkRejectsNonObjects(decodeBllGetTaskMTplSubtaskDetailResStructOut, "task_m_tpl_subtask_detail.json");
    }
};

// The test needs no window system, so it runs on a QCoreApplication. Because the Q_OBJECT class is
// defined in a .cpp file, its generated moc code has to be included after the class.
QTEST_GUILESS_MAIN(TstTaskApiGetters)
#include "tst_task_api_getters.moc"
