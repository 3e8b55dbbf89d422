/*
 * Drives one report's chat thread: it asks BLLController for history, unread notices and sends,
 * and turns the answers into rows of chat_list. Answers arrive as queued signals, and the handlers
 * here match them by chat_group_id or by request number before touching the thread. History and
 * unread batches collect in pending_notices, and read_timer moves one notice per tick into the
 * list, while history_in_flight holds back onShowMoreNotice and onGetAllUnreadNotice. A typed text
 * gets its row at once and waits in pending_sends for its result. A thread without a chat group
 * first asks for one and repeats the send when the group exists.
 */
#include "tl_tip_chat_fram.h"

#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_item.h"
#include "message/tl_message_notice_forward.h"
#include "message/tl_message_received_notice.h"
#include "mtextedit.h"
#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_byte_limited_editing.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kFirstPage = 5;
constexpr int kLaterPage = 20;
// The limit counts bytes, not characters, so characters that take several bytes use it up sooner.
constexpr int kMaxTextBytes = 200;
// A history or unread request that the library never answers frees the
// thread for the next request after this long.
constexpr int kHistoryWaitMs = 130000;

// Milliseconds since the epoch, independent of the time zone. It stamps outgoing texts until a
// successful result brings the server's time.
qint64 NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}
} // namespace

// The list and the input pane must be created before the outer layout is filled, because that
// layout takes chat_list and input_pane. The ids are still 0 in here, so nothing that needs a chat
// group may be requested directly.
TLTipChatFram::TLTipChatFram(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , read_timer(new QTimer(this))
    , history_wait(new QTimer(this))
{
    auto *header = new BasicDpiAwareWidget<QWidget>(this);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setFixedHeight(ScaleTruncated(35, dpi_scale_));
    header->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    auto *overlay = new BasicOverlayLayout(header);
    overlay->setSpacing(0);
    overlay->setContentsMargins(10, 0, 10, 0);
    auto *back = new BasicButton(4, 10, header);
    back->setFixedSize(25, ScaleRounded(12, dpi_scale_));
    back->setStyleSheet(QStringLiteral("border: none;"));
    back->setIcon(QIcon(QPixmap(QStringLiteral(":/message/back_to_report_list.png"))
                            .scaledToHeight(ScaleRounded(12, dpi_scale_), Qt::SmoothTransformation)));
    back->setIconSize(QSize(ScaleRounded(12, dpi_scale_), ScaleRounded(12, dpi_scale_)));
    back->setCursor(Qt::PointingHandCursor);
    QFont font;
    font.setPixelSize(ScaleTruncated(14, dpi_scale_));
    title_label = new TLLabel(header);
    title_label->setText(tr("Report Details"));
    title_label->setFont(font);
    title_label->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    title_label->setCursor(Qt::PointingHandCursor);
    group_name_label = new BasicDpiAwareWidget<QLabel>(header);
    group_name_label->setTextFormat(Qt::PlainText);
    group_name_label->setFont(font);
    overlay->addWidget(back);
    overlay->setAlignment(back, Qt::AlignLeft | Qt::AlignVCenter);
    overlay->addWidget(title_label);
    overlay->setAlignment(title_label, Qt::AlignLeft | Qt::AlignVCenter);
    // Both widgets are aligned left in the same overlay, so without this offset the title would
    // lie on top of the back button.
    overlay->SetWidgetOffset(title_label, back->width());
    overlay->addWidget(group_name_label);
    overlay->setAlignment(group_name_label, Qt::AlignCenter);

    CreateChatList();
    CreateInputPane();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header, 0, Qt::AlignTop);
    layout->addWidget(chat_list, 1);
    layout->addWidget(input_pane);

    connect(title_label, &TLLabel::clicked, this, &TLTipChatFram::onBackToReportDetails);
    connect(back, &QPushButton::clicked, this, &TLTipChatFram::onBackToReportDetails);

    BLLController *bll = BLLController::GetInstance();
    // Queued delivery runs these slots from the event loop, after the code that made the request
    // has returned. The send and create paths rely on it: they record the request number only once
    // the library call is back, and a direct call could bring the result before the number is
    // known.
    connect(bll, &BLLController::SigCallbackHistoryNoticeUpdate, this,
            &TLTipChatFram::onSigCallbackHistoryNoticeUpdate, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackNoticeGroupUnreadStatusNotify, this,
            &TLTipChatFram::onCallbackNoticeGroupUnreadStatusNotify, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackAllUnreadNoticeUpdate, this,
            &TLTipChatFram::onCallbackAllUnreadNoticeUpdate, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackReportChatGroupCreateRes, this,
            &TLTipChatFram::onCallbackReportChatGroupCreateRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTextNoticeInfo, this, &TLTipChatFram::onSigCallbackTextNoticeInfo,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTextNoticeSendRes, this, &TLTipChatFram::onSigCallbackTextNoticeSendRes,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigDeleteNoticeReq, this, &TLTipChatFram::onDeleteNoticeReq, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackNewCalendarInfo, this, &TLTipChatFram::onSigCallbackNewCalendarInfo,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackForwardCalendarInfo, this,
            &TLTipChatFram::onSigCallbackForwardCalendarInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackForwardNewsInfo, this, &TLTipChatFram::onSigCallbackForwardNewsInfo,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackForwardCalendarRes, this, &TLTipChatFram::onSigCallbackForwardCalendarRes,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackForwardNewsRes, this, &TLTipChatFram::onSigCallbackForwardNewsRes,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackServiceSubscribRes, this, &TLTipChatFram::onSigCallbackServiceSubscribRes,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigForwardNewsInfoRes, this, &TLTipChatFram::onForwardNewsInfoRes,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigForwardCalendarInfoRes, this, &TLTipChatFram::onForwardCalendarInfoRes,
            Qt::QueuedConnection);

    // One notice is taken per tick, so a page of 20 needs at least 200 ms, and the window keeps
    // handling events in between.
    read_timer->setInterval(10);
    connect(read_timer, &QTimer::timeout, this, &TLTipChatFram::onReadTimer);
    history_wait->setSingleShot(true);
    history_wait->setInterval(kHistoryWaitMs);
    connect(history_wait, &QTimer::timeout, this, &TLTipChatFram::HistoryNotAnswered);
}

// Covers a thread that is destroyed without Back. After Back it runs a second time, which does no
// more than mark the group read again and remove an entry that is already gone.
TLTipChatFram::~TLTipChatFram()
{
    LeaveGroup();
}

void TLTipChatFram::CreateChatList()
{
    chat_list = new TLMessageChatInfo(this);
    connect(chat_list, &TLMessageChatInfo::SigDeleteNotice, this, &TLTipChatFram::onDeleteNotice);
    connect(chat_list, &TLMessageChatInfo::SigMsgInfoForward, this, &TLTipChatFram::onMsgInfoForward);
    connect(chat_list, &TLMessageChatInfo::SigResendMsgInfo, this, &TLTipChatFram::onResendMsgInfo);
    connect(chat_list, &TLMessageChatInfo::SigShowMore, this, &TLTipChatFram::onShowMoreNotice);
    connect(chat_list, &TLMessageChatInfo::SigGetAllUnreadNotice, this, &TLTipChatFram::onGetAllUnreadNotice);
    connect(chat_list, &TLMessageChatInfo::SigResendNewsInfo, this, &TLTipChatFram::onResendNewsInfo);
    connect(chat_list, &TLMessageChatInfo::SigResendCalendarInfo, this, &TLTipChatFram::onResendCalendarInfo);
    connect(chat_list, &TLMessageChatInfo::SigNewShareInfo, this, &TLTipChatFram::onSigNewShareInfo);
    connect(chat_list, &TLMessageChatInfo::SigNewJoinGroup, this, &TLTipChatFram::onSigNewJoinGroup);
    connect(chat_list, &TLMessageChatInfo::SigCalendarShareInfo, this, &TLTipChatFram::onSigCalendarShareInfo);
    chat_list->setMinimumWidth(ScaleTruncated(400, dpi_scale_));
    // The delay lets the code that builds this widget set chat_group_id first; called directly,
    // the slot would see 0 and ask for nothing. The slot cannot run before control returns to the
    // event loop, so setting first_page after this line is early enough.
    QTimer::singleShot(10, this, &TLTipChatFram::onShowMoreNotice);
    first_page = 1;
}

void TLTipChatFram::CreateInputPane()
{
    auto *separator = new QWidget(this);
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setFixedHeight(ScaleTruncated(2, dpi_scale_));
    separator->setStyleSheet(QStringLiteral("background-color: rgb(240,240,240)"));
    input = new MTextEdit(this);
    QFont font;
    font.setPixelSize(ScaleTruncated(14, dpi_scale_));
    input->setFont(font);
    input->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    input->horizontalScrollBar()->hide();
    input->setAcceptRichText(false);
    // The chat sends text only; a pasted picture would show and then be lost.
    input->SetImagePasteDisabled(true);
    input->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255); border: none;"));
    input->setPlaceholderText(tr("Write a message..."));
    // eventFilter sees the editor's keys before the editor does, which is how Enter can send
    // instead of breaking the line.
    input->installEventFilter(this);
    connect(input, &QTextEdit::textChanged, this, &TLTipChatFram::onShowNoticeMsg);
    send_button = new BasicButton(tr("Send"), 0, 1, this);
    // The editor starts empty; onShowNoticeMsg enables the button as soon as there is text.
    send_button->SetEnabled(false);
    connect(send_button, &QPushButton::clicked, this, [this](bool) { onSemdMsg(); });

    auto *inner = new QVBoxLayout;
    inner->setSpacing(0);
    inner->setContentsMargins(ScaleTruncated(2, dpi_scale_), 0, ScaleTruncated(5, dpi_scale_),
                              ScaleTruncated(5, dpi_scale_));
    inner->addWidget(input);
    inner->addWidget(send_button, 0, Qt::AlignRight | Qt::AlignBottom);
    input_pane = new QWidget(this);
    input_pane->setMaximumHeight(ScaleTruncated(140, dpi_scale_));
    auto *pane = new QVBoxLayout(input_pane);
    pane->setSpacing(0);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->addWidget(separator);
    pane->addLayout(inner);
    QTimer::singleShot(20, this, &TLTipChatFram::onSetPlaceholderText);
}

// Only moves the keyboard focus into the editor. CreateInputPane calls it through a 20 ms timer,
// after the pane has been put into the layout.
void TLTipChatFram::onSetPlaceholderText()
{
    input->setFocus(Qt::OtherFocusReason);
}

// The chat group and its name.

void TLTipChatFram::SetChatGroupName(const QString &name)
{
    group_name = name;
    ElideName();
    if (name.isEmpty())
        group_name_label->setToolTip(QString());
    else
        SetRichTextToolTip(group_name_label, name);
    // chat_group_id must be set before this method is called, as both the lookup and RegisterOpen
    // use it. An id of 0 in the answer means there is no furthest unread notice, and neither the
    // table nor the tip is touched then.
    BllGetFurthestUnReadNoticeIdStructOut furthest;
    BLLController::GetInstance()->BllGetFurthestUnReadNoticeId(chat_group_id, &furthest);
    if (furthest.furthest_unread_notice_id != 0) {
        FurthestUnreadTable.insert(chat_group_id, furthest);
        chat_list->SetFurthestNotice(true, furthest.unread_notice_count);
    }
    RegisterOpen();
}

// The width is worked out in unscaled pixels to match the unscaled font size of 14, and 240 of
// them are kept free. A widget 600 wide at a scale of 1.5 gives 400 - 240 = 160; one narrower than
// 240 unscaled gives 0 instead of a negative width.
void TLTipChatFram::ElideName()
{
    QFont font = group_name_label->font();
    font.setPixelSize(14);
    const int width = static_cast<int>(this->width() / dpi_scale_) - 240;
    group_name_label->setText(ElideTextToWidth(group_name, std::max(width, 0), font));
}

void TLTipChatFram::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    ElideName();
}

void TLTipChatFram::RegisterOpen()
{
    if (chat_group_id != 0)
        OpenTipChatGroups.insert(chat_group_id, owner_group_id);
}

// Marks the group read on leaving, so notices that came in while the thread was open do not stay
// unread. Key 0 is never inserted by RegisterOpen, so the removal does nothing for a thread
// without a group.
void TLTipChatFram::LeaveGroup()
{
    if (chat_group_id != 0)
        BLLController::GetInstance()->BllSetNoticeReadState(chat_group_id);
    OpenTipChatGroups.remove(chat_group_id);
}

// The thread leaves the table before the signal goes out, so a receiver already finds it closed.
// The widget itself stays usable, and RegisterOpen enters it again.
void TLTipChatFram::onBackToReportDetails()
{
    LeaveGroup();
    emit SigBackToReportDetails();
}

void TLTipChatFram::ShowNetworkMessage()
{
    ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                        QMessageBox::Ok, this);
}

// Creating the chat group when the report has none yet.

void TLTipChatFram::RequestChatGroup(qint64 reportId)
{
    quint64 req_seq_id = 0;
    BLLController::GetInstance()->BllReportChatGroupCreateReq(reportId, &req_seq_id);
    // The number starts at 0 and is still 0 when no request went out. No answer will follow then,
    // so nothing is recorded and the cursor stays as it was.
    if (req_seq_id == 0) {
        ShowNetworkMessage();
        return;
    }
    pending_group_creations << static_cast<qint64>(req_seq_id);
    setCursor(Qt::WaitCursor);
}

void TLTipChatFram::onReportChatGroupCreateReq(qlonglong reportId)
{
    RequestChatGroup(reportId);
}

void TLTipChatFram::onCallbackReportChatGroupCreateRes(BllCallbackReportChatGroupGetResStructOut tag)
{
    // The controller is shared, so results of requests made elsewhere arrive here too; only
    // numbers recorded by RequestChatGroup are taken.
    if (!pending_group_creations.contains(tag.res_seq_id))
        return;
    TL_LOG_INFO << "chat group created" << tag.res_seq_id << tag.result;
    pending_group_creations.removeAll(tag.res_seq_id);
    setCursor(Qt::ArrowCursor);
    // On failure the text is still in the editor, because onSemdMsg returns before clearing it
    // when there is no group. The user can press Send again.
    if (tag.result != 1) {
        ShowNetworkMessage();
        return;
    }
    // The id must be set before onSemdMsg runs: with 0 it would ask for another group instead of
    // sending the text that started the request.
    chat_group_id = tag.group_id;
    RegisterOpen();
    onSemdMsg();
}

// History pages.

int TLTipChatFram::RowHeightSum() const
{
    // Each row counts with its scaled gap of 20. Three rows of 50 at a scale of 1 give 3 * 70 =
    // 210. onShowMoreFinish compares this sum before and after a page, so both readings must use
    // the same formula.
    int sum = 0;
    for (int i = 0; i < chat_list->NoticeCount(); ++i)
        sum += chat_list->RowHeight(i) + ScaleTruncated(20, dpi_scale_);
    return sum;
}

// Asks for the next older page. The answer comes to onSigCallbackHistoryNoticeUpdate, and the
// request counts as running until onReadTimer has emptied the queue, not just until the answer
// arrives.
void TLTipChatFram::onShowMoreNotice()
{
    if (chat_group_id == 0) {
        chat_list->ShowMoreLabel()->hide();
        return;
    }
    if (history_in_flight)
        return;
    history_in_flight = 1;
    history_wait->start();
    TL_LOG_INFO << "onShowMoreNotice: " << NowMs();
    // An unread notification sets this flag to leave the group's read state alone for one request.
    // It is used up here, so the page after that marks the group read again.
    if (skip_mark_read)
        skip_mark_read = 0;
    else
        BLLController::GetInstance()->BllSetNoticeReadState(chat_group_id);
    chat_list->setCursor(Qt::WaitCursor);
    chat_list->ShowMoreLabel()->hide();
    BllGetHistoryNoticeStructIn in;
    in.group_id = chat_group_id;
    // The number of rows on show is the offset into the history. With five rows from the first
    // page this asks for index 5, count 20.
    in.index = chat_list->NoticeCount();
    in.count = first_page ? kFirstPage : kLaterPage;
    BLLController::GetInstance()->BllGetHistoryNotice(in);
}

// The answer to both onShowMoreNotice and the reload after an unread notification. It fills the
// queue and starts the timer; the rows are made in onReadTimer. An answer that comes after the
// wait has run out is still taken, as only the group is checked.
void TLTipChatFram::onSigCallbackHistoryNoticeUpdate(BllGetHistoryNoticeStructOut tag)
{
    if (tag.group_id != chat_group_id || chat_group_id == 0)
        return;
    history_wait->stop();
    TL_LOG_INFO << "onShowMoreNotice: " << NowMs() << tag.notice_array.size();
    // The old rows go only now that their replacement is here, so the list does not stand empty
    // while the request runs. It must happen before the height is measured below, which then
    // starts from the cleared list.
    if (clear_on_next_history) {
        clear_on_next_history = 0;
        onClearGroupInfo();
    }
    chat_list->ShowPendingItems(true);
    // The records carry no group: each row takes the chat group when it is made.
    pending_notices << tag.notice_array;
    // Notices left over from an earlier answer are sorted together with the new ones, so the whole
    // queue runs from newest to oldest.
    pending_notices = onHistoryNoticeSort(pending_notices);
    read_timer->start();
    // The timer is already started, but its slot runs from the event loop, so this still measures
    // the list without any of the new rows.
    content_height_before = RowHeightSum();
    chat_list->ShowMoreLabel()->setVisible(tag.need_show_more);
    BasicVerticalScrollArea *scroll = chat_list->ScrollArea();
    scroll->ClearScrollFlags(2);
    scroll->SetLastContentHeight(content_height_before);
    scroll->SetHoldPosition(true);
    // Cleared by an answer, not by the request: a first page that never came is asked for again
    // with the small count.
    first_page = 0;
}

// Each tick turns one queued notice into a row. The tick that finds the queue empty does the
// finishing work, which differs between a history page and a batch of unread notices.
void TLTipChatFram::onReadTimer()
{
    BasicVerticalScrollArea *scroll = chat_list->ScrollArea();
    QScrollBar *bar = scroll->verticalScrollBar();
    if (all_unread_mode) {
        scroll->ClearScrollFlags(2);
        scroll->SetLastContentHeight(bar->maximum());
    }
    if (!pending_notices.isEmpty()) {
        const HistoryNoticeInfo notice = pending_notices.takeFirst();
        onShowAllMember({notice});
        // Once the furthest unread notice has become a row, the tip that leads to it has no
        // purpose, so the table entry and the tip go together. Without an entry the tip is
        // switched off as well.
        auto furthest = FurthestUnreadTable.find(chat_group_id);
        if (furthest == FurthestUnreadTable.end()) {
            chat_list->SetFurthestNotice(false, 0);
        } else if (furthest->furthest_unread_notice_id == notice.notice_id) {
            FurthestUnreadTable.erase(furthest);
            chat_list->SetFurthestNotice(false, 0);
        }
        return;
    }
    // Only here may the next page be requested. Released earlier, a new request would take its
    // index from a row count that still lacks the queued notices.
    read_timer->stop();
    history_in_flight = 0;
    if (all_unread_mode) {
        all_unread_mode = false;
        const int m = bar->maximum();
        scroll->ClearScrollFlags(2);
        scroll->SetLastContentHeight(m);
        // Moves to the top of the list after the unread rows are in; with a scroll range of 30 or
        // less the position is left as it is.
        if (m > 30)
            bar->setValue(0);
        scroll->SetHoldPosition(false);
        scroll->ClearScrollFlags(2);
        // Unread notices can come in several batches. The wait cursor is taken off here only after
        // the batch marked as the last one has been worked through.
        if (push_finished) {
            push_finished = false;
            chat_list->setCursor(Qt::ArrowCursor);
            QTimer::singleShot(50, this, &TLTipChatFram::onPushFinish);
        }
        return;
    }
    chat_list->ShowPendingItems(false);
    // The final height is measured after the event loop has run for a while, not straight after
    // the last insertion.
    QTimer::singleShot(20, this, &TLTipChatFram::onShowMoreFinish);
    scroll->ClearScrollFlags(1);
}

// Runs when neither a history nor an unread answer stopped history_wait in time. Without it
// history_in_flight would stay set, and both request slots would return early from then on.
void TLTipChatFram::HistoryNotAnswered()
{
    TL_LOG_INFO << "the chat group's history was not answered in time";
    // What was set for the page that never came goes with it.
    history_in_flight = 0;
    clear_on_next_history = 0;
    skip_mark_read = 0;
    chat_list->setCursor(Qt::ArrowCursor);
    // The page did not come: the user may ask for it again.
    chat_list->ShowMoreLabel()->show();
}

// Puts the scroll position near the rows the user was reading before older ones were added. When
// the height did not change, only the hold is released and the bar stays put.
void TLTipChatFram::onShowMoreFinish()
{
    content_height_after = RowHeightSum();
    BasicVerticalScrollArea *scroll = chat_list->ScrollArea();
    if (content_height_after == content_height_before) {
        scroll->SetHoldPosition(false);
    } else {
        QScrollBar *bar = scroll->verticalScrollBar();
        const int m = bar->maximum();
        if (m > 0 && content_height_after > 0) {
            // Converts the added height, plus a margin, into the bar's range. From 300 to 900 with
            // a margin of 200 and a maximum of 600 this gives 800 * 600 / 900 = 533. For a first
            // page the old height is 0, so the result exceeds the maximum and the bar stops at its
            // end, on the newest rows. The 64-bit type keeps the product from overflowing.
            const qint64 grown = content_height_after - content_height_before + ScaleTruncated(200, dpi_scale_);
            bar->setValue(static_cast<int>(grown * m / content_height_after));
        }
        scroll->ClearScrollFlags(1);
        scroll->SetHoldPosition(false);
        scroll->ClearScrollFlags(2);
    }
    chat_list->setCursor(Qt::ArrowCursor);
}

// Goes to the top once more, 50 ms after the last unread batch, using the maximum the bar has by
// then.
void TLTipChatFram::onPushFinish()
{
    BasicVerticalScrollArea *scroll = chat_list->ScrollArea();
    const int m = scroll->verticalScrollBar()->maximum();
    scroll->ClearScrollFlags(1);
    scroll->SetLastContentHeight(m);
    scroll->verticalScrollBar()->setValue(0);
}

// Builds rows from stored notices and picks the kind of row by status_code. The first argument of
// the add calls is true here and false for live texts.
void TLTipChatFram::onShowAllMember(QList<HistoryNoticeInfo> list)
{
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    for (const HistoryNoticeInfo &history : list) {
        NoticeInfoStruct notice;
        onDataSwitch(history, &notice);
        notice.group_id = chat_group_id;
        if (notice.notice_type != 1)
            continue;
        // Side 2 is the user's own notice and side 1 is anyone else's; status 17 takes side 3
        // whoever sent it.
        const int side = notice.sender_id == static_cast<qint64>(user.user_id) ? 2 : 1;
        if (notice.status_code == 19)
            chat_list->onAddNewsInfo(true, side, notice);
        else if (notice.status_code == 18)
            chat_list->onAddCalendarInfo(true, side, notice);
        else if (notice.status_code == 17)
            chat_list->onAddCalendarInfo(true, 3, notice);
        else
            chat_list->onAddMsgInfo(true, side, notice);
    }
}

// Only text notices (kind 1) become rows in a report's chat, so only their
// parts are copied.
void TLTipChatFram::onDataSwitch(HistoryNoticeInfo h, NoticeInfoStruct *n)
{
    // These fields are copied for every kind; the rest follows only for kind 1. The output keeps
    // its own defaults wherever nothing is assigned, for example send_state when send_status is
    // neither 0 nor 2.
    n->notice_id = h.notice_id;
    n->notice_type = h.notice_type;
    n->send_time = h.send_time;
    n->sender_name = h.sender_name;
    n->sender_id = h.sender_id;
    n->anonymous = h.anonymous;
    n->scope = h.scope;
    n->sql_id = h.sql_id;
    if (h.send_status == 0 || h.send_status == 2)
        n->send_state = 3;
    n->file_downloaded = h.file_path.isEmpty() ? 0 : 1;
    if (h.notice_type != 1)
        return;
    n->msg = h.msg;
    n->status_code = h.status_code;
    if (h.status_code == 17 || h.status_code == 18) {
        // The cast assigns just the part of the target that the record holds, and other members of
        // n->calendar keep their values. The group is written afterwards so that the copied part
        // cannot replace it.
        static_cast<BLLForwardCalendarInfoStructOut &>(n->calendar) = h.calendar_info;
        n->calendar.group_id = chat_group_id;
    } else if (h.status_code == 19) {
        static_cast<BLLForwardNewsInfoStructOut &>(n->news_share) = h.news_info;
        n->news_share.group_id = chat_group_id;
    } else if (h.status_code == 22 || h.status_code == 23) {
        n->map_share_json = h.map_share_json;
    }
}

// Newest first, because onReadTimer takes from the front and works back in time. The stable sort
// keeps notices with the same send_time in the order they came.
QList<HistoryNoticeInfo> TLTipChatFram::onHistoryNoticeSort(QList<HistoryNoticeInfo> list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const HistoryNoticeInfo &a, const HistoryNoticeInfo &b) { return a.send_time > b.send_time; });
    return list;
}

// Empties the view only. pending_notices, the table entry and chat_group_id are left alone.
void TLTipChatFram::onClearGroupInfo()
{
    if (!chat_list)
        return;
    chat_list->ClearRows();
    chat_list->HideNewMessageTip();
    chat_list->HideFurthestNotice();
    chat_list->ShowMoreLabel()->hide();
}

// Unread notices.

void TLTipChatFram::onCallbackNoticeGroupUnreadStatusNotify(MessageGroupUnReadInfoStruct tag)
{
    if (chat_group_id == 0 || static_cast<qint64>(tag.group_id) != chat_group_id)
        return;
    // Reloads the newest page from index 0 whether or not another request is running. The rows on
    // show stay until the answer arrives, when clear_on_next_history replaces them.
    history_in_flight = 1;
    history_wait->start();
    skip_mark_read = 1;
    clear_on_next_history = 1;
    BllGetHistoryNoticeStructIn in;
    in.group_id = chat_group_id;
    in.index = 0;
    in.count = kFirstPage;
    BLLController::GetInstance()->BllGetHistoryNotice(in);
    if (tag.furthest_unread_notice_id != 0)
        chat_list->SetFurthestNotice(true, tag.new_notice_count);
    else
        chat_list->SetFurthestNotice(false, 0);
}

// Asks for everything back to the furthest unread notice in one request. It needs the table entry
// for that notice's id, so without one it does nothing.
void TLTipChatFram::onGetAllUnreadNotice()
{
    auto furthest = FurthestUnreadTable.constFind(chat_group_id);
    if (furthest == FurthestUnreadTable.constEnd() || history_in_flight)
        return;
    TL_LOG_INFO << "onShowMoreNotice: " << NowMs();
    history_in_flight = 1;
    history_wait->start();
    chat_list->setCursor(Qt::WaitCursor);
    BllGetAllUnreadNoticeStructIn in;
    in.group_id = chat_group_id;
    in.index = chat_list->NoticeCount();
    in.furthest_unread_notice_id = furthest->furthest_unread_notice_id;
    BLLController::GetInstance()->BllGetAllUnreadNotice(in);
}

// May run several times for one request. Each batch switches onReadTimer to its unread finish, and
// push_finish marks the last one.
void TLTipChatFram::onCallbackAllUnreadNoticeUpdate(BllGetAllUnreadNoticeStructOut tag)
{
    if (chat_group_id == 0 || tag.group_id != chat_group_id)
        return;
    history_wait->stop();
    TL_LOG_INFO << "onShowMoreNotice: " << NowMs() << tag.notice_array.size();
    all_unread_mode = true;
    if (tag.min_id_get)
        chat_list->SetFurthestNotice(false, 0);
    // Offline, with the pushes over and the furthest notice not reached, nothing more will come.
    // The table entry is dropped, so onGetAllUnreadNotice stops asking for it, and push_finished
    // is set so that the cursor is restored.
    if (!IsClientOnline() && tag.push_finish && !tag.min_id_get) {
        ShowNetworkMessage();
        push_finished = true;
        FurthestUnreadTable.remove(chat_group_id);
        chat_list->HideFurthestNotice();
    } else {
        push_finished = tag.push_finish;
    }
    read_timer->stop();
    // Only the new batch is sorted; it goes behind what is still queued.
    pending_notices << onHistoryNoticeSort(tag.notice_array);
    read_timer->start();
    chat_list->ScrollArea()->SetHoldPosition(true);
    first_page = 0;
}

// Texts.

bool TLTipChatFram::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == input && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad. Only Ctrl is tested, so
        // Shift+Enter sends as well. Returning true keeps the key from the editor, which would
        // otherwise add a line break of its own.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier)
                input->textCursor().insertText(QStringLiteral("\n"));
            else
                onSemdMsg();
            return true;
        }
    }
    return BasicDpiAwareWidget<QWidget>::eventFilter(watched, event);
}

void TLTipChatFram::onShowNoticeMsg()
{
    // Cut once, quietly, to the longest prefix that fits: a long paste
    // runs no chain of one change per character.
    const int bytes = FitEditorText(input, kMaxTextBytes, false, 0,
                                    [this](const QString &text) { input->setPlainText(text); });
    send_button->SetEnabled(bytes > 0);
}

// Serves the button, the Enter key and the result of a group request. Without a group the text
// stays in the editor, and onCallbackReportChatGroupCreateRes calls this again once the id is
// known.
void TLTipChatFram::onSemdMsg()
{
    if (chat_group_id == 0) {
        RequestChatGroup(report_id);
        return;
    }
    // The text must be read before the editor is cleared. Text of blanks only is cleared and not
    // sent; other text goes out untrimmed.
    const QString text = input->GetPlainText();
    input->ClearAll();
    if (!text.trimmed().isEmpty())
        onForwardMsgInfo(text);
}

// Fills state as well as the request, as onForwardMsgInfo needs the group id and nick name from
// it. The caller sets sql_id itself when an existing row is sent again.
TextNoticeSendStructIn TLTipChatFram::TextRequest(const QString &text, MessageGroupStateInfoStruct *state) const
{
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(static_cast<quint64>(chat_group_id), state);
    TextNoticeSendStructIn in;
    in.group_id = chat_group_id;
    in.msg = text;
    in.sender_type = state->role_type != 0 ? 1 : 0;
    in.sender_name = state->nick_name;
    // The alias that counts depends on the role. With role_type 0 and only a manager_alias set,
    // the flag stays 0; with a member_alias it becomes 1.
    const bool alias = state->role_type != 0 ? !state->manager_alias.isEmpty() : !state->member_alias.isEmpty();
    in.incognito_flag = alias ? 1 : 0;
    in.time = NowMs();
    return in;
}

// Shows the text at once and lets the result correct the row later. The row is found again by the
// number the library returns in db_seq_id.
void TLTipChatFram::onForwardMsgInfo(QString msg_info)
{
    TL_LOG_INFO << "onForwardMsgInfo";
    MessageGroupStateInfoStruct state;
    const TextNoticeSendStructIn in = TextRequest(msg_info, &state);
    // A state without a group id means the store does not know the chat group yet. The flag is not
    // reset by a later send, but stays until a result uses it.
    if (!first_send_before_group_known)
        first_send_before_group_known = state.group_id == 0;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllTextNoticeSend(in, &ids);
    NoticeInfoStruct notice = TextNotice(static_cast<qint64>(ids.db_seq_id), msg_info, in.time);
    notice.sender_id = my_user_id;
    notice.sender_name = state.nick_name;
    notice.send_state = 1;
    chat_list->onAddMsgInfo(false, 2, notice);
    SetItemSendState(notice.sql_id, false);
    // No request went out, so no result will come. The row stays and is settled as failed, which
    // shows its status icon.
    if (ids.req_seq_id == 0) {
        onSendMsgInfoResProcess(notice, 0);
        return;
    }
    if (TLMessageChatInfoItem *row = chat_list->Row(notice.sql_id))
        row->SetSendingAnimation(true);
    pending_sends.insert(static_cast<qint64>(ids.req_seq_id), notice);
    TL_LOG_INFO << "onForwardMsgInfo: exit";
}

NoticeInfoStruct TLTipChatFram::TextNotice(qint64 sql_id, const QString &msg, qint64 send_time) const
{
    NoticeInfoStruct notice;
    notice.group_id = chat_group_id;
    notice.notice_type = 1;
    notice.msg = msg;
    notice.sql_id = sql_id;
    notice.send_time = send_time;
    return notice;
}

// Applies one value to both marks of the row: off for a text just typed, on for one that came from
// the library. A row that is no longer there is skipped.
void TLTipChatFram::SetItemSendState(qint64 sql_id, bool on)
{
    if (TLMessageChatInfoItem *row = chat_list->Row(sql_id)) {
        row->SetNewFlag(on);
        row->SetPlaceholderShown(on);
    }
}

// Makes the user's own row from a result alone, so its text and time are the server's version and
// not what was typed here.
void TLTipChatFram::AddOwnEcho(const CallbackNoticeSendResStructOut &tag)
{
    NoticeInfoStruct notice = TextNotice(tag.sql_id, tag.msg, tag.server_time);
    notice.sender_id = my_user_id;
    chat_list->onAddMsgInfo(false, 2, notice);
    SetItemSendState(tag.sql_id, true);
}

void TLTipChatFram::onSigCallbackTextNoticeSendRes(CallbackNoticeSendResStructOut tag)
{
    TL_LOG_INFO << "onSigCallbackTextNoticeSendRes" << tag.res_seq_id << tag.result;
    auto pending = pending_sends.find(tag.res_seq_id);
    // The result belongs to a send this thread did not make. If it is for this group and has a row
    // number, the text is added so that the thread shows it too.
    if (pending == pending_sends.end()) {
        if (tag.sql_id != 0 && chat_group_id != 0 && tag.group_id == chat_group_id)
            AddOwnEcho(tag);
        return;
    }
    if (first_send_before_group_known) {
        // The store learnt the chat group with this send: the row is made again from the result.
        first_send_before_group_known = false;
        pending_sends.erase(pending);
        chat_list->RemoveRow(tag.sql_id);
        AddOwnEcho(tag);
        return;
    }
    // The copy must be taken before erase, which makes the iterator invalid.
    NoticeInfoStruct notice = pending.value();
    pending_sends.erase(pending);
    if (tag.result == 1)
        notice.send_time = tag.server_time;
    // State 2 was set by onResendMsgInfo, state 1 by onForwardMsgInfo.
    if (notice.send_state == 2)
        onResendMsgInfoResProcess(notice, tag.result);
    else
        onSendMsgInfoResProcess(notice, tag.result);
}

// The row may have been deleted while the send was running, so it is looked up again. A result of
// 1 hides the status icon and any other value shows it; the animation stops either way.
void TLTipChatFram::FinishSend(const NoticeInfoStruct &notice, int result)
{
    TLMessageChatInfoItem *row = chat_list->Row(notice.sql_id);
    if (!row)
        return;
    row->SetTimeText(chat_list->GetSendTimer(notice.send_time));
    row->SetSendingAnimation(false);
    row->SetStatusIconVisible(result != 1);
}

void TLTipChatFram::onSendMsgInfoResProcess(NoticeInfoStruct notice, int result)
{
    TL_LOG_INFO << "onSendMsgInfoResProcess" << notice.sql_id << result;
    FinishSend(notice, result);
}

void TLTipChatFram::onResendMsgInfoResProcess(NoticeInfoStruct notice, int result)
{
    TL_LOG_INFO << "onResendMsgInfoResProcess" << notice.sql_id << result;
    FinishSend(notice, result);
}

// Sends the text of an existing row again under the same sql_id, so no second row appears.
void TLTipChatFram::onResendMsgInfo(ResendMsgInfoStruct tag)
{
    TL_LOG_INFO << "onResendMsgInfo";
    // pending_sends is keyed by request number, so the row has to be searched for by value. A row
    // whose send is still running is not sent twice.
    for (const NoticeInfoStruct &pending : qAsConst(pending_sends)) {
        if (pending.sql_id == tag.sql_id)
            return;
    }
    MessageGroupStateInfoStruct state;
    TextNoticeSendStructIn in = TextRequest(tag.msg, &state);
    in.sql_id = tag.sql_id;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllTextNoticeSend(in, &ids);
    NoticeInfoStruct notice = TextNotice(tag.sql_id, tag.msg, in.time);
    notice.receiver_id = tag.receiver_id;
    notice.send_state = 2;
    // The row has not been changed yet, so it keeps its failed look, and the user is told with a
    // message.
    if (ids.req_seq_id == 0) {
        ShowNetworkMessage();
        return;
    }
    if (TLMessageChatInfoItem *row = chat_list->Row(tag.sql_id)) {
        row->SetStatusIconVisible(false);
        row->SetSendingAnimation(true);
        pending_sends.insert(static_cast<qint64>(ids.req_seq_id), notice);
    }
    TL_LOG_INFO << "onResendMsgInfo: exit";
}

void TLTipChatFram::onSigCallbackTextNoticeInfo(CallbackTextNoticeInfoStructOut tag)
{
    if (chat_group_id == 0 || tag.group_id != chat_group_id)
        return;
    TL_LOG_DEBUG << "onSigCallbackTextNoticeInfo" << tag.msg;
    NoticeInfoStruct notice = ReceivedNotice(tag, 1);
    notice.group_id = chat_group_id;
    notice.msg = tag.msg;
    // The user's own text can arrive this way too. It goes on side 2 and raises no new message
    // tip.
    if (tag.sender_id == my_user_id) {
        chat_list->onAddMsgInfo(false, 2, notice);
    } else {
        chat_list->onAddMsgInfo(false, 1, notice);
        chat_list->ShowNewMessageTip(notice);
    }
    SetItemSendState(tag.sql_id, true);
}

// The dialog only chooses the target; the text comes back through SigSendInfo to onSendInfo.
void TLTipChatFram::onMsgInfoForward(QString msg_info)
{
    auto *dialog = new TLMessageNoticeForward(this);
    connect(dialog, &TLMessageNoticeForward::SigSendInfo, this, &TLTipChatFram::onSendInfo);
    NoticeToForwardStruct info;
    info.kind = 1;
    info.msg = msg_info;
    dialog->SetForwardInfo(info);
    dialog->LoadForwardGroups(QString(), 1);
    dialog->showNormal();
}

// A text forwarded to this same group takes the normal send path, so it gets a row and a pending
// entry. Other groups are passed on through the controller.
void TLTipChatFram::onSendInfo(NoticeToForwardStruct tag)
{
    if (tag.group_id == chat_group_id)
        onForwardMsgInfo(tag.msg);
    else
        BLLController::EmitNoticeForwardInfoReq(tag);
}

// The row is removed before the delete is announced. If the announcement comes back through
// onDeleteNoticeReq, the check for the row ends it there, and the library is not asked again. The
// second argument is not used.
void TLTipChatFram::onDeleteNotice(qlonglong sql_id, qlonglong)
{
    if (!chat_list->Row(sql_id))
        return;
    chat_list->RemoveRow(sql_id);
    BllDeleteNoticeReqStruct request;
    request.group_id = chat_group_id;
    request.db_seq_array << sql_id;
    BLLController::GetInstance()->BllDeleteNotice(request);
    BLLController::EmitDeleteNoticeReq(request);
}

// first() needs a list that is not empty, hence the check. onDeleteNotice puts exactly one number
// into its requests.
void TLTipChatFram::onDeleteNoticeReq(BllDeleteNoticeReqStruct tag)
{
    if (tag.group_id == chat_group_id && !tag.db_seq_array.isEmpty())
        onDeleteNotice(tag.db_seq_array.first(), -1);
}
