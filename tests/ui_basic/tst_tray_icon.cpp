/*
 * Drives the tray icon through its public calls and reads the outcome back from the Qt objects
 * beneath it: the picture and menu of its QSystemTrayIcon, its 500 ms timer and its signals.
 * init() fetches the shared instance with the globals at their starting values and cleanup() tears
 * it down, so that tests do not lean on each other's state. A test must call initTray() or
 * ShowTray() before it looks at icon(), which is null until then. Ticks and clicks are emitted by
 * hand, so no test waits for real time.
 */
#include "tl_dpi_scale.h"
#include "tl_tray_flags.h"
#include "tl_tray_icon.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

// The notification-area icon: its picture, its blinking, its menu and how
// it reports the user's clicks. No desktop here offers a notification area.
class TstTrayIcon : public QObject
{
    Q_OBJECT

    TLTrayIcon *m_tray = nullptr;

    QSystemTrayIcon *icon() const { return m_tray->findChild<QSystemTrayIcon *>(); }
    QTimer *flickerTimer() const
    {
        // The icon's only repeating timer of 500 ms.
        for (QTimer *timer : m_tray->findChildren<QTimer *>()) {
            if (timer->interval() == 500)
                return timer;
        }
        // Null is how the tests recognise an icon that is not blinking.
        return nullptr;
    }
    static QImage picture(const QIcon &icon) { return icon.pixmap(32, 32).toImage(); }
    // Compares rendered 32 by 32 pixels, since QIcon has no comparison of its own.
    bool shows(const QString &resource) const { return picture(icon()->icon()) == picture(QIcon(resource)); }
    QStringList menuEntries() const
    {
        QStringList entries;
        for (QAction *action : icon()->contextMenu()->actions())
            entries << (action->isSeparator() ? QStringLiteral("|") : action->text());
        return entries;
    }
    // Counts the top-level menus of the whole process, hidden ones included, so a menu left by an
    // earlier test would count too.
    static int openMenus()
    {
        int menus = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            menus += qobject_cast<QMenu *>(widget) ? 1 : 0;
        return menus;
    }

private slots:
    void init()
    {
        // Both settings are globals that outlive a test; theMenuScalesWithTheScreen() changes the
        // two of them.
        SetLogicalDpiSource(LogicalDpiSource());
        g_fastAlertEnabled = false;
        m_tray = TLTrayIcon::GetInstance();
    }

    void cleanup()
    {
        TLTrayIcon::GetUnInstance();
        // Objects handed to deleteLater() go now instead of lingering into the next test, where
        // openMenus() could still see them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void callsBeforeTheIconExistOnlyKeepTheState()
    {
        m_tray->SetFlicker(true);
        m_tray->RebuildMenu(true);
        m_tray->SetLoginSuccess(true);
        QVERIFY(!icon());
        // The login state kept from before shows up as the online picture, while the earlier
        // request to blink starts no timer.
        m_tray->initTray();
        QCOMPARE(icon()->toolTip(), QStringLiteral("Tolvaren"));
        QVERIFY(shows(QStringLiteral(":/platform/tray_icon_online.png")));
        QVERIFY(!flickerTimer());
    }

    void blinksOnlyWhileOnline()
    {
        m_tray->initTray();
        m_tray->SetFlicker(true);
        QVERIFY(!flickerTimer());
        QVERIFY(shows(QStringLiteral(":/platform/tray_icon_offline.png")));

        m_tray->SetLoginSuccess(true);
        m_tray->SetFlicker(true);
        QTimer *timer = flickerTimer();
        QVERIFY(timer);
        // Asking again while blinking must keep the running timer: a second one would double the
        // pace.
        m_tray->SetFlicker(true);
        QCOMPARE(flickerTimer(), timer);

        // The first tick repeats the online picture, the next one is blank.
        QVERIFY(shows(QStringLiteral(":/platform/tray_icon_online.png")));
        // Invoking the signal by name makes a tick at once, without 500 ms of waiting.
        QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(shows(QStringLiteral(":/platform/tray_icon_online.png")));
        QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(icon()->icon().isNull());

        m_tray->SetLoginSuccess(false);
        QVERIFY(!flickerTimer());
        QVERIFY(shows(QStringLiteral(":/platform/tray_icon_offline.png")));
    }

    void stoppingWhenNotBlinkingLeavesThePicture()
    {
        m_tray->initTray();
        m_tray->SetLoginSuccess(true);
        // The offline picture is a marker that does not fit the online state. If SetFlicker(false)
        // restored the picture although nothing blinked, the online one would replace it.
        icon()->setIcon(QIcon(QStringLiteral(":/platform/tray_icon_offline.png")));
        m_tray->SetFlicker(false);
        QVERIFY(shows(QStringLiteral(":/platform/tray_icon_offline.png")));
    }

    void clicksReachTheApplication_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("clicks");
        QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << 1;
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 1;
        QTest::newRow("right click") << int(QSystemTrayIcon::Context) << 0;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << 0;
    }
    void clicksReachTheApplication()
    {
        QFETCH(int, reason);
        m_tray->initTray();
        m_tray->SetLoginSuccess(true);
        m_tray->SetFlicker(true);
        QSignalSpy clicked(m_tray, &TLTrayIcon::TrayClicked);
        emit icon()->activated(QSystemTrayIcon::ActivationReason(reason));
        QTEST(clicked.count(), "clicks");
        // Holds for all four rows: a right or middle click reports nothing but still ends the
        // blinking.
        QVERIFY(!flickerTimer());
    }

    void theMenuFollowsTheFastAlertPermission()
    {
        m_tray->initTray();
        QCOMPARE(menuEntries(), (QStringList{"Open Main Panel", "|", "Sign Out"}));
        QCOMPARE(icon()->contextMenu()->minimumHeight(), 56);

        QSignalSpy fastAlert(m_tray, &TLTrayIcon::SigFastAlert);
        QSignalSpy openPanel(m_tray, &TLTrayIcon::TrayClicked);
        QSignalSpy signOut(m_tray, &TLTrayIcon::TrayExit);
        m_tray->RebuildMenu(true);
        QCOMPARE(menuEntries(), (QStringList{"Fast Alert", "|", "Open Main Panel", "|", "Sign Out"}));
        QCOMPARE(icon()->contextMenu()->minimumHeight(), 82);
        const QList<QAction *> actions = icon()->contextMenu()->actions();
        // Positions 1 and 3 are separators, so the entries sit at 0, 2 and 4.
        actions.at(0)->trigger();
        actions.at(2)->trigger();
        actions.at(4)->trigger();
        QCOMPARE(fastAlert.count(), 1);
        QCOMPARE(openPanel.count(), 1);
        QCOMPARE(signOut.count(), 1);
    }

    void theMenuScalesWithTheScreen()
    {
        // 144 dpi is 1.5 times the usual 96, so the heights of the previous test become 82 * 1.5 =
        // 123 with Fast Alert and 56 * 1.5 = 84 without it. The flag is set before initTray(),
        // which builds the first menu from it.
        SetLogicalDpiSource([] { return qreal(144); });
        g_fastAlertEnabled = true;
        m_tray->initTray();
        QMenu *menu = icon()->contextMenu();
        QCOMPARE(menu->minimumHeight(), 123);
        QCOMPARE(menu->actions().first()->font().pixelSize(), 21);
        QVERIFY(menu->styleSheet().contains(QLatin1String("border: 1.5px solid")));
        // The pointer taken above is used again afterwards, so a rebuild must refill the same
        // QMenu and not replace it.
        m_tray->RebuildMenu(false);
        QCOMPARE(menu->minimumHeight(), 84);
    }

    // Without a notification area the icon is rebuilt a bounded number of
    // times, and each rebuild leaves one menu behind, not one more.
    void aMissingNotificationAreaIsNotWaitedForEver()
    {
        m_tray->ShowTray();
        QVERIFY(icon()->geometry().isEmpty());
        int rebuilds = 0;
        // The QPointer turns null when the icon is destroyed, which is how a rebuild is noticed.
        QPointer<QSystemTrayIcon> current = icon();
        for (int check = 0; check < 100; ++check) {
            m_tray->onCheckIconVisible();
            if (!current) {
                ++rebuilds;
                current = icon();
            }
        }
        QVERIFY(rebuilds > 0);
        // A rebuild at each of the 100 checks would give 100 and fail here.
        QVERIFY(rebuilds < 100);
        QCOMPARE(openMenus(), 1);
    }
};

QTEST_MAIN(TstTrayIcon)
#include "tst_tray_icon.moc"
