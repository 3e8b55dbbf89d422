/*
 * Checks which files may be handed to the desktop for opening, and that a scroll area passes the
 * wheel on. Received files must lie in an admitted folder and be of a harmless type; files the
 * user chose need to pass the type check alone. opened_ collects the URLs that were handed over,
 * so a refusal shows both in the return value and in an unchanged list. It is emptied before each
 * test.
 */
#include "tl_file_opener.h"
#include "tl_opened_files.h"
#include "tl_paths.h"
#include "tl_scroll_area.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

#include <QTest>


class TstFileOpener : public QObject
{
    Q_OBJECT

    QTemporaryDir data_;
    // Stands for a place that is not admitted for received files at the start.
    QTemporaryDir outside_;
    OpenedFiles opened_;

    // Returns the full path, or an empty string if the file cannot be created. The extra
    // permissions are added to those the new file already has.
    QString write(const QString &folder, const QString &name, const QByteArray &bytes,
                  QFile::Permissions extra = QFile::Permissions())
    {
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(bytes);
        file.close();
        if (extra)
            file.setPermissions(file.permissions() | extra);
        return path;
    }

private slots:
    void initTestCase()
    {
        // Makes the temporary folder the application's data folder before the first test, so files
        // in it count as received.
        SetAppDataPath(data_.path());
    }
    void init() { opened_.urls.clear(); }

    void receivedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("executeBit");
        QTest::addColumn<bool>("opens");
        QTest::newRow("picture") << "photo.png" << QByteArray("\x89PNG\r\n\x1a\n", 8) << false << true;
        QTest::newRow("document") << "notes.txt" << QByteArray("plain words") << false << true;
        QTest::newRow("shell script by name") << "run.sh" << QByteArray("echo hi") << false << false;
        QTest::newRow("script by content") << "report.txt" << QByteArray("#!/bin/sh\necho hi") << false << false;
        QTest::newRow("launcher") << "app.desktop" << QByteArray("[Desktop Entry]\nExec=x") << false << false;
        // The length is given because the bytes contain a zero, where a plain C string would end.
        QTest::newRow("windows program") << "setup.exe" << QByteArray("MZ\x90\x00", 4) << false << false;
        // The literal is split so that the hex escape ends after 7f. Joined up, the E would be
        // read as a further hex digit.
        QTest::newRow("program by content") << "picture.jpg" << QByteArray("\x7f" "ELF\x02\x01\x01", 7) << false << false;
        QTest::newRow("execute bit") << "data.bin" << QByteArray("abc") << true << false;
    }

    void receivedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, executeBit);
        QFETCH(bool, opens);
        const QString path = write(data_.path(), name, bytes, executeBit ? QFile::ExeOwner : QFile::Permissions());
        QCOMPARE(OpenReceivedFile(path), opens);
        QCOMPARE(opened_.urls.size(), opens ? 1 : 0);
        // The opened URL names the resolved path, without links or "..".
        if (opens)
            QCOMPARE(opened_.urls.first(), QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()));
    }

    void receivedFileOutsideOurFoldersIsRefused()
    {
        // Name and type are those of a picture, so the location is what gets it refused.
        const QString path = write(outside_.path(), QStringLiteral("photo.png"), "\x89PNG");
        QVERIFY(!OpenReceivedFile(path));
        // A way back out through ".." or a link counts where it ends.
        QVERIFY(!OpenReceivedFile(data_.path() + QStringLiteral("/../") + QDir(data_.path()).relativeFilePath(path)));
        const QString link = data_.path() + QStringLiteral("/link.png");
        QVERIFY(QFile::link(path, link));
        QVERIFY(!OpenReceivedFile(link));
        QVERIFY(opened_.urls.isEmpty());

        // Admitting the folder makes the very same path acceptable. Nothing here takes the folder
        // back, so it stays admitted for the tests that follow.
        AddReceivedFileFolder(outside_.path());
        QVERIFY(OpenReceivedFile(path));
        QCOMPARE(opened_.urls.size(), 1);
    }

    void missingOrFolderIsRefused()
    {
        QVERIFY(!OpenReceivedFile(data_.path() + QStringLiteral("/missing.png")));
        QVERIFY(!OpenReceivedFile(data_.path()));
        QVERIFY(!OpenChosenFile(data_.path()));
        QVERIFY(opened_.urls.isEmpty());
    }

    // The folder plays no part for a file the user picked: the letter opens, the script beside it
    // does not.
    void chosenFilesNeedOnlyTheTypeCheck()
    {
        const QString document = write(outside_.path(), QStringLiteral("letter.txt"), "words");
        const QString script = write(outside_.path(), QStringLiteral("tool.py"), "print(1)");
        QVERIFY(OpenChosenFile(document));
        QVERIFY(!OpenChosenFile(script));
        QCOMPARE(opened_.urls.size(), 1);
    }

    void scrollAreaLeavesTheWheelToItsParent()
    {
        QWidget parent;
        parent.resize(100, 100);
        auto *layout = new QVBoxLayout(&parent);
        auto *area = new TLScrollArea(&parent);
        layout->addWidget(area);
        auto *content = new QWidget;
        // The content has to be taller than the area. Otherwise the scroll bar has no range and
        // the value 40 set below would be clamped to 0.
        content->resize(100, 1000);
        area->setWidget(content);
        parent.show();
        area->verticalScrollBar()->setValue(40);
        QWheelEvent wheel(QPointF(10, 10), area->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // The event goes to the viewport, where wheel events for a scroll area arrive. A turn of
        // -120 is one notch down and would normally raise the value above 40.
        QApplication::sendEvent(area->viewport(), &wheel);
        // Left unaccepted, a wheel turn from the window system travels on to
        // the parent.
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(area->verticalScrollBar()->value(), 40);
    }
};

QTEST_MAIN(TstFileOpener)
#include "tst_file_opener.moc"
