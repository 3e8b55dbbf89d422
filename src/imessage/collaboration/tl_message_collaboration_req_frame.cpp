#include "tl_message_collaboration_req_frame.h"

#include "tl_label.h"

TLMessageCollaborationReqFrame::TLMessageCollaborationReqFrame(QWidget *parent, int)
    : TLTaskPlaceholderPage(tr("Report"), tr("Back"), parent)
{
    connect(BackLabel(), &TLLabel::clicked, this, &TLMessageCollaborationReqFrame::SigBackReportDetails);
}

TLMessageCollaborationReqFrame::~TLMessageCollaborationReqFrame() = default;

void TLMessageCollaborationReqFrame::LoadReport(const BllTaskMReportInfoStruct &info, int)
{
    m_info = info;
}
