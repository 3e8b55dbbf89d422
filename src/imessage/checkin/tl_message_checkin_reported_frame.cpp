/*
 * Loads one check-in and shows it as a header, a subject and a row for each option.
 * GetCheckInDetailReq empties the page and sends two requests, whose sequence numbers wait in
 * pending_; the status answer fills the header, and the detail answer fills the subject and rows
 * and ends the loading state. Later report events change only the counts of rows that exist. A
 * click on a row leaves as SigViewOptionReported, and a retry or a certain login state runs the
 * whole load again.
 */
#include "tl_message_checkin_reported_frame.h"

#include "tl_checkin_reported_option_item.h"
#include "tl_checkin_texts.h"
#include "tl_data_loading.h"
#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_online_state.h"
#include "tl_text_highly_adaptive.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

TLMessageCheckinReportedFrame::TLMessageCheckinReportedFrame(QWidget *parent, int list_mode)
    : BasicDpiAwareWidget<QWidget>(parent)
    , list_mode_(list_mode)
    , loading_view_(new TLDataLoading(0, 0, 30, 30, this, true))
    , header_(new TLTextHighlyAdaptive(this))
    , scroll_(new QScrollArea(this))
    , subject_(new TLTextHighlyAdaptive)
    , row_column_(new QVBoxLayout)
{
    // Registers the struct by name so that Qt can copy it when SigViewOptionReported is delivered
    // through a queued connection.
    qRegisterMetaType<ViewOptionReportedStruct>("ViewOptionReportedStruct");
    const double s = dpi_scale_;
    loading_view_->hide();
    header_->SetFontPixelSizeScaled(12);
    header_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: rgb(84, 84, 84);"));
    header_->SetFixedWidthScaled(510, false);
    subject_->SetFontPixelSizeScaled(15);
    subject_->SetFixedWidthScaled(510, false);

    auto *content = new QWidget;
    auto *content_column = new QVBoxLayout(content);
    content_column->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(10, s), 0);
    content_column->setSpacing(ScaleRounded(5, s));
    content_column->addWidget(subject_);
    row_column_->setSpacing(ScaleRounded(5, s));
    content_column->addLayout(row_column_);
    content_column->addStretch();
    scroll_->setStyleSheet(QStringLiteral("border: none; background:white;"));
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(content);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ScaleRounded(5, s));
    column->addSpacing(ScaleRounded(10, s));
    // This view and scroll_ both have stretch 1 but are shown in turn. A hidden widget takes no
    // room in the layout, so the visible one fills the page.
    column->addWidget(loading_view_, 1);
    auto *header_row = new QVBoxLayout;
    header_row->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(10, s), 0);
    header_row->addWidget(header_);
    column->addLayout(header_row);
    column->addWidget(scroll_, 1);

    connect(loading_view_, &TLDataLoading::SigRetryLoading, this, &TLMessageCheckinReportedFrame::onRetryLoading);
    BLLController *bll = BLLController::GetInstance();
    // Queued delivery runs the slots from the event loop, after the requesting method has
    // returned. An answer therefore can't be handled before its sequence number has been put into
    // pending_.
    connect(bll, &BLLController::SigCallbackCheckInSelectedStatusRes, this,
            &TLMessageCheckinReportedFrame::onCheckInSelectedStatusRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInDetailRes, this, &TLMessageCheckinReportedFrame::onCheckInDetailRes,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInReportInfo, this,
            &TLMessageCheckinReportedFrame::onCheckInReportInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigUserAuthState, this, &TLMessageCheckinReportedFrame::OnUserAuthState,
            Qt::QueuedConnection);
}

TLMessageCheckinReportedFrame::~TLMessageCheckinReportedFrame() = default;

// Stores the ids first, because onRetryLoading, OnUserAuthState and the filter in
// onCheckInReportInfo rely on them. It may be called repeatedly; each call starts from an empty
// page.
void TLMessageCheckinReportedFrame::GetCheckInDetailReq(qint64 group_id, qint64 check_in_id)
{
    TL_LOG_INFO << "GetCheckInDetailReq: " << group_id << check_in_id;
    group_id_ = group_id;
    check_in_id_ = check_in_id;
    // The stored HTML has to go together with the visible text, or the next resizeEvent would
    // bring the old header back.
    header_text_.clear();
    header_->clear();
    subject_->clear();
    for (CheckinReportedOptionItem *row : rows_) {
        row_column_->removeWidget(row);
        // Deletion waits for the event loop, since a row may still be handling an event. Clearing
        // both containers right after the loop leaves no pointer to a dying row.
        row->deleteLater();
    }
    rows_.clear();
    row_hash_.clear();
    SetDataLoadingVisibel(true);

    BLLController *bll = BLLController::GetInstance();
    UserBasicInfoStruct user;
    bll->GetUserBasicInfo(&user);
    BllCheckInSelectedStatusReqStructIn status;
    status.group_id = group_id;
    status.check_in_id = check_in_id;
    status.user_id = user.user_id;
    quint64 seq = 0;
    bll->BllCheckInSelectedStatusReq(status, &seq);
    // Zero means that no request went out. A missing status only costs the header, so loading goes
    // on.
    if (seq != 0)
        pending_.append(seq);

    BllCheckInDetailReqStructIn detail;
    detail.group_id = group_id;
    detail.check_in_id = check_in_id;
    seq = 0;
    bll->BllCheckInDetailReq(detail, &seq);
    // Without the detail request there will be no rows to show, so the page turns to the failed
    // state at once.
    if (seq == 0) {
        SetDataLoadFail(true);
        return;
    }
    pending_.append(seq);
}

void TLMessageCheckinReportedFrame::onCheckInDetailRes(CallbackCheckInDetailResStructOut tag)
{
    TL_LOG_INFO << "onCheckInDetailRes: " << tag.group_id << tag.result << tag.res_seq_id;
    // The controller's signal reaches every listener, so only answers to this frame's own requests
    // are taken. Removing the number below makes a repeated answer a no-op.
    if (!pending_.contains(static_cast<quint64>(tag.res_seq_id)))
        return;
    pending_.removeAll(static_cast<quint64>(tag.res_seq_id));
    // Only the detail answer decides between the failed state and the finished page; the status
    // answer has no say in it.
    if (tag.result != 1) {
        SetDataLoadFail(true);
        return;
    }
    // Kept because resizeEvent sets the subject again from it and onViewOptionReported takes the
    // check-in id from it.
    detail_ = tag;
    subject_->SetShowText(tag.check_in_subject);
    QList<CheckInOptionInfo> options = tag.check_in_options;
    // Sorts a copy, so detail_ keeps the received order. Options with equal order values stay as
    // received: orders 3, 1, 1 become 1, 1, 3 with the two ones unswapped.
    std::stable_sort(options.begin(), options.end(), [](const CheckInOptionInfo &a, const CheckInOptionInfo &b) {
        return a.check_in_option_order < b.check_in_option_order;
    });
    for (const CheckInOptionInfo &option : options) {
        // An option id gets one row only; a second entry with the same id is skipped, so row_hash_
        // and rows_ stay in step.
        if (!row_hash_.contains(option.check_in_option_id))
            AddOptionRow(option);
    }
    SetDataLoadingVisibel(false);
    TL_LOG_INFO << "onCheckInDetailRes: exit.";
}

void TLMessageCheckinReportedFrame::onCheckInSelectedStatusRes(CallbackCheckInSelectedStatusResStructOut tag)
{
    TL_LOG_INFO << "onCheckInSelectedStatusRes: " << tag.group_id << tag.result << tag.res_seq_id;
    if (!pending_.contains(static_cast<quint64>(tag.res_seq_id)))
        return;
    pending_.removeAll(static_cast<quint64>(tag.res_seq_id));
    // On failure the header stays empty and the rest of the page is unaffected.
    if (tag.result == 1)
        BuildHeader(tag);
}

// Names are escaped after they are put into the translated text, so a name such as <b>Al</b>
// appears literally instead of being read as markup.
void TLMessageCheckinReportedFrame::BuildHeader(const CallbackCheckInSelectedStatusResStructOut &tag)
{
    // The pixel size is part of the HTML and so has to be scaled by hand: a dpi_scale_ of 1.5
    // gives 15px.
    const QString small = QStringLiteral("<p><font style=\"font-size: %1px;\">").arg(QString::number(10 * dpi_scale_));
    QString html = QStringLiteral("<p>") + tr("Started by: %1").arg(tag.start_user_name).toHtmlEscaped()
                   + QStringLiteral("</p>");
    // Mode 1 adds the person who ended the check-in and shows a start and end time; any other mode
    // shows the start time alone.
    if (list_mode_ == 1) {
        html += QStringLiteral("<p>") + tr("Ended by: %1").arg(tag.end_user_name).toHtmlEscaped() + QStringLiteral("</p>");
        html += small + FormatCheckinTime(tag.start_time).toHtmlEscaped() + QStringLiteral(" - ")
                + FormatCheckinTime(tag.end_time).toHtmlEscaped() + QStringLiteral("</font></p>");
    } else {
        html += small + FormatCheckinTime(tag.start_time).toHtmlEscaped() + QStringLiteral("</font></p>");
    }
    // Stored so that resizeEvent can lay out the same HTML again at a new width.
    header_text_ = html;
    header_->setHtml(html);
}

void TLMessageCheckinReportedFrame::AddOptionRow(const CheckInOptionInfo &option)
{
    auto *row = new CheckinReportedOptionItem(this);
    connect(row, &CheckinReportedOptionItem::SigViewOptionReported, this,
            &TLMessageCheckinReportedFrame::onViewOptionReported);
    // Gives the row a width before the next resize, with a lower bound for a frame that is still
    // narrow. At scale 1, a width of 640 gives 620, while 90 would give 70 and is raised to 100.
    row->setFixedWidth(qMax(ScaleRounded(100, dpi_scale_), width() - ScaleRounded(20, dpi_scale_)));
    row->SetOption(option);
    row_column_->addWidget(row);
    rows_.append(row);
    row_hash_.insert(option.check_in_option_id, row);
}

// Both ids must match, as events for other groups and check-ins arrive here too. Options missing
// from the event keep their count, and ids without a row are skipped, so an event that comes
// before the detail answer changes nothing.
void TLMessageCheckinReportedFrame::onCheckInReportInfo(CallbackCheckInReportInfoStructOut tag)
{
    if (tag.group_id != group_id_ || tag.report.check_in_id != check_in_id_)
        return;
    for (const CheckInReportOptionInfo &option : tag.check_in_options) {
        if (CheckinReportedOptionItem *row = row_hash_.value(option.check_in_option_id))
            row->SetCount(option.option_reported_member_num);
    }
}

void TLMessageCheckinReportedFrame::onViewOptionReported()
{
    auto *row = qobject_cast<CheckinReportedOptionItem *>(sender());
    // Covers a failed cast, since null is not in the list, and a row that was dropped by a reload
    // but has not been deleted yet.
    if (!rows_.contains(row))
        return;
    if (!IsClientOnline()) {
        ShowCheckinNetworkUnavailable(this);
        return;
    }
    TL_LOG_INFO << "onViewOptionReported: " << row->Option().check_in_option;
    ViewOptionReportedStruct tag;
    tag.list_mode = list_mode_;
    tag.check_in_id = detail_.check_in_id;
    tag.check_in_option_id = row->Option().check_in_option_id;
    tag.check_in_option = row->Option().check_in_option;
    emit SigViewOptionReported(tag);
}

// State 125 reloads the stored check-in; other states are ignored.
void TLMessageCheckinReportedFrame::OnUserAuthState(CallbackUserAuthStateStructOut tag)
{
    if (tag.auth_state == 125)
        GetCheckInDetailReq(group_id_, check_in_id_);
}

void TLMessageCheckinReportedFrame::onRetryLoading()
{
    GetCheckInDetailReq(group_id_, check_in_id_);
}

// Switches between the loading view and the content, and clears an earlier failure in either
// direction.
void TLMessageCheckinReportedFrame::SetDataLoadingVisibel(bool visibel)
{
    header_->setVisible(!visibel);
    scroll_->setVisible(!visibel);
    loading_view_->setVisible(visibel);
    loading_view_->ShowLoadFailed(false);
    loading_view_->SetSpinnerPlaying(visibel);
}

// The order matters: SetDataLoadingVisibel starts the spinner and clears the failure, so stopping
// the spinner and showing the failure must come after it.
void TLMessageCheckinReportedFrame::SetDataLoadFail(bool visibel)
{
    SetDataLoadingVisibel(visibel);
    loading_view_->SetSpinnerPlaying(false);
    loading_view_->ShowLoadFailed(visibel);
}

void TLMessageCheckinReportedFrame::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // Leaves 30 scaled pixels for margins and never goes below zero: at scale 1, a width of 560
    // gives 530 and a width of 20 gives 0.
    const int width = qMax(0, event->size().width() - ScaleRounded(30, dpi_scale_));
    header_->setFixedWidth(width);
    // The text is set again after each width change so that it is laid out for the new width.
    header_->setHtml(header_text_);
    subject_->setFixedWidth(width);
    subject_->SetShowText(detail_.check_in_subject);
    for (CheckinReportedOptionItem *row : rows_)
        row->setFixedWidth(width);
}
