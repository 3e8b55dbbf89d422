#include "tl_session_lock_watch.h"
#include "tl_slow_wait.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_7");

// A login manager on the private bus, in a thread of its own so that the
// watch's question about its session is answered while the test waits.
class FakeLoginManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    explicit FakeLoginManager(const QString &address) : m_address(address) {}

public slots:
    void start()
    {
        m_bus = QDBusConnection::connectToBus(m_address, QStringLiteral("fake-login1"));
        m_bus.registerObject(QStringLiteral("/org/freedesktop/login1"), this, QDBusConnection::ExportAllSlots);
        m_bus.registerService(QStringLiteral("org.freedesktop.login1"));
    }
    QDBusObjectPath GetSessionByPID(uint) { return QDBusObjectPath(kSessionPath); }
    // Sends a signal as the login manager does.
    void sendSignal(const QString &path, const QString &interfaceName, const QString &name, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createSignal(path, interfaceName, name);
        message.setArguments(arguments);
        m_bus.send(message);
    }

private:
    QString m_address;
    QDBusConnection m_bus{QString()};
};

} // namespace

// The session and power events reach the watch from the login manager of
// the system bus; another peer's messages do not.
class TstSessionWatch : public QObject
{
    Q_OBJECT

    QProcess m_daemon;
    QThread m_thread;
    FakeLoginManager *m_manager = nullptr;

    void send(const QString &path, const QString &interfaceName, const QString &name, const QVariantList &arguments)
    {
        QMetaObject::invokeMethod(m_manager, "sendSignal", Qt::QueuedConnection, Q_ARG(QString, path),
                                  Q_ARG(QString, interfaceName), Q_ARG(QString, name), Q_ARG(QVariantList, arguments));
    }

private slots:
    void initTestCase()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QVERIFY(m_daemon.waitForStarted());
        QVERIFY(m_daemon.waitForReadyRead(kSlowWaitMs));
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        m_manager = new FakeLoginManager(address);
        m_manager->moveToThread(&m_thread);
        m_thread.start();
        // Blocking: a signal spy started after the other thread emitted would wait for a second one.
        QMetaObject::invokeMethod(m_manager, "start", Qt::BlockingQueuedConnection);
    }

    void cleanupTestCase()
    {
        m_thread.quit();
        m_thread.wait();
        delete m_manager;
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    void eventsOfTheLoginManager()
    {
        TLSessionLockWatch watch;
        QVERIFY(watch.IsSubscribed());
        QSignalSpy locks(&watch, &TLSessionLockWatch::SessionLockChanged);
        QSignalSpy active(&watch, &TLSessionLockWatch::SessionActiveChanged);
        QSignalSpy sleep(&watch, &TLSessionLockWatch::PrepareForSleep);
        QSignalSpy shutdown(&watch, &TLSessionLockWatch::PrepareForShutdown);
        const QString session = QStringLiteral("org.freedesktop.login1.Session");
        const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
        // One at a time: the fake's sends from its own thread may overtake each other.
        send(kSessionPath, session, QStringLiteral("Lock"), {});
        QTRY_COMPARE_WITH_TIMEOUT(locks.size(), 1, kSlowWaitMs);
        send(kSessionPath, session, QStringLiteral("Unlock"), {});
        QTRY_COMPARE_WITH_TIMEOUT(locks.size(), 2, kSlowWaitMs);
        QCOMPARE(locks.at(0).first().toBool(), true);
        QCOMPARE(locks.at(1).first().toBool(), false);
        // Another session's lock is not ours.
        send(QStringLiteral("/org/freedesktop/login1/session/_8"), session, QStringLiteral("Lock"), {});
        QVariantMap changed{{QStringLiteral("Active"), false}};
        send(kSessionPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
             {session, changed, QStringList()});
        QTRY_COMPARE_WITH_TIMEOUT(active.size(), 1, kSlowWaitMs);
        QCOMPARE(active.first().first().toBool(), false);
        send(QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"), {true});
        QTRY_COMPARE_WITH_TIMEOUT(sleep.size(), 1, kSlowWaitMs);
        send(QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"), {false});
        QTRY_COMPARE_WITH_TIMEOUT(sleep.size(), 2, kSlowWaitMs);
        QCOMPARE(sleep.at(0).first().toBool(), true);
        send(QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForShutdown"), {true});
        QTRY_COMPARE_WITH_TIMEOUT(shutdown.size(), 1, kSlowWaitMs);
        QCOMPARE(locks.size(), 2);
    }

    void signalsOfOtherPeersAreIgnored()
    {
        TLSessionLockWatch watch;
        QSignalSpy locks(&watch, &TLSessionLockWatch::SessionLockChanged);
        // Sent by this test's own connection, which does not own the manager's name.
        QDBusMessage lock = QDBusMessage::createSignal(kSessionPath, QStringLiteral("org.freedesktop.login1.Session"),
                                                       QStringLiteral("Lock"));
        QDBusConnection::systemBus().send(lock);
        QDBusMessage screen = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                         QStringLiteral("org.freedesktop.ScreenSaver"),
                                                         QStringLiteral("ActiveChanged"));
        screen << true;
        QDBusConnection::sessionBus().send(screen);
        QTRY_COMPARE_WITH_TIMEOUT(locks.size(), 1, kSlowWaitMs);
        // Each bus has handed over what it routed before it answers a later
        // question of the same connection.
        for (QDBusConnection bus : {QDBusConnection::systemBus(), QDBusConnection::sessionBus()}) {
            const QDBusMessage ask = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
            QCOMPARE(bus.call(ask, QDBus::Block, 30000).type(), QDBusMessage::ReplyMessage);
        }
        QCoreApplication::sendPostedEvents();
        QCOMPARE(locks.size(), 1);
        QCOMPARE(locks.first().first().toBool(), true);
    }
};

QTEST_MAIN(TstSessionWatch)
#include "tst_session_watch.moc"
