#pragma once

class QUrl;

// A web address from the service, a message or a page goes to the desktop's
// browser only when it is http or https with a host, or a mailto: address.
bool MayOpenOutside(const QUrl &url);
// Opens the address when MayOpenOutside allows it; logs and ignores it
// otherwise. When the desktop has nothing to open it with, the user is told.
// Returns whether it was handed to the desktop.
bool OpenWebAddressOutside(const QUrl &url);
