#pragma once

#include "bridge/tl_library_cache.h"
#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QString>
#include <QWidget>

// Whose files a submitted report's widgets fetch: mode 0 a tip (group and
// tip ids), mode 1 a task report (group, collaboration and task ids).
struct ReportAttachmentContext
{
    qint64 group_id = 0;
    int mode = 0;
    qint64 taskm_id = 0;
    qint64 task_id = 0;
    qint64 tip_id = 0;
};

// One file of an answered form.
struct ReportFileEntry
{
    QString tag;    // the media child's tag; empty for attachments
    QString length; // bytes, as decimal text
    QString value;  // the download address
    QString name;
};

// The library's copy of a report file, when it has one: an existing file in
// its cache folder. Empty otherwise; a path outside that folder is refused.
QString LookUpReportFile(const ReportFileEntry &entry, const ReportAttachmentContext &context);
// Hands a downloaded report file to the desktop's default application when
// it lies in the library's cache and runs nothing; a refusal is logged.
bool OpenReportFile(const QString &path);

// A file of a submitted report that is downloaded on demand: it knows its
// local copy and its pending download, and takes only the events of that
// download (its http_id, its ids, and tip events only for a tip, task
// events only for a task report).
class TLReportTipFileWidget : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLReportTipFileWidget(QWidget *parent, const ReportFileEntry &entry, const ReportAttachmentContext &context);
    ~TLReportTipFileWidget() override;

    QString local_path; // empty without a local copy
    qint64 pending_id = 0;
    ReportFileEntry entry;
    ReportAttachmentContext context;

public slots:
    void onSigCallbackDownloadTipAttachPercentage(CallbackDownloadTipAttachPercentageStructOut tag);
    void onSigCallbackDownloadTipAttachStatus(CallbackDownloadTipAttachStatusStructOut tag);
    void onCallbackDownloadTaskMReportAttachFilePercentage(
        BllCallbackDownloadTaskMReportAttachFilePercentageStructOut tag);
    void onCallbackDownloadTaskMReportAttachFileStatus(BllCallbackDownloadTaskMReportAttachFileStatusStructOut tag);

protected:
    // Asks the library for the file unless offline or already downloading;
    // true when a download started.
    bool StartDownload();
    // Removes the local copy (only one in the library's cache) and forgets it.
    void RemoveLocalCopy();
    virtual void DownloadStarted() = 0;
    virtual void ShowProgress(double percentage) = 0;
    // The local path is set before a success is reported.
    virtual void DownloadEnded(bool succeeded) = 0;

private:
    void EndDownload(bool succeeded, const QString &path);
};
