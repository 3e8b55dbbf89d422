#pragma once

#include "decoders/tl_org_events.h"
#include "decoders/tl_org_notice_group_events.h"
#include "decoders/tl_request_result_events.h"
#include "org_notice_item_info.h"
#include "tl_basic_dialog.h"
#include "ui_notice_group_item.h"

#include <QHash>
#include <QList>

class NoticeView;
class UINotice;

// The window of the organisation's notice groups: their list with unread
// counts and last times, and a conversation page per opened group. It keeps
// the rows current from the library's events, tells the library which group
// is being read, and deletes a group a page asks it to. One at a time.
class Notice : public BasicDialog
{
    Q_OBJECT

public:
    static Notice *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();
    // Destroys the window with the create and edit windows of notice groups.
    static void GetUnInstance();

    bool IsCurrentGroup(qint64 group_id) const;
    // Opens the group after 100 ms unless it is the one shown.
    void OpenGroup(qint64 group_id);

    UINotice *Page() const { return page; }
    NoticeView *ViewOf(qint64 group_id) const { return views.value(group_id); }
    qint64 CurrentGroupId() const { return currentGroupId; }

signals:
    // A group has become the one being read.
    void UnreadCount();

public slots:
    void onCloseWnd();
    void onOrgNoticeGroupAddInfo(callbackOrgGroupAddStructOut tag);
    void onOrgNoticeGroupDeleteRes(CallbackOrgGroupDeleteResStructOut tag);
    void onOrgNoticeGroupRemoveInfo(qint64 group_id);
    void onOrgTextNoticeInfo(CallbackOrgTextNoticeInfoStructOut tag);
    void onOrgMMNoticeInfo(CallbackOrgMMNoticeInfoStructOut tag);
    void onGroupItemDoubleClicked(UINoticeGroupItem::NoticeGroupItemInfo info);
    void onGroupItemClicked(UINoticeGroupItem *item, UINoticeGroupItem::NoticeGroupItemInfo info);
    void onCreateGroupBtnClicked();
    void onCallbackBllOrgGroupUnreadStatusNotify(BllOrgGroupUnreadStatusNotifyStructOut tag);
    void onCallbackBllOrgMessageReadInfo(BllOrgMessageReadInfoStructOut tag);
    void onCallbackBllOrgHistoryNoticeUpdate(BllOrgHistoryNoticeUpdateStructOut tag);
    void onIsZeroPoint();
    void onDeleteOrgGroupReq(qint64 group_id);
    void onClearAllNoticeRecord(qint64 group_id);
    void onAddSendNotice(OrgNoticeItemInfo notice);
    void onSendNoticeFailed(OrgNoticeItemInfo notice);
    void onRemoveNotice(OrgNoticeItemInfo notice);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit Notice(QWidget *parent);
    ~Notice() override;

    void loadNoticeGroupList();
    void setGroupUnreadCount(qint64 group_id);
    void onOpenGroupTimer();
    void refreshFromStatus(UINoticeGroupItem *row, bool withUnread, bool withFailed);
    void noticeArrived(qint64 group_id, qint64 time);
    void ownNoticeChanged(const OrgNoticeItemInfo &notice, bool failed);

    UINotice *page;
    QHash<qint64, NoticeView *> views;
    QHash<quint64, qint64> pendingDeletes;
    qint64 currentGroupId = -1;
    qint64 groupToOpen = 0;
    QList<qint64> groupIds;
};

// The group last passed to the library as read, across windows.
qint64 LastReadNoticeGroupId();
