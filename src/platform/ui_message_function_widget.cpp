/*
 * Runs the message tab, a searchable list whose lines stand for notice groups, subscribed channels
 * and one network entry, held in m_lines under string keys. Loading moves in stages on short
 * timers: stored groups, the network line, stored channels, then offline groups, after which
 * m_loaded is set and the list is sorted. Signals from the controller and its helpers add, refresh
 * or remove lines, also while loading is under way, so handlers check m_lines first.
 * CheckMessageGroupAlertStatus then sums the lines and passes the totals on. Searching fills a
 * second list with copies and switches the page of m_stack.
 */
#include "ui_message_function_widget.h"

#include "app_tables/tl_view_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "channel/tl_channel_list_updata.h"
#include "message/tl_message_frame.h"
#include "safety_network/tl_safety_unread.h"
#include "app_tables/tl_app_event_tables.h"
#include "tl_basic_overlay_layout.h"
#include "tl_group_logo.h"
#include "tl_log_line.h"
#include "tl_message_alert_info.h"
#include "group_admin/tl_message_group_info_process.h"
#include "tl_message_notice_info.h"
#include "ui_message_group_list.h"
#include "group_admin/ui_message_group_menu.h"

#include <QCursor>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Serves as both the group id and, written out without a suffix, the m_lines key of the single
// type 3 line. Group and channel keys end in "_1" or "_2", so this bare number cannot collide with
// them.
constexpr quint64 kMySafetyNetworkId = 9999999999ULL;
// A loading stage handles one entry per tick, which lets the event loop run between entries. With
// 3 stored groups, three ticks load them and a fourth, finding the queue empty, starts the next
// stage.
constexpr int kLoadTickMs = 10;
// Counted from the last edit, because each change of the text restarts the timer.
constexpr int kSearchDelayMs = 250;
constexpr int kVipLogoDelayMs = 1000;

// Outlive the tab: the history is loaded once per process.
bool g_historyLoaded = false;
// Holds the day as yyyyMMdd. setupGroups compares it with today to notice that the date has
// changed since the last load or check.
QString g_lastLoadDate;

// The %1 in both styles takes the corner radius in pixels, which depends on the display scale and
// is therefore filled in when the style is applied.
const QString kSearchIdleStyle =
    QStringLiteral("color: rgb(88, 88, 88);background-color: rgb(245, 245, 245);border-radius: %1px;");
const QString kSearchTypingStyle = QStringLiteral(
    "color: black;background-color: white;border: 1px solid inset;border-color: rgb(219, 219, 219);border-radius: %1px;");

// A zero-byte file counts as no logo, so a channel line keeps its present icon instead of getting
// an empty one.
bool HasLogoFile(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() && file.size() > 0;
}

} // namespace

// Builds the search bar and the three pages, connects the signals and schedules the first load.
// Widgets created here without a parent get one later: the edit and the clear button from
// setParent, the stack from the layout, the lists from the stack.
UIMessageFunctionWidget::UIMessageFunctionWidget(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_searchEdit(new BasicDpiAwareWidget<QLineEdit>)
    , m_clearButton(new BasicDpiAwareWidget<QPushButton>)
    , m_stack(new QStackedWidget)
    , m_searchTimer(new QTimer(this))
    , m_searchBar(new BasicDpiAwareWidget<QWidget>(this))
    , m_mainList(new UIMessageGroupList)
    , m_searchList(new UIMessageGroupList)
    , m_groupTimer(new QTimer(this))
    , m_channelTimer(new QTimer(this))
    , m_offlineTimer(new QTimer(this))
{
    // Queued connections copy their arguments into an event, which needs the type registered by
    // name. Without this the queued SigGroupInfoStatus connection below could not deliver its
    // struct.
    qRegisterMetaType<GroupInfoStatusStruct>("GroupInfoStatusStruct");
    // Half of the 30-pixel bar height, which rounds the ends fully. At a scale of 1.5 this is
    // int(22.5) = 22.
    const int radius = int(dpi_scale_ * 30 * 0.5);

    // Search bar.
    m_searchBar->setFixedHeight(ScaleTruncated(30, dpi_scale_));
    m_searchEdit->setParent(m_searchBar);
    m_clearButton->setParent(m_searchBar);
    // The icon and the clear button lie on top of the edit, so the text has to be kept away from
    // them. Together with the contents margins on the next line this leaves 45 units on the left
    // and 30 on the right, before scaling.
    m_searchEdit->setTextMargins(ScaleTruncated(35, dpi_scale_), 0, ScaleTruncated(20, dpi_scale_), 0);
    m_searchEdit->setContentsMargins(ScaleTruncated(10, dpi_scale_), 0, ScaleTruncated(10, dpi_scale_), 0);
    m_searchEdit->setPlaceholderText(tr("Search"));
    QFont searchFont = m_searchEdit->font();
    searchFont.setPixelSize(ScaleTruncated(14, dpi_scale_));
    m_searchEdit->setFont(searchFont);
    m_searchEdit->setFixedHeight(ScaleTruncated(30, dpi_scale_));
    m_searchEdit->setStyleSheet(kSearchIdleStyle.arg(radius));
    auto *searchIcon = new BasicDpiAwareWidget<QPushButton>(m_searchBar);
    searchIcon->setObjectName(QStringLiteral("search_bar_icon"));
    searchIcon->SetScaledFixedSize(19, 19);
    searchIcon->setFlat(true);
    searchIcon->setFocusPolicy(Qt::NoFocus);
    searchIcon->setContentsMargins(0, 0, 0, 0);
    m_clearButton->setObjectName(QStringLiteral("search_bar_clear_icon"));
    m_clearButton->setFixedSize(ScaleRounded(18, dpi_scale_), ScaleRounded(18, dpi_scale_));
    m_clearButton->setFlat(true);
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    m_clearButton->setContentsMargins(0, 0, 0, 0);
    m_clearButton->hide();
    // Places the edit, the icon and the clear button in the same area. They are added after the
    // edit, and the two offsets move them inward from the left and right edges.
    auto *overlay = new BasicOverlayLayout(m_searchBar);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->setSpacing(0);
    overlay->addWidget(m_searchEdit);
    overlay->addWidget(searchIcon);
    overlay->setAlignment(searchIcon, Qt::AlignLeft | Qt::AlignVCenter);
    overlay->SetWidgetOffset(searchIcon, 20);
    overlay->addWidget(m_clearButton);
    overlay->setAlignment(m_clearButton, Qt::AlignRight | Qt::AlignVCenter);
    overlay->SetWidgetOffset(m_clearButton, -15);

    auto *noMatch = new QLabel(tr("No matching data found."));
    QFont noMatchFont = noMatch->font();
    noMatchFont.setPixelSize(ScaleTruncated(14, dpi_scale_));
    noMatch->setFont(noMatchFont);
    noMatch->setFixedHeight(ScaleTruncated(35, dpi_scale_));
    noMatch->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    noMatch->setAlignment(Qt::AlignCenter);
    // The order of these three calls fixes the page numbers onSearching uses: 0 is the full list,
    // 1 the search results, 2 the "no match" label.
    m_stack->addWidget(m_mainList);
    m_stack->addWidget(m_searchList);
    m_stack->addWidget(noMatch);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addSpacing(ScaleTruncated(10, dpi_scale_));
    layout->addWidget(m_searchBar);
    layout->addSpacing(ScaleTruncated(10, dpi_scale_));
    layout->addWidget(m_stack);

    // The search timer fires once per pause in typing. The three loading timers below repeat until
    // their own handler finds its queue empty and stops them.
    m_searchTimer->setSingleShot(true);
    for (QTimer *timer : {m_groupTimer, m_channelTimer, m_offlineTimer})
        timer->setInterval(kLoadTickMs);

    connect(m_searchEdit, &QLineEdit::textChanged, this, &UIMessageFunctionWidget::onWaitForUserKeepTyping);
    // Clearing the edit emits textChanged, so the button takes the same path as typing and the
    // full list returns after the search delay.
    connect(m_clearButton, &QPushButton::clicked, m_searchEdit, &QLineEdit::clear);
    connect(m_searchTimer, &QTimer::timeout, this, &UIMessageFunctionWidget::onSearching);
    // Both lists share the handlers, so a line found by searching opens and shows its menu just
    // like the line in the full list.
    for (UIMessageGroupList *list : {m_mainList, m_searchList}) {
        connect(list, &UIMessageGroupList::OnItemRightClicked, this, &UIMessageFunctionWidget::onGroupItemRightClicked);
        connect(list, &UIMessageGroupList::OnItemDoubleClicked, this, &UIMessageFunctionWidget::onGroupItemDoubleClicked);
    }
    if (!TLMessageNoticeInfo::HasInstance())
        TLMessageNoticeInfo::GetInstance(this);
    BLLController *controller = BLLController::GetInstance();
    TLMessageAlertInfo *alerts = TLMessageAlertInfo::GetInstance();
    // Queued delivery runs the slot from the event loop of this widget's thread, whichever thread
    // emits. The slots change widgets and m_lines without a lock, so they depend on running there.
    connect(controller, &BLLController::SigUserAuthState, this, &UIMessageFunctionWidget::OnUserAuthRes, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackNoticeGroupModifyInfo, this,
            &UIMessageFunctionWidget::onNoticeGroupModifyInfo, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackNoticeGroupRemove, this, &UIMessageFunctionWidget::onNoticeGroupRemoveInfo,
            Qt::QueuedConnection);
    connect(alerts, &TLMessageAlertInfo::SigCallbackNoticeGroupModifyInfo, this,
            &UIMessageFunctionWidget::onNoticeGroupModifyInfo);
    connect(TLMessageGroupListUpdata::GetInstance(), &TLMessageGroupListUpdata::SigGroupInfoStatus, this,
            &UIMessageFunctionWidget::onSigGroupInfoStatus, Qt::QueuedConnection);
    connect(TLSafetyUnread::GetInstance(), &TLSafetyUnread::SigUnreadSubscription, this,
            &UIMessageFunctionWidget::onMySafetyNetworkSubscription);
    connect(TLChannelListUpdata::GetInstance(), &TLChannelListUpdata::SigUpdataTimestamp, this,
            &UIMessageFunctionWidget::onSigUpdataTimestamp);
    connect(TLChannelListUpdata::GetInstance(), &TLChannelListUpdata::SigChannelClearUnread, this,
            &UIMessageFunctionWidget::onSigChannelClearUnread);
    connect(controller, &BLLController::SigCallbackVipLogoUpdate, this, &UIMessageFunctionWidget::onSigCallbackVipLogoUpdate,
            Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackSubscribedChannelModifyInfo, this,
            &UIMessageFunctionWidget::onCallbackSubscribedChannelModifyInfo, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackSafetyChannelJoinRes, this,
            &UIMessageFunctionWidget::onCallbackSafetyChannelJoinRes, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackSafetyChannelQuitRes, this,
            &UIMessageFunctionWidget::onCallbackSafetyChannelQuitRes, Qt::QueuedConnection);
    connect(alerts, &TLMessageAlertInfo::SigCallbackSubscribedChannelModifyInfo, this,
            &UIMessageFunctionWidget::onCallbackSubscribedChannelModifyInfo, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackBllSafetyChannelJoinInfo, this,
            &UIMessageFunctionWidget::onCallbackBllSafetyChannelJoinInfo, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackBllSafetyChannelQuitInfo, this,
            &UIMessageFunctionWidget::onCallbackBllSafetyChannelQuitInfo, Qt::QueuedConnection);
    connect(m_groupTimer, &QTimer::timeout, this, &UIMessageFunctionWidget::onMessageGroupTimer);
    connect(m_channelTimer, &QTimer::timeout, this, &UIMessageFunctionWidget::onSubScribedChanneTimer);
    connect(m_offlineTimer, &QTimer::timeout, this, &UIMessageFunctionWidget::onOfflineMessageGroupTimer);
    // Starts the load from the event loop, after the constructor has returned and the connections
    // above are in place.
    QTimer::singleShot(kLoadTickMs, this, &UIMessageFunctionWidget::onLoadMessageGroup);
}

UIMessageFunctionWidget::~UIMessageFunctionWidget() = default;

// The suffix is the line type, which keeps a group and a channel with the same number apart: id 42
// gives "42_1" here and "42_2" for a channel. onUpVipIconTimer takes the "_1" off again to get the
// id back.
QString UIMessageFunctionWidget::MakeGroupItemKey(quint64 group_id)
{
    return QStringLiteral("%1_%2").arg(group_id).arg(1);
}

QString UIMessageFunctionWidget::MakeChannelItemKey(quint64 channel_id)
{
    return QStringLiteral("%1_%2").arg(channel_id).arg(2);
}

// The key under which a pin is stored. Kinds 1 and 2 give the same text as the m_lines keys, for
// example "42_1". Kind 3 ignores the id and gives "MySafetyNetwork_3", so callers may pass 0 or
// the network id. Other kinds give an empty key.
QString UIMessageFunctionWidget::StickyTopKey(quint64 id, int kind)
{
    if (kind == 1 || kind == 2)
        return QStringLiteral("%1_%2").arg(id).arg(kind);
    if (kind == 3)
        return QStringLiteral("MySafetyNetwork_%1").arg(kind);
    return QString();
}

// Returns the stored pin serial. Zero means the line is not pinned, which is how
// onGroupItemRightClicked reads it, and is also the starting value if the call writes nothing.
qint64 UIMessageFunctionWidget::GetStickyTopSerial(quint64 id, int kind) const
{
    qint64 serial = 0;
    BLLController::GetInstance()->BllGetGroupStickyTop(StickyTopKey(id, kind), &serial);
    return serial;
}

// The key must not be in m_lines yet. Inserting over an existing key would replace the pointer
// while the old line stayed in the list with nothing left to update or remove it, so callers look
// the key up first.
void UIMessageFunctionWidget::addLine(const QString &key, UIMessageGroupItem *line)
{
    m_lines.insert(key, line);
    emit m_mainList->AppendGroupItem(line);
}

// Takes the pointer out of m_lines before telling the list to delete the line, so no lookup can
// return a line that is being deleted. A key without a line does nothing.
void UIMessageFunctionWidget::removeLine(const QString &key)
{
    UIMessageGroupItem *line = m_lines.take(key);
    if (line)
        emit m_mainList->DeleteGroupItem(line);
}

void UIMessageFunctionWidget::onLoadMessageGroup()
{
    setupGroups();
}

// Later sign-ins also come through here. Once the history is loaded they no longer reload it, but
// setupGroups still uses the call to check for a new day.
void UIMessageFunctionWidget::OnUserAuthRes(CallbackUserAuthStateStructOut tag)
{
    TL_LOG_INFO << tag.auth_state << " AuthRes enter";
    if (tag.auth_state == 125 || tag.auth_state == 1)
        setupGroups();
    TL_LOG_INFO << tag.auth_state << " AuthRes exit";
}

// Starts the load on the first call in the process. Later calls compare dates and, if the day has
// changed, announce it through EmitIsZeroPoint once for that day, because the new date is stored
// first.
void UIMessageFunctionWidget::setupGroups()
{
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    if (g_historyLoaded) {
        if (today != g_lastLoadDate) {
            g_lastLoadDate = today;
            BLLController::EmitIsZeroPoint();
        }
        TL_LOG_INFO << "history already loaded.";
        return;
    }
    g_lastLoadDate = today;
    // Set before the load begins, so a sign-in result arriving while the timers are still working
    // takes the early return above and does not empty a half-filled list.
    g_historyLoaded = true;
    TL_LOG_INFO << "load history message group.";
    // The list drops its lines and the map is emptied with it. Clearing just one of them would
    // leave m_lines pointing at lines the list no longer shows, or lines shown that no handler can
    // find.
    emit m_mainList->ClearAllGroupItem();
    m_lines.clear();
    m_pendingGroups.clear();
    BLLController::GetInstance()->BllGetNoticeGroupListInfo(&m_pendingGroups);
    TL_LOG_INFO << "history message groups:" << m_pendingGroups.size();
    m_groupTimer->start();
}

// Handles one stored group per tick. When the queue is empty it stops its timer, adds the network
// line and hands over to the channel stage.
void UIMessageFunctionWidget::onMessageGroupTimer()
{
    if (!m_pendingGroups.isEmpty()) {
        const NoticeGroupListItemInfo entry = m_pendingGroups.takeFirst();
        const QString key = MakeGroupItemKey(entry.group_id);
        // A line can already exist here, because a change notice for this group may arrive while
        // its entry is still waiting in the queue. It is then updated in place, which keeps one
        // line per key.
        if (UIMessageGroupItem *line = m_lines.value(key))
            UpdateGroupInfo(line, entry);
        else
            addLine(key, LoadGroupInfo(entry));
        // Asked for after the line is in m_lines, since onSigGroupInfoStatus drops a status whose
        // group has no line.
        TLMessageGroupListUpdata::GetInstance()->onGetGroupInfoStatus(qint64(entry.group_id));
        return;
    }
    m_groupTimer->stop();
    auto *network = new UIMessageGroupItem(nullptr, true);
    network->SetGroupId(kMySafetyNetworkId);
    network->SetGroupName(tr("Za Vuravu Roziviz"));
    network->SetGroupType(3);
    emit network->SetGroupIcon(QIcon(QStringLiteral(":/platform/tolvaren_my_safety_network.png")));
    // The pin serial goes in before the sort code is generated, so the line already holds its
    // current serial at that point. The id is 0 because the kind 3 key does not use it.
    network->SetStickyTopSerial(GetStickyTopSerial(0, 3));
    network->generateMySafetyNetworkSortOrderCode();
    addLine(QString::number(kMySafetyNetworkId), network);
    m_pendingChannels.clear();
    BLLController::GetInstance()->BllGetSubScribedChannelList(&m_pendingChannels);
    TL_LOG_INFO << "channel list:" << m_pendingChannels.size();
    m_channelTimer->start();
}

// Brings unread count, time, pin and sort code of a channel line up to date. Name and icon are
// left to the caller. The pin serial is set before the sort code is generated.
void UIMessageFunctionWidget::refreshChannelLine(UIMessageGroupItem *line, const SubscribedChannelInfo &channel)
{
    line->SetUnreadCount(channel.unread_count);
    emit line->SetLastMessageDateTime(channel.last_news_time);
    line->SetStickyTopSerial(GetStickyTopSerial(quint64(channel.channel_id), 2));
    line->generateChannelSortOrderCode(channel, channel.last_news_time);
}

// The channel stage, again one entry per tick. A channel joined while its entry was waiting
// already has a line and is refreshed instead of added. The empty queue leads on to the groups
// held by TLMessageAlertInfo.
void UIMessageFunctionWidget::onSubScribedChanneTimer()
{
    if (!m_pendingChannels.isEmpty()) {
        const SubscribedChannelInfo channel = m_pendingChannels.takeFirst();
        const QString key = MakeChannelItemKey(quint64(channel.channel_id));
        TL_LOG_INFO << key << channel.channel_name << channel.unread_count << channel.last_news_time;
        if (UIMessageGroupItem *line = m_lines.value(key)) {
            TL_LOG_INFO << "update time.";
            refreshChannelLine(line, channel);
        } else {
            addLine(key, LoadChannelGroupInfo(channel));
        }
        return;
    }
    m_channelTimer->stop();
    m_pendingOffline.clear();
    TLMessageAlertInfo::GetInstance()->GetOfflineMessageGroupInfo(&m_pendingOffline);
    TL_LOG_INFO << "offine info of message groups:" << m_pendingOffline.size();
    m_offlineTimer->start();
}

// The last stage. It adds groups that the stored list did not bring and, once its queue is empty,
// finishes the load.
void UIMessageFunctionWidget::onOfflineMessageGroupTimer()
{
    if (!m_pendingOffline.isEmpty()) {
        const NoticeGroupListItemInfo entry = m_pendingOffline.takeFirst();
        TL_LOG_INFO << entry.group_id << entry.group_name;
        // True means a new line was created, and just that case asks for a status here. A group
        // already listed had its status requested when its line was first added.
        if (addOrRefreshGroupLine(entry))
            TLMessageGroupListUpdata::GetInstance()->onGetGroupInfoStatus(qint64(entry.group_id));
        return;
    }
    m_offlineTimer->stop();
    TLMessageAlertInfo::GetInstance()->GetOfflineChannelInfo();
    // Set before the sort, and from here on onSigGroupInfoStatus sorts by itself. During loading
    // it skips that, so the list is sorted once here and not after every status.
    m_loaded = true;
    emit m_mainList->SortItemsList();
    CheckMessageGroupAlertStatus();
    TLMessageAlertInfo::GetInstance()->GetOfflineAlertAndPanic();
    // A count that arrived before the network line existed was dropped, so the line gets the
    // present number of pending requests here.
    onMySafetyNetworkSubscription(PendingJoinRequests.size());
    TL_LOG_INFO << "end.";
}

// Returns true if a line was created and false if an existing one was refreshed. The mute flag is
// passed to TLMessageNoticeInfo in both cases, so it and the line agree.
bool UIMessageFunctionWidget::addOrRefreshGroupLine(const NoticeGroupListItemInfo &entry)
{
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(entry.group_id, &state);
    TLMessageNoticeInfo::GetInstance()->UpdateGroupFlag(entry.group_id, state.mute_property == 1);
    if (UIMessageGroupItem *line = m_lines.value(MakeGroupItemKey(entry.group_id))) {
        line->SetMuted(state.mute_property == 1);
        // An existing line takes its name from the stored state, whereas a new one takes it from
        // the entry.
        line->SetGroupName(state.group_name);
        // Subtype 8 keeps the fixed icon that UpdateGroupInfo gave it. Without this test a refresh
        // would replace it with a logo or the default icon.
        if (entry.group_subtype != 8)
            emit line->SetGroupIcon(QIcon(GroupIcon(entry.vip_logo_path, state)));
        return false;
    }
    TL_LOG_INFO << "new notice group:" << entry.group_name << entry.group_id << entry.group_subtype;
    addLine(MakeGroupItemKey(entry.group_id), LoadGroupInfo(entry));
    return true;
}

// Prefers the logo that GroupLogoFile finds for the path. If it returns an empty name, the icon is
// chosen from the group's state.
QString UIMessageFunctionWidget::GroupIcon(const QString &vip_logo_path, const MessageGroupStateInfoStruct &state) const
{
    const QString logo = GroupLogoFile(vip_logo_path);
    return logo.isEmpty() ? AssessmentOrDefaultGroupIcon(state) : logo;
}

UIMessageGroupItem *UIMessageFunctionWidget::LoadGroupInfo(const NoticeGroupListItemInfo &entry)
{
    auto *line = new UIMessageGroupItem(nullptr, true);
    UpdateGroupInfo(line, entry);
    return line;
}

// Fills a line from an entry and the stored state, for new lines as well as for lines that exist
// when their queued entry comes up. A mute_property other than 1 counts as not muted.
void UIMessageFunctionWidget::UpdateGroupInfo(UIMessageGroupItem *line, const NoticeGroupListItemInfo &entry)
{
    TL_LOG_INFO << tr("group id:%1 \ngroup name:%2 sub type:%3").arg(entry.group_id).arg(entry.group_name).arg(entry.group_subtype);
    line->SetGroupId(entry.group_id);
    line->SetGroupName(entry.group_name);
    line->SetGroupType(1);
    BLLController *controller = BLLController::GetInstance();
    MessageGroupStateInfoStruct state;
    controller->BllGetNoticeGroupStateInfo(entry.group_id, &state);
    line->SetMuted(state.mute_property == 1);
    TLMessageNoticeInfo::GetInstance()->UpdateGroupFlag(entry.group_id, state.mute_property == 1);
    // Subtype 8 gets a fixed icon and returns before the logo lookup, so a logo path in the entry
    // has no effect on it.
    if (entry.group_subtype == 8) {
        emit line->SetGroupIcon(QIcon(QStringLiteral(":/platform/group_icon_circle.png")));
        return;
    }
    if (!entry.vip_id.isEmpty()) {
        BllGetGroupVipInfoStructOut vip;
        controller->BllGetGroupVipInfo(entry.vip_id, &vip);
    }
    emit line->SetGroupIcon(QIcon(GroupIcon(entry.vip_logo_path, state)));
}

void UIMessageFunctionWidget::setChannelIcon(UIMessageGroupItem *line, const QString &logo_path)
{
    const QString logo = GroupLogoFile(logo_path);
    emit line->SetGroupIcon(QIcon(logo.isEmpty() ? QStringLiteral(":/platform/group_icon_safety_center.png") : logo));
}

// Creates a complete channel line but does not enter it in m_lines. The caller does that through
// addLine, after checking that the key is free.
UIMessageGroupItem *UIMessageFunctionWidget::LoadChannelGroupInfo(const SubscribedChannelInfo &channel)
{
    TL_LOG_INFO << channel.channel_id << channel.channel_name << channel.channel_logo_path << channel.unread_count
                << channel.last_news_time;
    auto *line = new UIMessageGroupItem(nullptr, true);
    line->SetGroupId(quint64(channel.channel_id));
    line->SetGroupName(channel.channel_name);
    line->SetGroupType(2);
    refreshChannelLine(line, channel);
    setChannelIcon(line, channel.channel_logo_path);
    return line;
}

// Fetches the stored channel list anew on each call and searches it from the front. If the channel
// is not there, the result carries channel_id -1, which callers must test before using the other
// fields.
SubscribedChannelInfo UIMessageFunctionWidget::GetChannelInfo(quint64 channel_id) const
{
    QList<SubscribedChannelInfo> channels;
    BLLController::GetInstance()->BllGetSubScribedChannelList(&channels);
    TL_LOG_INFO << "channel list:" << channels.size();
    for (const SubscribedChannelInfo &channel : channels)
        if (quint64(channel.channel_id) == channel_id)
            return channel;
    SubscribedChannelInfo none;
    none.channel_id = -1;
    return none;
}

// Makes a channel record from the fields of a notice, for when GetChannelInfo has none. Mind the
// order of the arguments: logo URL before logo path, time before unread count.
SubscribedChannelInfo UIMessageFunctionWidget::ChannelFrom(qint64 id, const QString &name, const QString &logo_url,
                                                           const QString &logo_path, quint64 time, int unread)
{
    SubscribedChannelInfo channel;
    channel.channel_id = id;
    channel.channel_name = name;
    channel.channel_logo_url = logo_url;
    channel.channel_logo_path = logo_path;
    channel.last_news_time = time;
    channel.unread_count = unread;
    return channel;
}

// Applies a group's status to its line: message, time, failure bar, emergency bits, unread count,
// pin and sort code. A status for a group without a line is dropped, for example when the group
// was removed while the signal was queued.
void UIMessageFunctionWidget::onSigGroupInfoStatus(GroupInfoStatusStruct tag)
{
    // The position in this array is the bit number in the status byte. Alert and roster event
    // together set bits 0 and 4, giving 1 + 16 = 17. CheckMessageGroupAlertStatus tests 0x1 for
    // alert and 0x2 for panic, so the order must not change.
    const bool flags[] = {tag.has_alert, tag.has_panic, tag.reserved_flag, tag.has_unreported_checkin,
                          tag.has_roster_event, tag.has_assigned_task, tag.has_assessment_todo};
    uchar status = 0;
    for (int bit = 0; bit < 7; ++bit)
        if (flags[bit])
            status |= uchar(1u << bit);
    TL_LOG_INFO << "message group status change:" << tag.group_id << tag.unread_count << status << tag.open_report_count;
    UIMessageGroupItem *line = m_lines.value(MakeGroupItemKey(tag.group_id));
    if (!line)
        return;
    emit line->SetLastMessage(tag.last_message);
    emit line->SetLastMessageDateTime(tag.last_timestamp);
    line->SetFailedBarVisible(tag.has_send_failure);
    line->SetEmergencyStatus(status);
    line->SetUnreadCount(tag.unread_count);
    // Read again for each status, which is how a pin changed in onStickyonTopProcess reaches a
    // group line. It has to come before the sort code.
    line->SetStickyTopSerial(GetStickyTopSerial(tag.group_id, 1));
    line->generateSortOrderCodeByUnreadInfo(tag);
    CheckMessageGroupAlertStatus();
    if (m_loaded) {
        emit m_mainList->SortItemsList();
        TL_LOG_INFO << "message group status change:" << "exit";
    }
}

// Handles new and changed groups alike, turning the notice into the same entry type the loaders
// use. A group id of 0 is ignored.
void UIMessageFunctionWidget::onNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag)
{
    TL_LOG_INFO << tag.group_id << tag.group_name;
    if (tag.group_id == 0)
        return;
    NoticeGroupListItemInfo entry;
    entry.group_id = quint64(tag.group_id);
    entry.group_subtype = tag.group_subtype;
    entry.group_name = tag.group_name;
    entry.vip_id = tag.vip_id;
    entry.vip_logo_path = tag.vip_logo_path;
    addOrRefreshGroupLine(entry);
    TLMessageGroupListUpdata::GetInstance()->onGetGroupInfoStatus(tag.group_id);
    CheckMessageGroupAlertStatus();
    // remove() returns true if the id was in the set and takes it out at the same time. The
    // conversation window therefore opens by itself once for a newly created group, and later
    // changes to that group leave it alone.
    if (NewlyCreatedGroupIds.remove(tag.group_id)) {
        TL_LOG_INFO << "open the new group:" << tag.group_id << tag.group_name;
        TLMessageFrame *frame = TLMessageFrame::getInstance();
        frame->showNormal();
        frame->activateWindow();
        frame->onAddGroup(qulonglong(tag.group_id), tag.group_name, 1);
    }
    TL_LOG_INFO << "end";
}

void UIMessageFunctionWidget::onNoticeGroupRemoveInfo(qulonglong group_id)
{
    TL_LOG_INFO << "remove notice group:" << group_id;
    // A group still waiting to be loaded never gets a line.
    const auto waiting = [group_id](const NoticeGroupListItemInfo &entry) { return entry.group_id == group_id; };
    // The combined size before the erasing is compared with the size after it, which shows whether
    // the group was still waiting. That result is used just for the log.
    const int queued = int(m_pendingGroups.size() + m_pendingOffline.size());
    m_pendingGroups.erase(std::remove_if(m_pendingGroups.begin(), m_pendingGroups.end(), waiting), m_pendingGroups.end());
    m_pendingOffline.erase(std::remove_if(m_pendingOffline.begin(), m_pendingOffline.end(), waiting), m_pendingOffline.end());
    const bool wasQueued = queued != m_pendingGroups.size() + m_pendingOffline.size();
    const QString key = MakeGroupItemKey(group_id);
    // Removing a line leaves the order of the others unchanged, so the totals are renewed but no
    // sort is needed.
    if (m_lines.contains(key)) {
        removeLine(key);
        CheckMessageGroupAlertStatus();
    } else if (wasQueued) {
        TL_LOG_INFO << "removed while queued:" << group_id;
    }
}

void UIMessageFunctionWidget::addChannel(const SubscribedChannelInfo &channel)
{
    addLine(MakeChannelItemKey(quint64(channel.channel_id)), LoadChannelGroupInfo(channel));
}

// This notice and the join result below can both report the same channel. Whichever is handled
// first adds the line, and the other finds the key and returns.
void UIMessageFunctionWidget::onCallbackBllSafetyChannelJoinInfo(BllSafetyChannelJoinInfoStructOut tag)
{
    const QString key = MakeChannelItemKey(quint64(tag.channel_id));
    TL_LOG_INFO << key << tag.channel_id << tag.channel_name;
    if (m_lines.contains(key))
        return;
    // The stored record is preferred, and the fields of the notice fill in if the channel is not
    // in the stored list.
    SubscribedChannelInfo channel = GetChannelInfo(quint64(tag.channel_id));
    if (channel.channel_id == -1)
        channel = ChannelFrom(tag.channel_id, tag.channel_name, tag.channel_logo_url, QString(), quint64(tag.update_time),
                              tag.unread_count);
    addChannel(channel);
    CheckMessageGroupAlertStatus();
    emit m_mainList->SortItemsList();
}

void UIMessageFunctionWidget::onCallbackSafetyChannelJoinRes(CallbackSafetyChannelJoinResStructOut tag)
{
    const QString key = MakeChannelItemKey(quint64(tag.channel_id));
    TL_LOG_INFO << key << tag.channel_id << tag.channel_name << tag.result;
    // A result other than 1 adds no line.
    if (tag.result != 1 || m_lines.contains(key))
        return;
    SubscribedChannelInfo channel = GetChannelInfo(quint64(tag.channel_id));
    if (channel.channel_id == -1)
        channel = ChannelFrom(tag.channel_id, tag.channel_name, tag.channel_logo_url, tag.channel_logo_path,
                              quint64(tag.update_time), tag.unread_count);
    addChannel(channel);
    CheckMessageGroupAlertStatus();
    emit m_mainList->SortItemsList();
}

// A successful result is passed to the quit notice handler. If both arrive, the second finds no
// line and does nothing.
void UIMessageFunctionWidget::onCallbackSafetyChannelQuitRes(CallbackSafetyChannelQuitResStructOut tag)
{
    TL_LOG_INFO << tag.channel_id << tag.result;
    if (tag.result == 1)
        onCallbackBllSafetyChannelQuitInfo(BllSafetyChannelQuitInfoStructOut{tag.channel_id});
}

void UIMessageFunctionWidget::onCallbackBllSafetyChannelQuitInfo(BllSafetyChannelQuitInfoStructOut tag)
{
    const QString key = MakeChannelItemKey(quint64(tag.channel_id));
    if (!m_lines.contains(key))
        return;
    TL_LOG_INFO << "remove channel group:" << tag.channel_id;
    removeLine(key);
    CheckMessageGroupAlertStatus();
}

// The operation decides how much changes: 1 and 2 add the channel or refresh it in full, 3 removes
// it, and 4 concerns the logo. Other values change no line but still renew the totals and the
// order.
void UIMessageFunctionWidget::onCallbackSubscribedChannelModifyInfo(CallbackSubscribedChannelModifyInfoStructOut tag)
{
    const QString key = MakeChannelItemKey(quint64(tag.channel_id));
    TL_LOG_INFO << key << tag.channel_id << tag.channel_name << tag.operate_type;
    UIMessageGroupItem *line = m_lines.value(key);
    switch (tag.operate_type) {
    case 1:
    case 2: {
        SubscribedChannelInfo channel = GetChannelInfo(quint64(tag.channel_id));
        if (channel.channel_id == -1)
            channel = ChannelFrom(tag.channel_id, tag.channel_name, tag.channel_logo_url, tag.channel_logo_path, 0,
                                  tag.unread_count);
        if (!line) {
            addChannel(channel);
        } else {
            // The name comes from the notice, while count and time come from the record fetched
            // above.
            line->SetGroupName(tag.channel_name);
            // The icon changes just when the logo file exists and has content. Otherwise the line
            // keeps what it shows.
            if (HasLogoFile(channel.channel_logo_path))
                setChannelIcon(line, channel.channel_logo_path);
            refreshChannelLine(line, channel);
        }
        TL_LOG_INFO << channel.unread_count << channel.last_news_time << tag.channel_name << tag.channel_logo_path;
        break;
    }
    case 3:
        if (line) {
            TL_LOG_INFO << "remove channel group:" << tag.channel_id;
            removeLine(key);
            CheckMessageGroupAlertStatus();
            emit m_mainList->SortItemsList();
        }
        return;
    case 4: {
        // The zero time and unread count matter only if a new line has to be made. An existing
        // line takes the logo alone and keeps its count, time and place.
        const SubscribedChannelInfo channel =
            ChannelFrom(tag.channel_id, tag.channel_name, tag.channel_logo_url, tag.channel_logo_path, 0, 0);
        if (line) {
            if (HasLogoFile(channel.channel_logo_path))
                setChannelIcon(line, channel.channel_logo_path);
        } else {
            addChannel(channel);
        }
        CheckMessageGroupAlertStatus();
        emit m_mainList->SortItemsList();
        return;
    }
    default:
        break;
    }
    CheckMessageGroupAlertStatus();
    emit m_mainList->SortItemsList();
}

// Moves a channel line to the time given in the signal, which replaces last_news_time for the sort
// code. If the channel is not in the stored list the line keeps its time, but the totals and the
// order are still renewed.
void UIMessageFunctionWidget::onSigUpdataTimestamp(qulonglong channe_id, qulonglong timestamp)
{
    UIMessageGroupItem *line = m_lines.value(MakeChannelItemKey(channe_id));
    if (!line)
        return;
    const SubscribedChannelInfo channel = GetChannelInfo(channe_id);
    if (channel.channel_id != -1) {
        emit line->SetLastMessageDateTime(timestamp);
        line->SetStickyTopSerial(GetStickyTopSerial(channe_id, 2));
        line->generateChannelSortOrderCode(channel, timestamp);
    }
    CheckMessageGroupAlertStatus();
    emit m_mainList->SortItemsList();
}

void UIMessageFunctionWidget::onSigChannelClearUnread(qulonglong channel_id)
{
    int result = 0;
    // The stored count is cleared before the line is looked up, so this happens even for a channel
    // that has no line yet.
    BLLController::GetInstance()->BllCleanChannelUnreadNews(qint64(channel_id), &result);
    UIMessageGroupItem *line = m_lines.value(MakeChannelItemKey(channel_id));
    if (!line)
        return;
    if (GetChannelInfo(channel_id).channel_id != -1)
        line->SetUnreadCount(0);
    CheckMessageGroupAlertStatus();
}

// Sets the count on the network line. Before that line exists the number is dropped, and the end
// of the load supplies it again.
void UIMessageFunctionWidget::onMySafetyNetworkSubscription(int number)
{
    TL_LOG_INFO << "za vuravu roziviz, news count:" << number;
    if (UIMessageGroupItem *line = m_lines.value(QString::number(kMySafetyNetworkId))) {
        line->SetUnreadCount(number);
        CheckMessageGroupAlertStatus();
    }
}

// Each update starts its own one-shot timer, and each timeout takes one update from the front. Two
// quick updates are thus applied in the order they came, about a second after each arrived.
void UIMessageFunctionWidget::onSigCallbackVipLogoUpdate(CallbackVipLogoUpdateStructOut tag)
{
    TL_LOG_INFO << "vip logo update:" << tag.vip_id << tag.logo_path;
    m_pendingVipLogos.append(tag);
    QTimer::singleShot(kVipLogoDelayMs, this, &UIMessageFunctionWidget::onUpVipIconTimer);
}

void UIMessageFunctionWidget::onUpVipIconTimer()
{
    if (m_pendingVipLogos.isEmpty())
        return;
    const CallbackVipLogoUpdateStructOut update = m_pendingVipLogos.takeFirst();
    // An update without a VIP id would match every line without one.
    if (update.vip_id.isEmpty())
        return;
    const QString logo = GroupLogoFile(update.logo_path);
    // Works on a copy of the keys and looks each line up again, so the loop does not hold a
    // position in m_lines while icon signals are emitted.
    const QStringList keys = m_lines.keys();
    for (const QString &key : keys) {
        QString idText = key;
        bool ok = false;
        // Picks out the group lines by their key: "42_1" becomes "42" and converts, whereas a
        // channel's "42_2" keeps its suffix, fails to convert and is skipped.
        const quint64 group_id = idText.remove(QLatin1String("_1")).toULongLong(&ok);
        if (!ok || group_id == 0)
            continue;
        MessageGroupStateInfoStruct state;
        BLLController::GetInstance()->BllGetNoticeGroupStateInfo(group_id, &state);
        // Several groups can share one VIP id, so the loop goes on after a match. Without a usable
        // logo each group gets the icon that fits its own state.
        if (state.vip_id == update.vip_id)
            if (UIMessageGroupItem *line = m_lines.value(key))
                emit line->SetGroupIcon(QIcon(logo.isEmpty() ? AssessmentOrDefaultGroupIcon(state) : logo));
    }
}

// Clearing the search brings the full list back after the delay. The item's data arrives by value,
// so it stays usable whatever happens to the line that was clicked.
void UIMessageFunctionWidget::onGroupItemDoubleClicked(UIMessageGroupItem::GroupItemInfo info)
{
    m_searchEdit->clear();
    TL_LOG_INFO << info.group_id << info.group_name;
    TLMessageFrame *frame = TLMessageFrame::getInstance();
    frame->showNormal();
    frame->activateWindow();
    frame->onAddGroup(info.group_id, info.group_name, info.group_type);
}

// Recomputes the totals from m_lines each time, so a removed line needs no subtracting. For
// example, a group with 4 unread and bit 0x2, the network line with 1 and a channel with 3 add 5
// to unread_count, turn panic on and set channel_unread.
void UIMessageFunctionWidget::CheckMessageGroupAlertStatus()
{
    MessageEmergencyStatus status;
    int channelSum = 0;
    for (auto entry = m_lines.cbegin(); entry != m_lines.cend(); ++entry) {
        const UIMessageGroupItem *line = entry.value();
        // Channel counts stay out of unread_count and just decide whether channel_unread is set.
        // The continue also keeps channels out of the alert and panic tests.
        if (line->GroupType() == 2) {
            channelSum += line->UnreadCount();
            continue;
        }
        if (line->EmergencyStatus() & 0x1) {
            status.is_alert_on = true;
            TL_LOG_DEBUG << "alert on:" << line->GroupId();
        }
        if (line->EmergencyStatus() & 0x2) {
            status.is_panic_on = true;
            TL_LOG_DEBUG << "panic on:" << line->GroupId();
        }
        status.unread_count += line->UnreadCount();
    }
    status.channel_unread = channelSum > 0;
    m_lastStatus = status;
    TLMessageAlertInfo::GetInstance()->EmitMessageGroupStatusUpdate(status);
}

void UIMessageFunctionWidget::OnDownloadProgress(qlonglong, qlonglong)
{
}

// Search, the line menu and pinning.

void UIMessageFunctionWidget::onWaitForUserKeepTyping()
{
    const int radius = int(dpi_scale_ * 30 * 0.5);
    m_searchEdit->setStyleSheet((m_searchEdit->text().isEmpty() ? kSearchIdleStyle : kSearchTypingStyle).arg(radius));
    // Shown even when the text has just become empty. onSearching hides it again once the delay
    // has passed.
    m_clearButton->show();
    m_searchTimer->stop();
    m_searchTimer->start(kSearchDelayMs);
}

// Puts a backslash before each character with a special meaning in a regular expression, so the
// typed text is matched literally. "C++ (A)" becomes "C\+\+ \(A\)".
QString UIMessageFunctionWidget::EscapeSearchText(const QString &text)
{
    static const QString special = QStringLiteral("\\*^()$+.?[]{}|");
    QString escaped;
    for (const QChar character : text) {
        if (special.contains(character))
            escaped += QLatin1Char('\\');
        escaped += character;
    }
    return escaped;
}

// Runs when typing has paused. Spaces around the text are ignored, and text made of spaces alone
// counts as no search.
void UIMessageFunctionWidget::onSearching()
{
    const QString text = m_searchEdit->text().trimmed();
    if (text.isEmpty()) {
        m_clearButton->hide();
        // If the edit held just spaces, this emits textChanged, which shows the button and starts
        // the timer once more. The next pass finds the edit empty, clear() then changes nothing,
        // and the button stays hidden.
        m_searchEdit->clear();
        m_stack->setCurrentIndex(0);
        return;
    }
    m_stack->setCurrentIndex(1);
    const QString escaped = EscapeSearchText(text);
    // The .* on both sides makes the text match anywhere in a name.
    const QList<UIMessageGroupItem *> found =
        m_mainList->FindItemsByName(QStringLiteral(".*") + escaped + QStringLiteral(".*"));
    emit m_searchList->ClearAllGroupItem();
    // The results are copies, so the original lines stay in the full list, where m_lines keeps
    // track of them.
    for (UIMessageGroupItem *line : found)
        emit m_searchList->CopyAndAppendGroupItem(line);
    // Takes the escaped text without the .* parts, so the marking covers what was typed and not
    // the whole name.
    emit m_searchList->HighlightStringInAllGroupsName(escaped);
    if (found.isEmpty())
        m_stack->setCurrentIndex(2);
}

// Builds the bits that choose the menu entries. An unmuted, unpinned group gets 0x1 + 0x10 + 0x20
// + 0x80 = 0xB1, a muted and pinned one 0x151. Other line types, and groups with extended type 1,
// get the pin bit alone.
int UIMessageFunctionWidget::MenuMask(int group_type, bool pinned, bool muted, int extended_group_type)
{
    const int pin = pinned ? 0x100 : 0x80;
    if (group_type != 1 || extended_group_type == 1)
        return pin;
    return 0x1 | 0x10 | (muted ? 0x40 : 0x20) | pin;
}

// Opens the menu to the lower right of the cursor and flips it, per axis, where it would pass the
// edge. With a 1920 x 1040 area, a 200 x 150 menu and the cursor at (1800, 100), 2000 exceeds
// 1920, so x becomes 1600 and y stays 100.
QPoint UIMessageFunctionWidget::MenuPosition(const QPoint &cursor, const QSize &menu, const QSize &area)
{
    const bool fitsRight = cursor.x() + menu.width() <= area.width();
    const bool fitsBelow = cursor.y() + menu.height() <= area.height();
    return QPoint(fitsRight ? cursor.x() : cursor.x() - menu.width(), fitsBelow ? cursor.y() : cursor.y() - menu.height());
}

void UIMessageFunctionWidget::onGroupItemRightClicked(UIMessageGroupItem::GroupItemInfo info)
{
    const bool pinned = GetStickyTopSerial(info.group_id, info.group_type) != 0;
    auto *menu = new UIMessageGroupMenu(this);
    connect(menu, &UIMessageGroupMenu::SigGroupInfoProcess, this, &UIMessageFunctionWidget::onGroupInfoProcess);
    connect(menu, &UIMessageGroupMenu::SigStickyonTopProcess, this, &UIMessageFunctionWidget::onStickyonTopProcess);
    bool muted = false;
    int extended = 0;
    // Mute state and extended type are read for groups. For channels and the network line the
    // defaults stand, and MenuMask ignores them for those types.
    if (info.group_type == 1) {
        MessageGroupStateInfoStruct state;
        BLLController::GetInstance()->BllGetNoticeGroupStateInfo(info.group_id, &state);
        muted = state.mute_property == 1;
        extended = state.extended_group_type;
    }
    menu->InitMenuItems(MenuMask(info.group_type, pinned, muted, extended));
    menu->SetGroupId(info.group_id);
    menu->SetGroupType(info.group_type);
    // Shown before it is placed, because the position depends on menu->size(), and a widget has
    // its laid-out size once it is shown.
    menu->showNormal();
    const QPoint at = MenuPosition(QCursor::pos(), menu->size(), QGuiApplication::primaryScreen()->availableSize());
    menu->MoveTo(at.x(), at.y());
}

void UIMessageFunctionWidget::onGroupInfoProcess(qulonglong group_id, int code)
{
    TLMessageGroupInfoProcess::GetInstance()->onGroupInfoProcess(group_id, code);
}

// Stores the pin and then refreshes the line by type. Code 6 pins and 7 unpins. Another code
// leaves the stored pin alone, but the line is still refreshed.
void UIMessageFunctionWidget::onStickyonTopProcess(qulonglong group_id, int code, int group_type)
{
    const QString key = StickyTopKey(group_id, group_type);
    if (code == 6 || code == 7)
        BLLController::GetInstance()->BllSetGroupStickyTop(key, code == 6);
    switch (group_type) {
    case 1:
        // A group's sort code needs its unread details, which are not at hand here. Requesting the
        // status leaves the work to onSigGroupInfoStatus, which reads the new serial, generates
        // the code and sorts.
        TLMessageGroupListUpdata::GetInstance()->onGetGroupInfoStatus(qint64(group_id));
        break;
    case 2: {
        const SubscribedChannelInfo channel = GetChannelInfo(group_id);
        UIMessageGroupItem *line = m_lines.value(MakeChannelItemKey(group_id));
        // Both are needed: the stored record to generate the sort code, and the line to carry it.
        // If either is missing, the order stays as it is.
        if (channel.channel_id != -1 && line) {
            line->SetStickyTopSerial(GetStickyTopSerial(group_id, 2));
            line->generateChannelSortOrderCode(channel, channel.last_news_time);
            emit m_mainList->SortItemsList();
        }
        break;
    }
    case 3:
        if (UIMessageGroupItem *line = m_lines.value(QString::number(kMySafetyNetworkId))) {
            line->SetStickyTopSerial(GetStickyTopSerial(0, 3));
            line->generateMySafetyNetworkSortOrderCode();
            emit m_mainList->SortItemsList();
        }
        break;
    default:
        break;
    }
}
