#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "report_form/tl_report_form_records.h"
#include "tl_report_answer_budget.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QVBoxLayout;
class TLMessageReportTipPreviewTextbox;
class TLSelectionChoice;
class TLReportCaption;

// What both read-only choice answers share: a question, the lines of the
// chosen options, and under them the dependent items of each chosen option,
// nested choices among them, to a bounded depth.
class TLReportTipChoiceAnswer : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    ~TLReportTipChoiceAnswer() override;

    // The dependent items of the group in their places (1 to count), texts,
    // text boxes, times and choices in that order at each place.
    void ShowSelectionItems(const SelectionGroupRecord &group, const QList<SelectionRecord> &selections);

    TLReportCaption *title;
    QString item_id;
    QList<TLReportCaption *> option_lines; // each keeps its option's item-id
    QList<TLSelectionChoice *> nested_choices;
    // Shared by every answer of one report; the view sets it on its own
    // choices, and nested choices take their parent's.
    std::shared_ptr<ReportAnswerBudget> budget = std::make_shared<ReportAnswerBudget>();

protected:
    TLReportTipChoiceAnswer(QWidget *parent, int depth);
    // An option line for a chosen option; null for a blank name.
    TLReportCaption *AddOptionLine(const QString &optionItemId, const QString &name, QVBoxLayout *layout);
    void ReflowTexts(int width);

    QVBoxLayout *items_layout = nullptr; // where dependent items go
    bool spacing_before_each = false;    // else only before the first
    QList<TLMessageReportTipPreviewTextbox *> *dependent_textboxes = nullptr;
    int depth_;

private:
    void AddItem(QWidget *item);
    // A question among the dependent items with its chosen options, each
    // opening its own; a question shown before at this level takes them.
    void ShowSelectionChoice(const SelectionChoiceRecord &choice, const QList<SelectionRecord> &selections);

    // Said under the answer once its dependent items are too deep to show.
    bool too_deep_said_ = false;
};

// The item-id of the option an option line stands for.
QString OptionItemIdOf(const TLReportCaption *line);

// A choice of the answered form with its chosen options.
class TLReportTipPreviewChoice : public TLReportTipChoiceAnswer
{
    Q_OBJECT

public:
    explicit TLReportTipPreviewChoice(QWidget *parent);
    ~TLReportTipPreviewChoice() override;

    void AddOption(const QString &optionItemId, const QString &name);

    QString type;
    int last_width = 0;
    int resize_repeats = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QVBoxLayout *option_layout_;
};

// A choice among the dependent items of a chosen option.
class TLSelectionChoice : public TLReportTipChoiceAnswer
{
    Q_OBJECT

public:
    TLSelectionChoice(QWidget *parent, int depth);
    ~TLSelectionChoice() override;

    // Adds the line and shows the option's own dependent items.
    void AddOption(const QString &optionItemId, const QString &name);
    void onReadSelectionList(const QList<SelectionRecord> &selections, const QString &optionItemId);

    QList<TLMessageReportTipPreviewTextbox *> textboxes;
    QList<SelectionRecord> selections;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
