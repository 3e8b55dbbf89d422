#include "tl_message_sms_info.h"

#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_pain_text_edit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TLShowSMSInfo::TLShowSMSInfo(QWidget *parent)
    : QWidget(parent, Qt::Window), receivers_(new QLabel(this)), text_(new QPlainTextEdit(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("SMS"));
    text_->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(receivers_);
    layout->addWidget(text_);
}

TLShowSMSInfo::~TLShowSMSInfo() = default;

void TLShowSMSInfo::SetSmsInfo(int choice, const QString &text)
{
    QStringList receivers;
    if (choice == 0 || choice == 2)
        receivers << tr("All Group Users");
    if (choice == 1 || choice == 2)
        receivers << tr("SMS Members");
    receivers_->setText(receivers.join(QStringLiteral(", ")));
    text_->setPlainText(text);
}

TLMessageSmSInfo::TLMessageSmSInfo(QWidget *parent)
    : BasicWidget(parent), text_(new TLPainTextEdit), send_button_(new BasicButton(tr("Send"), 0, 4))
{
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetFrameFixedSize(500, 544);
    SetTitle(tr("Send SMS"));
    text_->SetFontPixelSizeScaled(14);
    text_->SetMaxLength(256);
    text_->setPlaceholderText(tr("Please enter SMS information"));
    send_button_->SetEnabled(false);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->addWidget(text_);
    layout->addWidget(send_button_, 0, Qt::AlignHCenter);
    connect(text_, &QPlainTextEdit::textChanged, this,
            [this] { send_button_->SetEnabled(!text_->toPlainText().isEmpty()); });
    connect(send_button_, &QPushButton::clicked, this, [this] {
        emit SigSendSMS(text_->toPlainText(), 0);
        close();
        deleteLater();
    });
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
}

TLMessageSmSInfo::~TLMessageSmSInfo() = default;

void TLMessageSmSInfo::showGroupMemberNumber()
{
    TL_LOG_INFO << "group" << group_id_;
}
