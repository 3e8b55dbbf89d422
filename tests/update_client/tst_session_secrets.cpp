#include "../app/tl_app_test_environment.h"
#include "bridge/tl_bllcontroller.h"
#include "checkin/tl_message_show_frame.h"
#include "checkin/tl_safety_checkin_web.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_log.h"
#include "tl_log_file_zip_thread.h"
#include "tl_paths.h"
#include "tl_proxy_settings.h"
#include "tl_set_xmpp_proxy_server.h"
#include "tl_slow_wait.h"
#include "tl_trust_anchors.h"
#include "tl_vardo_greet.h"
#include "tl_whole_file.h"
#include "tl_web_page_panel.h"
#include "tl_web_view.h"
#include "tl_zip_entries.h"
#include "ui_feedback.h"

#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

// A whole signed-in session with every kind of secret passing through the
// client, logged at its most talkative level; then the feedback archive,
// which holds the client's log and settings, holds none of them in any form.
class TstSessionSecrets : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;
    CorvaneStandIn m_standIn;
    QStringList m_secrets;

    // The library hears of a manual proxy once its host is resolved: the
    // one more configuration it received.
    bool ProxyLookedUp(int before)
    {
        return QTest::qWaitFor([&] { return m_standIn.requestTextsOf(QStringLiteral("SetProxyConfig")).size() > before; },
                               kSlowWaitMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        m_standIn.reset();
        StartLogFile(GetLogDirPath());
        SetLogLevel(1);
        BllTLLogicInitStructIn init;
        init.file_path = GetAppDataPath();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        TrustProgramAnchors();
    }

    void aSessionFullOfSecrets()
    {
        const QString password = QStringLiteral("Harbour-Demo-2024");
        QVERIFY(signInAs(BLLController::GetInstance(), QStringLiteral("alex.moreno"), password, false) == 125);
        m_secrets << password;

        // The greeting's address carries the session token.
        BllGetTolvarenApiUrlStructOut addresses;
        BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
        QVERIFY(!addresses.online_token.isEmpty());
        m_secrets << addresses.online_token;
        auto *greeting = new TLVardoGreet;
        QTRY_VERIFY_WITH_TIMEOUT(greeting->Page()->View()->isVisible(), kSlowWaitMs);
        QVERIFY(greeting->Page()->View()->Url().query().contains(addresses.online_token));
        delete greeting;

        // The check-in dashboard on a desktop without a web browser: the
        // platform's own warning names the address with the session token.
        {
            const QTemporaryDir noPrograms;
            const QByteArray path = qgetenv("PATH");
            qputenv("PATH", QFile::encodeName(noPrograms.path()));
            qunsetenv("BROWSER");
            qunsetenv("DEFAULT_BROWSER");
            TLMessageShowFrame overview;
            overview.show();
            overview.SetGroupAndTab(810002, 0); // a safety team of alex.moreno's
            QTRY_VERIFY_WITH_TIMEOUT(overview.LinkBar()->isVisible(), kSlowWaitMs);
            QTest::mouseClick(overview.LinkBar(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            qputenv("PATH", path);
        }
        QVERIFY(ReadWholeFile(GetLogDirPath() + QStringLiteral("Tolvaren.txt")).contains("Unable to detect a web browser"));

        // A verification code with the account's password.
        const QString code = QStringLiteral("583920");
        BLLController::GetInstance()->BllEmailBindReq(
            BllEmailBindReqStructIn{QStringLiteral("alex.moreno"), password, QStringLiteral("alex@harbourvalley.example"), code});
        m_secrets << code;

        // The feedback window's own upload of this session's logs.
        UI_Feedback *feedback = UI_Feedback::getInstance(2);
        QTRY_VERIFY_WITH_TIMEOUT(!feedback->Status().isEmpty(), kSlowWaitMs);
        feedback->onClose();

        // A proxy password that older settings kept in plain Base64, then one the user stores.
        const QString legacy = QStringLiteral("Legacy-Proxy-Pw-31");
        {
            QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
            settings.setValue("ProxyServer/select_proxy_type", 2);
            settings.setValue("ProxyServer/host_name", "127.0.0.1");
            settings.setValue("ProxyServer/port", 3128);
            settings.setValue("ProxyServer/is_use_authentication", true);
            settings.setValue("ProxyServer/verify_name", QString::fromLatin1(QByteArray("proxy-user").toBase64()));
            settings.setValue("ProxyServer/verify_info", QString::fromLatin1(legacy.toUtf8().toBase64()));
        }
        ProxyServerSettings proxy = ReadProxyServerSettings();
        QCOMPARE(proxy.password, legacy);
        int configs = m_standIn.requestTextsOf(QStringLiteral("SetProxyConfig")).size();
        ApplyProxyServerSettings(proxy);
        QVERIFY(ProxyLookedUp(configs));
        m_secrets << legacy;

        proxy.password = QStringLiteral("Stored-Proxy-Pw-47");
        QVERIFY(WriteProxyServerSettings(proxy));
        configs = m_standIn.requestTextsOf(QStringLiteral("SetProxyConfig")).size();
        ApplyProxyServerSettings(ReadProxyServerSettings());
        QVERIFY(ProxyLookedUp(configs));
        m_secrets << proxy.password;
        ApplyProxyServerSettings(ProxyServerSettings());
    }

    void theArchiveHoldsNoneOfThem()
    {
        ::umask(022);
        TLLogFileZipThread worker(QStringLiteral("alex.moreno"));
        QSignalSpy done(&worker, &TLLogFileZipThread::finishZipFile);
        worker.start();
        QVERIFY(worker.wait(kSlowWaitMs));
        QTRY_COMPARE(done.size(), 1);
        QHash<QString, QByteArray> contents;
        const QStringList entries = ZipEntryNames(done.first().first().toString(), &contents);
        // The session did reach the archive: the log and the proxy settings are in it.
        QVERIFY(contents.value("Tolvaren.txt").contains("greeting"));
        QVERIFY(contents.value("user.ini").contains("host_name=127.0.0.1"));
        for (const QString &secret : qAsConst(m_secrets)) {
            const QByteArray plain = secret.toUtf8();
            const QList<QByteArray> forms{plain, plain.toBase64(), QUrl::toPercentEncoding(secret),
                                          plain.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)};
            for (const QString &entry : entries)
                for (const QByteArray &form : forms)
                    QVERIFY2(!contents.value(entry).contains(form), qPrintable(entry + " holds " + form));
        }
        // The archive is the owner's alone, whatever the umask.
        QCOMPARE(QFileInfo(done.first().first().toString()).permissions() & 0x0077, QFile::Permissions());
        QFile::remove(done.first().first().toString());
    }
};

QTEST_MAIN(TstSessionSecrets)
#include "tst_session_secrets.moc"
