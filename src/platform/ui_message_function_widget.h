#pragma once

#include "decoders/tl_account_events.h"
#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_safety_channel_events.h"
#include "decoders/tl_safety_channel_membership_events.h"
#include "message/tl_message_group_list_updata.h"
#include "records/tl_channel_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_message_emergency_status.h"
#include "ui_message_group_item.h"

#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QWidget>

class QStackedWidget;
class QTimer;
class UIMessageGroupList;

// The Message tab: every group of the user, every subscribed safety channel
// and the own safety network, kept current from the library's events, with
// search, a menu per line and pinning. Its summary of all lines goes to the
// main window.
class UIMessageFunctionWidget : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UIMessageFunctionWidget(QWidget *parent = nullptr);
    ~UIMessageFunctionWidget() override;

    static QString MakeGroupItemKey(quint64 group_id);
    static QString MakeChannelItemKey(quint64 channel_id);
    // The library's key of a line's pin: "<id>_<kind>", "MySafetyNetwork_3".
    static QString StickyTopKey(quint64 id, int kind);
    // The pattern of a search text: its special characters escaped.
    static QString EscapeSearchText(const QString &text);
    // The menu entries of a line (bits of UIMessageGroupMenu).
    static int MenuMask(int group_type, bool pinned, bool muted, int extended_group_type);
    // Where the menu opens by the cursor inside the available area.
    static QPoint MenuPosition(const QPoint &cursor, const QSize &menu, const QSize &area);

    qint64 GetStickyTopSerial(quint64 id, int kind) const;
    bool IsLoaded() const { return m_loaded; }
    int PendingGroupCount() const { return m_pendingGroups.size(); }
    UIMessageGroupList *MainList() const { return m_mainList; }
    UIMessageGroupList *SearchList() const { return m_searchList; }
    QStackedWidget *Stack() const { return m_stack; }
    QLineEdit *SearchEdit() const { return m_searchEdit; }
    UIMessageGroupItem *Line(const QString &key) const { return m_lines.value(key); }
    MessageEmergencyStatus LastStatus() const { return m_lastStatus; }

public slots:
    void onMessageGroupTimer();
    void onSubScribedChanneTimer();
    void onOfflineMessageGroupTimer();
    void onWaitForUserKeepTyping();
    void onSearching();
    void onGroupItemDoubleClicked(UIMessageGroupItem::GroupItemInfo info);
    void onGroupItemRightClicked(UIMessageGroupItem::GroupItemInfo info);
    void onGroupInfoProcess(qulonglong group_id, int code);
    void onStickyonTopProcess(qulonglong group_id, int code, int group_type);
    void OnUserAuthRes(CallbackUserAuthStateStructOut tag);
    void onNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag);
    void onNoticeGroupRemoveInfo(qulonglong group_id);
    void onSigGroupInfoStatus(GroupInfoStatusStruct tag);
    void onMySafetyNetworkSubscription(int number);
    void onSigUpdataTimestamp(qulonglong channe_id, qulonglong timestamp);
    void onSigChannelClearUnread(qulonglong channel_id);
    void onSigCallbackVipLogoUpdate(CallbackVipLogoUpdateStructOut tag);
    void onCallbackSubscribedChannelModifyInfo(CallbackSubscribedChannelModifyInfoStructOut tag);
    void onCallbackSafetyChannelJoinRes(CallbackSafetyChannelJoinResStructOut tag);
    void onCallbackSafetyChannelQuitRes(CallbackSafetyChannelQuitResStructOut tag);
    void onCallbackBllSafetyChannelJoinInfo(BllSafetyChannelJoinInfoStructOut tag);
    void onCallbackBllSafetyChannelQuitInfo(BllSafetyChannelQuitInfoStructOut tag);
    void OnDownloadProgress(qlonglong bytes_received, qlonglong bytes_total);
    void onLoadMessageGroup();
    void onUpVipIconTimer();

private:
    void setupGroups();
    UIMessageGroupItem *LoadGroupInfo(const NoticeGroupListItemInfo &entry);
    void UpdateGroupInfo(UIMessageGroupItem *line, const NoticeGroupListItemInfo &entry);
    UIMessageGroupItem *LoadChannelGroupInfo(const SubscribedChannelInfo &channel);
    SubscribedChannelInfo GetChannelInfo(quint64 channel_id) const;
    void CheckMessageGroupAlertStatus();
    // The group's line with its state: a new line (true) or the existing one refreshed.
    bool addOrRefreshGroupLine(const NoticeGroupListItemInfo &entry);
    // The icon of a group that is not a circle, by its VIP logo and assessment switches.
    QString GroupIcon(const QString &vip_logo_path, const MessageGroupStateInfoStruct &state) const;
    void addLine(const QString &key, UIMessageGroupItem *line);
    void removeLine(const QString &key);
    void refreshChannelLine(UIMessageGroupItem *line, const SubscribedChannelInfo &channel);
    void setChannelIcon(UIMessageGroupItem *line, const QString &logo_path);
    void addChannel(const SubscribedChannelInfo &channel);
    static SubscribedChannelInfo ChannelFrom(qint64 id, const QString &name, const QString &logo_url,
                                             const QString &logo_path, quint64 time, int unread);

    QLineEdit *m_searchEdit;
    QPushButton *m_clearButton;
    QStackedWidget *m_stack;
    QTimer *m_searchTimer;
    QWidget *m_searchBar;
    UIMessageGroupList *m_mainList;
    UIMessageGroupList *m_searchList;
    QTimer *m_groupTimer;
    QTimer *m_channelTimer;
    QTimer *m_offlineTimer;
    QHash<QString, UIMessageGroupItem *> m_lines;
    QList<NoticeGroupListItemInfo> m_pendingGroups;
    QList<SubscribedChannelInfo> m_pendingChannels;
    QList<NoticeGroupListItemInfo> m_pendingOffline;
    bool m_loaded = false;
    QList<CallbackVipLogoUpdateStructOut> m_pendingVipLogos;
    MessageEmergencyStatus m_lastStatus;
};
