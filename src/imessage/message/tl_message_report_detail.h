#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "report_form/tl_report_form_records.h"
#include "report_form/tl_report_form_slices.h"
#include "report_form/tl_report_xml.h"
#include "tl_report_tip_file_widget.h"
#include "tl_report_answer_budget.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QVBoxLayout;
class TLMessageReportTipPreviewTextbox;
class TLReportCaption;
class TLReportTipPrevieAttachment;
class TLReportTipPreviewChoice;
class TLReportTipPreviewLocation;
class TLReportTipPreviewMultimedia;
class TLReportTipPreviewTime;
class TLReportTipPreviewTite;
class TLTaskDetailsReportUI;

// A submitted report, read-only: every answer of the answered form stacked
// in a white scrolling column, its media and files downloaded on demand.
// Mode 0 a tip report, mode 1 a task report with the reporter's header.
class TLMessageTipReportView : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLMessageTipReportView(int mode, QWidget *parent);
    ~TLMessageTipReportView() override;

    // Once per view, after the owner has filled the context; an answered
    // form that does not parse leaves the view empty and gives false. A long
    // report goes on building after it returns.
    bool ShowReport(const QString &xmlText);
    // Every answer is shown and the dependent items are linked (SigBuilt).
    bool IsBuilt() const { return slices_->Done(); }
    void SetReportHeader(const QString &title, const QString &reportUser, qint64 reportTime);

    void AddLocation(const QString &name, const QString &address, const QString &latitude, const QString &longitude,
                     const QString &itemId);
    void AddChoiceOption(const QString &choiceItemId, const QString &optionName, const QString &optionItemId);
    void onReadSelectionList(const QList<SelectionRecord> &selections);
    void ShowSelectionItems(TLReportTipPreviewChoice *choice, const SelectionGroupRecord &group,
                            const QList<SelectionRecord> &selections);

    QVBoxLayout *items_layout;
    TLReportTipPreviewTite *title_field = nullptr;
    QList<TLReportTipPreviewChoice *> choice_fields;
    TLReportTipPrevieAttachment *attachment_field = nullptr;
    QList<TLReportCaption *> text_paragraphs;
    TLTaskDetailsReportUI *task_header = nullptr;
    QList<TLMessageReportTipPreviewTextbox *> textbox_fields;
    QList<TLReportTipPreviewLocation *> location_fields;
    QList<TLReportTipPreviewTime *> time_fields;
    QList<TLReportTipPreviewMultimedia *> multimedia_fields;
    int mode;
    ReportAttachmentContext context;

signals:
    void SigBuilt();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int FieldWidth() const; // logical pixels
    void AddField(QWidget *field);
    void ShowElement(const ReportXmlElement &element);

    // Of the report as last shown.
    std::shared_ptr<ReportAnswerBudget> budget_;
    // While it builds: what was read and the dependent items met so far.
    ReportXmlElement read_;
    QList<SelectionRecord> read_selections_;
    ReportFormSlices *slices_;
};
