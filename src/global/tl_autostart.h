#pragma once

// Whether the client starts with the desktop session (with "-m", which marks
// such a start).
void SetAppAutoStart(bool on);
void GetAppAutoStartState();
