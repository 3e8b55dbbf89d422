#pragma once

// The client's single-instance mutex: false (after logging) when another
// client of this user already holds it.
bool CreateTolvarenAppMutex();
void ReleaseTolvarenAppMutex();
