#pragma once

#include "tl_basic_dialog.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLineEdit>

class BasicButton;
class QBoxLayout;
class QLabel;
class QTimer;

// What the two verification dialogs share: the code field, Verify with its
// 60-second "Resend" countdown, and Cancel and Submit.
class TLVerifyDialogBase : public BasicDialog
{
    Q_OBJECT

public:
    explicit TLVerifyDialogBase(QWidget *parent);
    ~TLVerifyDialogBase() override;

    BasicButton *VerifyButton() const { return verify_button_; }
    BasicButton *SubmitButton() const { return submit_button_; }
    BasicButton *CancelButton() const { return cancel_button_; }
    QLineEdit *CodeEdit() const { return code_edit_; }
    QTimer *ResendTimer() const { return resend_timer_; }
    bool IsCounting() const { return counting_; }

public slots:
    void onProfileVerficationCodeTimeout();

protected:
    // The grey rounded style of the dialogs' fields.
    static QString FieldStyle();
    QLabel *NewLabel(const QString &text, int width);
    // The code label and field, then the button row under a stretch.
    void AddCodeAndButtons(QBoxLayout *layout);
    BasicDpiAwareWidget<QLineEdit> *NewField(const QString &placeholder);
    void SetVerifyTextColour(const QColor &colour);
    void StartCountdown();
    // Back to "Verify" at once.
    void EndCountdown();
    virtual void onCountdownEnded() {}

    BasicDpiAwareWidget<QLineEdit> *code_edit_;
    BasicButton *verify_button_;
    BasicButton *cancel_button_;
    BasicButton *submit_button_;
    QTimer *resend_timer_;
    int seconds_left_ = 60;
    bool counting_ = false;
};
