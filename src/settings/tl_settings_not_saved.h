#pragma once

// Tells the user that a choice did not reach the disk: it holds for this run
// only. `what` names the settings in the log.
void TellSettingsNotSaved(const char *what);
