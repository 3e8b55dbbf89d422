// The answer writer of the report page: every answer goes into the attribute
// of the element it belongs to (matched by item-id) in the report as it was
// loaded; attachments add and remove "File" elements.
#include "tl_message_collaboration_req_frame.h"

#include "tl_pain_text_edit.h"
#include "tl_line_edit.h"
#include "report_form/tl_report_xml.h"
#include "tl_taskm_preview_attachment.h"
#include "tl_taskm_preview_location.h"
#include "tl_taskm_preview_multimedia.h"
#include "tl_taskm_tpl_view_frame.h"
#include "tl_report_answer_document.h"

#include <QFileInfo>
#include <utility>
#include <QMutexLocker>
#include <QTextDocument>

namespace {

const QString kItemId = QStringLiteral("item-id");
const QString kValue = QStringLiteral("value");
const QString kName = QStringLiteral("name");

// Where an answer is written: the element by its item-id, outside the
// "Selection"s or inside them, and the attribute.
QString OpenedKey(const QString &id, const QString &name, bool insideSelection)
{
    // The prefix keeps an element inside a "Selection" apart from one outside with the same id.
    // The 0x1f separators keep id and name from running together, so "ab" with "c" and "a" with
    // "bc" give different keys.
    return (insideSelection ? QStringLiteral("s\x1f") : QStringLiteral("t\x1f")) + id + QChar(0x1f) + name;
}

QString Checked(const TLReportPreviewChoiceItem *row)
{
    // An unticked row gives an empty string, not "0", as an unpicked drop-down option does.
    return row->IsChecked() ? QStringLiteral("1") : QString();
}

// A text box's answer: the report's own text while the box shows it as it
// was given, since a box hands its text back with a Windows line break, a
// no-break space or a line separator made plain.
QString TextboxAnswer(const TLPainTextEdit *box, const ReportAttributes &attributes)
{
    const QString shown = box->toPlainText();
    const QString stored = FirstAttribute(attributes, kValue);
    if (shown == stored)
        return shown;
    // Passes the stored text through a document to see what an untouched box would return. Stored
    // "a", CR LF, "b" is shown with a plain line feed; the document gives the same, so the stored
    // text is returned and counts as unchanged. Had the user typed "c" for "b", the two would
    // differ and the shown text would be returned.
    QTextDocument given;
    given.setPlainText(stored);
    return given.toPlainText() == shown ? stored : shown;
}

} // namespace

void TLMessageCollaborationReqFrame::Write(const QString &id, const ReportAttributes &attributes, const QString &name,
                                           const QString &value, bool inside_selection)
{
    // For an attribute missing from the element's list the value becomes empty, but it still goes
    // on to WriteAt. WriteOptionPanel repeats this rule so that its comparison matches what was
    // recorded here.
    const QString written = HasAttributeNamed(attributes, name) ? value : QString();
    WriteAt(id, name, written, inside_selection);
}

void TLMessageCollaborationReqFrame::WriteAt(const QString &id, const QString &name, const QString &value,
                                             bool inside_selection)
{
    const QString key = OpenedKey(id, name, inside_selection);
    // While recording nothing is gathered. The first value of a key stays, as later slices walk
    // the same fields again when the user may have changed them. In a panel that is the user's
    // nothing is stored, so its answers later match nothing and are written.
    if (m_recording) {
        if (!m_usersPanel && !m_opened.contains(key))
            m_opened.insert(key, value);
        return;
    }
    const auto opened = m_opened.constFind(key);
    // With "1" recorded at opening, an unticked option differs and becomes a step; ticked again it
    // equals the record and gives none. For a template nothing was recorded, so all answers pass.
    if (opened != m_opened.cend() && opened.value() == value)
        return;
    m_steps.attributes.append({id, name, value, inside_selection});
}

QString TLMessageCollaborationReqFrame::WriteAnswers(TLTaskmTplViewFrame *form, const QString &xml)
{
    // One parse and one serialisation for all answers: the text is the same
    // as re-serialising after every single answer, without its cost.
    if (!form)
        return xml;
    return WriteReportAnswers(xml, AnswerSteps(form));
}

ReportAnswerSteps TLMessageCollaborationReqFrame::AnswerSteps(TLTaskmTplViewFrame *form)
{
    // The lock covers the members the walk works through, m_steps and the two flags. The mutex is
    // not recursive, so nothing called from WriteFields may call AnswerSteps or
    // RecordOpenedAnswers.
    QMutexLocker lock(&m_mutex);
    m_steps = ReportAnswerSteps();
    WriteFields(form);
    // Hands the steps over and leaves the member empty, so that no answers linger until the next
    // walk.
    return std::exchange(m_steps, ReportAnswerSteps());
}

void TLMessageCollaborationReqFrame::RecordOpenedAnswers()
{
    QMutexLocker lock(&m_mutex);
    m_recording = true;
    // The same walk as for writing, so the recorded keys are exactly those WriteAt looks up later.
    WriteFields(m_form);
    m_recording = false;
}

void TLMessageCollaborationReqFrame::WriteOptionPanel(const QString &optionId, const ReportAttributes &option,
                                                      const QString &chosen, TLSelectItem *panel, int count)
{
    // The earlier value is put back at the end, so the mark holds for this panel and what is
    // nested in it, not for the options that follow.
    const bool outer = m_usersPanel;
    const QString written = HasAttributeNamed(option, kValue) ? chosen : QString();
    // Callers write the option itself before its panel, so its opened value is already recorded.
    // Say it opened unticked and the user ticked it during the build: empty against "1" marks the
    // panel as the user's.
    const auto opened = m_opened.constFind(OpenedKey(optionId, kValue, false));
    if (m_recording && opened != m_opened.cend() && opened.value() != written)
        m_usersPanel = true;
    WriteDependentItems(panel, count, 1);
    m_usersPanel = outer;
}

// Used for recording and for writing alike. During a build it covers the fields made so far; the
// title, the attachment and the anonymous box may be missing and are tested for null.
void TLMessageCollaborationReqFrame::WriteFields(TLTaskmTplViewFrame *form)
{
    if (form->title)
        WriteTitleAnswer(form->title);
    for (TLTaskmPreviewChoice *field : form->choices)
        WriteChoiceAnswer(field);
    for (TLTaskmPreviewLocation *field : form->locations)
        WriteLocationAnswer(field);
    for (TLTaskmPreviewTime *field : form->times)
        WriteTimeAnswer(field);
    for (TLTaskmPreviewTextbox *field : form->textboxes)
        WriteTextboxAnswer(field);
    for (TLTaskmPreviewMultimedia *field : form->media)
        WriteMultimediaAnswer(field);
    if (form->attachment)
        WriteAttachmentAnswer(form->attachment);
    if (form->anonymous)
        WriteAnonymousAnswer(form->anonymous);
}

void TLMessageCollaborationReqFrame::WriteTitleAnswer(TLTaskmPreviewTite *field)
{
    const QString id = FirstAttribute(field->attributes, kItemId);
    Write(id, field->attributes, kValue, field->line_edit->text(), false);
}

void TLMessageCollaborationReqFrame::WriteTextboxAnswer(TLTaskmPreviewTextbox *field)
{
    const QString id = FirstAttribute(field->attributes, kItemId);
    Write(id, field->attributes, kValue, TextboxAnswer(field->text_edit, field->attributes), false);
}

void TLMessageCollaborationReqFrame::WriteTimeAnswer(TLTaskmPreviewTime *field)
{
    const QString id = FirstAttribute(field->attributes, kItemId);
    Write(id, field->attributes, kValue, field->line_edit->text(), false);
}

void TLMessageCollaborationReqFrame::WriteAnonymousAnswer(TLTaskmPrevieAnonymous *field)
{
    const QString value = field->check_box->isChecked() ? QStringLiteral("1") : QString();
    // Calls WriteAt directly, as this field is handled by its item id alone, with no attribute
    // list to check.
    WriteAt(field->item_id, kValue, value, false);
}

void TLMessageCollaborationReqFrame::WriteLocationAnswer(TLTaskmPreviewLocation *field)
{
    const QString id = FirstAttribute(field->attributes, kItemId);
    // Three separate steps, compared one by one: if only the address text changed, the coordinates
    // in the report are left alone.
    Write(id, field->attributes, QStringLiteral("address"), field->address, false);
    Write(id, field->attributes, QStringLiteral("latitude"), field->latitude, false);
    Write(id, field->attributes, QStringLiteral("longitude"), field->longitude, false);
}

void TLMessageCollaborationReqFrame::WriteChoiceAnswer(TLTaskmPreviewChoice *field)
{
    if (field->IsDropDown()) {
        // Options not picked are written too, with an empty value; otherwise one the user gave up
        // would stay chosen in the report. With options 0, 1 and 2 and 1 picked, the values are
        // empty, "1" and empty.
        for (const ReportItemRecord &option : field->dropdown_options) {
            bool chosen = false;
            for (const ReportItemRecord &picked : field->chosen_options)
                chosen = chosen || picked.index == option.index;
            const QString id = FirstAttribute(option.attributes, kItemId);
            const QString value = chosen ? QStringLiteral("1") : QString();
            Write(id, option.attributes, kValue, value, false);
            // Both the panel and its group are needed, as the group gives the number of items that
            // belong to the option.
            if (field->dropdown_panels.contains(option.index) && field->dependent_groups.contains(option.index))
                WriteOptionPanel(id, option.attributes, value, field->dropdown_panels.value(option.index),
                                 field->dependent_groups.value(option.index).group.count);
        }
        return;
    }
    for (TLReportPreviewChoiceItem *row : field->rows) {
        const QString id = FirstAttribute(row->attributes, kItemId);
        // An option with free text has two answers: the typed text goes into the name and the tick
        // into the value.
        if (IsOtherOptionType(FirstAttribute(row->attributes, QStringLiteral("type"))))
            Write(id, row->attributes, kName, row->other_text->text(), false);
        Write(id, row->attributes, kValue, Checked(row), false);
        // Null for a row without a panel. The row's own value must be written before this, since
        // WriteOptionPanel looks up its record.
        if (TLSelectItem *container = field->inline_panels.value(row))
            WriteOptionPanel(id, row->attributes, Checked(row), container, row->group.count);
    }
}

// Writes the question's own options as inside a "Selection". Panels below them are left to
// WriteDependentItems, which calls this and then goes down itself.
void TLMessageCollaborationReqFrame::WriteSelectionChoiceAnswer(TLSelectItemChoice *question)
{
    if (question->IsDropDown()) {
        for (const ReportItemRecord &option : question->dropdown_options) {
            bool chosen = false;
            for (const ReportItemRecord &picked : question->chosen_options)
                chosen = chosen || picked.index == option.index;
            Write(FirstAttribute(option.attributes, kItemId), option.attributes, kValue,
                  chosen ? QStringLiteral("1") : QString(), true);
        }
        return;
    }
    for (TLReportPreviewChoiceItem *row : question->rows) {
        const QString id = FirstAttribute(row->attributes, kItemId);
        if (IsOtherOptionType(FirstAttribute(row->attributes, QStringLiteral("type"))))
            Write(id, row->attributes, kName, row->other_text->text(), true);
        // A row without a button keeps what the report says.
        if (row->check_box || row->radio_button)
            Write(id, row->attributes, kValue, Checked(row), true);
    }
}

void TLMessageCollaborationReqFrame::WriteDependentItems(TLSelectItem *container, int count, int depth)
{
    // Ends the recursion: the first panel has depth 1 and nested ones one more, so panels below
    // the limit add no answers.
    if (depth > kMaxReportPanelDepth)
        return;
    // The items by their place in the group, those within the count.
    const auto within = [count](const auto *item) { return item->order < count; };
    for (QWidget *item : container->items_in_order) {
        if (auto *box = qobject_cast<TLSelectItemTextBox *>(item)) {
            if (within(box))
                Write(box->item_id, box->attributes, kValue, TextboxAnswer(box->text_edit, box->attributes), true);
        } else if (auto *question = qobject_cast<TLSelectItemChoice *>(item)) {
            if (!within(question))
                continue;
            WriteSelectionChoiceAnswer(question);
            if (question->IsDropDown()) {
                // The two kinds of question know their item count differently: a drop-down is
                // asked for it by option, while an inline panel carries its own. Nested panels
                // inherit the m_usersPanel mark of the top option.
                for (const ReportItemRecord &option : question->dropdown_options)
                    if (TLSelectItem *nested = question->DropDownPanel(option))
                        WriteDependentItems(nested, question->GetOptionItemCount(option), depth + 1);
            } else {
                for (TLSelectItemChoiceItem *row : question->ChoiceRows())
                    for (TLSelectItem *nested : question->InlinePanels(row))
                        WriteDependentItems(nested, nested->group_count, depth + 1);
            }
        } else if (auto *time = qobject_cast<TLSelectItemTime *>(item)) {
            if (within(time))
                Write(time->item_id, time->attributes, kValue, time->line_edit->text(), true);
        } else if (auto *anonymous = qobject_cast<TLSelectItemAnonymous *>(item)) {
            if (within(anonymous))
                WriteAt(anonymous->item_id, kValue, anonymous->check_box->isChecked() ? QStringLiteral("1") : QString(),
                        true);
        }
    }
}

void TLMessageCollaborationReqFrame::WriteMultimediaAnswer(TLTaskmPreviewMultimedia *field)
{
    for (const ReportItemRecord &child : field->element.children) {
        // The slot is found by the child's tag; children without one are passed over.
        TLReportPreviewMultimediaSlot *view = field->MediaView(child.tag);
        // A file already in the report stays as it is.
        if (!view || !field->Url(child.tag).isEmpty())
            continue;
        const QString id = FirstAttribute(child.attributes, kItemId);
        // Size, name and path come from the same slot and go to one element, so they must be
        // written under the same id.
        Write(id, child.attributes, QStringLiteral("length"), QString::number(view->size), false);
        Write(id, child.attributes, kName, view->file_name, false);
        Write(id, child.attributes, kValue, view->file_path, false);
    }
}

void TLMessageCollaborationReqFrame::WriteAttachmentAnswer(TLTaskmPrevieAttachment *field)
{
    // Files come and go only by the user.
    if (m_recording)
        return;
    const QString id = FirstAttribute(field->attributes, kItemId);
    for (const TLReportPrevieAttachmentItem *row : field->rows) {
        // Only rows whose path is an existing file on this machine are added; any other row leaves
        // no step.
        if (QFileInfo::exists(row->path))
            m_steps.added_files.append({id, row->path});
    }
    // Removals are taken from the field's own list of addresses, as a removed file need not have a
    // row any more.
    for (const QString &url : field->removed_urls)
        m_steps.removed_files.append({id, url});
}
