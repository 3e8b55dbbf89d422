#include "ui_update.h"

#include "tl_log_line.h"

namespace {

UI_Update *g_instance = nullptr;

} // namespace

UI_Update *UI_Update::getInstance()
{
    if (!g_instance)
        g_instance = new UI_Update;
    return g_instance;
}

bool UI_Update::HasInstance()
{
    return g_instance != nullptr;
}

UI_Update::UI_Update()
{
    SetTitle(tr("Update"));
    SetScaledFixedSize(460, 360);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

UI_Update::~UI_Update()
{
    g_instance = nullptr;
}

void UI_Update::ShowUpdateInfo()
{
    TL_LOG_INFO << "UI_Update::ShowUpdateInfo";
}
