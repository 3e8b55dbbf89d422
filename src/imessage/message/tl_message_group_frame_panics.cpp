// The group frame's panic side: the panic page, the members it tracks for
// the maps, the small and large maps, panic releases and private chats.

#include "tl_message_group_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "map_position/tl_group_max_map.h"
#include "map_position/tl_group_min_map.h"
#include "tl_log_line.h"
#include "tl_map_mode.h"
#include "tl_message_alert_list_info.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_message_info_frame.h"
#include "tl_message_notice_info_frame.h"
#include "tl_message_panic_list_info.h"
#include "tl_message_private_chat_info.h"
#include "tl_online_state.h"
#include "ui_main_tab_item.h"

#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A member's position goes stale after this long without a change.
constexpr qint64 kStaleAfterMs = 60000;
// At this MapMode CreateSmallMap refuses, and onShowMaxMap stops before it would build the large
// map.
constexpr int kMapModeWithoutMaps = 2;

// Only the exact pairs 0, 0 and 255, 255 mean "no position". Latitude 0 with longitude 12.5 is
// valid, since a point on the equator is a real place. 255 lies outside the range of both
// coordinates.
bool IsValidPosition(double latitude, double longitude)
{
    return !((latitude == 0 && longitude == 0) || (latitude == 255 && longitude == 255));
}

} // namespace

// Group 12 and member 345 give "12345". The digits run together without a separator, so a key
// cannot be split again; code that needs the member's id reads sender_id from the entry.
QString TLMessageGroupFrame::MemberKey(qint64 member_id) const
{
    return QStringLiteral("%1%2").arg(qint64(group_state_.group_id)).arg(member_id);
}

// Builds the page on first use and returns the same one afterwards, so the signals are connected
// once per page. page_stack_ must exist before the first call.
TLMessagePanicListInfo *TLMessageGroupFrame::EnsurePanicList()
{
    if (panic_list_)
        return panic_list_;
    using P = TLMessagePanicListInfo;
    panic_list_ = new TLMessagePanicListInfo(this);
    connect(panic_list_, &P::SigPanicChat, this, &TLMessageGroupFrame::onPrivateChat);
    connect(panic_list_, &P::SigPanicLocation, this, &TLMessageGroupFrame::onPanicLocation);
    connect(panic_list_, &P::SigReleasePanic, this, &TLMessageGroupFrame::onReleasePanic);
    connect(panic_list_, &P::SigIsExistPanic, this, &TLMessageGroupFrame::onIsExistPanic);
    page_stack_->addWidget(panic_list_);
    panic_list_->SetGroupStateInfo(group_state_);
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    panic_list_->SetUserBasicInfo(user);
    return panic_list_;
}

void TLMessageGroupFrame::onShowPanicList()
{
    onShowPanicList(false);
}

// With is_show_alert true the page is built but neither its tab nor the page is selected, so the
// view the user has open stays in front.
void TLMessageGroupFrame::onShowPanicList(bool is_show_alert)
{
    if (!is_show_alert)
        MarkTabs(panic_tab_);
    EnsurePanicList();
    if (!is_show_alert)
        page_stack_->setCurrentWidget(panic_list_);
}

// Matches the table and the page with the panics the library reports as ongoing: entries that are
// over go, missing ones are added, and known ones keep their position. If the library reports
// members 5 and 6 while 4 and 5 are tracked, 4 is removed, 5 stays as it is and 6 is added.
bool TLMessageGroupFrame::onInitializationPanic()
{
    TL_LOG_INFO << "onInitializationPanic";
    BllGetNoticeGroupPanicInfoStructOut info;
    BLLController::GetInstance()->BllGetNoticeGroupPanicInfo(qint64(group_state_.group_id), &info);
    if (panic_list_)
        panic_list_->StopPendingPanics();
    QSet<QString> ongoing;
    for (const NoticeGroupPanicItemInfo &panic : info.panic_info)
        ongoing.insert(MemberKey(panic.send_id));
    // The loop walks a copy because it removes entries from the real table, which would invalidate
    // an iterator into that table.
    const TrackedMemberTable snapshot = tracked_members_;
    for (auto entry = snapshot.begin(); entry != snapshot.end(); ++entry) {
        if (ongoing.contains(entry.key()))
            continue;
        tracked_members_.remove(entry.key());
        if (panic_list_)
            panic_list_->RemovePanic(qint64(entry.value().sender_id));
    }
    // Ended panics have left the table by now, but new ones are not taken in without a page to
    // list them.
    if (!panic_list_)
        return false;
    QList<PanicListEntry> pending;
    const QList<TLMessagePanicListInfoItem *> rows = panic_list_->Rows();
    for (const NoticeGroupPanicItemInfo &panic : info.panic_info) {
        bool listed = false;
        for (TLMessagePanicListInfoItem *row : rows)
            listed = listed || row->sender_id == panic.send_id;
        // Rows and table are checked separately: a member may have a row without an entry or an
        // entry without a row, and each gap is filled by itself.
        if (!listed)
            pending.append(PanicListEntry{panic.send_name, panic.send_id, panic.send_time, 0});
        const QString key = MemberKey(panic.send_id);
        // Inserting over an existing entry would throw away its coordinates and restart its age,
        // so known members are skipped.
        if (!tracked_members_.contains(key))
            tracked_members_.insert(key, NewTrackedMember(panic.send_id, panic.send_name, panic.send_time));
    }
    panic_list_->SetPendingPanics(pending);
    return !tracked_members_.isEmpty();
}

void TLMessageGroupFrame::onDeletePanicList()
{
    TL_LOG_INFO << "onDeletePanicList" << group_state_.group_id;
    if (!panic_list_)
        return;
    // removeWidget only takes the page out of the stack and does not delete it. Clearing the
    // pointer afterwards lets EnsurePanicList build a new page; the tracked members are kept.
    page_stack_->removeWidget(panic_list_);
    panic_list_->deleteLater();
    panic_list_ = nullptr;
}

void TLMessageGroupFrame::onIsExistPanic(bool exists)
{
    if (exists) {
        panic_tab_->ShowRedDot();
        // The panic page comes forward only if the alert page exists and is empty, so ongoing
        // alerts are not pushed out of view.
        if (alert_list_ && !alert_list_->HasAlerts() && panic_list_)
            onShowPanicList(false);
    } else {
        panic_tab_->HideRedDot();
        // With the panics over, the view goes back to the alerts, but only if there are some to
        // show.
        if (alert_list_ && alert_list_->HasAlerts())
            onShowAlertListInfo();
    }
}

// ---- Panics of the user and of other members ----

void TLMessageGroupFrame::onCallbackPanicStartRes(CallbackNoticeSendResStructOut tag)
{
    // Result 1 is the success case; a failed start must not put the user in the list.
    if (tag.result != 1 || !IsOwnGroup(tag.group_id))
        return;
    TL_LOG_INFO << "onCallbackPanicStartRes";
    if (group_state_.role_type == 0)
        return;
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    // The result tag is not used for a sender, so the id comes from the signed-in user and the
    // name from the nickname in this group.
    AddPanic(user.user_id, group_state_.nick_name, tag.server_time);
}

void TLMessageGroupFrame::onCallbackPanicQuitRes(CallbackNoticeSendResStructOut tag)
{
    if (tag.result != 1 || !IsOwnGroup(tag.group_id))
        return;
    TL_LOG_INFO << "onCallbackPanicQuitRes";
    if (group_state_.role_type == 0 || !panic_list_)
        return;
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    panic_list_->RemovePanic(user.user_id);
    // remove returns how many entries it took out. Zero means the user was not tracked, so the
    // maps have nothing to update.
    if (tracked_members_.remove(MemberKey(user.user_id)) == 0)
        return;
    if (!tracked_members_.isEmpty()) {
        onUpdataMap();
        TL_LOG_INFO << "onCallbackPanicQuitRes: exit";
    } else {
        CloseMapsIfIdle();
    }
}

void TLMessageGroupFrame::onSigCallbackPanicStartInfo(CallbackPanicStartOrQuitInfoStructOut tag)
{
    if (!IsOwnGroup(tag.group_id))
        return;
    // The marks are refreshed first and in any case, even if AddPanic then finds the member
    // already tracked and returns.
    RefreshPanicMarks();
    AddPanic(tag.sender_id, tag.sender_name, tag.send_time);
}

// A panic begins: its row, the member's entry without a position, and the
// small map where the group shows one.
void TLMessageGroupFrame::AddPanic(qint64 sender_id, const QString &name, qint64 send_time)
{
    // The page has to exist before ShowMapIfNeeded below, because HasPanicSide counts it as the
    // reason to show a map.
    EnsurePanicList();
    const QString key = MemberKey(sender_id);
    // A repeated start for the same member ends here, which prevents a second row and keeps the
    // position already received.
    if (tracked_members_.contains(key))
        return;
    panic_list_->AddPanic(PanicListEntry{name, sender_id, send_time, 0});
    tracked_members_.insert(key, NewTrackedMember(sender_id, name, send_time));
    if (group_state_.group_subtype == 8 || group_state_.gps != 0)
        ShowMapIfNeeded();
}

TrackedMemberInfo TLMessageGroupFrame::NewTrackedMember(qint64 sender_id, const QString &name, qint64 send_time)
{
    TrackedMemberInfo member;
    member.sender_id = quint64(sender_id);
    member.sender_name = name;
    member.send_time = send_time;
    // The age counts from local arrival, so a send_time from a differing clock cannot make the
    // member look stale at once.
    member.updated_at = Now();
    return member;
}

void TLMessageGroupFrame::ForgetPanic(qint64 member_id, const char *exit_text)
{
    // Runs before the early returns, so the marks follow the library's state even if this frame
    // has no page or does not track the member.
    RefreshPanicMarks();
    if (!panic_list_)
        return;
    panic_list_->RemovePanic(member_id);
    if (tracked_members_.remove(MemberKey(member_id)) == 0)
        return;
    // While others are still tracked the maps are redrawn without this member; after the last one
    // they are closed. exit_text may be null, and then nothing is logged.
    if (!tracked_members_.isEmpty()) {
        onUpdataMap();
        if (exit_text)
            TL_LOG_INFO << exit_text;
    } else {
        CloseMapsIfIdle();
    }
}

void TLMessageGroupFrame::onSigCallbackPanicQuitInfo(CallbackPanicStartOrQuitInfoStructOut tag)
{
    if (!IsOwnGroup(tag.group_id))
        return;
    TL_LOG_INFO << "onSigCallbackPanicQuitInfo" << tag.sender_id;
    ForgetPanic(tag.sender_id, "onSigCallbackPanicQuitInfo: exit");
}

void TLMessageGroupFrame::onSigCallbackPanicReleaseInfo(CallbackPanicReleaseInfoStructOut tag)
{
    if (!IsOwnGroup(tag.group_id))
        return;
    TL_LOG_INFO << "onSigCallbackPanicReleaseInfo" << tag.panic_sender_id;
    ForgetPanic(tag.panic_sender_id, "onSigCallbackPanicReleaseInfo: exit");
}

// Answers a release sent from here. The row goes only now, on result 1, and not when the user
// confirms, so a failed release leaves the panic listed.
void TLMessageGroupFrame::onSigCallbackPanicReleaseRes(CallbackPanicReleaseResStructOut tag)
{
    if (tag.result != 1 || !IsOwnGroup(tag.group_id))
        return;
    TL_LOG_INFO << "onSigCallbackPanicReleaseRes" << tag.panic_sender_id;
    ForgetPanic(tag.panic_sender_id, nullptr);
}

void TLMessageGroupFrame::onSigCallbackNoticeGroupPanicStatusUpdate(BllGetNoticeGroupPanicInfoStructOut tag)
{
    // Geo-fenced positions are not panics: the panic state leaves them be.
    if (!IsOwnGroup(tag.group_id) || group_state_.geofencing_alert_group == 2)
        return;
    // This call drops entries that are not ongoing panics, which is why geofencing groups have to
    // return above: their positions would be removed with them.
    if (onInitializationPanic()) {
        if (group_state_.group_subtype == 8 || group_state_.gps != 0)
            ShowMapIfNeeded();
        else
            CloseMaps();
        panic_tab_->ShowRedDot();
    } else {
        panic_tab_->HideRedDot();
        CloseMaps();
    }
    RefreshPanicMarks();
}

// ---- Positions ----

void TLMessageGroupFrame::TrackPosition(qint64 member_id, double latitude, double longitude, qint64 send_time,
                                        const QString &name, bool may_create)
{
    const QString key = MemberKey(member_id);
    const bool valid = IsValidPosition(latitude, longitude);
    auto entry = tracked_members_.find(key);
    if (entry == tracked_members_.end()) {
        // A new entry needs both permission and a usable position. Without one there would be
        // nothing to draw for a member who has no panic.
        if (!may_create || !valid)
            return;
        TrackedMemberInfo member = NewTrackedMember(member_id, name, send_time);
        member.latitude = latitude;
        member.longitude = longitude;
        // State 3 marks a current position, 2 one whose latest report had no usable coordinates,
        // and 1 one that onUpdataMap found too old.
        member.location_state = 3;
        tracked_members_.insert(key, member);
        return;
    }
    TrackedMemberInfo &member = entry.value();
    // A member at 10, 20 who then reports 255, 255 keeps 10, 20 and changes to state 2, so the
    // maps still have the last known place. The next valid report sets state 3 again.
    if (valid) {
        member.location_state = 3;
        member.latitude = latitude;
        member.longitude = longitude;
        member.send_time = send_time;
    } else if (member.latitude == 0 && member.longitude == 0) {
        return; // never had a position: nothing to keep
    } else {
        member.location_state = 2;
        member.send_time = send_time;
    }
    // Reports without coordinates also restart the age, since they show that the member is still
    // sending. No map is redrawn here; onUpdataMap passes the change on.
    member.updated_at = Now();
}

// Positions are taken only for members whose panic is known. One that arrives after the panic
// ended would otherwise bring the member back onto the map.
void TLMessageGroupFrame::onSigCallbackPanicCoordinateInfo(CallbackPanicCoordinateInfoStructOut tag)
{
    if (IsOwnGroup(tag.group_id))
        TrackPosition(tag.sender_id, tag.latitude, tag.longtitude, tag.send_time, tag.sender_name, false);
}

// Geofenced members have no panic start to create their entry, so their first valid position does
// it.
void TLMessageGroupFrame::onBllCallbackGeoFencingMemberLocationSendInfo(
    BllCallbackGeoFencingMemberLocationSendInfoStructOut tag)
{
    if (IsOwnGroup(tag.group_id))
        TrackPosition(tag.user_id, tag.latitude, tag.longitude, tag.send_time, tag.user_name, true);
}

void TLMessageGroupFrame::onCallbackNoticeGroupMembersChangedInfo(BllCallbackNoticeGroupMembersChangedInfoStructOut tag)
{
    const GroupMembersChangeInfoJsonStruct &change = tag.members_change;
    // Other kinds of change leave the tracked members alone; type 2 takes the listed users out of
    // the table.
    if (!IsOwnGroup(change.group_id) || change.type != 2)
        return;
    TL_LOG_INFO << "MembersChangedInfo";
    for (const GroupMembersChangeUserInfo &user : change.users)
        tracked_members_.remove(MemberKey(user.id));
    if (!tracked_members_.isEmpty())
        onUpdataMap();
    else
        CloseMapsIfIdle();
}

// Recomputes the states, then passes the table to one map and the states to the panic rows. The
// order matters: the map and the rows are to show the states worked out in this pass.
void TLMessageGroupFrame::onUpdataMap()
{
    const qint64 now = Now();
    for (TrackedMemberInfo &member : tracked_members_) {
        // Members without a position have nothing that could age, so their state stays as it was.
        if (!IsValidPosition(member.latitude, member.longitude))
            continue;
        // An entry updated at 100000 turns stale at 160000 exactly. Age comes first, so state 2
        // also becomes 1 after a minute; before that it is kept and not raised to 3.
        if (now >= member.updated_at + kStaleAfterMs)
            member.location_state = 1;
        else if (member.location_state != 2)
            member.location_state = 3;
    }
    // The small map goes first, and the large one gets the table only if it shows this group, or
    // another group's map would be filled with these members.
    if (small_map_) {
        small_map_->SetPeopleTable(tracked_members_);
        small_map_->UpdateInitShow();
        small_map_->onUpdataMapInfo();
    } else if (IsLargeMapOfThisGroup()) {
        TLGroupMaxMap *large = TLGroupMaxMap::GetInstance();
        large->SetPeopleTable(tracked_members_);
        large->UpdateInitShow();
        large->onUpdataMapInfo();
    }
    onUpdataPanicList();
}

// Passes each tracked member's state to the page by sender id; the page takes it as one byte.
void TLMessageGroupFrame::onUpdataPanicList()
{
    if (!panic_list_)
        return;
    for (const TrackedMemberInfo &member : tracked_members_)
        panic_list_->UpdateLocationState(qint64(member.sender_id), quint8(member.location_state));
}

void TLMessageGroupFrame::onUpdataPanicListChat()
{
    TL_LOG_INFO << "onUpdataPanicListChat";
    if (panic_list_)
        panic_list_->UpdatePrivateChatPermission(group_state_);
}

// ---- Maps ----

bool TLMessageGroupFrame::HasPanicSide() const
{
    // Geofencing groups count as having a panic side even without a panic page, because their
    // positions need a map too.
    return panic_list_ || group_state_.geofencing_alert_group == 2;
}

// IsCreated has to be tested first: GetInstance makes the large map if there is none, so a mere
// question would open one.
bool TLMessageGroupFrame::IsLargeMapOfThisGroup() const
{
    return TLGroupMaxMap::IsCreated() && TLGroupMaxMap::GetInstance()->GetGroupId() == qint64(group_state_.group_id);
}

bool TLMessageGroupFrame::CreateSmallMap()
{
    // The null test keeps one small map per frame, as a second one would leave the first in the
    // layout with no pointer to it.
    if (small_map_ || MapMode == kMapModeWithoutMaps)
        return false;
    small_map_ = new TLGroupMinMap(this);
    connect(small_map_, &TLGroupMinMap::SigTrack, this, &TLMessageGroupFrame::onPanicTrack);
    connect(small_map_, &TLGroupMinMap::SigShowMaxMap, this, &TLMessageGroupFrame::onShowMaxMap);
    small_map_->onLoadingMap();
    small_map_->SetGroupId(qint64(group_state_.group_id));
    map_layout_->addWidget(small_map_);
    map_container_->show();
    return true;
}

// Reads the settings stored for this group and applies them to the small map.
void TLMessageGroupFrame::LoadPanicMapSettings()
{
    if (!small_map_)
        return;
    BllGetPanicMapSettingsStructOut settings;
    BLLController::GetInstance()->BllGetPanicMapSettings(qint64(group_state_.group_id), &settings);
    small_map_->SetCompass(settings.compass);
    small_map_->SetZoom(settings.zoom);
    small_map_->SetMapType(settings.map_switch);
}

void TLMessageGroupFrame::ShowMapIfNeeded()
{
    if (!HasPanicSide() || IsLargeMapOfThisGroup())
        return;
    // An existing map returns false here, so a further panic does not reset a zoom or map type the
    // user has changed.
    if (CreateSmallMap())
        LoadPanicMapSettings();
}

void TLMessageGroupFrame::RemoveSmallMap()
{
    if (!small_map_)
        return;
    map_layout_->removeWidget(small_map_);
    // Deletion waits for the event loop because the small map may be the caller: its SigShowMaxMap
    // leads to onShowMaxMap, which removes it while its signal is still being handled.
    small_map_->deleteLater();
    small_map_ = nullptr;
    map_container_->hide();
}

void TLMessageGroupFrame::CloseMaps()
{
    // A large map that shows another group is left open, and only this frame's small map goes.
    if (IsLargeMapOfThisGroup()) {
        TLGroupMaxMap::GetUnInstance();
        return;
    }
    RemoveSmallMap();
}

void TLMessageGroupFrame::CloseMapsIfIdle()
{
    if (tracked_members_.isEmpty() || !HasPanicSide())
        CloseMaps();
}

void TLMessageGroupFrame::onShowMaxMap(MapSettingType settings)
{
    TL_LOG_INFO << "onShowMaxMap: " << settings.map_type;
    // The small map goes before the checks below, so it is also removed if an existing large map
    // is merely raised.
    RemoveSmallMap();
    // An open large map is brought forward as it is; neither its group nor its settings are
    // replaced by the ones passed in.
    if (TLGroupMaxMap::IsCreated()) {
        TLGroupMaxMap::GetInstance()->showNormal();
        return;
    }
    if (MapMode == kMapModeWithoutMaps)
        return;
    // From here the large map is new. It needs its group before anything else, since
    // IsLargeMapOfThisGroup decides by that id which frame may feed it.
    TLGroupMaxMap *large = TLGroupMaxMap::GetInstance();
    large->SetGroupInfo(qint64(group_state_.group_id), group_state_.group_name);
    large->setWindowTitle(group_state_.group_name);
    large->SetMapSettings(settings);
    large->onLoadingMap();
    large->SetPeopleTable(tracked_members_);
    large->FollowHandedOverPerson(settings.track_key);
    // An empty type leaves the one the map already has.
    if (!settings.map_type.isEmpty())
        large->SetMapType(settings.map_type);
    large->showNormal();
    TL_LOG_INFO << "onShowMaxMap: exit";
}

void TLMessageGroupFrame::onGroupMaxMapClose(MapSettingType settings)
{
    TL_LOG_INFO << "onGroupMaxMapClose:" << group_state_.group_id;
    // The empty-table test keeps a small map from appearing when the large one closes because the
    // last member was removed.
    if (!panic_list_ || settings.group_id != qint64(group_state_.group_id) || tracked_members_.isEmpty())
        return;
    // The map area shows with the new small map, which map mode 2 refuses.
    CreateSmallMap();
    // Tested again because CreateSmallMap may have refused. Its return value is not needed: the
    // settings come from the large map and not from the store.
    if (small_map_) {
        small_map_->FollowHandedOverPerson(settings.track_key);
        small_map_->SetMapSettings(settings);
        small_map_->SetPeopleTable(tracked_members_);
    }
    TL_LOG_INFO << "onGroupMaxMapClose: exit";
}

// The small map needs only the member's id, while the large one also gets the group id because it
// is shared between groups.
void TLMessageGroupFrame::onPanicLocation(QString, qlonglong sender_id)
{
    if (small_map_)
        small_map_->onPersonalData(quint64(sender_id), true);
    else if (TLGroupMaxMap::IsCreated())
        TLGroupMaxMap::GetInstance()->onPersonalData(qint64(group_state_.group_id), quint64(sender_id), true);
}

void TLMessageGroupFrame::onGroupMaxMapTrack(qlonglong group_id, quint64 sender_id)
{
    if (IsOwnGroup(group_id))
        TL_LOG_DEBUG << "onGroupMaxMapTrack" << sender_id;
}

void TLMessageGroupFrame::onPanicTrack(quint64 sender_id)
{
    TL_LOG_DEBUG << "onPanicTrack" << sender_id;
}

void TLMessageGroupFrame::SetInitiativePanicPending(bool pending)
{
    initiative_panic_pending_ = pending;
}

void TLMessageGroupFrame::TriggerInitiativePanic()
{
    if (!initiative_panic_pending_)
        return;
    // Cleared before the timer starts, so another call within the 20 ms does not schedule a second
    // redraw.
    initiative_panic_pending_ = false;
    // The frame is the timer's context object, so the call is dropped if the frame is destroyed
    // first.
    QTimer::singleShot(20, this, &TLMessageGroupFrame::onInitiativePanicType);
}

void TLMessageGroupFrame::onInitiativePanicType()
{
    TL_LOG_INFO << "onInitiativePanicType" << group_state_.group_id;
    // The small map may have gone during the delay, or may never have been built.
    if (!small_map_)
        return;
    small_map_->SetInitShow(1);
    small_map_->onUpdataMapInfo();
}

// ---- Panic release ----

void TLMessageGroupFrame::onReleasePanic(QString name, qlonglong sender_id)
{
    if (!IsClientOnline()) {
        TL_LOG_INFO << "onReleasePanic: offline";
        ShowMessageBox(tr("Notification"), tr("Network unavailable. Please check your network settings."));
        return;
    }
    // SigChooseOk brings neither name nor id to the slot, so both are kept here until the user
    // confirms.
    pending_panic_name_ = name;
    pending_panic_id_ = sender_id;
    UI_MessageBoxModal *box = ShowModalMessageBoxEx(tr("Notification"), tr("Are you sure you want to release this Panic?"),
                                                    QMessageBox::Ok | QMessageBox::Cancel, this, 0);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageGroupFrame::onReleasePanicOk);
}

void TLMessageGroupFrame::onReleasePanicOk()
{
    // Checked again because the connection can drop while the box is open.
    if (!IsClientOnline()) {
        TL_LOG_INFO << "onReleasePanicOk: offline";
        ShowMessageBox(tr("Notification"), tr("Network unavailable. Please check your network settings."));
        return;
    }
    // For a member named Ann the notice reads "Released Ann's panic." The row and the tracked
    // entry stay until the result arrives in onSigCallbackPanicReleaseRes.
    const QString text = tr("Released %1's panic.").arg(pending_panic_name_);
    if (workspace_->NoticeFrame())
        workspace_->NoticeFrame()->onSendReleasePanic(text, pending_panic_id_);
}

// ---- Private chats ----

void TLMessageGroupFrame::onShowPrivateChatInfo()
{
    MarkTabs(private_chat_tab_);
    if (!private_chat_) {
        private_chat_ = new TLMessagePrivateChatInfo(this);
        connect(private_chat_, &TLMessagePrivateChatInfo::SigPrivateChat, this, &TLMessageGroupFrame::onPrivateChat);
        page_stack_->addWidget(private_chat_);
        // Runs only when the page is built; later visits show it as the updates have left it. With
        // an alias present the first fill is left out here.
        if (group_state_.member_alias.isEmpty())
            onUpdataPrivateChatInfo();
    }
    page_stack_->setCurrentWidget(private_chat_);
}

void TLMessageGroupFrame::onUpdataPrivateChatInfo()
{
    TL_LOG_INFO << "onUpdataPrivateChatInfo" << group_state_.group_id;
    if (!private_chat_)
        return;
    private_chat_->SetGroupInfo(group_state_);
    private_chat_->ReloadMembers();
    // isHidden tells whether the tab itself was hidden, whereas isVisible would also be false
    // while the whole frame is not on screen. The senders are therefore right for a group in the
    // background too.
    private_chat_->UpdatePanicSenders(!panic_tab_->isHidden());
    private_chat_->UpdateAlertSenders(!alert_tab_->isHidden());
    private_chat_->RefreshRows();
}

void TLMessageGroupFrame::onDeletePrivateChatInfo()
{
    TL_LOG_INFO << "onDeletePrivateChatInfo" << group_state_.group_id;
    if (!private_chat_)
        return;
    // Same order as for the panic page: out of the stack, deletion deferred, pointer cleared, so
    // the next visit builds a new page.
    page_stack_->removeWidget(private_chat_);
    private_chat_->deleteLater();
    private_chat_ = nullptr;
}

void TLMessageGroupFrame::onUpdataPrivateStatus(int type)
{
    if (!private_chat_)
        return;
    // Marks are updated without reloading the members, which makes this the lighter way when only
    // panics or alerts have changed.
    if (type == 1 || type == 3)
        private_chat_->UpdatePanicSenders(!panic_tab_->isHidden());
    if (type == 2 || type == 3)
        private_chat_->UpdateAlertSenders(!alert_tab_->isHidden());
    private_chat_->RefreshRows();
}

// Both the panic page and the private chat page end here. The workspace takes the id first and the
// name second, the reverse of the signal's order.
void TLMessageGroupFrame::onPrivateChat(QString name, qlonglong member_id)
{
    TL_LOG_DEBUG << "onPrivateChat" << member_id;
    workspace_->onPrivateChat(member_id, name);
}
