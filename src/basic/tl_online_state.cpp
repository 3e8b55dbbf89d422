/*
 * Routes the online question through one process-wide callback that starts empty, and creates the
 * single notifier when it is first asked for.
 */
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

OnlineStateNotifier *OnlineStateNotifier::GetInstance()
{
    static OnlineStateNotifier *notifier = new OnlineStateNotifier;
    return notifier;
}
