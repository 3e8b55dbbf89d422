#pragma once

#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_request_replies.h"
#include "records/tl_group_records.h"

#include <QHash>
#include <QObject>

class TLDownloadWait;
class UIMessageGroupEditForm;

// Edits a message group: fills the settings form from the group's state, its
// VIP's features and its member file, follows the server's changes while
// open, and at Submit sends what differs: the settings first, the members
// after their result.
class TLMessageGroupEdit : public QObject
{
    Q_OBJECT

public:
    static TLMessageGroupEdit *getInstance();
    static bool HasInstance();

    void SetupFormByGivenGroupId(quint64 group_id);
    void ShowForm();
    void parseNoticeGroupMembersFilePath(const QString &path);
    quint64 EditedGroupId() const { return groupId; }
    UIMessageGroupEditForm *FormWindow() const { return form; }
    // The bounded wait for a member file still being downloaded.
    TLDownloadWait *MemberWaitTimer() const { return memberWait; }

    // The settings request and whether it changes anything; the member
    // request's entries. Both compare the form with the stored state.
    bool BuildModifyRequest(BllNoticeGroupEditStructIn *in) const;
    QList<NoticeGroupMemberEditInfo> BuildMemberEdits() const;

public slots:
    void onCallbackNoticeGroupRemove(qulonglong group_id);
    void onCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag);
    void onCancel();
    void onChooseOk();
    void onVipCodechange();
    void onVipVerifyStatus();
    void onSubmit();
    void onSubmitRequest();
    bool onGroupEditReq();
    void onGroupEditResult(CallbackNoticeGroupEditResStructOut result);
    bool onGroupMemberReq();
    void onGroupMemberEditResult(tagCallbackCommonRes result);
    void onDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut status);
    void onSigMemebrChange();
    void onCloseUIMessageSendingBox();

private:
    TLMessageGroupEdit();
    ~TLMessageGroupEdit() override;

    bool DiffTipDefines(BllNoticeGroupEditStructIn *in) const;
    bool DiffAlertDefines(BllNoticeGroupEditStructIn *in) const;
    void RequestMemberFile();
    void FillVipFeatures();
    // Ends the submit with a message, the editor staying open.
    void FailSubmit(const QString &text);
    // Sends a group's member edits; false when there are none.
    bool SendMemberEdits(quint64 group_id, const QList<NoticeGroupMemberEditInfo> &edits);
    // Ends a group's submission with its message: done closes the editor,
    // else it stays open; a group no longer shown only gets the message.
    void FinishSubmit(quint64 group_id, const QString &text, bool done);

    UIMessageGroupEditForm *form;
    MessageGroupStateInfoStruct stored;
    quint64 groupId = 0;
    QHash<quint64, quint64> pendingModifications;
    QHash<quint64, quint64> pendingMemberEdits;
    QHash<quint64, QList<NoticeGroupMemberEditInfo>> membersAfterModification;
    bool submitting = false;
    bool vipCodeChanged = false;
    bool vipStatusArrived = false;
    int memberFileFailures = 0;
    // Ends in the failure views with Reload.
    TLDownloadWait *memberWait;
};
