#include "tl_message_complete_report_details.h"

#include "tl_label.h"

TLMessageCompleteReportDetails::TLMessageCompleteReportDetails(QWidget *parent, int)
    : TLTaskPlaceholderPage(tr("Task Details"), tr("Completed List"), parent)
{
    qRegisterMetaType<GetSubTaskListSubtaskInfo>("GetSubTaskListSubtaskInfo");
    connect(BackLabel(), &TLLabel::clicked, this, &TLMessageCompleteReportDetails::SigBackCompletedList);
}

TLMessageCompleteReportDetails::~TLMessageCompleteReportDetails() = default;

void TLMessageCompleteReportDetails::SetTaskId(qint64 taskm_id)
{
    m_taskId = taskm_id;
}

void TLMessageCompleteReportDetails::SetCompletedTaskInfo(const GetCompletedtaskMListInfo &info)
{
    m_taskId = info.taskMId;
    SetName(info.taskMName);
}

void TLMessageCompleteReportDetails::LoadSubTaskList(qint64 group_id)
{
    m_groupId = group_id;
}
