#pragma once

#include "tl_basic_widget.h"

#include <QWidget>

class BasicButton;
class QLabel;
class QPlainTextEdit;
class TLPainTextEdit;

// "Send SMS" in the minimal form the conversation opens until the group
// workspace brings the window: a text that goes to all group users.
class TLMessageSmSInfo : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLMessageSmSInfo(QWidget *parent = nullptr);
    ~TLMessageSmSInfo() override;

    void SetGroupId(qint64 groupId) { group_id_ = groupId; }
    void showGroupMemberNumber();

signals:
    void SigSendSMS(QString text, quint8 type);

private:
    qint64 group_id_ = 0;
    TLPainTextEdit *text_;
    BasicButton *send_button_;
};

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
