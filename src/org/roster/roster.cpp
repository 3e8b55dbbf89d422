#include "roster.h"

namespace {

Roster *g_instance = nullptr;

} // namespace

Roster *Roster::getInstance()
{
    if (!g_instance)
        g_instance = new Roster;
    return g_instance;
}

bool Roster::HasInstance()
{
    return g_instance != nullptr;
}

void Roster::getUnInstance()
{
    if (g_instance)
        g_instance->deleteLater();
    g_instance = nullptr;
}

Roster::Roster()
{
    SetTitle(tr("Roster"));
    SetScaledFixedSize(640, 520);
    connect(this, &BasicDialog::CloseWnd, this, &Roster::SigClose);
}

Roster::~Roster()
{
    if (g_instance == this)
        g_instance = nullptr;
}
