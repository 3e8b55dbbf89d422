#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_report_form_records.h"
#include "tl_report_preview_choice.h"
#include "tl_report_preview_fields.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class QVBoxLayout;
class TLSelectItemChoice;
class TLSelectItemChoiceItem;

// The dependent items of a chosen option, in document order, below its
// question. Each item keeps its record's name, item-id, order, tag and
// attributes for the answer collector.

class TLSelectItemText : public TLReportPreviewTxte
{
    Q_OBJECT

public:
    explicit TLSelectItemText(QWidget *parent);
    ~TLSelectItemText() override;

    int order = 0;
    QString tag;
};

class TLSelectItemTextBox : public TLReportPreviewTextbox
{
    Q_OBJECT

public:
    explicit TLSelectItemTextBox(QWidget *parent);
    ~TLSelectItemTextBox() override;

    QString name;
    int order = 0;
    QString tag;
};

class TLSelectItemTime : public TLReportPreviewTime
{
    Q_OBJECT

public:
    explicit TLSelectItemTime(QWidget *parent);
    ~TLSelectItemTime() override;

    QString name;
    int order = 0;
    QString tag;
};

class TLSelectItemAnonymous : public TLReportPrevieAnonymous
{
    Q_OBJECT

public:
    explicit TLSelectItemAnonymous(QWidget *parent);
    ~TLSelectItemAnonymous() override;

    QString name;
    int order = 0;
    QString tag;
    ReportAttributes attributes;
};

class TLSelectItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // depth: 1 below a top-level question, one more below each nested one.
    TLSelectItem(QWidget *parent, bool editable, const QList<SelectionRecord> &selections, int depth);
    ~TLSelectItem() override;

    // Adds the group's items by their order.
    void Fill(const SelectionGroupRecord &group);

    void AddText(SelectionTextRecord record);
    void AddTextBox(SelectionFieldRecord record);
    void AddTime(SelectionFieldRecord record);
    void AddAnonymous(SelectionFieldRecord record);
    void AddChoice(SelectionChoiceRecord record);

    QVBoxLayout *item_layout;
    QList<TLSelectItemText *> texts;
    QList<TLSelectItemTextBox *> textboxes;
    QList<TLSelectItemChoice *> choices;
    QList<TLSelectItemTime *> times;
    QList<TLSelectItemAnonymous *> anonymous;
    // Every item above by its place in the group, each place at most once.
    QList<QWidget *> items_in_order;
    bool editable = false;
    QList<SelectionRecord> all_selections;
    int depth = 1;
    int group_count = 0; // of the group it shows; the answers are read by it
    // Set before Fill. A task form shows a text box's value whole (as its
    // answer once a report exists, else as a hint, and nothing in a read-only
    // form without a report; read-only in an answer view of its own height)
    // and a time's stored text; its read-only times keep their calendar shut. A tip form shows the value as an elided hint
    // and its times start now, their calendar open in every mode.
    bool values_are_answers = false;
    QString time_format; // of its times
    bool task_form = false;
    std::shared_ptr<ReportPanelBudget> panel_budget; // the form's

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int parts_taken_ = 0; // of the form's, for the items shown
};

// A row of a question among dependent items. A row the template marks chosen
// opens its panel when its question is complete.
class TLSelectItemChoiceItem : public TLReportPreviewChoiceItem
{
    Q_OBJECT

public:
    explicit TLSelectItemChoiceItem(QWidget *parent);
    ~TLSelectItemChoiceItem() override;

    bool pre_checked = false;

signals:
    void SigCheked(bool result);
};

// A question among dependent items. Its panels are entered in the two
// process-wide registries, where the answer collector finds them; it removes
// its entries when it goes.
class TLSelectItemChoice : public TLReportChoiceField
{
    Q_OBJECT

public:
    // The panel's editable flag, selections and depth.
    TLSelectItemChoice(QWidget *parent, bool editable, const QList<SelectionRecord> &selections, int depth);
    ~TLSelectItemChoice() override;

    void AddOption(SelectionOptionRecord option);
    // Opens the panels of the rows the template marks chosen.
    void OpenPreCheckedRows();
    void RefreshChosenText();
    void ShowChosenOptionItems();
    void ShowOptionItems(const ReportItemRecord &option);
    // Dependent items of an option, as the form shows them.
    int GetOptionItemCount(ReportItemRecord option);
    // The key of an option's panel in DropDownOptionPanels.
    QString PanelKey(const ReportItemRecord &option) const;
    // This question's own panels; another form's under an equal key or row
    // never.
    TLSelectItem *DropDownPanel(const ReportItemRecord &option) const;
    // A row opens one panel per "Selection" of this question with a group
    // for it, in template order.
    QList<TLSelectItem *> InlinePanels(TLSelectItemChoiceItem *row) const;
    QList<TLSelectItemChoiceItem *> ChoiceRows() const;

    int order = 0;
    ReportAttributes attributes;
    QList<SelectionRecord> all_selections;

public slots:
    void onChecked(bool checked);
    void onSlectOk(SelectXmlCommonItemStruct tag) override;
    void onReadSelectionList(TLSelectItemChoiceItem *item);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool IsMine(TLSelectItem *panel) const;
    void RemoveInlinePanels(TLSelectItemChoiceItem *row);
    void RemoveDropDownPanel(const ReportItemRecord &option);
};

// Process-wide: the panels of nested drop-down choices by
// "<choice item-id>_<option item-id>_<option index>", and the panels of a
// checked nested row. Two forms of one template may be open at once, so a key
// may hold one panel per form; each question looks up only its own. An entry
// never outlives its panel.
extern QMultiHash<QString, TLSelectItem *> DropDownOptionPanels;
extern QMultiHash<TLSelectItemChoiceItem *, TLSelectItem *> InlineOptionPanels;

// Drops the drop-down entries of panels inside the form.
void ForgetDropDownPanelsOf(const QWidget *form);
