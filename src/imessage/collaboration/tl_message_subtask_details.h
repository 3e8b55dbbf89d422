#pragma once

#include "tl_task_placeholder_page.h"
#include "tl_task_report_info.h"

// One sub-task's details (the task details issue builds the page whole).
// The back-list kind says where "back" leads: 0 the ongoing task details,
// 1 the manager's tabs, 2 the ordinary member's list, 3 the completed task details.
class TLMessageSubtaskDetails : public TLTaskPlaceholderPage
{
    Q_OBJECT

public:
    TLMessageSubtaskDetails(QWidget *parent, int back_list_type);
    ~TLMessageSubtaskDetails() override;

    int GetBackListType() const { return m_backListType; }
    void LoadSubtaskDetail(qint64 group_id, qint64 subtask_id, qint64 taskm_id);

    qint64 GroupId() const { return m_groupId; }
    qint64 SubTaskId() const { return m_subTaskId; }
    qint64 TaskId() const { return m_taskId; }

signals:
    void SigBackList();
    void SigShowReportInfo(BllTaskMReportInfoStruct tag);

private:
    const int m_backListType;
    qint64 m_groupId = 0;
    qint64 m_subTaskId = 0;
    qint64 m_taskId = 0;
};
