/*
 * Turns notices of a conversation into rows and keeps them in a scrolling list with tips about new
 * messages. Each onAdd builder makes a row, gives it the layout of its kind, wires its signals,
 * fills it and ends in PlaceRow, which hands it to the canvas and files it in rows_ under its
 * sql_id. The canvas holds the display order, while rows_ serves the look-ups by id, so adding and
 * removing must touch both. History rows go in at the top and may be held hidden through hold_ and
 * pending_keys_ until ShowPendingItems(false); new rows go to the end and show at once. What the
 * user does on a row comes back as a signal that is either passed on or answered here by a window
 * or a file check.
 */
#include "tl_message_chat_info.h"

#include "bridge/tl_bllcontroller.h"
#include "records/tl_conversation_record_types.h"
#include "tl_alert_location_window.h"
#include "tl_basic_overlay_layout.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_file_manager.h"
#include "tl_group_name_order.h"
#include "tl_inside_folder.h"
#include "tl_label.h"
#include "tl_local_time_text.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_chat_canvas.h"
#include "tl_message_chat_info_item.h"
#include "tl_message_email_info.h"
#include "tl_message_sms_info.h"
#include "tl_message_tips_window.h"
#include "tl_message_up_tips_window.h"
#include "tl_nothing_could_open.h"
#include "tl_saved_as_files.h"
#include "tl_video_thumbnails.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

TLMessageChatInfo::TLMessageChatInfo(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , show_more_(new TLLabel)
    , scroll_area_(new BasicVerticalScrollArea(this))
    , thumbnails_(new TLVideoThumbnails(this))
{
    registerConversationRecordTypes();
    const double s = dpi_scale_;

    show_more_->setText(tr("Show More"));
    show_more_->setFixedWidth(ScaleTruncated(80, s));
    show_more_->setAlignment(Qt::AlignCenter);
    show_more_->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    QFont showMoreFont = show_more_->font();
    showMoreFont.setPixelSize(ScaleTruncated(14, s));
    show_more_->setFont(showMoreFont);
    show_more_->adjustSize();
    show_more_->setFixedWidth(ScaleTruncated(80, s));
    show_more_->hide();

    // The label goes in fully styled. The canvas has no parent yet: setWidget below makes the
    // scroll area its owner.
    canvas_ = new TLMessageChatCanvas(scroll_area_, show_more_);
    scroll_area_->setWidget(canvas_);
    // The canvas sets its own size from the heights of its rows. The scroll area must not stretch
    // it, so its width has to come through eventFilter.
    scroll_area_->setWidgetResizable(false);
    scroll_area_->setAutoFillBackground(true);
    // White behind the rows only: on the scroll bar itself it hid the handle.
    scroll_area_->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget { background-color: white; border: none; }"));
    scroll_area_->verticalScrollBar()->setSingleStep(ScaleTruncated(30, s));
    scroll_area_->viewport()->installEventFilter(this);

    tips_ = new TLMessageTipsWindow(this);
    tips_->setFixedHeight(ScaleTruncated(25, s));
    tips_->hide();

    // The bottom tip shares this layout with the scroll area and so lies over the rows without
    // taking room from them. The outer box layout stays free for AddUpTipsWindow, which inserts
    // above the list.
    overlay_ = new BasicOverlayLayout;
    overlay_->addWidget(scroll_area_);
    overlay_->addWidget(tips_);
    overlay_->setAlignment(tips_, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(overlay_);

    connect(show_more_, &TLLabel::clicked, this, &TLMessageChatInfo::onShowMore);
    connect(scroll_area_, &BasicVerticalScrollArea::SigScrollBarExceedTopBoundary, this, &TLMessageChatInfo::onShowMore);
    connect(scroll_area_, &BasicVerticalScrollArea::SigScrollBarNearTheBottom, this,
            &TLMessageChatInfo::onClearClickButton);
    connect(tips_, &TLMessageTipsWindow::SigClickButton, this, &TLMessageChatInfo::onClearClickButton);
    // Queued: the scroll bar takes the action's value after announcing it.
    connect(scroll_area_->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        // Read before the action takes effect, so that onUserScrolled can tell the direction: 400
        // here and 430 when the queued call runs means the user went down.
        const int from = scroll_area_->verticalScrollBar()->value();
        QMetaObject::invokeMethod(this, [this, from] { onUserScrolled(from); }, Qt::QueuedConnection);
    });
    // Queued, so the slot runs from this widget's event loop and not inside the controller's emit,
    // whichever thread that comes from.
    connect(BLLController::GetInstance(), &BLLController::SigExternalIconUpdateInfo, this,
            &TLMessageChatInfo::onExternalIconUpdateInfo, Qt::QueuedConnection);
    connect(thumbnails_, &TLVideoThumbnails::SigReady, this, &TLMessageChatInfo::onThumbnailReady);
}

TLMessageChatInfo::~TLMessageChatInfo() = default;

bool TLMessageChatInfo::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport already has its new size when this event arrives. The event is not consumed:
    // the base class still sees it.
    if (watched == scroll_area_->viewport() && event->type() == QEvent::Resize)
        canvas_->SetLayoutWidth(scroll_area_->viewport()->width());
    return BasicDpiAwareWidget<QWidget>::eventFilter(watched, event);
}

// The common steps of the builders.

TLMessageChatInfoItem *TLMessageChatInfo::NewRow()
{
    auto *row = new TLMessageChatInfoItem(this);
    // Wired here and not in the builders, so that a row of any kind can ask for its deletion.
    connect(row, &TLMessageChatInfoItem::SigMessageDelete, this, &TLMessageChatInfo::SigDeleteNotice);
    return row;
}

// Used by the builders for received rows: the sender's name is shown, and a click on it ends in
// SigPrivateChatMember.
void TLMessageChatInfo::ConnectNameClicks(TLMessageChatInfoItem *row, const NoticeInfoStruct &notice)
{
    row->ConnectNameClicks();
    connect(row, &TLMessageChatInfoItem::SigPrivateChatMember, this, &TLMessageChatInfo::onPrivateChatMember);
    row->SetNameText(notice.sender_name);
}

// Gives rich text, so the name is escaped: the ampersand in a name like A&B must not be read as
// markup. Without a receiver the result is empty, and callers then leave the mark out.
QString TLMessageChatInfo::ReceiverMark(const NoticeInfoStruct &notice)
{
    if (notice.receiver_name.isEmpty())
        return QString();
    return QStringLiteral("<font color=#0599e9>@%1</font>").arg(notice.receiver_name.toHtmlEscaped());
}

QString TLMessageChatInfo::GetSendTimer(qint64 time) const
{
    // The format goes through tr, so a translation can put day, month and year in its own order.
    return LocalTimeText(time, tr("MM/dd/yyyy hh:mm:ss"));
}

// The last step of a builder, except that a video asks for its thumbnail afterwards. A history row
// goes to index 0, above all others, so older notices must be added newest first: 9, 8, 7 end up
// as 7, 8, 9.
void TLMessageChatInfo::PlaceRow(TLMessageChatInfoItem *row, const NoticeInfoStruct &notice, bool history,
                                 bool stickToBottom)
{
    row->SetTimeText(GetSendTimer(notice.send_time));
    row->SetNoticeInfo(notice);
    if (history) {
        // While a hold is on, the row joins the list hidden and its key waits in pending_keys_ for
        // ShowPendingItems. New rows below ignore the hold.
        const bool shown = !hold_;
        if (!shown)
            pending_keys_ << notice.sql_id;
        canvas_->InsertRow(0, row, shown);
    } else {
        // Comes before the insertion, which makes the content taller. Builders ask for it only for
        // a new message of the user's own; a received one does not move a reader who has scrolled
        // up.
        if (stickToBottom)
            scroll_area_->StickToBottom();
        canvas_->InsertRow(canvas_->RowCount(), row, true);
    }
    // From here on the builders drop a second delivery of this sql_id, and late answers such as
    // icons and thumbnails find the row.
    rows_.insert(notice.sql_id, row);
}

// The wiring shared by audio, video and picture rows. Call it after the row's Setup layout and
// before PlaceRow.
void TLMessageChatInfo::ConnectMediaRow(TLMessageChatInfoItem *row, int rowKind, const NoticeInfoStruct &notice)
{
    connect(row, &TLMessageChatInfoItem::SigMideaInfoForward, this, &TLMessageChatInfo::SigMideaInfoForward);
    row->ConnectBubbleBody();
    connect(row, &TLMessageChatInfoItem::SigShowMideaInfo, this, &TLMessageChatInfo::onShowMideaInfo);
    // Only a sent row can count as failed; send_state 3 on a received one is ignored.
    const bool failed = rowKind == 2 && notice.send_state == 3;
    if (rowKind == 1)
        ConnectNameClicks(row, notice);
    if (rowKind == 2) {
        row->ConnectBubbleStatusBar();
        connect(row, &TLMessageChatInfoItem::SigResendMidea, this, &TLMessageChatInfo::SigResendMidea);
        if (failed)
            row->SetSendFailed(true);
    }
    // A failed row offers re-sending and no download. With rowKind 2 and send_state 3 the
    // placeholder stays unwired; with any other state, or rowKind 1, a click on it asks for the
    // download.
    if (!failed) {
        row->ConnectBubblePlaceholder();
        connect(row, &TLMessageChatInfoItem::SigDownlodeMidea, this, &TLMessageChatInfo::SigDownlodeMidea);
    }
    const QString mark = ReceiverMark(notice);
    if (!mark.isEmpty())
        row->SetReceiverText(mark);
}

// Builders.

void TLMessageChatInfo::onAddMsgInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    // A notice may arrive both as history and as news. The first delivery wins, and a later one
    // does not update the row. The other builders start with the same test.
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupPackageLayout(rowKind, notice.group_id, false, 1);
    connect(row, &TLMessageChatInfoItem::SigMsgInfoForward, this, &TLMessageChatInfo::SigMsgInfoForward);
    if (rowKind == 1)
        ConnectNameClicks(row, notice);
    if (rowKind == 2) {
        connect(row, &TLMessageChatInfoItem::SigResendMsgInfo, this, &TLMessageChatInfo::SigResendMsgInfo);
        if (notice.send_state == 3)
            row->SetStatusIconVisible(true);
    }
    // Shown as the user wrote it: line breaks kept, markup as characters.
    QString text = notice.msg;
    // Must come before the escaping, which would turn the break mark itself into visible
    // characters. Only this exact lower-case spelling becomes a line break.
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    text = text.toHtmlEscaped();
    const QString mark = ReceiverMark(notice);
    // The mark is joined after the escaping because its colour markup has to work. The arg call
    // with two strings fills both places in one pass, so a %1 typed by the user stays as it is.
    if (!mark.isEmpty())
        text = QStringLiteral("%1 %2").arg(mark, text);
    TL_LOG_DEBUG << text;
    row->SetPackageText(text, 1);
    PlaceRow(row, notice, history, !history && rowKind == 2);
}

void TLMessageChatInfo::onAddAudioInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupAudioLayout(rowKind);
    ConnectMediaRow(row, rowKind, notice);
    row->SetDuration(notice.file_duration);
    PlaceRow(row, notice, history, !history && rowKind == 2);
}

void TLMessageChatInfo::onAddVideoInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupVideoLayout(rowKind);
    ConnectMediaRow(row, rowKind, notice);
    // Before the thumbnail request: onThumbnailReady finds the row through rows_, and an answer
    // given at once would otherwise find none.
    PlaceRow(row, notice, history, !history && rowKind == 2);
    // Looked at only together with rowKind 2 below, so the send state of a received video plays no
    // part.
    const bool failed = notice.send_state == 3;
    // A received video needs its download finished; a sent one needs a path or the failed state.
    // Otherwise the row keeps its placeholder: rowKind 1 with file_downloaded false asks for
    // nothing.
    if ((rowKind == 1 && notice.file_downloaded) || (rowKind == 2 && (failed || !notice.file_path.isEmpty())))
        thumbnails_->Request(notice.sql_id, notice.file_path);
}

void TLMessageChatInfo::onAddPictureInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupPictureLayout(rowKind);
    ConnectMediaRow(row, rowKind, notice);
    const bool failed = notice.send_state == 3;
    // The same choice as for a video, but the file is itself the picture. It is set before
    // PlaceRow, so the row enters the canvas with it.
    if ((rowKind == 1 && notice.file_downloaded) || (rowKind == 2 && (failed || !notice.file_path.isEmpty())))
        row->SetPicture(notice.file_path);
    PlaceRow(row, notice, history, !history && rowKind == 2);
}

void TLMessageChatInfo::onAddFileInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupFileLayout(rowKind, notice.group_id);
    connect(row, &TLMessageChatInfoItem::SigMideaInfoForward, this, &TLMessageChatInfo::SigMideaInfoForward);
    connect(row, &TLMessageChatInfoItem::SigShowMideaInfo, this, &TLMessageChatInfo::onShowMideaInfo);
    // File rows do not go through ConnectMediaRow: they have no bubble parts to wire, but can open
    // the file's folder and save the file elsewhere.
    connect(row, &TLMessageChatInfoItem::SigOpenFolderFile, this, &TLMessageChatInfo::onOpenFolderFile);
    const bool failed = rowKind == 2 && notice.send_state == 3;
    if (rowKind == 1)
        ConnectNameClicks(row, notice);
    if (rowKind == 2)
        connect(row, &TLMessageChatInfoItem::SigResendMidea, this, &TLMessageChatInfo::SigResendMidea);
    if (failed) {
        // A failed file gets the same state as one with a local path, and neither download nor
        // saving is connected for it.
        row->SetDownloadState(3);
        row->SetStatusIconVisible(true);
    } else {
        connect(row, &TLMessageChatInfoItem::SigDownlodeMidea, this, &TLMessageChatInfo::SigDownlodeMidea);
        connect(row, &TLMessageChatInfoItem::SigSaveAsFile, this, &TLMessageChatInfo::SigSaveAsFile);
        // An empty path gives state 1, a known path state 3. This goes by the path alone; whether
        // the file still exists is tested in onOpenFolderFile.
        row->SetDownloadState(notice.file_path.isEmpty() ? 1 : 3);
    }
    row->SetPackageText(notice.file_name, 0);
    const QString mark = ReceiverMark(notice);
    if (!mark.isEmpty())
        row->SetReceiverText(mark);
    PlaceRow(row, notice, history, !history && rowKind == 2);
}

void TLMessageChatInfo::onAddLocationInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupLocationLayout(rowKind);
    connect(row, &TLMessageChatInfoItem::SigLocationInfoForward, this, &TLMessageChatInfo::SigLocationInfoForward);
    row->ConnectBubbleBody();
    connect(row, &TLMessageChatInfoItem::SigShowLocationInfo, this, &TLMessageChatInfo::onShowLocationInfo);
    if (rowKind == 1)
        ConnectNameClicks(row, notice);
    if (rowKind == 2) {
        row->ConnectBubbleStatusBar();
        connect(row, &TLMessageChatInfoItem::SigReSendLocation, this, &TLMessageChatInfo::SigReSendLocation);
        if (notice.send_state == 3)
            row->SetSendFailed(true);
    }
    row->SetLocationText(notice.location_msg.trimmed().isEmpty() ? tr("[Location]") : notice.location_msg);
    const QString mark = ReceiverMark(notice);
    if (!mark.isEmpty())
        row->SetReceiverText(mark);
    PlaceRow(row, notice, history, !history && rowKind == 2);
}

void TLMessageChatInfo::onAddEmailInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupEmailLayout(rowKind, notice.group_id);
    connect(row, &TLMessageChatInfoItem::SigEmailForward, this, &TLMessageChatInfo::SigEmailForward);
    connect(row, &TLMessageChatInfoItem::SigShowEmailInfo, this, &TLMessageChatInfo::onShowEmailInfo);
    if (rowKind == 2) {
        connect(row, &TLMessageChatInfoItem::SigResendEmail, this, &TLMessageChatInfo::SigResendEmail);
        if (notice.send_state == 3)
            row->SetStatusIconVisible(true);
    }
    // The row shows just the title. The content opens in a window of its own through
    // onShowEmailInfo.
    row->SetPackageText(notice.email_title, 0);
    PlaceRow(row, notice, history, !history && rowKind == 2);
}

void TLMessageChatInfo::onAddSmsInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupSmsLayout(rowKind, notice.group_id);
    connect(row, &TLMessageChatInfoItem::SigSMSForward, this, &TLMessageChatInfo::SigSMSForward);
    connect(row, &TLMessageChatInfoItem::SigShowSmsInfo, this, &TLMessageChatInfo::onShowSmsInfo);
    if (rowKind == 2) {
        connect(row, &TLMessageChatInfoItem::SigResendSMS, this, &TLMessageChatInfo::SigResendSMS);
        if (notice.send_state == 3)
            row->SetStatusIconVisible(true);
    }
    row->SetPackageText(notice.sms_msg, 0);
    PlaceRow(row, notice, history, !history && rowKind == 2);
}

void TLMessageChatInfo::onAddHtmlMessageInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupPackageLayout(rowKind, notice.group_id, false, 6);
    connect(row, &TLMessageChatInfoItem::SigHtmlLinkUrl, this, &TLMessageChatInfo::SigHtmlLinkUrl);
    connect(row, &TLMessageChatInfoItem::SigHtmlForwardToInfo, this, &TLMessageChatInfo::SigHtmlForwardToInfo);
    // These rows use 202 for received and 201 for sent where the other builders use 1 and 2. With
    // 1 or 2 a row would get neither name clicks nor re-sending.
    if (rowKind == 202)
        ConnectNameClicks(row, notice);
    if (rowKind == 201) {
        connect(row, &TLMessageChatInfoItem::SigResendHtmlMessageInfo, this,
                &TLMessageChatInfo::SigResendHtmlMessageInfo);
        if (notice.send_state == 3)
            row->SetStatusIconVisible(true);
    }
    // The record carries the ids, so that forward and re-send name the notice.
    MessageE911Info message = notice.external_message;
    message.group_id = notice.group_id;
    message.sql_id = notice.sql_id;
    message.notice_id = notice.notice_id;
    row->SetExternalMessageInfo(message);
    // The notice is const, so a copy takes the completed record. The row's NoticeInfo and its
    // external message then agree on the ids.
    NoticeInfoStruct copy = notice;
    copy.external_message = message;
    PlaceRow(row, copy, history, !history && rowKind == 201);
}

void TLMessageChatInfo::onAddNewsInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupNewsLayout(rowKind);
    connect(row, &TLMessageChatInfoItem::SigNewJoinGroup, this, &TLMessageChatInfo::SigNewJoinGroup);
    connect(row, &TLMessageChatInfoItem::SigNewShareInfo, this, &TLMessageChatInfo::SigNewShareInfo);
    if (rowKind == 1)
        ConnectNameClicks(row, notice);
    if (rowKind == 2) {
        row->ConnectResendButton();
        connect(row, &TLMessageChatInfoItem::SigResendNewsInfo, this, &TLMessageChatInfo::SigResendNewsInfo);
        if (notice.send_state == 3)
            row->SetStatusWidgetVisible(true);
    }
    // A copy that also carries the sql_id, since the shared record is handed to the row apart from
    // its notice.
    CallbackSafetyNewsInfoStructOut news = notice.news_share;
    news.sql_id = notice.sql_id;
    // The data lives in the row, not in a widget: the canvas makes the frame of a post only while
    // it is in view and must be able to fill it again.
    row->SetNewsInfo(news);
    PlaceRow(row, notice, history, !history && rowKind == 2);
}

void TLMessageChatInfo::onAddCalendarInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupCalendarLayout(rowKind);
    connect(row, &TLMessageChatInfoItem::SigCalendarShareInfo, this, &TLMessageChatInfo::SigCalendarShareInfo);
    if (rowKind == 1)
        ConnectNameClicks(row, notice);
    if (rowKind == 2) {
        row->ConnectResendButton();
        connect(row, &TLMessageChatInfoItem::SigResendCalendarInfo, this, &TLMessageChatInfo::SigResendCalendarInfo);
        if (notice.send_state == 3)
            row->SetStatusWidgetVisible(true);
    }
    // As with news, the copy gets the notice's sql_id before the row takes it.
    NewCalendarInfoStruct calendar = notice.calendar;
    calendar.sql_id = notice.sql_id;
    row->SetCalendarInfo(calendar);
    PlaceRow(row, notice, history, !history && rowKind == 2);
}

// Tips.

void TLMessageChatInfo::ShowNewMessageTip(const NoticeInfoStruct &notice)
{
    // Near the bottom the new row can be seen anyway, so no tip is needed.
    if (scroll_area_->IsNearTheBottom())
        return;
    // Set for each tip, because the list may have been resized since the last one.
    tips_->SetListWidth(width());
    tips_->showNormal();
    tips_->SetTipNotice(notice);
}

// Takes the tip away silently; onClearClickButton is the way that also emits SigClearTipWindows.
void TLMessageChatInfo::HideNewMessageTip()
{
    tips_->ClearTipText();
    tips_->hide();
}

// Runs on a click on the tip and also whenever the scroll bar comes near the bottom, so it must do
// no harm when no tip is up.
void TLMessageChatInfo::onClearClickButton()
{
    tips_->ClearTipText();
    // The signal goes out only if a tip was up, once per tip. isVisibleTo asks about the tip
    // relative to this list, so it also holds while the list itself is hidden.
    if (tips_->isVisibleTo(this)) {
        tips_->hide();
        emit SigClearTipWindows();
    } else {
        tips_->hide();
    }
    // The tip is already hidden here. If scrolling brings this slot up again, it finds no tip and
    // emits nothing more.
    if (!scroll_area_->IsNearTheBottom())
        scroll_area_->ScrollToBottom();
}

// The upper tip exists only after this call. SetFurthestNotice and HideFurthestNotice do nothing
// before it, and a second call changes nothing.
void TLMessageChatInfo::AddUpTipsWindow()
{
    if (up_tips_holder_)
        return;
    up_tips_holder_ = new BasicDpiAwareWidget<QWidget>(this);
    // The cast holds because the object was made as this type one line above. The scaled size is
    // not part of plain QWidget.
    static_cast<BasicDpiAwareWidget<QWidget> *>(up_tips_holder_)->SetScaledFixedSize(105, 35);
    up_tips_holder_->hide();
    up_tips_ = new TLMessageUpTipsWindow(up_tips_holder_);
    up_tips_->SetScaledFixedSize(105, 25);
    auto *layout = new QVBoxLayout(up_tips_holder_);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // 10 of space and the tip's 25 fill the holder's height of 35.
    layout->addSpacing(ScaleTruncated(10, dpi_scale_));
    layout->addWidget(up_tips_);
    // Above the list, not over it: laid over the rows it hid the text of the
    // newest bubble and the top of the scroll bar.
    qobject_cast<QBoxLayout *>(this->layout())->insertWidget(0, up_tips_holder_, 0, Qt::AlignRight);
    connect(up_tips_, &TLMessageUpTipsWindow::SigClickButton, this, &TLMessageChatInfo::onUpTipsClick);
}

void TLMessageChatInfo::SetFurthestNotice(bool show, int count)
{
    if (!up_tips_holder_)
        return;
    // Without new messages the tip goes, whatever show says.
    if (count <= 0) {
        up_tips_holder_->hide();
        up_tips_->SetText(QString());
        return;
    }
    up_tips_holder_->setVisible(show);
    const QString text = tr("%1 New Messages").arg(count);
    up_tips_->SetText(text);
    QFont font = this->font();
    font.setPixelSize(ScaleTruncated(12, dpi_scale_));
    const int t = QFontMetrics(font).horizontalAdvance(text);
    // The text is measured in scaled pixels, so the scale is taken out before the margin of 35 is
    // added and put back by ScaleRounded. At scale 2 a text of 200 pixels gives 100 + 35 = 135,
    // then 270; without the division it would be 470.
    const int width = static_cast<int>(t / dpi_scale_ + 35);
    up_tips_holder_->setFixedSize(ScaleRounded(width, dpi_scale_), ScaleRounded(35, dpi_scale_));
    up_tips_->setFixedSize(ScaleRounded(width, dpi_scale_), ScaleRounded(25, dpi_scale_));
}

void TLMessageChatInfo::HideFurthestNotice()
{
    if (!up_tips_holder_)
        return;
    up_tips_holder_->hide();
    up_tips_->SetText(QString());
}

// Any visible part of the last row is enough. The scroll bar's value is the canvas position at the
// top of the viewport: with a viewport of 500 and a row from 1380 to 1459, value 900 counts, as
// 1380 is not past 1400, while value 800 does not.
bool TLMessageChatInfo::NewestRowInView() const
{
    const int count = canvas_->RowCount();
    if (count == 0)
        return false;
    const QRect newest = canvas_->RowRect(count - 1);
    const int top = scroll_area_->verticalScrollBar()->value();
    return newest.bottom() >= top && newest.top() <= top + scroll_area_->viewport()->height();
}

// The user's own scrolling (wheel, scroll bar, keys) that shows the newest
// row has shown what the new messages are; the list's own scrolling, to the
// bottom as a conversation opens, has not, nor has scrolling up from there
// towards them.
void TLMessageChatInfo::onUserScrolled(int from)
{
    // Equal values count too: turning the wheel at the very bottom moves nothing but still shows
    // that the user is looking there. Going from 400 up to 370 does not count.
    if (scroll_area_->verticalScrollBar()->value() >= from && NewestRowInView())
        HideFurthestNotice();
}

// With true, history rows added from now on stay hidden; with false, those waiting appear together
// in one ShowRows call, so the offsets are worked out once and not per row.
void TLMessageChatInfo::ShowPendingItems(bool hold)
{
    hold_ = hold;
    if (hold)
        return;
    QList<TLMessageChatInfoItem *> shown;
    for (const qint64 key : pending_keys_) {
        // A row removed while it waited is no longer in rows_ and is passed over.
        if (TLMessageChatInfoItem *row = rows_.value(key))
            shown << row;
    }
    canvas_->ShowRows(shown);
    pending_keys_.clear();
}

// Access.

int TLMessageChatInfo::NoticeCount() const
{
    // Rows still held back are counted as well, so this can be more than the user sees.
    return canvas_->RowCount();
}

// Copies in display order, top to bottom, hidden rows included.
QList<NoticeInfoStruct> TLMessageChatInfo::Notices() const
{
    QList<NoticeInfoStruct> notices;
    notices.reserve(canvas_->RowCount());
    for (int index = 0; index < canvas_->RowCount(); ++index)
        notices << canvas_->RowAt(index)->NoticeInfo();
    return notices;
}

// The index must lie between 0 and NoticeCount() - 1, as the canvas does not check it. Do not keep
// the reference past the removal of the row.
const NoticeInfoStruct &TLMessageChatInfo::NoticeAt(int index) const
{
    return canvas_->RowAt(index)->NoticeInfo();
}

TLMessageChatInfoItem *TLMessageChatInfo::RowAt(int index) const
{
    return canvas_->RowAt(index);
}

// False both for an unknown id and for a row that is still held back.
bool TLMessageChatInfo::IsRowShown(qint64 sqlId) const
{
    const TLMessageChatInfoItem *row = rows_.value(sqlId);
    return row && canvas_->IsRowVisible(row);
}

int TLMessageChatInfo::RowHeight(int index) const
{
    // The height as last laid out: after a width change a row waiting for its slice still gives
    // the old one.
    return canvas_->RowRect(index).height();
}

void TLMessageChatInfo::RemoveRow(qint64 sqlId)
{
    if (!rows_.remove(sqlId))
        return;
    // Feature rows repeat per delivery: every row of the notice goes.
    for (int index = canvas_->RowCount() - 1; index >= 0; --index) {
        // The walk goes from the end, so taking a row out does not shift the indices still to
        // come.
        TLMessageChatInfoItem *row = canvas_->RowAt(index);
        if (row->NoticeInfo().sql_id != sqlId)
            continue;
        canvas_->TakeRow(row);
        // Taken off the canvas first, which keeps a plain pointer to it, and deleted later,
        // because the removal may have been started by a signal of this very row.
        row->deleteLater();
    }
}

void TLMessageChatInfo::ClearRows()
{
    // Ends because TakeRow shortens the list each time; the next row then stands at index 0.
    while (canvas_->RowCount() > 0) {
        TLMessageChatInfoItem *row = canvas_->RowAt(0);
        canvas_->TakeRow(row);
        row->deleteLater();
    }
    rows_.clear();
    // Both tips speak of rows that are now gone.
    HideNewMessageTip();
    HideFurthestNotice();
    show_more_->hide();
}

// Slots.

void TLMessageChatInfo::onShowMore()
{
    // Reached by a click on the label and by scrolling past the top.
    emit SigShowMore();
}

void TLMessageChatInfo::onUpTipsClick()
{
    emit SigGetAllUnreadNotice();
}

void TLMessageChatInfo::onPrivateChatMember(qlonglong id, QString name)
{
    emit SigPrivateChatMember(id, name);
}

void TLMessageChatInfo::onShowMideaInfo(QString file_path, QString, int type)
{
    // The row is known only as the sender, so this slot has to be reached through a row's signal.
    // Called directly, it reports sql_id 0.
    auto *row = qobject_cast<TLMessageChatInfoItem *>(sender());
    MediaPlayInfo info;
    info.sql_id = row ? row->NoticeInfo().sql_id : 0;
    info.file_path = file_path;
    info.media_type = static_cast<quint8>(type);
    emit SigMediaPalyInfo(info);
}

void TLMessageChatInfo::onOpenFolderFile(QString file_path, QString, int)
{
    auto *row = qobject_cast<TLMessageChatInfoItem *>(sender());
    // The list's own group comes first; if that is 0, the group of the row's notice is used, and 0
    // remains if there is no row either.
    const qint64 groupId = group_id_ != 0 ? group_id_ : (row ? row->NoticeInfo().group_id : 0);
    BllNoticeGroupMediaFilePathStructOut media;
    BLLController::GetInstance()->BllGetNoticeGroupMediaFilePath(groupId, QString(), &media);
    // Only a file of the group's own media folder is shown, or one the user saved where he chose.
    if (!IsInsideFolder(file_path, media.file_path) && !IsSavedAsFile(file_path)) {
        TL_LOG_WARN << "refused to show a file outside the group's media folder";
        ShowMessageBox(tr("Notification"), tr("Sorry, Tolvaren cannot show the folder of this file."));
        return;
    }
    if (!QFileInfo::exists(file_path)) {
        ShowMessageBox(tr("Notification"), tr("Sorry, the file does not exist."));
        return;
    }
    // canonicalFilePath resolves links and dots, but gives an empty string for a missing file.
    // That is why the test for existence comes before it.
    const QFileInfo shown(QFileInfo(file_path).canonicalFilePath());
    if (!ShowFileInFileManager(shown.filePath()))
        TellNothingCouldOpen(shown.absolutePath());
}

void TLMessageChatInfo::onShowEmailInfo(QString title, QString info, int type)
{
    auto *window = new TLShowEmailInfo(this);
    window->SetEmailInfo(title, info, type);
    window->show();
}

void TLMessageChatInfo::onShowSmsInfo(QString info, int type)
{
    auto *window = new TLShowSMSInfo(this);
    window->SetSmsInfo(type, info);
    window->show();
}

void TLMessageChatInfo::onShowLocationInfo(double longitude, double latitude, QString name)
{
    LocationShowInfo info;
    info.longitude = longitude;
    info.latitude = latitude;
    info.address = name;
    info.kind = 0;
    ShowLocationWindow(info);
}

void TLMessageChatInfo::onViewAlertLocation(AlertLocationListStruct tag)
{
    ShowAlertLocations(tag);
}

// The list comes by value, so the caller's stays as it was. GroupNameLessThan must be a strict
// order, as std::sort requires; names it holds equal may change places.
QList<QString> TLMessageChatInfo::onGrupNameListSort(QList<QString> list)
{
    std::sort(list.begin(), list.end(), GroupNameLessThan);
    return list;
}

void TLMessageChatInfo::onExternalIconUpdateInfo(BllCallbackExternalIconUpdateInfoStructOut tag)
{
    TLMessageChatInfoItem *row = rows_.value(tag.sql_id);
    // The icon may come after its row has gone. It is taken only with a path, for a row of package
    // kind 6, and when the group matches the one in the row's external message.
    if (!row || tag.icon_path.isEmpty() || row->PackageState().package_kind != 6 ||
        row->PackageState().external_message.group_id != tag.group_id)
        return;
    row->SetExternalIconFile(tag.icon_path);
}

void TLMessageChatInfo::onThumbnailReady(qlonglong sqlId, QString path)
{
    // Looked up by id and not by a kept pointer: if the row was removed while the thumbnail was
    // being made, the answer is dropped.
    if (TLMessageChatInfoItem *row = rows_.value(sqlId))
        row->SetPicture(path);
}
