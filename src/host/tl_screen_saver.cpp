/*
 * Asks the desktop's screen saver service over the D-Bus session bus to act as if the user had
 * just been active; without a session bus it does nothing.
 */
#include "tl_screen_saver.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

} // namespace

void WakeDisplay()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Sent without waiting: the answer does not matter.
    bus.send(QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("SimulateUserActivity")));
}
