/*
 * Builds the pane of one conversation: a message list on top, a recording strip that starts
 * hidden, and an input area with tool buttons. The constructor makes only the skeleton with empty
 * containers; the list, the buttons and the editor are added later by the Init methods, so many
 * methods test for their widget and do nothing while it is absent. Typed text and pictures leave
 * as signals to the owner, and most signals of the list are passed on under the same name.
 * Incoming updates find their row by sql_id. Member data, panic senders and the badge switches are
 * shared state from which names and badges on the rows are worked out.
 */
#include "tl_message_chat_info_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "mtextedit.h"
#include "records/tl_conversation_record_types.h"
#include "tl_audio_record.h"
#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_item.h"
#include "tl_qpush_button.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_length_limit.h"

#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>

namespace {

// Counted in UTF-8 bytes, not characters: 200 ASCII letters fit, but only 66 characters of three
// bytes each (198 bytes), since a 67th would make 201.
constexpr int kMaximumInputBytes = 200;
constexpr int kReadIntervalMs = 10;
constexpr int kFirstRequestDelayMs = 10;

} // namespace

// Builds the fixed layout and the connections that last as long as the frame. The list container
// and the input pane layout stay empty here; InitChatInfo and InitInputPane fill them.
TLMessageChatInfoFrame::TLMessageChatInfoFrame(QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent)
{
    // Queued connections copy their arguments through Qt's meta-type system, which must know the
    // types they carry, so this runs before the connects below.
    registerConversationRecordTypes();
    list_container_ = new BasicDpiAwareWidget<QWidget>(this);
    list_layout_ = new BasicDpiAwareLayout<QHBoxLayout>(list_container_);
    list_layout_->setSpacing(0);
    list_layout_->setContentsMargins(0, 0, 0, 0);

    audio_record_ = new TLAudioRecord(this);
    audio_record_->setFixedHeight(ScaleTruncated(30, dpi_scale_));
    audio_record_->hide();

    auto *upper = new QVBoxLayout;
    upper->setContentsMargins(0, 0, 0, 0);
    upper->setSpacing(0);
    upper->addWidget(list_container_);
    upper->addWidget(audio_record_);

    tool_bar_ = new QWidget(this);
    tool_bar_->setFixedHeight(ScaleTruncated(30, dpi_scale_));
    auto *tools = new QHBoxLayout(tool_bar_);
    tools->setContentsMargins(0, 0, 0, 0);
    left_tools_ = new BasicDpiAwareLayout<QHBoxLayout>;
    left_tools_->SetScaledContentsMargins(5, 0, 0, 0);
    left_tools_->setAlignment(Qt::AlignVCenter);
    right_tools_ = new BasicDpiAwareLayout<QHBoxLayout>;
    tools->addLayout(left_tools_);
    tools->addStretch();
    tools->addLayout(right_tools_);
    tools->addSpacing(ScaleTruncated(10, dpi_scale_));

    // Belongs to the tool bar and is shown and hidden with it in SetToolBarVisible. The line above
    // the editor is a separate widget made in InitInputPane.
    tool_separator_ = new QWidget(this);
    tool_separator_->setFixedHeight(ScaleTruncated(2, dpi_scale_));
    tool_separator_->setStyleSheet(QStringLiteral("background-color: rgb(240,240,240)"));

    auto *inputArea = new QWidget(this);
    // Kept as a member so that SetInputPaneVisible can hide the tool bar, the separators and the
    // editor in one step.
    input_area_ = inputArea;
    inputArea->setMaximumHeight(ScaleTruncated(140, dpi_scale_));
    auto *inputAreaLayout = new QVBoxLayout(inputArea);
    inputAreaLayout->setContentsMargins(0, 0, 0, 0);
    inputAreaLayout->setSpacing(0);
    inputAreaLayout->addWidget(tool_separator_);
    inputAreaLayout->addWidget(tool_bar_);
    input_pane_layout_ = new BasicDpiAwareLayout<QVBoxLayout>;
    input_pane_layout_->setSpacing(0);
    inputAreaLayout->addLayout(input_pane_layout_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(upper);
    layout->addWidget(inputArea);

    connect(audio_record_, &TLAudioRecord::SigRecordSend, this, &TLMessageChatInfoFrame::onAudioRecordSend);
    connect(audio_record_, &TLAudioRecord::SigRecordFailure, this, &TLMessageChatInfoFrame::onAudioRecordFailure);
    connect(audio_record_, &TLAudioRecord::SigCanceRecord, this, &TLMessageChatInfoFrame::onAudioCanceRecord);
    BLLController *controller = BLLController::GetInstance();
    // The controller's signals are queued, so the handlers run from this frame's event loop and
    // not inside the emitting call. With the frame as receiver, Qt drops the connections when the
    // frame is destroyed.
    connect(controller, &BLLController::SigCallbackHistoryNoticeUpdate, this,
            &TLMessageChatInfoFrame::onSigCallbackHistoryNoticeUpdate, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackNoticeGroupUnreadStatusNotify, this,
            &TLMessageChatInfoFrame::onCallbackNoticeGroupUnreadStatusNotify, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackAllUnreadNoticeUpdate, this,
            &TLMessageChatInfoFrame::onCallbackAllUnreadNoticeUpdate, Qt::QueuedConnection);
    // The timer is only set up here, with its interval and its slot; creating the frame does not
    // start it.
    read_timer_ = new QTimer(this);
    read_timer_->setInterval(kReadIntervalMs);
    connect(read_timer_, &QTimer::timeout, this, &TLMessageChatInfoFrame::onReadTimer);
    setAcceptDrops(true);
    TL_LOG_INFO << "acceptDrops: " << acceptDrops();
}

TLMessageChatInfoFrame::~TLMessageChatInfoFrame()
{
    // Capture windows opened from here go with the pane.
    if (video_window_)
        video_window_->onCloseshow();
    // The order of the tests matters: the owner kind is read only once the pointer is set and
    // TLPhotograph reports that it is created. A photo window of another owner kind is left open.
    if (photo_window_ && TLPhotograph::IsCreated() && photo_window_->GetOwnerKind() == 1)
        photo_window_->close();
}

// Creates the message list once; a second call returns at once, so signals are not connected
// twice. The group id is handed over at this point, so group_id_ has to be set before the call.
void TLMessageChatInfoFrame::InitChatInfo()
{
    if (chat_info_)
        return;
    chat_info_ = new TLMessageChatInfo(this);
    TLMessageChatInfo *list = chat_info_;
    list->SetGroupId(group_id_);
    // Signal-to-signal connections: the frame re-emits what the list reports, with no handling of
    // its own, so the owner needs to connect only to the frame. A new list signal reaches the
    // owner only if it gets a line here too.
    connect(list, &TLMessageChatInfo::SigDownlodeMidea, this, &TLMessageChatInfoFrame::SigDownlodeMidea);
    connect(list, &TLMessageChatInfo::SigSaveAsFile, this, &TLMessageChatInfoFrame::SigSaveAsFile);
    connect(list, &TLMessageChatInfo::SigDeleteNotice, this, &TLMessageChatInfoFrame::SigDeleteNotice);
    connect(list, &TLMessageChatInfo::SigMsgInfoForward, this, &TLMessageChatInfoFrame::SigMsgInfoForward);
    connect(list, &TLMessageChatInfo::SigResendMsgInfo, this, &TLMessageChatInfoFrame::SigResendMsgInfo);
    connect(list, &TLMessageChatInfo::SigResendMidea, this, &TLMessageChatInfoFrame::SigResendMidea);
    connect(list, &TLMessageChatInfo::SigMideaInfoForward, this, &TLMessageChatInfoFrame::SigMideaInfoForward);
    connect(list, &TLMessageChatInfo::SigLocationInfoForward, this, &TLMessageChatInfoFrame::SigLocationInfoForward);
    connect(list, &TLMessageChatInfo::SigReSendLocation, this, &TLMessageChatInfoFrame::SigReSendLocation);
    connect(list, &TLMessageChatInfo::SigEmailForward, this, &TLMessageChatInfoFrame::SigEmailForward);
    connect(list, &TLMessageChatInfo::SigResendEmail, this, &TLMessageChatInfoFrame::SigResendEmail);
    connect(list, &TLMessageChatInfo::SigSMSForward, this, &TLMessageChatInfoFrame::SigSMSForward);
    connect(list, &TLMessageChatInfo::SigResendSMS, this, &TLMessageChatInfoFrame::SigResendSMS);
    connect(list, &TLMessageChatInfo::SigResendReleasePanic, this, &TLMessageChatInfoFrame::SigResendReleasePanic);
    connect(list, &TLMessageChatInfo::SigResendAlert, this, &TLMessageChatInfoFrame::SigResendAlert);
    connect(list, &TLMessageChatInfo::SigResendReleaseAlert, this, &TLMessageChatInfoFrame::SigResendReleaseAlert);
    connect(list, &TLMessageChatInfo::SigResendNewsInfo, this, &TLMessageChatInfoFrame::SigResendNewsInfo);
    connect(list, &TLMessageChatInfo::SigResendCalendarInfo, this, &TLMessageChatInfoFrame::SigResendCalendarInfo);
    connect(list, &TLMessageChatInfo::SigNewShareInfo, this, &TLMessageChatInfoFrame::SigNewShareInfo);
    connect(list, &TLMessageChatInfo::SigNewJoinGroup, this, &TLMessageChatInfoFrame::SigNewJoinGroup);
    connect(list, &TLMessageChatInfo::SigCalendarShareInfo, this, &TLMessageChatInfoFrame::SigCalendarShareInfo);
    connect(list, &TLMessageChatInfo::SigMediaPalyInfo, this, &TLMessageChatInfoFrame::SigMediaPalyInfo);
    connect(list, &TLMessageChatInfo::SigPrivateChatMember, this, &TLMessageChatInfoFrame::SigPrivateChatMember);
    connect(list, &TLMessageChatInfo::SigReportCheckIn, this, &TLMessageChatInfoFrame::SigReportCheckIn);
    connect(list, &TLMessageChatInfo::SigCommentCheckIn, this, &TLMessageChatInfoFrame::SigCommentCheckIn);
    connect(list, &TLMessageChatInfo::SigReportRosterEvent, this, &TLMessageChatInfoFrame::SigReportRosterEvent);
    connect(list, &TLMessageChatInfo::SigReportDrillAlert, this, &TLMessageChatInfoFrame::SigReportDrillAlert);
    connect(list, &TLMessageChatInfo::SigViewAlertDetails, this, &TLMessageChatInfoFrame::SigViewAlertDetails);
    connect(list, &TLMessageChatInfo::SigCrewlyStartView, this, &TLMessageChatInfoFrame::SigCrewlyStartView);
    connect(list, &TLMessageChatInfo::SigCrewlySubmitView, this, &TLMessageChatInfoFrame::SigCrewlySubmitView);
    connect(list, &TLMessageChatInfo::SigCrewlyCloseView, this, &TLMessageChatInfoFrame::SigCrewlyCloseView);
    connect(list, &TLMessageChatInfo::SigCrewlyAssigneeEditView, this,
            &TLMessageChatInfoFrame::SigCrewlyAssigneeEditView);
    connect(list, &TLMessageChatInfo::SigCrewlyTaskCompletedView, this,
            &TLMessageChatInfoFrame::SigCrewlyTaskCompletedView);
    connect(list, &TLMessageChatInfo::SigMapShareView, this, &TLMessageChatInfoFrame::SigMapShareView);
    connect(list, &TLMessageChatInfo::SigAssessmentStartInfo, this, &TLMessageChatInfoFrame::SigAssessmentStartInfo);
    connect(list, &TLMessageChatInfo::SigAssessmentCloseInfo, this, &TLMessageChatInfoFrame::SigAssessmentCloseInfo);
    connect(list, &TLMessageChatInfo::SigReportNewInfo, this, &TLMessageChatInfoFrame::SigReportNewInfo);
    connect(list, &TLMessageChatInfo::SigReportCloseInfo, this, &TLMessageChatInfoFrame::SigReportCloseInfo);
    connect(list, &TLMessageChatInfo::SigReportOpenInfo, this, &TLMessageChatInfoFrame::SigReportOpenInfo);
    connect(list, &TLMessageChatInfo::SigReportCommentInfo, this, &TLMessageChatInfoFrame::SigReportCommentInfo);
    connect(list, &TLMessageChatInfo::SigReportForwardFromInfo, this,
            &TLMessageChatInfoFrame::SigReportForwardFromInfo);
    connect(list, &TLMessageChatInfo::SigReportForwardToInfo, this, &TLMessageChatInfoFrame::SigReportForwardToInfo);
    connect(list, &TLMessageChatInfo::SigReportEscalationFromInfo, this,
            &TLMessageChatInfoFrame::SigReportEscalationFromInfo);
    connect(list, &TLMessageChatInfo::SigHtmlLinkUrl, this, &TLMessageChatInfoFrame::SigHtmlLinkUrl);
    connect(list, &TLMessageChatInfo::SigHtmlForwardToInfo, this, &TLMessageChatInfoFrame::SigHtmlForwardToInfo);
    connect(list, &TLMessageChatInfo::SigResendHtmlMessageInfo, this,
            &TLMessageChatInfoFrame::SigResendHtmlMessageInfo);
    connect(list, &TLMessageChatInfo::SigClearTipWindows, this, &TLMessageChatInfoFrame::SigClearTipWindows);
    // Unlike the signals above, this request and the next are handled by the frame itself. The
    // slot here is also the one the timer below calls for the first page.
    connect(list, &TLMessageChatInfo::SigShowMore, this, &TLMessageChatInfoFrame::onShowMoreNotice);
    connect(list, &TLMessageChatInfo::SigGetAllUnreadNotice, this, &TLMessageChatInfoFrame::onGetAllUnreadNotice);
    list->setMinimumWidth(ScaleTruncated(400, dpi_scale_));
    list_layout_->addWidget(list);
    // The first page is asked for once the owner has set the filter.
    first_page_ = true;
    // Passing the frame as context cancels the call if the frame is destroyed before the delay has
    // passed. first_page_ is set beforehand so that it already holds when the slot runs.
    QTimer::singleShot(kFirstRequestDelayMs, this, &TLMessageChatInfoFrame::onShowMoreNotice);
}

// Tool buttons.

TLQPushButton *TLMessageChatInfoFrame::AddToolButton(const char *icon, const QString &tip, bool large, bool right)
{
    // The path is read as Latin-1, so icon names must stay within that character set. The tool bar
    // is the parent and therefore owns the button.
    auto *button = new TLQPushButton(QString::fromLatin1(icon), tool_bar_);
    SetRichTextToolTip(button, tip);
    // A button that is not large keeps the default size of its class.
    if (large)
        button->SetButtonSize(30, 30);
    (right ? right_tools_ : left_tools_)->addWidget(button);
    // Buttons stand in the order in which they were added to their side, so the order of the Init
    // calls decides how the bar looks. The list keeps every button made here, whichever side it is
    // on.
    tool_buttons_ << button;
    return button;
}

// The four buttons need no member of their own, since nothing addresses them one by one later;
// each is connected straight from the returned pointer. Every call adds new buttons, so this is a
// one-time set-up step.
void TLMessageChatInfoFrame::InitMediaButtons()
{
    connect(AddToolButton(":/message/msg_image.png", tr("Send Image"), true, false), &TLQPushButton::clicked, this,
            &TLMessageChatInfoFrame::onSendPicture);
    connect(AddToolButton(":/message/msg_audio.png", tr("Send Audio"), true, false), &TLQPushButton::clicked, this,
            &TLMessageChatInfoFrame::onSendAudio);
    connect(AddToolButton(":/message/msg_video.png", tr("Send Video"), false, false), &TLQPushButton::clicked, this,
            &TLMessageChatInfoFrame::onSendVideo);
    connect(AddToolButton(":/message/msg_file.png", tr("Send File"), false, false), &TLQPushButton::clicked, this,
            &TLMessageChatInfoFrame::onSendFile);
}

void TLMessageChatInfoFrame::InitSendEmailButton()
{
    send_email_button_ = AddToolButton(":/message/msg_email.png", tr("Send Email"), false, false);
    connect(send_email_button_, &TLQPushButton::clicked, this, &TLMessageChatInfoFrame::onSendEmail);
}

void TLMessageChatInfoFrame::InitSendSmsButton()
{
    send_sms_button_ = AddToolButton(":/message/msg_sms.png", tr("Send SMS"), false, false);
    connect(send_sms_button_, &TLQPushButton::clicked, this, &TLMessageChatInfoFrame::onSendSMS);
}

// Starts hidden, as does its counterpart from InitQuitPanicButton, so creating the pair changes
// nothing on the bar until one of them is shown.
void TLMessageChatInfoFrame::InitSendPanicButton()
{
    send_panic_button_ = AddToolButton(":/message/msg_panic_grey.png", tr("Send Panic"), true, false);
    send_panic_button_->hide();
    connect(send_panic_button_, &TLQPushButton::clicked, this, &TLMessageChatInfoFrame::onPanicSend);
}

void TLMessageChatInfoFrame::InitQuitPanicButton()
{
    quit_panic_button_ = AddToolButton(":/message/msg_panic_red.png", tr("Quit Panic"), true, false);
    quit_panic_button_->hide();
    connect(quit_panic_button_, &TLQPushButton::clicked, this, &TLMessageChatInfoFrame::onPanicQuit);
}

void TLMessageChatInfoFrame::InitInvitationButton()
{
    invitation_button_ = AddToolButton(":/message/msg_invitation.png", tr("Invitation"), false, true);
    // The click is passed on as a signal; the owner can then call GetInvitationButtonPosition to
    // place something next to the button.
    connect(invitation_button_, &TLQPushButton::clicked, this, &TLMessageChatInfoFrame::SigInvitationClick);
}

// Gives the button's top left corner in global screen coordinates. Without a button, x and y keep
// the values they came in with, so the caller should set them first.
void TLMessageChatInfoFrame::GetInvitationButtonPosition(int &x, int &y) const
{
    if (!invitation_button_)
        return;
    const QPoint corner = invitation_button_->mapToGlobal(QPoint(0, 0));
    x = corner.x();
    y = corner.y();
}

// The input.

void TLMessageChatInfoFrame::InitInputPane()
{
    // The editor doubles as the mark that the pane exists, which makes repeated calls harmless to
    // the layout. The setters for the placeholder and the receiver line drop their value if called
    // before this has run.
    if (text_input_)
        return;
    QFont inputFont = font();
    inputFont.setPixelSize(ScaleTruncated(14, dpi_scale_));
    auto *separator = new QWidget(this);
    separator->setFixedHeight(ScaleTruncated(2, dpi_scale_));
    separator->setStyleSheet(QStringLiteral("background-color: rgb(240,240,240)"));

    // Created without a parent; Qt gives it one when the nested layouts are attached to
    // input_pane_layout_ at the end of this method.
    text_input_ = new MTextEdit;
    text_input_->setFont(inputFont);
    text_input_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Formatted text from the clipboard is inserted as plain text, so no foreign fonts or colours
    // get into the input.
    text_input_->setAcceptRichText(false);
    // Lets eventFilter see key presses before the editor does, which is how Enter becomes a send
    // key.
    text_input_->installEventFilter(this);
    text_input_->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255); border: none;"));
    text_input_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(text_input_, &QTextEdit::textChanged, this, &TLMessageChatInfoFrame::onNoticeMsg);

    send_button_ = new BasicButton(tr("Send"), 0, 1, this);
    // Matches the empty editor. From here on onShowNoticeMsg switches the button after each text
    // change.
    send_button_->SetEnabled(false);
    connect(send_button_, &QPushButton::clicked, this, &TLMessageChatInfoFrame::onSemdMsg);

    auto *editLayout = new BasicDpiAwareLayout<QVBoxLayout>;
    editLayout->setSpacing(0);
    editLayout->SetScaledContentsMargins(2, 0, 5, 5);
    editLayout->addWidget(text_input_);
    editLayout->addWidget(send_button_, 0, Qt::AlignRight | Qt::AlignBottom);

    receiver_label_ = new BasicDpiAwareWidget<QLabel>(this);
    receiver_label_->setFont(inputFont);
    // Text given to SetReceiverText is read as markup, so a name placed in it has to be escaped by
    // the caller.
    receiver_label_->setTextFormat(Qt::RichText);
    receiver_label_->hide();
    auto *receiverLine = new BasicDpiAwareLayout<QHBoxLayout>;
    receiverLine->SetScaledContentsMargins(5, 5, 0, 0);
    receiverLine->addWidget(receiver_label_);
    receiverLine->addStretch();

    auto *inputLayout = new BasicDpiAwareLayout<QVBoxLayout>;
    inputLayout->setSpacing(0);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    inputLayout->addLayout(receiverLine);
    inputLayout->addLayout(editLayout);

    input_pane_layout_->addWidget(separator);
    input_pane_layout_->addLayout(inputLayout);
}

void TLMessageChatInfoFrame::SetInputPlaceholderText(const QString &text)
{
    if (text_input_)
        text_input_->setPlaceholderText(text);
}

// A placeholder is shown as plain text, so the name goes in unescaped, unlike names written into
// rows: "A&B" gives "@A&B".
void TLMessageChatInfoFrame::SetMentionPlaceholder(const QString &name)
{
    SetInputPlaceholderText(QStringLiteral("@%1").arg(name));
}

void TLMessageChatInfoFrame::SetReceiverText(const QString &text)
{
    if (receiver_label_)
        receiver_label_->setText(text);
}

void TLMessageChatInfoFrame::SetReceiverBarVisible(bool visible)
{
    if (receiver_label_)
        receiver_label_->setVisible(visible);
}

void TLMessageChatInfoFrame::SetToolBarVisible(bool visible)
{
    tool_bar_->setVisible(visible);
    tool_separator_->setVisible(visible);
}

// Decides whether onNoticeMsg looks for pasted files at all. While it is off, every change goes
// straight to the length check.
void TLMessageChatInfoFrame::SetAcceptFiles(bool accept)
{
    accept_files_ = accept;
}

// Only stores the value. Rows take it over when their badge is next written, so set it before the
// badges are worked out.
void TLMessageChatInfoFrame::SetGroupTypeFlag(quint8 flag)
{
    group_type_flag_ = flag;
}

// Enter on the main keys or the keypad sends; with Ctrl held it inserts a line break. Other
// modifiers make no difference, so Shift+Enter sends as well.
bool TLMessageChatInfoFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text_input_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier)
                text_input_->textCursor().insertText(QStringLiteral("\n"));
            else
                onSemdMsg();
            // Ends the event here; otherwise the editor would also handle the key and add its own
            // line break after the send.
            return true;
        }
    }
    return BasicDpiAwareWidget<QWidget>::eventFilter(watched, event);
}

// Runs on every text change. If TakePastedFiles reports that it took the change, neither the
// length limit nor the send button is touched in this pass.
void TLMessageChatInfoFrame::onNoticeMsg()
{
    if (accept_files_ && TakePastedFiles())
        return;
    onShowNoticeMsg();
}

// Keeps the input within the byte limit and enables the send button when anything is left. The cut
// is made at the end, wherever the typing happened: with 190 ASCII letters in place, pasting 20 in
// the middle gives 210, and the last 10 of the whole text go.
void TLMessageChatInfoFrame::onShowNoticeMsg()
{
    const QString text = text_input_->toPlainText();
    int bytes = TextLength(text, LengthUnit::Utf8Bytes);
    if (bytes > kMaximumInputBytes) {
        // Cut once to the longest prefix that fits, quietly, so that a large
        // paste does not run one change per character; pictures in the kept
        // part stay.
        const int keep = LongestPrefixWithin(text, kMaximumInputBytes, LengthUnit::Utf8Bytes).size();
        {
            // Without the blockers the removal would emit textChanged and enter onNoticeMsg again
            // from within this call. They end with the inner block, so later changes are signalled
            // as usual.
            const QSignalBlocker quiet(text_input_);
            const QSignalBlocker quietDocument(text_input_->document());
            QTextCursor cursor(text_input_->document());
            // An index into the plain text can serve as a document position because toPlainText
            // gives one UTF-16 unit per position, with a paragraph break counting as one.
            cursor.setPosition(keep);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        text_input_->moveCursor(QTextCursor::End);
        bytes = TextLength(text_input_->toPlainText(), LengthUnit::Utf8Bytes);
    }
    send_button_->SetEnabled(bytes > 0);
}

// Sends the text first, then each picture in list order, one signal apiece. Text of blanks alone
// is not sent, while other text goes out untrimmed. The Enter key calls this even when the send
// button is disabled, so the check for empty text is needed here.
void TLMessageChatInfoFrame::onSemdMsg()
{
    const QString text = text_input_->GetPlainText();
    if (!text.trimmed().isEmpty())
        emit SigSendMsgInfo(text);
    for (const QString &path : text_input_->GetImageFileList()) {
        // A refused picture goes, and so does the copy the input made of it.
        if (!onIsCanSendFile(path)) {
            QFile::remove(path);
            continue;
        }
        TL_LOG_INFO << path << QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz"));
        photo_window_ = nullptr;
        emit SigSendPicture(path);
    }
    // Runs whatever was sent or refused, so neither text nor pictures are left for the next send.
    text_input_->ClearAll();
}

// Rows.

void TLMessageChatInfoFrame::onUpdataMember()
{
    // Fills in receiver names for rows that were added before the member data was known. Call it
    // after members_ has changed.
    if (!chat_info_)
        return;
    TL_LOG_INFO << "onUpdataMember: " << chat_info_->NoticeCount();
    for (int index = 0; index < chat_info_->NoticeCount(); ++index) {
        TLMessageChatInfoItem *row = chat_info_->RowAt(index);
        const NoticeInfoStruct &notice = row->NoticeInfo();
        // Skips rows without a positive receiver id, rows whose record already carries a name, and
        // receivers that are still unknown; the last get another chance on the next call.
        if (notice.receiver_id <= 0 || !notice.receiver_name.isEmpty() || !members_.contains(notice.receiver_id))
            continue;
        const QString name = members_.value(notice.receiver_id).name.toHtmlEscaped();
        if (notice.notice_type == 1) {
            // Starts from the stored message, not from what the row shows, so a repeated call does
            // not add the name twice. Line breaks are converted before escaping, because escaping
            // first would turn the tag into visible text: "a<br>b<c" becomes a, a newline, then
            // "b&lt;c".
            QString text = notice.msg;
            text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
            text = text.toHtmlEscaped();
            // The two-argument form of arg replaces both markers in one pass, so a "%2" inside a
            // name is not mistaken for the place of the message.
            if (!name.isEmpty())
                text = QStringLiteral("<font color=#0599e9>@%1</font> %2").arg(name, text);
            // Escaped either way, so shown as markup either way.
            row->SetPackageText(text, 1);
        } else if (row->HasReceiverLabel()) {
            row->SetReceiverText(QStringLiteral("<font color=#0599e9>@%1</font>").arg(name));
        }
    }
}

void TLMessageChatInfoFrame::onUpdataMemberFlag(qulonglong group_id, bool badgesEnabled, bool secondBadgeFlag)
{
    // The switches are stored even when there is no list, because onSetMessageChatStatus reads
    // them for rows handled later. The panic senders are fetched only when a list exists, so this
    // call belongs after InitChatInfo.
    panic_senders_.clear();
    badges_enabled_ = badgesEnabled;
    second_badge_flag_ = secondBadgeFlag;
    if (!chat_info_)
        return;
    // This branch also runs when badges are off but not suppressed; onSetMessageChatStatus then
    // works out flag 0 for each row and so removes the badges. Only when badges are both off and
    // suppressed does the shorter loop below clear them directly.
    if (badgesEnabled || !badges_suppressed_) {
        BllGetNoticeGroupPanicInfoStructOut panics;
        BLLController::GetInstance()->BllGetNoticeGroupPanicInfo(static_cast<qint64>(group_id), &panics);
        for (const auto &panic : panics.panic_info)
            panic_senders_ << panic.send_id;
        for (const NoticeInfoStruct &notice : chat_info_->Notices())
            onSetMessageChatStatus(notice);
        return;
    }
    for (int index = 0; index < chat_info_->NoticeCount(); ++index) {
        TLMessageChatInfoItem *row = chat_info_->RowAt(index);
        if (row->MemberFlag() == 0)
            continue;
        row->SetPrivateChatBlocked(group_type_flag_ != 0);
        row->SetMemberFlag(0, false);
    }
}

// Works out a row's badge from its sender and writes it only if it changed. Flag 0 is no badge, 2
// a sender in panic_senders_, and 1 a known member of type 0. The panic test comes first, so such
// a sender never gets flag 1.
void TLMessageChatInfoFrame::onSetMessageChatStatus(NoticeInfoStruct notice)
{
    int flag = 0;
    bool reachable = false;
    const bool known = members_.contains(notice.sender_id);
    // For an unknown sender, value() returns a default entry whose type says nothing about the
    // person, so the type is used only together with known.
    const int memberType = members_.value(notice.sender_id).member_type;
    if (!badges_enabled_ || badges_suppressed_) {
        // no badge
    } else if (panic_senders_.contains(notice.sender_id)) {
        // An anonymous notice from a known member of type 0 gets no badge even though the sender
        // is in the panic set, unless its type is 17.
        if (!(known && memberType == 0 && notice.anonymous && notice.notice_type != 17)) {
            flag = 2;
            // The badge appears under any filter, but the sender is reachable only under two. With
            // filter -1 the result is flag 2 and reachable; with -2 it depends on
            // second_badge_flag_; with 5 it is flag 2 and not reachable.
            reachable = filter_ == -1 || (filter_ == -2 && !second_badge_flag_);
        }
    } else if (known && !second_badge_flag_ && filter_ <= 0) {
        if (memberType == 0) {
            flag = 1;
            reachable = true;
        }
    }
    if (!chat_info_)
        return;
    TLMessageChatInfoItem *row = chat_info_->Row(notice.sql_id);
    // A notice may have no row in the list, and a row that already shows this state is left alone.
    if (!row || (row->MemberFlag() == flag && row->MemberReachable() == reachable))
        return;
    row->SetPrivateChatBlocked(group_type_flag_ != 0);
    row->SetMemberFlag(flag, reachable);
}

// Types 2 to 5 count as media. A notice of type 3 with file_downloaded 0 turns the row's marks on;
// one of type 1 turns them off whatever its download state.
void TLMessageChatInfoFrame::onSetMessageStatus(NoticeInfoStruct notice, int)
{
    const bool media = notice.notice_type >= 2 && notice.notice_type <= 5;
    SetItemSendState(notice.sql_id, media && notice.file_downloaded == 0);
}

// The new flag and the placeholder are always switched together, so a row cannot show one without
// the other through this path.
void TLMessageChatInfoFrame::SetItemSendState(qint64 sql_id, bool b)
{
    if (!chat_info_)
        return;
    if (TLMessageChatInfoItem *row = chat_info_->Row(sql_id)) {
        row->SetNewFlag(b);
        row->SetPlaceholderShown(b);
    }
}

// Changes the single row with this sql_id, not the whole list; other rows keep their playing
// state.
void TLMessageChatInfoFrame::UpdateAllItems(qint64 sql_id, bool playing)
{
    if (!chat_info_)
        return;
    if (TLMessageChatInfoItem *row = chat_info_->Row(sql_id))
        row->SetPlaying(playing);
}

void TLMessageChatInfoFrame::RemoveNoticeRecord(qint64 sql_id)
{
    if (chat_info_)
        chat_info_->RemoveRow(sql_id);
}

// Does nothing unless a recording is running, so callers need not check first.
void TLMessageChatInfoFrame::CancelAudioRecord()
{
    if (audio_record_ && audio_record_->IsRecording())
        audio_record_->onCancelRecord();
}

// Empties the list and tells the owner which notices were in it. The signal is sent even if the
// list had no rows, with an empty set of ids.
void TLMessageChatInfoFrame::ClearAllItems()
{
    if (!chat_info_)
        return;
    ClearWidgetNotice cleared;
    cleared.group_id = group_id_;
    // The ids have to be collected before ClearRows, since they are read from the rows' notices.
    // The signal follows the clearing, so its direct receivers find the list already empty.
    for (int index = 0; index < chat_info_->NoticeCount(); ++index)
        cleared.sql_ids << chat_info_->NoticeAt(index).sql_id;
    chat_info_->ClearRows();
    emit SigClearWidgetNotice(cleared);
}

void TLMessageChatInfoFrame::onAddTipsMassgeUp()
{
    if (chat_info_)
        chat_info_->AddUpTipsWindow();
}

// Unread counter.

void TLMessageChatInfoFrame::ClearUnreadNumber()
{
    unread_ = 0;
}

void TLMessageChatInfoFrame::ReduceUnreadNumber(int n)
{
    // The count stops at zero: with 3 unread, reducing by 5 gives 0 and not -2.
    unread_ = std::max(0, unread_ - n);
}

void TLMessageChatInfoFrame::IncreaseUnreadNumber()
{
    // Only counting up depends on this switch; clearing and reducing work at any time.
    if (unread_counting_)
        ++unread_;
}

// The owner's switches.

void TLMessageChatInfoFrame::SetInputPaneVisible(bool visible)
{
    // Hides the whole lower area, tool bar included. The tool bar's own setting is kept and
    // applies again when the area returns.
    input_area_->setVisible(visible);
}

bool TLMessageChatInfoFrame::IsInputPaneVisible() const
{
    // Asks for the pane's own state. Once the pane has been shown, hiding a parent, such as by
    // changing tabs, does not alter the answer, whereas isVisible would then return false.
    return !input_area_->isHidden();
}
