#pragma once

#include <QObject>

// Tells when the desktop session is locked and unlocked, as the freedesktop
// screen saver reports it on the session bus. Without a bus, or on a desktop
// that does not report it, no change is ever signalled.
class TLSessionLockWatch : public QObject
{
    Q_OBJECT

public:
    explicit TLSessionLockWatch(QObject *parent = nullptr);
    ~TLSessionLockWatch() override;

signals:
    void SessionLockChanged(bool locked);

private slots:
    void onActiveChanged(bool active);
};
