#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_open_tip_getters.h"
#include "records/tl_single_key_encoders.h"
#include "records/tl_tip_encoders.h"

// Tip requests. The tip actions check the caller's place for the sequence id
// and send all the same.

void BLLController::BllTipReport(const BllTipReportStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::TipReport>(TL_BLL_LOG_SITE, encoded(encodeBllTipReportStructIn, in), req_seq_id, RequestLog::PlaceChecked);
}

void BLLController::BllTipProcess(const BllTipCloseStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::TipProcess>(TL_BLL_LOG_SITE, encoded(encodeBllTipCloseStructIn, in), req_seq_id, RequestLog::PlaceChecked);
}

void BLLController::BllTipClose(const BllTipCloseStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::TipClose>(TL_BLL_LOG_SITE, encoded(encodeBllTipCloseStructIn, in), req_seq_id, RequestLog::PlaceChecked);
}

void BLLController::BllTipForward(const BllTipForwardStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::TipForward>(TL_BLL_LOG_SITE, encoded(encodeBllTipForwardStructIn, in), req_seq_id, RequestLog::PlaceCheckedWithRequest);
}

void BLLController::BllTipForwardList(const qint64 &tip_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::TipForwardList>(TL_BLL_LOG_SITE, encoded(encodeTipId, tip_id), req_seq_id, RequestLog::PlaceChecked);
}

void BLLController::BllTipDelete(const BllTipDeleteStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::TipDelete>(TL_BLL_LOG_SITE, encoded(encodeBllTipDeleteStructIn, in), req_seq_id, RequestLog::PlaceChecked);
}

void BLLController::BllTipProcessInfo(qint64 group_id, qint64 tip_id, quint64 *req_seq_id)
{
    BllTipProcessInfoStructIn in;
    in.group_id = group_id;
    in.tip_id = tip_id;
    sequencedRequest<BllExport::TipProcessInfo>(TL_BLL_LOG_SITE, encoded(encodeBllTipProcessInfoStructIn, in), req_seq_id, RequestLog::PlaceChecked);
}

void BLLController::BllCloseTipListReq(qint64 group_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::CloseTipListReq>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), req_seq_id, RequestLog::PlaceChecked);
}

void BLLController::BllGetCloseTipList(qint64 group_id, QList<CloseTipListMemberInfo> *tips)
{
    get<BllExport::GetCloseTipList>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), tips, decodeCloseTipListMemberInfoList, RequestLog::NameFirst);
}

void BLLController::BllGetOpenTipList(qint64 group_id, QList<GroupOpenTipList> *tips)
{
    get<BllExport::GetOpenTipList>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), tips, decodeOpenTipList, RequestLog::Unlogged);
}

void BLLController::BllSetUnReadTipState(const BllSetUnReadTipStateStructIn &in)
{
    command<BllExport::SetUnReadTipState>(TL_BLL_LOG_SITE, encoded(encodeBllSetUnReadTipStateStructIn, in));
}

void BLLController::BllGetTipFilePath(const BllGetTipFilePathStructIn &in, BllGetTipFileContentStructOut *out)
{
    get<BllExport::GetTipFileContent>(TL_BLL_LOG_SITE, encoded(encodeBllGetTipFilePathStructIn, in), out, decodeBllGetTipFileContentStructOut, RequestLog::RequestReplyResult);
}

void BLLController::BllGetTipTemplatePreviewFilePath(const BllGetTipTemplatePreviewFilePathStructIn &in,
                                                     BllGetTipTemplatePreviewFilePathStructOut *out)
{
    get<BllExport::GetTipTemplatePreviewFilePath>(TL_BLL_LOG_SITE, encoded(encodeBllGetTipTemplatePreviewFilePathStructIn, in), out, decodeBllGetTipTemplatePreviewFilePathStructOut, RequestLog::RequestReplyResult);
}

void BLLController::BllGetTipAttachFilePath(const BllDownloadTipAttachFileStructIn &in,
                                            BllDownloadTaskMReportAttachFileStructOut *out)
{
    get<BllExport::GetTipAttachFilePath>(TL_BLL_LOG_SITE, encoded(encodeBllDownloadTipAttachFileStructIn, in), out, decodeBllDownloadTaskMReportAttachFileStructOut, RequestLog::ReplyInstead);
}

void BLLController::BllDownloadTipAttachFile(const BllDownloadTipAttachFileStructIn &in,
                                             BllDownloadTaskMReportAttachFileStructOut *out)
{
    get<BllExport::DownloadTipAttachFile>(TL_BLL_LOG_SITE, encoded(encodeBllDownloadTipAttachFileStructIn, in), out, decodeBllDownloadTaskMReportAttachFileStructOut, RequestLog::ReplyInstead);
}

void BLLController::BllGetTipReportAttachFileCachePath(const QString &file_name, QString *file_path)
{
    get<BllExport::GetTipReportAttachFileCachePath>(TL_BLL_LOG_SITE, encoded(encodeFileName, file_name), file_path, decodeTipReportAttachFileCachePath, RequestLog::Unlogged);
}

void BLLController::BllGetOrdinaryTipTemplateFileName(QList<TipTemplateFileName> *files)
{
    get<BllExport::GetOrdinaryTipTemplateFileName>(TL_BLL_LOG_SITE, files, decodeBllGetTipTemplateFileNameStructOut);
}

void BLLController::BllGetVipTipTemplateFileName(const QByteArray &vip_id, QList<TipTemplateFileName> *files)
{
    get<BllExport::GetVipTipTemplateFileName>(TL_BLL_LOG_SITE, encoded<const QByteArray &>(encodeVipId, vip_id), files, decodeBllGetTipTemplateFileNameStructOut);
}

void BLLController::BllReportChatGroupCreateReq(const qint64 &report_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::ReportChatGroupCreateReq>(TL_BLL_LOG_SITE, encoded(encodeReportId, report_id), req_seq_id, RequestLog::ResultAtInfo);
}

void BLLController::BllReportChatGroupGetReq(const qint64 &report_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::ReportChatGroupGetReq>(TL_BLL_LOG_SITE, encoded(encodeReportId, report_id), req_seq_id, RequestLog::ResultAtInfo);
}

void BLLController::BllReportDetailsReq(const BllReportDetailsReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::ReportDetailsReq>(TL_BLL_LOG_SITE, encoded(encodeBllReportDetailsReqStructIn, in), req_seq_id, RequestLog::ResultAtInfo);
}
