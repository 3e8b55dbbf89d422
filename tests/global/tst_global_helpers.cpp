#include "tl_autostart.h"
#include "tl_autostart_entry.h"
#include "tl_crash_reporter.h"
#include "tl_paths.h"
#include "tl_remove_folder_tree.h"
#include "tl_required_files.h"
#include "tl_signed_in_identity.h"
#include "tl_widget_helpers.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibrary>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TstGlobalHelpers : public QObject
{
    Q_OBJECT

private slots:
    void accountWithoutGid_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("withoutGid");
        QTest::addColumn<bool>("hasGid");
        QTest::newRow("one at sign") << "anna@42" << "anna" << true;
        QTest::newRow("leading at sign only") << "@42" << "@42" << false;
        QTest::newRow("two at signs") << "anna@school.org@42" << "anna@school.org" << true;
        QTest::newRow("none") << "anna" << "anna" << false;
    }

    void accountWithoutGid()
    {
        QFETCH(QString, account);
        QFETCH(QString, withoutGid);
        QFETCH(bool, hasGid);
        SetLoginnedAccount(account);
        QCOMPARE(GetAccountWithoutGID(), withoutGid);
        QCOMPARE(IsLoginnedAccountWithGID(), hasGid);
    }

    void identityIsFilledLazilyFromTheLibrary()
    {
        int asked = 0;
        SetSignedInIdentitySource({[&] { ++asked; return QStringLiteral("lib@7"); }, [&] { ++asked; return qint64(0); }});
        SetLoginnedAccount(QStringLiteral("  "));
        QCOMPARE(GetLoginnedAccount(), QStringLiteral("lib@7"));
        QCOMPARE(GetLoginnedAccount(), QStringLiteral("lib@7"));
        QCOMPARE(asked, 1);
        // A short number of 0 means "not filled": asked again on every call.
        GetMyShortnum();
        GetMyShortnum();
        QCOMPARE(asked, 3);
        SetSignedInIdentitySource({});
    }

    void accountFolders_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("folder");
        QTest::newRow("ordinary") << "anna.berg@school-7.org" << "anna.berg@school-7.org";
        QTest::newRow("separators") << "../a/b" << "%2E.%2Fa%2Fb";
        QTest::newRow("hidden") << ".anna" << "%2Eanna";
        QTest::newRow("empty") << "" << "";
    }

    void accountFolders()
    {
        QFETCH(QString, account);
        QFETCH(QString, folder);
        QCOMPARE(AccountFolderName(account), folder);
    }

    void perAccountSettingsNeverFallBackToClientWide()
    {
        QTemporaryDir dir;
        SetAppDataPath(dir.path());
        SetSignedInIdentitySource({[] { return QString(); }, nullptr});
        SetLoginnedAccount(QString());
        QCOMPARE(GetUserIniPath(), QString());
        SetLoginnedAccount(QStringLiteral("anna@42"));
        QCOMPARE(GetUserIniPath(), dir.path() + QStringLiteral("/anna@42/user.ini"));
        QCOMPARE(GetGlobalUserIniPath(), dir.path() + QStringLiteral("/user.ini"));
        QCOMPARE(GetLogDirPath(), dir.path() + QStringLiteral("/TolvarenLog/"));
        SetSignedInIdentitySource({});
    }

    void requiredFilesMatchAnyCase()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("ImageFormats"));
        for (const QString &name : {QStringLiteral("Qt5Core.DLL"), QStringLiteral("ImageFormats/qgif.dll")}) {
            QFile file(dir.path() + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(CheckFilesComplete(dir.path(), {QStringLiteral("qt5core.dll"), QStringLiteral("imageformats/qgif.dll")}));
        QVERIFY(!CheckFilesComplete(dir.path(), {QStringLiteral("qt5core.dll"), QStringLiteral("missing.dll")}));
    }

    void centringAWideWidgetGivesNegativeX()
    {
        QWidget widget;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        widget.resize(area.width() + 100, 50);
        MoveWidgetToCenter(&widget);
        QCOMPARE(widget.x(), -50);
        MoveWidgetToCenter(nullptr);
    }

    void roundPixmapIsADisc()
    {
        QPixmap source(13, 7);
        source.fill(Qt::red);
        const QImage round = MakeRoundPixmap(source, 20).toImage();
        QCOMPARE(round.size(), QSize(40, 40));
        QCOMPARE(qAlpha(round.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(round.pixel(39, 39)), 0);
        QCOMPARE(round.pixelColor(20, 20), QColor(Qt::red));
        QVERIFY(MakeRoundPixmap(QPixmap(), 20).isNull());
    }

    void removedFolderTakesItsEmptiedParents_data()
    {
        QTest::addColumn<QStringList>("files");
        // "link=target" pairs, both below the sandbox.
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QStringList>("kept");
        const QString old = QStringLiteral("home/AppData/Local/Tolvaren");
        QTest::newRow("emptied parents go, the home folder stays")
            << QStringList{old + "/logs/a.log", old + "/.hidden"} << QStringList() << old
            << QStringList{"home/AppData"} << QStringList{"home"};
        QTest::newRow("a parent with other entries stays")
            << QStringList{old + "/a", "home/AppData/Local/Other/b"} << QStringList() << old
            << QStringList{old} << QStringList{"home/AppData/Local/Other/b"};
        QTest::newRow("a link on the way leads out")
            << QStringList{"outside/Local/Tolvaren/a"} << QStringList{"home/AppData=outside"} << old
            << QStringList() << QStringList{"outside/Local/Tolvaren/a", "home/AppData"};
        QTest::newRow("the folder itself is a link")
            << QStringList{"outside/data/a"} << QStringList{old + "=outside/data"} << old << QStringList()
            << QStringList{"outside/data/a", old};
        QTest::newRow("a link inside goes as a link")
            << QStringList{"outside/data/a", old + "/b"} << QStringList{old + "/data=outside/data"} << old
            << QStringList{"home/AppData"} << QStringList{"outside/data/a"};
        QTest::newRow("a folder outside the home folder")
            << QStringList{"outside/Tolvaren/a"} << QStringList() << "outside/Tolvaren" << QStringList()
            << QStringList{"outside/Tolvaren/a"};
        QTest::newRow("the home folder itself")
            << QStringList{"home/a"} << QStringList() << "home" << QStringList() << QStringList{"home/a"};
    }

    void removedFolderTakesItsEmptiedParents()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, links);
        QFETCH(QString, folder);
        QTemporaryDir sandbox;
        const QDir root(sandbox.path());
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", root.filePath("home").toUtf8());
        QVERIFY(root.mkpath("home"));
        for (const QString &file : files) {
            QVERIFY(root.mkpath(QFileInfo(root.filePath(file)).path()));
            QFile created(root.filePath(file));
            QVERIFY(created.open(QIODevice::WriteOnly));
        }
        for (const QString &link : links) {
            const QStringList ends = link.split('=');
            QVERIFY(root.mkpath(QFileInfo(root.filePath(ends.first())).path()));
            QVERIFY(QFile::link(root.filePath(ends.last()), root.filePath(ends.first())));
        }
        RemoveFolderTree(root.filePath(folder));
        qputenv("HOME", home);
        QFETCH(QStringList, gone);
        for (const QString &path : gone)
            QVERIFY2(!QFileInfo(root.filePath(path)).exists() && !QFileInfo(root.filePath(path)).isSymLink(),
                     qPrintable(path));
        QFETCH(QStringList, kept);
        for (const QString &path : kept)
            QVERIFY2(QFileInfo(root.filePath(path)).exists(), qPrintable(path));
    }

    // Without a home folder of its own nothing is below it.
    void noFolderGoesWithoutAHome_data()
    {
        QTest::addColumn<bool>("unset");
        QTest::newRow("HOME unset") << true;
        QTest::newRow("HOME is the root") << false;
    }
    void noFolderGoesWithoutAHome()
    {
        QFETCH(bool, unset);
        QTemporaryDir sandbox;
        QVERIFY(QDir(sandbox.path()).mkpath("Tolvaren/a"));
        const QByteArray home = qgetenv("HOME");
        if (unset)
            qunsetenv("HOME");
        else
            qputenv("HOME", "/");
        RemoveFolderTree(sandbox.filePath("Tolvaren"));
        qputenv("HOME", home);
        QVERIFY(QFileInfo(sandbox.filePath("Tolvaren/a")).isDir());
    }

    void autoStartEntryRunsTheProgramWithM()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        SetAppAutoStart(true);
        QCOMPARE(ReadAutoStartEntry(QStringLiteral("Tolvaren")),
                 QLatin1Char('"') + QCoreApplication::applicationFilePath() + QStringLiteral("\" -m"));
        SetAppAutoStart(false);
        QCOMPARE(ReadAutoStartEntry(QStringLiteral("Tolvaren")), QString());
        QVERIFY(!QFile::exists(config.path() + QStringLiteral("/autostart/Tolvaren.desktop")));
    }

    void autoStartCommandQuotesThePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("command");
        // As the entry holds it: the value's own escapes double every
        // backslash the quoting writes.
        QTest::newRow("plain") << "/opt/tolvaren/tolvaren" << "\"/opt/tolvaren/tolvaren\" -m";
        QTest::newRow("blank") << "/home/ann/My Apps/tolvaren" << "\"/home/ann/My Apps/tolvaren\" -m";
        QTest::newRow("dollar") << "/opt/$HOME/tolvaren" << "\"/opt/\\\\$HOME/tolvaren\" -m";
        QTest::newRow("percent") << "/opt/100%u/tolvaren" << "\"/opt/100%%u/tolvaren\" -m";
        QTest::newRow("quote") << "/opt/a\"b/tolvaren" << "\"/opt/a\\\\\"b/tolvaren\" -m";
        QTest::newRow("backslash") << "/opt/a\\b/tolvaren" << "\"/opt/a\\\\\\\\b/tolvaren\" -m";
        QTest::newRow("backtick") << "/opt/`id`/tolvaren" << "\"/opt/\\\\`id\\\\`/tolvaren\" -m";
    }

    void autoStartCommandQuotesThePath()
    {
        QFETCH(QString, path);
        QTEST(AutoStartCommand(path), "command");
    }

    void crashReporterReceivesIdFolderAndStart()
    {
        initTolvarenBugReport(QStringLiteral("/logs/here"));
        QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/TLBugRpt"));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        auto recorded = reinterpret_cast<const char *(*)()>(library.resolve("TLBugRptRecordedCalls"));
        QVERIFY(recorded);
        QCOMPARE(QByteArray(recorded()), QByteArray("SetAppId TolvarenClient\nSetLogFolder /logs/here\nStart\n"));
    }
};

QTEST_MAIN(TstGlobalHelpers)
#include "tst_global_helpers.moc"
