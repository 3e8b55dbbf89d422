#include "tl_message_alert_info_send.h"

#include "tl_alert_send_ui.h"
#include "tl_basic_button.h"
#include "tl_line_edit.h"
#include "tl_pain_text_edit.h"

#include <QCloseEvent>
#include <QVBoxLayout>

TLMessageAlertSendBox::TLMessageAlertSendBox(const QString &title, const QString &message, QWidget *parent, int mode,
                                             bool showLocation, int e911State)
    : BasicWidget(parent, false, true, true, DefaultDialogMetrics(), false)
    , form_(new TLMessageAlertSendUI(GetContentWidget()))
    , mode_(mode)
    , e911_state_(e911State)
{
    registerAlertSendRecordTypes();
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(title);
    SetFrameFixedSize(437, 465);
    form_->SetContent(message, showLocation, QString(), QString(), false);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form_);
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
    connect(form_->SendButton(), &QPushButton::clicked, this, &TLMessageAlertSendBox::onSigOK);
    connect(form_->CancelButton(), &QPushButton::clicked, this, &TLMessageAlertSendBox::onSigCancel);
    showNormal();
    activateWindow();
}

TLMessageAlertSendBox::~TLMessageAlertSendBox() = default;

void TLMessageAlertSendBox::onSigOK()
{
    AlertSendBoxStruct choice;
    choice.alert_information = form_->InformationEdit()->toPlainText().trimmed();
    choice.location_name = form_->LocationEdit()->text().trimmed();
    choice.drill = mode_ == 0 && form_->DrillRadio()->isChecked();
    close();
    emit SigChooseOk(choice);
}

void TLMessageAlertSendBox::onSigCancel()
{
    close();
}

void TLMessageAlertSendBox::closeEvent(QCloseEvent *event)
{
    BasicWidget::closeEvent(event);
    deleteLater();
}
