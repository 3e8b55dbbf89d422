/*
 * Defines the shared tray flags, both false until other code sets them.
 */
#include "tl_tray_flags.h"

bool g_isLockScreen = false;
bool g_fastAlertEnabled = false;
