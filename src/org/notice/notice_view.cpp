/*
 * Runs the conversation of one notice group: shows its notices as rows in a layout and sends new
 * text, pictures, videos and voice recordings. SetGroupInfo() comes first, then loadGroup(), which
 * asks for history; the answer arrives by signal and is merged with the rows already there. Live
 * notices enter through the controller's signals, outgoing ones through sendNoticeItem(). Rows are
 * indexed by record id in itemsById, and shownNoticeIds holds the service ids of received notices;
 * both are consulted before a received notice gets a row. itemLock covers adding and clearing
 * rows. Menu choices are carried out a moment later from a timer.
 */
#include "notice_view.h"

#include "bridge/tl_bllcontroller.h"
#include "message/tl_qpush_button.h"
#include "mtextedit.h"
#include "notice_group_edit.h"
#include "notice_group_member_list.h"
#include "org_notice_item.h"
#include "tl_audio_record.h"
#include "tl_basic_button.h"
#include "tl_basic_pop_text_menu.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_file_opener.h"
#include "tl_layout_widgets.h"
#include "directory/tl_internal_contact_members.h"
#include "tl_log_line.h"
#include "tl_media_busy_state.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_photograph.h"
#include "tl_picture_file.h"
#include "tl_signed_in_identity.h"
#include "tl_unreadable_file_text.h"
#include "tl_video_record.h"
#include "ui_label.h"
#include "ui_notice_view.h"
#include "x264support.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Searched as a substring, so an extension is looked up with its dot: ".png" is found in the list,
// ".tiff" is not.
const QString kPictureExtensions = QStringLiteral(".jpg;.jpeg;.png;.bmp;.gif;");
const QString kVideoExtensions = QStringLiteral(".mp4;.mpg;");
// 8 * 1024 * 1024 bytes; a file of exactly this size is still accepted, as the checks refuse
// larger ones.
constexpr qint64 kMaxFileBytes = 8388608;
constexpr int kMaxTextCharacters = 200;
constexpr int kSpecialGroup = 2;
constexpr int kPhotoOwnerNotice = 2;
constexpr int kMicrophones = 1;
constexpr int kCameras = 2;
// Handed from choose() to onProcessGroupTimer() through pendingAction; kNone means there is
// nothing to carry out.
enum PendingAction : quint8 { kNone = 0, kMembers = 1, kEdit = 2, kDelete = 3, kClear = 4 };

// The fields a text and a media notice event share.
template <typename Record>
OrgNoticeItemInfo IncomingNotice(const Record &tag, const OrgGroupInfo &group)
{
    // The caller adds the type and the content, which the two events carry in different fields.
    // The group name comes from the view's group, not from the event.
    OrgNoticeItemInfo notice;
    notice.group_id = tag.group_id;
    notice.group_name = group.group_name;
    notice.notice_id = tag.notice_id;
    notice.sql_id = tag.sql_id;
    notice.sender_name = tag.sender_name;
    notice.sender_short_num = tag.sender_short_num;
    notice.time = tag.time;
    return notice;
}

// Returns a reference to one process-wide chooser, so that SetNoticeFileChooser() replaces the
// dialog for all views. The default is built on first use.
NoticeFileChooser &FileChooser()
{
    static NoticeFileChooser chooser = [] {
        return QFileDialog::getOpenFileName(nullptr, QCoreApplication::translate("NoticeView", "Please select a file"),
                                            QString(), QStringLiteral("Files (*.jpg *.jpeg *.png *.bmp *.gif *.mp4)"));
    };
    return chooser;
}

QString Now(const QString &format)
{
    return QDateTime::currentDateTime().toString(format);
}

// Callers pass the English source text and the lookup happens here, in the NoticeView context. The
// byte arrays from toUtf8() live until the full expression ends, long enough for translate().
void Notify(const QString &title, const QString &text)
{
    ShowMessageBox(QCoreApplication::translate("NoticeView", title.toUtf8().constData()),
                   QCoreApplication::translate("NoticeView", text.toUtf8().constData()));
}

} // namespace

// The replacement must be callable, since onSendFile() calls it without a check; returning an
// empty path means nothing is sent.
void SetNoticeFileChooser(NoticeFileChooser chooser)
{
    FileChooser() = std::move(chooser);
}

NoticeView::NoticeView(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , ui(new UINoticeView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ui);

    connect(ui->voiceBar, &TLAudioRecord::SigRecordSend, this, &NoticeView::onAudioRecordSend);
    connect(ui->voiceBar, &TLAudioRecord::SigRecordFailure, this, &NoticeView::onAudioRecordFailure);
    connect(ui->voiceBar, &TLAudioRecord::SigCanceRecord, this, &NoticeView::onAudioCanceRecord);
    connect(ui->menuButton, &QPushButton::clicked, this, &NoticeView::onMenuBtnClicked);
    connect(ui->messageEdit, &QTextEdit::textChanged, this, &NoticeView::onMsgTextChanged);
    connect(ui->sendButton, &QPushButton::clicked, this, &NoticeView::onSendBtnClicked);
    connect(ui->audioButton, &TLQPushButton::clicked, this, &NoticeView::onRecAudioNotice);
    connect(ui->videoButton, &TLQPushButton::clicked, this, &NoticeView::onRecVideoNotice);
    connect(ui->imageButton, &TLQPushButton::clicked, this, &NoticeView::onSendPicFile);
    connect(ui->fileButton, &TLQPushButton::clicked, this, &NoticeView::onSendFile);
    connect(ui->scrollArea, &BasicVerticalScrollArea::SigScrollBarExceedTopBoundary, this, &NoticeView::onShowMoreItems);
    connect(ui->showMoreLabel, &UILabel::clicked, this, &NoticeView::onShowMoreItems);
    // The controller and the contact members are shared objects. With this view as the receiver,
    // Qt drops the connections when the view is destroyed.
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackOrgTextNoticeInfo, this, &NoticeView::onOrgTextNoticeInfo);
    connect(controller, &BLLController::SigCallbackOrgMMNoticeInfo, this, &NoticeView::onOrgMMNoticeInfo);
    connect(controller, &BLLController::SigCallbackBllOrgHistoryNoticeUpdate, this,
            &NoticeView::onCallbackBllOrgHistoryNoticeUpdate);
    connect(TLInternalContactMembers::GetInstance(), &TLInternalContactMembers::FinishInitContact, this,
            &NoticeView::onContactsUpdate);
    // After the layout's own filter, so that this one runs first.
    ui->messageEdit->installEventFilter(this);
}

NoticeView::~NoticeView()
{
    // The rows go after the index they would update.
    for (OrgNoticeItem *row : findChildren<OrgNoticeItem *>())
        disconnect(row, nullptr, this, nullptr);
    // The recorder is shared and not owned by the view, so a recording window opened from here is
    // closed here. The flag is set on opening and cleared on sending or cancelling.
    if (videoRecorderOpen)
        TLVedioRecord::GetInstance()->onCloseshow();
    // IsCreated() comes first so that GetInstance() is not called when there is no camera object.
    // The owner kind leaves alone a camera opened for another purpose.
    if (TLPhotograph::IsCreated() && TLPhotograph::GetInstance()->GetOwnerKind() == kPhotoOwnerNotice)
        TLPhotograph::GetInstance()->close();
}

QList<OrgNoticeItem *> NoticeView::Rows() const
{
    return WidgetsInLayout<OrgNoticeItem>(ui->contentLayout);
}

// spacerItem() is null for an item that holds a widget, so rows do not count.
int NoticeView::SpacerCount() const
{
    int spacers = 0;
    for (int index = 0; index < ui->contentLayout->count(); ++index)
        spacers += ui->contentLayout->itemAt(index)->spacerItem() ? 1 : 0;
    return spacers;
}

// Must run before loadGroup() and before sending, which use the group id and the folders set here.
// The request names no file, and its answer is taken as the group's folders; newMediaPath() sends
// the same request with a name to get the path of one file.
void NoticeView::SetGroupInfo(const OrgGroupInfo &group)
{
    orgGroup = group;
    BllGetOrgNoticeGroupMediaFilePathStructIn request;
    request.is_special_group = false;
    request.group_id = group.group_id;
    BllOrgNoticeGroupMediaFilePathStructOut paths;
    BLLController::GetInstance()->BllGetOrgNoticeGroupMediaFilePath(request, &paths);
    TL_LOG_INFO << paths.file_path << paths.thumb_path;
    mediaFolder = paths.file_path;
    thumbFolder = paths.thumb_path;
    // Received files of the group open only from its own folders.
    if (!mediaFolder.isEmpty())
        AddReceivedFileFolder(mediaFolder);
    if (!thumbFolder.isEmpty())
        AddReceivedFileFolder(thumbFolder);
    ui->messageEdit->SetCurrentMediaPath(mediaFolder);
}

void NoticeView::loadGroup()
{
    ui->showMoreLabel->hide();
    ui->titleLabel->setText(orgGroup.group_name);
    loadHistoryNotice();
    ui->scrollArea->StickToBottom();
}

// Asks from index 0 each time, not just for the next page, so the answer overlaps what is on
// screen and appendNoticeItem() has to recognise it. The rows are made when
// SigCallbackBllOrgHistoryNoticeUpdate arrives; its handler accepts a page only while
// loadingHistory is set, and it also ends the wait cursor.
void NoticeView::loadHistoryNotice()
{
    if (loadingHistory)
        TL_LOG_INFO << "loading history notice" << orgGroup.group_id;
    setCursor(Qt::WaitCursor);
    BllGetOrgHistoryNoticeStructIn request;
    request.group_id = orgGroup.group_id;
    request.index = 0;
    request.count = historyCount;
    QList<OrgHistoryNoticeInfo> direct;
    BLLController::GetInstance()->BllGetOrgHistoryNotice(request, &direct);
    loadingHistory = true;
}

// Reached by a click on the label and by scrolling past the top. The label is shown when an answer
// promises more records, so scrolling at the start of the history requests nothing.
void NoticeView::onShowMoreItems()
{
    if (ui->showMoreLabel->isVisible())
        loadHistoryNotice();
}

void NoticeView::onContactsUpdate()
{
    // The reload moves rows already on screen and does not rebuild them, so it adds missing
    // notices but leaves the contents of existing rows as they are.
    loadHistoryNotice();
}

void NoticeView::addPageSpace()
{
    ui->contentLayout->addSpacing(ScaleTruncated(20, dpi_scale_));
}

// Works for a new row and for one already in the layout: removeWidget() does nothing for the first
// and frees the old place of the second.
void NoticeView::placeAtEnd(QWidget *row)
{
    ui->contentLayout->removeWidget(row);
    ui->contentLayout->addWidget(row);
}

void NoticeView::onCallbackBllOrgHistoryNoticeUpdate(BllOrgHistoryNoticeUpdateStructOut tag)
{
    // Drops pages for another group, for the special group type, or arriving when no load is
    // pending. The flag is cleared once a page is handled, so a further answer needs a new
    // request.
    if (tag.group_id != orgGroup.group_id || tag.group_type == kSpecialGroup || !loadingHistory)
        return;
    setCursor(Qt::ArrowCursor);
    if (tag.need_show_more) {
        // The next request starts at 0 again, so it must be larger to reach older records: after
        // asking for 20 it asks for 30.
        historyCount += 10;
        ui->showMoreLabel->show();
    } else {
        if (ui->showMoreLabel->isVisible())
            TL_LOG_INFO << "hide show more label.";
        ui->showMoreLabel->hide();
        // Added before this page's rows are moved to the end, so it ends above them.
        addPageSpace();
    }
    QList<OrgNoticeItemInfo> notices;
    for (const OrgNoticeInfo &element : qAsConst(tag.notice_array)) {
        OrgNoticeItemInfo notice;
        notice.notice_id = element.notice_id;
        notice.sql_id = element.sql_id;
        notice.notice_type = element.notice_type;
        notice.msg_info = element.msg_info;
        notice.sender_name = element.sender_name;
        notice.sender_short_num = element.sender_short_num;
        notice.time = element.time;
        notice.file_name = element.file_name;
        notice.file_path = element.file_path;
        notice.thumb_path = element.thumb_path;
        // The record's send_result is 0 when the library reported the notice sent.
        notice.send_ok = element.send_result == 0;
        notice.resend = true;
        notice.group_id = orgGroup.group_id;
        notice.group_name = orgGroup.group_name;
        notices << notice;
    }
    // Oldest first, with the service id deciding between equal times: ids 7 and 5 of the same time
    // come out as 5, 7.
    std::sort(notices.begin(), notices.end(), [](const OrgNoticeItemInfo &a, const OrgNoticeItemInfo &b) {
        return a.time != b.time ? a.time < b.time : a.notice_id < b.notice_id;
    });
    // Adding or moving each notice to the end leaves the whole page in order. With C, D on screen
    // and a page of A, B, C, D, the layout goes C D A B, then D A B C, then A B C D.
    for (const OrgNoticeItemInfo &notice : qAsConst(notices))
        appendNoticeItem(notice);
    loadingHistory = false;
}

OrgNoticeItem *NoticeView::makeRow()
{
    auto *row = new OrgNoticeItem(this);
    // Searches by value, because a row made for sending has no record id yet at this point. When
    // destroyed is emitted the OrgNoticeItem part is already gone, so the pointer may be compared
    // but not used. The handler takes no lock: onClearChatHistoryOk() deletes rows while holding
    // itemLock.
    connect(row, &QObject::destroyed, this, [this, row] {
        for (auto entry = itemsById.begin(); entry != itemsById.end();) {
            if (entry.value() == row)
                entry = itemsById.erase(entry);
            else
                ++entry;
        }
    });
    return row;
}

void NoticeView::appendNoticeItem(const OrgNoticeItemInfo &notice)
{
    QMutexLocker lock(&itemLock);
    // value() gives null for an unknown record, so this branch handles rows already on screen,
    // which take their place in the page by moving to the end.
    if (OrgNoticeItem *row = itemsById.value(notice.sql_id)) {
        placeAtEnd(row);
        return;
    }
    // Notices without a service id (own text notices) are told apart by their record alone.
    if (notice.notice_id != 0 && shownNoticeIds.contains(notice.notice_id)) {
        TL_LOG_INFO << "notice shown already:" << notice.notice_id << notice.sql_id;
        return;
    }
    showNewRow(notice);
}

// Expects itemLock to be held and duplicates to be ruled out; both callers do this first.
void NoticeView::showNewRow(const OrgNoticeItemInfo &notice)
{
    if (notice.notice_id != 0)
        shownNoticeIds << notice.notice_id;
    OrgNoticeItem *row = makeRow();
    row->setNoticeInfo(notice);
    placeAtEnd(row);
    itemsById.insert(notice.sql_id, row);
}

// Serves live notices. Unlike appendNoticeItem() it leaves a known row where it is, since a
// repeated event is not part of a page being laid out in order.
void NoticeView::addNoticeItem(const OrgNoticeItemInfo &notice)
{
    QMutexLocker lock(&itemLock);
    if (itemsById.contains(notice.sql_id) || (notice.notice_id != 0 && shownNoticeIds.contains(notice.notice_id))) {
        TL_LOG_INFO << "notice shown already:" << notice.notice_id << notice.sql_id;
        return;
    }
    showNewRow(notice);
}

void NoticeView::onOrgTextNoticeInfo(CallbackOrgTextNoticeInfoStructOut tag)
{
    if (tag.group_id != orgGroup.group_id)
        return;
    OrgNoticeItemInfo notice = IncomingNotice(tag, orgGroup);
    notice.notice_type = 0;
    notice.msg_info = tag.msg_info;
    // A later history request counts from 0, so it is widened by one to make room for this notice.
    historyCount += 1;
    addNoticeItem(notice);
    TL_LOG_INFO << "end.";
}

void NoticeView::onOrgMMNoticeInfo(CallbackOrgMMNoticeInfoStructOut tag)
{
    if (tag.group_id != orgGroup.group_id)
        return;
    OrgNoticeItemInfo notice = IncomingNotice(tag, orgGroup);
    notice.notice_type = tag.notice_type;
    notice.file_name = tag.file_name;
    // The title travels in msg_info, the field a text notice uses for its text.
    notice.msg_info = tag.notice_title;
    historyCount += 1;
    addNoticeItem(notice);
    TL_LOG_INFO << "end.";
}

// Either Enter key sends and is swallowed, so no line break reaches the text box. With Ctrl held
// the event passes on to the box; Shift+Enter still sends, as Ctrl is the one modifier tested.
bool NoticeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->messageEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ControlModifier)) {
            onSendBtnClicked();
            return true;
        }
    }
    return BasicDpiAwareWidget<QWidget>::eventFilter(watched, event);
}

void NoticeView::onMsgTextChanged()
{
}

// Common start for the notices sent from here. msg_info takes whatever is in the text box, so a
// picture or recording carries typed but unsent text along. Type, file name and paths are left to
// the caller.
OrgNoticeItemInfo NoticeView::fillOutgoingNotice() const
{
    OrgNoticeItemInfo notice;
    notice.group_id = orgGroup.group_id;
    notice.time = QDateTime::currentSecsSinceEpoch();
    notice.msg_info = ui->messageEdit->GetPlainText().trimmed();
    notice.sender_name = GetMyFullName();
    notice.sender_short_num = GetMyShortnum();
    notice.send_ok = true;
    return notice;
}

// The row does the sending and returns the id of its record, so it has to exist before there is a
// key for itemsById. The lock is held across both steps, so code that takes it to look up this
// record finds the row.
void NoticeView::sendNoticeItem(const OrgNoticeItemInfo &notice)
{
    QMutexLocker lock(&itemLock);
    OrgNoticeItem *row = makeRow();
    placeAtEnd(row);
    const qint64 sqlId = row->sendOrgNotice(notice);
    itemsById.insert(sqlId, row);
    ui->scrollArea->StickToBottom();
}

// Pictures go first, as separate notices, and the text follows as its own. A text over the limit
// stops everything before the first picture is sent and leaves the box as it was, ready for
// shortening.
void NoticeView::onSendBtnClicked()
{
    const QStringList pictures = ui->messageEdit->GetImageFileList();
    const QString text = ui->messageEdit->GetPlainText().trimmed();
    TL_LOG_INFO << pictures << text;
    if (pictures.isEmpty() && text.isEmpty())
        return;
    if (text.size() > kMaxTextCharacters) {
        Notify(QStringLiteral("Notification"), QStringLiteral("Sorry, the maximum length of text message is 200 characters."));
        return;
    }
    for (const QString &picture : pictures) {
        // QFileInfo::size() is 0 for a missing file too, so that case gets the empty-file message.
        const qint64 size = QFileInfo(picture).size();
        if (size > 0 && size <= kMaxFileBytes) {
            onPhotographSend(picture);
            continue;
        }
        Notify(QStringLiteral("Notice"), size == 0 ? QStringLiteral("Sorry, the file you select cannot be empty.")
                                                   : QStringLiteral("Sorry, the size of file cannot exceed 8MB."));
        // The copy the box made of a refused picture goes with it.
        QFile::remove(picture);
    }
    // Cleared after the pictures are sent, since onPhotographSend() reads the box through
    // fillOutgoingNotice(). The text to send was copied before.
    ui->messageEdit->ClearAll();
    if (text.isEmpty())
        return;
    historyCount += 1;
    OrgNoticeItemInfo notice = fillOutgoingNotice();
    notice.group_name = orgGroup.group_name;
    notice.notice_type = 0;
    notice.msg_info = text;
    sendNoticeItem(notice);
    ui->messageEdit->setPlainText(QString());
}

void NoticeView::onSendMediaFileNotice(OrgNoticeItemInfo notice)
{
    // Discards a notice made for a group other than the one shown, and types above 4.
    if (notice.group_id != orgGroup.group_id || notice.notice_type > 4)
        return;
    TL_LOG_INFO << notice.notice_type << notice.file_name;
    historyCount += 1;
    sendNoticeItem(notice);
}

void NoticeView::onPhotographSend(QString path)
{
    TL_LOG_INFO << path;
    OrgNoticeItemInfo notice = fillOutgoingNotice();
    // The extension serves to name the notice; the file is not converted. "/a/b.png" keeps .png,
    // while "/a/b.tiff" or a path without a dot gets .jpg.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    QString extension = dot < 0 ? QString() : path.mid(dot);
    if (extension.isEmpty() || !kPictureExtensions.contains(extension))
        extension = QStringLiteral(".jpg");
    notice.file_name = Now(QStringLiteral("yyyyMMdd_hhmmsszzz")) + extension;
    notice.time = QDateTime::currentSecsSinceEpoch();
    notice.notice_type = 3;
    notice.file_path = path;
    onSendMediaFileNotice(notice);
}

void NoticeView::onCancelPhotograph()
{
}

// Supplies the path that the camera and the recorders are given when they start.
QString NoticeView::newMediaPath(const QString &fileName) const
{
    BllGetOrgNoticeGroupMediaFilePathStructIn request;
    request.is_special_group = false;
    request.group_id = orgGroup.group_id;
    request.file_name = fileName;
    BllOrgNoticeGroupMediaFilePathStructOut paths;
    BLLController::GetInstance()->BllGetOrgNoticeGroupMediaFilePath(request, &paths);
    return paths.file_path;
}

// Shows a message if there is a text for the present state and returns that state. The callers go
// on to the device only when it is 0 and come here for the message otherwise.
int NoticeView::testMediaDevice()
{
    TL_LOG_INFO << "check media device:" << MediaBusyState;
    const QString text = MediaBusyText();
    if (!text.isEmpty())
        ShowModalMessageBoxEx(tr("Notification"), text, QMessageBox::Ok, this, 0);
    return MediaBusyState;
}

void NoticeView::onSendPicFile()
{
    if (MediaBusyState != 0) {
        testMediaDevice();
        return;
    }
    if (X264Support::GetInstance()->ZR_GetCapDeviceCount(kCameras) <= 0) {
        Notify(QStringLiteral("Notification"),
               QStringLiteral("Sorry, failed to access your camera. Please check your device's settings."));
        return;
    }
    TLPhotograph *camera = TLPhotograph::GetInstance();
    // The camera window is shared, and this tag is what the destructor checks before closing it.
    camera->SetOwnerKind(kPhotoOwnerNotice);
    // The same shared object is connected on each use; without UniqueConnection a repeated
    // connection would send one photograph twice.
    connect(camera, &TLPhotograph::SigPhotographSend, this, &NoticeView::onPhotographSend, Qt::UniqueConnection);
    connect(camera, &TLPhotograph::SigCancelPhotograph, this, &NoticeView::onCancelPhotograph, Qt::UniqueConnection);
    camera->onStartPhotograph(newMediaPath(Now(QStringLiteral("yyMMdd_hhmmss")) + QStringLiteral(".jpg")));
    camera->show();
}

void NoticeView::onSendFile()
{
    // The group's deletion may be answered while the user chooses.
    const QPointer<NoticeView> self(this);
    // The file dialog runs its own event loop, so other events are handled before it returns. self
    // turns null if one of them deletes the view, and no member may be touched before that test.
    const QString path = FileChooser()();
    if (!self || path.isEmpty())
        return;
    OrgNoticeItemInfo notice = fillOutgoingNotice();
    const QFileInfo file(path);
    // A missing file has size 0 as well and stops here.
    if (file.size() == 0) {
        Notify(QStringLiteral("Notice"), QStringLiteral("Sorry, the file you select cannot be empty."));
        return;
    }
    if (file.size() > kMaxFileBytes) {
        Notify(QStringLiteral("Notice"), QStringLiteral("Sorry, the size of file cannot exceed 8MB."));
        return;
    }
    // Opened just to learn whether it can be read; the temporary closes it again at the end of the
    // condition.
    if (!QFile(path).open(QIODevice::ReadOnly)) {
        Notify(QStringLiteral("Notice"), UnreadableFileText());
        return;
    }
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // Lower-cased so that A.PNG matches the list. A name without a dot gives an empty string,
    // which needs its own test below because contains() is true for an empty string.
    const QString extension = dot < 0 ? QString() : path.mid(dot).toLower();
    // A file named as a picture goes as one only when it reads as one, as a
    // dropped file does; else its bubble would stay empty.
    if (!extension.isEmpty() && kPictureExtensions.contains(extension)
        && !ReadPictureFile(path, PictureSignature::Optional).isNull()) {
        // A text file named notes.png does not get here: it fails to read as a picture, is no
        // video either, and ends in the unsupported message.
        notice.notice_type = 3;
    } else if (!extension.isEmpty() && kVideoExtensions.contains(extension)) {
        notice.notice_type = 2;
    } else {
        Notify(QStringLiteral("Notice"), QStringLiteral("Sorry, the file format is not supported."));
        return;
    }
    // Milliseconds keep apart files chosen within the same second: a picture chosen at
    // 03:04:05.678 gets a name ending in 030405678.png. suffix() keeps the original case, so A.PNG
    // gives .PNG.
    const QString name = Now(QStringLiteral("yyyyMMdd_hhmmsszzz")) + QLatin1Char('.') + file.suffix();
    notice.file_path = mediaFolder + QLatin1Char('/') + name;
    notice.file_name = name;
    // A video's thumbnail sits beside it, as x.mp4_thumb.jpg; a picture's goes to the thumbnail
    // folder, as x.png.jpg.
    notice.thumb_path = notice.notice_type == 2 ? QStringLiteral("%1_thumb.jpg").arg(notice.file_path)
                                                : thumbFolder + QLatin1Char('/') + name + QStringLiteral(".jpg");
    // The copy comes first because the thumbnail is made from it and the notice names it, not the
    // user's original.
    QFile::copy(path, notice.file_path);
    if (notice.notice_type == 3)
        MakePictureThumbnail(notice.file_path, notice.thumb_path);
    else
        TL_LOG_INFO << X264Support::GetInstance()->ZR_ExtractMp4FirstPic(notice.file_path, notice.thumb_path);
    sendNoticeItem(notice);
}

void NoticeView::onRecAudioNotice()
{
    TL_LOG_INFO;
    if (MediaBusyState != 0) {
        testMediaDevice();
        return;
    }
    // A second click during a recording is ignored, so a running recorder is not started again
    // with a new path.
    if (ui->voiceBar->IsRecording())
        return;
    if (X264Support::GetInstance()->ZR_GetCapDeviceCount(kMicrophones) < 1) {
        Notify(QStringLiteral("Notification"),
               QStringLiteral("Sorry, failed to access your microphone. Please check your device's settings."));
        return;
    }
    const QString path = newMediaPath(Now(QStringLiteral("yyMMdd_hhmmss")) + QStringLiteral(".mp4"));
    ui->voiceBar->show();
    ui->voiceBar->StartRecord(path);
}

void NoticeView::onAudioRecordSend(QString path, int)
{
    ui->voiceBar->hide();
    OrgNoticeItemInfo notice = fillOutgoingNotice();
    // Named by the time of sending, while file_path is the one handed over by the recorder, so the
    // two names can differ.
    notice.file_name = Now(QStringLiteral("yyMMdd_hhmmss")) + QStringLiteral(".mp4");
    notice.time = QDateTime::currentSecsSinceEpoch();
    notice.notice_type = 1;
    notice.file_path = path;
    onSendMediaFileNotice(notice);
    TL_LOG_INFO << "end.";
}

void NoticeView::onAudioRecordFailure(int code)
{
    TL_LOG_INFO << code;
    ui->voiceBar->hide();
}

void NoticeView::onAudioCanceRecord()
{
    ui->voiceBar->hide();
}

void NoticeView::onRecVideoNotice()
{
    if (MediaBusyState != 0) {
        testMediaDevice();
        return;
    }
    // Video needs both devices. The microphone is tested first, so it is the one reported when
    // both are absent.
    X264Support *devices = X264Support::GetInstance();
    if (devices->ZR_GetCapDeviceCount(kMicrophones) <= 0) {
        Notify(QStringLiteral("Notification"),
               QStringLiteral("Sorry, failed to access your microphone. Please check your device's settings."));
        return;
    }
    if (devices->ZR_GetCapDeviceCount(kCameras) <= 0) {
        Notify(QStringLiteral("Notification"),
               QStringLiteral("Sorry, failed to access your camera. Please check your device's settings."));
        return;
    }
    const QString path = newMediaPath(Now(QStringLiteral("yyMMdd_hhmmss")) + QStringLiteral(".mp4"));
    // Set before the recorder opens, so that the destructor closes the window if the view goes
    // while it is open.
    videoRecorderOpen = true;
    TLVedioRecord *recorder = TLVedioRecord::GetInstance();
    connect(recorder, &TLVedioRecord::SigRecordSend, this, &NoticeView::onVedioRecordSend, Qt::UniqueConnection);
    connect(recorder, &TLVedioRecord::SigCancelRecord, this, &NoticeView::onVedioCancelRecord, Qt::UniqueConnection);
    recorder->onRecordInitialize(path);
    recorder->showNormal();
}

void NoticeView::onVedioRecordSend(QString path, int)
{
    OrgNoticeItemInfo notice = fillOutgoingNotice();
    notice.file_name = QFileInfo(path).fileName();
    notice.file_size = static_cast<qint32>(QFileInfo(path).size());
    notice.notice_type = 2;
    notice.file_path = path;
    notice.thumb_path = QStringLiteral("%1_thumb.jpg").arg(path);
    // Extracted before sending, because the notice already names the thumbnail's path.
    X264Support::GetInstance()->ZR_ExtractMp4LastPic(path, notice.thumb_path);
    onSendMediaFileNotice(notice);
    videoRecorderOpen = false;
}

void NoticeView::onVedioCancelRecord()
{
    videoRecorderOpen = false;
}

void NoticeView::onMenuBtnClicked()
{
    BllGetUserOrgPropertyStructOut property;
    BLLController::GetInstance()->BllGetUserOrgProperty(&property);
    const bool manages = property.notice_group == 1;
    auto *menu = new BasicPopTextMenu(nullptr, true);
    menu->setObjectName(QStringLiteral("notice_group_menu"));
    menu->SetItemSpacing(0);
    menu->SetItemHeight(25);
    menu->SetItemContentsMargins(25, 0, 25, 0);
    QFont font = menu->font();
    font.setPixelSize(14);
    menu->SetItemFont(font);
    int items = 0;
    auto add = [&](const QString &text, const char *slot) {
        // SLOT() passes the name as text, so a renamed handler still compiles here and fails at
        // run time. The handlers must stay declared as slots with these signatures.
        auto *item = new BasicPopTextMenuItem(menu, this, slot);
        item->SetText(text);
        menu->AddItem(item);
    };
    add(tr("Group Members"), SLOT(onShowGroupMembers()));
    ++items;
    // Neither test is enough alone: a user with the right gets no edit or delete entry in another
    // person's group.
    if (manages && GetMyShortnum() == orgGroup.creator) {
        add(tr("Edit Group"), SLOT(onModifyGroup()));
        add(tr("Delete Group"), SLOT(onDeleteGroup()));
        items += 2;
    }
    add(tr("Clear Chat History"), SLOT(onClearChatHistory()));
    // Clear Chat History is not counted in items; the added 35 makes room for it. One counted
    // entry gives 35 * 1 + 35 = 70, three give 140.
    menu->SetScaledFixedSize(180, 35 * items + 35);
    // Shifts the menu left by its scaled width, so that it opens with its right edge at the
    // cursor.
    menu->move(QCursor::pos() - QPoint(ScaleTruncated(180, dpi_scale_), 0));
    menu->show();
}

// Returns to the menu at once; the action runs from the event loop 20 ms later, and not at all if
// the view is gone by then. A second choice within that time replaces the first: the first timer
// runs it and the second finds kNone.
void NoticeView::choose(quint8 action)
{
    pendingAction = action;
    QTimer::singleShot(20, this, &NoticeView::onProcessGroupTimer);
}

void NoticeView::onShowGroupMembers()
{
    choose(kMembers);
}

void NoticeView::onModifyGroup()
{
    choose(kEdit);
}

void NoticeView::onDeleteGroup()
{
    choose(kDelete);
}

void NoticeView::onClearChatHistory()
{
    choose(kClear);
}

void NoticeView::onProcessGroupTimer()
{
    const quint8 action = pendingAction;
    pendingAction = kNone;
    switch (action) {
    case kMembers: {
        // No pointer is kept, because the window deletes itself on closing; as its parent, the
        // view deletes it if the view goes first.
        auto *members = new NoticeGroupMemberList(this);
        members->show();
        members->loadInternalGroupMembers(orgGroup);
        break;
    }
    case kEdit:
        // While an edit window exists a further choice does nothing, so ModifyGroup() does not
        // load the group over edits under way.
        if (!NoticeGroupModifyWidget::HasInstance()) {
            NoticeGroupModifyWidget *edit = NoticeGroupModifyWidget::GetInstance(this);
            edit->ModifyGroup(orgGroup);
            edit->show();
        }
        break;
    case kDelete: {
        UI_MessageBoxModal *box = ShowModalMessageBoxEx(tr("Notification"), tr("Are you sure you want to delete the group?"),
                                                        QMessageBox::Ok | QMessageBox::Cancel, this, 0);
        // The answer comes by signal, later than this call. Nothing is connected for Cancel, so it
        // leaves the group alone.
        connect(box, &UI_MessageBoxModal::SigChooseOk, this, &NoticeView::onDeleteGroupOk);
        break;
    }
    case kClear: {
        UI_MessageBoxModal *box =
            ShowModalMessageBoxEx(tr("Notification"), tr("Are you sure you want to delete all chat records of the group?"),
                                  QMessageBox::Ok | QMessageBox::Cancel, this, 0);
        connect(box, &UI_MessageBoxModal::SigChooseOk, this, &NoticeView::onClearChatHistoryOk);
        break;
    }
    default:
        break;
    }
}

void NoticeView::onDeleteGroupOk()
{
    // Passes the request on; the view's own rows and group stay untouched here.
    emit deleteOrgGroup(orgGroup.group_id);
}

void NoticeView::onClearChatHistoryOk()
{
    TL_LOG_INFO << orgGroup.group_id;
    BLLController::GetInstance()->BllClearOrgNotice(orgGroup.group_id);
    QMutexLocker lock(&itemLock);
    // Item 0 stays. Taking index 1 repeatedly works because later items move down: of four items,
    // three are taken.
    while (ui->contentLayout->count() > 1) {
        QLayoutItem *item = ui->contentLayout->takeAt(1);
        // takeAt() hands over the layout item, and deleting that does not delete its widget, so a
        // row needs both deletes. A spacer has no widget and goes with its item.
        if (QWidget *row = item->widget()) {
            itemsById.remove(itemsById.key(qobject_cast<OrgNoticeItem *>(row)));
            delete row;
        }
        delete item;
    }
    itemsById.clear();
    ui->showMoreLabel->hide();
    addPageSpace();
    // Released before the signal, so a slot that runs directly from it does so without itemLock
    // held.
    lock.unlock();
    emit clearAllNoticeRecord(orgGroup.group_id);
    TL_LOG_INFO << "end.";
}
