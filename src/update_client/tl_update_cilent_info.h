#pragma once

#include "decoders/tl_account_events.h"
#include "decoders/tl_service_notification_events.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QMediaPlayer;
class QTimer;
class TLUpdataVersion;
class TLVersionInfo;

// Service notices and the client update: keeps the current notice (and a
// client update across restarts while the service advertises the same
// version), announces it, and on request downloads the package, verifies its
// signature and hands it to the desktop's package installer.
class TLUpdateCilentInfo : public QObject
{
    Q_OBJECT

public:
    static TLUpdateCilentInfo *GetInstance();
    static bool HasInstance();

    // The address of the waiting installer ("Update/ip_url"); empty when none waits.
    static QString InstallerAddress();
    // The updater's own downloads in the cache folder: "TolvarenSetup_<n>.deb" and their signatures.
    static bool IsUpdaterDownload(const QString &fileName);

    TLVersionInfo *VersionInfoWindow() const { return m_versionInfo; }
    TLUpdataVersion *DownloadWindow() const;
    QMediaPlayer *SoundPlayer() const { return m_player; }

signals:
    void SigSuccess();

public slots:
    void onSigCallbackTolvarenNotification(CallbackTolvarenNotificationStructOut tag);
    void OnUserAuthRes(CallbackUserAuthStateStructOut tag);
    void onClientVersionInfo(QString version, QString url);
    void onUpdata(QString url, QString ip_url);
    void onSuccess(QString file_path);
    void onNoSuccess();
    void onBeepInfor();

private:
    TLUpdateCilentInfo();

    QMediaPlayer *m_player = nullptr;
    QTimer *m_soundTimer = nullptr;
    QPointer<TLUpdataVersion> m_download;
    TLVersionInfo *m_versionInfo = nullptr;
};
