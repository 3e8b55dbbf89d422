#pragma once

// The desktop's screen saver on the session bus. Whether the screen is
// locked is followed by the session lock watch, never asked here.

// Wakes the display as user input would; it neither unlocks the session nor
// closes any window. Nothing happens without a bus, and nothing waits for an
// answer.
void WakeDisplay();
