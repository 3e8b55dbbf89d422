/*
 * Turns the widgets of a filled-in report form into the node lists of a request. Collect walks the
 * form's positions from 0 up; at each one the helpers copy the element's template attributes, put
 * the typed or picked value in and append the result to the list for its kind. Since those lists
 * are separate, the order of the form survives in the sequence numbers taken from counter_.
 * WriteChoice and WritePanel call each other to reach the items that depend on an option, moving
 * the same counter on. One object serves one form and one request, because the counter and the
 * lists are not reset between runs.
 */
#include "tl_tip_report_answers.h"

#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_pain_text_edit.h"
#include "report_form/tl_report_preview_attachment.h"
#include "report_form/tl_report_preview_choice.h"
#include "report_form/tl_report_preview_fields.h"
#include "report_form/tl_report_preview_location.h"
#include "report_form/tl_report_preview_multimedia.h"
#include <QLabel>
#include "report_form/tl_report_select_item.h"
#include "tl_text_helpers.h"
#include "tl_xml_document.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Replaces the value in place; an attribute the element lacks is not added.
// The service writes the values into the answered form as they come.
void SetAttribute(ReportAttributes &attributes, const QString &key, const QString &value)
{
    // The first pair with the key is the one changed. Callers pass their own copy of the
    // attributes, so the form's template stays as it was.
    for (auto &pair : attributes) {
        if (pair.first == key) {
            pair.second = XmlWritableText(value);
            return;
        }
    }
}

QString AttributeValue(const ReportAttributes &attributes, const QString &key)
{
    for (const auto &pair : attributes) {
        if (pair.first == key)
            return pair.second;
    }
    // A missing key gives a null string, so a comparison with a literal such as "other option"
    // simply fails.
    return QString();
}

TipReportNodeInfo Node(int seq, const ReportAttributes &attributes, const QString &name = QString())
{
    TipReportNodeInfo node;
    node.seq = seq;
    node.node_name = name;
    node.attribute = attributes;
    return node;
}

TipReportNodeGroupInfo TextItem(int seq, const TLReportPreviewTxte *text)
{
    TipReportNodeGroupInfo item;
    item.seq = seq;
    item.attribute = text->attributes;
    // Children are numbered by their place under the text, apart from the form's own count: three
    // children get 0, 1 and 2 even when the text itself is number 7.
    for (int i = 0; i < text->children.size(); ++i)
        item.item.append(Node(i, text->children.at(i).attributes, text->children.at(i).tag));
    return item;
}

TipReportNodeInfo TextboxItem(int seq, TLReportPreviewTextbox *box)
{
    ReportAttributes attributes = box->attributes;
    SetAttribute(attributes, QStringLiteral("value"), box->text_edit->toPlainText());
    return Node(seq, attributes);
}

TipReportNodeInfo TimeItem(int seq, TLReportPreviewTime *time)
{
    ReportAttributes attributes = time->attributes;
    const QString value = TipReportTimeValue(time->date, time->date_time);
    TL_LOG_DEBUG << "tip report time: " << value;
    SetAttribute(attributes, QStringLiteral("value"), value);
    return Node(seq, attributes);
}

TLReportPreviewMultimediaSlot *SlotOfTag(const TLReportPreviewMultimedia *media, const QString &tag)
{
    if (tag == QLatin1String("Video"))
        return media->video;
    if (tag == QLatin1String("Audio"))
        return media->audio;
    if (tag == QLatin1String("Picture"))
        return media->picture;
    return nullptr;
}

TipReportNodeGroupInfo MultimediaItem(int seq, const TLReportPreviewMultimedia *media)
{
    TipReportNodeGroupInfo item;
    item.seq = seq;
    item.attribute = media->element.attributes;
    for (const ReportItemRecord &child : media->element.children) {
        ReportAttributes attributes = child.attributes;
        const bool mediaTag = child.tag == QLatin1String("Video") || child.tag == QLatin1String("Audio")
            || child.tag == QLatin1String("Picture");
        // On a media child no template value survives: name, value and length come from the slot,
        // other attributes are emptied, and without a slot all of them are. Children with other
        // tags keep their attributes untouched.
        if (mediaTag) {
            const TLReportPreviewMultimediaSlot *slot = SlotOfTag(media, child.tag);
            for (auto &pair : attributes) {
                if (pair.first == QLatin1String("name"))
                    pair.second = slot ? XmlWritableText(slot->file_name) : QString();
                else if (pair.first == QLatin1String("value"))
                    pair.second = slot ? XmlWritableText(slot->file_path) : QString();
                else if (pair.first == QLatin1String("length"))
                    pair.second = slot ? QString::number(slot->size) : QString();
                else
                    pair.second.clear();
            }
        }
        // Children are all numbered 0 here; their tag and their place in the list tell them apart.
        item.item.append(Node(0, attributes, child.tag));
    }
    return item;
}

} // namespace

// The day comes from the first argument and just the time of day from the second. Without an AM/PM
// mark in its format, hh gives 24-hour text, so half past nine in the evening reaches
// FormatTimeAmPm as 21:30. Both formats pass through tr, so a translation can change the text that
// is sent.
QString TipReportTimeValue(const QDate &date, const QDateTime &dateTime)
{
    return QStringLiteral("%1 %2").arg(date.toString(QObject::tr("MM/dd/yyyy")),
                                       FormatTimeAmPm(dateTime.toString(QObject::tr("hh:mm"))));
}

// Both pointers are borrowed and used without a null check, so the form and the request must
// outlive the call to Collect.
TLTipReportAnswers::TLTipReportAnswers(TLMessageReportPreview *form, BllTipReportStructIn *request)
    : form_(form)
    , request_(request)
{
}

void TLTipReportAnswers::Collect()
{
    for (int i = 0; i < form_->item_count; ++i) {
        // The title is tested before anything is written in a pass, and its text does not change
        // during the loop. A blank title therefore ends each pass at the continue, and no item
        // gets into the lists. Trimming serves the test alone; title_text_ keeps the spaces as
        // typed.
        if (form_->title) {
            title_text_ = form_->title->line_edit->text();
            if (title_text_.trimmed().isEmpty()) {
                title_missing_ = true;
                form_->title->required_hint->show();
                form_->title->line_edit->setFocus();
                continue;
            }
            // The title waits for its own position, so that counter_ holds the right number when
            // WriteTitle reads it.
            if (i == form_->title->item_number)
                WriteTitle();
        }
        // In this and the following loops the break means that one element of a kind is taken per
        // position.
        for (TLReportPreviewChoice *choice : qAsConst(form_->choices)) {
            if (choice->element_number == i) {
                WriteChoice(choice, choice->element_attributes, 1);
                break;
            }
        }
        for (TLReportPreviewLocation *location : qAsConst(form_->locations)) {
            if (location->item_number == i) {
                ReportAttributes attributes = location->attributes;
                SetAttribute(attributes, QStringLiteral("address"), location->address);
                SetAttribute(attributes, QStringLiteral("latitude"), location->latitude);
                SetAttribute(attributes, QStringLiteral("longitude"), location->longitude);
                request_->location.append(Node(counter_, attributes));
                break;
            }
        }
        for (TLReportPreviewTime *time : qAsConst(form_->times)) {
            if (time->item_number == i) {
                request_->Time.append(TimeItem(counter_, time));
                break;
            }
        }
        for (TLReportPreviewTextbox *box : qAsConst(form_->textboxes)) {
            if (box->item_number == i) {
                request_->Textbox.append(TextboxItem(counter_, box));
                break;
            }
        }
        for (TLReportPreviewTxte *text : qAsConst(form_->texts)) {
            if (text->item_number == i) {
                request_->Text.append(TextItem(counter_, text));
                break;
            }
        }
        for (TLReportPreviewMultimedia *media : qAsConst(form_->media)) {
            if (media->element.number == i) {
                request_->MultimediaArr.append(MultimediaItem(counter_, media));
                break;
            }
        }
        if (form_->attachment && form_->attachment->item_number == i) {
            request_->tip_annex.seq = counter_;
            request_->tip_annex.attribute = form_->attachment->attributes;
            request_->tip_annex.item.clear();
            // The files are looked up at this moment, so a row whose file has been moved or
            // deleted since it was added is left out of the list.
            for (const TLReportPrevieAttachmentItem *row : qAsConst(form_->attachment->rows)) {
                if (QFileInfo::exists(row->path))
                    request_->tip_annex.item.append(row->path);
            }
            request_->has_tip_annex = true;
        }
        // Dependent items have already moved the counter. A choice numbered 2 with two dependent
        // items uses 2, 3 and 4, and this step gives 5 to the next position, whose i is still 3.
        ++counter_;
    }
    // Coming after the loop, the form's own box overrides a code written by a box inside a panel.
    // Without such a box the request keeps the code it has.
    if (form_->anonymous)
        request_->anonymous_report = form_->anonymous->check_box->isChecked() ? 7 : 12;
}

// Relies on Collect having read title_text_ and checked that the form has a title.
void TLTipReportAnswers::WriteTitle()
{
    ReportAttributes attributes = form_->title->attributes;
    SetAttribute(attributes, QStringLiteral("value"), title_text_);
    request_->Title = Node(counter_, attributes);
    request_->has_title = true;
}

TipReportNodeGroupInfo TLTipReportAnswers::ChoiceItem(TLReportChoiceField *field, const ReportAttributes &attributes) const
{
    TipReportNodeGroupInfo item;
    item.seq = counter_;
    item.attribute = attributes;
    // An editable drop-down has its answer in chosen_options; other choices are read from their
    // rows.
    if (field->editable && field->IsDropDown()) {
        for (const ReportItemRecord &option : qAsConst(field->dropdown_options)) {
            ReportAttributes values = option.attributes;
            bool chosen = false;
            for (const ReportItemRecord &picked : qAsConst(field->chosen_options))
                chosen = chosen || picked.index == option.index;
            // Options not picked are sent too, with an empty value that replaces whatever the
            // template held. With indexes 0, 1 and 2 and only 1 picked, the values are empty, "1"
            // and empty.
            SetAttribute(values, QStringLiteral("value"), chosen ? QStringLiteral("1") : QString());
            item.item.append(Node(option.index, values));
        }
        return item;
    }
    for (TLReportPreviewChoiceItem *row : qAsConst(field->rows)) {
        ReportAttributes values = row->attributes;
        // A row with neither button has no state to read and keeps its template value.
        if (row->check_box || row->radio_button)
            SetAttribute(values, QStringLiteral("value"), row->IsChecked() ? QStringLiteral("1") : QString());
        // The text typed for this kind of row replaces its name, while value still tells whether
        // the row is checked.
        if (AttributeValue(values, QStringLiteral("type")) == QLatin1String("other option"))
            SetAttribute(values, QStringLiteral("name"), row->other_text->text());
        item.item.append(Node(row->index, values));
    }
    return item;
}

// A top-level choice (depth 1) goes into the list after the dependent items
// of its options; a nested one before them.
void TLTipReportAnswers::WriteChoice(TLReportChoiceField *field, const ReportAttributes &attributes, int depth)
{
    // Built before any panel is written, because ChoiceItem reads counter_ and WritePanel moves it
    // on. Built later, the choice would carry the number of its last dependent item.
    const TipReportNodeGroupInfo item = ChoiceItem(field, attributes);
    if (auto *top = qobject_cast<TLReportPreviewChoice *>(field)) {
        if (field->editable && field->IsDropDown()) {
            for (const ReportItemRecord &option : qAsConst(field->dropdown_options)) {
                // A panel and its item count sit in two maps under the same option index; an
                // option missing from either writes no dependent items.
                if (top->dropdown_panels.contains(option.index) && top->dependent_groups.contains(option.index))
                    WritePanel(top->dropdown_panels.value(option.index),
                               top->dependent_groups.value(option.index).group.count, depth);
            }
        } else {
            for (TLReportPreviewChoiceItem *row : qAsConst(field->rows)) {
                if (top->inline_panels.contains(row))
                    WritePanel(top->inline_panels.value(row), row->group.count, depth);
            }
        }
        request_->Choice.append(item);
        return;
    }
    request_->Choice.append(item);
    auto *nested = qobject_cast<TLSelectItemChoice *>(field);
    if (!nested)
        return;
    if (field->editable && field->IsDropDown()) {
        for (const ReportItemRecord &option : qAsConst(field->dropdown_options))
            WritePanel(nested->DropDownPanel(option), nested->GetOptionItemCount(option), depth + 1);
    } else {
        for (TLSelectItemChoiceItem *row : nested->ChoiceRows()) {
            for (TLSelectItem *panel : nested->InlinePanels(row))
                WritePanel(panel, panel->group_count, depth + 1);
        }
    }
}

void TLTipReportAnswers::WritePanel(TLSelectItem *panel, int count, int depth)
{
    if (!panel)
        return;
    // Bounds the recursion with WriteChoice. Panels of a top-level choice arrive with depth 1,
    // those of a choice inside them with 2, and so on. A nested choice is already in the list when
    // its panel is left out here.
    if (depth > kMaxReportPanelDepth) {
        TL_LOG_WARN << "tip report: dependent items deeper than " << kMaxReportPanelDepth << " levels left out";
        return;
    }
    // The items by their place in the group, those within the count.
    const auto within = [count](const auto *item) { return item->order < count; };
    // The counter is raised only for items that are written, so widgets beyond the count leave no
    // gap. With a count of 2, orders 0 and 1 pass and order 2 does not.
    for (QWidget *item : qAsConst(panel->items_in_order)) {
        if (auto *text = qobject_cast<TLSelectItemText *>(item)) {
            if (within(text))
                request_->Text.append(TextItem(++counter_, text));
        } else if (auto *box = qobject_cast<TLSelectItemTextBox *>(item)) {
            if (within(box))
                request_->Textbox.append(TextboxItem(++counter_, box));
        } else if (auto *choice = qobject_cast<TLSelectItemChoice *>(item)) {
            if (within(choice)) {
                // Raised before the call, since WriteChoice takes no number and ChoiceItem reads
                // the counter itself.
                ++counter_;
                WriteChoice(choice, choice->attributes, depth);
            }
        } else if (auto *time = qobject_cast<TLSelectItemTime *>(item)) {
            if (within(time))
                request_->Time.append(TimeItem(++counter_, time));
        }
    }
    if (count <= 0)
        return;
    // When a panel has several boxes the last one decides, and a panel written later overrides
    // this one.
    for (TLSelectItemAnonymous *anonymous : qAsConst(panel->anonymous))
        request_->anonymous_report = anonymous->check_box->isChecked() ? 7 : 12;
}
