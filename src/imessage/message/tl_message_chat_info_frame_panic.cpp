// Raising a panic from the conversation after a countdown, quitting it
// after a confirmation, and the buttons that show which of the two applies.
#include "tl_message_chat_info_frame.h"

#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_box_modal.h"
#include "tl_message_chat_info_panic.h"
#include "tl_online_state.h"
#include "tl_qpush_button.h"

void TLMessageChatInfoFrame::ShowNetworkUnavailable(bool modal)
{
    const QString text = tr("Network unavailable. Please check your network settings.");
    if (modal)
        ShowModalMessageBoxEx(tr("Notification"), text, QMessageBox::Ok, this, 0);
    else
        ShowMessageBox(tr("Notification"), text);
}

// Only starts the countdown. Nothing is sent until it emits SigSendPanic, and cancelling leads to
// an empty slot, so state and buttons stay as they are.
void TLMessageChatInfoFrame::onPanicSend()
{
    if (!IsClientOnline()) {
        TL_LOG_INFO << "offline: no panic";
        ShowNetworkUnavailable(true);
        return;
    }
    auto *countdown = new TLMessageChatInfoPanic(kind_ == 1, this);
    connect(countdown, &TLMessageChatInfoPanic::SigCancelPanic, this, &TLMessageChatInfoFrame::onSigCancel);
    connect(countdown, &TLMessageChatInfoPanic::SigSendPanic, this, &TLMessageChatInfoFrame::onSigSendPanic);
}

void TLMessageChatInfoFrame::onSigSendPanic()
{
    // Asked again because the connection may have been lost during the countdown. Returning here
    // leaves panic_state_ and the buttons unchanged.
    if (!IsClientOnline()) {
        TL_LOG_INFO << "offline: the panic is not sent";
        ShowNetworkUnavailable(true);
        return;
    }
    // A pane may lack the two buttons; the signal below goes out all the same. State and buttons
    // must change together, as RefreshPanicButtons later works from panic_state_ alone.
    if (send_panic_button_ && quit_panic_button_) {
        panic_state_ = 1;
        send_panic_button_->hide();
        quit_panic_button_->show();
    }
    emit SigSendPanic(true);
}

void TLMessageChatInfoFrame::onSigCancel()
{
}

void TLMessageChatInfoFrame::onPanicQuit()
{
    if (!IsClientOnline()) {
        TL_LOG_INFO << "offline: the panic is not quit";
        ShowNetworkUnavailable(false);
        return;
    }
    UI_MessageBoxModal *box =
        ShowModalMessageBoxEx(tr("Notification"), tr("Are you sure you want to quit Panic state?"),
                              QMessageBox::Ok | QMessageBox::Cancel, this, 0);
    // The box is not yet answered at this point, so the answer arrives through these signals.
    // onPanicQuitOk then tests the connection once more.
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageChatInfoFrame::onPanicQuitOk);
    connect(box, &UI_MessageBoxModal::SigChooseCancel, this, &TLMessageChatInfoFrame::onPanicQuitCancel);
}

void TLMessageChatInfoFrame::onPanicQuitOk()
{
    if (!IsClientOnline()) {
        TL_LOG_INFO << "offline: the panic is not quit";
        ShowNetworkUnavailable(true);
        return;
    }
    if (send_panic_button_ && quit_panic_button_) {
        panic_state_ = 0;
        quit_panic_button_->hide();
        send_panic_button_->show();
    }
    emit SigSendPanic(false);
}

void TLMessageChatInfoFrame::onPanicQuitCancel()
{
}

// Changes only the state and the buttons. Unlike onPanicQuitOk it emits no SigSendPanic, so
// calling it sends nothing.
void TLMessageChatInfoFrame::ShowSendPanicButton()
{
    if (!send_panic_button_ || !quit_panic_button_)
        return;
    panic_state_ = 0;
    send_panic_button_->show();
    quit_panic_button_->hide();
}

void TLMessageChatInfoFrame::ShowQuitPanicButton()
{
    if (!send_panic_button_ || !quit_panic_button_)
        return;
    panic_state_ = 1;
    quit_panic_button_->show();
    send_panic_button_->hide();
}

// Restores the buttons from panic_state_, for instance after HidePanicButtons: state 0 shows the
// send button, 1 the quit button.
void TLMessageChatInfoFrame::RefreshPanicButtons()
{
    if (!send_panic_button_ || !quit_panic_button_)
        return;
    send_panic_button_->setVisible(panic_state_ == 0);
    quit_panic_button_->setVisible(panic_state_ == 1);
}

// Does nothing while panic_state_ is 1, so the way to quit a running panic stays on screen.
void TLMessageChatInfoFrame::HidePanicButtons()
{
    if (!send_panic_button_ || !quit_panic_button_ || panic_state_ != 0)
        return;
    send_panic_button_->hide();
    quit_panic_button_->hide();
}
