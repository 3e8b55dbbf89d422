#pragma once

#include "tl_basic_widget.h"

class BasicButton;
class QLabel;
class QTimer;

// The "Panic" countdown: five seconds, shown as they run out, after which
// the panic is sent unless the user cancels; Send sends at once. The window
// closes and deletes itself after either.
class TLMessageChatInfoPanic : public BasicWidget
{
    Q_OBJECT

public:
    TLMessageChatInfoPanic(bool isCircle, QWidget *parent);
    ~TLMessageChatInfoPanic() override;

    // One second of the countdown; tests make it shorter.
    static void SetTickInterval(int milliseconds);

    int RemainingSeconds() const { return remaining_; }
    QLabel *CountdownLabel() const { return countdown_label_; }
    QLabel *TextLabel() const { return text_label_; }
    BasicButton *SendButton() const { return send_button_; }
    BasicButton *CancelButton() const { return cancel_button_; }

signals:
    void SigSendPanic();
    void SigCancelPanic();

public slots:
    void onTimerOut();
    void onSendPanic();
    void onCancelPanic();

private:
    QString CountdownText() const;
    void Finish();

    int remaining_ = 5;
    QLabel *countdown_label_;
    QLabel *text_label_;
    BasicButton *send_button_;
    BasicButton *cancel_button_;
    QTimer *timer_;
};
