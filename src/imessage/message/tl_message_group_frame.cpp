/*
 * Joins one group's chat workspace with a side panel of panic, alert and private chat pages, and
 * keeps both in step with the group's state. Loading and refreshing first read that state, pass it
 * to the workspace, and then let ConfigurePanels decide which tabs, pages and maps the group gets.
 * Pages are dropped when the state rules them out, so their pointers can be null and are tested
 * before use. Controller events arrive queued and are matched against the own group before they
 * touch a page. Releasing an alert goes from the list through a confirmation box to the notice
 * frame, with the details kept in the pending_release_ fields in between.
 */
#include "tl_message_group_frame.h"

#include "alert_send/tl_alert_confirmation_text.h"
#include "alert_send/tl_message_alert_send_box.h"
#include "bridge/tl_bllcontroller.h"
#include "map_position/tl_group_map_mutual.h"
#include "map_position/tl_group_max_map.h"
#include "map_position/tl_group_min_map.h"
#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_message_alert_list_info.h"
#include "tl_message_info_frame.h"
#include "tl_message_notice_info_frame.h"
#include "tl_message_panic_list_info.h"
#include "tl_message_private_chat_info.h"
#include "ui_main_tab_item.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kMapRefreshMs = 5000;

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised. One clock serves all frames, and the returned reference lets SetClock
// replace it.
TLMessageGroupFrame::Clock &ClockSource()
{
    static TLMessageGroupFrame::Clock clock;
    return clock;
}

// Reduces any struct that has group_id and group_name to the item type the alert list uses. Order
// and duplicates are kept, and an empty list stays empty.
template <typename Group>
QList<AlertGroupItem> GroupItems(const QList<Group> &groups)
{
    QList<AlertGroupItem> items;
    for (const Group &group : groups)
        items.append(AlertGroupItem{group.group_id, group.group_name});
    return items;
}

} // namespace

// Affects every frame at once. Passing an empty clock brings back the system time in Now().
void TLMessageGroupFrame::SetClock(Clock clock)
{
    ClockSource() = std::move(clock);
}

// Milliseconds since the epoch, from the system unless a clock is set.
qint64 TLMessageGroupFrame::Now()
{
    return ClockSource() ? ClockSource()() : QDateTime::currentMSecsSinceEpoch();
}

TLMessageGroupFrame::TLMessageGroupFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , right_panel_(new QWidget(this))
    , separator_(new QWidget(this))
{
    // Qt has to know these types by name before it can copy them into a queued signal. Registering
    // a type again returns the same id, so repeating this for each frame changes nothing.
    qRegisterMetaType<NoticeToForwardStruct>("NoticeToForwardStruct");
    qRegisterMetaType<MediaPlayInfo>("MediaPlayInfo");
    qRegisterMetaType<BLLForwardNewsInfoStructOut>("BLLForwardNewsInfoStructOut");
    qRegisterMetaType<BLLForwardCalendarInfoStructOut>("BLLForwardCalendarInfoStructOut");
    qRegisterMetaType<ClearWidgetNotice>("ClearWidgetNotice");

    auto *left = new QWidget(this);
    workspace_ = new TLMessageInfoFrame(this);
    auto *leftLayout = new QHBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(workspace_);

    separator_->setFixedWidth(S(2));
    separator_->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    right_panel_->setFixedWidth(S(300));

    auto newTab = [this](const QString &text) {
        auto *tab = new UI_MainTabItem(right_panel_);
        tab->SetText(text);
        tab->setMinimumWidth(S(60));
        tab->setFixedHeight(S(30));
        return tab;
    };
    panic_tab_ = newTab(tr("Panic List"));
    panic_tab_->SetSelected(true);
    panic_tab_->SetIcon(QStringLiteral(":/platform/icon_panic_20_20.png"), 16, 16);
    alert_tab_ = newTab(tr("Alert List"));
    alert_tab_->SetIcon(QStringLiteral(":/platform/icon_alert_20_20.png"), 14, 14);
    private_chat_tab_ = newTab(tr("Private Chat"));
    // No dot is shown until ConfigurePanels has looked at the group's state.
    for (UI_MainTabItem *tab : {panic_tab_, alert_tab_, private_chat_tab_})
        tab->HideRedDot();

    auto *tabBar = new QHBoxLayout;
    tabBar->setContentsMargins(S(10), 0, S(10), 0);
    tabBar->addWidget(panic_tab_);
    tabBar->addWidget(alert_tab_);
    tabBar->addWidget(private_chat_tab_);

    auto *pageArea = new QWidget(right_panel_);
    page_stack_ = new QStackedWidget(pageArea);
    auto *pageLayout = new QVBoxLayout(pageArea);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(page_stack_);

    map_container_ = new QWidget(right_panel_);
    map_container_->setFixedHeight(S(300));
    // A hidden widget takes no room in its layout, so the pages have the full height until a map
    // is shown.
    map_container_->hide();
    map_layout_ = new QVBoxLayout(map_container_);
    map_layout_->setSpacing(0);
    map_layout_->setContentsMargins(0, 0, 0, 0);
    auto *line = new QWidget(map_container_);
    line->setFixedHeight(S(2));
    line->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    map_layout_->addWidget(line);

    auto *rightLayout = new QVBoxLayout(right_panel_);
    rightLayout->setSpacing(0);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addLayout(tabBar);
    rightLayout->addWidget(pageArea);
    rightLayout->addWidget(map_container_);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(left);
    layout->addWidget(separator_);
    layout->addWidget(right_panel_);

    using G = TLMessageGroupFrame;
    // onShowPanicList also has an overload with a bool, so qOverload<> is needed to pick the one
    // without arguments.
    connect(panic_tab_, &UI_MainTabItem::clicked, this, qOverload<>(&G::onShowPanicList));
    connect(alert_tab_, &UI_MainTabItem::clicked, this, &G::onShowAlertListInfo);
    connect(private_chat_tab_, &UI_MainTabItem::clicked, this, &G::onShowPrivateChatInfo);

    BLLController *bll = BLLController::GetInstance();
    // Queued slots run later from this object's event loop, whichever thread emits the signal, and
    // get copies of the arguments. The controller is shared, so each frame also receives the
    // events of other groups; a new handler must check the group id itself.
    const auto queued = Qt::QueuedConnection;
    connect(bll, &BLLController::SigCallbackNoticeGroupAlertStatusUpdate, this,
            &G::onSigCallbackNoticeGroupAlertStatusUpdate, queued);
    connect(bll, &BLLController::SigCallbackAlertInfo, this, &G::onSigCallbackAlertInfo, queued);
    connect(bll, &BLLController::SigCallbackAlertReleaseInfo, this, &G::onSigCallbackAlertReleaseInfo, queued);
    connect(bll, &BLLController::SigCallbackAlertReleaseRes, this, &G::onSigCallbackAlertReleaseRes, queued);
    connect(bll, &BLLController::SigCallbackNoticeGroupPanicStatusUpdate, this,
            &G::onSigCallbackNoticeGroupPanicStatusUpdate, queued);
    connect(bll, &BLLController::SigCallbackPanicStartInfo, this, &G::onSigCallbackPanicStartInfo, queued);
    connect(bll, &BLLController::SigCallbackPanicCoordinateInfo, this, &G::onSigCallbackPanicCoordinateInfo, queued);
    connect(bll, &BLLController::SigCallbackPanicQuitInfo, this, &G::onSigCallbackPanicQuitInfo, queued);
    connect(bll, &BLLController::SigCallbackPanicReleaseInfo, this, &G::onSigCallbackPanicReleaseInfo, queued);
    connect(bll, &BLLController::SigCallbackPanicStartRes, this, &G::onCallbackPanicStartRes, queued);
    connect(bll, &BLLController::SigCallbackPanicQuitRes, this, &G::onCallbackPanicQuitRes, queued);
    connect(bll, &BLLController::SigCallbackPanicReleaseRes, this, &G::onSigCallbackPanicReleaseRes, queued);
    connect(bll, &BLLController::SigBllCallbackGeoFencingMemberLocationSendInfo, this,
            &G::onBllCallbackGeoFencingMemberLocationSendInfo, queued);
    connect(bll, &BLLController::SigCallbackNoticeGroupMembersChangedInfo, this,
            &G::onCallbackNoticeGroupMembersChangedInfo, queued);
    TLGroupMapMutual *mutual = TLGroupMapMutual::GetInstance();
    connect(mutual, &TLGroupMapMutual::SigGroupMaxMapClose, this, &G::onGroupMaxMapClose);
    connect(mutual, &TLGroupMapMutual::SigGroupMaxMapTrack, this, &G::onGroupMaxMapTrack);

    using W = TLMessageInfoFrame;
    // The workspace's signals are passed on unchanged to whoever listens to this frame.
    // SigAlertSendRes is the exception: it ends in a slot here, because an alert just sent must
    // also appear in this frame's alert list.
    connect(workspace_, &W::SigSendInfo, this, &G::SigSendInfo);
    connect(workspace_, &W::SigForwardNewInfo, this, &G::SigForwardNewInfo);
    connect(workspace_, &W::SigForwardCalendarInfo, this, &G::SigForwardCalendarInfo);
    connect(workspace_, &W::SigMediaPlayinfo, this, &G::SigMediaPlayinfo);
    connect(workspace_, &W::SigMediaCloseinfo, this, &G::SigMediaCloseinfo);
    connect(workspace_, &W::SigAlertSendRes, this, &G::onAlertSendRes);
    connect(workspace_, &W::SigSendInfoRes, this, &G::SigSendInfoRes);
    connect(workspace_, &W::SigGroupInfoProcess, this, &G::SigGroupInfoProcess);
    connect(workspace_, &W::SigClearWidgetNotice, this, &G::SigClearWidgetNotice);
    connect(workspace_, &W::SigShowReportGroup, this, &G::SigShowReportGroup);

    map_timer_ = new QTimer(this);
    map_timer_->setInterval(kMapRefreshMs);
    connect(map_timer_, &QTimer::timeout, this, &G::onUpdataMap);
    // The timer starts with the frame, not with the first map.
    map_timer_->start();
}

TLMessageGroupFrame::~TLMessageGroupFrame()
{
    TL_LOG_INFO << "~TLMessageGroupFrame" << group_state_.group_id;
}

int TLMessageGroupFrame::S(int value) const
{
    return ScaleRounded(value, GetDpiScale());
}

// Starts from a fresh struct so that no value of an earlier read survives if the controller fills
// in less this time. The workspace gets the same state, so both sides decide on equal data.
void TLMessageGroupFrame::ReadState(qint64 group_id)
{
    group_state_ = MessageGroupStateInfoStruct();
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(quint64(group_id), &group_state_);
    workspace_->SetGroupInfo(group_state_);
}

// First load of a group. The state must be read before InitNoticeFrame, since ReadState is what
// hands the workspace its group info, and before ConfigurePanels, which chooses by it.
void TLMessageGroupFrame::onGroupFrameInitial(qint64 group_id)
{
    TL_LOG_INFO << "onGroupFrameInitial: " << group_id;
    ReadState(group_id);
    workspace_->InitNoticeFrame();
    ConfigurePanels();
    TL_LOG_INFO << "onGroupFrameInitial: exit";
}

// Takes the same path for a group already loaded, but refreshes the workspace instead of
// initialising it. A panic page that outlives ConfigurePanels is then given the new state; the
// alert page gets its own in onInitializationAlert.
void TLMessageGroupFrame::onGroupFrameInterfaceRefresh(qint64 group_id)
{
    TL_LOG_INFO << "onGroupFrameInterfaceRefresh: " << group_id;
    ReadState(group_id);
    workspace_->onMessageInterfaceRefresh();
    ConfigurePanels();
    if (panic_list_)
        panic_list_->SetGroupStateInfo(group_state_);
    TL_LOG_INFO << "onGroupFrameInterfaceRefresh: exit";
}

void TLMessageGroupFrame::onSetReportNumber(int count)
{
    TL_LOG_INFO << "onSetReportNumber: " << count;
    workspace_->setReportUnreadNumber(count);
}

// The separator goes with the panel, or a lone line would stay beside the workspace.
void TLMessageGroupFrame::setRigthWidgetVisible(bool visible)
{
    right_panel_->setVisible(visible);
    separator_->setVisible(visible);
}

// Leaves exactly one tab selected. It only marks; switching the page is up to the caller.
void TLMessageGroupFrame::MarkTabs(UI_MainTabItem *selected)
{
    for (UI_MainTabItem *tab : {panic_tab_, alert_tab_, private_chat_tab_})
        tab->SetSelected(tab == selected);
}

// The first matching case wins and returns, so the order of the tests is a rule of its own. A
// group with group_subtype 8 and role_type 0, for example, gets the panic page alone, because the
// subtype is tested before the role. Each case also removes pages it does not want, since an
// earlier state may have created them.
void TLMessageGroupFrame::ConfigurePanels()
{
    // Loads the panics, mirrors the outcome on the tab's red dot and returns it, so that the
    // caller can decide about the map.
    auto panicOutcome = [this]() {
        const bool tracked = onInitializationPanic();
        if (tracked)
            panic_tab_->ShowRedDot();
        else
            panic_tab_->HideRedDot();
        return tracked;
    };
    // Nothing of the side panel remains in this case: the pages are deleted, and the panel and its
    // separator are hidden.
    if (group_state_.extended_group_type == 1) {
        alert_tab_->hide();
        onDeletelertListInfo();
        private_chat_tab_->hide();
        onDeletePrivateChatInfo();
        panic_tab_->hide();
        onDeletePanicList();
        setRigthWidgetVisible(false);
        return;
    }
    if (group_state_.geofencing_alert_group == 2) {
        private_chat_tab_->hide();
        onDeletePrivateChatInfo();
        panic_tab_->hide();
        onDeletePanicList();
        alert_tab_->setCursor(Qt::PointingHandCursor);
        alert_tab_->show();
        // Must come before onInitializationAlert, which loads nothing while there is no alert
        // page.
        onShowAlertListInfo();
        onInitializationAlert();
        // The dot is shown here whatever onInitializationAlert returned. The map depends on
        // tracked members, not on alerts.
        alert_tab_->ShowRedDot();
        if (!tracked_members_.isEmpty())
            ShowMapIfNeeded();
        else
            CloseMaps();
        return;
    }
    if (group_state_.group_subtype == 8) {
        alert_tab_->hide();
        onDeletelertListInfo();
        private_chat_tab_->hide();
        onDeletePrivateChatInfo();
        // With a single tab there is nothing to switch to, so the cursor does not invite a click.
        panic_tab_->setCursor(Qt::ArrowCursor);
        panic_tab_->show();
        // The argument tells whether an alert is ongoing, which would keep the panic page in the
        // background. This case has no alert page, hence false.
        onShowPanicList(false);
        if (panicOutcome())
            ShowMapIfNeeded();
        else
            CloseMaps();
        return;
    }
    // Members with this role see alerts only. The same test on role_type takes away their release
    // button in ApplyReleaseButton and clears can_release in the items.
    if (group_state_.role_type == 0) {
        alert_tab_->setCursor(Qt::ArrowCursor);
        panic_tab_->hide();
        onDeletePanicList();
        CloseMaps();
        private_chat_tab_->hide();
        onDeletePrivateChatInfo();
        alert_tab_->show();
        onShowAlertListInfo();
        if (onInitializationAlert())
            alert_tab_->ShowRedDot();
        else
            alert_tab_->HideRedDot();
        return;
    }
    panic_tab_->setCursor(Qt::PointingHandCursor);
    alert_tab_->setCursor(Qt::PointingHandCursor);
    alert_tab_->show();
    onShowAlertListInfo();
    // Kept because it is needed twice: for the dot, and below to decide whether the panic page may
    // come to the front.
    const bool alerts = onInitializationAlert();
    if (alerts)
        alert_tab_->ShowRedDot();
    else
        alert_tab_->HideRedDot();
    if (group_state_.group_subtype == 9) {
        panic_tab_->hide();
        onDeletePanicList();
        CloseMaps();
    } else {
        panic_tab_->show();
        // The panic page comes to the front only while no alert is ongoing.
        onShowPanicList(alerts);
        // panicOutcome() has to stand first: it loads the panics and sets the dot, and && would
        // skip it for a group whose gps is 0 if the operands were swapped.
        if (panicOutcome() && group_state_.gps != 0)
            ShowMapIfNeeded();
        else
            CloseMaps();
        onUpdataPanicListChat();
    }
    // An alias in the group rules out private chat, so the page goes as well as the tab.
    if (!group_state_.member_alias.isEmpty()) {
        private_chat_tab_->hide();
        onDeletePrivateChatInfo();
    } else {
        private_chat_tab_->show();
        onUpdataPrivateChatInfo();
    }
}

// ---- Ongoing alerts ----

TLMessageAlertListInfo *TLMessageGroupFrame::EnsureAlertList(bool with_checklist)
{
    // The page is built on first need, and its signals are connected only then; connecting on
    // every call would run the slots several times per signal.
    if (!alert_list_) {
        alert_list_ = new TLMessageAlertListInfo(this);
        connect(alert_list_, &TLMessageAlertListInfo::SigReleaseAlert, this, &TLMessageGroupFrame::onReleaseAlert);
        connect(alert_list_, &TLMessageAlertListInfo::SigIsExistAlert, this, &TLMessageGroupFrame::onIsExistAlert);
        if (with_checklist)
            connect(alert_list_, &TLMessageAlertListInfo::SigViewChecklist, this,
                    &TLMessageGroupFrame::SigViewChecklist);
        page_stack_->addWidget(alert_list_);
    }
    // Runs on every call, not just on creation, as the role may have changed since the page was
    // built.
    ApplyReleaseButton();
    return alert_list_;
}

void TLMessageGroupFrame::ApplyReleaseButton()
{
    if (alert_list_)
        alert_list_->ReleaseButton()->setVisible(group_state_.role_type != 0);
}

// Creates the page if needed and brings it to the front, but does not load alerts;
// onInitializationAlert does that.
void TLMessageGroupFrame::onShowAlertListInfo()
{
    MarkTabs(alert_tab_);
    page_stack_->setCurrentWidget(EnsureAlertList(true));
}

// An escalated alert shows its location regardless of its definition. Otherwise the first
// definition whose name matches, ignoring case, decides: with "Fire" defined and its flag at 1,
// "FIRE" gives true. A type without a definition gives false.
bool TLMessageGroupFrame::ShowLocation(const QString &alert_type, bool escalated) const
{
    if (escalated)
        return true;
    for (const AlertDefineInfo &define : group_state_.alert_define)
        if (define.name.compare(alert_type, Qt::CaseInsensitive) == 0)
            return define.is_share_building_location_on != 0;
    return false;
}

// Serves both the alerts read from the controller and those that arrive as events. The sender is
// passed separately because the two structs name those fields differently, send_id in one and
// sender_id in the other.
template <typename Alert>
AlertListItemStruct TLMessageGroupFrame::AlertItem(const Alert &alert, qint64 sender_id,
                                                   const QString &sender_name) const
{
    AlertListItemStruct item;
    item.alert_id = alert.alert_id;
    item.send_id = sender_id;
    item.send_name = sender_name;
    item.alert_type = alert.alert_type;
    item.alert_information = alert.alert_information;
    item.send_time = alert.send_time;
    item.can_release = group_state_.role_type != 0;
    item.is_broadcast_alert = alert.is_broadcast_alert;
    item.prompt_window = alert.broadcast_alert_obj.prompt_window;
    item.alert_group_name = alert.broadcast_alert_obj.alert_group_name;
    item.alert_group_id = alert.broadcast_alert_obj.alert_group_id;
    item.alert_scope = GroupItems(alert.broadcast_alert_obj.alert_scope);
    item.drill = alert.drill != 0;
    item.location_info.locations = alert.alert_location_json;
    item.escalation_groups = GroupItems(alert.escalation_groups);
    item.location_info.share_building_location = ShowLocation(alert.alert_type, !alert.escalation_groups.isEmpty());
    return item;
}

// Reloads the whole list from the controller and returns whether any alert is ongoing. Without an
// alert page it returns false and asks nothing, so callers that need the answer create the page
// first.
bool TLMessageGroupFrame::onInitializationAlert()
{
    TL_LOG_INFO << "onInitializationAlert";
    if (!alert_list_)
        return false;
    BllGetNoticeGroupAlertInfoStructOut info;
    BLLController::GetInstance()->BllGetNoticeGroupAlertInfo(qint64(group_state_.group_id), &info);
    ApplyReleaseButton();
    alert_list_->ClearPendingAlerts();
    QList<AlertListItemStruct> items;
    for (const NoticeGroupAlertItemInfo &alert : info.alert_info) {
        items.append(AlertItem(alert, alert.send_id, alert.send_name));
    }
    alert_list_->SetGroupStateInfo(group_state_);
    alert_list_->onInitializeAlertVip(group_state_.vip_id);
    alert_list_->onInitializeDeleteAlertList(items);
    alert_list_->InitializeAlertList(items);
    return !info.alert_info.isEmpty();
}

void TLMessageGroupFrame::onDeletelertListInfo()
{
    if (!alert_list_)
        return;
    // removeWidget only takes the page out of the stack, it does not delete it. deleteLater waits
    // for the event loop, so the page may still be finishing a signal of its own. Clearing the
    // pointer at once makes the null tests work and lets EnsureAlertList build a new page.
    page_stack_->removeWidget(alert_list_);
    alert_list_->deleteLater();
    alert_list_ = nullptr;
}

void TLMessageGroupFrame::RefreshAlertMarks()
{
    if (!private_chat_)
        return;
    // isHidden() reports whether the tab itself was hidden. isVisible() would also be false while
    // the window or the side panel is not shown, and the marks would then be lost for a group that
    // does have alerts.
    private_chat_->UpdateAlertSenders(!alert_tab_->isHidden());
    private_chat_->RefreshRows();
}

void TLMessageGroupFrame::RefreshPanicMarks()
{
    if (!private_chat_)
        return;
    // Tests the panic tab in the same way as the alert tab is tested in RefreshAlertMarks.
    private_chat_->UpdatePanicSenders(!panic_tab_->isHidden());
    private_chat_->RefreshRows();
}

// The event only serves as a trigger: beyond the group id its content is ignored and the list is
// read afresh. The red dot follows separately, when the page emits SigIsExistAlert.
void TLMessageGroupFrame::onSigCallbackNoticeGroupAlertStatusUpdate(BllGetNoticeGroupAlertInfoStructOut tag)
{
    if (!IsOwnGroup(tag.group_id))
        return;
    TL_LOG_INFO << "onSigCallbackNoticeGroupAlertStatusUpdate" << tag.group_id;
    onInitializationAlert();
    RefreshAlertMarks();
    TL_LOG_INFO << "onSigCallbackNoticeGroupAlertStatusUpdate: exit";
}

void TLMessageGroupFrame::onSigCallbackAlertInfo(CallbackAlertOrReleaseInfoStructOut tag)
{
    if (!IsOwnGroup(tag.group_id))
        return;
    // Adds the one alert without reloading the list. The page is created if missing, but its tab
    // is not selected.
    EnsureAlertList(false)->AddAlertItem(AlertItem(tag, tag.sender_id, tag.sender_name));
    RefreshAlertMarks();
}

// Puts an alert sent from this frame's own workspace into the list. No group check is needed
// because the signal comes from that workspace, and the sender's name is the user's nickname in
// the group.
void TLMessageGroupFrame::onAlertSendRes(AlertSendResStruct tag)
{
    TL_LOG_INFO << "onAlertSendRes" << tag.notice_id << tag.alert_type;
    AlertListItemStruct item;
    item.alert_id = tag.notice_id;
    item.alert_type = tag.alert_type;
    item.alert_information = tag.alert_information;
    item.send_name = group_state_.nick_name;
    item.send_time = tag.server_time;
    item.drill = tag.drill;
    item.can_release = group_state_.role_type != 0;
    item.location_info.locations = tag.alert_locations;
    // No escalation groups are involved here, so the alert's definition alone decides.
    item.location_info.share_building_location = ShowLocation(tag.alert_type, false);
    // Target groups make it a broadcast, with this group as its origin. Sent from group 7 to
    // groups 8 and 9, the item gets alert_group_id 7 and a scope of two entries.
    if (!tag.alert_groups.isEmpty()) {
        item.is_broadcast_alert = true;
        item.alert_group_id = qint64(group_state_.group_id);
        item.alert_group_name = group_state_.group_name;
        item.alert_scope = GroupItems(tag.alert_groups);
    }
    EnsureAlertList(false)->AddAlertItem(item);
    RefreshAlertMarks();
}

void TLMessageGroupFrame::onSigCallbackAlertReleaseInfo(CallbackAlertReleaseInfoStructOut tag)
{
    if (!IsOwnGroup(tag.group_id))
        return;
    TL_LOG_INFO << "onSigCallbackAlertReleaseInfo" << tag.group_id << tag.alert_id;
    // Runs even without an alert page, since the private chat page carries marks of its own.
    RefreshAlertMarks();
    if (alert_list_)
        alert_list_->RemoveReleasedAlert(tag.alert_id);
}

void TLMessageGroupFrame::onSigCallbackAlertReleaseRes(CallbackAlertReleaseResStructOut tag)
{
    // Any result but 1 leaves the alert in the list, as it has not been released.
    if (tag.result != 1 || !IsOwnGroup(tag.group_id))
        return;
    RefreshAlertMarks();
    if (alert_list_)
        alert_list_->RemoveReleasedAlert(tag.alert_release_id);
}

// Keeps the details of the alert until the user confirms, because the box's answer supplies only
// the text entered there. Nothing is sent from here.
void TLMessageGroupFrame::onReleaseAlert(AlertListReleaseInfoStruct tag)
{
    pending_release_drill_ = tag.drill;
    pending_release_type_ = tag.alert_type;
    pending_release_id_ = tag.alert_id;
    const QString text = tr("Are you sure you want to release this Alert [%1] ?").arg(AlertConfirmationText::BoldAlertType(tag.alert_type));
    auto *box = new TLMessageAlertSendBox(tag.drill ? tr("Release Drill Alert") : tr("Release Alert"), text, this,
                                          tag.drill ? TLMessageAlertSendBox::ReleaseDrillMode : TLMessageAlertSendBox::ReleaseMode,
                                          false, 0);
    connect(box, &TLMessageAlertSendBox::SigChooseOk, this, &TLMessageGroupFrame::onReleaseAlertOk);
}

void TLMessageGroupFrame::onReleaseAlertOk(AlertSendBoxStruct tag)
{
    // With the nickname Sam and the type Fire this gives "Sam released Fire alert." Passing both
    // values to one arg() call fills the places in a single pass, so a "%2" inside a nickname is
    // left as it is.
    const QString message = tr("%1 released %2 alert.").arg(group_state_.nick_name, pending_release_type_);
    TL_LOG_INFO << "ReleaseAlert " << pending_release_id_;
    ResendReleaseAlertStruct release;
    release.alert_id = pending_release_id_;
    release.alert_msg = message;
    release.alert_type = pending_release_type_;
    release.alert_information = tag.alert_information;
    release.drill = pending_release_drill_;
    // Without a notice frame nothing is sent. The alert stays listed at this point and is removed
    // once a release event or a successful result arrives.
    if (workspace_->NoticeFrame())
        workspace_->NoticeFrame()->onSendReleaseAlert(release);
}

// Chooses the front page when the alert list reports that it has gained or lost its alerts. A
// running panic takes precedence: new alerts come forward only if the panic page exists and has no
// panic, and when the alerts end the panic page returns only if it has one. Otherwise the current
// page stays.
void TLMessageGroupFrame::onIsExistAlert(bool exists)
{
    if (exists) {
        alert_tab_->ShowRedDot();
        if (panic_list_ && !panic_list_->HasPanic() && alert_list_)
            onShowAlertListInfo();
    } else {
        alert_tab_->HideRedDot();
        if (panic_list_ && panic_list_->HasPanic())
            onShowPanicList(false);
    }
}
