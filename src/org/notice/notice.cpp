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
}

Notice::~Notice()
{
    if (g_notice == this)
        g_notice = nullptr;
}
