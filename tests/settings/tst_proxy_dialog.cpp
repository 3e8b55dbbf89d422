/*
 * Works the Proxy Settings dialog through its widgets and follows a choice to the places it ends
 * up in: the INI file, the secret store, Qt's application proxy and the SetProxyConfig requests
 * the client sends. An HTTPS service on the loopback stands behind local test proxies, under a
 * name that resolves nowhere, so a request that arrives there has come through a proxy. fill()
 * enters a Form, save() wraps a whole dialog around it and testConnection() reads the result box.
 * Application proxy, time-out and stored values outlast a test, so init() sets them back first.
 */
#include "tl_auto_account_provisioning.h"
#include "tl_basic_button.h"
#include "tl_line_edit.h"
#include "tl_log_capture.h"
#include "tl_login_server.h"
#include "tl_loopback_https_server.h"
#include "tl_message_box_modal.h"
#include "tl_proxy_server.h"
#include "tl_proxy_settings.h"
#include "tl_registered_secrets.h"
#include "tl_secret_store.h"
#include "tl_set_xmpp_proxy_server.h"
#include "tl_settings_test_support.h"
#include "tl_shown_notices.h"
#include "tl_slow_wait.h"
#include "tl_test_proxies.h"
#include "tl_text_highly_adaptive.h"
#include "tl_posted_events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSslConfiguration>
#include <QtTest>

#include <memory>

namespace {

const QByteArray kProvisioned = R"({"result_code":"1","account":"ws042@harbour","password":"pw-9"})";

// Tests fill this by position, as in {2, 0, host, port, false, user, password}, so the order of
// the members is part of its use. The defaults describe a manual HTTP proxy without
// authentication.
struct Form
{
    // Counts as the stored select_proxy_type does, not as the radio buttons: fill() turns 0 into
    // button 0 and anything else into button 1.
    int choice = 2; // 0 direct, 2 manual
    int type = 0;   // 0 HTTP, 1 SOCKS5
    QString host;
    QString port;
    bool authentication = false;
    QString user;
    QString password;
};

} // namespace

// The Proxy Settings dialog: loading, validating and saving the choice, the
// connection test through the test's proxies, and the saved choice carrying
// the client's own traffic and reaching the business library.
class TstProxyDialog : public QObject
{
    Q_OBJECT

    SettingsTestClient m_client;
    // Issued for the very host name the requests use, as TLS compares the two.
    TestCertificates m_certificates{{QStringLiteral("http-login.test")}};
    // Made in initTestCase(), once the certificates are known to be valid; its port and its record
    // of requests are shared by all tests.
    std::unique_ptr<LoopbackHttpsServer> m_service;

    // Finds a field by the hint it shows when empty. The callers use the result unchecked, so a
    // changed placeholder text in the dialog has to be changed here too.
    static TLLineEdit *field(TLProxyServer *dialog, const QString &placeholder)
    {
        for (TLLineEdit *edit : dialog->findChildren<TLLineEdit *>()) {
            if (edit->placeholderText() == placeholder)
                return edit;
        }
        return nullptr;
    }
    // Index 0 is direct and 1 manual, by their order in the dialog. The stored value for manual is
    // 2, so the two must not be mixed up.
    static QRadioButton *choice(TLProxyServer *dialog, int index)
    {
        return dialog->findChildren<QRadioButton *>().at(index);
    }
    static QCheckBox *authenticationBox(TLProxyServer *dialog) { return dialog->findChild<QCheckBox *>(); }
    static BasicButton *button(TLProxyServer *dialog, const QString &text)
    {
        for (BasicButton *candidate : dialog->findChildren<BasicButton *>()) {
            if (candidate->text() == text)
                return candidate;
        }
        return nullptr;
    }
    // True when the widget would show with the dialog, so it also works on a dialog that was never
    // put on screen.
    static bool shown(TLProxyServer *dialog, QWidget *widget) { return widget->isVisibleTo(dialog); }

    // Fills the form as a user would: the choice by its button, then the fields.
    static void fill(TLProxyServer *dialog, const Form &form)
    {
        choice(dialog, form.choice == 0 ? 0 : 1)->click();
        dialog->findChild<QComboBox *>()->setCurrentIndex(form.type);
        field(dialog, "Enter host")->setText(form.host);
        field(dialog, "Enter port")->setText(form.port);
        // click() toggles, so it is used only when the box differs from what the form wants.
        if (authenticationBox(dialog)->isChecked() != form.authentication)
            authenticationBox(dialog)->click();
        field(dialog, "Enter user name")->setText(form.user);
        field(dialog, "Enter password")->setText(form.password);
    }
    void save(const Form &form)
    {
        // On the heap because the dialog deletes itself once it closes; sendPostedEvents() below
        // carries that deletion out before the test goes on.
        auto *dialog = new TLProxyServer(nullptr);
        dialog->showNormal();
        fill(dialog, form);
        QVERIFY(button(dialog, "Save")->isEnabled());
        button(dialog, "Save")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The text of the box the connection test ended with.
    static QString testConnection(TLProxyServer *dialog, int timeoutMs = kSlowWaitMs)
    {
        button(dialog, "Test Connection")->click();
        UI_MessageBoxModal *box = nullptr;
        // Runs the event loop until the box exists. The condition also stores the pointer, so the
        // wait's own result is not needed; with a time-out of 0 the box has to be there
        // practically at once.
        static_cast<void>(QTest::qWaitFor([&] { return (box = dialog->findChild<UI_MessageBoxModal *>()) != nullptr; }, timeoutMs));
        if (!box)
            return QString();
        const QString text = box->findChild<TLTextHighlyAdaptive *>()->toPlainText();
        box->OkButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return text;
    }
    // The first wave's provisioning request, which takes the default proxy.
    static bool provision(quint16 port)
    {
        TLAutoAccountProvisioning provisioning(nullptr, 10000);
        bool done = false;
        bool provisioned = false;
        // Both signals end the wait, but only this one sets provisioned; a time-out leaves it
        // false, just like a fallback.
        QObject::connect(&provisioning, &TLAutoAccountProvisioning::SigAccountProvisioned, [&] { provisioned = done = true; });
        QObject::connect(&provisioning, &TLAutoAccountProvisioning::SigFallback, [&] { done = true; });
        provisioning.QueryAdUserDomain("customer", QString(), QStringLiteral("https://http-login.test:%1/provision").arg(port), QString());
        static_cast<void>(QTest::qWaitFor([&] { return done; }, kSlowWaitMs));
        return provisioned;
    }
    QJsonObject lastProxyConfig(int count)
    {
        QList<QJsonObject> configs;
        // The request follows a host look-up and so may arrive after the save has returned.
        // Waiting for a count, not for any request, keeps an earlier one from being taken for the
        // new one.
        static_cast<void>(QTest::qWaitFor([&] { return (configs = m_client.requests("SetProxyConfig")).size() >= count; }, kSlowWaitMs));
        return configs.size() >= count ? configs.last() : QJsonObject();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_client.standIn().isLoaded());
        QVERIFY2(m_certificates.isValid(), "the openssl program could not make the test certificates");
        // The client trusts the test authority as it trusts any other.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Added to the authorities already there, not put in their place. The default holds for
        // the whole process, so this is done once, before the first request.
        tls.setCaCertificates(tls.caCertificates() << m_certificates.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
        m_service = std::make_unique<LoopbackHttpsServer>(m_certificates.server(), m_certificates.serverKey());
        m_service->replyBody = kProvisioned;
        // "https://http-" + the sign-in host: a name that resolves nowhere.
        CurrentServerHost = QStringLiteral("login.test:%1").arg(m_service->serverPort());
    }

    void init()
    {
        // Short only where the proxy is silent: a busy machine may take
        // longer than that through a proxy that answers.
        TLProxyServer::SetTestTimeoutMs(30000);
        QVERIFY(m_client.restart());
        QFile::remove(GetGlobalUserIniPath());
        WriteSecret(kProxyPasswordSecretKey, QString());
        // The application proxy belongs to the process; one left by an earlier test would carry
        // this test's requests.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    void cleanup()
    {
        // A test that failed half way may leave its dialog open; it is closed here and its
        // deletion carried out below.
        for (TLProxyServer *dialog : visibleWindows<TLProxyServer>())
            dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensAsTheStoredChoice_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("authentication");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("height");
        QTest::newRow("direct") << 0 << false << "direct" << 190;
        QTest::newRow("direct, authentication kept") << 0 << true << "direct" << 190;
        // The dialog has no button for the system settings, so a stored 1 leaves both buttons
        // clear. The manual fields stay hidden and the height is that of direct.
        QTest::newRow("system settings") << 1 << false << "none" << 190;
        QTest::newRow("system settings, authentication kept") << 1 << true << "none" << 190;
        QTest::newRow("manual") << 2 << false << "manual" << 320;
        QTest::newRow("manual with authentication") << 2 << true << "manual" << 420;
    }

    void opensAsTheStoredChoice()
    {
        QFETCH(int, stored);
        QFETCH(bool, authentication);
        QFETCH(QString, checked);
        QFETCH(int, height);
        ProxyServerSettings settings;
        settings.select_proxy_type = stored;
        // 1 is SOCKS5, which the dialog shows as index 1 of its type list.
        settings.proxy_server_type = 1;
        settings.host_name = "proxy.example";
        settings.port = 0;
        settings.is_use_authentication = authentication;
        settings.user_name = "ann";
        settings.password = "s3cret";
        WriteProxyServerSettings(settings);
        TLProxyServer dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Proxy Settings"));
        QCOMPARE(dialog.size(), QSize(400, height));
        QCOMPARE(choice(&dialog, 0)->isChecked(), checked == QLatin1String("direct"));
        QCOMPARE(choice(&dialog, 1)->isChecked(), checked == QLatin1String("manual"));
        // Hidden does not mean empty: the checks further down find host, user name and password
        // filled in for every row, direct included.
        QCOMPARE(shown(&dialog, field(&dialog, "Enter host")), stored == 2);
        QCOMPARE(shown(&dialog, button(&dialog, "Test Connection")), stored == 2);
        QCOMPARE(shown(&dialog, field(&dialog, "Enter user name")), stored == 2 && authentication);
        QCOMPARE(dialog.findChild<QComboBox *>()->currentIndex(), 1);
        QCOMPARE(field(&dialog, "Enter host")->text(), QStringLiteral("proxy.example"));
        QCOMPARE(field(&dialog, "Enter port")->text(), QString()); // port 0 shows empty
        QCOMPARE(field(&dialog, "Enter user name")->text(), QStringLiteral("ann"));
        QCOMPARE(field(&dialog, "Enter password")->text(), QStringLiteral("s3cret"));
        // Only the row with manual and authentication gets here; unticking the box takes 100 px
        // off, 420 to 320, with the fields it hides.
        if (stored == 2 && authentication) {
            authenticationBox(&dialog)->click();
            QCOMPARE(dialog.size(), QSize(400, 320));
            QVERIFY(!shown(&dialog, field(&dialog, "Enter user name")));
            authenticationBox(&dialog)->click();
            QCOMPARE(dialog.size(), QSize(400, 390));
            QVERIFY(shown(&dialog, field(&dialog, "Enter user name")));
        }
    }

    void saveAndTestNeedAUsableManualProxy_data()
    {
        QTest::addColumn<int>("choiceIndex"); // -1: none chosen
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("missing"); // what Test Connection names
        const QString host = QStringLiteral("Please enter the proxy server's host.");
        const QString port = QStringLiteral("Please enter a port from 1 to 65535.");
        QTest::newRow("direct, empty fields") << 0 << "" << "" << true << "";
        // With a stored system choice neither button is checked, and Save stays enabled because no
        // manual host or port is needed.
        QTest::newRow("none chosen") << -1 << "" << "" << true << "";
        QTest::newRow("manual, host and port") << 1 << "proxy.example" << "8080" << true << "";
        QTest::newRow("manual, port 1") << 1 << "proxy.example" << "1" << true << "";
        QTest::newRow("manual, port 65535") << 1 << "proxy.example" << "65535" << true << "";
        QTest::newRow("manual, no host") << 1 << "" << "8080" << false << host;
        QTest::newRow("manual, blank host") << 1 << "   " << "8080" << false << host;
        QTest::newRow("manual, neither") << 1 << "" << "" << false << host;
        QTest::newRow("manual, no port") << 1 << "proxy.example" << "" << false << port;
        QTest::newRow("manual, port 0") << 1 << "proxy.example" << "0" << false << port;
        // 1 and 65535 are the ends of the allowed range; 0 and 65536 lie just outside.
        QTest::newRow("manual, port 65536") << 1 << "proxy.example" << "65536" << false << port;
        QTest::newRow("manual, port 70000") << 1 << "proxy.example" << "70000" << false << port;
    }

    void saveAndTestNeedAUsableManualProxy()
    {
        QFETCH(int, choiceIndex);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(bool, enabled);
        QFETCH(QString, missing);
        if (choiceIndex < 0) {
            QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
            // A stored 1 yields a dialog with neither button checked, which no click could bring
            // about.
            settings.setValue("ProxyServer/select_proxy_type", 1);
        }
        TLProxyServer dialog(nullptr);
        if (choiceIndex >= 0)
            choice(&dialog, choiceIndex)->click();
        field(&dialog, "Enter host")->setText(host);
        // Typed key by key, not set as a text, so that the field's own filter on input takes part.
        QTest::keyClicks(field(&dialog, "Enter port"), port);
        QCOMPARE(button(&dialog, "Save")->isEnabled(), enabled);
        if (missing.isEmpty())
            return;
        // A test with no proxy to ask names what is missing and asks nothing.
        LogCapture log;
        QCOMPARE(testConnection(&dialog, 0), missing);
        QVERIFY(button(&dialog, "Test Connection")->isEnabled());
        QVERIFY(log.lines().filter(QStringLiteral("Http Proxy")).isEmpty());
    }

    void thePortTakesDigitsOnly()
    {
        TLProxyServer dialog(nullptr);
        // The a, the hyphen and the space are dropped and 8, 0, 8, 0 remain.
        QTest::keyClicks(field(&dialog, "Enter port"), "8a0-8 0");
        QCOMPARE(field(&dialog, "Enter port")->text(), QStringLiteral("8080"));
    }

    void saveStoresTheKeysAndThePasswordOnlyInTheSecretStore()
    {
        // verify_info is a key under which a password, Base64 encoded, could stand in the file.
        // The save has to remove it, not merely leave it unwritten, which shows only if it is
        // there beforehand.
        QSettings(GetGlobalUserIniPath(), QSettings::IniFormat)
            .setValue("ProxyServer/verify_info", QByteArray("old-password").toBase64());
        LogCapture log;
        // Host, user name and password are given with spaces around them; what is stored and
        // applied has none.
        save({2, 1, " proxy.example ", "1080", true, " Zoë ", " n3w-s3cret "});
        QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
        QCOMPARE(settings.value("ProxyServer/select_proxy_type").toInt(), 2);
        QCOMPARE(settings.value("ProxyServer/proxy_server_type").toInt(), 1);
        QCOMPARE(settings.value("ProxyServer/host_name").toString(), QStringLiteral("proxy.example"));
        QCOMPARE(settings.value("ProxyServer/port").toInt(), 1080);
        QCOMPARE(settings.value("ProxyServer/is_use_authentication").toBool(), true);
        // The name is stored as Base64 of its UTF-8 bytes, where ë is C3 AB; a one-byte encoding
        // would give another text.
        QCOMPARE(settings.value("ProxyServer/verify_name").toByteArray(), QStringLiteral("Zoë").toUtf8().toBase64());
        QVERIFY(!settings.contains("ProxyServer/verify_info"));
        QCOMPARE(ReadSecret(kProxyPasswordSecretKey), QStringLiteral("n3w-s3cret"));
        QFile file(GetGlobalUserIniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("n3w-s3cret"));
        // The application proxy changed at once; the library follows after the look-up.
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::Socks5Proxy);
        QCOMPARE(QNetworkProxy::applicationProxy().user(), QStringLiteral("Zoë"));
        // The library counts from 0 for no proxy, so HTTP, stored as 0, is 1 there and SOCKS5,
        // stored as 1, is 2.
        QCOMPARE(lastProxyConfig(1).value("proxy_type").toInt(), 2);
        QVERIFY(log.matching({"n3w-s3cret"}).isEmpty());
        QVERIFY(log.matching({"old-password"}).isEmpty());
    }

    void aSaveThatDoesNotReachTheDiskIsSaidAndShown_data()
    {
        QTest::addColumn<bool>("immutableFile");
        QTest::newRow("a folder in the file's place") << false;
        QTest::newRow("a file that cannot be changed") << true;
    }

    // The save is said to have failed, and the dialog opens again on what is
    // in force for the run.
    void aSaveThatDoesNotReachTheDiskIsSaidAndShown()
    {
        QFETCH(bool, immutableFile);
        const QString path = GetGlobalUserIniPath();
        if (immutableFile) {
            // The flag can only be set on a file that exists, so an ordinary save creates it
            // first.
            save({0, 0, "", "", false, "", ""});
            QVERIFY(QFileInfo(path).isFile());
            // Setting the flag takes rights and a file system that supports it; where either is
            // missing the row is skipped, before there is anything to undo.
            if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0)
                QSKIP("this file system or user cannot make a file unchangeable");
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        // Runs on every way out, a failed comparison included. Left unchangeable, the file could
        // not be removed by init() for the tests that follow.
        const auto release = qScopeGuard([&] {
            if (immutableFile)
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        });
        save({2, 0, "10.9.9.9", "3128", false, "", ""});
        QCOMPARE(TakeShownNotices(), QStringList{"Notification: Sorry, your settings could not be saved."});
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("10.9.9.9"));
        {
            TLProxyServer dialog(nullptr);
            dialog.showNormal();
            QVERIFY(choice(&dialog, 1)->isChecked());
            QVERIFY(!choice(&dialog, 0)->isChecked());
            QCOMPARE(field(&dialog, "Enter host")->text(), QStringLiteral("10.9.9.9"));
            QCOMPARE(field(&dialog, "Enter port")->text(), QStringLiteral("3128"));
            QVERIFY(shown(&dialog, field(&dialog, "Enter host")));
        }
        // Once a save reaches the disk again, the file is what is in force.
        if (immutableFile)
            QCOMPARE(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path}), 0);
        else
            QVERIFY(QDir(path).removeRecursively());
        // When this save succeeds the remembered choice must give way, or the last line would
        // still read 2.
        save({0, 0, "", "", false, "", ""});
        QVERIFY(TakeShownNotices().isEmpty());
        QCOMPARE(ReadProxyServerSettings().select_proxy_type, 0);
    }

    void savingDirectAppliesNoProxy()
    {
        save({2, 0, "127.0.0.1", "3128", false, "", ""});
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
        // Waits for the first request before saving again; a save made during the look-up would
        // cancel it, and the second request waited for below would never come.
        lastProxyConfig(1);
        save({0, 0, "127.0.0.1", "3128", false, "", ""});
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        // Host and port are still in the saved form, yet with direct the library gets none of it:
        // all six fields are empty or 0.
        const QJsonObject direct{{"proxy_domain", ""}, {"proxy_ip", ""}, {"proxy_password", ""},
                                 {"proxy_port", 0}, {"proxy_type", 0}, {"proxy_username", ""}};
        QCOMPARE(lastProxyConfig(2), direct);
    }

    void savingTheStoredSystemChoiceAppliesNothing()
    {
        QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).setValue("ProxyServer/select_proxy_type", 1);
        const QNetworkProxy before(QNetworkProxy::HttpProxy, "kept.example", 3128);
        QNetworkProxy::setApplicationProxy(before);
        auto *dialog = new TLProxyServer(nullptr);
        // Saved without fill(), which would click one of the two buttons and so change the stored
        // choice.
        button(dialog, "Save")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).value("ProxyServer/select_proxy_type").toInt(), 1);
        QCOMPARE(QNetworkProxy::applicationProxy(), before);
        // A request could come late, after a look-up, so its absence is checked only after some
        // time in the event loop.
        QTest::qWait(200);
        QVERIFY(m_client.requests("SetProxyConfig").isEmpty());
    }

    // Ports stored by hand or by another version: shown as stored, and never
    // handed on as the other port a cut to fewer bits would name.
    void storedPortsOutOfRange_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("applied");
        QTest::addColumn<int>("library");
        QTest::newRow("a port") << "65535" << 65535 << 65535;
        // Cut to 16 bits, 70000 would become 70000 - 65536 = 4464. Qt's proxy, whose port has 16
        // bits, gets 0 instead, while the library's number can hold 70000 as it is.
        QTest::newRow("past 16 bits") << "70000" << 0 << 70000;
        // 4294971392 - 4294967296 = 4096 is what 32 bits would leave, a port that looks valid.
        // Both sides get 0 instead.
        QTest::newRow("past 32 bits") << "4294971392" << 0 << 0;
    }

    void storedPortsOutOfRange()
    {
        QFETCH(QString, stored);
        {
            QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
            settings.setValue("ProxyServer/select_proxy_type", 2);
            settings.setValue("ProxyServer/host_name", "127.0.0.1");
            settings.setValue("ProxyServer/port", stored);
        }
        // The port is read into a type wider than 32 bits, or the largest row would already have
        // changed here.
        QCOMPARE(QString::number(ReadProxyServerSettings().port), stored);
        TLProxyServer dialog(nullptr);
        QCOMPARE(field(&dialog, "Enter port")->text(), stored);
        ApplyProxyServerSettings(ReadProxyServerSettings());
        // The cast matches the column's type, as QTEST compares two values of the same type only.
        QTEST(int(QNetworkProxy::applicationProxy().port()), "applied");
        QTEST(lastProxyConfig(1).value("proxy_port").toInt(), "library");
    }

    void theLibraryGetsTheLookedUpAddress_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("lookupFails");
        QTest::newRow("address as host") << "127.0.0.1" << "127.0.0.1" << false;
        // The top-level domain invalid is reserved and never resolves. The request still goes out,
        // with the name and an empty address.
        QTest::newRow("unresolvable name") << "proxy.invalid" << "" << true;
    }

    void theLibraryGetsTheLookedUpAddress()
    {
        QFETCH(QString, host);
        QFETCH(bool, lookupFails);
        LogCapture log;
        save({2, 0, host, "3128", true, "ann", "s3cret"});
        const QJsonObject config = lastProxyConfig(1);
        QCOMPARE(config.value("proxy_type").toInt(), 1);
        QCOMPARE(config.value("proxy_domain").toString(), host);
        QTEST(config.value("proxy_ip").toString(), "address");
        QCOMPARE(config.value("proxy_port").toInt(), 3128);
        QCOMPARE(config.value("proxy_username").toString(), QStringLiteral("ann"));
        QCOMPARE(config.value("proxy_password").toString(), QStringLiteral("s3cret"));
        QCOMPARE(!log.matching({"Lookup failed:"}).isEmpty(), lookupFails);
        QVERIFY(log.matching({"s3cret"}).isEmpty());
    }

    // The user saves a manual proxy and, before its host name has been looked
    // up, another choice: the library ends on the newer choice alone, never on
    // the proxy the client no longer uses, nor on the other host's address.
    void aNewChoiceCancelsThePendingLookUp_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("address");
        QTest::newRow("direct connection") << 0 << "" << 0 << "";
        QTest::newRow("another proxy") << 2 << "proxy-b.test" << 1 << "192.0.2.2";
    }

    void aNewChoiceCancelsThePendingLookUp()
    {
        QFETCH(int, choice);
        QFETCH(QString, host);
        const QHash<QString, QString> addresses{{"proxy-a.test", "192.0.2.1"}, {"proxy-b.test", "192.0.2.2"}};
        // The look-ups stay pending until the test answers them.
        TLSetXmppProxyServer *lookUps = TLSetXmppProxyServer::GetInstance();
        QList<QPair<int, QString>> pending;
        // Records the name and hands out an id without looking anything up: 1000 for the first,
        // 1001 for the second.
        lookUps->SetHostLookUp([&pending](const QString &name) {
            pending << qMakePair(1000 + pending.size(), name);
            return pending.last().first;
        });
        // The lambda above refers to the local list pending, so it must be taken out before the
        // function returns. The guard is declared after the list and therefore runs before the
        // list is destroyed.
        const auto restore = qScopeGuard([lookUps] { lookUps->SetHostLookUp(nullptr); });
        save({2, 0, "proxy-a.test", "3128", false, "", ""});
        save({choice, 0, host, "3128", false, "", ""});
        // Answered late, the first last.
        for (auto it = pending.crbegin(); it != pending.crend(); ++it) {
            // The answer carries the id handed out above, so a receiver can tell the current
            // look-up from the cancelled one. proxy-a.test comes last, when its address would
            // overwrite the newer choice if it were still accepted.
            QHostInfo answer(it->first);
            answer.setHostName(it->second);
            answer.setAddresses({QHostAddress(addresses.value(it->second))});
            QMetaObject::invokeMethod(lookUps, "OnLookedUp", Q_ARG(QHostInfo, answer));
        }
        // Exactly one request means that the first choice was not sent at all, not even ahead of
        // the newer one.
        const QList<QJsonObject> configs = m_client.requests("SetProxyConfig");
        QCOMPARE(configs.size(), 1);
        QTEST(configs.first().value("proxy_type").toInt(), "type");
        QCOMPARE(configs.first().value("proxy_domain").toString(), host);
        QTEST(configs.first().value("proxy_ip").toString(), "address");
    }

    void testConnectionThroughTheProxies_data()
    {
        QTest::addColumn<int>("type"); // 0 HTTP, 1 SOCKS5
        QTest::addColumn<QString>("required"); // the proxy's user; empty: none needed
        QTest::addColumn<bool>("authentication");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("credentialsSent");
        const QString ok = QStringLiteral("Successfully connected.");
        // The proxy closes its connection after each refusal: the result names
        // the refusal at once, never the time-out.
        const QString refused =
            QStringLiteral("Failed to connect to the proxy server. The proxy server refused the user name or password.");
        QTest::newRow("HTTP, right credentials") << 0 << "ann" << true << "ann" << "s3cret" << ok << true;
        QTest::newRow("HTTP, wrong credentials") << 0 << "ann" << true << "ann" << "wrong" << refused << true;
        // User name and password are filled in but the box is clear: the proxy refuses, and
        // neither may have been offered to it.
        QTest::newRow("HTTP, authentication unticked") << 0 << "ann" << false << "ann" << "s3cret" << refused << false;
        QTest::newRow("HTTP, none needed") << 0 << "" << false << "" << "" << ok << false;
        QTest::newRow("SOCKS5, right credentials") << 1 << "ann" << true << "ann" << "s3cret" << ok << true;
        QTest::newRow("SOCKS5, wrong credentials") << 1 << "ann" << true << "ann" << "wrong" << refused << true;
        QTest::newRow("SOCKS5, authentication unticked") << 1 << "ann" << false << "ann" << "s3cret" << refused << false;
        QTest::newRow("SOCKS5, none needed") << 1 << "" << false << "" << "" << ok << false;
    }

    void testConnectionThroughTheProxies()
    {
        QFETCH(int, type);
        QFETCH(QString, required);
        QFETCH(bool, authentication);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, credentialsSent);
        std::unique_ptr<TestProxyBase> proxy;
        if (type == 0)
            proxy = std::make_unique<TestHttpProxy>(m_service->serverPort());
        else
            proxy = std::make_unique<TestSocks5Proxy>(m_service->serverPort());
        proxy->requiredUser = required;
        proxy->requiredPassword = QStringLiteral("s3cret");
        TLProxyServer dialog(nullptr);
        fill(&dialog, {2, type, "127.0.0.1", QString::number(proxy->serverPort()), authentication, user, password});
        // The service lives through all tests, so requests are counted from here.
        const int received = m_service->receivedHeads.size();
        QTEST(testConnection(&dialog), "outcome");
        QVERIFY(button(&dialog, "Test Connection")->isEnabled());
        QVERIFY(!proxy->tunnels.isEmpty());
        const QString target = QStringLiteral("http-login.test:%1").arg(m_service->serverPort());
        bool offered = false;
        for (const ProxyTunnel &tunnel : proxy->tunnels) {
            // A refused client may be turned away before it names its target, as in SOCKS5, where
            // authentication comes before the connect request; only accepted tunnels are compared.
            if (tunnel.accepted)
                QCOMPARE(tunnel.target, target);
            // One attempt with a user name is enough, since a client may first try without and
            // repeat after the refusal.
            offered = offered || !tunnel.user.isEmpty();
        }
        QCOMPARE(offered, credentialsSent);
        // For one row the request is followed to the far end: exactly one GET reaches the service
        // through the tunnel.
        if (QTest::currentDataTag() == QByteArray("HTTP, right credentials")) {
            QCOMPARE(m_service->receivedHeads.size(), received + 1);
            QVERIFY(m_service->receivedHeads.last().startsWith("GET / HTTP/1.1"));
        }
        // Nothing of the test was stored.
        QVERIFY(!QFile::exists(GetGlobalUserIniPath()));
    }

    // A password the dialog holds is known to the log by value before any
    // request of a test can name it: one typed for a test and never saved,
    // and one the store kept while authentication was off.
    void aPasswordTheDialogHoldsIsHiddenFromTheLog_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("password");
        QTest::newRow("typed for a test") << true << QStringLiteral("Typed-Pr0xy-7");
        QTest::newRow("stored while authentication is off") << false << QStringLiteral("St0red-Pr0xy-8");
    }
    void aPasswordTheDialogHoldsIsHiddenFromTheLog()
    {
        QFETCH(bool, typed);
        QFETCH(QString, password);
        if (!typed)
            WriteSecret(kProxyPasswordSecretKey, password);
        TestHttpProxy proxy(m_service->serverPort());
        proxy.requiredUser = QStringLiteral("ann");
        proxy.requiredPassword = password;
        TLProxyServer dialog(nullptr);
        // fill() overwrites the password field, so for the stored case the field's own text is
        // read first and put back, leaving the password as the store gave it.
        fill(&dialog, {2, 0, "127.0.0.1", QString::number(proxy.serverPort()), true, "ann",
                       typed ? password : field(&dialog, "Enter password")->text()});
        QCOMPARE(field(&dialog, "Enter password")->text(), password);
        // The proxy accepts only this password, so success shows that it was really used.
        QCOMPARE(testConnection(&dialog), QStringLiteral("Successfully connected."));
        // A plain line made up here, with no key word beside the password, so the three asterisks
        // can only come from a match by value.
        QCOMPARE(RegisteredSecretsHidden(QStringLiteral("CONNECT ann ") + password), QStringLiteral("CONNECT ann ***"));
    }

    void testConnectionFailures_data()
    {
        QTest::addColumn<QString>("proxy"); // closed, silent, bad gateway or relaying
        QTest::addColumn<QString>("reason");
        QTest::newRow("closed port") << "closed" << "The proxy server could not be reached or refused the connection.";
        QTest::newRow("proxy that answers 502") << "bad gateway" << "The proxy server was reached but answered with an error.";
        QTest::newRow("proxy that never answers") << "silent" << "The proxy server did not answer in time.";
        QTest::newRow("proxy that closes the connection at once") << "closing" << "The proxy server closed the connection.";
        QTest::newRow("service with an untrusted certificate") << "relaying" << "The service's certificate is not trusted.";
    }

    void testConnectionFailures()
    {
        QFETCH(QString, proxy);
        QFETCH(QString, reason);
        // A second set of certificates, not added to the TLS default, so the service below
        // presents one the client has no reason to trust.
        TestCertificates stranger;
        QVERIFY(stranger.isValid());
        LoopbackHttpsServer untrusted(stranger.stranger(), stranger.strangerKey());
        TestHttpProxy relaying(untrusted.serverPort());
        TestHttpProxy silent(m_service->serverPort());
        silent.answers = false;
        TestHttpProxy badGateway(m_service->serverPort());
        badGateway.failure = "502 Bad Gateway";
        TestHttpProxy closing(m_service->serverPort());
        closing.closesTunnels = true;
        QTcpServer closed;
        // Listening for a moment yields a free port; closed again before the test, it has nobody
        // behind it and refuses connections.
        closed.listen(QHostAddress::LocalHost);
        const quint16 port = proxy == "closed" ? closed.serverPort()
            : proxy == "silent"                ? silent.serverPort()
            : proxy == "bad gateway"           ? badGateway.serverPort()
            : proxy == "closing"               ? closing.serverPort()
                                               : relaying.serverPort();
        closed.close();
        // The only row that has to run into the time-out gets a short one; init() restores 30000
        // for the next row.
        if (proxy == "silent")
            TLProxyServer::SetTestTimeoutMs(1500);
        TLProxyServer dialog(nullptr);
        fill(&dialog, {2, 0, "127.0.0.1", QString::number(port), false, "", ""});
        QCOMPARE(testConnection(&dialog), QStringLiteral("Failed to connect to the proxy server. ") + reason);
    }

    void closingDuringATestShowsNothing()
    {
        TestHttpProxy silent(m_service->serverPort());
        silent.answers = false;
        // Longer than the 4000 ms allowed below for reaching the proxy, so the dialog can be
        // closed while its test is still running.
        TLProxyServer::SetTestTimeoutMs(5000);
        auto *dialog = new TLProxyServer(nullptr);
        dialog->showNormal();
        fill(dialog, {2, 0, "127.0.0.1", QString::number(silent.serverPort()), false, "", ""});
        button(dialog, "Test Connection")->click();
        // The test has reached the proxy, which holds it.
        QTRY_COMPARE_WITH_TIMEOUT(silent.findChildren<QTcpSocket *>().size(), 1, 4000);
        // An edit while the test runs starts no second one.
        field(dialog, "Enter host")->setText(QStringLiteral("localhost"));
        QVERIFY(!button(dialog, "Test Connection")->isEnabled());
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Past the moment the test's 5000 ms time-out would have ended it.
        QVERIFY(WaitPastTimer(6000));
        QVERIFY(visibleWindows<UI_MessageBoxModal>().isEmpty());
        QVERIFY(visibleWindows<TLProxyServer>().isEmpty());
    }

    void theSavedProxyCarriesTheClientsTraffic_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("HTTP") << 0;
        QTest::newRow("SOCKS5") << 1;
    }

    void theSavedProxyCarriesTheClientsTraffic()
    {
        QFETCH(int, type);
        std::unique_ptr<TestProxyBase> proxy;
        if (type == 0)
            proxy = std::make_unique<TestHttpProxy>(m_service->serverPort());
        else
            proxy = std::make_unique<TestSocks5Proxy>(m_service->serverPort());
        proxy->requiredUser = QStringLiteral("ann");
        proxy->requiredPassword = QStringLiteral("s3cret");
        const Form manual{2, type, "127.0.0.1", QString::number(proxy->serverPort()), true, "ann", "s3cret"};
        save(manual);
        QCOMPARE(lastProxyConfig(1).value("proxy_type").toInt(), type + 1);
        const int received = m_service->receivedBodies.size();
        // The host name resolves nowhere on this machine, so success needs the proxy to do the
        // connecting.
        QVERIFY(provision(m_service->serverPort()));
        QCOMPARE(m_service->receivedBodies.size(), received + 1);
        const QString target = QStringLiteral("http-login.test:%1").arg(m_service->serverPort());
        // Asks for a single tunnel that meets all four conditions; an attempt without credentials
        // that the proxy refused may stand beside it.
        bool carried = false;
        for (const ProxyTunnel &tunnel : proxy->tunnels)
            carried = carried || (tunnel.accepted && tunnel.target == target && tunnel.user == "ann" && tunnel.password == "s3cret");
        QVERIFY(carried);

        // Direct again: the name resolves nowhere, and the proxy sees nothing.
        save({0, type, "127.0.0.1", QString::number(proxy->serverPort()), true, "ann", "s3cret"});
        // Taken after the save and before the request, so any new tunnel would come from
        // provision() alone.
        const int tunnels = proxy->tunnels.size();
        QVERIFY(!provision(m_service->serverPort()));
        QCOMPARE(proxy->tunnels.size(), tunnels);
        QCOMPARE(m_service->receivedBodies.size(), received + 1);
    }
};

QTEST_MAIN(TstProxyDialog)
#include "tst_proxy_dialog.moc"
