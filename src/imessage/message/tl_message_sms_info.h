#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// A sent or received SMS shown read-only with its receivers, in the minimal
// form the conversation opens until the group workspace brings the view.
class TLShowSMSInfo : public QWidget
{
    Q_OBJECT

public:
    explicit TLShowSMSInfo(QWidget *parent = nullptr);
    ~TLShowSMSInfo() override;

    // choice: 0 all group users, 1 SMS members, 2 both.
    void SetSmsInfo(int choice, const QString &text);

private:
    QLabel *receivers_;
    QPlainTextEdit *text_;
};
