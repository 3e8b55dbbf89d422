#include "tl_tolvarenapp.h"

#include "bridge/tl_auth_state_codes.h"
#include "bridge/tl_bllcontroller.h"
#include "channel/tl_web_vedio_play.h"
#include "directory/tl_internal_contact_members.h"
#include "fast_alert/tl_fast_alert_frame.h"
#include "message/tl_message_frame.h"
#include "message_web_view/tl_web_network_access_manager.h"
#include "alert/tl_org_alert_info.h"
#include "checklist/checklist.h"
#include "notice/notice.h"
#include "roster/roster.h"
#include "tl_alert_sound.h"
#include "tl_app_mutex.h"
#include "tl_auto_account_provisioning.h"
#include "tl_audio_out_put.h"
#include "tl_autostart.h"
#include "tl_library_workers.h"
#include "tl_log_file_zip_thread.h"
#include "tl_log_line.h"
#include "tl_message_alert_info.h"
#include "tl_message_boxes.h"
#include "tl_notice_sound.h"
#include "tl_online_state.h"
#include "tl_paths.h"
#include "tl_platform.h"
#include "tl_provisioned_sign_in.h"
#include "tl_raster_window_scope.h"
#include "tl_sound_settings.h"
#include "tl_tray_icon.h"
#include "tl_url_protocol_entry.h"
#include "tl_vardo_greet.h"
#include "tl_academy.h"
#include "tl_client_version_source.h"
#include "tl_safety_kivo_updata.h"
#include "tl_update_cilent_info.h"
#include "tl_safety_kivo_page.h"
#include "tl_scan_safety_kivo.h"
#include "ui_login.h"
#include "ui_mainplatform.h"
#include "ui_map_download_guide.h"
#include "ui_settings.h"
#include "x264support.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

TolvarenApp *g_app = nullptr;

constexpr int kActiveWindowsMs = 10000;
constexpr int kServiceStartDelayMs = 1000;

} // namespace

TolvarenApp *TolvarenApp::GetInstance(QObject *parent)
{
    if (!g_app)
        g_app = new TolvarenApp(parent);
    return g_app;
}

void TolvarenApp::GetUnInstance()
{
    TL_LOG_DEBUG << "TolvarenApp::GetUnInstance";
    if (g_app)
        g_app->deleteLater();
    g_app = nullptr;
}

TolvarenApp::TolvarenApp(QObject *parent)
    : QObject(parent)
{
    getBoisIDByCmd(&m_machineId);
}

TolvarenApp::~TolvarenApp()
{
    TL_LOG_INFO << "TolvarenApp::~TolvarenApp";
    if (g_app == this)
        g_app = nullptr;
    // Windows the exit path has not released yet go with their owner.
    delete m_loginWidget;
    delete m_mainPlatform;
    delete m_vardoGreet;
    // Their requests' access managers go with them, before the process ends.
    TLAcademy::GetUnInstance();
    TLSafetyKivoUpdata::GetUnInstance();
}

bool TolvarenApp::event(QEvent *event)
{
    if (m_tornDown && event->type() == QEvent::MetaCall)
        return true;
    return QObject::event(event);
}

void TolvarenApp::initApp()
{
    TLOrgAlertInfo::GetInstance(this);
    TLMessageAlertInfo::GetInstance(this);
    // Loaded by the first media call; without the library every media call
    // fails on its own.
    X264Support::GetInstance()->InitOnFirstUse(3, GetAppDataPath());

    TLTrayIcon *tray = TLTrayIcon::GetInstance();
    connect(tray, &TLTrayIcon::SigFastAlert, this, &TolvarenApp::onFastAlert);
    connect(tray, &TLTrayIcon::TrayClicked, this, &TolvarenApp::onTrayClicked);
    connect(tray, &TLTrayIcon::TrayExit, this, &TolvarenApp::onTrayExit);
    connect(tray, &TLTrayIcon::SigTrayNotifyClicked, this, &TolvarenApp::onTrayNotifyClicked);

    // Creating the controller loads the library.
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigClientVersionInfo, this, &TolvarenApp::OnClientVersionInfo);
    connect(controller, &BLLController::SigUserAuthState, this, &TolvarenApp::OnUserAuthRes);
    connectLibraryEvents();
    connect(TLUpdateCilentInfo::GetInstance(), &TLUpdateCilentInfo::SigSuccess, this, &TolvarenApp::OnExitApplication);
    TLSafetyKivoUpdata::GetInstance();
    // The update dialog reads the version the service advertised here.
    const QPointer<TolvarenApp> self = this;
    SetClientVersionSource([self](QString *versionName, QString *url) {
        if (self)
            self->GetClientVersionInfo(versionName, url);
    });
    // The main window asks whether the account signed in was provisioned.
    SetProvisionedSignInCheck([self] { return self && self->IsAutoAccountLogin(); });

    // After our own authentication slot, so that ours runs first.
    const QPointer<TLPlatform> platform = TLPlatform::GetInstance();
    // The views below the application object ask the toolkit.
    SetOnlineCheck([platform] { return platform && platform->IsOnline(); });
    connect(platform, &TLPlatform::OnlineStatusChanged, OnlineStateNotifier::GetInstance(),
            &OnlineStateNotifier::OnlineStatusChanged);
    SetSilenceModeCheck([platform] { return platform && platform->IsSilenceMode(); });
    RegisterUrlProtocol();

    m_activeWindowsTimer = new QTimer(this);
    m_activeWindowsTimer->setInterval(kActiveWindowsMs);
    connect(m_activeWindowsTimer, &QTimer::timeout, this, &TolvarenApp::onActiveWindowsTimer);
    m_activeWindowsTimer->start();
}

void TolvarenApp::LoadLoginWidget()
{
    if (m_loginWidget)
        return;
    TL_LOG_INFO << "TolvarenApp::LoadLoginWidget";
    m_loginWidget = new UILogin;
    connect(m_loginWidget, &UILogin::AuthIn, this, &TolvarenApp::OnLoadMainPlatformWidget);
    connect(m_loginWidget, &UILogin::ExitApp, this, &TolvarenApp::OnExitApplication);
    {
        // Nothing made as it shows (the dialog, its shadow) holds web
        // content: single sign-on opens a window of its own.
        const RasterWindowScope raster;
        m_loginWidget->show();
    }
}

void TolvarenApp::LoadMainPlatformWidget()
{
    TL_LOG_INFO << "TolvarenApp::LoadMainPlatformWidget";
    if (m_mainPlatform)
        return;
    m_mainPlatform = new UI_MainPlatform(nullptr, 2);
    connect(m_mainPlatform, &UI_MainPlatform::ExitApp, this, &TolvarenApp::OnExitApplication);
    // The window sits below the application object: its links to the
    // online state and the fast alert window are made here.
    TLPlatform *platform = TLPlatform::GetInstance();
    connect(platform, &TLPlatform::OnlineStatusChanged, m_mainPlatform, &UI_MainPlatform::onAuthStatusChanged);
    connect(m_mainPlatform, &UI_MainPlatform::SigAcceptPrivacy, platform, &TLPlatform::AcceptPrivacyAndLogin);
    connect(m_mainPlatform, &UI_MainPlatform::SigFastAlert, this, &TolvarenApp::onFastAlert);
    m_mainPlatform->ShowAtStart();

    QTimer::singleShot(kServiceStartDelayMs, this, &TolvarenApp::onInitTolvarenService);
}

void TolvarenApp::GetClientVersionInfo(QString *versionName, QString *url) const
{
    if (!versionName || !url)
        return;
    *versionName = m_updateVersionName;
    *url = m_updateUrl;
}

void TolvarenApp::RegisterUrlProtocol()
{
    WriteUrlProtocolEntry(QStringLiteral("tolvaren"), QStringLiteral("tolvaren Protocol"),
                          QCoreApplication::applicationFilePath());
}

bool TolvarenApp::IsAutoAccountLogin() const
{
    return m_autoAccountLogin;
}

void TolvarenApp::OnLoadMainPlatformWidget()
{
    BllGetLastLoginUserInfoStructOut last;
    BLLController::GetInstance()->BllGetLastLoginUserInfo(&last);
    TL_LOG_INFO << "auto_run:" << last.auto_run;
    GetAppAutoStartState();
    if (last.auto_run == QLatin1String("YES") || last.auto_run.isEmpty())
        SetAppAutoStart(true);

    LoadMainPlatformWidget();
    TLTrayIcon::GetInstance()->ShowTray();
    closeLoginWidget();
}

void TolvarenApp::OnClientVersionInfo(QString ver, QString url)
{
    TL_LOG_INFO << "new client info:" << ver << url;
    m_updateVersionName = ver.trimmed();
    m_updateUrl = url.trimmed();
}

void TolvarenApp::OnUserAuthRes(CallbackUserAuthStateStructOut tag)
{
    TL_LOG_INFO << "AuthRes enter ";
    const int state = tag.auth_state;
    if (IsSignedInAuthState(state)) {
        initGlobalSettings();
        if (m_autoLoginMode == 1) {
            LoadMainPlatformWidget();
            m_mainPlatform->Hide();
            BLLController::GetInstance()->BllAppResumeActive(false);
        } else if (m_autoLoginMode == 2) {
            LoadMainPlatformWidget();
            m_mainPlatform->Hide();
        }
    }
    const bool automatic = m_autoLoginMode != 0;
    m_autoLoginMode = 0;
    TLTrayIcon::GetInstance()->SetLoginSuccess(state == kUserIsNowOnline);
    // An automatic sign-in has no window to say it was refused: the login
    // dialog opens with the refusal, or the user would be left signed out
    // with nothing on screen.
    if (automatic && IsRefusedSignInAuthState(state) && !m_mainPlatform) {
        // Whoever signs in from the dialog now typed the account.
        m_autoAccountLogin = false;
        LoadLoginWidget();
        m_loginWidget->OnAuthRes(tag);
    }

    if (state == kStreamConflict) {
        runExitSequence(tr("Sorry, you have logged into your Tolvaren account from another device."));
        TL_LOG_INFO << "AuthRes exit";
        return;
    }

    if (tag.welcome == 1 && state == kUserIsNowOnline && !m_vardoGreet) {
        TL_LOG_INFO << "TolvarenApp::LoadVardoGreetWidget";
        m_vardoGreet = new TLVardoGreet(nullptr);
        connect(m_vardoGreet, &TLVardoGreet::ExitApp, this, &TolvarenApp::onVardoGreetExit);
        connect(m_vardoGreet, &TLVardoGreet::AuthIn, this, &TolvarenApp::onVardoGreetIn);
        m_vardoGreet->showNormal();
        m_vardoGreet->activateWindow();
    }

    if (IsSignedInAuthState(state)) {
        TLAcademy *academy = TLAcademy::GetInstance();
        academy->ClearStatusRetryCount();
        academy->ClearConfigRetryCount();
        academy->AcademyNetInfoReq(1);
        academy->AcademyNetInfoReq(3);
        if (m_mainPlatform)
            m_mainPlatform->RefreshEmergencyDataStatus();
    }
    TL_LOG_INFO << "AuthRes exit";
}

void TolvarenApp::OnExitApplication()
{
    runExitSequence(QString());
}

void TolvarenApp::runExitSequence(const QString &text)
{
    // An exit already under way is not started again from its message box.
    if (m_tornDown)
        return;
    OnExitAppprocess();
    if (!text.isEmpty())
        ExecMessageBox(tr("Notification"), text, QMessageBox::Ok, 0);
    setNormalExit(true);
    GetUnInstance();
    ReleaseTolvarenAppMutex();
    QCoreApplication::exit(0);
}

void TolvarenApp::OnExitAppprocess()
{
    TL_LOG_INFO << "TolvarenApp::OnExitAppprocess";
    if (m_tornDown)
        return;
    m_tornDown = true;
    if (m_activeWindowsTimer)
        m_activeWindowsTimer->stop();
    if (m_servicePidCheckTimer)
        m_servicePidCheckTimer->stop();
    endStartedCompanions();
    // A provisioning under way opens nothing from here on.
    if (m_pendingProvisioningRequest) {
        m_pendingProvisioningRequest->disconnect(this);
        m_pendingProvisioningRequest->deleteLater();
    }
    // Their report workers read from the library, which goes below.
    Checklist::GetUnInstance();
    Roster::getUnInstance();
    Notice::GetUnInstance();
    if (TLWebVedioPlay::HasInstance())
        TLWebVedioPlay::GetInstance()->close();
    if (TLMessageFrame::HasInstance())
        TLMessageFrame::getInstance()->onCloseUI();
    if (TLAlertSound::HasInstance())
        TLAlertSound::GetInstance()->StopPlaying();
    // A message sound at full volume would leave every output raised.
    if (TLNoticeSound::HasInstance())
        TLNoticeSound::GetInstance()->onMediaTimer();
    TLAudioOutPut::GetUnInstance();
    TLFastAlertFrame::GetUnInstance();
    UIMapDownloadGuide::getUnInstance();
    UI_Settings::getUnInstance();
    TLMySafetyKivo::ReleaseInstance();
    TLScanSafetyKivo::ReleaseInstance();
    TLAcademy::GetUnInstance();
    TLSafetyKivoUpdata::GetUnInstance();
    SetClientVersionSource(nullptr);
    SetProvisionedSignInCheck(nullptr);
    TLWebNetworkAccessManager::GetUnInstance();
    TLPlatform::GetUnInstance();
    SetSilenceModeCheck(nullptr);
    TLTrayIcon::GetUnInstance();
    TL_LOG_INFO << "exit.";

    // The directory's walk and the report workers call the library from
    // their own threads: they end before the library goes. So does a log
    // archive under way, which would otherwise run on into the program's
    // teardown.
    TLInternalContactMembers::StopWalking();
    WaitForLibraryWorkers();
    TLLogFileZipThread::WaitForAll();
    BLLController *controller = BLLController::GetInstance();
    controller->BllLogout();
    controller->BllTLLogicUninit();
    BLLController::GetUnInstance();

    // The windows may be the senders of the signal that brought us here.
    closeLoginWidget();
    if (m_mainPlatform) {
        m_mainPlatform->deleteLater();
        m_mainPlatform = nullptr;
    }
    closeVardoGreet();
}

void TolvarenApp::closeLoginWidget()
{
    if (!m_loginWidget)
        return;
    m_loginWidget->reject();
    m_loginWidget->disconnect();
    m_loginWidget->deleteLater();
    m_loginWidget = nullptr;
}

void TolvarenApp::closeVardoGreet()
{
    if (!m_vardoGreet)
        return;
    m_vardoGreet->reject();
    m_vardoGreet->disconnect();
    m_vardoGreet->deleteLater();
    m_vardoGreet = nullptr;
}
