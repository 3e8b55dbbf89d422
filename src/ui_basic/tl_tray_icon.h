#pragma once

#include "tl_tray_emergency_info.h"
#include "tl_tray_notify_info.h"

#include <QObject>
#include <QSystemTrayIcon>

class QMenu;
class QTimer;

// The client's icon in the notification area: online or offline, blinking
// while a new notice waits, with the Fast Alert, Open Main Panel and Sign
// Out menu. It reports the user's choices; the application decides.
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
    // The notification pop-ups of new notices come with the alerts' layer;
    // until then both are only logged.
    void ShowNewMessage(const TrayNotifyInfoStruct &info);
    void IsCloseTrayNotify(const TrayNotifyInfoStruct &info);
    // Adds or removes an alert notice; the alerts' layer shows it.
    void ShowEmergencyNotify(const TrayEmergencyInfoStruct &info);

signals:
    void TrayClicked();
    void TrayExit();
    void SigFastAlert();
    void SigTrayNotifyClicked(TrayNotifyInfoStruct info);

public slots:
    void onCheckIconVisible();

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

    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_menu = nullptr;
    QTimer *m_flickerTimer = nullptr;
    bool m_flickerPhase = false;
    bool m_online = false;
    // Visibility checks left before the desktop is given up on.
    int m_visibilityChecksLeft = 0;
};
