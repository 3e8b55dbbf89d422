/*
 * Declares the group widget for one task and its assigned sub-tasks; the label and the bottom line
 * are public members.
 */
#pragma once

#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class TLSubAssignedMeListItem;

// A task and, under its grey header, the sub-tasks of it assigned to the user.
class TLAssignedMeListItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLAssignedMeListItem(QWidget *parent);
    ~TLAssignedMeListItem() override;

    void SetTaskInfo(const AssignedTaskMInfo &info);
    // Call it after SetTaskInfo, which stores the task whose id is copied into the row.
    void AddSubTaskItem(const GetSubTasksAssignedToUserSubTaskInfo &sub, bool showSeparator);
    // The line starts hidden; TLAssignedTaskGroups turns it on for the last task.
    void SetBottomLineVisible(bool visible);

    const AssignedTaskMInfo &TaskInfo() const { return m_info; }
    QList<TLSubAssignedMeListItem *> Rows() const;
    QLabel *name_label;
    QWidget *bottom_line;

signals:
    void SigSubTasksAssignedToUserInfo(GetSubTasksAssignedToUserSubTaskInfo tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void SetTaskName(int width);

    AssignedTaskMInfo m_info;
    // Rows by sub-task id, for the duplicate check and for resizing.
    QHash<qint64, TLSubAssignedMeListItem *> m_rows;
    QVBoxLayout *m_rowsLayout;
};
