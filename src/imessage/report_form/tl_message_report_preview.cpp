/*
 * Turns a report template's XML into a column of field widgets inside a scroll area.
 * ReadReportFile parses the source and BuildItems keeps the tree in read_, handing slices_ two
 * callbacks: BuildItem, which takes one child of the root by index, and FinishItems for the end.
 * BuildItem asks slices_ for the parent and layout of each widget, numbers fields through
 * item_count and stores them in the public lists and pointers. Selection elements wait in
 * read_selections_ until FinishItems passes them on with the collected choices.
 */
#include "tl_message_report_preview.h"

#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_report_form_frame.h"
#include "tl_pain_text_edit.h"
#include "tl_report_caption.h"
#include "tl_report_field_label.h"
#include "tl_report_preview_attachment.h"
#include "tl_report_preview_choice.h"
#include "tl_report_preview_fields.h"
#include "tl_report_preview_location.h"
#include "tl_report_preview_multimedia.h"
#include "tl_report_select_item.h"
#include "tl_regular_file.h"
#include "tl_report_xml.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"

#include <QResizeEvent>

// The initialisers follow the order of declaration: field_layout is declared before slices_, so it
// already exists when slices_ is given it. Keep that order if members are moved.
TLMessageReportPreview::TLMessageReportPreview(int formMode, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , field_layout(new BasicDpiAwareLayout<QVBoxLayout>())
    , mode(formMode)
    , slices_(new ReportFormSlices(field_layout, this))
{
    connect(slices_, &ReportFormSlices::Built, this, &TLMessageReportPreview::SigBuilt);
    SetReportFieldLayout(field_layout);
    auto *inner = new BasicDpiAwareWidget<QWidget>();
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    // field_layout was made without a parent; adding it here gives it one, and with it an owner.
    innerLayout->addLayout(field_layout);
    innerLayout->addSpacing(ScaleTruncated(80, dpi_scale_));
    // The stretch takes up spare height, so the fields of a short form stay at the top instead of
    // spreading out.
    innerLayout->addStretch(2);

    scroll_area = NewReportFormScrollArea(inner, this);
}

TLMessageReportPreview::~TLMessageReportPreview() = default;

bool TLMessageReportPreview::ReadReportFile(QString source)
{
    if (mode == 1)
        ForgetDropDownPanelsOf(this);
    ReportXmlElement root;
    bool parsed = false;
    if (mode == 3) {
        parsed = ParseReportXml(source, &root);
    } else {
        QByteArray content;
        // The read is bounded by kMaxReportFileBytes, and a failed read skips the parse, so both
        // failures end in the same false.
        parsed = ReadRegularFile(source, kMaxReportFileBytes, &content) && ParseReportXml(content, &root);
    }
    if (!parsed) {
        TL_LOG_INFO << "the report template does not open or parse";
        return false;
    }
    BuildItems(root);
    return true;
}

void TLMessageReportPreview::BuildItems(const ReportXmlElement &root)
{
    // Has to exist before Start, because the slicing is given its parts and BuildItem dereferences
    // it. It is shared because choice questions are handed it too.
    panel_budget_ = std::make_shared<ReportPanelBudget>();
    // A copy, since building may go on after ReadReportFile has returned and its local root is
    // gone; the callback below indexes into this member.
    read_ = root;
    slices_->Start(
        read_.children.size(),
        slices_->FittingFields(panel_budget_->parts, fitted_width_,
                               [this](int index) { BuildItem(read_.children.at(index)); }),
        [this] { FinishItems(); });
}

// Numbers go to fields in template order, from item_count. Selection, Anonymous, Result and
// unknown tags take none: Title, Text, Anonymous, Textbox gives 0, 1, none, 2.
void TLMessageReportPreview::BuildItem(const ReportXmlElement &element)
{
    const QString &tag = element.tag;
    // Handled before the budget is asked, so a dependent item uses none of it and is still
    // recorded once the budget refuses fields.
    if (tag == QLatin1String("Selection")) {
        read_selections_.append(ReadSelection(element, SelectionReading::Template));
        return;
    }
    // A refused element leaves no widget and uses no number, so the numbers of the fields that are
    // built stay consecutive.
    if (!panel_budget_->parts.TakeField(element))
        return;
    const bool editable = IsEditable();
    // A reference, so each n++ below advances the member and the count carries over to the next
    // slice.
    int &n = item_count;
    const QString name = element.attribute(QStringLiteral("name"));
    const QString itemId = element.attribute(QStringLiteral("item-id"));
    if (tag == QLatin1String("Title")) {
        AddTitle({n++, QString(), element.attributes}, element.attribute(QStringLiteral("value")), name, itemId);
    } else if (tag == QLatin1String("Text")) {
        auto *text = NewReportTextField(element, n++, slices_->ColumnWidget());
        texts.append(text);
        slices_->Column()->addWidget(text);
    } else if (tag == QLatin1String("Textbox")) {
        AddTextbox({n++, QString(), element.attributes}, element.attribute(QStringLiteral("value")), name, itemId);
    } else if (tag == QLatin1String("Choice")) {
        AddChoice(element, n++);
    } else if (tag == QLatin1String("Location")) {
        auto *location = new TLReportPreviewLocation(slices_->ColumnWidget());
        ShowReportText(location->label, name.trimmed());
        location->item_number = n++;
        location->attributes = element.attributes;
        location->item_id = itemId;
        location->editable = editable;
        location->check_box->setEnabled(editable);
        slices_->Column()->addWidget(location);
        locations.append(location);
    } else if (tag == QLatin1String("Time")) {
        auto *time = new TLReportPreviewTime(slices_->ColumnWidget());
        ShowReportText(time->label, name);
        time->item_id = itemId;
        time->item_number = n++;
        time->attributes = element.attributes;
        time->calendar_button->setEnabled(editable);
        times.append(time);
        slices_->Column()->addWidget(time);
    } else if (tag == QLatin1String("Multimedia")) {
        AddMultimedia(element, n++);
    } else if (tag == QLatin1String("Attachment")) {
        attachment = new TLReportPrevieAttachment(slices_->ColumnWidget());
        ShowReportText(attachment->label, name);
        attachment->item_id = itemId;
        attachment->editable = editable;
        attachment->item_number = n++;
        attachment->attributes = element.attributes;
        attachment->add_button->setEnabled(editable);
        slices_->Column()->addWidget(attachment);
    } else if (tag == QLatin1String("Anonymous")) {
        anonymous = new TLReportPrevieAnonymous(slices_->ColumnWidget());
        ShowReportText(anonymous->label, name);
        anonymous->item_id = itemId;
        anonymous->check_box->setChecked(IsChosenValue(element.attribute(QStringLiteral("value"))));
        anonymous->check_box->setEnabled(editable);
        slices_->Column()->addWidget(anonymous);
    } else if (tag == QLatin1String("Result")) {
        // Result adds no widget to the column; its name and text are left in members for the
        // owner.
        result_name = name;
        result_text = ResultText(element);
    }
}

void TLMessageReportPreview::FinishItems()
{
    // No BuildItem call follows, so the copied tree can be released here.
    read_ = ReportXmlElement();
    panel_budget_->parts.ShowCutShortLine(field_layout, this);
    // Linking waits until now because choices is complete only after the last element has been
    // built.
    FinishQuestions(read_selections_, choices);
    read_selections_.clear();
}

// The question joins choices before its options are added, so the list AddChoiceOptions receives
// already contains it.
void TLMessageReportPreview::AddChoice(const ReportXmlElement &element, int number)
{
    TLReportPreviewChoice *question = NewChoiceQuestion(element, panel_budget_, IsEditable(), slices_->ColumnWidget());
    choices.append(question);
    slices_->Column()->addWidget(question);

    AddChoiceOptions(element, number, question, choices);
}

void TLMessageReportPreview::AddMultimedia(const ReportXmlElement &element, int number)
{
    auto *field = new TLReportPreviewMultimedia(slices_->ColumnWidget());
    // media_width and group_id are read at this moment, so a value the owner sets later does not
    // reach this field.
    field->TakeElement(element, number, IsEditable(), media_width, group_id);
    slices_->Column()->addWidget(field);
    media.append(field);
    for (const ReportXmlElement &child : element.children) {
        field->element.children.append({0, child.tag, child.attributes});
        field->AddMedia(child.tag);
    }
    // A preview records nothing.
    for (QWidget *slot : {static_cast<QWidget *>(field->audio), static_cast<QWidget *>(field->picture),
                          static_cast<QWidget *>(field->video)}) {
        // A slot may be null, so each is checked. The casts above give the three pointers one
        // common type for the list.
        if (slot)
            slot->setEnabled(IsEditable());
    }
}

void TLMessageReportPreview::AddTitle(ReportItemRecord record, QString value, QString name, QString itemId)
{
    title = new TLReportPreviewTite(slices_->ColumnWidget());
    connect(title->line_edit, &TLLineEdit::SigTextIsExist, this, &TLMessageReportPreview::SigTextIsExist);
    ShowReportText(title->label, name);
    // The template's value is shown as a placeholder, not entered as text, so an untouched title
    // still reads as empty.
    title->line_edit->setPlaceholderText(value);
    title->item_number = record.index;
    title->text = record.tag;
    title->attributes = record.attributes;
    title->item_id = itemId;
    title->line_edit->setReadOnly(!IsEditable());
    title->line_edit->SetMaxLength(TitleMaxLength(FirstAttribute(record.attributes, QStringLiteral("length"))), false);
    slices_->Column()->addWidget(title);
}

void TLMessageReportPreview::AddTextbox(ReportItemRecord record, QString value, QString name, QString itemId)
{
    auto *textbox = new TLReportPreviewTextbox(slices_->ColumnWidget());
    ShowReportText(textbox->label, name);
    textbox->item_id = itemId;
    textbox->item_number = record.index;
    textbox->text = record.tag;
    textbox->attributes = record.attributes;
    const double s = GetDpiScaleFactor();
    QFont font = this->font();
    font.setPixelSize(static_cast<int>(14 * s));
    // The hint is cut to the width measured with a 14 px font scaled like the form. At scale 1.5
    // that is a 21 px font and 705 pixels when editable, 480 when read-only. The font made above
    // serves this measurement and is not set on the editor.
    textbox->text_edit->setPlaceholderText(ElideTextToWidth(value, static_cast<int>((IsEditable() ? 470 : 320) * s), font));
    textbox->text_edit->setReadOnly(!IsEditable());
    // A limit of 0 leaves the editor's own limit as it is.
    if (const int limit = TextboxMaxLength(FirstAttribute(record.attributes, QStringLiteral("length"))))
        textbox->text_edit->SetMaxLength(limit);
    textboxes.append(textbox);
    slices_->Column()->addWidget(textbox);
}

void TLMessageReportPreview::resizeEvent(QResizeEvent *event)
{
    // Converts to logical pixels before taking off the margin: 900 pixels at scale 1.5 become 600,
    // then 570.
    const int w = static_cast<int>(event->size().width() / GetDpiScaleFactor()) - 30;
    // Remembered for BuildItems, which may run after this resize, while the next line adjusts the
    // fields through slices_.
    fitted_width_ = w;
    slices_->FixFieldWidths(w);
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}
