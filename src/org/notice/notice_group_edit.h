#pragma once

#include "decoders/tl_org_events.h"
#include "decoders/tl_request_result_events.h"
#include "records/tl_directory_records.h"
#include "tl_awaited_requests.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QWidget>

class BasicButton;
class QPushButton;
class QTimer;
class QVBoxLayout;
class TLContactframe;
class TLMessageTipRoportFramShadow;

// One member row of the notice-group form.
class GroupMemberItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    GroupMemberItem(const QString &name, qint64 shortNum, qint64 myShortNum, QWidget *parent = nullptr);
    ~GroupMemberItem() override;

    void setAsCreator();
    qint64 ShortNum() const { return shortNum; }
    QCheckBox *CheckBox() const { return checkBox; }
    QLabel *NameLabel() const { return nameLabel; }
    QLabel *CreatorLabel() const { return creatorLabel; }

signals:
    void addChecked(quint64 shortNum, bool checked);

public slots:
    void onChecked(bool checked);

private:
    BasicDpiAwareWidget<QCheckBox> *checkBox;
    QLabel *placeholder;
    QLabel *avatar;
    BasicDpiAwareWidget<QLabel> *nameLabel;
    BasicDpiAwareWidget<QLabel> *creatorLabel;
    qint64 shortNum;
    qint64 myShortNum;
};

// The form of the create and edit windows of notice groups: the name, the
// members with Select All and Remove, the member picker and Submit.
class NoticeGroupEdit : public BasicWidget
{
    Q_OBJECT

public:
    explicit NoticeGroupEdit(QWidget *parent);
    ~NoticeGroupEdit() override;

    QLineEdit *NameEdit() const { return nameEdit; }
    QCheckBox *SelectAllBox() const { return selectAllBox; }
    QLabel *CountLabel() const { return countLabel; }
    QPushButton *SubmitButton() const;
    QPushButton *AddButton() const { return addButton; }
    QPushButton *RemoveButton() const;
    TLContactframe *Picker() const { return picker; }
    const QList<qint64> &MemberIds() const { return memberIds; }
    QList<GroupMemberItem *> RowsInOrder() const;
    bool IsSubmitting() const { return requests.IsWaiting(); }
    bool IsBusy() const;

signals:
    void SubmitTimeout();

public slots:
    void onMemSelectAll(bool checked);
    void onMemDelete();
    void onAddMember();
    void onGroupNameTextChanged(const QString &text);
    void onAddChecked(quint64 shortNum, bool checked);
    void onContactSubmit();
    void onContactCancle();
    void onSendTimeout();
    void onCloseUIMessageSendingBox();
    void onCloseWnd();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Destroys the window through its own instance.
    virtual void releaseWindow() = 0;
    void stopWaiting();
    void clearMembers();
    void addMemberRow(qint64 number, const QString &name, bool asCreator);
    void sortMemberItems();
    void updateMemberCount();
    void addMemberByDir();
    // The busy state of a request the library took.
    void showSubmitting(quint64 requestId);
    // The request a result answers: the awaited one ends the busy state;
    // Unknown for another request's result and for a failure after the
    // time-out, which told the user already.
    TLAwaitedRequests::Answer takeAnswer(qint64 requestId, bool success);
    QString MemberName(qint64 number, const QString &first, const QString &last) const;

    TLAwaitedRequests requests;
    QHash<qint64, GroupMemberItem *> memberRows;
    QList<qint64> memberIds;
    QHash<qint64, QString> memberNames;
    qint64 myShortNum;
    TLContactframe *picker = nullptr;
    QTimer *submitTimer = nullptr;
    TLMessageTipRoportFramShadow *busyOverlay;
    BasicDpiAwareWidget<QLineEdit> *nameEdit;
    BasicDpiAwareWidget<QCheckBox> *selectAllBox;
    BasicDpiAwareWidget<QLabel> *countLabel;
    BasicDpiAwareWidget<QPushButton> *addButton;
    BasicButton *removeButton;
    BasicButton *submitButton;
    QVBoxLayout *membersColumn;
};

// Create Notice Group; at most one.
class NoticeGroupCreateWidget : public NoticeGroupEdit
{
    Q_OBJECT

public:
    static NoticeGroupCreateWidget *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();
    static void GetUnInstance();

public slots:
    void onCreateBtnClicked();
    void onOrgNoticeGroupCreateRes(CallbackOrgGroupCreateResStructOut tag);
    void onSubmitTimeout();

protected:
    void releaseWindow() override;

private:
    explicit NoticeGroupCreateWidget(QWidget *parent);
    ~NoticeGroupCreateWidget() override;
    void ceateNoticeGroup();
    void createNormalGroup();
};

// Edit Notice Group: the members of an existing group; at most one.
class NoticeGroupModifyWidget : public NoticeGroupEdit
{
    Q_OBJECT

public:
    static NoticeGroupModifyWidget *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();
    static void GetUnInstance();

    void ModifyGroup(const OrgGroupInfo &group);

public slots:
    void onSubmitBtnClicked();
    void onNoticeGroupModifyRes(CallbackOrgGroupModifyResStructOut tag);
    void onSubmitTimeout();

protected:
    void releaseWindow() override;

private:
    explicit NoticeGroupModifyWidget(QWidget *parent);
    ~NoticeGroupModifyWidget() override;

    OrgGroupInfo editedGroup;
};
