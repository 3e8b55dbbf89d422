#include "bridge/tl_bllcontroller.h"

#include "records/tl_alert_encoders.h"
#include "tl_log_line.h"

void BLLController::BllAlertSend(const BllAlertSendStructIn &in, NoticeReqReturnStruct *ids)
{
    QByteArray text;
    sequencedSend(TL_BLL_LOG_SITE, BllExport::AlertSend, encodeBllAlertSendStructIn(text, in), ids);
}

void BLLController::BllAlertGroupCreateReq(const BllAlertGroupCreateReqStructIn &in, quint64 *req_seq_id)
{
    QByteArray text;
    sequencedRequest(TL_BLL_LOG_SITE, BllExport::AlertGroupCreateReq, encodeBllAlertGroupCreateReqStructIn(text, in),
                     req_seq_id);
}

void BLLController::BllGetAlertGroupList(BllGetAlertGroupListStructOut *out)
{
    TL_LOG_DEBUG << getter(BllExport::GetAlertGroupList, nullptr, out, decodeBllGetAlertGroupListStructOut);
}
