#pragma once

#include <functional>

// Whether the account signed in now came from automatic provisioning, as
// the application object knows it; the views below it ask here. An account
// typed by hand never counts, whatever was provisioned before.
using ProvisionedSignInCheck = std::function<bool()>;
void SetProvisionedSignInCheck(ProvisionedSignInCheck check);
// False while no check is installed.
bool IsProvisionedSignIn();
