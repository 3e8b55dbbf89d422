#include "tl_message_sms_info.h"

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
