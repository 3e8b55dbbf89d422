#include "tl_desktop_notifications.h"

#include "tl_log_line.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");
// A service that does not answer this quickly is taken for none: the alert
// that asks must not wait for it.
constexpr int kCapabilitiesTimeoutMs = 500;
constexpr uchar kUrgencyCritical = 2;

} // namespace

TLDesktopNotifications::TLDesktopNotifications(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Naming the service makes the bus deliver only what its owner sends.
    bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(uint, uint)));
}

TLDesktopNotifications::~TLDesktopNotifications() = default;

bool TLDesktopNotifications::askCapabilities()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<QString> owner = bus.interface()->serviceOwner(kService);
    if (!owner.isValid()) {
        m_owner.clear();
        m_available = false;
        return false;
    }
    if (owner.value() == m_owner)
        return m_available;
    m_owner = owner.value();
    m_shown.clear();
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    const QDBusReply<QStringList> capabilities = bus.call(call, QDBus::Block, kCapabilitiesTimeoutMs);
    m_available = capabilities.isValid();
    m_bodyMarkup = m_available && capabilities.value().contains(QStringLiteral("body-markup"));
    TL_LOG_INFO << "notification service:" << m_available << "markup:" << m_bodyMarkup;
    return m_available;
}

bool TLDesktopNotifications::ShowUrgent(const QString &key, const QString &title, const QString &body, int expireMs)
{
    if (!askCapabilities())
        return false;
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kUrgencyCritical));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QStringLiteral("Tolvaren") << m_shown.value(key) << QStringLiteral("dialog-warning") << title
         << (m_bodyMarkup ? body.toHtmlEscaped() : body)
         << QStringList{kDefaultAction, tr("Open")} << hints << expireMs;
    if (!m_shown.contains(key))
        m_shown.insert(key, 0);
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<uint> reply = *finished;
        finished->deleteLater();
        if (!reply.isValid()) {
            TL_LOG_INFO << "Notify failed:" << reply.error().name();
            return;
        }
        // Closed while the service was answering: it goes now.
        if (!m_shown.contains(key))
            closeShown(reply.value());
        else
            m_shown.insert(key, reply.value());
    });
    return true;
}

void TLDesktopNotifications::Close(const QString &key)
{
    const auto shown = m_shown.constFind(key);
    if (shown == m_shown.constEnd())
        return;
    const uint id = shown.value();
    m_shown.erase(shown);
    if (id != 0)
        closeShown(id);
}

void TLDesktopNotifications::closeShown(uint id)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    QDBusConnection::sessionBus().send(call);
}

void TLDesktopNotifications::onActionInvoked(uint id, const QString &action)
{
    if (id == 0 || action != kDefaultAction)
        return;
    const QString key = m_shown.key(id);
    if (!key.isNull())
        emit Clicked(key);
}

void TLDesktopNotifications::onNotificationClosed(uint id, uint)
{
    // A closed notice cannot be replaced; the key's next one starts afresh.
    if (id == 0)
        return;
    const QString key = m_shown.key(id);
    if (!key.isNull())
        m_shown.remove(key);
}
