#pragma once

#include "decoders/tl_fast_alert_resource_events.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_account_events.h"
#include "decoders/tl_safety_channel_events.h"
#include "records/tl_notice_embedded_records.h"
#include "tl_basic_dialog.h"
#include "records/tl_conversation_records.h"
#include "tl_message_group_list_updata.h"
#include "ui_chat_group_item.h"

#include <QHash>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QStackedWidget;
class QTableWidget;
class TLAudioPlay;
class TLChannelFrame;
class TLMessageGroupFrame;
class TLSafetyNetworkFrame;

// The one window in which every open conversation lives: a column of group
// tabs and, beside it, the workspace of the current one.
class TLMessageFrame : public BasicDialog
{
    Q_OBJECT

public:
    static TLMessageFrame *getInstance(QWidget *parent = nullptr);
    static bool HasInstance();
    // Whether the notice group has a tab; false without a window.
    static bool IsGroupChatting(quint64 group_id);
    bool IsMySafetyNetworkGroupChatting() const;
    void ShowNewReportType(const FastAlertReportTypeInfoStructOut &type);

    // The key of an open group: "<id>-<type>".
    static QString GroupKey(quint64 group_id, uchar group_type);
    // The order key of a tab row: "<status count>+<time>".
    static QString onGetGroupOrderKey(qulonglong timestamp, uchar status);
    // The rows of the tab list as their keys, top to bottom.
    QStringList TabOrder() const;
    UIChatGroupItem *Tab(quint64 group_id, uchar group_type) const;
    QWidget *CurrentWorkspace() const;
    bool IsFullScreen() const { return m_fullScreen; }
    // The voice message the player plays, when one does.
    bool PlayingAudio(MediaPlayInfo *info) const;

public slots:
    void onAddGroup(qulonglong group_id, QString group_name, uchar group_type);
    void onCloseUI();
    void onClearNoticeGroupInfo(quint64 group_id);

    void onGroupItemClicked(UIChatGroupItem *tab, UIChatGroupItem::ChatGroupItemInfo info);
    void onDeleteGroup(UIChatGroupItem::ChatGroupItemInfo info);
    void onDeleteThis();
    void onCallbackNoticeGroupRemove(qulonglong group_id);
    void onCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut res);
    void onSigCallbackVipLogoUpdate(CallbackVipLogoUpdateStructOut tag);
    void onSigCallbackSubscribedChannelModifyInfo(CallbackSubscribedChannelModifyInfoStructOut tag);
    void onSigGroupInfoStatus(GroupInfoStatusStruct tag);
    void onSigUpdataTimestamp(quint64 channel_id, quint64 timestamp);
    void onSigUnreadSubscription(int number);
    void onSigCancelChannelFrame(qlonglong channel_id);
    void onShowFullScreen(bool full);
    void showFullScreenTimer();

    void onSetGroupName(qulonglong group_id);
    QString onGetGroupLogoPath(qulonglong group_id, uchar group_type);
    void onSetMessageGroupTure(qulonglong group_id);
    void onSetMessageGroupFalse();
    void onClearUnread(qlonglong group_id);
    void onClearReplyUnread(qlonglong group_id);
    qulonglong onCloseMaxMap();
    void oncloseGroupFrame(TLMessageGroupFrame *frame);

    void onShareNewInfo(BLLForwardNewsInfoStructOut tag);
    void onShareCalendarInfo(BLLForwardCalendarInfoStructOut tag);
    // A notice forwarded from one group's chat into another group.
    void onNoticeForwardInfo(NoticeToForwardStruct tag);
    void onShowReportGroup(qlonglong group_id, QString group_name);
    void onSigGroupInfoProcess(qulonglong group_id, int action);
    void onViewChecklist(QString alert_type);
    void onSigMediaPlayinfo(MediaPlayInfo info);
    void onSigMediaCloseinfo(MediaPlayInfo info);
    void onClearWidgetNotice(ClearWidgetNotice tag);
    void onAudioPlay(MediaPlayInfo info);
    void onAudioPlayClose();
    void onStartGroupAudioPlay(MediaPlayInfo info);
    void onCloseGroupAudioPlay(MediaPlayInfo info);
    void onGroupDeleteAudioClaose(qlonglong group_id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TLMessageFrame(QWidget *parent);
    ~TLMessageFrame() override;

    void sortTabs();
    // Opens (or selects) the destination notice group and returns its frame.
    TLMessageGroupFrame *bringUpGroup(quint64 group_id);
    QScreen *windowScreen() const;
    // The work area of the window's screen: the screen less the desktop's
    // panels, whatever side they stand on.
    QRect workArea() const;
    // Stops the playing voice message when the test accepts it.
    void stopAudioIf(const std::function<bool(const MediaPlayInfo &)> &playingMatches);

    QTableWidget *m_tabList;
    QStackedWidget *m_stack;
    QHash<QString, UIChatGroupItem *> m_openGroups;
    QHash<qint64, TLMessageGroupFrame *> m_groupFrames;
    QHash<QString, TLChannelFrame *> m_channelFrames;
    TLSafetyNetworkFrame *m_safetyNetworkFrame = nullptr;
    QHash<TLAudioPlay *, MediaPlayInfo> m_playingAudio;
    quint64 m_currentGroupId = 0;
    uchar m_currentGroupType = 0;
    bool m_active = false;
    bool m_fullScreen = false;
    // Where the window was before it filled the screen; restoring puts it back.
    std::optional<QPoint> m_placeBeforeFullScreen;
};
