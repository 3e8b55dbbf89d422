#pragma once

// Process-wide flags that the tray icon and the windows consult.
// Whether the desktop session reported the workstation as locked.
extern bool g_isLockScreen;
// Whether the signed-in user may send fast alerts.
extern bool g_fastAlertEnabled;
