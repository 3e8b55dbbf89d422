/*
 * Shows the audio, picture and video a report already holds and fetches those without a local
 * copy. The kind string ties everything together: it selects the slot and is the key into stored_.
 * AddMediaView must create a slot before SetMediaInfo fills it, and the group and task ids must be
 * set by then because the library is asked with them. A click starts a download whose id is kept
 * as pending; the callbacks find their kind by that id, and a successful one hands the file to the
 * slot.
 */
#include "tl_taskm_preview_multimedia.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "report_form/tl_report_xml.h"
#include "tl_speech_bubble.h"
#include "x264support.h"


using tolvaren::basic::bubble::BasicSpeechBubble;

namespace {

constexpr int kPlaceholderState = 1;
// Lowest progress shown, so that a download that has just started is already visible.
constexpr int kLeastProgress = 5;

} // namespace

TLTaskmPreviewMultimedia::TLTaskmPreviewMultimedia(QWidget *parent)
    : TLReportPreviewMultimedia(parent)
{
    // Queued connections copy their arguments through the meta-type system, so both structs must
    // be registered by name for the callbacks to be delivered.
    qRegisterMetaType<BllCallbackDownloadTaskMReportAttachFileStatusStructOut>(
        "BllCallbackDownloadTaskMReportAttachFileStatusStructOut");
    qRegisterMetaType<BllCallbackDownloadTaskMReportAttachFilePercentageStructOut>(
        "BllCallbackDownloadTaskMReportAttachFilePercentageStructOut");
    BLLController *bll = BLLController::GetInstance();
    // Queued delivery runs the slots in this widget's thread, whichever thread emits. Each field
    // hears the callbacks of other reports too; KindOf filters them out.
    connect(bll, &BLLController::SigCallbackDownloadTaskMReportAttachFileStatus, this,
            &TLTaskmPreviewMultimedia::onCallbackDownloadTaskMReportAttachFileStatus, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackDownloadTaskMReportAttachFilePercentage, this,
            &TLTaskmPreviewMultimedia::onCallbackDownloadTaskMReportAttachFilePercentage, Qt::QueuedConnection);
}

TLTaskmPreviewMultimedia::~TLTaskmPreviewMultimedia() = default;

TLReportPreviewMultimediaSlot *TLTaskmPreviewMultimedia::MediaView(const QString &kind) const
{
    if (kind == QLatin1String("Audio"))
        return audio;
    if (kind == QLatin1String("Picture"))
        return picture;
    if (kind == QLatin1String("Video"))
        return video;
    return nullptr;
}

// For a kind without a stored file, value() yields an empty entry and adds nothing to the hash, so
// name and address are empty.
BllDownloadTaskMReportAttachFileStructIn TLTaskmPreviewMultimedia::Request(const QString &kind) const
{
    BllDownloadTaskMReportAttachFileStructIn in;
    in.group_id = taskm_group_id;
    in.taskm_id = taskm_id;
    in.task_id = task_id;
    in.file_name = stored_.value(kind).name;
    in.url = Url(kind);
    return in;
}

void TLTaskmPreviewMultimedia::AddMediaView(const QString &kind)
{
    AddMedia(kind);
    TLReportPreviewMultimediaSlot *view = MediaView(kind);
    if (!view)
        return;
    // Nothing in a read-only form is taken or deleted.
    view->editable = editable && !read_only;
    // A stored file downloads where an empty slot records.
    disconnect(view->bubble, &BasicSpeechBubble::SigBubblePlaceHolderClicked, nullptr, nullptr);
    // The kind is captured by value because the caller's string may be gone when the click comes.
    connect(view->bubble, &BasicSpeechBubble::SigBubblePlaceHolderClicked, this,
            [this, kind] { OnPlaceholderClicked(kind); });
    // Deleting a stored file, by the close button or the menu, leaves an
    // empty slot that a new take fills; the answer no longer holds the file.
    connect(view, &TLReportPreviewMultimediaSlot::SigDeleted, this, [this, kind] { stored_.remove(kind); });
}

void TLTaskmPreviewMultimedia::OnPlaceholderClicked(const QString &kind)
{
    // Only editable is tested here, not read_only, so a read-only form can still download.
    // SetMediaInfo disables its empty slots, which keeps them from recording.
    if (!editable)
        return;
    if (!Url(kind).isEmpty()) {
        onDownload(kind);
        return;
    }
    if (kind == QLatin1String("Audio"))
        onAudio();
    else if (kind == QLatin1String("Picture"))
        picture->onPicture();
    else if (kind == QLatin1String("Video"))
        video->onVideo();
}

void TLTaskmPreviewMultimedia::SetMediaInfo(const ReportElementRecord &record, const QString &kind)
{
    element = record;
    TLReportPreviewMultimediaSlot *view = MediaView(kind);
    if (!view)
        return;
    for (const ReportItemRecord &child : record.children) {
        // The first child with this tag decides; later ones are not looked at.
        if (child.tag != kind)
            continue;
        Stored entry;
        entry.name = FirstAttribute(child.attributes, QStringLiteral("name"));
        entry.url = FirstAttribute(child.attributes, QStringLiteral("value"));
        // A child without an address drops what was stored for the kind and leaves an empty slot,
        // usable only when the form is not read-only.
        if (entry.url.isEmpty()) {
            stored_.remove(kind);
            view->setEnabled(!read_only);
            return;
        }
        // The fresh entry has pending 0, so a download started for the former entry no longer
        // matches its callbacks.
        stored_.insert(kind, entry);
        break;
    }
    if (Url(kind).isEmpty()) {
        view->setEnabled(!read_only);
        return;
    }
    BllGetTaskMReportAttachFilePathStructOut found;
    BLLController::GetInstance()->BllGetTaskMReportAttachFilePath(Request(kind), &found);
    // A local copy counts only with status 0 and a path; otherwise the slot offers the download.
    if (found.file_status == 0 && !found.file_path.isEmpty())
        TakeStoredFile(kind, found.file_path);
    else
        ShowNotDownloaded(kind);
}

void TLTaskmPreviewMultimedia::ShowNotDownloaded(const QString &kind)
{
    TLReportPreviewMultimediaSlot *view = MediaView(kind);
    // The slot is marked as filled although no local copy exists yet. The caller has already
    // checked that the slot is there.
    view->holds_file = true;
    if (kind == QLatin1String("Audio")) {
        view->bubble->SetColorScheme(1);
        view->bubble->SetIconicThirdImage(QStringLiteral(":/common/microphone_white_normal.png"));
    } else if (kind == QLatin1String("Picture")) {
        view->bubble->SetIconicContentSize(168, 65);
        view->bubble->SetIconicImageSize(168, 65);
        view->bubble->SetIconicThirdImage(QStringLiteral(":/common/image_placeholder_medium.png"));
        view->bubble->SetIconicThirdImageSize(168, 130);
    } else {
        view->bubble->SetColorScheme(4);
        view->bubble->SetIconicThirdImage(QStringLiteral(":/common/video_play_button.png"));
        view->bubble->SetIconicSecondImage(QStringLiteral(":/common/video_play_button.png"));
    }
    view->bubble->setToolTip(tr("Click to download"));
}

void TLTaskmPreviewMultimedia::TakeStoredFile(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("Audio")) {
        // The duration is read from the file itself, and the recorder is removed only if the slot
        // accepts the file.
        if (audio->TakeExistingFile(path, X264Support::GetInstance()->ZR_GetMp4FileDuration(path)))
            RemoveRecorder();
    } else if (kind == QLatin1String("Picture")) {
        picture->TakeExistingFile(path, 0);
    } else if (kind == QLatin1String("Video")) {
        video->TakeExistingFile(path, 0);
        video->bubble->ClearState(kPlaceholderState);
    }
    // The close button depends on the path the slot holds now, so a file that was not taken over
    // gets none.
    if (TLReportPreviewMultimediaSlot *view = MediaView(kind))
        view->close_button->setVisible(!read_only && !view->file_path.isEmpty());
}

void TLTaskmPreviewMultimedia::onDownload(const QString &kind)
{
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
        return;
    }
    // A pending id blocks a second click while the first download is still running.
    if (!stored_.contains(kind) || stored_.value(kind).pending != 0)
        return;
    BllDownloadTaskMReportAttachFileStructOut out;
    BLLController::GetInstance()->BllDownloadTaskMReportAttachFile(Request(kind), &out);
    // An id of 0 or less means nothing was started; pending stays 0, so the user can click again.
    if (out.http_id <= 0)
        return;
    stored_[kind].pending = out.http_id;
    // Entries are stored only for kinds whose slot was found, so MediaView is not checked for null
    // here or in the callbacks.
    MediaView(kind)->bubble->SetProgress(kLeastProgress);
}

QString TLTaskmPreviewMultimedia::KindOf(qint64 http_id, qint64 group, qint64 taskm, qint64 task) const
{
    // Id 0 is turned away first because idle entries have pending 0 and would match it. With 41
    // pending for "Audio", a callback with id 41 and the same three ids gives "Audio"; a mismatch
    // gives an empty string, which callers ignore.
    if (http_id == 0 || group != taskm_group_id || taskm != taskm_id || task != task_id)
        return QString();
    for (auto entry = stored_.begin(); entry != stored_.end(); ++entry)
        if (entry.value().pending == http_id)
            return entry.key();
    return QString();
}

void TLTaskmPreviewMultimedia::onCallbackDownloadTaskMReportAttachFilePercentage(
    BllCallbackDownloadTaskMReportAttachFilePercentageStructOut tag)
{
    const QString kind = KindOf(tag.http_id, tag.group_id, tag.taskm_id, tag.task_id);
    // A reported 2 shows as 5, while 40 shows as 40.
    if (!kind.isEmpty())
        MediaView(kind)->bubble->SetProgress(qMax<double>(kLeastProgress, tag.percentage));
}

void TLTaskmPreviewMultimedia::onCallbackDownloadTaskMReportAttachFileStatus(
    BllCallbackDownloadTaskMReportAttachFileStatusStructOut tag)
{
    const QString kind = KindOf(tag.http_id, tag.group_id, tag.taskm_id, tag.task_id);
    if (kind.isEmpty())
        return;
    // Cleared whatever the outcome, so that a failed download can be started again with a click.
    stored_[kind].pending = 0;
    MediaView(kind)->bubble->SetProgress(100);
    // With any other status the stored entry remains and the slot keeps offering the download.
    if (tag.status == 1)
        TakeStoredFile(kind, tag.file_path);
}
