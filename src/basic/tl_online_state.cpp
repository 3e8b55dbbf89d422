#include "tl_online_state.h"

namespace {
OnlineCheck &InstalledCheck()
{
    static OnlineCheck check;
    return check;
}
} // namespace

void SetOnlineCheck(OnlineCheck check)
{
    InstalledCheck() = std::move(check);
}

bool IsClientOnline()
{
    const OnlineCheck &check = InstalledCheck();
    return check ? check() : false;
}
