/*
 * Shows a report question that is answered from given options, as rows of buttons or as one
 * dropdown box with a picker, and opens a panel of dependent items below it when the chosen option
 * has a group. NewChoiceQuestion comes first, then AddChoiceOptions fills in the options, and
 * FinishQuestions links the selections and opens the panels of options chosen beforehand. After
 * that a click reaches onChecked and a picker's result reaches onSlectOk. Both paths open panels
 * through NewPanel and close them through RemovePanel, which keeps the shared panel budget in
 * step.
 */
#include "tl_report_preview_choice.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_report_choice_type.h"
#include "tl_report_caption.h"
#include "tl_report_field_label.h"
#include "tl_report_preview_fields.h"
#include "tl_report_select_item.h"
#include "tl_report_xml.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// Turns real pixels into unscaled ones, dropping the fraction: 900 at a scale of 1.5 gives 600.
int LogicalWidth(int pixels)
{
    return static_cast<int>(pixels / GetDpiScaleFactor());
}

// Left unscaled on purpose: the widths it is measured against come from LogicalWidth and are
// unscaled too.
QFont BoxFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

} // namespace

// Several selections may name the same question, and each adds at most one group, its first for
// the option. Two selections for one question that both have a group for the option give two
// entries, in list order. The pointers lead into `selections`, so they hold only while the caller
// keeps that list alive and unchanged.
QList<const SelectionGroupRecord *> DependentGroups(const QList<SelectionRecord> &selections,
                                                   const QString &questionId, const QString &optionId)
{
    QList<const SelectionGroupRecord *> found;
    for (const SelectionRecord &selection : selections) {
        if (selection.item_id != questionId)
            continue;
        for (const SelectionGroupRecord &group : selection.groups) {
            if (group.item_id == optionId) {
                found.append(&group);
                break;
            }
        }
    }
    return found;
}

// Null when no group depends on the option; otherwise a pointer into `selections`, with the same
// limit on its life as in DependentGroups.
const SelectionGroupRecord *FirstDependentGroup(const QList<SelectionRecord> &selections, const QString &questionId,
                                                const QString &optionId)
{
    const QList<const SelectionGroupRecord *> groups = DependentGroups(selections, questionId, optionId);
    return groups.isEmpty() ? nullptr : groups.first();
}

TLReportPreviewChoiceItem::TLReportPreviewChoiceItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , outer_layout(new QVBoxLayout(this))
    , label(NewReportOptionLabel(this))
    , other_text(new BasicDpiAwareWidget<QLineEdit>(this))
    , button_layout(new QHBoxLayout())
{
    other_text->setStyleSheet(ReportInputStyle());
    other_text->setFixedHeight(ScaleTruncated(30, dpi_scale_));
    QFont font = other_text->font();
    font.setPixelSize(14);
    other_text->SetScaledFont(font);
    other_text->hide();

    button_layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout();
    row->setSpacing(ScaleTruncated(5, dpi_scale_));
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(ScaleTruncated(2, dpi_scale_));
    // Still empty here. It holds the place left of the text until CreateButton adds the button,
    // which can only be done once the question's type is known.
    row->addLayout(button_layout);
    row->addWidget(label);
    row->addWidget(other_text);
    outer_layout->setSpacing(0);
    outer_layout->setContentsMargins(0, 0, 0, 0);
    outer_layout->addLayout(row);
    // A click on the option's text is a click on its button; a drag or a
    // double click over it only selects.
    connect(label, &TLReportCaption::Clicked, this, [this] {
        // click() does nothing on a disabled button, so the text of a locked answer cannot change
        // it either. There is no button before CreateButton has run.
        if (QAbstractButton *button = Button())
            button->click();
    });
}

TLReportPreviewChoiceItem::~TLReportPreviewChoiceItem() = default;

// Makes either the check box or the radio button, and the other methods tell the two kinds apart
// by which pointer is set. Meant to run once for a row, since a second call would add another
// button to the layout.
void TLReportPreviewChoiceItem::CreateButton(bool multiple, QString value)
{
    const QString size = QString::number(static_cast<int>(14 * GetDpiScaleFactor()));
    QAbstractButton *button = nullptr;
    if (multiple) {
        check_box = new BasicDpiAwareWidget<QCheckBox>(this);
        check_box->setFixedWidth(ScaleTruncated(20, dpi_scale_));
        check_box->setObjectName(QStringLiteral("common_check_box"));
        check_box->setStyleSheet(
            QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }").arg(size));
        button = check_box;
    } else {
        // Each radio button sits alone in its row, so Qt does not treat the buttons of a question
        // as one exclusive set. TLReportPreviewChoice::onChecked clears the other rows instead.
        radio_button = new BasicDpiAwareWidget<QRadioButton>(this);
        radio_button->SetScaledFixedSize(20, 20);
        radio_button->setObjectName(QStringLiteral("themed_radio_button"));
        radio_button->setStyleSheet(
            QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }").arg(size));
        button = radio_button;
    }
    button->setCursor(Qt::PointingHandCursor);
    // `clicked` comes from a user's click or from click(), not from setChecked. A preset value or
    // Uncheck therefore opens or closes no panel, and FinishQuestions sends SigChecked for preset
    // radio buttons itself.
    connect(button, &QAbstractButton::clicked, this, &TLReportPreviewChoiceItem::SigChecked);
    if (IsChosenValue(value)) {
        const QSignalBlocker quiet(button);
        button->setChecked(true);
    }
    button_layout->addWidget(button);
}

void TLReportPreviewChoiceItem::ShowAsOtherOption(bool editable)
{
    // The same 55 is used in resizeEvent; change both together, or the label jumps to another
    // width at the first resize.
    label->SetFixedWidthScaled(55, false);
    ShowReportText(label, tr("Other"));
    other_text->setReadOnly(!editable);
    other_text->show();
}

bool TLReportPreviewChoiceItem::IsChecked() const
{
    if (check_box)
        return check_box->isChecked();
    return radio_button && radio_button->isChecked();
}

// Clears the button without telling anyone, so onChecked can call it while it handles another
// row's signal. This works on a radio button because it has no siblings: Qt refuses to clear the
// checked one of an exclusive set.
void TLReportPreviewChoiceItem::Uncheck()
{
    QAbstractButton *button = Button();
    if (!button)
        return;
    const QSignalBlocker quiet(button);
    button->setChecked(false);
}

QAbstractButton *TLReportPreviewChoiceItem::Button() const
{
    if (check_box)
        return check_box;
    return radio_button;
}

void TLReportPreviewChoiceItem::resizeEvent(QResizeEvent *event)
{
    // isVisibleTo also gives the right answer before the form is on screen, when isVisible would
    // still be false. A plain option's text takes the row's width less 21, so 321 leaves 300.
    if (other_text->isVisibleTo(this))
        ReflowReportText(label, 55);
    else
        ReflowReportText(label, LogicalWidth(event->size().width()) - 21);
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}

TLReportChoiceField::TLReportChoiceField(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , field_layout(new QVBoxLayout(this))
    , title(NewReportFieldLabel(this))
{
    field_layout->setSpacing(ScaleTruncated(5, dpi_scale_));
    field_layout->setContentsMargins(0, 0, 0, 0);
    field_layout->addWidget(title);
}

TLReportChoiceField::~TLReportChoiceField() = default;

// Any type other than "multi", a missing one included, makes a single choice. In the same way, any
// showmode other than "dropdown" gives rows.
bool TLReportChoiceField::IsMulti() const
{
    return type == QLatin1String("multi");
}

bool TLReportChoiceField::IsDropDown() const
{
    return showmode == QLatin1String("dropdown");
}

// Reads type, showmode and editable, so they must be set before the first option is added. For a
// dropdown the option is only recorded and `row` is not used; AddOption passes null for it.
void TLReportChoiceField::AddOptionRecord(const ReportItemRecord &option, const QString &name, const QString &itemId,
                                          TLReportPreviewChoiceItem *row)
{
    if (IsDropDown()) {
        dropdown_options.append(option);
        if (IsChosenValue(LastAttribute(option.attributes, QStringLiteral("value"))))
            chosen_options.append(option);
        // The first option creates the box, so a dropdown question without options has none, and
        // later code tests for that.
        if (!dropdown_box)
            CreateDropDown();
        return;
    }
    if (IsOtherOptionType(LastAttribute(option.attributes, QStringLiteral("type"))))
        row->ShowAsOtherOption(editable);
    else
        ShowReportText(row->label, name);
    row->CreateButton(IsMulti(), LastAttribute(option.attributes, QStringLiteral("value")));
    // Must follow CreateButton, because Button() has nothing to return before it.
    row->Button()->setEnabled(!AnswersLocked());
    row->index = option.index;
    row->tag = option.tag;
    row->attributes = option.attributes;
    row->item_id = itemId;
    rows.append(row);
    field_layout->addWidget(row);
}

void TLReportChoiceField::CreateDropDown()
{
    dropdown_box = new TLLineEdit(this);
    dropdown_box->SetMaxLength(99999, false);
    dropdown_box->setFixedHeight(ScaleTruncated(30, dpi_scale_));
    dropdown_box->SetClickable(true);
    dropdown_box->setStyleSheet(QStringLiteral(
        "color: rgb(84, 84, 84); background-color: rgb(245, 245, 245);border: 0px; border-color: rgb(219, 219, 219); "
        "border-top-left-radius: 6px;border-bottom-left-radius: 6px;border-style: inset;padding-left:10px;"));
    dropdown_box->setReadOnly(true);
    dropdown_box->setCursor(Qt::PointingHandCursor);
    // The task picker shows a read-only question's answers and changes
    // nothing; the tip picker would change them.
    dropdown_box->setEnabled(!AnswersLocked() || task_picker);
    auto *arrow = new BasicDpiAwareWidget<QPushButton>(this);
    SetRichTextToolTip(arrow, tr("Select Type"));
    arrow->SetScaledFixedSize(32, 32);
    arrow->setIcon(QIcon(QStringLiteral(":/platform/combobox_dropdown_arrow.png")));
    arrow->SetScaledIconSize(QSize(30, 30));
    arrow->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(ScaleTruncated(2, dpi_scale_), 0, 0, 0);
    row->addWidget(dropdown_box);
    row->addWidget(arrow, 0, Qt::AlignRight);
    field_layout->addLayout(row);
    connect(dropdown_box, &TLLineEdit::SigClicked, this, &TLReportChoiceField::onShowChoiceItem);
    connect(arrow, &QPushButton::clicked, this, &TLReportChoiceField::onShowChoiceItem);
}

// Opens a new picker with the current options and choice. showNormal does not wait for the user:
// the answer comes later through SigSelectOk. The task picker sends a struct of its own, which is
// repacked so that both kinds end in onSlectOk.
void TLReportChoiceField::onShowChoiceItem()
{
    TL_LOG_INFO;
    TLChoicePicker *picker = nullptr;
    if (task_picker) {
        auto *taskPicker = new TLTaskmChoiceType(this);
        // A read-only form's answers stay as they were stored.
        if (editable)
            connect(taskPicker, &TLTaskmChoiceType::SigSelectOk, this,
                    [this](SelectTaskmCommonItemStruct picked) { onSlectOk(SelectXmlCommonItemStruct{picked.items}); });
        taskPicker->SetReadOnly(!editable);
        picker = taskPicker;
    } else {
        auto *tipPicker = new TLReportChoiceType(this);
        connect(tipPicker, &TLReportChoiceType::SigSelectOk, this, &TLReportChoiceField::onSlectOk);
        picker = tipPicker;
    }
    picker->SetSingleChoice(!IsMulti());
    picker->SetChoiceItems(dropdown_options, chosen_options);
    picker->showNormal();
    picker->activateWindow();
}

// Puts each picked record in place of the stored one with the same index, as the picker's copy may
// differ. With options 0, 1, 2 and 1 picked, the list becomes 0, 2, 1 and the sort restores 0, 1,
// 2. A picked index that is not in the list is not added to it.
void TLReportChoiceField::TakePickedOptions(const QList<ReportItemRecord> &picked)
{
    chosen_options = picked;
    for (const ReportItemRecord &option : picked) {
        for (int at = 0; at < dropdown_options.size(); ++at) {
            // The list changes inside the loop, so the search must stop right after the swap.
            if (dropdown_options.at(at).index == option.index) {
                dropdown_options.removeAt(at);
                dropdown_options.append(option);
                break;
            }
        }
    }
    dropdown_options = SortOptionsByIndex(dropdown_options);
}

void TLReportChoiceField::ShowChosenNames()
{
    QStringList names;
    for (const ReportItemRecord &option : chosen_options)
        names.append(FirstAttribute(option.attributes, QStringLiteral("name")));
    // The full text is kept apart from what the box shows: the tool tip needs it whole, and
    // resizeEvent cuts it anew for each width.
    chosen_text = names.join(QStringLiteral(", "));
    if (!dropdown_box)
        return;
    dropdown_box->setText(ElideTextToWidth(chosen_text, LogicalWidth(width()) - 50, BoxFont()));
    SetRichTextToolTip(dropdown_box, chosen_text);
}

// Returns null when the panel may not open, and callers must not store that. `panel_budget` has to
// be set, as it is used without a test. The depth is checked before Take, so a panel that is too
// deep uses up no place. A depth equal to kMaxReportPanelDepth still opens.
TLSelectItem *TLReportChoiceField::NewPanel(const SelectionGroupRecord &group, const QList<SelectionRecord> &selections)
{
    if (panel_depth_ > kMaxReportPanelDepth) {
        TL_LOG_INFO << "dependent items deeper than" << kMaxReportPanelDepth << "levels are not shown:" << item_id;
        // Made at the first refusal and then reused, so repeated clicks do not stack up lines.
        if (!too_deep_line_) {
            too_deep_line_ = NewCutShortLine(this);
            field_layout->addWidget(too_deep_line_);
        }
        too_deep_line_->show();
        return nullptr;
    }
    if (!panel_budget->Take())
        return nullptr;
    auto *panel = new TLSelectItem(this, editable, selections, panel_depth_);
    // The panel gets the shared budget and the form's settings before Fill, so they are in place
    // when its content is built.
    panel->panel_budget = panel_budget;
    panel->values_are_answers = values_are_answers;
    panel->time_format = time_format;
    panel->task_form = task_form;
    field_layout->addWidget(panel);
    panel->Fill(group);
    return panel;
}

void TLReportChoiceField::HideTooDeepLine()
{
    if (too_deep_line_)
        too_deep_line_->hide();
}

// Accepts null, because take() on the panel maps gives null for an option that has no panel. Each
// panel made by NewPanel must come here once, or the count of open panels drifts. Deletion waits
// for the event loop, since this runs inside signal handlers.
void TLReportChoiceField::RemovePanel(TLSelectItem *panel)
{
    if (!panel)
        return;
    panel_budget->GiveBack();
    field_layout->removeWidget(panel);
    panel->hide();
    panel->deleteLater();
}

void TLReportChoiceField::resizeEvent(QResizeEvent *event)
{
    const int w = LogicalWidth(event->size().width());
    ReflowReportText(title, w);
    // The unscaled width is multiplied by the row's own scale again: 600 pixels at 1.5 give w =
    // 400 and a row of 600. The dropdown's text below stays unscaled, with w - 50 = 350.
    for (TLReportPreviewChoiceItem *row : rows)
        row->setFixedWidth(static_cast<int>(w * row->GetDpiScale()));
    if (dropdown_box)
        dropdown_box->setText(ElideTextToWidth(chosen_text, w - 50, BoxFont()));
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}

TLReportPreviewChoice::TLReportPreviewChoice(QWidget *parent) : TLReportChoiceField(parent) {}

TLReportPreviewChoice::~TLReportPreviewChoice() = default;

void TLReportPreviewChoice::AddOption(ReportItemRecord option, QString name, QString itemId)
{
    TLReportPreviewChoiceItem *row = nullptr;
    if (!IsDropDown()) {
        row = new TLReportPreviewChoiceItem(this);
        connect(row, &TLReportPreviewChoiceItem::SigChecked, this, &TLReportPreviewChoice::onChecked);
        all_rows.insert(row, row);
    }
    AddOptionRecord(option, name, itemId, row);
}

void TLReportPreviewChoice::ShowChosenText()
{
    ShowChosenNames();
    onShowSelectionItem();
}

// Brings all rows of a single choice in line with the one just clicked. If A is chosen with its
// panel open and B is clicked, A is checked but is not the sender, so it loses its panel and its
// mark, while B gets a panel if its group has items. Multiple choice stops at the top and opens no
// panels.
void TLReportPreviewChoice::onChecked(bool checked)
{
    Q_UNUSED(checked)
    if (IsMulti())
        return;
    HideTooDeepLine();
    auto *source = qobject_cast<TLReportPreviewChoiceItem *>(sender());
    for (TLReportPreviewChoiceItem *row : rows) {
        if (!row->IsChecked()) {
            RemovePanel(inline_panels.take(row));
        } else if (row == source) {
            // Clicking the chosen option again keeps its panel, with whatever was entered there. A
            // refused panel is not stored, so the next click tries again.
            if (row->group.count > 0 && !inline_panels.contains(row)) {
                if (TLSelectItem *panel = NewPanel(row->group, row->all_selections))
                    inline_panels.insert(row, panel);
            }
        } else {
            RemovePanel(inline_panels.take(row));
            row->Uncheck();
        }
    }
}

void TLReportPreviewChoice::onSlectOk(SelectXmlCommonItemStruct tag)
{
    // A second guard beside the one in onShowChoiceItem, which does not connect the task picker of
    // a read-only form.
    if (task_picker && !editable)
        return;
    TakePickedOptions(tag.items);
    ShowChosenNames();
    onShowSelectionItem();
}

// For single-choice dropdowns only: leaves at most the panel of the chosen option open. Picking
// the same option again keeps its panel as it is.
void TLReportPreviewChoice::onShowSelectionItem()
{
    if (IsMulti() || !IsDropDown())
        return;
    HideTooDeepLine();
    const bool anyChosen = !chosen_options.isEmpty();
    const int first = anyChosen ? chosen_options.first().index : -1;
    // keys() returns a copy, so entries can be taken out of the map while the loop runs.
    for (int index : dropdown_panels.keys()) {
        if (!anyChosen || index != first)
            RemovePanel(dropdown_panels.take(index));
    }
    if (!anyChosen || dropdown_panels.contains(first) || !dependent_groups.contains(first))
        return;
    const DependentGroup &dependent = dependent_groups[first];
    if (TLSelectItem *panel = NewPanel(dependent.group, dependent.selections))
        dropdown_panels.insert(first, panel);
}

// Adds an element's options to the first question in `questions` with the same item-id, or to
// `question` itself if there is none. An option's index is its position among the element's
// children, starting at 0; panels and picked options are matched by it later.
void AddChoiceOptions(const ReportXmlElement &element, int number, TLReportPreviewChoice *question,
                      const QList<TLReportPreviewChoice *> &questions)
{
    const QString itemId = element.attribute(QStringLiteral("item-id"));
    // Options of a question whose item-id an earlier one has go to that one.
    TLReportPreviewChoice *owner = question;
    for (TLReportPreviewChoice *earlier : questions) {
        if (earlier->item_id == itemId) {
            owner = earlier;
            break;
        }
    }
    QList<ReportItemRecord> options;
    for (int index = 0; index < element.children.size(); ++index) {
        const ReportXmlElement &child = element.children.at(index);
        const ReportItemRecord option{index, QString(), child.attributes};
        options.append(option);
        owner->AddOption(option, child.attribute(QStringLiteral("name")), child.attribute(QStringLiteral("item-id")));
    }
    // An element without options is recorded on its own question, so it cannot overwrite what the
    // owner holds from an element that had some.
    if (element.children.isEmpty()) {
        question->element_number = number;
        question->element_attributes = element.attributes;
    } else {
        owner->element_number = number;
        owner->element_attributes = element.attributes;
        // LinkSelections finds a dropdown's options through this list, so it has to be filled
        // before FinishQuestions runs.
        owner->option_records = options;
    }
}

// Sets everything that adding options depends on, and the budget that opening a panel needs. The
// question is not put in a layout here; that is left to the caller.
TLReportPreviewChoice *NewChoiceQuestion(const ReportXmlElement &element, std::shared_ptr<ReportPanelBudget> budget,
                                         bool editable, QWidget *parent)
{
    auto *question = new TLReportPreviewChoice(parent);
    question->panel_budget = std::move(budget);
    ShowReportText(question->title, element.attribute(QStringLiteral("name")));
    question->type = element.attribute(QStringLiteral("type"));
    question->showmode = element.attribute(QStringLiteral("showmode"));
    question->item_id = element.attribute(QStringLiteral("item-id"));
    question->editable = editable;
    return question;
}

// Linking comes first, because a panel can open only once the row or the dropdown knows its group.
void FinishQuestions(const QList<SelectionRecord> &selections, const QList<TLReportPreviewChoice *> &questions)
{
    TL_LOG_DEBUG << selections.size();
    LinkSelections(selections, questions);
    for (TLReportPreviewChoice *question : questions) {
        if (question->IsDropDown()) {
            question->ShowChosenText();
            continue;
        }
        for (TLReportPreviewChoiceItem *row : question->rows) {
            // Stands in for the click that a preset radio button never had. If rows 1 and 3 are
            // both preset, the signal of row 1 clears row 3, so the first one wins. Check boxes
            // have no radio_button and are passed over.
            if (row->radio_button && row->radio_button->isChecked())
                emit row->SigChecked(true);
        }
    }
}

// Gives every question the groups of the selections with its item-id. If two selections name the
// same question and both have a group for one option, the later selection wins; within one
// selection the first matching group does.
void LinkSelections(const QList<SelectionRecord> &selections, const QList<TLReportPreviewChoice *> &questions)
{
    for (const SelectionRecord &selection : selections) {
        for (TLReportPreviewChoice *question : questions) {
            if (question->item_id != selection.item_id)
                continue;
            question->selection_name = selection.name;
            question->selection_item_id = selection.item_id;
            question->groups = selection.groups;
            if (question->IsDropDown()) {
                for (const ReportItemRecord &option : question->option_records) {
                    const QString optionId = FirstAttribute(option.attributes, QStringLiteral("item-id"));
                    for (const SelectionGroupRecord &group : selection.groups) {
                        if (group.item_id == optionId) {
                            // Keyed by option index, which is how onShowSelectionItem looks it up.
                            // The whole selection list goes along because NewPanel hands it to the
                            // panel.
                            question->dependent_groups.insert(option.index, {group, selections});
                            break;
                        }
                    }
                }
                continue;
            }
            // Rows keep their group themselves, so onChecked needs no lookup. A row without a
            // match keeps the group it had.
            for (TLReportPreviewChoiceItem *row : question->rows) {
                for (const SelectionGroupRecord &group : selection.groups) {
                    if (group.item_id == row->item_id) {
                        row->group = group;
                        row->all_selections = selections;
                        break;
                    }
                }
            }
        }
    }
}
