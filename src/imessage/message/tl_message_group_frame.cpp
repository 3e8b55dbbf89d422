#include "tl_message_group_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_message_info_frame.h"

#include <QVBoxLayout>

TLMessageGroupFrame::TLMessageGroupFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_infoFrame(new TLMessageInfoFrame(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_infoFrame);
    connect(m_infoFrame, &TLMessageInfoFrame::SigSendInfo, this, &TLMessageGroupFrame::SigSendInfo);
    connect(m_infoFrame, &TLMessageInfoFrame::SigForwardNewInfo, this, &TLMessageGroupFrame::SigForwardNewInfo);
    connect(m_infoFrame, &TLMessageInfoFrame::SigForwardCalendarInfo, this, &TLMessageGroupFrame::SigForwardCalendarInfo);
    connect(m_infoFrame, &TLMessageInfoFrame::SigMediaPlayinfo, this, &TLMessageGroupFrame::SigMediaPlayinfo);
    connect(m_infoFrame, &TLMessageInfoFrame::SigMediaCloseinfo, this, &TLMessageGroupFrame::SigMediaCloseinfo);
    connect(m_infoFrame, &TLMessageInfoFrame::SigSendInfoRes, this, &TLMessageGroupFrame::SigSendInfoRes);
    connect(m_infoFrame, &TLMessageInfoFrame::SigClearWidgetNotice, this, &TLMessageGroupFrame::SigClearWidgetNotice);
}

TLMessageGroupFrame::~TLMessageGroupFrame() = default;

void TLMessageGroupFrame::readState(quint64 group_id)
{
    m_state = MessageGroupStateInfoStruct();
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(group_id, &m_state);
    m_infoFrame->SetGroupInfo(m_state);
}

void TLMessageGroupFrame::onGroupFrameInitial(quint64 group_id)
{
    readState(group_id);
    m_infoFrame->InitNoticeFrame();
}

void TLMessageGroupFrame::onGroupFrameInterfaceRefresh(quint64 group_id)
{
    readState(group_id);
    m_infoFrame->onMessageInterfaceRefresh();
}

void TLMessageGroupFrame::onSetReportNumber(int count)
{
    TL_LOG_DEBUG << "onSetReportNumber" << count;
}

void TLMessageGroupFrame::MarkMapToRefit(bool mark)
{
    m_refit = mark;
}

void TLMessageGroupFrame::RefitMapIfMarked()
{
    m_refit = false;
}
