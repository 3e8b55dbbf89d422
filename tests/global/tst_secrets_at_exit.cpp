#include "tl_paths.h"
#include "tl_proxy_settings.h"
#include "tl_slow_wait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// A secret is read and written on a local event loop that waits for the
// secret service. An exit requested meanwhile (the logout's SIGTERM while
// the keyring asks to be unlocked) ends that loop before the service
// answered; what was not stored must not be taken for stored. Runs on a
// session bus of its own, where a wallet takes the calls and never answers.

namespace {

// Takes every call and answers none, as a wallet waiting to be unlocked.
class SilentWallet : public QDBusVirtualObject
{
public:
    QStringList calls;
    std::function<void()> onCall;

    QString introspect(const QString &) const override { return QString(); }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        calls << message.member();
        if (onCall)
            onCall();
        return true;
    }
};

const QString kWalletService = QStringLiteral("org.kde.kwalletd5");

} // namespace

class TstSecretsAtExit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcess m_bus;
    QString m_address;

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
        SetAppDataPath(m_home.path() + QStringLiteral("/data"));
        QDir().mkpath(m_home.path() + QStringLiteral("/data"));
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        QVERIFY(m_bus.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), kSlowWaitMs);
        m_address = QString::fromUtf8(m_bus.readLine().trimmed());
        QVERIFY(!m_address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        // The desktop whose secret service is the wallet.
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        qputenv("KDE_SESSION_VERSION", "5");
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void cleanupTestCase()
    {
        m_bus.kill();
        m_bus.waitForFinished();
    }

    // The start reads the proxy settings and moves a plain stored password
    // into the protected store; the exit comes while the wallet is asked.
    void aPasswordBeingMovedOutlivesAnExit()
    {
        {
            QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("ProxyServer/is_use_authentication"), true);
            settings.setValue(QStringLiteral("ProxyServer/verify_info"), QByteArray("old-pass").toBase64());
        }
        SilentWallet wallet;
        {
            QDBusConnection walletBus = QDBusConnection::connectToBus(m_address, QStringLiteral("wallet"));
            QVERIFY(walletBus.registerService(kWalletService));
            QVERIFY(walletBus.registerVirtualObject(QStringLiteral("/modules/kwalletd5"), &wallet));
        }
        // The exit sequence ends every event loop with the application's own.
        wallet.onCall = [] { QCoreApplication::exit(0); };
        QString readAtStart;
        QTimer::singleShot(0, [&readAtStart] { readAtStart = ReadProxyServerSettings().password; });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY2(!wallet.calls.isEmpty(), "the wallet was never asked");
        QCOMPARE(readAtStart, QStringLiteral("old-pass"));

        // The next start, with no wallet to ask, still has the password.
        {
            QDBusConnection walletBus(QStringLiteral("wallet"));
            walletBus.unregisterObject(QStringLiteral("/modules/kwalletd5"));
            QVERIFY(walletBus.unregisterService(kWalletService));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("wallet"));
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kWalletService).value());
        QCOMPARE(ReadProxyServerSettings().password, QStringLiteral("old-pass"));
    }

    // The web engine asks for the proxy's credentials inside its own call,
    // where a page may go while a loop runs: a password this run already
    // read or saved is given without asking a wallet that may never answer.
    void aPasswordTheRunKnowsIsGivenWithoutAskingTheWallet()
    {
        ProxyServerSettings saved;
        saved.select_proxy_type = 2;
        saved.host_name = QStringLiteral("proxy.invalid");
        saved.port = 3128;
        saved.is_use_authentication = true;
        saved.user_name = QStringLiteral("sam");
        saved.password = QStringLiteral("new-pass");
        WriteProxyServerSettings(saved);
        SilentWallet wallet;
        {
            QDBusConnection walletBus = QDBusConnection::connectToBus(m_address, QStringLiteral("wallet"));
            QVERIFY(walletBus.registerService(kWalletService));
            QVERIFY(walletBus.registerVirtualObject(QStringLiteral("/modules/kwalletd5"), &wallet));
        }
        const ProxyServerSettings given = ReadProxyServerSettingsWithoutWaiting();
        QVERIFY2(wallet.calls.isEmpty(), qPrintable(wallet.calls.join(QLatin1Char(' '))));
        QCOMPARE(given.user_name, QStringLiteral("sam"));
        QCOMPARE(given.password, QStringLiteral("new-pass"));
        QVERIFY(given.is_use_authentication);
        {
            QDBusConnection walletBus(QStringLiteral("wallet"));
            walletBus.unregisterObject(QStringLiteral("/modules/kwalletd5"));
            QVERIFY(walletBus.unregisterService(kWalletService));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("wallet"));
    }
};

QTEST_MAIN(TstSecretsAtExit)
#include "tst_secrets_at_exit.moc"
