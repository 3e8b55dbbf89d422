#include "tl_file_dialog.h"

namespace {

TLFileDialog *g_instance = nullptr;

} // namespace

TLFileDialog *TLFileDialog::GetInstance()
{
    if (!g_instance)
        g_instance = new TLFileDialog;
    return g_instance;
}

bool TLFileDialog::IsCreated()
{
    return g_instance != nullptr;
}

TLFileDialog::TLFileDialog()
{
    SetTitle(tr("Files"));
    SetScaledFixedSize(460, 420);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

TLFileDialog::~TLFileDialog()
{
    g_instance = nullptr;
}
