#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_awaited_requests.h"
#include "tl_basic_dialog.h"

#include <QHash>
#include <QList>

class QTimer;
class OrgAlertGroupEdit;
class TLDownloadWait;
class TLSendingGuard;
class QTreeWidgetItem;
class UI_Alert;
class UI_OrgAlertItem;

// One member row of the group details, waiting to be shown.
struct AlertGroupMemberRow
{
    bool isCreator = false;
    QString text;
};

// The organisation's Alert window: the alert types to send from and the
// ongoing alerts ("Alert"), the alert groups with their members ("Alert
// Group"). One at a time; closing it destroys it.
class OrgAlert : public BasicDialog
{
    Q_OBJECT

public:
    // The first call fixes the parent.
    static OrgAlert *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();

    void CheckOngoingAlert();
    void loadAlertList();
    void loadAlertGroupList();
    // False when the file at the path cannot be read.
    bool loadAlertGroupMemberList(const QString &path);

    UI_Alert *Ui() const { return ui; }
    // The ongoing items from the top of the list down.
    QList<UI_OrgAlertItem *> ItemsInOrder() const;
    QTimer *SendTimer() const;
    QTimer *MemberTimer() const { return memberTimer; }
    // The bounded wait for a member file still being downloaded.
    TLDownloadWait *MemberWaitTimer() const { return memberWait; }
    const QHash<quint64, BllOrgAlertSendReqStructIn> &PendingSends() const { return pendingSends; }
    QTreeWidgetItem *CurrentGroupItem() const { return currentGroupItem; }
    // The guard of a release; a test shortens it.
    void SetReleaseTimeoutMs(int ms) { releaseTimeoutMs = ms; }

public slots:
    void onCloseWnd();
    void onCreateAlertGroupBtnClicked();
    void onEditAlertGroupBtnClicked();
    void onDeleteAlertGroupClicked();
    void onChooseOk();
    void onCloseSirenBtnClicked();
    void onTabIndexChanged(int index);
    void onAlertTreeItemClicked(QTreeWidgetItem *item, int column);
    void onAlertGroupTreeItemClicked(QTreeWidgetItem *item, int column);
    void onDownloadAlertGroupMemberStatus(CallbackDownloadAlertGroupMemberStatusStructOut tag);
    void onSendNewAlert(BllOrgAlertSendReqStructIn request);
    void onSendAlertTimedOut();
    void onOrgAlertSendRes(CallbackOrgAlertSendResStructOut tag);
    void onOrgAlertReleaseRes(CallbackOrgAlertReleaseResStructOut tag);
    void onAlertGroupSubmitted(quint64 requestId);
    void onAlertGroupSubmitTimedOut();
    void onOrgAlertGroupCreateRes(CallbackAlertGroupCreateResStructOut tag);
    void onOrgAlertGroupModifyRes(CallbackAlertGroupModifyResStructOut tag);
    void onOrgAlertGroupDeleteRes(CallbackAlertGroupDeleteResStructOut tag);
    void onOrgAlertGroupDeleteInfo(qlonglong group_id);
    void onOrgAlertGroupModifyInfo(CallbackAlertGroupModifyInfoStructOut tag);
    void onOrgAlertGroupAddInfo(CallbackAlertGroupAddInfoStructOut tag);
    void onUserOrgPropertyUpdate(BllGetUserOrgPropertyStructOut tag);
    void OnAuthRes(CallbackUserAuthStateStructOut tag);
    void onContactInternalDownloadUpdateInfo();
    void onCallbackEmgAlertInfoUpdateInfo();
    void onAlertGroupMemberTimer();
    void onAlertReleaseReq();
    void onSendTimeout();
    void onCloseUIMessageSendingBox();
    void onV50AppendAlertInfo(CallbackV50BizAlertInfoStructOut alert);
    void onV50ReleaseAlertInfo(CallbackV50BizAlertInfoStructOut alert);
    void onV50ClearAllAlert();
    void onV50UpdateAlertInfo(CallbackV50BizAlertInfoStructOut alert);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit OrgAlert(QWidget *parent);
    ~OrgAlert() override;

    void sortAlertList();
    void removeItem(qint64 alert_id);
    UI_OrgAlertItem *addItem(const CallbackV50BizAlertInfoStructOut &alert, bool release);
    void refresh();
    void showGroupButtons(bool visible);
    // Asks for the group's member file and shows it or the loading page.
    void requestMemberFile(const AlertGroupInfo &group);
    // A member file asked for the selected group that cannot be read shows
    // the failure line, whose Reload asks again.
    void showMemberFile(const QString &path);
    void showMemberFailure();
    void retryMemberFile();
    // Refreshes the selected group's record from the list and its members.
    void refreshSelectedGroup();
    bool selectedGroup(AlertGroupInfo *group) const;
    // Opens the editor, whose requests this window hears the results of.
    OrgAlertGroupEdit *openGroupEditor();
    // Whether a create or modify result is still to be told: not a failure
    // after the editor's time-out, which told the user already.
    bool groupEditResultToTell(qint64 requestId, bool success);

    UI_Alert *ui;
    QHash<qint64, UI_OrgAlertItem *> alertItems;
    QHash<QTreeWidgetItem *, AlertGroupInfo> groupInfos;
    QTreeWidgetItem *currentGroupItem = nullptr;
    bool alertGroupPermission = false;
    QList<AlertGroupMemberRow> memberRows;
    int memberRowIndex = 0;
    QTimer *memberTimer;
    // Ends in the failure line with Reload.
    TLDownloadWait *memberWait;
    TLSendingGuard *releaseGuard;
    int currentTab = 0;
    QHash<quint64, BllOrgAlertSendReqStructIn> pendingSends;
    // Which of them the send window waits for, and which it gave up on.
    TLAwaitedRequests sends;
    // The same for the alert group editor's create and modify requests.
    TLAwaitedRequests groupEdits;
    qint64 pendingDeleteGroupId = 0;
    int releaseTimeoutMs;
};
