#pragma once

#include <QObject>

// Tells when the desktop session is locked and unlocked, becomes active or
// inactive, and when the machine is about to sleep, wakes or shuts down: the
// freedesktop screen saver on the session bus and the login manager on the
// system bus report them. Without a bus, or on a desktop that does not
// report them, no change is ever signalled.
class TLSessionLockWatch : public QObject
{
    Q_OBJECT

public:
    explicit TLSessionLockWatch(QObject *parent = nullptr);
    ~TLSessionLockWatch() override;

    // Whether the watch listens on at least one bus.
    bool IsSubscribed() const { return m_subscribed; }

signals:
    void SessionLockChanged(bool locked);
    void SessionActiveChanged(bool active);
    // True before the machine sleeps, false after it woke.
    void PrepareForSleep(bool sleeping);
    void PrepareForShutdown(bool shuttingDown);

private slots:
    void onActiveChanged(bool active);
    void onLock();
    void onUnlock();
    void onPropertiesChanged(const QString &interfaceName, const QVariantMap &changed, const QStringList &invalidated);
    void onPrepareForSleep(bool sleeping);
    void onPrepareForShutdown(bool shuttingDown);

private:
    bool m_subscribed = false;
};
