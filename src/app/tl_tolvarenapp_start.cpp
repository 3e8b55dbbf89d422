#include "tl_tolvarenapp.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_auto_account_provisioning.h"
#include "tl_autostart.h"
#include "tl_deep_link.h"
#include "tl_ini_format.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_paths.h"
#include "tl_platform.h"
#include "tl_provisioning_parameters.h"
#include "tl_remove_folder_tree.h"
#include "tl_text_for_log.h"
#include "tl_tray_icon.h"
#include "tl_url_for_log.h"
#include "ui_login.h"
#include "ui_mainplatform.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSysInfo>

#include <algorithm>

namespace {

// A data folder that earlier versions of the client left behind.
QString obsoleteDataFolder()
{
    return QDir::homePath() + QStringLiteral("/AppData/Local/Tolvaren");
}

} // namespace

bool TolvarenApp::LoadLastLoginInfoAndinitApp(const QStringList &arguments)
{
    RegisterSignInLinkSecrets(arguments);
    TL_LOG_INFO << "TolvarenApp::LoadLastLoginInfoAndinitApp" << RedactedForLog(arguments);
    m_arguments = arguments;
    GetAppAutoStartState();

    BllTLLogicInitStructIn init;
    init.manufacturer = qEnvironmentVariable("PROCESSOR_IDENTIFIER");
    init.dev_model = QSysInfo::currentCpuArchitecture();
    init.op_sys_ver = QSysInfo::prettyProductName();
    init.file_path = GetAppDataPath();
    init.device_uuid = m_machineId.isEmpty() ? getRegistryUuid() : m_machineId;
    const int result = BLLController::GetInstance()->BllTLLogicInit(init);
    if (result != 0) {
        TL_LOG_INFO << "init business logic layer module failed. error code : " << result;
        TL_LOG_INFO << "please try again later.";
        GetUnInstance();
        return false;
    }

    loadProxySettings();
    RemoveFolderTree(obsoleteDataFolder());

    ProvisioningParameters provisioning;
    if (arguments.size() < 2) {
        provisioning = ReadStoredProvisioning();
    } else {
        TL_LOG_INFO << RedactedForLog(arguments);
        provisioning = ParseProvisioningSwitches(arguments);
        if (provisioning.isComplete()) {
            TL_LOG_INFO << "TolvarenApp::LoadLastLoginInfoAndinitApp";
            // Later starts without switches provision the same way.
            StoreProvisioning(provisioning);
        } else {
            provisioning = ReadStoredProvisioning();
        }
    }

    if (!provisioning.isComplete() || (provisioning.type != 1 && provisioning.type != 2)) {
        loadLastLoginFromLocal(arguments);
        return true;
    }
    // Nothing else is on screen while the directory and the service are
    // asked: the tray icon shows that the client is starting.
    TLTrayIcon::GetInstance()->ShowTray();
    if (provisioning.type == 1)
        QueryAdDomain(provisioning.customer_id, provisioning.customer_group, provisioning.api_url);
    else
        QueryAdUserDomain(provisioning.customer_id, provisioning.customer_group, provisioning.api_url,
                          provisioning.parse_fields);
    return true;
}

TLAutoAccountProvisioning *TolvarenApp::provisioning()
{
    if (m_pendingProvisioningRequest)
        return m_pendingProvisioningRequest;
    m_pendingProvisioningRequest = new TLAutoAccountProvisioning(this);
    connect(m_pendingProvisioningRequest, &TLAutoAccountProvisioning::SigAccountProvisioned, this,
            &TolvarenApp::onAccountProvisioned);
    // Every failure of provisioning ends in the ordinary start-time sign-in.
    connect(m_pendingProvisioningRequest, &TLAutoAccountProvisioning::SigFallback, this,
            [this] { loadLastLoginFromLocal(m_arguments); });
    return m_pendingProvisioningRequest;
}

void TolvarenApp::QueryAdDomain(const QString &customer_id, const QString &customer_group, const QString &api_url)
{
    provisioning()->QueryAdDomain(customer_id, customer_group, api_url);
}

void TolvarenApp::QueryAdUserDomain(const QString &customer_id, const QString &customer_group,
                                    const QString &api_url, const QString &parse_fields)
{
    provisioning()->QueryAdUserDomain(customer_id, customer_group, api_url, parse_fields);
}

void TolvarenApp::onAccountProvisioned(QString account, QString password)
{
    m_autoAccountLogin = true;
    TLPlatform::GetInstance()->LoginDefaultAccount(account, password);
    TLTrayIcon::GetInstance()->ShowTray();
    m_autoLoginMode = 2;
}

void TolvarenApp::loadLastLoginFromLocal(const QStringList &arguments)
{
    TL_LOG_INFO << "TolvarenApp::loadLastLoginFromLocal" << RedactedForLog(arguments);
    bool autoStart = false;
    std::optional<DeepLinkSignIn> link;
    if (arguments.size() == 1) {
        const QString &argument = arguments.first();
        if (argument == QLatin1String("-m")) {
            autoStart = true;
            TL_LOG_INFO << "auto login: " << autoStart;
        } else if (argument == QLatin1String("-D")) {
            autoStart = true;
            TL_LOG_INFO << "TolvarenDaemon login: " << autoStart;
        } else {
            link = ParseDeepLink(argument);
        }
    }

    if (link) {
        LoadLoginWidget();
        // Nothing this process started is waiting for a link yet.
        if (linkSignsIn(*link) && userAcceptsLink(*link))
            m_loginWidget->UnLoginWebProcessing(link->account, link->token, link->loginType);
        return;
    }

    BllGetLastLoginUserInfoStructOut last;
    BLLController::GetInstance()->BllGetLastLoginUserInfo(&last);
    const bool remembered = last.is_remember_pwd == QLatin1String("YES");
    const bool singleSignOn = last.auth_type == QLatin1String("YES");
    TL_LOG_INFO << "single sign-on:" << singleSignOn;

    QString account = last.user;
    QString password = last.pwd;
    const QString provisioned =
        SettingsFile(GetGlobalUserIniPath()).value(QStringLiteral("AutoAccount/account")).toString().trimmed();
    if (!provisioned.isEmpty() && provisioned == account) {
        // A provisioned account never signs in from the library's memory.
        TL_LOG_INFO << "ADFS account dismiss:" << CutForLog(provisioned);
        account.clear();
        password.clear();
    }
    TL_LOG_INFO << UrlForLog(last.domain) << CutForLog(account) << last.login_status;

    const bool credentials = singleSignOn
        ? !last.adfs_token.isEmpty()
        : !password.trimmed().isEmpty() && !last.domain.trimmed().isEmpty();
    if (autoStart && remembered && !account.trimmed().isEmpty() && credentials) {
        TLPlatform::GetInstance()->loadAndLogin();
        TLTrayIcon::GetInstance()->ShowTray();
        m_autoLoginMode = 1;
        return;
    }
    LoadLoginWidget();
}

bool TolvarenApp::linkSignsIn(const DeepLinkSignIn &link)
{
    // Only the single sign-on's login type signs in; the dialog would do
    // nothing with another, so the user is not asked about it.
    if (link.loginType.toInt() != 2) {
        TL_LOG_INFO << "sign-in link ignored: its login type is not 2:" << link.loginType.left(16);
        return false;
    }
    if (!link.unusable.isEmpty())
        TL_LOG_INFO << "sign-in link ignored:" << qUtf8Printable(link.unusable);
    return true;
}

bool TolvarenApp::userAcceptsLink(const DeepLinkSignIn &link)
{
    // Any page can open a link: one that signs in is not followed unasked.
    if (link.token.isEmpty())
        return true;
    const bool accepted = ExecConfirmBox(tr("Notification"), tr("Sign in to Tolvaren as %1?").arg(link.account),
                                         tr("No"), tr("Yes"))
        == 1;
    if (!accepted)
        TL_LOG_INFO << "sign-in link ignored: the user declined it";
    return accepted;
}

void TolvarenApp::onSingleApplicationMessage(quint32 instanceId, QByteArray message)
{
    const QJsonDocument document = QJsonDocument::fromJson(message);
    QStringList texts;
    const QJsonArray array = document.array();
    for (const QJsonValue &value : array)
        texts.append(value.toString());
    RegisterSignInLinkSecrets(texts);
    if (document.isArray())
        TL_LOG_INFO << instanceId << RedactedForLog(texts);
    else
        TL_LOG_INFO << instanceId << "not a list of arguments," << message.size() << "bytes";

    if (m_mainPlatform) {
        m_mainPlatform->showNormal();
        if (std::any_of(texts.cbegin(), texts.cend(), [](const QString &text) { return ParseDeepLink(text).has_value(); }))
            TL_LOG_INFO << "sign-in link ignored: already signed in";
        return;
    }
    if (!m_loginWidget)
        return;
    m_loginWidget->showNormal();
    m_loginWidget->activateWindow();
    for (const QString &text : texts) {
        if (const std::optional<DeepLinkSignIn> link = ParseDeepLink(text)) {
            // A sign-in that ends while the user is asked takes the dialog away.
            if (linkSignsIn(*link) && (m_loginWidget->IsBrowserSignOnPending() || userAcceptsLink(*link))
                && m_loginWidget)
                m_loginWidget->LoginWithLinkToken(link->account, link->token, link->loginType);
            return;
        }
    }
}
