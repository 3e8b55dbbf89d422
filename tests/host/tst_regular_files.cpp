/*
 * Puts one kind of thing at a path per data row, then asks ReadRegularFile and OpenRegularFile
 * about it. The first must hand over the five bytes only within the bound, the second has no bound
 * to obey.
 */
#include "tl_regular_file.h"

#include "tl_irregular_files.h"

#include <QTemporaryDir>
#include <QtTest>

// Files are read only when they are regular files: what stands in their
// place (a FIFO without a writer, a device without end, a folder) is never
// opened for reading or read, and a file past its bound is refused.
class TstRegularFiles : public QObject
{
    Q_OBJECT

private slots:
    void readsOnlyRegularFilesWithinTheirBound_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<bool>("read");
        QTest::newRow("a regular file") << QStringLiteral("file") << qint64(5) << true;
        QTest::newRow("a link to a regular file") << QStringLiteral("link") << qint64(5) << true;
        // The content is the five bytes of "hello": a bound of 5 still admits it, 4 is one too
        // few.
        QTest::newRow("past its bound") << QStringLiteral("file") << qint64(4) << false;
        QTest::newRow("a FIFO") << QStringLiteral("fifo") << qint64(5) << false;
        QTest::newRow("a device") << QStringLiteral("device") << qint64(5) << false;
        QTest::newRow("a folder") << QStringLiteral("folder") << qint64(5) << false;
        QTest::newRow("missing") << QStringLiteral("missing") << qint64(5) << false;
    }

    void readsOnlyRegularFilesWithinTheirBound()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, bound);
        QFETCH(bool, read);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("file"));
        const QString regular = folder.filePath(QStringLiteral("regular"));
        {
            // The block closes the file, so its bytes are written out before it is renamed or
            // linked and read.
            QFile file(regular);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("hello");
        }
        if (kind == QLatin1String("file"))
            QVERIFY(QFile::rename(regular, path));
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(regular, path));
        else if (kind != QLatin1String("missing"))
            QVERIFY(PlaceSpecialFile(kind, path));

        // Starts filled, so the check below shows that a refused read empties the buffer instead
        // of leaving old bytes in it.
        QByteArray content("stale");
        QCOMPARE(ReadRegularFile(path, bound, &content), read);
        QCOMPARE(content, read ? QByteArray("hello") : QByteArray());
        QFile file;
        // Opening takes no bound, so the row refused at 4 bytes still opens here.
        QCOMPARE(OpenRegularFile(&file, path), kind == QLatin1String("file") || kind == QLatin1String("link"));
    }
};

QTEST_GUILESS_MAIN(TstRegularFiles)
#include "tst_regular_files.moc"
