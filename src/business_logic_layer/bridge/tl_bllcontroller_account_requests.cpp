#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_profile_getters.h"
#include "records/tl_account_encoders.h"
#include "tl_log_line.h"

// The signed-in user's account, contact profile and verifications. Neither
// the passwords nor the codes these requests carry are written to the log.
// Every request that changes the account or the profile drops the user's
// cached basic information.

namespace {

// The registration reply goes to the caller as the library wrote it.
bool copyReplyText(const char *reply, QByteArray *text)
{
    if (!reply)
        return false;
    *text = QByteArray(reply);
    return true;
}

} // namespace

void BLLController::BllAccountAliasSet(const BllAccountAliasSetStructIn &in, quint64 *req_seq_id)
{
    forgetUserBasicInfo();
    sequencedRequest<BllExport::AccountAliasSet>(TL_BLL_LOG_SITE, encoded(encodeBllAccountAliasSetStructIn, in), req_seq_id);
}

void BLLController::BllAccountDelete(quint64 *req_seq_id)
{
    TL_LOG_DEBUG;
    if (!req_seq_id) {
        TL_LOG_INFO << "nullptr quint64*";
        return;
    }
    forgetUserBasicInfo();
    sequencedRequest<BllExport::AccountDelete>(TL_BLL_LOG_SITE, req_seq_id);
}

void BLLController::BllAccountModify(const BllAccountModifyStructIn &in, quint64 *req_seq_id)
{
    forgetUserBasicInfo();
    sequencedRequest<BllExport::AccountModify>(TL_BLL_LOG_SITE, encoded(encodeBllAccountModifyStructIn, in), req_seq_id);
}

void BLLController::BllUserInfoSetReq(const BllUserInfoSetReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::UserInfoSetReq>(TL_BLL_LOG_SITE, encoded(encodeBllUserInfoSetReqStructIn, in), req_seq_id);
}

void BLLController::BllGetProfile(ProfileInfoStruct *profile)
{
    get<BllExport::GetProfile>(TL_BLL_LOG_SITE, profile, decodeProfileInfoStruct, RequestLog::ReplyAtInfoThenResult);
}

void BLLController::BllProfileUpdateReq(const ProfileInfoStruct &profile, quint64 *req_seq_id)
{
    forgetUserBasicInfo();
    sequencedRequest<BllExport::ProfileUpdateReq>(TL_BLL_LOG_SITE, encoded(encodeProfileInfoStruct, profile), req_seq_id, RequestLog::RequestFirst);
}

void BLLController::BllEmailBindReq(const BllEmailBindReqStructIn &in)
{
    forgetUserBasicInfo();
    command<BllExport::CodeVerifyReq>(TL_BLL_LOG_SITE, encoded(encodeBllEmailBindReqStructIn, in));
}

void BLLController::BllEmailUnbindReq(const BllEmailUnbindReqStructIn &in)
{
    forgetUserBasicInfo();
    command<BllExport::CodeVerifyReq>(TL_BLL_LOG_SITE, encoded(encodeBllEmailUnbindReqStructIn, in));
}

void BLLController::BllMobileBindReq(const BllMobileBindReqStructIn &in)
{
    forgetUserBasicInfo();
    command<BllExport::CodeVerifyReq>(TL_BLL_LOG_SITE, encoded(encodeBllMobileBindReqStructIn, in));
}

void BLLController::BllMobileUnbindReq(const BllMobileUnbindReqStructIn &in)
{
    forgetUserBasicInfo();
    command<BllExport::CodeVerifyReq>(TL_BLL_LOG_SITE, encoded(encodeBllMobileUnbindReqStructIn, in));
}

void BLLController::BllOrgMobileBindReq(const BllOrgPhoneBindReqStructIn &in)
{
    forgetUserBasicInfo();
    command<BllExport::CodeVerifyReq>(TL_BLL_LOG_SITE, encoded(encodeBllOrgPhoneBindReqStructIn, in));
}

void BLLController::BllOrgMobileUnbindReq(const BllOrgPhoneUnbindReqStructIn &in)
{
    forgetUserBasicInfo();
    command<BllExport::CodeVerifyReq>(TL_BLL_LOG_SITE, encoded(encodeBllOrgPhoneUnbindReqStructIn, in));
}

void BLLController::BllMobileVerificationCodeReq(const BllMobileVerificationCodeReqStructIn &in)
{
    command<BllExport::MobileVerificationCodeReq>(TL_BLL_LOG_SITE, encoded(encodeBllMobileVerificationCodeReqStructIn, in));
}

QByteArray BLLController::BllRegisterApiReq()
{
    QByteArray reply;
    get<BllExport::RegisterApiReq>(TL_BLL_LOG_SITE, &reply, copyReplyText, RequestLog::Unlogged);
    return reply;
}

void BLLController::BllGetStoredAccountUpperData(const BllGetStoredAccountUpperDataStructIn &in, QString *value)
{
    get<BllExport::GetStoredAccountUpperData>(TL_BLL_LOG_SITE, encoded(encodeBllGetStoredAccountUpperDataStructIn, in), value, decodeStoredAccountUpperData, RequestLog::ResultAtInfo);
}

void BLLController::BllStoreAccountUpperData(const BllGetStoredAccountUpperDataStructIn &in)
{
    command<BllExport::StoreAccountUpperData>(TL_BLL_LOG_SITE, encoded(encodeBllGetStoredAccountUpperDataStructIn, in));
    emitOnInstance(&BLLController::SigStoreAccountUpperData);
}
