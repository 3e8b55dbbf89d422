#pragma once

#include <QString>

// The code that, typed into the account field, turns developer mode on. It
// lives in the organisation's preset file beside the program; without one
// no typed text turns developer mode on.
QString DeveloperAccessCode();

// Whether the typed account is the access code (in any letter case).
bool IsDeveloperAccessCode(const QString &typed);

// Developer mode as the client-wide settings keep it.
bool IsDeveloperModeOn();
void SetDeveloperModeOn();
