#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "records/tl_alert_send_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"

#include <QRadioButton>
#include <QStackedWidget>
#include <QWidget>

class BasicButton;
class TLLineEdit;
class TLMessageBstAlertEnhancement;
class TLPainTextEdit;
class TLTextHighlyAdaptive;

// The alert information page of the alert-send wizard: who will receive
// the alert, Alert or Drill, the location details, the alert information,
// Cancel and Send.
class TLMessageAlertSendUI : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageAlertSendUI(QWidget *parent);
    ~TLMessageAlertSendUI() override;

    // confirmation is rich text built from escaped parts.
    void SetContent(const QString &confirmation, bool showLocation, const QString &information,
                    const QString &location, bool drill);

    TLTextHighlyAdaptive *ConfirmationView() const { return confirmation_; }
    QRadioButton *AlertRadio() const { return alert_radio_; }
    QRadioButton *DrillRadio() const { return drill_radio_; }
    QWidget *LocationRow() const { return location_row_; }
    TLLineEdit *LocationEdit() const { return location_; }
    TLPainTextEdit *InformationEdit() const { return information_; }
    BasicButton *CancelButton() const { return cancel_; }
    BasicButton *SendButton() const { return send_; }

signals:
    void SigChooseOk(AlertSendBoxStruct tag);
    void SigCancel();

public slots:
    void onSigOK();
    void onSigCancel();

private:
    TLTextHighlyAdaptive *confirmation_;
    BasicDpiAwareWidget<QRadioButton> *alert_radio_;
    BasicDpiAwareWidget<QRadioButton> *drill_radio_;
    QWidget *location_row_;
    TLLineEdit *location_;
    TLPainTextEdit *information_;
    BasicButton *cancel_;
    BasicButton *send_;
};

// The alert-send wizard: completes an alert chosen on a group's alert type
// page, either with its information (SigSendAlertType: send it now) or with
// the further groups that receive it (SigSendNextAlertType: confirm it in
// the alert send box). It never sends anything itself. Deleted once closed.
class TLAlertSendUI : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLAlertSendUI(QWidget *parent);
    ~TLAlertSendUI() override;

    // The group the alert is sent from; set before ShowAlertSend.
    void SetGroupStateInfo(const MessageGroupStateInfoStruct &state) { group_state_ = state; }
    // Shows the first page for the record: the group page when the group
    // may alert other groups, else the alert information page.
    void ShowAlertSend(const BllV50AlertSendStruct &record);

    const BllV50AlertSendStruct &Record() const { return record_; }
    QStackedWidget *Pages() const { return pages_; }
    TLMessageAlertSendUI *InformationPage() const { return information_page_; }
    TLMessageBstAlertEnhancement *GroupPage() const { return group_page_; }

signals:
    void SigSendAlertType(BllV50AlertSendStruct tag);
    void SigSendNextAlertType(BllV50AlertSendStruct tag);

public slots:
    void onChooseOk(AlertSendBoxStruct tag);
    void onAlertSendGroupListSendAlert();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void ShowInformationPage();
    void ShowGroupPage();

    QStackedWidget *pages_;
    MessageGroupStateInfoStruct group_state_;
    BllV50AlertSendStruct record_;
    TLMessageAlertSendUI *information_page_ = nullptr;
    TLMessageBstAlertEnhancement *group_page_ = nullptr;
};
