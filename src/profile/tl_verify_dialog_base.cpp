/*
 * Provides the code field, the buttons and the resend countdown on which verification dialogs are
 * built. A derived class makes its own labels and fields with NewLabel and NewField, places the
 * Verify button itself, and calls AddCodeAndButtons for the rest. StartCountdown disables Verify
 * and starts a one-second timer; each tick updates the button text until EndCountdown restores the
 * button and calls onCountdownEnded. The buttons' clicks are not connected here, and Submit starts
 * disabled, so a derived class or its opener has to do both.
 */
#include "tl_verify_dialog_base.h"

#include "tl_basic_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // QPalette::All includes the disabled group, so the colour also holds while the button is
    // disabled, as Verify is during the countdown.
    palette.setColor(QPalette::All, QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace

TLVerifyDialogBase::TLVerifyDialogBase(QWidget *parent)
    : BasicDialog(parent, false, true, true, DefaultDialogMetrics(), false, false)
    , code_edit_(new BasicDpiAwareWidget<QLineEdit>(GetContentWidget()))
    , verify_button_(new BasicButton(tr("Verify"), 1, 4, GetContentWidget()))
    , cancel_button_(new BasicButton(tr("Cancel"), 2, 4, GetContentWidget()))
    , submit_button_(new BasicButton(tr("Submit"), 0, 4, GetContentWidget()))
    , resend_timer_(new QTimer(this))
{
    setWindowFlag(Qt::Window);
    SetModality(Qt::WindowModal);
    SetMinButtonVisible(false);
    // One tick a second, which lets seconds_left_ count ticks as seconds.
    resend_timer_->setInterval(1000);
    QFont buttonFont(font());
    buttonFont.setPixelSize(12);
    for (BasicButton *button : {verify_button_, cancel_button_, submit_button_})
        button->SetScaledFont(buttonFont);
    SetVerifyTextColour(Qt::white);
    setTextColour(cancel_button_, QColor(Qt::gray));
    setTextColour(submit_button_, Qt::white);
    submit_button_->SetEnabled(false);
    code_edit_->setPlaceholderText(tr("Please enter verification code"));
    // Lets the user type digits only. An empty field still counts as unfinished input, so it can
    // be cleared, and text set by code bypasses the check.
    code_edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), code_edit_));
    connect(resend_timer_, &QTimer::timeout, this, &TLVerifyDialogBase::onProfileVerficationCodeTimeout);
}

TLVerifyDialogBase::~TLVerifyDialogBase()
{
    // Stopped directly rather than through EndCountdown, which would touch the button and call a
    // virtual method during destruction.
    resend_timer_->stop();
}

QString TLVerifyDialogBase::FieldStyle()
{
    return QStringLiteral("background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); "
                          "border-radius: 6px; border-style: inset;padding-left:10px; padding-right:10px;");
}

QLabel *TLVerifyDialogBase::NewLabel(const QString &text, int width)
{
    auto *label = new QLabel(text, GetContentWidget());
    QFont labelFont(font());
    labelFont.setPixelSize(ScaleTruncated(14, dpi_scale_));
    label->setFont(labelFont);
    label->setFixedSize(ScaleRounded(width, dpi_scale_), ScaleRounded(20, dpi_scale_));
    return label;
}

BasicDpiAwareWidget<QLineEdit> *TLVerifyDialogBase::NewField(const QString &placeholder)
{
    auto *field = new BasicDpiAwareWidget<QLineEdit>(GetContentWidget());
    QFont fieldFont(font());
    fieldFont.setPixelSize(ScaleTruncated(12, dpi_scale_));
    field->setFont(fieldFont);
    field->setFixedHeight(ScaleTruncated(30, dpi_scale_));
    field->setStyleSheet(FieldStyle());
    field->setPlaceholderText(placeholder);
    return field;
}

// Expects a layout that ends up on the content widget, where the field and buttons already live.
// The verify button is not placed here.
void TLVerifyDialogBase::AddCodeAndButtons(QBoxLayout *layout)
{
    layout->addWidget(NewLabel(tr("Verification Code"), 219));
    QFont fieldFont(font());
    fieldFont.setPixelSize(ScaleTruncated(12, dpi_scale_));
    code_edit_->setFont(fieldFont);
    code_edit_->setFixedHeight(ScaleTruncated(30, dpi_scale_));
    code_edit_->setStyleSheet(FieldStyle());
    layout->addWidget(code_edit_);
    layout->addStretch();
    auto *buttons = new QHBoxLayout();
    buttons->addStretch(2);
    buttons->addWidget(cancel_button_);
    buttons->addStretch(1);
    buttons->addWidget(submit_button_);
    buttons->addStretch(2);
    layout->addLayout(buttons);
    layout->addStretch();
}

void TLVerifyDialogBase::SetVerifyTextColour(const QColor &colour)
{
    setTextColour(verify_button_, colour);
}

void TLVerifyDialogBase::StartCountdown()
{
    verify_button_->SetEnabled(false);
    SetVerifyTextColour(Qt::black);
    verify_button_->setText(tr("Resend 60s"));
    seconds_left_ = 60;
    // Starting a running QTimer restarts it, so a repeated call begins again at a full 60 seconds.
    resend_timer_->start();
    counting_ = true;
}

void TLVerifyDialogBase::EndCountdown()
{
    counting_ = false;
    verify_button_->SetEnabled(true);
    SetVerifyTextColour(Qt::white);
    verify_button_->setText(tr("Verify"));
    resend_timer_->stop();
    // Runs last, so an override may call StartCountdown again without the timer being stopped
    // behind it.
    onCountdownEnded();
}

void TLVerifyDialogBase::onProfileVerficationCodeTimeout()
{
    // From 60, the first tick shows 59 and the sixtieth shows 0; the tick after that ends the
    // countdown.
    if (seconds_left_ > 0) {
        --seconds_left_;
        verify_button_->setText(tr("Resend %1s").arg(seconds_left_));
        return;
    }
    EndCountdown();
}
