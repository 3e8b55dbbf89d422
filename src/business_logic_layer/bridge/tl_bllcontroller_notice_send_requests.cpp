#include "bridge/tl_bllcontroller.h"

#include "records/tl_account_encoders.h"
#include "records/tl_group_encoders.h"
#include "records/tl_notice_encoders.h"

// Notice sends, receivers and the e-mail verification code.

void BLLController::BllTextNoticeSend(const TextNoticeSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::TextNoticeSend>(TL_BLL_LOG_SITE, encoded(encodeTextNoticeSendStructIn, in), ids, RequestLog::PlaceCheckedWithRequest);
}

void BLLController::BllAudioNoticeSend(const BllAudioNoticeSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::AudioNoticeSend>(TL_BLL_LOG_SITE, encoded(encodeBllAudioNoticeSendStructIn, in), ids);
}

void BLLController::BllFileNoticeSend(const BllAudioNoticeSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::FileNoticeSend>(TL_BLL_LOG_SITE, encoded(encodeBllAudioNoticeSendStructIn, in), ids);
}

void BLLController::BllPictureNoticeSend(const BllAudioNoticeSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::PictureNoticeSend>(TL_BLL_LOG_SITE, encoded(encodeBllAudioNoticeSendStructIn, in), ids);
}

void BLLController::BllVideoNoticeSend(const BllAudioNoticeSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::VideoNoticeSend>(TL_BLL_LOG_SITE, encoded(encodeBllAudioNoticeSendStructIn, in), ids, RequestLog::PlaceCheckedWithRequest);
}

void BLLController::BllLocationSend(const BllLocationSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::LocationSend>(TL_BLL_LOG_SITE, encoded(encodeBllLocationSendStructIn, in), ids);
}

void BLLController::BllEmailSend(const BllEmailSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::EmailSend>(TL_BLL_LOG_SITE, encoded(encodeBllEmailSendStructIn, in), ids);
}

void BLLController::BllSmsSend(const BllSmsSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::SmsSend>(TL_BLL_LOG_SITE, encoded(encodeBllSmsSendStructIn, in), ids);
}

void BLLController::BllExternalMessageSend(const BllExternalMessageSendStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::ExternalMessageSend>(TL_BLL_LOG_SITE, encoded(encodeBllExternalMessageSendStructIn, in), ids, RequestLog::ResultAtInfo);
}

void BLLController::BllSmsOrEmailReceiversInfoReq(const BllSmsOrEmailReceiversInfoReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::SmsOrEmailReceiversInfoReq>(TL_BLL_LOG_SITE, encoded(encodeBllSmsOrEmailReceiversInfoReqStructIn, in), req_seq_id);
}

void BLLController::BllGetGroupExtSmsOrEmailMember(const BllGetGroupExtAllGroupMemberStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::GetGroupExtSmsOrEmailMember>(TL_BLL_LOG_SITE, encoded(encodeBllGetGroupExtAllGroupMemberStructIn, in), req_seq_id);
}

void BLLController::BllEmailVerificationCodeReq(const BllEmailVerificationCodeReqStructIn &in)
{
    command<BllExport::EmailVerificationCodeReq>(TL_BLL_LOG_SITE, encoded(encodeBllEmailVerificationCodeReqStructIn, in));
}
