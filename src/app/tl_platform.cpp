#include "tl_platform.h"

#include "bridge/tl_auth_state_codes.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_always_on.h"
#include "tl_current_day.h"
#include "tl_log_line.h"
#include "tl_login_server.h"
#include "tl_saved_login_input.h"
#include "tl_signed_in_identity.h"
#include "tl_text_for_log.h"
#include "tl_tray_icon.h"

#include <QTimer>

namespace {

TLPlatform *g_platform = nullptr;

constexpr int kZeroPointTickMs = 1000;

} // namespace

TLPlatform *TLPlatform::GetInstance(QObject *parent)
{
    if (!g_platform) {
        TL_LOG_INFO << "create TLPlatform.";
        g_platform = new TLPlatform(parent);
    }
    return g_platform;
}

void TLPlatform::GetUnInstance()
{
    TL_LOG_INFO << "Delete TLPlatform.";
    if (g_platform)
        g_platform->deleteLater();
    g_platform = nullptr;
}

TLPlatform::TLPlatform(QObject *parent)
    : QObject(parent)
    , m_clock(&QDateTime::currentDateTime)
{
    m_lastSeenDate = m_clock().date();

    m_alwaysOn = new AlwaysOn(this);
    connect(m_alwaysOn, &AlwaysOn::SigLocalNetworkStatusReported, this, &TLPlatform::OnLocalNetworkStatusReported);
    m_alwaysOn->ReportLocalNetworkStatus();

    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigUserAuthState, this, &TLPlatform::OnAuthRes);
    connect(controller, &BLLController::SigCallbackSilenceModeChangeInfo, this, &TLPlatform::onSilenceModeChangeInfo);

    m_zeroPointTimer = new QTimer(this);
    m_zeroPointTimer->setInterval(kZeroPointTickMs);
    connect(m_zeroPointTimer, &QTimer::timeout, this, &TLPlatform::onZeroPointTimer);
    m_zeroPointTimer->start();
}

TLPlatform::~TLPlatform()
{
    if (g_platform == this)
        g_platform = nullptr;
    m_alwaysOn->deleteLater();
}

bool TLPlatform::IsOnline() const
{
    TL_LOG_INFO << "is_online: " << m_authState;
    return m_authState == kUserIsNowOnline;
}

bool TLPlatform::IsSilenceMode() const
{
    return m_silenceMode == 1;
}

void TLPlatform::SetClock(Clock clock)
{
    m_clock = std::move(clock);
    m_lastSeenDate = m_clock().date();
}

void TLPlatform::sendConnectionSettings()
{
    BLLController *controller = BLLController::GetInstance();
    controller->BllSetUserConfig(m_rememberPassword, m_loginHost, m_autoRun, false);
    controller->BllSetDNSInfo(m_loginHost, m_hostAddress, m_backupLoginHost, m_backupHostAddress);
}

void TLPlatform::authIn()
{
    TL_LOG_INFO << "TLPlatform::authIn";
    sendConnectionSettings();
    TL_LOG_INFO << "single sign-on:" << m_singleSignOn;
    const bool withToken = m_singleSignOn && !m_singleSignOnToken.isEmpty();
    BLLController::GetInstance()->BllLogin(m_account, m_password, 3, false, true, withToken ? 1 : 0,
                                           withToken ? m_singleSignOnToken : QString());
}

void TLPlatform::loadAndLogin()
{
    BllGetLastLoginUserInfoStructOut last;
    BLLController::GetInstance()->BllGetLastLoginUserInfo(&last);
    m_account = last.user;
    m_password = last.pwd;
    m_loginHost = last.domain;
    m_autoRun = last.auto_run == QLatin1String("YES") || last.auto_run.isEmpty();
    m_rememberPassword = last.is_remember_pwd == QLatin1String("YES");
    m_singleSignOn = last.auth_type == QLatin1String("YES");
    m_singleSignOnToken = last.adfs_token;
    TL_LOG_INFO << "TLPlatform::loadAndLogin" << m_singleSignOn;

    sendConnectionSettings();
    m_backupLoginHost = m_loginHost;
    m_hostAddress = m_loginHost;
    m_backupHostAddress = m_loginHost;
    authIn();
}

void TLPlatform::LoginDefaultAccount(const QString &account, const QString &password)
{
    const QString host = DefaultLoginServerHost();
    TL_LOG_INFO << "TLPlatform::LoginDefaultAccount" << CutForLog(account) << host;
    m_account = account;
    m_password = password;
    m_loginHost = host;
    m_backupLoginHost = QStringLiteral("B-") + host;
    m_autoRun = true;
    m_rememberPassword = true;

    sendConnectionSettings();
    m_backupLoginHost = m_loginHost;
    m_hostAddress = m_loginHost;
    m_backupHostAddress = m_loginHost;
    authIn();
}

void TLPlatform::AcceptPrivacyAndLogin()
{
    if (m_account.isEmpty()) {
        m_account = SavedLoginInput.account;
        m_password = SavedLoginInput.password;
        m_rememberPassword = SavedLoginInput.remember_password;
        m_autoRun = SavedLoginInput.auto_run;
        m_loginHost = SavedLoginInput.server_host;
        m_backupLoginHost = SavedLoginInput.backup_host;
        m_hostAddress = SavedLoginInput.server_ip;
        m_backupHostAddress = SavedLoginInput.backup_ip;
    }
    TL_LOG_INFO << "accept privacy and relogin.";
    sendConnectionSettings();
    BLLController::GetInstance()->BllLogin(m_account, m_password, 3, true, false, 0, QString());
}

void TLPlatform::OnAuthRes(CallbackUserAuthStateStructOut tag)
{
    TL_LOG_INFO << "AuthRes enter";
    TL_LOG_INFO << "auth status:" << tag.auth_state;
    BLLController *controller = BLLController::GetInstance();
    if (tag.auth_state == kSaslTermAndPrivacyNotAccepted)
        TL_LOG_INFO << "privacy terms.";
    if (tag.auth_state == kUserIsNowOnline) {
        UserBasicInfoStruct user;
        controller->GetUserBasicInfo(&user);
        SetMyShortnum(user.short_num);
        SetMyFullName(user.user_name);
    }
    if (IsSignedInAuthState(tag.auth_state)) {
        BllGetMyAccountStructOut account;
        controller->BllGetMyAccount(&account);
        SetLoginnedAccount(account.user_account);
    }
    m_authState = tag.auth_state;
    TL_LOG_INFO << "auth online status: " << m_authState;
    if (tag.auth_state == kUserIsNowOnline) {
        BllGetBasicInfoStructOut basic;
        controller->BllGetBasicInfo(&basic);
        m_silenceMode = basic.silence_mode;
    }
    emit OnlineStatusChanged(m_authState);
    TL_LOG_INFO << "AuthRes exit";
}

void TLPlatform::OnLocalNetworkStatusReported(bool connected)
{
    if (m_lastNetworkReport != int(connected)) {
        TL_LOG_INFO << "Local network status reported: " << connected;
        BLLController::GetInstance()->BllNetworkStateChange(3, connected);
        m_lastNetworkReport = int(connected);
    }
    if (connected) {
        m_networkSeenUp = true;
        return;
    }
    TL_LOG_INFO << "On Local Network Status: " << 0;
    if (!m_networkSeenUp)
        return;
    // Coming back online is the library's to report.
    m_authState = kOfflineLogined;
    m_networkSeenUp = false;
    TLTrayIcon::GetInstance()->SetLoginSuccess(false);
    emit OnlineStatusChanged(m_authState);
}

void TLPlatform::onSilenceModeChangeInfo(uchar silence_mode)
{
    TL_LOG_DEBUG << "silence mode:" << silence_mode;
    m_silenceMode = silence_mode;
}

void TLPlatform::onZeroPointTimer()
{
    // Once per new date, also when a suspend slept through midnight.
    const QDate today = m_clock().date();
    if (today == m_lastSeenDate)
        return;
    m_lastSeenDate = today;
    SetCurrentDayText(today.toString(QStringLiteral("yyyyMMdd")));
    BLLController::EmitIsZeroPoint();
}
