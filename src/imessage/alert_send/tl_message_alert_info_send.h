#pragma once

#include "records/tl_alert_send_records.h"
#include "tl_basic_widget.h"

class TLMessageAlertSendUI;

// The window in which the user confirms an alert, as far as the fast alert
// window needs it: who will receive it, the alert information and location
// details, Alert or Drill, Cancel and Send. Shown at once; deleted once
// closed. Mode 0 sends; the E911 mode is kept for the window's strip.
class TLMessageAlertSendBox : public BasicWidget
{
    Q_OBJECT

public:
    TLMessageAlertSendBox(const QString &title, const QString &message, QWidget *parent, int mode, bool showLocation,
                          int e911State);
    ~TLMessageAlertSendBox() override;

    int Mode() const { return mode_; }
    int E911State() const { return e911_state_; }
    TLMessageAlertSendUI *Form() const { return form_; }

signals:
    void SigChooseOk(AlertSendBoxStruct tag);

public slots:
    // Send: closes the box, then reports the trimmed texts and the choice.
    void onSigOK();
    void onSigCancel();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TLMessageAlertSendUI *form_;
    int mode_;
    int e911_state_;
};
