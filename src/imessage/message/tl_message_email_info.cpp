#include "tl_message_email_info.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TLShowEmailInfo::TLShowEmailInfo(QWidget *parent)
    : QWidget(parent, Qt::Window), subject_(new QLabel(this)), text_(new QPlainTextEdit(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Email"));
    subject_->setTextFormat(Qt::PlainText);
    text_->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(subject_);
    layout->addWidget(text_);
}

TLShowEmailInfo::~TLShowEmailInfo() = default;

void TLShowEmailInfo::SetEmailInfo(const QString &subject, const QString &text, int)
{
    subject_->setText(subject);
    text_->setPlainText(text);
}
