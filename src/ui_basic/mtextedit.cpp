/*
 * Takes pictures into a rich-text editor and keeps a file of each in the media folder. Pasted data
 * arrives in insertFromMimeData and pictures from the view in InsertImageFile; both choose a free
 * name, write the file and pass the outcome to Keep, which shows the picture and records its URL
 * with the file's path. GetImageFileList later compares that record with the document, so a
 * picture the user deleted from the text is left out. SetCurrentMediaPath has to come before the
 * first picture, since the destinations are built from it.
 */
#include "mtextedit.h"
#include "tl_context_menu.h"

#include "tl_log_line.h"
#include "tl_message_boxes.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>

MTextEdit::MTextEdit(QWidget *parent) : BasicDpiAwareWidget<QTextEdit>(parent)
{
    // The surrounding view takes dropped files and passes pictures in.
    setAcceptDrops(false);
}

MTextEdit::~MTextEdit() = default;

void MTextEdit::SetCurrentMediaPath(const QString &path)
{
    // Stored with forward slashes, as the code appends "/" and a name to it: "C:\media" becomes
    // "C:/media".
    media_path_ = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    TL_LOG_INFO << media_path_;
}

void MTextEdit::SetImagePasteDisabled(bool disabled)
{
    image_paste_disabled_ = disabled;
}

void MTextEdit::SetModeFlag(bool flag)
{
    mode_flag_ = flag;
}

QString MTextEdit::UniquePictureStem(const QString &extension) const
{
    const QString stem = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmsszzz"));
    // A name is taken when this edit has recorded it or a file has it. QFile::copy does not
    // overwrite, so a name already on disk would make the copy fail.
    const auto taken = [this, &extension](const QString &candidate) {
        const QString name = candidate + extension;
        return inserted_images_.contains(QUrl(name)) || QFileInfo::exists(media_path_ + QLatin1Char('/') + name);
    };
    QString candidate = stem;
    for (int n = 1; taken(candidate); ++n)
        candidate = QStringLiteral("%1_%2").arg(stem).arg(n);
    return candidate;
}

// The caller has already tried to write the file, and stored is the result. Only a picture whose
// file exists is shown and recorded, so each path in inserted_images_ was written successfully.
bool MTextEdit::Keep(const QUrl &url, const QImage &image, const QString &destination, bool stored)
{
    if (!stored) {
        TL_LOG_WARN << "picture not saved" << destination;
        // Left out of the message, which says so: a paste that silently does
        // nothing reads as a broken paste.
        ShowMessageBox(tr("Notification"), tr("Sorry, the picture could not be saved."));
        emit SigImageNotSaved(destination);
        return false;
    }
    dropImage(url, image);
    inserted_images_.insert(url, destination);
    return true;
}

bool MTextEdit::Loaded(const QImage &image, const QString &sourcePath)
{
    if (!image.isNull())
        return true;
    TL_LOG_WARN << "picture not read" << sourcePath;
    // Named as a picture but not one: said, and nothing is copied for it.
    ShowMessageBox(tr("Notification"), tr("Sorry, the picture could not be read."));
    return false;
}

void MTextEdit::InsertImageFile(const QString &sourcePath, const QImage &image)
{
    if (!Loaded(image, sourcePath))
        return;
    const int dot = sourcePath.lastIndexOf(QLatin1Char('.'));
    // A dot counts only after the last slash: "/a.b/photo" has no extension, while "/a/photo.jpg"
    // gives ".jpg".
    const QString extension = dot > sourcePath.lastIndexOf(QLatin1Char('/')) ? sourcePath.mid(dot) : QString();
    const QString name = UniquePictureStem(QStringLiteral(".png") + extension) + QStringLiteral(".png");
    // The URL in the text ends in ".png" and the file adds the source's own extension: a JPEG is
    // copied to "<stem>.png.jpg" and shown under "<stem>.png".
    const QString destination = media_path_ + QLatin1Char('/') + name + extension;
    Keep(QUrl(name), image, destination, QFile::copy(sourcePath, destination));
}

void MTextEdit::dropImage(const QUrl &url, const QImage &image)
{
    if (image.isNull())
        return;
    QImage shown = image;
    if (image.height() > 120) {
        // Only the inline view shrinks, in proportion: 800x600 is shown at 160x120, while the file
        // keeps its full size.
        shown = image.scaledToHeight(120, Qt::FastTransformation);
        TL_LOG_INFO << "picture" << image.size() << "shown at" << shown.size();
    }
    // The resource is registered under the same URL that the image is inserted with; that is how
    // the document finds the pixels.
    document()->addResource(QTextDocument::ImageResource, url, shown);
    textCursor().insertImage(url.toString());
}

QStringList MTextEdit::GetImageFileList() const
{
    const QString html = document()->toHtml();
    QStringList files;
    for (auto it = inserted_images_.cbegin(); it != inserted_images_.cend(); ++it) {
        // The record is not updated when the user edits, so the document's HTML decides which
        // pictures are still there. The paths come in hash order, not in the order of the text.
        if (html.contains(it.key().toString())) {
            TL_LOG_INFO << it.key();
            files << it.value();
        }
    }
    return files;
}

QString MTextEdit::GetPlainText() const
{
    QString text = toPlainText();
    text.remove(QChar(0x0000));
    // Qt puts this character into the plain text in place of each inline picture.
    text.remove(QChar(QChar::ObjectReplacementCharacter));
    return text;
}

void MTextEdit::ClearAll()
{
    clear();
    // clear() empties only the document; the record of pictures has to be dropped separately.
    inserted_images_.clear();
}

void MTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (image_paste_disabled_) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // Image data comes before URLs: a clipboard that offers both is saved as one PNG and its URLs
    // are not looked at.
    if (source->hasImage()) {
        const QString name = UniquePictureStem(QStringLiteral(".png")) + QStringLiteral(".png");
        const QImage image = qvariant_cast<QImage>(source->imageData());
        const QString destination = media_path_ + QLatin1Char('/') + name;
        Keep(QUrl(name), image, destination, image.save(destination, "PNG"));
        return;
    }
    if (!source->hasUrls()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    bool otherData = false;
    const QList<QUrl> urls = source->urls();
    for (const QUrl &url : urls) {
        const QFileInfo file(url.toLocalFile());
        // Suffixes are compared in lower case, so "photo.JPG" matches "jpg". Web addresses and
        // other files are left to the standard insertion after the loop.
        if (!url.isLocalFile() || !formats.contains(file.suffix().toLower().toUtf8())) {
            otherData = true;
            continue;
        }
        const QImage image(file.filePath());
        // An unreadable picture is reported and skipped; the remaining URLs are still handled.
        if (!Loaded(image, file.filePath()))
            continue;
        const QString extension = QLatin1Char('.') + file.suffix();
        const QString destination = media_path_ + QLatin1Char('/') + UniquePictureStem(extension) + extension;
        Keep(url, image, destination, QFile::copy(file.filePath(), destination));
    }
    // Whatever is not a picture file goes in once, the standard way.
    if (otherData)
        QTextEdit::insertFromMimeData(source);
}

void MTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setStyleSheet(QStringLiteral("QMenu::item{color: black;}QMenu::item:selected {background-color: #cce8ff; "
                                       "color: black;}QMenu::item:disabled {color: gray;}"));
    RunContextMenu(menu, event->globalPos());
}

// The base class is not called, so a drop that arrives here inserts nothing.
void MTextEdit::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data->hasText())
        TL_LOG_INFO << "text" << data->text();
    else if (data->hasUrls())
        TL_LOG_INFO << "urls" << data->urls();
}
