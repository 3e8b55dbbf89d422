#pragma once

// Stores the auto-run flag in the library's user configuration and keeps the
// other three values (remembered password, domain, do not disturb) as the
// library has them.
void StoreAutoRunInUserConfig(bool autoRun);
