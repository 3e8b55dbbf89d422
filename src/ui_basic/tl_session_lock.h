#pragma once

// A lock or unlock of the desktop session: keeps g_isLockScreen and
// announces the unlock through the controller (the tray icon listens).
void ApplySessionLockChange(bool locked);
