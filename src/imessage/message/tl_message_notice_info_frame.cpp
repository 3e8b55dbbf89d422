/*
 * Builds the notice area of one group: a bar of tabs above a stack of conversation views, with
 * chat_items_ and chat_frames_ holding both under the same keys. Bursts of texts, media and
 * locations reach every open area through one shared receiver and the area's intake, while other
 * library events go to the frame itself, which empties the intake first. The whole-group
 * conversation has to be added before the others, since they adjust its unread count and fall back
 * to it. onInitialization then fits tabs, buttons and input lines to the group's type and the
 * user's role, and the member file supplies names and closes the tabs of people who have left.
 */
#include "tl_message_notice_info_frame.h"

#include "app_tables/tl_app_event_tables.h"
#include "app_tables/tl_view_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "mtextedit.h"
#include "records/tl_conversation_record_types.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_group_name_item.h"
#include "tl_message_private_chat_bar.h"
#include "tl_notice_intake.h"
#include "tl_qpush_button.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Which conversation a view is: its signals are wired by this role.
enum ChatRole : qint64 { WholeGroup = 0, ReducedWholeGroup = 1, Managers = 2, Private = 3 };

// Tab and conversation keys beside the member ids. The receive side defines the same values, so a
// change has to be made in both places.
constexpr qint64 kGroupChat = -1;
constexpr qint64 kManagersChat = -2;

// The notice areas open now, in the order they opened.
QList<TLMessageNoticeInfoFrame *> &OpenAreas()
{
    // One list for the whole process, shared by all frames: the constructor appends to it and the
    // destructor removes from it.
    static QList<TLMessageNoticeInfoFrame *> areas;
    return areas;
}

// The receiver of the received notices while any area is open.
QPointer<QObject> &NoticeReceiver()
{
    // A QPointer becomes null by itself when the receiver is deleted along with the controller
    // that owns it.
    static QPointer<QObject> receiver;
    return receiver;
}

void StopReceivingNotices()
{
    QPointer<QObject> &receiver = NoticeReceiver();
    if (!receiver)
        return;
    // The last area may close from a notice's slot: the receiver goes once that is done.
    QObject::disconnect(BLLController::GetInstance(), nullptr, receiver, nullptr);
    receiver->deleteLater();
    // Cleared at once although the object still waits for its deletion, so that an area opened in
    // the meantime gets a new receiver from ReceiveNotices.
    receiver = nullptr;
}

} // namespace

// Makes one connection per signal however many areas are open, and hands the event to each area of
// that group. The receiver is the context object, so disconnecting or deleting it ends these
// connections together.
template <typename Event>
void TLMessageNoticeInfoFrame::TakeIn(QObject *receiver, void (BLLController::*signal)(Event),
                                      void (TLMessageNoticeInfoFrame::*slot)(Event))
{
    connect(
        BLLController::GetInstance(), signal, receiver,
        [slot](Event event) {
            // A slot may close an area: each is looked for again before it takes the notice.
            const QList<TLMessageNoticeInfoFrame *> areas = OpenAreas();
            // Runs over a copy, because a slot that opens or closes an area changes the shared
            // list during the loop.
            for (TLMessageNoticeInfoFrame *area : areas) {
                // The search compares pointers only and comes first, so an area that was closed
                // meanwhile is not touched. The lambda then keeps its own copy of the event, since
                // the intake may run it later.
                if (OpenAreas().contains(area) && area->IsThisGroup(event.group_id))
                    area->intake_->Take([area, slot, event] { (area->*slot)(event); });
            }
        },
        Qt::QueuedConnection);
}

// Called by every new area, but only the first one connects; the others find the receiver in
// place. A second set of connections would deliver each notice twice.
void TLMessageNoticeInfoFrame::ReceiveNotices()
{
    QPointer<QObject> &receiver = NoticeReceiver();
    if (receiver)
        return;
    // Owned by the controller and not by an area, since it has to outlive the area that happened
    // to create it.
    receiver = new QObject(BLLController::GetInstance());
    // Texts, media and locations come in bursts: through the intakes.
    TakeIn(receiver, &BLLController::SigCallbackTextNoticeInfo, &TLMessageNoticeInfoFrame::onSigCallbackTextNoticeInfo);
    TakeIn(receiver, &BLLController::SigCallbackAudioNoticeInfo,
           &TLMessageNoticeInfoFrame::onSigCallbackAudioNoticeInfo);
    TakeIn(receiver, &BLLController::SigCallbackVideoNoticeInfo,
           &TLMessageNoticeInfoFrame::onSigCallbackVideoNoticeInfo);
    TakeIn(receiver, &BLLController::SigCallbackPictureNoticeInfo,
           &TLMessageNoticeInfoFrame::onSigCallbackPictureNoticeInfo);
    TakeIn(receiver, &BLLController::SigCallbackFileNoticeInfo, &TLMessageNoticeInfoFrame::onSigCallbackFileNoticeInfo);
    TakeIn(receiver, &BLLController::SigCallbackLocationInfo, &TLMessageNoticeInfoFrame::onSigCallbackLocationInfo);
}

bool TLMessageNoticeInfoFrame::IsTakingIn() const
{
    // True while notices of this group have been accepted but not yet turned into rows.
    return intake_->IsWaiting();
}

// Queued slot calls arrive as MetaCall events. If a text and then a calendar item come in, the
// text may still be in the intake when the calendar's slot is due; flushing here keeps the rows in
// the order of arrival. The shared receiver's own calls go to another object and do not pass
// through here.
bool TLMessageNoticeInfoFrame::event(QEvent *event)
{
    // Whatever else reaches the frame from the library comes after the
    // notices still waiting in the intake.
    if (event->type() == QEvent::MetaCall)
        intake_->Flush();
    return BasicDpiAwareWidget<QWidget>::event(event);
}

TLMessageNoticeInfoFrame::TLMessageNoticeInfoFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , top_bar_(new BasicDpiAwareWidget<QWidget>)
    , chat_stack_(new QStackedWidget)
    , all_members_item_(new TLMessageGroupNameItem(this))
    , all_managers_item_(new TLMessageGroupNameItem(this))
    , chat_bar_(new MessagePrivateChatBar)
    , intake_(new TLNoticeIntake(this))
{
    // Queued connections copy their arguments and need the types registered with Qt, so this
    // precedes the connects below.
    registerConversationRecordTypes();
    qRegisterMetaType<NoticeToForwardStruct>("NoticeToForwardStruct");
    qRegisterMetaType<DownloadNoticeStruct>("DownloadNoticeStruct");
    qRegisterMetaType<AlertSendResStruct>("AlertSendResStruct");

    chat_bar_->setFixedHeight(ScaleTruncated(35, dpi_scale_));
    top_bar_->setFixedHeight(ScaleTruncated(35, dpi_scale_));
    top_bar_->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240); border: none;"));
    // A subclass of QWidget paints the background of its style sheet only with this attribute.
    top_bar_->setAttribute(Qt::WA_StyledBackground);

    // The item id is the key of the tab: onItemClicked compares it to tell the All tab from the
    // rest.
    all_members_item_->SetItemId(kGroupChat);
    all_managers_item_->SetItemId(kManagersChat);
    // Both fixed tabs exist for the frame's whole life. This one stays hidden until
    // onAddChatMemberAllManagers shows it, and RemoveTab hides it again.
    all_managers_item_->hide();
    chat_bar_->AddFixedChatLabel(all_members_item_);
    chat_bar_->AddFixedChatLabel(all_managers_item_);

    auto *barLayout = new QHBoxLayout(top_bar_);
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addSpacing(ScaleTruncated(5, dpi_scale_));
    barLayout->addWidget(chat_bar_);

    auto *content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(chat_stack_);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top_bar_);
    layout->addWidget(content);

    // Results and progress of this frame's requests, and the member file;
    // each slot drops what is not this group's or not pending here.
    BLLController *controller = BLLController::GetInstance();
    // A queued slot runs from the event loop and so passes through event(), which flushes the
    // intake first. Connecting one of these directly would let its result overtake waiting
    // notices.
    const auto queued = Qt::QueuedConnection;
    connect(controller, &BLLController::SigCallbackTextNoticeSendRes, this,
            &TLMessageNoticeInfoFrame::onSigCallbackTextNoticeSendRes, queued);
    connect(controller, &BLLController::SigCallbackAudioNoticeSendRes, this,
            &TLMessageNoticeInfoFrame::onSigCallbackAudioNoticeSendRes, queued);
    connect(controller, &BLLController::SigCallbackAudioNoticeSendPercentage, this,
            &TLMessageNoticeInfoFrame::onSigCallbackAudioNoticeSendPercentage, queued);
    connect(controller, &BLLController::SigCallbackVideoNoticeSendRes, this,
            &TLMessageNoticeInfoFrame::onSigCallbackVideoNoticeSendRes, queued);
    connect(controller, &BLLController::SigCallbackVideoNoticeSendPercentage, this,
            &TLMessageNoticeInfoFrame::onSigCallbackVideoNoticeSendPercentage, queued);
    connect(controller, &BLLController::SigCallbackPictureNoticeSendRes, this,
            &TLMessageNoticeInfoFrame::onSigCallbackPictureNoticeSendRes, queued);
    connect(controller, &BLLController::SigCallbackPictureNoticeSendPercentage, this,
            &TLMessageNoticeInfoFrame::onSigCallbackPictureNoticeSendPercentage, queued);
    connect(controller, &BLLController::SigCallbackFileNoticeSendRes, this,
            &TLMessageNoticeInfoFrame::onSigCallbackFileNoticeSendRes, queued);
    connect(controller, &BLLController::SigCallbackFileNoticeSendPercentage, this,
            &TLMessageNoticeInfoFrame::onSigCallbackFileNoticeSendPercentage, queued);
    connect(controller, &BLLController::SigCallbackEmailSendRes, this,
            &TLMessageNoticeInfoFrame::onSigCallbackEmailSendRes, queued);
    connect(controller, &BLLController::SigCallbackSmsSendRes, this, &TLMessageNoticeInfoFrame::onSigCallbackSmsSendRes,
            queued);
    connect(controller, &BLLController::SigCallbackLocationSendRes, this,
            &TLMessageNoticeInfoFrame::onSigCallbackLocationSendRes, queued);
    connect(controller, &BLLController::SigCallbackNoticeDownloadPercentage, this,
            &TLMessageNoticeInfoFrame::onSigCallbackNoticeDownloadPercentage, queued);
    connect(controller, &BLLController::SigCallbackNoticeDownloadState, this,
            &TLMessageNoticeInfoFrame::onSigCallbackNoticeDownloadState, queued);
    connect(controller, &BLLController::SigCallbackDownloadNoticeGroupMemberStatus, this,
            &TLMessageNoticeInfoFrame::onSigCallbackDownloadNoticeGroupMemberStatus, queued);
    connect(controller, &BLLController::SigExternalMessageSendRes, this,
            &TLMessageNoticeInfoFrame::onExternalMessageSendRes, queued);
    ReceiveNotices();
    // Texts, media and locations have no connection in this constructor; being in this list is
    // what brings them to the frame.
    OpenAreas().append(this);
    connect(controller, &BLLController::SigCallbackNewCalendarInfo, this,
            &TLMessageNoticeInfoFrame::onSigCallbackNewCalendarInfo, queued);
    connect(controller, &BLLController::SigCallbackForwardCalendarInfo, this,
            &TLMessageNoticeInfoFrame::onSigCallbackForwardCalendarInfo, queued);
    connect(controller, &BLLController::SigCallbackForwardNewsInfo, this,
            &TLMessageNoticeInfoFrame::onSigCallbackForwardNewsInfo, queued);
    connect(controller, &BLLController::SigCallbackNewEmailInfo, this, &TLMessageNoticeInfoFrame::onCallbackNewEmailInfo,
            queued);
    connect(controller, &BLLController::SigCallbackNewSmsInfo, this, &TLMessageNoticeInfoFrame::onCallbackNewSmsInfo,
            queued);
    connect(controller, &BLLController::SigCallbackForwardNewsRes, this,
            &TLMessageNoticeInfoFrame::onSigCallbackForwardNewsRes, queued);
    connect(controller, &BLLController::SigCallbackForwardCalendarRes, this,
            &TLMessageNoticeInfoFrame::onSigCallbackForwardCalendarRes, queued);
    connect(controller, &BLLController::SigForwardNewsInfoRes, this, &TLMessageNoticeInfoFrame::onForwardNewsInfoRes,
            queued);
    connect(controller, &BLLController::SigForwardCalendarInfoRes, this,
            &TLMessageNoticeInfoFrame::onForwardCalendarInfoRes, queued);
    connect(controller, &BLLController::SigCallbackExternalMessageInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackExternalMessageInfo, queued);
    connect(controller, &BLLController::SigCallbackCheckInInfo, this, &TLMessageNoticeInfoFrame::onCheckInInfo, queued);
    connect(controller, &BLLController::SigCallbackCheckInClosedInfo, this,
            &TLMessageNoticeInfoFrame::onCheckInClosedInfo, queued);
    connect(controller, &BLLController::SigCallbackCheckInRestartRes, this,
            &TLMessageNoticeInfoFrame::onCallbackCheckInRestartRes, queued);
    connect(controller, &BLLController::SigCallbackCheckInReportInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackCheckInReportInfo, queued);
    connect(controller, &BLLController::SigCallbackAssessmentStartInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackAssessmentStartInfo, queued);
    connect(controller, &BLLController::SigCallbackAssessmentCloseInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackAssessmentCloseInfo, queued);
    connect(controller, &BLLController::SigCallbackNewReportInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackNewReportInfo, queued);
    connect(controller, &BLLController::SigCallbackTaskMStartInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackTaskMStartInfo, queued);
    connect(controller, &BLLController::SigCallbackTaskMCloseInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackTaskMCloseInfo, queued);
    connect(controller, &BLLController::SigCallbackTaskMTaskStatusSubmitInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackTaskMTaskStatusSubmitInfo, queued);
    connect(controller, &BLLController::SigCallbackTaskMTaskAssigneeEditInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackTaskMTaskAssigneeEditInfo, queued);
    connect(controller, &BLLController::SigCallbackTaskMPreviousTaskCompletedInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackTaskMPreviousTaskCompletedInfo, queued);
    connect(controller, &BLLController::SigCallbackRosterEventStartInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackRosterEventStartInfo, queued);
    connect(controller, &BLLController::SigCallbackRosterEventCloseInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackRosterEventCloseInfo, queued);
    connect(controller, &BLLController::SigCallbackMapShareStartInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackMapShareStartInfo);
    connect(controller, &BLLController::SigCallbackMapShareCloseInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackMapShareCloseInfo);
    connect(controller, &BLLController::SigCallbackNoticeGroupMembersChangedInfo, this,
            &TLMessageNoticeInfoFrame::onCallbackNoticeGroupMembersChangedInfo, queued);
    connect(controller, &BLLController::SigCallbackServiceSubscribRes, this,
            &TLMessageNoticeInfoFrame::onSigCallbackServiceSubscribRes, queued);
    connect(controller, &BLLController::SigDeleteNoticeReq, this, &TLMessageNoticeInfoFrame::onDeleteNoticeReq, queued);
    connect(controller, &BLLController::SigCallbackAlertSendRes, this, &TLMessageNoticeInfoFrame::onSigCallbackAlertSendRes,
            queued);
    connect(controller, &BLLController::SigCallbackAlertReleaseRes, this,
            &TLMessageNoticeInfoFrame::onSigCallbackAlertReleaseRes, queued);
    connect(controller, &BLLController::SigCallbackPanicStartRes, this, &TLMessageNoticeInfoFrame::onCallbackPanicStartRes,
            queued);
    connect(controller, &BLLController::SigCallbackPanicQuitRes, this, &TLMessageNoticeInfoFrame::onCallbackPanicQuitRes,
            queued);
    connect(controller, &BLLController::SigCallbackPanicReleaseRes, this,
            &TLMessageNoticeInfoFrame::onSigCallbackPanicReleaseRes, queued);
    connect(controller, &BLLController::SigCallbackAlertInfo, this, &TLMessageNoticeInfoFrame::onSigCallbackAlertInfo,
            queued);
    connect(controller, &BLLController::SigCallbackAlertReleaseInfo, this,
            &TLMessageNoticeInfoFrame::onSigCallbackAlertReleaseInfo, queued);
    connect(controller, &BLLController::SigCallbackPanicStartInfo, this,
            &TLMessageNoticeInfoFrame::onSigCallbackPanicStartInfo, queued);
    connect(controller, &BLLController::SigCallbackPanicQuitInfo, this,
            &TLMessageNoticeInfoFrame::onSigCallbackPanicQuitInfo, queued);
    connect(controller, &BLLController::SigCallbackPanicReleaseInfo, this,
            &TLMessageNoticeInfoFrame::onSigCallbackPanicReleaseInfo, queued);
    connect(controller, &BLLController::SigCallbackPanicSendStatusUpdateInfo, this,
            &TLMessageNoticeInfoFrame::onSigCallbackPanicSendStatusUpdateInfo, queued);
    connect(controller, &BLLController::SigCallbackPanicCoordinateInfo, this,
            &TLMessageNoticeInfoFrame::onSigCallbackPanicCoordinateInfo, queued);
    connect(controller, &BLLController::SigCallbackPanicStatusInGroup, this,
            &TLMessageNoticeInfoFrame::onSigCallbackPanicStatusInGroup, queued);
}

TLMessageNoticeInfoFrame::~TLMessageNoticeInfoFrame()
{
    // The frame leaves the list before the check, so the last area to close finds it empty and
    // stops the shared receiver.
    OpenAreas().removeOne(this);
    if (OpenAreas().isEmpty())
        StopReceivingNotices();
    // The entry is used when the whole-group conversation is built. Without the removal, the next
    // area of this group would offer the same jump to old unread notices again.
    FurthestUnreadTable.remove(group_info_.group_id);
}

// Small helpers.

bool TLMessageNoticeInfoFrame::IsGroupManager() const
{
    // Role 0 is an ordinary member; every other role counts as a manager.
    return group_info_.role_type != 0;
}

bool TLMessageNoticeInfoFrame::HasMemberAlias() const
{
    // An alias made only of spaces counts as none.
    return !group_info_.member_alias.trimmed().isEmpty();
}

QString TLMessageNoticeInfoFrame::FileNameOfPath(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and the whole string is the name.
    // For "a/b.txt" the slash is at 1 and the result starts at 2, "b.txt". A path ending in a
    // slash gives an empty name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

qint64 TLMessageNoticeInfoFrame::GetFileSize(const QString &path)
{
    QFile file(path);
    // The file is opened to learn whether it can be read at all. A file that cannot be opened
    // gives 0 just like an empty one, so callers cannot tell the two apart.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    return file.size();
}

void TLMessageNoticeInfoFrame::ShowNetworkError()
{
    ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                        QMessageBox::Ok, this);
}

// Reduces the member table to the name and type the views need. Each call builds a new table, so
// for several views it is built once and passed to all of them.
QHash<qint64, ConversationMember> TLMessageNoticeInfoFrame::MemberDirectory() const
{
    QHash<qint64, ConversationMember> directory;
    for (auto member = group_members_.cbegin(); member != group_members_.cend(); ++member)
        directory.insert(member.key(), ConversationMember{member->name, member->type});
    return directory;
}

// Conversations.

TLMessageChatInfoFrame *TLMessageNoticeInfoFrame::NewChatFrame()
{
    // The frame is the parent only at first; adding the view to the stack makes the stack's its
    // parent. The caller has to add it there and enter it in chat_frames_.
    auto *view = new TLMessageChatInfoFrame(this);
    view->SetGroupId(group_info_.group_id);
    return view;
}

void TLMessageNoticeInfoFrame::GiveMediaFolder(TLMessageChatInfoFrame *view)
{
    BllNoticeGroupMediaFilePathStructOut folder;
    BLLController::GetInstance()->BllGetNoticeGroupMediaFilePath(group_info_.group_id, QString(), &folder);
    TL_LOG_INFO << "media folder:" << folder.file_path;
    // The text input exists only after InitInputPane, so calling this earlier would leave the
    // input without its media folder.
    if (view->TextInput())
        view->TextInput()->SetCurrentMediaPath(folder.file_path);
}

// Wires a view by its role. It must run once per view: the connections are not unique, so a second
// call would make each slot run twice, for instance sending a message two times.
void TLMessageNoticeInfoFrame::ConnectChatFrame(TLMessageChatInfoFrame *view, qint64 role)
{
    using V = TLMessageChatInfoFrame;
    using F = TLMessageNoticeInfoFrame;
    // Four flags cover the roles. The whole group gets every block below, the reduced one only the
    // common block and the one for either whole-group form, and managers and private conversations
    // each lack some group-wide actions.
    const bool whole = role == WholeGroup;
    const bool anyWhole = whole || role == ReducedWholeGroup;
    const bool full = role != ReducedWholeGroup;

    // Every conversation.
    connect(view, &V::SigSendMsgInfo, this, &F::onSendMsgInfo);
    connect(view, &V::SigResendMsgInfo, this, &F::onResendMsgInfo);
    connect(view, &V::SigClearWidgetNotice, this, &F::SigClearWidgetNotice);
    connect(view, &V::SigDeleteNotice, this, &F::onDeleteNotice);
    connect(view, &V::SigMsgInfoForward, this, &F::onMsgInfoForward);
    // Media, locations, files and HTML messages are left out for the reduced conversation, which
    // sends only text.
    if (full) {
        connect(view, &V::SigMideaInfoForward, this, &F::onMideaInfoForward);
        connect(view, &V::SigLocationInfoForward, this, &F::onLocationInfoForward);
        connect(view, &V::SigHtmlForwardToInfo, this, &F::onHtmlForwardToInfo);
        connect(view, &V::SigSendPicture, this, &F::onSendPicture);
        connect(view, &V::SigSendAudio, this, &F::onSendAudio);
        connect(view, &V::SigSendVideo, this, &F::onSendVideo);
        connect(view, &V::SigSendFile, this, &F::onSendFile);
        connect(view, &V::SigDownlodeMidea, this, &F::onDownlodeMidea);
        connect(view, &V::SigSaveAsFile, this, &F::onSaveAsFile);
        connect(view, &V::SigResendMidea, this, &F::onResendMidea);
        connect(view, &V::SigMediaPalyInfo, this, &F::onMediaPlayinfo);
        connect(view, &V::SigHtmlLinkUrl, this, &F::onHtmlLinkUrl);
        connect(view, &V::SigResendHtmlMessageInfo, this, &F::onResendHtmlMessageInfo);
        connect(view, &V::SigInvitationClick, this, &F::onInvitationClick);
        connect(view, &V::SigReportDrillAlert, this, &F::onReportDrillAlert);
        connect(view, &V::SigViewAlertDetails, this, &F::onViewAlertDetails);
        connect(view, &V::SigMapShareView, this, &F::SigMapShareView);
        connect(view, &V::SigAssessmentStartInfo, this, &F::SigAssessmentStartInfo);
        connect(view, &V::SigAssessmentCloseInfo, this, &F::SigAssessmentCloseInfo);
    }
    // E-mail, SMS, panic and alert actions concern the group as a whole, so side conversations do
    // not get them.
    if (whole) {
        connect(view, &V::SigSendEmail, this, &F::onSendEmail);
        connect(view, &V::SigSendSMS, this, &F::onSendSMS);
        connect(view, &V::SigReSendLocation, this, &F::onReSendLocation);
        connect(view, &V::SigResendEmail, this, &F::onResendEmail);
        connect(view, &V::SigResendSMS, this, &F::onResendSMS);
        connect(view, &V::SigEmailForward, this, &F::onEmailForward);
        connect(view, &V::SigSMSForward, this, &F::onSMSForward);
        connect(view, &V::SigSendPanic, this, &F::onSendPanic);
        connect(view, &V::SigResendReleasePanic, this, &F::onResendReleasePanic);
        connect(view, &V::SigResendAlert, this, &F::onResendAlert);
        connect(view, &V::SigResendReleaseAlert, this, &F::onResendReleaseAlert);
    }
    if (anyWhole) {
        connect(view, &V::SigClearTipWindows, this, &F::onClearTipWindows);
        connect(view, &V::SigNewJoinGroup, this, &F::onSigNewJoinGroup);
        connect(view, &V::SigResendNewsInfo, this, &F::onResendNewsInfo);
        connect(view, &V::SigNewShareInfo, this, &F::onSigNewShareInfo);
        connect(view, &V::SigCalendarShareInfo, this, &F::onSigCalendarShareInfo);
        connect(view, &V::SigResendCalendarInfo, this, &F::onResendCalendarInfo);
    }
    // This request opens a private conversation with a member, so a view that is already private
    // is not wired for it.
    if (whole || role == Managers)
        connect(view, &V::SigPrivateChatMember, this, &F::onSigPrivateChatMember);
    // Connected signal to signal: the frame only passes these on to whoever listens to it and does
    // nothing with them itself.
    if (whole || role == Private) {
        connect(view, &V::SigReportCheckIn, this, &F::SigReportCheckIn);
        connect(view, &V::SigCommentCheckIn, this, &F::SigCommentCheckIn);
        connect(view, &V::SigReportRosterEvent, this, &F::SigReportRosterEvent);
        connect(view, &V::SigCrewlyStartView, this, &F::SigCrewlyStartView);
        connect(view, &V::SigCrewlySubmitView, this, &F::SigCrewlySubmitView);
        connect(view, &V::SigCrewlyCloseView, this, &F::SigCrewlyCloseView);
        connect(view, &V::SigCrewlyAssigneeEditView, this, &F::SigCrewlyAssigneeEditView);
        connect(view, &V::SigCrewlyTaskCompletedView, this, &F::SigCrewlyTaskCompletedView);
        connect(view, &V::SigReportNewInfo, this, &F::SigReportNewInfo);
        connect(view, &V::SigReportCloseInfo, this, &F::SigReportCloseInfo);
        connect(view, &V::SigReportOpenInfo, this, &F::SigReportOpenInfo);
        connect(view, &V::SigReportCommentInfo, this, &F::SigReportCommentInfo);
        connect(view, &V::SigReportForwardFromInfo, this, &F::SigReportForwardFromInfo);
        connect(view, &V::SigReportForwardToInfo, this, &F::SigReportForwardToInfo);
        connect(view, &V::SigReportEscalationFromInfo, this, &F::SigReportEscalationFromInfo);
    }
}

// Builds the whole-group conversation. Mode 2 gives the reduced, text-only form with neither tool
// bar nor dropped files; other modes give the full form with its buttons.
void TLMessageNoticeInfoFrame::onAddChatMemberAllmermber(int mode)
{
    // The item is created once in the constructor, so a repeated call would otherwise connect the
    // same click again.
    connect(all_members_item_, &TLMessageGroupNameItem::SigShowMemberItem, this, &TLMessageNoticeInfoFrame::onItemClicked,
            Qt::UniqueConnection);
    all_members_item_->SetName(tr("All"));
    all_members_item_->SetClosable(false);
    all_members_item_->SetUnreadNumber(0);
    chat_items_.insert(kGroupChat, all_members_item_);
    for (TLMessageGroupNameItem *item : qAsConst(chat_items_))
        item->SetSelected(item == all_members_item_);

    TLMessageChatInfoFrame *view = NewChatFrame();
    const bool circle = group_info_.group_subtype == 8;
    if (mode == 2) {
        ConnectChatFrame(view, ReducedWholeGroup);
        // Has to come before the calls on TextInput() further down, which use the input without a
        // check.
        view->InitInputPane();
        view->SetToolBarVisible(false);
        view->SetAcceptFiles(false);
        view->InitChatInfo();
        view->onAddTipsMassgeUp();
        view->SetGroupTypeFlag(circle ? 1 : 0);
        view->SetMemberDirectory(MemberDirectory());
        view->SetConversationKind(2);
        view->SetBadgesSuppressed(group_info_.extended_group_type == 1);
        view->TextInput()->SetModeFlag(true);
        // This conversation sends text only: a pasted picture would show in
        // the input and then be left out of the message.
        view->TextInput()->SetImagePasteDisabled(true);
        chat_stack_->addWidget(view);
        chat_frames_.insert(kGroupChat, view);
        chat_stack_->setCurrentWidget(view);
        view->SetConversationFilter(kGroupChat);
    } else {
        ConnectChatFrame(view, WholeGroup);
        view->InitQuitPanicButton();
        view->InitSendPanicButton();
        view->InitMediaButtons();
        view->InitSendEmailButton();
        view->InitSendSmsButton();
        // Built here only when the switch is on. If the group turns it on later,
        // ApplyInvitationSwitch creates the button then.
        if (group_info_.invitation_switch == 1)
            view->InitInvitationButton();
        view->InitInputPane();
        view->InitChatInfo();
        view->onAddTipsMassgeUp();
        view->SetGroupTypeFlag(circle ? 1 : 0);
        view->SetMemberDirectory(MemberDirectory());
        view->SetConversationKind(static_cast<quint8>(mode));
        chat_stack_->addWidget(view);
        chat_frames_.insert(kGroupChat, view);
        chat_stack_->setCurrentWidget(view);
        view->SetConversationFilter(kGroupChat);
        // A user with a running panic in this group gets the button to quit it. Otherwise the send
        // button is shown first and then adjusted to the group's message kinds.
        if (OwnPanicGroups.value(group_info_.group_id)) {
            view->ShowQuitPanicButton();
        } else {
            view->ShowSendPanicButton();
            // Looks the view up in chat_frames_, so it works only because the view was inserted
            // above.
            onInitializationPanicIconState();
        }
    }
    view->onUpdataMemberFlag(group_info_.group_id, IsGroupManager(), HasMemberAlias());
    // The line naming the receivers is for managers without an alias, in groups other than subtype
    // 8.
    if (IsGroupManager() && !HasMemberAlias() && !circle)
        SetReceiverAll(view, true);
    GiveMediaFolder(view);
    // The focus is set after control has returned to the event loop. With the frame as context,
    // the timer's call is dropped if the frame is destroyed first.
    QTimer::singleShot(20, this, &TLMessageNoticeInfoFrame::onInfoTextedit);
    // Looked up with constFind, which adds no entry for a group that has none. A count of 0 shows
    // no jump button either.
    const auto furthest = FurthestUnreadTable.constFind(group_info_.group_id);
    if (furthest != FurthestUnreadTable.constEnd() && furthest->unread_notice_count != 0)
        view->onSetFurthestNotice(true, furthest->unread_notice_count);
}

// The other views begin to count because they are now behind. The chosen view's own counting is
// left alone, since callers use this before that view is in chat_frames_.
void TLMessageNoticeInfoFrame::SelectTabHidingOthers(qint64 key)
{
    for (auto item = chat_items_.cbegin(); item != chat_items_.cend(); ++item) {
        (*item)->SetSelected(item.key() == key);
        if (item.key() != key)
            if (TLMessageChatInfoFrame *other = chat_frames_.value(item.key()))
                other->SetUnreadCounting(true);
    }
}

// The part common to the managers' and the private conversations. The caller still has to put the
// view into the stack and the table, and give it its media folder and filter.
TLMessageChatInfoFrame *TLMessageNoticeInfoFrame::NewSideConversation(qint64 role, const QString &mention)
{
    TLMessageChatInfoFrame *view = NewChatFrame();
    ConnectChatFrame(view, role);
    view->InitMediaButtons();
    if (group_info_.invitation_switch == 1)
        view->InitInvitationButton();
    view->InitInputPane();
    if (role == Private)
        view->SetMentionPlaceholder(mention);
    view->InitChatInfo();
    view->SetGroupTypeFlag(group_info_.group_subtype == 8 ? 1 : 0);
    return view;
}

// Adds the managers' tab without leaving the whole group in front: the new tab is selected first
// and the selection then goes back to All.
void TLMessageNoticeInfoFrame::onAddChatMemberAllManagers()
{
    all_managers_item_->show();
    // The tab is hidden and not deleted when it is removed, so the same item comes through here
    // again for a user who regains the role.
    connect(all_managers_item_, &TLMessageGroupNameItem::SigShowMemberItem, this,
            &TLMessageNoticeInfoFrame::onItemClicked, Qt::UniqueConnection);
    all_managers_item_->SetName(tr("All Managers"));
    all_managers_item_->SetClosable(false);
    all_managers_item_->SetUnreadNumber(0);
    chat_items_.insert(kManagersChat, all_managers_item_);
    SelectTabHidingOthers(kManagersChat);

    TLMessageChatInfoFrame *view = NewSideConversation(Managers, QString());
    GiveMediaFolder(view);
    chat_stack_->addWidget(view);
    chat_frames_.insert(kManagersChat, view);
    view->SetUnreadCounting(true);
    view->onUpdataMemberFlag(group_info_.group_id, IsGroupManager(), HasMemberAlias());
    if (IsGroupManager() && !HasMemberAlias() && group_info_.group_subtype != 8)
        SetReceiverManagers(view, true);

    // While All is selected no conversation counts, as its notices are visible there. With tabs
    // -1, 12 and -2, the first two start counting further up and all three end with counting off
    // and -1 selected. Without a whole-group view the managers' tab stays selected.
    if (TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat)) {
        chat_stack_->setCurrentWidget(whole);
        for (auto item = chat_items_.cbegin(); item != chat_items_.cend(); ++item) {
            (*item)->SetSelected(item.key() == kGroupChat);
            if (TLMessageChatInfoFrame *conversation = chat_frames_.value(item.key()))
                conversation->SetUnreadCounting(false);
        }
        view->SetConversationFilter(kManagersChat);
    }
}

// Opens a private conversation with a member, or brings the existing one to the front, so a member
// has at most one tab.
void TLMessageNoticeInfoFrame::onAddChatMemberItem(qlonglong member_id, QString name)
{
    if (!chat_items_.contains(member_id)) {
        auto *item = new TLMessageGroupNameItem(this);
        item->SetItemId(member_id);
        item->SetName(name);
        connect(item, &TLMessageGroupNameItem::SigDeleteChatMemberItem, this,
                &TLMessageNoticeInfoFrame::onDeleteChatMemberItem);
        connect(item, &TLMessageGroupNameItem::SigShowMemberItem, this, &TLMessageNoticeInfoFrame::onItemClicked);
        chat_bar_->AddChatLabel(item);
        chat_items_.insert(member_id, item);
        // The new view is not in chat_frames_ yet, so this affects only the conversations that
        // were there before.
        SelectTabHidingOthers(member_id);

        TLMessageChatInfoFrame *view = NewSideConversation(Private, name);
        chat_stack_->addWidget(view);
        chat_frames_.insert(member_id, view);
        chat_stack_->setCurrentWidget(view);
        view->SetConversationFilter(member_id);
        view->onUpdataMemberFlag(group_info_.group_id, IsGroupManager(), HasMemberAlias());
        GiveMediaFolder(view);
        // A new conversation has no unread notices, so there is nothing to take off the All tab.
        return;
    }
    TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat);
    for (auto item = chat_items_.cbegin(); item != chat_items_.cend(); ++item) {
        TLMessageChatInfoFrame *conversation = chat_frames_.value(item.key());
        if (item.key() == member_id) {
            (*item)->SetSelected(true);
            // Read before the count is cleared, because the same number is taken off the whole
            // group. With 5 unread in the whole group and 2 here, this tab ends at 0 and All at 3.
            const int unread = conversation ? conversation->GetUnreadNumber() : 0;
            if (conversation) {
                conversation->SetUnreadCounting(false);
                conversation->ClearUnreadNumber();
            }
            (*item)->SetUnreadNumber(0);
            if (whole) {
                whole->ReduceUnreadNumber(unread);
                onSetItemUnreadNum(kGroupChat, whole->GetUnreadNumber());
            }
        } else {
            (*item)->SetSelected(false);
            // Everything behind the private conversation counts from now on, the whole group
            // included.
            if (conversation)
                conversation->SetUnreadCounting(true);
        }
    }
    if (TLMessageChatInfoFrame *view = chat_frames_.value(member_id))
        chat_stack_->setCurrentWidget(view);
}

// Takes the tab out of the table and removes its item, except for the two fixed tabs, which belong
// to the frame for its whole life.
void TLMessageNoticeInfoFrame::RemoveTab(qint64 key)
{
    TLMessageGroupNameItem *item = chat_items_.take(key);
    if (!item || item == all_members_item_)
        return;
    // Only hidden, since onAddChatMemberAllManagers uses the same item again.
    if (item == all_managers_item_) {
        item->hide();
        return;
    }
    chat_bar_->RemoveChatLabel(item);
    item->hide();
    // The call can come from this item's own close signal, so it may not be deleted until that
    // signal has been handled.
    item->deleteLater();
}

// Taken from the table first, so no notice is delivered to a view that is about to go. Removing a
// widget from the stack does not delete it, hence the deleteLater.
void TLMessageNoticeInfoFrame::RemoveConversation(qint64 key)
{
    TLMessageChatInfoFrame *view = chat_frames_.take(key);
    if (!view)
        return;
    chat_stack_->removeWidget(view);
    view->deleteLater();
}

// Closes a private conversation, at the user's wish or because onReadXml no longer finds the
// member in the group.
void TLMessageNoticeInfoFrame::onDeleteChatMemberItem(qlonglong member_id)
{
    TLMessageChatInfoFrame *view = chat_frames_.value(member_id);
    if (!chat_items_.contains(member_id) || !view)
        return;
    // Has to be read before the view is removed. Counting is off for the view in front, and for
    // every view while All is selected.
    const bool wasShown = !view->IsUnreadCounting();
    RemoveTab(member_id);
    RemoveConversation(member_id);
    // The whole group comes to the front, and there all notices are visible, so every tab and view
    // is set to 0 and stops counting. Closing a tab in the background leaves the other counts as
    // they are.
    if (wasShown) {
        ShowGroupChat();
        for (auto item = chat_items_.cbegin(); item != chat_items_.cend(); ++item) {
            (*item)->SetUnreadNumber(0);
            if (TLMessageChatInfoFrame *conversation = chat_frames_.value(item.key())) {
                conversation->SetUnreadCounting(false);
                conversation->ClearUnreadNumber();
            }
        }
    }
}

// Adapting to the group's state.

void TLMessageNoticeInfoFrame::KeepOnlyGroupChat(bool clearGroupBadge)
{
    // A copy of the keys, because RemoveTab takes entries out of the table during the loop.
    const QList<qint64> keys = chat_items_.keys();
    for (qint64 key : keys) {
        if (key == kGroupChat) {
            all_members_item_->SetSelected(true);
            // Clears both the number on the tab and the view's own count; with only one of them
            // cleared, the next notice would bring the old total back.
            if (clearGroupBadge) {
                all_members_item_->SetUnreadNumber(0);
                if (TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat))
                    whole->onClearUnread();
            }
        } else {
            RemoveTab(key);
        }
    }
    // Gone through separately from the tabs, so a conversation without a tab is removed as well.
    const QList<qint64> conversations = chat_frames_.keys();
    for (qint64 key : conversations)
        if (key != kGroupChat)
            RemoveConversation(key);
    if (TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat))
        chat_stack_->setCurrentWidget(whole);
}

// Value 1 shows the button and 0 hides it; any other value leaves it as it is. The button is
// created on first need, because the view may have been built while the switch was off.
void TLMessageNoticeInfoFrame::ApplyInvitationSwitch(TLMessageChatInfoFrame *view)
{
    if (group_info_.invitation_switch == 1) {
        if (!view->InvitationButton())
            view->InitInvitationButton();
        view->InvitationButton()->show();
    } else if (group_info_.invitation_switch == 0 && view->InvitationButton()) {
        view->InvitationButton()->hide();
    }
}

// Kind 8 in the group's list allows the panic buttons. Which of them is shown is left to the
// view's refresh.
void TLMessageNoticeInfoFrame::ShowPanicButtonsByKinds(TLMessageChatInfoFrame *view)
{
    if (group_info_.msg_type_arr.contains(8))
        view->RefreshPanicButtons();
    else
        view->HidePanicButtons();
}

// Fits the area to the group's present state and can run again whenever that changes. Extended
// type 1 and subtype 8 keep only the whole-group conversation, without a tab bar. In other groups
// the user's role decides on the tabs, the input and the buttons.
void TLMessageNoticeInfoFrame::onInitialization()
{
    TL_LOG_INFO << "onInitialization" << group_info_.group_subtype;
    TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat);
    if (group_info_.extended_group_type == 1) {
        top_bar_->hide();
        // With the tab bar hidden the user could not leave a side conversation, so these are
        // closed and the whole group is put in front.
        KeepOnlyGroupChat(false);
        if (whole) {
            whole->SetInputPaneVisible(true);
            SetReceiverAll(whole, false);
        }
    } else if (group_info_.group_subtype == 8) {
        top_bar_->hide();
        KeepOnlyGroupChat(false);
        if (whole) {
            whole->SetInputPaneVisible(true);
            if (whole->SendEmailButton())
                whole->SendEmailButton()->hide();
            if (whole->SendSmsButton())
                whole->SendSmsButton()->hide();
            // For this subtype the buttons are refreshed without asking for kind 8 in the group's
            // list.
            whole->RefreshPanicButtons();
            ApplyInvitationSwitch(whole);
        }
        SetReceiverLines();
    } else {
        top_bar_->show();
        for (TLMessageChatInfoFrame *view : qAsConst(chat_frames_))
            ApplyInvitationSwitch(view);
        if (IsGroupManager()) {
            // The check lets this method run repeatedly without building a second managers'
            // conversation.
            if (!chat_items_.contains(kManagersChat))
                onAddChatMemberAllManagers();
            BllGetGroupVipInfoStructOut vip;
            // Without a VIP id nothing is asked and the record keeps its default values.
            if (!group_info_.vip_id.isEmpty())
                BLLController::GetInstance()->BllGetGroupVipInfo(group_info_.vip_id, &vip);
            whole = chat_frames_.value(kGroupChat);
            if (!whole)
                return;
            whole->SetInputPaneVisible(true);
            const QList<quint8> &kinds = group_info_.msg_type_arr;
            // Each button needs both the group's message kind and the matching VIP right. With
            // kinds 10 and rights 5 and 6, SMS is shown and e-mail is hidden, as kind 11 is
            // missing.
            if (whole->SendEmailButton())
                whole->SendEmailButton()->setVisible(kinds.contains(11) && vip.vip_purview.contains(5));
            if (whole->SendSmsButton())
                whole->SendSmsButton()->setVisible(kinds.contains(10) && vip.vip_purview.contains(6));
            ShowPanicButtonsByKinds(whole);
        } else {
            // Someone who is no longer a manager loses the managers' tab and the private ones, and
            // the All tab starts again without unread notices.
            KeepOnlyGroupChat(true);
            if (whole) {
                // In groups of subtype 9 ordinary members can only read, so the whole input pane
                // goes.
                if (group_info_.group_subtype == 9) {
                    whole->SetInputPaneVisible(false);
                } else {
                    whole->SetInputPaneVisible(true);
                    if (whole->SendEmailButton())
                        whole->SendEmailButton()->hide();
                    if (whole->SendSmsButton())
                        whole->SendSmsButton()->hide();
                    ShowPanicButtonsByKinds(whole);
                }
                // The whole group is now the view in front, so its notices count as seen.
                whole->SetUnreadCounting(false);
            }
        }
        SetReceiverLines();
    }
    TL_LOG_INFO << "onInitialization exit";
}

void TLMessageNoticeInfoFrame::SetReceiverLines()
{
    const bool manager = IsGroupManager();
    const bool circle = group_info_.group_subtype == 8;
    if (TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat)) {
        // What an ordinary member writes in the whole group goes to the managers, so the line
        // names them; a manager writes to all. Subtype 8 shows no line to anyone.
        if (!manager)
            SetReceiverManagers(whole, false);
        else
            SetReceiverAll(whole, !circle);
    }
    if (TLMessageChatInfoFrame *managers = chat_frames_.value(kManagersChat))
        if (manager && !circle)
            SetReceiverManagers(managers, true);
}

void TLMessageNoticeInfoFrame::SetReceiverAll(TLMessageChatInfoFrame *view, bool visible)
{
    if (!view)
        return;
    // The text is set even when the bar is hidden, so showing the bar later does not bring up an
    // old receiver.
    view->SetReceiverText(tr("<font style=\"font-weight:bold;\">To All:</font>"));
    view->SetReceiverBarVisible(visible);
    view->SetInputPlaceholderText(tr("Write a message..."));
}

void TLMessageNoticeInfoFrame::SetReceiverManagers(TLMessageChatInfoFrame *view, bool visible)
{
    if (!view)
        return;
    view->SetReceiverText(tr("<font style=\"font-weight:bold;\">To Mngrs:</font>"));
    view->SetReceiverBarVisible(visible);
    // When the bar that names the receivers is hidden, the placeholder names them instead.
    view->SetInputPlaceholderText(visible ? tr("Write a message...") : tr("Write a message to all managers..."));
}

void TLMessageNoticeInfoFrame::onInitializationPanicIconState()
{
    if (group_info_.group_subtype == 8)
        return;
    TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat);
    if (IsGroupManager() && !group_info_.vip_id.isEmpty()) {
        BllGetGroupVipInfoStructOut vip;
        BLLController::GetInstance()->BllGetGroupVipInfo(group_info_.vip_id, &vip);
        if (whole)
            ShowPanicButtonsByKinds(whole);
        return;
    }
    // An ordinary member of a subtype 9 group has no input pane, so there are no buttons to set.
    if (!whole || (!IsGroupManager() && group_info_.group_subtype == 9))
        return;
    ShowPanicButtonsByKinds(whole);
}

// Tabs.

void TLMessageNoticeInfoFrame::onItemClicked()
{
    auto *clicked = qobject_cast<TLMessageGroupNameItem *>(sender());
    if (!clicked)
        return;
    clicked->SetUnreadNumber(0);
    const bool groupTab = clicked->GetItemId() == kGroupChat;
    TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat);
    for (auto item = chat_items_.cbegin(); item != chat_items_.cend(); ++item) {
        TLMessageChatInfoFrame *conversation = chat_frames_.value(item.key());
        if (*item == clicked) {
            clicked->SetSelected(true);
            if (!conversation)
                continue;
            conversation->SetUnreadCounting(false);
            // Read before it is cleared, as it is also taken off the whole group. With 6 unread
            // under All and 4 here, the tab goes to 0 and All to 2.
            const int unread = conversation->GetUnreadNumber();
            conversation->ClearUnreadNumber();
            chat_stack_->setCurrentWidget(conversation);
            if (!groupTab && whole) {
                whole->ReduceUnreadNumber(unread);
                onSetItemUnreadNum(kGroupChat, whole->GetUnreadNumber());
            }
        } else {
            (*item)->SetSelected(false);
            // If All was clicked, no other conversation counts, since its notices show in the
            // whole group. If another tab was clicked, all those behind it count.
            if (conversation)
                conversation->SetUnreadCounting(!groupTab);
            // Opening All shows the notices of every conversation, so their counts are cleared as
            // well.
            if (groupTab) {
                (*item)->SetUnreadNumber(0);
                if (conversation)
                    conversation->ClearUnreadNumber();
            }
        }
    }
    // The read state is kept per group, so this is reported whichever tab was clicked.
    BLLController::GetInstance()->BllSetNoticeReadState(group_info_.group_id);
    // Comes last because it finds the conversation by the selection set in the loop.
    onSetChatFocus();
}

void TLMessageNoticeInfoFrame::onSetItemUnreadNum(qlonglong widget_id, int unread_number)
{
    TLMessageGroupNameItem *item = chat_items_.value(widget_id);
    if (!item)
        return;
    item->SetUnreadNumber(unread_number);
    // The time is renewed at every change of the number, also when reading a private conversation
    // lowers the number of the All tab.
    chat_bar_->UpdateChatLabelTime(widget_id, static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()));
}

// Changes only the selection and the visible page. Unread numbers and counting are left to the
// caller.
void TLMessageNoticeInfoFrame::ShowGroupChat()
{
    for (auto item = chat_items_.cbegin(); item != chat_items_.cend(); ++item)
        (*item)->SetSelected(item.key() == kGroupChat);
    if (TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat))
        chat_stack_->setCurrentWidget(whole);
}

bool TLMessageNoticeInfoFrame::IsGroupChatSelected() const
{
    const TLMessageGroupNameItem *item = chat_items_.value(kGroupChat);
    return item && item->IsSelected();
}

// Clears the numbers on the tabs only. The views keep their own counts, so the next counted notice
// shows the full total again.
void TLMessageNoticeInfoFrame::ClearItemUnreadNumbers()
{
    for (TLMessageGroupNameItem *item : qAsConst(chat_items_))
        item->SetUnreadNumber(0);
}

void TLMessageNoticeInfoFrame::onSetChatFocus()
{
    for (auto item = chat_items_.cbegin(); item != chat_items_.cend(); ++item) {
        if (!(*item)->IsSelected())
            continue;
        TLMessageChatInfoFrame *conversation = chat_frames_.value(item.key());
        // A conversation without an input, for example before InitInputPane, is passed over.
        if (conversation && conversation->TextInput())
            conversation->TextInput()->setFocus(Qt::OtherFocusReason);
    }
}

void TLMessageNoticeInfoFrame::onInfoTextedit()
{
    // Runs from a short timer, so the view is looked up again and not taken for granted.
    TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat);
    if (whole && whole->TextInput())
        whole->TextInput()->setFocus(Qt::OtherFocusReason);
}

// Triggered by the whole-group view: its user has the notices in front, so the tips in the side
// conversations are out of date. The whole group's own tip is not touched.
void TLMessageNoticeInfoFrame::onClearTipWindows()
{
    for (auto view = chat_frames_.cbegin(); view != chat_frames_.cend(); ++view)
        if (view.key() != kGroupChat && (*view)->ChatInfo())
            (*view)->ChatInfo()->HideNewMessageTip();
}

// The group member file.

BllGetNoticeGroupMembersFilePathStructIn TLMessageNoticeInfoFrame::MemberFileRequest() const
{
    // Used for the first request and for asking again after a file that could not be parsed, so
    // both name the same group, timestamp and address.
    BllGetNoticeGroupMembersFilePathStructIn request;
    request.group_id = group_info_.group_id;
    request.member_timestamp = static_cast<qint64>(group_info_.member_list_timestamp);
    request.member_url = group_info_.member_list_url;
    return request;
}

// Reads the file at once if it is already there. Otherwise the download's status event calls
// onReadXml later.
void TLMessageNoticeInfoFrame::onReadGroupMember()
{
    BllNoticeGroupMembersFilePathStructOut file;
    BLLController::GetInstance()->BllGetNoticeGroupMembersFilePath(MemberFileRequest(), &file);
    TL_LOG_DEBUG << "member file status" << file.file_status;
    if (file.file_status == 0)
        onReadXml(file.file_path);
}

// Takes a new member list into the table, the views and the tabs. A file that cannot be opened or
// parsed changes none of them and gives no completion signal.
void TLMessageNoticeInfoFrame::onReadXml(QString file_path)
{
    TL_LOG_DEBUG << "onReadXml" << file_path;
    QList<GroupMemberEntry> listed;
    const GroupMemberFile::ReadResult read = GroupMemberFile::Read(file_path, &listed);
    if (read == GroupMemberFile::ReadResult::NotOpened)
        return;
    const qint64 groupId = group_info_.group_id;
    if (read == GroupMemberFile::ReadResult::NotParsed) {
        // The members known so far stay in use while the file is requested again. The retry state
        // lives in member_file_retry_ and is reset after the next file that parses.
        AskAgainForUnparsedMemberFile(&member_file_retry_, file_path, MemberFileRequest());
        return;
    }
    member_file_retry_.Succeeded(groupId);
    // The table keeps everyone ever listed; the file says who is in the group now.
    QSet<qint64> current;
    for (const GroupMemberEntry &entry : qAsConst(listed)) {
        // An entry with a known id is replaced, which is how a changed name or role gets in.
        group_members_.insert(entry.id, entry);
        current.insert(entry.id);
    }
    TL_LOG_INFO << "group members:" << group_members_.size();
    // Built after the table was updated, and only once, as every view gets the same content.
    const QHash<qint64, ConversationMember> directory = MemberDirectory();
    for (TLMessageChatInfoFrame *view : qAsConst(chat_frames_)) {
        view->SetMemberDirectory(directory);
        view->onUpdataMember();
        view->onUpdataMemberFlag(groupId, IsGroupManager(), HasMemberAlias());
    }
    const QList<qint64> keys = chat_items_.keys();
    // Closes the private tabs of people no longer listed. With 7 and 9 in the file and tabs -1,
    // -2, 7 and 12, only 12 is closed; its entry stays in group_members_, so older rows can still
    // show the name. The loop uses a copy of the keys because closing a tab changes the table.
    for (qint64 key : keys)
        if (key != kGroupChat && key != kManagersChat && !current.contains(key))
            onDeleteChatMemberItem(key);
    emit SigReadXmlComplete();
}
