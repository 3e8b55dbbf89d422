/*
 * Fills a request record, encodes it and hands it to the TLCrewlyNetInfo singleton under the API
 * method's name, returning that call's result. The functions follow the same steps and keep no
 * state of their own. The user id is read from GetMyUserId at each call, so callers do not pass
 * it.
 */
#include "tl_task_detail_requests.h"

#include "records/tl_task_encoders.h"
#include "tl_collaboration_user.h"
#include "tl_crewly_net_info.h"

#include <QByteArray>
#include <QString>

int RequestSubTaskList(qint64 group_id, qint64 taskm_id)
{
    BllGetSubTaskListReqStructIn in;
    in.groupId = group_id;
    in.userId = GetMyUserId();
    in.taskMId = taskm_id;
    // A named buffer lives until the request call has returned, so whatever the encoder returns
    // may refer to it.
    QByteArray body;
    return TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getSubTaskList"),
                                                            encodeBllGetSubTaskListReqStructIn(body, in));
}

int RequestTaskHistory(qint64 group_id, int history_type, qint64 id, int page_index)
{
    BllGetTaskMAndSubtaskHistoryReqStructIn in;
    in.groupId = group_id;
    in.userId = GetMyUserId();
    in.historyType = history_type;
    in.pageIndex = page_index;
    // The page size is fixed, so a caller moves through the history by page_index alone.
    in.pageSize = 10;
    in.id = id;
    QByteArray body;
    return TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getTaskMAndSubtaskHistory"),
                                                            encodeBllGetTaskMAndSubtaskHistoryReqStructIn(body, in));
}

int RequestDueTimeChange(qint64 group_id, int modify_type, qint64 taskm_id, qint64 subtask_id, qint64 due_time)
{
    BllGetModifyTaskMandSubTaskDueTimeReqStructIn in;
    in.groupId = group_id;
    in.userId = GetMyUserId();
    in.modifyType = modify_type;
    in.taskMId = taskm_id;
    in.subTaskId = subtask_id;
    in.dueTime = due_time;
    QByteArray body;
    return TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(
        QStringLiteral("modifyTaskMandSubTaskDueTime"), encodeBllGetModifyTaskMandSubTaskDueTimeReqStructIn(body, in));
}
