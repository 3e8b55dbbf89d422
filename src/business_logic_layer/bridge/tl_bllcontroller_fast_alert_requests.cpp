#include "bridge/tl_bllcontroller.h"

#include "records/tl_alert_encoders.h"
#include "records/tl_read_state_encoders.h"
#include "records/tl_single_key_encoders.h"

// Fast alerts, alert groups and organisation alerts.

void BLLController::BllFastAlertSend(const BllFastAlertSendStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::FastAlertSend>(TL_BLL_LOG_SITE, encoded(encodeBllFastAlertSendStructIn, in), req_seq_id);
}

void BLLController::BllAlertGroupCreateReq(const BllAlertGroupCreateReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::AlertGroupCreateReq>(TL_BLL_LOG_SITE, encoded(encodeBllAlertGroupCreateReqStructIn, in), req_seq_id);
}

void BLLController::BllAlertGroupModifyReq(const BllAlertGroupModifyReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::AlertGroupModifyReq>(TL_BLL_LOG_SITE, encoded(encodeBllAlertGroupModifyReqStructIn, in), req_seq_id);
}

void BLLController::BllAlertGroupDeleteReq(qint64 group_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::AlertGroupDeleteReq>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), req_seq_id);
}

void BLLController::BllOrgAlertSendReq(const BllOrgAlertSendReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::OrgAlertSendReq>(TL_BLL_LOG_SITE, encoded(encodeBllOrgAlertSendReqStructIn, in), req_seq_id, RequestLog::ResultThenReply);
}

void BLLController::BllOrgAlertReleaseReq(const BllOrgAlertReleaseReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::OrgAlertReleaseReq>(TL_BLL_LOG_SITE, encoded(encodeBllOrgAlertReleaseReqStructIn, in), req_seq_id);
}

void BLLController::BllBroadcastAlertGroupListReq(qint64 group_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::BroadcastAlertGroupListReq>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), req_seq_id, RequestLog::RequestFirst);
}

void BLLController::BllGetFastAlertList(BllFastAlertListStructOut *out)
{
    get<BllExport::GetFastAlertList>(TL_BLL_LOG_SITE, out, decodeBllFastAlertListStructOut, RequestLog::Unlogged);
}

void BLLController::BllGetFastAlertResource(int resource_type, BllCallbackFastAlertResourceUpdateStructOut *out)
{
    get<BllExport::GetFastAlertResource>(TL_BLL_LOG_SITE, encoded(encodeResourceType, resource_type), out, decodeBllCallbackFastAlertResourceUpdateStructOut, RequestLog::Unlogged);
}

void BLLController::BllGetAlertGroupList(BllGetAlertGroupListStructOut *out)
{
    get<BllExport::GetAlertGroupList>(TL_BLL_LOG_SITE, out, decodeBllGetAlertGroupListStructOut);
}

void BLLController::BllGetAlertGroupMembersFilePath(const BllGetAlertGroupMembersFilePathStructIn &in,
                                                    BllGetAlertGroupMembersFilePathStructOut *out)
{
    get<BllExport::GetAlertGroupMembersFilePath>(TL_BLL_LOG_SITE, encoded(encodeBllGetAlertGroupMembersFilePathStructIn, in), out, decodeBllGetAlertGroupMembersFilePathStructOut);
}

void BLLController::BllOrgAlertSetReadedState(const BllOrgAlertSetReadedStateStructIn &in)
{
    command<BllExport::OrgAlertSetReadedState>(TL_BLL_LOG_SITE, encoded(encodeBllOrgAlertSetReadedStateStructIn, in));
}
