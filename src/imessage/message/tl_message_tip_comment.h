#pragma once

#include "tl_basic_widget.h"

class BasicButton;
class TLPlainTextEdit;

// The small window in which a handler types a comment or a closing note.
class TLMessageTipComment : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLMessageTipComment(QWidget *parent);
    ~TLMessageTipComment() override;

    TLPlainTextEdit *text_edit;
    BasicButton *send_button;
    BasicButton *cancel_button;
    // Set: Send no longer follows the text.
    bool text_optional = false;

signals:
    void SigSendInfo(QString info);

public slots:
    void onSend();
    void onCancel();
    void onTextEdit(bool exists);
};
