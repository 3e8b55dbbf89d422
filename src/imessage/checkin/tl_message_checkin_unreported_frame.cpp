/*
 * Shows the members who have not answered a check-in, either in a paged single list or in a
 * multi-select list. A search goes out through SendSearch(), and its sequence id is kept in
 * pending_ with the list it was meant for, so the answer can be matched or dropped. Single answers
 * become row widgets at once; multi-select answers wait in a queue that a timer empties in short
 * ticks into multi_members_, from which row widgets are made on demand. The selection is held by
 * member id, apart from the widgets, and is what a report carries. LoadMembers() has to come
 * first, as it sets the ids that the searches use.
 */
#include "tl_message_checkin_unreported_frame.h"

#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_checkin_texts.h"
#include "tl_checkin_top_bar.h"
#include "tl_checkin_unreported_items.h"
#include "directory/tl_contact_search_ui.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_online_state.h"
#include "tl_subscribe_searching_ui.h"
#include "tl_tick_budget.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Members asked for in one page. The next page starts at the number of members already held, so
// after a first page of 50 the request starts at 50.
constexpr int kPageSize = 50;
// The multi-select list fills while hidden, so its ticks paint nothing: a
// longer tick idles less between the timer's turns and stays within a frame.
constexpr int kFillTickMs = 10;

// The scroll area takes ownership of the content through setWidget(), which is why the callers
// create it without a parent. The content follows the width of the view, so a horizontal bar isn't
// needed.
QScrollArea *ListArea(QWidget *content, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setStyleSheet(QStringLiteral("border: none; background:white;"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

// The label must already have its movie set, as movie() is used without a check. The movie is
// stopped along with hiding, so no animation runs on unseen.
void StartSpinner(QLabel *spinner, bool on)
{
    spinner->setVisible(on);
    if (on)
        spinner->movie()->start();
    else
        spinner->movie()->stop();
}

} // namespace

// Builds both lists up front; later mode changes only show and hide them. No member is requested
// here, since the group and check-in ids are still 0.
TLMessageCheckinUnreportedFrame::TLMessageCheckinUnreportedFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , search_(new TLSubscribeSearchingUI(this))
    , mode_bar_(new QWidget(this))
    , mode_line_(MakeCheckinLine(this))
    , back_arrow_(new BasicButton(4, -1))
    , back_single_(new TLLabel)
    , report_button_(new BasicButton(tr("Report"), 0, 0))
    , switch_multi_(new TLLabel)
{
    // A queued connection has to copy the argument of SigMutliHelpReport, and Qt looks the type up
    // by this registered name to do so.
    qRegisterMetaType<UnreportedMutliInfoStruct>("UnreportedMutliInfoStruct");
    const double s = dpi_scale_;
    const int m10 = ScaleRounded(10, s);

    search_->setFixedHeight(ScaleRounded(40, s));
    auto *search_row = new QHBoxLayout;
    search_row->setContentsMargins(m10, 0, m10, m10);
    search_row->addWidget(search_);

    // Mode bar: back arrow and "Back to Single Mode" at the left, "Report"
    // and "Switch to Multi-Select" at the right, laid over each other.
    mode_bar_->setFixedHeight(ScaleRounded(35, s));
    auto *overlay = new BasicOverlayLayout(mode_bar_);
    overlay->setContentsMargins(m10, 0, m10, 0);
    back_arrow_->SetScaledFixedSize(25, 12);
    back_arrow_->setIcon(QIcon(QStringLiteral(":/message/back_to_report_list.png")));
    back_arrow_->SetScaledIconSize(QSize(12, 12));
    back_arrow_->setStyleSheet(QStringLiteral("border: none;"));
    for (TLLabel *link : {back_single_, switch_multi_}) {
        SetCheckinPixelFont(link, 14);
        link->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
        link->setCursor(Qt::PointingHandCursor);
    }
    back_single_->setText(tr("Back to Single Mode"));
    switch_multi_->setText(tr("Switch to Multi-Select"));
    auto *left = new QWidget(mode_bar_);
    auto *left_row = new QHBoxLayout(left);
    left_row->setContentsMargins(0, 0, 0, 0);
    left_row->setSpacing(0);
    left_row->addWidget(back_arrow_);
    left_row->addWidget(back_single_);
    // This trailing stretch and the leading one in the right row push the two groups to opposite
    // ends of the bar that they share.
    left_row->addStretch();
    auto *right = new QWidget(mode_bar_);
    auto *right_row = new QHBoxLayout(right);
    right_row->setContentsMargins(0, 0, m10, 0);
    right_row->setSpacing(0);
    right_row->addStretch();
    right_row->addWidget(report_button_);
    right_row->addWidget(switch_multi_);
    overlay->addWidget(left);
    overlay->addWidget(right);

    // Single list.
    auto *single_content = new QWidget;
    auto *single_outer = new QVBoxLayout(single_content);
    single_outer->setContentsMargins(m10, 0, m10, 0);
    single_outer->setSpacing(0);
    single_outer->addSpacing(ScaleRounded(5, s));
    // Rows get a column of their own, so rows added later stay above the separator line and the
    // footer.
    single_column_ = new QVBoxLayout;
    single_column_->setContentsMargins(m10, 0, 0, 0);
    single_column_->setSpacing(ScaleRounded(5, s));
    single_outer->addLayout(single_column_);
    single_line_ = MakeCheckinLine(single_content);
    single_line_->hide();
    single_outer->addWidget(single_line_);
    single_outer->addSpacing(ScaleRounded(5, s));
    single_spinner_ = MakeCheckinSpinnerLabel(single_content);
    show_more_ = MakeCheckinShowMoreLink(single_content);
    auto *footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(single_spinner_);
    footer->addWidget(show_more_);
    footer->addStretch();
    single_outer->addLayout(footer);
    single_outer->addSpacing(ScaleRounded(20, s));
    single_outer->addStretch();
    single_content->setStyleSheet(CheckinListStyleSheet());
    single_scroll_ = ListArea(single_content, this);

    // Multi-select list.
    auto *multi_content = new QWidget;
    auto *multi_outer = new QVBoxLayout(multi_content);
    multi_outer->setContentsMargins(m10, 0, m10, 0);
    multi_outer->setSpacing(0);
    // One widget holds the box, the count and the line below them, so a search can hide all three
    // with a single call.
    select_all_row_ = new QWidget(multi_content);
    auto *select_all_column = new QVBoxLayout(select_all_row_);
    select_all_column->setContentsMargins(0, 0, 0, 0);
    select_all_column->setSpacing(0);
    select_all_column->addSpacing(ScaleRounded(5, s));
    auto *select_all_line = new QHBoxLayout;
    select_all_line->setContentsMargins(0, 0, ScaleRounded(15, s), 0);
    select_all_ = new QCheckBox(tr("Select All"), select_all_row_);
    select_all_->setObjectName(QStringLiteral("common_check_box"));
    SetCheckinPixelFont(select_all_, 14);
    select_all_->setFixedHeight(ScaleRounded(25, s));
    count_label_ = new QLabel(select_all_row_);
    count_label_->setFixedHeight(ScaleRounded(25, s));
    count_label_->setStyleSheet(QStringLiteral("color: #545454;"));
    count_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    select_all_line->addWidget(select_all_);
    select_all_line->addStretch();
    select_all_line->addWidget(count_label_);
    select_all_column->addLayout(select_all_line);
    select_all_column->addSpacing(ScaleRounded(5, s));
    select_all_column->addWidget(MakeCheckinLine(select_all_row_));
    multi_outer->addWidget(select_all_row_);
    // The callback gets a row index, and MakeMultiRow() reads it as a position in multi_members_.
    // The row box and that vector must therefore be filled and cleared together.
    multi_rows_box_ = new BasicRowBlocks(
        ScaleRounded(5, s), [this](int index, QWidget *parent) { return MakeMultiRow(index, parent); },
        multi_content);
    multi_rows_box_->Column()->setContentsMargins(m10, ScaleRounded(5, s), 0, 0);
    multi_rows_box_->hide();
    multi_outer->addWidget(multi_rows_box_);
    multi_line_ = MakeCheckinLine(multi_content);
    multi_line_->hide();
    multi_outer->addWidget(multi_line_);
    multi_outer->addSpacing(ScaleRounded(6, s));
    multi_spinner_ = MakeCheckinSpinnerLabel(multi_content);
    multi_outer->addWidget(multi_spinner_, 0, Qt::AlignHCenter);
    multi_outer->addStretch();
    multi_content->setStyleSheet(CheckinListStyleSheet());
    multi_scroll_ = ListArea(multi_content, this);
    multi_scroll_->hide();
    multi_rows_box_->ShowRowsNearViewOf(multi_scroll_);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(m10);
    column->addLayout(search_row);
    column->addWidget(mode_bar_);
    column->addWidget(mode_line_);
    // Both lists have the same stretch, but one of them is hidden at a time, so the visible one
    // gets all the remaining height.
    column->addWidget(single_scroll_, 1);
    column->addWidget(multi_scroll_, 1);

    // The event loop gets a turn between ticks, so input and painting go on while a long list is
    // being filled.
    fill_timer_.setInterval(2);
    connect(&fill_timer_, &QTimer::timeout, this, &TLMessageCheckinUnreportedFrame::onShowUnreportedMutli);
    connect(single_scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TLMessageCheckinUnreportedFrame::onVerticalValueChanged);
    connect(multi_scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TLMessageCheckinUnreportedFrame::onMultiVerticalValueChanged);
    connect(search_, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLMessageCheckinUnreportedFrame::onSearchingInfo);
    connect(switch_multi_, &TLLabel::clicked, this, &TLMessageCheckinUnreportedFrame::onSwitchMultiClicked);
    connect(back_single_, &TLLabel::clicked, this, &TLMessageCheckinUnreportedFrame::onBackSingleModeClicked);
    connect(back_arrow_, &QPushButton::clicked, this, &TLMessageCheckinUnreportedFrame::onBackSingleModeClicked);
    connect(report_button_, &QPushButton::clicked, this, &TLMessageCheckinUnreportedFrame::onReportClicked);
    connect(show_more_, &TLLabel::clicked, this, &TLMessageCheckinUnreportedFrame::onShowMore);
    // clicked is sent for the user's action but not for setChecked(). ResetMulti() and
    // onIsCheckedAll() can thus change the box without running onCheckedAllBox() and rewriting the
    // selection.
    connect(select_all_, &QCheckBox::clicked, this, &TLMessageCheckinUnreportedFrame::onCheckedAllBox);
    BLLController *bll = BLLController::GetInstance();
    // Queued, so an answer that is signalled while the request is still being sent is handled
    // after its sequence id has been put into pending_.
    connect(bll, &BLLController::SigCallbackCheckInUnreportedMemberSearchRes, this,
            &TLMessageCheckinUnreportedFrame::onCallbackCheckInUnreportedMemberSearchRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInReportInfo, this,
            &TLMessageCheckinUnreportedFrame::onCheckInReportInfo, Qt::QueuedConnection);
    // Comes last because it hides, shows and resets widgets of both lists, which must all exist by
    // now.
    ShowSingleMode();
}

TLMessageCheckinUnreportedFrame::~TLMessageCheckinUnreportedFrame() = default;

// Mode 1 hides the search and the mode bar, and with it the link to multi-select. AddMemberItem()
// reads the mode as it makes a row, so set it before LoadMembers(); rows already made keep their
// buttons.
void TLMessageCheckinUnreportedFrame::SetListType(int list_mode)
{
    list_mode_ = list_mode;
    const bool ongoing = list_mode != 1;
    search_->setVisible(ongoing);
    mode_bar_->setVisible(ongoing);
    mode_line_->setVisible(ongoing);
}

void TLMessageCheckinUnreportedFrame::LoadMembers(qint64 group_id, qint64 check_in_id)
{
    group_id_ = group_id;
    check_in_id_ = check_in_id;
    MessageGroupStateInfoStruct group;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(static_cast<quint64>(group_id), &group);
    // A member alias in the group turns private chat off for the rows made from now on. An alias
    // of blanks only is trimmed to nothing and leaves chat on.
    chat_allowed_ = group.member_alias.trimmed().isEmpty();
    ShowSingleMode();
    // ShowSingleMode() empties the multi-select list but leaves the selection alone, so ticks from
    // the previous check-in have to be dropped here.
    selection_.clear();
    ClearSingleRows();
    onCheckInOptionSelectedMemberListReq();
}

void TLMessageCheckinUnreportedFrame::Reload()
{
    // Both branches clear the selection and fetch from the start again, so a reload loses the
    // ticks made so far.
    if (selection_mode_ == 1)
        onSwitchMultiClicked();
    else
        onBackSingleModeClicked();
}

// Switches the view and empties the multi-select list. It neither clears the single rows nor sends
// a request; callers do both when they need fresh data.
void TLMessageCheckinUnreportedFrame::ShowSingleMode()
{
    selection_mode_ = 0;
    ResetMulti();
    back_arrow_->hide();
    back_single_->hide();
    report_button_->hide();
    switch_multi_->show();
    multi_scroll_->hide();
    single_scroll_->show();
}

void TLMessageCheckinUnreportedFrame::onSwitchMultiClicked()
{
    selection_mode_ = 1;
    back_arrow_->show();
    back_single_->show();
    report_button_->show();
    switch_multi_->hide();
    single_scroll_->hide();
    multi_scroll_->show();
    // keyword_ is kept, so the multi-select list opens with the search that was in force in single
    // mode, while ticks start from none.
    selection_.clear();
    ResetMulti();
    onMultiCheckInOptionSelectedMemberListReq();
}

void TLMessageCheckinUnreportedFrame::onBackSingleModeClicked()
{
    ShowSingleMode();
    selection_.clear();
    ClearSingleRows();
    onCheckInOptionSelectedMemberListReq();
}

void TLMessageCheckinUnreportedFrame::ClearSingleRows()
{
    for (CheckinUnreportedItem *row : single_rows_) {
        single_column_->removeWidget(row);
        // The row lives on until control is back in the event loop and may still be the sender of
        // a signal. onPrivateChat() and onHelpReport() therefore look it up in single_rows_ before
        // they use it.
        row->deleteLater();
    }
    single_rows_.clear();
    single_hash_.clear();
    single_line_->hide();
}

// Returns the multi-select list to empty, also in the middle of a fill. It leaves selection_ alone
// on purpose of its callers: a search keeps the ticks, a mode change clears them itself.
void TLMessageCheckinUnreportedFrame::ResetMulti()
{
    // The timer and the queue go first, so that no later tick can add members of the old list to
    // the emptied one.
    fill_timer_.stop();
    waiting_.clear();
    multi_rows_box_->hide();
    multi_line_->hide();
    multi_rows_box_->Clear();
    // A fill turns the layouts off and turns them on again in its last tick. A reset before that
    // tick would otherwise leave them off.
    multi_rows_box_->SetLayoutsEnabled(true);
    multi_members_.clear();
    multi_ids_.clear();
    multi_made_.clear();
    select_all_->setChecked(false);
    count_label_->clear();
}

quint64 TLMessageCheckinUnreportedFrame::SendSearch(int page_start, int page_size, const QString &keyword)
{
    BllCheckInUnreportedMemberSearchReqStructIn in;
    in.group_id = group_id_;
    in.check_in_id = check_in_id_;
    in.page_start = page_start;
    in.page_size = page_size;
    in.search_key_words = keyword;
    // Starts at 0, which the callers take as "nothing was sent": they stop the spinner and record
    // no pending entry.
    quint64 seq = 0;
    BLLController::GetInstance()->BllCheckInUnreportedMemberSearchReq(in, &seq);
    return seq;
}

// Serves both the first and the following pages, because the start is the number of rows present.
// After ClearSingleRows() that is 0; with 50 rows shown it is 50.
void TLMessageCheckinUnreportedFrame::onCheckInOptionSelectedMemberListReq()
{
    if (!IsClientOnline()) {
        ShowCheckinNetworkUnavailable(this);
        return;
    }
    StartSpinner(single_spinner_, true);
    const quint64 seq = SendSearch(single_rows_.size(), kPageSize, keyword_);
    TL_LOG_INFO << "onCheckInOptionSelectedMemberListReq: " << seq;
    if (seq == 0) {
        StartSpinner(single_spinner_, false);
        return;
    }
    pending_.insert(seq, SingleSearch);
}

void TLMessageCheckinUnreportedFrame::onMultiCheckInOptionSelectedMemberListReq()
{
    if (!IsClientOnline()) {
        ShowCheckinNetworkUnavailable(this);
        return;
    }
    // Without a keyword every unreported member comes at once.
    select_all_row_->setVisible(keyword_.isEmpty());
    StartSpinner(multi_spinner_, true);
    // Select All works on multi_members_, so it is offered when the whole list is fetched in one
    // answer, not for a search that arrives in pages of 50.
    const quint64 seq = keyword_.isEmpty() ? SendSearch(0, -1, QString()) : SendSearch(0, kPageSize, keyword_);
    TL_LOG_INFO << "onCheckInOptionSelectedMemberListReqMulti: " << seq;
    if (seq == 0) {
        StartSpinner(multi_spinner_, false);
        return;
    }
    pending_.insert(seq, MultiSearch);
}

// Asks for the next page of a multi-select search, starting at the count of members already
// listed: 0 after a reset, 50 once 50 have been added.
void TLMessageCheckinUnreportedFrame::onMultiCheckInOptionSelectedMemberListStr(const QString &keyword)
{
    StartSpinner(multi_spinner_, true);
    const quint64 seq = SendSearch(multi_members_.size(), kPageSize, keyword);
    TL_LOG_INFO << "onCheckInOptionSelectedMemberListReqMulti: " << seq;
    if (seq == 0) {
        StartSpinner(multi_spinner_, false);
        return;
    }
    pending_.insert(seq, MultiSearch);
}

void TLMessageCheckinUnreportedFrame::onSearchingInfo(QString str)
{
    if (!IsClientOnline()) {
        ShowCheckinNetworkUnavailable(this);
        return;
    }
    // Set after the online check, so a search refused while offline leaves both the keyword and
    // the list it belongs to unchanged.
    keyword_ = str.trimmed();
    if (selection_mode_ == 0) {
        ClearSingleRows();
        onCheckInOptionSelectedMemberListReq();
        return;
    }
    // The selection survives this reset. With three members ticked before a search, those among
    // the matches come up ticked again and the others remain selected unseen.
    ResetMulti();
    if (keyword_.isEmpty()) {
        onMultiCheckInOptionSelectedMemberListReq();
    } else {
        select_all_row_->hide();
        onMultiCheckInOptionSelectedMemberListStr(keyword_);
    }
}

void TLMessageCheckinUnreportedFrame::onCallbackCheckInUnreportedMemberSearchRes(
    CallbackCheckInUnreportedMemberSearchResStructOut tag)
{
    TL_LOG_INFO << "CallbackCheckInUnreportedMemberSearchRes: " << tag.group_id << tag.result;
    const quint64 seq = static_cast<quint64>(tag.res_seq_id);
    // An id that this widget didn't send, or one already answered, is not in pending_ and is
    // ignored.
    if (!pending_.contains(seq))
        return;
    const int kind = pending_.take(seq);
    // The answer must still fit what is on screen. If the user typed "an" and then "anna", the
    // late answer for "an" is dropped here, and the spinner keeps running for the newer request.
    if (kind == SingleSearch && selection_mode_ == 0 && tag.search_key_words == keyword_) {
        StartSpinner(single_spinner_, false);
        if (tag.result != 1)
            return;
        total_ = tag.total;
        setCursor(Qt::WaitCursor);
        for (const CheckInUnreportedMemberInfo &member : tag.member_list)
            AddMemberItem(member);
        // The link depends on total_ and the number of rows, both of which are final once the loop
        // above is done. With this as context, the call is dropped if the widget is destroyed
        // first.
        QTimer::singleShot(20, this, &TLMessageCheckinUnreportedFrame::onUpdateShowMore);
        setCursor(Qt::ArrowCursor);
        TL_LOG_INFO << "onCheckInOptionSelectedMemberListRes: exit.";
        return;
    }
    if (kind == MultiSearch && selection_mode_ == 1) {
        StartSpinner(multi_spinner_, false);
        total_ = tag.total;
        if (tag.result != 1 || tag.member_list.isEmpty())
            return;
        setCursor(Qt::WaitCursor);
        // Added to what is still waiting, so a page that arrives during a fill loses nothing.
        // Starting the running timer again merely restarts its interval.
        waiting_ += tag.member_list;
        // The hidden list is laid out once, when every row is in.
        multi_rows_box_->SetLayoutsEnabled(false);
        fill_timer_.start();
    }
}

// One tick of the fill. Ticks move members from the queue until it is empty; the tick after that
// finishes the list and shows it.
void TLMessageCheckinUnreportedFrame::onShowUnreportedMutli()
{
    if (!waiting_.isEmpty()) {
        // The do-while takes at least one member even if the time is already used up, so each such
        // tick makes progress.
        const TickBudget tick(kFillTickMs);
        do
            AddMultiMemberItem(waiting_.takeFirst());
        while (!waiting_.isEmpty() && tick.Left());
        // Showing lays out the first rows: a tick of its own.
        return;
    }
    fill_timer_.stop();
    multi_rows_box_->SyncBlockVisibility();
    multi_rows_box_->SetLayoutsEnabled(true);
    multi_rows_box_->Column()->activate();
    multi_rows_box_->show();
    // Under a keyword the list holds only a part of the members. Counting ticks over it would
    // leave out selected members that aren't listed, so the number written by AddMultiMemberItem()
    // stays.
    if (keyword_.isEmpty())
        onIsCheckedAll();
    setCursor(Qt::ArrowCursor);
}

// With a total of 120 and 50 rows the link is shown; at 120 rows it goes. Its hidden state also
// tells onVerticalValueChanged() that there is nothing more to fetch.
void TLMessageCheckinUnreportedFrame::onUpdateShowMore()
{
    show_more_->setVisible(total_ != single_rows_.size());
}

bool TLMessageCheckinUnreportedFrame::NameHtml(const QString &name, QString *html) const
{
    // Without a keyword each name counts as a match. It is escaped because the result is treated
    // as HTML, and a name containing "<" must appear as typed.
    if (keyword_.isEmpty()) {
        *html = name.toHtmlEscaped();
        return true;
    }
    return TLContactSearchItem::getHighlightStr(name, keyword_, html);
}

void TLMessageCheckinUnreportedFrame::AddMemberItem(const CheckInUnreportedMemberInfo &member)
{
    // Pages may overlap when the members change between two requests. Skipping a known id keeps
    // the hash and the row list in step.
    if (single_hash_.contains(member.member_id))
        return;
    auto *row = new CheckinUnreportedItem(this);
    connect(row, &CheckinUnreportedItem::SigPrivateChat, this, &TLMessageCheckinUnreportedFrame::onPrivateChat);
    connect(row, &CheckinUnreportedItem::SigHelpReport, this, &TLMessageCheckinUnreportedFrame::onHelpReport);
    QString html;
    // A name without a match still gets a row, only a hidden one. It counts in single_rows_, so
    // the start of the next page and the comparison with total_ remain right.
    row->setVisible(NameHtml(member.member_name, &html));
    row->SetMember(member, html);
    if (list_mode_ == 1) {
        row->SetChatEnabled(false);
        row->SetReportVisible(false);
    } else {
        row->SetReportVisible(true);
        // All three conditions must hold. The user's own row, for example, offers the report
        // button but no chat.
        row->SetChatEnabled(chat_allowed_ && member.member_id != user_id_ && member.member_type == 0);
    }
    single_column_->addWidget(row);
    single_rows_.append(row);
    single_hash_.insert(member.member_id, row);
    single_line_->show();
}

// Copies the fields a report needs, so an entry in the selection stays valid after its row or the
// member list is gone.
CheckInReportMemberInfo TLMessageCheckinUnreportedFrame::Entry(const CheckInUnreportedMemberInfo &member)
{
    CheckInReportMemberInfo entry;
    entry.id = member.member_id;
    entry.name = member.member_name;
    entry.member_type = member.member_type;
    return entry;
}

void TLMessageCheckinUnreportedFrame::AddMultiMemberItem(const CheckInUnreportedMemberInfo &member)
{
    // Without this check a repeated id would take two places in multi_members_ but one in
    // selection_, and the Select All comparison would count it twice.
    if (multi_ids_.contains(member.member_id))
        return;
    QString html;
    const bool shown = NameHtml(member.member_name, &html);
    // Members that arrive while Select All is ticked join the selection, so the ticked box stays
    // true for the longer list.
    if (select_all_->isChecked())
        selection_.insert(member.member_id, Entry(member));
    multi_ids_.insert(member.member_id);
    // The member goes in before its row is announced, since making the row reads this entry. Names
    // that don't match are appended as well, with a row marked as not shown, so row and member
    // indexes stay equal.
    multi_members_.append({member, html});
    multi_rows_box_->AppendRow(shown);
    if (!selection_.isEmpty())
        count_label_->setText(QStringLiteral("%1").arg(selection_.size()));
}

QWidget *TLMessageCheckinUnreportedFrame::MakeMultiRow(int index, QWidget *parent)
{
    const MultiMember &entry = multi_members_.at(index);
    auto *row = new CheckinUnreportedMutliItem(parent);
    connect(row, &CheckinUnreportedMutliItem::SigCheckedStatus, this,
            &TLMessageCheckinUnreportedFrame::onUpdataCheckedAll);
    row->SetMember(entry.info, entry.name_html);
    // The tick comes from the selection, so a row made late shows the right state. The row enters
    // multi_made_ only afterwards, so onUpdataCheckedAll() ignores a status signal caused by this
    // call.
    row->CheckBox()->setChecked(selection_.contains(entry.info.member_id));
    multi_made_.insert(entry.info.member_id, row);
    return row;
}

// Depends on sender(), so it works only as a slot of a row's signal; called directly, it finds no
// row and returns.
void TLMessageCheckinUnreportedFrame::onUpdataCheckedAll(bool checked)
{
    auto *row = qobject_cast<CheckinUnreportedMutliItem *>(sender());
    // A row of a list since reset may still be waiting for its deletion.
    if (row == nullptr || multi_made_.value(row->Member().member_id) != row)
        return;
    if (checked)
        selection_.insert(row->Member().member_id, Entry(row->Member()));
    else
        selection_.remove(row->Member().member_id);
    if (keyword_.isEmpty())
        onIsCheckedAll();
}

// Counts over the members and not over the widgets, since rows far from the view may not have been
// made. With 119 of 120 selected the label says 119 and the box is off; an empty list never ticks
// the box.
void TLMessageCheckinUnreportedFrame::onIsCheckedAll()
{
    int checked = 0;
    for (const MultiMember &entry : qAsConst(multi_members_))
        checked += selection_.contains(entry.info.member_id) ? 1 : 0;
    if (checked == 0)
        count_label_->clear();
    else
        count_label_->setText(QStringLiteral("%1").arg(checked));
    select_all_->setChecked(!multi_members_.isEmpty() && checked == multi_members_.size());
}

void TLMessageCheckinUnreportedFrame::onCheckedAllBox(bool checked)
{
    // Setting a tick may run onUpdataCheckedAll() inside this loop. That slot changes selection_
    // but not multi_made_, so the iteration stays valid; keep it so.
    for (CheckinUnreportedMutliItem *row : qAsConst(multi_made_))
        row->CheckBox()->setChecked(checked);
    // The loop above reaches only rows that have a widget. The selection is completed or emptied
    // here for all members, and the count is written last, over any interim value.
    if (checked) {
        for (const MultiMember &entry : qAsConst(multi_members_))
            selection_.insert(entry.info.member_id, Entry(entry.info));
        count_label_->setText(QStringLiteral("%1").arg(multi_members_.size()));
    } else {
        selection_.clear();
        count_label_->clear();
    }
}

void TLMessageCheckinUnreportedFrame::onReportClicked()
{
    if (selection_.isEmpty())
        return;
    UnreportedMutliInfoStruct tag;
    tag.check_in_id = check_in_id_;
    // The selection can include members ticked before a search and not listed now. The values of a
    // QHash come in no defined order.
    tag.member_list = selection_.values();
    emit SigMutliHelpReport(tag);
}

void TLMessageCheckinUnreportedFrame::onVerticalValueChanged(int value)
{
    // Goes on at the bottom of the list only. A list too short to scroll has a maximum of 0, so
    // value 0 would pass for the bottom and is ruled out.
    if (value != single_scroll_->verticalScrollBar()->maximum() || value == 0 || show_more_->isHidden())
        return;
    onCheckInOptionSelectedMemberListReq();
}

void TLMessageCheckinUnreportedFrame::onShowMore()
{
    if (!show_more_->isHidden())
        onCheckInOptionSelectedMemberListReq();
}

void TLMessageCheckinUnreportedFrame::onMultiVerticalValueChanged(int value)
{
    if (value != multi_scroll_->verticalScrollBar()->maximum() || value == 0)
        return;
    // Without a keyword the whole list came in one answer, so only a search has further pages.
    // With 50 of 120 matches listed, the next request starts at 50.
    if (!keyword_.isEmpty() && total_ != multi_members_.size())
        onMultiCheckInOptionSelectedMemberListStr(keyword_);
}

void TLMessageCheckinUnreportedFrame::onPrivateChat()
{
    auto *row = qobject_cast<CheckinUnreportedItem *>(sender());
    // The lookup also covers a failed cast: a null pointer is never in single_rows_, so row isn't
    // dereferenced then.
    if (single_rows_.contains(row))
        emit SigPrivateChat(row->Member().member_id, row->Member().member_name);
}

void TLMessageCheckinUnreportedFrame::onHelpReport()
{
    auto *row = qobject_cast<CheckinUnreportedItem *>(sender());
    if (single_rows_.contains(row))
        emit SigHelpReport(1, check_in_id_, row->Member().member_id, row->Member().member_name,
                           row->Member().member_type);
}

void TLMessageCheckinUnreportedFrame::onCheckInReportInfo(CallbackCheckInReportInfoStructOut tag)
{
    if (tag.group_id != group_id_ || tag.report.check_in_id != check_in_id_)
        return;
    bool listed = false;
    // With no report_users the member of the report decides; otherwise only those users are
    // checked, and one of them being listed is enough.
    if (tag.member.report_users.isEmpty())
        listed = single_hash_.contains(tag.member.member_id);
    for (const CheckInReportUserInfo &user : tag.member.report_users)
        listed = listed || single_hash_.contains(user.id);
    // A member on a page not yet loaded is not in single_hash_, so the shown rows stay and no
    // request is sent.
    if (!listed)
        return;
    // Fetching again from 0, instead of taking out one row, brings a new total_ and keeps the
    // start of later pages in line with the server's shorter list.
    ClearSingleRows();
    onCheckInOptionSelectedMemberListReq();
}
