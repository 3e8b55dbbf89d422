/*
 * Shows the warning page for deleting an account and sends the request once the user has
 * confirmed. A click on the text or on the button opens the same confirmation box, and its Ok
 * leads to the request. The library answers with a sequence number, which tells whether the
 * request went out; the outcome of the deletion is not handled in this class.
 */
#include "ui_account_manager.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "ui_label.h"

#include <QVBoxLayout>

UI_AccountManager::UI_AccountManager(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    label_ = new UILabel(this, false);
    label_->setCursor(Qt::PointingHandCursor);
    label_->setStyleSheet(QStringLiteral("color:rgb(128, 128, 128);"));
    label_->setFixedHeight(ScaleRounded(60, GetDpiScale()));
    label_->setWordWrap(true);
    QFont labelFont = label_->font();
    labelFont.setPixelSize(14);
    label_->SetScaledFont(labelFont);
    // Our own text, so it may carry the red words as markup.
    label_->setTextFormat(Qt::RichText);
    // The anchor has no address, so it does no more than colour the words; clicks arrive through
    // the label's own signal.
    label_->setText(tr("Clicking <a style=\"color:rgb(215, 34, 34);\">Delete Account</a> button will delete the "
                       "account permanently, are you sure you want to delete your account?"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(ScaleRounded(30, GetDpiScale()));
    layout->addWidget(label_);
    // The button the text names.
    auto *button = new BasicButton(tr("Delete Account"), 3, 7, this);
    layout->addSpacing(ScaleRounded(10, GetDpiScale()));
    // Aligned left, the button keeps its own width and is not stretched across the page.
    layout->addWidget(button, 0, Qt::AlignLeft);
    layout->setAlignment(Qt::AlignTop);

    connect(label_, &UILabel::clicked, this, &UI_AccountManager::onDeleteCount);
    connect(button, &QPushButton::clicked, this, &UI_AccountManager::onDeleteCount);
}

UI_AccountManager::~UI_AccountManager() = default;

void UI_AccountManager::onDeleteCount()
{
    // The call returns the box and not the user's answer, so the answer comes by signal. Cancel is
    // not connected here and sends nothing.
    UI_MessageBoxModal *box = ShowModalMessageBoxEx(tr("Notification"), tr("Are you sure you want to delete your account?"),
                                                    QMessageBox::Ok | QMessageBox::Cancel, this, 1);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &UI_AccountManager::onChooseOk);
}

void UI_AccountManager::onChooseOk()
{
    // Starts at 0, the value that counts below as a request that was not sent.
    quint64 seqId = 0;
    BLLController::GetInstance()->BllAccountDelete(&seqId);
    TL_LOG_INFO << "UI_AccountManager::onChooseOk" << seqId;
    if (seqId != 0) {
        // The wait cursor stays on after this returns, since the request is still under way.
        setCursor(Qt::WaitCursor);
        return;
    }
    ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                        QMessageBox::Ok, this);
}
