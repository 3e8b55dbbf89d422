#include "tl_message_frame.h"

#include "tl_log_line.h"

namespace {

TLMessageFrame *g_messageFrame = nullptr;

} // namespace

TLMessageFrame *TLMessageFrame::getInstance(QWidget *parent)
{
    TL_LOG_INFO << "getInstance";
    if (!g_messageFrame)
        g_messageFrame = new TLMessageFrame(parent);
    TL_LOG_INFO << "getInstance: exit";
    return g_messageFrame;
}

bool TLMessageFrame::HasInstance()
{
    return g_messageFrame != nullptr;
}

TLMessageFrame::TLMessageFrame(QWidget *parent)
    : BasicWidget(parent)
{
}

TLMessageFrame::~TLMessageFrame()
{
    if (g_messageFrame == this)
        g_messageFrame = nullptr;
}

void TLMessageFrame::onAddGroup(qulonglong group_id, QString group_name, uchar group_type)
{
    TL_LOG_INFO << "onAddGroup" << group_id << group_name << group_type;
}

void TLMessageFrame::onCloseUI()
{
    TL_LOG_INFO << "onCloseUI";
    close();
    g_messageFrame = nullptr;
    deleteLater();
}
