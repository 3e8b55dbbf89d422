/*
 * Runs the actions offered on a report: comment, forward, close and reply. The first three send a
 * request through BLLController, file its id with the report's id in pending and swap the action
 * bar for the sending bar until the answer comes; reply files its id in pending_chat and shows a
 * wait cursor instead. Answers arrive as signals, and TakeRequest tells from the id whether one
 * belongs to the report on screen, to an earlier one or to neither. SetReport has to come before
 * any action, since the requests are built from the report and group it stores.
 */
#include "tl_tip_report_actions.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_tip_comment.h"
#include "tl_message_tip_forward.h"
#include "tl_move_widget_to_screen_center.h"
#include "tl_online_state.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

TLTipReportActions::TLTipReportActions(const TipActionTexts &texts, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , sending_bar(new QWidget(this))
    , sending_text(new QLabel(sending_bar))
    , comment_button(new BasicDpiAwareWidget<QPushButton>(this))
    , forward_button(new BasicDpiAwareWidget<QPushButton>(this))
    , close_button(new BasicDpiAwareWidget<QPushButton>(this))
    , chat_button(new BasicDpiAwareWidget<QPushButton>(this))
    , texts_(texts)
    , action_bar_(new QWidget(this))
    , bar_layout_(new QHBoxLayout(action_bar_))
    , movie_(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
{
    // LayOut picks the actions by their place in this list: 0 comment, 1 forward, 2 close, 3
    // reply. Changing the order here means changing it there too.
    actions_ = {NewAction(comment_button, "comment_report_icon", tr("Comment"), &TLTipReportActions::onCommentTip),
                NewAction(forward_button, "forward_report_icon", tr("Forward"), &TLTipReportActions::onForword),
                NewAction(close_button, "close_report_icon", tr("Close"), &TLTipReportActions::onCloseTip),
                NewAction(chat_button, "chat_report_icon", tr("Reply"), &TLTipReportActions::onChatTip)};
    // Three separators fill the gaps between the four actions.
    for (int i = 0; i < 3; ++i) {
        auto *separator = new QWidget(action_bar_);
        separator->setAttribute(Qt::WA_StyledBackground);
        separator->setFixedSize(ScaleTruncated(1, dpi_scale_), ScaleTruncated(20, dpi_scale_));
        separator->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
        separators_.append(separator);
    }
    action_bar_->setFixedHeight(ScaleTruncated(40, dpi_scale_));
    bar_layout_->setSpacing(0);
    bar_layout_->setContentsMargins(0, 0, 0, 0);
    LayOut(true);

    auto *movieLabel = new QLabel(sending_bar);
    movie_->setScaledSize(QSize(ScaleRounded(25, dpi_scale_), ScaleRounded(25, dpi_scale_)));
    movieLabel->setMovie(movie_);
    QFont font;
    font.setPixelSize(ScaleTruncated(14, dpi_scale_));
    sending_text->setFont(font);
    sending_text->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    sending_bar->setFixedHeight(ScaleTruncated(40, dpi_scale_));
    auto *sendingLayout = new QHBoxLayout(sending_bar);
    sendingLayout->setSpacing(ScaleTruncated(5, dpi_scale_));
    sendingLayout->setContentsMargins(0, 0, 0, 0);
    sendingLayout->addStretch();
    sendingLayout->addWidget(movieLabel);
    sendingLayout->addWidget(sending_text);
    sendingLayout->addStretch();
    sending_bar->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(action_bar_);
    layout->addWidget(sending_bar);

    BLLController *bll = BLLController::GetInstance();
    // Queued connections run the slots later from the event loop. An answer emitted while the
    // request call is still running is therefore handled only after its id has been stored, and
    // TakeRequest can find it.
    connect(bll, &BLLController::SigCallbackTipProcessRes, this, &TLTipReportActions::onSigCallbackTipProcessRes,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTipCloseRes, this, &TLTipReportActions::onSigCallbackTipCloseRes,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTipForwardRes, this, &TLTipReportActions::onSigCallbackTipForwardRes,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackReportChatGroupGetRes, this,
            &TLTipReportActions::onCallbackReportChatGroupGetRes, Qt::QueuedConnection);
}

TLTipReportActions::~TLTipReportActions() = default;

// Puts the button and its label into one box and connects both to the same slot, so the text
// answers clicks like the icon. The box is returned because LayOut shows, hides and places the two
// as a unit.
QWidget *TLTipReportActions::NewAction(BasicDpiAwareWidget<QPushButton> *button, const char *name, const QString &text,
                                       void (TLTipReportActions::*slot)())
{
    auto *box = new QWidget(action_bar_);
    button->setParent(box);
    button->setObjectName(QLatin1String(name));
    button->SetScaledFixedSize(18, 18);
    button->SetScaledIconSize(QSize(18, 18));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    auto *label = new TLLabel(box);
    label->setText(text);
    QFont font;
    font.setPixelSize(ScaleTruncated(14, dpi_scale_));
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(ScaleTruncated(5, dpi_scale_));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(button, &QPushButton::clicked, this, slot);
    connect(label, &TLLabel::clicked, this, slot);
    return box;
}

// Refills the bar from nothing, so it can be called again at any time after the constructor has
// made the actions and separators. The short form has comment and reply, with the last separator
// between them.
void TLTipReportActions::LayOut(bool all)
{
    // Deleting what takeAt returns frees only the layout item. The widgets belong to action_bar_
    // and stay alive for the next layout.
    while (bar_layout_->count() > 0)
        delete bar_layout_->takeAt(0);
    QList<QWidget *> shown;
    if (all)
        shown = {actions_.at(0), separators_.at(0), actions_.at(1), separators_.at(1), actions_.at(2), separators_.at(2),
                 actions_.at(3)};
    else
        shown = {actions_.at(0), separators_.at(2), actions_.at(3)};
    // Widgets left out stay children of the bar, so they must be hidden or they would still be
    // drawn without a place in the layout.
    for (QWidget *w : actions_ + separators_)
        w->setVisible(shown.contains(w));
    // Stretches at both ends and between the widgets share out the spare width evenly.
    bar_layout_->addStretch();
    for (QWidget *w : shown) {
        bar_layout_->addWidget(w, 0, Qt::AlignVCenter);
        bar_layout_->addStretch();
    }
}

void TLTipReportActions::ShowAllActions(bool all)
{
    LayOut(all);
}

// Requests still pending are kept on purpose of matching: their late answers are then recognised
// as belonging to an earlier report.
void TLTipReportActions::SetReport(const ChatTipEventViewStruct &report, const MessageGroupStateInfoStruct &group)
{
    report_ = report;
    report_left_ = false;
    group_ = group;
    // A sending bar left by an answer that never came goes with its report.
    ShowActionBar();
}

void TLTipReportActions::ReportLeft()
{
    // From here on even an answer for the report with the current id counts as an earlier one's,
    // until SetReport clears the flag.
    report_left_ = true;
}

// Matches an answer to a request made here and uses the entry up. If request 42 was filed for
// report 7 and report 9 is shown now, answer 42 yields EarlierReport; an id that is not in the
// table yields Other.
TLTipReportActions::RequestFor TLTipReportActions::TakeRequest(QHash<qint64, qint64> &requests, qint64 requestId)
{
    const auto found = requests.find(requestId);
    if (found == requests.end())
        return RequestFor::Other;
    const bool shown = !report_left_ && found.value() == report_.tip_id;
    // The comparison above must come first, because erasing makes the iterator invalid. With the
    // entry gone, a second answer with the same id counts as Other.
    requests.erase(found);
    return shown ? RequestFor::ShownReport : RequestFor::EarlierReport;
}

void TLTipReportActions::ShowActionBar()
{
    movie_->stop();
    sending_bar->hide();
    action_bar_->show();
}

void TLTipReportActions::ShowNetworkError()
{
    ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                        QMessageBox::Ok, this);
}

// Shared by comment and close; the given slot receives the text when the box emits SigSendInfo.
void TLTipReportActions::OpenCommentBox(const QString &title, const QString &button, bool optional,
                                        void (TLTipReportActions::*slot)(QString))
{
    auto *box = new TLMessageTipComment(this);
    box->SetTitle(title);
    box->send_button->setText(button);
    // A closing note may stay empty.
    box->text_optional = optional;
    // The box opens empty, so its button starts enabled only where empty text is accepted.
    box->send_button->SetEnabled(optional);
    connect(box, &TLMessageTipComment::SigSendInfo, this, slot);
    box->show();
    MoveWidgetToScreenCenter(box);
}

void TLTipReportActions::onCommentTip()
{
    OpenCommentBox(texts_.comment_title, texts_.comment_button, false, &TLTipReportActions::onCommentSigSendInfo);
}

void TLTipReportActions::onCloseTip()
{
    OpenCommentBox(tr("Close Report"), tr("Close"), true, &TLTipReportActions::onCloseSigSendInfo);
}

// Common last step of comment, forward and close. An id of 0 means no request went out: nothing is
// filed and the action bar stays. Any other id is filed under the report shown now, so that its
// answer can still be placed after the user has moved on.
bool TLTipReportActions::Sent(quint64 id, const QString &busyText, const QString &failureText)
{
    if (id == 0) {
        ShowModalMessageBox(tr("Notification"), failureText, QMessageBox::Ok, this);
        return false;
    }
    pending.insert(static_cast<qint64>(id), report_.tip_id);
    action_bar_->hide();
    sending_text->setText(busyText);
    movie_->start();
    sending_bar->show();
    return true;
}

// Comment and close send the same structure and differ only in the controller call and the texts.
void TLTipReportActions::SendHandling(const QString &text, bool close)
{
    TL_LOG_INFO << (close ? "onCloseSigSendInfo: " : "onCommentSigSendInfo: ") << report_.group_id;
    if (!IsClientOnline()) {
        ShowNetworkError();
        return;
    }
    BllTipCloseStructIn in;
    in.group_id = report_.group_id;
    in.sender_type = group_.role_type;
    in.sender_name = group_.nick_name;
    in.tip_id = report_.tip_id;
    in.tip_type = report_.tip_name;
    in.comments = text;
    in.process_time = QDateTime::currentMSecsSinceEpoch();
    // Starting from 0 makes a call that never sets the id count as failed in Sent.
    quint64 id = 0;
    if (close) {
        BLLController::GetInstance()->BllTipClose(in, &id);
        Sent(id, tr("Closing..."), tr("Sorry, failed to close the report."));
    } else {
        BLLController::GetInstance()->BllTipProcess(in, &id);
        Sent(id, tr("Processing..."), texts_.comment_failed);
    }
}

void TLTipReportActions::onCommentSigSendInfo(QString text)
{
    SendHandling(text, false);
}

void TLTipReportActions::onCloseSigSendInfo(QString text)
{
    SendHandling(text, true);
}

// Only one forward window may be loading at a time. The busy flag is released when the window
// reports back through onGetTipForwardRes or onSigGetGroupError, not when the forward itself is
// sent.
void TLTipReportActions::onForword()
{
    if (forward_busy)
        return;
    forward_busy = true;
    setCursor(Qt::WaitCursor);
    auto *window = new TLMessageTipForward(this);
    connect(window, &TLMessageTipForward::SigSendInfo, this, &TLTipReportActions::onSendTipForward);
    connect(window, &TLMessageTipForward::GetTipForwardRes, this, &TLTipReportActions::onGetTipForwardRes);
    connect(window, &TLMessageTipForward::SigGetGroupError, this, &TLTipReportActions::onSigGetGroupError);
    // Comes after the connections, so that a signal the window emits during this call already
    // finds its slot.
    window->onGetTipForwardList(report_.tip_id, report_.group_id);
}

void TLTipReportActions::onGetTipForwardRes()
{
    setCursor(Qt::ArrowCursor);
    forward_busy = false;
}

// The busy flag and cursor are reset for every type, before a message opens. Types 0, 1 and 255
// each have their own message; any other value ends without one.
void TLTipReportActions::onSigGetGroupError(int type)
{
    setCursor(Qt::ArrowCursor);
    forward_busy = false;
    if (type == 1)
        ShowNetworkError();
    else if (type == 0)
        ShowModalMessageBox(tr("Notification"), tr("Sorry, there's no group with this report type to forward."),
                            QMessageBox::Ok, this);
    else if (type == 255)
        ShowModalMessageBox(tr("Notification"), tr("Sorry, operation failed, please try again."), QMessageBox::Ok, this);
}

// The current group acts as both sender and source, while the destination and the comment come
// from what was chosen in the forward window.
void TLTipReportActions::onSendTipForward(TipForwardStruct tag)
{
    TL_LOG_INFO << "onSendTipForward: " << group_.group_id;
    if (!IsClientOnline()) {
        ShowNetworkError();
        return;
    }
    BllTipForwardStructIn in;
    in.group_id = static_cast<qint64>(group_.group_id);
    in.sender_type = group_.role_type;
    in.sender_name = group_.nick_name;
    in.tip_id = report_.tip_id;
    in.tip_type = report_.tip_name;
    in.tip_send_name = report_.send_name;
    in.src_group_id = static_cast<qint64>(group_.group_id);
    in.dst_group_id = tag.dst_group_id;
    in.dst_group_name = tag.dst_group_name;
    in.comments = tag.comments;
    in.process_time = QDateTime::currentMSecsSinceEpoch();
    quint64 id = 0;
    BLLController::GetInstance()->BllTipForward(in, &id);
    Sent(id, tr("Forwarding..."), tr("Sorry, failed to forward the report."));
}

// Common handler for the answers to comment, forward and close; only the failure text differs. The
// controller's signals are not aimed at this widget alone, so an id missing from pending is
// ignored.
void TLTipReportActions::TakeResult(const CallbackNoticeSendResStructOut &res, const QString &failureText)
{
    const RequestFor made = TakeRequest(pending, res.res_seq_id);
    if (made == RequestFor::Other)
        return;
    TL_LOG_INFO << "tip action result: " << res.result;
    // The bar and the page belong to the report on screen; what was done for
    // a report left since shows in the lists, and only a failure is told.
    const bool shown = made == RequestFor::ShownReport;
    // The action bar returns on failure as well, and before the message box opens, so the action
    // can be tried again.
    if (shown)
        ShowActionBar();
    // Only 1 counts as success. SigActionDone is emitted just for a success on the report still
    // shown.
    if (res.result != 1) {
        ShowModalMessageBox(tr("Notification"), failureText, QMessageBox::Ok, this);
        return;
    }
    if (shown)
        emit SigActionDone();
}

void TLTipReportActions::onSigCallbackTipProcessRes(CallbackNoticeSendResStructOut res)
{
    TakeResult(res, texts_.comment_failed);
}

void TLTipReportActions::onSigCallbackTipCloseRes(CallbackNoticeSendResStructOut res)
{
    TakeResult(res, tr("Sorry, failed to close the report."));
}

void TLTipReportActions::onSigCallbackTipForwardRes(CallbackNoticeSendResStructOut res)
{
    TakeResult(res, tr("Sorry, failed to forward the report."));
}

// A reply needs the chat group of the report, which is asked for here and opened when the answer
// arrives. No sending bar is shown, so the other actions stay in reach meanwhile.
void TLTipReportActions::onChatTip()
{
    if (!IsClientOnline()) {
        ShowNetworkError();
        return;
    }
    quint64 id = 0;
    BLLController::GetInstance()->BllReportChatGroupGetReq(report_.tip_id, &id);
    // Nothing is filed for an id of 0, and the cursor is still untouched at this point.
    if (id == 0) {
        ShowNetworkError();
        return;
    }
    pending_chat.insert(static_cast<qint64>(id), report_.tip_id);
    setCursor(Qt::WaitCursor);
}

void TLTipReportActions::onCallbackReportChatGroupGetRes(BllCallbackReportChatGroupGetResStructOut tag)
{
    const RequestFor made = TakeRequest(pending_chat, tag.res_seq_id);
    if (made == RequestFor::Other)
        return;
    if (made == RequestFor::EarlierReport) {
        // The user has left the report the reply was asked for.
        TL_LOG_INFO << "reply for a report left: " << tag.result;
        // The wait cursor may belong to a newer request: with 5 and 6 pending, the answer to 5 for
        // a report since left keeps the cursor until 6 is answered.
        if (pending_chat.isEmpty())
            setCursor(Qt::ArrowCursor);
        return;
    }
    setCursor(Qt::ArrowCursor);
    // Results 1 and 2 both lead to a group to open; any other result is told as a missing email
    // address.
    if (tag.result == 1 || tag.result == 2) {
        emit SigOpenChat(tag.group_id, tag.group_name);
        return;
    }
    ShowModalMessageBox(tr("Notification"),
                        tr("You cannot reply this report as the reporter did not provide the email address."),
                        QMessageBox::Ok, this);
}
