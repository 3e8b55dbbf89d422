#pragma once

#include <functional>

// The toolkit asks whether the client is online without depending on the
// login state object above it: the application installs the check when it
// creates that object.
using OnlineCheck = std::function<bool()>;
void SetOnlineCheck(OnlineCheck check);
// False until a check is installed.
bool IsClientOnline();
