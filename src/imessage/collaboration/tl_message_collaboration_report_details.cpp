#include "tl_message_collaboration_report_details.h"

#include "tl_label.h"

TLMessageCollaborationReportDetails::TLMessageCollaborationReportDetails(QWidget *parent, int)
    : TLTaskPlaceholderPage(tr("Task Details"), tr("Ongoing List"), parent)
{
    qRegisterMetaType<GetSubTaskListSubtaskInfo>("GetSubTaskListSubtaskInfo");
    connect(BackLabel(), &TLLabel::clicked, this, &TLMessageCollaborationReportDetails::SigBackToOngoingList);
}

TLMessageCollaborationReportDetails::~TLMessageCollaborationReportDetails() = default;

void TLMessageCollaborationReportDetails::SetReportId(qint64 taskm_id)
{
    m_taskId = taskm_id;
}

void TLMessageCollaborationReportDetails::SetOngoingTaskInfo(const GetOngoingTaskMListInfo &info)
{
    m_taskId = info.taskMId;
    SetName(info.taskMName);
}

void TLMessageCollaborationReportDetails::ResetDetails(qint64 group_id)
{
    m_groupId = group_id;
}
