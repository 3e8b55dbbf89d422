#pragma once

#include "decoders/tl_external_message_events.h"
#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_notice_list_decoders.h"
#include "records/tl_notice_records.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_photograph.h"
#include "tl_video_record.h"

#include <QHash>
#include <QHBoxLayout>
#include <QList>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

class BasicButton;
class QDragEnterEvent;
class QDropEvent;
class QFileDialog;
class QTimer;
class MTextEdit;
class QLabel;
class TLAudioRecord;
class TLMessageChatInfo;
class TLMessageSmSInfo;
class TLQPushButton;

// A member of a conversation's group as the pane knows it.
struct ConversationMember
{
    QString name;
    int member_type = 0; // 0 gets the chat badge
};

// The pane of one conversation of a group (the whole group, its managers, or
// a private chat with one member): the message list above an input area of
// tool buttons and a text input with Send. The owner sets it up, feeds its
// list and performs every send; the pane hands each user action on as a
// signal and keeps its rows' receiver names and member badges current.
class TLMessageChatInfoFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageChatInfoFrame(QWidget *parent = nullptr);
    ~TLMessageChatInfoFrame() override;

    // State the owner sets after construction.
    void SetGroupId(qint64 groupId) { group_id_ = groupId; }
    qint64 GroupId() const { return group_id_; }
    // -1 the whole group, -2 its managers, a user id a private chat.
    void SetConversationFilter(qint64 filter) { filter_ = filter; }
    qint64 ConversationFilter() const { return filter_; }
    // 1: the group is a circle; 2: the owner's reduced pane.
    void SetConversationKind(quint8 kind) { kind_ = kind; }
    quint8 ConversationKind() const { return kind_; }
    void SetMemberDirectory(const QHash<qint64, ConversationMember> &members) { members_ = members; }
    const QHash<qint64, ConversationMember> &MemberDirectory() const { return members_; }
    void SetBadgesSuppressed(bool suppressed) { badges_suppressed_ = suppressed; }
    void SetUnreadCounting(bool counting) { unread_counting_ = counting; }
    bool IsUnreadCounting() const { return unread_counting_; }

    void InitChatInfo();
    void InitQuitPanicButton();
    void InitSendPanicButton();
    void InitMediaButtons();
    void InitSendEmailButton();
    void InitSendSmsButton();
    void InitInvitationButton();
    void InitInputPane();
    void SetInputPlaceholderText(const QString &text);
    void SetMentionPlaceholder(const QString &name);
    // Rich text the owner composed from escaped parts.
    void SetReceiverText(const QString &text);
    void SetReceiverBarVisible(bool visible);
    void SetToolBarVisible(bool visible);
    void SetAcceptFiles(bool accept);
    bool AcceptsFiles() const { return accept_files_; }
    void SetGroupTypeFlag(quint8 flag);
    void GetInvitationButtonPosition(int &x, int &y) const;
    int GetUnreadNumber() const { return unread_; }
    void ClearUnreadNumber();
    void ReduceUnreadNumber(int n);
    void IncreaseUnreadNumber();
    void SetItemSendState(qint64 sql_id, bool b);
    void UpdateAllItems(qint64 sql_id, bool playing);
    // Takes the notice's row out of the list (one call does it all).
    void RemoveNoticeRecord(qint64 sql_id);
    void ClearAllItems();
    // A group frame that closes ends the voice recording it started.
    void CancelAudioRecord();

    // Runs the file dialog of Send File and gives the files chosen (none
    // when it was cancelled); tests choose without a dialog.
    using FileChooser = std::function<QStringList(QFileDialog *dialog)>;
    static void SetFileChooser(FileChooser chooser);

    // The owner's switches of the input area (tool bar and input) and of its buttons.
    void SetInputPaneVisible(bool visible);
    bool IsInputPaneVisible() const;
    TLQPushButton *SendEmailButton() const { return send_email_button_; }
    TLQPushButton *SendSmsButton() const { return send_sms_button_; }

    TLMessageChatInfo *ChatInfo() const { return chat_info_; }
    MTextEdit *TextInput() const { return text_input_; }
    BasicButton *SendButton() const { return send_button_; }
    QLabel *ReceiverLabel() const { return receiver_label_; }
    QWidget *ToolBar() const { return tool_bar_; }
    TLAudioRecord *AudioRecordBar() const { return audio_record_; }
    QList<TLQPushButton *> ToolButtons() const { return tool_buttons_; }
    TLQPushButton *SendPanicButton() const { return send_panic_button_; }
    TLQPushButton *QuitPanicButton() const { return quit_panic_button_; }
    TLQPushButton *InvitationButton() const { return invitation_button_; }
    const QList<qint64> &PanicSenders() const { return panic_senders_; }
    quint8 PanicState() const { return panic_state_; }
    bool IsRequestPending() const { return request_guard_; }
    int PendingNoticeCount() const { return pending_notices_.size(); }
    QTimer *ReadTimer() const { return read_timer_; }
    TLPhotograph *OpenPhotoWindow() const { return photo_window_; }
    TLVedioRecord *OpenVideoWindow() const { return video_window_; }

signals:
    void SigSendMsgInfo(QString msg);
    void SigSendPicture(QString file_path);
    void SigSendAudio(QString file_path, int time_num);
    void SigSendVideo(QString file_path, int time_num);
    void SigSendFile(QString file_path);
    void SigSendEmail(QString title, QString msg_info, uchar range);
    void SigSendSMS(QString msg_info, uchar range);
    void SigSendPanic(bool checked);
    void SigDownlodeMidea(qlonglong chat_id, qlonglong sql);
    void SigSaveAsFile(qlonglong chat_id, qlonglong sql);
    void SigDeleteNotice(qlonglong sql_id, qlonglong chat_id);
    void SigMsgInfoForward(QString msg_info);
    void SigResendMsgInfo(ResendMsgInfoStruct tag);
    void SigResendMidea(ResendMideaStruct tag);
    void SigMideaInfoForward(ForwardMediaNotice tag);
    void SigLocationInfoForward(double longitude, double latitude, QString name);
    void SigReSendLocation(ReSendLocationStruct tag);
    void SigEmailForward(QString title, QString info);
    void SigResendEmail(ResendEmailStruct tag);
    void SigSMSForward(QString info);
    void SigResendSMS(ResendSMSStruct tag);
    void SigResendReleasePanic(ResendReleasePanicStruct tag);
    void SigResendAlert(ResendAlertStruct tag);
    void SigResendReleaseAlert(ResendReleaseAlertStruct tag);
    void SigResendNewsInfo(ResendNewAndCalendarStruct tag);
    void SigResendCalendarInfo(ResendNewAndCalendarStruct tag);
    void SigNewShareInfo(CallbackSafetyNewsInfoStructOut info);
    void SigNewJoinGroup(qulonglong group_id);
    void SigCalendarShareInfo(NewCalendarInfoStruct info);
    void SigMediaPalyInfo(MediaPlayInfo info);
    void SigPrivateChatMember(qlonglong id, QString name);
    void SigReportCheckIn(qlonglong group_id, qlonglong checkin_id);
    void SigCommentCheckIn(qlonglong group_id, qlonglong checkin_id, qlonglong send_id);
    void SigReportRosterEvent(QString uuid, QString roster_info);
    void SigReportDrillAlert(qlonglong drill_alert_id);
    void SigViewAlertDetails(qlonglong alert_id, int status);
    void SigInvitationClick();
    void SigCrewlyStartView(TaskmStartInfoJsonStruct tag);
    void SigCrewlySubmitView(TaskmTaskStatusSubmitInfoJsonStruct tag);
    void SigCrewlyCloseView(TaskmCloseInfoJsonStruct tag);
    void SigCrewlyAssigneeEditView(TaskmTaskAssigneeEditInfoJsonStruct tag);
    void SigCrewlyTaskCompletedView(TaskmPreviousTaskCompletedInfoJsonStruct tag);
    void SigMapShareView(MapShareInfoStruct tag);
    void SigAssessmentStartInfo(AssessmentStartInfoJsonStruct tag);
    void SigAssessmentCloseInfo(AssessmentCloseInfoJsonStruct tag);
    void SigReportNewInfo(TipOrBullyReportNewInfoStruct tag);
    void SigReportCloseInfo(TipOrBullyReportCloseInfoStruct tag);
    void SigReportOpenInfo(TipOrBullyReportOpenInfoStruct tag);
    void SigReportCommentInfo(TipOrBullyReportCommentInfoStruct tag);
    void SigReportForwardFromInfo(TipOrBullyReportForwardFromInfoStruct tag);
    void SigReportForwardToInfo(TipOrBullyReportForwardToInfoStruct tag);
    void SigReportEscalationFromInfo(TipOrBullyReportEscalationFromInfoStruct tag);
    void SigHtmlLinkUrl(QUrl url, int type);
    void SigHtmlForwardToInfo(MessageE911Info tag);
    void SigResendHtmlMessageInfo(ResendE911MessageInfo tag);
    void SigClearWidgetNotice(ClearWidgetNotice tag);
    void SigClearTipWindows();

public slots:
    void onUpdataMember();
    void onUpdataMemberFlag(qulonglong group_id, bool badgesEnabled, bool secondBadgeFlag);
    void onAddTipsMassgeUp();
    void onSetMessageStatus(NoticeInfoStruct notice, int type);
    void onSetMessageChatStatus(NoticeInfoStruct notice);

    // History pages and unread notices.
    void onShowMoreNotice();
    void onClearUnread();
    void onSetFurthestNotice(bool is_visible, int unread_number);
    void onGetAllUnreadNotice();
    void onCallbackAllUnreadNoticeUpdate(BllGetAllUnreadNoticeStructOut tag);
    void onCallbackNoticeGroupUnreadStatusNotify(MessageGroupUnReadInfoStruct tag);
    void onSigCallbackHistoryNoticeUpdate(BllGetHistoryNoticeStructOut tag);
    void onPushFinish();
    void onShowMoreFinish();
    void onShowAllMember(QList<HistoryNoticeInfo> tag);
    QList<HistoryNoticeInfo> onHistoryNoticeSort(QList<HistoryNoticeInfo> list);
    void onDataSwitch(HistoryNoticeInfo tag, NoticeInfoStruct *out_tag);
    void onReadTimer();

    void onSemdMsg();
    void onNoticeMsg();
    void onShowNoticeMsg();

    // Pictures, audio, video, files, e-mail and SMS.
    void onSendPicture();
    void onPhotographSend(QString file_path);
    void onCancelPhotograph();
    void onSendAudio();
    void onAudioRecordSend(QString file_path, int time_num);
    void onAudioRecordFailure(int code);
    void onAudioCanceRecord();
    void onSendVideo();
    void onVedioRecordSend(QString file_path, int time_num);
    void onVedioCancelRecord();
    void onSendFile();
    bool onIsCanSendFile(QString file_path);
    void onSendEmail();
    void onSendSMS();

    // Panic.
    void onPanicSend();
    void onPanicQuit();
    void onSigCancel();
    void onSigSendPanic();
    void onPanicQuitCancel();
    void onPanicQuitOk();
    void HidePanicButtons();
    void ShowSendPanicButton();
    void ShowQuitPanicButton();
    void RefreshPanicButtons();

    void onMultimediaPrompt();

    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TLQPushButton *AddToolButton(const char *icon, const QString &tip, bool large, bool right);
    // The history request of the filter: the whole group, its managers or
    // a private chat; any other filter asks nothing.
    void RequestHistoryPage(qint64 index, qint64 count);
    void MarkGroupRead();
    // The sum of the rows' heights, each with the space below it.
    int RowHeightSum() const;
    // A new capture file in the group's media folder, named by the time.
    QString NewMediaPath(const QString &suffix) const;
    // Whether capture waits for another one; tells the user when it does.
    bool MediaBusy();
    // The paste check: files pasted from the file manager are sent as files;
    // true when it rewrote the input.
    bool TakePastedFiles();
    void ShowNetworkUnavailable(bool modal);

    qint64 group_id_ = 0;
    qint64 filter_ = 0;
    quint8 kind_ = 0;
    QHash<qint64, ConversationMember> members_;
    QList<qint64> panic_senders_;
    bool badges_enabled_ = false;
    bool second_badge_flag_ = false;
    bool badges_suppressed_ = false;
    quint8 group_type_flag_ = 0;
    bool unread_counting_ = false;
    int unread_ = 0;
    bool accept_files_ = true;
    quint8 panic_state_ = 0;

    // Paging.
    bool first_page_ = false;
    bool clear_before_next_page_ = false;
    bool request_guard_ = false;
    bool skip_mark_read_ = false;
    QTimer *read_timer_;
    QList<HistoryNoticeInfo> pending_notices_;
    int height_before_ = 0;
    int height_after_ = 0;
    bool push_mode_ = false;
    bool push_finished_ = false;

    QPointer<TLPhotograph> photo_window_;
    QPointer<TLVedioRecord> video_window_;
    // One SMS window at a time; it deletes itself when closed.
    QPointer<TLMessageSmSInfo> sms_window_;

    TLMessageChatInfo *chat_info_ = nullptr;
    BasicDpiAwareWidget<QWidget> *list_container_;
    BasicDpiAwareLayout<QHBoxLayout> *list_layout_;
    TLAudioRecord *audio_record_;
    QWidget *tool_bar_;
    QWidget *tool_separator_;
    BasicDpiAwareLayout<QHBoxLayout> *left_tools_;
    BasicDpiAwareLayout<QHBoxLayout> *right_tools_;
    BasicDpiAwareLayout<QVBoxLayout> *input_pane_layout_;
    QList<TLQPushButton *> tool_buttons_;
    TLQPushButton *send_panic_button_ = nullptr;
    TLQPushButton *quit_panic_button_ = nullptr;
    TLQPushButton *invitation_button_ = nullptr;
    TLQPushButton *send_email_button_ = nullptr;
    TLQPushButton *send_sms_button_ = nullptr;
    QWidget *input_area_ = nullptr;
    MTextEdit *text_input_ = nullptr;
    BasicButton *send_button_ = nullptr;
    QLabel *receiver_label_ = nullptr;
};
