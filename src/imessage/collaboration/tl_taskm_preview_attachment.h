#pragma once

#include "report_form/tl_report_preview_attachment.h"

#include <QStringList>

class TLReportTipPrevieAttachmentItem;

// A file the report already holds: the stored file's row (opened or
// downloaded on a click) with a button that takes it out of the report.
class TLTaskmPrevieAttachmentItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLTaskmPrevieAttachmentItem(QWidget *parent, TLReportTipPrevieAttachmentItem *file, bool removable);
    ~TLTaskmPrevieAttachmentItem() override;

    TLReportTipPrevieAttachmentItem *file;
    BasicDpiAwareWidget<QPushButton> *delete_button;

signals:
    void SigDeleteFile();
};

// The attachments of a sub-task's report: the stored files, 500 ms after the
// form is built, below the files the user adds; the files the user takes out
// are remembered for the answer.
class TLTaskmPrevieAttachment : public TLReportPrevieAttachment
{
    Q_OBJECT

public:
    explicit TLTaskmPrevieAttachment(QWidget *parent);
    ~TLTaskmPrevieAttachment() override;

    // The element's children as the report holds them.
    QList<ReportAttributes> child_files;
    QList<TLTaskmPrevieAttachmentItem *> stored_rows;
    QStringList removed_urls;
    qint64 group_id = 0;
    qint64 taskm_id = 0;
    qint64 task_id = 0;
    int read_only = 0;

public slots:
    void onTimer();
    void onAddUrlFile(const QString &url, const QString &name, qint64 length);
    void onAddFileChecked();
    void onDeletStoredItem();
};
