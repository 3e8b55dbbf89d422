#include "tl_vardo_office_location.h"

namespace {

TLVardoOfficeLocation *g_instance = nullptr;

} // namespace

TLVardoOfficeLocation *TLVardoOfficeLocation::getInstance()
{
    if (!g_instance)
        g_instance = new TLVardoOfficeLocation;
    return g_instance;
}

bool TLVardoOfficeLocation::HasInstance()
{
    return g_instance != nullptr;
}

TLVardoOfficeLocation::TLVardoOfficeLocation()
{
    SetTitle(tr("My Office(s)"));
    SetScaledFixedSize(460, 420);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

TLVardoOfficeLocation::~TLVardoOfficeLocation()
{
    g_instance = nullptr;
}
