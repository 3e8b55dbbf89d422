#pragma once

#include "decoders/tl_external_message_events.h"
#include "records/tl_notice_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QUrl>
#include <QWidget>

class BasicOverlayLayout;
class BasicVerticalScrollArea;
class TLLabel;
class TLMessageChatCanvas;
class TLMessageChatInfoItem;
class TLMessageTipsWindow;
class TLMessageUpTipsWindow;
class TLVideoThumbnails;

// The scrolling message list of one conversation: one row per notice, kept
// by the notice's local store id (at most one row per id), oldest first.
// History pages go in at the top, below "Show More"; live notices at the
// bottom. The rows are painted by one canvas in a scroll area; the list
// builds them, relays what they ask for and keeps the floating tips.
class TLMessageChatInfo : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageChatInfo(QWidget *parent = nullptr);
    ~TLMessageChatInfo() override;

    // Row builders: history (older notices paged in) or live, the row kind
    // (1 another member's notice, 2 the user's own; see each) and the notice.
    void onAddMsgInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddAudioInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddVideoInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddPictureInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddFileInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddLocationInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddEmailInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddSmsInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    // Kinds 202 received, 201 own, 200 centred without sender.
    void onAddHtmlMessageInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddNewsInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    // Kinds 1, 2 and 3 (centred, without sender).
    void onAddCalendarInfo(bool history, int rowKind, const NoticeInfoStruct &notice);

    // Alerts, releases and panics: row kind 1 another member's, 2 the user's own.
    void onAddAlertInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddReleaseAlertInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddPanicInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddPanicQuitInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddReleasePanicInfo(bool history, int rowKind, const NoticeInfoStruct &notice);

    // The events of the safety features, each with the row kind its caller
    // chose (own or other, or a centred kind); a details link emits the
    // event's record for the view that shows it.
    void onAddCheckInInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    // Reported (202) and restarted (999) check-ins, kind 3; ended (203), 4 / 5.
    void onCheckInReport(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddRosterEventStartInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddRosterEventCloseInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddTaskmStartInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddTaskmCloseInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    // Sub-task status (205), assignee (207) and previous tasks (208), kind 22.
    void onAddTaskmInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddMapShareStartInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddMapShareCloseInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddAssessmentStartInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddAssessmentCloseInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddMemberChangeInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    // New, forwarded-from and escalated-from reports (kinds 34 / 35).
    void onAddTipReportInInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    void onAddTipReportCloseInfo(bool history, int rowKind, const NoticeInfoStruct &notice);
    // Opened, commented and forwarded-to reports, kind 38.
    void onAddTipReportProcessInfo(bool history, int rowKind, const NoticeInfoStruct &notice);

    // The steps every builder shares, for builders of other row kinds: a new
    // row that relays its delete; the name and private chat of another
    // member's row; and, after the row is filled, its time, its copy of the
    // notice, its place and its key (stickToBottom: a live row the view
    // follows down).
    TLMessageChatInfoItem *NewRow();
    void ConnectNameClicks(TLMessageChatInfoItem *row, const NoticeInfoStruct &notice);
    void PlaceRow(TLMessageChatInfoItem *row, const NoticeInfoStruct &notice, bool history, bool stickToBottom);
    // "<font color=#0599e9>@%1</font>" with the escaped receiver name, or empty.
    static QString ReceiverMark(const NoticeInfoStruct &notice);

    void ShowNewMessageTip(const NoticeInfoStruct &notice);
    void HideNewMessageTip();
    void AddUpTipsWindow();
    void SetFurthestNotice(bool show, int count);
    void HideFurthestNotice();
    void ShowPendingItems(bool hold);
    QString GetSendTimer(qint64 time) const;

    // The group whose conversation this is: its media folder holds the
    // files of every row, also of the notices that arrived live, which
    // carry no group of their own. A list of no group goes by the row's.
    void SetGroupId(qint64 groupId) { group_id_ = groupId; }

    // What the pane and the other owners reach.
    int NoticeCount() const;
    // The notices in display order (oldest first).
    QList<NoticeInfoStruct> Notices() const;
    const NoticeInfoStruct &NoticeAt(int index) const;
    TLMessageChatInfoItem *RowAt(int index) const;
    TLMessageChatInfoItem *Row(qint64 sqlId) const { return rows_.value(sqlId); }
    const QHash<qint64, TLMessageChatInfoItem *> &Rows() const { return rows_; }
    const QList<qint64> &PendingKeys() const { return pending_keys_; }
    bool HoldFlag() const { return hold_; }
    bool IsRowShown(qint64 sqlId) const;
    // The row's height as laid out (hidden rows 0).
    int RowHeight(int index) const;
    // Takes every row of the notice out (deleted later); nothing when it has none.
    void RemoveRow(qint64 sqlId);
    // Every row out; the tips and "Show More" hidden; pending keys stay.
    void ClearRows();
    TLLabel *ShowMoreLabel() const { return show_more_; }
    BasicVerticalScrollArea *ScrollArea() const { return scroll_area_; }
    TLMessageChatCanvas *Canvas() const { return canvas_; }
    TLMessageTipsWindow *TipsWindow() const { return tips_; }
    TLMessageUpTipsWindow *UpTipsWindow() const { return up_tips_; }
    QWidget *UpTipsHolder() const { return up_tips_holder_; }

signals:
    void SigMediaPalyInfo(MediaPlayInfo info);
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
    void SigNewShareInfo(CallbackSafetyNewsInfoStructOut tag);
    void SigNewJoinGroup(qulonglong group_id);
    void SigCalendarShareInfo(NewCalendarInfoStruct tag);
    void SigShowMore();
    void SigPrivateChatMember(qlonglong id, QString name);
    void SigReportCheckIn(qlonglong group_id, qlonglong checkin_id);
    void SigCommentCheckIn(qlonglong group_id, qlonglong checkin_id, qlonglong send_id);
    void SigReportRosterEvent(QString uuid, QString roster_info);
    void SigReportDrillAlert(qlonglong drill_alert_id);
    void SigViewAlertDetails(qlonglong alert_id, int status);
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
    void SigGetAllUnreadNotice();
    void SigClearTipWindows();

public slots:
    void onShowMore();
    void onUpTipsClick();
    void onClearClickButton();
    void onPrivateChatMember(qlonglong id, QString name);
    void onShowMideaInfo(QString file_path, QString file_name, int type);
    void onOpenFolderFile(QString file_path, QString file_name, int type);
    void onShowEmailInfo(QString title, QString info, int type);
    void onShowSmsInfo(QString info, int type);
    void onShowLocationInfo(double longitude, double latitude, QString name);
    void onViewAlertLocation(AlertLocationListStruct tag);
    QList<QString> onGrupNameListSort(QList<QString> list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // From the scroll bar's value before the user's action.
    void onUserScrolled(int from);
    void onExternalIconUpdateInfo(BllCallbackExternalIconUpdateInfoStructOut tag);
    void onThumbnailReady(qlonglong sqlId, QString path);

private:
    void ConnectMediaRow(TLMessageChatInfoItem *row, int rowKind, const NoticeInfoStruct &notice);
    // The start of a feature row: a packaged text frame of the row kind.
    TLMessageChatInfoItem *NewFeatureRow(int rowKind, const NoticeInfoStruct &notice);
    // The end of one: its trimmed rich text, the name on the other-side kind,
    // its place; a live row of the own kind follows the list down.
    void FinishFeatureRow(TLMessageChatInfoItem *row, const QString &text, const NoticeInfoStruct &notice,
                          bool history, int rowKind, int nameKind, int ownKind);
    // Whether the bottom row lies at least partly in view.
    bool NewestRowInView() const;
    // The alert text's groups wrapped to the width the bubble leaves.
    QString WrappedAlertGroups(TLMessageChatInfoItem *row, const QString &names);

    qint64 group_id_ = 0;
    QHash<qint64, TLMessageChatInfoItem *> rows_;
    QList<qint64> pending_keys_;
    bool hold_ = false;
    TLLabel *show_more_;
    BasicVerticalScrollArea *scroll_area_;
    TLMessageChatCanvas *canvas_;
    BasicOverlayLayout *overlay_;
    TLMessageTipsWindow *tips_;
    QWidget *up_tips_holder_ = nullptr;
    TLMessageUpTipsWindow *up_tips_ = nullptr;
    TLVideoThumbnails *thumbnails_;
};
