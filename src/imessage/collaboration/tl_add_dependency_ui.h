#pragma once

#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"

#include <QHash>
#include <QList>
#include <QWidget>

class BasicButton;
class QCheckBox;
class QLabel;
class QVBoxLayout;
class TLSubscribeSearchingUI;

// The rounded grey border of the dependency lists, drawn over the widget.
void PaintDependencyListBorder(QWidget *widget);

// One candidate sub-task of the dependency picker: a check box and its name.
class TLAddDependencyItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLAddDependencyItem(QWidget *parent);
    ~TLAddDependencyItem() override;

    // The name elided to the row's width, the whole name as tool tip.
    void SetItemText(const QString &name);
    void SetHighlightedText(const QString &richText);
    void SetSubtask(const SubtasksStructIn &subtask) { m_subtask = subtask; }
    const SubtasksStructIn &Subtask() const { return m_subtask; }
    QCheckBox *CheckBox() const { return m_check; }
    QLabel *NameLabel() const { return m_name; }

private:
    SubtasksStructIn m_subtask;
    QCheckBox *m_check;
    QLabel *m_name;
};

// The bordered frame around the picker's scroll area.
class TLAddDependencyWidget : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLAddDependencyWidget(QWidget *parent);
    ~TLAddDependencyWidget() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The window that picks the sub-tasks a sub-task depends on: a search box
// over the candidates with check boxes, and Save. The opener decides which
// sub-tasks are candidates and reads the checked ones on Save.
class TLAddDependencyUI : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLAddDependencyUI(QWidget *parent);
    ~TLAddDependencyUI() override;

    void SetSubtaskList(const QList<SubtasksStructIn> &subtasks);
    QList<SubtasksStructIn> GetDependencyList() const;

    QList<TLAddDependencyItem *> Rows() const;
    QLabel *EmptyLabel() const { return m_empty; }
    BasicButton *SaveButton() const { return m_save; }
    TLSubscribeSearchingUI *SearchBox() const { return m_search; }

signals:
    void SigOkClicked();

public slots:
    void onSearchingInfo(QString info);

private:
    TLSubscribeSearchingUI *m_search;
    TLAddDependencyWidget *m_frame;
    BasicButton *m_save;
    QLabel *m_empty;
    QVBoxLayout *m_rows;
    QHash<QString, TLAddDependencyItem *> m_items;
};
