#pragma once

#include "tl_tray_emergency_info.h"
#include "tl_tray_notify_info.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSystemTrayIcon>

class QMenu;
class QTimer;
class TLDesktopNotifications;
class TrayNotify;

// The client's icon in the notification area: online or offline, blinking
// while a new notice waits, with the Fast Alert, Open Main Panel and Sign
// Out menu. It reports the user's choices; the application decides. It also
// carries the card of a new notice and, while the workstation is locked, the
// urgent notices of alerts and panics.
class TLTrayIcon : public QObject
{
    Q_OBJECT

public:
    static TLTrayIcon *GetInstance(QObject *parent = nullptr);
    static void GetUnInstance();

    // Builds (or rebuilds) the icon and its menu.
    void initTray();
    // initTray, then a check that the desktop really placed the icon.
    void ShowTray();
    void RebuildMenu(bool fastAlert);
    void SetLoginSuccess(bool online);
    void SetFlicker(bool on);
    // The card of a new notice, with blinking.
    void ShowNewMessage(const TrayNotifyInfoStruct &info);
    void showTrayNotify(const TrayNotifyInfoStruct &info);
    // Closes the card when it shows the notice's kind and id.
    void IsCloseTrayNotify(const TrayNotifyInfoStruct &info);
    TrayNotify *NoticeCard() const { return m_notify; }

    // Adds or removes an alert or panic notice; only while locked.
    void ShowEmergencyNotify(const TrayEmergencyInfoStruct &info);
    void ShowEmergencyBalloon(const TrayEmergencyInfoStruct &info);
    static bool SortNewestFirst(const TrayEmergencyInfoStruct &first, const TrayEmergencyInfoStruct &second);
    // The keys of the notices kept while locked.
    QStringList EmergencyKeys();
    // The notices kept while locked, newest first; taken under the table mutex.
    QList<TrayEmergencyInfoStruct> newestFirst();
    QTimer *LockScreenTimer() const { return m_lockScreenTimer; }

signals:
    void TrayClicked();
    void TrayExit();
    void SigFastAlert();
    void SigTrayNotifyClicked(TrayNotifyInfoStruct info);

public slots:
    void onCheckIconVisible();
    void onTrayNotifyClicked(TrayNotifyInfoStruct tag);
    void onTrayNotifyClose();
    void onLockScreenTimer();
    void onMessageClicked();
    void onEmergencyNoticeClicked(const QString &key);
    void onSigIsLockScreen(bool locked);

private slots:
    void OnActivated(QSystemTrayIcon::ActivationReason reason);
    void OnTimeoutFlicker();
    void onFastAlert();
    void onOpenMainPanel();
    void OnLogout();

private:
    explicit TLTrayIcon(QObject *parent);
    ~TLTrayIcon() override;

    void showStateIcon();
    void deleteNoticeCard();
    static QString EmergencyKey(const TrayEmergencyInfoStruct &info);

    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_menu = nullptr;
    QTimer *m_flickerTimer = nullptr;
    bool m_flickerPhase = false;
    bool m_online = false;
    // Visibility checks left before the desktop is given up on.
    int m_visibilityChecksLeft = 0;
    bool m_firstNotice = true;
    TrayNotify *m_notify = nullptr;
    QTimer *m_lockScreenTimer;
    TLDesktopNotifications *m_notifications;
    QMutex m_tableMutex;
    QHash<QString, TrayEmergencyInfoStruct> m_emergencyTable;
};
