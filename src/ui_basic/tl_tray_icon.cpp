#include "tl_tray_icon.h"

#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_tray_flags.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace {

TLTrayIcon *g_trayIcon = nullptr;

constexpr int kVisibilityCheckMs = 2000;
// The notification area may appear some time after the session starts; a
// desktop without one is not waited for beyond this.
constexpr int kMaxVisibilityChecks = 30;
constexpr int kFlickerMs = 500;

const QString kOnlineIcon = QStringLiteral(":/platform/tray_icon_online.png");
const QString kOfflineIcon = QStringLiteral(":/platform/tray_icon_offline.png");

} // namespace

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
    g_trayIcon = nullptr;
}

TLTrayIcon::TLTrayIcon(QObject *parent)
    : QObject(parent)
{
    TL_LOG_INFO << "TLTrayIcon::TLTrayIcon";
    qRegisterMetaType<TrayNotifyInfoStruct>("TrayNotifyInfoStruct");
}

TLTrayIcon::~TLTrayIcon()
{
    TL_LOG_INFO << "TLTrayIcon::~TLTrayIcon";
    if (g_trayIcon == this)
        g_trayIcon = nullptr;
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
    RebuildMenu(g_fastAlertEnabled);
    m_trayIcon->setContextMenu(m_menu);
    TL_LOG_INFO << "is online: " << m_online;
    // The picture first: an icon without one is not shown.
    showStateIcon();
    m_trayIcon->setVisible(true);

    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &TLTrayIcon::OnActivated);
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
    if (geometry.width() != 0 && geometry.height() != 0)
        return;
    if (m_visibilityChecksLeft <= 0) {
        TL_LOG_INFO << "the desktop shows no notification area.";
        return;
    }
    --m_visibilityChecksLeft;
    initTray();
    QTimer::singleShot(kVisibilityCheckMs, this, &TLTrayIcon::onCheckIconVisible);
}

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
    m_online = online;
    if (!m_trayIcon)
        return;
    if (online) {
        m_trayIcon->setIcon(QIcon(kOnlineIcon));
    } else {
        SetFlicker(false);
        m_trayIcon->setIcon(QIcon(kOfflineIcon));
    }
}

void TLTrayIcon::SetFlicker(bool on)
{
    TL_LOG_INFO << "TLTrayIcon::SetFlicker" << on;
    if (!m_trayIcon)
        return;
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
        m_flickerPhase = true;
        m_trayIcon->setIcon(QIcon(kOnlineIcon));
    } else {
        showStateIcon();
    }
}

void TLTrayIcon::ShowNewMessage(const TrayNotifyInfoStruct &info)
{
    TL_LOG_INFO << "TLTrayIcon::ShowNewMessage" << info.kind << info.id;
}

void TLTrayIcon::IsCloseTrayNotify(const TrayNotifyInfoStruct &info)
{
    TL_LOG_INFO << "TLTrayIcon::IsCloseTrayNotify" << info.kind << info.id;
}

void TLTrayIcon::ShowEmergencyNotify(const TrayEmergencyInfoStruct &info)
{
    TL_LOG_INFO << "TLTrayIcon::ShowEmergencyNotify" << info.kind << info.action << info.id;
}

void TLTrayIcon::showStateIcon()
{
    m_trayIcon->setIcon(QIcon(m_online ? kOnlineIcon : kOfflineIcon));
}

void TLTrayIcon::OnTimeoutFlicker()
{
    m_trayIcon->setIcon(m_flickerPhase ? QIcon(kOnlineIcon) : QIcon(QString()));
    m_flickerPhase = !m_flickerPhase;
}

void TLTrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason)
{
    TL_LOG_INFO << "TLTrayIcon::OnActivated" << int(reason);
    SetFlicker(false);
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
