/*
 * Builds a notice box whose buttons depend on the flags passed in, then wires its ways out. OK
 * accepts the dialog, while Cancel, the timer and the title bar's close signal close it. The
 * finished signal then schedules the box for deletion, so a caller must not keep a plain pointer
 * to it beyond that.
 */
#include "tl_message_box.h"

#include "tl_basic_button.h"
#include "tl_message_box_parts.h"
#include "tl_text_highly_adaptive.h"

#include <QTimer>

UI_MessageBox::UI_MessageBox(const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
                             int autoCloseMs, QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false, false)
{
    SetMinButtonVisible(false);
    SetFrameFixedWidth(320);
    SetTitle(PlainBoxTitle(title));
    SetScaledSpacing(0);
    SetFrameContentsMargins(0, 0, 0, 0);

    text_view_ = MakeMessageBoxText(text);
    // This call sets row_layout_, so it has to come before anything is added to the row.
    button_row_ = MakeMessageBoxButtonRow(row_layout_);
    row_layout_->addStretch(2);
    if (buttons & QMessageBox::Cancel) {
        cancel_button_ = new BasicButton(tr("Cancel"), 2, 1);
        connect(cancel_button_, &QPushButton::clicked, this, &QWidget::close);
        row_layout_->addWidget(cancel_button_);
        row_layout_->addStretch(1);
    }
    if (buttons & QMessageBox::Ok) {
        ok_button_ = new BasicButton(tr("OK"), 0, 1);
        connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
        row_layout_->addWidget(ok_button_);
        row_layout_->addStretch(1);
    }
    // Keeps the buttons centred: one button has a stretch of 2 on its left and 1 + 1 on its right;
    // two have 2, 1 and 1 + 1.
    row_layout_->addStretch(1);
    content_layout_ = LayOutMessageBox(GetContentWidget(), text_view_, button_row_);
    // OK is the default when present, else Cancel; a button that was not asked for is passed as
    // null.
    LetKeysReachButtons({cancel_button_, ok_button_}, ok_button_ ? ok_button_ : cancel_button_);
    CloseOnEscape();

    if (autoCloseMs != 0) {
        // The buttons are only hidden: OkButton() and CancelButton() still return those that were
        // made.
        button_row_->hide();
        close_timer_ = new QTimer(this);
        close_timer_->setSingleShot(true);
        connect(close_timer_, &QTimer::timeout, this, &QWidget::close);
        close_timer_->start(autoCloseMs);
    }
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
    // Nobody keeps a box after it was answered.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    // Above the window it belongs to, not above every window: a window
    // opened after it comes above it.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    KeepAboveOwner();
}

UI_MessageBox::~UI_MessageBox()
{
    if (close_timer_)
        close_timer_->stop();
}
