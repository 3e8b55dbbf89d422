#pragma once

#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_receiver_member_events.h"
#include "tl_basic_widget.h"

#include <QList>

class BasicButton;
class QCheckBox;
class QCloseEvent;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTextEdit;
class TLDataLoading;
class TLLineEdit;
class TLMessageEmailSmsMemberUI;
class TLPainTextEdit;
class TLTextHighlyAdaptive;

// "Send Email": a subject and a text to the members of the group whose
// conversation is open, to its users, its e-mail members or both, each with
// how many of them can get e-mail; a side panel lists them. The window only
// hands the e-mail on through SigSendEmail; the group's notice frame sends.
class TLSendEmail : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLSendEmail(QWidget *parent = nullptr);
    ~TLSendEmail() override;

    void SetGroupId(qint64 groupId) { group_id_ = groupId; }
    // Asks for the receiver counts.
    void showGroupMemberNumber();

    TLLineEdit *SubjectEdit() const { return subject_; }
    TLPainTextEdit *TextEdit() const { return text_; }
    QCheckBox *GroupUsersBox() const { return group_users_box_; }
    QCheckBox *EmailMembersBox() const { return email_members_box_; }
    QLabel *GroupUsersCount() const { return group_users_count_; }
    QLabel *EmailMembersCount() const { return email_members_count_; }
    QPushButton *GroupUsersListButton() const { return group_users_list_; }
    QPushButton *EmailMembersListButton() const { return email_members_list_; }
    BasicButton *SendButton() const { return send_button_; }
    QWidget *SidePanel() const { return side_panel_; }
    QLabel *PanelTitle() const { return panel_title_; }
    QLabel *PanelCount() const { return panel_count_; }
    TLDataLoading *Loading() const { return loading_; }
    TLMessageEmailSmsMemberUI *MemberList() const { return member_list_; }
    const QList<qint64> &PendingRequests() const { return pending_; }

signals:
    void SigSendEmail(QString subject, QString text, quint8 mode);

public slots:
    void onTitelChanged(bool exists);
    void onTextInfoChange();
    void onGroupMemberCheckbox(int state);
    void onEmailMemberCheckbox(int state);
    void onSendEmailInfo();
    void onShowAllGroupUserMember();
    void onShowEmailExtMemebr();
    void onShowExtMemebr(int type);
    void onReturn();
    void onCloseUI();
    void onChooseOk();
    void onCallbackSmsOrEmailReceiversInfoRes(SmsOrEmailReceiversInfoResStructOut tag);
    void onCallbackNoticeGroupExtAllGroupMemberUpdate(BllSmsOrEmailReceiversMemberStructOut tag);
    void onCallbackNoticeGroupExtSmsOrEmailMemberUpdate(BllSmsOrEmailReceiversMemberStructOut tag);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *BuildSidePanel();
    quint8 ReceiverMode() const;
    void ApplySendRule();
    void Reset();
    void KeepPending(quint64 seqId);
    // Whether the result answers one of this window's requests; it is
    // forgotten then.
    bool TakePending(qint64 seqId);
    void FillMemberList(const BllSmsOrEmailReceiversMemberStructOut &record, int type, const char *what);

    qint64 group_id_ = 0;
    TLLineEdit *subject_;
    TLPainTextEdit *text_;
    QString cached_text_;
    bool subject_exists_ = false;
    QCheckBox *group_users_box_;
    QCheckBox *email_members_box_;
    QLabel *group_users_count_;
    QLabel *email_members_count_;
    QPushButton *group_users_list_;
    QPushButton *email_members_list_;
    BasicButton *send_button_;
    QWidget *side_panel_ = nullptr;
    QLabel *panel_title_ = nullptr;
    QLabel *panel_count_ = nullptr;
    TLDataLoading *loading_ = nullptr;
    TLMessageEmailSmsMemberUI *member_list_ = nullptr;
    int panel_kind_ = 0;
    QList<qint64> pending_;
};

// An e-mail notice shown read-only: its receivers, subject and text.
class TLShowEmailInfo : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLShowEmailInfo(QWidget *parent = nullptr);
    ~TLShowEmailInfo() override;

    // mode 0 all group users, 1 e-mail members, 2 both.
    void SetEmailInfo(const QString &subject, const QString &text, int mode);

    QLabel *FirstReceiver() const { return first_receiver_; }
    QLabel *SecondReceiver() const { return second_receiver_; }
    TLTextHighlyAdaptive *SubjectView() const { return subject_; }
    QTextEdit *TextView() const { return text_; }

public slots:
    void onCloseUI();

private:
    QLabel *first_receiver_;
    QLabel *second_receiver_;
    TLTextHighlyAdaptive *subject_;
    QTextEdit *text_;
};
