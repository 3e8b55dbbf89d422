#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_report_form_records.h"
#include "tl_report_form_slices.h"
#include "tl_report_panel_budget.h"
#include "tl_report_xml.h"

#include <QList>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

class TLReportPrevieAnonymous;
class TLReportPrevieAttachment;
class TLReportPreviewChoice;
class TLReportPreviewLocation;
class TLReportPreviewMultimedia;
class TLReportPreviewTextbox;
class TLReportPreviewTime;
class TLReportPreviewTite;
class TLReportPreviewTxte;

// A report template shown as a scrolling column of fields: mode 1 to fill
// (from a file), 0 a preview of a file and 3 a preview of XML text, both
// read-only. The owner reads the answers from the fields after the user has
// filled them; nothing is written back.
class TLMessageReportPreview : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLMessageReportPreview(int mode, QWidget *parent);
    ~TLMessageReportPreview() override;

    // Once per container: a file path in modes 0 and 1, the XML text in mode
    // 3. False when the file does not open or the text does not parse; the
    // form then stays empty. A long form goes on building after it returns.
    bool ReadReportFile(QString source);
    // Every field is built and the dependent items are linked (SigBuilt).
    bool IsBuilt() const { return slices_->Done(); }
    void AddTitle(ReportItemRecord record, QString value, QString name, QString itemId);
    void AddTextbox(ReportItemRecord record, QString value, QString name, QString itemId);

    bool IsEditable() const { return mode == 1; }

    BasicDpiAwareWidget<QScrollArea> *scroll_area;
    BasicDpiAwareLayout<QVBoxLayout> *field_layout;
    TLReportPreviewTite *title = nullptr;
    QList<TLReportPreviewChoice *> choices;
    QList<TLReportPreviewLocation *> locations;
    QList<TLReportPreviewTime *> times;
    QList<TLReportPreviewTextbox *> textboxes;
    QList<TLReportPreviewTxte *> texts;
    QList<TLReportPreviewMultimedia *> media;
    TLReportPrevieAttachment *attachment = nullptr;
    TLReportPrevieAnonymous *anonymous = nullptr;
    int item_count = 0;
    int mode = 0;
    int media_width = 0; // set by the owner before the template is read
    qint64 group_id = 0; // whose media folder receives recordings
    QString result_name;
    QString result_text;

signals:
    void SigTextIsExist(bool exists);
    void SigBuilt();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildItems(const ReportXmlElement &root);
    void BuildItem(const ReportXmlElement &element);
    void FinishItems();
    void AddChoice(const ReportXmlElement &element, int number);
    void AddMultimedia(const ReportXmlElement &element, int number);

    // Of the form as last read.
    std::shared_ptr<ReportPanelBudget> panel_budget_;
    // While it builds: what was read and the dependent items met so far.
    ReportXmlElement read_;
    QList<SelectionRecord> read_selections_;
    ReportFormSlices *slices_;
    int fitted_width_ = 0; // logical pixels, from the last resize
};
