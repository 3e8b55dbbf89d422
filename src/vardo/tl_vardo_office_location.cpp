/*
 * Keeps one office dialog at a time, which its constructor loads and shows through addWebUI.
 * GetInstance returns an open dialog as it is, without loading it again.
 */
#include "tl_vardo_office_location.h"

#include "tl_academy.h"
#include "vardo_web_channels.h"

#include <QCloseEvent>

namespace {

TLVardoOfficeLocation *g_instance = nullptr;

} // namespace

TLVardoOfficeLocation *TLVardoOfficeLocation::GetInstance(QWidget *parent)
{
    if (!g_instance)
        g_instance = new TLVardoOfficeLocation(parent);
    return g_instance;
}

bool TLVardoOfficeLocation::HasInstance()
{
    return g_instance != nullptr;
}

TLVardoOfficeLocation::TLVardoOfficeLocation(QWidget *parent)
    : TLVardoPage(parent)
{
    // For the window manager's lists; the title bar itself stays without text.
    setWindowTitle(tr("My Office(s)"));
    addWebUI(new VardoOfficeLocationWebChannel(this));
}

TLVardoOfficeLocation::~TLVardoOfficeLocation()
{
    if (g_instance == this)
        g_instance = nullptr;
}

QUrl TLVardoOfficeLocation::PageAddress() const
{
    return QUrl(myOfficeUrl);
}

void TLVardoOfficeLocation::closeEvent(QCloseEvent *event)
{
    // Cleared before the deferred deletion, so a GetInstance call in between builds a new dialog;
    // the destructor's check then leaves that one's pointer alone.
    if (g_instance == this)
        g_instance = nullptr;
    deleteLater();
    TLVardoPage::closeEvent(event);
}
