#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"
#include "tl_report_form_records.h"

#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

class BasicButton;
class QHBoxLayout;
class TLTextHighlyAdaptive;

// The options of a question, ascending by index.
QList<ReportItemRecord> SortOptionsByIndex(const QList<ReportItemRecord> &options);

// One option row of a "Please Select" picker: a check box (mode 0) or a radio
// button (mode 1), the option's text, and for the free-text option "Other"
// with the text beside it.
class TLChoicePickerRow : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLChoicePickerRow(QWidget *parent);
    ~TLChoicePickerRow() override;

    // Keeps the option and shows its text.
    void SetOption(const ReportItemRecord &option);
    ReportItemRecord Option() const { return ReportItemRecord{index, tag, attributes}; }
    bool IsChosen() const;
    // Without a signal.
    void SetChosen(bool chosen);

    BasicDpiAwareWidget<QCheckBox> *check_box;
    BasicDpiAwareWidget<QRadioButton> *radio_button;
    TLTextHighlyAdaptive *label;
    int mode = 0;
    int index = 0;
    QString tag;
    ReportAttributes attributes;

signals:
    void SigChecked(bool checked);

protected:
    // Shows the free-text option's typed text.
    virtual void ShowOtherText(const QString &text) = 0;
    // The typed text becomes the option's "name", now its last attribute.
    void TakeTypedName(const QString &text);

    QHBoxLayout *row_;
};

// A row of the report form's picker.
class TLReportChoiceTypeItem : public TLChoicePickerRow
{
    Q_OBJECT

public:
    explicit TLReportChoiceTypeItem(QWidget *parent);
    ~TLReportChoiceTypeItem() override;

    BasicDpiAwareWidget<QLineEdit> *other_text;

public slots:
    // Typing selects the free-text option in a single choice; blanking it
    // deselects it.
    void onCursorPositionChanged(int oldPos, int newPos);

protected:
    void ShowOtherText(const QString &text) override;
};

// A row of a task form's picker; read-only rows show the free text as text.
class TLTaskmChoiceTypeItem : public TLChoicePickerRow
{
    Q_OBJECT

public:
    TLTaskmChoiceTypeItem(QWidget *parent, int readOnly);
    ~TLTaskmChoiceTypeItem() override;

    BasicDpiAwareWidget<QLineEdit> *other_text = nullptr; // editable rows
    TLTextHighlyAdaptive *other_view = nullptr;          // read-only rows

public slots:
    void onCursorPositionChanged(int oldPos, int newPos);
    void onNameTextChanged(QString text);

protected:
    void ShowOtherText(const QString &text) override;
};

// The "Please Select" window of a drop-down question: the rows appear 10 ms
// after SetChoiceItems with the chosen options checked; OK hands the checked
// options back once and closes, closing otherwise changes nothing. Either way
// the window deletes itself.
class TLChoicePicker : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLChoicePicker(QWidget *parent);
    ~TLChoicePicker() override;

    void SetSingleChoice(bool single);
    void SetChoiceItems(QList<ReportItemRecord> options, QList<ReportItemRecord> chosen);

    // The rows in display order.
    QList<TLChoicePickerRow *> Rows() const;
    BasicButton *OkButton() const { return ok_button_; }

    QList<ReportItemRecord> options;
    QList<ReportItemRecord> chosen;
    QHash<TLChoicePickerRow *, int> rows;
    int single = 0;
    BasicDpiAwareWidget<QScrollArea> *scroll_area;
    BasicDpiAwareLayout<QVBoxLayout> *option_list;

public slots:
    void onShowItem();
    void onCloseUI();
    void onPressOk();
    void onChecked(bool checked);

protected:
    void closeEvent(QCloseEvent *event) override;
    virtual TLChoicePickerRow *NewRow() = 0;
    virtual void EmitPicked(const QList<ReportItemRecord> &picked) = 0;

private:
    BasicButton *ok_button_;
    QList<TLChoicePickerRow *> ordered_rows_;
};

class TLReportChoiceType : public TLChoicePicker
{
    Q_OBJECT

public:
    explicit TLReportChoiceType(QWidget *parent);
    ~TLReportChoiceType() override;

signals:
    void SigSelectOk(SelectXmlCommonItemStruct tag);

protected:
    TLChoicePickerRow *NewRow() override;
    void EmitPicked(const QList<ReportItemRecord> &picked) override;
};

// The picker of the task forms; read-only (non-zero) rows cannot be changed.
class TLTaskmChoiceType : public TLChoicePicker
{
    Q_OBJECT

public:
    explicit TLTaskmChoiceType(QWidget *parent);
    ~TLTaskmChoiceType() override;

    // Before SetChoiceItems.
    void SetReadOnly(int readOnly);

signals:
    void SigSelectOk(SelectTaskmCommonItemStruct tag);

protected:
    TLChoicePickerRow *NewRow() override;
    void EmitPicked(const QList<ReportItemRecord> &picked) override;

private:
    int read_only_ = 0;
};
