#include "tl_app_mutex.h"

#include "tl_log_line.h"
#include "tl_named_mutex.h"

namespace {

NamedMutex *g_appMutex = nullptr;

} // namespace

bool CreateTolvarenAppMutex()
{
    delete g_appMutex;
    g_appMutex = new NamedMutex(QStringLiteral("['{EFEB3EF6-F8E1-AE54-BABE-2BBEF8C7FD62aa}']"));
    if (g_appMutex->acquire() == NamedMutex::AlreadyExists) {
        TL_LOG_INFO << "pc client has been already running.";
        return false;
    }
    return true;
}

void ReleaseTolvarenAppMutex()
{
    delete g_appMutex;
    g_appMutex = nullptr;
}
