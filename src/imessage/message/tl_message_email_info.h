#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// An e-mail notice shown read-only, in the minimal form the conversation
// opens until the conversation's e-mail issue brings the view.
class TLShowEmailInfo : public QWidget
{
    Q_OBJECT

public:
    explicit TLShowEmailInfo(QWidget *parent = nullptr);
    ~TLShowEmailInfo() override;

    void SetEmailInfo(const QString &subject, const QString &text, int mode);

private:
    QLabel *subject_;
    QPlainTextEdit *text_;
};
