/*
 * Builds and drives the form in which a member picks one option of a check-in, adds a comment and
 * submits. Control runs in two rounds with BLLController: GetCheckInSelectedStatusReq() asks for
 * the check-in and its stored answer, and onCheckInSelectedStatusRes() fills the form;
 * GetCheckInReportReq() then sends the checked option, and onCheckInReportRes() passes the result
 * on or shows a notice. Both rounds note their sequence numbers in pending_, and a reply with
 * another number is ignored. SetReportMember() has to come before the first request, because mode_
 * and member_ decide whose answer is asked for and how the form looks.
 */
#include "tl_message_checkin_my_report_frame.h"

#include "tl_checkin_my_report_item.h"
#include "tl_checkin_report_member_info.h"
#include "tl_checkin_texts.h"
#include "tl_data_loading.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_pain_text_edit.h"
#include "ui_label.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char kClosedDesc[] = "CHECK_IN_CLOSED";

// translate() hands back its source text when no translation is found, so "CheckinMyRepor#Comment"
// can come back as it is; cutting the prefix then leaves "Comment". A text without the prefix
// passes unchanged.
QString CommentPlaceholder()
{
    QString text = QCoreApplication::translate("TLMessageCheckinMyReportFrame", "CheckinMyRepor#Comment");
    const QString prefix = QStringLiteral("CheckinMyRepor#");
    if (text.startsWith(prefix))
        text.remove(0, prefix.size());
    return text;
}

} // namespace

TLMessageCheckinMyReportFrame::TLMessageCheckinMyReportFrame(QWidget *parent, int)
    : BasicDpiAwareWidget<QWidget>(parent)
    , loading_view_(new TLDataLoading(0, 0, 30, 30, this, true))
    , content_(new QWidget(this))
    , header_(new QWidget)
    , report_for_label_(new BasicDpiAwareWidget<QLabel>)
    , selected_count_label_(new TLLabel)
    , status_line_(new BasicDpiAwareWidget<QLabel>)
    , subject_label_(new UILabel(nullptr, true))
    , option_column_(new QVBoxLayout)
    , comment_edit_(new TLPainTextEdit)
{
    // The result struct travels through a queued connection, which stores a copy of the argument,
    // so Qt's meta-type system has to know the type.
    qRegisterMetaType<CallbackCheckInReportResStructOut>("CallbackCheckInReportResStructOut");
    const double s = dpi_scale_;
    QFont font14 = font();
    font14.setPixelSize(ScaleTruncated(14, s));
    QFont font12 = font();
    font12.setPixelSize(ScaleTruncated(12, s));

    loading_view_->hide();
    connect(loading_view_, &TLDataLoading::SigRetryLoading, this, &TLMessageCheckinMyReportFrame::onRetryLoading);

    report_for_label_->setText(tr("Report For:"));
    report_for_label_->setFixedHeight(ScaleRounded(30, s));
    report_for_label_->setFont(font14);
    report_for_label_->setStyleSheet(QStringLiteral("color:rgb(84,84,84)"));
    report_for_label_->setAlignment(Qt::AlignVCenter);
    report_for_label_->hide();
    selected_count_label_->setFixedHeight(ScaleRounded(30, s));
    selected_count_label_->setFont(font14);
    selected_count_label_->setAlignment(Qt::AlignVCenter);
    selected_count_label_->hide();
    connect(selected_count_label_, &TLLabel::clicked, this, &TLMessageCheckinMyReportFrame::onShowReportMember);
    // The status text can contain a member's name; plain text keeps markup characters in it from
    // being interpreted.
    status_line_->setTextFormat(Qt::PlainText);
    status_line_->setFont(font12);
    status_line_->setMinimumHeight(ScaleRounded(20, s));
    status_line_->setWordWrap(true);
    status_line_->setStyleSheet(QStringLiteral("color:rgb(84,84,84)"));

    auto *reportForRow = new QHBoxLayout;
    reportForRow->setSpacing(ScaleRounded(5, s));
    reportForRow->setContentsMargins(0, 0, 0, 0);
    reportForRow->addWidget(report_for_label_);
    reportForRow->addWidget(selected_count_label_);
    reportForRow->addStretch();
    auto *headerColumn = new QVBoxLayout(header_);
    headerColumn->setSpacing(ScaleRounded(5, s));
    headerColumn->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(10, s), 0);
    headerColumn->addLayout(reportForRow);
    headerColumn->addWidget(status_line_);
    header_->hide();

    subject_label_->setWordWrap(true);
    QFont font15 = font();
    font15.setPixelSize(ScaleTruncated(15, s));
    subject_label_->setFont(font15);
    subject_label_->setStyleSheet(QStringLiteral("color: #32383e;"));
    subject_label_->hide();

    option_column_->setSpacing(0);
    option_column_->setContentsMargins(0, 0, 0, 0);

    comment_edit_->SetFontPixelSizeScaled(14);
    comment_edit_->SetMaxLength(512);
    comment_edit_->SetFilterEnabled(true);
    comment_edit_->SetFixedHeightScaled(150);
    comment_edit_->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);color: rgb(102, 107, 113);border: 1px; border-color: rgb(219, 219, "
        "219); border-radius: 6px;padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:5px;"));
    comment_edit_->setPlaceholderText(CommentPlaceholder());
    comment_edit_->hide();
    // Changes made in code fire this signal too, so a reset or a load can emit SigSubmitStatus
    // several times; the last emission, made once the rows are settled, is the one that counts.
    connect(comment_edit_, &QPlainTextEdit::textChanged, this, &TLMessageCheckinMyReportFrame::onCommontTextChanged);

    auto *scrolled = new QWidget;
    auto *scrolledColumn = new QVBoxLayout(scrolled);
    scrolledColumn->setSpacing(ScaleRounded(10, s));
    scrolledColumn->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(10, s), 0);
    scrolledColumn->addWidget(subject_label_);
    scrolledColumn->addLayout(option_column_);
    scrolledColumn->addWidget(comment_edit_);
    scrolledColumn->addSpacing(ScaleRounded(20, s));
    scrolledColumn->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("border: none; background:white;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of this widget and all it holds. The header is kept outside,
    // so it stays in place while the options scroll.
    scroll->setWidget(scrolled);

    auto *contentColumn = new QVBoxLayout(content_);
    contentColumn->setSpacing(ScaleRounded(11, s));
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->addSpacing(ScaleRounded(10, s));
    contentColumn->addWidget(header_);
    contentColumn->addWidget(scroll, 1);

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(loading_view_, 0, Qt::AlignCenter);
    outer->addWidget(content_, 1);

    BLLController *bll = BLLController::GetInstance();
    // Queued delivery matters for pending_: a reply emitted while the request call is still
    // running is handled only after control returns to the event loop, when the sequence number
    // has been appended. A direct call could reach the handler first and be dropped as unknown.
    connect(bll, &BLLController::SigCallbackCheckInSelectedStatusRes, this,
            &TLMessageCheckinMyReportFrame::onCheckInSelectedStatusRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInReportRes, this,
            &TLMessageCheckinMyReportFrame::onCheckInReportRes, Qt::QueuedConnection);
}

TLMessageCheckinMyReportFrame::~TLMessageCheckinMyReportFrame() = default;

void TLMessageCheckinMyReportFrame::SetReportMember(const CheckinReportMemberStruct &member, int mode)
{
    member_ = member;
    mode_ = mode;
}

void TLMessageCheckinMyReportFrame::SetFollowUpOrigin(int origin)
{
    follow_up_origin_ = origin;
}

// Stores both ids before sending, so that onRetryLoading() can repeat the request even if it fails
// at once.
void TLMessageCheckinMyReportFrame::GetCheckInSelectedStatusReq(qint64 group_id, qint64 check_in_id)
{
    TL_LOG_INFO << "GetCheckInSelectedStatusReq: enter.";
    SetDataLoadingVisibel(true);
    Reset();
    group_id_ = group_id;
    check_in_id_ = check_in_id;
    BllCheckInSelectedStatusReqStructIn in;
    in.group_id = group_id;
    in.check_in_id = check_in_id;
    // Mode 2 covers several members, so the query is made for the reporting member. With user_id 5
    // and report_by_user_id 9, modes 0 and 1 ask for 5 and mode 2 asks for 9.
    in.user_id = mode_ == 2 ? member_.report_by_user_id : member_.user_id;
    quint64 seq = 0;
    BLLController::GetInstance()->BllCheckInSelectedStatusReq(in, &seq);
    TL_LOG_INFO << "status request" << seq;
    // A sequence number of 0 is taken to mean that no reply will come; without this branch the
    // spinner would keep running. The failure view leads to onRetryLoading().
    if (seq == 0) {
        SetDataLoadFail(true);
        return;
    }
    pending_.append(seq);
}

// Empties the form but leaves the ids, mode_, member_ and pending_ alone, so a retry still finds
// what it needs.
void TLMessageCheckinMyReportFrame::Reset()
{
    SetSubjectText(QString());
    comment_edit_->clear();
    comment_edit_->hide();
    status_line_->clear();
    selected_count_label_->clear();
    header_->hide();
    for (CheckinMyReportItem *row : qAsConst(option_rows_)) {
        option_column_->removeWidget(row);
        // Taking a row out of the layout does not hide it, and deleteLater() destroys it only once
        // control is back in the event loop; without hide() it could stay on show until then.
        row->hide();
        row->deleteLater();
    }
    option_rows_.clear();
    option_hash_.clear();
    // The row list is empty by now, so this emits false and a host can keep Submit disabled until
    // options are loaded.
    UpdateSubmitStatus();
}

// Keeps the raw subject because the wrapping depends on the current width and resizeEvent() has to
// repeat it. At scale 1 a frame 400 pixels wide gives a label of 350 with text wrapped at 345. A
// blank subject hides the label.
void TLMessageCheckinMyReportFrame::SetSubjectText(const QString &subject)
{
    subject_ = subject;
    const int width = std::max(this->width() - ScaleRounded(50, dpi_scale_), 1);
    subject_label_->setFixedWidth(width);
    subject_label_->SetWrappedText(subject, subject_label_->font(), width - 5);
    subject_label_->setVisible(!subject.trimmed().isEmpty());
}

void TLMessageCheckinMyReportFrame::onCheckInSelectedStatusRes(CallbackCheckInSelectedStatusResStructOut tag)
{
    TL_LOG_INFO << "status result" << tag.group_id << tag.result << tag.res_seq_id;
    // BLLController is a shared instance, so replies to requests made elsewhere can arrive here
    // too.
    if (!pending_.contains(static_cast<quint64>(tag.res_seq_id)))
        return;
    pending_.removeAll(static_cast<quint64>(tag.res_seq_id));
    if (tag.result != 1) {
        SetDataLoadFail(true);
        return;
    }
    SetDataLoadingVisibel(false);
    // Needed although the request has already reset the form: if two loads were sent, both replies
    // are accepted, and without this the second would append its options below those of the first.
    Reset();
    // Shown first, because ShowStatusText() may hide it again when there is nothing to say.
    header_->show();
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    const qint64 me = user.user_id;

    // GetCheckInReportReq() takes the check-in's id and subject from this copy. Rows are added
    // only after this point, so a checked row implies that the copy is filled.
    check_in_ = tag;
    SetSubjectText(tag.check_in_subject);
    comment_edit_->setPlainText(mode_ == 2 ? QString() : tag.comment);
    comment_edit_->show();
    report_for_label_->setVisible(mode_ == 2);
    selected_count_label_->setVisible(mode_ == 2);
    ShowStatusText(tag, me);

    QList<CheckInOptionInfo> options = tag.check_in_option_list;
    // Sorts a copy, so check_in_ keeps the order received; options with equal order numbers stay
    // in that order.
    std::stable_sort(options.begin(), options.end(), [](const CheckInOptionInfo &a, const CheckInOptionInfo &b) {
        return a.check_in_option_order < b.check_in_option_order;
    });
    // The decoder keeps the "selected" mark in option_reported_member_num.
    for (const CheckInOptionInfo &option : qAsConst(options))
        AddOptionItem(option, mode_ != 2 && option.option_reported_member_num == 1);
    UpdateSubmitStatus();
    TL_LOG_INFO << "onCheckInSelectedStatusRes: exit.";
}

// Chooses the text from the mode, the reporter and whether an answer is stored. With me = 7 in
// mode 0, no stored answer hides the header, one reported by 7 or 0 gives the text for an own
// report, and one reported by 9 names that reporter.
void TLMessageCheckinMyReportFrame::ShowStatusText(const CallbackCheckInSelectedStatusResStructOut &tag, qint64 me)
{
    const bool stored = tag.check_in_report_state == 1;
    const QString own = tr("Your report has been submitted. You can modify your report and submit again.");
    const QString byOther = tr("The report has been submitted by %1. You can modify the report and submit again.")
                                .arg(tag.report_by_user_name);
    switch (mode_) {
    case 0:
        if (!stored)
            header_->hide();
        else if (tag.report_by_user_id != 0 && tag.report_by_user_id != me)
            status_line_->setText(byOther);
        else
            status_line_->setText(own);
        break;
    case 1:
        // The member chosen in mode 1 may be the current user, who then gets the texts of mode 0.
        // With me = 7 and member_.user_id 5 this branch is skipped, and without a stored answer
        // the "on behalf of" text appears.
        if (member_.user_id == me && (tag.report_by_user_id == me || tag.report_by_user_id == 0)) {
            if (stored)
                status_line_->setText(own);
            else
                header_->hide();
        } else if (stored) {
            status_line_->setText(byOther);
        } else {
            status_line_->setText(tr("You can submit Check In response on behalf of %1.").arg(member_.user_name));
        }
        break;
    default:
        selected_count_label_->setText(tr("%1 selected user(s)").arg(member_.report_users.size()));
        selected_count_label_->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233)"));
        selected_count_label_->setCursor(Qt::PointingHandCursor);
        status_line_->setText(tr("You can report for the selected users."));
        break;
    }
}

// The row begins as a child of the frame, and addWidget() moves it under the scrolled widget. Its
// width is fixed from the frame's current width, which is why resizeEvent() has to set it again.
void TLMessageCheckinMyReportFrame::AddOptionItem(const CheckInOptionInfo &option, bool selected)
{
    auto *row = new CheckinMyReportItem(option, selected, this);
    connect(row, &CheckinMyReportItem::SigRadioChecked, this, &TLMessageCheckinMyReportFrame::onRadioChecked);
    row->setFixedWidth(std::max(width() - ScaleRounded(20, dpi_scale_), 1));
    option_column_->addWidget(row);
    option_rows_.append(row);
    option_hash_.insert(option.check_in_option_id, row);
}

// Makes the rows mutually exclusive by hand. If unchecking a row emits the signal again, checked
// is false there and the loop is not entered a second time. The contains() test also shuts out a
// row that Reset() has dropped but the event loop has not yet deleted.
void TLMessageCheckinMyReportFrame::onRadioChecked(bool checked)
{
    auto *source = qobject_cast<CheckinMyReportItem *>(sender());
    if (source && option_rows_.contains(source) && checked) {
        for (CheckinMyReportItem *row : qAsConst(option_rows_)) {
            if (row != source && row->IsChecked())
                row->SetChecked(false);
        }
    }
    UpdateSubmitStatus();
}

void TLMessageCheckinMyReportFrame::onCommontTextChanged()
{
    UpdateSubmitStatus();
}

CheckinMyReportItem *TLMessageCheckinMyReportFrame::CheckedRow() const
{
    for (CheckinMyReportItem *row : option_rows_) {
        if (row->IsChecked())
            return row;
    }
    return nullptr;
}

// A checked option alone makes the form ready to send; the comment may stay empty.
void TLMessageCheckinMyReportFrame::UpdateSubmitStatus()
{
    emit SigSubmitStatus(CheckedRow() != nullptr);
}

void TLMessageCheckinMyReportFrame::GetCheckInReportReq()
{
    TL_LOG_INFO << "GetCheckInReportReq: enter.";
    const CheckinMyReportItem *checked = CheckedRow();
    if (!checked)
        return;
    QList<CheckInReportMemberInfo> users;
    if (mode_ == 0) {
        users.append(CheckInReportMemberInfo{member_.user_id, member_.user_name, member_.user_type});
    } else {
        // Modes 1 and 2 take the recipients from report_users, not from user_id, so
        // SetReportMember() needs a filled list for them.
        users = member_.report_users;
        // With report_users holding just member 7 and report_by_user_id 7, mode_ becomes 0 before
        // the request goes out, so the result handler can take the follow-up branch and a later
        // reload asks for member 7.
        if (users.size() == 1 && users.first().id == member_.report_by_user_id) {
            // Reporting for oneself alone counts as one's own report; the
            // record keeps naming that member for a resubmit or a reload.
            mode_ = 0;
            member_.user_id = users.first().id;
            member_.user_name = users.first().name;
        }
    }
    BllCheckInReportReqStructIn in;
    in.group_id = group_id_;
    in.check_in_id = check_in_.check_in_id;
    in.check_in_subject = check_in_.check_in_subject;
    in.check_in_option_id = checked->OptionId();
    in.check_in_option_name = checked->OptionText();
    in.comment = comment_edit_->toPlainText().trimmed();
    in.report_users = users;
    in.report_by_user_id = member_.report_by_user_id;
    in.report_by_user_name = member_.report_by_user_name;
    SetDataLoadingVisibel(true);
    quint64 seq = 0;
    BLLController::GetInstance()->BllCheckInReportReq(in, &seq);
    TL_LOG_INFO << "report request" << seq;
    // Unlike a failed load, a report that cannot be sent brings the form back as the user left it:
    // Reset() is not called, so choice and comment survive for another try.
    if (seq == 0) {
        SetDataLoadingVisibel(false);
        ShowCheckinNetworkUnavailable(this);
        return;
    }
    pending_.append(seq);
}

void TLMessageCheckinMyReportFrame::onCheckInReportRes(CallbackCheckInReportResStructOut tag)
{
    TL_LOG_INFO << "report result" << tag.group_id << tag.result << tag.res_seq_id;
    if (!pending_.contains(static_cast<quint64>(tag.res_seq_id)))
        return;
    pending_.removeAll(static_cast<quint64>(tag.res_seq_id));
    SetDataLoadingVisibel(false);
    if (tag.result == 1) {
        CallbackCheckInReportResStructOut copy = tag;
        // A success is announced in one of two ways: a self-report whose result carries a file_url
        // asks for the follow-up form through the controller, and any other goes to the host by
        // SigShowComment.
        if (mode_ == 0 && !copy.trigger_report.file_url.isEmpty()) {
            copy.trigger_origin = follow_up_origin_;
            BLLController::EmitTriggerReportReq(copy);
        } else {
            emit SigShowComment(copy);
        }
        TL_LOG_INFO << "onCheckInReportRes: exit.";
        return;
    }
    if (tag.result_desc == QLatin1String(kClosedDesc))
        ShowCheckinNotification(tr("Sorry, this Check In has been ended."), this);
    else
        ShowCheckinNotification(tr("Failed to submit your report. Please try again."), this);
}

void TLMessageCheckinMyReportFrame::onShowReportMember()
{
    auto *window = new CheckinReportMemberInfo(member_, this);
    window->show();
}

void TLMessageCheckinMyReportFrame::onRetryLoading()
{
    GetCheckInSelectedStatusReq(group_id_, check_in_id_);
}

// False is handed on to SetDataLoadFail(false), which stops the spinner and brings the content
// back.
void TLMessageCheckinMyReportFrame::SetDataLoadingVisibel(bool visibel)
{
    if (!visibel) {
        SetDataLoadFail(false);
        return;
    }
    content_->hide();
    loading_view_->show();
    loading_view_->ShowLoadFailed(false);
    loading_view_->SetSpinnerPlaying(true);
}

// False does more than drop the failure view: it shows the content. Together with
// SetDataLoadingVisibel(true) this gives three states, namely form, spinner and failure.
void TLMessageCheckinMyReportFrame::SetDataLoadFail(bool visibel)
{
    loading_view_->SetSpinnerPlaying(false);
    if (!visibel) {
        loading_view_->hide();
        content_->show();
        return;
    }
    content_->hide();
    loading_view_->show();
    loading_view_->ShowLoadFailed(true);
}

// Fixed widths do not follow the layout, so subject and rows get theirs anew. The 20 taken off
// equals the two side margins of 10 in the scrolled column: at scale 1 a width of 400 gives rows
// of 380.
void TLMessageCheckinMyReportFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    SetSubjectText(subject_);
    loading_view_->setFixedHeight(height());
    for (CheckinMyReportItem *row : qAsConst(option_rows_))
        row->setFixedWidth(std::max(width() - ScaleRounded(20, dpi_scale_), 1));
}
