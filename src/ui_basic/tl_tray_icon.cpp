/*
 * Runs the notification-area icon: its picture, menu and flicker, the card for a new notice, and
 * the emergencies repeated while the workstation is locked. ShowTray builds the icon and rebuilds
 * it until it has a place on screen. ShowNewMessage starts the flicker and fills the card;
 * answering the card or activating the icon ends both. ShowEmergencyNotify enters events into a
 * table guarded by m_tableMutex, and a timer shows the newest again until the table is empty or
 * the session is unlocked. The user's choices leave as signals.
 */
#include "tl_tray_icon.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_desktop_notifications.h"
#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_registry_values.h"
#include "tl_screen_saver.h"
#include "tl_text_helpers.h"
#include "tl_tray_flags.h"
#include "tl_uncovered_windows.h"
#include "tray_notify.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QMenu>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>

namespace {

TLTrayIcon *g_trayIcon = nullptr;

constexpr int kVisibilityCheckMs = 2000;
// The notification area may appear some time after the session starts; a
// desktop without one is not waited for beyond this.
constexpr int kMaxVisibilityChecks = 30;
constexpr int kFlickerMs = 500;

const QString kOnlineIcon = QStringLiteral(":/platform/tray_icon_online.png");
const QString kOfflineIcon = QStringLiteral(":/platform/tray_icon_offline.png");

constexpr int kBalloonMs = 10000;
// Used when the registry holds no number; it equals what a duration of 7 seconds would give, 7 *
// 1000 + 200.
constexpr int kDefaultRepeatMs = 7200;
const QString kMessageDurationKey = QStringLiteral("Control Panel/Accessibility/MessageDuration");

} // namespace

// The parent matters only on the call that creates the icon; while it exists, later calls ignore
// theirs.
TLTrayIcon *TLTrayIcon::GetInstance(QObject *parent)
{
    if (!g_trayIcon)
        g_trayIcon = new TLTrayIcon(parent);
    return g_trayIcon;
}

void TLTrayIcon::GetUnInstance()
{
    TL_LOG_INFO << "TLTrayIcon::GetUnInstance";
    // Sign Out reaches the exit from inside the icon's own menu.
    if (g_trayIcon)
        g_trayIcon->deleteLater();
    // Cleared at once, although the object lives on until the event loop deletes it; a GetInstance
    // in between creates a new icon.
    g_trayIcon = nullptr;
}

TLTrayIcon::TLTrayIcon(QObject *parent)
    : QObject(parent)
    , m_lockScreenTimer(new QTimer(this))
    , m_notifications(new TLDesktopNotifications(this))
{
    TL_LOG_INFO << "TLTrayIcon::TLTrayIcon";
    // Registration by name lets the struct be carried by queued signals.
    qRegisterMetaType<TrayNotifyInfoStruct>("TrayNotifyInfoStruct");
    m_lockScreenTimer->setSingleShot(false);
    connect(m_lockScreenTimer, &QTimer::timeout, this, &TLTrayIcon::onLockScreenTimer);
    connect(BLLController::GetInstance(), &BLLController::SigIsLockScreen, this, &TLTrayIcon::onSigIsLockScreen);
    connect(m_notifications, &TLDesktopNotifications::Clicked, this, &TLTrayIcon::onEmergencyNoticeClicked);
}

TLTrayIcon::~TLTrayIcon()
{
    TL_LOG_INFO << "TLTrayIcon::~TLTrayIcon";
    // After GetUnInstance the pointer may already name a newer icon, which has to stay.
    if (g_trayIcon == this)
        g_trayIcon = nullptr;
    // The card and the menu are created without a parent, so Qt's ownership does not cover them
    // and they are deleted here.
    delete m_notify;
    if (m_flickerTimer)
        m_flickerTimer->stop();
    delete m_flickerTimer;
    delete m_trayIcon;
    delete m_menu;
}

void TLTrayIcon::initTray()
{
    TL_LOG_INFO << "TLTrayIcon::initTray";
    // A rebuilt icon takes over the flicker state; the old icon and menu go.
    delete m_trayIcon;
    delete m_menu;

    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setToolTip(QStringLiteral("Tolvaren"));

    const double scale = GetDpiScaleFactor();
    m_menu = new QMenu();
    m_menu->setStyleSheet(
        QStringLiteral("QMenu {background-color:rgb(255,255,255);border: %1px solid rgb(180,180,180);}"
                       "QMenu::item{color: black;background:white;}"
                       "QMenu::item:selected {background-color: #cce8ff; color: black;}"
                       "QMenu::item:disabled {color: gray;}")
            .arg(QString::number(scale, 'g')));
    // The entries follow the flag as it is now; a later change of the flag shows only after
    // another RebuildMenu.
    RebuildMenu(g_fastAlertEnabled);
    m_trayIcon->setContextMenu(m_menu);
    TL_LOG_INFO << "is online: " << m_online;
    // The picture first: an icon without one is not shown.
    showStateIcon();
    m_trayIcon->setVisible(true);

    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &TLTrayIcon::OnActivated);
    connect(m_trayIcon, &QSystemTrayIcon::messageClicked, this, &TLTrayIcon::onMessageClicked);
}

void TLTrayIcon::ShowTray()
{
    initTray();
    m_visibilityChecksLeft = kMaxVisibilityChecks;
    QTimer::singleShot(kVisibilityCheckMs, this, &TLTrayIcon::onCheckIconVisible);
}

void TLTrayIcon::onCheckIconVisible()
{
    if (!m_trayIcon)
        initTray();
    const QRect geometry = m_trayIcon->geometry();
    TL_LOG_INFO << "TLTrayIcon::onCheckIconVisible" << geometry;
    // An icon without width or height is taken as not yet placed by the desktop.
    if (geometry.width() != 0 && geometry.height() != 0)
        return;
    // The first check comes after 2 seconds, and each miss rebuilds the icon and uses up one of
    // the 30. The thirty-first check, after about 62 seconds, finds 0 left and ends the waiting.
    if (m_visibilityChecksLeft <= 0) {
        TL_LOG_INFO << "the desktop shows no notification area.";
        return;
    }
    --m_visibilityChecksLeft;
    initTray();
    QTimer::singleShot(kVisibilityCheckMs, this, &TLTrayIcon::onCheckIconVisible);
}

// Refills the existing QMenu, so the tray icon keeps its context menu. Before initTray has made a
// menu this does nothing, and initTray then goes by g_fastAlertEnabled, not by the value passed
// here.
void TLTrayIcon::RebuildMenu(bool fastAlert)
{
    if (!m_menu)
        return;
    m_menu->clear();

    const double scale = GetDpiScaleFactor();
    QFont font = QApplication::font();
    font.setPixelSize(ScaleTruncated(14, scale));
    m_menu->setMinimumHeight(ScaleTruncated(fastAlert ? 82 : 56, scale));

    auto addEntry = [this, &font](const QString &text, void (TLTrayIcon::*slot)()) {
        QAction *action = m_menu->addAction(text);
        action->setFont(font);
        connect(action, &QAction::triggered, this, slot);
    };
    if (fastAlert) {
        addEntry(tr("Fast Alert"), &TLTrayIcon::onFastAlert);
        m_menu->addSeparator();
    }
    addEntry(tr("Open Main Panel"), &TLTrayIcon::onOpenMainPanel);
    m_menu->addSeparator();
    addEntry(tr("Sign Out"), &TLTrayIcon::OnLogout);
}

void TLTrayIcon::SetLoginSuccess(bool online)
{
    TL_LOG_INFO << "online: " << online;
    // Remembered even when there is no icon yet, so that initTray can choose the right picture.
    m_online = online;
    if (!m_trayIcon)
        return;
    if (online) {
        m_trayIcon->setIcon(QIcon(kOnlineIcon));
    } else {
        // A running flicker would bring the online picture back. SetFlicker returns early when
        // nothing flickers, so the offline picture is also set here.
        SetFlicker(false);
        m_trayIcon->setIcon(QIcon(kOfflineIcon));
    }
}

void TLTrayIcon::SetFlicker(bool on)
{
    TL_LOG_INFO << "TLTrayIcon::SetFlicker" << on;
    if (!m_trayIcon)
        return;
    // The timer exists exactly while the icon flickers. A request for the state already in force
    // ends here, so a second notice does not disturb the rhythm.
    if (on == (m_flickerTimer != nullptr))
        return;
    if (m_flickerTimer) {
        m_flickerTimer->stop();
        delete m_flickerTimer;
        m_flickerTimer = nullptr;
    }
    if (on) {
        if (!m_online) {
            TL_LOG_INFO << "warning: offline now.";
            return;
        }
        m_flickerTimer = new QTimer(this);
        m_flickerTimer->setInterval(kFlickerMs);
        connect(m_flickerTimer, &QTimer::timeout, this, &TLTrayIcon::OnTimeoutFlicker);
        m_flickerTimer->start();
        // The first tick, at 500 ms, therefore sets the online picture once more, and the icon
        // first goes blank at 1000 ms.
        m_flickerPhase = true;
        m_trayIcon->setIcon(QIcon(kOnlineIcon));
    } else {
        showStateIcon();
    }
}

void TLTrayIcon::ShowNewMessage(const TrayNotifyInfoStruct &info)
{
    TL_LOG_INFO << "new notice" << info.kind << info.id;
    if (m_firstNotice) {
        TL_LOG_INFO << "first notice message.";
        m_firstNotice = false;
        // This has to precede SetFlicker, which does nothing without an icon.
        initTray();
    }
    SetFlicker(true);
    showTrayNotify(info);
}

void TLTrayIcon::showTrayNotify(const TrayNotifyInfoStruct &info)
{
    // One card serves all notices: while it is open, a newer notice replaces its content.
    if (!m_notify) {
        m_notify = new TrayNotify();
        connect(m_notify, &TrayNotify::clicked, this, &TLTrayIcon::onTrayNotifyClicked);
        connect(m_notify, &TrayNotify::closeNotify, this, &TLTrayIcon::onTrayNotifyClose);
    }
    m_notify->showNormal();
    // The card keeps its corner; an alert's pop-up there stays above it.
    RaiseUncoveredWindowsOver(m_notify);
    m_notify->SetTrayNotifyInfoStruct(info);
    TL_LOG_INFO << "TrayNotify: " << m_notify->isActiveWindow();
}

void TLTrayIcon::IsCloseTrayNotify(const TrayNotifyInfoStruct &info)
{
    if (!m_notify)
        return;
    const TrayNotifyInfoStruct shown = m_notify->GetTrayNotifyInfoStruct();
    // Id and kind must both match: withdrawing notice 7 of one kind leaves a card for notice 7 of
    // another kind open.
    if (shown.id != info.id || shown.kind != info.kind)
        return;
    TL_LOG_INFO << "CloseTrayNotify: " << info.id;
    SetFlicker(false);
    deleteNoticeCard();
}

void TLTrayIcon::deleteNoticeCard()
{
    // The card may be the sender of the signal being handled.
    if (m_notify) {
        // Hidden at once because deleteLater waits for the event loop. With the pointer cleared,
        // the next notice creates a fresh card.
        m_notify->hide();
        m_notify->deleteLater();
    }
    m_notify = nullptr;
}

// tag is a copy, so it can still be passed on after the card has been given up.
void TLTrayIcon::onTrayNotifyClicked(TrayNotifyInfoStruct tag)
{
    TL_LOG_INFO << "TLTrayIcon::onTrayNotifyClicked" << tag.title;
    SetFlicker(false);
    deleteNoticeCard();
    emit SigTrayNotifyClicked(tag);
}

void TLTrayIcon::onTrayNotifyClose()
{
    TL_LOG_INFO << "TLTrayIcon::onTrayNotifyClose";
    deleteNoticeCard();
    SetFlicker(false);
}

// The kind is part of an alert's key, so organisation alert 42 ("42_1") and group alert 42
// ("42_2") are separate entries. A panic brings its own key, and an unknown kind gives an empty
// one.
QString TLTrayIcon::EmergencyKey(const TrayEmergencyInfoStruct &info)
{
    if (info.kind == 1 || info.kind == 2)
        return QStringLiteral("%1_%2").arg(quint64(info.id)).arg(info.kind);
    if (info.kind == 3)
        return info.key;
    return QString();
}

void TLTrayIcon::ShowEmergencyNotify(const TrayEmergencyInfoStruct &info)
{
    if (info.action < 1 || info.action > 4 || !m_trayIcon)
        return;
    // Actions 1 and 3 add, 2 and 4 remove; whether it is an alert or a panic is told by the kind,
    // not the action.
    const bool add = info.action == 1 || info.action == 3;
    const QString key = EmergencyKey(info);
    // The event's end takes its desktop notice away, locked or not.
    if (!add)
        m_notifications->Close(key);
    // The lock state the session watch follows decides: an emergency never
    // waits for a question on the bus.
    if (!g_isLockScreen)
        return;
    if (add) {
        WakeDisplay();
        {
            QMutexLocker lock(&m_tableMutex);
            // An event already in the table is neither shown again nor allowed to restart the
            // timer, though the display has been woken by then.
            if (m_emergencyTable.contains(key))
                return;
            m_emergencyTable.insert(key, info);
        }
        ShowEmergencyBalloon(info);
        bool isNumber = false;
        const int seconds = RegistryValue(kMessageDurationKey).toInt(&isNumber);
        // The repeat waits slightly longer than the system's message duration: 5 seconds give 5200
        // ms.
        m_lockScreenTimer->setInterval(isNumber ? seconds * 1000 + 200 : kDefaultRepeatMs);
        // Starting a running timer begins its interval anew, so the next repeat counts from this
        // latest event.
        m_lockScreenTimer->start();
        return;
    }
    QMutexLocker lock(&m_tableMutex);
    // An unknown key removes nothing and leaves the timer alone; the timer stops only when the
    // last event goes.
    if (m_emergencyTable.remove(key) > 0 && m_emergencyTable.isEmpty())
        m_lockScreenTimer->stop();
}

void TLTrayIcon::ShowEmergencyBalloon(const TrayEmergencyInfoStruct &info)
{
    if (!m_trayIcon)
        return;
    QFont font = QApplication::font();
    font.setPixelSize(16);
    struct Line
    {
        QString text;
        int width;
    };
    QString title;
    QList<Line> lines;
    switch (info.kind) {
    case 3:
        title = tr("Tolvaren: Panic");
        lines = {{tr("Panic Sender: %1").arg(info.sender), 240}};
        break;
    case 2:
        title = info.drill ? tr("Tolvaren: Drill Alert") : tr("Tolvaren: Alert");
        lines = {{tr("Alert Info: %1").arg(info.info), 480}, {tr("Sent from: %1").arg(info.sender), 240}};
        break;
    case 1:
        title = tr("Tolvaren: Alert");
        // Units and receivers the alert does not name leave no empty text.
        lines = {{tr("Alert Info: %1").arg(info.info), 240},
                 {info.sender_detail.trimmed().isEmpty() ? tr("Sent from: %1").arg(info.sender)
                                                         : tr("Sent from: %1(%2)").arg(info.sender, info.sender_detail),
                  240}};
        if (!info.receivers.trimmed().isEmpty())
            lines.append({tr("Alert to: %1").arg(info.receivers), 240});
        break;
    // Other kinds have no title and no lines of their own, so only the time is shown.
    default:
        break;
    }
    QString message;
    for (Line &line : lines) {
        // Line breaks within a text would spread it over several rows. Without them each entry is
        // one row, shortened to its width in pixels as measured with the 16-pixel font.
        line.text.remove(QLatin1Char('\n'));
        message += ElideTextToWidth(line.text, line.width, font) + QLatin1Char('\n');
    }
    message += tr("Time: %1").arg(
        QDateTime::fromMSecsSinceEpoch(info.time).toString(tr("MM/dd/yyyy hh:mm:ss")));
    // The tray balloon is used only when ShowUrgent returns false. The key passed here is the one
    // that Close uses and that a click brings back.
    if (!m_notifications->ShowUrgent(EmergencyKey(info), title, message, kBalloonMs))
        m_trayIcon->showMessage(title, message, QSystemTrayIcon::Warning, kBalloonMs);
}

// A strict comparison, as std::sort requires; events with equal times come in no fixed order.
bool TLTrayIcon::SortNewestFirst(const TrayEmergencyInfoStruct &first, const TrayEmergencyInfoStruct &second)
{
    return first.time > second.time;
}

// Returns a sorted copy, so callers can go through the entries without holding the mutex, which is
// taken here.
QList<TrayEmergencyInfoStruct> TLTrayIcon::newestFirst()
{
    QMutexLocker lock(&m_tableMutex);
    QList<TrayEmergencyInfoStruct> entries = m_emergencyTable.values();
    std::sort(entries.begin(), entries.end(), &TLTrayIcon::SortNewestFirst);
    return entries;
}

QStringList TLTrayIcon::EmergencyKeys()
{
    QMutexLocker lock(&m_tableMutex);
    return m_emergencyTable.keys();
}

void TLTrayIcon::onLockScreenTimer()
{
    // A tick that finds the session unlocked drops what is left, even if the unlock signal has not
    // been handled.
    if (!g_isLockScreen) {
        QMutexLocker lock(&m_tableMutex);
        m_emergencyTable.clear();
        m_lockScreenTimer->stop();
        return;
    }
    const QList<TrayEmergencyInfoStruct> entries = newestFirst();
    if (entries.isEmpty()) {
        m_lockScreenTimer->stop();
        return;
    }
    // Only the newest event repeats; an older one gets its turn once the newer ones have been
    // removed.
    ShowEmergencyBalloon(entries.first());
}

void TLTrayIcon::onMessageClicked()
{
    const QList<TrayEmergencyInfoStruct> entries = newestFirst();
    if (entries.isEmpty()) {
        m_lockScreenTimer->stop();
        return;
    }
    {
        QMutexLocker lock(&m_tableMutex);
        // messageClicked does not say which event was shown, so the click counts for the newest.
        // onLockScreenTimer then shows the next one at once, or stops the timer if none remains.
        m_emergencyTable.remove(EmergencyKey(entries.first()));
    }
    onLockScreenTimer();
}

// A desktop notice answers for its own event, whichever is newest.
void TLTrayIcon::onEmergencyNoticeClicked(const QString &key)
{
    {
        QMutexLocker lock(&m_tableMutex);
        // A notice whose event has already left the table changes nothing and shows no other
        // event.
        if (m_emergencyTable.remove(key) == 0)
            return;
    }
    onLockScreenTimer();
}

void TLTrayIcon::onSigIsLockScreen(bool locked)
{
    // Locking needs no work here, since ShowEmergencyNotify reads g_isLockScreen itself; unlocking
    // ends the repeats and forgets the waiting events.
    if (locked)
        return;
    {
        QMutexLocker lock(&m_tableMutex);
        m_emergencyTable.clear();
    }
    m_lockScreenTimer->stop();
}

void TLTrayIcon::showStateIcon()
{
    m_trayIcon->setIcon(QIcon(m_online ? kOnlineIcon : kOfflineIcon));
}

void TLTrayIcon::OnTimeoutFlicker()
{
    // The empty icon is the blank half of the flicker; a full cycle of two ticks takes 1000 ms.
    m_trayIcon->setIcon(m_flickerPhase ? QIcon(kOnlineIcon) : QIcon(QString()));
    m_flickerPhase = !m_flickerPhase;
}

void TLTrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason)
{
    TL_LOG_INFO << "TLTrayIcon::OnActivated" << int(reason);
    // Runs for every reason, so opening the context menu also ends the flicker and removes the
    // card; only a click or double click asks for the main panel.
    SetFlicker(false);
    deleteNoticeCard();
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        emit TrayClicked();
}

void TLTrayIcon::onFastAlert()
{
    emit SigFastAlert();
}

void TLTrayIcon::onOpenMainPanel()
{
    emit TrayClicked();
}

void TLTrayIcon::OnLogout()
{
    TL_LOG_INFO << "click tray logout.";
    emit TrayExit();
}
