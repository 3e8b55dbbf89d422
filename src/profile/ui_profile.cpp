#include "ui_profile.h"

namespace {

UIProfile *g_instance = nullptr;

} // namespace

UIProfile *UIProfile::GetInstance()
{
    if (!g_instance)
        g_instance = new UIProfile;
    return g_instance;
}

bool UIProfile::HasInstance()
{
    return g_instance != nullptr;
}

UIProfile::UIProfile()
{
    SetTitle(tr("Profile"));
    SetScaledFixedSize(460, 560);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

UIProfile::~UIProfile()
{
    g_instance = nullptr;
}
