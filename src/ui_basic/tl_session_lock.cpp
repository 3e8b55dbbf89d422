/*
 * Records the lock state of the desktop session; on unlock the flag is cleared before the
 * announcement, so listeners that read it see false.
 */
#include "tl_session_lock.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_tray_flags.h"

void ApplySessionLockChange(bool locked)
{
    if (locked) {
        TL_LOG_INFO << "session lock";
        g_isLockScreen = true;
        return;
    }
    TL_LOG_INFO << "session unlock";
    g_isLockScreen = false;
    BLLController::EmitIsLockScreen(false);
}
