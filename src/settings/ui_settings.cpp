#include "ui_settings.h"

namespace {

UI_Settings *g_instance = nullptr;

} // namespace

UI_Settings *UI_Settings::getInstance()
{
    if (!g_instance)
        g_instance = new UI_Settings;
    return g_instance;
}

bool UI_Settings::HasInstance()
{
    return g_instance != nullptr;
}

UI_Settings::UI_Settings()
{
    SetTitle(tr("Settings"));
    SetScaledFixedSize(560, 480);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

UI_Settings::~UI_Settings()
{
    g_instance = nullptr;
}
