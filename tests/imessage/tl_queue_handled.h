#pragma once

// The folder's waits for "what was queued so far has been handled",
// measured by a marker posted behind it rather than by a clock: a check that
// nothing happened follows one of these, so that a slow machine cannot make
// it pass.
#include "tl_posted_events.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
