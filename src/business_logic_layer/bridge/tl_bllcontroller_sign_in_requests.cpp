#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_download_handle_events.h"
#include "records/tl_account_encoders.h"
#include "records/tl_channel_encoders.h"
#include "records/tl_single_key_encoders.h"
#include "tl_log_line.h"
#include "tl_registered_secrets.h"
#include "tl_text_for_log.h"
#include "tl_url_for_log.h"

namespace {

QString yesOrNo(bool value)
{
    return value ? QStringLiteral("YES") : QStringLiteral("NO");
}

} // namespace

int BLLController::BllTLLogicInit(const BllTLLogicInitStructIn &in)
{
    TL_LOG_DEBUG;
    BllTLLogicInitStructIn request = in;
    request.client_type = 5;
    request.client_ver = 140;
    QByteArray text;
    encodeBllTLLogicInitStructIn(text, request);
    forgetUserBasicInfo();
    auto init = entryPoint<CorvaneInitExport>(BllExport::TLLogicInit);
    return init ? init(text.constData()) : -1;
}

void BLLController::BllTLLogicUninit()
{
    forgetUserBasicInfo();
    passThrough<BllExport::TLLogicUninit>();
}

void BLLController::BllLogin(const QString &user, const QString &password, int, bool privacyAccepted, bool autoLogin,
                             int authType, const QString &token)
{
    // The password and the token never reach the log; an account a link
    // brought is logged as a text of its own, whatever it holds.
    RegisterSecretForLog(password);
    RegisterSecretForLog(token);
    TL_LOG_INFO << RedactedForLog(user) << authType << autoLogin;
    BllLoginStructIn request;
    request.user = user;
    request.pwd = password;
    request.net_type = static_cast<quint8>(GetNetWorkType());
    request.privacy_accept = yesOrNo(privacyAccepted);
    request.login_type = autoLogin ? 0 : 1;
    request.auth_type = authType;
    request.adfs_token = token;
    forgetUserBasicInfo();
    command<BllExport::Login>(TL_BLL_LOG_SITE, encoded(encodeBllLoginStructIn, request));
}

void BLLController::BllLoginWithAccount(const BllLoginWithAccountStructIn &in)
{
    TL_LOG_INFO;
    forgetUserBasicInfo();
    command<BllExport::LoginWithAccount>(TL_BLL_LOG_SITE, encoded(encodeBllLoginWithAccountStructIn, in));
}

void BLLController::BllCancelLogin()
{
    passThrough<BllExport::CancelLogin>();
}

void BLLController::BllLogout()
{
    TL_LOG_INFO;
    forgetUserBasicInfo();
    command<BllExport::Logout>(TL_BLL_LOG_SITE);
}

void BLLController::BllAppResumeActive(bool active)
{
    TL_LOG_DEBUG;
    command<BllExport::AppResumeActive>(TL_BLL_LOG_SITE, encoded(encodeActive, active));
}

void BLLController::BllNetworkStateChange(int, bool connected)
{
    TL_LOG_DEBUG;
    BllNetworkStateChangeStructIn request;
    request.net_work_state = connected ? 1 : 0;
    request.net_work_type = 3;
    command<BllExport::NetworkStateChange>(TL_BLL_LOG_SITE, encoded(encodeBllNetworkStateChangeStructIn, request));
}

void BLLController::BllSetProxyConfig(const BllSetProxyConfigStructIn &in)
{
    // Everything but the password.
    TL_LOG_INFO << in.proxy_type << in.proxy_domain << in.proxy_ip << in.proxy_port << in.proxy_username;
    command<BllExport::SetProxyConfig>(TL_BLL_LOG_SITE, encoded(encodeBllSetProxyConfigStructIn, in));
}

void BLLController::BllSetDNSInfo(const QString &domain, const QString &ip, const QString &backupDomain,
                                  const QString &backupIp)
{
    TL_LOG_DEBUG;
    TL_LOG_INFO << UrlForLog(domain) << UrlForLog(ip);
    TL_LOG_INFO << UrlForLog(backupDomain) << UrlForLog(backupIp);
    // The backup host is only logged; the library resolves the login host alone.
    BllDnsInfoStructIn entry;
    entry.domain = domain;
    entry.ip = ip;
    command<BllExport::SetDNSInfo>(TL_BLL_LOG_SITE, encoded(encodeBllSetDNSInfoStructIn, QList<BllDnsInfoStructIn>{entry}));
}

void BLLController::BllSetUserConfig(bool rememberPassword, const QString &domain, bool autoRun, bool notDisturb)
{
    TL_LOG_DEBUG;
    BllSetUserConfigStructIn request;
    request.is_remember_pwd = yesOrNo(rememberPassword);
    request.domain = domain;
    request.auto_run = yesOrNo(autoRun);
    request.not_disturb = yesOrNo(notDisturb);
    command<BllExport::SetUserConfig>(TL_BLL_LOG_SITE, encoded(encodeBllSetUserConfigStructIn, request));
}

bool BLLController::readBasicInfo(const BllLogSite &site, BllGetBasicInfoStructOut *out)
{
    return get<BllExport::GetBasicInfo>(site, out, decodeBllGetBasicInfoStructOut, RequestLog::NameFirst);
}

void BLLController::BllGetBasicInfo(BllGetBasicInfoStructOut *out)
{
    readBasicInfo(TL_BLL_LOG_SITE, out);
}

bool BLLController::readMyAccount(const BllLogSite &site, BllGetMyAccountStructOut *out)
{
    return get<BllExport::GetMyAccount>(site, out, decodeBllGetMyAccountStructOut);
}

void BLLController::BllGetMyAccount(BllGetMyAccountStructOut *out)
{
    readMyAccount(TL_BLL_LOG_SITE, out);
}

void BLLController::GetUserBasicInfo(UserBasicInfoStruct *info)
{
    if (!info)
        return;
    quint64 generation = 0;
    {
        QMutexLocker lock(&m_userBasicInfoMutex);
        if (m_userBasicInfo) {
            *info = *m_userBasicInfo;
            return;
        }
        generation = m_userBasicInfoGeneration;
    }

    BllGetMyAccountStructOut account;
    const bool accountRead = readMyAccount(TL_BLL_LOG_SITE, &account);
    BllGetBasicInfoStructOut basic;
    const bool basicRead = readBasicInfo(TL_BLL_LOG_SITE, &basic);
    UserBasicInfoStruct user;
    user.account = account.user_account;
    user.user_id = basic.user_id;
    user.short_num = basic.short_num;
    user.user_name = account.user_name;
    user.user_email = account.user_email;
    user.user_phone = account.user_phone;
    user.biz_domain_id = basic.biz_domain_id;
    user.biz_group_id = basic.biz_group_id;
    *info = user;

    // Kept only when both replies were read and nothing changed meanwhile.
    QMutexLocker lock(&m_userBasicInfoMutex);
    if (accountRead && basicRead && generation == m_userBasicInfoGeneration)
        m_userBasicInfo = user;
}

void BLLController::forgetUserBasicInfo()
{
    QMutexLocker lock(&m_userBasicInfoMutex);
    m_userBasicInfo.reset();
    ++m_userBasicInfoGeneration;
}

void BLLController::forgetUserBasicInfoOfInstance()
{
    if (BLLController *controller = liveInstance())
        controller->forgetUserBasicInfo();
}

void BLLController::BllGetLastLoginUserInfo(BllGetLastLoginUserInfoStructOut *out)
{
    get<BllExport::GetLastLoginUserInfo>(TL_BLL_LOG_SITE, out, decodeBllGetLastLoginUserInfoStructOut, RequestLog::NameFirst);
}

void BLLController::BllGetUrlByType(BllGetUrlByTypeStructOut *out)
{
    BllGetUrlByTypeStructIn request;
    request.array_key = QStringLiteral("type_arr");
    request.types = {QStringLiteral("register"), QStringLiteral("faq"), QStringLiteral("uses"),
                     QStringLiteral("feedback"), QStringLiteral("features"), QStringLiteral("terms"),
                     QStringLiteral("privacy"), QStringLiteral("forgot_password"), QStringLiteral("feedback_attach"),
                     QStringLiteral("feedback_web"), QStringLiteral("sso_web"), QStringLiteral("welcome")};
    get<BllExport::GetUrlByType>(TL_BLL_LOG_SITE, encoded(encodeBllGetUrlByTypeStructIn, request), out,
                                 decodeBllGetUrlByTypeStructOut, RequestLog::NameFirst);
}

void BLLController::BllGetTolvarenApiUrl(BllGetTolvarenApiUrlStructOut *out)
{
    // The record holds the sign-in token: only the decoder's result is logged.
    get<BllExport::GetTolvarenApiUrl>(TL_BLL_LOG_SITE, out, decodeBllGetTolvarenApiUrlStructOut);
}

void BLLController::BllGetCacheFolderPath(QString *folderPath)
{
    get<BllExport::GetCacheFolderPath>(TL_BLL_LOG_SITE, folderPath, decodeFolderPath, RequestLog::Unlogged);
}

void BLLController::BllGetIpAddrByDomain(const QString &domain, QString *ip)
{
    TL_LOG_DEBUG;
    if (!ip) {
        TL_LOG_INFO << "nullptr ip.";
        return;
    }
    QByteArray address;
    const bool decoded = get<BllExport::GetIPAddrByDomain>(TL_BLL_LOG_SITE, encoded(encodeDomain, domain.toUtf8()), &address,
                                                            decodeIp, RequestLog::Unlogged);
    if (decoded)
        *ip = QString::fromUtf8(address);
    TL_LOG_DEBUG << decoded;
}

void BLLController::BllStatisticReq(const BllStatisticReqStructIn &in, int *req_result)
{
    get<BllExport::StatisticReq>(TL_BLL_LOG_SITE, encoded(encodeBllStatisticReqStructIn, in), req_result,
                                 decodeStatisticReqResult, RequestLog::Unlogged);
}
