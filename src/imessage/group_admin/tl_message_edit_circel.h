#pragma once

#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_request_replies.h"
#include "records/tl_group_records.h"
#include "tl_basic_dialog.h"
#include "directory/tl_sup_group_member.h"

#include <QCheckBox>
#include <QHash>

class BasicButton;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TLDataLoading;
class TLDownloadWait;
class TLLineEdit;
class TLMessageTipRoportFramShadow;

// The Edit Circle dialog: a circle's name and its two switches, and for its
// creator the removal of members. Settings go first; the removals follow
// once the settings were taken. One at a time; it ends on success, on a
// confirmed quit, or when the circle goes away.
class TLMessageEditCircel : public BasicDialog
{
    Q_OBJECT

public:
    static TLMessageEditCircel *getInstance();
    static bool HasInstance();

    quint64 GroupId() const { return m_groupId; }
    void onEditInitial(quint64 group_id);
    void onReadXml(const QString &path);
    void ShowSendingBox();
    bool IsWaiting() const;

    TLLineEdit *NameEdit() const { return m_nameEdit; }
    QCheckBox *AccessRequestSwitch() const { return m_accessSwitch; }
    QCheckBox *InvitationSwitch() const { return m_invitationSwitch; }
    QLabel *AccessRequestExplanation() const { return m_accessExplanation; }
    QLabel *InvitationExplanation() const { return m_invitationExplanation; }
    QPushButton *DeleteButton() const { return m_delete; }
    QTableWidget *MembersTable() const { return m_table; }
    TLDataLoading *LoadingPanel() const { return m_loading; }
    // The bounded wait for a member file still being downloaded.
    TLDownloadWait *MemberWaitTimer() const { return m_memberWait; }
    BasicButton *SubmitButton() const { return m_submit; }
    BasicButton *CancelButton() const { return m_cancel; }

public slots:
    void onCallbackNoticeGroupRemove(qulonglong group_id);
    void onCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag);
    void onitemClicked(QTableWidgetItem *item);
    void onAccessRequestCheckStateChanged(int state);
    void onInvitationCheckStateChanged(int state);
    void onDeleteMember();
    void onSigCallbackDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut out_tmp);
    void onCancel();
    void onChooseOk();
    void onSigTextIsExist(bool exists);
    void onSubmit();
    bool onIsChangeInfo(BllNoticeGroupEditStructIn tag);
    void onCallbackNoticeGroupModifyRes(CallbackNoticeGroupEditResStructOut res);
    bool onGroupMemberEditReq();
    void onCallbackNoticeGroupMemberEditRes(tagCallbackCommonRes res);
    void onCloseUIMessageSendingBox();

private:
    TLMessageEditCircel();
    ~TLMessageEditCircel() override;

    void Release();
    bool IsPending() const;
    void RequestMemberFile(BllNoticeGroupMembersFilePathStructOut *out);
    // Asks for the member file and reads it, or shows the loading panel
    // while it is downloaded; the failure view's Reload does the same.
    void FetchMemberFile();
    void ShowMembersFailed();
    void SetMark(int row, bool marked);

    quint64 m_groupId = 0;
    MessageGroupStateInfoStruct m_state;
    bool m_memberFileAskedAgain = false;
    SupGroupMemberMap m_readMembers;
    SupGroupMemberMap m_editedMembers;
    QHash<quint64, QString> m_selection;
    QHash<quint64, quint64> m_pendingModify;
    QHash<quint64, quint64> m_pendingMemberEdit;
    TLLineEdit *m_nameEdit;
    QCheckBox *m_accessSwitch;
    QCheckBox *m_invitationSwitch;
    QLabel *m_accessExplanation;
    QLabel *m_invitationExplanation;
    QPushButton *m_delete;
    TLDataLoading *m_loading;
    QTableWidget *m_table;
    BasicButton *m_cancel;
    BasicButton *m_submit;
    TLMessageTipRoportFramShadow *m_busy;
    // Ends in the failure view with Reload.
    TLDownloadWait *m_memberWait;
};
