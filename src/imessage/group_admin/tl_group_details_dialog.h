#pragma once

#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_request_replies.h"
#include "tl_basic_dialog.h"
#include "tl_group_member_file.h"

#include <QCheckBox>
#include <QHash>

class BasicSelfAdaptiveTextLabel;
class QLabel;
class QLineEditEx;
class QPushButton;
class QVBoxLayout;
class TLDownloadWait;

// What the details dialogs of groups and circles share: the name and ID,
// the mute switch, the user's own alias, deleting the group, and reading
// the group member file. The kinds add their member lists and buttons.
// One request of a kind (mute, alias, delete) is in flight per group; its
// result is matched by the request id. Closing the dialog destroys it.
class TLGroupDetailsDialog : public BasicDialog
{
    Q_OBJECT

public:
    quint64 GroupId() const { return m_groupId; }
    const MessageGroupStateInfoStruct &State() const { return m_state; }
    void onDetailInitial(const MessageGroupStateInfoStruct &state);

    QLabel *NameLabel() const { return m_name; }
    QLabel *IdLabel() const { return m_id; }
    QCheckBox *MuteSwitch() const { return m_mute; }
    QLabel *MuteExplanation() const { return m_muteExplanation; }
    BasicSelfAdaptiveTextLabel *AliasLabel() const { return m_aliasLabel; }
    QLineEditEx *AliasEditor() const { return m_aliasEditor; }
    QPushButton *AliasEditButton() const { return m_aliasButton; }
    // The bounded wait for a member file still being downloaded.
    TLDownloadWait *MemberWaitTimer() const { return m_memberWait; }

public slots:
    void onCallbackNoticeGroupRemove(qulonglong group_id);
    void onCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag);
    void onMyAliasButton();
    void onCursorPositionChanged(int oldPos, int newPos);
    void onMyAliasSave();
    void onMuteStateChanged(int state);
    void onMuteCheckbox(bool checked);
    void onSigCallbackNoticeGroupSettingRes(tagCallbackCommonRes res);
    void onDeleteGroup();
    void onChooseOk();
    void onSigCallbackNoticeGroupDeleteRes(CallbackNoticeGroupEditResStructOut res);
    void onSigCallbackDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut out_tmp);
    void onCloseDlg();

protected:
    struct Texts
    {
        QString title;
        QString nameCaption;
        QString idCaption;
        QString aliasCaption;
        QString muted;
        QString unmuted;
        QString deleteQuestion;
        // Whether a request the library refuses at once shows that request's
        // failure text; otherwise the network notice.
        bool refusalShowsFailure = false;
    };

    TLGroupDetailsDialog(const Texts &texts, QWidget *parent);

    // The kinds add their sections below the alias row.
    QVBoxLayout *ContentLayout() const { return m_layout; }

    // The kind's part of a fill: sections, sizes, buttons by role, and the
    // member file when it must be fetched again.
    virtual void ApplyState(const MessageGroupStateInfoStruct &state, bool refetch) = 0;
    virtual void ShowMembersLoading(bool loading) = 0;
    virtual void ShowMembersFailed() = 0;
    virtual void ShowMembers(const QList<GroupMemberEntry> &members) = 0;

    // Asks the library for the member file of the shown group and reads it
    // when it is ready.
    void FetchMemberFile();
    void ReadMemberFile(const QString &path);
    // The failure view's Reload.
    void RetryMemberFile();

    void closeEvent(QCloseEvent *event) override;
    // Called when the dialog closes: the kind forgets its single instance.
    virtual void Forget() = 0;

private:
    void RestorePointer();
    void ShowStoredAlias();
    void PutMuteBack(bool checked);
    void ShowRefusal(const QString &failure);

    Texts m_texts;
    quint64 m_groupId = 0;
    MessageGroupStateInfoStruct m_state;
    bool m_memberFileAskedAgain = false;
    // Ends in the failure view with Reload.
    TLDownloadWait *m_memberWait;
    QHash<quint64, quint64> m_pendingMute;
    QHash<quint64, quint64> m_pendingAlias;
    QHash<quint64, quint64> m_pendingDelete;
    QVBoxLayout *m_layout;
    QLabel *m_name;
    QLabel *m_id;
    QCheckBox *m_mute;
    QLabel *m_muteExplanation;
    BasicSelfAdaptiveTextLabel *m_aliasLabel;
    QPushButton *m_aliasButton;
    QLineEditEx *m_aliasEditor;
};
