#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QTextEdit>
#include <QUrl>

// The rich input of the message composers. Besides text it takes pictures:
// a pasted picture, a pasted picture file or one the view hands over is
// saved or copied into the media folder and shown inline (taller ones
// reduced to 120 px). On sending the view asks for the files of the pictures
// still in the text and for the text without them.
class MTextEdit : public BasicDpiAwareWidget<QTextEdit>
{
    Q_OBJECT

public:
    explicit MTextEdit(QWidget *parent = nullptr);
    ~MTextEdit() override;

    void SetCurrentMediaPath(const QString &path);
    // Conversations that send text only insert pasted data the standard way.
    void SetImagePasteDisabled(bool disabled);
    void SetModeFlag(bool flag);
    // A picture the view loaded from sourcePath; it is copied first and shown
    // only when the copy is there.
    void InsertImageFile(const QString &sourcePath, const QImage &image);
    void dropImage(const QUrl &url, const QImage &image);
    QStringList GetImageFileList() const;
    QString GetPlainText() const;
    void ClearAll();

signals:
    // The picture could not be saved into the media folder and was left out.
    void SigImageNotSaved(QString destination);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // A picture name "yyyyMMdd_hhmmsszzz" not yet used in this edit or the
    // media folder (a second picture of the same millisecond gets "_1").
    QString UniquePictureStem(const QString &extension) const;
    bool Keep(const QUrl &url, const QImage &image, const QString &destination, bool stored);
    // Whether the picture loaded; the user is told when it did not.
    bool Loaded(const QImage &image, const QString &sourcePath);

    QString media_path_;
    QHash<QUrl, QString> inserted_images_;
    bool image_paste_disabled_ = false;
    bool mode_flag_ = false;
};
