#include "tl_tolvarenapp.h"

#include "app_tables/tl_app_event_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "safety_network/tl_safety_unread.h"

#include <QHash>

MessageGroupStateInfoStruct TolvarenApp::onGetGroupRole(qulonglong group_id)
{
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(group_id, &state);
    return state;
}

namespace {

void removeJoinRequestsOfGroup(qint64 group_id)
{
    for (auto entry = PendingJoinRequests.begin(); entry != PendingJoinRequests.end();) {
        if (entry->group_id == group_id)
            entry = PendingJoinRequests.erase(entry);
        else
            ++entry;
    }
}

} // namespace

void TolvarenApp::onCallbackAllGroupJoinApplyListInfo(CallbackAllGroupJoinApplyListInfoStructOut tag)
{
    PendingJoinRequests.clear();
    QHash<qint64, bool> handled;
    for (const AllGroupJoinMemeberInfo &member : qAsConst(tag.member_arr)) {
        if (!handled.contains(member.group_id))
            handled.insert(member.group_id, HandlesJoinRequests(onGetGroupRole(qulonglong(member.group_id))));
        if (handled.value(member.group_id))
            PendingJoinRequests.insert(JoinRequestKey(member.group_id, member.member_id), member);
    }
    TLSafetyUnread::EmitUnreadSubscription();
}

void TolvarenApp::onCallbackNoticeGroupJoinApplyListInfo(CallbackNoticeGroupJoinApplyListInfoStructOut tag)
{
    removeJoinRequestsOfGroup(tag.group_id);
    const MessageGroupStateInfoStruct group = onGetGroupRole(qulonglong(tag.group_id));
    if (HandlesJoinRequests(group) && group.verify_property != 0) {
        for (const JoinApplyMemberInfoStruct &member : qAsConst(tag.member_arr)) {
            AllGroupJoinMemeberInfo entry;
            entry.group_id = tag.group_id;
            entry.member_id = member.member_id;
            entry.member_name = member.member_name;
            PendingJoinRequests.insert(JoinRequestKey(tag.group_id, member.member_id), entry);
        }
    }
    TLSafetyUnread::EmitUnreadSubscription();
}

void TolvarenApp::onCallbackNoticeGroupJoinApplyInfo(CallbackNoticeGroupJoinApplyInfoStructOut tag)
{
    if (!HandlesJoinRequests(onGetGroupRole(qulonglong(tag.group_id))))
        return;
    const QString key = JoinRequestKey(tag.group_id, tag.user_id);
    if (tag.status == 0) {
        if (PendingJoinRequests.contains(key))
            return;
        AllGroupJoinMemeberInfo entry;
        entry.group_id = tag.group_id;
        entry.member_id = tag.user_id;
        entry.member_name = tag.user_name;
        PendingJoinRequests.insert(key, entry);
    } else if (tag.status == 1 || tag.status == 2) {
        if (!PendingJoinRequests.remove(key))
            return;
    }
    TLSafetyUnread::EmitUnreadSubscription();
}

void TolvarenApp::onCallbackNoticeGroupRemove(qulonglong group_id)
{
    removeJoinRequestsOfGroup(qint64(group_id));
    TLSafetyUnread::EmitUnreadSubscription();
}
