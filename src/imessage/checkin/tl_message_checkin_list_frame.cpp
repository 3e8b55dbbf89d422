/*
 * Builds and runs the tabbed view of a single check-in. SetListMode chooses between ongoing and
 * completed, then SetCheckinInfo stores the ids and opens a tab; a tab's page is created the first
 * time it is shown and asked to load on every showing. Ending and restarting go through a
 * confirmation box, a request to BLLController and a queued reply, which is matched to its request
 * by the sequence id kept in pending_. Detail replies and report updates are matched through the
 * group record instead, and refresh the counts on the tabs.
 */
#include "tl_message_checkin_list_frame.h"

#include "message/tl_checkin_opened_from_chat.h"
#include "tl_basic_button.h"
#include "tl_checkin_report_member.h"
#include "tl_checkin_texts.h"
#include "tl_checkin_top_bar.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_checkin_my_report_frame.h"
#include "tl_message_checkin_reported_frame.h"
#include "tl_message_checkin_unreported_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kEndButtons = 5;     // Cancel, End
constexpr int kRestartButtons = 6; // Cancel, Restart
// Compared exactly with result_desc of a failed close, to tell a check-in that has already ended
// from other failures.
const char kClosedDesc[] = "CHECK_IN_CLOSED";

// Reads the global scale factor because it is a free function without access to the widget's
// dpi_scale_; the constructor calls it from its initializer list.
TLLabel *TabLabel(const QString &text, QWidget *parent)
{
    auto *label = new TLLabel(parent);
    label->setText(text);
    SetCheckinPixelFont(label, 14);
    label->setFixedHeight(ScaleRounded(25, GetDpiScaleFactor()));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #808080"));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QWidget *TabSeparator(QWidget *parent)
{
    auto *line = new QWidget(parent);
    // A plain QWidget paints a style sheet background only with this attribute set; without it the
    // line could stay invisible.
    line->setAttribute(Qt::WA_StyledBackground);
    line->setFixedSize(1, ScaleRounded(20, GetDpiScaleFactor()));
    line->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
    return line;
}

} // namespace

// The indicator, its animation label and the buttons start without a parent and get one when they
// are added to a layout. The tab labels start as children of this widget and move to the tab bar
// the same way.
TLMessageCheckinListFrame::TLMessageCheckinListFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , ending_indicator_(new QWidget)
    , ending_animation_(new QLabel)
    , end_button_(new BasicButton(tr("End Event"), 0, 2))
    , restart_button_(new BasicButton(tr("Restart"), 0, 2))
    , submit_button_(new BasicButton(tr("Submit"), 0, 0))
    , reported_tab_(TabLabel(tr("Reported (%1)").arg(0), this))
    , unreported_tab_(TabLabel(tr("Unreported (%1)").arg(0), this))
    , my_report_tab_(TabLabel(tr("My Report"), this))
    , my_report_separator_(TabSeparator(this))
    , tab_pages_(new QStackedWidget(this))
{
    const double s = dpi_scale_;
    QStackedLayout *overlay = nullptr;
    QWidget *bar = MakeCheckinTopBar(tr("Check In Details"), this, &overlay);
    // Fills in back_button_ and back_link_, which are null until this call, so the connections to
    // them must come later.
    QHBoxLayout *bar_row = AddCheckinBackControls(bar, overlay, QString(), &back_button_, &back_link_);

    ending_indicator_->setFixedHeight(ScaleRounded(35, s));
    ending_indicator_->setStyleSheet(QStringLiteral("background: rgb(240, 240, 240); border: none;"));
    // The movie is a child of the label because QLabel::setMovie does not take ownership; this way
    // it is deleted together with the label.
    auto *movie = new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), ending_animation_);
    movie->setScaledSize(QSize(ScaleRounded(25, s), ScaleRounded(25, s)));
    ending_animation_->setMovie(movie);
    ending_animation_->setFixedSize(ScaleRounded(25, s), ScaleRounded(25, s));
    auto *ending_text = new QLabel(tr("Ending..."), ending_indicator_);
    SetCheckinPixelFont(ending_text, 14);
    ending_text->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);"));
    auto *ending_row = new QHBoxLayout(ending_indicator_);
    ending_row->setContentsMargins(0, 0, 0, 0);
    ending_row->setSpacing(0);
    ending_row->addStretch();
    ending_row->addWidget(ending_animation_);
    ending_row->addSpacing(ScaleRounded(3, s));
    ending_row->addWidget(ending_text);
    ending_row->addStretch();
    // The indicator shares the button row and appears only while a close request is running.
    // Submit belongs to the My Report tab, so it starts hidden too.
    ending_indicator_->hide();
    submit_button_->hide();
    bar_row->addWidget(ending_indicator_);
    bar_row->addWidget(end_button_);
    bar_row->addWidget(restart_button_);
    bar_row->addWidget(submit_button_);

    auto *tab_bar = new QWidget(this);
    tab_bar->setFixedHeight(ScaleRounded(30, s));
    auto *tab_row = new QHBoxLayout(tab_bar);
    tab_row->setContentsMargins(0, 0, 0, 0);
    tab_row->setSpacing(0);
    // All three labels have stretch 1 and share the width equally; when My Report and its
    // separator are hidden, the other two take up the space.
    tab_row->addWidget(reported_tab_, 1);
    tab_row->addWidget(TabSeparator(tab_bar), 0, Qt::AlignVCenter);
    tab_row->addWidget(unreported_tab_, 1);
    tab_row->addWidget(my_report_separator_, 0, Qt::AlignVCenter);
    tab_row->addWidget(my_report_tab_, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(tab_bar);
    column->addWidget(tab_pages_, 1);

    connect(back_button_, &QPushButton::clicked, this, &TLMessageCheckinListFrame::onBackOngoingList);
    connect(back_link_, &TLLabel::clicked, this, &TLMessageCheckinListFrame::onBackOngoingList);
    connect(end_button_, &QPushButton::clicked, this, &TLMessageCheckinListFrame::onCloseReportCheckin);
    connect(restart_button_, &QPushButton::clicked, this, &TLMessageCheckinListFrame::onRestratReportCheckin);
    connect(submit_button_, &QPushButton::clicked, this, &TLMessageCheckinListFrame::onSubmitReportCheckin);
    connect(reported_tab_, &TLLabel::clicked, this, &TLMessageCheckinListFrame::onTabClickReported);
    connect(unreported_tab_, &TLLabel::clicked, this, &TLMessageCheckinListFrame::onTabClickUnreported);
    connect(my_report_tab_, &TLLabel::clicked, this, &TLMessageCheckinListFrame::onTabClickMyReport);
    BLLController *bll = BLLController::GetInstance();
    // Queued delivery runs the slot from the event loop, after the requesting method has returned.
    // A reply emitted from inside the request call would otherwise arrive before its sequence id
    // is in pending_ and be dropped.
    connect(bll, &BLLController::SigCallbackCheckInDetailRes, this, &TLMessageCheckinListFrame::onCheckInDetailRes,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInRestartRes, this,
            &TLMessageCheckinListFrame::onCallbackCheckInRestartRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInClosedRes, this, &TLMessageCheckinListFrame::onCheckInClosedRes,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInReportInfo, this, &TLMessageCheckinListFrame::onCheckInReportInfo,
            Qt::QueuedConnection);
}

// Nothing is freed by hand: the tab pages belong to tab_pages_, which is a child of this widget.
TLMessageCheckinListFrame::~TLMessageCheckinListFrame() = default;

// Must run before SetCheckinInfo, because the tab opened there reads list_mode_ to decide whether
// End or Submit is visible and hands it to the pages. A mode other than 0 or 1 is stored but
// leaves the buttons and the back link as they were.
void TLMessageCheckinListFrame::SetListMode(int mode)
{
    list_mode_ = mode;
    if (mode == 1) {
        end_button_->hide();
        restart_button_->show();
        back_link_->setText(tr("Completed List"));
    } else if (mode == 0) {
        end_button_->show();
        restart_button_->hide();
        // The source text carries a suffix that sets it apart for translation. It is removed after
        // tr(), so the untranslated text shows as "Ongoing List".
        back_link_->setText(tr("Ongoing List@TLMessageCheckinListFrame").remove(QStringLiteral("@TLMessageCheckinListFrame")));
    }
}

// Switches the view to another check-in. The ids are stored before the tab is opened because the
// page loads with them at once. A completed check-in has no My Report tab.
void TLMessageCheckinListFrame::SetCheckinInfo(const CheckInMemberInfoStruct &info, bool completed, int tab)
{
    my_report_tab_->setVisible(!completed);
    my_report_separator_->setVisible(!completed);
    group_id_ = info.group_id;
    check_in_id_ = info.check_in_id;
    title_ = info.check_in_title;
    // Origin 1 marks an opening from outside; clicks on the tabs pass 0. It has an effect only
    // when tab is 3.
    SetCheckinListReportType(tab, 1);
    // The Reported tab asks its page for the detail itself. For tabs 2 and 3 the request is sent
    // here, so that the counts on the tab labels are still filled in.
    if (tab != 1)
        SendDetailRequest();
}

// The sequence id is not kept, since onCheckInDetailRes recognises its reply by the group and not
// by pending_.
void TLMessageCheckinListFrame::SendDetailRequest()
{
    BllCheckInDetailReqStructIn in;
    in.group_id = group_id_;
    in.check_in_id = check_in_id_;
    quint64 seq = 0;
    BLLController::GetInstance()->BllCheckInDetailReq(in, &seq);
}

// Reloads without changing the current tab. Pages that were never opened are skipped, as they load
// when first shown.
void TLMessageCheckinListFrame::RefreshCheckin()
{
    SendDetailRequest();
    if (unreported_page_)
        unreported_page_->LoadMembers(group_id_, check_in_id_);
    if (my_report_page_)
        my_report_page_->GetCheckInSelectedStatusReq(group_id_, check_in_id_);
}

void TLMessageCheckinListFrame::ReloadUnreportedList()
{
    if (unreported_page_)
        unreported_page_->Reload();
}

// Colours every tab on each call, so exactly one is highlighted whichever was current before.
void TLMessageCheckinListFrame::SetTabStyle(TLLabel *current)
{
    for (TLLabel *tab : {reported_tab_, unreported_tab_, my_report_tab_})
        tab->setStyleSheet(tab == current ? QStringLiteral("color: #0599e9") : QStringLiteral("color: #808080"));
}

// The single switch behind tab clicks and outside callers: 1 is Reported, 2 Unreported and 3 My
// Report. Any other number is logged and changes nothing.
void TLMessageCheckinListFrame::SetCheckinListReportType(int tab, int origin)
{
    TL_LOG_INFO << "ClickeCheckinListReportType: " << tab;
    if (tab == 1)
        ShowReportedPage();
    else if (tab == 2)
        ShowUnreportedPage();
    else if (tab == 3) {
        ShowMyReportPage();
        // Must follow ShowMyReportPage, which creates my_report_page_ on first use; before that
        // the pointer may be null.
        my_report_page_->SetFollowUpOrigin(origin);
    }
}

// Showing the tab again keeps the page but requests the detail anew, so a click on the current tab
// also acts as a refresh.
void TLMessageCheckinListFrame::ShowReportedPage()
{
    end_button_->setVisible(list_mode_ == 0);
    submit_button_->hide();
    SetTabStyle(reported_tab_);
    if (!reported_page_) {
        reported_page_ = new TLMessageCheckinReportedFrame(tab_pages_, list_mode_);
        // Connected signal to signal, and only on creation; connecting on every showing would
        // deliver each click several times.
        connect(reported_page_, &TLMessageCheckinReportedFrame::SigViewOptionReported, this,
                &TLMessageCheckinListFrame::SigViewOptionReported);
        tab_pages_->addWidget(reported_page_);
    }
    tab_pages_->setCurrentWidget(reported_page_);
    reported_page_->GetCheckInDetailReq(group_id_, check_in_id_);
}

void TLMessageCheckinListFrame::ShowUnreportedPage()
{
    submit_button_->hide();
    end_button_->setVisible(list_mode_ == 0);
    SetTabStyle(unreported_tab_);
    if (!unreported_page_) {
        unreported_page_ = new TLMessageCheckinUnreportedFrame(tab_pages_);
        UserBasicInfoStruct user;
        BLLController::GetInstance()->GetUserBasicInfo(&user);
        // The current user's id is given to the page once, on creation, while the list type and
        // the members are set on every showing.
        unreported_page_->SetUserId(user.user_id);
        connect(unreported_page_, &TLMessageCheckinUnreportedFrame::SigPrivateChat, this,
                &TLMessageCheckinListFrame::SigPrivateChat);
        connect(unreported_page_, &TLMessageCheckinUnreportedFrame::SigHelpReport, this,
                &TLMessageCheckinListFrame::SigHelpReport);
        connect(unreported_page_, &TLMessageCheckinUnreportedFrame::SigMutliHelpReport, this,
                &TLMessageCheckinListFrame::SigMutliHelpReport);
        tab_pages_->addWidget(unreported_page_);
    }
    tab_pages_->setCurrentWidget(unreported_page_);
    unreported_page_->SetListType(list_mode_);
    unreported_page_->LoadMembers(group_id_, check_in_id_);
}

// The one tab where End gives way to Submit, and Submit is offered only while the check-in is
// ongoing.
void TLMessageCheckinListFrame::ShowMyReportPage()
{
    end_button_->hide();
    submit_button_->setVisible(list_mode_ == 0);
    SetTabStyle(my_report_tab_);
    if (!my_report_page_) {
        my_report_page_ = new TLMessageCheckinMyReportFrame(tab_pages_, 0);
        connect(my_report_page_, &TLMessageCheckinMyReportFrame::SigShowComment, this,
                &TLMessageCheckinListFrame::onShowComment);
        connect(my_report_page_, &TLMessageCheckinMyReportFrame::SigSubmitStatus, this,
                &TLMessageCheckinListFrame::onSubmitStatus);
        tab_pages_->addWidget(my_report_page_);
    }
    tab_pages_->setCurrentWidget(my_report_page_);
    BLLController *bll = BLLController::GetInstance();
    MessageGroupStateInfoStruct group;
    bll->BllGetNoticeGroupStateInfo(static_cast<quint64>(group_id_), &group);
    UserBasicInfoStruct user;
    bll->GetUserBasicInfo(&user);
    CheckinReportMemberStruct member;
    member.user_id = user.user_id;
    // The name comes from the user's nickname in this group, while the id comes from the user
    // record. Both are read on every showing, so a changed nickname is picked up.
    member.user_name = group.nick_name;
    my_report_page_->SetReportMember(member, 0);
    // Sent after SetReportMember, so the page already knows whose report it is showing when the
    // status is requested.
    my_report_page_->GetCheckInSelectedStatusReq(group_id_, check_in_id_);
}

void TLMessageCheckinListFrame::onTabClickReported()
{
    SetCheckinListReportType(1, 0);
}

void TLMessageCheckinListFrame::onTabClickUnreported()
{
    SetCheckinListReportType(2, 0);
}

void TLMessageCheckinListFrame::onTabClickMyReport()
{
    SetCheckinListReportType(3, 0);
}

// Sends the mode along so that the receiver can return to the list the check-in was opened from: 0
// ongoing, 1 completed.
void TLMessageCheckinListFrame::onBackOngoingList()
{
    emit SigBackList(list_mode_);
}

void TLMessageCheckinListFrame::onSubmitStatus(bool enabled)
{
    submit_button_->SetEnabled(enabled);
}

void TLMessageCheckinListFrame::onSubmitReportCheckin()
{
    if (my_report_page_)
        my_report_page_->GetCheckInReportReq();
}

// Runs when My Report asks for a comment. The view first returns to the Reported tab, then the tag
// is forwarded with its origin filled in. When the check-in was opened from the chat,
// trigger_origin is 1 and no back signal is sent; otherwise it is 0 and SigBackList goes out
// before SigShowComment, so directly connected receivers leave this page first.
void TLMessageCheckinListFrame::onShowComment(CallbackCheckInReportResStructOut tag)
{
    SetCheckinListReportType(1, 0);
    CallbackCheckInReportResStructOut copy = tag;
    if (checkin_opened_from_chat.value(static_cast<qint64>(group_info_.group_id)) == 1) {
        copy.trigger_origin = 1;
    } else {
        copy.trigger_origin = 0;
        emit SigBackList(list_mode_);
    }
    emit SigShowComment(copy);
}

// Line breaks are turned into newlines before escaping and back afterwards, because toHtmlEscaped
// would otherwise make "<br>" appear as text. For example, "A<br>B & C" becomes "A\nB & C", then
// "A\nB &amp; C", then "A<br>B &amp; C" inside the bold font element. The final trim drops the
// space after the closing tag.
QString TLMessageCheckinListFrame::BoldSubject(const QString &subject)
{
    QString text = subject;
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    text = text.toHtmlEscaped();
    text.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
    return (QStringLiteral("<font style=\"font-weight:bold;\">") + text + QStringLiteral("</font> ")).trimmed();
}

// The title passed to SetCheckinInfo wins; the subject from the last accepted detail reply is used
// only when that title is empty.
QString TLMessageCheckinListFrame::Subject() const
{
    return title_.isEmpty() ? detail_.check_in_subject : title_;
}

// Only asks. The request is sent by onCloseReportCheckinReq once the user confirms, so cancelling
// leaves the check-in untouched.
void TLMessageCheckinListFrame::onCloseReportCheckin()
{
    UI_MessageBoxModal *box = ShowCheckinRichConfirmation(
        tr("End Check In"),
        tr("Ending the Check In [%1] will stop all submissions. Are you sure you want to end it?").arg(BoldSubject(Subject())),
        kEndButtons, this);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageCheckinListFrame::onCloseReportCheckinReq);
}

// Swaps the End button and the animated indicator, which also keeps a second End click from being
// made during the request. The animation runs only while it is visible.
void TLMessageCheckinListFrame::SetEnding(bool ending)
{
    end_button_->setVisible(!ending);
    ending_indicator_->setVisible(ending);
    if (ending)
        ending_animation_->movie()->start();
    else
        ending_animation_->movie()->stop();
}

void TLMessageCheckinListFrame::onCloseReportCheckinReq()
{
    TL_LOG_INFO << "onCloseReportCheckinReq: enter.";
    BLLController *bll = BLLController::GetInstance();
    UserBasicInfoStruct user;
    bll->GetUserBasicInfo(&user);
    MessageGroupStateInfoStruct group;
    bll->BllGetNoticeGroupStateInfo(static_cast<quint64>(group_id_), &group);
    BllCheckInClosedReqStructIn in;
    in.group_id = group_id_;
    in.check_in_id = check_in_id_;
    in.close_sender_user_id = user.user_id;
    in.close_sender_alias = group.manager_alias;
    in.close_sender_name = group.nick_name;
    // Switched on before the request and undone below if nothing was sent, so the button is
    // already gone when the call is made.
    SetEnding(true);
    quint64 seq = 0;
    bll->BllCheckInClosedReq(in, &seq);
    TL_LOG_INFO << "onCloseReportCheckinReq: " << seq;
    // A sequence id of 0 means the request did not go out and no reply will come. The indicator
    // has to be reset here, as onCheckInClosedRes would never do it.
    if (seq == 0) {
        SetEnding(false);
        ShowCheckinNetworkUnavailable(this);
        return;
    }
    pending_.append(seq);
}

void TLMessageCheckinListFrame::onCheckInClosedRes(CallbackCheckInClosedResStructOut tag)
{
    TL_LOG_INFO << "onCheckInClosedRes: " << tag.group_id << tag.result << tag.res_seq_id;
    // The controller's signal reaches every connected receiver, so replies to requests sent
    // elsewhere are ignored here.
    if (!pending_.contains(static_cast<quint64>(tag.res_seq_id)))
        return;
    // Removed whatever the result is, so each reply is handled once and a failed close can be
    // tried again under a new id.
    pending_.removeAll(static_cast<quint64>(tag.res_seq_id));
    SetEnding(false);
    if (tag.result == 1) {
        emit SigCheckInClosedRes(tag);
        TL_LOG_INFO << "onCheckInClosedRes: exit.";
        return;
    }
    if (tag.result_desc == QLatin1String(kClosedDesc))
        ShowCheckinNotification(tr("Sorry, this Check In has been ended."), this);
    else
        ShowCheckinNotification(tr("Failed to close this Check In. Please try again."), this);
}

void TLMessageCheckinListFrame::onRestratReportCheckin()
{
    QString subject = title_;
    // The fallback needs the Reported page, which may not have been opened yet; without it the
    // subject stays empty.
    if (subject.isEmpty() && reported_page_)
        subject = reported_page_->Detail().check_in_subject;
    UI_MessageBoxModal *box = ShowCheckinRichConfirmation(
        tr("Restart  Check In"), tr("Are you sure you want to restart this Check In (%1)?").arg(BoldSubject(subject)),
        kRestartButtons, this);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageCheckinListFrame::onRestratReportCheckinReq);
}

void TLMessageCheckinListFrame::onRestratReportCheckinReq()
{
    // Restart takes the same input structure as the detail request, since the group and check-in
    // ids are all it needs.
    BllCheckInDetailReqStructIn in;
    in.group_id = group_id_;
    in.check_in_id = check_in_id_;
    quint64 seq = 0;
    BLLController::GetInstance()->BllCheckInRestartReq(in, &seq);
    // Zero is never stored, so pending_ holds only ids of requests that were sent.
    if (seq != 0)
        pending_.append(seq);
}

void TLMessageCheckinListFrame::onCallbackCheckInRestartRes(CallbackCheckInSendResStructOut tag)
{
    if (!pending_.contains(static_cast<quint64>(tag.res_seq_id)))
        return;
    pending_.removeAll(static_cast<quint64>(tag.res_seq_id));
    // A reply with any other result clears the pending id but emits nothing, so the view stays on
    // this check-in.
    if (tag.result == 1)
        emit SigRestartCheckin();
}

void TLMessageCheckinListFrame::onCheckInDetailRes(CallbackCheckInDetailResStructOut tag)
{
    // The group is compared with group_info_, not group_id_, so SetGroupInfo must have been called
    // with the current group or the reply is dropped. A failed reply leaves the old counts in
    // place.
    if (tag.result != 1 || tag.group_id != static_cast<qint64>(group_info_.group_id))
        return;
    onSetReportNumber(tag.reported_member_num);
    onSetUnreportNumber(tag.unreported_member_num);
    detail_ = tag;
}

// Handles report updates that arrive while the view is open. The tag carries full totals, which
// replace the shown counts, so a repeated update does no harm.
void TLMessageCheckinListFrame::onCheckInReportInfo(CallbackCheckInReportInfoStructOut tag)
{
    if (tag.group_id != static_cast<qint64>(group_info_.group_id) || tag.report.check_in_id != check_in_id_)
        return;
    onSetReportNumber(tag.reported_member_num);
    onSetUnreportNumber(tag.unreported_member_num);
}

// The number goes in through a placeholder so that translations can place it freely; 12 gives
// "Reported (12)".
void TLMessageCheckinListFrame::onSetReportNumber(int number)
{
    reported_tab_->setText(tr("Reported (%1)").arg(number));
}

void TLMessageCheckinListFrame::onSetUnreportNumber(int number)
{
    unreported_tab_->setText(tr("Unreported (%1)").arg(number));
}
