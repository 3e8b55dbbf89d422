#pragma once

#include "decoders/tl_forwarded_news_calendar_events.h"
#include "records/tl_notice_records.h"
#include "tl_message_row_hit.h"
#include "tl_package_content.h"
#include "tl_row_bubble_painter.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QUrl>

#include <memory>

class QPainter;
class QTextBrowser;

// How one paint of a row goes.
struct TLRowPaintContext
{
    QPixmap spinner_frame;         // the current picture of the shared sending spinner
    bool text_under_overlay = false; // a selectable view lies over the row's text
};

// One notice of a conversation. A row is no widget: it keeps the notice, its
// kind, texts and states, lays itself out for a width (cached), paints itself
// where the list says, and tells what a point is over. Its painters exist
// only while the list keeps the row near the view. What the user does with a
// row leaves as one signal that carries the notice's ids or a ready record.
class TLMessageChatInfoItem : public QObject
{
    Q_OBJECT

public:
    enum class ContentKind { None, Bubble, Package, News, Calendar };
    enum class Shape { None, LeftStack, RightStack, RightRow, Centred, CentredWithTime };

    explicit TLMessageChatInfoItem(QObject *parent = nullptr);
    ~TLMessageChatInfoItem() override;

    // Layout builders; a row gets exactly one. Sides are 1 received, 2 own
    // (3 centred for a calendar post); another side builds nothing.
    void SetupAudioLayout(int side);
    void SetupVideoLayout(int side);
    void SetupLocationLayout(int side);
    void SetupPictureLayout(int side);
    void SetupPanicLayout(int side);
    void SetupPanicQuitLayout(int side);
    void SetupNewsLayout(int side);
    void SetupCalendarLayout(int side);
    void SetupPackageLayout(int rowKind, qint64 groupId, bool reportFlag, int packageKind);
    void SetupCheckInLayout(int side, qint64 groupId);
    void SetupFileLayout(int side, qint64 groupId);
    void SetupEmailLayout(int side, qint64 groupId);
    void SetupSmsLayout(int side, qint64 groupId);

    // What presses reach: the name and badge open a private chat, the
    // bubble's body opens it, its failed mark re-sends, its placeholder
    // downloads, the post's failed mark re-sends.
    void ConnectNameClicks();
    void ConnectBubbleBody();
    void ConnectBubbleStatusBar();
    void ConnectBubblePlaceholder();
    void ConnectResendButton();

    void SetNoticeInfo(const NoticeInfoStruct &notice);
    const NoticeInfoStruct &NoticeInfo() const { return notice_; }
    qint64 SqlId() const { return notice_.sql_id; }
    void SetNameText(const QString &text);
    QString NameText() const { return name_text_; }
    void SetTimeText(const QString &text);
    QString TimeText() const { return time_text_; }
    // The receiver mark, composed from escaped parts; shows the label.
    void SetReceiverText(const QString &text);
    QString ReceiverText() const { return receiver_text_; }
    bool HasReceiverLabel() const { return has_receiver_label_; }
    bool ReceiverVisible() const { return receiver_visible_; }

    void SetSending(bool on);
    void SetSendFailed(bool on);
    void SetNewFlag(bool on);
    void SetPlaceholderShown(bool on);
    void SetPlaying(bool on);
    void SetProgress(double percent);
    void SetDuration(int seconds);
    void SetPicture(const QString &path);
    void SetLocationText(const QString &text);
    // markup: the text is markup the client composed itself.
    void SetBubbleText(const QString &text, int markup);
    void SetBubbleStyle(int contentType);
    int GetBubbleWidth();
    void SetStatusIconVisible(bool visible);
    void SetSendingAnimation(bool on);
    void SetLocationButtonVisible(bool visible);
    void SetPackageText(const QString &text, int flag);
    void SetViewEnabled(bool enabled);
    void SetDownloadState(int state);
    void SetDownloadProgress(double percent);
    void SetCheckInInfo(const CheckInStartInfoJsonStruct &info);
    void SetExternalMessageInfo(const MessageE911Info &info);
    // A downloaded icon of the row's external message.
    void SetExternalIconFile(const QString &path);
    void SetNewsInfo(const CallbackSafetyNewsInfoStructOut &news);
    void SetCalendarInfo(const NewCalendarInfoStruct &calendar);
    void SetStatusWidgetVisible(bool visible);
    void StartLoadingMovie();
    void StopLoadingMovie();
    void SetPrivateChatBlocked(bool blocked);
    void SetMemberFlag(int flag, bool reachable);

    // Read back by the list, the pane and tests.
    ContentKind Content() const { return content_; }
    Shape LayoutShape() const { return shape_; }
    int Side() const { return side_; }
    const TLRowBubbleState &BubbleState() const { return bubble_; }
    const TLPackageState &PackageState() const { return package_; }
    const CallbackSafetyNewsInfoStructOut &NewsInfo() const { return news_; }
    const NewCalendarInfoStruct &CalendarInfo() const { return calendar_; }
    bool HasNameLabel() const { return has_name_label_; }
    bool StatusWidgetVisible() const { return status_widget_visible_; }
    bool LoadingMovieRunning() const { return loading_movie_; }
    int MemberFlag() const { return member_flag_; }
    bool MemberReachable() const { return member_reachable_; }
    bool PrivateChatBlocked() const { return private_chat_blocked_; }
    int NameCursorShape() const { return name_cursor_shape_; }
    QString MemberIconPath() const { return member_icon_path_; }
    // The menu entries a right press on the content offers, top to bottom.
    QStringList MenuItems() const;

    // Laying out and painting, driven by the list. Widths and places are
    // device pixels; a row paints from its top-left corner.
    int HeightForWidth(int width);
    void Paint(QPainter &painter, const QPoint &topLeft, const TLRowPaintContext &context);
    RowHit HitTest(const QPoint &local);
    // A left press acts on what it hit; a right press inside the content
    // opens the row's menu.
    void Press(const QPoint &local, Qt::MouseButton button);
    QString ToolTipAt(const QPoint &local);
    void ReleasePainters();
    bool HasPainters() const { return painters_ != nullptr; }
    // While a bubble's spinner turns the row wants a repaint every 16 ms.
    bool IsSpinning();
    bool ShowsLoadingMovie() const;

    // Where the name label shows and what it shows after the width rule.
    QRect NameRect() const { return geometry_.name; }
    QString ShownName() const { return geometry_.shown_name; }
    QString NameToolTip() const { return geometry_.name_tool_tip; }
    int ReceiverWidth() const { return geometry_.receiver.width(); }
    // The place of the bubble, the package or the post frame in the row.
    QRect ContentRect() const { return geometry_.content; }
    // The news or calendar frame's height, measured by the list.
    void SetEmbeddedFrameHeight(int height);
    int EmbeddedFrameWidth() const;
    // Whether the frame still has to ask for its pictures (asked once). The
    // answer fills the row's own record, then SigPostImagesArrived.
    bool TakeImageRequest();

    // A text row's text for a selectable view laid over it: its place in the
    // row, what it shows and in which font.
    bool TextOverlay(QRect *rect, QString *text, bool *rich, QFont *font);
    // The view laid over this row's text, whose selection Copy takes.
    void SetSelectionView(QTextBrowser *view);

signals:
    // The row's look changed; geometry: its size may have changed too.
    void SigChanged(bool geometry);
    // The downloaded pictures of the row's post are in its record.
    void SigPostImagesArrived();

    void SigPrivateChatMember(qlonglong id, QString name);
    void SigResendMsgInfo(ResendMsgInfoStruct tag);
    void SigResendNewsInfo(ResendNewAndCalendarStruct tag);
    void SigResendCalendarInfo(ResendNewAndCalendarStruct tag);
    void SigResendMidea(ResendMideaStruct tag);
    void SigReSendLocation(ReSendLocationStruct tag);
    void SigResendReleasePanic(ResendReleasePanicStruct tag);
    void SigResendAlert(ResendAlertStruct tag);
    void SigResendReleaseAlert(ResendReleaseAlertStruct tag);
    void SigResendEmail(ResendEmailStruct tag);
    void SigResendSMS(ResendSMSStruct tag);
    void SigResendHtmlMessageInfo(ResendE911MessageInfo tag);
    void SigMsgInfoForward(QString msg_info);
    void SigMideaInfoForward(ForwardMediaNotice tag);
    void SigLocationInfoForward(double longitude, double latitude, QString name);
    void SigEmailForward(QString title, QString info);
    void SigSMSForward(QString info);
    void SigHtmlForwardToInfo(MessageE911Info tag);
    void SigNewShareInfo(CallbackSafetyNewsInfoStructOut tag);
    void SigNewJoinGroup(qulonglong group_id);
    void SigCalendarShareInfo(NewCalendarInfoStruct tag);
    void SigMessageDelete(qlonglong sql_id, qlonglong chat_id);
    void SigShowMideaInfo(QString file_path, QString file_name, int type);
    void SigShowLocationInfo(double longitude, double latitude, QString name);
    void SigShowEmailInfo(QString title, QString info, int type);
    void SigShowSmsInfo(QString info, int type);
    void SigOpenFolderFile(QString file_path, QString file_name, int type);
    void SigDownlodeMidea(qlonglong chat_id, qlonglong sql);
    void SigSaveAsFile(qlonglong chat_id, qlonglong sql);
    void SigReportCheckIn(qlonglong group_id, qlonglong checkin_id);
    void SigCommentCheckIn(qlonglong group_id, qlonglong checkin_id, qlonglong send_id);
    void SigReportRosterEvent(QString uuid, QString roster_info);
    void SigReportDrillAlert(qlonglong drill_alert_id);
    void SigViewAlertDetails(qlonglong alert_id, int status);
    void SigViewAlertLocation(AlertLocationListStruct tag);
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

public slots:
    void onPrivateChatMember();
    void onResendNotice();
    void onCopyMsgInfo();
    void onMsgInfoForward();
    void onMsgInfoForwardTimer();
    void onMideaInfoForward();
    void onLocationInfoForward();
    void onEmailForward();
    void onSMSForward();
    void onMessageDelete();
    void onShowMessageInfo();
    void onDownlodeMidea();
    void onOpenFolderFile();
    void onSaveAsFile();
    void onReportCheckIn();
    void onClickedView();
    void onAlertDetails();
    void onAlertLocationInfo();
    void onHtmlLinkUrl(QUrl url);
    void onMessageHtmlForward();
    void onSigBubbleBodyRightClicked();

private slots:
    void onNewsImagesDownloaded(CallbackDownloadNewsImageStructOut images);
    void onCalendarImagesDownloaded(CallbackDownloadCalendarImageStructOut images);

private:
    struct Painters;
    struct Geometry
    {
        int width = -1;
        int height = 0;
        QRect name;
        QRect member_icon;
        QRect receiver;
        QRect content;
        QRect time;
        QRect spinner;
        QRect resend;
        QString shown_name;
        QString name_tool_tip;
    };

    enum class Builder { None, Bubble, News, Calendar, Package, CheckIn, File, Email, Sms };

    void SetupBubble(int side, int kind, int leftScheme, int rightScheme, bool withReceiver, Shape rightShape);
    void SetupPostLayout(ContentKind kind, int side);
    void SetupPackage(int packageKind, int rowKind, qint64 groupId, bool reportFlag, Builder builder);
    void Changed();
    void EnsurePainters();
    void Layout(int width);
    QSize ContentSize();
    QString NameToShow() const;
    qint64 ChatId() const;
    void ChangeBubbleState(int flags, bool on);
    bool IsPackage() const { return content_ == ContentKind::Package; }

    NoticeInfoStruct notice_;
    ContentKind content_ = ContentKind::None;
    Shape shape_ = Shape::None;
    Builder builder_ = Builder::None;
    int side_ = 0;
    bool has_name_label_ = false;
    bool has_receiver_label_ = false;
    bool post_gap_ = false; // posts keep 4 px under the name instead of 2
    QString name_text_;
    QString time_text_;
    QString receiver_text_;
    bool receiver_visible_ = false;
    TLRowBubbleState bubble_;
    TLPackageState package_;
    CallbackSafetyNewsInfoStructOut news_;
    NewCalendarInfoStruct calendar_;
    int embedded_height_ = 0;
    bool images_requested_ = false;
    bool status_widget_visible_ = false;
    bool loading_movie_ = false;
    bool private_chat_blocked_ = false;
    int member_flag_ = 0;
    bool member_reachable_ = false;
    int name_cursor_shape_ = 0;
    QString member_icon_path_;
    int member_icon_side_ = 0;
    bool name_clicks_ = false;
    bool body_clicks_ = false;
    bool status_clicks_ = false;
    bool placeholder_clicks_ = false;
    bool resend_clicks_ = false;
    QPointer<QTextBrowser> selection_view_;

    std::unique_ptr<Painters> painters_;
    Geometry geometry_;
};
