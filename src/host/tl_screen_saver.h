#pragma once

// The desktop's screen saver on the session bus, which also tells whether
// the screen is locked.

enum class ScreenSaverState
{
    Unknown, // no session bus, or no screen saver answers
    Inactive,
    Active,
};

ScreenSaverState QueryScreenSaverState();
// Wakes the display as user input would; it neither unlocks the session nor
// closes any window. Nothing happens without a bus.
void WakeDisplay();
