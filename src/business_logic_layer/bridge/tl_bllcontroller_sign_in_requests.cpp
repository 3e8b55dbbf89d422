#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_download_handle_events.h"
#include "records/tl_account_encoders.h"
#include "records/tl_channel_encoders.h"
#include "records/tl_single_key_encoders.h"
#include "tl_log_line.h"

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
    passThrough(BllExport::TLLogicUninit);
}

void BLLController::BllLogin(const QString &user, const QString &password, int, bool privacyAccepted, bool autoLogin,
                             int authType, const QString &token)
{
    // The password and the token never reach the log.
    TL_LOG_INFO << user << authType << autoLogin;
    BllLoginStructIn request;
    request.user = user;
    request.pwd = password;
    request.net_type = static_cast<quint8>(GetNetWorkType());
    request.privacy_accept = yesOrNo(privacyAccepted);
    request.login_type = autoLogin ? 0 : 1;
    request.auth_type = authType;
    request.adfs_token = token;
    QByteArray text;
    forgetUserBasicInfo();
    command(BllExport::Login, encodeBllLoginStructIn(text, request));
}

void BLLController::BllLoginWithAccount(const BllLoginWithAccountStructIn &in)
{
    TL_LOG_INFO;
    QByteArray text;
    forgetUserBasicInfo();
    command(BllExport::LoginWithAccount, encodeBllLoginWithAccountStructIn(text, in));
}

void BLLController::BllCancelLogin()
{
    passThrough(BllExport::CancelLogin);
}

void BLLController::BllLogout()
{
    TL_LOG_INFO;
    forgetUserBasicInfo();
    command(BllExport::Logout);
}

void BLLController::BllAppResumeActive(bool active)
{
    TL_LOG_DEBUG;
    QByteArray text;
    command(BllExport::AppResumeActive, encodeActive(text, active));
}

void BLLController::BllNetworkStateChange(int, bool connected)
{
    TL_LOG_DEBUG;
    BllNetworkStateChangeStructIn request;
    request.net_work_state = connected ? 1 : 0;
    request.net_work_type = 3;
    QByteArray text;
    command(BllExport::NetworkStateChange, encodeBllNetworkStateChangeStructIn(text, request));
}

void BLLController::BllSetProxyConfig(const BllSetProxyConfigStructIn &in)
{
    // Everything but the password.
    TL_LOG_INFO << in.proxy_type << in.proxy_domain << in.proxy_ip << in.proxy_port << in.proxy_username;
    QByteArray text;
    command(BllExport::SetProxyConfig, encodeBllSetProxyConfigStructIn(text, in));
}

void BLLController::BllSetDNSInfo(const QString &domain, const QString &ip, const QString &backupDomain,
                                  const QString &backupIp)
{
    TL_LOG_DEBUG;
    TL_LOG_INFO << domain << ip;
    TL_LOG_INFO << backupDomain << backupIp;
    // The backup host is only logged; the library resolves the login host alone.
    BllDnsInfoStructIn entry;
    entry.domain = domain;
    entry.ip = ip;
    QByteArray text;
    command(BllExport::SetDNSInfo, encodeBllSetDNSInfoStructIn(text, {entry}));
}

void BLLController::BllSetUserConfig(bool rememberPassword, const QString &domain, bool autoRun, bool notDisturb)
{
    TL_LOG_DEBUG;
    BllSetUserConfigStructIn request;
    request.is_remember_pwd = yesOrNo(rememberPassword);
    request.domain = domain;
    request.auto_run = yesOrNo(autoRun);
    request.not_disturb = yesOrNo(notDisturb);
    QByteArray text;
    command(BllExport::SetUserConfig, encodeBllSetUserConfigStructIn(text, request));
}

bool BLLController::readBasicInfo(const BllLogSite &site, BllGetBasicInfoStructOut *out)
{
    bllDebugLine(site);
    const bool decoded = getter(BllExport::GetBasicInfo, nullptr, out, decodeBllGetBasicInfoStructOut);
    bllDebugLine(site) << decoded;
    return decoded;
}

void BLLController::BllGetBasicInfo(BllGetBasicInfoStructOut *out)
{
    readBasicInfo(TL_BLL_LOG_SITE, out);
}

bool BLLController::readMyAccount(const BllLogSite &site, BllGetMyAccountStructOut *out)
{
    const bool decoded = getter(BllExport::GetMyAccount, nullptr, out, decodeBllGetMyAccountStructOut);
    bllDebugLine(site) << decoded;
    return decoded;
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
    TL_LOG_DEBUG;
    TL_LOG_DEBUG << getter(BllExport::GetLastLoginUserInfo, nullptr, out, decodeBllGetLastLoginUserInfoStructOut);
}

void BLLController::BllGetUrlByType(BllGetUrlByTypeStructOut *out)
{
    TL_LOG_DEBUG;
    BllGetUrlByTypeStructIn request;
    request.array_key = QStringLiteral("type_arr");
    request.types = {QStringLiteral("register"), QStringLiteral("faq"), QStringLiteral("uses"),
                     QStringLiteral("feedback"), QStringLiteral("features"), QStringLiteral("terms"),
                     QStringLiteral("privacy"), QStringLiteral("forgot_password"), QStringLiteral("feedback_attach"),
                     QStringLiteral("feedback_web"), QStringLiteral("sso_web"), QStringLiteral("welcome")};
    QByteArray text;
    encodeBllGetUrlByTypeStructIn(text, request);
    TL_LOG_DEBUG << getter(BllExport::GetUrlByType, &text, out, decodeBllGetUrlByTypeStructOut);
}

void BLLController::BllGetTolvarenApiUrl(BllGetTolvarenApiUrlStructOut *out)
{
    // The record holds the sign-in token: only the decoder's result is logged.
    TL_LOG_DEBUG << getter(BllExport::GetTolvarenApiUrl, nullptr, out, decodeBllGetTolvarenApiUrlStructOut);
}

void BLLController::BllGetCacheFolderPath(QString *folderPath)
{
    getter(BllExport::GetCacheFolderPath, nullptr, folderPath, decodeFolderPath);
}

void BLLController::BllGetIpAddrByDomain(const QString &domain, QString *ip)
{
    TL_LOG_DEBUG;
    if (!ip) {
        TL_LOG_INFO << "nullptr ip.";
        return;
    }
    QByteArray text;
    QByteArray address;
    const bool decoded = getter(BllExport::GetIPAddrByDomain, &encodeDomain(text, domain.toUtf8()), &address, decodeIp);
    if (decoded)
        *ip = QString::fromUtf8(address);
    TL_LOG_DEBUG << decoded;
}

void BLLController::BllStatisticReq(const BllStatisticReqStructIn &in, int *req_result)
{
    QByteArray text;
    getter(BllExport::StatisticReq, &encodeBllStatisticReqStructIn(text, in), req_result, decodeStatisticReqResult);
}
