#pragma once

#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;

// One sub-task row of the task template editor: its name, assignees, due
// time and dependency count, and Up, Down, Edit and Delete. The row keeps
// its own copy of the sub-task; the editor's type decides which buttons a
// row can show and how wide its lines are.
class TLTaskTemplateItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLTaskTemplateItem(QWidget *parent, int type);
    ~TLTaskTemplateItem() override;

    const SubtasksStructIn &Subtask() const { return m_subtask; }
    SubtasksStructIn &Subtask() { return m_subtask; }
    // Takes the record and sorts its assignees.
    void SetSubtask(const SubtasksStructIn &subtask);
    void SetGroupId(qint64 groupId) { m_groupId = groupId; }

    void refreshName(int width);
    void refreshDetails(int width);
    void sortAssignees();
    void setDependencyCount(int count);

    QLabel *NameLabel() const { return m_name; }
    QLabel *AssigneeLabel() const { return m_assignees; }
    QLabel *DueTimeLabel() const { return m_dueTime; }
    QLabel *DependencyLabel() const { return m_dependencies; }
    QPushButton *UpButton() const { return m_up; }
    QPushButton *DownButton() const { return m_down; }
    QPushButton *EditButton() const { return m_edit; }
    QPushButton *DeleteButton() const { return m_delete; }
    QWidget *Separator() const { return m_separator; }

signals:
    void SigUpClicked();
    void SigDownClicked();
    void SigDeleteClicked();
    void SigEditClicked();

public slots:
    void onEditMember();
    void onSigOk();
    static QList<SubtaskAssgineeInfo> assgineeNameSort(QList<SubtaskAssgineeInfo> list);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int LogicalWidth() const;
    void refreshAssignees(int width);

    SubtasksStructIn m_subtask;
    const int m_type;
    qint64 m_groupId = 0;
    QLabel *m_name;
    QLabel *m_assignees;
    QLabel *m_dueTime;
    QLabel *m_dependencies;
    QPushButton *m_up;
    QPushButton *m_down;
    QPushButton *m_edit;
    QPushButton *m_delete;
    QWidget *m_separator;
};
