/*
 * Keeps one replaceable check and asks it anew on each call.
 */
#include "tl_provisioned_sign_in.h"

namespace {

ProvisionedSignInCheck &Check()
{
    static ProvisionedSignInCheck check;
    return check;
}

} // namespace

void SetProvisionedSignInCheck(ProvisionedSignInCheck check)
{
    Check() = std::move(check);
}

bool IsProvisionedSignIn()
{
    // Calling an empty std::function would throw, so it is tested first.
    return Check() && Check()();
}
