#include "ui_map_download_guide.h"

namespace {

UIMapDownloadGuide *g_instance = nullptr;

} // namespace

UIMapDownloadGuide *UIMapDownloadGuide::getInstance(QWidget *parent)
{
    if (!g_instance)
        g_instance = new UIMapDownloadGuide(parent);
    g_instance->showNormal();
    g_instance->activateWindow();
    return g_instance;
}

bool UIMapDownloadGuide::HasInstance()
{
    return g_instance != nullptr;
}

UIMapDownloadGuide::UIMapDownloadGuide(QWidget *parent)
    : BasicDialog(parent)
{
    SetTitle(tr("Emergency Data"));
    SetScaledFixedSize(400, 220);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

UIMapDownloadGuide::~UIMapDownloadGuide()
{
    g_instance = nullptr;
}
