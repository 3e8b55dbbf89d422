#include "ui_create_circle_group.h"

namespace {

UICreateCircleGroup *g_instance = nullptr;

} // namespace

UICreateCircleGroup *UICreateCircleGroup::getInstance()
{
    if (!g_instance)
        g_instance = new UICreateCircleGroup;
    return g_instance;
}

bool UICreateCircleGroup::HasInstance()
{
    return g_instance != nullptr;
}

UICreateCircleGroup::UICreateCircleGroup()
{
    SetTitle(tr("Create Circle"));
    SetScaledFixedSize(460, 560);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

UICreateCircleGroup::~UICreateCircleGroup()
{
    g_instance = nullptr;
}
