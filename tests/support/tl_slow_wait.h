#pragma once

// The bound of every wait for what a slow piece brings: a web page, a
// companion process, the library's thread, a sound or directory server. A
// loaded machine under the sanitizers can take many times as long as one at
// rest, and the bound costs nothing when the condition comes. Only a test of
// a bound itself sets a short one.
constexpr int kSlowWaitMs = 240000;
