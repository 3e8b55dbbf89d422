/*
 * Keeps the rows of pending join requests in step with library events and sends the user's
 * answers. A hash finds a row by group and member while the layout holds the visible order, so
 * adding and removing must change both. Group names are refreshed before rows are built, because a
 * row takes its text when it is created. An answer is stored under the id the library gave its
 * request and is settled when the result callback brings that id back.
 */
#include "tl_subscription_request.h"

#include "app_tables/tl_app_event_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_safety_unread.h"
#include "tl_subscription_request_item.h"

#include <QVBoxLayout>

#include <algorithm>

TLSubscriptionRequest::TLSubscriptionRequest(QWidget *parent)
    : TLSafetyListView(tr("No group subscription request."), 2, parent)
{
    BLLController *controller = BLLController::GetInstance();
    // With the pane as receiver, Qt drops these connections when it is destroyed, although the
    // controller is shared.
    connect(controller, &BLLController::SigCallbackAllGroupJoinApplyListInfo, this,
            &TLSubscriptionRequest::onCallbackAllGroupJoinApplyListInfo);
    connect(controller, &BLLController::SigCallbackNoticeGroupJoinApplyListInfo, this,
            &TLSubscriptionRequest::onCallbackNoticeGroupJoinApplyListInfo);
    connect(controller, &BLLController::SigCallbackNoticeGroupJoinApplyInfo, this,
            &TLSubscriptionRequest::onCallbackNoticeGroupJoinApplyInfo);
    connect(controller, &BLLController::SigCallbackNoticeGroupJoinApplyResultInfoRes, this,
            &TLSubscriptionRequest::onCallbackNoticeGroupJoinApplyResultInfoRes);
    connect(controller, &BLLController::SigCallbackNoticeGroupRemove, this,
            &TLSubscriptionRequest::onCallbackNoticeGroupRemove);
}

TLSubscriptionRequest::~TLSubscriptionRequest() = default;

void TLSubscriptionRequest::addEmptySimpleWidgetUi()
{
    // The empty state is part of the list view; it follows the rows.
    ShowEmptyStateFor(rows_.size());
}

// Reads the order from the layout, since the hash has none. Layout items that are not request
// rows, such as spacers, give null in the cast and are skipped.
QList<TLSubscriptionRequestItem *> TLSubscriptionRequest::Rows() const
{
    QList<TLSubscriptionRequestItem *> rows;
    for (int index = 0; index < list_layout_->count(); ++index) {
        if (auto *row = qobject_cast<TLSubscriptionRequestItem *>(list_layout_->itemAt(index)->widget()))
            rows << row;
    }
    return rows;
}

void TLSubscriptionRequest::RefreshGroupNames()
{
    group_names_.clear();
    QList<AllGroupInfo> groups;
    BLLController::GetInstance()->BllGetAllGroupList(&groups);
    for (const AllGroupInfo &group : qAsConst(groups)) {
        // The first entry wins if a group id is listed twice: 7 "A" followed by 7 "B" keeps "A".
        if (!group_names_.contains(group.group_id))
            group_names_.insert(group.group_id, group.group_name);
    }
}

void TLSubscriptionRequest::AddRequestRow(const AllGroupJoinMemeberInfo &request)
{
    const QString key = JoinRequestKey(request.group_id, request.member_id);
    // A request already shown keeps its row untouched, including a "Processing..." state.
    if (rows_.contains(key))
        return;
    auto *row = new TLSubscriptionRequestItem(ListContent());
    connect(row, &TLSubscriptionRequestItem::SigAcceptJoin, this, &TLSubscriptionRequest::onAcceptJoin);
    connect(row, &TLSubscriptionRequestItem::SigDeclineJoin, this, &TLSubscriptionRequest::onDeclineJoin);
    // Must precede SortRequestRows, which needs the sort key set here. A group missing from
    // group_names_ gives an empty name.
    row->SetRequest(request, group_names_.value(request.group_id));
    list_layout_->addWidget(row);
    rows_.insert(key, row);
    SortRequestRows();
}

// Takes the rows out of the layout and appends them again in sorted order; removeWidget neither
// deletes nor reparents them. Rows with equal keys may come out in either order, as std::sort is
// not stable.
void TLSubscriptionRequest::SortRequestRows()
{
    QList<TLSubscriptionRequestItem *> rows = Rows();
    for (TLSubscriptionRequestItem *row : qAsConst(rows))
        list_layout_->removeWidget(row);
    std::sort(rows.begin(), rows.end(), [](const TLSubscriptionRequestItem *a, const TLSubscriptionRequestItem *b) {
        return a->SortKey() < b->SortKey();
    });
    for (TLSubscriptionRequestItem *row : qAsConst(rows))
        list_layout_->addWidget(row);
    ShowEmptyStateFor(rows_.size());
}

void TLSubscriptionRequest::RemoveRequestRow(const QString &key)
{
    // take returns null for an unknown key, so removing a request that has no row does nothing.
    TLSubscriptionRequestItem *row = rows_.take(key);
    if (!row)
        return;
    list_layout_->removeWidget(row);
    // deleteLater waits for the event loop; hiding makes the row vanish at once.
    row->hide();
    row->deleteLater();
    // The last request gone, the pane says there is none.
    ShowEmptyStateFor(rows_.size());
}

void TLSubscriptionRequest::RemoveRowsOfGroup(qint64 group_id, const QSet<QString> &kept)
{
    // Works on a copy of the keys because RemoveRequestRow changes rows_ during the loop.
    const QStringList keys = rows_.keys();
    for (const QString &key : keys) {
        if (rows_.value(key)->Request().group_id == group_id && !kept.contains(key))
            RemoveRequestRow(key);
    }
}

void TLSubscriptionRequest::onClearSubscriptionRequestItem()
{
    const QStringList keys = rows_.keys();
    for (const QString &key : keys)
        RemoveRequestRow(key);
    // Results that arrive later for these answers find no entry and are ignored.
    pending_answers_.clear();
}

// Adds the requests that have no row yet and removes none; call onClearSubscriptionRequestItem
// first for a fresh list.
void TLSubscriptionRequest::LoadRequests()
{
    RefreshGroupNames();
    for (const AllGroupJoinMemeberInfo &request : qAsConst(PendingJoinRequests))
        AddRequestRow(request);
}

namespace {

MessageGroupStateInfoStruct groupState(qint64 group_id)
{
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(quint64(group_id), &state);
    return state;
}

} // namespace

// The event replaces the whole list, so the old rows go first. The handled hash asks for each
// group's state once: three requests for group 7 and one for group 9 make two queries.
void TLSubscriptionRequest::onCallbackAllGroupJoinApplyListInfo(CallbackAllGroupJoinApplyListInfoStructOut info)
{
    RefreshGroupNames();
    onClearSubscriptionRequestItem();
    QHash<qint64, bool> handled;
    for (const AllGroupJoinMemeberInfo &request : qAsConst(info.member_arr)) {
        if (!handled.contains(request.group_id))
            handled.insert(request.group_id, HandlesJoinRequests(groupState(request.group_id)));
        if (handled.value(request.group_id))
            AddRequestRow(request);
    }
}

void TLSubscriptionRequest::onCallbackNoticeGroupJoinApplyInfo(CallbackNoticeGroupJoinApplyInfoStructOut info)
{
    RefreshGroupNames();
    if (!HandlesJoinRequests(groupState(info.group_id)))
        return;
    const QString key = JoinRequestKey(info.group_id, info.user_id);
    // Status 0 adds the request, 1 and 2 take its row away, and other values change nothing.
    if (info.status == 0) {
        AllGroupJoinMemeberInfo request;
        request.group_id = info.group_id;
        request.member_id = info.user_id;
        request.member_name = info.user_name;
        AddRequestRow(request);
    } else if (info.status == 1 || info.status == 2) {
        RemoveRequestRow(key);
    }
}

void TLSubscriptionRequest::onCallbackNoticeGroupJoinApplyListInfo(CallbackNoticeGroupJoinApplyListInfoStructOut info)
{
    RefreshGroupNames();
    const MessageGroupStateInfoStruct state = groupState(info.group_id);
    // Rows stay only for role 1 or 2 with a nonzero verify_property; role 1 with property 0, or
    // role 3 with property 1, clears the group.
    if ((state.role_type != 1 && state.role_type != 2) || state.verify_property == 0) {
        RemoveRowsOfGroup(info.group_id);
        return;
    }
    QSet<QString> listed;
    for (const JoinApplyMemberInfoStruct &member : qAsConst(info.member_arr))
        listed.insert(JoinRequestKey(info.group_id, member.member_id));
    // Only rows absent from the new list go, so the others keep their state. With rows for members
    // 5 and 6 and a list of 6 and 7, row 5 is removed, 6 stays and 7 is added below.
    RemoveRowsOfGroup(info.group_id, listed);
    for (const JoinApplyMemberInfoStruct &member : qAsConst(info.member_arr)) {
        AllGroupJoinMemeberInfo request;
        request.group_id = info.group_id;
        request.member_id = member.member_id;
        request.member_name = member.member_name;
        AddRequestRow(request);
    }
}

void TLSubscriptionRequest::onCallbackNoticeGroupRemove(qulonglong group_id)
{
    // Without kept keys, every row of the group is removed.
    RemoveRowsOfGroup(qint64(group_id));
}

void TLSubscriptionRequest::onAcceptJoin(AllGroupJoinMemeberInfo tag)
{
    SendAnswer(tag, 1);
}

void TLSubscriptionRequest::onDeclineJoin(AllGroupJoinMemeberInfo tag)
{
    SendAnswer(tag, 2);
}

void TLSubscriptionRequest::SendAnswer(const AllGroupJoinMemeberInfo &request, quint8 status)
{
    TLSubscriptionRequestItem *row = rows_.value(JoinRequestKey(request.group_id, request.member_id));
    // One answer per request may be under way, whether accept or decline; a second one is not
    // sent, and its row just gets the buttons back.
    const bool answering = std::any_of(pending_answers_.cbegin(), pending_answers_.cend(), [&request](const PendingAnswer &answer) {
        return answer.group_id == request.group_id && answer.member_id == request.member_id;
    });
    if (answering) {
        if (row)
            row->RestoreButtons();
        return;
    }
    BllNoticeGroupJoinApplyResultInfoStructIn answer;
    answer.group_id = request.group_id;
    answer.user_id = request.member_id;
    answer.status = status;
    quint64 requestId = 0;
    BLLController::GetInstance()->BllNoticeGroupJoinApplyResultInfo(answer, &requestId);
    TL_LOG_INFO << "group id:" << request.group_id << "status:" << status << "req_seq_id:" << requestId;
    // An id of 0 means nothing was sent: no result will come, so the row is restored and the user
    // told right away.
    if (requestId != 0) {
        pending_answers_.insert(qint64(requestId), PendingAnswer{request.group_id, request.member_id, status});
        return;
    }
    if (row)
        row->RestoreButtons();
    ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                        QMessageBox::Ok, this);
}

void TLSubscriptionRequest::onCallbackNoticeGroupJoinApplyResultInfoRes(CallbackNoticeGroupJoinApplyResultInfoResStructOut res)
{
    // Results for ids this pane did not record are ignored.
    if (!pending_answers_.contains(res.res_seq_id))
        return;
    const PendingAnswer answer = pending_answers_.take(res.res_seq_id);
    const QString key = JoinRequestKey(answer.group_id, answer.member_id);
    TL_LOG_INFO << "result:" << res.result << "request:" << key;
    if (res.result == 1) {
        RemoveRequestRow(key);
        // Has to happen before the unread signal at the end, which reports the size of this table.
        PendingJoinRequests.remove(key);
    } else {
        // The row may have been removed by another event since the answer was sent.
        if (TLSubscriptionRequestItem *row = rows_.value(key)) {
            row->AcceptButton()->SetEnabled(true);
            row->DeclineButton()->SetEnabled(true);
            row->RestoreButtons();
        }
        ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                            QMessageBox::Ok, this);
    }
    TLSafetyUnread::EmitUnreadSubscription();
}
