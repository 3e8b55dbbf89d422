#pragma once

#include "decoders/tl_notice_group_edit_events.h"
#include "records/tl_group_records.h"
#include "tl_basic_dialog.h"

#include <QCheckBox>

class BasicButton;
class QLabel;
class TLLineEdit;
class TLMessageTipRoportFramShadow;

// The Create Circle dialog: a circle's name and its two switches. One at a
// time; it stays with what was typed until it is left or the circle exists.
class UICreateCircleGroup : public BasicDialog
{
    Q_OBJECT

public:
    static UICreateCircleGroup *getInstance();
    static bool HasInstance();

    // The request a submit sends for the current entries.
    BllNoticeGroupEditStructIn CircleRequest() const;
    bool IsWaiting() const;

    TLLineEdit *NameEdit() const { return m_nameEdit; }
    QCheckBox *AccessRequestSwitch() const { return m_accessSwitch; }
    QCheckBox *InvitationSwitch() const { return m_invitationSwitch; }
    QLabel *AccessRequestExplanation() const { return m_accessExplanation; }
    QLabel *InvitationExplanation() const { return m_invitationExplanation; }
    BasicButton *CancelButton() const { return m_cancel; }
    BasicButton *SubmitButton() const { return m_submit; }

public slots:
    void onCloseDlg();
    void onChooseOk();
    void onCancelBtnClicked();
    void onSubmitBtnClicked();
    void onAccessRequestCheckboxBtnClicked();
    void onInvitationCheckbox(int state);
    void onTextChange(QString text);
    void onGroupCreateResult(CallbackNoticeGroupEditResStructOut tag);
    void onCloseUIMessageSendingBox();

private:
    UICreateCircleGroup();
    ~UICreateCircleGroup() override;

    void askBeforeLeaving();
    void closeForGood();

    quint64 m_pendingSeqId = 0;
    TLLineEdit *m_nameEdit;
    QCheckBox *m_accessSwitch;
    QCheckBox *m_invitationSwitch;
    QLabel *m_accessExplanation;
    QLabel *m_invitationExplanation;
    BasicButton *m_cancel;
    BasicButton *m_submit;
    TLMessageTipRoportFramShadow *m_busy;
};
