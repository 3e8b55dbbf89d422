/*
 * Runs the tray icon's emergency notices against fake notification and screen saver services on a
 * private dbus-daemon. FakeDesktop keeps both fakes in a thread of their own, and they record what
 * they are asked in Calls, which the test reads under its mutex. A lock travels from setLocked()
 * over the bus to TLSessionLockWatch and on to g_isLockScreen; an emergency goes from
 * ShowEmergencyNotify() to Notify, and clicks come back as a bus signal. One tray, bus and thread
 * serve the whole run, so init() clears the previous test's traces and tests wait before judging
 * what arrived.
 */
#include "bridge/tl_bllcontroller.h"
#include "tl_desktop_notifications.h"
#include "tl_registry_values.h"
#include "tl_session_lock.h"
#include "tl_session_lock_watch.h"
#include "tl_slow_wait.h"
#include "tl_text_helpers.h"
#include "tl_tray_flags.h"
#include "tl_tray_icon.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {

// The arguments of one Notify call as the service received them.
struct Notice
{
    // Id of the notice to be replaced; 0 asks for a new one.
    uint replaces = 0;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    // Stays -1 when the call carried no urgency hint, which differs from the valid levels 0 to 2.
    int urgency = -1;
    int expire = 0;
};

// What the fakes were asked, from their thread.
struct Calls
{
    // Guards the fields below: the fakes write them in their thread while the test reads and
    // resets them in its own.
    QMutex mutex;
    QList<Notice> notices;
    QList<uint> closed;
    // Raised before use, so the first id is 1 and 0 stays free to mean no notice. It runs on
    // through the whole test run.
    uint lastId = 0;
    int wakes = 0;
    int lockQuestions = 0;
    int capabilityQuestions = 0;
    // Counts SetActive and Lock together, the calls that would change the lock itself.
    int otherScreenSaverCalls = 0;
    QStringList capabilities;
};

// The slots are exported as they stand, so their names and parameter types are the bus interface;
// changing one changes what the client can call.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit FakeNotifications(Calls *calls) : m_calls(calls) {}

public slots:
    QStringList GetCapabilities()
    {
        QMutexLocker lock(&m_calls->mutex);
        ++m_calls->capabilityQuestions;
        return m_calls->capabilities;
    }
    // Records the call and picks the id for the answer. A first notice gets 1, a repeat with
    // replaces_id 1 gets 1 again, and the next new notice gets 2.
    uint Notify(const QString &, uint replaces_id, const QString &app_icon, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int expire_timeout)
    {
        QMutexLocker lock(&m_calls->mutex);
        m_calls->notices.append(Notice{replaces_id, app_icon, summary, body, actions,
                                       hints.value(QStringLiteral("urgency"), -1).toInt(), expire_timeout});
        // A replaced notice keeps its id and ids are never reused, as the
        // service does.
        return replaces_id != 0 ? replaces_id : ++m_calls->lastId;
    }
    void CloseNotification(uint id)
    {
        QMutexLocker lock(&m_calls->mutex);
        m_calls->closed.append(id);
    }
    // Only the test asks: answered in turn after every call the client sent
    // before, it tells that those were handled.
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fake-notifications");
    }

signals:
    void ActionInvoked(uint id, const QString &action_key);

private:
    Calls *m_calls;
};

// A screen saver that never answers whether it is active (a desktop whose
// service hangs); it reports its changes as the desktop's does.
class FakeScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    explicit FakeScreenSaver(Calls *calls) : m_calls(calls) {}

signals:
    void ActiveChanged(bool active);

public slots:
    bool GetActive()
    {
        QMutexLocker lock(&m_calls->mutex);
        ++m_calls->lockQuestions;
        // Tells Qt to send no reply for this call, so the false below never leaves the process and
        // a client that blocks on the answer waits until its own timeout.
        setDelayedReply(true);
        return false;
    }
    void SimulateUserActivity()
    {
        QMutexLocker lock(&m_calls->mutex);
        ++m_calls->wakes;
    }
    void SetActive(bool)
    {
        QMutexLocker lock(&m_calls->mutex);
        ++m_calls->otherScreenSaverCalls;
    }
    void Lock()
    {
        QMutexLocker lock(&m_calls->mutex);
        ++m_calls->otherScreenSaverCalls;
    }

private:
    Calls *m_calls;
};

// Both desktop services on the private bus, in a thread of their own so
// that the client's blocking questions are answered.
class FakeDesktop : public QObject
{
    Q_OBJECT

public:
    FakeDesktop(const QString &address, Calls *calls) : m_address(address), m_calls(calls) {}

public slots:
    // Runs in the fakes' thread through a queued call, so the two objects made here belong to that
    // thread and their slots are served there, even while the test's thread blocks on a call.
    void start(bool notifications)
    {
        m_bus = QDBusConnection::connectToBus(m_address, QStringLiteral("fake-desktop"));
        m_notifications = new FakeNotifications(m_calls);
        m_screenSaver = new FakeScreenSaver(m_calls);
        if (notifications) {
            // The object first: a client that sees the name appear may call at once.
            m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), m_notifications,
                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
            m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
        }
        m_bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), m_screenSaver,
                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        m_bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }
    // ExportAllSignals makes the bus connection pass this emission on to the clients as a D-Bus
    // signal.
    void setActive(bool active) { emit m_screenSaver->ActiveChanged(active); }
    // Sends ActionInvoked as the service would. The id is not checked against the notices shown,
    // which lets a test send a click for a notice that does not exist.
    void click(uint id, const QString &action)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"),
                                                         QStringLiteral("ActionInvoked"));
        signal << id << action;
        m_bus.send(signal);
    }
    void stop()
    {
        // The names go first, so that clients see the services leave before the objects behind
        // them are deleted.
        m_bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        m_bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
        delete m_notifications;
        m_notifications = nullptr;
        delete m_screenSaver;
        m_screenSaver = nullptr;
        // Frees the connection name. connectToBus() would otherwise hand a later start() the old
        // connection again.
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-desktop"));
    }

private:
    QString m_address;
    Calls *m_calls;
    // QDBusConnection has no default constructor, so it is given a name here and replaced by the
    // real connection in start().
    QDBusConnection m_bus{QString()};
    FakeNotifications *m_notifications = nullptr;
    FakeScreenSaver *m_screenSaver = nullptr;
};

// Builds one emergency event. In these tests kinds 1 and 2 are alerts, added by action 1 and ended
// by action 2, and kind 3 is a panic, started by action 3 and ended by action 4. The tray files an
// alert under id and kind, so id 7001 of kind 2 becomes "7001_2"; a panic is filed under the key
// field, which is why the tests pass it id 0.
TrayEmergencyInfoStruct Emergency(quint8 kind, quint8 action, qint64 id, qint64 time, const QString &info = QString())
{
    TrayEmergencyInfoStruct entry;
    entry.kind = kind;
    entry.action = action;
    entry.id = id;
    entry.info = info.isEmpty() ? QStringLiteral("Lockdown") : info;
    entry.sender = QStringLiteral("Jamie Chen");
    entry.time = time;
    entry.key = QStringLiteral("810002_100002");
    return entry;
}

// Formats milliseconds in the machine's local time zone, so the expected text is computed here and
// not written out as a constant.
QString TimeText(qint64 time)
{
    return QDateTime::fromMSecsSinceEpoch(time).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
}

} // namespace

// The alert and panic notices of a locked workstation, against fake desktop
// services on a private session bus: what is shown, how often, and what
// clicks and the unlock do. The display is woken; nothing is unlocked.
class TstTrayNotices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // A child process of the test, kept in the foreground so that terminate() reaches the bus
    // itself.
    QProcess m_daemon;
    QThread m_thread;
    Calls m_calls;
    // Lives in m_thread, so the test talks to it through invokeMethod(). It has no parent, because
    // Qt does not move an object with a parent to another thread, and is deleted by hand in
    // cleanupTestCase().
    FakeDesktop *m_desktop = nullptr;
    TLTrayIcon *m_tray = nullptr;
    TLSessionLockWatch *m_lockWatch = nullptr;

    // Like the readers below it, returns a copy made under the lock, so the test can index it
    // while the fakes go on appending.
    QList<Notice> notices()
    {
        QMutexLocker lock(&m_calls.mutex);
        return m_calls.notices;
    }
    int wakes()
    {
        QMutexLocker lock(&m_calls.mutex);
        return m_calls.wakes;
    }
    QList<uint> closed()
    {
        QMutexLocker lock(&m_calls.mutex);
        return m_calls.closed;
    }
    int lockQuestions()
    {
        QMutexLocker lock(&m_calls.mutex);
        return m_calls.lockQuestions;
    }
    int capabilityQuestions()
    {
        QMutexLocker lock(&m_calls.mutex);
        return m_calls.capabilityQuestions;
    }
    TLDesktopNotifications *notifications() const { return m_tray->findChild<TLDesktopNotifications *>(); }
    // The client's calls so far have reached the fakes and their answers
    // have reached the client: one question behind them, answered in turn.
    void settle()
    {
        // The bus keeps the order of messages from one connection, so this question, sent over the
        // session connection the client uses, cannot overtake the client's earlier calls.
        const QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetServerInformation"));
        const QDBusMessage answer = QDBusConnection::sessionBus().call(ask, QDBus::Block, 30000);
        QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
        // The blocking call does not run the event loop, so replies and signals that arrived
        // before its answer are handled here.
        QCoreApplication::processEvents();
    }
    // The desktop locks or unlocks as its screen saver reports it.
    void setLocked(bool locked)
    {
        // The fake emits ActiveChanged in its own thread, the session watch receives it from the
        // bus, and the handler connected in initTestCase() applies it. The wait below ends once
        // the flag has followed.
        QMetaObject::invokeMethod(m_desktop, "setActive", Qt::QueuedConnection, Q_ARG(bool, locked));
        QTRY_COMPARE_WITH_TIMEOUT(g_isLockScreen, locked, kSlowWaitMs);
    }

private slots:
    void initTestCase()
    {
        // Set before anything reads the configuration, so that settings stored below this path
        // land in the temporary directory and not in the user's own.
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        // The daemon prints its address as the first line of standard output, which is read below;
        // --nofork keeps it the process that QProcess started.
        m_daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QVERIFY(m_daemon.waitForStarted());
        QVERIFY(m_daemon.waitForReadyRead(kSlowWaitMs));
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
        // Must come before the first use of QDBusConnection::sessionBus(), which opens its
        // connection once and keeps it for the process.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        m_desktop = new FakeDesktop(address, &m_calls);
        m_desktop->moveToThread(&m_thread);
        m_thread.start();
        // Blocking: a signal spy started after the other thread emitted would wait for a second one.
        QMetaObject::invokeMethod(m_desktop, "start", Qt::BlockingQueuedConnection, Q_ARG(bool, true));
        m_tray = TLTrayIcon::GetInstance();
        m_tray->initTray();
        // The tray learns of the service through the event loop, so the tests begin only when it
        // has found it.
        QTRY_VERIFY_WITH_TIMEOUT(notifications()->IsAvailable(), kSlowWaitMs);
        // As the main window follows the session's lock.
        m_lockWatch = new TLSessionLockWatch(this);
        QVERIFY(m_lockWatch->IsSubscribed());
        // Closes the path from the bus to g_isLockScreen on which setLocked() waits.
        connect(m_lockWatch, &TLSessionLockWatch::SessionLockChanged, [](bool locked) { ApplySessionLockChange(locked); });
    }

    void cleanupTestCase()
    {
        // The blocking call needs the thread's event loop, so it comes before quit(); after quit()
        // nobody would run it and this line would never return. The object itself is deleted once
        // wait() has seen the thread end.
        QMetaObject::invokeMethod(m_desktop, "stop", Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        delete m_desktop;
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    void init()
    {
        // Unlocking empties what the previous test left in the tray. The short wait lets queued
        // work run and settle() brings the resulting closes to the fakes, so that they are not
        // counted in the next test.
        BLLController::EmitIsLockScreen(false);
        QTest::qWait(10);
        settle();
        // Taken only after settle(): the fakes need this mutex to serve calls, and holding it
        // while waiting for their answer would block both sides.
        QMutexLocker lock(&m_calls.mutex);
        m_calls.notices.clear();
        m_calls.closed.clear();
        // The counts of lock questions, capability questions and other screen saver calls are not
        // reset. Tests compare them with an earlier reading, or expect 0 since the start of the
        // run.
        m_calls.wakes = 0;
        m_calls.capabilities = QStringList{QStringLiteral("actions"), QStringLiteral("body")};
        g_isLockScreen = false;
        // Undoes the value set by theRepeatFollowsTheAccessibilitySetting(), so that the other
        // tests see the usual interval.
        SetRegistryValue(QStringLiteral("Control Panel/Accessibility/MessageDuration"), QVariant());
    }

    void anUnlockedDesktopGetsNothing()
    {
        m_tray->ShowEmergencyNotify(Emergency(2, 1, 7001, 1000));
        // Without this an empty list could simply mean that a notice was still on its way.
        settle();
        QVERIFY(m_tray->EmergencyKeys().isEmpty());
        QVERIFY(notices().isEmpty());
        QCOMPARE(wakes(), 0);
    }

    void aLockedDesktopGetsOneUrgentNotice()
    {
        setLocked(true);
        const qint64 time = 1700000000000LL;
        m_tray->ShowEmergencyNotify(Emergency(2, 1, 7001, time, QStringLiteral("Lockdown\nnow")));
        // Same id and kind, so the same key "7001_2": the entry is not doubled and no second
        // notice follows, yet the display is woken again.
        m_tray->ShowEmergencyNotify(Emergency(2, 1, 7001, time));
        QTRY_COMPARE_WITH_TIMEOUT(notices().size(), 1, kSlowWaitMs);
        // The wait above ends at the first notice; this gives an unwanted second one the chance to
        // arrive before the count is checked again.
        settle();
        QCOMPARE(notices().size(), 1);
        const Notice notice = notices().first();
        QCOMPARE(notice.summary, QStringLiteral("Tolvaren: Alert"));
        // The line break inside the info text is dropped, so "Lockdown\nnow" turns into
        // "Lockdownnow" and the body keeps one line for each field.
        QCOMPARE(notice.body, QStringLiteral("Alert Info: Lockdownnow\nSent from: Jamie Chen\nTime: ") + TimeText(time));
        QCOMPARE(notice.icon, QStringLiteral("dialog-warning"));
        // Urgency 2 is the critical level of the desktop notification specification.
        QCOMPARE(notice.urgency, 2);
        // Ten seconds outlast the repeat interval of 7200 ms checked below, so a repeat replaces
        // the notice before it expires.
        QCOMPARE(notice.expire, 10000);
        // By the same specification "default" is the action invoked by a click on the notice
        // itself.
        QCOMPARE(notice.actions.first(), QStringLiteral("default"));
        QCOMPARE(m_tray->EmergencyKeys(), QStringList{"7001_2"});
        QCOMPARE(m_tray->LockScreenTimer()->interval(), 7200);
        QVERIFY(m_tray->LockScreenTimer()->isActive());
        // The display wakes for each add; nothing is unlocked.
        QTRY_COMPARE_WITH_TIMEOUT(wakes(), 2, kSlowWaitMs);
        // Locked only after the wait above, because wakes() takes the same mutex and a QMutex
        // cannot be locked twice by one thread.
        QMutexLocker lock(&m_calls.mutex);
        QCOMPARE(m_calls.otherScreenSaverCalls, 0);
    }

    // A drill's notice says it is a drill, as its pop-up does.
    void aDrillsNoticeSaysItIsADrill()
    {
        setLocked(true);
        TrayEmergencyInfoStruct drill = Emergency(2, 1, 7002, 1700000000000LL);
        drill.drill = true;
        m_tray->ShowEmergencyNotify(drill);
        QTRY_COMPARE_WITH_TIMEOUT(notices().size(), 1, kSlowWaitMs);
        QCOMPARE(notices().first().summary, QStringLiteral("Tolvaren: Drill Alert"));
    }

    // An organisation alert's notice names the sender's units and the
    // receivers only when the alert carries them.
    void organisationAlertNoticesLeaveOutWhatTheAlertLacks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("receivers");
        QTest::addColumn<QString>("lines");
        // The third column holds just the middle of the body; the info line before it and the time
        // line after it are the same in all rows.
        QTest::newRow("both") << "Gym" << "All units" << "Sent from: Jamie Chen(Gym)\nAlert to: All units\n";
        QTest::newRow("no units") << "" << "All units" << "Sent from: Jamie Chen\nAlert to: All units\n";
        QTest::newRow("neither") << "" << "" << "Sent from: Jamie Chen\n";
    }

    void organisationAlertNoticesLeaveOutWhatTheAlertLacks()
    {
        QFETCH(QString, units);
        QFETCH(QString, receivers);
        QFETCH(QString, lines);
        setLocked(true);
        const qint64 time = 1700000000000LL;
        // The rows share id 7101 and therefore one key, so each row ends its alert before the next
        // one adds it again.
        TrayEmergencyInfoStruct alert = Emergency(1, 1, 7101, time);
        alert.sender_detail = units;
        alert.receivers = receivers;
        m_tray->ShowEmergencyNotify(alert);
        QTRY_COMPARE(notices().size(), 1);
        QCOMPARE(notices().first().body, QStringLiteral("Alert Info: Lockdown\n") + lines + QStringLiteral("Time: ") + TimeText(time));
        TrayEmergencyInfoStruct end = alert;
        end.action = 2;
        m_tray->ShowEmergencyNotify(end);
        QTRY_VERIFY(m_tray->EmergencyKeys().isEmpty());
        // Its close reaches the desktop here, not in the next case.
        QTRY_COMPARE_WITH_TIMEOUT(closed().size(), 1, kSlowWaitMs);
    }

    // The lock state comes from the session watch: adding and removing
    // entries asks a screen saver that never answers nothing.
    void noEmergencyWaitsOnTheScreenSaver()
    {
        // Read first because init() leaves this count running; the test then demands that it has
        // not moved.
        const int asked = capabilityQuestions();
        setLocked(true);
        m_tray->ShowEmergencyNotify(Emergency(2, 1, 7008, 1000));
        m_tray->ShowEmergencyNotify(Emergency(3, 3, 0, 2000));
        // Checked without waiting: the table is up to date when ShowEmergencyNotify() returns,
        // while the notices reach the service later.
        QCOMPARE(m_tray->EmergencyKeys().size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(notices().size(), 2, kSlowWaitMs);
        QCOMPARE(notices().at(0).summary, QStringLiteral("Tolvaren: Alert"));
        QCOMPARE(notices().at(1).summary, QStringLiteral("Tolvaren: Panic"));
        QVERIFY(notices().at(1).body.startsWith(QStringLiteral("Panic Sender: Jamie Chen\n")));
        m_tray->ShowEmergencyNotify(Emergency(2, 2, 7008, 1000));
        m_tray->ShowEmergencyNotify(Emergency(3, 4, 0, 2000));
        QVERIFY(m_tray->EmergencyKeys().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(closed().size(), 2, kSlowWaitMs);
        // The count runs from the start of the whole test run, so 0 also covers the tray's start,
        // the session watch and the tests before this one.
        QCOMPARE(lockQuestions(), 0);
        QCOMPARE(capabilityQuestions(), asked);
    }

    // Each alert and panic keeps a notice of its own; only its own end
    // closes it, and its repeat replaces only its own.
    void eachEmergencyKeepsItsOwnNotice()
    {
        const TLDesktopNotifications *desktop = notifications();
        const QString alertKey = QStringLiteral("7007_2");
        const QString panicKey = QStringLiteral("810002_100002");
        setLocked(true);
        m_tray->ShowEmergencyNotify(Emergency(2, 1, 7007, 1000));
        // ShownId() is 0 until the service has answered Notify, so waiting for another value also
        // makes sure that the id can be read below.
        QTRY_VERIFY_WITH_TIMEOUT(desktop->ShownId(alertKey) != 0, kSlowWaitMs);
        m_tray->ShowEmergencyNotify(Emergency(3, 3, 0, 4000));
        QTRY_VERIFY_WITH_TIMEOUT(desktop->ShownId(panicKey) != 0, kSlowWaitMs);
        QCOMPARE(notices().size(), 2);
        // The panic asks for a notice of its own although the alert is already on display.
        QCOMPARE(notices().at(1).replaces, 0u);
        const uint alert = desktop->ShownId(alertKey);
        const uint panic = desktop->ShownId(panicKey);
        QVERIFY(alert != panic);

        m_tray->ShowEmergencyNotify(Emergency(3, 4, 0, 4000));
        QTRY_COMPARE_WITH_TIMEOUT(closed(), QList<uint>{panic}, kSlowWaitMs);
        QCOMPARE(desktop->ShownId(alertKey), alert);
        // Calls the tick directly instead of waiting 7200 ms. If the alert has id 5 and the panic
        // had 6, the repeat carries replaces 5 and is answered with 5, and the closes must end up
        // as 6, 5 with no second 5.
        m_tray->onLockScreenTimer();
        // Its end comes before the repeat is answered: the answer, which
        // keeps the id, closes nothing more.
        m_tray->ShowEmergencyNotify(Emergency(2, 2, 7007, 1000));
        QTRY_COMPARE_WITH_TIMEOUT(notices().size(), 3, kSlowWaitMs);
        QCOMPARE(notices().last().replaces, alert);
        QTRY_COMPARE_WITH_TIMEOUT(closed(), (QList<uint>{panic, alert}), kSlowWaitMs);
        // The answers have reached the client, and what it asked in turn the fakes.
        settle();
        settle();
        QCOMPARE(closed(), (QList<uint>{panic, alert}));
    }

    void linesAreCutToTheirWidths_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("limit");
        // The limits are widths in pixels, not numbers of characters.
        QTest::newRow("group alert") << 2 << 480;
        QTest::newRow("organisation alert") << 1 << 240;
    }

    void linesAreCutToTheirWidths()
    {
        QFETCH(int, kind);
        QFETCH(int, limit);
        setLocked(true);
        const QString info = QStringLiteral("Lockdown of every building on the north campus until the police arrive");
        m_tray->ShowEmergencyNotify(Emergency(quint8(kind), 1, 7002, 1000, info));
        QTRY_COMPARE_WITH_TIMEOUT(notices().size(), 1, kSlowWaitMs);
        // The expected line is cut by the same helper with the application's font at 16 pixels, so
        // the test holds whichever font the machine has. The label counts towards the limit, as it
        // is cut together with the info text.
        QFont font = QApplication::font();
        font.setPixelSize(16);
        const QString first = notices().first().body.section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(first, ElideTextToWidth(QStringLiteral("Alert Info: ") + info, limit, font));
    }

    void theRepeatFollowsTheAccessibilitySetting()
    {
        // Set before the alert that starts the repeat timer; a duration of 0 gives an interval of
        // 200 ms instead of the usual 7200.
        SetRegistryValue(QStringLiteral("Control Panel/Accessibility/MessageDuration"), 0);
        setLocked(true);
        m_tray->ShowEmergencyNotify(Emergency(2, 1, 7003, 1000));
        QCOMPARE(m_tray->LockScreenTimer()->interval(), 200);
        // Three notices are the first showing and at least two repeats, about 400 ms after the
        // alert.
        QTRY_VERIFY_WITH_TIMEOUT(notices().size() >= 3, kSlowWaitMs);
        // Each repeat replaces the notice shown before.
        QVERIFY(notices().last().replaces != 0);
        // Announces the unlock without the bus; the tray must drop its entries and stop repeating.
        BLLController::EmitIsLockScreen(false);
        QTRY_VERIFY_WITH_TIMEOUT(m_tray->EmergencyKeys().isEmpty(), kSlowWaitMs);
        QVERIFY(!m_tray->LockScreenTimer()->isActive());
    }

    // A click on a notice takes its own entry away; the newest left is
    // shown again in its own place.
    void aClickTakesItsOwnEntry()
    {
        const TLDesktopNotifications *desktop = notifications();
        // Waits until the service has given the notice its id, then has the fake report a click on
        // that id. The id is read here in the test's thread and travels to the other one as a
        // copy.
        const auto click = [&](const QString &key, const QString &action) {
            QTRY_VERIFY_WITH_TIMEOUT(desktop->ShownId(key) != 0, kSlowWaitMs);
            QMetaObject::invokeMethod(m_desktop, "click", Qt::QueuedConnection, Q_ARG(uint, desktop->ShownId(key)),
                                      Q_ARG(QString, action));
        };
        setLocked(true);
        // Times and order of arrival differ on purpose: 3 is the newest by time (3000) though 2
        // (2000) was added last. Once 1 is gone, the notice shown again must therefore be that of
        // "3_2".
        m_tray->ShowEmergencyNotify(Emergency(2, 1, 1, 1000));
        m_tray->ShowEmergencyNotify(Emergency(2, 1, 3, 3000));
        m_tray->ShowEmergencyNotify(Emergency(2, 1, 2, 2000));
        QTRY_COMPARE_WITH_TIMEOUT(notices().size(), 3, kSlowWaitMs);
        click(QStringLiteral("1_2"), QStringLiteral("default"));
        QTRY_COMPARE_WITH_TIMEOUT(m_tray->EmergencyKeys().size(), 2, kSlowWaitMs);
        QVERIFY(!m_tray->EmergencyKeys().contains(QStringLiteral("1_2")));
        QTRY_COMPARE_WITH_TIMEOUT(notices().size(), 4, kSlowWaitMs);
        // The repeat reuses the id of its own notice and not the one just clicked.
        QCOMPARE(notices().last().replaces, desktop->ShownId(QStringLiteral("3_2")));
        click(QStringLiteral("3_2"), QStringLiteral("default"));
        QTRY_COMPARE_WITH_TIMEOUT(m_tray->EmergencyKeys(), QStringList{"2_2"}, kSlowWaitMs);
        // Another action or another notice's click is not a click of ours.
        click(QStringLiteral("2_2"), QStringLiteral("dismiss"));
        // The fakes count ids up from 1 and hand out far fewer than 999 in this run, so this click
        // belongs to no notice.
        QMetaObject::invokeMethod(m_desktop, "click", Qt::QueuedConnection, Q_ARG(uint, 999u),
                                  Q_ARG(QString, QStringLiteral("default")));
        // The fakes have sent both clicks, ahead of their answer to the question after them.
        QMetaObject::invokeMethod(m_desktop, [] {}, Qt::BlockingQueuedConnection);
        settle();
        QCOMPARE(m_tray->EmergencyKeys(), QStringList{"2_2"});
    }

    void removalsTakeTheirEntries()
    {
        setLocked(true);
        m_tray->ShowEmergencyNotify(Emergency(2, 1, 7004, 1000));
        m_tray->ShowEmergencyNotify(Emergency(3, 3, 0, 1000));
        QCOMPARE(m_tray->EmergencyKeys().size(), 2);
        // No entry has id 9999, so this removal must leave both entries in place.
        m_tray->ShowEmergencyNotify(Emergency(2, 2, 9999, 1000));
        QCOMPARE(m_tray->EmergencyKeys().size(), 2);
        m_tray->ShowEmergencyNotify(Emergency(2, 2, 7004, 1000));
        m_tray->ShowEmergencyNotify(Emergency(3, 4, 0, 1000));
        QVERIFY(m_tray->EmergencyKeys().isEmpty());
        QVERIFY(!m_tray->LockScreenTimer()->isActive());
        // One wake for each of the two adds.
        QTRY_COMPARE_WITH_TIMEOUT(wakes(), 2, kSlowWaitMs);
    }

    // A tick after the session's lock flag went clears the notices.
    void aTickAfterTheUnlockEmptiesTheTable()
    {
        setLocked(true);
        m_tray->ShowEmergencyNotify(Emergency(2, 1, 7005, 1000));
        // Clears the flag directly, with no unlock signal sent, so the tick has to find out by
        // itself that the session is no longer locked.
        g_isLockScreen = false;
        m_tray->onLockScreenTimer();
        QVERIFY(m_tray->EmergencyKeys().isEmpty());
        QVERIFY(!m_tray->LockScreenTimer()->isActive());
    }

    // Leaves the client with the markup capability. init() puts the list back, but the client asks
    // again when the service's owner changes, so a test added after this one should restart the
    // services first if it expects a plain body.
    void aServiceThatReadsMarkupGetsAnEscapedBody()
    {
        {
            // The new list must be in place before the services return and are asked. The inner
            // scope frees the mutex before stop() and capabilityQuestions(), which takes it again.
            QMutexLocker lock(&m_calls.mutex);
            m_calls.capabilities = QStringList{QStringLiteral("body"), QStringLiteral("body-markup")};
        }
        // The capabilities are asked again when the service's owner changes.
        QMetaObject::invokeMethod(m_desktop, "stop", Qt::BlockingQueuedConnection);
        // Read while the service is down, so a higher count can only come from the start below.
        const int asked = capabilityQuestions();
        QMetaObject::invokeMethod(m_desktop, "start", Qt::BlockingQueuedConnection, Q_ARG(bool, true));
        QTRY_VERIFY_WITH_TIMEOUT(capabilityQuestions() > asked, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(notifications()->IsAvailable(), kSlowWaitMs);
        setLocked(true);
        TrayEmergencyInfoStruct alert = Emergency(2, 1, 7006, 1000);
        alert.sender = QStringLiteral("<b>J</b> & co");
        m_tray->ShowEmergencyNotify(alert);
        QTRY_COMPARE_WITH_TIMEOUT(notices().size(), 1, kSlowWaitMs);
        // The ampersand in the text becomes "&amp;", while those of "&lt;" and "&gt;" stay single:
        // escaping it after the angle brackets would give "&amp;lt;" instead.
        QVERIFY2(notices().first().body.contains(QStringLiteral("Sent from: &lt;b&gt;J&lt;/b&gt; &amp; co")),
                 qPrintable(notices().first().body));
    }
};

QTEST_MAIN(TstTrayNotices)
#include "tst_tray_notices.moc"
