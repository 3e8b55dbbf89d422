#pragma once

#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// One chosen dependency: name and due time, and by row type a status and a
// delete button (0: delete; 1: status; 2: neither; 3: both).
class TLTipTemplateDependencyItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLTipTemplateDependencyItem(QWidget *parent, int type);
    ~TLTipTemplateDependencyItem() override;

    void SetSubtaskInfo(const SubtasksStructIn &subtask);
    const SubtasksStructIn &Subtask() const { return m_subtask; }
    int RowType() const { return m_type; }
    QLabel *NameLabel() const { return m_name; }
    QLabel *DueTimeLabel() const { return m_due; }
    QLabel *StatusLabel() const { return m_status; }
    QPushButton *DeleteButton() const { return m_delete; }

signals:
    void SigDelete();

private:
    SubtasksStructIn m_subtask;
    int m_type;
    QLabel *m_name;
    QLabel *m_due;
    QLabel *m_status = nullptr;
    QPushButton *m_delete = nullptr;
};

// The bordered list of the sub-tasks a sub-task depends on, in sequence order.
class TLTipTemplateDependencyUI : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLTipTemplateDependencyUI(QWidget *parent, int minHeight);
    ~TLTipTemplateDependencyUI() override;

    // Adds a row unless the uuid is listed already.
    void AddDependencyItem(const SubtasksStructIn &subtask, int type);
    QList<TLTipTemplateDependencyItem *> Rows() const;

signals:
    void SigDeleteItem(QString uuid);

public slots:
    void onDeleteItem();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_rows;
    QHash<QString, TLTipTemplateDependencyItem *> m_items;
};
