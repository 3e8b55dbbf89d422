#include "bridge/tl_bllcontroller.h"
#include "tl_app_test_environment.h"
#include "tl_autostart_entry.h"
#include "tl_corvane_stand_in.h"
#include "tl_log_capture.h"
#include "tl_paths.h"
#include "tl_proxy_settings.h"
#include "tl_secret_store.h"
#include "tl_signed_in_identity.h"
#include "tl_slow_wait.h"
#include "tl_tolvarenapp.h"
#include "tl_tray_icon.h"

#include <QNetworkProxy>
#include <QSettings>
#include <QtTest>

// The organisation's preset file beside the program and the user's proxy
// choice, as the application object applies them and hands them on.
class TstAppPresets : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;
    // Declared after m_environment, so it is constructed once that environment exists and
    // destroyed before it.
    CorvaneStandIn m_standIn;
    // Not owned here: GetInstance hands it out in initTestCase and GetUnInstance releases it in
    // cleanupTestCase.
    TolvarenApp *m_app = nullptr;

    // The running program is the test's own executable, so the file lands beside that and would
    // stay there after the run if cleanupTestCase did not remove it.
    static QString presetFile() { return QCoreApplication::applicationDirPath() + QStringLiteral("/global-settings.ini"); }

    // Truncating drops the presets of an earlier test. A QVERIFY that fails in a helper returns
    // from the helper alone: the failure is recorded, but the calling test goes on.
    static void writePresets(const QByteArray &text)
    {
        QFile file(presetFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The text is flushed when the QFile goes out of scope, which is before the caller lets
        // the application read it.
        file.write(text);
    }

    // Gives the bodies of the recorded requests for one export, in the order recorded. A recorded
    // request keeps its name under "export" and its body as JSON text under "text". A body that is
    // no JSON object comes back as an empty object and still counts towards the size.
    QList<QJsonObject> requestsOf(const QString &exportName)
    {
        m_standIn.drain();
        QList<QJsonObject> found;
        for (const QJsonValue &request : m_standIn.requests()) {
            if (request[QLatin1String("export")].toString() == exportName)
                found << QJsonDocument::fromJson(request[QLatin1String("text")].toString().toUtf8()).object();
        }
        return found;
    }

    // QSettings is a QObject and can be neither copied nor moved, so returning it by value rests
    // on the guaranteed elision of C++17. Opening it anew at each call also asks for the path
    // again.
    static QSettings accountSettings() { return QSettings(GetUserIniPath(), QSettings::IniFormat); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        m_app = TolvarenApp::GetInstance();
        m_app->initApp();
        SetLoginnedAccount(QStringLiteral("alex.moreno"));
    }

    void cleanupTestCase()
    {
        QFile::remove(presetFile());
        TolvarenApp::GetUnInstance();
        BLLController::GetUnInstance();
        TLTrayIcon::GetUnInstance();
        // Deferred deletions wait for an event loop, and none runs after the last test. Sending
        // them here carries them out while the fixture's members still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void init()
    {
        m_standIn.reset();
        QFile::remove(GetUserIniPath());
        // The temporary object writes the emptied settings back to the file when it is destroyed
        // at the end of the statement.
        QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).clear();
        // With an entry in place beforehand, a test can tell an entry that was left alone from one
        // that was removed.
        WriteAutoStartEntry(QStringLiteral("Tolvaren"), QStringLiteral("tolvaren -m"));
    }

    void presetsOverrideTheUsersChoices()
    {
        // The switch is present but has no value, and that counts as on. "system" is stored as
        // message_sound 1, "none" in the next test as 2, and do-not-disturb=yes as disturb_sound
        // 1.
        writePresets("enable-global-settings=\nauto-start=no\nmessage-sound=system\ndo-not-disturb=yes\n");
        // The user's saved choices. auto_run contradicts the preset and has to turn from YES to
        // NO, while the remembered password flag and the domain, which no preset names, have to
        // come back unchanged in the same request.
        const QJsonObject last{{"is_remember_pwd", "YES"}, {"domain", "demo.tolvaren.example"},
                               {"auto_run", "YES"}, {"not_disturb", "YES"}};
        m_standIn.scriptReply(QStringLiteral("GetLastLoginUserInfo"),
                              QString::fromUtf8(QJsonDocument(last).toJson(QJsonDocument::Compact)));

        m_app->initGlobalSettings();

        QVERIFY(ReadAutoStartEntry(QStringLiteral("Tolvaren")).isEmpty());
        const QList<QJsonObject> configs = requestsOf(QStringLiteral("SetUserConfig"));
        QCOMPARE(configs.size(), 1);
        QCOMPARE(configs.first()[QLatin1String("auto_run")].toString(), QStringLiteral("NO"));
        QCOMPARE(configs.first()[QLatin1String("is_remember_pwd")].toString(), QStringLiteral("YES"));
        QCOMPARE(configs.first()[QLatin1String("not_disturb")].toString(), QStringLiteral("YES"));
        QCOMPARE(configs.first()[QLatin1String("domain")].toString(), QStringLiteral("demo.tolvaren.example"));
        QCOMPARE(accountSettings().value(QStringLiteral("setting/message_sound")).toInt(), 1);
        QCOMPARE(accountSettings().value(QStringLiteral("setting/disturb_sound")).toInt(), 1);
    }

    void presetsApplyAfterEverySignIn()
    {
        writePresets("enable-global-settings=yes\nmessage-sound=none\n");
        CallbackUserAuthStateStructOut online;
        online.auth_state = 125;
        m_app->OnUserAuthRes(online);
        QCOMPARE(accountSettings().value(QStringLiteral("setting/message_sound")).toInt(), 2);
        // The second sign-in result has to write the value again: with the file gone, a 2 found
        // below cannot be left over from the first.
        QFile::remove(GetUserIniPath());
        CallbackUserAuthStateStructOut offline;
        offline.auth_state = 1;
        m_app->OnUserAuthRes(offline);
        QCOMPARE(accountSettings().value(QStringLiteral("setting/message_sound")).toInt(), 2);
    }

    void presetsThatApplyNothing_data()
    {
        QTest::addColumn<QByteArray>("presets");
        QTest::newRow("switched off") << QByteArray("enable-global-settings=no\nauto-start=no\nmessage-sound=none\n");
        // The switch is compared with regard to letter case, so "Yes" does not turn the presets on
        // although "yes" does.
        QTest::newRow("switch in capitals") << QByteArray("enable-global-settings=Yes\nmessage-sound=none\n");
        QTest::newRow("no switch") << QByteArray("auto-start=no\nmessage-sound=none\n");
        // Here the switch is on, but neither value is a known one. The settings then stay
        // unwritten instead of falling back to a default.
        QTest::newRow("unknown values") << QByteArray("enable-global-settings=yes\nmessage-sound=High\n"
                                                      "do-not-disturb=maybe\n");
    }
    void presetsThatApplyNothing()
    {
        QFETCH(QByteArray, presets);
        writePresets(presets);
        m_app->initGlobalSettings();
        QVERIFY(!ReadAutoStartEntry(QStringLiteral("Tolvaren")).isEmpty());
        QVERIFY(requestsOf(QStringLiteral("SetUserConfig")).isEmpty());
        // Asks for the key and not for its value, because toInt gives 0 for a key that was never
        // written and would hide the difference from a stored 0.
        QVERIFY(!accountSettings().contains(QStringLiteral("setting/message_sound")));
        QVERIFY(!accountSettings().contains(QStringLiteral("setting/disturb_sound")));
    }

    // Each option travels in a request of its own, in the order checklists, contacts, maps, though
    // the file names maps first. Whole objects are compared, so a second key in a request would
    // fail. "Yes" with a capital is sent as false, just as "no" is.
    void emergencyDataUpdatesAreSetOneByOne()
    {
        writePresets("enable-global-settings=yes\nauto-update-maps=no\nauto-update-checklists=yes\n"
                     "auto-update-contacts=Yes\n");
        m_app->initGlobalSettings();
        const QList<QJsonObject> options = requestsOf(QStringLiteral("SetEmergencyDataUpdateOption"));
        QCOMPARE(options.size(), 3);
        QCOMPARE(options.at(0), (QJsonObject{{"auto_update_checklists", true}}));
        QCOMPARE(options.at(1), (QJsonObject{{"auto_update_contact", false}}));
        QCOMPARE(options.at(2), (QJsonObject{{"auto_update_map", false}}));
    }

    void aBlankAutoStartTurnsItOn()
    {
        // init has just written an entry. Without taking it away, the check below would pass even
        // if the preset did nothing.
        RemoveAutoStartEntry(QStringLiteral("Tolvaren"));
        writePresets("enable-global-settings=yes\nauto-start=\n");
        m_app->initGlobalSettings();
        QVERIFY(!ReadAutoStartEntry(QStringLiteral("Tolvaren")).isEmpty());
        QCOMPARE(requestsOf(QStringLiteral("SetUserConfig")).first()[QLatin1String("auto_run")].toString(),
                 QStringLiteral("YES"));
    }

    void aManualProxyReachesTheLibraryResolved_data()
    {
        QTest::addColumn<bool>("authentication");
        QTest::addColumn<int>("serverType");
        // The type sent is one higher than the type stored: HTTP is stored as 0 and sent as 1,
        // SOCKS5 is stored as 1 and sent as 2. A sent 0 means no proxy, as the next test shows.
        QTest::addColumn<int>("sentType");
        QTest::newRow("HTTP with authentication") << true << 0 << 1;
        QTest::newRow("SOCKS5 without authentication") << false << 1 << 2;
    }
    // Two results are checked at different times. Qt's application proxy is set by the time
    // loadProxySettings returns, while the request to the library has to be waited for.
    void aManualProxyReachesTheLibraryResolved()
    {
        QFETCH(bool, authentication);
        QFETCH(int, serverType);
        {
            QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
            // 2 selects the manual proxy; the next test covers 0, no proxy, and 1, which changes
            // nothing here.
            settings.setValue(QStringLiteral("ProxyServer/select_proxy_type"), 2);
            settings.setValue(QStringLiteral("ProxyServer/proxy_server_type"), serverType);
            settings.setValue(QStringLiteral("ProxyServer/host_name"), QStringLiteral("localhost"));
            settings.setValue(QStringLiteral("ProxyServer/port"), 3128);
            settings.setValue(QStringLiteral("ProxyServer/is_use_authentication"), authentication);
            // The user name is kept as Base64 in the settings file, whereas the password goes to
            // the secret store below.
            settings.setValue(QStringLiteral("ProxyServer/verify_name"), QByteArray("proxy-user").toBase64());
        }
        // Stored in both rows, so that the row without authentication proves that an existing name
        // and password are held back.
        WriteSecret(kProxyPasswordSecretKey, QStringLiteral("proxy-pass"));

        m_app->loadProxySettings();

        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(proxy.type(), serverType == 0 ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy);
        QCOMPARE(proxy.hostName(), QStringLiteral("localhost"));
        QCOMPARE(proxy.port(), quint16(3128));
        QCOMPARE(proxy.password(), authentication ? QStringLiteral("proxy-pass") : QString());
        // The library hears of it once the host name is resolved.
        QVERIFY(QTest::qWaitFor([this] { return !requestsOf(QStringLiteral("SetProxyConfig")).isEmpty(); }, kSlowWaitMs));
        const QJsonObject sent = requestsOf(QStringLiteral("SetProxyConfig")).first();
        QTEST(sent[QLatin1String("proxy_type")].toInt(), "sentType");
        QCOMPARE(sent[QLatin1String("proxy_domain")].toString(), QStringLiteral("localhost"));
        // The address itself is left open, since "localhost" may resolve to an IPv4 or an IPv6
        // address.
        QVERIFY(!sent[QLatin1String("proxy_ip")].toString().isEmpty());
        QCOMPARE(sent[QLatin1String("proxy_port")].toInt(), 3128);
        QCOMPARE(sent[QLatin1String("proxy_username")].toString(), authentication ? QStringLiteral("proxy-user") : QString());
        QCOMPARE(sent[QLatin1String("proxy_password")].toString(), authentication ? QStringLiteral("proxy-pass") : QString());
    }

    void noProxyIsSaidAtOnceAndOtherChoicesChangeNothing()
    {
        // A proxy that is easy to recognise: it has to survive the choice 1 and to be replaced by
        // the choice 0.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("keep.example"), 8080));
        QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).setValue(QStringLiteral("ProxyServer/select_proxy_type"), 1);
        m_app->loadProxySettings();
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("keep.example"));
        QVERIFY(requestsOf(QStringLiteral("SetProxyConfig")).isEmpty());

        QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).setValue(QStringLiteral("ProxyServer/select_proxy_type"), 0);
        m_app->loadProxySettings();
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        // No waiting is needed, as there is no host name to resolve. The count covers both calls,
        // so a late request from the first one would make it two.
        const QList<QJsonObject> sent = requestsOf(QStringLiteral("SetProxyConfig"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first()[QLatin1String("proxy_type")].toInt(), 0);
    }

    void aPlainStoredPasswordMovesToTheProtectedStore_data()
    {
        QTest::addColumn<QString>("protectedBefore");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the protected store has none") << QString() << QStringLiteral("old-pass");
        // Saved after the plain copy was written: the plain copy is stale.
        QTest::newRow("the protected store holds a later one") << QStringLiteral("newer-pass") << QStringLiteral("newer-pass");
    }
    void aPlainStoredPasswordMovesToTheProtectedStore()
    {
        QFETCH(QString, protectedBefore);
        QFETCH(QString, expected);
        // Written in both rows, because init does not clear the secret store and an earlier test
        // may have left a password there.
        QVERIFY(WriteSecret(kProxyPasswordSecretKey, protectedBefore));
        {
            QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("ProxyServer/is_use_authentication"), true);
            settings.setValue(QStringLiteral("ProxyServer/verify_info"), QByteArray("old-pass").toBase64());
        }
        // This first read does the move: it settles which password counts, removes the plain copy
        // and leaves the result in the secret store. The second read below has to give the same
        // answer with the plain copy gone.
        QCOMPARE(ReadProxyServerSettings().password, expected);
        QVERIFY(!QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).contains(QStringLiteral("ProxyServer/verify_info")));
        QCOMPARE(ReadSecret(kProxyPasswordSecretKey), expected);
        QCOMPARE(ReadProxyServerSettings().password, expected);
    }

    void aBrokenStoredPasswordStaysWhereItIs_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("cut short") << QStringLiteral("U2VjcmV0UF");
        QTest::newRow("masked") << QStringLiteral("AQID****");
        QTest::newRow("no Base64 at all") << QStringLiteral("!!!%%%not*base64");
        // Well-formed Base64, so this row gets past a check of the encoding and has to be refused
        // for the decoded text.
        QTest::newRow("not UTF-8 inside") << QStringLiteral("/w==");
    }
    // A plain copy that cannot be decoded is neither moved nor deleted. The password then comes
    // from the protected store, and the earlier secret there is not overwritten.
    void aBrokenStoredPasswordStaysWhereItIs()
    {
        QFETCH(QString, stored);
        QVERIFY(WriteSecret(kProxyPasswordSecretKey, QStringLiteral("moved-earlier")));
        {
            QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("ProxyServer/is_use_authentication"), true);
            settings.setValue(QStringLiteral("ProxyServer/verify_info"), stored);
        }
        // Capturing starts after the setup and covers a single read of the proxy settings, so the
        // one warning expected below belongs to that read.
        LogCapture log;
        QCOMPARE(ReadProxyServerSettings().password, QStringLiteral("moved-earlier"));
        QCOMPARE(QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).value(QStringLiteral("ProxyServer/verify_info")).toString(),
                 stored);
        QCOMPARE(log.matching({QStringLiteral("stored proxy password is not valid")}).size(), 1);
        // Even a damaged value may hold part of a real password, so the warning must not quote it.
        QVERIFY(log.matching({stored}).isEmpty());
    }
};

QTEST_MAIN(TstAppPresets)
#include "tst_app_presets.moc"
