/*
 * Draws the answered choice questions of a submitted report, with whatever the chosen options open
 * beneath them. ShowSelectionItems lays out one option's group; a question inside it becomes a
 * TLSelectionChoice, whose AddOption finds the option's own group and calls ShowSelectionItems
 * again one level deeper. The depth limit and the budget shared by all levels bound this
 * recursion. A nested choice needs its budget, item_id and selections before its first AddOption.
 */
#include "tl_report_tip_choice.h"

#include "tl_dpi_scale.h"
#include "report_form/tl_report_caption.h"
#include "report_form/tl_report_field_label.h"
#include "report_form/tl_report_part_budget.h"
#include "report_form/tl_report_preview_choice.h"
#include "tl_report_tip_answer_fields.h"
#include "report_form/tl_report_xml.h"
#include "tl_text_highly_adaptive.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QVector>

#include <algorithm>

namespace {

// Key of the dynamic property that ties an option line to its option; AddOptionLine writes it and
// OptionItemIdOf reads it.
const char *const kOptionItemId = "tl_option_item_id";
constexpr int kAnswerWidth = 520;

QLabel *NewGroupText(QWidget *parent, const QString &text)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(parent);
    QFont font = label->font();
    font.setPixelSize(ScaleRounded(15, label->GetDpiScale()));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    // Wrapping goes with the maximum width set below: long text grows downwards instead of
    // widening the answer.
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumHeight(ScaleRounded(22, label->GetDpiScale()));
    label->setMaximumWidth(ScaleRounded(kAnswerWidth, label->GetDpiScale()));
    label->setText(text);
    return label;
}

} // namespace

// Leaves items_layout null and the title outside any layout. A subclass constructor must set up
// both before an item is added, as AddItem uses the layout unchecked.
TLReportTipChoiceAnswer::TLReportTipChoiceAnswer(QWidget *parent, int depth)
    : BasicDpiAwareWidget<QWidget>(parent)
    , title(NewReportFieldLabel(this))
    , depth_(depth)
{
}

TLReportTipChoiceAnswer::~TLReportTipChoiceAnswer() = default;

// The layout is a parameter because the two subclasses differ: the top-level choice keeps its
// lines together above all dependent items, while a nested choice puts each line directly above
// what that option opens.
TLReportCaption *TLReportTipChoiceAnswer::AddOptionLine(const QString &optionItemId, const QString &name,
                                                        QVBoxLayout *layout)
{
    if (name.trimmed().isEmpty())
        return nullptr;
    TLReportCaption *line = NewReportOptionLabel(this);
    line->setProperty(kOptionItemId, optionItemId);
    line->SetFixedWidthScaled(kAnswerWidth, false);
    ShowReportText(line, name);
    option_lines.append(line);
    layout->addWidget(line);
    return line;
}

void TLReportTipChoiceAnswer::AddItem(QWidget *item)
{
    // In the top-level choice only the first item gets this gap, setting the items off from the
    // option lines; the layout's own spacing separates the rest. A nested choice adds it before
    // each item, since its option lines share the layout.
    if (spacing_before_each || items_layout->count() == 0)
        items_layout->addSpacing(ScaleRounded(20, GetDpiScale()));
    items_layout->addWidget(item);
}

void TLReportTipChoiceAnswer::ShowSelectionItems(const SelectionGroupRecord &group,
                                                 const QList<SelectionRecord> &allSelections)
{
    // Ends the recursion, even for form data whose options lead back to the same question. A
    // choice one level above the limit still shows its items; a nested choice at the limit shows
    // its option lines but nothing beneath them.
    if (depth_ >= kMaxReportPanelDepth) {
        budget->LeaveOutTooDeep(item_id);
        // Each group left out is reported to the budget, but the visible line appears once per
        // answer, however many options were cut.
        if (!too_deep_said_) {
            QLabel *line = NewCutShortLine(this);
            AddItem(line);
            line->show();
            too_deep_said_ = true;
        }
        return;
    }
    // Comes after the depth test, so a group that is too deep uses up no panel; nor does one that
    // finds no room left.
    if (!budget->HasRoom() || !budget->panels.Take())
        return;
    // The items in their places (1 to count); at one place texts, text
    // boxes, times and choices in that order. One pass over them, so that a
    // large group costs what it holds.
    enum Kind { Text, Textbox, Time, Choice };
    struct Placed
    {
        int position;
        Kind kind;
        int index;
    };
    QVector<Placed> placed;
    const auto place = [&](const auto &items, Kind kind) {
        for (int index = 0; index < items.size(); ++index)
            placed.append(Placed{items.at(index).position, kind, index});
    };
    // The order of these four calls decides which kind comes first at a shared position.
    place(group.texts, Text);
    place(group.textboxes, Textbox);
    place(group.times, Time);
    place(group.choices, Choice);
    // Must be stable to keep that order among equals. With a text at 2, a text box at 1 and a
    // choice at 2, the result is text box, text, choice.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed &a, const Placed &b) { return a.position < b.position; });
    const QString kLength = QStringLiteral("length");
    const QString kValue = QStringLiteral("value");
    for (const Placed &item : qAsConst(placed)) {
        // With a count of 3, positions 0 and 4 are passed over and cost no budget; a count of 0
        // shows nothing.
        if (item.position < 1 || item.position > group.count)
            continue;
        // Tested again for each item, because a nested choice just shown may have spent what was
        // left on its own items.
        if (!budget->HasRoom())
            return;
        switch (item.kind) {
        case Text:
            if (budget->TakeAnswer())
                AddItem(NewGroupText(this, group.texts.at(item.index).name));
            break;
        case Textbox: {
            const SelectionFieldRecord &field = group.textboxes.at(item.index);
            // A field without a value attribute is left out before TakeAnswer is reached, so it
            // costs nothing. An empty value still counts as present.
            if (!HasAttributeNamed(field.attributes, kValue) || !budget->TakeAnswer())
                break;
            auto *box = new TLMessageReportTipPreviewTextbox(this);
            box->SetValues(FirstAttribute(field.attributes, kLength), LastAttribute(field.attributes, kValue),
                           field.name, field.item_id);
            AddItem(box);
            // Set only in nested choices, which have to fix the widths of their text boxes when
            // resized.
            if (dependent_textboxes)
                dependent_textboxes->append(box);
            break;
        }
        case Time: {
            const SelectionFieldRecord &field = group.times.at(item.index);
            if (!HasAttributeNamed(field.attributes, kValue) || !budget->TakeAnswer())
                break;
            auto *time = new TLReportTipPreviewTime(this);
            time->SetValues(field.name, LastAttribute(field.attributes, kValue));
            AddItem(time);
            break;
        }
        case Choice:
            ShowSelectionChoice(group.choices.at(item.index), allSelections);
            break;
        }
    }
}

// Two chosen options may open the same question. The second finds the widget made for the first
// and adds its options there, so the question appears once with both sets of answers.
void TLReportTipChoiceAnswer::ShowSelectionChoice(const SelectionChoiceRecord &choice,
                                                  const QList<SelectionRecord> &allSelections)
{
    TLSelectionChoice *shown = nullptr;
    for (TLSelectionChoice *nested : qAsConst(nested_choices))
        if (!shown && nested->item_id == choice.item_id)
            shown = nested;
    if (!shown) {
        // Only a new question is charged here; each of its options is charged in AddOption.
        if (!budget->TakeAnswer())
            return;
        shown = new TLSelectionChoice(this, depth_ + 1);
        // Replaces the budget the new choice created for itself; without this, nested answers
        // would escape the report's common limit.
        shown->budget = budget;
        ShowReportText(shown->title, choice.name);
        shown->item_id = choice.item_id;
        shown->selections = allSelections;
        nested_choices.append(shown);
        AddItem(shown);
    }
    for (const SelectionOptionRecord &option : choice.options) {
        if (IsChosenValue(LastAttribute(option.attributes, QStringLiteral("value"))))
            shown->AddOption(option.item_id, option.name);
    }
}

void TLReportTipChoiceAnswer::ReflowTexts(int width)
{
    ReflowReportText(title, width);
    for (TLReportCaption *line : option_lines)
        ReflowReportText(line, width);
    // Setting the width triggers the nested choice's resizeEvent, which calls ReflowTexts there,
    // so a new width travels down level by level.
    for (TLSelectionChoice *nested : nested_choices)
        nested->setFixedWidth(ScaleRounded(width, GetDpiScale()));
}

// Gives an empty string for a line that never got the property.
QString OptionItemIdOf(const TLReportCaption *line)
{
    return line->property(kOptionItemId).toString();
}

TLReportTipPreviewChoice::TLReportTipPreviewChoice(QWidget *parent)
    : TLReportTipChoiceAnswer(parent, 0)
    , option_layout_(new QVBoxLayout())
{
    option_layout_->setContentsMargins(0, 0, 0, 0);
    option_layout_->setSpacing(ScaleRounded(5, GetDpiScale()));
    items_layout = new QVBoxLayout();
    items_layout->setContentsMargins(0, 0, 0, 0);
    items_layout->setSpacing(ScaleRounded(20, GetDpiScale()));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(ScaleRounded(5, GetDpiScale()));
    column->addLayout(option_layout_);
    column->addLayout(items_layout);
}

TLReportTipPreviewChoice::~TLReportTipPreviewChoice() = default;

// Unlike the nested version, this takes nothing from the budget and opens no dependent items;
// those are added by separate calls to ShowSelectionItems.
void TLReportTipPreviewChoice::AddOption(const QString &optionItemId, const QString &name)
{
    AddOptionLine(optionItemId, name, option_layout_);
}

void TLReportTipPreviewChoice::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    const int w = static_cast<int>(event->size().width() / GetDpiScale());
    // Laying the texts out may resize the answer again at the same width:
    // a few rounds settle it, more would never end.
    if (w != last_width) {
        // The event that brings a new width counts as round 1; two more at that width are laid
        // out, and further ones are ignored until the width changes.
        last_width = w;
        resize_repeats = 1;
    } else if (resize_repeats++ >= 3) {
        return;
    }
    ReflowTexts(w);
}

TLSelectionChoice::TLSelectionChoice(QWidget *parent, int depth) : TLReportTipChoiceAnswer(parent, depth)
{
    items_layout = new QVBoxLayout();
    items_layout->setContentsMargins(0, 0, 0, 0);
    items_layout->setSpacing(ScaleRounded(5, GetDpiScale()));
    spacing_before_each = true;
    // Points the base class at this object's own list, so text boxes made in ShowSelectionItems
    // end up where resizeEvent finds them.
    dependent_textboxes = &textboxes;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(ScaleRounded(5, GetDpiScale()));
    column->addLayout(items_layout);
}

TLSelectionChoice::~TLSelectionChoice() = default;

void TLSelectionChoice::AddOption(const QString &optionItemId, const QString &name)
{
    // A blank name is rejected before TakeAnswer so that it costs nothing. When the budget
    // refuses, the option's dependent items are skipped along with its line.
    if (name.trimmed().isEmpty() || !budget->TakeAnswer())
        return;
    AddOptionLine(optionItemId, name, items_layout);
    onReadSelectionList(selections, optionItemId);
}

// A group belongs here when its selection names this question and the group itself names the
// option. The first matching group of a selection is shown, but later selections for the same
// question are still searched. The full list is passed on, because deeper questions look up their
// groups in it too.
void TLSelectionChoice::onReadSelectionList(const QList<SelectionRecord> &allSelections, const QString &optionItemId)
{
    for (const SelectionRecord &selection : allSelections) {
        if (selection.item_id != item_id)
            continue;
        for (const SelectionGroupRecord &group : selection.groups) {
            if (group.item_id == optionItemId) {
                ShowSelectionItems(group, allSelections);
                break;
            }
        }
    }
}

void TLSelectionChoice::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    const int w = static_cast<int>(event->size().width() / GetDpiScale());
    ReflowTexts(w);
    for (TLMessageReportTipPreviewTextbox *box : textboxes)
        box->setFixedWidth(ScaleRounded(w, GetDpiScale()));
}
