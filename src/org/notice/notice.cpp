#include "notice.h"

#include "tl_log_line.h"

namespace {

Notice *g_notice = nullptr;

} // namespace

Notice *Notice::GetInstance(QWidget *parent)
{
    if (!g_notice)
        g_notice = new Notice(parent);
    return g_notice;
}

bool Notice::HasInstance()
{
    return g_notice != nullptr;
}

void Notice::GetUnInstance()
{
    TL_LOG_INFO << "Notice::GetUnInstance";
    delete g_notice;
    g_notice = nullptr;
}

Notice::Notice(QWidget *parent)
    : BasicWidget(parent)
{
    SetTitle(tr("Notice"));
    SetFrameFixedSize(640, 520);
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::hide);
}

void Notice::OpenGroup(qint64 group_id)
{
    TL_LOG_INFO << "Notice::OpenGroup" << group_id;
    m_currentGroup = group_id;
}

bool Notice::IsCurrentGroup(qint64 group_id) const
{
    return group_id != 0 && group_id == m_currentGroup;
}

Notice::~Notice()
{
    if (g_notice == this)
        g_notice = nullptr;
}
