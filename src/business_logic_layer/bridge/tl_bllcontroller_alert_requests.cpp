#include "bridge/tl_bllcontroller.h"

#include "records/tl_alert_encoders.h"
#include "records/tl_read_state_encoders.h"
#include "records/tl_single_key_encoders.h"
#include "tl_log_line.h"

// Group alerts and panics.

void BLLController::BllAlertSend(const BllAlertSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::AlertSend>(TL_BLL_LOG_SITE, encoded(encodeBllAlertSendStructIn, in), ids);
}

void BLLController::BllAlertRelease(const BllAlertReleaseStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::AlertRelease>(TL_BLL_LOG_SITE, encoded(encodeBllAlertReleaseStructIn, in), ids);
}

void BLLController::BllPanicStart(const BllPanicStartStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::PanicStart>(TL_BLL_LOG_SITE, encoded(encodeBllPanicStartStructIn, in), ids);
}

void BLLController::BllPanicQuit(const BllPanicQuitStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::PanicQuit>(TL_BLL_LOG_SITE, encoded(encodeBllPanicQuitStructIn, in), ids);
}

void BLLController::BllPanicRelease(const BllPanicReleaseStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::PanicRelease>(TL_BLL_LOG_SITE, encoded(encodeBllPanicReleaseStructIn, in), ids);
}

void BLLController::BllGetNoticeGroupAlertInfo(qint64 group_id, BllGetNoticeGroupAlertInfoStructOut *out)
{
    TL_LOG_DEBUG << "group id: " << group_id;
    get<BllExport::GetNoticeGroupAlertInfo>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), out, decodeBllGetNoticeGroupAlertInfoStructOut);
}

void BLLController::BllGetNoticeGroupPanicInfo(qint64 group_id, BllGetNoticeGroupPanicInfoStructOut *out)
{
    TL_LOG_DEBUG << "group id: " << group_id;
    get<BllExport::GetNoticeGroupPanicInfo>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), out, decodeBllGetNoticeGroupPanicInfoStructOut, RequestLog::ReplyThenResult);
}

void BLLController::BllGetPanicMapSettings(qint64 group_id, BllGetPanicMapSettingsStructOut *out)
{
    get<BllExport::GetPanicMapSettings>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), out, decodeBllGetPanicMapSettingsStructOut);
}

void BLLController::BllGetAlertAction(const QByteArray &id, BllGetAlertActionStructOut *out)
{
    get<BllExport::GetAlertAction>(TL_BLL_LOG_SITE, encoded(encodeId, id), out, decodeBllGetAlertActionStructOut);
}

void BLLController::BllGetAlertType(BllGetAlertTypeStructOut *out)
{
    get<BllExport::GetAlertType>(TL_BLL_LOG_SITE, out, decodeBllGetAlertTypeStructOut);
}

void BLLController::BllGetVipCustomAlertSound(const QString &vip_id, QList<VipCustomAlertSoundInfo> *sounds)
{
    get<BllExport::GetVipCustomAlertSound>(TL_BLL_LOG_SITE, encoded<const QString &>(encodeVipId, vip_id), sounds, decodeBllGetVipCustomAlertSoundStructOut);
}

void BLLController::BllNoticeGroupAlertMessageSetReadedState(const BllNoticeGroupAlertMessageSetReadedStateStructIn &in)
{
    command<BllExport::NoticeGroupAlertMessageSetReadedState>(TL_BLL_LOG_SITE, encoded(encodeBllNoticeGroupAlertMessageSetReadedStateStructIn, in), RequestLog::RequestAtInfoOnly);
}

void BLLController::BllNoticeGroupPanicMessageSetReadedState(const BllNoticeGroupPanicMessageSetReadedStateStructIn &in)
{
    command<BllExport::NoticeGroupPanicMessageSetReadedState>(TL_BLL_LOG_SITE, encoded(encodeBllNoticeGroupPanicMessageSetReadedStateStructIn, in));
}

void BLLController::BllSetPanicMapSettings(const BllSetPanicMapSettingsStructIn &in)
{
    command<BllExport::SetPanicMapSettings>(TL_BLL_LOG_SITE, encoded(encodeBllSetPanicMapSettingsStructIn, in));
}
