/*
 * Turns a sub-task's report XML into a column of form widgets and keeps pointers to them by kind,
 * so that the answers can be read back later. onReadReportFile parses the XML and hands
 * ReportFormSlices a builder and a finishing step; BuildItem picks the field for one element by
 * its tag, and FinishItems links the dependent items once the choices exist. The flags and ids,
 * such as readOnly, reportExists, media_width and group_id, are copied into the fields while these
 * are built, so they have to be set before the XML is read.
 */
#include "tl_taskm_tpl_view_frame.h"

#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "report_form/tl_report_form_frame.h"
#include "tl_pain_text_edit.h"
#include "report_form/tl_report_caption.h"
#include "report_form/tl_report_field_label.h"
#include "report_form/tl_report_xml.h"
#include "tl_task_details_report_ui.h"
#include "tl_taskm_preview_attachment.h"
#include "tl_taskm_preview_location.h"
#include "tl_taskm_preview_multimedia.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

// Milliseconds between building an attachment field and the call of its onTimer.
constexpr int kStoredFilesDelayMs = 500;

// Task reports keep the full 24-hour time.
QString TaskTimeFormat()
{
    // HH counts 0 to 23, so 2:07:09 in the afternoon reads 14:07:09. The pattern goes through tr
    // at every call, so the translation loaded at that moment decides it.
    return TLTaskmTplViewFrame::tr("MM/dd/yyyy HH:mm:ss");
}

} // namespace

// slices_ is built from field_layout. Members are initialized in the order the class declares
// them, so field_layout has to stay declared ahead of slices_.
TLTaskmTplViewFrame::TLTaskmTplViewFrame(int formMode, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , field_layout(new BasicDpiAwareLayout<QVBoxLayout>())
    , mode(formMode)
    , slices_(new ReportFormSlices(field_layout, this))
{
    connect(slices_, &ReportFormSlices::Built, this, &TLTaskmTplViewFrame::SigBuilt);
    connect(slices_, &ReportFormSlices::SliceBuilt, this, &TLTaskmTplViewFrame::SigSliceBuilt);
    SetReportFieldLayout(field_layout);
    auto *inner = new BasicDpiAwareWidget<QWidget>();
    // White in any window, whatever the window's own sheet says.
    inner->setObjectName(QStringLiteral("taskm_form_inner"));
    // Without this attribute a QWidget subclass may not paint a style sheet background. The id
    // selector keeps the white from being set on the child fields as a rule of their own.
    inner->setAttribute(Qt::WA_StyledBackground);
    inner->setStyleSheet(QStringLiteral("#taskm_form_inner { background-color: white; }"));
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    // In the other modes header stays null, so code that uses it must allow for that.
    if (mode == 2) {
        header = new TLTaskDetailsReportUI(2, inner);
        header->setFixedWidth(ScaleTruncated(500, dpi_scale_));
        innerLayout->addWidget(header);
    }
    innerLayout->addLayout(field_layout);
    // Space below the last field; the stretch after it takes up spare height, so that a short form
    // stays at the top instead of spreading out.
    innerLayout->addSpacing(ScaleTruncated(80, dpi_scale_));
    innerLayout->addStretch(2);
    scroll_area = NewReportFormScrollArea(inner, this);
}

TLTaskmTplViewFrame::~TLTaskmTplViewFrame() = default;

void TLTaskmTplViewFrame::SetReportTitle(const QString &name)
{
    if (!header)
        return;
    header->hide();
    header->SetTitleText(name);
}

// Parses into a local first, so a failed parse leaves read_, the budget and the fields untouched.
// True means that building has started, not that it is done; IsBuilt and SigBuilt tell that.
bool TLTaskmTplViewFrame::onReadReportFile(const QString &xml)
{
    ReportXmlElement root;
    if (!ParseReportXml(xml, &root)) {
        TL_LOG_INFO << "the sub-task report does not parse";
        return false;
    }
    // Has to be a member: the builder below looks elements up by index in read_, and for a long
    // form it runs after this method has returned.
    read_ = root;
    // A new budget for this read. It is shared because the choice questions are given it too.
    panel_budget_ = std::make_shared<ReportPanelBudget>();
    // Start gets the number of elements, a builder for one index and the finishing step.
    // fitted_width_ is still 0 if no resize has come before the read.
    slices_->Start(
        read_.children.size(),
        slices_->FittingFields(panel_budget_->parts, fitted_width_,
                               [this](int index) { BuildItem(read_.children.at(index)); }),
        [this] { FinishItems(); });
    return true;
}

// An element takes its number from item_count only in a branch that uses n++. Title, Selection,
// Text, Anonymous, Time therefore give Title 0, Text 1 and Time 2, while Selection, Anonymous and
// unknown tags use up no number.
void TLTaskmTplViewFrame::BuildItem(const ReportXmlElement &element)
{
    const QString &tag = element.tag;
    // A selection makes no field of its own. It is set aside until FinishItems, because the choice
    // it belongs to may not be built yet, and it returns before the budget is asked.
    if (tag == QLatin1String("Selection")) {
        read_selections_.append(ReadSelection(element, SelectionReading::Template));
        TL_LOG_DEBUG << read_selections_.last().name;
        return;
    }
    // An element the budget refuses is dropped whole: it gets no widget and no number.
    if (!panel_budget_->parts.TakeField(element))
        return;
    int &n = item_count;
    const QString name = element.attribute(QStringLiteral("name"));
    const QString itemId = element.attribute(QStringLiteral("item-id"));
    if (tag == QLatin1String("Title")) {
        AddTitle(element, n++);
    } else if (tag == QLatin1String("Text")) {
        auto *text = NewReportTextField(element, n++, slices_->ColumnWidget());
        texts.append(text);
        slices_->Column()->addWidget(text);
    } else if (tag == QLatin1String("Textbox")) {
        AddTextbox(element, n++);
    } else if (tag == QLatin1String("Choice")) {
        AddChoice(element, n++);
    } else if (tag == QLatin1String("Location")) {
        auto *location = new TLTaskmPreviewLocation(slices_->ColumnWidget());
        ShowReportText(location->label, name.trimmed());
        location->read_only = readOnly;
        location->check_box->setEnabled(!readOnly);
        location->item_id = itemId;
        location->SetElementInfo({n++, QString(), element.attributes});
        location->editable = Interactive();
        slices_->Column()->addWidget(location);
        locations.append(location);
    } else if (tag == QLatin1String("Time")) {
        AddTime(element, n++);
    } else if (tag == QLatin1String("Multimedia")) {
        AddMultimedia(element, n++);
    } else if (tag == QLatin1String("Attachment")) {
        AddAttachment(element, n++);
    } else if (tag == QLatin1String("Anonymous")) {
        // Only the exact value "1" ticks the box; "0", "true" or a missing value leaves it clear.
        anonymous = new TLTaskmPrevieAnonymous(slices_->ColumnWidget());
        ShowReportText(anonymous->label, name);
        anonymous->item_id = itemId;
        anonymous->check_box->setChecked(element.attribute(QStringLiteral("value")) == QLatin1String("1"));
        anonymous->check_box->setEnabled(!readOnly);
        slices_->Column()->addWidget(anonymous);
    }
}

// Runs after the last element. The selections must be linked before their list is cleared, and the
// parsed tree can go because no builder needs it any more.
void TLTaskmTplViewFrame::FinishItems()
{
    read_ = ReportXmlElement();
    panel_budget_->parts.ShowCutShortLine(field_layout, this);
    FinishQuestions(read_selections_, choices);
    read_selections_.clear();
}

void TLTaskmTplViewFrame::AddTitle(const ReportXmlElement &element, int index)
{
    title = new TLTaskmPreviewTite(slices_->ColumnWidget());
    // Connected before setText below, so that a signal the stored value sets off is passed on as
    // well.
    connect(title->line_edit, &TLLineEdit::SigTextIsExist, this, &TLTaskmTplViewFrame::SigTextIsExist);
    ShowReportText(title->label, element.attribute(QStringLiteral("name")));
    title->item_number = index;
    title->attributes = element.attributes;
    title->item_id = element.attribute(QStringLiteral("item-id"));
    title->line_edit->setText(element.attribute(QStringLiteral("value")));
    title->line_edit->setReadOnly(readOnly);
    // Holds when the element has no "length" attribute; otherwise TitleMaxLength decides from the
    // attribute's text.
    int limit = 255;
    for (const auto &attribute : element.attributes)
        if (attribute.first == QLatin1String("length"))
            limit = TitleMaxLength(attribute.second);
    title->line_edit->SetMaxLength(limit, false);
    if (readOnly)
        title->ShowAnswerView();
    slices_->Column()->addWidget(title);
}

void TLTaskmTplViewFrame::AddTextbox(const ReportXmlElement &element, int index)
{
    auto *textbox = new TLTaskmPreviewTextbox(slices_->ColumnWidget());
    ShowReportText(textbox->label, element.attribute(QStringLiteral("name")));
    textbox->item_id = element.attribute(QStringLiteral("item-id"));
    textbox->item_number = index;
    textbox->attributes = element.attributes;
    const QString value = element.attribute(QStringLiteral("value"));
    // The same "value" attribute has two meanings: the answer when a report exists, the hint shown
    // in the empty box when the form is still to be filled in. A read-only form without a report
    // shows neither.
    if (reportExists) {
        textbox->text_edit->setPlainText(value);
    } else if (!readOnly) {
        const double s = GetDpiScaleFactor();
        QFont font = this->font();
        font.setPixelSize(static_cast<int>(14 * s));
        // The hint is cut to one width with the font it is measured in, both scaled alike: at a
        // factor of 1.5 that is 705 pixels and a 21 pixel font.
        textbox->text_edit->setPlaceholderText(ElideTextToWidth(value, static_cast<int>(470 * s), font));
    }
    textbox->text_edit->setReadOnly(readOnly);
    for (const auto &attribute : element.attributes)
        if (attribute.first == QLatin1String("length"))
            if (const int limit = TextboxMaxLength(attribute.second))
                textbox->text_edit->SetMaxLength(limit);
    if (readOnly)
        textbox->ShowAnswerView();
    textboxes.append(textbox);
    slices_->Column()->addWidget(textbox);
}

void TLTaskmTplViewFrame::AddTime(const ReportXmlElement &element, int index)
{
    auto *time = new TLTaskmPreviewTime(slices_->ColumnWidget());
    ShowReportText(time->label, element.attribute(QStringLiteral("name")));
    time->item_id = element.attribute(QStringLiteral("item-id"));
    time->item_number = index;
    time->attributes = element.attributes;
    time->calendar_button->setEnabled(!readOnly);
    // Set before the stored value goes in; an empty value leaves the line edit as the widget made
    // it.
    time->SetTimeFormat(TaskTimeFormat());
    const QString value = element.attribute(QStringLiteral("value"));
    if (!value.isEmpty())
        time->line_edit->setText(value);
    slices_->Column()->addWidget(time);
    times.append(time);
}

void TLTaskmTplViewFrame::AddChoice(const ReportXmlElement &element, int index)
{
    // The flags are set and the question is in choices before AddChoiceOptions runs, since that
    // call receives both the question and the list and may build on them.
    TLTaskmPreviewChoice *question = NewChoiceQuestion(element, panel_budget_, !readOnly, slices_->ColumnWidget());
    question->values_are_answers = reportExists;
    question->time_format = TaskTimeFormat();
    question->task_picker = true;
    question->task_form = true;
    choices.append(question);
    slices_->Column()->addWidget(question);
    AddChoiceOptions(element, index, question, choices);
}

void TLTaskmTplViewFrame::AddMultimedia(const ReportXmlElement &element, int index)
{
    auto *field = new TLTaskmPreviewMultimedia(slices_->ColumnWidget());
    field->TakeElement(element, index, Interactive(), media_width, capture_group_id);
    field->taskm_group_id = group_id;
    field->taskm_id = taskm_id;
    field->task_id = task_id;
    field->read_only = readOnly;
    slices_->Column()->addWidget(field);
    media.append(field);
    // A working copy of the element that TakeElement stored. It grows by one child per pass, so
    // SetMediaInfo sees one child the first time and two the second, and the view for a tag is
    // added before its info is set. The full record is written back after the loop.
    ReportElementRecord record = field->element;
    for (const ReportXmlElement &child : element.children) {
        record.children.append({0, child.tag, child.attributes});
        field->AddMediaView(child.tag);
        field->SetMediaInfo(record, child.tag);
    }
    field->element = record;
}

void TLTaskmTplViewFrame::AddAttachment(const ReportXmlElement &element, int index)
{
    attachment = new TLTaskmPrevieAttachment(slices_->ColumnWidget());
    ShowReportText(attachment->label, element.attribute(QStringLiteral("name")));
    attachment->item_id = element.attribute(QStringLiteral("item-id"));
    // Interactive looks only at the mode, so a read-only form in mode 1 or 2 needs the second test
    // to come out as not editable.
    attachment->editable = Interactive() && !readOnly;
    attachment->read_only = readOnly;
    // A read-only report offers no "+" it could not act on.
    attachment->add_button->setHidden(readOnly);
    attachment->item_number = index;
    attachment->attributes = element.attributes;
    attachment->group_id = group_id;
    attachment->taskm_id = taskm_id;
    attachment->task_id = task_id;
    for (const ReportXmlElement &child : element.children)
        attachment->child_files.append(child.attributes);
    slices_->Column()->addWidget(attachment);
    // The field is the timer's context object, so the call is dropped if the field is destroyed
    // first. The ids and child_files are in place by the time it fires.
    QTimer::singleShot(kStoredFilesDelayMs, attachment, &TLTaskmPrevieAttachment::onTimer);
}

// Works in logical pixels: 900 device pixels at a factor of 1.5 make w 600, so the fields get 570
// and the header 600. The width is kept for a form that is read after this resize.
void TLTaskmTplViewFrame::resizeEvent(QResizeEvent *event)
{
    const int w = static_cast<int>(event->size().width() / GetDpiScaleFactor());
    fitted_width_ = w - 30;
    slices_->FixFieldWidths(fitted_width_);
    FixWidth(header, w);
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}
