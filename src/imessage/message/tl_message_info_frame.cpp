/*
 * Builds the tab strip of one group's workspace, connects the conversation to it and decides from
 * the group's state which tabs may be shown. The constructor makes the tabs, badges and view stack
 * and subscribes to BLLController; InitNoticeFrame adds the conversation later, once SetGroupInfo
 * has stored the group. ApplyGroupSettings is the central step, run at first load and at each
 * refresh: it reads group_info_, shows or hides the tabs and calls onDelete slots for features the
 * group may not use. Callbacks for badge counts and roster events are ignored unless they carry
 * this group's id. Running roster events are kept in ActiveRosterEvents, a table outside the
 * class.
 */
#include "tl_message_info_frame.h"

#include "alert_send/tl_message_alert_info_send.h"
#include "app_tables/tl_app_event_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "checkin/tl_message_checkin_frame.h"
#include "collaboration/tl_collaboration_main_frame.h"
#include "tl_draw_red_dot.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_info_scroll_bar.h"
#include "tl_message_notice_info_frame.h"
#include "tl_message_tip_roport_fram.h"
#include "ui_main_tab_item.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Unscaled height shared by the tabs, their holders and the scroll bar, so the strip stays level;
// it goes through S() before use.
constexpr int kTabHeight = 30;

} // namespace

TLMessageInfoFrame::TLMessageInfoFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    // Registers the record types carried by this class's signals under their own names, so that Qt
    // can copy them as arguments of queued or name-based connections.
    qRegisterMetaType<NoticeToForwardStruct>("NoticeToForwardStruct");
    qRegisterMetaType<MediaPlayInfo>("MediaPlayInfo");
    qRegisterMetaType<BLLForwardNewsInfoStructOut>("BLLForwardNewsInfoStructOut");
    qRegisterMetaType<BLLForwardCalendarInfoStructOut>("BLLForwardCalendarInfoStructOut");
    qRegisterMetaType<ClearWidgetNotice>("ClearWidgetNotice");
    // Must come before the connections: the tab and badge pointers have no initial value in the
    // header, and the slots connected below write to the badges as soon as a callback arrives.
    BuildTabs();

    BLLController *bll = BLLController::GetInstance();
    // No connection type is given, so this slot runs at once when the signal is emitted on the
    // widget's own thread. The connections below are queued and always run later from the event
    // loop, with copies of their arguments.
    connect(bll, &BLLController::SigCallbackCheckInUnreportCountUpdate, this,
            &TLMessageInfoFrame::onCheckInUnreportCountUpdate);
    connect(bll, &BLLController::SigCallbackRosterEventStartInfo, this,
            &TLMessageInfoFrame::onCallbackRosterEventStartInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackRosterEventCloseInfo, this,
            &TLMessageInfoFrame::onCallbackRosterEventCloseInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackRosterEventActiveInfo, this,
            &TLMessageInfoFrame::onCallbackRosterEventActiveInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTemplateChatGroupEndRes, this,
            &TLMessageInfoFrame::onCallbackTemplateChatGroupEndRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMTaskAssignedCountUpdate, this,
            &TLMessageInfoFrame::onCallbackTaskMTaskAssignedCountUpdate, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackAssessmentToDoNumsUpdate, this,
            &TLMessageInfoFrame::onCallbackAssessmentToDoNumsUpdate, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackReportDetailsRes, this, &TLMessageInfoFrame::onCallbackReportDetailsRes,
            Qt::QueuedConnection);
}

TLMessageInfoFrame::~TLMessageInfoFrame()
{
    // The widgets are released through Qt's parent tree; only the group id is logged here, to tell
    // apart the workspaces of several groups.
    TL_LOG_INFO << "~TLMessageInfoFrame" << group_info_.group_id;
}

int TLMessageInfoFrame::S(int value) const
{
    // Turns a design size into pixels for the scale in force at the moment of the call; the result
    // is a plain number that does not follow later scale changes by itself.
    return ScaleRounded(value, GetDpiScale());
}

void TLMessageInfoFrame::BuildTabs()
{
    // Badges and tabs are first parented to the frame and move into their holders further down,
    // when a layout takes them in.
    auto newBadge = [this]() {
        auto *badge = new TLDrawRedDot(this);
        badge->SetCount(0);
        return badge;
    };
    chat_badge_ = newBadge();
    report_badge_ = newBadge();
    checkin_badge_ = newBadge();
    roster_badge_ = newBadge();
    map_badge_ = newBadge();
    task_badge_ = newBadge();
    threat_badge_ = newBadge();

    auto newTab = [this](const QString &text) {
        auto *tab = new UI_MainTabItem(this);
        tab->SetText(text);
        tab->setFixedHeight(S(kTabHeight));
        tab->SetSelected(false);
        return tab;
    };
    chat_tab_ = newTab(tr("Chat"));
    alert_tab_ = newTab(tr("Alert"));
    report_tab_ = newTab(tr("Report"));
    web_tab_ = newTab(tr("Web"));
    checkin_tab_ = newTab(tr("Check In"));
    roster_tab_ = newTab(tr("Roster"));
    map_tab_ = newTab(tr("Map"));
    task_tab_ = newTab(tr("TaskM"));
    threat_tab_ = newTab(tr("Threat"));
    settings_tab_ = newTab(tr("Settings"));
    // Narrows the Web tab to a fixed width; the other tabs get only a fixed height from newTab.
    web_tab_->setFixedSize(S(40), S(kTabHeight));
    // Matches the first view on the stack, which is the conversation, and the initial true of
    // chat_read_shown_. A different starting tab would need all three changed together.
    chat_tab_->SetSelected(true);

    // The end-chat button and label start hidden; ApplyGroupSettings shows them for groups of
    // extended type 1.
    end_chat_button_ = new BasicDpiAwareWidget<QPushButton>(this);
    end_chat_button_->setFocusPolicy(Qt::NoFocus);
    end_chat_button_->setCursor(Qt::PointingHandCursor);
    end_chat_button_->SetScaledFixedSize(26, 26);
    end_chat_button_->setIcon(QIcon(QStringLiteral(":/message/end_chat.png")));
    end_chat_button_->SetScaledIconSize(QSize(22, 22));
    end_chat_button_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    end_chat_button_->hide();
    end_chat_label_ = new TLLabel(this);
    QFont font = end_chat_label_->font();
    font.setPixelSize(14);
    end_chat_label_->SetScaledFont(font);
    // The padding is written as a decimal and not rounded by S(): at a scale of 1.25 it reads
    // 2.5px, at a scale of 1 it reads 2px.
    end_chat_label_->setStyleSheet(
        QStringLiteral("padding-left:%1px;color:rgb(251, 11, 11);").arg(2 * GetDpiScale(), 0, 'g'));
    end_chat_label_->setText(tr("End Chat"));
    end_chat_label_->setFixedWidth(S(79));
    end_chat_label_->setAlignment(Qt::AlignVCenter);
    end_chat_label_->hide();

    // Puts a tab and its badge into one holder. The layout reparents both to the holder, so hiding
    // the holder hides the pair; hiding the tab alone would leave the badge standing in the strip.
    // Alert, Web and Settings have no badge and go into the strip without a holder.
    auto box = [this](UI_MainTabItem *tab, TLDrawRedDot *badge) {
        auto *holder = new QWidget(this);
        auto *layout = new QHBoxLayout(holder);
        layout->setSpacing(S(2));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(tab);
        layout->addWidget(badge);
        holder->setFixedHeight(S(kTabHeight));
        return holder;
    };
    chat_box_ = box(chat_tab_, chat_badge_);
    report_box_ = box(report_tab_, report_badge_);
    checkin_box_ = box(checkin_tab_, checkin_badge_);
    roster_box_ = box(roster_tab_, roster_badge_);
    map_box_ = box(map_tab_, map_badge_);
    task_box_ = box(task_tab_, task_badge_);
    threat_box_ = box(threat_tab_, threat_badge_);

    auto *strip = new QHBoxLayout;
    strip->setSpacing(S(12));
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addSpacing(S(10));
    // The order of this list is the order on screen. The casts are needed because a braced list in
    // a range-for must have elements of one type, and the holders are plain QWidget pointers while
    // the bare tabs are not.
    for (QWidget *item : {chat_box_, static_cast<QWidget *>(alert_tab_), report_box_, task_box_, checkin_box_,
                          roster_box_, map_box_, threat_box_, static_cast<QWidget *>(web_tab_),
                          static_cast<QWidget *>(settings_tab_)})
        strip->addWidget(item);
    strip->addSpacing(S(20));

    scroll_bar_ = new MessageInfoScrollBar(this);
    scroll_bar_->setFixedHeight(S(kTabHeight));
    scroll_bar_->ContentLayout()->addLayout(strip);
    // The stretch takes up the spare width, which pushes the end-chat button and label to the far
    // end of the strip.
    scroll_bar_->ContentLayout()->addStretch();
    scroll_bar_->ContentLayout()->addWidget(end_chat_button_);
    scroll_bar_->ContentLayout()->addWidget(end_chat_label_);

    separator_line_ = new QWidget(this);
    separator_line_->setFixedHeight(S(2));
    separator_line_->setStyleSheet(QStringLiteral("background-color: rgb(240,240,240);"));
    separator_line_->hide();
    auto *content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // The stack is left empty here; InitNoticeFrame puts the conversation in as its first page.
    view_stack_ = new QStackedWidget(content);
    contentLayout->addWidget(view_stack_);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_bar_);
    layout->addWidget(separator_line_);
    layout->addWidget(content);

    using F = TLMessageInfoFrame;
    // Each tab is paired with the slot that opens its view, so a new tab needs an entry here as
    // well as in the strip and in the list that SelectTab walks.
    const std::pair<UI_MainTabItem *, void (F::*)()> tabs[] = {
        {chat_tab_, &F::onShowchat},           {alert_tab_, &F::onShowAlertSend},
        {report_tab_, &F::onShowReportProcess}, {web_tab_, &F::onShowWebInfo},
        {checkin_tab_, &F::onClickedCheckIn},   {roster_tab_, &F::onShowRoster},
        {task_tab_, &F::onCollaborationLabelClicked}, {map_tab_, &F::onMapSharClicked},
        {threat_tab_, &F::onAssessSharClicked}, {settings_tab_, &F::onSettingGroup},
    };
    for (const auto &entry : tabs)
        connect(entry.first, &UI_MainTabItem::clicked, this, entry.second);
    // A badge opens the same view as the tab beside it. It is a widget of its own, so a click on
    // it does not reach the tab and needs its own connection.
    const std::pair<TLDrawRedDot *, void (F::*)()> badges[] = {
        {chat_badge_, &F::onShowchat},         {report_badge_, &F::onShowReportProcess},
        {checkin_badge_, &F::onClickedCheckIn}, {roster_badge_, &F::onShowRoster},
        {task_badge_, &F::onCollaborationLabelClicked}, {map_badge_, &F::onMapSharClicked},
        {threat_badge_, &F::onAssessSharClicked},
    };
    for (const auto &entry : badges)
        connect(entry.first, &TLDrawRedDot::SigClicked, this, entry.second);
    connect(end_chat_button_, &QPushButton::clicked, this, &F::onQuitGroup);
    connect(end_chat_label_, &TLLabel::clicked, this, &F::onQuitGroup);
}

UI_MainTabItem *TLMessageInfoFrame::TabItem(Tab tab) const
{
    switch (tab) {
    case ChatTab: return chat_tab_;
    case AlertTab: return alert_tab_;
    case ReportTab: return report_tab_;
    case TaskTab: return task_tab_;
    case CheckInTab: return checkin_tab_;
    case RosterTab: return roster_tab_;
    case MapTab: return map_tab_;
    case ThreatTab: return threat_tab_;
    case WebTab: return web_tab_;
    case SettingsTab: return settings_tab_;
    }
    return nullptr;
}

// Gives the widget to show or hide for a tab. Tabs without a holder fall to the default and stand
// for themselves, so AlertTab yields alert_tab_ while ReportTab yields report_box_.
QWidget *TLMessageInfoFrame::TabHolder(Tab tab) const
{
    switch (tab) {
    case ChatTab: return chat_box_;
    case ReportTab: return report_box_;
    case TaskTab: return task_box_;
    case CheckInTab: return checkin_box_;
    case RosterTab: return roster_box_;
    case MapTab: return map_box_;
    case ThreatTab: return threat_box_;
    default: return TabItem(tab);
    }
}

TLDrawRedDot *TLMessageInfoFrame::Badge(Tab tab) const
{
    switch (tab) {
    case ChatTab: return chat_badge_;
    case ReportTab: return report_badge_;
    case TaskTab: return task_badge_;
    case CheckInTab: return checkin_badge_;
    case RosterTab: return roster_badge_;
    case MapTab: return map_badge_;
    case ThreatTab: return threat_badge_;
    default: return nullptr;
    }
}

void TLMessageInfoFrame::InitNoticeFrame()
{
    using N = TLMessageNoticeInfoFrame;
    using F = TLMessageInfoFrame;
    // The signals are connected before any data is loaded, so nothing the conversation emits while
    // it reads members or initialises is lost.
    notice_frame_ = new TLMessageNoticeInfoFrame(this);
    // This first group of connections is signal to signal: the workspace passes these events on
    // unchanged to whoever listens to it. The second group ends in slots of the workspace itself.
    connect(notice_frame_, &N::SigSendInfo, this, &F::SigSendInfo);
    connect(notice_frame_, &N::SigForwardNewInfo, this, &F::SigForwardNewInfo);
    connect(notice_frame_, &N::SigForwardCalendarInfo, this, &F::SigForwardCalendarInfo);
    connect(notice_frame_, &N::SigMediaPlayinfo, this, &F::SigMediaPlayinfo);
    connect(notice_frame_, &N::SigMediaCloseinfo, this, &F::SigMediaCloseinfo);
    connect(notice_frame_, &N::SigAlertSendRes, this, &F::SigAlertSendRes);
    connect(notice_frame_, &N::SigSendInfoRes, this, &F::SigSendInfoRes);
    connect(notice_frame_, &N::SigClearWidgetNotice, this, &F::SigClearWidgetNotice);

    connect(notice_frame_, &N::SigChatUnread, this, &F::setChatUnreadNumber);
    connect(notice_frame_, &N::SigReportCheckIn, this, &F::onReportCheckIn);
    connect(notice_frame_, &N::SigCommentCheckIn, this, &F::onCommentCheckIn);
    connect(notice_frame_, &N::SigReportRosterEvent, this, &F::onReportRosterEvent);
    connect(notice_frame_, &N::SigCrewlyStartView, this, &F::onCrewlyStartView);
    connect(notice_frame_, &N::SigCrewlySubmitView, this, &F::onCrewlySubmitView);
    connect(notice_frame_, &N::SigCrewlyCloseView, this, &F::onCrewlyCloseView);
    connect(notice_frame_, &N::SigCrewlyAssigneeEditView, this, &F::onCrewlyAssigneeEditView);
    connect(notice_frame_, &N::SigCrewlyTaskCompletedView, this, &F::onCrewlyTaskCompletedView);
    connect(notice_frame_, &N::SigMapShareView, this, &F::onMapShareView);
    connect(notice_frame_, &N::SigAssessmentStartInfo, this, &F::onAssessmentStartInfo);
    connect(notice_frame_, &N::SigAssessmentCloseInfo, this, &F::onAssessmentCloseInfo);
    connect(notice_frame_, &N::SigReportNewInfo, this, &F::onReportNewInfo);
    connect(notice_frame_, &N::SigReportCloseInfo, this, &F::onReportCloseInfo);
    connect(notice_frame_, &N::SigReportOpenInfo, this, &F::onReportOpenInfo);
    connect(notice_frame_, &N::SigReportCommentInfo, this, &F::onReportCommentInfo);
    connect(notice_frame_, &N::SigReportForwardFromInfo, this, &F::onReportForwardFromInfo);
    connect(notice_frame_, &N::SigReportForwardToInfo, this, &F::onReportForwardToInfo);
    connect(notice_frame_, &N::SigReportEscalationFromInfo, this, &F::onReportEscalationFromInfo);

    // The group state goes in before the members are read and the frame is initialised, since
    // those calls take no group argument of their own.
    notice_frame_->SetGroupInfo(group_info_);
    notice_frame_->onReadGroupMember();
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    notice_frame_->SetMyUserId(user.user_id);
    // The first widget added to an empty QStackedWidget becomes its current page, so the
    // conversation is shown without a further call, in step with the selected Chat tab.
    view_stack_->addWidget(notice_frame_);
    // The extended type is tested first and wins: a group with extended type 1 and subtype 8 gets
    // 2, not 1. The managers' entry is added only in the last case, and only for a user whose role
    // type is not 0.
    if (group_info_.extended_group_type == 1) {
        notice_frame_->onAddChatMemberAllmermber(2);
    } else if (group_info_.group_subtype == 8) {
        notice_frame_->onAddChatMemberAllmermber(1);
    } else {
        notice_frame_->onAddChatMemberAllmermber(0);
        if (group_info_.role_type != 0)
            notice_frame_->onAddChatMemberAllManagers();
    }
    notice_frame_->onInitialization();
    ApplyGroupSettings();
}

void TLMessageInfoFrame::onMessageInterfaceRefresh()
{
    TL_LOG_INFO << "onMessageInterfaceRefresh:" << group_info_.group_id;
    // Without a conversation frame the refresh still updates the tabs, so a call made before
    // InitNoticeFrame does not fail here.
    if (notice_frame_) {
        notice_frame_->SetGroupInfo(group_info_);
        notice_frame_->onInitialization();
        notice_frame_->onReadGroupMember();
    }
    ApplyGroupSettings();
    // Tested after ApplyGroupSettings, which calls onDeleteCheckIn when the group may not use
    // check-ins; only a view that is still there afterwards is given the new state.
    if (checkin_view_) {
        checkin_view_->SetGroupInfo(group_info_);
        checkin_view_->RefreshGroupInfo();
    }
    TL_LOG_INFO << "onMessageInterfaceRefresh: exit";
}

bool TLMessageInfoFrame::HasActiveRoster() const
{
    // Only the presence of the key counts; the is_active field of the entry is not looked at. An
    // ended event must therefore be removed from the table, not just marked inactive.
    return ActiveRosterEvents.contains(qint64(group_info_.group_id));
}

void TLMessageInfoFrame::ApplyGroupSettings()
{
    BLLController *bll = BLLController::GetInstance();
    const qint64 groupId = qint64(group_info_.group_id);
    const bool threat = group_info_.threat_assessment_switch != 0;
    const bool site = group_info_.site_assessment_switch != 0;

    // The Threat tab is settled before the early returns below, so the two assessment switches
    // work for every type of group. One tab serves both: with both switches on it is labelled
    // Threat, with only the site switch on it is labelled Site.
    threat_box_->setVisible(threat || site);
    if (threat || site) {
        MessageGroupUnReadInfoStruct unread;
        bll->BllGetNoticeGroupUnReadInfo(groupId, &unread);
        threat_badge_->SetCountCapped(unread.assessment_todo_nums);
    } else {
        threat_badge_->SetCount(0);
    }
    if (threat)
        threat_tab_->SetText(tr("Threat"));
    else if (site)
        threat_tab_->SetText(tr("Site"));
    else
        onDeleteAssess();

    // Such a group keeps just the conversation, the Threat tab if a switch allows it, and the
    // end-chat controls. The return skips all the rules below, which would otherwise show some of
    // the hidden tabs again.
    if (group_info_.extended_group_type == 1) {
        separator_line_->show();
        end_chat_button_->show();
        end_chat_label_->show();
        for (QWidget *hidden : {static_cast<QWidget *>(alert_tab_), report_box_, static_cast<QWidget *>(web_tab_),
                                checkin_box_, roster_box_, task_box_, static_cast<QWidget *>(settings_tab_), map_box_})
            hidden->hide();
        // The Chat tab loses its pointing hand here, as nearly all the other tabs are gone.
        chat_tab_->setCursor(Qt::ArrowCursor);
        onDeleteReportProcess();
        onDeleteAlertSend();
        onDeleteWebInfo();
        onDeleteCheckIn();
        onDeleteRoster();
        onDeleteCollaboration();
        task_badge_->SetCount(0);
        return;
    }

    // Settled before the subtype 8 return below, so those groups can still have the Task tab.
    task_box_->setVisible(group_info_.collaborate_report_switch != 0);
    if (group_info_.collaborate_report_switch != 0) {
        RefreshTaskBadge(true);
    } else {
        task_badge_->SetCount(0);
        onDeleteCollaboration();
    }

    // Subtype 8 keeps Chat, Settings and, where their switches are on, Task and Threat. As above,
    // the return stops the later rules from bringing the other tabs back.
    if (group_info_.group_subtype == 8) {
        separator_line_->show();
        for (QWidget *hidden : {static_cast<QWidget *>(alert_tab_), report_box_, static_cast<QWidget *>(web_tab_),
                                checkin_box_, roster_box_, map_box_})
            hidden->hide();
        onDeleteReportProcess();
        onDeleteAlertSend();
        onDeleteWebInfo();
        onDeleteCheckIn();
        onDeleteRoster();
        onDeleteMapShare();
        return;
    }
    separator_line_->hide();

    if (group_info_.private_web_switch != 0) {
        web_tab_->show();
        onUpdataWebInfo();
    } else {
        onDeleteWebInfo();
    }

    // A running roster event is enough to show the tab even if the group's kinds lack 12. Without
    // the second test, a refresh during the event would take the tab away from its participants.
    if (HasKind(12) || HasActiveRoster()) {
        roster_box_->show();
        onUpdataRoster();
    } else {
        roster_box_->hide();
        onDeleteRoster();
    }

    // With a vip_id, a feature needs the organisation's right as well as the group's own setting.
    // The two number sets are separate: kind 7 belongs to alerts, while right 7 belongs to
    // check-ins. For example, kinds 7 and 13 with right 1 alone let Alert through to
    // ApplyAlertRule, but hide Map, which needs right 9, and Check In, which needs right 7.
    if (!group_info_.vip_id.isEmpty()) {
        BllGetGroupVipInfoStructOut vip;
        bll->BllGetGroupVipInfo(group_info_.vip_id, &vip);
        if (HasKind(7) && vip.vip_purview.contains(1)) {
            ApplyAlertRule();
        } else {
            alert_tab_->hide();
            onDeleteAlertSend();
        }
        if (group_info_.checkin_switch && vip.vip_purview.contains(7)) {
            checkin_box_->show();
            checkin_badge_->SetCount(group_info_.checkin_unreported_count);
        } else {
            checkin_box_->hide();
            onDeleteCheckIn();
        }
        map_box_->setVisible(HasKind(13) && vip.vip_purview.contains(9));
        // isHidden reports the box's own state set on the line above. isVisible would also be
        // false while the window itself is not shown, and would then drop a map view that is
        // allowed.
        if (map_box_->isHidden())
            onDeleteMapShare();
    } else {
        // Without a vip_id there are no rights to ask for: Check In and Map are off whatever the
        // group's switches and kinds say, and Alert depends on kind 7 and ApplyAlertRule alone.
        checkin_box_->hide();
        onDeleteCheckIn();
        map_box_->hide();
        onDeleteMapShare();
        if (HasKind(7)) {
            ApplyAlertRule();
        } else {
            alert_tab_->hide();
            onDeleteAlertSend();
        }
    }

    // Reports depend on the group's kind only; neither the organisation's rights nor the user's
    // role is asked.
    if (HasKind(9)) {
        report_box_->show();
        TL_LOG_INFO << "ApplyGroupSettings: reports shown" << groupId;
        onUpDataReportProcess();
    } else {
        report_box_->hide();
        onDeleteReportProcess();
    }
}

// A manager always may send; a member only through an alert type that
// grants it, and never in a group of subtype 9.
void TLMessageInfoFrame::ApplyAlertRule()
{
    // The final answer is worked out first and applied once below. A member of a group with no
    // alert types leaves the loop with false.
    bool show = group_info_.role_type != 0;
    if (!show) {
        for (const AlertDefineInfo &define : group_info_.alert_define) {
            if (define.sender_permissions != 0) {
                // The first granting type settles the matter, because the subtype is the same for
                // every type. With permissions 0, 0, 1 the third entry decides: true in general,
                // false in subtype 9.
                show = group_info_.group_subtype != 9;
                break;
            }
        }
    }
    if (show) {
        alert_tab_->show();
        onUpdataAlertType();
    } else {
        alert_tab_->hide();
        onDeleteAlertSend();
    }
}

void TLMessageInfoFrame::SelectTab(UI_MainTabItem *tab)
{
    // Compares every tab with the chosen one, so the old selection is cleared in the same pass and
    // at most one tab stays selected.
    for (UI_MainTabItem *item : {chat_tab_, alert_tab_, report_tab_, web_tab_, checkin_tab_, roster_tab_, map_tab_,
                                 task_tab_, threat_tab_, settings_tab_})
        item->SetSelected(item == tab);
    // The read mark is for the group conversation. While a private chat is selected in the notice
    // area, nothing is marked and chat_read_shown_ keeps its value.
    if (!notice_frame_ || !notice_frame_->IsGroupChatSelected())
        return;
    // Showing the conversation always marks the group read; leaving it for a
    // feature tab marks it once more; moving between feature tabs does not.
    const bool chatShown = chat_tab_->IsSelected();
    // Going Chat, Task, Map, Chat from the initial true: Task differs from the flag and marks, Map
    // equals it and does not, Chat marks again. Choosing Chat while it is already shown marks too.
    if (chatShown || chatShown != chat_read_shown_) {
        chat_read_shown_ = chatShown;
        BLLController::GetInstance()->BllSetNoticeReadState(qint64(group_info_.group_id));
    }
}

void TLMessageInfoFrame::RefreshTaskBadge(bool refresh)
{
    // False only clears the badge and spares the query; true reads the assigned count afresh from
    // the controller.
    if (!refresh) {
        task_badge_->SetCount(0);
        return;
    }
    MessageGroupUnReadInfoStruct unread;
    BLLController::GetInstance()->BllGetNoticeGroupUnReadInfo(qint64(group_info_.group_id), &unread);
    task_badge_->SetCountCapped(unread.taskm_assigned_count);
}

bool TLMessageInfoFrame::IsChatShown() const
{
    return chat_tab_->IsSelected();
}

void TLMessageInfoFrame::setChatUnreadNumber(int count)
{
    chat_badge_->SetCount(count);
}

void TLMessageInfoFrame::setReportUnreadNumber(int count)
{
    report_badge_->SetCount(count);
}

void TLMessageInfoFrame::setCheckInReportNumber(int count)
{
    checkin_badge_->SetCount(count);
}

void TLMessageInfoFrame::setCheckInStartflag()
{
    // Hands the badge -1, which cannot be a count of reports; the next count from the callback or
    // from ApplyGroupSettings replaces it.
    checkin_badge_->SetCount(-1);
}

void TLMessageInfoFrame::setRosterEventStartflag(int count)
{
    roster_badge_->SetCount(count);
}

void TLMessageInfoFrame::setCrewlyflag(int count)
{
    task_badge_->SetCountCapped(count);
}

void TLMessageInfoFrame::onCheckInUnreportCountUpdate(BllCheckInUnreportCountUpdateStructOut tag)
{
    // The controller is a single instance, so every open workspace gets the updates of all groups;
    // without this test one group's count would appear on the badges of the others.
    if (IsOwnGroup(tag.group_id))
        checkin_badge_->SetCount(tag.unreported_count);
}

void TLMessageInfoFrame::onCallbackTaskMTaskAssignedCountUpdate(BllTaskMTaskAssignedCountUpdateStructOut tag)
{
    if (IsOwnGroup(tag.group_id))
        task_badge_->SetCountCapped(tag.assigned_count);
}

void TLMessageInfoFrame::onCallbackAssessmentToDoNumsUpdate(BllCallbackAssessmentToDoNumsUpdateStructOut tag)
{
    if (IsOwnGroup(tag.group_id))
        threat_badge_->SetCountCapped(tag.todo_nums);
}

void TLMessageInfoFrame::KeepRosterEvent(qint64 roster_event_id, const QString &uuid)
{
    // The index operator creates the entry if there is none, so a repeated start or active report
    // overwrites the one entry of the group and adds no second.
    BllRosterEventActiveInfoStructOut &entry = ActiveRosterEvents[qint64(group_info_.group_id)];
    entry.group_id = qint64(group_info_.group_id);
    entry.is_active = true;
    entry.roster_event_id = roster_event_id;
    entry.roster_event_uuid = uuid;
}

// The event is over: a group that allows roster events keeps its tab.
void TLMessageInfoFrame::ForgetRosterEvent()
{
    // Removed first, so that HasActiveRoster already answers false in the steps below and a later
    // ApplyGroupSettings does not show the tab again. Removing a missing key does nothing, so a
    // repeated close does no harm to the table.
    ActiveRosterEvents.remove(qint64(group_info_.group_id));
    if (HasKind(12)) {
        onRosterEventCloseProcess();
    } else {
        roster_box_->hide();
        onDeleteRoster();
    }
}

void TLMessageInfoFrame::onCallbackRosterEventStartInfo(BllRosterEventInfoStructOut tag)
{
    if (!IsOwnGroup(tag.group_id))
        return;
    // The event is stored before the tab appears, so a refresh triggered from here on finds it and
    // keeps the tab.
    KeepRosterEvent(tag.roster_event_id, tag.roster_event_uuid);
    // The box may still be hidden, as a group without kind 12 has no Roster tab until an event
    // starts.
    roster_box_->show();
    onRosterEventStartProcess();
}

void TLMessageInfoFrame::onCallbackRosterEventCloseInfo(BllRosterEventInfoStructOut tag)
{
    if (IsOwnGroup(tag.group_id))
        ForgetRosterEvent();
}

void TLMessageInfoFrame::onCallbackRosterEventActiveInfo(BllRosterEventActiveInfoStructOut tag)
{
    if (!IsOwnGroup(tag.group_id))
        return;
    if (tag.is_active) {
        KeepRosterEvent(tag.roster_event_id, tag.roster_event_uuid);
        onRosterEventStartProcess();
    } else {
        // An inactive report takes the same path as a close message, even if no entry was held for
        // the group.
        ForgetRosterEvent();
    }
}
