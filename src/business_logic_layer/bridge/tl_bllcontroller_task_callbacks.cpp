#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_assessment_map_share_decoders.h"
#include "decoders/tl_read_state_events.h"
#include "decoders/tl_report_chat_events.h"
#include "decoders/tl_small_result_decoders.h"
#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_task_collaboration_events.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "tl_log_line.h"

// Task, collaboration, assessment and report results and events.

void BLLController::callbackTaskMStartInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllTaskMCloseInfoStructOut, &BLLController::SigCallbackTaskMStartInfo);
}

void BLLController::callbackTaskMCloseInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllTaskMCloseInfoStructOut, &BLLController::SigCallbackTaskMCloseInfo);
}

void BLLController::callbackTaskMTaskAssigneeEditInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllTaskMTaskAssigneeEditInfoStructOut, &BLLController::SigCallbackTaskMTaskAssigneeEditInfo, CallbackLog::Silent);
}

void BLLController::callbackTaskMTaskStatusSubmitInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllTaskMTaskStatusSubmitInfoStructOut, &BLLController::SigCallbackTaskMTaskStatusSubmitInfo);
}

void BLLController::callbackTaskMPreviousTaskCompletedInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllTaskMPreviousTaskCompletedInfoStructOut, &BLLController::SigCallbackTaskMPreviousTaskCompletedInfo);
}

void BLLController::callbackTaskMReadedInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllNoticeGroupTaskMReadedInfoStructOut, &BLLController::SigCallbackTaskMReadedInfo);
}

void BLLController::callbackTaskMTaskAssignedCountUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllTaskMTaskAssignedCountUpdateStructOut, &BLLController::SigCallbackTaskMTaskAssignedCountUpdate);
}

void BLLController::callbackTaskMStatusUpdateInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllTaskMTaskAssignedCountUpdateStructOut, &BLLController::SigCallbackTaskMStatusUpdateInfo);
}

void BLLController::callbackSubmitTaskMReportRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackSubmitTaskMReportStructOut, &BLLController::SigCallbackSubmitTaskMReportRes);
}

void BLLController::callbackDownloadTaskMReportAttachFilePercentage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackDownloadTaskMReportAttachFilePercentageStructOut, &BLLController::SigCallbackDownloadTaskMReportAttachFilePercentage);
}

void BLLController::callbackDownloadTaskMReportAttachFileStatus(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackDownloadTaskMReportAttachFileStatusStructOut, &BLLController::SigCallbackDownloadTaskMReportAttachFileStatus);
}

void BLLController::callbackCollaborateReportStartInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCollaborativeReportStartInfoStructOut, &BLLController::SigCallbackCollaborateReportStartInfo);
}

void BLLController::callbackCollaborateReportCloseInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCollaborativeReportCloseInfoStructOut, &BLLController::SigCallbackCollaborateReportCloseInfo);
}

void BLLController::callbackCollaborateReportSubmitInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCollaborativeReportSubmitInfoStructOut, &BLLController::SigCallbackCollaborateReportSubmitInfo);
}

void BLLController::callbackCollaborateReporttReadInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllNoticeGroupCollaborateReportReadedInfoStructOut, &BLLController::SigCallbackCollaborateReporttReadInfo);
}

void BLLController::callbackCollaborateReportAssignCountUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackCollaborateReportAssignCountUpdateStructOut, &BLLController::SigCallbackCollaborateReportAssignCountUpdate);
}

void BLLController::callbackSubmitCollaborateReportRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackSubmitCollaborativeReportStructOut, &BLLController::SigCallbackSubmitCollaborateReportRes);
}

void BLLController::callbackDownloadCollaborateReportAttachFilePercentage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackDownloadCollaborateReportAttachFilePercentageStructOut, &BLLController::SigCallbackDownloadCollaborateReportAttachFilePercentage);
}

void BLLController::callbackDownloadCollaborateReportAttachFileStatus(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackDownloadCollaborateReportAttachFileStatusStructOut, &BLLController::SigCallbackDownloadCollaborateReportAttachFileStatus);
}

void BLLController::callbackAssessmentStartInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackAssessmentCloseInfoStructOut, &BLLController::SigCallbackAssessmentStartInfo);
}

void BLLController::callbackAssessmentCloseInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackAssessmentCloseInfoStructOut, &BLLController::SigCallbackAssessmentCloseInfo);
}

void BLLController::callbackAssessmentReadedInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackNoticeGroupAssessmentReadedInfoStructOut, &BLLController::SigCallbackNoticeGroupAssessmentReadedInfo);
}

void BLLController::callbackAssessmentToDoNumsUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackAssessmentToDoNumsUpdateStructOut, &BLLController::SigCallbackAssessmentToDoNumsUpdate);
}

void BLLController::callbackTemplateChatGroupEndRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackTemplateChatGroupEndResStructOut, &BLLController::SigCallbackTemplateChatGroupEndRes);
}

void BLLController::callbackSubmitHttpDateStatus(const char *json)
{
    BllCallbackSubmitHttpDataStatusStructOut tag;
    const bool decoded = decodeBllCallbackSubmitHttpDataStatusStructOut(json, &tag);
    TL_LOG_INFO << decoded << tag.http_id << tag.status;
    emitOnInstance(&BLLController::SigCallbackSubmitHttpDataStatus, tag);
}
