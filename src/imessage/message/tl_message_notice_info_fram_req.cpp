// The send side of a group's notice area: sends of every own notice kind,
// their results and resends, notices forwarded into the group, downloads
// and save-as, and the invitation popup.

#include "tl_message_notice_info_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_chat_info_item.h"
#include "tl_message_invitation.h"
#include "tl_notice_intake.h"
#include "tl_online_state.h"
#include "tl_save_file_choice.h"
#include "tl_saved_as_files.h"
#include "tl_video_thumbnails.h"
#include "tl_web_address_opener.h"
#include "x264support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Both keys are negative so that they can share chat_frames_ with the private conversations;
// SetReceiver treats only positive keys as member ids.
constexpr qint64 kGroupChat = -1;
constexpr qint64 kManagersChat = -2;
// The test in onSaveAsFile refuses a size equal to this, so the longest path that passes has 254
// characters.
constexpr int kMaximumPathLength = 255;
// Bytes of one name that the file system keeps.
constexpr int kLongestFileName = 255;

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// One folder for the whole process, shared by the frames of different groups. The reference is
// returned so that callers can assign to it; it starts empty, and onSaveAsFile fills it on first
// use.
QString &lastSaveDir()
{
    static QString dir;
    return dir;
}

// A file that cannot be opened counts as different. CopyIntoMediaFolder then chooses a fresh name
// and does not take an unread file for the same one.
bool SameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    // The sizes are already known to be equal, so watching the end of the first file is enough.
    // Reading 64 KiB at a time keeps large videos out of memory.
    while (!first.atEnd())
        if (first.read(64 * 1024) != second.read(64 * 1024))
            return false;
    return true;
}

// The first "stem (n).ext" beside the path that is free.
QString FreeNameBeside(const QString &path)
{
    // Only the last suffix stays behind the number: "a.tar.gz" gives stem "a.tar" and the
    // candidate "a.tar (1).gz", then "a.tar (2).gz". A name without a suffix, such as "notes",
    // becomes "notes (1)".
    const QFileInfo info(path);
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1;; ++n) {
        const QString candidate = info.absolutePath() + QStringLiteral("/%1 (%2)%3").arg(stem).arg(n).arg(suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

// Translates the displayed message into the library's send form, with the two colours split into
// their channels. The message's group and store id are left out because onForwardMessageHtml sends
// them as separate source fields.
NoticeForwardInfoSturct ToSendRecord(const MessageE911Info &message)
{
    NoticeForwardInfoSturct record;
    record.subject = message.subject;
    record.share_enable = message.share_enable;
    record.show_sender = message.show_sender;
    record.links_open_type = message.links_open_type;
    record.text_color_r = message.text_color.r;
    record.text_color_g = message.text_color.g;
    record.text_color_b = message.text_color.b;
    record.background_color_r = message.background_color.r;
    record.background_color_g = message.background_color.g;
    record.background_color_b = message.background_color.b;
    record.link_url = message.link_url;
    record.icon_url = message.icon_url;
    record.icon_path = message.icon_path;
    record.links_auth_type = message.links_auth_type;
    return record;
}

} // namespace

QString TLMessageNoticeInfoFrame::LastSaveDir()
{
    return lastSaveDir();
}

void TLMessageNoticeInfoFrame::SetLastSaveDir(const QString &dir)
{
    lastSaveDir() = dir;
}

void TLMessageNoticeInfoFrame::SetSaveFileAsker(SaveFileAsker asker)
{
    ::SetSaveFileAsker(std::move(asker));
}

// Shared steps.

bool TLMessageNoticeInfoFrame::SenderKey(qint64 *key) const
{
    // QObject::sender() names the view only while a slot runs because of its signal. Slots that
    // call this must therefore be reached directly from a conversation's signal; on false the key
    // is left as it was.
    const QObject *view = sender();
    for (auto frame = chat_frames_.cbegin(); frame != chat_frames_.cend(); ++frame) {
        if (frame.value() == view) {
            *key = frame.key();
            return true;
        }
    }
    return false;
}

// Looks a notice up in one conversation by its store id. Rows can disappear between a request and
// its result, and a conversation may not be open, so callers test for null each time.
TLMessageChatInfoItem *TLMessageNoticeInfoFrame::Row(qint64 chat_key, qint64 sql_id) const
{
    const TLMessageChatInfoFrame *view = chat_frames_.value(chat_key);
    return view && view->ChatInfo() ? view->ChatInfo()->Row(sql_id) : nullptr;
}

// An addressed notice is shown both in its own conversation and in the whole group; this gives the
// other place. From conversation 42 the twin is -1, from -1 with receiver 42 it is 42. An
// unaddressed group notice gives 0, which is no member's key.
qint64 TLMessageNoticeInfoFrame::TwinKey(const NoticeInfoStruct &notice)
{
    return notice.chat_key == kGroupChat ? notice.receiver_id : kGroupChat;
}

// The table is keyed by request id, so finding a notice by its store id means scanning the values.
// The resend slots use this to refuse a second request while the first is unanswered.
bool TLMessageNoticeInfoFrame::IsPending(qint64 sql_id) const
{
    return std::any_of(pending_notices_.cbegin(), pending_notices_.cend(),
                       [sql_id](const NoticeInfoStruct &notice) { return notice.sql_id == sql_id; });
}

quint8 TLMessageNoticeInfoFrame::SenderType() const
{
    return IsGroupManager() ? 1 : 0;
}

// Only the alias belonging to the user's present role counts: a manager with nothing but a member
// alias gets 0.
quint8 TLMessageNoticeInfoFrame::IncognitoFlag() const
{
    const bool alias = IsGroupManager() ? !group_info_.manager_alias.isEmpty() : !group_info_.member_alias.isEmpty();
    return alias ? 1 : 0;
}

// Within the whole group the notice's receiver decides, elsewhere the conversation itself. (-1, 0)
// keeps the default audience, (-1, 42) and (42, 0) both give type 1 with the list [42], and (-2,
// 0) gives type 1 with an empty list, since the managers are not named one by one.
TLMessageNoticeInfoFrame::Audience TLMessageNoticeInfoFrame::AudienceOf(qint64 chat_key, qint64 receiver_id)
{
    const qint64 addressee = chat_key == kGroupChat ? receiver_id : chat_key;
    Audience audience;
    if (addressee == 0)
        return audience;
    audience.recver_type = 1;
    if (addressee != kManagersChat) {
        audience.recver_number = 1;
        audience.recver_list << addressee;
    }
    return audience;
}

// Records whom a notice sent from a conversation is for; TwinKey later relies on this receiver. A
// whole-group notice is left unchanged.
void TLMessageNoticeInfoFrame::SetReceiver(qint64 chat_key, NoticeInfoStruct *notice) const
{
    if (chat_key == kManagersChat) {
        notice->receiver_id = kManagersChat;
        notice->receiver_name = tr("All Managers");
    } else if (chat_key > 0) {
        notice->receiver_id = chat_key;
        notice->receiver_name = group_members_.value(chat_key).name;
    }
}

// A template because the text and media requests are separate types with the same sender and
// audience fields. Content and, for a resend, sql_id are added by the caller, which also reuses
// in->time for the notice.
template <typename SendIn>
void TLMessageNoticeInfoFrame::FillSender(SendIn *in, qint64 chat_key, qint64 receiver_id) const
{
    const Audience audience = AudienceOf(chat_key, receiver_id);
    in->group_id = group_info_.group_id;
    in->sender_type = SenderType();
    in->recver_type = audience.recver_type;
    in->recver_number = audience.recver_number;
    in->recver_list = audience.recver_list;
    in->sender_name = group_info_.nick_name;
    in->incognito_flag = IncognitoFlag();
    in->time = now();
}

// Chooses the row routine by notice type. An unlisted type adds nothing, so callers look the row
// up afterwards and test it. Adding a new kind that the user can send needs a case here.
void TLMessageNoticeInfoFrame::AddOwnRow(qint64 chat_key, const NoticeInfoStruct &notice)
{
    TLMessageChatInfoFrame *view = chat_frames_.value(chat_key);
    if (!view || !view->ChatInfo())
        return;
    TLMessageChatInfo *list = view->ChatInfo();
    switch (notice.notice_type) {
    case 1:
        list->onAddMsgInfo(false, 2, notice);
        break;
    case 2:
        list->onAddAudioInfo(false, 2, notice);
        break;
    case 3:
        list->onAddVideoInfo(false, 2, notice);
        break;
    case 4:
        list->onAddPictureInfo(false, 2, notice);
        break;
    case 5:
        list->onAddFileInfo(false, 2, notice);
        break;
    case 7:
        list->onAddLocationInfo(false, 2, notice);
        break;
    case 19:
        list->onAddSmsInfo(false, 2, notice);
        break;
    case 20:
        list->onAddEmailInfo(false, 2, notice);
        break;
    case 213:
        list->onAddHtmlMessageInfo(false, 201, notice);
        break;
    default:
        break;
    }
}

// The conversation's list turns the time into its label, so both the row and its open view are
// needed; if one is missing nothing is changed.
void TLMessageNoticeInfoFrame::SetTimeLabel(qint64 chat_key, TLMessageChatInfoItem *row, qint64 time_ms) const
{
    const TLMessageChatInfoFrame *view = chat_frames_.value(chat_key);
    if (row && view && view->ChatInfo())
        row->SetTimeText(view->ChatInfo()->GetSendTimer(time_ms));
}

// Text notices.

void TLMessageNoticeInfoFrame::onSendMsgInfo(QString msg_info)
{
    TL_LOG_INFO << "onSendMsgInfo";
    // The text is addressed by the conversation it was typed in. If the signal's sender is not one
    // of the frames, nothing is sent.
    qint64 key = 0;
    if (SenderKey(&key))
        onForwardMsgInfo(key, msg_info);
}

// Model for a first send: make the request, build the notice with the store id it returned, add
// the row, then file the notice under the request id. It can also be called directly with a key,
// as onSendInfo does for a forwarded text.
void TLMessageNoticeInfoFrame::onForwardMsgInfo(qlonglong key, QString msg_info)
{
    TL_LOG_INFO << "onForwardMsgInfo" << key;
    TextNoticeSendStructIn in;
    FillSender(&in, key, 0);
    in.msg = msg_info;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllTextNoticeSend(in, &ids);

    NoticeInfoStruct notice = OwnNotice(1, key, ids.db_seq_id, in.time, 1);
    notice.msg = msg_info;
    TLMessageChatInfoItem *row = AddSendingRow(key, notice);
    // Done after the row is added, so the row's notice carries no receiver while the filed copy
    // does. The result handling works with the filed copy.
    SetReceiver(key, &notice);
    if (ids.req_seq_id != 0) {
        if (row)
            row->SetSendingAnimation(true);
        pending_notices_.insert(ids.req_seq_id, notice);
        TL_LOG_INFO << "onForwardMsgInfo exit" << ids.req_seq_id;
        return;
    }
    // No request was made, so the failure takes the same way as a result of 0, including the copy
    // in the whole group, and the signal normally given by the result handler is emitted here.
    onSendMsgInfoResProcess(notice, 0);
    emit SigSendInfoRes(static_cast<qulonglong>(group_info_.group_id));
}

void TLMessageNoticeInfoFrame::onSigCallbackTextNoticeSendRes(CallbackNoticeSendResStructOut res)
{
    const auto pending = pending_notices_.find(res.res_seq_id);
    if (pending == pending_notices_.end()) {
        // Sent into this group by another view with its own pending table.
        if (res.sql_id == 0 || res.group_id != group_info_.group_id)
            return;
        // There is no filed notice to copy from, so one is rebuilt from the result itself, with
        // the user as its sender.
        NoticeInfoStruct notice;
        notice.group_id = group_info_.group_id;
        notice.notice_type = 1;
        notice.sql_id = res.sql_id;
        notice.msg = res.msg;
        notice.send_time = res.server_time;
        notice.sender_id = my_user_id_;
        if (TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat)) {
            AddOwnRow(kGroupChat, notice);
            whole->SetItemSendState(res.sql_id, true);
        }
        return;
    }
    TL_LOG_INFO << "text result" << res.res_seq_id;
    NoticeInfoStruct notice = pending.value();
    pending_notices_.erase(pending);
    // A failed notice keeps its local send time; only a confirmed one takes the server's.
    if (res.result == 1)
        notice.send_time = res.server_time;
    // The send_state set when the notice was filed chooses the ending: 1 is a first send, whose
    // whole-group copy still has to be added, and 2 a resend, whose rows already exist.
    if (notice.send_state == 1)
        onSendMsgInfoResProcess(notice, res.result);
    else if (notice.send_state == 2)
        onResendMsgInfoResProcess(notice, res.result);
    TL_LOG_INFO << "text result" << res.result;
    emit SigSendInfoRes(static_cast<qulonglong>(group_info_.group_id));
}

// Ends a first send. The row in the sending conversation exists since the request, but the
// whole-group copy of a private or managers' text is added only now, so it appears already
// settled.
void TLMessageNoticeInfoFrame::onSendMsgInfoResProcess(NoticeInfoStruct tag, int result)
{
    TL_LOG_INFO << "onSendMsgInfoResProcess" << tag.sql_id << result;
    tag.send_state = 0;
    const bool failed = result != 1;
    // A text sent in conversation 42 gets a second row under -1; one sent in the whole group has
    // its only row there already. Key 0 names no conversation and is skipped.
    if (tag.chat_key != kGroupChat && tag.chat_key != 0) {
        NoticeInfoStruct copy = tag;
        copy.chat_key = kGroupChat;
        if (TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat)) {
            AddOwnRow(kGroupChat, copy);
            whole->SetItemSendState(tag.sql_id, false);
            if (TLMessageChatInfoItem *row = Row(kGroupChat, tag.sql_id)) {
                SetTimeLabel(kGroupChat, row, tag.send_time);
                row->SetStatusIconVisible(failed);
            }
        }
    }
    if (TLMessageChatInfoItem *row = Row(tag.chat_key, tag.sql_id)) {
        SetTimeLabel(tag.chat_key, row, tag.send_time);
        row->SetSendingAnimation(false);
        row->SetStatusIconVisible(failed);
    }
}

void TLMessageNoticeInfoFrame::onResendMsgInfo(ResendMsgInfoStruct tag)
{
    TL_LOG_INFO << "onResendMsgInfo" << tag.sql_id;
    // Tested before the key is looked up, so a repeated click during a resend has no effect.
    if (IsPending(tag.sql_id))
        return;
    qint64 key = 0;
    if (SenderKey(&key))
        onResendMsgInfoProcess(key, tag);
}

// Sends the text again under its old store id, so the existing rows are reused and none is added.
// The receiver comes from the tag because a resend started in the whole group must still reach the
// original addressee.
void TLMessageNoticeInfoFrame::onResendMsgInfoProcess(qlonglong key, ResendMsgInfoStruct tag)
{
    TL_LOG_INFO << "onResendMsgInfoProcess" << key << tag.sql_id;
    TextNoticeSendStructIn in;
    FillSender(&in, key, tag.receiver_id);
    in.msg = tag.msg;
    in.sql_id = tag.sql_id;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllTextNoticeSend(in, &ids);

    NoticeInfoStruct notice = OwnNotice(1, key, tag.sql_id, in.time, 2);
    notice.msg = tag.msg;
    // Needed by TwinKey, which otherwise could not lead from the whole-group row to the private
    // one.
    notice.receiver_id = tag.receiver_id;
    // Leaves before either row is touched, so both keep their failed mark and can be tried again.
    if (ids.req_seq_id == 0) {
        ShowNetworkError();
        return;
    }
    TLMessageChatInfoItem *row = Row(key, tag.sql_id);
    if (!row)
        return;
    row->SetStatusIconVisible(false);
    row->SetSendingAnimation(true);
    onResendMsgInfoProcessSynchronize(notice);
    pending_notices_.insert(ids.req_seq_id, notice);
    TL_LOG_INFO << "onResendMsgInfoProcess exit" << ids.req_seq_id;
}

// Puts the same notice's row in the other conversation into the sending state, so the two do not
// disagree and the second does not offer its own resend.
void TLMessageNoticeInfoFrame::onResendMsgInfoProcessSynchronize(NoticeInfoStruct tag)
{
    TL_LOG_INFO << "onResendMsgInfoProcessSynchronize" << tag.sql_id;
    if (TLMessageChatInfoItem *twin = Row(TwinKey(tag), tag.sql_id)) {
        twin->SetStatusIconVisible(false);
        twin->SetSendingAnimation(true);
    }
}

// Settles the row that was resent and its twin; one that is no longer there is skipped.
void TLMessageNoticeInfoFrame::onResendMsgInfoResProcess(NoticeInfoStruct tag, int result)
{
    TL_LOG_INFO << "onResendMsgInfoResProcess" << tag.sql_id << result;
    for (qint64 key : {tag.chat_key, TwinKey(tag)}) {
        if (TLMessageChatInfoItem *row = Row(key, tag.sql_id)) {
            SetTimeLabel(key, row, tag.send_time);
            row->SetSendingAnimation(false);
            row->SetStatusIconVisible(result != 1);
        }
    }
}

// Gives the path a name would have in the group's media folder, or an empty string when it would
// not lie directly in it. The library is asked twice, with an empty name for the folder and with
// the name for the file, and the two answers are compared.
QString TLMessageNoticeInfoFrame::MediaFolderPathOf(const QString &name) const
{
    BLLController *controller = BLLController::GetInstance();
    BllNoticeGroupMediaFilePathStructOut folder;
    controller->BllGetNoticeGroupMediaFilePath(group_info_.group_id, QString(), &folder);
    BllNoticeGroupMediaFilePathStructOut named;
    controller->BllGetNoticeGroupMediaFilePath(group_info_.group_id, name, &named);
    // A folder the library has not made yet is compared as written.
    const auto resolved = [](const QString &path) {
        // canonicalFilePath() resolves links and dots but is empty for a path that does not exist,
        // so the cleaned absolute path stands in then.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
    };
    // The file's parent must equal the folder: with folder /media/12, the path /media/12/sub/a.jpg
    // has parent /media/12/sub and is refused. Names with a leading dot are refused too. The
    // length is measured in encoded bytes, so 100 characters of three bytes each make 300 and
    // exceed the limit of 255.
    const QFileInfo target(named.file_path);
    if (folder.file_path.isEmpty() || named.file_path.isEmpty() ||
        resolved(target.absolutePath()) != resolved(folder.file_path) || target.fileName().startsWith('.') ||
        QFile::encodeName(target.fileName()).size() > kLongestFileName)
        return QString();
    return target.absoluteFilePath();
}

// Gives the path to send from. A free name is copied to, an equal file already there is reused,
// and a different one makes the copy go to a numbered name. An empty result means the name was
// refused and the user has been told.
QString TLMessageNoticeInfoFrame::CopyIntoMediaFolder(const QString &file_name, const QString &source)
{
    QString path = MediaFolderPathOf(FileNameOfPath(file_name));
    if (path.isEmpty()) {
        TL_LOG_WARN << "forwarded file refused: its copy would lie outside the group's media folder";
        ShowModalMessageBox(tr("Notification"), tr("Sorry, this file cannot be saved under its name."), QMessageBox::Ok,
                            this);
        return QString();
    }
    // Keeps an earlier notice's file from being confused with a new one of the same name: if
    // photo.jpg exists with other content, the copy becomes "photo (1).jpg".
    if (QFileInfo::exists(path) && !SameContent(source, path))
        path = FreeNameBeside(path);
    // After the step above an existing path can only mean equal content, so there is nothing to
    // copy.
    if (!QFileInfo::exists(path))
        QFile::copy(source, path);
    return path;
}

// Entry point for notices forwarded from elsewhere. One for another group is passed on by signal;
// one for this group is sent into the whole-group conversation with the same routines as a typed
// notice.
void TLMessageNoticeInfoFrame::onSendInfo(NoticeToForwardStruct tag)
{
    if (tag.group_id != group_info_.group_id) {
        emit SigSendInfo(tag);
        return;
    }
    TL_LOG_INFO << "forwarded into the group, kind" << tag.kind;
    switch (tag.kind) {
    case 1:
        onForwardMsgInfo(kGroupChat, tag.msg);
        break;
    case 2:
    case 3:
    case 4:
    case 5: {
        // The media is copied first, so the notice sent here points to a file in this group's
        // folder and not to the source's.
        const QString path = CopyIntoMediaFolder(tag.file_name, tag.file_path);
        if (!path.isEmpty())
            onSendMediaInfo(kGroupChat, path, tag.kind, tag.file_duration);
        break;
    }
    case 7:
        onForwardLocation(kGroupChat, tag.location_name, tag.longitude, tag.latitude);
        break;
    case 19:
        onForwardSMS(kGroupChat, tag.sms_msg, 0);
        break;
    case 20:
        onForwardEmail(kGroupChat, tag.email_title, tag.email_context, 0);
        break;
    case 213:
        onForwardMessageHtml(tag.external_message, 0, false);
        break;
    default:
        break;
    }
}

void TLMessageNoticeInfoFrame::onResendHtmlMessageInfo(ResendE911MessageInfo tag)
{
    TL_LOG_INFO << "onResendHtmlMessageInfo" << tag.sql_id;
    // The message keeps its store id and the last argument marks a resend, which makes
    // onForwardMessageHtml reuse the existing row.
    if (!IsPending(tag.sql_id))
        onForwardMessageHtml(tag.message_info, tag.sql_id, true);
}

void TLMessageNoticeInfoFrame::onHtmlLinkUrl(QUrl url, int type)
{
    // Only links of type 0 are opened outside the client; other types do nothing here.
    if (type == 0)
        OpenWebAddressOutside(url);
}

// Media and file notices.

void TLMessageNoticeInfoFrame::onSendAudio(QString file_path, int time_num)
{
    // The four media slots differ only in the type they pass on: 2 audio, 3 video, 4 picture, 5
    // file. Pictures and files have no duration and pass 0.
    qint64 key = 0;
    if (SenderKey(&key))
        onSendMediaInfo(key, file_path, 2, time_num);
}

void TLMessageNoticeInfoFrame::onSendVideo(QString file_path, int time_num)
{
    qint64 key = 0;
    if (SenderKey(&key))
        onSendMediaInfo(key, file_path, 3, time_num);
}

void TLMessageNoticeInfoFrame::onSendPicture(QString file_path)
{
    TL_LOG_INFO << "onSendPicture" << now();
    qint64 key = 0;
    if (SenderKey(&key))
        onSendMediaInfo(key, file_path, 4, 0);
}

void TLMessageNoticeInfoFrame::onSendFile(QString file_path)
{
    qint64 key = 0;
    if (SenderKey(&key))
        onSendMediaInfo(key, file_path, 5, 0);
}

// One request structure serves the four media kinds; the type only picks the library call. An
// unlisted type sends nothing and leaves ids as the caller made it.
void TLMessageNoticeInfoFrame::SendMedia(int type, const BllAudioNoticeSendStructIn &in, NoticeReqReturnStruct *ids)
{
    BLLController *controller = BLLController::GetInstance();
    switch (type) {
    case 2:
        controller->BllAudioNoticeSend(in, ids);
        break;
    case 3:
        controller->BllVideoNoticeSend(in, ids);
        break;
    case 4:
        controller->BllPictureNoticeSend(in, ids);
        break;
    case 5:
        controller->BllFileNoticeSend(in, ids);
        break;
    default:
        break;
    }
}

// Puts a media row into the sending state, with indicators chosen by the row's own kind. A resend
// also has to take away the failed mark left by the earlier try. Null is accepted, so callers can
// pass a lookup's result directly.
void TLMessageNoticeInfoFrame::ShowMediaSending(TLMessageChatInfoItem *row, bool resend)
{
    if (!row)
        return;
    switch (row->NoticeInfo().notice_type) {
    case 3:
    case 4:
        if (resend)
            row->SetSendFailed(false);
        else
            row->SetProgress(5);
        row->SetSending(true);
        break;
    case 2:
        if (resend)
            row->SetSendFailed(false);
        row->SetSending(true);
        break;
    // File rows have their own state and progress bar, so none of the bubble's indicators are used
    // for them.
    case 5:
        if (resend)
            row->SetStatusIconVisible(false);
        row->SetDownloadState(2);
        row->SetDownloadProgress(5);
        break;
    default:
        break;
    }
}

// Counterpart of ShowMediaSending. A file row leaves its transfer state on both outcomes and shows
// a failure by the status icon; the other kinds clear their progress and use the failed mark.
void TLMessageNoticeInfoFrame::ShowMediaResult(TLMessageChatInfoItem *row, int result)
{
    if (!row)
        return;
    if (row->NoticeInfo().notice_type == 5) {
        row->SetDownloadState(3);
        row->SetStatusIconVisible(result != 1);
        return;
    }
    row->SetProgress(0);
    row->SetSending(false);
    row->SetSendFailed(result != 1);
}

// Same course as onForwardMsgInfo for the four file-based kinds. The library gets the full path to
// read from, while the notice shows the bare name.
void TLMessageNoticeInfoFrame::onSendMediaInfo(qlonglong key, QString file_path, int type, int file_time)
{
    TL_LOG_INFO << "onSendMediaInfo" << key << type;
    BllAudioNoticeSendStructIn in;
    FillSender(&in, key, 0);
    in.send_file_path = file_path;
    in.file_name = FileNameOfPath(file_path);
    in.file_size = GetFileSize(file_path);
    in.file_duration = file_time;
    NoticeReqReturnStruct ids;
    SendMedia(type, in, &ids);

    NoticeInfoStruct notice = OwnNotice(type, key, ids.db_seq_id, in.time, 1);
    notice.file_name = in.file_name;
    notice.file_path = file_path;
    notice.file_duration = file_time;
    TLMessageChatInfoItem *row = AddSendingRow(key, notice);
    // As with texts, the receiver goes into the filed notice after the row has been added; the
    // progress reports need it to reach the right rows.
    SetReceiver(key, &notice);
    if (ids.req_seq_id != 0) {
        ShowMediaSending(row, false);
        pending_notices_.insert(ids.req_seq_id, notice);
        TL_LOG_INFO << "onSendMediaInfo exit" << ids.req_seq_id;
        return;
    }
    // Nothing will answer a request that was not made, so the notice is settled at once with
    // result 0.
    onSendMediaInfoResProcess(notice, 0);
    emit SigSendInfoRes(static_cast<qulonglong>(group_info_.group_id));
}

void TLMessageNoticeInfoFrame::onSigCallbackAudioNoticeSendRes(CallbackNoticeSendResStructOut res)
{
    // This test is required because onProcessMediaSendRes uses take(), which would return an empty
    // notice for an unknown request id.
    if (pending_notices_.contains(res.res_seq_id))
        onProcessMediaSendRes(res);
}

void TLMessageNoticeInfoFrame::onSigCallbackVideoNoticeSendRes(CallbackNoticeSendResStructOut res)
{
    // Results of the media kinds are handled alike; the filed notice, not the callback, tells what
    // was sent.
    onSigCallbackAudioNoticeSendRes(res);
}

void TLMessageNoticeInfoFrame::onSigCallbackPictureNoticeSendRes(CallbackNoticeSendResStructOut res)
{
    onSigCallbackAudioNoticeSendRes(res);
}

void TLMessageNoticeInfoFrame::onSigCallbackFileNoticeSendRes(CallbackNoticeSendResStructOut res)
{
    onSigCallbackAudioNoticeSendRes(res);
}

// Takes the notice out of the table and ends it according to its send_state, as the text handler
// does. Precondition: the request id is in the table.
void TLMessageNoticeInfoFrame::onProcessMediaSendRes(CallbackNoticeSendResStructOut tag)
{
    NoticeInfoStruct notice = pending_notices_.take(tag.res_seq_id);
    TL_LOG_INFO << "media result" << tag.result;
    if (tag.result == 1)
        notice.send_time = tag.server_time;
    if (notice.send_state == 1)
        onSendMediaInfoResProcess(notice, tag.result);
    else if (notice.send_state == 2)
        onResendMediaInfoResProcess(notice, tag.result);
    emit SigSendInfoRes(static_cast<qulonglong>(group_info_.group_id));
    TL_LOG_INFO << "media result exit";
}

// A first send outside the whole group gets its whole-group copy here. That has to happen before
// the call below, which settles the rows it finds, so the new copy receives its time and result as
// well.
void TLMessageNoticeInfoFrame::onSendMediaInfoResProcess(NoticeInfoStruct tag, int result)
{
    TL_LOG_INFO << "onSendMediaInfoResProcess" << tag.sql_id << result;
    if (tag.chat_key != kGroupChat) {
        NoticeInfoStruct copy = tag;
        copy.chat_key = kGroupChat;
        copy.send_state = 0;
        if (TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat)) {
            AddOwnRow(kGroupChat, copy);
            whole->SetItemSendState(tag.sql_id, false);
        }
    }
    onResendMediaInfoResProcess(tag, result);
}

// Looks in every open conversation instead of at a twin key, so it serves first sends and resends
// alike.
void TLMessageNoticeInfoFrame::onResendMediaInfoResProcess(NoticeInfoStruct tag, int result)
{
    for (auto view = chat_frames_.cbegin(); view != chat_frames_.cend(); ++view) {
        if (TLMessageChatInfoItem *row = Row(view.key(), tag.sql_id)) {
            SetTimeLabel(view.key(), row, tag.send_time);
            ShowMediaResult(row, result);
        }
    }
    TL_LOG_INFO << "media settled" << tag.sql_id;
}

void TLMessageNoticeInfoFrame::onSigCallbackAudioNoticeSendPercentage(CallbackNoticeSendPercentageStructOut info)
{
    // The entry is only read; it stays filed until the result arrives, because many progress
    // reports can come for one request.
    const auto pending = pending_notices_.constFind(info.seq_id);
    if (pending == pending_notices_.constEnd())
        return;
    onShowMediaPercentage(pending->sql_id, pending->chat_key, info.percentage);
    onShowMediaPercentageSynchronize(*pending, info.percentage);
}

void TLMessageNoticeInfoFrame::onSigCallbackVideoNoticeSendPercentage(CallbackNoticeSendPercentageStructOut info)
{
    onSigCallbackAudioNoticeSendPercentage(info);
}

void TLMessageNoticeInfoFrame::onSigCallbackPictureNoticeSendPercentage(CallbackNoticeSendPercentageStructOut info)
{
    onSigCallbackAudioNoticeSendPercentage(info);
}

void TLMessageNoticeInfoFrame::onSigCallbackFileNoticeSendPercentage(CallbackNoticeSendPercentageStructOut info)
{
    TL_LOG_DEBUG << "file upload" << info.seq_id << info.percentage;
    onSigCallbackAudioNoticeSendPercentage(info);
}

// Shows progress in one conversation, which may not be open or may not have the row.
void TLMessageNoticeInfoFrame::onShowMediaPercentage(qlonglong sql_id, qlonglong widget_id, double per)
{
    if (!chat_frames_.contains(widget_id))
        return;
    TL_LOG_DEBUG << "upload" << sql_id << per;
    TLMessageChatInfoItem *row = Row(widget_id, sql_id);
    if (!row)
        return;
    // Bubbles do not drop below the 5 that ShowMediaSending gave them: a report of 2 is shown as
    // 5, one of 40 as 40. File rows take the value as it is.
    if (row->NoticeInfo().notice_type == 5)
        row->SetDownloadProgress(per);
    else
        row->SetProgress(std::max(per, 5.0));
}

void TLMessageNoticeInfoFrame::onShowMediaPercentageSynchronize(NoticeInfoStruct tag, double per)
{
    // A whole-group notice without an addressee has no second row, so there is nothing to mirror.
    if (tag.chat_key == kGroupChat && tag.receiver_id == 0)
        return;
    onShowMediaPercentage(tag.sql_id, TwinKey(tag), per);
}

void TLMessageNoticeInfoFrame::onResendMidea(ResendMideaStruct tag)
{
    TL_LOG_INFO << "onResendMidea" << tag.sql_id;
    qint64 key = 0;
    // Both conditions guard the resend: no request for this notice may be waiting, and the signal
    // must come from an open conversation.
    if (!IsPending(tag.sql_id) && SenderKey(&key))
        onResendMideaoProcess(key, tag);
    TL_LOG_INFO << "onResendMidea exit";
}

void TLMessageNoticeInfoFrame::onResendMideaoProcess(qlonglong key, ResendMideaStruct tag)
{
    // The file may have been moved or deleted since the first try, so this is tested before a
    // request is made.
    if (!QFileInfo::exists(tag.file_path)) {
        ShowMessageBox(tr("Notification"), tr("Sorry, the file does not exist."));
        return;
    }
    TL_LOG_INFO << "onResendMideaoProcess" << key << tag.sql_id;
    BllAudioNoticeSendStructIn in;
    FillSender(&in, key, tag.receiver_id);
    in.send_file_path = tag.file_path;
    in.file_name = tag.file_name;
    in.file_size = GetFileSize(tag.file_path);
    in.file_duration = tag.file_duration;
    in.sql_id = tag.sql_id;
    NoticeReqReturnStruct ids;
    SendMedia(tag.notice_type, in, &ids);

    // The old store id and send_state 2 make the result settle the existing rows without adding a
    // whole-group copy again.
    NoticeInfoStruct notice = OwnNotice(tag.notice_type, key, tag.sql_id, in.time, 2);
    notice.file_name = tag.file_name;
    notice.file_path = tag.file_path;
    notice.file_duration = tag.file_duration;
    notice.receiver_id = tag.receiver_id;
    TLMessageChatInfoItem *row = Row(key, tag.sql_id);
    if (!row)
        return;
    // The row still shows its failed mark here, because ShowMediaSending runs only once a request
    // id exists.
    if (ids.req_seq_id == 0) {
        ShowNetworkError();
        return;
    }
    ShowMediaSending(row, true);
    onResendMideaoProcessSynchronize(notice);
    pending_notices_.insert(ids.req_seq_id, notice);
    TL_LOG_INFO << "onResendMideaoProcess exit" << ids.req_seq_id;
}

void TLMessageNoticeInfoFrame::onResendMideaoProcessSynchronize(NoticeInfoStruct tag)
{
    TL_LOG_INFO << "onResendMideaoProcessSynchronize" << tag.sql_id;
    // Brings the notice's other row into the same state; without a twin the lookup gives null,
    // which ShowMediaSending ignores.
    ShowMediaSending(Row(TwinKey(tag), tag.sql_id), true);
}

// Location, e-mail and SMS notices.

void TLMessageNoticeInfoFrame::onSendEmail(QString title, QString msg_info, uchar range)
{
    TL_LOG_INFO << "onSendEmail";
    // The range chosen by the user is passed through unchanged; the manager test is made in
    // onForwardEmail.
    qint64 key = 0;
    if (SenderKey(&key))
        onForwardEmail(key, title, msg_info, range);
}

void TLMessageNoticeInfoFrame::onSendSMS(QString msg_info, uchar range)
{
    TL_LOG_DEBUG << "onSendSMS";
    qint64 key = 0;
    if (SenderKey(&key))
        onForwardSMS(key, msg_info, range);
}

// Ends locations, e-mails, SMS and external messages, which have one row in one conversation and
// need no twin handling. The bubble flag must match the one used when sending, or the wrong
// indicator would be cleared: true for locations, false for the others.
void TLMessageNoticeInfoFrame::SettleSingleRow(const CallbackNoticeSendResStructOut &res, bool bubble)
{
    const auto pending = pending_notices_.find(res.res_seq_id);
    if (pending == pending_notices_.end())
        return;
    TL_LOG_INFO << "result" << res.result;
    NoticeInfoStruct notice = pending.value();
    // Removed before the row is looked up, so a notice whose row is gone does not stay pending.
    pending_notices_.erase(pending);
    // On failure the label is set again from the local time the notice was filed with.
    if (res.result == 1)
        notice.send_time = res.server_time;
    TLMessageChatInfoItem *row = Row(notice.chat_key, notice.sql_id);
    if (!row)
        return;
    SetTimeLabel(notice.chat_key, row, notice.send_time);
    const qulonglong group = static_cast<qulonglong>(group_info_.group_id);
    if (bubble) {
        row->SetSending(false);
        emit SigSendInfoRes(group);
        if (res.result != 1)
            row->SetSendFailed(true);
    } else {
        row->SetSendingAnimation(false);
        row->SetStatusIconVisible(res.result != 1);
        emit SigSendInfoRes(group);
    }
    TL_LOG_INFO << "result exit" << notice.sql_id;
}

void TLMessageNoticeInfoFrame::onSigCallbackLocationSendRes(CallbackNoticeSendResStructOut res)
{
    SettleSingleRow(res, true);
}

void TLMessageNoticeInfoFrame::onSigCallbackEmailSendRes(CallbackNoticeSendResStructOut res)
{
    SettleSingleRow(res, false);
}

void TLMessageNoticeInfoFrame::onSigCallbackSmsSendRes(CallbackNoticeSendResStructOut res)
{
    TL_LOG_DEBUG << "onSigCallbackSmsSendRes";
    SettleSingleRow(res, false);
}

void TLMessageNoticeInfoFrame::onExternalMessageSendRes(CallbackNoticeSendResStructOut tag)
{
    SettleSingleRow(tag, false);
}

void TLMessageNoticeInfoFrame::onReSendLocation(ReSendLocationStruct tag)
{
    TL_LOG_INFO << "onReSendLocation" << tag.sql_id;
    qint64 key = 0;
    // A location still waiting for its result is not sent a second time.
    if (!IsPending(tag.sql_id) && SenderKey(&key))
        onReSendLocationProcess(key, tag);
}

void TLMessageNoticeInfoFrame::onReSendLocationProcess(qlonglong key, ReSendLocationStruct tag)
{
    TL_LOG_INFO << "onReSendLocationProcess" << key << tag.sql_id;
    BllLocationSendStructIn in = LocationRequest(tag.location_msg, tag.longitude, tag.latitude);
    in.sql_id = tag.sql_id;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllLocationSend(in, &ids);
    NoticeInfoStruct notice = OwnNotice(7, key, tag.sql_id, in.time, 2);
    notice.location_msg = tag.location_msg;
    notice.longitude = tag.longitude;
    notice.latitude = tag.latitude;
    // FileResend gives the row back only when the request was made and filed, so the failed mark
    // is cleared in that case alone.
    if (TLMessageChatInfoItem *row = FileResend(key, notice, ids.req_seq_id)) {
        row->SetSendFailed(false);
        row->SetSending(true);
    }
}

void TLMessageNoticeInfoFrame::onResendEmail(ResendEmailStruct tag)
{
    TL_LOG_INFO << "onResendEmail" << tag.sql_id;
    qint64 key = 0;
    if (!IsPending(tag.sql_id) && SenderKey(&key))
        onResendEmailProcess(key, tag);
}

void TLMessageNoticeInfoFrame::onResendEmailProcess(qlonglong key, ResendEmailStruct tag)
{
    TL_LOG_INFO << "onResendEmailProcess" << key << tag.sql_id;
    // The sender type is worked out from the user's present role, whereas a first e-mail passes 1
    // after its manager test.
    BllEmailSendStructIn in = EmailRequest(SenderType(), tag.email_title, tag.email_context, tag.scope);
    in.sql_id = tag.sql_id;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllEmailSend(in, &ids);
    NoticeInfoStruct notice = OwnNotice(20, key, tag.sql_id, in.time, 2);
    notice.email_title = tag.email_title;
    notice.email_context = tag.email_context;
    notice.scope = tag.scope;
    // E-mail rows use the status icon and the animation, matching the non-bubble branch of
    // SettleSingleRow.
    if (TLMessageChatInfoItem *row = FileResend(key, notice, ids.req_seq_id)) {
        row->SetStatusIconVisible(false);
        row->SetSendingAnimation(true);
    }
}

void TLMessageNoticeInfoFrame::onResendSMS(ResendSMSStruct tag)
{
    qint64 key = 0;
    if (!IsPending(tag.sql_id) && SenderKey(&key))
        onResendSMSProcess(key, tag);
}

// Same steps as the e-mail resend: the old store id goes into both the request and the notice, and
// the row changes only after the request has been filed.
void TLMessageNoticeInfoFrame::onResendSMSProcess(qlonglong key, ResendSMSStruct tag)
{
    BllSmsSendStructIn in = SmsRequest(SenderType(), tag.sms_msg, tag.scope);
    in.sql_id = tag.sql_id;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllSmsSend(in, &ids);
    NoticeInfoStruct notice = OwnNotice(19, key, tag.sql_id, in.time, 2);
    notice.sms_msg = tag.sms_msg;
    notice.scope = tag.scope;
    if (TLMessageChatInfoItem *row = FileResend(key, notice, ids.req_seq_id)) {
        row->SetStatusIconVisible(false);
        row->SetSendingAnimation(true);
    }
}

// Send routines of the whole-group kinds.

NoticeInfoStruct TLMessageNoticeInfoFrame::OwnNotice(int type, qint64 chat_key, qint64 sql_id, qint64 time_ms,
                                                     quint8 send_state) const
{
    // Common core of an own notice; the caller adds the content fields. The send_state is 1 for a
    // first send and 2 for a resend, which the text and media result handlers use to choose their
    // ending.
    NoticeInfoStruct notice;
    notice.group_id = group_info_.group_id;
    notice.notice_type = type;
    notice.chat_key = chat_key;
    notice.sql_id = sql_id;
    notice.send_time = time_ms;
    notice.send_state = send_state;
    return notice;
}

// Adds the row for something just sent and returns it, or null if the conversation is not open.
// The order matters: the waiting received notices first, then the row, then its send state, which
// is found by the same store id.
TLMessageChatInfoItem *TLMessageNoticeInfoFrame::AddSendingRow(qint64 chat_key, const NoticeInfoStruct &notice)
{
    // What the user sends comes after every received notice still waiting.
    intake_->Flush();
    AddOwnRow(chat_key, notice);
    if (TLMessageChatInfoFrame *view = chat_frames_.value(chat_key))
        view->SetItemSendState(notice.sql_id, false);
    return Row(chat_key, notice.sql_id);
}

// End of a first send for kinds with a single row. A request id starts the sending indicator and
// files the notice; 0 marks the row as failed at once and emits the signal that a result would
// have brought.
void TLMessageNoticeInfoFrame::FileFirstSend(qint64 chat_key, const NoticeInfoStruct &notice, qint64 req_seq_id, bool bubble)
{
    TLMessageChatInfoItem *row = AddSendingRow(chat_key, notice);
    if (req_seq_id != 0) {
        if (row && bubble) {
            row->SetSending(true);
        } else if (row) {
            // A resent external message's failed mark goes while it is sent again.
            row->SetStatusIconVisible(false);
            row->SetSendingAnimation(true);
        }
        pending_notices_.insert(req_seq_id, notice);
        TL_LOG_INFO << "sent" << notice.notice_type << req_seq_id;
        return;
    }
    if (row && bubble)
        row->SetSendFailed(true);
    else if (row)
        row->SetStatusIconVisible(true);
    emit SigSendInfoRes(static_cast<qulonglong>(group_info_.group_id));
}

// Files a resend and returns its row. Null means the row is gone or no request was made; the
// caller then leaves the indicators alone, so a failed mark stays.
TLMessageChatInfoItem *TLMessageNoticeInfoFrame::FileResend(qint64 chat_key, const NoticeInfoStruct &notice, qint64 req_seq_id)
{
    TLMessageChatInfoItem *row = Row(chat_key, notice.sql_id);
    if (!row)
        return nullptr;
    if (req_seq_id == 0) {
        ShowNetworkError();
        return nullptr;
    }
    pending_notices_.insert(req_seq_id, notice);
    TL_LOG_INFO << "resent" << notice.sql_id << req_seq_id;
    return row;
}

// Takes longitude before latitude, the reverse of the order in which the fields are filled. Shared
// by first sends and resends; the latter add sql_id.
BllLocationSendStructIn TLMessageNoticeInfoFrame::LocationRequest(const QString &name, double longitude, double latitude) const
{
    BllLocationSendStructIn in;
    in.group_id = group_info_.group_id;
    in.msg = name;
    in.sender_type = SenderType();
    in.latitude = latitude;
    in.longtitude = longitude;
    in.sender_name = group_info_.nick_name;
    in.incognito_flag = IncognitoFlag();
    in.time = now();
    return in;
}

// The sender type is a parameter because first sends and resends determine it differently. The
// request's time is reused for the notice, so row and request agree.
BllEmailSendStructIn TLMessageNoticeInfoFrame::EmailRequest(quint8 sender_type, const QString &title,
                                                           const QString &context, quint8 scope) const
{
    BllEmailSendStructIn in;
    in.group_id = group_info_.group_id;
    in.sender_type = sender_type;
    in.email_title = title;
    in.email_context = context;
    in.scope = scope;
    in.time = now();
    return in;
}

// Built like the e-mail request; the scope is the range chosen for the message and is kept in the
// notice so that a resend can use it again.
BllSmsSendStructIn TLMessageNoticeInfoFrame::SmsRequest(quint8 sender_type, const QString &msg, quint8 scope) const
{
    BllSmsSendStructIn in;
    in.group_id = group_info_.group_id;
    in.msg = msg;
    in.sender_type = sender_type;
    in.scope = scope;
    in.time = now();
    return in;
}

// Locations are sent as bubbles, hence the last argument of FileFirstSend; SettleSingleRow is
// called with the same choice when the result arrives.
void TLMessageNoticeInfoFrame::onForwardLocation(qlonglong key, QString location_name, double longitude, double latitude)
{
    TL_LOG_INFO << "onForwardLocation" << key;
    const BllLocationSendStructIn in = LocationRequest(location_name, longitude, latitude);
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllLocationSend(in, &ids);
    NoticeInfoStruct notice = OwnNotice(7, key, ids.db_seq_id, in.time, 1);
    notice.location_msg = location_name;
    notice.longitude = longitude;
    notice.latitude = latitude;
    FileFirstSend(key, notice, ids.req_seq_id, true);
}

void TLMessageNoticeInfoFrame::onForwardEmail(qlonglong key, QString title, QString msg_info, uchar range)
{
    TL_LOG_INFO << "onForwardEmail" << key;
    // Only a group manager sends e-mails from here; for others there is neither a request nor a
    // row. This also covers an e-mail forwarded into the group by onSendInfo.
    if (!IsGroupManager())
        return;
    const BllEmailSendStructIn in = EmailRequest(1, title, msg_info, range);
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllEmailSend(in, &ids);
    NoticeInfoStruct notice = OwnNotice(20, key, ids.db_seq_id, in.time, 1);
    notice.email_title = title;
    notice.email_context = msg_info;
    notice.scope = range;
    FileFirstSend(key, notice, ids.req_seq_id, false);
}

void TLMessageNoticeInfoFrame::onForwardSMS(qlonglong key, QString msg_info, uchar range)
{
    TL_LOG_INFO << "onForwardSMS" << key;
    // The same manager rule as for e-mails, tested before anything is requested.
    if (!IsGroupManager())
        return;
    const BllSmsSendStructIn in = SmsRequest(1, msg_info, range);
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllSmsSend(in, &ids);
    NoticeInfoStruct notice = OwnNotice(19, key, ids.db_seq_id, in.time, 1);
    notice.sms_msg = msg_info;
    notice.scope = range;
    FileFirstSend(key, notice, ids.req_seq_id, false);
}

// Serves first sends and resends, told apart by is_seq_id. A first send comes with sql_id 0 and
// takes the new store id; a resend of notice 15 keeps 15, so the result finds the row that is
// already there.
void TLMessageNoticeInfoFrame::onForwardMessageHtml(MessageE911Info tag, qlonglong sql_id, bool is_seq_id)
{
    TL_LOG_INFO << "onForwardMessageHtml" << sql_id << is_seq_id;
    BllExternalMessageSendStructIn in;
    in.time = now();
    in.is_resend = is_seq_id;
    in.sql_id = sql_id;
    // The message's own group and store id tell the library where it was taken from; group_id
    // below is the group it is sent into.
    in.src_group_id = tag.group_id;
    in.src_sql_id = tag.sql_id;
    in.group_id = group_info_.group_id;
    in.sender_name = group_info_.nick_name;
    in.sender_type = SenderType();
    in.incognito_flag = IncognitoFlag();
    in.external_message = ToSendRecord(tag);
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllExternalMessageSend(in, &ids);
    // A resend settles the row it came from.
    NoticeInfoStruct notice = OwnNotice(213, kGroupChat, is_seq_id ? sql_id : ids.db_seq_id, in.time, 1);
    notice.external_message = tag;
    FileFirstSend(kGroupChat, notice, ids.req_seq_id, false);
}

// Downloads and save-as.

void TLMessageNoticeInfoFrame::ShowDownloadStarted(TLMessageChatInfoItem *row)
{
    if (!row)
        return;
    // The indicators depend on the kind of the row, so the same call works for the conversation
    // that asked and for the others showing the notice.
    const int kind = row->NoticeInfo().notice_type;
    // Another try clears the mark of a failed one.
    if (kind >= 2 && kind <= 4 && row->Side() == 1)
        row->SetSendFailed(false);
    switch (kind) {
    // The starting value of 5 makes the transfer visible before the first progress report.
    case 2:
        row->SetProgress(5);
        row->SetSending(true);
        break;
    case 3:
    case 4:
        row->SetProgress(5);
        break;
    case 5:
        row->SetDownloadState(2);
        row->SetDownloadProgress(5);
        break;
    default:
        break;
    }
}

// Ends the transfer on one row. A failed file row returns to state 1 so that it can be asked for
// again; the final state of a successful one is set later by onPrivateSynchronize.
void TLMessageNoticeInfoFrame::ShowDownloadEnded(TLMessageChatInfoItem *row, int result)
{
    if (!row)
        return;
    const int kind = row->NoticeInfo().notice_type;
    if (kind == 5) {
        row->SetDownloadProgress(100);
        if (result != 1)
            row->SetDownloadState(1);
        return;
    }
    if (kind == 2)
        row->SetSending(false);
    row->SetProgress(100);
    if (result == 1)
        return;
    // Undoes the 100 set just above, so that a failed download does not look finished.
    row->SetProgress(0);
    // A received notice shows the failure; its placeholder still asks again. An own notice's
    // failed mark would offer a resend, so it shows none.
    if (row->Side() == 1)
        row->SetSendFailed(true);
}

// Called once the library has accepted a transfer. It brings the other conversations' rows into
// the same state and then files the entry by store id, so a notice has at most one transfer at a
// time, be it a download or a save-as.
void TLMessageNoticeInfoFrame::RememberTransfer(qint64 chat_key, qint64 private_chat_id, qint64 sql)
{
    DownloadNoticeStruct entry;
    entry.chat_key = chat_key;
    entry.private_chat_id = private_chat_id;
    entry.sql_id = sql;
    onDownlodeMideaSynchronize(entry);
    pending_downloads_.insert(sql, entry);
}

// The checks run from cheap to costly: online, not already in transfer, known conversation, usable
// file name. Rows change only after the library has returned a nonzero id.
void TLMessageNoticeInfoFrame::onDownlodeMidea(qlonglong private_chat_id, qlonglong sql)
{
    if (!IsClientOnline()) {
        ShowNetworkError();
        return;
    }
    // Download and save-as share this table, so either one blocks the other for the same notice.
    if (pending_downloads_.contains(sql))
        return;
    TL_LOG_INFO << "onDownlodeMidea" << sql;
    qint64 key = 0;
    if (!SenderKey(&key)) {
        TL_LOG_INFO << "onDownlodeMidea exit";
        return;
    }
    // The library keeps the file under the notice's own name in the group's media folder.
    if (const TLMessageChatInfoItem *row = Row(key, sql); row && MediaFolderPathOf(row->NoticeInfo().file_name).isEmpty()) {
        TL_LOG_WARN << "onDownlodeMidea: the notice's name makes no file in the media folder";
        ShowModalMessageBox(tr("Notification"), tr("Sorry, this file cannot be saved under its name."), QMessageBox::Ok,
                            this);
        return;
    }
    BllStartDownloadCalendarImageStructIn in;
    in.group_id = group_info_.group_id;
    in.sql_id = sql;
    quint64 httpId = 0;
    BLLController::GetInstance()->BllStartDownloadNotice(in, &httpId);
    // Without an id no end report would come, so nothing is filed and the row stays ready to be
    // asked again.
    if (httpId == 0) {
        ShowNetworkError();
        return;
    }
    ShowDownloadStarted(Row(key, sql));
    RememberTransfer(key, private_chat_id, sql);
    TL_LOG_INFO << "onDownlodeMidea exit" << httpId;
}

// Asks for a place, completes the name, checks its length and asks again if the completed name
// exists. The transfer itself starts in StartSaveAs, either directly or after the user has agreed
// to a replacement.
void TLMessageNoticeInfoFrame::onSaveAsFile(qlonglong private_chat_id, qlonglong sql)
{
    if (!IsClientOnline()) {
        ShowNetworkError();
        return;
    }
    if (pending_downloads_.contains(sql))
        return;
    TL_LOG_INFO << "onSaveAsFile" << sql;
    qint64 key = 0;
    if (!SenderKey(&key))
        return;
    TLMessageChatInfoItem *row = Row(key, sql);
    if (!row)
        return;
    // Proposal and suffix come from the bare name, never from a path.
    const QString noticeName = FileNameOfPath(row->NoticeInfo().file_name);
    // The desktop is used until a folder has been chosen; later proposals start from the last one.
    if (lastSaveDir().isEmpty())
        lastSaveDir() = DesktopFolder();
    const QString chosen = AskSaveFilePath(this, QStringLiteral("%1/%2").arg(lastSaveDir(), noticeName));
    if (chosen.isEmpty())
        return;
    // Kept as soon as a name is chosen, even if the checks below stop the save: /home/a/docs/x.pdf
    // leaves /home/a/docs.
    lastSaveDir() = chosen.left(chosen.lastIndexOf(QLatin1Char('/')));
    // May differ from the chosen path, because a missing suffix is taken from the notice's name;
    // the length and existence tests below must therefore use this one.
    const QString path = WithFileSuffix(chosen, noticeName);
    if (path.size() >= kMaximumPathLength) {
        ShowModalMessageBox(tr("Notification"), tr("Sorry, the file name exceeded the maximum length."), QMessageBox::Ok,
                            this);
        return;
    }
    // The dialog asked about the chosen name only; a name the suffix made is asked about here.
    if (path != chosen && QFileInfo::exists(path)) {
        UI_MessageBoxModal *box = ShowModalMessageBox(
            tr("Notification"), tr("%1 already exists. Do you want to replace it?").arg(FileNameOfPath(path)),
            QMessageBox::Ok | QMessageBox::Cancel, this);
        // The answer comes later, so the lambda holds copies of what it needs and tests the table
        // again: a transfer of the same notice may have begun while the question was open. With
        // this as context, the connection ends with the frame.
        connect(box, &UI_MessageBoxModal::SigChooseOk, this, [this, key, private_chat_id, sql, path] {
            if (!pending_downloads_.contains(sql))
                StartSaveAs(key, private_chat_id, sql, path);
        });
        return;
    }
    StartSaveAs(key, private_chat_id, sql, path);
}

void TLMessageNoticeInfoFrame::StartSaveAs(qint64 chat_key, qint64 private_chat_id, qint64 sql, const QString &path)
{
    BllSaveAsFileNoticeStructIn in;
    in.group_id = group_info_.group_id;
    in.sql_id = sql;
    in.save_as_path = path;
    // By now a replacement has been agreed to, in the file dialog or in the box above, so an
    // existing file may be overwritten.
    in.over_wrte = QFileInfo::exists(path);
    quint64 httpId = 0;
    BLLController::GetInstance()->BllSaveAsFileNotice(in, &httpId);
    if (httpId == 0) {
        ShowNetworkError();
        return;
    }
    // Recorded only after the library has accepted the request; a refused save leaves no trace.
    RememberSavedAsFile(path);
    if (TLMessageChatInfoItem *row = Row(chat_key, sql)) {
        row->SetDownloadState(2);
        row->SetDownloadProgress(5);
    }
    RememberTransfer(chat_key, private_chat_id, sql);
    TL_LOG_INFO << "onSaveAsFile exit" << httpId;
}

// Skips the conversation that asked, whose row the caller has already put into the started state,
// and shows the start in the others that have the notice.
void TLMessageNoticeInfoFrame::onDownlodeMideaSynchronize(DownloadNoticeStruct tag)
{
    for (auto view = chat_frames_.cbegin(); view != chat_frames_.cend(); ++view)
        if (view.key() != tag.chat_key)
            ShowDownloadStarted(Row(view.key(), tag.sql_id));
}

void TLMessageNoticeInfoFrame::onSigCallbackNoticeDownloadPercentage(CallbackDownloadPercentageStructOut info)
{
    const auto pending = pending_downloads_.constFind(info.sql_id);
    // A report is used only if it is for this group and for a transfer this frame has filed.
    if (info.group_id == group_info_.group_id && pending != pending_downloads_.constEnd())
        onDownloadPercentageSynchronize(*pending, info.percentage);
}

// Updates the notice's row wherever it is shown; the lower bound of 5 keeps a bubble from falling
// behind its starting value.
void TLMessageNoticeInfoFrame::onDownloadPercentageSynchronize(DownloadNoticeStruct tag, double per)
{
    for (auto view = chat_frames_.cbegin(); view != chat_frames_.cend(); ++view) {
        TLMessageChatInfoItem *row = Row(view.key(), tag.sql_id);
        if (!row)
            continue;
        if (row->NoticeInfo().notice_type == 5)
            row->SetDownloadProgress(per);
        else
            row->SetProgress(std::max(per, 5.0));
    }
}

// Ends a transfer in a fixed order: the rows leave their transfer state, the entry is removed so
// the notice can be asked for again, and only a success goes on to store the file's path in the
// rows.
void TLMessageNoticeInfoFrame::onSigCallbackNoticeDownloadState(DownloadNoticeCompleteStructOut info)
{
    TL_LOG_DEBUG << "download end" << info.result << info.group_id << info.sql_id;
    const auto pending = pending_downloads_.constFind(info.sql_id);
    if (info.group_id != group_info_.group_id || pending == pending_downloads_.constEnd())
        return;
    TL_LOG_INFO << "download result" << info.result;
    // A copy is needed because the entry is removed below while its conversation key is still used
    // at the end.
    const DownloadNoticeStruct entry = *pending;
    onDownloadStateSynchronize(info.result, entry);
    pending_downloads_.remove(info.sql_id);
    if (info.result != 1) {
        // The rows are back where they can be asked again; the user is told why nothing came.
        ShowNetworkError();
        return;
    }
    // The rows in the different conversations hold separate notices, so the new path has to be
    // written into each of them.
    for (auto view = chat_frames_.cbegin(); view != chat_frames_.cend(); ++view)
        if (TLMessageChatInfoItem *row = Row(view.key(), info.sql_id))
            onPrivateSynchronize(view.key(), info.sql_id, info.file_path, info.file_name, row->NoticeInfo().notice_type);
    // Audio, video and pictures open by themselves, but only in the conversation where they were
    // asked for. This comes after the paths are stored, so the row opens with its file known.
    if (TLMessageChatInfoItem *asking = Row(entry.chat_key, info.sql_id)) {
        const int kind = asking->NoticeInfo().notice_type;
        if (kind >= 2 && kind <= 4)
            asking->onShowMessageInfo();
    }
    TL_LOG_INFO << "download end exit";
}

void TLMessageNoticeInfoFrame::onDownloadStateSynchronize(int result, DownloadNoticeStruct tag)
{
    for (auto view = chat_frames_.cbegin(); view != chat_frames_.cend(); ++view)
        ShowDownloadEnded(Row(view.key(), tag.sql_id), result);
}

// Writes the finished download into one row. It changes a copy of the row's notice and stores it
// at the end; an early return leaves the row's data untouched.
void TLMessageNoticeInfoFrame::onPrivateSynchronize(qlonglong widget_id, qlonglong sql, QString file_path,
                                                     QString file_name, int type)
{
    TL_LOG_INFO << "onPrivateSynchronize" << widget_id << sql;
    TLMessageChatInfoFrame *view = chat_frames_.value(widget_id);
    TLMessageChatInfoItem *row = Row(widget_id, sql);
    if (!view || !row)
        return;
    NoticeInfoStruct notice = row->NoticeInfo();
    notice.file_path = file_path;
    notice.file_downloaded = 1;
    if (type == 3) {
        // One thumbnail per notice, as the rows name them.
        const QString thumbnail = TLVideoThumbnails::ThumbnailPath(sql);
        if (!thumbnail.isEmpty()) {
            // The earlier thumbnail is removed first, so an extraction that yields nothing does
            // not leave an old picture under this notice's name.
            QFile::remove(thumbnail);
            X264Support::GetInstance()->ZR_ExtractMp4LastPic(file_path, thumbnail);
            row->SetPicture(thumbnail);
        }
    } else if (type == 4) {
        row->SetPicture(file_path);
    }
    // The name is taken over because the file may have been stored under another one than the
    // notice gave, as after a save-as.
    if (notice.notice_type == 5) {
        row->SetDownloadState(3);
        notice.file_name = file_name;
        // The row shows the name as plain text.
        row->SetPackageText(file_name, 0);
        view->SetItemSendState(sql, false);
    }
    row->SetNoticeInfo(notice);
    TL_LOG_INFO << "onPrivateSynchronize exit";
}

void TLMessageNoticeInfoFrame::onMediaPlayinfo(MediaPlayInfo tag)
{
    qint64 key = 0;
    if (!SenderKey(&key))
        return;
    // A fresh structure is filled with this frame's group and the conversation's key, which
    // together with the store id identify where the media is played; only the id, path and type
    // are taken from the row's request.
    MediaPlayInfo info;
    info.group_id = group_info_.group_id;
    info.chat_key = key;
    info.sql_id = tag.sql_id;
    info.file_path = tag.file_path;
    info.media_type = tag.media_type;
    emit SigMediaPlayinfo(info);
}

// The invitation popup, above the conversation's invitation button.

void TLMessageNoticeInfoFrame::onInvitationClick()
{
    if (!IsClientOnline()) {
        ShowNetworkError();
        return;
    }
    // The popup needs the conversation whose button was clicked, for its parent, its width and its
    // position; a call from another sender does nothing.
    auto *view = qobject_cast<TLMessageChatInfoFrame *>(sender());
    if (!view)
        return;
    auto *popup = new TLMessageInvitation(view);
    popup->RequestInvitationLink(group_info_.group_id);
    // The width has to be fixed before the move below, which calculates with popup->width().
    popup->setFixedWidth(view->width());
    popup->setFixedHeight(ScaleTruncated(90, dpi_scale_));
    int x = 0;
    int y = 0;
    view->GetInvitationButtonPosition(x, y);
    // The popup's right edge ends 44 scaled pixels beyond the button's x. At scale 1, a button at
    // (500, 400) and a width of 300 give x = 500 - 300 + 44 = 244 and y = 400 - 85 = 315.
    popup->move(x - popup->width() + ScaleTruncated(44, dpi_scale_), y - ScaleTruncated(85, dpi_scale_));
    popup->show();
    // Activation comes after show(), since a hidden window cannot take the focus.
    popup->activateWindow();
    popup->setFocus(Qt::ActiveWindowFocusReason);
}
