#include "ui_orgfunctionwidget.h"

#include "alert/org_alert.h"
#include "alert/tl_org_alert_info.h"
#include "bridge/tl_bllcontroller.h"
#include "checklist/checklist.h"
#include "contact/contact.h"
#include "decoders/tl_checklist_decoders.h"
#include "decoders/tl_emergency_data_decoders.h"
#include "map/map.h"
#include "notice/notice.h"
#include "roster/roster.h"
#include "tl_basic_badge_number.h"
#include "tl_download_wait.h"
#include "directory/tl_internal_contact_members.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_notice_info.h"
#include "tl_notice_sound.h"
#include "tl_online_state.h"
#include "tl_tool_button.h"
#include "tl_tray_icon.h"
#include "ui_map_download_guide.h"
#include "ui_profile.h"
#include "directory/ui_sync.h"

#include <QApplication>
#include <QGridLayout>
#include <QMutexLocker>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

struct TileSpec
{
    const char *picture;
    const char *text;
};

const TileSpec kTiles[] = {
    {":/org_alert_item.png", QT_TRANSLATE_NOOP("UI_OrgFunctionWidget", "Alert")},
    {":/org_checklists_item.png", QT_TRANSLATE_NOOP("UI_OrgFunctionWidget", "Checklists")},
    {":/org_notice_item.png", QT_TRANSLATE_NOOP("UI_OrgFunctionWidget", "Notice")},
    {":/org_roster_item.png", QT_TRANSLATE_NOOP("UI_OrgFunctionWidget", "Roster")},
    {":/org_maps_item.png", QT_TRANSLATE_NOOP("UI_OrgFunctionWidget", "Maps")},
    {":/org_contact_item.png", QT_TRANSLATE_NOOP("UI_OrgFunctionWidget", "Contacts")},
    {":/org_profile_item.png", QT_TRANSLATE_NOOP("UI_OrgFunctionWidget", "Profile")},
};

template <typename Window>
void Present(Window *window)
{
    window->showNormal();
    window->activateWindow();
}

void ShowDot(UI_ToolButton *tile, bool visible)
{
    tile->SetNumber(visible ? -1 : 0);
}

} // namespace

UI_OrgFunctionWidget::UI_OrgFunctionWidget(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_syncBar(new UI_Sync(1, this))
    , m_downloadWait(new TLDownloadWait(this, [this] {
        m_syncBar->SetSyncState(false);
        setSnyAutoEmergencyDataInfo(m_autoUpdate);
    }))
    , m_grid(new QGridLayout)
{
    qRegisterMetaType<OrgEmergencyStatus>("OrgEmergencyStatus");
    for (const TileSpec &spec : kTiles) {
        auto *tile = new UI_ToolButton(this, 0);
        tile->SetIcon(QIcon(QString::fromLatin1(spec.picture)));
        tile->SetText(tr(spec.text));
        ShowDot(tile, false);
        m_tiles.append(tile);
    }
    m_tiles.at(NoticeTile)->SetBadgeSize(16);
    m_tiles.at(NoticeTile)->SetNumber(0);
    m_grid->setContentsMargins(ScaleTruncated(6, dpi_scale_), ScaleTruncated(20, dpi_scale_), ScaleTruncated(2, dpi_scale_), 0);
    for (int row = 0; row < 4; ++row)
        m_grid->setRowStretch(row, 1);
    auto *container = new QWidget;
    container->setStyleSheet(QStringLiteral("background-color: white;"));
    auto *containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->addLayout(m_grid);
    containerLayout->addStretch(2);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("border: none;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(container);
    m_syncBar->SetFixedHeightScaled(30);
    m_syncBar->SetText(tr("  Please update all latest emergency data."));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_syncBar);
    layout->addWidget(scroll);

    connect(m_tiles.at(AlertTile), &UI_ToolButton::clicked, this, &UI_OrgFunctionWidget::onAlertBtnClicked);
    connect(m_tiles.at(ChecklistsTile), &UI_ToolButton::clicked, this, &UI_OrgFunctionWidget::onChecklistsBtnClicked);
    connect(m_tiles.at(NoticeTile), &UI_ToolButton::clicked, this, &UI_OrgFunctionWidget::onNoticeBtnClicked);
    connect(m_tiles.at(RosterTile), &UI_ToolButton::clicked, this, &UI_OrgFunctionWidget::onRosterBtnClicked);
    connect(m_tiles.at(MapsTile), &UI_ToolButton::clicked, this, &UI_OrgFunctionWidget::onMapBtnClicked);
    connect(m_tiles.at(ContactsTile), &UI_ToolButton::clicked, this, &UI_OrgFunctionWidget::onContactBtnClicked);
    connect(m_tiles.at(ProfileTile), &UI_ToolButton::clicked, this, &UI_OrgFunctionWidget::onProfileBtnClicked);
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigUserAuthState, this, &UI_OrgFunctionWidget::OnAuthRes);
    connect(controller, &BLLController::SigCallbackBasicInfoUpdate, this, &UI_OrgFunctionWidget::onCallbackBasicInfoUpdate);
    connect(controller, &BLLController::SigCallbackProfileUpdateRes, this, &UI_OrgFunctionWidget::onProfileUpdateRes);
    connect(controller, &BLLController::SigCallbackMyAccountInfo, this, &UI_OrgFunctionWidget::onMyAccountInfo);
    connect(controller, &BLLController::SigCallbackUserOrgPropertyUpdate, this, &UI_OrgFunctionWidget::onUserOrgPropertyUpdate);
    connect(TLOrgAlertInfo::GetInstance(), &TLOrgAlertInfo::orgAlertStatusInfo, this, &UI_OrgFunctionWidget::onOrgAlertStatusInfo);
    connect(controller, &BLLController::SigCallbackOrgUnreadCountUpdateInfo, this,
            &UI_OrgFunctionWidget::onOrgUnreadCountUpdateInfo);
    connect(controller, &BLLController::SigCallbackOrgTextNoticeInfo, this, &UI_OrgFunctionWidget::onOrgTextNoticeInfo);
    connect(controller, &BLLController::SigCallbackOrgMMNoticeInfo, this, &UI_OrgFunctionWidget::onOrgMMNoticeInfo);
    connect(controller, &BLLController::SigRefreshEmgData, this, &UI_OrgFunctionWidget::onRefreshEmgData);
    for (auto signal : {&BLLController::SigCallbackChecklistDownloadFinishInfo, &BLLController::SigCallbackChecklistDownloadFailInfo,
                        &BLLController::SigCallbackEmgChecklistInfoUpdateInfo})
        connect(controller, signal, this, &UI_OrgFunctionWidget::onEmergencyDataChecklists);
    for (auto signal : {&BLLController::SigCallbackContactInternalDownloadFinishInfo,
                        &BLLController::SigCallbackContactInternalDownloadFailInfo,
                        &BLLController::SigCallbackEmgIntContactInfoUpdateInfo,
                        &BLLController::SigCallbackContactExternalDownloadFinishInfo,
                        &BLLController::SigCallbackContactExternalDownloadFailInfo,
                        &BLLController::SigCallbackEmgExtContactInfoUpdateInfo})
        connect(controller, signal, this, &UI_OrgFunctionWidget::onEmergencyDataContacts);
    for (auto signal : {&BLLController::SigCallbackMapDownloadFinishInfo, &BLLController::SigCallbackMapDownloadFailInfo,
                        &BLLController::SigCallbackEmgMapInfoUpdateInfo})
        connect(controller, signal, this, &UI_OrgFunctionWidget::onEmergencyDataMaps);
    for (auto signal : {&BLLController::SigCallbackRosterDownloadFinishInfo, &BLLController::SigCallbackRosterDownloadFailInfo,
                        &BLLController::SigCallbackEmgRosterInfoUpdateInfo})
        connect(controller, signal, this, &UI_OrgFunctionWidget::onEmergencyDataRoster);
    connect(controller, &BLLController::SigCallbackBllOrgGroupUnreadStatusNotify, this,
            &UI_OrgFunctionWidget::onCallbackBllOrgGroupUnreadStatusNotify);
    connect(controller, &BLLController::SigCallbackBllOrgMessageReadInfo, this,
            &UI_OrgFunctionWidget::onCallbackBllOrgMessageReadInfo);
    connect(m_syncBar, &UI_Sync::clicked, this, &UI_OrgFunctionWidget::onDownXmlD);
    connect(controller, &BLLController::SigCallbackAllEmergencyDataUpdateStatusInfo, this,
            &UI_OrgFunctionWidget::onCallbackAllEmergencyDataUpdateStatusInfo);
    connect(controller, &BLLController::SigCallbackAllEmergencyDataDownloadFinishInfo, this,
            &UI_OrgFunctionWidget::onCallbackAllEmergencyDataDownloadFinishInfo);
    connect(controller, &BLLController::SigSetEmergencyDataUpdateOption, this,
            &UI_OrgFunctionWidget::onSetEmergencyDataUpdateOption);

    onGetAllEmergencyDataUpdateStatus();
    ReloadFunctions();
    CountOrgNoticeAllUnread();
}

UI_OrgFunctionWidget::~UI_OrgFunctionWidget() = default;

QList<QPoint> UI_OrgFunctionWidget::TileCells(const QList<bool> &shown)
{
    QList<QPoint> cells;
    int k = 0;
    for (bool visible : shown) {
        cells.append(visible ? QPoint(k % 3, k / 3) : QPoint(-1, -1));
        if (visible)
            ++k;
    }
    return cells;
}

void UI_OrgFunctionWidget::ReloadFunctions()
{
    TL_LOG_INFO << "ReloadFunctions";
    QMutexLocker lock(&m_reloadMutex);
    BLLController *controller = BLLController::GetInstance();
    ProfileInfoStruct profile;
    controller->BllGetProfile(&profile);
    BllGetBasicInfoStructOut basic;
    controller->BllGetBasicInfo(&basic);
    TL_LOG_INFO << basic.alert_property << basic.notice_property;
    TL_LOG_INFO << "roster permission:" << profile.roster_permission;
    TL_LOG_INFO << "alert release:" << profile.alert_release;
    QList<bool> shown;
    for (int tile = 0; tile < TileCount; ++tile)
        shown.append(true);
    shown[AlertTile] = basic.alert_property != 0;
    shown[NoticeTile] = basic.notice_property != 0;
    shown[RosterTile] = profile.roster_permission != 0;
    if (!profile.roster_permission) {
        Roster::getUnInstance();
        m_rosterUpdate = false;
    }
    const QList<QPoint> cells = TileCells(shown);
    for (int tile = 0; tile < TileCount; ++tile) {
        UI_ToolButton *button = m_tiles.at(tile);
        m_grid->removeWidget(button);
        button->setVisible(shown.at(tile));
        if (shown.at(tile))
            m_grid->addWidget(button, cells.at(tile).y(), cells.at(tile).x());
    }
    checkEmgChecklist();
    checkEmgMap();
    checkEmgContact();
    checkEmgRoster();
    m_status.need_update = m_checklistUpdate || m_contactUpdate || m_mapUpdate || m_rosterUpdate;
    emit SigOrgStatusUpdate(m_status);
    TLInternalContactMembers::GetInstance()->StartLoadMembers();
}

void UI_OrgFunctionWidget::checkEmgChecklist()
{
    QList<ChecklistRoleItemInfo> roles;
    BLLController::GetInstance()->BllGetChecklist(&roles);
    m_checklistUpdate = std::any_of(roles.cbegin(), roles.cend(), [](const ChecklistRoleItemInfo &role) { return role.is_updata; });
    ShowDot(m_tiles.at(ChecklistsTile), m_checklistUpdate);
}

void UI_OrgFunctionWidget::checkEmgMap()
{
    BllGetMapUnitStructOut maps;
    BLLController::GetInstance()->BllGetMapUnit(&maps);
    m_mapUpdate = std::any_of(maps.map_arr.cbegin(), maps.map_arr.cend(), [](const MapUnitInfo &unit) { return unit.is_updata; });
    ShowDot(m_tiles.at(MapsTile), m_mapUpdate);
}

void UI_OrgFunctionWidget::checkEmgContact()
{
    BLLController *controller = BLLController::GetInstance();
    BllGetInternalContactorStructOut internal;
    controller->BllGetInternalContactor(&internal);
    m_contactUpdate = internal.is_updata;
    if (!m_contactUpdate) {
        BllGetExtContactsStatusStructOut external;
        controller->BllGetExtContactsStatus(&external);
        m_contactUpdate = external.permission && external.is_updata;
    }
    if (m_contactUpdate)
        TL_LOG_INFO << "need update internal contact.";
    ShowDot(m_tiles.at(ContactsTile), m_contactUpdate);
}

void UI_OrgFunctionWidget::checkEmgRoster()
{
    BLLController *controller = BLLController::GetInstance();
    ProfileInfoStruct profile;
    controller->BllGetProfile(&profile);
    if (!profile.roster_permission) {
        TL_LOG_INFO << "roster permissin = 0.";
        Roster::getUnInstance();
        m_rosterUpdate = false;
        return;
    }
    QList<RosterInfo> rosters;
    controller->BllGetRoster(&rosters);
    m_rosterUpdate = std::any_of(rosters.cbegin(), rosters.cend(), [](const RosterInfo &roster) { return roster.is_updata; });
    ShowDot(m_tiles.at(RosterTile), m_rosterUpdate);
}

void UI_OrgFunctionWidget::emitNeedUpdate()
{
    m_status.need_update = m_checklistUpdate || m_contactUpdate || m_mapUpdate || m_rosterUpdate;
    emit SigOrgStatusUpdate(m_status);
}

void UI_OrgFunctionWidget::onEmergencyDataChecklists()
{
    checkEmgChecklist();
    emitNeedUpdate();
}

void UI_OrgFunctionWidget::onEmergencyDataContacts()
{
    checkEmgContact();
    emitNeedUpdate();
}

void UI_OrgFunctionWidget::onEmergencyDataMaps()
{
    checkEmgMap();
    emitNeedUpdate();
}

void UI_OrgFunctionWidget::onEmergencyDataRoster()
{
    checkEmgRoster();
    emitNeedUpdate();
}

void UI_OrgFunctionWidget::onRefreshEmgData()
{
    checkEmgChecklist();
    checkEmgMap();
    checkEmgContact();
    checkEmgRoster();
    emitNeedUpdate();
}

void UI_OrgFunctionWidget::CountOrgNoticeAllUnread()
{
    BLLController *controller = BLLController::GetInstance();
    QList<OrgGroupInfo> groups;
    controller->BllGetOrgGroupList(&groups);
    int total = 0;
    for (const OrgGroupInfo &group : groups) {
        BllGetOrgGroupStatusStructOut status;
        controller->BllGetOrgGroupStatus(group.group_id, &status);
        total += int(status.unread_count);
    }
    applyUnreadCount(total);
}

void UI_OrgFunctionWidget::applyUnreadCount(int total)
{
    BllGetBasicInfoStructOut basic;
    BLLController::GetInstance()->BllGetBasicInfo(&basic);
    if (basic.notice_property != 1) {
        TL_LOG_INFO << "disable notice function." << basic.alert_property << basic.notice_property;
        total = 0;
    }
    m_tiles.at(NoticeTile)->SetNumber(total);
    m_status.unread_count = total;
    emit SigOrgStatusUpdate(m_status);
    TL_LOG_INFO << "end.";
}

void UI_OrgFunctionWidget::onOrgUnreadCountUpdateInfo(quint32 unread_count)
{
    TL_LOG_INFO << "org unread count:" << unread_count;
    applyUnreadCount(int(qMin<quint32>(unread_count, quint32(std::numeric_limits<int>::max()))));
}

void UI_OrgFunctionWidget::OnAuthRes(CallbackUserAuthStateStructOut tag)
{
    TL_LOG_INFO << "AuthRes enter";
    if (tag.auth_state == 125 || tag.auth_state == 1) {
        ReloadFunctions();
        CountOrgNoticeAllUnread();
    }
    TL_LOG_INFO << "AuthRes exit";
}

void UI_OrgFunctionWidget::onCallbackBasicInfoUpdate()
{
    ReloadFunctions();
    CountOrgNoticeAllUnread();
}

void UI_OrgFunctionWidget::onUserOrgPropertyUpdate(BllGetUserOrgPropertyStructOut tag)
{
    ReloadFunctions();
    TL_LOG_INFO << tag.alert_group << tag.notice_group << tag.alert_send << tag.roster_permission << tag.map_access;
    CountOrgNoticeAllUnread();
}

void UI_OrgFunctionWidget::onProfileUpdateRes(CallbackProfileUpdateResStructOut)
{
    ReloadFunctions();
}

void UI_OrgFunctionWidget::onMyAccountInfo()
{
    ReloadFunctions();
}

void UI_OrgFunctionWidget::onNoticeUnreadCount()
{
    CountOrgNoticeAllUnread();
}

void UI_OrgFunctionWidget::onCallbackBllOrgMessageReadInfo(BllOrgMessageReadInfoStructOut)
{
    CountOrgNoticeAllUnread();
}

void UI_OrgFunctionWidget::onOrgAlertStatusInfo(bool is_alert_on)
{
    m_status.is_alert_on = is_alert_on;
    emit SigOrgStatusUpdate(m_status);
    m_tiles.at(AlertTile)->SetOngoingAlert(is_alert_on);
}

QString UI_OrgFunctionWidget::NoticePrefix(const QString &sender_name, qint64 sender_short_num)
{
    return sender_name.trimmed().isEmpty() ? QStringLiteral("%1: ").arg(sender_short_num) : sender_name + QStringLiteral(": ");
}

QString UI_OrgFunctionWidget::NoticeMarker(int notice_type)
{
    switch (notice_type) {
    case 1:
        return tr("[Audio]");
    case 2:
        return tr("[Video]");
    case 3:
        return tr("[Image]");
    case 4:
        return tr("[File]");
    default:
        return QString();
    }
}

void UI_OrgFunctionWidget::onOrgTextNoticeInfo(CallbackOrgTextNoticeInfoStructOut tag)
{
    UserBasicInfoStruct me;
    BLLController::GetInstance()->GetUserBasicInfo(&me);
    // Only both numbers known tell that the notice is the user's own.
    if (me.short_num != 0 && tag.sender_short_num != 0 && tag.sender_short_num == me.short_num)
        return;
    announce(tag.group_id, NoticePrefix(tag.sender_name, tag.sender_short_num) + tag.msg_info);
}

void UI_OrgFunctionWidget::onOrgMMNoticeInfo(CallbackOrgMMNoticeInfoStructOut tag)
{
    UserBasicInfoStruct me;
    BLLController::GetInstance()->GetUserBasicInfo(&me);
    if (me.short_num != 0 && tag.sender_short_num != 0 && tag.sender_short_num == me.short_num)
        return;
    announce(tag.group_id, NoticePrefix(tag.sender_name, tag.sender_short_num) + NoticeMarker(tag.notice_type));
}

void UI_OrgFunctionWidget::onCallbackBllOrgGroupUnreadStatusNotify(BllOrgGroupUnreadStatusNotifyStructOut tag)
{
    TL_LOG_INFO << tag.group_id << tag.notice_group_type << tag.msg_count << tag.unread_count;
    CountOrgNoticeAllUnread();
    if (tag.msg_count < 1 || tag.unread_count < 1)
        return;
    announce(tag.group_id, tag.sender_name + QStringLiteral(": ") + (tag.notice_type == 0 ? tag.msg_info : NoticeMarker(tag.notice_type)));
}

void UI_OrgFunctionWidget::announce(qint64 group_id, const QString &line)
{
    // The group texts in hand came first: their cards go before this one.
    if (TLMessageNoticeInfo::HasInstance())
        TLMessageNoticeInfo::GetInstance()->showPendingLines();
    if (Notice::HasInstance()) {
        Notice *notice = Notice::GetInstance();
        if (QApplication::activeWindow() == notice) {
            if (notice->IsCurrentGroup(group_id))
                return;
        } else {
            QApplication::alert(notice, 0);
        }
    } else {
        TrayNotifyInfoStruct info;
        info.kind = 1;
        info.id = group_id;
        info.title = getGroupName(qulonglong(group_id));
        info.text = line;
        TLTrayIcon::GetInstance()->ShowNewMessage(info);
    }
    TLNoticeSound::GetInstance()->Play();
}

QString UI_OrgFunctionWidget::getGroupName(qulonglong group_id)
{
    QList<OrgGroupInfo> groups;
    BLLController::GetInstance()->BllGetOrgGroupList(&groups);
    for (const OrgGroupInfo &group : groups)
        if (quint64(group.group_id) == group_id)
            return group.group_name;
    return QString();
}

bool UI_OrgFunctionWidget::readAutoUpdateFlag()
{
    BllSetEmergencyDataUpdateOptionStructIn option;
    BLLController::GetInstance()->BllGetEmergencyDataUpdateOption(&option);
    m_autoUpdate = option.auto_update_checklists || option.auto_update_roster || option.auto_update_contact
                   || option.auto_update_map;
    return option.never_remind;
}

void UI_OrgFunctionWidget::setSnyAutoEmergencyDataInfo(bool automatic)
{
    if (!m_syncBar || !m_syncBar->IsIdle())
        return;
    if (automatic) {
        m_syncBar->SetFixedHeightScaled(50);
        m_syncBar->SetText(tr("The emergency data will be automatically updated only while Tolvaren is running in the "
                              "background. Click here to update now."));
    } else {
        m_syncBar->SetFixedHeightScaled(30);
        m_syncBar->SetText(tr("  Please update all latest emergency data."));
    }
}

void UI_OrgFunctionWidget::onSetSyncVisible(bool is_updata)
{
    m_syncBar->setVisible(is_updata);
    readAutoUpdateFlag();
    setSnyAutoEmergencyDataInfo(m_autoUpdate);
}

void UI_OrgFunctionWidget::onGetAllEmergencyDataUpdateStatus()
{
    bool is_updata = false;
    BLLController::GetInstance()->BllGetAllEmergencyDataUpdateStatus(&is_updata);
    onSetSyncVisible(is_updata);
    TL_LOG_INFO << "DataUpdateStatus: " << is_updata;
}

void UI_OrgFunctionWidget::onCallbackAllEmergencyDataUpdateStatusInfo(bool is_updata)
{
    TL_LOG_INFO << "DataUpdateStatus: " << is_updata;
    onSetSyncVisible(is_updata);
}

void UI_OrgFunctionWidget::onSetEmergencyDataUpdateOption()
{
    readAutoUpdateFlag();
    setSnyAutoEmergencyDataInfo(m_autoUpdate);
}

void UI_OrgFunctionWidget::onDownXmlD()
{
    if (!readAutoUpdateFlag())
        UIMapDownloadGuide::getInstance(nullptr);
    if (!IsClientOnline()) {
        ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                            QMessageBox::Ok, nullptr);
        return;
    }
    bool started = false;
    BLLController::GetInstance()->BllDownloadAllEmergencyData(&started);
    m_syncBar->SetSyncState(started);
    if (started) {
        m_syncBar->SetFixedHeightScaled(30);
        m_downloadWait->Begin();
    } else
        setSnyAutoEmergencyDataInfo(m_autoUpdate);
}

void UI_OrgFunctionWidget::onCallbackAllEmergencyDataDownloadFinishInfo(bool is_updata)
{
    m_downloadWait->stop();
    m_syncBar->SetSyncState(false);
    m_syncBar->setVisible(is_updata);
    readAutoUpdateFlag();
    setSnyAutoEmergencyDataInfo(m_autoUpdate);
}

void UI_OrgFunctionWidget::connectNoticeWindow()
{
    const bool existed = Notice::HasInstance();
    Notice *notice = Notice::GetInstance();
    if (!existed)
        connect(notice, &Notice::UnreadCount, this, &UI_OrgFunctionWidget::onNoticeUnreadCount);
}

void UI_OrgFunctionWidget::OpenNoticeGroup(qint64 group_id)
{
    connectNoticeWindow();
    Present(Notice::GetInstance());
    if (group_id != 0)
        Notice::GetInstance()->OpenGroup(group_id);
}

void UI_OrgFunctionWidget::onAlertBtnClicked()
{
    Present(OrgAlert::GetInstance());
}

void UI_OrgFunctionWidget::onChecklistsBtnClicked()
{
    Checklist *checklist = Checklist::GetInstance();
    checklist->update();
    Present(checklist);
}

void UI_OrgFunctionWidget::onNoticeBtnClicked()
{
    connectNoticeWindow();
    Present(Notice::GetInstance());
}

void UI_OrgFunctionWidget::onRosterBtnClicked()
{
    const bool existed = Roster::HasInstance();
    Roster *roster = Roster::getInstance();
    if (!existed)
        connect(roster, &Roster::SigClose, this, &UI_OrgFunctionWidget::onCloseRosterWindow);
    Present(roster);
}

void UI_OrgFunctionWidget::onCloseRosterWindow()
{
    Roster::getUnInstance();
}

void UI_OrgFunctionWidget::onMapBtnClicked()
{
    Present(Map::GetInstance());
}

void UI_OrgFunctionWidget::onContactBtnClicked()
{
    Present(Contact::GetInstance());
}

void UI_OrgFunctionWidget::onProfileBtnClicked()
{
    Present(UIProfile::GetInstance());
}
