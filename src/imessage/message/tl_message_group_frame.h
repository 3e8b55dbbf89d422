/*
 * Declares the widget that holds one group's state and turns messaging callbacks into list rows,
 * tab marks, tracked members and maps. Panic and position slots drop tags of other groups, then
 * change tracked_members_, the table that feeds the panic rows and both maps. onUpdataMap ages the
 * entries and hands the table to the map that is up: the small one owned here or the single large
 * one shared between groups. Side pages and the small map are built on demand, so their pointers
 * can be null. A panic release takes two slots, with the pending fields carrying name and id
 * between them.
 */
#pragma once

#include "decoders/tl_alert_events.h"
#include "decoders/tl_assessment_map_share_decoders.h"
#include "decoders/tl_group_alert_panic_decoders.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_member_email_sms_login_decoders.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_panic_events.h"
#include "map_position/tl_map_setting_type.h"
#include "records/tl_alert_send_records.h"
#include "records/tl_alert_send_result.h"
#include "records/tl_conversation_records.h"
#include "records/tl_notice_embedded_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_tracked_member_info.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QStackedWidget;
class QTimer;
class QVBoxLayout;
class TLGroupMinMap;
class TLMessageAlertListInfo;
class TLMessageInfoFrame;
class TLMessagePanicListInfo;
class TLMessagePrivateChatInfo;
class UI_MainTabItem;

// The frame of one open group: the workspace on the left and a narrow side
// panel with the group's ongoing alerts, its panics and its members for
// private chats, above a small map of the members it tracks.
class TLMessageGroupFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageGroupFrame(QWidget *parent);
    ~TLMessageGroupFrame() override;

    void onGroupFrameInitial(qint64 group_id);
    void onGroupFrameInterfaceRefresh(qint64 group_id);
    void onSetReportNumber(int count);
    // The messaging window marks the small map to show every marker anew
    // when the group is shown next.
    void SetInitiativePanicPending(bool pending);
    // Acts once per SetInitiativePanicPending(true): it clears the flag and schedules the redraw,
    // so a second call without a new mark does nothing.
    void TriggerInitiativePanic();
    bool IsInitiativePanicPending() const { return initiative_panic_pending_; }

    // Decides which side-panel tabs and pages the group has.
    void ConfigurePanels();
    // Does nothing without a panic side or while the large map already shows this group. Stored
    // settings are loaded only into a map this call has just built.
    void ShowMapIfNeeded();
    // Closes one map at most: the large one if it shows this group, otherwise the small one.
    void CloseMaps();
    // Meant for the moment after a member was removed: the maps stay while somebody is still
    // tracked and the group has a panic side.
    void CloseMapsIfIdle();
    // Returns true only if this call built the map; false means that one already exists or that
    // the map mode rules maps out.
    bool CreateSmallMap();
    void LoadPanicMapSettings();

    // Where "now" comes from for the tracked members' ageing; tests set it.
    using Clock = std::function<qint64()>;
    static void SetClock(Clock clock);

    // What the messaging window and the tests read.
    const MessageGroupStateInfoStruct &GroupState() const { return group_state_; }
    TLMessageInfoFrame *MessageInfoFrame() const { return workspace_; }
    TLMessageAlertListInfo *AlertList() const { return alert_list_; }
    // Null until the panic page is first needed and again after onDeletePanicList, so a caller
    // must test it and not keep it.
    TLMessagePanicListInfo *PanicList() const { return panic_list_; }
    TLMessagePrivateChatInfo *PrivateChat() const { return private_chat_; }
    UI_MainTabItem *PanicTab() const { return panic_tab_; }
    UI_MainTabItem *AlertTab() const { return alert_tab_; }
    UI_MainTabItem *PrivateChatTab() const { return private_chat_tab_; }
    QStackedWidget *PageStack() const { return page_stack_; }
    QWidget *RightPanel() const { return right_panel_; }
    QWidget *MapContainer() const { return map_container_; }
    // Null while the large map has taken over, as onShowMaxMap removes the small map first.
    TLGroupMinMap *SmallMap() const { return small_map_; }
    const TrackedMemberTable &TrackedMembers() const { return tracked_members_; }
    QTimer *MapTimer() const { return map_timer_; }

signals:
    void SigSendInfo(NoticeToForwardStruct tag);
    void SigMediaPlayinfo(MediaPlayInfo info);
    void SigMediaCloseinfo(MediaPlayInfo info);
    void SigViewChecklist(QString alert_type);
    void SigSendInfoRes(qulonglong group_id);
    void SigForwardNewInfo(BLLForwardNewsInfoStructOut info);
    void SigForwardCalendarInfo(BLLForwardCalendarInfoStructOut info);
    void SigGroupInfoProcess(qulonglong group_id, int action);
    void SigClearWidgetNotice(ClearWidgetNotice notice);
    void SigShowReportGroup(qlonglong group_id, QString group_name);

public slots:
    // Ongoing alerts.
    void onShowAlertListInfo();
    bool onInitializationAlert();
    void onDeletelertListInfo();
    void onSigCallbackNoticeGroupAlertStatusUpdate(BllGetNoticeGroupAlertInfoStructOut tag);
    void onSigCallbackAlertInfo(CallbackAlertOrReleaseInfoStructOut tag);
    void onAlertSendRes(AlertSendResStruct tag);
    void onSigCallbackAlertReleaseInfo(CallbackAlertReleaseInfoStructOut tag);
    void onSigCallbackAlertReleaseRes(CallbackAlertReleaseResStructOut tag);
    void onReleaseAlert(AlertListReleaseInfoStruct tag);
    void onReleaseAlertOk(AlertSendBoxStruct tag);
    void onIsExistAlert(bool exists);
    void setRigthWidgetVisible(bool visible);

    // Panics and the tracked members.
    void onShowPanicList();
    void onShowPanicList(bool is_show_alert);
    // Returns true if members are still tracked after matching with the library's list, and false
    // whenever there is no panic page.
    bool onInitializationPanic();
    void onDeletePanicList();
    void onIsExistPanic(bool exists);
    void onPanicLocation(QString name, qlonglong sender_id);
    void onReleasePanic(QString name, qlonglong sender_id);
    void onReleasePanicOk();
    void onCallbackPanicStartRes(CallbackNoticeSendResStructOut tag);
    void onCallbackPanicQuitRes(CallbackNoticeSendResStructOut tag);
    void onSigCallbackPanicStartInfo(CallbackPanicStartOrQuitInfoStructOut tag);
    void onSigCallbackPanicQuitInfo(CallbackPanicStartOrQuitInfoStructOut tag);
    void onSigCallbackPanicReleaseInfo(CallbackPanicReleaseInfoStructOut tag);
    void onSigCallbackPanicReleaseRes(CallbackPanicReleaseResStructOut tag);
    void onSigCallbackPanicCoordinateInfo(CallbackPanicCoordinateInfoStructOut tag);
    void onSigCallbackNoticeGroupPanicStatusUpdate(BllGetNoticeGroupPanicInfoStructOut tag);
    void onBllCallbackGeoFencingMemberLocationSendInfo(BllCallbackGeoFencingMemberLocationSendInfoStructOut tag);
    void onCallbackNoticeGroupMembersChangedInfo(BllCallbackNoticeGroupMembersChangedInfoStructOut tag);
    void onUpdataMap();
    void onUpdataPanicList();
    void onUpdataPanicListChat();

    // Maps.
    void onShowMaxMap(MapSettingType settings);
    // Brings the small map back with the settings and the followed person of the closing large
    // map, provided the settings name this group and members are still tracked.
    void onGroupMaxMapClose(MapSettingType settings);
    void onGroupMaxMapTrack(qlonglong group_id, quint64 sender_id);
    void onPanicTrack(quint64 sender_id);
    void onInitiativePanicType();

    // Private chats.
    void onShowPrivateChatInfo();
    void onUpdataPrivateChatInfo();
    void onDeletePrivateChatInfo();
    // Type 1 refreshes the panic senders, 2 the alert senders and 3 both; the rows are redrawn for
    // any value.
    void onUpdataPrivateStatus(int type);
    void onPrivateChat(QString name, qlonglong member_id);

private:
    int S(int value) const;
    static qint64 Now();
    void ReadState(qint64 group_id);
    void MarkTabs(UI_MainTabItem *selected);
    TLMessageAlertListInfo *EnsureAlertList(bool with_checklist);
    void ApplyReleaseButton();
    TLMessagePanicListInfo *EnsurePanicList();
    // The cast brings both ids to the same signed type before they are compared.
    bool IsOwnGroup(qint64 group_id) const { return group_id == qint64(group_state_.group_id); }
    QString MemberKey(qint64 member_id) const;
    bool ShowLocation(const QString &alert_type, bool escalated) const;
    // An ongoing alert's row from the library's list or its event.
    template <typename Alert>
    AlertListItemStruct AlertItem(const Alert &alert, qint64 sender_id, const QString &sender_name) const;
    void RefreshPanicMarks();
    void RefreshAlertMarks();
    void AddPanic(qint64 sender_id, const QString &name, qint64 send_time);
    // Static because a new entry depends on nothing in the frame; its age starts at Now(), not at
    // send_time.
    static TrackedMemberInfo NewTrackedMember(qint64 sender_id, const QString &name, qint64 send_time);
    // A panic is over: the member leaves the list, the table and the maps.
    void ForgetPanic(qint64 member_id, const char *exit_text);
    bool HasPanicSide() const;
    bool IsLargeMapOfThisGroup() const;
    void RemoveSmallMap();
    // With may_create false, a position for an unknown member is dropped; with true, a valid one
    // starts a new entry.
    void TrackPosition(qint64 member_id, double latitude, double longitude, qint64 send_time, const QString &name,
                       bool may_create);

    // This pointer and the separator have no default value, unlike the ones below, so the
    // constructor has to set them.
    QWidget *right_panel_;
    QWidget *separator_;
    TLMessageInfoFrame *workspace_ = nullptr;
    TLMessagePanicListInfo *panic_list_ = nullptr;
    TLMessageAlertListInfo *alert_list_ = nullptr;
    TLMessagePrivateChatInfo *private_chat_ = nullptr;
    UI_MainTabItem *panic_tab_ = nullptr;
    UI_MainTabItem *alert_tab_ = nullptr;
    UI_MainTabItem *private_chat_tab_ = nullptr;
    QStackedWidget *page_stack_ = nullptr;
    QWidget *map_container_ = nullptr;
    QVBoxLayout *map_layout_ = nullptr;
    // Removal resets this to null at once although the widget is deleted later, so a null test
    // tells reliably whether a small map is in use.
    TLGroupMinMap *small_map_ = nullptr;
    QTimer *map_timer_ = nullptr;
    MessageGroupStateInfoStruct group_state_;
    // Keyed by MemberKey. An entry can exist before its member has sent a position, so readers
    // check the coordinates before using them.
    TrackedMemberTable tracked_members_;
    bool pending_release_drill_ = false;
    QString pending_release_type_;
    qint64 pending_release_id_ = 0;
    // Name and id of the panic whose release is being confirmed; a new request overwrites both.
    QString pending_panic_name_;
    qint64 pending_panic_id_ = 0;
    bool initiative_panic_pending_ = false;
};
