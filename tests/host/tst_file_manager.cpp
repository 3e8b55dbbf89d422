// Showing a file in the desktop's file manager.
#include "tl_file_manager.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Replaces both ways out of ShowFileInFileManager: a hook stands in for the file manager, and a
// URL handler collects in opened_ what would otherwise open on the desktop.
class TstFileManager : public QObject
{
    Q_OBJECT

    QList<QUrl> opened_;

public slots:
    // QDesktopServices calls this by its name, so it must remain an invokable slot called open.
    void open(const QUrl &url) { opened_ << url; }

private slots:
    void initTestCase()
    {
        // No session bus answers here.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void theFileManagerShowsTheFileSelected()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("a file, with #marks.txt"));
        QStringList asked;
        SetFileManagerShowItems([&asked](const QStringList &uris) {
            asked << uris;
            return true;
        });
        QVERIFY(ShowFileInFileManager(file));
        QCOMPARE(asked, QStringList{QUrl::fromLocalFile(file).toString()});
        // The # must travel as %23; left bare it would start a fragment and cut the file name
        // short.
        QVERIFY(QUrl(asked.first()).toLocalFile() == file);
        QVERIFY(opened_.isEmpty());
        // The hook refers to the local list asked, so it is taken out before that list goes.
        SetFileManagerShowItems({});
    }

    void withoutAFileManagerTheFolderOpens()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("report.pdf"));
        // opened_ outlives a slot, so each count starts from empty.
        opened_.clear();
        SetFileManagerShowItems([](const QStringList &) { return false; });
        QVERIFY(ShowFileInFileManager(file));
        // The fallback opens the folder, not the file itself.
        QCOMPARE(opened_, QList<QUrl>{QUrl::fromLocalFile(folder.path())});
        // Without a session bus at all, the same.
        SetFileManagerShowItems({});
        opened_.clear();
        QVERIFY(ShowFileInFileManager(file));
        QCOMPARE(opened_, QList<QUrl>{QUrl::fromLocalFile(folder.path())});
    }
};

QTEST_MAIN(TstFileManager)
#include "tst_file_manager.moc"
