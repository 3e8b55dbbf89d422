#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_download_handle_events.h"
#include "records/tl_account_encoders.h"
#include "records/tl_group_encoders.h"
#include "records/tl_read_state_encoders.h"
#include "records/tl_task_encoders.h"

// Task, assessment and report requests, and HTTP submissions through the library.

void BLLController::BllSubmitTaskMReport(const BllSubmitTaskMReportStructIn &in)
{
    command<BllExport::SubmitTaskMReport>(TL_BLL_LOG_SITE, encoded(encodeBllSubmitTaskMReportStructIn, in));
}

void BLLController::BllDownloadTaskMReportAttachFile(const BllDownloadTaskMReportAttachFileStructIn &in,
                                                     BllDownloadTaskMReportAttachFileStructOut *out)
{
    get<BllExport::DownloadTaskMReportAttachFile>(TL_BLL_LOG_SITE, encoded(encodeBllDownloadTaskMReportAttachFileStructIn, in), out, decodeBllDownloadTaskMReportAttachFileStructOut, RequestLog::ResultAtInfo);
}

void BLLController::BllGetTaskMReportAttachFilePath(const BllDownloadTaskMReportAttachFileStructIn &in,
                                                    BllGetTaskMReportAttachFilePathStructOut *out)
{
    get<BllExport::GetTaskMReportAttachFilePath>(TL_BLL_LOG_SITE, encoded(encodeBllDownloadTaskMReportAttachFileStructIn, in), out, decodeBllGetTaskMReportAttachFilePathStructOut, RequestLog::ResultAtInfo);
}

void BLLController::BllNoticeGroupTaskMSetReadedState(const BllNoticeGroupTaskMSetReadedStateStructIn &in)
{
    command<BllExport::NoticeGroupTaskMSetReadedState>(TL_BLL_LOG_SITE, encoded(encodeBllNoticeGroupTaskMSetReadedStateStructIn, in));
}

void BLLController::BllNoticeGroupAssessmentSetReadedState(const BllNoticeGroupAssessmentSetReadedStateStructIn &in)
{
    command<BllExport::NoticeGroupAssessmentSetReadedState>(TL_BLL_LOG_SITE, encoded(encodeBllNoticeGroupAssessmentSetReadedStateStructIn, in));
}

void BLLController::BllTemplateChatGroupEndReq(const BllServiceSubscribDeleteStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::TemplateChatGroupEndReq>(TL_BLL_LOG_SITE, encoded(encodeBllServiceSubscribDeleteStructIn, in), req_seq_id, RequestLog::ResultAtInfo);
}

void BLLController::BllSubmitHttpData(const BllSubmitHttpDataStructIn &in, qint64 *http_id)
{
    get<BllExport::SubmitHttpData>(TL_BLL_LOG_SITE, encoded(encodeBllSubmitHttpDataStructIn, in), http_id, decodeSubmitHttpDataId, RequestLog::Unlogged);
}
