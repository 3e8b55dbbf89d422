#pragma once

#include "decoders/tl_account_client_decoders.h"
#include "decoders/tl_address_permission_getters.h"
#include "decoders/tl_request_result_events.h"
#include "decoders/tl_account_events.h"
#include "decoders/tl_org_events.h"
#include "decoders/tl_org_notice_group_events.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QWidget>

class QGridLayout;
class TLDownloadWait;
class UI_Sync;
class UI_ToolButton;

// The Organization tab's summary for the main window.
struct OrgEmergencyStatus
{
    bool is_alert_on = false;
    int unread_count = 0;
    bool need_update = false;
};

Q_DECLARE_METATYPE(OrgEmergencyStatus)

// The Organization tab: the organisation's feature tiles under the
// emergency-data update bar. It watches the organisation alert, the unread
// organisation notices and the emergency data that needs updating.
class UI_OrgFunctionWidget : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    enum Tile { AlertTile, ChecklistsTile, NoticeTile, RosterTile, MapsTile, ContactsTile, ProfileTile, TileCount };

    explicit UI_OrgFunctionWidget(QWidget *parent = nullptr);
    ~UI_OrgFunctionWidget() override;

    void OpenNoticeGroup(qint64 group_id);
    OrgEmergencyStatus Status() const { return m_status; }
    UI_ToolButton *TileButton(Tile tile) const { return m_tiles.at(tile); }
    UI_Sync *SyncBar() const { return m_syncBar; }
    // The bounded wait for the end of a download started by the update bar.
    TLDownloadWait *DownloadWaitTimer() const { return m_downloadWait; }
    // Row and column of each shown tile, three per row, in tile order.
    static QList<QPoint> TileCells(const QList<bool> &shown);
    // The one-line text of an organisation notice starts with its sender:
    // the name, or the short number when the name is blank.
    static QString NoticePrefix(const QString &sender_name, qint64 sender_short_num);
    // "[Audio]", "[Video]", "[Image]", "[File]" for 1 to 4, else empty.
    static QString NoticeMarker(int notice_type);

signals:
    void SigOrgStatusUpdate(OrgEmergencyStatus status);

public slots:
    void onGetAllEmergencyDataUpdateStatus();
    QString getGroupName(qulonglong group_id);
    void OnAuthRes(CallbackUserAuthStateStructOut tag);
    void onCallbackBasicInfoUpdate();
    void onUserOrgPropertyUpdate(BllGetUserOrgPropertyStructOut tag);
    void onProfileUpdateRes(CallbackProfileUpdateResStructOut tag);
    void onMyAccountInfo();
    void onNoticeUnreadCount();
    void onCallbackBllOrgMessageReadInfo(BllOrgMessageReadInfoStructOut tag);
    void onOrgUnreadCountUpdateInfo(quint32 unread_count);
    void onOrgAlertStatusInfo(bool is_alert_on);
    void onOrgTextNoticeInfo(CallbackOrgTextNoticeInfoStructOut tag);
    void onOrgMMNoticeInfo(CallbackOrgMMNoticeInfoStructOut tag);
    void onCallbackBllOrgGroupUnreadStatusNotify(BllOrgGroupUnreadStatusNotifyStructOut tag);
    void onRefreshEmgData();
    void onEmergencyDataChecklists();
    void onEmergencyDataContacts();
    void onEmergencyDataMaps();
    void onEmergencyDataRoster();
    void onDownXmlD();
    void onSetSyncVisible(bool is_updata);
    void setSnyAutoEmergencyDataInfo(bool automatic);
    void onSetEmergencyDataUpdateOption();
    void onCallbackAllEmergencyDataUpdateStatusInfo(bool is_updata);
    void onCallbackAllEmergencyDataDownloadFinishInfo(bool is_updata);
    void onCloseRosterWindow();

    void onAlertBtnClicked();
    void onChecklistsBtnClicked();
    void onNoticeBtnClicked();
    void onRosterBtnClicked();
    void onMapBtnClicked();
    void onContactBtnClicked();
    void onProfileBtnClicked();

private:
    void ReloadFunctions();
    void CountOrgNoticeAllUnread();
    void applyUnreadCount(int total);
    void checkEmgChecklist();
    void checkEmgMap();
    void checkEmgContact();
    void checkEmgRoster();
    void emitNeedUpdate();
    bool readAutoUpdateFlag();
    void announce(qint64 group_id, const QString &line);
    void connectNoticeWindow();

    UI_Sync *m_syncBar;
    // The library reports no failed download: one not ended in time leaves
    // the bar at rest, and the user is told.
    TLDownloadWait *m_downloadWait;
    QList<UI_ToolButton *> m_tiles;
    QGridLayout *m_grid;
    OrgEmergencyStatus m_status;
    bool m_checklistUpdate = false;
    bool m_contactUpdate = false;
    bool m_mapUpdate = false;
    bool m_rosterUpdate = false;
    bool m_autoUpdate = false;
    QMutex m_reloadMutex;
};
