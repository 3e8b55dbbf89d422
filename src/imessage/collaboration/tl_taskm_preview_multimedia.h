#pragma once

#include "decoders/tl_task_collaboration_decoders.h"
#include "records/tl_task_records.h"
#include "report_form/tl_report_preview_multimedia.h"

#include <QHash>

// The audio, picture and video of a sub-task's report. A file already in the
// report (its "value" is the file's address) shows once a local copy exists
// and is downloaded on a click otherwise; such a file is not written again.
class TLTaskmPreviewMultimedia : public TLReportPreviewMultimedia
{
    Q_OBJECT

public:
    explicit TLTaskmPreviewMultimedia(QWidget *parent);
    ~TLTaskmPreviewMultimedia() override;

    // "Audio", "Picture" or "Video".
    void AddMediaView(const QString &kind);
    // Takes the kind's stored file from the record's first child of that tag.
    void SetMediaInfo(const ReportElementRecord &record, const QString &kind);

    // The slot of a kind; null when the field has none.
    TLReportPreviewMultimediaSlot *MediaView(const QString &kind) const;
    // The address of the kind's stored file; empty for a new or no file.
    QString Url(const QString &kind) const { return stored_.value(kind).url; }
    qint64 PendingDownload(const QString &kind) const { return stored_.value(kind).pending; }

    qint64 taskm_group_id = 0;
    qint64 taskm_id = 0;
    qint64 task_id = 0;
    int read_only = 0;

public slots:
    void onDownload(const QString &kind);
    void onCallbackDownloadTaskMReportAttachFileStatus(BllCallbackDownloadTaskMReportAttachFileStatusStructOut tag);
    void onCallbackDownloadTaskMReportAttachFilePercentage(
        BllCallbackDownloadTaskMReportAttachFilePercentageStructOut tag);

private:
    struct Stored
    {
        QString url;
        QString name;
        qint64 pending = 0;
    };

    void OnPlaceholderClicked(const QString &kind);
    // What the library is asked about the kind's stored file.
    BllDownloadTaskMReportAttachFileStructIn Request(const QString &kind) const;
    // A local copy of the kind's file becomes the slot's file.
    void TakeStoredFile(const QString &kind, const QString &path);
    void ShowNotDownloaded(const QString &kind);
    QString KindOf(qint64 http_id, qint64 group, qint64 taskm, qint64 task) const;

    QHash<QString, Stored> stored_;
};
