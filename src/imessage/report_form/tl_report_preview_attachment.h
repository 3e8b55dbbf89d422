#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_report_form_records.h"

#include <QList>
#include <QPushButton>
#include <QWidget>

class QVBoxLayout;
class TLLabel;
class TLReportCaption;

// One attached file: its name and size; a click opens it, Delete removes it.
class TLReportPrevieAttachmentItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportPrevieAttachmentItem(QWidget *parent);
    ~TLReportPrevieAttachmentItem() override;

    TLLabel *name_label;
    TLLabel *size_label;
    BasicDpiAwareWidget<QPushButton> *delete_button;
    QString path; // absolute local path
    QString name;
    qint64 size = 0;

signals:
    void SigDeleteFile();

public slots:
    void onViewFile();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// Up to 32 files of at most 8 MB picked from the disk, newest on top; the
// owner reads their paths.
class TLReportPrevieAttachment : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportPrevieAttachment(QWidget *parent);
    ~TLReportPrevieAttachment() override;

    // "1.50 KB" for 1536 bytes.
    static QString GetFileSizeText(qint64 bytes);

    QVBoxLayout *row_layout;
    TLReportCaption *label;
    BasicDpiAwareWidget<QPushButton> *add_button;
    int item_number = 0;
    QString text;
    ReportAttributes attributes;
    QList<TLReportPrevieAttachmentItem *> rows; // in the order they were added
    bool editable = false;
    QString item_id;

public slots:
    void onAddFile();
    void onDeletItem();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Refuses a file the form cannot take, telling the user why.
    bool MayAttach(const QString &path, const QString &name, qint64 *size);
};
