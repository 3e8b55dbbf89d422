#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_group_events.h"
#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_member_email_sms_login_decoders.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_request_replies.h"
#include "tl_log_line.h"

// Notice group results and events.

void BLLController::callbackNoticeGroupCreateRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeGroupEditResStructOut, &BLLController::SigCallbackNoticeGroupCreateRes, CallbackLog::TextAndResult);
}

void BLLController::callbackNoticeGroupModifyRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeGroupEditResStructOut, &BLLController::SigCallbackNoticeGroupModifyRes, CallbackLog::NameAndText);
}

void BLLController::callbackNoticeGroupDeleteRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeGroupEditResStructOut, &BLLController::SigCallbackNoticeGroupDeleteRes, CallbackLog::TextAndResult);
}

void BLLController::callbackNoticeGroupSettingRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeTagCallbackCommonRes, &BLLController::SigCallbackNoticeGroupSettingRes);
}

void BLLController::callbackNoticeGroupMemberEditRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeTagCallbackCommonRes, &BLLController::SigCallbackNoticeGroupMemberEditRes, CallbackLog::NameOnly);
}

void BLLController::callbackNoticeGroupJoinApplyResultInfoRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeGroupJoinApplyResultInfoResStructOut, &BLLController::SigCallbackNoticeGroupJoinApplyResultInfoRes);
}

void BLLController::callbackNoticeGroupModifyInfo(const char *json)
{
    TL_LOG_DEBUG << jsonTextToString(json);
    CallbackNoticeGroupModifyInfoStructOut tag;
    const bool decoded = decodeCallbackNoticeGroupModifyInfoStructOut(json, &tag);
    TL_LOG_INFO << decoded << tag.group_id;
    emitOnInstance(&BLLController::SigCallbackNoticeGroupModifyInfo, tag);
}

void BLLController::callbackNoticeGroupRemove(const char *json)
{
    qint64 value = 0;
    TL_LOG_INFO << decodeGroupId(json, &value);
    emitOnInstance(&BLLController::SigCallbackNoticeGroupRemove, qulonglong(value));
}

void BLLController::callbackNoticeGroupMembersChangedInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackNoticeGroupMembersChangedInfoStructOut, &BLLController::SigCallbackNoticeGroupMembersChangedInfo);
}

void BLLController::callbackNoticeGroupJoinApplyInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeGroupJoinApplyInfoStructOut, &BLLController::SigCallbackNoticeGroupJoinApplyInfo);
}

void BLLController::callbackNoticeGroupJoinApplyListInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeGroupJoinApplyListInfoStructOut, &BLLController::SigCallbackNoticeGroupJoinApplyListInfo);
}

void BLLController::callbackDownloadNoticeGroupMemberStatus(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllNoticeGroupMembersFilePathStructOut, &BLLController::SigCallbackDownloadNoticeGroupMemberStatus);
}
