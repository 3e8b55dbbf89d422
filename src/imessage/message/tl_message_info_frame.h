/*
 * Holds the state and the entry points of one group's workspace: a copy of the group's state, the
 * tabs with their badges, the view stack and a pointer for each view. The owner drives it through
 * SetGroupInfo followed by InitNoticeFrame or onMessageInterfaceRefresh; clicks on tabs and events
 * of the conversation's rows arrive at slots, as do BLLController callbacks. State must be stored
 * first, because ApplyGroupSettings judges the tabs by group_info_. The feature view pointers
 * start as null and DeleteView sets them back to null, so they must be tested before use.
 */
#pragma once

#include "decoders/tl_checkin_events.h"
#include "decoders/tl_checkin_report_events.h"
#include "decoders/tl_checkin_result_events.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_report_chat_events.h"
#include "decoders/tl_roster_panic_map_events.h"
#include "decoders/tl_small_result_decoders.h"
#include "decoders/tl_task_collaboration_events.h"
#include "records/tl_alert_send_records.h"
#include "records/tl_alert_send_result.h"
#include "records/tl_conversation_records.h"
#include "records/tl_notice_embedded_records.h"
#include "records/tl_notice_report_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

// Forward declarations are enough for the pointers below. A source file that uses DeleteView on a
// view must include its full class, since the conversion to QWidget needs to see the base class.
class MessageInfoScrollBar;
class QStackedWidget;
class TLCollaborationMainFrame;
class TLDrawRedDot;
class TLLabel;
class TLMessageAlertInfoSend;
class TLMessageAssessWeb;
class TLMessageCheckinFrame;
class TLMessageMapShareWeb;
class TLMessageNoticeInfoFrame;
class TLMessageRosterFrame;
class TLMessageTipRoportFram;
class TLMessageWebInfoFrame;
class UIMessageGroupMenu;
class UI_MainTabItem;

// The workspace of one open group: a strip of tabs above the conversation
// and the group's feature views. Which tabs exist follows the group's kind,
// the user's role, the organisation's rights and the group's switches; six
// tabs carry an unread badge. Feature views are made on first use.
class TLMessageInfoFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageInfoFrame(QWidget *parent);
    ~TLMessageInfoFrame() override;

    // The group's state; the group frame writes it before InitNoticeFrame and
    // before every onMessageInterfaceRefresh.
    void SetGroupInfo(const MessageGroupStateInfoStruct &info) { group_info_ = info; }
    // Refers to the member itself, not to a copy: what the caller sees changes with the next
    // SetGroupInfo.
    const MessageGroupStateInfoStruct &GroupInfo() const { return group_info_; }

    // Call it once, after SetGroupInfo: each call makes a new conversation frame and adds it to
    // the stack.
    void InitNoticeFrame();
    // Passes a changed state on to the conversation, the tabs and an existing check-in view. It
    // uses the stored state and takes none itself, so SetGroupInfo has to come first.
    void onMessageInterfaceRefresh();
    // Can be run any number of times: it works out each tab from the stored state and not from
    // what was shown before.
    void ApplyGroupSettings();
    // Changes the highlight and the read mark only; it does not switch the page on the stack.
    void SelectTab(UI_MainTabItem *tab);
    // True reads the number of assigned tasks from the controller; false sets the badge to 0.
    void RefreshTaskBadge(bool refresh);
    // Reads the selected tab, not the current page of the stack, so the two have to be changed
    // together.
    bool IsChatShown() const;

    // Calls of the messaging window.
    void ForwardNews(const BLLForwardNewsInfoStructOut &info);
    void ForwardCalendar(const BLLForwardCalendarInfoStructOut &info);
    void MarkAudioPlaying(const MediaPlayInfo &info);
    void MarkAudioStopped(const MediaPlayInfo &info);

    // What the group frame, the messaging window and the tests read.
    TLMessageNoticeInfoFrame *NoticeFrame() const { return notice_frame_; }
    // Like the other page getters, it gives null while the view does not exist; a caller should
    // not keep the pointer, since the view can be released when the group's settings change.
    TLMessageTipRoportFram *ReportPage() const { return report_view_; }
    TLMessageAlertInfoSend *AlertPage() const { return alert_send_view_; }
    TLMessageCheckinFrame *CheckInPage() const { return checkin_view_; }
    TLCollaborationMainFrame *CollaborationPage() const { return collaboration_view_; }
    TLMessageWebInfoFrame *WebPage() const { return web_view_; }
    TLMessageRosterFrame *RosterPage() const { return roster_view_; }
    TLMessageMapShareWeb *MapSharePage() const { return map_share_view_; }
    TLMessageAssessWeb *AssessPage() const { return assess_view_; }
    QStackedWidget *ViewStack() const { return view_stack_; }
    MessageInfoScrollBar *TabStrip() const { return scroll_bar_; }
    QWidget *SeparatorLine() const { return separator_line_; }
    QPushButton *EndChatButton() const { return end_chat_button_; }
    TLLabel *EndChatLabel() const { return end_chat_label_; }
    UIMessageGroupMenu *GroupMenu() const;
    const BllV50AlertSendStruct &LastAlertRequest() const { return alert_send_info_; }
    qint64 LeaveSeqId() const { return leave_seq_id_; }

    // The values follow the order of the tabs on the strip, from left to right.
    enum Tab { ChatTab, AlertTab, ReportTab, TaskTab, CheckInTab, RosterTab, MapTab, ThreatTab, WebTab, SettingsTab };
    UI_MainTabItem *TabItem(Tab tab) const;
    // The widget whose visibility stands for the tab: its box where it has one.
    QWidget *TabHolder(Tab tab) const;
    // The badge beside the tab; null for Alert, Web and Settings.
    TLDrawRedDot *Badge(Tab tab) const;
    // Whether the tab is shown, read from the workspace's own state.
    bool IsTabShown(Tab tab) const { return !TabHolder(tab)->isHidden(); }

signals:
    // The signals from here to SigClearWidgetNotice are passed on from the conversation frame,
    // connected signal to signal in InitNoticeFrame; they are silent before that call.
    void SigSendInfo(NoticeToForwardStruct tag);
    void SigForwardNewInfo(BLLForwardNewsInfoStructOut info);
    void SigForwardCalendarInfo(BLLForwardCalendarInfoStructOut info);
    void SigMediaPlayinfo(MediaPlayInfo info);
    void SigMediaCloseinfo(MediaPlayInfo info);
    void SigAlertSendRes(AlertSendResStruct tag);
    void SigSendInfoRes(qulonglong group_id);
    void SigClearWidgetNotice(ClearWidgetNotice notice);
    void SigShowReportGroup(qlonglong group_id, QString group_name);
    void SigGroupInfoProcess(qulonglong group_id, int action);

public slots:
    // Badges.
    void setChatUnreadNumber(int count);
    void setReportUnreadNumber(int count);
    void setCheckInReportNumber(int count);
    // Puts -1 on the check-in badge in place of a count.
    void setCheckInStartflag();
    void setRosterEventStartflag(int count);
    void setCrewlyflag(int count);
    // The callback slots for counts and roster events compare the record's group with the own one
    // and ignore the rest, as the controller reports for all groups.
    void onCheckInUnreportCountUpdate(BllCheckInUnreportCountUpdateStructOut tag);
    void onCallbackTaskMTaskAssignedCountUpdate(BllTaskMTaskAssignedCountUpdateStructOut tag);
    void onCallbackAssessmentToDoNumsUpdate(BllCallbackAssessmentToDoNumsUpdateStructOut tag);
    // Connected as queued, so the group may have been refreshed between the emission and this
    // call; the test against the own group uses the state at the time of the call.
    void onCallbackRosterEventStartInfo(BllRosterEventInfoStructOut tag);
    void onCallbackRosterEventCloseInfo(BllRosterEventInfoStructOut tag);
    void onCallbackRosterEventActiveInfo(BllRosterEventActiveInfoStructOut tag);

    // Showing the conversation and the feature views.
    void onShowchat();
    void onShowAlertSend();
    void onShowReportProcess();
    void onShowWebInfo();
    void onShowCheckIn();
    void onShowRosterEventType(QString uuid, bool is_checked);
    void onShowCollaboration();
    void onShowMapShareUi();
    void onShowAssessUi();

    // Deleting and refreshing them.
    void onDeleteAlertSend();
    void onDeleteMapShare();
    void onDeleteAssess();
    void onDeleteReportProcess();
    void onDeleteWebInfo();
    void onDeleteCheckIn();
    void onDeleteRoster();
    void onDeleteCollaboration();
    // ApplyGroupSettings calls this and the three update slots that follow on each pass in which
    // the tab is allowed, without checking that the view exists.
    void onUpdataAlertType();
    void onUpDataReportProcess();
    void onUpdataWebInfo();
    void onUpdataRoster();
    void onRosterEventStartProcess();
    void onRosterEventCloseProcess();

    // Tab entries.
    void onClickedCheckIn();
    // Reached from the tab and from its badge alike; the same holds for the other tabs that have a
    // badge.
    void onShowRoster();
    void onCollaborationLabelClicked();
    void onMapSharClicked();
    void onAssessSharClicked();

    // Requests of the conversation's rows.
    void onReportCheckIn(qlonglong group_id, qlonglong checkin_id);
    // Connected to the conversation frame in InitNoticeFrame, like the other slots of this group
    // that take a row's record or ids.
    void onCommentCheckIn(qlonglong group_id, qlonglong checkin_id, qlonglong user_id);
    void onReportRosterEvent(QString uuid, QString roster_info);
    void onMapShareView(MapShareInfoStruct tag);
    void onAssessmentStartInfo(AssessmentStartInfoJsonStruct tag);
    void onAssessmentCloseInfo(AssessmentCloseInfoJsonStruct tag);
    void onCrewlyStartView(TaskmStartInfoJsonStruct tag);
    void onCrewlySubmitView(TaskmTaskStatusSubmitInfoJsonStruct tag);
    void onCrewlyCloseView(TaskmCloseInfoJsonStruct tag);
    void onCrewlyAssigneeEditView(TaskmTaskAssigneeEditInfoJsonStruct tag);
    void onCrewlyTaskCompletedView(TaskmPreviousTaskCompletedInfoJsonStruct tag);
    void onReportNewInfo(TipOrBullyReportNewInfoStruct tag);
    void onReportCloseInfo(TipOrBullyReportCloseInfoStruct tag);
    void onReportOpenInfo(TipOrBullyReportOpenInfoStruct tag);
    void onReportCommentInfo(TipOrBullyReportCommentInfoStruct tag);
    void onReportForwardFromInfo(TipOrBullyReportForwardFromInfoStruct tag);
    void onReportForwardToInfo(TipOrBullyReportForwardToInfoStruct tag);
    void onReportEscalationFromInfo(TipOrBullyReportEscalationFromInfoStruct tag);
    void onShowTipOrBullyInfo(qlonglong report_id, QString tip_name);
    void onCallbackReportDetailsRes(BllCallbackReportDetailsResStructOut tag);

    // The check-in view's events for the conversation, and the way back.
    void onAddCheckInStart(CallbackCheckInSendResStructOut tag);
    void onCheckInClosedRes(CallbackCheckInClosedResStructOut tag);
    void onShowComment(CallbackCheckInReportResStructOut tag);
    void onBackchat(QString text);

    // Group actions.
    void onSettingGroup();
    void onGroupInfoProcess(qulonglong group_id, int code);
    // Both the end-chat button and its label lead here.
    void onQuitGroup();
    void onLeaveGroupChooseOk();
    void onCallbackTemplateChatGroupEndRes(BllCallbackTemplateChatGroupEndResStructOut tag);
    void onPrivateChat(qlonglong member_id, QString name);
    void onNoticeForwardInfo(NoticeToForwardStruct tag);
    void onSendAlertType(BllV50AlertSendStruct tag);

private:
    // Scales a design size by the current DPI factor and rounds it to whole pixels.
    int S(int value) const;
    void BuildTabs();
    // Shows the view on the stack after the tab selection and its read mark.
    void ShowView(UI_MainTabItem *tab, QWidget *view);
    // Takes a view off the stack and releases it; answers whether it existed.
    template <typename View>
    bool DeleteView(View *&view)
    {
        // Makes a second delete harmless: ApplyGroupSettings asks for removal each time a feature
        // is off, whether or not its view was ever made.
        if (!view)
            return false;
        ReleaseFromStack(view);
        // The pointer is taken by reference, so this clears the caller's own member; otherwise the
        // getters would go on handing out a released view.
        view = nullptr;
        return true;
    }
    void ReleaseFromStack(QWidget *view);
    // The cast brings the stored id to the signed type that the callbacks and the keys of
    // ActiveRosterEvents use.
    bool IsOwnGroup(qint64 group_id) const { return group_id == qint64(group_info_.group_id); }
    // False for an empty list, so a group with no kinds shows none of the tabs that depend on one,
    // save Roster during an active event.
    bool HasKind(quint8 kind) const { return group_info_.msg_type_arr.contains(kind); }
    bool HasActiveRoster() const;
    // Offline, shows the network box and answers false.
    bool CheckOnline();
    // Has the last word on the Alert tab; ApplyGroupSettings calls it only after kind 7 and, where
    // there is an organisation, its right have been checked.
    void ApplyAlertRule();
    void ShowCheckInFromChat(qlonglong group_id, qlonglong checkin_id, qlonglong user_id, bool comment);
    template <typename Record, typename Entry>
    void ShowTaskEvent(Record tag, Entry entry);
    template <typename Record>
    void ShowAssessment(const Record &tag);
    // The roster event's start or an active report: kept in the table.
    void KeepRosterEvent(qint64 roster_event_id, const QString &uuid);
    // Drops the table entry, then either keeps the Roster tab (kind 12) or hides it and deletes
    // its view.
    void ForgetRosterEvent();
    int GroupMenuMask() const;

    MessageGroupStateInfoStruct group_info_;

    // The tab and badge pointers have no initial value; BuildTabs sets them in the constructor
    // before anything reads them.
    UI_MainTabItem *chat_tab_;
    UI_MainTabItem *alert_tab_;
    UI_MainTabItem *report_tab_;
    UI_MainTabItem *web_tab_;
    UI_MainTabItem *checkin_tab_;
    UI_MainTabItem *roster_tab_;
    UI_MainTabItem *map_tab_;
    UI_MainTabItem *task_tab_;
    UI_MainTabItem *threat_tab_;
    UI_MainTabItem *settings_tab_;
    TLDrawRedDot *chat_badge_;
    TLDrawRedDot *report_badge_;
    TLDrawRedDot *checkin_badge_;
    TLDrawRedDot *roster_badge_;
    TLDrawRedDot *map_badge_;
    TLDrawRedDot *task_badge_;
    TLDrawRedDot *threat_badge_;
    // Each holder contains one tab and its badge; show or hide the holder, never the tab inside
    // it, or IsTabShown gives a wrong answer.
    QWidget *chat_box_ = nullptr;
    QWidget *report_box_ = nullptr;
    QWidget *checkin_box_ = nullptr;
    QWidget *roster_box_ = nullptr;
    QWidget *map_box_ = nullptr;
    QWidget *task_box_ = nullptr;
    QWidget *threat_box_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *end_chat_button_ = nullptr;
    TLLabel *end_chat_label_ = nullptr;
    MessageInfoScrollBar *scroll_bar_ = nullptr;
    QWidget *separator_line_ = nullptr;
    QStackedWidget *view_stack_ = nullptr;

    // Null until InitNoticeFrame; SelectTab and onMessageInterfaceRefresh test it for that reason.
    TLMessageNoticeInfoFrame *notice_frame_ = nullptr;
    TLMessageAlertInfoSend *alert_send_view_ = nullptr;
    TLMessageTipRoportFram *report_view_ = nullptr;
    TLMessageCheckinFrame *checkin_view_ = nullptr;
    TLCollaborationMainFrame *collaboration_view_ = nullptr;
    TLMessageWebInfoFrame *web_view_ = nullptr;
    TLMessageRosterFrame *roster_view_ = nullptr;
    TLMessageMapShareWeb *map_share_view_ = nullptr;
    TLMessageAssessWeb *assess_view_ = nullptr;

    QPointer<UIMessageGroupMenu> group_menu_;
    BllV50AlertSendStruct alert_send_info_;
    // Whether the conversation was shown at the last read mark. It starts as true because Chat is
    // the first tab selected, so the first move to a feature tab counts as leaving the
    // conversation and marks the group read.
    bool chat_read_shown_ = true;
    qint64 leave_seq_id_ = 0;
    QHash<qint64, QString> report_requests_;
};
