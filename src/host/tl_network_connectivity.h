#pragma once

// Whether any network interface that is up and running, other than the
// loop-back, has an address beyond its own link.
bool IsInternetConnected();
