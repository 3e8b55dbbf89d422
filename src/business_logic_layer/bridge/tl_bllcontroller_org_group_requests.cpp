#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_download_handle_events.h"
#include "records/tl_alert_encoders.h"
#include "records/tl_group_encoders.h"
#include "records/tl_notice_encoders.h"
#include "records/tl_single_key_encoders.h"
#include "tl_log_line.h"

// Organisation and special notice groups and their notices. The sends write
// only their result line.

void BLLController::BllGetOrgGroupList(QList<OrgGroupInfo> *groups)
{
    get<BllExport::GetOrgGroupList>(TL_BLL_LOG_SITE, groups, decodeOrgGroupList);
}

void BLLController::BllGetOrgGroupMember(qint64 group_id, QList<OrgGroupMemberInfo> *members)
{
    get<BllExport::GetOrgGroupMember>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), members, decodeOrgGroupMemberList);
}

void BLLController::BllGetOrgGroupStatus(qint64 group_id, BllGetOrgGroupStatusStructOut *status)
{
    get<BllExport::GetOrgGroupStatus>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), status, decodeBllGetOrgGroupStatusStructOut);
}

void BLLController::BllGetOrgHistoryNotice(const BllGetOrgHistoryNoticeStructIn &in, QList<OrgHistoryNoticeInfo> *notices)
{
    get<BllExport::GetOrgHistoryNotice>(TL_BLL_LOG_SITE, encoded(encodeBllGetOrgHistoryNoticeStructIn, in), notices, decodeOrgHistoryNoticeList);
}

void BLLController::BllGetSpeHistoryNotice(const BllGetOrgHistoryNoticeStructIn &in, QList<OrgNoticeInfo> *notices)
{
    get<BllExport::GetSpeHistoryNotice>(TL_BLL_LOG_SITE, encoded(encodeBllGetOrgHistoryNoticeStructIn, in), notices, decodeSpeHistoryNoticeList);
}

void BLLController::BllGetSpeGroupMemberFilePath(qint64 group_id, BllGetSpeGroupMemberFilePathStructOut *out)
{
    get<BllExport::GetSpeGroupMemberFilePath>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), out, decodeBllGetSpeGroupMemberFilePathStructOut);
}

void BLLController::BllOrgGroupCreateReq(const BllOrgGroupCreateReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::OrgGroupCreateReq>(TL_BLL_LOG_SITE, encoded(encodeBllOrgGroupCreateReqStructIn, in), req_seq_id);
}

void BLLController::BllOrgGroupModifyReq(const BllOrgGroupModifyReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::OrgGroupModifyReq>(TL_BLL_LOG_SITE, encoded(encodeBllOrgGroupModifyReqStructIn, in), req_seq_id);
}

void BLLController::BllOrgGroupDeleteReq(qint64 group_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::OrgGroupDeleteReq>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), req_seq_id);
}

void BLLController::BllOrgTextNoticeSend(const BllOrgTextNoticeSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::OrgTextNoticeSend>(TL_BLL_LOG_SITE, encoded(encodeBllOrgTextNoticeSendStructIn, in), ids, RequestLog::Result);
}

void BLLController::BllSpeTextNoticeSend(const BllSpeTextNoticeSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::SpeTextNoticeSend>(TL_BLL_LOG_SITE, encoded(encodeBllSpeTextNoticeSendStructIn, in), ids, RequestLog::Result);
}

void BLLController::BllOrgMMNoticeSend(const BllOrgMMNoticeSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::OrgMMNoticeSend>(TL_BLL_LOG_SITE, encoded(encodeBllOrgMMNoticeSendStructIn, in), ids, RequestLog::Result);
}

void BLLController::BllSpeMMNoticeSend(const BllSpeMMNoticeSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::SpeMMNoticeSend>(TL_BLL_LOG_SITE, encoded(encodeBllSpeMMNoticeSendStructIn, in), ids, RequestLog::Result);
}

void BLLController::BllStartDownloadOrgNotice(const BllStartDownloadCalendarImageStructIn &in, qint64 *http_id)
{
    get<BllExport::StartDownloadOrgNotice>(TL_BLL_LOG_SITE, encoded(encodeBllStartDownloadCalendarImageStructIn, in), http_id, decodeHttpId);
}

void BLLController::BllStartDownloadSpeNotice(const BllStartDownloadCalendarImageStructIn &in, qint64 *http_id)
{
    get<BllExport::StartDownloadSpeNotice>(TL_BLL_LOG_SITE, encoded(encodeBllStartDownloadCalendarImageStructIn, in), http_id, decodeHttpId);
}

void BLLController::BllSetOrgMessageReadedState(qint64 group_id)
{
    TL_LOG_INFO << group_id;
    if (group_id < 0)
        return;
    command<BllExport::SetOrgMessageReadedState>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id));
}

void BLLController::BllSetUnReadCounterForOrgGroup(const BllSetUnReadCounterForGroupStructIn &in)
{
    TL_LOG_INFO << in.group_id << in.is_set;
    command<BllExport::SetUnReadCounterForOrgGroup>(TL_BLL_LOG_SITE, encoded(encodeBllSetUnReadCounterForGroupStructIn, in));
}

void BLLController::BllClearOrgNotice(qint64 group_id)
{
    command<BllExport::ClearOrgNotice>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id));
}

void BLLController::BllClearSpeNotice(qint64 group_id)
{
    command<BllExport::ClearSpeNotice>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id));
}

void BLLController::BllDeleteOrgNotice(const QList<qint64> &db_seq_array)
{
    command<BllExport::DeleteOrgNotice>(TL_BLL_LOG_SITE, encoded(encodeDbSeqArray, db_seq_array));
}

void BLLController::BllDeleteSpeNotice(const QList<qint64> &seq_id_arr)
{
    command<BllExport::DeleteSpeNotice>(TL_BLL_LOG_SITE, encoded(encodeSeqIdArr, seq_id_arr));
}
