#pragma once

#include "records/tl_alert_send_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"

#include <QRadioButton>

class BasicButton;
class QHBoxLayout;
class TLE911UI;
class TLLineEdit;
class TLPainTextEdit;
class TLTextHighlyAdaptive;

// The small window in which the user confirms an alert: who will receive
// it, its information and location details, Alert or Drill, and for an
// E911 type whether it reaches the dispatchers. The release modes ask for a
// release text instead. It shows itself and deletes itself when closed.
class TLMessageAlertSendBox : public BasicWidget
{
    Q_OBJECT

public:
    enum Mode
    {
        SendMode = 0,
        ReleaseMode = 1,
        ReleaseDrillMode = 2,
    };

    TLMessageAlertSendBox(const QString &title, const QString &message, QWidget *parent, int mode, bool location,
                          int e911_state);
    ~TLMessageAlertSendBox() override;

    int E911State() const { return m_e911State; }
    TLE911UI *E911Strip() const { return m_e911; }
    TLPainTextEdit *TextEdit() const { return m_textEdit; }
    TLLineEdit *LocationEdit() const { return m_locationEdit; }
    QWidget *LocationRow() const { return m_locationRow; }
    QRadioButton *DrillRadio() const { return m_drill; }
    QRadioButton *AlertRadio() const { return m_alert; }
    BasicButton *CancelButton() const { return m_cancel; }
    BasicButton *OkButton() const { return m_ok; }
    TLTextHighlyAdaptive *MessageView() const { return m_message; }

signals:
    void SigChooseOk(AlertSendBoxStruct tag);
    void SigPreviousInterface(AlertSendBoxStruct tag);

public slots:
    void onSigOK();
    void onSigCancel();
    void onDrillRadioToggle(bool checked);
    void onAlertRadioToggle(bool checked);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    BasicDpiAwareWidget<QRadioButton> *makeRadio(const QString &text);

    QHBoxLayout *m_choiceRow = nullptr;
    BasicDpiAwareWidget<QRadioButton> *m_drill = nullptr;
    BasicDpiAwareWidget<QRadioButton> *m_alert = nullptr;
    TLTextHighlyAdaptive *m_message;
    QWidget *m_buttonBar;
    TLPainTextEdit *m_textEdit;
    QWidget *m_locationRow;
    TLLineEdit *m_locationEdit;
    TLE911UI *m_e911 = nullptr;
    int m_mode;
    int m_e911State;
    BasicButton *m_cancel;
    BasicButton *m_ok;
};
