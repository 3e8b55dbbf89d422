#include "bridge/tl_bllcontroller.h"

#include "records/tl_checkin_encoders.h"
#include "records/tl_read_state_encoders.h"
#include "records/tl_single_key_encoders.h"

// Check-in requests.

void BLLController::BllCheckInSendReq(const BllCheckInSendReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInSendReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInSendReqStructIn, in), req_seq_id);
}

void BLLController::BllCheckInReportReq(const BllCheckInReportReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInReportReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInReportReqStructIn, in), req_seq_id);
}

void BLLController::BllCheckInClosedReq(const BllCheckInClosedReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInClosedReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInClosedReqStructIn, in), req_seq_id);
}

void BLLController::BllCheckInRestartReq(const BllCheckInDetailReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInRestartReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInDetailReqStructIn, in), req_seq_id, RequestLog::ResultAtInfo);
}

void BLLController::BllCheckInStatusReq(const BllCheckInDetailReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInStatusReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInDetailReqStructIn, in), req_seq_id);
}

void BLLController::BllCheckInDetailReq(const BllCheckInDetailReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInDetailReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInDetailReqStructIn, in), req_seq_id);
}

void BLLController::BllCheckInSelectedStatusReq(const BllCheckInSelectedStatusReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInSelectedStatusReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInSelectedStatusReqStructIn, in), req_seq_id);
}

void BLLController::BllCheckInOptionSelectedMemberListReq(const BllCheckInOptionSelectedMemberListReqStructIn &in,
                                                          quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInOptionSelectedMemberListReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInOptionSelectedMemberListReqStructIn, in), req_seq_id);
}

void BLLController::BllCheckInUnreportedMemberSearchReq(const BllCheckInUnreportedMemberSearchReqStructIn &in,
                                                        quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInUnreportedMemberSearchReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInUnreportedMemberSearchReqStructIn, in), req_seq_id);
}

void BLLController::BllOngoingCheckInListReq(const BllCompletedCheckInListReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::OngoingCheckInListReq>(TL_BLL_LOG_SITE, encoded(encodeBllCompletedCheckInListReqStructIn, in), req_seq_id);
}

void BLLController::BllCompletedCheckInListReq(const BllCompletedCheckInListReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CompletedCheckInListReq>(TL_BLL_LOG_SITE, encoded(encodeBllCompletedCheckInListReqStructIn, in), req_seq_id);
}

void BLLController::BllCheckInTplListReq(qint64 group_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInTplListReq>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), req_seq_id);
}

void BLLController::BllCheckInTplDetailReq(const BllCheckInTplDetailReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInTplDetailReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInTplDetailReqStructIn, in), req_seq_id);
}

void BLLController::BllCheckInTplAddReq(const BllCheckInTplReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInTplAddReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInTplAddReqStructIn, in), req_seq_id);
}

void BLLController::BllCheckInTplModifyReq(const BllCheckInTplReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInTplModifyReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInTplModifyReqStructIn, in), req_seq_id);
}

void BLLController::BllCheckInTplDeleteReq(const BllCheckInTplDeleteReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CheckInTplDeleteReq>(TL_BLL_LOG_SITE, encoded(encodeBllCheckInTplDeleteReqStructIn, in), req_seq_id);
}

void BLLController::BllNoticeGroupCheckInMessageSetReadedState(const BllNoticeGroupCheckInMessageSetReadedStateStructIn &in)
{
    command<BllExport::NoticeGroupCheckInMessageSetReadedState>(TL_BLL_LOG_SITE, encoded(encodeBllNoticeGroupCheckInMessageSetReadedStateStructIn, in));
}
