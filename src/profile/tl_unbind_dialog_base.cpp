/*
 * Lays out a fixed-size dialog that shows one bound value with a button to change it and a button
 * to unbind it. A derived class passes the wording to the constructor and then calls setupUI,
 * which places the widgets and connects the buttons. A click on change goes straight to
 * EmitChange. A click on unbind first asks a question, and an OK answer reaches EmitUnbind only if
 * the client is online at that moment.
 */
#include "tl_unbind_dialog_base.h"

#include "tl_account_dialog_support.h"
#include "tl_basic_button.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TLUnbindDialogBase::TLUnbindDialogBase(QWidget *parent, const Texts &texts)
    : BasicDialog(parent, false, true, true, DefaultDialogMetrics(), false, false)
    , texts_(texts)
    , change_button_(new BasicButton(texts.changeButton, 0, 8, GetContentWidget()))
    , unbind_button_(new BasicButton(texts.unbindButton, 3, 8, GetContentWidget()))
    , value_label_(new QLabel(GetContentWidget()))
{
    // Keeps the dialog a top-level window although it has a parent widget.
    setWindowFlag(Qt::Window);
    SetScaledFixedSize(390, 330);
    SetTitle(texts.title);
    SetMinButtonVisible(false);
}

TLUnbindDialogBase::~TLUnbindDialogBase()
{
    // Cuts the connections made to this dialog's own signals, so listeners hear nothing more from
    // it while the base classes are torn down, destroyed() included.
    disconnect();
}

// Call it once per dialog: a second call would connect both buttons again, and each click would
// then act twice.
void TLUnbindDialogBase::setupUI(const QString &value)
{
    const double s = dpi_scale_;
    QWidget *content = GetContentWidget();
    const auto label = [content, s](const QString &text, int pixels) {
        auto *shown = new QLabel(text, content);
        QFont labelFont(content->font());
        labelFont.setPixelSize(ScaleTruncated(pixels, s));
        shown->setFont(labelFont);
        shown->setWordWrap(true);
        // Plain text keeps Qt from reading markup in the string, so "<b>" appears as typed.
        shown->setTextFormat(Qt::PlainText);
        shown->setAlignment(Qt::AlignCenter);
        return shown;
    };
    QLabel *heading = label(texts_.heading, 14);
    QFont valueFont(font());
    valueFont.setPixelSize(ScaleTruncated(14, s));
    value_label_->setFont(valueFont);
    value_label_->setWordWrap(true);
    value_label_->setTextFormat(Qt::PlainText);
    value_label_->setAlignment(Qt::AlignCenter);
    value_label_->setText(value);
    QLabel *note = label(texts_.note, 12);

    auto *bar = new QWidget(content);
    bar->setFixedHeight(ScaleTruncated(90, s));
    auto *buttons = new QHBoxLayout(bar);
    // The stretches share the spare width 2:1:2, so 100 spare pixels become 40, 20 and 40.
    buttons->addStretch(2);
    buttons->addWidget(change_button_);
    buttons->addStretch(1);
    buttons->addWidget(unbind_button_);
    buttons->addStretch(2);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(ScaleTruncated(20, s), ScaleTruncated(5, s), ScaleTruncated(20, s), 0);
    layout->setSpacing(0);
    layout->addSpacing(ScaleTruncated(30, s));
    layout->addWidget(heading);
    layout->addSpacing(ScaleTruncated(2, s));
    layout->addWidget(value_label_);
    layout->addSpacing(ScaleTruncated(30, s));
    layout->addWidget(note);
    layout->addStretch();
    layout->addWidget(bar, 0, Qt::AlignBottom);

    connect(change_button_, &QPushButton::clicked, this, &TLUnbindDialogBase::onProfileVerifyBtnClicked);
    connect(unbind_button_, &QPushButton::clicked, this, &TLUnbindDialogBase::onProfileUnbindBtnClicked);
}

void TLUnbindDialogBase::onProfileVerifyBtnClicked()
{
    EmitChange();
}

void TLUnbindDialogBase::onProfileUnbindBtnClicked()
{
    UI_MessageBoxModal *question =
        ShowModalMessageBoxEx(tr("Notification"), texts_.question, QMessageBox::Ok | QMessageBox::Cancel, this, 11);
    // Cancel is not connected, so that answer changes nothing here. The connection is made after
    // the box is created and relies on the call returning before the user answers.
    connect(question, &UI_MessageBoxModal::SigChooseOk, this, &TLUnbindDialogBase::onChooseOk);
}

void TLUnbindDialogBase::onChooseOk()
{
    // Read once, so that the log and the branch below agree even if the connection changes in
    // between.
    const bool online = IsClientOnline();
    LogConfirmation(online);
    if (online) {
        EmitUnbind();
        return;
    }
    ShowMessageBox(tr("Notification"), AccountNetworkUnavailableText());
}
