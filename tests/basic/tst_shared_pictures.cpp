/*
 * Checks the shared pictures with real PNG files, written into a temporary folder that goes away
 * with the test object. The tests count how often a maker function runs, or change the file
 * between two calls and look at the pixels and sizes that come back. All of them share the folder,
 * so each test writes under a file name of its own.
 */
#include "tl_bubble_base.h"
#include "tl_shared_pictures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace tolvaren::basic::bubble;

// Pictures made from files are made once and shared, and made again when the
// file changes: a picture received again under the same name must show.
class TstSharedPictures : public QObject
{
    Q_OBJECT

    QTemporaryDir folder_;

    QString WritePicture(const QString &name, const QColor &colour, const QSize &size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder_.filePath(name);
        image.save(path, "PNG");
        return path;
    }

private slots:
    void aPictureIsMadeOnceForItsFileAndSize()
    {
        const QString path = WritePicture(QStringLiteral("once.png"), Qt::red, QSize(40, 20));
        int made = 0;
        // The maker counts its own runs: the count stays at 1 for a repeated path and key, and a
        // second key for the same path makes it 2.
        const auto make = [&] {
            ++made;
            return QPixmap(path);
        };
        QCOMPARE(SharedPicture(path, QStringLiteral("plain"), make).size(), QSize(40, 20));
        QCOMPARE(SharedPicture(path, QStringLiteral("plain"), make).size(), QSize(40, 20));
        QCOMPARE(made, 1);
        SharedPicture(path, QStringLiteral("other"), make);
        QCOMPARE(made, 2);
    }

    void aChangedFileIsReadAgain()
    {
        const QString path = WritePicture(QStringLiteral("changing.png"), Qt::red, QSize(30, 30));
        QCOMPARE(ScaledPicture(path, QSize(10, 10), Qt::KeepAspectRatio).toImage().pixelColor(5, 5), QColor(Qt::red));
        QFile::remove(path);
        WritePicture(QStringLiteral("changing.png"), Qt::blue, QSize(30, 40));
        const QPixmap again = ScaledPicture(path, QSize(10, 10), Qt::KeepAspectRatio);
        // 30x40 fitted into 10x10 is 7 wide and 10 high, so x = 3 is its middle column.
        QCOMPARE(again.toImage().pixelColor(3, 5), QColor(Qt::blue));
        QCOMPARE(CoverAndCropFile(path, QSize(8, 8)).toImage().pixelColor(4, 4), QColor(Qt::blue));
    }

    void aMissingFileGivesNothingAndIsNotKept()
    {
        const QString path = folder_.filePath(QStringLiteral("later.png"));
        // Had this null picture been kept for the path, the call after the file is written would
        // still give nothing.
        QVERIFY(ScaledPictureToWidth(path, 10).isNull());
        WritePicture(QStringLiteral("later.png"), Qt::green, QSize(20, 20));
        QCOMPARE(ScaledPictureToWidth(path, 10).width(), 10);
    }

    void anIconIsShared()
    {
        const QString path = WritePicture(QStringLiteral("icon.png"), Qt::red, QSize(16, 16));
        QCOMPARE(SharedIcon(path).cacheKey(), SharedIcon(path).cacheKey());
        QVERIFY(!SharedIcon(path).isNull());
    }
};

QTEST_MAIN(TstSharedPictures)
#include "tst_shared_pictures.moc"
