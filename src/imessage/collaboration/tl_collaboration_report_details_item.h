/*
 * Declares a row widget that holds its sub-task record by value and exposes its labels, with
 * separate setters for the parts shown. Storing the record does not redraw anything; the texts
 * follow from the setters or, for name and assignees, from a resize.
 */
#pragma once

#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QLabel;
class QPushButton;

// One sub-task row of a task's details: name, assignees, due time,
// dependencies and status; a press anywhere opens the sub-task.
class CollaborationReportDetailsItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit CollaborationReportDetailsItem(QWidget *parent);
    ~CollaborationReportDetailsItem() override;

    // Set this before the row is resized or clicked, because resizeEvent and SigClicked both read
    // the stored copy.
    void SetSubtask(const GetSubTaskListSubtaskInfo &subtask) { m_subtask = subtask; }
    const GetSubTaskListSubtaskInfo &Subtask() const { return m_subtask; }
    void SetSeparatorVisible(bool visible);

    void SetNameText(int width, const QString &name);
    void SetAssigneeText(int width);
    void SetDueTimeText(qint64 due_time);
    void SetDependencyNumber(int number);
    void SetStatus(int status);
    void SetExpired(bool expired);

    QLabel *NameLabel() const { return m_name; }
    QLabel *AssigneeLabel() const { return m_assignee; }
    QLabel *DueTimeLabel() const { return m_dueTime; }
    QLabel *DependencyLabel() const { return m_dependency; }
    QLabel *StatusLabel() const { return m_status; }

signals:
    // The record travels by value, so a receiver may keep it after the row is gone.
    void SigClicked(GetSubTaskListSubtaskInfo tag);

public slots:
    void onViewFlag();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    GetSubTaskListSubtaskInfo m_subtask;
    QLabel *m_name;
    QLabel *m_assignee;
    QLabel *m_dueTime;
    QLabel *m_dependency;
    QLabel *m_status;
    QPushButton *m_arrow;
    QWidget *m_separator;
};
