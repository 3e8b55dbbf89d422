#pragma once

#include "decoders/tl_account_events.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class AlwaysOn;
class QTimer;

// The client's authentication and online state, which every view consults
// before it asks the network for anything; it also starts the sign-ins that
// do not go through the login dialog and announces each new day.
class TLPlatform : public QObject
{
    Q_OBJECT

public:
    static TLPlatform *GetInstance(QObject *parent = nullptr);
    // Deletes the instance through the event loop.
    static void GetUnInstance();

    bool IsOnline() const;
    bool IsSilenceMode() const;

    // Signs in with an account handed out by provisioning.
    void LoginDefaultAccount(const QString &account, const QString &password);
    // Signs in with the library's stored last login.
    void loadAndLogin();
    // Sends the stored settings and signs in.
    void authIn();
    // Signs in again once the user accepted the privacy terms.
    void AcceptPrivacyAndLogin();

    // Where the day-change timer reads the time; a test moves it.
    using Clock = std::function<QDateTime()>;
    void SetClock(Clock clock);

signals:
    void OnlineStatusChanged(int status);

public slots:
    void OnAuthRes(CallbackUserAuthStateStructOut tag);
    void OnLocalNetworkStatusReported(bool connected);
    void onSilenceModeChangeInfo(uchar silence_mode);
    void onZeroPointTimer();

private:
    explicit TLPlatform(QObject *parent);
    ~TLPlatform() override;

    void sendConnectionSettings();

    int m_authState = 1;
    AlwaysOn *m_alwaysOn = nullptr;
    QString m_account;
    QString m_password;
    QString m_loginHost;
    QString m_backupLoginHost;
    QString m_hostAddress;
    QString m_backupHostAddress;
    bool m_autoRun = false;
    bool m_rememberPassword = false;
    quint8 m_silenceMode = 0;
    bool m_networkSeenUp = true;
    bool m_singleSignOn = false;
    QString m_singleSignOnToken;

    // The last local network state handed to the library; none before the first report.
    int m_lastNetworkReport = -1;

    Clock m_clock;
    QDate m_lastSeenDate;
    QTimer *m_zeroPointTimer = nullptr;
};
