#include "tl_session_lock_watch.h"

#include <QDBusConnection>

TLSessionLockWatch::TLSessionLockWatch(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.connect(QString(), QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
                    QStringLiteral("ActiveChanged"), this, SLOT(onActiveChanged(bool)));
    }
}

TLSessionLockWatch::~TLSessionLockWatch() = default;

void TLSessionLockWatch::onActiveChanged(bool active)
{
    emit SessionLockChanged(active);
}
