/*
 * Shows a fixed warning on top of other windows and gets rid of itself afterwards. The OK button
 * and the title bar's close signal go through onCloseWnd(), while a close request to the window
 * arrives in closeEvent(); both end in the same accept and delayed deletion.
 */
#include "tl_check_required_files.h"

#include "tl_basic_button.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>

CheckRequiredFiles::CheckRequiredFiles(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false, false)
{
    SetTitle(tr("Warning"));
    SetMinButtonVisible(false);
    SetScaledFixedSize(480, 180);
    // Changing window flags hides a visible window, so this belongs before the dialog is shown.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    auto *message = new BasicDpiAwareWidget<QLabel>(
        tr("One or more necessary files in the Tolvaren application folder are missing. Please re-install "
           "Tolvaren or contact your administrator for assistance."));
    message->setWordWrap(true);
    QFont messageFont;
    messageFont.setPixelSize(14);
    message->SetScaledFont(messageFont);
    message->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84);"));

    auto *icon = new BasicDpiAwareWidget<QLabel>();
    icon->SetScaledFixedSize(30, 30);
    icon->setPixmap(QPixmap(QStringLiteral(":/common/failed_bar.png"))
                        .scaledToWidth(ScaleTruncated(30, GetDpiScaleFactor()), Qt::SmoothTransformation));

    auto *row = new BasicDpiAwareLayout<QHBoxLayout>();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(icon);
    row->addSpacing(ScaleTruncated(15, row->GetDpiScale()));
    row->addWidget(message);

    auto *ok = new BasicButton(tr("OK"), 0, 1, nullptr);
    auto *buttonRow = new BasicDpiAwareLayout<QHBoxLayout>();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    buttonRow->addWidget(ok);
    buttonRow->setAlignment(Qt::AlignCenter);

    auto *layout = new BasicDpiAwareLayout<QVBoxLayout>(GetContentWidget());
    layout->SetScaledContentsMargins(15, 20, 15, 15);
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addStretch();
    layout->addLayout(buttonRow);

    connect(ok, &QPushButton::clicked, this, &CheckRequiredFiles::onCloseWnd);
    connect(this, &BasicDialog::CloseWnd, this, &CheckRequiredFiles::onCloseWnd);
}

CheckRequiredFiles::~CheckRequiredFiles() = default;

// deleteLater() waits for the event loop, so the dialog and its button still exist while the click
// signal that led here returns. The caller must not use the pointer after that.
void CheckRequiredFiles::onCloseWnd()
{
    accept();
    deleteLater();
}

// Replaces QDialog's own handling, which would reject, so that this way out also counts as
// accepted. A second deleteLater() on the same object does no harm.
void CheckRequiredFiles::closeEvent(QCloseEvent *event)
{
    accept();
    deleteLater();
    event->accept();
}
