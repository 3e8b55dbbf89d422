#pragma once

// The bound of every wait for what a slow piece brings: a web page, a
// companion process, the library's thread, a sound or directory server. A
// loaded machine under the sanitizers can take many times as long as one at
// rest, and the bound costs nothing when the condition comes. Only a test of
// a bound itself sets a short one.
constexpr int kSlowWaitMs = 240000;

// The time a program the test asked to end is given before it is killed: a
// cleanup, not a condition the test waits for, so one that does not end on
// its own does not hold the test for long.
constexpr int kEndBeforeKillMs = 10000;
