/*
 * Turns D-Bus signals of the desktop and the login manager into Qt signals. The constructor makes
 * the subscriptions; from then on the event loop calls the slots, which pass the news on without
 * remembering it. SessionLockChanged has two sources, the screen saver and the login manager, so a
 * receiver can be told the same state twice in a row. Sleep and shutdown come from the manager's
 * own path, the rest of the login manager's news from the session's path.
 */
#include "tl_session_lock_watch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusInterface>
#include <QVariantMap>

namespace {

const QString kLogin1 = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// The object of this process's session; empty when the login manager does
// not name one (the session's signals are then taken from any path).
QString OwnSessionPath(QDBusConnection &bus)
{
    QDBusInterface manager(kLogin1, kManagerPath, kManager, bus);
    if (!manager.isValid())
        return QString();
    // The call waits for its answer. The cast matters: D-Bus matches arguments by exact type, the
    // method takes an unsigned 32-bit number, and applicationPid() returns a 64-bit one.
    const QDBusReply<QDBusObjectPath> reply =
        manager.call(QStringLiteral("GetSessionByPID"), quint32(QCoreApplication::applicationPid()));
    // An error reply, for instance when the process belongs to no session, also ends as the empty
    // path.
    return reply.isValid() ? reply.value().path() : QString();
}

} // namespace

TLSessionLockWatch::TLSessionLockWatch(QObject *parent)
    : QObject(parent)
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected()) {
        // The empty service name accepts the signal from any sender on the session bus. Here and
        // below, |= still makes the connection when an earlier one succeeded, which || would skip.
        m_subscribed |= session.connect(QString(), QStringLiteral("/org/freedesktop/ScreenSaver"),
                                        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"), this,
                                        SLOT(onActiveChanged(bool)));
    }
    // Only the login manager itself is believed about the session and the power.
    QDBusConnection system = QDBusConnection::systemBus();
    if (system.isConnected()) {
        const QString path = OwnSessionPath(system);
        m_subscribed |= system.connect(kLogin1, path, kSession, QStringLiteral("Lock"), this, SLOT(onLock()));
        m_subscribed |= system.connect(kLogin1, path, kSession, QStringLiteral("Unlock"), this, SLOT(onUnlock()));
        // The slot's three parameters mirror the signal's: interface name, changed values, and
        // names of values that were invalidated.
        m_subscribed |= system.connect(kLogin1, path, kProperties, QStringLiteral("PropertiesChanged"), this,
                                       SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
        m_subscribed |= system.connect(kLogin1, kManagerPath, kManager, QStringLiteral("PrepareForSleep"), this,
                                       SLOT(onPrepareForSleep(bool)));
        m_subscribed |= system.connect(kLogin1, kManagerPath, kManager, QStringLiteral("PrepareForShutdown"), this,
                                       SLOT(onPrepareForShutdown(bool)));
    }
}

TLSessionLockWatch::~TLSessionLockWatch() = default;

void TLSessionLockWatch::onActiveChanged(bool active)
{
    emit SessionLockChanged(active);
}

void TLSessionLockWatch::onLock()
{
    emit SessionLockChanged(true);
}

void TLSessionLockWatch::onUnlock()
{
    emit SessionLockChanged(false);
}

void TLSessionLockWatch::onPropertiesChanged(const QString &interfaceName, const QVariantMap &changed, const QStringList &)
{
    // The same signal reports other interfaces and properties too. A change that carries only
    // IdleHint, say, emits nothing here.
    if (interfaceName == kSession && changed.contains(QStringLiteral("Active")))
        emit SessionActiveChanged(changed.value(QStringLiteral("Active")).toBool());
}

void TLSessionLockWatch::onPrepareForSleep(bool sleeping)
{
    emit PrepareForSleep(sleeping);
}

void TLSessionLockWatch::onPrepareForShutdown(bool shuttingDown)
{
    emit PrepareForShutdown(shuttingDown);
}
