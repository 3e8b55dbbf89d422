#include "tl_desktop_notifications.h"

#include "tl_log_line.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");
// A service that does not answer this quickly is taken for none.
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
    auto *owner = new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) { onOwnerChanged(newOwner); });
    askCapabilities();
}

TLDesktopNotifications::~TLDesktopNotifications() = default;

void TLDesktopNotifications::onOwnerChanged(const QString &owner)
{
    // Another service knows nothing of the notices shown before.
    m_shown.clear();
    m_available = false;
    if (!owner.isEmpty())
        askCapabilities();
}

// Asked once per service owner, without waiting: an alert never waits for
// the answer, it is shown the tray's way until the service has answered.
void TLDesktopNotifications::askCapabilities()
{
    const int asked = ++m_capabilitiesAsked;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, kCapabilitiesTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, asked](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        // Only the answer to the latest question counts.
        if (asked != m_capabilitiesAsked)
            return;
        const QDBusPendingReply<QStringList> capabilities = *finished;
        m_available = capabilities.isValid();
        m_bodyMarkup = m_available && capabilities.value().contains(QStringLiteral("body-markup"));
        TL_LOG_INFO << "notification service:" << m_available << "markup:" << m_bodyMarkup;
    });
}

bool TLDesktopNotifications::ShowUrgent(const QString &key, const QString &title, const QString &body, int expireMs)
{
    if (!m_available)
        return false;
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kUrgencyCritical));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    Shown &shown = m_shown[key];
    shown.request = ++m_lastRequest;
    call << QStringLiteral("Tolvaren") << shown.id << QStringLiteral("dialog-warning") << title
         << (m_bodyMarkup ? body.toHtmlEscaped() : body)
         << QStringList{kDefaultAction, tr("Open")} << hints << expireMs;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    const int request = shown.request;
    const uint replaced = shown.id;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key, request, replaced](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<uint> reply = *finished;
        finished->deleteLater();
        if (!reply.isValid()) {
            TL_LOG_INFO << "Notify failed:" << reply.error().name();
            return;
        }
        const uint id = reply.value();
        const auto current = m_shown.find(key);
        if (current != m_shown.end() && current->request == request) {
            current->id = id;
            return;
        }
        // Closed while the service was answering, or overtaken by a later
        // notice of the key: this one goes now, unless it kept the id that
        // the close already took.
        if (current == m_shown.end() ? id != replaced : current->id != id)
            closeShown(id);
    });
    return true;
}

void TLDesktopNotifications::Close(const QString &key)
{
    const auto shown = m_shown.constFind(key);
    if (shown == m_shown.constEnd())
        return;
    const uint id = shown->id;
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

QString TLDesktopNotifications::keyOf(uint id) const
{
    for (auto shown = m_shown.constBegin(); shown != m_shown.constEnd(); ++shown)
        if (shown->id == id)
            return shown.key();
    return QString();
}

void TLDesktopNotifications::onActionInvoked(uint id, const QString &action)
{
    if (id == 0 || action != kDefaultAction)
        return;
    const QString key = keyOf(id);
    if (!key.isNull())
        emit Clicked(key);
}

void TLDesktopNotifications::onNotificationClosed(uint id, uint)
{
    // A closed notice cannot be replaced; the key's next one starts afresh.
    if (id == 0)
        return;
    const QString key = keyOf(id);
    if (!key.isNull())
        m_shown.remove(key);
}
