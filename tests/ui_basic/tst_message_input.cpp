/*
 * Checks how the message editor takes in pictures: what it saves in its media folder, what it
 * shows inline and which files it then reports. The tests feed it through the paste handler or
 * through InsertImageFile(), and compare the reported file list with the document's image
 * fragments and with the disk. Failures are read from two places, the SigImageNotSaved signal and
 * the notices shown to the user. Tests that need an untouched folder make a temporary one of their
 * own, because the shared folder collects files from one test to the next.
 */
#include "mtextedit.h"
#include "tl_shown_notices.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

namespace {

// The edit's protected insertion, as a paste reaches it.
class PastingEdit : public MTextEdit
{
public:
    using MTextEdit::insertFromMimeData;
};

// The fill matters: a new QImage of a given size holds uninitialised pixels.
QImage Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// Calls the paste handler directly, so the system clipboard plays no part. The data can live on
// the stack, since the handler only borrows the pointer.
void PasteImage(PastingEdit &edit, const QImage &image)
{
    QMimeData data;
    data.setImageData(image);
    edit.insertFromMimeData(&data);
}

// Walks the blocks and, in each, the fragments. A fragment is a run of text with one character
// format, so a picture with a name of its own makes a fragment of its own.
QList<QTextImageFormat> InlineImages(const QTextDocument *document)
{
    QList<QTextImageFormat> images;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images << it.fragment().charFormat().toImageFormat();
    return images;
}

} // namespace

// QtTest runs the private slots in the order they are declared, all on one object, so media_ lasts
// through the whole run and is removed with the object.
class TstMessageInput : public QObject
{
    Q_OBJECT

    QTemporaryDir media_;

private slots:
    void pastedScreenshotIsShownSmallAndSavedWhole()
    {
        PastingEdit edit;
        edit.SetCurrentMediaPath(media_.path());
        PasteImage(edit, Picture(800, 1000));
        const QStringList files = edit.GetImageFileList();
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().startsWith(media_.path() + "/"));
        QVERIFY(files.first().endsWith(".png"));
        // The file keeps the full size; only the inline copy is reduced.
        QCOMPARE(QImage(files.first()).size(), QSize(800, 1000));
        const QList<QTextImageFormat> images = InlineImages(edit.document());
        QCOMPARE(images.size(), 1);
        // The document holds the shown picture as a resource under the name in its image format,
        // so the lookup gives the reduced copy: 1000 pixels of height come down to 120.
        const QImage shown = edit.document()->resource(QTextDocument::ImageResource, QUrl(images.first().name())).value<QImage>();
        QCOMPARE(shown.height(), 120);
    }

    void picturesOfOneMillisecondGetTheirOwnNames()
    {
        PastingEdit edit;
        edit.SetCurrentMediaPath(media_.path());
        // Three small pictures in a tight loop are likely to fall within the same millisecond,
        // where a name made from the time alone would repeat and a later picture would overwrite
        // an earlier one.
        for (int i = 0; i < 3; ++i)
            PasteImage(edit, Picture(10, 10));
        const QStringList files = edit.GetImageFileList();
        QCOMPARE(files.size(), 3);
        // A set drops duplicates, so a size of 3 means three different names.
        QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), 3);
        for (const QString &file : files)
            QVERIFY(QFile::exists(file));
    }

    void deletedPictureIsNotSentButStaysOnDisk()
    {
        PastingEdit edit;
        edit.SetCurrentMediaPath(media_.path());
        edit.insertPlainText(QStringLiteral("Look: "));
        PasteImage(edit, Picture(20, 20));
        edit.insertPlainText(QStringLiteral(" and "));
        PasteImage(edit, Picture(30, 30));
        // A picture adds nothing to the plain text: "Look: " and " and " meet, which leaves two
        // spaces in a row.
        QCOMPARE(edit.GetPlainText(), QStringLiteral("Look:  and "));
        const QStringList both = edit.GetImageFileList();
        QCOMPARE(both.size(), 2);

        // An inline picture takes up one character in the document, so a single backward deletion
        // from the end removes the second one whole.
        QTextCursor cursor(edit.document());
        cursor.movePosition(QTextCursor::End);
        cursor.deletePreviousChar(); // the second picture
        const QStringList left = edit.GetImageFileList();
        QCOMPARE(left.size(), 1);
        // Checks both files, including that of the picture just deleted: editing the message does
        // not remove what was saved.
        for (const QString &file : both)
            QVERIFY(QFile::exists(file));

        edit.ClearAll();
        QVERIFY(edit.GetImageFileList().isEmpty());
        QVERIFY(edit.toPlainText().isEmpty());
    }

    void mediaPathUsesForwardSlashes()
    {
        MTextEdit edit;
        edit.SetCurrentMediaPath(QStringLiteral("C:\\Users\\x\\media"));
        // The spy must be in place before the insertion, because the signal is the only place this
        // test can read the path from.
        QSignalSpy failed(&edit, &MTextEdit::SigImageNotSaved);
        // The picture itself is valid and is handed over ready loaded, so the missing source file
        // does not matter; it is the save into the media folder that fails.
        edit.InsertImageFile(QStringLiteral("/nonexistent/a.jpg"), Picture(5, 5));
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.first().first().toString().startsWith(QStringLiteral("C:/Users/x/media/")));
        // Takes away the notice this failure raised, so that a later test comparing the whole list
        // of notices does not find it.
        TakeShownNotices();
    }

    void failedSaveIsReportedAndLeftOut()
    {
        PastingEdit edit;
        // The folder is named but never created, which makes the save fail.
        edit.SetCurrentMediaPath(media_.filePath(QStringLiteral("missing-folder")));
        QSignalSpy failed(&edit, &MTextEdit::SigImageNotSaved);
        PasteImage(edit, Picture(10, 10));
        QCOMPARE(failed.count(), 1);
        QVERIFY(edit.GetImageFileList().isEmpty());
        // A picture that was not saved must not be shown either, or the user would see one that is
        // missing from the file list.
        QVERIFY(InlineImages(edit.document()).isEmpty());
        QCOMPARE(TakeShownNotices(), QStringList{"Notification: Sorry, the picture could not be saved."});
    }

    void insertedFileKeepsItsExtension()
    {
        const QString source = media_.filePath(QStringLiteral("holiday.jpg"));
        QVERIFY(Picture(40, 30).save(source, "JPG"));
        QTemporaryDir target;
        MTextEdit edit;
        edit.SetCurrentMediaPath(target.path());
        edit.InsertImageFile(source, QImage(source));
        const QStringList files = edit.GetImageFileList();
        QCOMPARE(files.size(), 1);
        // The source's extension is added after the ".png" of the generated name, so holiday.jpg
        // ends in ".png.jpg".
        QVERIFY(files.first().endsWith(QStringLiteral(".png.jpg")));
        QVERIFY(QFile::exists(files.first()));
    }

    void pastedFilesAreCopied()
    {
        // The upper-case extension checks two things: that the file is still recognised as a
        // picture, and that its copy keeps the letters as they were.
        const QString picture = media_.filePath(QStringLiteral("map.PNG"));
        QVERIFY(Picture(12, 12).save(picture, "PNG"));
        const QString other = media_.filePath(QStringLiteral("notes.txt"));
        QFile text(other);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.close();

        QTemporaryDir target;
        PastingEdit edit;
        edit.SetCurrentMediaPath(target.path());
        QMimeData data;
        // One paste carries both kinds of file, so the handler has to sort them one by one.
        data.setUrls({QUrl::fromLocalFile(picture), QUrl::fromLocalFile(other)});
        edit.insertFromMimeData(&data);
        const QStringList files = edit.GetImageFileList();
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().endsWith(QStringLiteral(".PNG")));
        // What is not a picture goes in once, the standard way.
        QCOMPARE(edit.toPlainText().count(QStringLiteral("notes.txt")), 1);
    }

    // A file named as a picture that does not load is said, not copied.
    void aPictureThatDoesNotLoadIsToldAndNotCopied()
    {
        // The extension promises a picture but the content does not decode, so the name alone
        // cannot decide.
        const QString broken = media_.filePath(QStringLiteral("broken.png"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        QTemporaryDir target;
        PastingEdit edit;
        edit.SetCurrentMediaPath(target.path());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(broken)});
        edit.insertFromMimeData(&data);
        QCOMPARE(TakeShownNotices(), QStringList{"Notification: Sorry, the picture could not be read."});
        // The second way in: QImage(broken) is a null image. The earlier comparison has already
        // taken its notice, so exactly one new notice is expected here.
        edit.InsertImageFile(broken, QImage(broken));
        QCOMPARE(TakeShownNotices(), QStringList{"Notification: Sorry, the picture could not be read."});
        QVERIFY(edit.GetImageFileList().isEmpty());
        QVERIFY(InlineImages(edit.document()).isEmpty());
        // This folder belongs to the test alone, so an empty one shows that not even a partial
        // copy was left.
        QVERIFY(QDir(target.path()).isEmpty());
    }

    void pasteDisabledInsertsTheStandardWay()
    {
        QTemporaryDir target;
        PastingEdit edit;
        edit.SetCurrentMediaPath(target.path());
        edit.SetImagePasteDisabled(true);
        QMimeData data;
        data.setText(QStringLiteral("hello"));
        // The data offers text and a picture together, so the editor has a picture it could save
        // and must pass over.
        data.setImageData(Picture(10, 10));
        edit.insertFromMimeData(&data);
        QVERIFY(edit.GetImageFileList().isEmpty());
        QVERIFY(QDir(target.path()).isEmpty());
    }
};

// QTEST_MAIN creates the QApplication that widgets need before any test runs.
QTEST_MAIN(TstMessageInput)
#include "tst_message_input.moc"
