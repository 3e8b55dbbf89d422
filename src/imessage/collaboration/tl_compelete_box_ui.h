#pragma once

#include "tl_basic_widget.h"

class BasicButton;
class TLPainTextEdit;
class TLTextHighlyAdaptive;

// The window-modal box that asks for a comment before a task is completed
// (or started): a message, the comment and Cancel / Complete.
class TLCompeleteBoxUI : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLCompeleteBoxUI(QWidget *parent);
    ~TLCompeleteBoxUI() override;

    // Rich text the caller built from escaped parts.
    void SetInfoText(const QString &text);
    void SetPlaceholderText(const QString &text);
    void SetCompleteButtonText(const QString &text);

    TLTextHighlyAdaptive *InfoView() const { return m_info; }
    TLPainTextEdit *CommentEdit() const { return m_comment; }
    BasicButton *CompleteButton() const { return m_complete; }
    BasicButton *CancelButton() const { return m_cancel; }

signals:
    void SigCompelete(QString info);

public slots:
    void onComplete();
    void onCancel();

private:
    TLTextHighlyAdaptive *m_info;
    TLPainTextEdit *m_comment;
    BasicButton *m_cancel;
    BasicButton *m_complete;
};
