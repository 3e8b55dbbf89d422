#pragma once

#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_receiver_member_events.h"
#include "tl_basic_widget.h"

#include <QList>
#include <QWidget>

class BasicButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;
class TLDataLoading;
class TLMessageEmailSmsMemberUI;
class TLPainTextEdit;

// "Send SMS": one text for the group and its receivers (the group's users,
// its SMS members or both) with how many of each can receive it, and the
// member list of either kind beside the text. The text and the receiver
// choice go to the conversation, which sends them.
class TLMessageSmSInfo : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLMessageSmSInfo(QWidget *parent = nullptr);
    ~TLMessageSmSInfo() override;

    void SetGroupId(qint64 groupId) { group_id_ = groupId; }
    // Asks the library how many receivers each kind has.
    void showGroupMemberNumber();

    TLPainTextEdit *TextEdit() const { return text_; }
    QCheckBox *GroupUsersBox() const { return group_users_box_; }
    QCheckBox *SmsMembersBox() const { return sms_members_box_; }
    QLabel *GroupUsersCount() const { return group_users_count_; }
    QLabel *SmsMembersCount() const { return sms_members_count_; }
    BasicButton *SendButton() const { return send_button_; }
    QWidget *RightPanel() const { return right_panel_; }
    QLabel *PanelTitle() const { return panel_title_; }
    QLabel *PanelCount() const { return panel_count_; }
    TLDataLoading *Loading() const { return loading_; }
    TLMessageEmailSmsMemberUI *MemberList() const { return member_list_; }
    const QList<quint64> &PendingIds() const { return pending_; }
    int ListKind() const { return list_kind_; }

signals:
    void SigSendSMS(QString text, quint8 type);

public slots:
    void onShowAllGroupUserMember();
    void onShowSMSExtMemebr();
    void onShowExtMember(int kind);
    void onReturn();
    void onTextInfo();
    void onCloseUI();
    void onChooseOk();
    void onGroupMemberCheckbox(int state);
    void onExtMemberCheckbox(int state);
    void onSendInfo();
    void onCallbackSmsOrEmailReceiversInfoRes(SmsOrEmailReceiversInfoResStructOut tag);
    void onCallbackNoticeGroupExtSmsOrEmailMemberUpdate(BllSmsOrEmailReceiversMemberStructOut tag);
    void onCallbackNoticeGroupExtAllGroupMemberUpdate(BllSmsOrEmailReceiversMemberStructOut tag);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *BuildRightPanel();
    bool TakePending(qint64 seq_id);
    void ShowMembers(const BllSmsOrEmailReceiversMemberStructOut &record, int kind);
    void CheckboxChanged(QCheckBox *box, QLabel *count, QCheckBox *other, int state);
    void Reset();

    qint64 group_id_ = 0;
    quint8 choice_ = 0;
    TLPainTextEdit *text_;
    QCheckBox *group_users_box_;
    QCheckBox *sms_members_box_;
    QLabel *group_users_count_;
    QLabel *sms_members_count_;
    QPushButton *group_users_list_;
    QPushButton *sms_members_list_;
    BasicButton *send_button_;
    QWidget *right_panel_ = nullptr;
    QLabel *panel_title_ = nullptr;
    QLabel *panel_count_ = nullptr;
    TLDataLoading *loading_ = nullptr;
    TLMessageEmailSmsMemberUI *member_list_ = nullptr;
    int list_kind_ = 0;
    QList<quint64> pending_;
};

// "SMS": one sent or received SMS, read-only, with its receivers.
class TLShowSMSInfo : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLShowSMSInfo(QWidget *parent = nullptr);
    ~TLShowSMSInfo() override;

    // choice: 0 all group users, 1 SMS members, 2 both.
    void SetSmsInfo(int choice, const QString &text);

    QLabel *GroupUsersLabel() const { return group_users_label_; }
    QLabel *SmsMembersLabel() const { return sms_members_label_; }
    QTextEdit *TextView() const { return text_view_; }

public slots:
    void onCloseUI();

private:
    QTextEdit *text_view_;
    QLabel *group_users_label_;
    QLabel *sms_members_label_;
};
