#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The library's initialisation as the login dialog waits for it: what only a
// signed-in user or a web page needs is made when first asked for, and is
// then the same as before.
class TestLibraryStart : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    QTemporaryDir m_data;

    QString CacheFolder() const { return m_data.filePath(QStringLiteral("CorvaneCache")); }

    // Searches subfolders too and returns paths relative to the folder. The iterator promises no
    // order, hence the sort; a folder that does not exist gives an empty list.
    QStringList FilesBelow(const QString &folder) const
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    // The web host serves from a thread of its own, named after it.
    static bool WebHostThreadRuns()
    {
        // Linux lists one entry per thread of the process here, and comm holds the thread's name
        // followed by a newline, so the prefix is compared.
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks.filePath(task + QStringLiteral("/comm")));
            if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("corvane web"))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        QVERIFY(m_data.isValid());
        m_standIn.reset();
        BllTLLogicInitStructIn init;
        init.file_path = m_data.path();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
    }

    void theInitialisationCopiesNothingAndStartsNoHost()
    {
        QCOMPARE(FilesBelow(CacheFolder()), QStringList());
        QVERIFY(!WebHostThreadRuns());
    }

    void theSignInBringsTheMapFiles()
    {
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        const QString demoMaps = QCoreApplication::applicationDirPath() + QStringLiteral("/corvane_demo/maps");
        const QStringList expected = QDir(demoMaps).entryList(QDir::Files, QDir::Name);
        // Without this check a missing demo folder would make both lists empty and the comparison
        // would pass.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(FilesBelow(CacheFolder() + QStringLiteral("/maps")), expected);
    }

    void theFirstAddressAskedStartsTheHost()
    {
        BllGetTolvarenApiUrlStructOut addresses;
        BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
        QVERIFY2(addresses.api_service_main_url.startsWith(QLatin1String("https://127.0.0.1:")),
                 qPrintable(addresses.api_service_main_url));
        QVERIFY(WebHostThreadRuns());
    }
};

// Creates the QCoreApplication that applicationDirPath needs.
QTEST_GUILESS_MAIN(TestLibraryStart)
#include "tst_library_start.moc"
