#pragma once

#include <QString>

// The host name of the server the client signs in to, as the login dialog
// last set it; the proxy test reads it.
extern QString CurrentServerHost;

// The service's sign-in host, used whenever no server address is set.
QString DefaultLoginServerHost();
