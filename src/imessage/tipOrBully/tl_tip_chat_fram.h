/*
 * Declares the chat widget together with the state that its requests, answers and timers share.
 * Whoever opens a thread fills in the public ids, then calls SetChatGroupName, which reads
 * chat_group_id and registers the thread. Slots with Callback in their name take the controller's
 * answers, while most others react to the list, the editor or a timer. The flags below connect a
 * request to its later answer, so a change to one slot has to be checked against the slots that
 * read the same flag.
 */
#pragma once

#include "app_tables/tl_view_tables.h"
#include "decoders/tl_forwarded_news_calendar_events.h"
#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_request_replies.h"
#include "decoders/tl_safety_channel_events.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_notice_list_decoders.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_report_chat_events.h"
#include "records/tl_conversation_records.h"
#include "records/tl_notice_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QTimer>
#include <QWidget>

class BasicButton;
class MTextEdit;
class TLLabel;
class TLMessageChatInfo;

// The chat between a report's handlers and its reporter: the notices of the
// report's chat group, paged in five then twenty at a time and inserted one
// per timer tick, with the texts the handler sends. An open thread stands in
// OpenTipChatGroups (chat group id to the report's group).
class TLTipChatFram : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLTipChatFram(QWidget *parent);
    ~TLTipChatFram() override;

    void SetChatGroupName(const QString &name);
    // Stands the thread in OpenTipChatGroups once it has a chat group; the
    // opener calls it when it shows the thread again after Back.
    void RegisterOpen();

    // 0 means the report has no chat group yet: history and unread requests are skipped then, and
    // a send first asks for a group.
    qint64 chat_group_id = 0;
    qint64 owner_group_id = 0;
    // Decides the side of live texts; stored ones are compared with the id from GetUserBasicInfo
    // instead.
    qint64 my_user_id = 0;
    // Used by onSemdMsg to ask for a chat group, so it must be set when chat_group_id is 0.
    qint64 report_id = 0;
    TLLabel *title_label;
    QLabel *group_name_label;
    TLMessageChatInfo *chat_list = nullptr;
    QTimer *read_timer;
    // Runs from a history or unread request until its first answer.
    QTimer *history_wait;
    QWidget *input_pane = nullptr;
    MTextEdit *input = nullptr;
    BasicButton *send_button = nullptr;
    // Non-zero until the first answer, and selects the smaller page count.
    quint8 first_page = 0;
    // Set with each request and cleared when the queue is empty or the wait runs out. It outlasts
    // history_wait, which stops at the first answer.
    quint8 history_in_flight = 0;
    // Makes the next onShowMoreNotice leave the read state alone, once.
    quint8 skip_mark_read = 0;
    // Makes the next history answer clear the rows before its own are added.
    quint8 clear_on_next_history = 0;
    // Notices waiting to become rows; onReadTimer takes them from the front.
    QList<HistoryNoticeInfo> pending_notices;
    // Sum of the row heights before a page goes in, compared with content_height_after to place
    // the scroll bar.
    int content_height_before = 0;
    int content_height_after = 0;
    // Set by each unread answer and cleared when its notices are in the list; it selects the
    // finishing steps in onReadTimer.
    bool all_unread_mode = false;
    bool push_finished = false;
    // Texts waiting for a result, by req_seq_id. The value keeps the row's sql_id and a send_state
    // of 1 for a first send or 2 for a repeat.
    QHash<qint64, NoticeInfoStruct> pending_sends;
    // Numbers of group requests still open, so that results meant for other requesters are
    // ignored.
    QList<qint64> pending_group_creations;
    // Tells the next send result to build its row anew instead of updating it.
    bool first_send_before_group_known = false;
    // The full name, kept because the label holds only the shortened text and each resize shortens
    // it afresh.
    QString group_name;
    CallbackSafetyNewsInfoStructOut news_to_share;
    NewCalendarInfoStruct calendar_to_share;
    QHash<qint64, qint64> pending_subscriptions; // group id to req_seq_id

signals:
    void SigBackToReportDetails();

public slots:
    void onBackToReportDetails();
    void onSetPlaceholderText();
    void onShowMoreNotice();
    void onGetAllUnreadNotice();
    void onCallbackAllUnreadNoticeUpdate(BllGetAllUnreadNoticeStructOut tag);
    void onCallbackNoticeGroupUnreadStatusNotify(MessageGroupUnReadInfoStruct tag);
    void onSigCallbackHistoryNoticeUpdate(BllGetHistoryNoticeStructOut tag);
    void onReadTimer();
    void onShowMoreFinish();
    void onPushFinish();
    void onShowAllMember(QList<HistoryNoticeInfo> list);
    // Expects n to be freshly constructed, as fields without a matching value are left untouched.
    void onDataSwitch(HistoryNoticeInfo h, NoticeInfoStruct *n);
    QList<HistoryNoticeInfo> onHistoryNoticeSort(QList<HistoryNoticeInfo> list);
    void onClearGroupInfo();

    void onSemdMsg();
    void onShowNoticeMsg();
    void onForwardMsgInfo(QString msg_info);
    void onSigCallbackTextNoticeSendRes(CallbackNoticeSendResStructOut tag);
    void onSendMsgInfoResProcess(NoticeInfoStruct notice, int result);
    void onResendMsgInfoResProcess(NoticeInfoStruct notice, int result);
    void onSigCallbackTextNoticeInfo(CallbackTextNoticeInfoStructOut tag);
    void onResendMsgInfo(ResendMsgInfoStruct tag);
    void onMsgInfoForward(QString msg_info);
    void onSendInfo(NoticeToForwardStruct tag);
    void onDeleteNoticeReq(BllDeleteNoticeReqStruct tag);
    // chat_id is ignored; onDeleteNoticeReq passes -1 for it.
    void onDeleteNotice(qlonglong sql_id, qlonglong chat_id);

    void onReportChatGroupCreateReq(qlonglong report_id);
    void onCallbackReportChatGroupCreateRes(BllCallbackReportChatGroupGetResStructOut tag);

    void onSigNewShareInfo(CallbackSafetyNewsInfoStructOut item);
    void onSigCalendarShareInfo(NewCalendarInfoStruct item);
    void onSendNewInfo(qulonglong group_id, QString forward_info);
    void onSendCalendarInfo(qulonglong group_id, QString forward_info);
    void onForwardNews(qlonglong key, BLLForwardNewsInfoStructOut tag);
    void onForwardCalendar(qlonglong key, BLLForwardCalendarInfoStructOut tag);
    void onSigCallbackForwardNewsRes(CallbackNoticeSendResStructOut res);
    void onSigCallbackForwardCalendarRes(CallbackNoticeSendResStructOut res);
    void onResendNewsInfo(ResendNewAndCalendarStruct tag);
    void onResendCalendarInfo(ResendNewAndCalendarStruct tag);
    void onSigCallbackForwardNewsInfo(CallbackForwardNewsInfoStructOut tag);
    void onSigCallbackForwardCalendarInfo(CallbackNewCalendarInfoStructOut tag);
    void onSigCallbackNewCalendarInfo(CallbackNewCalendarInfoStructOut tag);
    void onForwardNewsInfoRes(NoticeInfoStruct notice);
    void onForwardCalendarInfoRes(NoticeInfoStruct notice);
    void onSigNewJoinGroup(qulonglong group_id);
    void onSigCallbackServiceSubscribRes(tagCallbackCommonRes tag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateChatList();
    void CreateInputPane();
    void RequestChatGroup(qint64 reportId);
    void ShowNetworkMessage();
    int RowHeightSum() const;
    // The request with the sender fields of the chat group's state.
    TextNoticeSendStructIn TextRequest(const QString &text, MessageGroupStateInfoStruct *state) const;
    void AddOwnEcho(const CallbackNoticeSendResStructOut &tag);
    void FinishSend(const NoticeInfoStruct &notice, int result);
    NoticeInfoStruct TextNotice(qint64 sql_id, const QString &msg, qint64 send_time) const;
    NoticeInfoStruct PostNotice(qint64 key, qint64 sql_id, qint64 send_time, quint8 status_code) const;
    void SetItemSendState(qint64 sql_id, bool on);
    void ElideName();
    ForwardNewsAndCalendarStructIn PostRequest(qint64 sql_id, const QString &forward_msg,
                                               MessageGroupStateInfoStruct *state) const;
    void FilePost(NoticeInfoStruct notice, const NoticeReqReturnStruct &ids);
    void SettlePost(const CallbackNoticeSendResStructOut &res, bool news);
    void ResendPost(const ResendNewAndCalendarStruct &tag, bool news);
    void AddIncomingPost(const NoticeInfoStruct &notice);
    NoticeInfoStruct CalendarPost(const CallbackNewCalendarInfoStructOut &tag, quint8 status_code) const;
    void HistoryNotAnswered();
    void LeaveGroup();
};
