#include "tl_web_network_access_manager.h"

namespace {

TLWebNetworkAccessManager *g_manager = nullptr;

} // namespace

TLWebNetworkAccessManager *TLWebNetworkAccessManager::GetInstance()
{
    if (!g_manager)
        g_manager = new TLWebNetworkAccessManager;
    return g_manager;
}

bool TLWebNetworkAccessManager::HasInstance()
{
    return g_manager != nullptr;
}

TLWebNetworkAccessManager::~TLWebNetworkAccessManager()
{
    if (g_manager == this)
        g_manager = nullptr;
}
