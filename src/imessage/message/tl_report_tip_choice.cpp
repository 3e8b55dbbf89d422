#include "tl_report_tip_choice.h"

#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "report_form/tl_report_field_label.h"
#include "report_form/tl_report_preview_choice.h"
#include "tl_report_tip_answer_fields.h"
#include "report_form/tl_report_xml.h"
#include "tl_text_highly_adaptive.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

const char *const kOptionItemId = "tl_option_item_id";
constexpr int kAnswerWidth = 520;

QLabel *NewGroupText(QWidget *parent, const QString &text)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(parent);
    QFont font = label->font();
    font.setPixelSize(ScaleRounded(15, label->GetDpiScale()));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumHeight(ScaleRounded(22, label->GetDpiScale()));
    label->setMaximumWidth(ScaleRounded(kAnswerWidth, label->GetDpiScale()));
    label->setText(text);
    return label;
}

} // namespace

TLReportTipChoiceAnswer::TLReportTipChoiceAnswer(QWidget *parent, int depth)
    : BasicDpiAwareWidget<QWidget>(parent)
    , title(NewReportFieldLabel(this))
    , depth_(depth)
{
}

TLReportTipChoiceAnswer::~TLReportTipChoiceAnswer() = default;

TLTextHighlyAdaptive *TLReportTipChoiceAnswer::AddOptionLine(const QString &optionItemId, const QString &name,
                                                             QVBoxLayout *layout)
{
    if (name.trimmed().isEmpty())
        return nullptr;
    TLTextHighlyAdaptive *line = NewReportOptionLabel(this);
    line->setProperty(kOptionItemId, optionItemId);
    line->SetFixedWidthScaled(kAnswerWidth, false);
    ShowReportText(line, name);
    option_lines.append(line);
    layout->addWidget(line);
    return line;
}

void TLReportTipChoiceAnswer::AddItem(QWidget *item)
{
    if (spacing_before_each || items_layout->count() == 0)
        items_layout->addSpacing(ScaleRounded(20, GetDpiScale()));
    items_layout->addWidget(item);
}

void TLReportTipChoiceAnswer::ShowSelectionItems(const SelectionGroupRecord &group,
                                                 const QList<SelectionRecord> &allSelections)
{
    if (depth_ >= kMaxReportPanelDepth) {
        TL_LOG_INFO << "dependent answers deeper than" << kMaxReportPanelDepth << "levels are not shown:" << item_id;
        return;
    }
    if (!panel_budget->Take())
        return;
    for (int position = 1; position <= group.count; ++position) {
        for (const SelectionTextRecord &text : group.texts)
            if (text.position == position)
                AddItem(NewGroupText(this, text.name));
        for (const SelectionFieldRecord &field : group.textboxes) {
            if (field.position != position || !HasAttributeNamed(field.attributes, QStringLiteral("value")))
                continue;
            auto *box = new TLMessageReportTipPreviewTextbox(this);
            box->SetValues(FirstAttribute(field.attributes, QStringLiteral("length")),
                           LastAttribute(field.attributes, QStringLiteral("value")), field.name, field.item_id);
            AddItem(box);
            if (dependent_textboxes)
                dependent_textboxes->append(box);
        }
        for (const SelectionFieldRecord &field : group.times) {
            if (field.position != position || !HasAttributeNamed(field.attributes, QStringLiteral("value")))
                continue;
            auto *time = new TLReportTipPreviewTime(this);
            time->SetValues(field.name, LastAttribute(field.attributes, QStringLiteral("value")));
            AddItem(time);
        }
        for (const SelectionChoiceRecord &choice : group.choices) {
            if (choice.position != position)
                continue;
            bool known = false;
            for (TLSelectionChoice *nested : nested_choices)
                known = known || nested->item_id == choice.item_id;
            if (!known) {
                auto *nested = new TLSelectionChoice(this, depth_ + 1);
                nested->panel_budget = panel_budget;
                ShowReportText(nested->title, choice.name);
                nested->item_id = choice.item_id;
                nested->selections = allSelections;
                nested_choices.append(nested);
                AddItem(nested);
            }
            for (const SelectionOptionRecord &option : choice.options) {
                if (!IsChosenValue(LastAttribute(option.attributes, QStringLiteral("value"))))
                    continue;
                for (TLSelectionChoice *nested : nested_choices)
                    if (nested->item_id == choice.item_id)
                        nested->AddOption(option.item_id, option.name);
            }
        }
    }
}

void TLReportTipChoiceAnswer::ReflowTexts(int width)
{
    ReflowReportText(title, width);
    for (TLTextHighlyAdaptive *line : option_lines)
        ReflowReportText(line, width);
    for (TLSelectionChoice *nested : nested_choices)
        nested->setFixedWidth(ScaleRounded(width, GetDpiScale()));
}

QString OptionItemIdOf(const TLTextHighlyAdaptive *line)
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
    if (!AddOptionLine(optionItemId, name, items_layout))
        return;
    onReadSelectionList(selections, optionItemId);
}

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
