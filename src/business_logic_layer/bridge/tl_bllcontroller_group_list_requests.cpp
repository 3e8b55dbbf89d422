#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_group_list_getters.h"
#include "records/tl_account_encoders.h"
#include "records/tl_group_encoders.h"
#include "records/tl_notice_encoders.h"
#include "records/tl_single_key_encoders.h"

// The group list, VIP information and members outside the organisation.

void BLLController::BllGetAllGroupList(QList<AllGroupInfo> *groups)
{
    // Read by many views: it leaves no trace in the log.
    get<BllExport::GetAllGroupList>(TL_BLL_LOG_SITE, groups, decodeBllGetAllGroupListStructOut, RequestLog::Unlogged);
}

void BLLController::BllGetGroupVipInfo(const QString &vip_id, BllGetGroupVipInfoStructOut *out)
{
    get<BllExport::GetGroupVipInfo>(TL_BLL_LOG_SITE, encoded<const QString &>(encodeVipId, vip_id), out, decodeBllGetGroupVipInfoStructOut);
}

void BLLController::BllGetGroupExtAllGroupMember(const BllGetGroupExtAllGroupMemberStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::GetGroupExtAllGroupMember>(TL_BLL_LOG_SITE, encoded(encodeBllGetGroupExtAllGroupMemberStructIn, in), req_seq_id);
}

void BLLController::BllGetOrgNoticeGroupMediaFilePath(const BllGetOrgNoticeGroupMediaFilePathStructIn &in,
                                                      BllOrgNoticeGroupMediaFilePathStructOut *out)
{
    get<BllExport::GetBizGroupMediaFilePath>(TL_BLL_LOG_SITE, encoded(encodeBllGetOrgNoticeGroupMediaFilePathStructIn, in), out, decodeBllOrgNoticeGroupMediaFilePathStructOut);
}

void BLLController::BLLVipListGetReq(quint64 *req_seq_id)
{
    sequencedRequest<BllExport::VipListGetReq>(TL_BLL_LOG_SITE, req_seq_id, RequestLog::ReplyAtInfoInstead);
}

void BLLController::BllVipVerify(const BllVipVerifyStructIn &in, quint64 *req_seq_id)
{
    // The request carries the VIP password: only the result is logged.
    sequencedRequest<BllExport::VipVerify>(TL_BLL_LOG_SITE, encoded(encodeBllVipVerifyStructIn, in), req_seq_id);
}
