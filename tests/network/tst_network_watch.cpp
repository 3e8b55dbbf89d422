#include "tl_always_on.h"
#include "tl_network_connectivity.h"
#include "tl_program_run.h"
#include "tl_slow_wait.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

const char kProbeVariable[] = "TL_NETWORK_WATCH_PROBE";
// The probe's exit status when this machine makes no virtual link.
constexpr int kNoLink = 3;

bool Ip(const QStringList &arguments)
{
    return RunProgram(QStringLiteral("ip"), arguments).ok;
}

// In the probe's own network namespace: the loop-back, and a link of the
// machine's with addresses and the routes the set-up names ("none",
// "address", "route4", "route6"). False when no virtual link can be made.
bool SetUpNetwork(const QString &setUp)
{
    Ip({"link", "set", "lo", "up"});
    if (setUp == QLatin1String("none"))
        return true;
    // A dummy link where the kernel has the kind, else one end of a pair.
    if (!Ip({"link", "add", "tl0", "type", "dummy"})) {
        if (!Ip({"link", "add", "tl0", "type", "veth", "peer", "name", "tl1"}))
            return false;
        Ip({"link", "set", "tl1", "up"});
    }
    Ip({"addr", "add", "192.0.2.10/24", "dev", "tl0"});
    Ip({"-6", "addr", "add", "2001:db8::10/64", "dev", "tl0", "nodad"});
    Ip({"link", "set", "tl0", "up"});
    if (setUp == QLatin1String("route4"))
        Ip({"route", "add", "default", "via", "192.0.2.1", "dev", "tl0"});
    if (setUp == QLatin1String("route6"))
        Ip({"-6", "route", "add", "default", "via", "2001:db8::1", "dev", "tl0"});
    return true;
}

// The link loses its carrier, as when its cable is pulled: the far end of
// the pair goes down, or a dummy link is told it has none.
void PullCable()
{
    if (!Ip({"link", "set", "tl1", "down"}))
        Ip({"link", "set", "tl0", "carrier", "off"});
}

// The probe: sets up its namespace, then prints what the watch reports at
// once and, after the change ("down": the link goes down; "cable": it loses
// its carrier), at its next tick.
int RunProbe(const QString &plan)
{
    const QString setUp = plan.section(QLatin1Char(';'), 0, 0);
    const QString change = plan.section(QLatin1Char(';'), 1, 1);
    if (!SetUpNetwork(setUp))
        return kNoLink;
    AlwaysOn watch;
    QStringList reports;
    QObject::connect(&watch, &AlwaysOn::SigLocalNetworkStatusReported,
                     [&reports](bool connected) { reports << QString::number(connected ? 1 : 0); });
    watch.ReportLocalNetworkStatus();
    if (!QTest::qWaitFor([&reports] { return !reports.isEmpty(); }, kSlowWaitMs))
        return 1;
    if (!change.isEmpty()) {
        if (change == QLatin1String("down"))
            Ip({"link", "set", "tl0", "down"});
        else
            PullCable();
        if (!QTest::qWaitFor([&reports] { return reports.size() == 2; }, kSlowWaitMs))
            return 1;
    }
    std::printf("%s\n", qPrintable(reports.join(QLatin1Char(' '))));
    return 0;
}

} // namespace

// What NetworkManager says of the machine's connectivity, as its
// org.freedesktop.NetworkManager object shows it.
class FakeNetworkManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint Connectivity READ connectivity)

public:
    uint connectivity() const { return value; }
    uint value = 0;
};

// NetworkManager slow to answer: it tells its connectivity a while after
// being asked, from this process's own event loop.
class SlowNetworkManager : public QDBusVirtualObject
{
public:
    static constexpr int kAnswerMs = 400;
    uint value = 0;

    QString introspect(const QString &) const override { return QString(); }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() != QLatin1String("Get"))
            return false;
        const QDBusMessage reply = message.createReply(QVariant::fromValue(QDBusVariant(value)));
        QTimer::singleShot(kAnswerMs, [reply, connection] { QDBusConnection(connection).send(reply); });
        return true;
    }
};

// The network watch: what it reports in a network namespace of the test's
// own, with and without a way out, with and without NetworkManager; and the
// reading of the kernel's routing tables.
class TstNetworkWatch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QProcess m_bus;
    QString m_busAddress;
    FakeNetworkManager m_networkManager;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // A socket by path: a bus the probes reach from their own namespaces.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {"--session", "--nofork", "--print-address=1", "--address=unix:path=" + m_folder.filePath("bus")});
        QVERIFY(m_bus.waitForStarted());
        QVERIFY(m_bus.waitForReadyRead(kSlowWaitMs));
        m_busAddress = QString::fromUtf8(m_bus.readLine()).trimmed();
        QDBusConnection bus = QDBusConnection::connectToBus(m_busAddress, QStringLiteral("network-manager"));
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.NetworkManager")));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/NetworkManager"), &m_networkManager,
                                   QDBusConnection::ExportAllProperties));
        // The watch of this process asks the fake as well.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_busAddress.toUtf8());
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("network-manager"));
        m_bus.terminate();
        m_bus.waitForFinished(5000);
    }

    void theWatchReportsTheWayOut_data()
    {
        QTest::addColumn<QString>("network");
        QTest::addColumn<int>("connectivity"); // NetworkManager's; -1: none runs
        QTest::addColumn<QString>("reports");
        QTest::newRow("the loop-back alone") << "none" << -1 << "0";
        QTest::newRow("an address, no route out") << "address" << -1 << "0";
        QTest::newRow("an IPv4 default route") << "route4" << -1 << "1";
        QTest::newRow("an IPv6 default route") << "route6" << -1 << "1";
        QTest::newRow("the route's link goes down") << "route4;down" << -1 << "1 0";
        QTest::newRow("the IPv4 route's cable is pulled") << "route4;cable" << -1 << "1 0";
        QTest::newRow("the IPv6 route's cable is pulled") << "route6;cable" << -1 << "1 0";
        QTest::newRow("NetworkManager: full, no route") << "address" << 4 << "1";
        QTest::newRow("NetworkManager: none, a route") << "route4" << 1 << "0";
        QTest::newRow("NetworkManager: a captive portal") << "route4" << 2 << "0";
        QTest::newRow("NetworkManager: limited") << "route4" << 3 << "0";
        QTest::newRow("NetworkManager: not checked, a route") << "route4" << 0 << "1";
        QTest::newRow("NetworkManager: not checked, no route") << "address" << 0 << "0";
    }

    void theWatchReportsTheWayOut()
    {
        QFETCH(QString, network);
        QFETCH(int, connectivity);
        const ProgramRun namespaces = RunProgram(QStringLiteral("unshare"), {"--net", "true"});
        if (!namespaces.ok)
            QSKIP(qPrintable("no network namespace can be made here: " + QString::fromUtf8(namespaces.errors)));
        m_networkManager.value = uint(qMax(connectivity, 0));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kProbeVariable), network);
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                           connectivity < 0 ? "unix:path=" + m_folder.filePath("no-bus") : m_busAddress);
        // The probe runs while this process answers for NetworkManager.
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral("unshare"), {"--net", QCoreApplication::applicationFilePath()});
        QVERIFY(probe.waitForStarted());
        QVERIFY(QTest::qWaitFor([&probe] { return probe.state() == QProcess::NotRunning; }, kSlowWaitMs));
        if (probe.exitCode() == kNoLink)
            QSKIP("no virtual network link can be made here");
        QCOMPARE(probe.exitCode(), 0);
        QTEST(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), "reports");
    }

    // The watch never waits for NetworkManager: the answer, later than the
    // question, still arrives and is the one reported.
    void aSlowNetworkManagerHoldsNothing_data()
    {
        QTest::addColumn<uint>("connectivity");
        QTest::addColumn<bool>("connected");
        QTest::newRow("none") << 1u << false;
        QTest::newRow("full") << 4u << true;
    }
    void aSlowNetworkManagerHoldsNothing()
    {
        QFETCH(uint, connectivity);
        QDBusConnection bus(QStringLiteral("network-manager"));
        const QString path = QStringLiteral("/org/freedesktop/NetworkManager");
        SlowNetworkManager slow;
        slow.value = connectivity;
        bus.unregisterObject(path);
        QVERIFY(bus.registerVirtualObject(path, &slow));
        AlwaysOn watch;
        QSignalSpy reports(&watch, &AlwaysOn::SigLocalNetworkStatusReported);
        QElapsedTimer asked;
        asked.start();
        watch.ReportLocalNetworkStatus();
        const qint64 held = asked.elapsed();
        QVERIFY(reports.wait(kSlowWaitMs));
        bus.unregisterObject(path);
        QVERIFY(bus.registerObject(path, &m_networkManager, QDBusConnection::ExportAllProperties));
        QVERIFY2(held < SlowNetworkManager::kAnswerMs / 2, qPrintable(QString::number(held)));
        QCOMPARE(reports.size(), 1);
        QTEST(reports.first().first().toBool(), "connected");
    }

    // The kernel's tables as /proc shows them.
    void defaultRoutes_data()
    {
        const QByteArray heading = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
        const QByteArray local = "eth0\t0002000A\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
        const QByteArray viaGateway = "eth0\t00000000\t0102000A\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
        const QByteArray down = "eth0\t00000000\t0102000A\t0002\t0\t0\t100\t00000000\t0\t0\t0\n";
        const QByteArray wireless = "wlan0\t00000000\t0102000A\t0003\t0\t0\t600\t00000000\t0\t0\t0\n";
        const QByteArray ipv6Refused = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                                       "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n";
        const QByteArray ipv6Local = "20010db8000000000000000000000000 40 00000000000000000000000000000000 00 "
                                     "00000000000000000000000000000000 00000100 00000001 00000000 00000001 eth0\n";
        const QByteArray ipv6Default = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                                       "20010db8000000000000000000000001 00000400 00000001 00000000 00450003 eth0\n";
        QTest::addColumn<QByteArray>("ipv4");
        QTest::addColumn<QByteArray>("ipv6");
        QTest::addColumn<bool>("found");
        QTest::newRow("no tables") << QByteArray() << QByteArray() << false;
        QTest::newRow("a local network only") << heading + local << ipv6Refused + ipv6Local << false;
        QTest::newRow("IPv4 default via a gateway") << heading + local + viaGateway << ipv6Refused << true;
        QTest::newRow("IPv4 default not up") << heading + down << ipv6Refused << false;
        QTest::newRow("IPv6 default") << heading + local << ipv6Refused + ipv6Local + ipv6Default << true;
        QTest::newRow("IPv4 default on a link not running") << heading + wireless << ipv6Refused << false;
    }

    void defaultRoutes()
    {
        QFETCH(QByteArray, ipv4);
        QFETCH(QByteArray, ipv6);
        QTEST(HasDefaultRoute(ipv4, ipv6, {"eth0"}), "found");
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kProbeVariable))
        return RunProbe(qEnvironmentVariable(kProbeVariable));
    TstNetworkWatch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_network_watch.moc"
