#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_taskm_preview_fields.h"
#include "tl_taskm_report_records.h"
#include "report_form/tl_report_form_slices.h"
#include "report_form/tl_report_panel_budget.h"
#include "report_form/tl_report_xml.h"

#include <QList>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

class TLTaskDetailsReportUI;
class TLTaskmPrevieAttachment;
class TLTaskmPreviewLocation;
class TLTaskmPreviewMultimedia;

// The form a sub-task's report template (or its submitted report) becomes:
// one field per element, in document order; the dependent items of a
// "Selection" appear under the option of the choice with its item-id. The
// report page sets the ids and flags, reads the XML once and later reads the
// answers back out of the fields.
class TLTaskmTplViewFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLTaskmTplViewFrame(int mode, QWidget *parent);
    ~TLTaskmTplViewFrame() override;

    // False, and the form left empty, when the XML does not parse. A long
    // form goes on building after it returns.
    bool onReadReportFile(const QString &xml);
    // Every field is built and the dependent items are linked (SigBuilt).
    bool IsBuilt() const { return slices_->Done(); }
    void SetReportTitle(const QString &name);

    BasicDpiAwareWidget<QScrollArea> *scroll_area;
    BasicDpiAwareLayout<QVBoxLayout> *field_layout;
    TLTaskmPreviewTite *title = nullptr;
    QList<TLTaskmPreviewChoice *> choices;
    QList<TLTaskmPreviewLocation *> locations;
    QList<TLTaskmPreviewTime *> times;
    QList<TLTaskmPreviewTextbox *> textboxes;
    QList<TLTaskmPreviewTxte *> texts;
    QList<TLTaskmPreviewMultimedia *> media;
    TLTaskmPrevieAttachment *attachment = nullptr;
    TLTaskmPrevieAnonymous *anonymous = nullptr;
    TLTaskDetailsReportUI *header = nullptr;
    int item_count = 0;
    int mode = 0;
    int readOnly = 0;
    int reportExists = 0;
    int media_width = 0;
    qint64 capture_group_id = 0;
    qint64 group_id = 0;
    qint64 taskm_id = 0;
    qint64 task_id = 0;

signals:
    void SigTextIsExist(bool exists);
    void SigBuilt();
    // A slice of a long form is built; the rest follows (SigBuilt).
    void SigSliceBuilt();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool Interactive() const { return mode == 1 || mode == 2; }
    void BuildItem(const ReportXmlElement &element);
    void FinishItems();
    void AddTitle(const ReportXmlElement &element, int index);
    void AddTextbox(const ReportXmlElement &element, int index);
    void AddTime(const ReportXmlElement &element, int index);
    void AddChoice(const ReportXmlElement &element, int index);
    void AddMultimedia(const ReportXmlElement &element, int index);
    void AddAttachment(const ReportXmlElement &element, int index);

    // Of the form as last read.
    std::shared_ptr<ReportPanelBudget> panel_budget_;
    // While it builds: what was read and the dependent items met so far.
    ReportXmlElement read_;
    QList<TaskmSelectionStruct> read_selections_;
    ReportFormSlices *slices_;
    int fitted_width_ = 0; // logical pixels, from the last resize
};
