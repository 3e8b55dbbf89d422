#pragma once

#include "decoders/tl_task_list_reply_decoders.h"
#include "records/tl_task_records.h"
#include "tl_task_placeholder_page.h"

// A completed task's details (the task details issue builds the page whole).
class TLMessageCompleteReportDetails : public TLTaskPlaceholderPage
{
    Q_OBJECT

public:
    TLMessageCompleteReportDetails(QWidget *parent, int mode);
    ~TLMessageCompleteReportDetails() override;

    void SetTaskId(qint64 taskm_id);
    void SetCompletedTaskInfo(const GetCompletedtaskMListInfo &info);
    void LoadSubTaskList(qint64 group_id);

    qint64 TaskId() const { return m_taskId; }
    qint64 GroupId() const { return m_groupId; }

signals:
    void SigBackCompletedList();
    void SigDetailsItemClicked(GetSubTaskListSubtaskInfo tag);

private:
    qint64 m_taskId = 0;
    qint64 m_groupId = 0;
};
