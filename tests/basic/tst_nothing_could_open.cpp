#include "tl_file_opener.h"
#include "tl_image_view.h"
#include "tl_paths.h"
#include "tl_shown_notices.h"
#include "tl_web_address_opener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <QTest>

// A desktop without a browser or launcher: what the client hands it is not
// opened, and the user is told what could not be opened.
class TstNothingCouldOpen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    QTemporaryDir m_noPrograms;

private slots:
    void initTestCase()
    {
        // No program the desktop could start is found anywhere.
        qputenv("PATH", QFile::encodeName(m_noPrograms.path()));
        for (const char *name : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
            qunsetenv(name);
        SetAppDataPath(m_data.path());
    }

    void anAddressIsNamedWithoutItsQuery()
    {
        QVERIFY(!OpenWebAddressOutside(QUrl("https://academy.example/course/7?token=s3cret&lang=en")));
        QCOMPARE(TakeShownNotices(),
                 QStringList{"Notification: Sorry, nothing on this computer could open https://academy.example/course/7."});
    }

    void aFileIsNamed_data()
    {
        QTest::addColumn<bool>("received");
        QTest::newRow("received") << true;
        QTest::newRow("chosen") << false;
    }
    void aFileIsNamed()
    {
        QFETCH(bool, received);
        const QString path = m_data.filePath("Evacuation Plan.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        file.close();
        QVERIFY(!(received ? OpenReceivedFile(path) : OpenChosenFile(path)));
        QCOMPARE(TakeShownNotices(),
                 QStringList{"Notification: Sorry, nothing on this computer could open Evacuation Plan.pdf."});
    }

    // A picture notice whose file is no picture goes to the desktop, which
    // alone says that nothing could open it.
    void aPictureThatIsNoneIsNamedOnce()
    {
        const QString path = m_data.filePath("photo.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        file.close();
        TLImageDialog::GetInstance()->ShowImage(path);
        QCOMPARE(TakeShownNotices(), QStringList{"Notification: Sorry, nothing on this computer could open photo.png."});
    }

    // A refusal is not the desktop's: it stays a log line of its own.
    void aRefusedAddressTellsNothing()
    {
        QVERIFY(!OpenWebAddressOutside(QUrl("file:///etc/passwd")));
        QVERIFY(TakeShownNotices().isEmpty());
    }
};

QTEST_MAIN(TstNothingCouldOpen)
#include "tst_nothing_could_open.moc"
