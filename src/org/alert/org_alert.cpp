#include "org_alert.h"

namespace {

OrgAlert *g_instance = nullptr;

} // namespace

OrgAlert *OrgAlert::GetInstance()
{
    if (!g_instance)
        g_instance = new OrgAlert;
    return g_instance;
}

bool OrgAlert::HasInstance()
{
    return g_instance != nullptr;
}

OrgAlert::OrgAlert()
{
    SetTitle(tr("Alert"));
    SetScaledFixedSize(640, 520);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

OrgAlert::~OrgAlert()
{
    g_instance = nullptr;
}
