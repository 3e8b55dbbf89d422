#pragma once

#include "tl_task_placeholder_page.h"
#include "tl_task_report_info.h"

// A sub-task's report form (the task details issue builds the page whole).
class TLMessageCollaborationReqFrame : public TLTaskPlaceholderPage
{
    Q_OBJECT

public:
    TLMessageCollaborationReqFrame(QWidget *parent, int kind);
    ~TLMessageCollaborationReqFrame() override;

    void LoadReport(const BllTaskMReportInfoStruct &info, int report_state);

    qint64 SubTaskId() const { return m_info.task_id; }
    qint64 TaskId() const { return m_info.taskm_id; }

signals:
    void SigBackReportDetails();

private:
    BllTaskMReportInfoStruct m_info;
};
