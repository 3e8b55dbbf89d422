/*
 * Runs the one chat window, with a list of tabs on the left and a stack of workspaces on the right
 * for groups (type 1), channels (2) and the safety network (3). A tab is found by id and type in
 * m_openGroups and a workspace through the lookup of its kind, so opening and closing must keep
 * table, lookups and stack in step. onAddGroup opens and ends in onGroupItemClicked, which leaves
 * the old conversation before it enters the new one. Controller signals update tabs by the same
 * keys. Media requests from group workspaces also arrive here, where audio and video are kept from
 * playing together.
 */
#include "tl_message_frame.h"

#include "app_tables/tl_view_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "channel/tl_channel_frame.h"
#include "channel/tl_channel_list_updata.h"
#include "map_position/tl_group_max_map.h"
#include "safety_network/tl_safety_network_frame.h"
#include "safety_network/tl_safety_unread.h"
#include "tl_checklist_opener.h"
#include "tl_file_dialog.h"
#include "tl_group_logo.h"
#include "tl_log_line.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_group_frame.h"
#include "group_admin/tl_message_group_info_process.h"
#include "tl_message_info_frame.h"
#include "tl_message_notice_info.h"
#include "tl_message_notice_info_frame.h"
#include "tl_message_tip_roport_fram.h"
#include "tl_audio_play.h"
#include "tl_file_opener.h"
#include "tl_image_view.h"
#include "tl_media_busy_state.h"
#include "tl_message_boxes.h"
#include "tl_tray_icon.h"
#include "tl_video_play.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Set by getInstance and cleared by onCloseUI before the object is destroyed, so a new window can
// exist while the old one still waits for its deletion.
TLMessageFrame *g_messageFrame = nullptr;

// This id does not fit in 32 bits, so ids have to stay 64 bits wide on their way through the code.
constexpr quint64 kMySafetyNetworkId = 9999999999ULL;
// A row shows only the widget in TabColumn, which cannot be sorted on; the hidden columns hold the
// texts by which rows are found and ordered.
enum Column { TabColumn = 0, IdColumn, NameColumn, TypeColumn, OrderColumn };

QString Key(quint64 group_id, uchar group_type)
{
    return TLMessageFrame::GroupKey(group_id, group_type);
}

} // namespace

// The parent counts only for the call that creates the window. Do not keep the pointer after the
// window closes, because closing also deletes it.
TLMessageFrame *TLMessageFrame::getInstance(QWidget *parent)
{
    TL_LOG_INFO << "getInstance";
    if (!g_messageFrame)
        g_messageFrame = new TLMessageFrame(parent);
    TL_LOG_INFO << "getInstance: exit";
    return g_messageFrame;
}

bool TLMessageFrame::HasInstance()
{
    return g_messageFrame != nullptr;
}

// True for each group that has a tab, whether or not it is the one shown. It can be asked without
// creating the window.
bool TLMessageFrame::IsGroupChatting(quint64 group_id)
{
    return g_messageFrame && g_messageFrame->m_openGroups.contains(Key(group_id, 1));
}

bool TLMessageFrame::IsMySafetyNetworkGroupChatting() const
{
    TL_LOG_INFO << "current group:" << m_currentGroupId << m_currentGroupType;
    // Also asks for an open tab, not for the shown one; it relies on the network being opened with
    // this id and type 3.
    return m_openGroups.contains(Key(kMySafetyNetworkId, 3));
}

QString TLMessageFrame::GroupKey(quint64 group_id, uchar group_type)
{
    // The type belongs in the key because a group and a channel may carry the same number: group
    // 42 is "42-1" and channel 42 is "42-2".
    return QStringLiteral("%1-%2").arg(group_id).arg(int(group_type));
}

QString TLMessageFrame::onGetGroupOrderKey(qulonglong timestamp, uchar status)
{
    // The status comes first so that it outweighs the time when the texts are compared: "2+100"
    // sorts above "1+900". This holds while the status has one digit.
    return QStringLiteral("%1+%2").arg(int(status)).arg(timestamp);
}

TLMessageFrame::TLMessageFrame(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false, false)
    , m_tabList(new QTableWidget(this))
    , m_stack(new QStackedWidget)
{
    // Registering the types lets Qt store such arguments when a signal is delivered through the
    // event queue.
    qRegisterMetaType<MediaPlayInfo>("MediaPlayInfo");
    qRegisterMetaType<ClearWidgetNotice>("ClearWidgetNotice");
    // The window filters its own events, so that eventFilter sees it gain and lose activation.
    installEventFilter(this);
    const double scale = GetDpiScale();
    setMinimumSize(ScaleRounded(1130, scale), ScaleRounded(650, scale));
    SetScaledFixedSize(1130, 650);
    SetTitleIcon(QStringLiteral(":/common/tolvaren_logo_horizontal.png"));
    SetTitleIconSize(63, 18);
    SetTitleIconVisible(true);
    SetTitleContentsMargins(190, 0, 0, 0);
    SetTitleFontSize(16);
    SetTitleColor(QColor(88, 88, 88));
    SetZoomButtonVisible(true);

    m_tabList->setFixedWidth(ScaleRounded(260, scale));
    m_tabList->setColumnCount(5);
    m_tabList->setColumnWidth(TabColumn, ScaleRounded(260, scale));
    for (int column = IdColumn; column <= OrderColumn; ++column)
        m_tabList->setColumnHidden(column, true);
    m_tabList->horizontalHeader()->hide();
    m_tabList->verticalHeader()->hide();
    m_tabList->setShowGrid(false);
    m_tabList->setFrameStyle(0);
    m_tabList->setFocusPolicy(Qt::NoFocus);
    m_tabList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tabList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tabList->verticalScrollBar()->setSingleStep(10);
    m_tabList->setStyleSheet(QStringLiteral("QTableWidget { background-color: rgb(240, 240, 240); }"));

    auto *tabColumn = new QVBoxLayout;
    tabColumn->setSpacing(0);
    tabColumn->setContentsMargins(0, 0, 0, 0);
    tabColumn->addWidget(m_tabList);
    auto *stackBox = new BasicDpiAwareWidget<QWidget>(this);
    auto *stackLayout = new QVBoxLayout(stackBox);
    stackLayout->setSpacing(0);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    stackLayout->addWidget(m_stack);
    auto *row = new QHBoxLayout(GetContentWidget());
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(tabColumn);
    row->addWidget(stackBox);

    BLLController *controller = BLLController::GetInstance();
    // Queued delivery runs the handler later in this window's thread, even if the signal is raised
    // in another one or in the middle of a call made here.
    connect(controller, &BLLController::SigCallbackNoticeGroupRemove, this, &TLMessageFrame::onCallbackNoticeGroupRemove,
            Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackNoticeGroupModifyInfo, this,
            &TLMessageFrame::onCallbackNoticeGroupModifyInfo, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackVipLogoUpdate, this, &TLMessageFrame::onSigCallbackVipLogoUpdate,
            Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackSubscribedChannelModifyInfo, this,
            &TLMessageFrame::onSigCallbackSubscribedChannelModifyInfo, Qt::QueuedConnection);
    // Queued as well: a status raised while onGroupItemClicked is still switching is handled only
    // after the new current group is set, which the unread badge depends on.
    connect(TLMessageGroupListUpdata::GetInstance(), &TLMessageGroupListUpdata::SigGroupInfoStatus, this,
            &TLMessageFrame::onSigGroupInfoStatus, Qt::QueuedConnection);
    connect(TLChannelListUpdata::GetInstance(), &TLChannelListUpdata::SigUpdataTimestamp, this,
            &TLMessageFrame::onSigUpdataTimestamp);
    connect(TLSafetyUnread::GetInstance(), &TLSafetyUnread::SigUnreadSubscription, this,
            &TLMessageFrame::onSigUnreadSubscription);
    connect(controller, &BLLController::SigForwardNewsInfoReq, this, &TLMessageFrame::onShareNewInfo, Qt::QueuedConnection);
    connect(controller, &BLLController::SigForwardCalendarInfoReq, this, &TLMessageFrame::onShareCalendarInfo,
            Qt::QueuedConnection);
    connect(controller, &BLLController::SigNoticeForwardInfoReq, this, &TLMessageFrame::onNoticeForwardInfo,
            Qt::QueuedConnection);
    connect(this, &BasicDialog::ShowFullScreen, this, &TLMessageFrame::onShowFullScreen);
    connect(this, &BasicDialog::CloseWnd, this, [] {
        if (g_messageFrame)
            g_messageFrame->close();
    });
}

TLMessageFrame::~TLMessageFrame()
{
    TL_LOG_INFO << "~TLMessageFrame";
    // A newer window may already have taken the pointer, since onCloseUI gives it up before this
    // object is destroyed.
    if (g_messageFrame == this)
        g_messageFrame = nullptr;
    TLMessageNoticeInfo::ClearCurrentGroupId();
    TL_LOG_INFO << "~TLMessageFrame: exit";
}

void TLMessageFrame::sortTabs()
{
    // The sort is stable, so the second pass decides and the first only settles ties. A new
    // channel and a new group both have "0+0" and come out with the group first, as type 1 is
    // below type 2.
    m_tabList->sortItems(TypeColumn, Qt::AscendingOrder);
    m_tabList->sortItems(OrderColumn, Qt::DescendingOrder);
}

// Reads the keys from the table from top to bottom, so they follow the last sort; m_openGroups
// itself has no such order.
QStringList TLMessageFrame::TabOrder() const
{
    QStringList keys;
    for (int row = 0; row < m_tabList->rowCount(); ++row)
        keys << Key(m_tabList->item(row, IdColumn)->text().toULongLong(), uchar(m_tabList->item(row, TypeColumn)->text().toInt()));
    return keys;
}

UIChatGroupItem *TLMessageFrame::Tab(quint64 group_id, uchar group_type) const
{
    // Null when the conversation has no tab; callers test for that instead of asking contains
    // first.
    return m_openGroups.value(Key(group_id, group_type));
}

QWidget *TLMessageFrame::CurrentWorkspace() const
{
    return m_stack->currentWidget();
}

void TLMessageFrame::onAddGroup(qulonglong group_id, QString group_name, uchar group_type)
{
    const QString key = Key(group_id, group_type);
    TL_LOG_INFO << "onAddGroup: " << group_id;
    // An open conversation is only brought to the front. A second tab under the same key would
    // replace the first one in m_openGroups and leave its row without an owner there.
    if (UIChatGroupItem *open = m_openGroups.value(key)) {
        onGroupItemClicked(open, open->Info());
        return;
    }
    BLLController *controller = BLLController::GetInstance();
    if (group_type == 1) {
        BllGetFurthestUnReadNoticeIdStructOut furthest;
        // Fetched before the switch at the end, because that sets the group's read state and the
        // position of the oldest unread notice could no longer be asked for.
        controller->BllGetFurthestUnReadNoticeId(qint64(group_id), &furthest);
        if (furthest.furthest_unread_notice_id != 0)
            FurthestUnreadTable.insert(qint64(group_id), furthest);
    }
    const int row = m_tabList->rowCount();
    m_tabList->insertRow(row);
    m_tabList->setRowHeight(row, ScaleRounded(65, GetDpiScale()));

    auto *tab = new UIChatGroupItem;
    tab->onSetGroupName(group_name);
    tab->SetGroupId(group_id);
    tab->SetGroupType(group_type);
    emit tab->SetGroupIcon(QIcon(onGetGroupLogoPath(group_id, group_type)));
    connect(tab, &UIChatGroupItem::OnMousePressed, this, &TLMessageFrame::onGroupItemClicked);
    connect(tab, &UIChatGroupItem::OnCloseButtonClicked, this, &TLMessageFrame::onDeleteGroup);
    emit tab->SetItemSelected(true);
    // The table takes ownership of the widget; m_openGroups only borrows the pointer, so the entry
    // must go when the row goes.
    m_tabList->setCellWidget(row, TabColumn, tab);
    // The cell widget's row travels with an item of its own when sorting.
    m_tabList->setItem(row, TabColumn, new QTableWidgetItem);
    m_tabList->setItem(row, IdColumn, new QTableWidgetItem(QString::number(group_id)));
    m_tabList->setItem(row, NameColumn, new QTableWidgetItem(group_name));
    m_tabList->setItem(row, TypeColumn, new QTableWidgetItem(QString::number(group_type)));
    // A new tab starts at "0+0" and gets its real key with the first status or timestamp. The
    // safety network keeps "1+0", which places it above groups without a flag and above channels,
    // but below a group with one flag and a later time.
    m_tabList->setItem(row, OrderColumn, new QTableWidgetItem(onGetGroupOrderKey(0, group_type == 3 ? 1 : 0)));
    m_openGroups.insert(key, tab);
    sortTabs();

    switch (group_type) {
    case 1: {
        auto *frame = new TLMessageGroupFrame(this);
        connect(frame, &TLMessageGroupFrame::SigMediaPlayinfo, this, &TLMessageFrame::onSigMediaPlayinfo);
        connect(frame, &TLMessageGroupFrame::SigMediaCloseinfo, this, &TLMessageFrame::onSigMediaCloseinfo);
        connect(frame, &TLMessageGroupFrame::SigClearWidgetNotice, this, &TLMessageFrame::onClearWidgetNotice);
        connect(frame, &TLMessageGroupFrame::SigViewChecklist, this, &TLMessageFrame::onViewChecklist);
        connect(frame, &TLMessageGroupFrame::SigForwardNewInfo, this, &TLMessageFrame::onShareNewInfo);
        connect(frame, &TLMessageGroupFrame::SigForwardCalendarInfo, this, &TLMessageFrame::onShareCalendarInfo);
        connect(frame, &TLMessageGroupFrame::SigSendInfo, this, &TLMessageFrame::onNoticeForwardInfo);
        connect(frame, &TLMessageGroupFrame::SigGroupInfoProcess, this, &TLMessageFrame::onSigGroupInfoProcess);
        connect(frame, &TLMessageGroupFrame::SigShowReportGroup, this, &TLMessageFrame::onShowReportGroup);
        connect(frame, &TLMessageGroupFrame::SigSendInfoRes, TLMessageGroupListUpdata::GetInstance(),
                &TLMessageGroupListUpdata::onSigSendInfoRes);
        // The signals are connected first, so nothing the frame emits while it loads is lost.
        frame->onGroupFrameInitial(group_id);
        m_stack->addWidget(frame);
        m_groupFrames.insert(qint64(group_id), frame);
        break;
    }
    case 2: {
        auto *frame = new TLChannelFrame(this);
        connect(frame, &TLChannelFrame::SigCancelChannelFrame, this, &TLMessageFrame::onSigCancelChannelFrame);
        connect(frame, &TLChannelFrame::SigShareInfo, this, &TLMessageFrame::onShareNewInfo);
        frame->SetChannelInfo(qint64(group_id), group_name);
        m_stack->addWidget(frame);
        m_channelFrames.insert(QString::number(group_id), frame);
        break;
    }
    case 3:
        m_safetyNetworkFrame = new TLSafetyNetworkFrame(this);
        m_safetyNetworkFrame->ReloadLists();
        m_stack->addWidget(m_safetyNetworkFrame);
        // onSigUnreadSubscription drops a number while the network has no tab, so this comes after
        // the tab has been entered in m_openGroups.
        TLSafetyUnread::EmitUnreadSubscription();
        break;
    default:
        break;
    }
    // Comes last, because switching looks up both the table row and the workspace added above.
    onGroupItemClicked(tab, tab->Info());
    TL_LOG_INFO << "onAddGroup: exit";
}

void TLMessageFrame::onGroupItemClicked(UIChatGroupItem *tab, UIChatGroupItem::ChatGroupItemInfo info)
{
    // Pressing the tab already shown changes nothing: its map stays open and no read state is
    // touched.
    if (!tab || (info.group_id == m_currentGroupId && info.group_type == m_currentGroupType))
        return;
    // The large map must not outlive the switch. Its group is remembered here, since the map can
    // no longer be asked once it is closed.
    const qulonglong mapGroup = onCloseMaxMap();
    for (UIChatGroupItem *open : m_openGroups)
        emit open->SetItemSelected(open == tab);
    // The list's own selection shows behind the tabs: it follows the shown
    // conversation, however that was opened, not the last row pressed.
    for (int row = 0; row < m_tabList->rowCount(); ++row)
        if (m_tabList->cellWidget(row, TabColumn) == tab)
            m_tabList->selectRow(row);
    SetTitle(info.group_name);
    // Has to run before the new conversation is entered: it resets the current group id to 0 and
    // would undo onSetMessageGroupTure if it came later. A channel does not enter anything, so the
    // id stays 0 while one is shown.
    onSetMessageGroupFalse();
    switch (info.group_type) {
    case 1:
        if (TLMessageGroupFrame *frame = m_groupFrames.value(qint64(info.group_id))) {
            m_stack->setCurrentWidget(frame);
            onSetMessageGroupTure(info.group_id);
            frame->TriggerInitiativePanic();
        }
        break;
    case 2:
        if (TLChannelFrame *frame = m_channelFrames.value(QString::number(info.group_id)))
            m_stack->setCurrentWidget(frame);
        break;
    case 3:
        onSetMessageGroupTure(kMySafetyNetworkId);
        if (m_safetyNetworkFrame)
            m_stack->setCurrentWidget(m_safetyNetworkFrame);
        break;
    default:
        break;
    }
    // Only set after the switch, as the check at the top compares against the conversation shown
    // until now. onSigGroupInfoStatus, onSetGroupName and onDeleteGroup read the pair to tell
    // whether a tab is the shown one.
    m_currentGroupId = info.group_id;
    m_currentGroupType = info.group_type;
    // Zero means that no map was open. The frame can be missing too, if that group has been
    // closed.
    if (mapGroup != 0)
        if (TLMessageGroupFrame *frame = m_groupFrames.value(qint64(mapGroup)))
            frame->SetInitiativePanicPending(true);
}

// Returns the id of the group whose map was closed, or 0 if there was none. onGroupItemClicked
// uses the result, the other callers only want the map gone.
qulonglong TLMessageFrame::onCloseMaxMap()
{
    if (!TLGroupMaxMap::IsCreated())
        return 0;
    TL_LOG_INFO << "onCloseMaxMap";
    TLGroupMaxMap *map = TLGroupMaxMap::GetInstance();
    const qulonglong group_id = qulonglong(map->GetGroupId());
    map->close();
    return group_id;
}

// Enters a conversation: sets its read state and that of its replies, records it as the current
// group for eventFilter and onSetMessageGroupFalse, and then passes true for its counter.
// onSetMessageGroupFalse is the counterpart and has to have run for the previous one.
void TLMessageFrame::onSetMessageGroupTure(qulonglong group_id)
{
    TL_LOG_INFO << "onSetMessageGroupTure: " << group_id;
    BLLController *controller = BLLController::GetInstance();
    if (group_id != 0) {
        controller->BllSetNoticeReadState(qint64(group_id));
        onClearReplyUnread(qlonglong(group_id));
    }
    TLMessageNoticeInfo::SetCurrentGroupId(group_id);
    controller->BllSetUnReadCounterForGroup(BllSetUnReadCounterForGroupStructIn{qint64(group_id), true});
    TLMessageGroupListUpdata::GetInstance()->onGetGroupInfoStatus(qint64(group_id));
    TrayNotifyInfoStruct notify;
    // The tray entry is identified by kind and id together: 3 for the safety network, 2 for a
    // group.
    notify.kind = group_id == kMySafetyNetworkId ? 3 : 2;
    notify.id = qint64(group_id);
    TLTrayIcon::GetInstance()->IsCloseTrayNotify(notify);
    // The safety network's tab is stored under type 3, so this lookup finds nothing for it; its
    // badge is set by onSigUnreadSubscription.
    if (UIChatGroupItem *tab = m_openGroups.value(Key(group_id, 1))) {
        tab->SetUnreadNumber(0);
        tab->ShowUnreadBadge(false);
    }
    TL_LOG_INFO << "onSetMessageGroupTure: exit";
}

void TLMessageFrame::onSetMessageGroupFalse()
{
    TL_LOG_INFO << "onSetMessageGroupFalse";
    BLLController *controller = BLLController::GetInstance();
    const quint64 chatting = TLMessageNoticeInfo::GetCurrentGroupId();
    // After a first call the id is 0, so a second one skips the read state. That happens when the
    // shown group is closed: onDeleteGroup calls this, and then onGroupItemClicked does so again.
    if (chatting != 0) {
        controller->BllSetNoticeReadState(qint64(chatting));
        onClearReplyUnread(qlonglong(chatting));
    }
    TLMessageNoticeInfo::SetCurrentGroupId(0);
    const QList<qint64> groups = m_groupFrames.keys();
    // Runs over all open groups, not just the one being left. onSetMessageGroupTure afterwards
    // makes the exception for the group that is entered.
    for (qint64 group_id : groups) {
        controller->BllSetUnReadCounterForGroup(BllSetUnReadCounterForGroupStructIn{group_id, false});
        if (UIChatGroupItem *tab = m_openGroups.value(Key(quint64(group_id), 1)))
            tab->ShowUnreadBadge(true);
    }
    TL_LOG_INFO << "onSetMessageGroupFalse: exit";
}

void TLMessageFrame::onClearUnread(qlonglong group_id)
{
    // Zero stands for no current group.
    if (group_id == 0)
        return;
    BLLController::GetInstance()->BllSetNoticeReadState(group_id);
    onClearReplyUnread(group_id);
}

void TLMessageFrame::onClearReplyUnread(qlonglong group_id)
{
    // Several keys can map to the same group, so the loop does not stop at the first match; the
    // read state is set for each key, not for the group.
    for (auto entry = OpenTipChatGroups.cbegin(); entry != OpenTipChatGroups.cend(); ++entry)
        if (entry.value() == group_id)
            BLLController::GetInstance()->BllSetNoticeReadState(entry.key());
}

bool TLMessageFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Anything but a change of this window's activation goes on to the base class.
    if (watched != this || (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate))
        return BasicDialog::eventFilter(watched, event);
    const quint64 chatting = TLMessageNoticeInfo::GetCurrentGroupId();
    TLMessageGroupFrame *frame = m_groupFrames.value(qint64(chatting));
    // Nothing is marked as read unless a group's chat is on screen. For the safety network the id
    // is set but has no entry in m_groupFrames, so it ends here too.
    if (chatting == 0 || !frame || !frame->MessageInfoFrame()->IsChatShown())
        return false;
    TLMessageNoticeInfoFrame *notice = frame->MessageInfoFrame()->NoticeFrame();
    if (notice && !notice->IsGroupChatSelected())
        return false;
    // m_active makes each change count once: a second activation without a deactivation in between
    // does nothing. Both directions clear the unread state, so notices that came in while the
    // window was in front count as read when it is left.
    if (event->type() == QEvent::WindowDeactivate && m_active) {
        m_active = false;
        onClearUnread(qlonglong(chatting));
    } else if (event->type() == QEvent::WindowActivate && !m_active) {
        m_active = true;
        onClearUnread(qlonglong(chatting));
    }
    // False lets the window go on to handle the event itself.
    return false;
}

// Removes the row, the tab and the workspace of one conversation, then shows a neighbour or closes
// the window. Only the id and type of info are used, so callers may leave the name empty.
void TLMessageFrame::onDeleteGroup(UIChatGroupItem::ChatGroupItemInfo info)
{
    TL_LOG_INFO << "onDeleteGroup";
    const QString key = Key(info.group_id, info.group_type);
    TL_LOG_INFO << key;
    UIChatGroupItem *tab = m_openGroups.value(key);
    if (!tab)
        return;
    int removedRow = 0;
    for (int row = 0; row < m_tabList->rowCount(); ++row) {
        const quint64 id = m_tabList->item(row, IdColumn)->text().toULongLong();
        const uchar type = uchar(m_tabList->item(row, TypeColumn)->text().toInt() & 0xff);
        if (Key(id, type) == key) {
            m_tabList->removeRow(row);
            // Kept to pick the neighbour that moves into this place.
            removedRow = row;
            break;
        }
    }
    // Deferred, because the tab's own close button may have raised the signal that is being
    // handled here.
    tab->deleteLater();
    m_openGroups.remove(key);

    BLLController *controller = BLLController::GetInstance();
    switch (info.group_type) {
    case 1:
        // Tab and frame are out of their lookups before the audio is stopped, so
        // onCloseGroupAudioPlay no longer finds this group and leaves its frame alone.
        if (TLMessageGroupFrame *frame = m_groupFrames.take(qint64(info.group_id))) {
            m_stack->removeWidget(frame);
            onGroupDeleteAudioClaose(qlonglong(info.group_id));
            oncloseGroupFrame(frame);
            frame->deleteLater();
        }
        controller->BllSetUnReadCounterForGroup(BllSetUnReadCounterForGroupStructIn{qint64(info.group_id), false});
        break;
    case 2:
        if (TLChannelFrame *frame = m_channelFrames.take(QString::number(info.group_id))) {
            m_stack->removeWidget(frame);
            // Deferred as well: the channel frame itself asks for its removal through
            // SigCancelChannelFrame and is still running at this point.
            frame->deleteLater();
        }
        break;
    case 3:
        if (m_safetyNetworkFrame) {
            m_stack->removeWidget(m_safetyNetworkFrame);
            m_safetyNetworkFrame->deleteLater();
            m_safetyNetworkFrame = nullptr;
        }
        break;
    default:
        break;
    }

    if (m_openGroups.isEmpty()) {
        // With no tab left the window closes, but only after this slot and the signal that led to
        // it have returned. Naming this as the context drops the timer if the window is destroyed
        // first.
        QTimer::singleShot(20, this, &TLMessageFrame::onDeleteThis);
        return;
    }
    // Closing a tab in the background leaves the shown conversation as it is.
    if (info.group_id != m_currentGroupId || info.group_type != m_currentGroupType)
        return;
    TL_LOG_INFO << "the current group was closed.";
    onSetMessageGroupFalse();
    onCloseMaxMap();
    // The row below has moved up into the gap, so the same index names the next tab. If the last
    // of three rows (index 2) was removed, two are left and index 1 is taken.
    const int row = qMin(removedRow, m_tabList->rowCount() - 1);
    const quint64 id = m_tabList->item(row, IdColumn)->text().toULongLong();
    const uchar type = uchar(m_tabList->item(row, TypeColumn)->text().toInt());
    if (UIChatGroupItem *next = m_openGroups.value(Key(id, type))) {
        emit next->SetItemSelected(true);
        // The current id and type still name the closed conversation, so the early return there
        // does not apply.
        onGroupItemClicked(next, next->Info());
    }
}

void TLMessageFrame::onDeleteThis()
{
    TL_LOG_INFO << "onDeleteThis";
    if (g_messageFrame)
        g_messageFrame->close();
}

void TLMessageFrame::onCallbackNoticeGroupRemove(qulonglong group_id)
{
    TL_LOG_INFO << "onCallbackNoticeGroupRemove: " << Key(group_id, 1);
    // A group without a tab has nothing to remove in this window.
    if (m_openGroups.contains(Key(group_id, 1)))
        onDeleteGroup(UIChatGroupItem::ChatGroupItemInfo{group_id, 1, QString()});
}

void TLMessageFrame::onSigCancelChannelFrame(qlonglong channel_id)
{
    TL_LOG_INFO << "onSigCancelChannelFrame: " << channel_id;
    onDeleteGroup(UIChatGroupItem::ChatGroupItemInfo{quint64(channel_id), 2, QString()});
}

void TLMessageFrame::onSigGroupInfoStatus(GroupInfoStatusStruct tag)
{
    UIChatGroupItem *tab = m_openGroups.value(Key(tag.group_id, 1));
    if (!tab)
        return;
    emit tab->SetLastMessage(tag.last_message);
    // The position in this array is the bit number in the status byte, so the order must not
    // change. With has_panic and has_assigned_task set, the status is 2 + 32 = 34 and the count is
    // 2.
    const bool flags[] = {tag.has_alert, tag.has_panic, tag.reserved_flag, tag.has_unreported_checkin,
                          tag.has_roster_event, tag.has_assigned_task, tag.has_assessment_todo};
    uchar status = 0;
    uchar count = 0;
    for (int bit = 0; bit < 7; ++bit) {
        if (flags[bit]) {
            status |= uchar(1u << bit);
            ++count;
        }
    }
    emit tab->SetEmergencyStatus(status);
    tab->SetSendFailedVisible(tag.has_send_failure);
    tab->SetUnreadNumber(tag.unread_count);
    // The shown group gets its number but no badge, as it is being read. The type is compared too,
    // because a channel may have the same id.
    tab->ShowUnreadBadge(!(tag.group_id == m_currentGroupId && m_currentGroupType == 1));
    emit tab->SetLastMessageDateTime(tag.last_timestamp);
    // The id alone does not identify a row, so the type is checked as well. The count goes in
    // front of the time: a group with two flags stands above one with a single flag, however
    // recent that one is.
    for (int row = 0; row < m_tabList->rowCount(); ++row)
        if (m_tabList->item(row, IdColumn)->text().toULongLong() == tag.group_id
            && m_tabList->item(row, TypeColumn)->text().toInt() == 1)
            m_tabList->item(row, OrderColumn)->setText(onGetGroupOrderKey(tag.last_timestamp, count));
    sortTabs();
    if (TLMessageGroupFrame *frame = m_groupFrames.value(qint64(tag.group_id)))
        frame->onSetReportNumber(tag.open_report_count);
}

void TLMessageFrame::onSigUpdataTimestamp(quint64 channel_id, quint64 timestamp)
{
    UIChatGroupItem *tab = m_openGroups.value(Key(channel_id, 2));
    if (!tab)
        return;
    emit tab->SetLastMessageDateTime(timestamp);
    // A channel has no flags, so its first part is always 0 and channels order among themselves by
    // time.
    for (int row = 0; row < m_tabList->rowCount(); ++row)
        if (m_tabList->item(row, IdColumn)->text().toULongLong() == channel_id
            && m_tabList->item(row, TypeColumn)->text().toInt() == 2)
            m_tabList->item(row, OrderColumn)->setText(onGetGroupOrderKey(timestamp, 0));
    sortTabs();
}

void TLMessageFrame::onSigUnreadSubscription(int number)
{
    // Without an open tab the number is dropped; onAddGroup asks for it again when the tab is
    // made.
    if (UIChatGroupItem *tab = m_openGroups.value(Key(kMySafetyNetworkId, 3)))
        emit tab->SetItemBadgeNumber(number);
}

void TLMessageFrame::onCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut res)
{
    // A change to a group that is not open needs no work, since onAddGroup reads name and icon
    // afresh.
    UIChatGroupItem *tab = m_openGroups.value(Key(quint64(res.group_id), 1));
    if (!tab)
        return;
    TL_LOG_INFO << "onCallbackNoticeGroupModifyInfo" << res.group_id;
    if (TLMessageGroupFrame *frame = m_groupFrames.value(res.group_id))
        frame->onGroupFrameInterfaceRefresh(quint64(res.group_id));
    onSetGroupName(qulonglong(res.group_id));
    // The icon is looked up anew, because a change of the group's details can also change which
    // icon applies.
    emit tab->SetGroupIcon(QIcon(onGetGroupLogoPath(qulonglong(res.group_id), 1)));
}

void TLMessageFrame::onSetGroupName(qulonglong group_id)
{
    UIChatGroupItem *tab = m_openGroups.value(Key(group_id, 1));
    if (!tab)
        return;
    TL_LOG_INFO << "onSetGroupName: " << group_id;
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(group_id, &state);
    tab->onSetGroupName(state.group_name);
    // The window title repeats the name of the shown conversation, so it has to follow a rename,
    // but only for that one.
    if (m_currentGroupId == group_id && m_currentGroupType == 1)
        SetTitle(state.group_name);
}

void TLMessageFrame::onSigCallbackVipLogoUpdate(CallbackVipLogoUpdateStructOut tag)
{
    TL_LOG_INFO << "onSigCallbackVipLogoUpdate";
    // An update without a VIP id names no group.
    if (!tag.vip_id.isEmpty()) {
        // Iterates over a copy, which QHash shares until one side changes, so a change to
        // m_groupFrames during the loop cannot disturb the iterators.
        const QHash<qint64, TLMessageGroupFrame *> frames = m_groupFrames;
        for (auto entry = frames.cbegin(); entry != frames.cend(); ++entry) {
            const MessageGroupStateInfoStruct &state = entry.value()->GroupState();
            UIChatGroupItem *tab = m_openGroups.value(Key(quint64(entry.key()), 1));
            // Several open groups can belong to the same VIP id, so the loop goes on after a
            // match.
            if (!tab || state.vip_id != tag.vip_id)
                continue;
            // If the update leads to no logo file, the icon falls back to the one derived from the
            // group's state.
            emit tab->SetGroupIcon(QIcon(GroupLogoFile(tag.logo_path).isEmpty()
                                             ? AssessmentOrDefaultGroupIcon(state)
                                             : GroupLogoFile(tag.logo_path)));
        }
    }
    TL_LOG_INFO << "onSigCallbackVipLogoUpdate: exit";
}

void TLMessageFrame::onSigCallbackSubscribedChannelModifyInfo(CallbackSubscribedChannelModifyInfoStructOut tag)
{
    // Only this operation changes the icon here; the others are ignored.
    if (tag.operate_type != 4)
        return;
    TL_LOG_INFO << "onSigCallbackSubscribedChannelModifyInfo";
    if (UIChatGroupItem *tab = m_openGroups.value(Key(quint64(tag.channel_id), 2)))
        emit tab->SetGroupIcon(QIcon(GroupLogoFile(tag.channel_logo_path)));
}

// Finds the icon for a tab; the result is a resource or file path, and may be empty.
QString TLMessageFrame::onGetGroupLogoPath(qulonglong group_id, uchar group_type)
{
    BLLController *controller = BLLController::GetInstance();
    switch (group_type) {
    case 1: {
        MessageGroupStateInfoStruct state;
        controller->BllGetNoticeGroupStateInfo(group_id, &state);
        // This subtype has a fixed icon that takes precedence over a VIP logo.
        if (state.group_subtype == 8)
            return QStringLiteral(":/platform/group_icon_circle.png");
        QList<AllGroupInfo> groups;
        controller->BllGetAllGroupList(&groups);
        for (const AllGroupInfo &group : groups) {
            if (quint64(group.group_id) != group_id)
                continue;
            const QString logo = GroupLogoFile(group.vip_logo_path);
            // A listed group without a usable logo file does not end the search; after the loop
            // the icon derived from the state is used.
            if (!logo.isEmpty())
                return logo;
        }
        return AssessmentOrDefaultGroupIcon(state);
    }
    case 2: {
        QList<SubscribedChannelInfo> channels;
        controller->BllGetSubScribedChannelList(&channels);
        for (const SubscribedChannelInfo &channel : channels) {
            if (quint64(channel.channel_id) != group_id)
                continue;
            const QString logo = GroupLogoFile(channel.channel_logo_path);
            // A subscribed channel without a logo gets the default picture, while one that is not
            // in the list gets an empty path and so no icon.
            return logo.isEmpty() ? QStringLiteral(":/platform/group_icon_safety_center.png") : logo;
        }
        return QString();
    }
    case 3:
        return QStringLiteral(":/platform/tolvaren_my_safety_network.png");
    default:
        return QString();
    }
}

QScreen *TLMessageFrame::windowScreen() const
{
    // screenAt returns null when the window's centre lies on no screen, for example between two of
    // them; the primary screen is used then.
    QScreen *screen = QGuiApplication::screenAt(geometry().center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

QRect TLMessageFrame::workArea() const
{
    return windowScreen()->availableGeometry();
}

void TLMessageFrame::onShowFullScreen(bool full)
{
    // The place is saved only on the way in. A second request for full screen would otherwise
    // store the enlarged window's position as the one to return to.
    if (full && !m_fullScreen)
        m_placeBeforeFullScreen = pos();
    m_fullScreen = full;
    const double scale = GetDpiScale();
    if (full) {
        const QRect area = workArea();
        // The size is given in unscaled units, so the screen's pixels are divided by the scale
        // first. A work area 1920 wide at a scale of 1.5 gives 1280 - 6 = 1274.
        SetScaledFixedSize(int(area.width() / scale - 6), int(area.height() / scale - 6));
    } else {
        SetScaledFixedSize(1130, 650);
    }
    // The move waits until the new size has taken effect, since centring reads width() and
    // height().
    QTimer::singleShot(20, this, &TLMessageFrame::showFullScreenTimer);
}

void TLMessageFrame::showFullScreenTimer()
{
    // Going back to the normal size restores the saved place. In full size, or when no place was
    // ever saved, the window is centred in the work area.
    if (!m_fullScreen && m_placeBeforeFullScreen) {
        MoveTo(m_placeBeforeFullScreen->x(), m_placeBeforeFullScreen->y());
        return;
    }
    const QRect area = workArea();
    // The area's own left and top are added because a second screen or a docked taskbar can move
    // them away from 0.
    MoveTo(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void TLMessageFrame::closeEvent(QCloseEvent *event)
{
    // Closing does not just hide the window, it ends it; the next getInstance builds a new one.
    onCloseUI();
    TL_LOG_INFO << "TLMessageFrame::closeEvent";
    event->accept();
}

void TLMessageFrame::onCloseUI()
{
    // A call on a window that has already given up the pointer does nothing, which makes the
    // clean-up run once.
    if (g_messageFrame != this)
        return;
    if (TLFileDialog::IsCreated())
        TLFileDialog::GetInstance()->close();
    TL_LOG_INFO << "onCloseUI";
    onSetMessageGroupFalse();
    onCloseMaxMap();
    if (MediaBusyState == 3 || MediaBusyState == 4) {
        // Recordings are cancelled in every open group, not only in the shown one, because a chat
        // view in the background may hold one.
        const QHash<qint64, TLMessageGroupFrame *> frames = m_groupFrames;
        for (auto entry = frames.cbegin(); entry != frames.cend(); ++entry) {
            onGroupDeleteAudioClaose(entry.key());
            oncloseGroupFrame(entry.value());
        }
    }
    // Cleared before close(), so that a closeEvent caused by it returns at the check above instead
    // of starting over.
    g_messageFrame = nullptr;
    close();
    // Deferred, because closeEvent may still be running on this object and goes on after this
    // call.
    deleteLater();
}

void TLMessageFrame::onClearNoticeGroupInfo(quint64 group_id)
{
    TLMessageGroupFrame *frame = m_groupFrames.value(qint64(group_id));
    if (!frame)
        return;
    TL_LOG_INFO << "onClearNoticeGroupInfo: " << group_id;
    // Audio of this group is stopped before its entries are removed from the chat views. The tab
    // and the workspace stay open, only their content is emptied.
    onGroupDeleteAudioClaose(qlonglong(group_id));
    if (TLMessageNoticeInfoFrame *notice = frame->MessageInfoFrame()->NoticeFrame()) {
        for (TLMessageChatInfoFrame *chat : notice->ChatViews())
            chat->ClearAllItems();
        notice->ClearItemUnreadNumbers();
    }
}

void TLMessageFrame::oncloseGroupFrame(TLMessageGroupFrame *frame)
{
    TL_LOG_INFO << "oncloseGroupFrame";
    if (!frame)
        return;
    // The notice frame can be null, in which case there are no chat views to go through.
    if (TLMessageNoticeInfoFrame *notice = frame->MessageInfoFrame()->NoticeFrame())
        for (TLMessageChatInfoFrame *chat : notice->ChatViews())
            chat->CancelAudioRecord();
}

void TLMessageFrame::ShowNewReportType(const FastAlertReportTypeInfoStructOut &type)
{
    TLMessageGroupFrame *frame = m_groupFrames.value(type.group_id);
    if (!frame)
        return;
    // The report page is brought up first and then receives the new type. The tab is not switched,
    // so this changes only the inside of that group's workspace.
    frame->MessageInfoFrame()->onShowReportProcess();
    frame->MessageInfoFrame()->ReportPage()->NewCreatReportType(type);
}

// Switches to the group, opening it first if necessary, and returns its workspace. The result can
// be null, so callers must test it before they forward anything.
TLMessageGroupFrame *TLMessageFrame::bringUpGroup(quint64 group_id)
{
    if (UIChatGroupItem *tab = m_openGroups.value(Key(group_id, 1))) {
        onGroupItemClicked(tab, tab->Info());
    } else {
        MessageGroupStateInfoStruct state;
        BLLController::GetInstance()->BllGetNoticeGroupStateInfo(group_id, &state);
        if (state.group_id != group_id) {
            // The library does not know the group (yet): nothing to open or send into.
            TL_LOG_WARN << "no state for group" << group_id;
            ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
            return nullptr;
        }
        onAddGroup(state.group_id, state.group_name, 1);
    }
    // onAddGroup has already entered the frame in m_groupFrames when it returns, so this finds new
    // and old groups alike.
    return m_groupFrames.value(qint64(group_id));
}

void TLMessageFrame::onShareNewInfo(BLLForwardNewsInfoStructOut tag)
{
    TL_LOG_INFO << "onShareNewInfo: " << Key(quint64(tag.group_id), 1);
    // If the group cannot be brought up, the user has been told there and nothing is forwarded.
    if (TLMessageGroupFrame *frame = bringUpGroup(quint64(tag.group_id)))
        frame->MessageInfoFrame()->ForwardNews(tag);
}

void TLMessageFrame::onShareCalendarInfo(BLLForwardCalendarInfoStructOut tag)
{
    TL_LOG_INFO << "onShareCalendarInfo: " << tag.group_id;
    if (TLMessageGroupFrame *frame = bringUpGroup(quint64(tag.group_id)))
        frame->MessageInfoFrame()->ForwardCalendar(tag);
}

void TLMessageFrame::onNoticeForwardInfo(NoticeToForwardStruct tag)
{
    TL_LOG_INFO << "onNoticeForwardInfo: " << tag.group_id << "kind" << tag.kind;
    if (TLMessageGroupFrame *frame = bringUpGroup(quint64(tag.group_id)))
        frame->MessageInfoFrame()->onNoticeForwardInfo(tag);
}

void TLMessageFrame::onShowReportGroup(qlonglong group_id, QString group_name)
{
    // If the group is already open, onAddGroup switches to it and the name passed here is not
    // used.
    onAddGroup(qulonglong(group_id), group_name, 1);
}

void TLMessageFrame::onSigGroupInfoProcess(qulonglong group_id, int action)
{
    TLMessageGroupInfoProcess::GetInstance()->onGroupInfoProcess(group_id, action);
}

void TLMessageFrame::onViewChecklist(QString alert_type)
{
    TL_LOG_INFO << "onViewChecklist";
    OpenChecklistByCrisisAction(alert_type);
    TL_LOG_INFO << "onViewChecklist: exit";
}

// Playing a notice's media.

bool TLMessageFrame::PlayingAudio(MediaPlayInfo *info) const
{
    // An entry exists from the start of playback until onAudioPlayClose takes it out. info may be
    // null when only the answer matters.
    if (m_playingAudio.isEmpty())
        return false;
    if (info)
        *info = m_playingAudio.cbegin().value();
    return true;
}

void TLMessageFrame::onSigMediaPlayinfo(MediaPlayInfo info)
{
    TL_LOG_INFO << "onSigMediaPlayinfo: " << info.media_type << " :" << QFileInfo(info.file_path).fileName();
    // Tested for all media types, before anything that is playing gets stopped for the new
    // request.
    if (!QFileInfo::exists(info.file_path)) {
        ShowMessageBox(tr("Notification"), tr("Sorry, the file does not exist."));
        return;
    }
    switch (info.media_type) {
    case 2:
        onAudioPlay(info);
        break;
    case 3: {
        // Audio gives way to a video. Its notice is marked as stopped first, then the player is
        // released; the map entry is left for onAudioPlayClose to remove.
        if (MediaBusyState == 3) {
            MediaPlayInfo playing;
            if (!PlayingAudio(&playing))
                return;
            onCloseGroupAudioPlay(playing);
            m_playingAudio.cbegin().key()->StopAndRelease();
        } else if (MediaBusyState != 0 && MediaBusyState != 1) {
            return;
        }
        TLVideoplay *video = TLVideoplay::GetInstance();
        video->PlayVideo(info.file_path);
        video->showNormal();
        break;
    }
    case 4:
        TLImageDialog::GetInstance()->ShowImage(info.file_path);
        break;
    case 5:
        // A received file opens only from the client's own folders and when it runs nothing;
        // a desktop with nothing to open it tells the user itself.
        if (!OpenReceivedFile(QFileInfo(info.file_path).absoluteFilePath()) && !MayOpenReceivedFile(info.file_path))
            ShowMessageBox(tr("Notification"), tr("Sorry, this file cannot be opened by Tolvaren."));
        break;
    default:
        break;
    }
}

// Starts, switches or stops the audio of a notice. Asking for the notice that is already playing
// stops it, so the same request works as a toggle.
void TLMessageFrame::onAudioPlay(MediaPlayInfo info)
{
    if (MediaBusyState == 1) {
        TLVideoplay::GetInstance()->close();
        if (MediaBusyState != 0)
            MediaBusyState = 3;
    }
    if (MediaBusyState == 0) {
        TLAudioPlay *player = TLAudioPlay::GetInstance();
        // The same player object can come back on a later request. Without UniqueConnection each
        // start would add a connection, and one close would call the slot several times.
        connect(player, &TLAudioPlay::SigAudioPlayClose, this, &TLMessageFrame::onAudioPlayClose, Qt::UniqueConnection);
        // Entered before playback starts, so that onAudioPlayClose can find the notice even if the
        // player closes at once.
        m_playingAudio.insert(player, info);
        onStartGroupAudioPlay(info);
        player->onNoticePaly(info.file_path);
        return;
    }
    if (MediaBusyState != 3)
        return;
    MediaPlayInfo playing;
    if (!PlayingAudio(&playing))
        return;
    TLAudioPlay *player = m_playingAudio.cbegin().key();
    // Both ids are compared, so a notice counts as the same only within its own group.
    if (playing.group_id == info.group_id && playing.sql_id == info.sql_id) {
        onCloseGroupAudioPlay(info);
        player->StopAndRelease();
        return;
    }
    onCloseGroupAudioPlay(playing);
    // Inserting under the same player replaces the old notice, so the map keeps one entry and
    // later calls see the new one.
    m_playingAudio.insert(player, info);
    onStartGroupAudioPlay(info);
    player->onNoticePaly(info.file_path);
}

void TLMessageFrame::onAudioPlayClose()
{
    auto *player = qobject_cast<TLAudioPlay *>(sender());
    // sender() is null if the slot is called directly, and an entry that was already taken needs
    // no second treatment.
    if (!player || !m_playingAudio.contains(player))
        return;
    onCloseGroupAudioPlay(m_playingAudio.take(player));
}

void TLMessageFrame::onStartGroupAudioPlay(MediaPlayInfo info)
{
    // The mark is only set in a group that is still open; for a closed one the call has no effect.
    if (m_openGroups.contains(Key(quint64(info.group_id), 1)))
        if (TLMessageGroupFrame *frame = m_groupFrames.value(info.group_id))
            frame->MessageInfoFrame()->MarkAudioPlaying(info);
}

void TLMessageFrame::onCloseGroupAudioPlay(MediaPlayInfo info)
{
    if (m_openGroups.contains(Key(quint64(info.group_id), 1)))
        if (TLMessageGroupFrame *frame = m_groupFrames.value(info.group_id))
            frame->MessageInfoFrame()->MarkAudioStopped(info);
}

// All conditional stops go through here. The test is called only when the state is 3 and an entry
// exists, so it always receives a notice that was really started.
void TLMessageFrame::stopAudioIf(const std::function<bool(const MediaPlayInfo &)> &playingMatches)
{
    MediaPlayInfo playing;
    if (MediaBusyState != 3 || !PlayingAudio(&playing) || !playingMatches(playing))
        return;
    m_playingAudio.cbegin().key()->StopAndRelease();
}

void TLMessageFrame::onSigMediaCloseinfo(MediaPlayInfo info)
{
    // Stops whatever audio is playing, not just the notice named in info; other media types are
    // ignored.
    if (info.media_type == 2)
        stopAudioIf([](const MediaPlayInfo &) { return true; });
}

void TLMessageFrame::onGroupDeleteAudioClaose(qlonglong group_id)
{
    TL_LOG_INFO << "onGroupDeleteAudioClaose";
    // Audio from another group plays on when this one is closed or emptied.
    stopAudioIf([group_id](const MediaPlayInfo &playing) { return playing.group_id == group_id; });
}

void TLMessageFrame::onClearWidgetNotice(ClearWidgetNotice tag)
{
    TL_LOG_INFO << "onClearWidgetNotice" << tag.group_id << tag.sql_ids.size();
    // Playback ends only if the notice being played is among those cleared in that group. The test
    // runs before stopAudioIf returns, so capturing tag by reference is enough.
    stopAudioIf([&tag](const MediaPlayInfo &playing) {
        return playing.group_id == tag.group_id && tag.sql_ids.contains(playing.sql_id);
    });
}
