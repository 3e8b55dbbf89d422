#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_download_handle_events.h"
#include "decoders/tl_group_list_getters.h"
#include "records/tl_account_encoders.h"
#include "records/tl_group_encoders.h"
#include "records/tl_notice_encoders.h"
#include "records/tl_single_key_encoders.h"

// Notice pages, unread state, downloads and clearing. The pages of the
// history and unread requests arrive through callbacks.

void BLLController::BllGetHistoryNotice(BllGetHistoryNoticeStructIn in)
{
    command<BllExport::GetHistoryNotice>(TL_BLL_LOG_SITE, encoded(encodeBllGetHistoryNoticeStructIn, in), RequestLog::NameOnly);
}

void BLLController::BllGetHistoryNoticeByManager(BllGetHistoryNoticeStructIn in)
{
    command<BllExport::GetHistoryNoticeByManager>(TL_BLL_LOG_SITE, encoded(encodeBllGetHistoryNoticeStructIn, in));
}

void BLLController::BllGetHistoryNoticeByUser(BllGetHistoryNoticeStructIn in)
{
    command<BllExport::GetHistoryNoticeByUser>(TL_BLL_LOG_SITE, encoded(encodeBllGetHistoryNoticeStructIn, in));
}

void BLLController::BllGetAllUnreadNotice(const BllGetAllUnreadNoticeStructIn &in)
{
    command<BllExport::GetAllUnreadNotice>(TL_BLL_LOG_SITE, encoded(encodeBllGetAllUnreadNoticeStructIn, in));
}

void BLLController::BllGetNoticeGroupUnReadInfo(qint64 group_id, MessageGroupUnReadInfoStruct *out)
{
    get<BllExport::GetNoticeGroupUnReadInfo>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), out, decodeMessageGroupUnReadInfoStruct, RequestLog::NameFirst);
}

void BLLController::BllGetFurthestUnReadNoticeId(qint64 group_id, BllGetFurthestUnReadNoticeIdStructOut *out)
{
    get<BllExport::GetFurthestUnReadNoticeId>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), out, decodeBllGetFurthestUnReadNoticeIdStructOut, RequestLog::ReplyInstead);
}

void BLLController::BllStartDownloadNotice(const BllStartDownloadCalendarImageStructIn &in, quint64 *http_id)
{
    get<BllExport::StartDownloadNotice>(TL_BLL_LOG_SITE, encoded(encodeBllStartDownloadCalendarImageStructIn, in), http_id, decodeHttpId, RequestLog::NameFirst);
}

void BLLController::BllSaveAsFileNotice(const BllSaveAsFileNoticeStructIn &in, quint64 *http_id)
{
    get<BllExport::SaveAsFileNotice>(TL_BLL_LOG_SITE, encoded(encodeBllSaveAsFileNoticeStructIn, in), http_id, decodeHttpId, RequestLog::ResultAtInfo);
}

void BLLController::BllGetNoticeGroupMediaFilePath(qint64 group_id, const QString &file_name,
                                                   BllNoticeGroupMediaFilePathStructOut *out)
{
    get<BllExport::GetNoticeGroupMediaFilePath>(TL_BLL_LOG_SITE, encoded(encodeGetNoticeGroupMediaFilePath, group_id, file_name), out, decodeBllNoticeGroupMediaFilePathStructOut, RequestLog::Unlogged);
}

void BLLController::BllGetStorage(BllGetStorageStructOut *out)
{
    get<BllExport::GetStorage>(TL_BLL_LOG_SITE, out, decodeBllGetStorageStructOut, RequestLog::Unlogged);
}

void BLLController::BllGetForwardGroupList(const QString &vip_id, QList<AllGroupInfo> *groups)
{
    get<BllExport::GetForwardGroupList>(TL_BLL_LOG_SITE, encoded<const QString &>(encodeVipId, vip_id), groups, decodeBllGetAllGroupListStructOut, RequestLog::Unlogged);
}

void BLLController::BllInvitationReq(const BllInvitationReqStructIn &in, qint64 *req_result)
{
    get<BllExport::InvitationReq>(TL_BLL_LOG_SITE, encoded(encodeBllInvitationReqStructIn, in), req_result, decodeInvitationReqResult, RequestLog::Unlogged);
}

void BLLController::BllSetNoticeReadState(qint64 group_id)
{
    command<BllExport::SetNoticeReadState>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id));
}

void BLLController::BllSetUnReadCounterForGroup(const BllSetUnReadCounterForGroupStructIn &in)
{
    command<BllExport::SetUnReadCounterForGroup>(TL_BLL_LOG_SITE, encoded(encodeBllSetUnReadCounterForGroupStructIn, in), RequestLog::NameOnly);
}

void BLLController::BllDeleteNotice(const BllDeleteNoticeReqStruct &in)
{
    command<BllExport::DeleteNotice>(TL_BLL_LOG_SITE, encoded(encodeBllDeleteNoticeReqStruct, in), RequestLog::NameOnly);
}

void BLLController::BllClearNotice(qint64 group_id)
{
    command<BllExport::ClearNotice>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id));
}

void BLLController::BllClearStorage(const BllClearStorageStructIn &in)
{
    command<BllExport::ClearStorage>(TL_BLL_LOG_SITE, encoded(encodeBllClearStorageStructIn, in));
}
