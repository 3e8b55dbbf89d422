#pragma once

#include "records/tl_task_records.h"
#include "tl_task_placeholder_page.h"

// An ongoing task's details (the task details issue builds the page whole).
class TLMessageCollaborationReportDetails : public TLTaskPlaceholderPage
{
    Q_OBJECT

public:
    TLMessageCollaborationReportDetails(QWidget *parent, int mode);
    ~TLMessageCollaborationReportDetails() override;

    void SetReportId(qint64 taskm_id);
    void SetOngoingTaskInfo(const GetOngoingTaskMListInfo &info);
    void ResetDetails(qint64 group_id);

    qint64 TaskId() const { return m_taskId; }
    qint64 GroupId() const { return m_groupId; }

signals:
    void SigBackToOngoingList();
    void SigDetailsItemClicked(GetSubTaskListSubtaskInfo tag);

private:
    qint64 m_taskId = 0;
    qint64 m_groupId = 0;
};
