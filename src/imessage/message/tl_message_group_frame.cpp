#include "tl_message_group_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_message_info_frame.h"

#include <QVBoxLayout>

TLMessageGroupFrame::TLMessageGroupFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_infoFrame(new TLMessageInfoFrame(this))
    , m_name(new QLabel(this))
{
    m_name->setTextFormat(Qt::PlainText);
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    layout->addWidget(m_infoFrame);
}

TLMessageGroupFrame::~TLMessageGroupFrame() = default;

void TLMessageGroupFrame::readState(quint64 group_id)
{
    m_state = MessageGroupStateInfoStruct();
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(group_id, &m_state);
    m_name->setText(m_state.group_name);
    m_infoFrame->SetGroupState(m_state);
}

// The group's tabs and conversation come with the group workspace; until
// then the frame names its group.
void TLMessageGroupFrame::onGroupFrameInitial(quint64 group_id)
{
    readState(group_id);
}

void TLMessageGroupFrame::onGroupFrameInterfaceRefresh(quint64 group_id)
{
    readState(group_id);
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
