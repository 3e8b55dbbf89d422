#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_report_form_records.h"
#include "tl_report_panel_budget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QWidget>

#include <memory>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class TLLineEdit;
class TLSelectItem;
class TLReportCaption;

// One option shown as a row: a check box (multiple choice) or a radio button
// alone in its row, so that clicking the chosen option again clears it; the
// free-text option shows "Other" and a line for its text.
class TLReportPreviewChoiceItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportPreviewChoiceItem(QWidget *parent);
    ~TLReportPreviewChoiceItem() override;

    // value "1" checks the new button, without a signal.
    void CreateButton(bool multiple, QString value);
    // Shows "Other" with its line, read-only unless editable.
    void ShowAsOtherOption(bool editable);
    bool IsChecked() const;
    // Unchecks the row's button, without a signal.
    void Uncheck();
    // The check box or radio button; null before CreateButton.
    QAbstractButton *Button() const;

    QVBoxLayout *outer_layout;
    TLReportCaption *label;
    BasicDpiAwareWidget<QLineEdit> *other_text;
    BasicDpiAwareWidget<QCheckBox> *check_box = nullptr;
    BasicDpiAwareWidget<QRadioButton> *radio_button = nullptr;
    QHBoxLayout *button_layout;
    int index = 0;
    QString tag;
    ReportAttributes attributes;
    SelectionGroupRecord group;
    QString item_id;
    QList<SelectionRecord> all_selections;

signals:
    void SigChecked(bool result);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// What a top-level question and a question among dependent items share: the
// title, the rows or the drop-down box with its picker, the chosen text.
class TLReportChoiceField : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportChoiceField(QWidget *parent);
    ~TLReportChoiceField() override;

    QVBoxLayout *field_layout;
    TLReportCaption *title;
    QList<TLReportPreviewChoiceItem *> rows;
    QString type;
    bool editable = false;
    QString item_id;
    QString showmode;
    QList<ReportItemRecord> dropdown_options; // ascending index
    QList<ReportItemRecord> chosen_options;
    TLLineEdit *dropdown_box = nullptr;
    QString chosen_text; // the chosen names joined by ", "
    // The template's values are submitted answers: dependent text boxes and
    // times show them as their text.
    bool values_are_answers = false;
    // Of the times among dependent items; empty: the tip forms' format.
    QString time_format;
    // In a task form, at any depth: its dependent items follow the task
    // forms' rules (see TLSelectItem).
    bool task_form = false;
    // The task forms' picker: a read-only question's picker shows its
    // answers, free texts read-only, and changes nothing.
    bool task_picker = false;
    // Shared by every question of one form; the form sets it on its own
    // questions, and panels hand it to theirs.
    std::shared_ptr<ReportPanelBudget> panel_budget = std::make_shared<ReportPanelBudget>();

    bool IsMulti() const;
    bool IsDropDown() const;
    // A read-only task report: its rows, switches and a tip picker's box
    // take no click from the moment they are made, also while the rest of
    // the form builds.
    bool AnswersLocked() const { return task_form && !editable; }

public slots:
    void onShowChoiceItem();
    virtual void onSlectOk(SelectXmlCommonItemStruct tag) = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Adds the option to the drop-down lists, or shows it in the row (inline).
    void AddOptionRecord(const ReportItemRecord &option, const QString &name, const QString &itemId,
                         TLReportPreviewChoiceItem *row);
    // The picked options replace their entries, which stay in index order.
    void TakePickedOptions(const QList<ReportItemRecord> &picked);
    // The chosen names in the box, elided, and complete in its tooltip.
    void ShowChosenNames();
    // A new panel of dependent items below the rows, or null beyond the
    // deepest level a form opens or past the form's total of panels.
    TLSelectItem *NewPanel(const SelectionGroupRecord &group, const QList<SelectionRecord> &selections);
    void RemovePanel(TLSelectItem *panel);
    // A choice changes: the line comes again only for an option chosen now
    // (see NewPanel).
    void HideTooDeepLine();
    // Panels opened by this question lie this deep; top-level: 1.
    int panel_depth_ = 1;

private:
    void CreateDropDown();

    // Said under the question once one of its options cannot open its
    // dependent items for their depth.
    QLabel *too_deep_line_ = nullptr;
};

// A top-level "Choice" of the form.
class TLReportPreviewChoice : public TLReportChoiceField
{
    Q_OBJECT

public:
    explicit TLReportPreviewChoice(QWidget *parent);
    ~TLReportPreviewChoice() override;

    void AddOption(ReportItemRecord option, QString name, QString itemId);
    // The template's chosen options in the box and the first one's panel.
    void ShowChosenText();

    struct DependentGroup
    {
        SelectionGroupRecord group;
        QList<SelectionRecord> selections;
    };

    QString selection_name;
    QString selection_item_id;
    QList<SelectionGroupRecord> groups;
    QHash<TLReportPreviewChoiceItem *, TLReportPreviewChoiceItem *> all_rows;
    QHash<TLReportPreviewChoiceItem *, TLSelectItem *> inline_panels;
    int element_number = 0;
    ReportAttributes element_attributes;
    QList<ReportItemRecord> option_records;
    QHash<int, TLSelectItem *> dropdown_panels;
    QHash<int, DependentGroup> dependent_groups;

public slots:
    void onChecked(bool checked);
    void onSlectOk(SelectXmlCommonItemStruct tag) override;
    void onShowSelectionItem();
};

// The groups of dependent items for an option of a question: the first group
// for the option in each "Selection" of the question, in template order.
QList<const SelectionGroupRecord *> DependentGroups(const QList<SelectionRecord> &selections,
                                                   const QString &questionId, const QString &optionId);
// The first of them, or null.
const SelectionGroupRecord *FirstDependentGroup(const QList<SelectionRecord> &selections, const QString &questionId,
                                                const QString &optionId);
struct ReportXmlElement;
// The options of a "Choice" element, numbered from 0: they go to the first
// question of the list with the element's item-id.
void AddChoiceOptions(const ReportXmlElement &element, int number, TLReportPreviewChoice *question,
                      const QList<TLReportPreviewChoice *> &questions);
// A top-level question of a "Choice" element, made in `parent`: its title,
// type, mode and item-id, counted in the form's `budget`.
TLReportPreviewChoice *NewChoiceQuestion(const ReportXmlElement &element, std::shared_ptr<ReportPanelBudget> budget,
                                         bool editable, QWidget *parent);
// Once the form is built: the "Selection"s met go to their questions (see
// LinkSelections), then each question shows the template's chosen options,
// a drop-down its chosen text, a row's checked radio button its dependent items.
void FinishQuestions(const QList<SelectionRecord> &selections, const QList<TLReportPreviewChoice *> &questions);
// Every question gets the groups of the "Selection"s with its item-id: a
// drop-down question per option (by the option's item-id), any other per row.
void LinkSelections(const QList<SelectionRecord> &selections, const QList<TLReportPreviewChoice *> &questions);

// How deep dependent panels nest; a deeper question opens none.
constexpr int kMaxReportPanelDepth = 16;
