/*
 * Builds a read-only view of an answered report from its XML. ShowReport parses the text and hands
 * the top-level elements to the slice builder, which calls ShowElement by index; that picks a
 * field widget by tag and adds it to the builder's column. Selection elements are just collected
 * on the way, and the finishing step links them to the chosen options once the choice fields
 * exist. Fields are also remembered by kind, and resizeEvent goes through those members to set
 * their widths again.
 */
#include "tl_message_report_detail.h"

#include "collaboration/tl_task_details_report_ui.h"
#include "tl_dpi_scale.h"
#include "report_form/tl_report_caption.h"
#include "report_form/tl_report_field_label.h"
#include "report_form/tl_report_form_frame.h"
#include "tl_report_tip_answer_fields.h"
#include "tl_report_tip_attachment.h"
#include "tl_report_tip_choice.h"
#include "tl_report_tip_multimedia.h"
#include "report_form/tl_report_xml.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// items_layout is declared before slices_, so it is already set when the slice builder receives
// it; keep the members in that order.
TLMessageTipReportView::TLMessageTipReportView(int viewMode, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , items_layout(new QVBoxLayout())
    , mode(viewMode)
    , slices_(new ReportFormSlices(items_layout, this))
{
    connect(slices_, &ReportFormSlices::Built, this, &TLMessageTipReportView::SigBuilt);
    context.mode = viewMode;
    const double s = GetDpiScale();
    auto *inner = new BasicDpiAwareWidget<QWidget>();
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(0);
    // Outside mode 1 task_header stays null, which SetReportHeader and resizeEvent check for.
    if (mode == 1) {
        task_header = new TLTaskDetailsReportUI(1, inner);
        innerLayout->addWidget(task_header);
        innerLayout->addSpacing(ScaleRounded(8, s));
    }
    items_layout->setSpacing(ScaleRounded(20, s));
    // The side margins add up to 35 logical pixels, the amount FieldWidth and resizeEvent take off
    // the view's width; change them together.
    items_layout->setContentsMargins(ScaleRounded(15, s), 0, ScaleRounded(20, s), 0);
    innerLayout->addLayout(items_layout);
    innerLayout->addSpacing(ScaleRounded(80, s));
    // The stretch takes up spare height, so a short report stays at the top instead of spreading
    // out.
    innerLayout->addStretch(2);

    NewReportFormScrollArea(inner, this);
}

TLMessageTipReportView::~TLMessageTipReportView() = default;

// The width left for a field between the side margins, rounded down. A view 770 pixels wide at
// scale 2 gives 385 - 35 = 350.
int TLMessageTipReportView::FieldWidth() const
{
    return static_cast<int>(width() / GetDpiScale() - 35);
}

// Turns the logical width back into device pixels, 350 into 700 at scale 2, using the view's
// present size. To follow later resizes the field must also be stored in one of the members
// resizeEvent reads.
void TLMessageTipReportView::AddField(QWidget *field)
{
    field->setFixedWidth(static_cast<int>(FieldWidth() * GetDpiScale()));
    slices_->Column()->addWidget(field);
}

void TLMessageTipReportView::SetReportHeader(const QString &title, const QString &reportUser, qint64 reportTime)
{
    if (!task_header)
        return;
    task_header->SetReportedByText(tr("Reported By: %1").arg(reportUser));
    task_header->SetReportTime(ChangeMsecsToDateTime(reportTime));
    task_header->SetTitleText(title);
}

// A parse failure returns before anything is touched. Otherwise the elements are kept in read_,
// not in a local, because the callbacks index into it after this method may have returned.
bool TLMessageTipReportView::ShowReport(const QString &xmlText)
{
    ReportXmlElement root;
    if (!ParseReportXml(xmlText, &root))
        return false;
    // A new budget for this report; the callbacks and the choice fields share it, so it is held by
    // shared pointer.
    budget_ = std::make_shared<ReportAnswerBudget>();
    read_ = root;
    slices_->Start(
        read_.children.size(),
        ReportFormSlices::CountingParts(budget_->panels.parts,
                                        [this](int index) { ShowElement(read_.children.at(index)); }),
        [this] {
            // Runs once the elements have been gone through, so the parsed tree can be released.
            read_ = ReportXmlElement();
            budget_->panels.parts.ShowCutShortLine(items_layout, this);
            // Selections are linked last because one may stand before its choice in the form, and
            // linking needs that choice's option lines to exist.
            onReadSelectionList(read_selections_);
            read_selections_.clear();
        });
    return true;
}

// Shows one top-level element. A tag that matches no branch adds no widget.
void TLMessageTipReportView::ShowElement(const ReportXmlElement &element)
{
    const QString kName = QStringLiteral("name");
    const QString kValue = QStringLiteral("value");
    const QString kItemId = QStringLiteral("item-id");
    const QString kLength = QStringLiteral("length");
    const QString &tag = element.tag;
    // The budget is asked before a widget is created, so a refused element costs none.
    if (!budget_->panels.parts.TakeField(element))
        return;
    if (tag == QLatin1String("Title")) {
        title_field = new TLReportTipPreviewTite(slices_->ColumnWidget());
        title_field->SetValues(element.attribute(kName), element.attribute(kValue));
        AddField(title_field);
    } else if (tag == QLatin1String("Text")) {
        auto *paragraph = NewReportFieldLabel(slices_->ColumnWidget());
        // Paragraphs bypass AddField: their width is given in logical pixels, here and again
        // through ReflowReportText on a resize.
        paragraph->SetFixedWidthScaled(FieldWidth(), false);
        ShowReportText(paragraph, element.attribute(kName));
        text_paragraphs.append(paragraph);
        slices_->Column()->addWidget(paragraph);
    } else if (tag == QLatin1String("Textbox")) {
        auto *box = new TLMessageReportTipPreviewTextbox(slices_->ColumnWidget());
        box->SetValues(element.attribute(kLength), element.attribute(kValue), element.attribute(kName),
                       element.attribute(kItemId));
        AddField(box);
        textbox_fields.append(box);
    } else if (tag == QLatin1String("Choice")) {
        const QString itemId = element.attribute(kItemId);
        // Options and selections find their choice by item id, so a choice without one could not
        // be filled.
        if (itemId.isEmpty())
            return;
        // A repeated item id adds to the field already shown, which keeps its first title and
        // type. Two Choice elements with id 7, one with A chosen and one with C, give one field
        // listing A and C.
        TLReportTipPreviewChoice *choice = nullptr;
        for (TLReportTipPreviewChoice *known : choice_fields)
            if (!choice && known->item_id == itemId)
                choice = known;
        if (!choice) {
            choice = new TLReportTipPreviewChoice(slices_->ColumnWidget());
            choice->budget = budget_;
            ShowReportText(choice->title, element.attribute(kName));
            choice->item_id = itemId;
            choice->type = element.attribute(QStringLiteral("type"));
            AddField(choice);
            choice_fields.append(choice);
        }
        // Options that were not chosen are left out, so the field lists just the answer.
        for (const ReportXmlElement &option : element.children)
            if (IsChosenValue(option.attribute(kValue)))
                AddChoiceOption(itemId, option.attribute(kName), option.attribute(kItemId));
    } else if (tag == QLatin1String("Location")) {
        AddLocation(element.attribute(kName), element.attribute(QStringLiteral("address")),
                    element.attribute(QStringLiteral("latitude")), element.attribute(QStringLiteral("longitude")),
                    element.attribute(kItemId));
    } else if (tag == QLatin1String("Time")) {
        auto *time = new TLReportTipPreviewTime(slices_->ColumnWidget());
        time->SetValues(element.attribute(kName), element.attribute(kValue));
        AddField(time);
        time_fields.append(time);
    } else if (tag == QLatin1String("Multimedia")) {
        auto *media = new TLReportTipPreviewMultimedia(slices_->ColumnWidget());
        // Its title is laid out at once; the bubbles get their width with the
        // view's next resize.
        media->title->SetFixedWidthScaled(FieldWidth(), false);
        ShowReportText(media->title, element.attribute(kName));
        media->context = context;
        slices_->Column()->addWidget(media);
        multimedia_fields.append(media);
        // A slot with an empty value has no file behind it and gets no bubble. The slot's tag goes
        // along as the entry's first field, which attachments leave empty.
        for (const ReportXmlElement &slot : element.children)
            if (!slot.attribute(kValue).isEmpty())
                media->AddMediaItem(ReportFileEntry{slot.tag, slot.attribute(kLength), slot.attribute(kValue),
                                                    slot.attribute(kName)});
    } else if (tag == QLatin1String("Attachment")) {
        attachment_field = new TLReportTipPrevieAttachment(slices_->ColumnWidget());
        const QString name = element.attribute(kName);
        // A blank name hides the title, so no empty line stands above the files.
        attachment_field->title->setVisible(!name.trimmed().isEmpty());
        ShowReportText(attachment_field->title, name);
        attachment_field->context = context;
        AddField(attachment_field);
        for (const ReportXmlElement &file : element.children)
            attachment_field->AddAttachmentItem(ReportFileEntry{QString(), file.attribute(kLength),
                                                                file.attribute(kValue), file.attribute(kName)});
    } else if (tag == QLatin1String("Selection")) {
        // Read into a record now, since read_ is cleared before the selections are linked.
        read_selections_.append(ReadSelection(element, SelectionReading::Submitted));
    }
}

void TLMessageTipReportView::AddLocation(const QString &name, const QString &address, const QString &latitude,
                                         const QString &longitude, const QString &itemId)
{
    Q_UNUSED(itemId)
    auto *location = new TLReportTipPreviewLocation(slices_->ColumnWidget());
    location->SetValues(name, address, latitude, longitude);
    AddField(location);
    location_fields.append(location);
}

// Does nothing when no field has this choice id. ShowElement keeps the ids it adds distinct, so an
// option lands in one field.
void TLMessageTipReportView::AddChoiceOption(const QString &choiceItemId, const QString &optionName,
                                             const QString &optionItemId)
{
    for (TLReportTipPreviewChoice *choice : choice_fields)
        if (choice->item_id == choiceItemId)
            choice->AddOption(optionItemId, optionName);
}

// Matches on two levels: a selection to the choice with its item id, then a group to the option
// line with its item id. For selection q1 with groups o1 and o2, where just o2 was chosen, the o2
// items appear and o1 finds no line.
void TLMessageTipReportView::onReadSelectionList(const QList<SelectionRecord> &selections)
{
    for (const SelectionRecord &selection : selections) {
        for (TLReportTipPreviewChoice *choice : choice_fields) {
            if (choice->item_id != selection.item_id)
                continue;
            // The lines may grow while their items are shown; walk a copy.
            const QList<TLReportCaption *> lines = choice->option_lines;
            for (TLReportCaption *line : lines) {
                for (const SelectionGroupRecord &group : selection.groups) {
                    if (group.item_id == OptionItemIdOf(line)) {
                        ShowSelectionItems(choice, group, selections);
                        // A line takes the first group that matches it; later groups with the same
                        // id are passed over.
                        break;
                    }
                }
            }
        }
    }
}

void TLMessageTipReportView::ShowSelectionItems(TLReportTipPreviewChoice *choice, const SelectionGroupRecord &group,
                                                const QList<SelectionRecord> &selections)
{
    choice->ShowSelectionItems(group, selections);
}

// Works out one logical width from the new size and applies it to what has been built so far.
// Fields added later take theirs from FieldWidth, which uses the same formula.
void TLMessageTipReportView::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    const double s = GetDpiScale();
    const int w = static_cast<int>(event->size().width() / s - 35);
    for (TLReportCaption *paragraph : text_paragraphs)
        ReflowReportText(paragraph, w);
    // The members hold different widget types, so they are gathered as plain widgets to set the
    // width in one place.
    QList<QWidget *> fields;
    if (title_field)
        fields << title_field;
    if (attachment_field)
        fields << attachment_field;
    for (QWidget *field : choice_fields)
        fields << field;
    for (QWidget *field : textbox_fields)
        fields << field;
    for (QWidget *field : location_fields)
        fields << field;
    for (QWidget *field : time_fields)
        fields << field;
    for (QWidget *field : multimedia_fields)
        fields << field;
    for (QWidget *field : fields)
        field->setFixedWidth(static_cast<int>(w * s));
    // The title inside a multimedia field wraps its own text, so widening the field is not enough
    // and it is reflowed as well.
    for (TLReportTipPreviewMultimedia *media : multimedia_fields)
        ReflowReportText(media->title, w);
    // The header lies outside the margins of items_layout, so the 35 is added back: at scale 2,
    // (350 + 35) * 2 gives the full 770 pixels.
    if (task_header)
        task_header->setFixedWidth(static_cast<int>((w + 35) * s));
}
