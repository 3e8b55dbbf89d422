#pragma once

#include "decoders/tl_account_client_decoders.h"
#include "decoders/tl_account_events.h"
#include "decoders/tl_checkin_events.h"
#include "decoders/tl_checkin_report_events.h"
#include "decoders/tl_checkin_result_events.h"
#include "decoders/tl_fast_alert_resource_events.h"
#include "decoders/tl_group_events.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_member_email_sms_login_decoders.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_panic_events.h"
#include "decoders/tl_request_replies.h"
#include "decoders/tl_roster_panic_map_events.h"
#include "tl_tray_notify_info.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTimer;
class TLAutoAccountProvisioning;
struct DeepLinkSignIn;
class TLVardoGreet;
class UILogin;
class UI_MainPlatform;

// The client's controller: it wires the library's sign-in events and the
// tray to its slots, chooses how the user signs in at start, switches from
// the login dialog to the main window and carries out every orderly exit.
class TolvarenApp : public QObject
{
    Q_OBJECT

public:
    static TolvarenApp *GetInstance(QObject *parent = nullptr);
    // The instance is deleted through the event loop, never inside its own slot.
    static void GetUnInstance();

    void initApp();
    // False when the library could not be initialised.
    bool LoadLastLoginInfoAndinitApp(const QStringList &arguments);

    void LoadLoginWidget();
    void LoadMainPlatformWidget();
    void GetClientVersionInfo(QString *versionName, QString *url) const;
    void RegisterUrlProtocol();
    bool IsAutoAccountLogin() const;

    // The device identity handed to the library.
    bool getBoisIDByCmd(QString *out);
    QString getRegistryUuid();

    // The organisation's presets, after each successful sign-in.
    void initGlobalSettings();
    // The user's proxy choice, right after the library started.
    void loadProxySettings();

    bool IsTolvarenServiceRunning() const;
    void setNormalExit(bool normal);

    // The first sign-in of the process when provisioning does not apply.
    void loadLastLoginFromLocal(const QStringList &arguments);
    void QueryAdDomain(const QString &customer_id, const QString &customer_group, const QString &api_url);
    void QueryAdUserDomain(const QString &customer_id, const QString &customer_group, const QString &api_url,
                           const QString &parse_fields);

    UILogin *LoginWidget() const { return m_loginWidget; }
    UI_MainPlatform *MainPlatformWidget() const { return m_mainPlatform; }
    TLVardoGreet *VardoGreetWidget() const { return m_vardoGreet; }

public slots:
    void OnExitApplication();
    void OnExitAppprocess();
    void OnLoadMainPlatformWidget();
    void OnClientVersionInfo(QString ver, QString url);
    void OnUserAuthRes(CallbackUserAuthStateStructOut tag);

    void onSingleApplicationMessage(quint32 instanceId, QByteArray message);
    void onActiveWindowsTimer();
    void onInitTolvarenService();
    void onServicePidCheckTimer();
    void StartTolvarenDaemonApp();
    void onAccountProvisioned(QString account, QString password);

    void onFastAlert();
    void onTrayClicked();
    void onTrayExit();
    void onTrayNotifyClicked(TrayNotifyInfoStruct info);
    void onVardoGreetExit();
    void onVardoGreetIn();
    MessageGroupStateInfoStruct onGetGroupRole(qulonglong group_id);

    void onCallbackPasswordModifyInfo();
    void onCallbackAccountDeleteInfo();
    void onAccountDeleteRes(tagCallbackCommonRes tag);
    void onCallbackLoginInfo(BllCallbackLoginInfoStructOut tag);
    void onCallbackFastAlertPropertyUpdate(BllCallbackFastAlertPropertyUpdateStructOut tag);
    void onCallbackAllGroupJoinApplyListInfo(CallbackAllGroupJoinApplyListInfoStructOut tag);
    void onCallbackNoticeGroupJoinApplyListInfo(CallbackNoticeGroupJoinApplyListInfoStructOut tag);
    void onCallbackNoticeGroupJoinApplyInfo(CallbackNoticeGroupJoinApplyInfoStructOut tag);
    void onCallbackNoticeGroupRemove(qulonglong group_id);
    void onSigCallbackPanicStatusInGroup(CallbackPanicStatusInGroupStructOut tag);
    void onSigCallbackPanicStartInfo(CallbackPanicStartOrQuitInfoStructOut tag);
    void onCallbackPanicStartRes(CallbackNoticeSendResStructOut tag);
    void onSigCallbackPanicQuitInfo(CallbackPanicStartOrQuitInfoStructOut tag);
    void onCallbackPanicQuitRes(CallbackNoticeSendResStructOut tag);
    void onSigCallbackPanicReleaseInfo(CallbackPanicReleaseInfoStructOut tag);
    void onSigCallbackPanicReleaseRes(CallbackPanicReleaseResStructOut tag);
    void onCheckInSendRes(CallbackCheckInSendResStructOut tag);
    void onCheckInInfo(CallbackCheckInInfoStructOut tag);
    void onCheckInActiveInfo(CallbackCheckInActiveInfoStructOut tag);
    void onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag);
    void onCheckInClosedRes(CallbackCheckInClosedResStructOut tag);
    void onCheckInReportRes(CallbackCheckInReportResStructOut tag);
    void onCallbackRosterEventStartInfo(BllRosterEventInfoStructOut tag);
    void onCallbackRosterEventActiveInfo(BllRosterEventActiveInfoStructOut tag);
    void onCallbackRosterEventCloseInfo(BllRosterEventInfoStructOut tag);

protected:
    // Once the tear-down has begun, library events still queued for us are
    // dropped: nothing may bring the library or its singletons back.
    bool event(QEvent *event) override;

private:
    explicit TolvarenApp(QObject *parent);
    ~TolvarenApp() override;

    void connectLibraryEvents();
    // A link goes to the dialog only with login type 2; any other is logged
    // and ignored. One that cannot sign in is logged with its reason, and
    // the dialog tells its failure as for a link without account or token.
    bool linkSignsIn(const DeepLinkSignIn &link);
    // A link that carries a sign-in token is followed only when the user
    // confirms the account it names.
    bool userAcceptsLink(const DeepLinkSignIn &link);
    // The provisioning of this start, made on first use.
    TLAutoAccountProvisioning *provisioning();
    // Tears the client down, shows the text when there is one and waits
    // for the user, records a normal exit and quits the event loop with 0.
    void runExitSequence(const QString &text);
    void closeLoginWidget();
    void closeVardoGreet();
    // The signed-in user's id, asked for at each event.
    qint64 myUserId() const;
    // Whether a companion this client started still runs (the ended ones
    // are forgotten).
    bool startedCompanionRuns();
    // Every exit ends the companions this client started, whatever the
    // settings file says of them.
    void endStartedCompanions();

    UILogin *m_loginWidget = nullptr;
    TLVardoGreet *m_vardoGreet = nullptr;
    UI_MainPlatform *m_mainPlatform = nullptr;
    QString m_updateVersionName;
    QString m_updateUrl;
    QPointer<TLAutoAccountProvisioning> m_pendingProvisioningRequest;
    QStringList m_arguments;
    bool m_autoAccountLogin = false;
    QTimer *m_activeWindowsTimer = nullptr;
    int m_activeWindowState = 0;
    // 0 none, 1 the stored login at an automatic start, 2 provisioning.
    int m_autoLoginMode = 0;
    QString m_machineId;

    QTimer *m_servicePidCheckTimer = nullptr;
    // The process ids of the companions this client started.
    QList<qint64> m_startedCompanions;
    bool m_daemonRetryPending = false;
    int m_failedLaunches = 0;
    // When the watchdog started the companion again, oldest first.
    QList<qint64> m_companionRestarts;
    bool m_companionGivenUp = false;
    bool m_accountDeleted = false;
    bool m_tornDown = false;
};
