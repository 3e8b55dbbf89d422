/*
 * Copies the message type, group and id into one request for the BLL controller and logs its
 * result code; callers get nothing back.
 */
#include "tl_view_statistic.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"

void SendViewStatistic(int msgType, qint64 groupId, qint64 id)
{
    TL_LOG_INFO << "group id:" << groupId;
    BllStatisticReqStructIn request;
    request.msg_type = msgType;
    request.group_id = groupId;
    request.id = id;
    int reqResult = 0;
    BLLController::GetInstance()->BllStatisticReq(request, &reqResult);
    TL_LOG_DEBUG << "req_result:" << reqResult;
}
