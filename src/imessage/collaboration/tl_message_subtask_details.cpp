#include "tl_message_subtask_details.h"

#include "tl_label.h"

TLMessageSubtaskDetails::TLMessageSubtaskDetails(QWidget *parent, int back_list_type)
    : TLTaskPlaceholderPage(tr("Sub-task Details"), tr("Back"), parent)
    , m_backListType(back_list_type)
{
    qRegisterMetaType<BllTaskMReportInfoStruct>("BllTaskMReportInfoStruct");
    connect(BackLabel(), &TLLabel::clicked, this, &TLMessageSubtaskDetails::SigBackList);
}

TLMessageSubtaskDetails::~TLMessageSubtaskDetails() = default;

void TLMessageSubtaskDetails::LoadSubtaskDetail(qint64 group_id, qint64 subtask_id, qint64 taskm_id)
{
    m_groupId = group_id;
    m_subTaskId = subtask_id;
    m_taskId = taskm_id;
}
