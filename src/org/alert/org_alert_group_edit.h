#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"

#include <QLineEdit>

class BasicButton;
class QTimer;
class TLSendingGuard;
class TLContact;
class TLMessageTipRoportFramShadow;
class TLTextHighlyAdaptive;

// The widgets of the alert group editor.
class UI_AlertGroupEdit : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_AlertGroupEdit(QWidget *parent);
    ~UI_AlertGroupEdit() override;

    BasicDpiAwareWidget<QLineEdit> *nameEdit;
    TLTextHighlyAdaptive *nameView;
    TLContact *memberPicker;
    BasicButton *submitBtn;
    TLMessageTipRoportFramShadow *sendingShadow;
};

// Creates an alert group or changes the members of one. One at a time.
class OrgAlertGroupEdit : public BasicWidget
{
    Q_OBJECT

public:
    // The first call fixes the parent.
    static OrgAlertGroupEdit *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();
    static void GetUnInstance();

    void CreateAlertGroup();
    void EditAlertGroup(const AlertGroupInfo &group);

    UI_AlertGroupEdit *Ui() const { return ui; }
    QTimer *SendTimer() const;
    // The bounded wait for a member file still being downloaded, or null.
    QTimer *MemberWaitTimer() const { return memberWait; }

signals:
    // The library took the create or modify request under this id.
    void submitted(quint64 requestId);
    // The wait for it ran out; the user was told it failed.
    void submitTimedOut();

public slots:
    void onSubmitBtnClicked();
    void onCloseWnd();
    void onDownloadAlertGroupMemberStatus(CallbackDownloadAlertGroupMemberStatusStructOut tag);
    void onSendTimeout();
    void onCloseUIMessageSendingBox();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit OrgAlertGroupEdit(QWidget *parent);
    ~OrgAlertGroupEdit() override;

    // Asks for the member file of editedGroup and presets its members.
    void loadMembers();
    void readMemberFile(const QString &path);
    // The download was not reported in time: asks once more, else says so.
    void onMemberWaitEnded();

    UI_AlertGroupEdit *ui;
    bool isCreate = true;
    AlertGroupInfo editedGroup;
    TLSendingGuard *sendingGuard;
    QTimer *memberWait = nullptr;
};
