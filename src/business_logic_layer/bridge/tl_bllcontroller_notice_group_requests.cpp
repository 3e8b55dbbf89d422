#include "bridge/tl_bllcontroller.h"

#include "records/tl_account_encoders.h"
#include "records/tl_group_encoders.h"
#include "records/tl_single_key_encoders.h"
#include "tl_log_line.h"

// Notice groups.

void BLLController::BllNoticeGroupCreate(const BllNoticeGroupEditStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::NoticeGroupCreate>(TL_BLL_LOG_SITE, encoded(encodeBllNoticeGroupEditStructIn, in), req_seq_id, RequestLog::RequestFirst);
}

void BLLController::BllNoticeGroupModify(const BllNoticeGroupEditStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::NoticeGroupModify>(TL_BLL_LOG_SITE, encoded(encodeBllNoticeGroupEditStructIn, in), req_seq_id, RequestLog::NameFirst);
}

void BLLController::BllNoticeGroupDelete(qint64 group_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::NoticeGroupDelete>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), req_seq_id, RequestLog::RequestFirst);
}

void BLLController::BllNoticeGroupSetting(const BllNoticeGroupSettingStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::NoticeGroupSetting>(TL_BLL_LOG_SITE, encoded(encodeBllNoticeGroupSettingStructIn, in), req_seq_id, RequestLog::RequestFirst);
}

void BLLController::BllNoticeGroupMemberEdit(const BllNoticeGroupMemberEditStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::NoticeGroupMemberEdit>(TL_BLL_LOG_SITE, encoded(encodeBllNoticeGroupMemberEditStructIn, in), req_seq_id);
}

void BLLController::BllNoticeGroupJoinApplyResultInfo(const BllNoticeGroupJoinApplyResultInfoStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::NoticeGroupJoinApplyResultInfo>(TL_BLL_LOG_SITE, encoded(encodeBllNoticeGroupJoinApplyResultInfoStructIn, in), req_seq_id, RequestLog::NameFirst);
}

void BLLController::BllGetNoticeGroupListInfo(QList<NoticeGroupListItemInfo> *groups)
{
    TL_LOG_INFO << "GetNoticeGroupListInfo";
    const bool decoded = get<BllExport::GetNoticeGroupListInfo>(TL_BLL_LOG_SITE, groups, decodeNoticeGroupListInfo, RequestLog::ReplyAtInfoInstead);
    TL_LOG_INFO << decoded << "group count:" << (decoded ? groups->size() : 0);
}

void BLLController::BllGetNoticeGroupStateInfo(quint64 group_id, MessageGroupStateInfoStruct *state)
{
    TL_LOG_DEBUG << "group id: " << group_id;
    get<BllExport::GetNoticeGroupStateInfo>(TL_BLL_LOG_SITE, encoded(encodeGroupId, qint64(group_id)), state, decodeMessageGroupStateInfoStruct);
}

void BLLController::BllGetNoticeGroupMembersFilePath(const BllGetNoticeGroupMembersFilePathStructIn &in,
                                                     BllNoticeGroupMembersFilePathStructOut *out)
{
    get<BllExport::GetNoticeGroupMembersFilePath>(TL_BLL_LOG_SITE, encoded(encodeBllGetNoticeGroupMembersFilePathStructIn, in), out, decodeBllNoticeGroupMembersFilePathStructOut, RequestLog::RequestFirst);
}

void BLLController::BllGetGroupStickyTop(const QString &top_key, qint64 *serial_num)
{
    get<BllExport::GetGroupStickyTop>(TL_BLL_LOG_SITE, encoded(encodeTopKey, top_key), serial_num, decodeSerialNum);
}

void BLLController::BllSetGroupStickyTop(const QString &top_key, bool set)
{
    command<BllExport::SetGroupStickyTop>(TL_BLL_LOG_SITE, encoded(encodeSetGroupStickyTop, top_key, set));
}
