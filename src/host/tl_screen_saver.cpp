#include "tl_screen_saver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
// The question comes with an incoming alert, which must not wait long.
constexpr int kTimeoutMs = 500;

} // namespace

ScreenSaverState QueryScreenSaverState()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return ScreenSaverState::Unknown;
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetActive"));
    const QDBusReply<bool> active = bus.call(call, QDBus::Block, kTimeoutMs);
    if (!active.isValid())
        return ScreenSaverState::Unknown;
    return active.value() ? ScreenSaverState::Active : ScreenSaverState::Inactive;
}

void WakeDisplay()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("SimulateUserActivity")));
}
