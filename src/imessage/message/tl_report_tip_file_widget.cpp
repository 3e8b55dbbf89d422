/*
 * Finds, downloads and opens the files of a submitted report, for tips in mode 0 and task reports
 * in mode 1. StartDownload stores the library's http_id in pending_id, the four callback slots let
 * through only events that match it, and EndDownload clears it and stores the new path. The
 * subclass hears of each stage through the virtual methods. Paths from the library must pass the
 * cache folder test before they are kept, opened or deleted.
 */
#include "tl_report_tip_file_widget.h"

#include "bridge/tl_bllcontroller.h"
#include "bridge/tl_library_cache.h"
#include "tl_file_opener.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Shared by the lookup and the download, so both describe the file to the library in the same
// terms. TaskRequest does the same for task reports.
BllDownloadTipAttachFileStructIn TipRequest(const ReportFileEntry &entry, const ReportAttachmentContext &context)
{
    BllDownloadTipAttachFileStructIn request;
    request.group_id = context.group_id;
    request.tip_id = context.tip_id;
    request.url = entry.value;
    request.file_name = entry.name;
    return request;
}

BllDownloadTaskMReportAttachFileStructIn TaskRequest(const ReportFileEntry &entry,
                                                     const ReportAttachmentContext &context)
{
    BllDownloadTaskMReportAttachFileStructIn request;
    request.group_id = context.group_id;
    request.file_name = entry.name;
    request.taskm_id = context.taskm_id;
    request.task_id = context.task_id;
    request.url = entry.value;
    return request;
}

// A path the library hands over is used only inside its cache folder.
QString AcceptedPath(const QString &path)
{
    // An empty path just means there is no file, so it passes through without a warning.
    if (path.isEmpty() || IsInLibraryCache(path))
        return path;
    TL_LOG_WARN << "refused a report file outside the library's cache:" << QFileInfo(path).fileName();
    return QString();
}

} // namespace

// The cache test comes before anything else, so a path from elsewhere never reaches
// OpenReceivedFile. The warning names the file without its folder.
bool OpenReportFile(const QString &path)
{
    if (!IsInLibraryCache(path)) {
        TL_LOG_WARN << "refused to open a report file outside the library's cache:" << QFileInfo(path).fileName();
        return false;
    }
    AddReceivedFileFolder(LibraryCacheFolder());
    return OpenReceivedFile(path);
}

// The library fills the result before the call returns, and in both modes a file_status of 0 means
// it has the file. Another mode gives an empty path, which callers treat as no local copy.
QString LookUpReportFile(const ReportFileEntry &entry, const ReportAttachmentContext &context)
{
    BLLController *controller = BLLController::GetInstance();
    if (context.mode == 0) {
        BllDownloadTaskMReportAttachFileStructOut found;
        controller->BllGetTipAttachFilePath(TipRequest(entry, context), &found);
        return found.file_status == 0 ? AcceptedPath(found.file_path) : QString();
    }
    if (context.mode == 1) {
        BllGetTaskMReportAttachFilePathStructOut found;
        controller->BllGetTaskMReportAttachFilePath(TaskRequest(entry, context), &found);
        return found.file_status == 0 ? AcceptedPath(found.file_path) : QString();
    }
    return QString();
}

// Connects to both pairs of signals whatever the mode. The controller is one shared object whose
// signals reach every such widget, so the slots do the sorting. Qt drops the connections when the
// widget is destroyed, even in the middle of a download.
TLReportTipFileWidget::TLReportTipFileWidget(QWidget *parent, const ReportFileEntry &fileEntry,
                                             const ReportAttachmentContext &fileContext)
    : BasicDpiAwareWidget<QWidget>(parent)
    , entry(fileEntry)
    , context(fileContext)
{
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackDownloadTipAttachPercentage, this,
            &TLReportTipFileWidget::onSigCallbackDownloadTipAttachPercentage);
    connect(controller, &BLLController::SigCallbackDownloadTipAttachStatus, this,
            &TLReportTipFileWidget::onSigCallbackDownloadTipAttachStatus);
    connect(controller, &BLLController::SigCallbackDownloadTaskMReportAttachFileStatus, this,
            &TLReportTipFileWidget::onCallbackDownloadTaskMReportAttachFileStatus);
    connect(controller, &BLLController::SigCallbackDownloadTaskMReportAttachFilePercentage, this,
            &TLReportTipFileWidget::onCallbackDownloadTaskMReportAttachFilePercentage);
}

TLReportTipFileWidget::~TLReportTipFileWidget() = default;

bool TLReportTipFileWidget::StartDownload()
{
    // Tested before pending_id, so the message also appears offline while an earlier download is
    // still pending.
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
        return false;
    }
    if (pending_id != 0)
        return false;
    BllDownloadTaskMReportAttachFileStructOut started;
    if (context.mode == 0)
        BLLController::GetInstance()->BllDownloadTipAttachFile(TipRequest(entry, context), &started);
    else if (context.mode == 1)
        BLLController::GetInstance()->BllDownloadTaskMReportAttachFile(TaskRequest(entry, context), &started);
    else
        return false;
    // An id of 0 stands for no download in pending_id, so only a positive id counts as started.
    if (started.http_id <= 0)
        return false;
    // Set before DownloadStarted, so the subclass already sees the download as running.
    pending_id = started.http_id;
    DownloadStarted();
    return true;
}

// The path is forgotten even when the file lies outside the cache or can't be removed, so the
// widget then counts as having no copy.
void TLReportTipFileWidget::RemoveLocalCopy()
{
    if (!local_path.isEmpty() && IsInLibraryCache(local_path))
        QFile::remove(local_path);
    local_path.clear();
}

void TLReportTipFileWidget::EndDownload(bool succeeded, const QString &path)
{
    // Cleared before the subclass is told, so that it could start another download from
    // DownloadEnded.
    pending_id = 0;
    // A success with an empty or refused path is reported as a failure. An earlier local_path is
    // kept in that case.
    const QString accepted = succeeded ? AcceptedPath(path) : QString();
    if (!accepted.isEmpty())
        local_path = accepted;
    DownloadEnded(!accepted.isEmpty());
}

void TLReportTipFileWidget::onSigCallbackDownloadTipAttachPercentage(CallbackDownloadTipAttachPercentageStructOut tag)
{
    // The test against 0 keeps an idle widget from matching an event whose http_id is 0. With
    // pending_id 7, an event for 8 is ignored, and so is a late one for 7 once the download has
    // ended.
    if (context.mode == 0 && pending_id != 0 && tag.http_id == pending_id && tag.group_id == context.group_id &&
        tag.tip_id == context.tip_id)
        ShowProgress(tag.percentage);
}

void TLReportTipFileWidget::onSigCallbackDownloadTipAttachStatus(CallbackDownloadTipAttachStatusStructOut tag)
{
    if (context.mode == 0 && pending_id != 0 && tag.http_id == pending_id && tag.group_id == context.group_id &&
        tag.tip_id == context.tip_id)
        EndDownload(tag.status == 0, tag.file_path);
}

void TLReportTipFileWidget::onCallbackDownloadTaskMReportAttachFilePercentage(
    BllCallbackDownloadTaskMReportAttachFilePercentageStructOut tag)
{
    // A task report is identified by three ids, and all must match along with the http_id.
    if (context.mode == 1 && pending_id != 0 && tag.http_id == pending_id && tag.group_id == context.group_id &&
        tag.taskm_id == context.taskm_id && tag.task_id == context.task_id)
        ShowProgress(tag.percentage);
}

// Success is status 1 here but status 0 for tips; each slot turns its own code into the bool that
// EndDownload takes.
void TLReportTipFileWidget::onCallbackDownloadTaskMReportAttachFileStatus(
    BllCallbackDownloadTaskMReportAttachFileStatusStructOut tag)
{
    if (context.mode == 1 && pending_id != 0 && tag.http_id == pending_id && tag.group_id == context.group_id &&
        tag.taskm_id == context.taskm_id && tag.task_id == context.task_id)
        EndDownload(tag.status == 1, tag.file_path);
}
