/*
 * Shows the members who chose one option of a check-in, page by page, and keeps the list current
 * as new reports come in. SetOptionRequest() stores the query and loads the first page;
 * onShowMore(), reached by the link or by scrolling to the bottom, loads the next, and the members
 * received go through AddOrUpdateMemberRow(). onCheckInReportInfo() changes the same rows, so
 * rows_ and row_hash_ must be altered together. The visibility of show_more_ also acts as state:
 * while the link is hidden, onShowMore() requests nothing.
 */
#include "tl_message_checkin_option_details_frame.h"

#include "tl_basic_button.h"
#include "tl_checkin_option_details_item.h"
#include "tl_checkin_texts.h"
#include "tl_checkin_top_bar.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_online_state.h"
#include "tl_pinyin.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>

TLMessageCheckinOptionDetailsFrame::TLMessageCheckinOptionDetailsFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , total_label_(new QLabel)
    , title_label_(new QLabel)
    , scroll_(new QScrollArea)
    , row_column_(new QVBoxLayout)
    , spinner_(MakeCheckinSpinnerLabel(this))
    , show_more_(MakeCheckinShowMoreLink(this))
{
    const double s = dpi_scale_;
    QStackedLayout *overlay = nullptr;
    QWidget *bar = MakeCheckinTopBar(tr("Option Details"), this, &overlay);
    BasicButton *back_button = nullptr;
    TLLabel *back_link = nullptr;
    QHBoxLayout *bar_row = AddCheckinBackControls(bar, overlay, tr("Back"), &back_button, &back_link);
    total_label_->setTextFormat(Qt::PlainText);
    SetCheckinPixelFont(total_label_, 14);
    total_label_->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84)"));
    bar_row->addWidget(total_label_);
    bar_row->addSpacing(ScaleRounded(10, s));

    title_label_->setTextFormat(Qt::PlainText);
    SetCheckinPixelFont(title_label_, 12);
    title_label_->setStyleSheet(QStringLiteral("color:rgb(84,84,84)"));
    title_label_->setWordWrap(true);
    title_label_->setMinimumHeight(ScaleRounded(25, s));

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("option_details_content"));
    auto *content_column = new QVBoxLayout(content);
    content_column->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(10, s), 0);
    content_column->setSpacing(0);
    row_column_->setSpacing(ScaleRounded(5, s));
    row_column_->setContentsMargins(0, 0, 0, 0);
    content_column->addLayout(row_column_);
    content_column->addSpacing(ScaleRounded(20, s));
    auto *more_row = new QHBoxLayout;
    more_row->addStretch();
    more_row->addWidget(spinner_);
    more_row->addWidget(show_more_);
    more_row->addStretch();
    content_column->addLayout(more_row);
    content_column->addSpacing(ScaleRounded(20, s));
    content_column->addStretch();
    scroll_->setStyleSheet(QStringLiteral("border: none; background:white;"));
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(content);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addSpacing(ScaleRounded(10, s));
    auto *title_row = new QHBoxLayout;
    title_row->setContentsMargins(ScaleRounded(12, s), 0, ScaleRounded(10, s), 0);
    title_row->addWidget(title_label_);
    column->addLayout(title_row);
    column->addSpacing(ScaleRounded(5, s));
    column->addWidget(scroll_, 1);

    connect(back_button, &QPushButton::clicked, this, &TLMessageCheckinOptionDetailsFrame::onBackToReportList);
    connect(back_link, &TLLabel::clicked, this, &TLMessageCheckinOptionDetailsFrame::onBackToReportList);
    connect(show_more_, &TLLabel::clicked, this, &TLMessageCheckinOptionDetailsFrame::onShowMore);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TLMessageCheckinOptionDetailsFrame::onVerticalValueChanged);
    BLLController *bll = BLLController::GetInstance();
    // Queued, so a reply cannot reach its handler before the request method has put the number
    // into pending_.
    connect(bll, &BLLController::SigCallbackCheckInOptionSelectedMemberListRes, this,
            &TLMessageCheckinOptionDetailsFrame::onCheckInOptionSelectedMemberListRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInReportInfo, this,
            &TLMessageCheckinOptionDetailsFrame::onCheckInReportInfo, Qt::QueuedConnection);
}

TLMessageCheckinOptionDetailsFrame::~TLMessageCheckinOptionDetailsFrame() = default;

// Clears the title as well as the rows, so SetOptionTitle() has to be called after this method,
// not before.
void TLMessageCheckinOptionDetailsFrame::SetOptionRequest(qint64 group_id, qint64 check_in_id, qint64 option_id,
                                                          qint64 page_start, qint64 page_size)
{
    request_.group_id = group_id;
    request_.check_in_id = check_in_id;
    request_.check_in_option_id = option_id;
    request_.page_start = page_start;
    request_.page_size = page_size;
    ClearMemberRows(true);
    onCheckInOptionSelectedMemberListReq();
}

void TLMessageCheckinOptionDetailsFrame::SetOptionTitle(const QString &option)
{
    option_text_ = option;
    UpdateTitle();
}

// Works from the raw option_text_, so a resize wraps the original words anew. At scale 1 a frame
// of 430 pixels gives a label of 400 with text wrapped at 395.
void TLMessageCheckinOptionDetailsFrame::UpdateTitle()
{
    const int width = qMax(0, this->width() - ScaleRounded(30, dpi_scale_));
    title_label_->setFixedWidth(width);
    QFont font = title_label_->font();
    title_label_->setText(WrapWordsToWidth(tr("Option: %1").arg(option_text_), font, width - ScaleRounded(5, dpi_scale_)));
}

void TLMessageCheckinOptionDetailsFrame::ReloadMemberList()
{
    ClearMemberRows(false);
    onCheckInOptionSelectedMemberListReq();
}

// deleteLater() keeps a row valid until control returns to the event loop, which matters if one of
// its own signals led here. Passing false keeps the title, for a reload of the same option.
void TLMessageCheckinOptionDetailsFrame::ClearMemberRows(bool clear_title)
{
    for (CheckinOptionDetailsItem *row : rows_) {
        row_column_->removeWidget(row);
        row->deleteLater();
    }
    rows_.clear();
    row_hash_.clear();
    if (clear_title)
        SetOptionTitle(QString());
}

// Shows either the link or the spinner. Since onShowMore() does nothing while the link is hidden,
// this also stops a second click or scroll from requesting the same page twice.
void TLMessageCheckinOptionDetailsFrame::SetMoreLoading(bool loading)
{
    show_more_->setVisible(!loading);
    spinner_->setVisible(loading);
    if (loading)
        spinner_->movie()->start();
    else
        spinner_->movie()->stop();
}

void TLMessageCheckinOptionDetailsFrame::onCheckInOptionSelectedMemberListReq()
{
    BllCheckInOptionSelectedMemberListReqStructIn in = request_;
    // The next page starts after the rows already shown, whatever page_start was stored: 0 after a
    // clear, 20 once 20 rows are there. Rows added or removed by incoming reports shift this
    // position too; a member received twice is merged by id in AddOrUpdateMemberRow().
    in.page_start = rows_.size();
    SetMoreLoading(true);
    quint64 seq = 0;
    BLLController::GetInstance()->BllCheckInOptionSelectedMemberListReq(in, &seq);
    if (seq == 0) {
        SetMoreLoading(false);
        return;
    }
    pending_.append(seq);
}

void TLMessageCheckinOptionDetailsFrame::SetTotal(qint64 total)
{
    total_ = total;
    total_label_->setText(QStringLiteral("(%1)").arg(total));
}

// All three tests must hold: not the current user, member type 0, and a group record whose
// member_alias is blank, where spaces alone count as blank.
bool TLMessageCheckinOptionDetailsFrame::ChatAllowed(const CheckInOptionMemberInfo &member) const
{
    return member.member_id != user_id_ && member.member_type == 0 && group_info_.member_alias.trimmed().isEmpty();
}

// A known member keeps its row and place, and only the data are replaced. A new one goes to the
// end, so the sorting holds within a page and not over the whole list.
void TLMessageCheckinOptionDetailsFrame::AddOrUpdateMemberRow(const CheckInOptionMemberInfo &member)
{
    if (CheckinOptionDetailsItem *row = row_hash_.value(member.member_id)) {
        row->SetMemberInfo(member);
        return;
    }
    auto *row = new CheckinOptionDetailsItem(this);
    connect(row, &CheckinOptionDetailsItem::SigPrivateChat, this, &TLMessageCheckinOptionDetailsFrame::onPrivateChat);
    connect(row, &CheckinOptionDetailsItem::SigHelpReport, this, &TLMessageCheckinOptionDetailsFrame::onHelpReport);
    row->SetMemberInfo(member);
    row->ReportButton()->setVisible(ended_ != 1);
    row->ChatButton()->setVisible(ended_ != 1 && ChatAllowed(member));
    row_column_->addWidget(row);
    rows_.append(row);
    row_hash_.insert(member.member_id, row);
}

// take() gives a null pointer for an id without a row, such as a member whose page is not loaded
// yet, and the call then changes nothing.
void TLMessageCheckinOptionDetailsFrame::RemoveMemberRow(qint64 member_id)
{
    CheckinOptionDetailsItem *row = row_hash_.take(member_id);
    if (!row)
        return;
    rows_.removeAll(row);
    row_column_->removeWidget(row);
    row->deleteLater();
}

void TLMessageCheckinOptionDetailsFrame::onCheckInOptionSelectedMemberListRes(
    CallbackCheckInOptionSelectedMemberListResStructOut tag)
{
    if (!pending_.contains(static_cast<quint64>(tag.res_seq_id)))
        return;
    pending_.removeAll(static_cast<quint64>(tag.res_seq_id));
    // A failed reply leaves rows and total as they were; the link comes back below, so the page
    // can be asked for again.
    if (tag.result == 1) {
        SetTotal(tag.total);
        QList<CheckInOptionMemberInfo> members = tag.member_list;
        // Sorts by the pinyin of the lower-cased name, so letter case does not separate names;
        // equal keys keep the order received.
        std::stable_sort(members.begin(), members.end(),
                         [](const CheckInOptionMemberInfo &a, const CheckInOptionMemberInfo &b) {
                             return ToPinyin(a.member_name.toLower()) < ToPinyin(b.member_name.toLower());
                         });
        for (const CheckInOptionMemberInfo &member : members)
            AddOrUpdateMemberRow(member);
    }
    SetMoreLoading(false);
    // Has to follow SetMoreLoading(false), which shows the link again. With a total of 45 and
    // pages of 20, the link goes away after the third page.
    if (tag.result == 1 && rows_.size() == total_)
        show_more_->hide();
}

// Applies one incoming report for this group and check-in. The total is updated first, even when
// the report chose another option, because the comparison at the end needs the new number.
void TLMessageCheckinOptionDetailsFrame::onCheckInReportInfo(CallbackCheckInReportInfoStructOut tag)
{
    if (tag.group_id != static_cast<qint64>(group_info_.group_id) || tag.report.check_in_id != request_.check_in_id)
        return;
    for (const CheckInReportOptionInfo &option : tag.check_in_options) {
        if (option.check_in_option_id == request_.check_in_option_id)
            SetTotal(option.option_reported_member_num);
    }
    const CheckInReportMemberStruct &member = tag.member;
    if (tag.report.check_in_option_id == request_.check_in_option_id) {
        // A report for 21 or more members clears the list and loads it again from the first page;
        // up to 20 are entered one by one below.
        if (member.report_users.size() > 20) {
            ClearMemberRows(false);
            onCheckInOptionSelectedMemberListReq();
            return;
        }
        CheckInOptionMemberInfo entry;
        entry.comment = tag.report.comment;
        entry.report_time = tag.report.report_time;
        entry.report_by_member_id = member.report_by_member_id;
        entry.report_by_member_name = member.report_by_member_name;
        // With report_users empty the report concerns the member itself; otherwise each listed
        // user gets a row with the same comment, time and reporter.
        if (member.report_users.isEmpty()) {
            entry.member_id = member.member_id;
            entry.member_name = member.member_name;
            entry.member_type = member.member_type;
            AddOrUpdateMemberRow(entry);
        }
        for (const CheckInReportUserInfo &user : member.report_users) {
            entry.member_id = user.id;
            entry.member_name = user.name;
            entry.member_type = user.member_type;
            AddOrUpdateMemberRow(entry);
        }
    } else if (member.report_users.isEmpty()) {
        // The report chose another option, so whoever had a row here loses it.
        RemoveMemberRow(member.member_id);
    } else {
        for (const CheckInReportUserInfo &user : member.report_users)
            RemoveMemberRow(user.id);
    }
    if (rows_.size() == total_)
        show_more_->hide();
}

void TLMessageCheckinOptionDetailsFrame::RefreshMemberRows()
{
    // The rule a row was made with, against the new group record: an ended
    // check-in and members of another type never offer a private chat.
    for (CheckinOptionDetailsItem *row : qAsConst(row_hash_))
        row->ChatButton()->setVisible(ended_ != 1 && ChatAllowed(row->Member()));
}

void TLMessageCheckinOptionDetailsFrame::onVerticalValueChanged(int value)
{
    // When all rows fit, the scroll bar's maximum and value are both 0; the test for value > 0
    // keeps that case from loading.
    if (value == scroll_->verticalScrollBar()->maximum() && value > 0)
        onShowMore();
}

void TLMessageCheckinOptionDetailsFrame::onShowMore()
{
    // isHidden() asks whether the link itself was hidden, by a running load or a complete list;
    // isVisible() would also be false while a parent is not on show.
    if (show_more_->isHidden())
        return;
    if (!IsClientOnline()) {
        ShowCheckinNetworkUnavailable(this);
        return;
    }
    onCheckInOptionSelectedMemberListReq();
}

// sender() is meaningful only inside a slot called by a signal, as both callers are. A removed row
// that awaits deletion is no longer in rows_, so a late click from it yields null and is ignored.
CheckinOptionDetailsItem *TLMessageCheckinOptionDetailsFrame::SendingRow() const
{
    auto *row = qobject_cast<CheckinOptionDetailsItem *>(sender());
    return rows_.contains(row) ? row : nullptr;
}

void TLMessageCheckinOptionDetailsFrame::onPrivateChat()
{
    if (CheckinOptionDetailsItem *row = SendingRow())
        emit SigPrivateChat(row->Member().member_id, row->Member().member_name);
}

void TLMessageCheckinOptionDetailsFrame::onHelpReport()
{
    if (CheckinOptionDetailsItem *row = SendingRow())
        emit SigHelpReport(0, request_.check_in_id, row->Member().member_id, row->Member().member_name,
                           row->Member().member_type);
}

void TLMessageCheckinOptionDetailsFrame::onBackToReportList()
{
    emit SigBackToReportList();
}

void TLMessageCheckinOptionDetailsFrame::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // The title label has a fixed width that the layout cannot change, so it is set and wrapped
    // again here.
    UpdateTitle();
}
