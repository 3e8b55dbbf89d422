#pragma once

#include "tl_report_tip_file_widget.h"

#include <QList>
#include <QPushButton>
#include <QWidget>

class QLabel;
class QMovie;
class QVBoxLayout;
class TLLabel;
class TLMessageDownloadProgressBar;
class TLReportCaption;

// One attached file of a submitted report: its name and size; a click opens
// the local copy or downloads it first, with a bar and a spinner meanwhile.
class TLReportTipPrevieAttachmentItem : public TLReportTipFileWidget
{
    Q_OBJECT

public:
    TLReportTipPrevieAttachmentItem(QWidget *parent, const ReportFileEntry &entry,
                                    const ReportAttachmentContext &context, const QString &localPath);
    ~TLReportTipPrevieAttachmentItem() override;

    BasicDpiAwareWidget<QPushButton> *file_icon_button;
    TLLabel *name_label;
    TLLabel *size_label;
    BasicDpiAwareWidget<QLabel> *busy_indicator;
    QMovie *busy_movie;
    BasicDpiAwareWidget<QPushButton> *download_button;
    TLMessageDownloadProgressBar *progress_bar;
    QWidget *spacer;

public slots:
    void onShowFile();
    void onDownloadFile();
    void onDeleteFile();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void DownloadStarted() override;
    void ShowProgress(double percentage) override;
    void DownloadEnded(bool succeeded) override;
};

// The attached files of a submitted report under their caption.
class TLReportTipPrevieAttachment : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportTipPrevieAttachment(QWidget *parent);
    ~TLReportTipPrevieAttachment() override;

    void AddAttachmentItem(const ReportFileEntry &entry);
    // "1.00 KB" for "1024"; text that is no number counts as 0 bytes.
    static QString FormatFileSize(const QString &length);

    QVBoxLayout *layout;
    TLReportCaption *title;
    QList<TLReportTipPrevieAttachmentItem *> rows;
    ReportAttachmentContext context;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
