#include "contact.h"

namespace {

Contact *g_instance = nullptr;

} // namespace

Contact *Contact::GetInstance()
{
    if (!g_instance)
        g_instance = new Contact;
    return g_instance;
}

bool Contact::HasInstance()
{
    return g_instance != nullptr;
}

Contact::Contact()
{
    SetTitle(tr("Contacts"));
    SetScaledFixedSize(640, 520);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

Contact::~Contact()
{
    g_instance = nullptr;
}
