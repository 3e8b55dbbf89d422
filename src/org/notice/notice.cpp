#include "notice.h"

#include "bridge/tl_bllcontroller.h"
#include "notice_group_edit.h"
#include "notice_view.h"
#include "org_window_frame.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_signed_in_identity.h"
#include "tl_tray_icon.h"
#include "ui_notice.h"
#include "ui_notice_group_list.h"

#include <QCloseEvent>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

Notice *g_notice = nullptr;
qint64 g_lastReadGroupId = 0;

constexpr int kNormalGroup = 1;
constexpr int kSpecialGroup = 2;
// The kind the tray's pop-up gives an organisation notice group.
constexpr int kOrgNoticeTrayKind = 1;

} // namespace

qint64 LastReadNoticeGroupId()
{
    return g_lastReadGroupId;
}

Notice *Notice::GetInstance(QWidget *parent)
{
    if (!g_notice)
        g_notice = new Notice(parent);
    return g_notice;
}

bool Notice::HasInstance()
{
    return g_notice != nullptr;
}

void Notice::GetUnInstance()
{
    TL_LOG_INFO << "Notice::GetUnInstance";
    NoticeGroupCreateWidget::GetUnInstance();
    NoticeGroupModifyWidget::GetUnInstance();
    if (!g_notice)
        return;
    Notice *notice = g_notice;
    g_notice = nullptr;
    notice->setGroupUnreadCount(-1);
    notice->hide();
    notice->deleteLater();
}

Notice::Notice(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false, false)
    , page(new UINotice)
{
    qRegisterMetaType<OrgNoticeItemInfo>("OrgNoticeItemInfo");
    SetUpOrganisationWindow(this, tr("Notice"));
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    BLLController *controller = BLLController::GetInstance();
    BllGetUserOrgPropertyStructOut property;
    controller->BllGetUserOrgProperty(&property);
    page->CreateButton()->setVisible(property.notice_group == 1);

    UINoticeGroupList *list = page->GroupList();
    connect(this, &BasicDialog::CloseWnd, this, &Notice::onCloseWnd);
    connect(controller, &BLLController::SigCallbackOrgNoticeGroupAddInfo, this, &Notice::onOrgNoticeGroupAddInfo);
    connect(controller, &BLLController::SigCallbackOrgNoticeGroupDeleteRes, this, &Notice::onOrgNoticeGroupDeleteRes);
    connect(controller, &BLLController::SigCallbackOrgNoticeGroupRemoveInfo, this, &Notice::onOrgNoticeGroupRemoveInfo);
    connect(controller, &BLLController::SigCallbackOrgTextNoticeInfo, this, &Notice::onOrgTextNoticeInfo);
    connect(controller, &BLLController::SigCallbackOrgMMNoticeInfo, this, &Notice::onOrgMMNoticeInfo);
    connect(list, &UINoticeGroupList::OnItemDoubleClicked, this, &Notice::onGroupItemDoubleClicked);
    connect(list, &UINoticeGroupList::OnItemClicked, this, &Notice::onGroupItemClicked);
    connect(page->CreateButton(), &QPushButton::clicked, this, &Notice::onCreateGroupBtnClicked);
    connect(controller, &BLLController::SigCallbackBllOrgGroupUnreadStatusNotify, this,
            &Notice::onCallbackBllOrgGroupUnreadStatusNotify);
    connect(controller, &BLLController::SigCallbackBllOrgMessageReadInfo, this, &Notice::onCallbackBllOrgMessageReadInfo);
    connect(controller, &BLLController::SigCallbackBllOrgHistoryNoticeUpdate, this,
            &Notice::onCallbackBllOrgHistoryNoticeUpdate);
    connect(controller, &BLLController::SigIsZeroPoint, this, &Notice::onIsZeroPoint);
    loadNoticeGroupList();
}

Notice::~Notice()
{
    if (g_notice == this)
        g_notice = nullptr;
}

bool Notice::IsCurrentGroup(qint64 group_id) const
{
    return group_id == currentGroupId;
}

void Notice::loadNoticeGroupList()
{
    UINoticeGroupList *list = page->GroupList();
    emit list->ClearAllGroupItem();
    groupIds.clear();
    QList<OrgGroupInfo> groups;
    BLLController *controller = BLLController::GetInstance();
    controller->BllGetOrgGroupList(&groups);
    for (const OrgGroupInfo &group : qAsConst(groups)) {
        groupIds << group.group_id;
        auto *row = new UINoticeGroupItem(list);
        row->SetGroupId(group.group_id);
        emit row->SetGroupName(group.group_name);
        emit row->SetGroupIcon(QIcon(QStringLiteral(":/org_notice_group.png")));
        BllGetOrgGroupStatusStructOut status;
        controller->BllGetOrgGroupStatus(group.group_id, &status);
        emit row->SetLastMessageDateTime(static_cast<quint64>(status.last_notice_time));
        row->SetUnreadCount(static_cast<int>(status.unread_count));
        emit row->SetFailedStatus(status.send_failed);
        emit list->AppendGroupItem(row);
        emit row->GenerateSortOrderCode();
    }
    emit list->SortItemsList();
}

void Notice::onGroupItemDoubleClicked(UINoticeGroupItem::NoticeGroupItemInfo)
{
}

void Notice::onGroupItemClicked(UINoticeGroupItem *item, UINoticeGroupItem::NoticeGroupItemInfo info)
{
    currentGroupId = info.group_id;
    if (item)
        item->SetUnreadCount(0);
    setGroupUnreadCount(currentGroupId);
    if (NoticeView *view = views.value(currentGroupId)) {
        page->PageStack()->setCurrentWidget(view);
        return;
    }
    QList<OrgGroupInfo> groups;
    BLLController::GetInstance()->BllGetOrgGroupList(&groups);
    for (const OrgGroupInfo &group : qAsConst(groups)) {
        if (group.group_id != currentGroupId)
            continue;
        auto *view = new NoticeView(this);
        connect(view, &NoticeView::deleteOrgGroup, this, &Notice::onDeleteOrgGroupReq);
        connect(view, &NoticeView::clearAllNoticeRecord, this, &Notice::onClearAllNoticeRecord);
        view->SetGroupInfo(group);
        view->loadGroup();
        views.insert(group.group_id, view);
        groupIds << group.group_id;
        page->PageStack()->addWidget(view);
        page->PageStack()->setCurrentWidget(view);
        return;
    }
}

void Notice::setGroupUnreadCount(qint64 group_id)
{
    BLLController *controller = BLLController::GetInstance();
    const qint64 last = g_lastReadGroupId;
    if (last > 0 && last != group_id)
        controller->BllSetOrgMessageReadedState(last);
    controller->BllSetOrgMessageReadedState(group_id);
    if (groupIds.contains(last)) {
        BllSetUnReadCounterForGroupStructIn counting;
        counting.group_id = last;
        counting.is_set = true;
        controller->BllSetUnReadCounterForOrgGroup(counting);
    }
    if (groupIds.contains(group_id)) {
        BllSetUnReadCounterForGroupStructIn reading;
        reading.group_id = group_id;
        reading.is_set = false;
        controller->BllSetUnReadCounterForOrgGroup(reading);
    }
    TrayNotifyInfoStruct read;
    read.kind = kOrgNoticeTrayKind;
    read.id = group_id;
    TLTrayIcon::GetInstance()->IsCloseTrayNotify(read);
    g_lastReadGroupId = group_id;
    if (group_id > 0)
        emit UnreadCount();
}

void Notice::showEvent(QShowEvent *event)
{
    if (currentGroupId != 0 && currentGroupId != -1)
        BLLController::GetInstance()->BllSetOrgMessageReadedState(currentGroupId);
    BasicDialog::showEvent(event);
}

void Notice::closeEvent(QCloseEvent *event)
{
    event->accept();
    GetUnInstance();
}

void Notice::onCloseWnd()
{
    GetUnInstance();
}

void Notice::OpenGroup(qint64 group_id)
{
    TL_LOG_INFO << group_id;
    if (group_id == currentGroupId)
        return;
    groupToOpen = group_id;
    QTimer::singleShot(100, this, &Notice::onOpenGroupTimer);
}

void Notice::onOpenGroupTimer()
{
    for (UINoticeGroupItem *row : page->GroupList()->AllItems()) {
        if (row->Info().group_id != groupToOpen)
            continue;
        // As a press on the row: the list moves its selection too.
        onGroupItemClicked(row, row->Info());
        page->GroupList()->onItemPressed(row, row->Info());
        return;
    }
}

void Notice::refreshFromStatus(UINoticeGroupItem *row, bool withUnread, bool withFailed)
{
    BllGetOrgGroupStatusStructOut status;
    BLLController::GetInstance()->BllGetOrgGroupStatus(row->Info().group_id, &status);
    emit row->SetLastMessageDateTime(static_cast<quint64>(status.last_notice_time));
    if (withUnread)
        row->SetUnreadCount(static_cast<int>(status.unread_count));
    if (withFailed)
        emit row->SetFailedStatus(status.send_failed);
}

void Notice::onCallbackBllOrgGroupUnreadStatusNotify(BllOrgGroupUnreadStatusNotifyStructOut tag)
{
    if (tag.notice_group_type != kNormalGroup)
        return;
    UINoticeGroupItem *row = page->GroupList()->FindItem(tag.group_id);
    if (!row) {
        TL_LOG_INFO << "invalid group " << tag.group_id;
        return;
    }
    refreshFromStatus(row, true, true);
    emit row->GenerateSortOrderCode();
    emit page->GroupList()->SortItemsList();
}

void Notice::onCallbackBllOrgMessageReadInfo(BllOrgMessageReadInfoStructOut tag)
{
    for (const OrgGroupReadInfo &read : qAsConst(tag.notices)) {
        if (read.notice_group_type != kNormalGroup)
            continue;
        UINoticeGroupItem *row = page->GroupList()->FindItem(read.group_id);
        if (!row) {
            // One unknown group does not keep the later ones from their counts.
            TL_LOG_INFO << "invalid group " << read.group_id << read.unread_notice_count;
            continue;
        }
        row->SetUnreadCount(static_cast<int>(read.unread_notice_count));
    }
}

void Notice::onCallbackBllOrgHistoryNoticeUpdate(BllOrgHistoryNoticeUpdateStructOut tag)
{
    if (tag.group_type == kSpecialGroup)
        return;
    UINoticeGroupItem *row = page->GroupList()->FindItem(tag.group_id);
    if (row && tag.notice_array.size() == 1) {
        const OrgNoticeInfo &notice = tag.notice_array.first();
        emit row->SetLastMessageDateTime(static_cast<quint64>(notice.time));
        // The record's send_result is 0 when the library reported the notice sent.
        emit row->SetFailedStatus(notice.sender_short_num == GetMyShortnum() && notice.send_result != 0);
        emit row->GenerateSortOrderCode();
    }
    emit page->GroupList()->SortItemsList();
}

void Notice::noticeArrived(qint64 group_id, qint64 time)
{
    UINoticeGroupItem *row = page->GroupList()->FindItem(group_id);
    if (!row)
        return;
    if (group_id != currentGroupId)
        refreshFromStatus(row, true, false);
    else
        emit row->SetLastMessageDateTime(static_cast<quint64>(time));
    emit row->SetFailedStatus(false);
    emit row->GenerateSortOrderCode();
    emit page->GroupList()->SetTopmostItem(row);
}

void Notice::onOrgTextNoticeInfo(CallbackOrgTextNoticeInfoStructOut tag)
{
    noticeArrived(tag.group_id, tag.time);
}

void Notice::onOrgMMNoticeInfo(CallbackOrgMMNoticeInfoStructOut tag)
{
    noticeArrived(tag.group_id, tag.time);
}

void Notice::ownNoticeChanged(const OrgNoticeItemInfo &notice, bool failed)
{
    UINoticeGroupItem *row = page->GroupList()->FindItem(notice.group_id);
    if (!row)
        return;
    emit row->SetFailedStatus(failed);
    emit row->SetLastMessageDateTime(static_cast<quint64>(notice.time));
    emit row->GenerateSortOrderCode();
    emit page->GroupList()->SetTopmostItem(row);
}

void Notice::onAddSendNotice(OrgNoticeItemInfo notice)
{
    ownNoticeChanged(notice, false);
}

void Notice::onSendNoticeFailed(OrgNoticeItemInfo notice)
{
    ownNoticeChanged(notice, true);
}

void Notice::onRemoveNotice(OrgNoticeItemInfo notice)
{
    UINoticeGroupItem *row = page->GroupList()->FindItem(notice.group_id);
    if (!row)
        return;
    refreshFromStatus(row, true, true);
    emit row->GenerateSortOrderCode();
    emit page->GroupList()->SortItemsList();
}

void Notice::onIsZeroPoint()
{
    for (UINoticeGroupItem *row : page->GroupList()->AllItems())
        refreshFromStatus(row, false, false);
}

void Notice::onOrgNoticeGroupAddInfo(callbackOrgGroupAddStructOut tag)
{
    TL_LOG_INFO << tag.group_id << tag.group_name << tag.creator;
    loadNoticeGroupList();
}

void Notice::onOrgNoticeGroupRemoveInfo(qint64 group_id)
{
    TL_LOG_INFO << "notice group removed:" << group_id;
    loadNoticeGroupList();
}

void Notice::onClearAllNoticeRecord(qint64 group_id)
{
    TL_LOG_INFO << group_id;
    loadNoticeGroupList();
}

void Notice::onCreateGroupBtnClicked()
{
    if (NoticeGroupCreateWidget::HasInstance())
        return;
    NoticeGroupCreateWidget::GetInstance(this)->show();
}

void Notice::onDeleteOrgGroupReq(qint64 group_id)
{
    quint64 seq = 0;
    BLLController::GetInstance()->BllOrgGroupDeleteReq(group_id, &seq);
    if (seq == 0) {
        ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
        return;
    }
    pendingDeletes.insert(seq, group_id);
}

void Notice::onOrgNoticeGroupDeleteRes(CallbackOrgGroupDeleteResStructOut tag)
{
    if (tag.result != 1) {
        ShowMessageBox(tr("Delete Group"), tr("Sorry, failed to delete the group."));
        return;
    }
    ShowMessageBox(tr("Delete Group"), tr("The group has been deleted."));
    const quint64 seq = static_cast<quint64>(tag.res_seq_id);
    if (!pendingDeletes.contains(seq))
        return;
    const qint64 group_id = pendingDeletes.take(seq);
    if (NoticeView *view = views.take(group_id)) {
        page->PageStack()->removeWidget(view);
        view->hide();
        view->deleteLater();
        page->PageStack()->setCurrentWidget(page->BlankPage());
    }
}
