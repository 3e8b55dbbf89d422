#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_report_form_records.h"
#include "tl_report_panel_budget.h"

#include <QList>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

struct ReportXmlElement;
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
    // form then stays empty.
    bool ReadReportFile(QString source);
    void onReadSelectionList(QList<SelectionRecord> selections);
    void AddTitle(ReportItemRecord record, QString value, QString name, QString itemId);
    void AddTextbox(ReportItemRecord record, QString value, QString name, QString itemId);

    bool IsEditable() const { return mode == 1; }
    // Whether the user has typed, clicked or dropped anything into a form to
    // fill (or into a window it opened); scrolling does not count.
    bool Touched() const { return touched_; }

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool touched_ = false;
    void BuildItems(const ReportXmlElement &root);
    void AddChoice(const ReportXmlElement &element, int number);
    void AddMultimedia(const ReportXmlElement &element, int number);
    void DisableInPreview();

    // Of the form as last read.
    std::shared_ptr<ReportPanelBudget> panel_budget_;
};
