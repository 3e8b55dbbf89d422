#include "ui_about.h"

namespace {

UI_About *g_instance = nullptr;

} // namespace

UI_About *UI_About::getInstance()
{
    if (!g_instance)
        g_instance = new UI_About;
    return g_instance;
}

bool UI_About::HasInstance()
{
    return g_instance != nullptr;
}

UI_About::UI_About()
{
    SetTitle(tr("About"));
    SetScaledFixedSize(420, 300);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

UI_About::~UI_About()
{
    g_instance = nullptr;
}
