/*
 * Builds the follow-up questions that appear under a report question when one of its options is
 * chosen. A TLSelectItem panel turns one group record into widgets; a TLSelectItemChoice among
 * them can open further panels, each level one deeper. Choosing an option looks up its dependent
 * groups in all_selections, creates panels with NewPanel and registers them in one of two global
 * hashes, by key string for drop-downs and by row for inline options. The hashes are shared
 * between forms, so each question picks out its own panels with IsMine. A panel takes parts from
 * the form's budget as it fills and gives them back when destroyed.
 */
#include "tl_report_select_item.h"

#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_pain_text_edit.h"
#include "tl_report_caption.h"
#include "tl_report_field_label.h"
#include "tl_report_xml.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"

#include <QResizeEvent>
#include <QVBoxLayout>
#include <QVector>

#include <algorithm>

// Keyed by PanelKey, which does not name the form, so two open forms can hold entries under one
// key. The hash does not own the panels, and an entry has to go before its panel does.
QMultiHash<QString, TLSelectItem *> DropDownOptionPanels;
// Keyed by the row's address. One row can have several entries, one for each dependent group of
// its option.
QMultiHash<TLSelectItemChoiceItem *, TLSelectItem *> InlineOptionPanels;

namespace {

template <typename Item>
void FixWidths(const QList<Item *> &items, int width)
{
    // The width arrives in logical units and is multiplied by each item's own scale: 400 at a
    // scale of 1.5 becomes 600.
    for (Item *item : items)
        item->setFixedWidth(static_cast<int>(width * item->GetDpiScale()));
}

// What every dependent item keeps of its record, and its caption.
template <typename Item>
void KeepRecord(Item *item, const SelectionFieldRecord &record)
{
    item->name = record.name;
    item->item_id = record.item_id;
    item->order = record.order;
    item->tag = record.tag;
    item->attributes = record.attributes;
    ShowReportText(item->label, record.name);
}

} // namespace

// Must run while the panels are alive, since isAncestorOf walks up from the panel through its
// parents. Entries of other forms stay.
void ForgetDropDownPanelsOf(const QWidget *form)
{
    // erase returns the next entry, so the iterator is advanced by hand only when an entry is
    // kept.
    for (auto it = DropDownOptionPanels.begin(); it != DropDownOptionPanels.end();)
        it = form->isAncestorOf(it.value()) ? DropDownOptionPanels.erase(it) : std::next(it);
}

TLSelectItemText::TLSelectItemText(QWidget *parent) : TLReportPreviewTxte(parent) {}
TLSelectItemText::~TLSelectItemText() = default;
TLSelectItemTextBox::TLSelectItemTextBox(QWidget *parent) : TLReportPreviewTextbox(parent) {}
TLSelectItemTextBox::~TLSelectItemTextBox() = default;
TLSelectItemTime::TLSelectItemTime(QWidget *parent) : TLReportPreviewTime(parent) {}
TLSelectItemTime::~TLSelectItemTime() = default;
TLSelectItemAnonymous::TLSelectItemAnonymous(QWidget *parent) : TLReportPrevieAnonymous(parent) {}
TLSelectItemAnonymous::~TLSelectItemAnonymous() = default;

TLSelectItem::TLSelectItem(QWidget *parent, bool isEditable, const QList<SelectionRecord> &selections, int panelDepth)
    : BasicDpiAwareWidget<QWidget>(parent)
    , item_layout(new QVBoxLayout(this))
    , editable(isEditable)
    , all_selections(selections)
    , depth(panelDepth)
{
    item_layout->setSpacing(ScaleTruncated(20, dpi_scale_));
    item_layout->setContentsMargins(0, 0, 0, 0);
}

TLSelectItem::~TLSelectItem()
{
    // Returns exactly what Fill was granted, so closing a panel frees room for another.
    if (panel_budget)
        panel_budget->parts.GiveBack(parts_taken_);
}

// Creates the group's items in their stated order, whatever their kind. The budget and the form
// settings have to be in place beforehand, because the Add methods read them while building.
void TLSelectItem::Fill(const SelectionGroupRecord &group)
{
    group_count = group.count;
    // The items by their place in the group, in one pass over them: a large
    // group costs what it holds, and its items take from the form's parts
    // while the panel is open.
    enum Kind { Text, Textbox, Time, Anonymous, Choice };
    // A position in one of the group's five lists, so sorting moves small entries and not whole
    // records.
    struct Placed
    {
        int order;
        Kind kind;
        int index;
    };
    QVector<Placed> placed;
    const auto place = [&](const auto &items, Kind kind) {
        for (int index = 0; index < items.size(); ++index) {
            // Orders outside the group are dropped: with a count of 3, orders 0 and 2 are kept and
            // 3 is not.
            if (items.at(index).order >= 0 && items.at(index).order < group.count)
                placed.append(Placed{items.at(index).order, kind, index});
        }
    };
    place(group.texts, Text);
    place(group.textboxes, Textbox);
    place(group.times, Time);
    place(group.anonymous, Anonymous);
    place(group.choices, Choice);
    // Items sharing an order are sorted by Kind, so a text with order 1 comes before a textbox
    // with order 1. The stable sort keeps two of the same kind as the record lists them.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return a.order != b.order ? a.order < b.order : a.kind < b.kind;
    });
    for (const Placed &item : qAsConst(placed)) {
        // A question costs one part for itself and one for each option: with 4 options it takes 5.
        const int parts = item.kind == Choice ? 1 + group.choices.at(item.index).options.size() : 1;
        // The first refusal ends the whole fill, even if a cheaper item further on would fit.
        // Items already built stay.
        if (panel_budget && !panel_budget->parts.Take(parts))
            return;
        parts_taken_ += panel_budget ? parts : 0;
        switch (item.kind) {
        case Text:
            AddText(group.texts.at(item.index));
            break;
        case Textbox:
            AddTextBox(group.textboxes.at(item.index));
            break;
        case Time:
            AddTime(group.times.at(item.index));
            break;
        case Anonymous:
            AddAnonymous(group.anonymous.at(item.index));
            break;
        case Choice:
            AddChoice(group.choices.at(item.index));
            break;
        }
    }
}

void TLSelectItem::AddText(SelectionTextRecord record)
{
    auto *item = new TLSelectItemText(this);
    KeepRecord(item, record);
    item->children = record.children;
    item_layout->addWidget(item);
    texts.append(item);
    items_in_order.append(item);
}

void TLSelectItem::AddTextBox(SelectionFieldRecord record)
{
    auto *item = new TLSelectItemTextBox(this);
    KeepRecord(item, record);
    item->text_edit->setReadOnly(!editable);
    // A result of 0 means no limit is applied.
    if (const int limit = TextboxMaxLength(FirstAttribute(record.attributes, QStringLiteral("length"))))
        item->text_edit->SetMaxLength(limit);
    const QString value = LastAttribute(record.attributes, QStringLiteral("value"));
    // In a task form the value is either the given answer, set as text, or a hint shown only while
    // the box is editable. A read-only box whose values are not answers shows neither.
    if (task_form) {
        if (values_are_answers)
            item->text_edit->setPlainText(value);
        else if (editable)
            item->text_edit->setPlaceholderText(value);
        if (!editable)
            item->ShowAnswerView();
    } else {
        // Outside task forms the value is always a hint, cut to the box's width. The font size and
        // the width use the same factor: at 1.5 they are 21 and 705 when editable, or 525 when
        // not.
        const double s = GetDpiScaleFactor();
        QFont font = item->font();
        font.setPixelSize(static_cast<int>(14 * s));
        item->text_edit->setPlaceholderText(
            ElideTextToWidth(value, static_cast<int>((editable ? 470 : 350) * s), font));
    }
    item_layout->addWidget(item);
    textboxes.append(item);
    items_in_order.append(item);
}

void TLSelectItem::AddTime(SelectionFieldRecord record)
{
    auto *item = new TLSelectItemTime(this);
    // An empty format leaves the item with the one it already has.
    if (!time_format.isEmpty())
        item->SetTimeFormat(time_format);
    KeepRecord(item, record);
    const QString value = LastAttribute(record.attributes, QStringLiteral("value"));
    if (task_form && !value.isEmpty())
        item->line_edit->setText(value);
    // Disabled only in a read-only task form; in other forms it works even when editable is false.
    item->calendar_button->setEnabled(editable || !task_form);
    item_layout->addWidget(item);
    times.append(item);
    items_in_order.append(item);
}

void TLSelectItem::AddAnonymous(SelectionFieldRecord record)
{
    auto *item = new TLSelectItemAnonymous(this);
    KeepRecord(item, record);
    item->check_box->setChecked(IsChosenValue(LastAttribute(record.attributes, QStringLiteral("value"))));
    // A read-only task report's switch keeps its answer.
    item->check_box->setEnabled(editable || !task_form);
    item_layout->addWidget(item);
    anonymous.append(item);
    items_in_order.append(item);
}

// The order of steps matters: settings and item_id first, then the options, then the layout, and
// only then the panels of options already chosen.
void TLSelectItem::AddChoice(SelectionChoiceRecord record)
{
    // A question is built once per panel: a copy would open its panels again.
    for (const TLSelectItemChoice *built : qAsConst(choices)) {
        if (built->item_id == record.item_id) {
            TL_LOG_INFO << "a question listed twice in one group is shown once:" << record.item_id;
            return;
        }
    }
    auto *choice = new TLSelectItemChoice(this, editable, all_selections, depth);
    // Handed down so that questions nested in this one draw on the same budget and follow the same
    // form settings.
    choice->panel_budget = panel_budget;
    choice->values_are_answers = values_are_answers;
    choice->time_format = time_format;
    choice->task_form = task_form;
    choice->showmode = record.showmode;
    ShowReportText(choice->title, record.name);
    // Set before the options are added, as AddOption asks whether the question is a drop-down to
    // decide if it builds rows.
    choice->type = record.type;
    choice->item_id = record.item_id;
    choice->order = record.order;
    choice->attributes = record.attributes;
    for (const SelectionOptionRecord &option : record.options)
        choice->AddOption(option);
    choices.append(choice);
    items_in_order.append(choice);
    item_layout->addWidget(choice);
    // The two calls cover the two styles. A drop-down has no rows, so the first does nothing for
    // it, and ShowChosenOptionItems returns early for anything else.
    choice->OpenPreCheckedRows();
    choice->RefreshChosenText();
}

void TLSelectItem::resizeEvent(QResizeEvent *event)
{
    const int w = static_cast<int>(event->size().width() / GetDpiScaleFactor());
    FixWidths(texts, w);
    FixWidths(textboxes, w);
    FixWidths(choices, w);
    FixWidths(times, w);
    FixWidths(anonymous, w);
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}

TLSelectItemChoiceItem::TLSelectItemChoiceItem(QWidget *parent) : TLReportPreviewChoiceItem(parent)
{
    // Passes the base signal on under this class's own name. OpenPreCheckedRows emits that one
    // directly and so takes the same path as a click.
    connect(this, &TLReportPreviewChoiceItem::SigChecked, this, &TLSelectItemChoiceItem::SigCheked);
}

TLSelectItemChoiceItem::~TLSelectItemChoiceItem() = default;

TLSelectItemChoice::TLSelectItemChoice(QWidget *parent, bool isEditable, const QList<SelectionRecord> &selections,
                                       int depth)
    : TLReportChoiceField(parent)
    , all_selections(selections)
{
    editable = isEditable;
    // Panels opened from here lie one level below the one holding this question: a question in a
    // panel of depth 1 opens panels of depth 2.
    panel_depth_ = depth + 1;
}

TLSelectItemChoice::~TLSelectItemChoice()
{
    // The panels die with this question; so do their entries, but only those
    // that still point to them (another form may have taken a key since).
    for (auto it = DropDownOptionPanels.begin(); it != DropDownOptionPanels.end();)
        it = IsMine(it.value()) ? DropDownOptionPanels.erase(it) : std::next(it);
    // The panels still exist at this point, because QWidget deletes its children only after this
    // body has run. IsMine depends on that, as it reads the panel's parent.
    for (auto it = InlineOptionPanels.begin(); it != InlineOptionPanels.end();)
        it = IsMine(it.value()) ? InlineOptionPanels.erase(it) : std::next(it);
}

// Tells this question's panels from others in the shared hashes by their direct parent, so a panel
// must stay a direct child of the question.
bool TLSelectItemChoice::IsMine(TLSelectItem *panel) const
{
    return panel && panel->parent() == this;
}

TLSelectItem *TLSelectItemChoice::DropDownPanel(const ReportItemRecord &option) const
{
    const QString key = PanelKey(option);
    // Entries with equal keys lie next to each other in the hash, so the walk can stop at the
    // first different key.
    for (auto it = DropDownOptionPanels.constFind(key); it != DropDownOptionPanels.cend() && it.key() == key; ++it) {
        if (IsMine(it.value()))
            return it.value();
    }
    return nullptr;
}

QList<TLSelectItem *> TLSelectItemChoice::InlinePanels(TLSelectItemChoiceItem *row) const
{
    QList<TLSelectItem *> panels;
    // The hash hands out the latest entry first.
    for (auto it = InlineOptionPanels.constFind(row); it != InlineOptionPanels.cend() && it.key() == row; ++it) {
        // Prepending turns latest-first into the order of opening: panels inserted as A, B come
        // out as B, A and are returned as A, B.
        if (IsMine(it.value()))
            panels.prepend(it.value());
    }
    return panels;
}

QList<TLSelectItemChoiceItem *> TLSelectItemChoice::ChoiceRows() const
{
    QList<TLSelectItemChoiceItem *> list;
    // The unchecked cast relies on AddOption, which creates this question's rows as
    // TLSelectItemChoiceItem.
    for (TLReportPreviewChoiceItem *row : rows)
        list.append(static_cast<TLSelectItemChoiceItem *>(row));
    return list;
}

// Question "q7" with option "a2" at index 1 gives "q7_a2_1". The index keeps options with the same
// item-id apart.
QString TLSelectItemChoice::PanelKey(const ReportItemRecord &option) const
{
    return QStringLiteral("%1_%2_%3")
        .arg(item_id, FirstAttribute(option.attributes, QStringLiteral("item-id")))
        .arg(option.index);
}

void TLSelectItemChoice::AddOption(SelectionOptionRecord option)
{
    const ReportItemRecord record{option.index, option.tag, option.attributes};
    TLSelectItemChoiceItem *row = nullptr;
    // A drop-down gets no row widget; its option is passed on as a record with a null row.
    if (!IsDropDown()) {
        row = new TLSelectItemChoiceItem(this);
        connect(row, &TLSelectItemChoiceItem::SigCheked, this, &TLSelectItemChoice::onChecked);
        // Only notes that the option came marked. Its panels wait for OpenPreCheckedRows, when all
        // rows exist and the question is in its layout.
        row->pre_checked = IsChosenValue(LastAttribute(option.attributes, QStringLiteral("value")));
    }
    AddOptionRecord(record, option.name, option.item_id, row);
}

void TLSelectItemChoice::OpenPreCheckedRows()
{
    // As with a top-level question, the first row marked chosen keeps its
    // check: a later marked row is unchecked by then and opens nothing.
    for (TLSelectItemChoiceItem *row : ChoiceRows()) {
        if (!row->pre_checked)
            continue;
        // Cleared before the signal, so a second call would not open the same panels again.
        row->pre_checked = false;
        if (row->IsChecked())
            emit row->SigCheked(true);
    }
}

void TLSelectItemChoice::RemoveInlinePanels(TLSelectItemChoiceItem *row)
{
    // InlinePanels returns a separate list, which allows the hash to change during the loop. The
    // entry goes first, so the hash never points to a removed panel.
    for (TLSelectItem *panel : InlinePanels(row)) {
        InlineOptionPanels.remove(row, panel);
        RemovePanel(panel);
    }
}

void TLSelectItemChoice::RemoveDropDownPanel(const ReportItemRecord &option)
{
    if (TLSelectItem *panel = DropDownPanel(option)) {
        // Removes by key and panel together, which leaves another form's entry under the same key
        // in place.
        DropDownOptionPanels.remove(PanelKey(option), panel);
        RemovePanel(panel);
    }
}

// Opens the panels of a newly checked row and closes those of the others; unchecking closes only
// the row's own. Multiple-choice questions open none. It finds the row through sender(), so it has
// to be reached by a row's signal and not by a plain call.
void TLSelectItemChoice::onChecked(bool checked)
{
    if (IsMulti())
        return;
    HideTooDeepLine();
    auto *source = qobject_cast<TLSelectItemChoiceItem *>(sender());
    if (!checked) {
        RemoveInlinePanels(source);
        return;
    }
    for (TLSelectItemChoiceItem *row : ChoiceRows()) {
        if (row == source) {
            onReadSelectionList(row);
        } else {
            RemoveInlinePanels(row);
            row->Uncheck();
        }
    }
}

// Opens a panel for every group that depends on the option, unlike a drop-down, which opens only
// the first.
void TLSelectItemChoice::onReadSelectionList(TLSelectItemChoiceItem *item)
{
    const QList<const SelectionGroupRecord *> groups = DependentGroups(all_selections, item_id, item->item_id);
    if (groups.isEmpty())
        return;
    // Clears panels left from an earlier check, so checking the row again does not stack a second
    // set.
    RemoveInlinePanels(item);
    for (const SelectionGroupRecord *group : groups) {
        // Overwritten on each pass, so with several groups the row ends up holding the last.
        item->group = *group;
        // NewPanel may return null; nothing is registered then, and the loop goes on to the next
        // group.
        if (TLSelectItem *panel = NewPanel(*group, all_selections))
            InlineOptionPanels.insert(item, panel);
    }
}

// Stores the picked options first, since the refresh reads chosen_options for both the names and
// the panels.
void TLSelectItemChoice::onSlectOk(SelectXmlCommonItemStruct tag)
{
    TakePickedOptions(tag.items);
    RefreshChosenText();
}

void TLSelectItemChoice::RefreshChosenText()
{
    ShowChosenNames();
    ShowChosenOptionItems();
}

// Brings the open panels into line with chosen_options: it closes those of options no longer
// chosen, then opens one for the first chosen option.
void TLSelectItemChoice::ShowChosenOptionItems()
{
    if (IsMulti() || !IsDropDown())
        return;
    HideTooDeepLine();
    for (const ReportItemRecord &option : dropdown_options) {
        bool chosen = false;
        // Compares by index and not by item-id, in line with PanelKey.
        for (const ReportItemRecord &picked : chosen_options)
            chosen = chosen || picked.index == option.index;
        if (!chosen)
            RemoveDropDownPanel(option);
    }
    if (chosen_options.isEmpty())
        return;
    const ReportItemRecord &first = chosen_options.first();
    // A panel already open is kept, so picking the same option again does not discard what was
    // entered in it.
    if (!DropDownPanel(first))
        ShowOptionItems(first);
}

void TLSelectItemChoice::ShowOptionItems(const ReportItemRecord &option)
{
    const SelectionGroupRecord *group =
        FirstDependentGroup(all_selections, item_id, FirstAttribute(option.attributes, QStringLiteral("item-id")));
    if (!group)
        return;
    if (TLSelectItem *panel = NewPanel(*group, all_selections))
        DropDownOptionPanels.insert(PanelKey(option), panel);
}

int TLSelectItemChoice::GetOptionItemCount(ReportItemRecord option)
{
    const SelectionGroupRecord *group =
        FirstDependentGroup(all_selections, item_id, FirstAttribute(option.attributes, QStringLiteral("item-id")));
    // An option without a dependent group counts as 0.
    return group ? group->count : 0;
}

void TLSelectItemChoice::resizeEvent(QResizeEvent *event)
{
    TLReportChoiceField::resizeEvent(event);
    const int w = static_cast<int>(event->size().width() / GetDpiScaleFactor());
    // The loop runs over the panels of every form, so those of other questions are skipped. Each
    // remaining width is scaled by the panel's own DPI scale, as in FixWidths.
    for (TLSelectItem *panel : DropDownOptionPanels) {
        if (IsMine(panel))
            panel->setFixedWidth(static_cast<int>(w * panel->GetDpiScale()));
    }
}
