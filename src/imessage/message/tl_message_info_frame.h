#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "records/tl_notice_embedded_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "records/tl_alert_send_records.h"
#include "records/tl_conversation_records.h"

#include <QWidget>

class QStackedWidget;
class QTabBar;
class TLMessageAlertInfoSend;
class TLMessageNoticeInfoFrame;
class TLMessageTipRoportFram;

// The workspace inside a group frame: its tabs, the conversation (which may
// be absent) and the report page.
class TLMessageInfoFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageInfoFrame(QWidget *parent);
    ~TLMessageInfoFrame() override;

    // The group's state as the group frame read it; the Alert tab follows it.
    void SetGroupInfo(const MessageGroupStateInfoStruct &info);
    // Creates the group's conversation and sets it up from the state.
    void InitNoticeFrame();
    // Applies a changed state to the conversation.
    void onMessageInterfaceRefresh();
    TLMessageNoticeInfoFrame *NoticeFrame() const { return m_noticeFrame; }
    TLMessageTipRoportFram *ReportPage() const { return m_reportPage; }
    // Whether the workspace's Chat tab is the selected one.
    bool IsChatTabSelected() const;
    void onShowReportProcess();
    // A notice another group forwarded here: sent again into this group's whole-group chat.
    void onNoticeForwardInfo(NoticeToForwardStruct tag);
    // Shares the channel news item in the group chat.
    void ForwardNewsIntoGroup(const BLLForwardNewsInfoStructOut &info);
    // Shares the calendar item in the group chat.
    void ForwardCalendarIntoGroup(const BLLForwardCalendarInfoStructOut &info);
    // Every chat view marks the voice message as playing or stopped.
    void ShowAudioPlaying(const MediaPlayInfo &info);
    void ShowAudioStopped(const MediaPlayInfo &info);

    QTabBar *TabBar() const { return m_tabs; }
    TLMessageAlertInfoSend *AlertPage() const { return m_alertPage; }
    // The last alert the Alert tab handed over for sending.
    const BllV50AlertSendStruct &LastAlertRequest() const { return m_alertRequest; }

public slots:
    void onShowAlertSend();
    void onUpdataAlertType();
    void onSendAlertType(BllV50AlertSendStruct tag);

signals:
    void SigSendInfo(NoticeToForwardStruct tag);
    void SigForwardNewInfo(BLLForwardNewsInfoStructOut info);
    void SigForwardCalendarInfo(BLLForwardCalendarInfoStructOut info);
    void SigMediaPlayinfo(MediaPlayInfo info);
    void SigMediaCloseinfo(MediaPlayInfo info);
    void SigSendInfoRes(qulonglong group_id);
    void SigClearWidgetNotice(ClearWidgetNotice notice);

private:
    void onTabChanged(int index);

    MessageGroupStateInfoStruct m_groupInfo;
    QTabBar *m_tabs;
    QStackedWidget *m_viewStack;
    TLMessageNoticeInfoFrame *m_noticeFrame = nullptr;
    TLMessageTipRoportFram *m_reportPage;
    TLMessageAlertInfoSend *m_alertPage = nullptr;
    BllV50AlertSendStruct m_alertRequest;
};
