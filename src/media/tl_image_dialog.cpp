/*
 * Shows a picture file in one reused window, scaled down to fit the screen and with the window
 * fixed to the resulting size.
 */
#include "tl_image_dialog.h"

#include "tl_log_line.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TLImageDialog *TLImageDialog::GetInstance()
{
    // Made on the first call; the same pointer is returned from then on.
    static TLImageDialog *instance = new TLImageDialog;
    return instance;
}

TLImageDialog::TLImageDialog()
    : BasicDialog(nullptr)
    , picture_(new QLabel(GetContentWidget()))
{
    setWindowFlag(Qt::Window);
    SetTitle(tr("Picture"));
    picture_->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

TLImageDialog::~TLImageDialog() = default;

void TLImageDialog::ShowImage(const QString &path)
{
    QImage image;
    if (!image.load(path)) {
        TL_LOG_INFO << "not a picture";
        // Closed so that an earlier picture does not stay up as if it were the requested one.
        close();
        return;
    }
    // At most two thirds of the screen, never enlarged.
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * 2 / 3;
    // On a 1920x1080 area the room is 1280x720: a 4000x1000 picture becomes 1280x320, while an
    // 800x600 one is used as it is.
    const QPixmap pixmap = QPixmap::fromImage(image.size().boundedTo(room) == image.size()
                                                  ? image
                                                  : image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture_->setPixmap(pixmap);
    setFixedSize(pixmap.size() + QSize(0, 40));
    showNormal();
    activateWindow();
}
