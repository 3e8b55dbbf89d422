#pragma once

#include "records/tl_task_records.h"
#include "records/tl_tip_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QMap>
#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TLTipTemplateUIItem;

// A list of report templates, by name, to choose one of and preview: mode 0
// the tip templates of a group's report types, mode 1 the sub-task templates
// of the task API. The owner fills it and answers its signals.
class TLTipTemplateUI : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLTipTemplateUI(QWidget *parent, int mode);
    ~TLTipTemplateUI() override;

    void SetTipTemplateList(const QList<TipTemplateFileName> &list);
    void SetTaskTemplateList(const QList<SubtaskTplsStruct> &list);
    void SetTipTemplateChecked(bool checked, const QString &file_name);
    void SetTaskTemplateChecked(bool checked, qint64 report_tpl_id);
    bool HasCheckedItem() const;
    TipTemplateFileName GetCheckedTipTemplate() const;
    SubtaskTplsStruct GetCheckedTaskTemplate() const;
    // Closes every open eye, without a signal.
    void SetItemsViewMode();
    void SetEmptyText(const QString &text);

    // The rows in their order, and a row's parts and record.
    QList<TLTipTemplateUIItem *> Rows() const;
    int RowCount() const { return m_rows.size(); }
    QRadioButton *RadioButton(int row) const;
    QPushButton *EyeButton(int row) const;
    TipTemplateFileName Template(int row) const;
    QLabel *HintLabel() const { return m_hint; }

signals:
    void SigTipTemplateView(TipTemplateFileName tag);
    void SigTaskTemplateView(SubtaskTplsStruct tag);
    void SigRadioBtnClicked();

public slots:
    void onRadioBtnClicked();
    void onEyeBtnClicked();

private:
    void ClearItems();
    TLTipTemplateUIItem *NewRow(qint64 key);
    void AddTipTemplateItem(int position, const TipTemplateFileName &info);
    void AddTaskTemplateItem(const SubtaskTplsStruct &info);

    const int m_mode;
    QMap<qint64, TLTipTemplateUIItem *> m_rows;
    QVBoxLayout *m_rowsLayout;
    QLabel *m_hint;
};
