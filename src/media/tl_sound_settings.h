#pragma once

#include <functional>

// The signed-in account's sound choices, read from its settings file on
// every use.

// "setting/disturb_sound" nonzero: no sound at all.
bool IsDoNotDisturb();
// "setting/message_sound": 0 full volume, 1 (or missing) system volume, 2 none.
int MessageSoundSetting();

// Whether the organisation's silence mode holds; the application installs
// the check when it creates the login state object. False without one.
using SilenceModeCheck = std::function<bool()>;
void SetSilenceModeCheck(SilenceModeCheck check);
bool IsSilenceModeOn();
